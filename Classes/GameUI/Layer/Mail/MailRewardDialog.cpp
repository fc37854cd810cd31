/*
 * Fills the dialog from one mail and turns a press of its claim button into a claim followed by
 * notices. `initWithData` is the single way in: it keeps the mail, then sets the texts, cells,
 * amounts and timeline from it, so a later call on the same dialog replaces what was shown. The
 * refused mail ids outlive such a refill. When continuing, the claim handler does not choose the
 * next mail itself; it posts the dialog as the notice's object and leaves the choice to the
 * observer.
 */
#include "GameUI/Layer/Mail/MailRewardDialog.h"

#include <string>

#include "Dao/GoodsDao.h"
#include "Dao/MailDao.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

const char* const kUpdateMail = "update_mail";
const char* const kUpdateTips = "update_mail_tips";

}  // namespace

const MailRewardDialog::Members& MailRewardDialog::members() {
  using D = MailRewardDialog;
  static const Members table = {{"titleLabel", &D::titleLabel_},
                                {"detailsLabel", &D::detailsLabel_},
                                {"propCCB1", &D::propCCB1_},
                                {"propCCB2", &D::propCCB2_},
                                {"propCCB3", &D::propCCB3_},
                                {"propCCB4", &D::propCCB4_},
                                {"propCCB5", &D::propCCB5_},
                                {"propCCB6", &D::propCCB6_},
                                {"propCCB7", &D::propCCB7_},
                                {"amountLabel1", &D::amountLabel1_},
                                {"amountLabel2", &D::amountLabel2_},
                                {"amountLabel3", &D::amountLabel3_},
                                {"amountLabel4", &D::amountLabel4_},
                                {"amountLabel5", &D::amountLabel5_},
                                {"amountLabel6", &D::amountLabel6_},
                                {"amountLabel7", &D::amountLabel7_},
                                {"receiveControl", &D::receiveControl_},
                                {"determineControl", &D::determineControl_},
                                {"closeNode", &D::closeNode_}};
  return table;
}

const MailRewardDialog::Selectors& MailRewardDialog::selectors() {
  static const Selectors table = {{"onReceive", &MailRewardDialog::onReceive},
                                  {"onClose", &MailRewardDialog::onClose},
                                  {"onDetermine", &MailRewardDialog::onDetermine}};
  return table;
}

// A null mail still gives a dialog, only unfilled, since `initWithData` then returns before it
// touches anything.
MailRewardDialog* MailRewardDialog::createInstance(Mail* mail) {
  MailRewardDialog* dialog = createInstance();
  if (dialog)
    dialog->initWithData(mail);
  return dialog;
}

// The order counts: `showPairs` reads `mail_` and sets `pairCount_`, from which `runPairTimeline`
// builds the timeline's name.
void MailRewardDialog::initWithData(Mail* mail) {
  if (!mail)
    return;
  mail_ = mail;
  MailDao::getInstance()->readMail(mail);
  if (titleLabel_)
    titleLabel_->setString(mail->getTitle());
  if (detailsLabel_)
    detailsLabel_->setString(mail->getMailContent());
  showPairs();
  runPairTimeline();
  // The trace line the host's tours follow mails by.
  engine::log("mail: %d \"%s\" shown with %d goods", mail->getId(), mail->getTitle().c_str(),
              pairCount_);
}

// Visits all seven positions, not just the filled ones, so that cells left from a mail with more
// goods are hidden: after five pairs, a mail with two shows positions 1 and 2 and hides 3 to 7.
void MailRewardDialog::showPairs() {
  MailDao::Goods pairs;
  if (!MailDao::goodsOf(mail_.get(), pairs)) {
    LOG_WARNING("mail %d: its gift pack %d cannot be read; no goods shown", mail_->getId(),
                mail_->getGiftId());
    // Whatever a failed read left in the list is dropped; the count becomes 0 and every cell is
    // hidden.
    pairs.clear();
  }
  // Not cut to `kCells`, so that the warning at the end can tell how many goods the mail really
  // has.
  pairCount_ = static_cast<int>(pairs.size());
  for (int position = 1; position <= kCells; ++position) {
    EveryDayRewardCell* cell = itemCell(position);
    engine::Label* amount = amountLabel(position);
    // Also the bounds check for `pairs`: positions count from 1 and the list from 0, so position 3
    // reads `pairs[2]`, and only when there are at least three pairs.
    const bool shown = position <= pairCount_;
    if (cell) {
      cell->setVisible(shown);
      if (shown)
        cell->showGoods(GoodsDao::getInstance()->findById(pairs[position - 1].first), 0);
    }
    if (amount) {
      amount->setVisible(shown);
      if (shown)
        amount->setString("x" + std::to_string(pairs[position - 1].second));
    }
    if (shown && !cell)
      LOG_WARNING("mail %d: the dialog's file has no \"propCCB%d\"; goods %d is not shown",
                  mail_->getId(), position, pairs[position - 1].first);
  }
  if (pairCount_ > kCells)
    LOG_WARNING("mail %d: %d goods, the dialog shows the first %d", mail_->getId(), pairCount_,
                kCells);
}

void MailRewardDialog::runPairTimeline() {
  engine::CCBAnimationManager* manager = getCCBAnimationManager();
  // Three pairs give "TL3", and a mail without goods gives "TL0".
  const std::string name = "TL" + std::to_string(pairCount_);
  if (manager && manager->hasSequence(name))
    manager->runAnimationsForSequenceNamed(name.c_str());
  else
    LOG_WARNING("mail dialog: its file has no timeline \"%s\"", name.c_str());
}

EveryDayRewardCell* MailRewardDialog::itemCell(int position) const {
  // Pointers to the members, so that building the array changes no reference counts. A position
  // outside 1 to 7 gives null, as does a cell the file did not supply.
  const engine::RefPtr<EveryDayRewardCell>* cells[kCells] = {
      &propCCB1_, &propCCB2_, &propCCB3_, &propCCB4_, &propCCB5_, &propCCB6_, &propCCB7_};
  return position >= 1 && position <= kCells ? cells[position - 1]->get() : nullptr;
}

engine::Label* MailRewardDialog::amountLabel(int position) const {
  const engine::RefPtr<engine::Label>* labels[kCells] = {
      &amountLabel1_, &amountLabel2_, &amountLabel3_, &amountLabel4_,
      &amountLabel5_, &amountLabel6_, &amountLabel7_};
  return position >= 1 && position <= kCells ? labels[position - 1]->get() : nullptr;
}

// Compares ids, not pointers, so a refused mail is still recognised when a reload has put a new
// object for it in the list.
bool MailRewardDialog::isPassedOver(const Mail* mail) const {
  return mail && passedOver_.count(mail->getId()) > 0;
}

void MailRewardDialog::onReceive(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  if (isClickGuarded() || !mail_)
    return;
  engine::NotificationCenter* notices = engine::NotificationCenter::getInstance();
  if (!MailDao::getInstance()->getReward(mail_.get())) {
    engine::log("mail: the claim of %d is refused", mail_->getId());
    // A single dialog stays as it is; claim all goes on with the next mail.
    if (!continue_)
      return;
    // Must come before the notice: the screen asks `isPassedOver` when it picks the next mail, and
    // would otherwise offer this one again.
    passedOver_.insert(mail_->getId());
    notices->postNotification(kUpdateMail, this);
    return;
  }
  // Logged before the notices, because the observer of "update_mail" may put another mail into
  // `mail_`.
  engine::log("mail: %d claimed", mail_->getId());
  notices->postNotification(kUpdateTips);
  if (continue_) {
    // Nothing may follow but the return: by now the observer may have refilled this dialog or
    // closed it.
    notices->postNotification(kUpdateMail, this);
    return;
  }
  // Posted without an object, so the list is reloaded but no dialog is moved on; this one closes
  // itself.
  notices->postNotification(kUpdateMail);
  close();
}

void MailRewardDialog::onClose(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  close();
}

void MailRewardDialog::onDetermine(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  close();
}

void MailRewardDialog::close() {
  // `onReceive` tests this guard, so another press while the dialog is going away claims nothing.
  setClickGuarded(true);
  removeSelf();
}

void MailRewardDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
  UiService* ui = UiService::getInstance();
  ui->setLabelOutLine(receiveControl_.get());
  ui->setLabelOutLine(determineControl_.get());
}

void MailRewardDialog::onEnter() {
  DialogLayer::onEnter();
  show();
}

bool MailRewardDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  return trackTapOutside(closeNode_.get(), touch);  // true: every touch is swallowed
}

// Relies on `onTouchBegan` having tracked the same touch, so a drag that starts inside `closeNode`
// and ends outside it does not close the dialog.
void MailRewardDialog::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  if (isTapOutside(closeNode_.get(), touch))
    close();
}
