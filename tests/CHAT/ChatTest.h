/*
 * Puts the chat into a known state and gives its tests a short vocabulary for acting on it. The
 * samples, the chat store and the badges live outside the fixture, so the constructor resets them
 * before a test opens the window. A test may add kept lines first, then calls OpenChat, and from
 * there lets others speak with Say and the player with Write.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Config/Screens.h"
#include "UI/CHAT/Chat.h"
#include "headless/state/Chat.h"
#include "host/stores/ValueAttribute.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

/// A chat that starts empty, with two other players who speak when the host is told.
class ChatTest : public GameTest {
 protected:
  static constexpr std::int64_t kAda = 501;
  static constexpr std::int64_t kBors = 502;
  static constexpr const char* kInput = "Panel/Input";
  static constexpr const char* kSend = "Panel/Send";
  static constexpr const char* kWorldLines = "UI_CHAT:Panel/World/Scroll/Lines";

  ChatTest() {
    samples.players = {{.PlayerId = kAda, .Name = "Ada", .Level = 9, .Feat = 40, .Legion = "Blue"},
                       {.PlayerId = kBors, .Name = "Bors", .Level = 14, .Feat = 90}};
    samples.kept.clear();
    samples.script.clear();
    samples.worldCooldown = 30;
    samples.legionCooldown = 10;
    ChatAttribute::Instance() = {};
    for (const BoundValue& badge : {values.ChatValue, values.WorldChat, values.LegionChat,
                                    values.PrivateChat, values.SystemChat}) {
      badge.Set(0);
    }
  }

  static SampleLine Line(LineKind kind, std::int64_t from, std::string text) {
    SampleLine line;
    line.kind = kind;
    line.from = from;
    line.text = std::move(text);
    return line;
  }

  /// Another player, or the game with 0, says something now.
  void Say(LineKind kind, std::int64_t from, std::string text) {
    // Queued before the cause, since the cause is what hands the script to the chat.
    samples.script.push_back(Line(kind, from, std::move(text)));
    game.Cause("chat");
  }

  void OpenChat() {
    game.Show(CITY_MAIN);
    game.Tap("Chat/Panel/Grid/0_chat/Button");
  }

  void Write(std::string_view text) {
    game.Type(kInput, text);
    game.Tap(kSend);
  }

  std::string InputText() { return game.Widget<InputState>(kInput).text; }

  // Member initialisers run before the constructor's body, so the body can already use these
  // references although they are declared below it.
  ChatSamples& samples = Store<ChatSamples>();
  Chat& chat = Get<Chat>();
  ValueAttribute& values = ValueAttribute::Instance();
};

}  // namespace drossmere::headless
