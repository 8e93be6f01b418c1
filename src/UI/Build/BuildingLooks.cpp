/*
 * Adds building models and draws the posts of a wall, for both the info and the upgrade window.
 */
#include "UI/Build/BuildingLooks.h"

#include "Config/Looks.h"
#include "Config/Rows.h"
#include "host/TABLE.h"
#include "host/tables/Units.h"

namespace drossmere {

Object AddBuildingModel(Object parent, BUILDTYPE type, std::string_view file) {
  const Object model = AddModel(parent, file);
  const int scale = type == BUILDTYPE::FLAG ? 25 : 40;
  model.SetLocalScale({scale, scale, scale});
  return model;
}

void ShowWallPosts(Grid grid, Object postTemplate, std::string_view iconPath,
                   const WallLayoutRow& layout) {
  int number = 0;
  FillGrid(grid, postTemplate, layout.Wall, [&](Object post, Int2 cell) {
    // Empty cells are counted too, so Icon3 is the third cell of the layout even if the second is
    // empty.
    post.SetName(Join("Icon", ++number));
    const auto icon = post.FindChild<Sprite>(iconPath);
    icon.SetActive(!TABLE::IsInvalid(cell));
    // An id without a corps row leaves the sprite name untouched.
    if (const CorpsRow* corps = TableManager::TableCorps().GetElement(cell.field1)) {
      icon.SetSpriteName(corps->Image);
    }
  });
}

}  // namespace drossmere
