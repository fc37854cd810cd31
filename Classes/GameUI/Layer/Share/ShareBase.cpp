/*
 * Carries a share card from the button press to the platform's answer. `onShare` takes the click
 * guard, draws the card without its buttons into a picture file and schedules `handShareOver`,
 * which sends the text and leaves one callback for success and one for failure. Derived cards
 * supply the text key, label, delay and report location, and may replace the outcome handlers. The
 * hero figure and the goods grant are helpers that a card calls itself.
 */
#include "GameUI/Layer/Share/ShareBase.h"

#include <cmath>

#include "Dao/AnalyticsVocabulary.h"
#include "Dao/GoodsDao.h"
#include "Dao/PlayerAchievementDao.h"
#include "Dao/WorldBossDao.h"
#include "GameUI/Layer/Tips/GetDialog.h"
#include "Model/Config/GiftBagInfo.h"
#include "Model/Config/GiftBagItemsInfo.h"
#include "Service/DataBase/Finders/GiftBagInfoFinder.h"
#include "Service/DataBase/Finders/GiftBagItemsInfoFinder.h"
#include "Service/Game/JniService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/TaskService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Game/WorldMessageManager.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/RenderTexture.h"

namespace {

constexpr int kShareAchievement = 13;
constexpr int kShareKind = 0;
constexpr int kDiamondReason = 8;
constexpr int kGiftSlots = 3;
constexpr int kFirstSkinFamily = 1100;
constexpr size_t kTextBytes = 512;
const char* const kShareStep = "shareStep";

void playClick() {
  SoundService::getInstance()->playEffect("zy_button", false);
}

}  // namespace

ShareBase::ShareBase() {
  WorldMessageManager::getInstance()->closeWorldMessage();
  WorldBossDao::getInstance()->closeWorldBossMessage();
}

// Runs when the last reference goes, not when the card leaves the scene, so a pending platform
// answer also delays the return of both announcements.
ShareBase::~ShareBase() {
  WorldMessageManager::getInstance()->openWorldMessage();
  WorldBossDao::getInstance()->openWorldBossMessage();
}

void ShareBase::baseLoaded() {
  UiService* ui = UiService::getInstance();
  ui->nodeScaleAdjust(bjNode_.get(), false);
  ui->nodeScaleAdjust(leftNode_.get(), false);
  ui->nodeScaleAdjust(middleNode_.get(), true);
  ui->setLabelOutLine(backControl_.get());
  ui->setLabelOutLine(shareControl_.get());
  resetParticles(particle_.get());
}

void ShareBase::onEnter() {
  DialogLayer::onEnter();
  show();
}

void ShareBase::addRole() {
  if (!roleNode_)
    return;
  // Integer division turns the skin id into a holder tag: 1130 gives (1130 - 1100) / 10 = 3, and
  // 1135 gives 3 as well.
  const int skin = (UserSkinService::getInstance()->getUsingSkinId() - kFirstSkinFamily) / 10;
  const auto& holders = roleNode_->getChildren();
  for (size_t i = 0; i < holders.size(); ++i) {
    engine::Node* holder = holders[i];
    if (holder->getTag() != skin)
      continue;
    // The file number comes from the holder's position among the children, not from its tag: a
    // match at index 2 loads skinArmature_3. Reordering the children in the screen file therefore
    // changes the figure.
    const int number = static_cast<int>(i) + 1;
    const std::string file =
        engine::formatText("armature/UiRole/skinArmature_%d.ExportJson", number);
    const std::string name = engine::formatText("skinArmature_%d", number);
    engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
    if (!engine::FileUtils::getInstance()->isFileExist(file)) {
      LOG_NOTE("the hero figure %s is not in the package", file.c_str());
    } else if (!armatures->isFileLoaded(file)) {
      // A malformed file logs its own error and leaves the figure out.
      static_cast<void>(armatures->addArmatureFileInfo(file));
    }
    // Asking for the data by name covers a missing file and a malformed one alike: the holder
    // stays empty and the loop goes on.
    engine::Armature* figure =
        armatures->hasArmatureData(name) ? engine::Armature::create(name) : nullptr;
    if (!figure)
      continue;
    holder->addChild(figure);
    // Index 0 exists only when the figure has at least one movement.
    if (figure->getAnimation()->getMovementCount() > 0)
      figure->getAnimation()->playWithIndex(0, -1, 1);
  }
}

void ShareBase::setButtonVisible(bool visible) {
  for (engine::ControlButton* button : {backControl_.get(), shareControl_.get()}) {
    if (button)
      button->setVisible(visible);
  }
}

bool ShareBase::addScreenshot() {
  playClick();
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  // The window size is fractional while the texture takes whole pixels: a width of 1136.5 becomes
  // 1136.
  engine::RefPtr<engine::RenderTexture> picture(engine::RenderTexture::create(
      static_cast<int>(std::floor(window.width)), static_cast<int>(std::floor(window.height))));
  bool written = false;
  if (picture) {
    picture->render(this);
    written = picture->saveToFile(kPictureName, true);
  }
  // The buttons come back whether or not the picture was written, so `onShare` only has to hide
  // them.
  setButtonVisible(true);
  return written;
}

void ShareBase::onShare(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  playClick();
  if (!beginClick())
    return;
  setButtonVisible(false);
  if (!addScreenshot())
    LOG_WARNING("the share picture %s is not written; the text is shared alone", kPictureName);
  // The guard stays set through the delay, so a second press cannot schedule this step again.
  scheduleOnce([this](float) { handShareOver(); }, shareDelay(), kShareStep);
}

void ShareBase::handShareOver() {
  const std::string format = LanguageService::getInstance()->getInternationString(shareTextKey());
  engine::Label* label = shareTextLabel();
  // A card without a label fills the text with an empty string.
  const std::string shared =
      ConfigFormat::format(format, kTextBytes, label ? label->getString() : std::string());
  // Each answer holds the card until it has run.
  const engine::RefPtr<ShareBase> self(this);
  JniService::share(
      kShareKind, "", shared, "", [self] { self->onShareSuccess(); },
      [self] { self->onShareFailure(); });
  if (location() != 0)
    JniService::onEventOneByOne(analytics_event::kShare, "location", std::to_string(location()), "",
                                "");
  // The guard ends with the handover, not with the answer, so a platform that never answers cannot
  // leave the share button dead.
  setClickGuarded(false);
}

void ShareBase::onShareSuccess() {
  shareCallback();
  removeSelf();
}

void ShareBase::onShareFailure() {
  setClickGuarded(false);
  setButtonVisible(true);
}

void ShareBase::shareCallback() {
  TaskService::getInstance()->checkTask(EM_TASK_SHARE, 1);
  PlayerAchievementDao::getInstance()->checkAchievement(kShareAchievement, true);
  setClickGuarded(false);
}

std::map<int, int> ShareBase::addShareGoods(int giftBagId) {
  std::map<int, int> shown;
  const GiftBagInfo* bag = GiftBagInfoFinder::byId(giftBagId).record();
  if (!bag) {
    LOG_WARNING("the share gift bag %d is not in the configuration", giftBagId);
    return shown;
  }
  for (int slot = 0; slot < kGiftSlots; ++slot) {
    const int entryId = bag->getItemByIndex(slot);
    // An entry id of 0 marks an empty slot and is not looked up. An unknown entry or an item id of
    // 0 is skipped too, and the slots after it are still granted.
    const GiftBagItemsInfo* entry =
        entryId == 0 ? nullptr : GiftBagItemsInfoFinder::byId(entryId).record();
    if (!entry || entry->getItemId() == 0)
      continue;
    GoodsDao::getInstance()->addGoods(entry->getItemId(), entry->getNumber(), false);
    shown.emplace(entry->getItemId(), entry->getNumber());  // a goods already there keeps its count
    if (entry->getItemId() == GoodsDao::kDiamond)
      JniService::onEventDiamondByOther(kDiamondReason, entry->getNumber());
  }
  return shown;
}

void ShareBase::cleanup() {
  DialogLayer::cleanup();
  runCloseCallback();
}

// The hook comes before `removeSelf`, so a derived card acts before its removal begins.
void ShareBase::onBack(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  beforeBack();
  playClick();
  removeSelf();
}
