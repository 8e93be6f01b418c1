/*
 * Turns the store's `HeroList` into rows of name, strength and rank, each with a button that
 * invites its hero.
 */
#include "UI/HeroPath/HeroPathList.h"

#include <string>

#include "Config/Rows.h"
#include "host/GGameClientMessages.h"
#include "host/Util.h"
#include "host/stores/HeroPathAttribute.h"
#include "host/tables/Progress.h"
#include "host/tables/Units.h"

namespace drossmere {

namespace {

void InitItem(Object row, const HeroPathInviteInfo& offer) {
  const HeroRow* hero = TableManager::TableHero().GetElement(offer.heroTableId);
  // An unknown hero leaves the row unfilled and its button without a handler.
  if (!hero) return;
  // A negative `heroId` takes the owner's name from the string table instead of the offer's
  // `playerName`.
  const std::string owner =
      offer.heroId < 0 ? Util::GetStringManager("HeroPathList_InitItem_1") : offer.playerName;
  row.FindChild<Label>("Name").SetLabelText(Join(owner, "-", hero->Name));
  row.FindChild<Label>("Atk").SetLabel(offer.fightVal);
  Util::SetRankIconByFeat(row.FindChild<Sprite>("RankIcon"), offer.feat);
  // The offer is captured by value, so a later click still has its ids.
  LuaUIEventListener::onClick(row.FindChild("Button"), [offer] {
    GGameClientMessages::InviteHero(offer.heroId, offer.player_id);
  });
}

}  // namespace

void HeroPathList::OnStart() { BindClick("Panel/Bg/Close", &HeroPathList::OnClickClose); }

void HeroPathList::Init() {
  FillGrid(Find<Grid>("Panel/Panel/Grid"), Find("Panel/CopyItem"),
           HeroPathAttribute::Instance().HeroList, InitItem);
}

}  // namespace drossmere
