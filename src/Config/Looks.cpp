#include "Config/Looks.h"

#include "host/ResourceManager.h"
#include "host/Util.h"

namespace drossmere {

Color QualityColor(int quality) { return Util::GetRgbByHex(Util::getColorByItemQuality(quality)); }

Object AddModel(Object parent, std::string_view resource) {
  const Object model = ResourceManager::InstantiateGameObjectFromResource(resource, parent);
  model.SetLayer(LayerDefine::UI);
  return model;
}

}  // namespace drossmere
