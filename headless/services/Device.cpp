/*
 * Answers the game's questions about platform, runtime and storage from the Settings and Device
 * stores. Calls that would act on a real phone, such as opening a URL or playing a sound, become
 * journal entries instead. Both storages are maps in memory, and saving or deleting changes them
 * at once.
 */
#include "headless/services/Device.h"

#include <charconv>
#include <utility>
#include <vector>

#include "headless/Client.h"
#include "headless/engine/Markup.h"
#include "headless/state/Settings.h"
#include "host/Platform.h"
#include "host/Runtimes.h"
#include "host/SoundManager.h"
#include "host/StateStorage.h"
#include "host/UITouch.h"
#include "host/Util.h"

namespace drossmere {

using namespace headless;

namespace {

/// The numbers of a version without its trailing zeros, so that "1.5" equals "1.5.0".
std::vector<int> VersionNumbers(std::string_view version) {
  std::vector<int> numbers;
  for (const std::string_view part : Split(version, '.')) {
    // A part that does not begin with a number keeps the 0 that emplace_back made, and parsing
    // stops at the first other character: "1.5b" gives 1 and 5.
    std::from_chars(part.data(), part.data() + part.size(), numbers.emplace_back());
  }
  while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
  return numbers;
}

std::optional<std::string> Load(const Device::Storage& storage, std::string_view key) {
  const auto found = storage.find(key);
  // Lets the caller tell an absent key from a saved empty text.
  if (found == storage.end()) return std::nullopt;
  return found->second;
}

}  // namespace

void headless::CallPlatform(std::string call) {
  Host().journal.Add(Journal::Kind::Platform, std::move(call));
}

int Platform::GetPlatform() { return Store<Settings>().platform; }

std::string Platform::GetPackageName() { return Store<Settings>().packageName; }

bool Platform::IsAppStor() { return Store<Settings>().isAppStore; }

bool Platform::IsQ360() { return Runtimes::Channel() == CHANNEL_TYPE::Q360; }

void Platform::OnEvent(ONE_LEVEL_EVENT event) {
  // The event's number follows the word directly: an event of value 3 is written as
  // OnEvent(STORY3).
  CallPlatform(Join("OnEvent(STORY", static_cast<int>(event), ")"));
}

CHANNEL_TYPE Runtimes::Channel() { return Store<Settings>().channel; }

bool RuntimeUtil::EnableConfig() { return Store<Settings>().enableConfig; }

std::string RuntimeUtil::Language() { return Store<Device>().language; }

void RuntimeUtil::SetLanguage(std::string_view language) {
  CallPlatform(Call("SetLanguage", language));
  Store<Device>().language = language;
}

const RuntimeConfig& RuntimeConfig::Instance() { return Store<Settings>().runtime; }

void RuntimeConfig::LoadAssembly(std::string_view name) {
  CallPlatform(Call("LoadAssembly", name));
}

const Pages& Pages::Instance() { return Store<Settings>().pages; }

void UITouch::OnCloseTouch() { CallPlatform(Call("OnCloseTouch")); }

void UITouch::OnOpenTouch() { CallPlatform(Call("OnOpenTouch")); }

bool Util::CheckVersion(std::string_view version) {
  // Compares number by number, so "1.10" is later than "1.9", which a comparison of the texts
  // would get wrong. An empty version is met by any other.
  return VersionNumbers(Store<Settings>().version) >= VersionNumbers(version);
}

void Util::OpenURL(std::string_view url) { CallPlatform(Call("OpenURL", url)); }

bool Util::IsEditor() { return Store<Settings>().isEditor; }

void Util::exit() {
  CallPlatform(Call("exit"));
  // Sets a flag and returns, so the caller's code after this call still runs.
  Store<Device>().exited = true;
}

void SoundManager::PlaySound(std::string_view resource, double delaySeconds, double volume) {
  Host().journal.Add(Journal::Kind::Sound, Call("PlaySound", resource, delaySeconds, volume));
}

bool StateStorage::HasPublicData(std::string_view key) {
  return Store<Device>().publicData.contains(key);
}

std::string StateStorage::LoadPublicString(std::string_view key) {
  // An absent key reads as empty text here; HasPublicData tells the two apart.
  return Load(Store<Device>().publicData, key).value_or("");
}

void StateStorage::SavePublicData(std::string_view key, const std::string& text) {
  Store<Device>().publicData[std::string(key)] = text;
}

void StateStorage::SavePublicData(std::string_view key, bool flag) {
  // The explicit std::string picks the text overload. A bare literal would convert to bool first
  // and make this function call itself without end.
  SavePublicData(key, std::string(flag ? "True" : "False"));
}

void StateStorage::DeletePublicData(std::string_view key) {
  // The map looks up a string_view directly, but erasing by key needs a std::string. Erasing an
  // absent key does nothing.
  Store<Device>().publicData.erase(std::string(key));
}

std::optional<std::string> StateStorage::LoadProtectedString(std::string_view key) {
  return Load(Store<Device>().protectedData, key);
}

bool StateStorage::SaveProtectedData(std::string_view key, const std::string& secret) {
  Device& device = Store<Device>();
  // A refused write leaves any earlier value under the key as it was, and the caller learns of it
  // from the result alone.
  if (device.refusesProtectedWrites) return false;
  device.protectedData[std::string(key)] = secret;
  return true;
}

void StateStorage::DeleteProtectedData(std::string_view key) {
  Store<Device>().protectedData.erase(std::string(key));
}

}  // namespace drossmere
