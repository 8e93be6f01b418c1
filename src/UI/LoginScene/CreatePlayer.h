#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "host/Component.h"

namespace drossmere {

/// Names a new account's commander and picks a head picture.
class CreatePlayer final : public Component {
 public:
  /// Called by the host when the server refuses the name.
  void OnCreatePlayerFail();

 private:
  struct HeadChoice {
    Checkbox box;
    int headId = 0;
  };

  void OnStart() override;
  void OnCheckHead(bool checked, std::size_t position);
  void OnClickLeft();
  void OnClickRight();
  void OnClickOk();

  Input m_Name;
  std::vector<HeadChoice> m_Heads;
  std::optional<std::size_t> m_Selected;
};

}  // namespace drossmere
