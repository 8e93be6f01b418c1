/*
 * Runs the headless host one frame at a time and keeps the pointer through which `Host()` and the
 * stores are reached. `Step` does a frame's work in a fixed order, `IsBusy` tells whether more is
 * waiting, and `IdleFrames` how many frames a caller may skip before it steps again.
 */
#include "headless/Client.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "headless/state/Ledger.h"
#include "headless/state/Loader.h"

drossmere::Instances& drossmere::HostInstances() { return headless::Host().stores; }

namespace drossmere::headless {

Client::Registration::Registration(Client& client) {
  assert(!s_Current && "one Client at a time");
  s_Current = &client;
}

Client::Registration::~Registration() { s_Current = nullptr; }

Client::Client(std::shared_ptr<const Assets> loaded, std::string_view player,
               std::span<const WindowConfig> configs, std::span<const RegistryList> registry)
    : assets(std::move(loaded)), windows(configs, registry) {
  LoadState(*assets, player);
}

void Client::Step() {
  clock.Tick();
  outbox.Deliver();
  clock.RunDeferred();
  checkboxes.NotifyNewlyShown();
  windows.RunShows();
  clock.RunTimers();
  // What the host's own countdowns change has them as its cause.
  if (clock.IsWatchDue()) Record(std::string(kCountdown), false, [this] { clock.RunWatches(); });
  tweens.Step();
  bindings.Step();
  rowFills.Step();
  components.Step();
}

bool Client::IsBusy() const {
  return outbox.IsBusy() || clock.HasDeferred() || checkboxes.IsBusy() || windows.IsBusy() ||
         rowFills.IsBusy();
}

std::int64_t Client::IdleFrames(std::int64_t most) const {
  if (most <= 0 || IsBusy() || components.RunsNextFrame()) return 0;
  // At frame 100 with `most` 10, `due` starts at 111 and all 10 frames may be skipped. Work due at
  // frame 105 lowers that to 4, frames 101 to 104, so that 105 itself is still run.
  std::int64_t due = clock.Frame() + 1 + most;
  if (const auto next = clock.NextDueFrame()) due = std::min(due, *next);
  if (const auto end = tweens.NextEnd()) due = std::min(due, FrameAt(*end));
  return std::max<std::int64_t>(0, due - clock.Frame() - 1);
}

void Client::ForgetLayer() {
  windows.CloseAll();
  windows.DestroyOverlays();
  prompts.DismissAll();
  clock.DropLayerWork();
}

}  // namespace drossmere::headless
