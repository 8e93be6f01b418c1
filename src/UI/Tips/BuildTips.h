#pragma once

#include "host/Component.h"
#include "host/tables/Buildings.h"

namespace drossmere {

/// A building's picture, name and description.
class BuildTips final : public Component {
 public:
  void Init(const BuildingRow& building, const BuildingLevelRow& level);

 private:
  void OnStart() override;
};

}  // namespace drossmere
