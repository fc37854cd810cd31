#include "ScreenGallery.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "EndlessScreens.h"
#include "GiftScreens.h"
#include "ImproveScreens.h"
#include "LotteryScreens.h"
#include "MapScreens.h"
#include "PopupScreens.h"
#include "PreparationScreens.h"
#include "PvpScreens.h"
#include "ShopScreens.h"
#include "SkinScreens.h"
#include "TaskScreens.h"
#include "TreasureScreens.h"
#include "WidgetScreens.h"

#include "GameUI/Layer/BattleResult/DrawDialog.h"
#include "GameUI/Layer/Rule/RuleDialog.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "GameUI/Layer/Tips/LoadingNetDialog.h"
#include "GameUI/Layer/Tips/MarketCell.h"
#include "GameUI/Layer/Tips/TipsPoint.h"
#include "GameUI/Layer/Tips/TopCell.h"
#include "GameUI/Layer/Weapon/WeaponLayer.h"
#include "GameUI/Presenter/BattleResultScreens.h"
#include "Model/Config/CrossInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Game/UiService.h"
#include "Util/MultiColorLabel.h"
#include "Util/SceneManager.h"
#include "Util/TestLayer.h"
#include "engine/scene/Node.h"

namespace {

constexpr const char* kNone = "none";
// The rules dialog's names: "RuleDialog" and its kind.
constexpr const char* kRulesName = "RuleDialog";
// The overlay name of every gallery screen (no registered z-order: above the screen beneath).
constexpr const char* kOverlayName = "Gallery";
// The goods the held reward cell shows: 60 diamonds.
constexpr int kDiamonds = 2;
constexpr int kDiamondCount = 60;

// Places the node over the running scene and answers it (null when it could not be made).
engine::Node* overlay(engine::Node* node, const engine::Vec2& position) {
  if (!node)
    return nullptr;
  node->setName(kOverlayName);
  SceneManager::getInstance()->addNodeToScene(kOverlayName, node, position);
  return node;
}

}  // namespace

ScreenGallery::ScreenGallery() = default;

ScreenGallery::~ScreenGallery() = default;

const std::vector<std::string>& ScreenGallery::names() {
  static const std::vector<std::string> list = {
      "TopCell", "MarketCell", "LoadingNetDialog", "TipsPoint", "ItemDetails", "TestLayer",
      "WinDialog", "SettlementFailDialog", "DrawDialog",
      // The battle preparation screens by kind (PreparationScreens.h).
      "ReadyLayer1", "ReadyLayer2", "ReadyLayer3", "ReadyLayer4", "ReadyLayer5", "ReadyLayer5Spent",
      "ReadyLayer6",
      // The alternative story map's screens (MapScreens.h).
      "MapLayerNew", "MapBackground", "StageIcon",
      // The mall on each page and the shop in each layout (ShopScreens.h).
      "MallDialog1", "MallDialog2", "MallDialog3", "MallDialog4", "ShopDialog4", "ShopDialog6",
      "ShopDialog8", "ShopDialog4Black", "ShopDialog6Black", "ShopDialog8Black",
      // The endless hub, the PVP record dialog and two results (EndlessScreens.h).
      "EndlessLayerNew", "EndlessRewardDialog1", "WorldBossResultDialog", "SpecialResultDialog",
      // The arena opened over sample fights, the arena, the three-opponent screen and ranking
      // rows (PvpScreens.h).
      "PvpSetUp", "BattleChallengeLayer", "PVPLayer", "RankCells",
      // The armory on its guns tab, browsing.
      "WeaponLayer",
      // The level-up, strengthen and stone fusion dialogs (ImproveScreens.h).
      "UpgradeDialog", "UpgradeDialogSkin", "StrengthenDialog", "StoneFuseDialog",
      // The quality-up dialogs of the worn skin and of a wingman (SkinScreens.h).
      "SkinQualityUpDialog", "WingmanQualityUpDialog",
      // The celebration popups and the get-stronger hub (PopupScreens.h).
      "UpZhanLiDialog", "UpZhanLiDialogHealth", "VipUpDialog", "EnhancementDialog",
      // The wingman lottery page and its draw result (LotteryScreens.h).
      "WingmanGetLayer", "WingmanGetLayerCoupon", "WingmanGetShowLayer", "WingmanGetShowLayerOne",
      // The treasure hub with its boxes and the notice band (TreasureScreens.h).
      "TreasureLayer", "TryPlayLayer",
      // The share cards, the world boss screen, the chapter gift offer and the returning-player
      // dialog (TaskScreens.h).
      "ShareEndlessLayer", "SharePVPLayer", "ShareUpPowerLayer", "ShareVictoryLayer",
      "ShareWorldBossLayer", "WorldBossLayer", "GiftShareDialog", "ReturnDialog",
      // The rules of the arena, the roulette, the endless mode, the treasure boxes and the world
      // boss.
      "RuleDialog1", "RuleDialog2", "RuleDialog3", "RuleDialog4", "RuleDialog5",
      // A timed gift pack, its close confirmation and the newbie gift (GiftScreens.h).
      "GiftPackageTimed", "GiftagainDialog", "NewbieGiftFree", "NewbieGiftPaid",
      // The widget kit: a paged view, reward cells of a wingman and weapons, styled text, the
      // glow of strengthened guns and a details popup of coloured runs (WidgetScreens.h).
      "PagedView", "RewardCells", "RichText", "SSGlow", "ColourDetails", kNone};
  return list;
}

bool ScreenGallery::knows(const std::string& name) {
  const std::vector<std::string>& list = names();
  return std::find(list.begin(), list.end(), name) != list.end();
}

bool ScreenGallery::open(const std::string& name) {
  if (!knows(name))
    return false;
  close();
  if (name == kNone)
    return true;
  if (preparation_screens::knows(name))
    return preparation_screens::open(name);
  if (map_screens::knows(name)) {
    engine::RefPtr<engine::Node> page;
    if (!map_screens::open(name, &page))
      return false;
    if (page)
      shown_ = overlay(page.get(), engine::Vec2(0, 0));
    return true;
  }
  if (shop_screens::knows(name)) {
    engine::RefPtr<engine::Node> dialog;
    if (!shop_screens::open(name, &dialog))
      return false;
    shown_ = overlay(dialog.get(), engine::Vec2(0, 0));
    return true;
  }
  if (pvp_screens::knows(name)) {
    engine::RefPtr<engine::Node> list;
    if (!pvp_screens::open(name, &list))
      return false;
    if (list)
      shown_ = overlay(list.get(), engine::Vec2(0, 0));
    return true;
  }
  if (skin_screens::knows(name)) {
    engine::RefPtr<engine::Node> dialog;
    if (!skin_screens::open(name, &dialog))
      return false;
    shown_ = overlay(dialog.get(), engine::Vec2(0, 0));
    return true;
  }
  if (endless_screens::knows(name)) {
    engine::RefPtr<engine::Node> dialog;
    if (!endless_screens::open(name, &dialog))
      return false;
    if (dialog)
      shown_ = overlay(dialog.get(), engine::Vec2(0, 0));
    return true;
  }
  if (improve_screens::knows(name)) {
    engine::RefPtr<engine::Node> dialog;
    if (!improve_screens::open(name, &dialog))
      return false;
    shown_ = overlay(dialog.get(), engine::Vec2(0, 0));
    return true;
  }
  if (popup_screens::knows(name)) {
    engine::RefPtr<engine::Node> dialog;
    if (!popup_screens::open(name, &dialog))
      return false;
    shown_ = overlay(dialog.get(), engine::Vec2(0, 0));
    return true;
  }
  if (task_screens::knows(name)) {
    engine::RefPtr<engine::Node> card;
    if (!task_screens::open(name, &card))
      return false;
    if (card)
      shown_ = overlay(card.get(), engine::Vec2(0, 0));
    return true;
  }
  if (gift_screens::knows(name)) {
    engine::RefPtr<engine::Node> dialog;
    if (!gift_screens::open(name, &dialog))
      return false;
    shown_ = overlay(dialog.get(), engine::Vec2(0, 0));
    return true;
  }
  if (treasure_screens::knows(name)) {
    engine::RefPtr<engine::Node> hub;
    if (!treasure_screens::open(name, &hub))
      return false;
    shown_ = overlay(hub.get(), engine::Vec2(0, 0));
    return true;
  }
  if (lottery_screens::knows(name)) {
    engine::RefPtr<engine::Node> screen;
    if (!lottery_screens::open(name, &screen))
      return false;
    shown_ = overlay(screen.get(), engine::Vec2(0, 0));
    return true;
  }
  if (widget_screens::knows(name)) {
    engine::RefPtr<engine::Node> widgets;
    if (!widget_screens::open(name, &widgets))
      return false;
    shown_ = overlay(widgets.get(), engine::Vec2(0, 0));
    detailsShown_ = widget_screens::showDetails(name, shown_.get());
    return true;
  }
  if (name == "LoadingNetDialog") {
    waitShown_ = LoadingNetDialog::showLoading(0, {}) != nullptr;
    return waitShown_;
  }
  if (name == "TopCell") {
    shown_ = overlay(TopCell::createInstance(), engine::Vec2(0, 416));
  } else if (name == "MarketCell") {
    shown_ = overlay(MarketCell::createInstance(), engine::Vec2(345, 216));
  } else if (name == "TipsPoint") {
    shown_ = overlay(TipsPoint::createInstance(), engine::Vec2(400, 240));
  } else if (name == "TestLayer") {
    shown_ = overlay(TestLayer::create(0), engine::Vec2(0, 0));
  } else if (name == "WinDialog") {
    // The victory of the stage in play, as its win shows it.
    const CrossInfo* stage = GameService::getInstance()->getCrossInfo();
    shown_ = BattleResultScreens::getInstance()->showWinDialog(
        nullptr, WinDialog::kindOf(stage ? stage->getCrossType() : 0));
  } else if (name == "SettlementFailDialog") {
    shown_ = BattleResultScreens::getInstance()->showFailDialog(nullptr, true);
  } else if (name == "DrawDialog") {
    shown_ = overlay(DrawDialog::createInstance(), engine::Vec2(0, 0));
  } else if (name.rfind(kRulesName, 0) == 0) {
    const int kind = std::stoi(name.substr(std::strlen(kRulesName)));
    shown_ = overlay(RuleDialog::createInstance(static_cast<EM_RULEDIALOG_TYPE>(kind)),
                     engine::Vec2(0, 0));
  } else if (name == "WeaponLayer") {
    shown_ = overlay(WeaponLayer::createInstance(WeaponLayer::kGunTab, 0), engine::Vec2(0, 0));
  } else if (EveryDayRewardCell* cell = EveryDayRewardCell::createInstance()) {
    shown_ = overlay(cell, engine::Vec2(352, 140));
    cell->initCellOfOnline(kDiamonds, kDiamondCount);
    // As a finger held on the cell shows it.
    cell->onClick(nullptr, engine::Control::EventType::TOUCH_DOWN);
    detailsShown_ = true;
  }
  return shown_ != nullptr;
}

void ScreenGallery::close() {
  if (waitShown_)
    LoadingNetDialog::hideLoading();
  if (detailsShown_ && shown_)
    UiService::getInstance()->showGoodsDetails(false, shown_.get(), "", "", "", 0, 0);
  if (shown_)
    shown_->removeFromParent();
  shown_.reset();
  waitShown_ = false;
  detailsShown_ = false;
}
