/*
 * Builds a corps' model and picks the colours for models and cards; only AddCorpsModel changes the
 * scene.
 */
#include "UI/Corps/CorpsLooks.h"

#include "Config/Looks.h"
#include "host/TABLE.h"
#include "host/Util.h"

namespace drossmere {

Object AddCorpsModel(Object parent, const CorpsRow& corps) {
  const Object model = AddModel(parent, corps.File);
  Util::ResetCorpsModel(model, corps.NewModel);
  model.SetColor(CorpsTint(corps));
  return model;
}

Color CorpsTint(const CorpsRow& corps) {
  const auto [red, green, blue] = corps.colour;
  // An invalid colour gives white; its unpacked channels are then unused.
  return TABLE::IsInvalid(corps.colour) ? kWhite : Color::Rgb(red, green, blue);
}

Color CorpsCardColor(int baseId) {
  return TableManager::GetCorpsAdvanceLV(baseId) > 0 ? Color::Rgb(225, 211, 101) : kWhite;
}

}  // namespace drossmere
