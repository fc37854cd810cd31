/*
 * Runs the mailbox screen: a list of mails, a feedback form and a bar with gold and diamonds. The
 * shared state is mailList_, refilled from MailDao and read by the table, the claim-all search and
 * checkButton. Between onEnter and onExit, notifications drive the refreshes; "update_mail"
 * reloads the list and, when it brings a MailRewardDialog, gives that dialog the next mail with
 * goods. A click guard goes up on loading and comes down when the opening timeline ends; until
 * then handlers such as onReceive and onDelete do nothing.
 */
#include "GameUI/Layer/Mail/MailLayer.h"

#include <cstring>

#include "Dao/MailDao.h"
#include "Dao/MessagePresenter.h"
#include "GameUI/Layer/Mail/MailCell.h"
#include "GameUI/Layer/Mail/MailRewardDialog.h"
#include "GameUI/Layer/Setting/ExchangeDialog.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "Model/Net/Mail.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/NullSafeNodes.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/events/EventCustom.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/ui/TableViewCell.h"

namespace {

const char* const kPage = "MailLayerPage";
const char* const kOpening = "TL_1";
const char* const kMailsPage = "TL_2";
const char* const kFeedbackPage = "TL_3";
// The order matters: onEnter picks each name by its index to pair it with a handler, while onExit
// walks the whole array. A new name needs its own addObserver call there.
const char* const kObserved[] = {"update_diamond_gold", "update_mail", "update_mail_tips",
                                 "update_qq_number", "update_complaint"};
// The mall's click count of the shop.
constexpr int kShopFunction = 6;
constexpr int kGoldPage = 1;
constexpr int kDiamondPage = 2;

void playClick() {
  SoundService::getInstance()->playEffect("zy_button", false);
}

// The toast of a refusal, the standard way (2 s, white).
void showToast(const char* key) {
  MessagePresenter::show(LanguageService::getInstance()->getInternationString(key));
}

// Either kind of goods is enough: gift id 0 with 3 items counts. Null answers false, so a failed
// cast can be passed straight in.
[[nodiscard]] bool carriesGoods(const Mail* mail) {
  return mail && (mail->getGiftId() != 0 || mail->getItemNum() != 0);
}

using null_safe::setShown;

// A label the file lacks reads as an empty text, so callers need no null check.
std::string textOf(const engine::Label* label) {
  return label ? label->getString() : std::string();
}

}  // namespace

const MailLayer::Members& MailLayer::members() {
  using L = MailLayer;
  static const Members table = {{"upNode", &L::upNode_},
                                {"middleNode", &L::middleNode_},
                                {"leftNode", &L::leftNode_},
                                {"bjScale9", &L::bjScale9_},
                                {"moneySprite", &L::moneySprite_},
                                {"diamondsSprite", &L::diamondsSprite_},
                                {"moneyLabel", &L::moneyLabel_},
                                {"diamondsLabel", &L::diamondsLabel_},
                                {"moneyControl", &L::moneyControl_},
                                {"diamondsControl", &L::diamondsControl_},
                                {"returnControl", &L::returnControl_},
                                {"messageControl", &L::messageControl_},
                                {"complaintsControl", &L::complaintsControl_},
                                {"submitControl", &L::submitControl_},
                                {"receiveControl", &L::receiveControl_},
                                {"deleteControl", &L::deleteControl_},
                                {"marketNode", &L::marketNode_},
                                {"nestedNode", &L::nestedNode_},
                                {"contactLabel", &L::contactLabel_},
                                {"contactShowLabel", &L::contactShowLabel_},
                                {"detailsLabel", &L::detailsLabel_},
                                {"detailsShowLabel", &L::detailsShowLabel_}};
  return table;
}

const MailLayer::Selectors& MailLayer::selectors() {
  using L = MailLayer;
  static const Selectors table = {
      {"onMoney", &L::onMoney},           {"onDiamonds", &L::onDiamonds},
      {"onReturn", &L::onReturn},         {"onMessage", &L::onMessage},
      {"onComplaints", &L::onComplaints}, {"onReceive", &L::onReceive},
      {"onDelete", &L::onDelete},         {"onSubmit", &L::onSubmit},
      {"onContact", &L::onContact},       {"onDetails", &L::onDetails}};
  return table;
}

void MailLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setName(kScreenName);  // the scene's layer is found by its name
  layOut();
  addMarketCell();
  // The screen opens on the mails, so that page's button starts as the pressed one.
  setPageButton(messageControl_.get());
  // The list must be filled before addTable, whose reloadData asks at once for the number of rows.
  setMailList(MailDao::getInstance()->getAllMail());
  addTable();
  // The guard holds until the opening timeline ends; a file without it leaves no guard.
  engine::CCBAnimationManager* manager = getCCBAnimationManager();
  if (manager && manager->hasSequence(kOpening))
    setClickGuarded(true);
  else
    LOG_WARNING("mail screen: its file has no timeline \"%s\"", kOpening);
}

void MailLayer::layOut() {
  UiService* ui = UiService::getInstance();
  ui->nodeScaleAdjust(middleNode_.get(), true);
  ui->nodeScaleAdjust(leftNode_.get(), true);
  ui->nodeScaleAdjustWithWidth(upNode_.get());
  ui->nodeScaleAdjust(bjScale9_.get(), false);
  ui->addGoldDiamondLight(moneySprite_.get(), diamondsSprite_.get());
  for (engine::ControlButton* button :
       {submitControl_.get(), receiveControl_.get(), deleteControl_.get()})
    ui->setLabelOutLine(button);
  if (!upNode_ || !leftNode_) {
    LOG_WARNING(
        "mail screen: its file lacks \"upNode\" or \"leftNode\"; the panel keeps its place");
    return;
  }
  const float windowHeight = engine::Director::getInstance()->getWinSize().height;
  // Read after nodeScaleAdjustWithWidth has scaled the bar, so this is the height it really takes
  // on screen.
  const float barHeight = upNode_->getContentSize().height * upNode_->getScaleY();
  leftNode_->setPosition(engine::Vec2(leftNode_->getPositionX(), windowHeight - barHeight));
  // The third argument is the height left under the panel. With a window of 640, a bar of 100 at
  // scale 0.8 and a panel of 500 at scale 0.9, the panel is placed at 560 and 560 - 450 = 110 is
  // passed.
  ui->nodeScaleAdjustWithCustom(
      leftNode_.get(), 0,
      windowHeight - barHeight - leftNode_->getContentSize().height * leftNode_->getScaleY(), true);
  // Draws the bar over siblings of a lower z-order, the panel just moved up against it among them.
  upNode_->setLocalZOrder(101);
}

void MailLayer::addMarketCell() {
  // Kept in a member because openMall later hands the cell to setUpNodeButton with the other parts
  // of the bar.
  marketCell_ = MarketCell::createInstance();
  if (!marketCell_)
    return;  // logged by createInstance
  marketCell_->setUpNodeBtn(moneyControl_.get(), diamondsControl_.get(), returnControl_.get(),
                            nullptr, nullptr, nullptr, this);
  if (marketNode_)
    marketNode_->addChild(marketCell_.get());
}

void MailLayer::addTable() {
  // Without the node tableView_ stays null, which is why mailCellAt and updateMails test it.
  if (!nestedNode_) {
    LOG_WARNING("mail screen: its file has no \"nestedNode\"; no mail list");
    return;
  }
  tableView_ = engine::TableView::create(this, nestedNode_->getContentSize());
  tableView_->setDirection(engine::ScrollView::Direction::VERTICAL);
  // Puts index 0, the mail that onDelete acts on, at the top.
  tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
  tableView_->setDelegate(this);
  nestedNode_->addChild(tableView_.get());
  tableView_->reloadData();
}

// Makes the two buttons act as tabs: the pressed one is disabled, so it cannot be pressed again
// while its page shows, and the other is enabled.
void MailLayer::setPageButton(engine::ControlButton* pressed) {
  for (engine::ControlButton* button : {messageControl_.get(), complaintsControl_.get()}) {
    if (button)
      button->setEnabled(button != pressed);
  }
}

void MailLayer::runTimeline(const char* name) {
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(name);
}

// Null also for an index whose row is scrolled out of view, since the table keeps cells only for
// the rows it shows.
MailCell* MailLayer::mailCellAt(ssize_t index) const {
  engine::TableViewCell* row = tableView_ ? tableView_->cellAtIndex(index) : nullptr;
  return row ? dynamic_cast<MailCell*>(row->getChildByTag(kCellTag)) : nullptr;
}

engine::Size MailLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t /*index*/) {
  return engine::Size(kCellWidth, kCellHeight);
}

ssize_t MailLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
  return mailList_.size();
}

engine::TableViewCell* MailLayer::tableCellAtIndex(engine::TableView* table, ssize_t index) {
  // A recycled row still has its MailCell under kCellTag, so it is only refilled below. The tag is
  // what finds it again; without it each reuse would stack one more cell on the row.
  engine::TableViewCell* row = table->dequeueCell();
  if (!row)
    row = engine::TableViewCell::create();
  auto* cell = dynamic_cast<MailCell*>(row->getChildByTag(kCellTag));
  if (!cell) {
    cell = MailCell::createInstance();
    if (!cell)
      return row;  // logged by createInstance: an empty row
    cell->setTag(kCellTag);
    // Done once, when the cell is made: a recycled cell stays with the same table.
    cell->setScrollView(table);
    row->addChild(cell);
  }
  cell->initWithData(dynamic_cast<Mail*>(mailList_.at(index)));
  return row;
}

void MailLayer::reloadList() {
  setMailList(MailDao::getInstance()->getAllMail());
}

// Refreshes everything that depends on the mails, then carries on claim all if a dialog came
// along. onDelete passes null to get the refresh alone.
void MailLayer::updateMails(engine::Ref* object) {
  // First, because the row count, checkButton and the search for the next mail all read the list
  // this replaces.
  reloadList();
  if (tableView_)
    tableView_->reloadData();
  checkTips();
  checkButton();
  auto* dialog = dynamic_cast<MailRewardDialog*>(object);
  if (!dialog)
    return;
  // The same dialog is refilled rather than a new one opened, so claim all runs through the mails
  // in one overlay until none is left.
  if (Mail* next = nextMailWithGoods(dialog)) {
    dialog->initWithData(next);
    return;
  }
  engine::log("mail: no mail with goods is left; claim all ends");
  dialog->removeSelf();
}

// Takes the first match in list order. The dialog can rule out mails it has passed over, which
// keeps claim all from returning to the same one; with a null dialog no mail is ruled out.
Mail* MailLayer::nextMailWithGoods(const MailRewardDialog* dialog) const {
  for (engine::Ref* item : mailList_) {
    auto* mail = dynamic_cast<Mail*>(item);
    if (carriesGoods(mail) && !(dialog && dialog->isPassedOver(mail)))
      return mail;
  }
  return nullptr;
}

void MailLayer::checkButton() {
  // With no mails both buttons go. The place of the delete button is left as it is and worked out
  // again once there is a mail.
  if (mailList_.empty()) {
    setShown(deleteControl_.get(), false);
    setShown(receiveControl_.get(), false);
    return;
  }
  setShown(deleteControl_.get(), true);
  const bool claimable = MailDao::getInstance()->isCanGetReward();
  setShown(receiveControl_.get(), claimable);
  if (!deleteControl_)
    return;
  // The delete button takes the place of the hidden receive button: if that one is at x 300 and
  // nothing can be claimed, delete moves to 300. Once something can be claimed it goes back to
  // kDeleteX, so the two do not overlap.
  const float x = claimable || !receiveControl_ ? kDeleteX : receiveControl_->getPositionX();
  deleteControl_->setPositionX(x);
}

// Either the button or its dot may be missing from the file; then nothing is changed.
void MailLayer::checkTips() {
  if (engine::Node* dot = messageControl_ ? messageControl_->getChildByTag(kRedDotTag) : nullptr)
    dot->setVisible(MailDao::getInstance()->isMailNoRead());
}

void MailLayer::updateGoldAndDiamond() {
  PlayerService* player = PlayerService::getInstance();
  if (moneyLabel_)
    moneyLabel_->setString(std::to_string(player->getMoney()));
  if (diamondsLabel_)
    diamondsLabel_->setString(std::to_string(player->getDiamond()));
}

void MailLayer::showEntered(engine::Ref* object, engine::Label* shown, engine::Node* hint) {
  auto* event = dynamic_cast<engine::EventCustom*>(object);
  // The user data has no type of its own, so whoever posts these two notifications must attach a
  // std::string that lives until the handlers return. The pointer is not kept after this call.
  const auto* text = event ? static_cast<const std::string*>(event->getUserData()) : nullptr;
  if (!text) {
    LOG_WARNING("mail screen: an entered text came without its text");
    return;
  }
  if (shown)
    shown->setString(*text);
  // The hint stands in for the text: it shows for an empty entry and hides once something is
  // entered.
  setShown(hint, text->empty());
}

void MailLayer::updateQQNumber(engine::Ref* object) {
  showEntered(object, contactShowLabel_.get(), contactLabel_.get());
}

void MailLayer::updateComplaint(engine::Ref* object) {
  showEntered(object, detailsShowLabel_.get(), detailsLabel_.get());
}

void MailLayer::onMessage(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded())
    return;
  playClick();
  setPageButton(messageControl_.get());
  // Reloaded before checkButton, which decides from mailList_ whether the delete and receive
  // buttons show.
  reloadList();
  runTimeline(kMailsPage);
  checkButton();
}

void MailLayer::onComplaints(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded())
    return;
  playClick();
  setPageButton(complaintsControl_.get());
  runTimeline(kFeedbackPage);
}

void MailLayer::onReceive(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded())
    return;
  playClick();
  // Null means no dialog has passed over a mail yet, so the search starts with the whole list.
  Mail* first = nextMailWithGoods(nullptr);
  if (!first)
    return;
  MailRewardDialog* dialog = MailRewardDialog::createInstance(first);
  if (!dialog)
    return;  // logged by createInstance
  // Marks the dialog as part of claim all, unlike the one a MailCell opens for a single mail. The
  // mails after the first reach it through updateMails.
  dialog->setContinue(true);
  engine::log("mail: claim all from %d", first->getId());
  dialog->setName(MailRewardDialog::kOverlayName);
  SceneManager::getInstance()->addNodeToScene(MailRewardDialog::kOverlayName, dialog,
                                              engine::Vec2(0, 0));
}

void MailLayer::onDelete(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded())
    return;
  playClick();
  if (mailList_.empty())
    return;
  // One press deals with one mail, the one at index 0; the next press meets whichever mail has
  // moved up.
  auto* newest = dynamic_cast<Mail*>(mailList_.at(0));
  if (MailDao::getInstance()->deleteMail(newest)) {
    // The id is logged before updateMails replaces the list the mail came from.
    engine::log("mail: %d deleted", newest->getId());
    updateMails(nullptr);
    return;
  }
  engine::log("mail: the newest mail is not deleted: unread or carrying goods");
  showToast("no_mail");
}

void MailLayer::onSubmit(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded())
    return;
  // The text is taken from the label that showEntered fills. Nothing here clears that label, so a
  // refused text can be opened again and edited.
  const std::string complaint = textOf(detailsShowLabel_.get());
  if (!UiService::checkWord(complaint)) {
    engine::log("mail: the feedback is refused by the word filter");
    showToast("RENAME_ERROR");
    return;
  }
  // A refusal (an empty text, a second feedback within a minute) shows its own message.
  const bool sent = MailDao::getInstance()->commitMail(textOf(contactShowLabel_.get()), complaint);
  engine::log("mail: the feedback is %s", sent ? "sent" : "refused");
}

// Opens the text entry filled with what the label shows now, so the player edits the earlier text
// instead of starting over. The result does not come back from this call; it arrives later by
// notification and ends in showEntered. `kind` must be a value of EM_EXCHANGEDIALOG_TYPE, as the
// cast does not check it.
void MailLayer::openEntry(int kind, const engine::Label* shown) {
  ExchangeDialog* entry = ExchangeDialog::createInstance(static_cast<EM_EXCHANGEDIALOG_TYPE>(kind));
  if (!entry)
    return;  // logged by createInstance
  entry->setString(textOf(shown));
  entry->setName(ExchangeDialog::kOverlayName);
  SceneManager::getInstance()->addNodeToScene(ExchangeDialog::kOverlayName, entry,
                                              engine::Vec2(0, 0));
}

void MailLayer::onContact(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!isClickGuarded())
    openEntry(EM_EXCHANGEDIALOG_CONTACT, contactShowLabel_.get());
}

void MailLayer::onDetails(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!isClickGuarded())
    openEntry(EM_EXCHANGEDIALOG_COMPLAINT, detailsShowLabel_.get());
}

void MailLayer::openMall(int page) {
  if (isClickGuarded())
    return;
  playClick();
  UiService* ui = UiService::getInstance();
  // The gift question is asked before saveFunctionClickNum runs below, so the answer rests on the
  // clicks before this one.
  MallDialog* mall =
      MallDialog::showMallDialog(page, this, {}, ui->isShowGiftByFunctionClickNum(kShopFunction));
  if (mall) {
    // Lends the top bar to the mall and returns the step that gives it back, which must run when
    // the mall closes.
    std::function<void()> popTopBar = ui->setUpNodeButton(
        moneyControl_.get(), diamondsControl_.get(), marketCell_.get(), returnControl_.get(), {});
    // The close callback holds what the pop step shows again, so that it is still there when
    // the mall goes with this screen torn down while it is open.
    engine::RefPtr<engine::Node> keptForPop[] = {moneyControl_, diamondsControl_, marketCell_,
                                                 returnControl_};
    mall->setCloseCallback([popTopBar, keptForPop] { popTopBar(); });
  }
  // Counted even when no mall could be made, since the press itself is what is recorded.
  ui->saveFunctionClickNum(kShopFunction);
}

void MailLayer::onMoney(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  openMall(kGoldPage);
}

void MailLayer::onDiamonds(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  openMall(kDiamondPage);
}

void MailLayer::onReturn(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  // Unlike the other handlers this one calls beginClick rather than only testing the guard, so
  // that a second quick tap does not pop another scene.
  if (!beginClick())
    return;
  SceneManager::getInstance()->popScene();
}

void MailLayer::completedAnimationSequenceNamed(const char* name) {
  // The page timelines "TL_2" and "TL_3" must not touch the guard, so the name is compared; null
  // is ruled out first because strcmp cannot take it.
  if (name && std::strcmp(name, kOpening) == 0)
    setClickGuarded(false);
}

void MailLayer::onEnter() {
  CCBLayer::onEnter();
  // Registered here and removed in onExit, so the screen listens only while it is in a scene.
  engine::NotificationCenter* notices = engine::NotificationCenter::getInstance();
  notices->addObserver(
      this, [this](engine::Ref*) { updateGoldAndDiamond(); }, kObserved[0], nullptr);
  notices->addObserver(
      this, [this](engine::Ref* object) { updateMails(object); }, kObserved[1], nullptr);
  notices->addObserver(
      this, [this](engine::Ref*) { checkTips(); }, kObserved[2], nullptr);
  notices->addObserver(
      this, [this](engine::Ref* object) { updateQQNumber(object); }, kObserved[3], nullptr);
  notices->addObserver(
      this, [this](engine::Ref* object) { updateComplaint(object); }, kObserved[4], nullptr);
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(this);
  // Read directly once, since changes made while the screen was not listening were not announced
  // to it.
  updateGoldAndDiamond();
  checkTips();
  checkButton();
  JniService::onUMPage(true, kPage);
  // The trace line the host's tours follow screens by.
  engine::log("screen: %s opened", kScreenName);
}

void MailLayer::onExit() {
  CCBLayer::onExit();
  engine::NotificationCenter* notices = engine::NotificationCenter::getInstance();
  // The handlers capture `this`, so none may stay registered after the screen is gone. The names
  // must match those used in onEnter.
  for (const char* name : kObserved) notices->removeObserver(this, name);
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(nullptr);
  JniService::onUMPage(false, kPage);
}
