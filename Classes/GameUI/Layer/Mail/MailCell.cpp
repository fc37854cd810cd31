/*
 * Fills one mailbox row from a Mail and opens that mail when the row's button is pressed. The list
 * creates the cell once, ties it to its scroll view and then calls initWithData each time the row
 * is reused, so whatever depends on the mail is set there. onEmail works on the mail kept by the
 * last fill.
 */
#include "GameUI/Layer/Mail/MailCell.h"

#include "GameUI/Layer/Mail/MailRewardDialog.h"
#include "Service/Game/SoundService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "Util/GameClock.h"
#include "Util/SceneManager.h"

namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;
constexpr size_t kAgeTextSize = 64;

std::string text(const char* key) {
  return LanguageService::getInstance()->getInternationString(key);
}

// The texts are translations: each goes through the checked formatter, so one whose
// conversion is not a single whole number shows as it stands (logged).
std::string countText(const char* key, int64_t count) {
  return ConfigFormat::format(text(key), kAgeTextSize, static_cast<int>(count));
}

}  // namespace

const MailCell::Members& MailCell::members() {
  static const Members table = {{"titleLabel", &MailCell::titleLabel_},
                                {"readingSprite", &MailCell::readingSprite_},
                                {"timeLabel", &MailCell::timeLabel_},
                                {"emailControl", &MailCell::emailControl_}};
  return table;
}

const MailCell::Selectors& MailCell::selectors() {
  static const Selectors table = {{"onEmail", &MailCell::onEmail}};
  return table;
}

// Tests run from the largest unit down, and the division drops the remainder: 90000 s gives 1 day,
// 7199 s gives 1 hour, and 59 s or a negative age falls through to "now".
std::string MailCell::ageText(int64_t ageSeconds) {
  if (ageSeconds >= kDay)
    return countText("day_ago", ageSeconds / kDay);
  if (ageSeconds >= kHour)
    return countText("hour_ago", ageSeconds / kHour);
  if (ageSeconds >= kMinute)
    return countText("min_ago", ageSeconds / kMinute);
  return text("now");
}

void MailCell::initWithData(Mail* mail) {
  if (!mail)
    return;
  mail_ = mail;
  if (titleLabel_)
    titleLabel_->setString(mail->getTitle());
  if (timeLabel_)
    timeLabel_->setString(ageText(GameClock::currentSeconds() - mail->getTime()));
  // All three conditions must hold to hide the dot: a mail with a nonzero getIsGet and gift id 5
  // still shows it.
  const bool readAndEmpty =
      mail->getIsGet() != 0 && mail->getGiftId() == 0 && mail->getItemNum() == 0;
  if (engine::Node* dot = redDot())
    dot->setVisible(!readAndEmpty);
}

engine::Node* MailCell::redDot() const {
  return emailControl_ ? emailControl_->getChildByTag(kRedDotTag) : nullptr;
}

bool MailCell::isRedDotShown() const {
  const engine::Node* dot = redDot();
  return dot && dot->isVisible();
}

void MailCell::setScrollView(engine::ScrollView* view) {
  if (!emailControl_)
    return;
  emailControl_->setScrollView(view);
  emailControl_->setSwallowTouches(false);
}

void MailCell::onEmail(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  // The mail is tested first, so a cell that was never filled does not reach beginClick.
  if (!mail_ || !beginClick())
    return;
  if (MailRewardDialog* dialog = MailRewardDialog::createInstance(mail_.get())) {
    dialog->setName(MailRewardDialog::kOverlayName);
    SceneManager::getInstance()->addNodeToScene(MailRewardDialog::kOverlayName, dialog,
                                                engine::Vec2(0, 0));
  }
  // Reached with or without a dialog, so a failed creation leaves the button in the same state as
  // a success.
  setClickEnable(kClickDelay);
}
