// The lobby's entry hook: the pointing hand on the battle button, the later tutorial guides, the
// one dialog the first lobby after the start screen opens by itself, and the developer's label
// that opens chapters.
#include <cstring>
#include <string>
#include <utility>

#include "Dao/DictionaryDao.h"
#include "Dao/PlayCrossDao.h"
#include "Dao/PlayerLoginDao.h"
#include "Dao/PlayerReturnTaskDao.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/GiftPackage/GiftPackageDialog.h"
#include "GameUI/Layer/Guide/GuideDialog.h"
#include "GameUI/Layer/Main/LobbyOffers.h"
#include "GameUI/Layer/Main/MainLayer.h"
#include "GameUI/Layer/Notice/ActivityDialog.h"
#include "GameUI/Layer/ReturnTask/ReturnDialog.h"
#include "Model/Data/PlayerCross.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/UserSkinService.h"
#include "Util/MultiColorLabel.h"
#include "Util/SceneManager.h"
#include "Util/TimeUtil.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"

namespace {

// A later guide: its id, the stage whose row must have stars, the stage whose row must exist
// without stars, and what else must hold.
struct LaterGuide {
  int id;
  int doneStage[3];
  int nextStage[3];
  bool (*stillDue)();
};

[[nodiscard]] bool weapon110NotOwned() {
  const PlayerWeapons* weapon = WeaponsDao::getInstance()->findPlayerWeaponsById(110);
  return weapon && weapon->getStatus() == 0;
}
[[nodiscard]] bool noWingmanOwned() {
  return !WingmanDao::getInstance()->isOwnSomeWingman();
}
[[nodiscard]] bool noSkinOwned() {
  return !UserSkinService::getInstance()->isOwnSomeSkin();
}

const LaterGuide kLaterGuides[] = {
    {2, {1, 1, 1}, {1, 2, 1}, weapon110NotOwned},
    {3, {1, 3, 1}, {1, 4, 1}, noWingmanOwned},
    {4, {1, 5, 1}, {2, 1, 1}, noSkinOwned},
};

// The stage the pointing hand leads to; once it has a row the hand is gone.
constexpr int kHandStage[3] = {3, 1, 1};
// The newcomer pack the free-diamond variant opens once a day.
constexpr int kNewcomerPack = 100;
constexpr int kNewcomerPackId = 4001;
constexpr int kActivityFirstTab = 0;
constexpr int kActivitySignInTab = 1;
constexpr int kReturnWelfarePage = 1;
constexpr int kGiftPackEvent = 100102;

// The developer's label: "all" opens ten chapters (and the areas), "one" the first.
const char* const kOpenMapText = "open map: \n|255,255,255||  all| | | |10||\n||  one | | | |1";
constexpr float kOpenMapWidth = 200.0f;
constexpr float kOpenMapHeight = 100.0f;
constexpr float kOpenMapFontSize = 23.0f;
constexpr int kOpenMapZOrder = 111111;
constexpr int kHellOffset = 2000;
constexpr int kStagesPerChapter = 5;

[[nodiscard]] const PlayerCross* stageRow(const int stage[3]) {
  return PlayCrossDao::getInstance()->findByB_M_S(stage[0], stage[1], stage[2]);
}

[[nodiscard]] bool hasStars(const int stage[3]) {
  const PlayerCross* row = stageRow(stage);
  return row && row->getStarCount() != 0;
}

[[nodiscard]] bool existsWithoutStars(const int stage[3]) {
  const PlayerCross* row = stageRow(stage);
  return row && row->getStarCount() == 0;
}

void saveOpenStage(int chapter, int map) {
  const engine::RefPtr<PlayerCross> row = engine::makeRef<PlayerCross>();
  row->setId(-1);
  row->setBcrossId(chapter);
  row->setMcrossId(map);
  row->setScrossId(1);
  row->setStarCount(1);
  row->setIsShare(0);
  if (!DataBaseService::getInstance()->saveByAutoIncrement(row.get(), true))
    LOG_ERROR("the developer's stage %d-%d-1 is not saved", chapter, map);
}

// Opens the first `chapters` chapters in both modes, and with more than one every area.
void openChapters(int chapters) {
  if (!DataBaseService::getInstance()->delAll("PlayerCross", true))
    LOG_ERROR("the developer's chapters cannot replace the stage rows");
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  if (chapters > 1) {
    for (const char* key :
         {"isSkinOpen", "isWingmanOpen", "isEndlessOpen", "isPvpOpen", "isBoxOpen"}) {
      if (!dictionary->setValue(1, key, true))
        LOG_ERROR("the developer's switch %s is not saved", key);
    }
  }
  if (!dictionary->setValue(1, "isSkinOpen", true))
    LOG_ERROR("the developer's switch isSkinOpen is not saved");
  for (int chapter = 1; chapter <= chapters; ++chapter) {
    for (int map = 1; map <= kStagesPerChapter; ++map) saveOpenStage(chapter, map);
    for (int map = 1; map <= kStagesPerChapter; ++map) saveOpenStage(chapter + kHellOffset, map);
  }
  engine::log("lobby: the developer opened %d chapters", chapters);
}

}  // namespace

void MainLayer::completedAnimationSequenceNamed(const char* name) {
  if (!name || (std::strcmp(name, "TL_1") != 0 && std::strcmp(name, "TL_3") != 0))
    return;
  updatePlotHand();
  checkGuide();
  if (isShowGift_ && lobby_offers::noTutorial()) {
    isShowGift_ = false;
    autoOpenOneDialog();
    UiService::getInstance()->taskTalkTimerStart();
  }
  // Store orders that wait in the save (delivered during a battle, or before a restart) are
  // retried from the lobby on.
  UiService::getInstance()->reorderTimerStart();
  setClickEnable(kClickDelay);
}

void MainLayer::updatePlotHand() {
  if (stageRow(kHandStage)) {
    removePlotHand();
    return;
  }
  if (!plotControl_ || !middleNode_)
    return;
  // The hand keeps its own size whatever the scale of the buttons' node.
  static_cast<void>(GuideDialog::addGuideDialogToNode(
      plotControl_.get(), 1.0f / middleNode_->getScaleX(), 1.0f / middleNode_->getScaleY()));
}

void MainLayer::removePlotHand() {
  engine::Node* parent = plotControl_ ? plotControl_->getParent() : nullptr;
  if (engine::Node* hand = parent ? parent->getChildByName(kHandName) : nullptr)
    hand->removeFromParent();
}

void MainLayer::checkGuide() {
  for (const LaterGuide& guide : kLaterGuides) {
    if (!hasStars(guide.doneStage) || !existsWithoutStars(guide.nextStage) || !guide.stillDue())
      continue;
    GuideService* guides = GuideService::getInstance();
    // Whether it starts shows in isGuiding below.
    static_cast<void>(guides->checkNeedGuide(this, guide.id, true));
    if (guides->isGuiding(-1, -1))
      removePlotHand();
    return;
  }
}

void MainLayer::autoOpenOneDialog() {
  if (PlayerReturnTaskDao::getInstance()->isShowReturnTask())
    autoOpenReturnDialog();
  else if (!lobby_offers::isPlainVariant() && UiService::getInstance()->IsShowGift())
    autoOpenGiftDialog();
  else if (PropertiesService::getInstance()->getIntDataForKey("code_type") == 6)
    autoOpenFreeDiamond();
  else
    autoOpenActivityDialog();
}

void MainLayer::autoOpenReturnDialog() {
  ReturnDialog* welfare = ReturnDialog::createInstance(kReturnWelfarePage);
  if (!welfare)
    return;  // logged by createInstance
  if (!lobby_offers::isPlainVariant() && UiService::getInstance()->IsShowGift()) {
    engine::RefPtr<MainLayer> lobby(this);
    welfare->setCloseCallback([lobby] { lobby->autoOpenGiftDialog(); });
  }
  SceneManager::getInstance()->addNodeToScene("ReturnDialog", welfare, engine::Vec2(0, 0));
}

void MainLayer::autoOpenGiftDialog() {
  engine::RefPtr<MainLayer> lobby(this);
  nextFrame([lobby] {
    GiftPackageDialog* packs = GiftPackageDialog::createInstance();
    if (!packs)
      return;  // logged by createInstance
    packs->setEventId(kGiftPackEvent);
    packs->initPackage();
    packs->setCloseCallback([lobby] { lobby->autoOpenActivityDialog(); });
    SceneManager::getInstance()->addNodeToScene("GiftPackageDialog", packs, engine::Vec2(0, 0));
  });
}

void MainLayer::autoOpenActivityDialog() {
  nextFrame([] {
    const int tab =
        PlayerLoginDao::getInstance()->canGetToday() ? kActivitySignInTab : kActivityFirstTab;
    if (ActivityDialog* centre = ActivityDialog::createInstance(tab))
      SceneManager::getInstance()->addNodeToScene("ActivityDialog", centre, engine::Vec2(0, 0));
  });
}

void MainLayer::autoOpenFreeDiamond() {
  if (!TimeUtil::todayIsDo("showFreeDiamond", true)) {
    autoOpenActivityDialog();
    return;
  }
  engine::Node* pack = UiService::getInstance()->showGiftBag(kNewcomerPack, kNewcomerPackId,
                                                             nullptr, AFTER_GOTO_NONE, 0, false);
  auto* dialog = dynamic_cast<CCBLayer*>(pack);
  if (!dialog) {
    // No pack to show: the activity centre opens in its place.
    autoOpenActivityDialog();
    return;
  }
  engine::RefPtr<MainLayer> lobby(this);
  dialog->setCloseCallback([lobby] { lobby->autoOpenActivityDialog(); });
}

void MainLayer::nextFrame(std::function<void()> call) {
  runAction(engine::Sequence::create(engine::DelayTime::create(0.0f),
                                     engine::CallFunc::create(std::move(call))));
}

void MainLayer::addOpenMapLabel() {
  MultiColorLabel* label = MultiColorLabel::create(
      kOpenMapText, kOpenMapWidth, kOpenMapHeight, engine::Color3B::GREEN, "", kOpenMapFontSize,
      [](int chapters, const std::string&) { openChapters(chapters); });
  if (!label)
    return;  // logged by create
  label->setPosition(engine::Vec2(300, 300));
  addChild(label, kOpenMapZOrder);
}
