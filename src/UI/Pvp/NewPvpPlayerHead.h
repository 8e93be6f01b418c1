#pragma once

#include <cstdint>

#include "host/Component.h"
#include "host/stores/PvpAttribute.h"

namespace drossmere {

/// One piece of the PVP map: the home, an opponent or a refinery.
class NewPvpPlayerHead final : public Component {
 public:
  void SetSelf();
  /// Shows an opponent, and plays the pending change if it is about this one.
  void SetInfo(const PvpOpponentInfo& info);
  void SetMyResource(const PvpFactoryInfo& info);
  void SetTargetResource(const PvpFactoryInfo& info);
  /// The empty places of the two refineries.
  void SetMyResourceDef();
  void SetTargetResourceDef();

 private:
  enum class Type { Home, Opponent, MyResource, TargetResource, NoMyResource, NoTargetResource };
  using Step = void (NewPvpPlayerHead::*)();

  void OnStart() override;
  void OnClick();

  void ShowSide(bool isPlayers);
  void ShowName(const PvpPlayerView& player, bool isShielded) const;
  void ShowPicture(const PvpPlayerView& player) const;
  void ShowOpponent(const PvpOpponentInfo& opponent) const;
  void ShowSite(PvpFactoryKind kind, bool isBuilt, bool isHeld) const;
  void ShowEmptySite(PvpFactoryKind kind);

  void ArmIdle();
  void OnIdle();
  void ArmChuanqi();
  void OnChuanqi();

  void PlayChange(PvpChange change, const PvpOpponentInfo& former);
  void DropChange();
  /// A later step of the change that is playing, which is dropped with that change.
  Action Then(Step step);
  void RunStep(Step step, int change);
  void ZoomOut();
  void OnZoomedOut();
  void ZoomIn();
  void OnZoomedIn();

  Object m_Head;
  Type m_Type = Type::Home;
  PvpOpponentInfo m_Info;      ///< Of an opponent.
  std::int64_t m_OwnerId = 0;  ///< Of a refinery.
  /// Which of the two looping clips may play.
  bool m_Idle = false;
  bool m_Chuanqi = false;
  bool m_IsLeaving = false;
  int m_Change = 0;  ///< Tells the change that is playing from those before it.
};

}  // namespace drossmere
