#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>

#include "UI/Pvp/NewPvpPlayerHead.h"
#include "host/Component.h"
#include "host/stores/PvpAttribute.h"

namespace drossmere {

/// The PVP map: the player's home, the opponents and two refineries, each a head in the scene.
class NewPvp final : public Component {
 public:
  /// What an answer does to the detail window, besides redrawing the head.
  enum class Detail { Leave = 0, Open = 1, Refill = 2 };

  /// The opponent's window is refilled even with `Detail::Leave`.
  void UpdatePlayerInfo(Detail detail, const PvpOpponentDetailInfo& info);
  void UpdatePvpResource(Detail detail, PvpFactoryKind kind);
  /// Redraws every opponent and plays the pending change.
  void CheckPlayers();
  void UpdateSurplus();

 private:
  using Head = std::shared_ptr<NewPvpPlayerHead>;

  void OnStart() override;
  void OnShow() override;
  Head AddHead(std::string_view name, Vector3 position) const;
  void PlaceOpponent(const PvpOpponentInfo& opponent);
  void RefreshRefinery(PvpFactoryKind kind) const;
  void DriftCloud();

  Sprite m_RankIcon;
  Label m_RankName;
  Label m_SurplusTime;  ///< The attacks left.
  Object m_HeadTemplate;
  Object m_Items;
  std::map<int, Head> m_Players;  ///< By the opponent's index. A head that has left stays, hidden.
  Head m_MyResource;
  Head m_TargetResource;
  std::array<Object, 2> m_Yun;  ///< The clouds, each made on first use.
};

}  // namespace drossmere
