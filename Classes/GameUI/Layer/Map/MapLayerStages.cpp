// The world map's chapters, stages and difficulty: the chapter choice, the stage row of a
// chapter with the stage handed to the battle controller, the normal and hell switch and the
// hell lock.
#include <string>

#include "Dao/CrossInfoDao.h"
#include "Dao/DictionaryDao.h"
#include "Dao/PlayCrossDao.h"
#include "GameUI/Layer/Map/MapLayer.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Data/PlayerCross.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "engine/base/Types.h"

namespace {

constexpr size_t kTextBuffer = 256;
const engine::Color3B kModeOn(184, 237, 255);
const engine::Color3B kModeOff(178, 178, 178);
const engine::Color3B kHellOn(255, 84, 53);
constexpr int kModeLabelTag = 2;

void colourModeLabel(engine::ControlButton* button, const engine::Color3B& colour) {
  if (engine::Node* label = button ? button->getChildByTag(kModeLabelTag) : nullptr)
    label->setColor(colour);
}

void setEnabled(engine::ControlButton* button, bool enabled) {
  if (button)
    button->setEnabled(enabled);
}

}  // namespace

int MapLayer::chapterKey(int chapter) const {
  return crossMode_ == kHell ? chapter + PlayCrossDao::kHellOffset : chapter;
}

void MapLayer::mapClickCallback(int chapter, int stage) {
  bcrossId_ = chapter;
  if (selectedMapCell_)
    selectedMapCell_->setSelected(false);
  selectedMapCell_ = chapterCell(chapter);
  if (selectedMapCell_)
    selectedMapCell_->setSelected(true);
  checkFunction(nullptr);
  if (bgSprite_)
    bgSprite_->setTexture("ui/Map/Map_CheckPoint_" + std::to_string(chapter) + ".png");
  if (stage == 0) {
    PlayCrossDao* progress = PlayCrossDao::getInstance();
    stage = crossMode_ == kHell ? progress->findOpenInfernalCount(chapterKey(chapter))
                                : progress->findMaxMCrossNum(chapter);
    if (stage == 0)
      stage = 1;
  }
  setStageInfo(chapterKey(chapter), stage);
}

void MapLayer::setStageInfo(int chapterKey, int stage) {
  for (int s = 1; s <= kStages; ++s) {
    CrossInfo* record = CrossInfoDao::getInstance()->findByb_m_sCross(chapterKey, s, 1);
    MapCheckPointCell* cell = checkPointCell(s);
    if (cell) {
      cell->initWithData(record);
      cell->setClickCallback([this](CrossInfo* tapped) { stageClickCallback(tapped); });
    }
    if (s == stage)
      selectStage(cell, record, chapterKey, stage);
  }
}

void MapLayer::selectStage(MapCheckPointCell* cell, CrossInfo* record, int chapterKey, int stage) {
  if (selectedCheckPoint_)
    selectedCheckPoint_->setSelected(false);
  // A gap in the stage table: nothing is selected and nothing handed over, so the start finds
  // no stage.
  selectedCheckPoint_ = record ? cell : nullptr;
  if (!record) {
    if (targetLabel_)
      targetLabel_->setString("");
    return;
  }
  if (cell)
    cell->setSelected(true);
  GameService* game = GameService::getInstance();
  game->setCrossInfo(record);
  game->setCrossmapInfo(CrossInfoDao::getInstance()->findCrossmapInfoByID(record->getId() * 10));
  game->setPlayerCrossInfo(PlayCrossDao::getInstance()->findByB_M_S(chapterKey, stage, 1));
  showStagePower(*record);
}

void MapLayer::showStagePower(const CrossInfo& record) {
  const std::string recommended = std::to_string(record.getTuiJianZDL());
  if (powerLabel1_)
    powerLabel1_->setString(recommended);
  if (recommendDigits_)
    recommendDigits_->setString(recommended);
  if (powerLabel2_)
    powerLabel2_->setString(std::to_string(PlayerService::getInstance()->getPower(false)));
  if (targetLabel_) {
    const std::string goal =
        LanguageService::getInstance()->getInternationString(record.getWinDesc());
    // Only a goal that counts something ("Defeat %s enemies") takes the target count; one that
    // does not ("Reach the end of the map") is shown as it stands.
    const std::string count = std::to_string(record.getTargetNum());
    targetLabel_->setString(ConfigFormat::matches(goal, {count})
                                ? ConfigFormat::format(goal, kTextBuffer, count)
                                : goal);
  }
}

void MapLayer::stageClickCallback(CrossInfo* record) {
  // The record carries the chapter key, so the difficulty stays.
  if (record)
    setStageInfo(record->getBcrossId(), record->getMcrossId());
}

void MapLayer::enableChapterCells() {
  PlayCrossDao* progress = PlayCrossDao::getInstance();
  for (int chapter = 1; chapter <= kChapters; ++chapter) {
    if (MapCell* cell = chapterCell(chapter))
      cell->setClickEnable(progress->bCrossIsOpen(chapterKey(chapter)));
  }
}

// ---- difficulty ----

void MapLayer::onMode1(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  crossMode_ = kNormal;
  changeMode();
  setModeButtonStatus();
}

void MapLayer::onMode2(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  if (PlayCrossDao::getInstance()->infernalIsStart(bcrossId_ + PlayCrossDao::kHellOffset)) {
    crossMode_ = kHell;
    changeMode();
  } else {
    showText(DictionaryDao::getInstance()->findInfoStringValue("OPEN_INFERNAL_TIP"));
  }
  setModeButtonStatus();
}

void MapLayer::changeMode() {
  PlayCrossDao* progress = PlayCrossDao::getInstance();
  GameService::getInstance()->setGameModel(crossMode_ == kHell ? 1 : 0);
  maxBcrossId_ = crossMode_ == kHell
                     ? progress->findMaxBcrossID_Purgatory() - PlayCrossDao::kHellOffset
                     : progress->findMaxBcrossID();
  const ModelArray highest = progress->findMaxMCross(chapterKey(bcrossId_));
  const auto* row = highest.empty() ? nullptr : dynamic_cast<PlayerCross*>(highest.at(0));
  if (row) {
    setStageInfo(chapterKey(bcrossId_), row->getMcrossId());
  } else {
    // The chapter has no row in this difficulty: the furthest chapter reached in it, stage 1;
    // chapter 1 when none is reached (no chapter 0 or below).
    bcrossId_ = maxBcrossId_ >= 1 ? maxBcrossId_ : 1;
    setStageInfo(chapterKey(bcrossId_), 1);
  }
  enableChapterCells();
}

void MapLayer::setModeButtonStatus() {
  const bool hell = crossMode_ == kHell;
  setEnabled(modeControl1_.get(), hell);
  setEnabled(modeControl2_.get(), !hell);
  colourModeLabel(modeControl1_.get(), hell ? kModeOff : kModeOn);
  colourModeLabel(modeControl2_.get(), hell ? kHellOn : kModeOff);
}

void MapLayer::checkFunction(engine::Ref* /*object*/) {
  if (lockSprite_)
    lockSprite_->setVisible(crossMode_ == kNormal && !PlayCrossDao::getInstance()->infernalIsStart(
                                                         bcrossId_ + PlayCrossDao::kHellOffset));
}
