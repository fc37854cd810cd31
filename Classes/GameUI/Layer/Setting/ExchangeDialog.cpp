/*
 * One text field serves four purposes, and the kind decides what differs: hint, limits, timeline
 * and what confirm does with the text. Reading the screen file builds the edit box in
 * onNodeLoaded, setDialogType then configures it, and onEnter plays the timeline, so the kind has
 * to be set between reading and entering. A redeem code leaves as a network request whose answer
 * goes to the static checkOver, with no tie to the dialog. A new name is checked and saved here,
 * while the last two kinds pass their text to listeners.
 */
#include "GameUI/Layer/Setting/ExchangeDialog.h"

#include <cstdlib>
#include <memory>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/RankDao.h"
#include "GameUI/Layer/Tips/GetDialog.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "Model/Net/StringBaseNet.h"
#include "Service/DataBase/Finders/GoodsInfoFinder.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/RedeemCodeReward.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Service/Net/CommandService.h"
#include "Service/Net/HttpData.h"
#include "Service/Net/ReplyChecks.h"
#include "engine/base/Log.h"
#include "engine/events/EventCustom.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/ui/Scale9Sprite.h"

namespace {

constexpr const char* kBackground = "ui/zhuye/zhuye_touming_1.png";
constexpr const char* kNameKey = "myName";
constexpr const char* kCheatPrefix = "Add ";
constexpr int kCodeLength = 13;
constexpr int kNameLength = 7;
constexpr int kContactLength = 12;
constexpr int kComplaintLength = 100;

std::string text(const char* key) {
  return LanguageService::getInstance()->getInternationString(key);
}

void showMessage(const std::string& message) {
  if (PopUpDialog* toast = PopUpDialog::getInstance())
    toast->showMessage(message);
}

// The whole decimal number at the start of the text (an optional sign, then digits), or false.
[[nodiscard]] bool leadingNumber(const std::string& text, int& number) {
  const char* begin = text.c_str();
  char* end = nullptr;
  // strtol stops at the first character that is no digit, so "501,20" gives 501. When it has read
  // nothing, end still equals begin; that is how an empty text or a bare word is told from a real
  // 0.
  const long value = std::strtol(begin, &end, 10);
  if (end == begin || value < INT32_MIN || value > INT32_MAX)
    return false;
  number = static_cast<int>(value);
  return true;
}

}  // namespace

const ExchangeDialog::Members& ExchangeDialog::members() {
  static const Members table = {{"outScale9", &ExchangeDialog::outScale9_},
                                {"textNode", &ExchangeDialog::textNode_},
                                {"cancelControl", &ExchangeDialog::cancelControl_},
                                {"determineControl", &ExchangeDialog::determineControl_}};
  return table;
}

const ExchangeDialog::Selectors& ExchangeDialog::selectors() {
  static const Selectors table = {{"onCancel", &ExchangeDialog::onCancel},
                                  {"onDetermine", &ExchangeDialog::onDetermine}};
  return table;
}

ExchangeDialog* ExchangeDialog::createInstance(EM_EXCHANGEDIALOG_TYPE kind) {
  ExchangeDialog* dialog = createInstance();
  if (dialog)
    dialog->setDialogType(kind);
  return dialog;
}

// A limit of 0 means none, which the cheat needs: "Add 501,1000000" has 15 characters and would
// not fit the 13 of a code. A kind outside the four gets an empty hint, no limit and no
// restriction to digits.
ExchangeDialog::Entry ExchangeDialog::entryFor(int kind, bool cheat) {
  switch (kind) {
    case EM_EXCHANGEDIALOG_CDKEY:
      return {"CD-KEY", cheat ? 0 : kCodeLength, false};
    case EM_EXCHANGEDIALOG_RENAME:
      return {text("rename"), cheat ? 0 : kNameLength, false};
    case EM_EXCHANGEDIALOG_CONTACT:
      return {text("ADVICECONTACT"), kContactLength, true};
    case EM_EXCHANGEDIALOG_COMPLAINT:
      return {text("ADVICECONTENT"), kComplaintLength, false};
    default:
      return {};
  }
}

bool ExchangeDialog::cheatEnabled() {
  return kCheatBuilt && PropertiesService::getInstance()->getIntDataForKey("debug_cheat") != 0;
}

bool ExchangeDialog::checkName(const std::string& name) {
  // Each test runs only when the one before it passed, so an empty name reaches neither the word
  // filter nor the leaderboard.
  return !name.empty() && UiService::checkWord(name) && RankDao::getInstance()->checkName(name);
}

void ExchangeDialog::checkOver(ModelBase* reply) {
  const ModelArray* records = ReplyChecks::listOf(reply, kRedeemCommand);
  if (!records)
    return;
  const RedeemCodeReward::Checked checked = RedeemCodeReward::check(*records);
  if (checked.empty)
    return;
  // A gift with an id is reported before its goods are granted, one without an id only after a
  // grant that worked. So id 7 runs report(7), grant, show, while id 0 runs grant, report(0),
  // show; a failed grant with id 0 reports nothing.
  if (checked.giftId != 0)
    RedeemCodeReward::report(checked.giftId);
  if (checked.goods.empty() || !RedeemCodeReward::grant(checked.goods)) {
    showMessage(DictionaryDao::getInstance()->findInfoStringValue("CDKEYERROR"));
    return;
  }
  if (checked.giftId == 0)
    RedeemCodeReward::report(0);
  GetDialog::showGetDialog(checked.goods);
}

bool ExchangeDialog::applyGoodsCheat(const std::string& text) {
  if (!kCheatBuilt)
    return false;
  const std::size_t prefix = text.find(kCheatPrefix);
  // A missing prefix makes comma npos as well, so the one test below covers both. In "Add 501,20"
  // the prefix is at 0 and the comma at 7; the numbers are read from 4 and from 8.
  const std::size_t comma = prefix == std::string::npos ? prefix : text.find(',', prefix);
  int goodsId = 0;
  int count = 0;
  if (comma == std::string::npos ||
      !leadingNumber(text.substr(prefix + std::char_traits<char>::length(kCheatPrefix)), goodsId) ||
      !leadingNumber(text.substr(comma + 1), count)) {
    LOG_WARNING("goods cheat: \"%s\" is not \"Add <goods id>,<count>\"", text.c_str());
    return false;
  }
  if (count <= 0 || !GoodsInfoFinder::byId(goodsId).found()) {
    LOG_WARNING("goods cheat: %d of goods %d is refused", count, goodsId);
    return false;
  }
  GoodsDao::getInstance()->addGoods(goodsId, count, true);
  return true;
}

void ExchangeDialog::setDialogType(EM_EXCHANGEDIALOG_TYPE kind) {
  // Kept even without an edit box, since onEnter and onDetermine go by it.
  kind_ = kind;
  if (!editBox_)
    return;  // no text field: logged when the file was read
  const Entry entry = entryFor(kind, cheatEnabled());
  editBox_->setPlaceHolder(entry.hint);
  editBox_->setMaxLength(entry.maxLength);
  // Set in both cases, so that a dialog moved from the contact kind to another loses the numeric
  // input mode.
  editBox_->setInputMode(entry.digitsOnly ? engine::EditBox::InputMode::NUMERIC
                                          : engine::EditBox::InputMode::SINGLE_LINE);
}

void ExchangeDialog::setString(const std::string& text) {
  if (editBox_)
    editBox_->setText(text);
}

void ExchangeDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  UiService::getInstance()->setLabelOutLine(cancelControl_.get());
  UiService::getInstance()->setLabelOutLine(determineControl_.get());
  if (!textNode_) {
    LOG_WARNING("text entry: the screen file has no \"textNode\"; there is no text field");
    return;
  }
  // The edit box takes the size of textNode and is placed at the middle of it in that node's own
  // coordinates: a node of 200 by 40 puts it at (100, 20).
  const engine::Size size = textNode_->getContentSize();
  editBox_ = engine::EditBox::create(size, engine::Scale9Sprite::create(kBackground));
  if (!editBox_)
    return;
  editBox_->setFont("", kFontSize);
  editBox_->setPlaceholderFont("", kFontSize);
  editBox_->setFontColor(engine::Color3B::WHITE);
  editBox_->setPlaceholderFontColor(engine::Color3B::WHITE);
  editBox_->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
  editBox_->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
  editBox_->setDelegate(this);
  editBox_->setPosition(engine::Vec2(size.width / 2, size.height / 2));
  textNode_->addChild(editBox_.get());
}

void ExchangeDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  engine::CCBAnimationManager* manager = getCCBAnimationManager();
  // A kind that was never set is 0 and fails this test, so no "TL0" is asked for; kind 2 runs
  // "TL2".
  if (manager && kind_ >= EM_EXCHANGEDIALOG_CDKEY && kind_ <= EM_EXCHANGEDIALOG_COMPLAINT)
    manager->runAnimationsForSequenceNamed(("TL" + std::to_string(kind_)).c_str());
}

void ExchangeDialog::onCancel(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  close();
}

void ExchangeDialog::onDetermine(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  const std::string entered = enteredText();
  // The redeem kind leaves the dialog open, so another code can be entered; rename closes it only
  // on success, and the other two close it at once.
  switch (kind_) {
    case EM_EXCHANGEDIALOG_CDKEY:
      if (cheatEnabled())
        static_cast<void>(applyGoodsCheat(entered));  // a refused cheat is logged
      else
        sendRedeemCode(entered);
      break;
    case EM_EXCHANGEDIALOG_RENAME:
      rename(entered);
      break;
    case EM_EXCHANGEDIALOG_CONTACT:
      handOver("update_qq_number", entered);
      break;
    case EM_EXCHANGEDIALOG_COMPLAINT:
      handOver("update_complaint", entered);
      break;
    default:
      break;
  }
}

std::string ExchangeDialog::enteredText() const {
  return editBox_ ? editBox_->getText() : std::string();
}

void ExchangeDialog::rename(const std::string& name) {
  if (!checkName(name)) {
    showMessage(text("RENAME_ERROR"));
    return;
  }
  // Nothing is posted or closed until the write has succeeded: a listener of the notification can
  // then read the new name, and after a failure the player still has the field to try again.
  if (!DictionaryDao::getInstance()->setValue(name, kNameKey, true)) {
    LOG_ERROR("text entry: the new name is not saved");
    showMessage(text("RENAME_ERROR"));
    return;
  }
  engine::NotificationCenter::getInstance()->postNotification("update_name");
  close();
}

void ExchangeDialog::sendRedeemCode(const std::string& code) {
  // The reply may come after the dialog has gone: the closure holds nothing of it, and it
  // takes one reply only.
  auto answered = std::make_shared<bool>(false);
  // Copies of the callback share the one flag through the shared pointer. checkOver is static,
  // which is what lets the closure do without the dialog.
  auto request = engine::makeRef<HttpData>(
      kRedeemCommand, engine::makeRef<StringBaseNet>(code).get(),
      [answered](ModelBase* reply) {
        if (*answered)
          return;
        *answered = true;
        checkOver(reply);
      },
      HttpData::FailCallback{}, false, false);
  CommandService::getInstance()->httpCommand(request.get());
}

void ExchangeDialog::handOver(const char* notification, const std::string& text) {
  std::string payload = text;
  auto event = engine::makeRef<engine::EventCustom>(notification);
  // The event carries the address of a local string, which ends with this function: a listener has
  // to copy the text while it is being notified.
  event->setUserData(&payload);
  engine::NotificationCenter::getInstance()->postNotification(notification, event.get());
  close();
}

void ExchangeDialog::close() {
  hide();
  removeSelf();
}
