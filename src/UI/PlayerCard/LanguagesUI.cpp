/*
 * Builds the picker in OnStart from a fixed table: each entry gets a row copied from the template,
 * and a LanguageItem on that row does the rest.
 */
#include "UI/PlayerCard/LanguagesUI.h"

#include "Config/Rows.h"
#include "UI/PlayerCard/LanguageItem.h"

namespace drossmere {

namespace {

constexpr LanguageEntry Lans[]{
    {"中文", "guoqi_chinese", "Chinese_Simplified"},
    {"EN", "guoqi_english", "EN"},
};

}  // namespace

void LanguagesUI::OnStart() {
  BindClick("Panel/Bg/Close", &LanguagesUI::OnClickClose);
  FillGrid(Find<Grid>("Panel/Panel/Grid"), Find("Panel/Item"), Lans,
           [](Object row, const LanguageEntry& entry) {
             LuaManager::AddComponent<LanguageItem>(row)->Initialize(entry);
           });
}

}  // namespace drossmere
