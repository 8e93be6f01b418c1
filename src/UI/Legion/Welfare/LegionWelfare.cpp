/*
 * Writes all legion levels and their effects into one label, coloured by whether the legion has
 * reached them.
 */
#include "UI/Legion/Welfare/LegionWelfare.h"

#include <string>

#include "Config/ScreenKeys.h"
#include "host/Util.h"
#include "host/stores/DataLegion.h"
#include "host/tables/LegionLevels.h"

namespace drossmere {

namespace {

// Each line opens with its own colour tag, so the tag of the line before needs no closing.
constexpr std::string_view kLine = "{0}Lv.{1}:{2}\n";
constexpr std::string_view kReached = "[000000]";
constexpr std::string_view kAhead = "[646464]";

}  // namespace

void LegionWelfare::OnStart() {
  LuaUIEventListener::onClick(Find("Panel/Bg/Close"), [] { GameUI::closeUI(UI_LEGIONWELFARE); });
}

void LegionWelfare::Init() {
  Find<ScrollPanel>("Panel/Scroll").ResetPosition();
  const int level = DataLegion::Instance().Level;
  std::string text;
  for (const LegionLevelRow& row : TableManager::Tablelegion().Datas()) {
    text +=
        Util::Format(kLine, row.Level <= level ? kReached : kAhead, row.Level, row.SpecialEffect);
  }
  Find<Label>("Panel/Scroll/Text").SetLabelText(text);
}

}  // namespace drossmere
