#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "headless/engine/Checkboxes.h"
#include "headless/engine/Clock.h"
#include "headless/engine/ImmediateGui.h"
#include "headless/engine/Tree.h"
#include "headless/engine/Tweens.h"
#include "headless/services/Bindings.h"
#include "headless/services/Components.h"
#include "headless/services/Journal.h"
#include "headless/services/Outbox.h"
#include "headless/services/Prompts.h"
#include "headless/services/RowFills.h"
#include "headless/services/Windows.h"
#include "host/Instances.h"

namespace drossmere::headless {

struct Assets;

/// The headless host. It owns every object, store and clock, and the functions that src/host
/// declares work on the one that exists.
class Client {
 public:
  /// Loads the tables and a sample player. Throws `DataError`.
  Client(std::shared_ptr<const Assets> loaded, std::string_view player,
         std::span<const WindowConfig> configs, std::span<const RegistryList> registry);

  /// Runs one frame.
  void Step();
  /// Whether the next frame has work that does not wait for the clock.
  bool IsBusy() const;
  /// How many of the next frames, up to `most`, nothing falls due in, so that they would set no
  /// more than what the time alone decides: a countdown's text, a tween's place. The frame after
  /// them sets that as it stands then.
  std::int64_t IdleFrames(std::int64_t most) const;
  /// Drops all that a layer has made or asked for; stores, storage and settings stay.
  void ForgetLayer();
  /// Objects at or below `object` may be visible for the first time.
  void MayHaveAppeared(Object object) {
    checkboxes.MayHaveAppeared(object);
    components.MayHaveAppeared(object);
  }

 private:
  /// Makes this the current client for as long as its members exist.
  struct Registration {
    explicit Registration(Client& client);
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    ~Registration();
  } m_Registration{*this};

  friend Client& Host();
  /// The client whose registration stands.
  static inline Client* s_Current = nullptr;

 public:
  std::shared_ptr<const Assets> assets;
  Journal journal;
  Clock clock;
  Tree tree;
  Tweens tweens;
  Checkboxes checkboxes;
  ImmediateGui gui;
  Components components;
  Bindings bindings;
  RowFills rowFills;
  Prompts prompts;
  Outbox outbox;
  Windows windows;
  Instances stores;
};

/// The client that exists now. Inline, as nearly every call into the host asks for it.
inline Client& Host() {
  assert(Client::s_Current && "no Client is running");
  return *Client::s_Current;
}

/// The client's one table, store or other piece of state of a type.
template <class T>
T& Store() {
  return Host().stores.Get<T>();
}

}  // namespace drossmere::headless
