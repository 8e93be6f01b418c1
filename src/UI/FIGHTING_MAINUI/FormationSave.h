#pragma once

#include <optional>

#include "host/Component.h"
#include "host/stores/Formations.h"

namespace drossmere {

/// Shows the two attack presets, to save the deployment into one or to deploy one.
class FormationSave final : public Component {
 public:
  enum class Type { Save = 0, Load = 1 };

  void SetType(Type type);

 private:
  void OnStart() override;
  void ShowPreset(Object container, const Formation& preset) const;
  void OnClickPreset(FormationSlot slot);

  std::optional<Type> m_Type;
};

}  // namespace drossmere
