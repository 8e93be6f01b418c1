#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "host/Component.h"
#include "host/stores/DataReward.h"
#include "host/tables/Rewards.h"

namespace drossmere {

/// A slot of the invite tab: an invited player, or an empty place that sends an invitation.
class Reward_Recommend_Player final : public Component {
 public:
  void SetPlayer(const RecommendInfo& player);
  void SetEmpty();

 private:
  enum class Mode { Empty, Player };

  void OnStart() override;
  void OnClickSlot();

  Mode m_Mode = Mode::Empty;
};

/// The invite tab's boxes, numbered as the host numbers them: one counts invited players, one
/// those at level 20, and one is the gold from their purchases.
enum class RecommendBox { Players = 1, Levelled = 2, Gold = 3 };

/// A reward box of the invite tab.
class Reward_Recommend_Reward final : public Component {
 public:
  void Show(RecommendBox kind, const RecommendRewardRow* row);
  /// Every reward of the box's kind has been taken.
  void ShowCompleted();

 private:
  void OnStart() override;
  void OnClickClaim();
  void OnClickPicture();

  const RecommendRewardRow* m_Data = nullptr;
};

/// The invite tab of the reward window: the invited players, and three boxes for what they bring.
class Reward_Recommend final : public Component {
 public:
  /// Redraws the three boxes; the players shown stay until the window opens again.
  void Initialize();

 private:
  void OnStart() override;
  Reward_Recommend_Player& NextSlot();

  std::vector<std::shared_ptr<Reward_Recommend_Player>> m_Slots;
  std::size_t m_NextSlot = 0;
  std::array<std::shared_ptr<Reward_Recommend_Reward>, 3> m_Boxes;
};

/// Lists what an invitation box holds.
class Reward_Recommend_Box_Show final : public Component {
 public:
  void Init(int rewardId);

 private:
  void OnStart() override;
};

/// The help on invitations, which is all in its layout.
class RecommendReadMe final : public Component {};

}  // namespace drossmere
