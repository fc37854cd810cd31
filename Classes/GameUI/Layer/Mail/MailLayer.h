// The mailbox, read from "EmailLayer" (root class "EmailLayer", red dots "TipDialog"), pushed
// as a scene over the lobby; its return button pops it. Two pages behind two page buttons:
//   - the mails, newest first, in a table of `MailCell` rows (1000 x 100) the size of
//     "nestedNode"; "receiveControl" (claim all, shown while some mail carries goods) opens one
//     continuing `MailRewardDialog` that walks through the mails with goods, and
//     "deleteControl" deletes the newest mail once it is read and empty ("no_mail" otherwise);
//     the red dot of "messageControl" shows while some mail is unread or carries goods;
//   - the feedback form: a contact number and a text, each entered in an `ExchangeDialog` (kinds
//     3 and 4, answered by "update_qq_number" and "update_complaint"), each hint shown only
//     while its text is empty, and "submitControl" sending them (`MailDao::commitMail`) when the
//     word filter takes the text ("RENAME_ERROR" otherwise).
// The top bar shows the gold and diamonds; their buttons open the mall on its gold or diamond
// page, which takes over the bar's buttons while it is open.
//
// While in the running scene it observes "update_diamond_gold", "update_mail" (the list
// reloaded; with a `MailRewardDialog` as the object, that dialog moves on to the next mail
// with goods it has not passed over, or closes), "update_mail_tips", "update_qq_number" and
// "update_complaint". The click guard holds until the opening timeline "TL_1" ends.
//
// Owned through reference counting (autoreleased by `createInstance`); its scene retains it.
// It holds the mail list (one reference a mail) and its table. GL thread only.
#pragma once

#include <sys/types.h>

#include <string>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/MarketCell.h"
#include "GameUI/Layer/Tips/TipsPoint.h"
#include "Model/Base/ModelBase.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/screenfile/CCBAnimationManagerDelegate.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

class Mail;
class MailCell;
class MailRewardDialog;

class MailLayer : public Screen<MailLayer>,
                  public engine::CCBAnimationManagerDelegate,
                  public engine::TableViewDataSource,
                  public engine::TableViewDelegate {
 public:
  static constexpr const char* kFileName = "EmailLayer";
  static constexpr const char* kClassName = "EmailLayer";
  // The node name of the screen on its scene, which the host's tours follow.
  static constexpr const char* kScreenName = "MailLayer";
  static constexpr float kCellWidth = 1000.0f;
  static constexpr float kCellHeight = 100.0f;
  // Where the delete button stands while the claim-all button is shown.
  static constexpr float kDeleteX = 160.0f;
  static constexpr int kRedDotTag = 1;
  // The tag of the mail cell inside its table row.
  static constexpr int kCellTag = 1;

  CREATE_FUNC(MailLayer)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {TipsPoint::ownLoader(), ownLoader()};
  }

  [[nodiscard]] const ModelArray& getMailList() const { return mailList_; }
  void setMailList(const ModelArray& mails) { mailList_ = mails; }
  [[nodiscard]] engine::TableView* getTableView() const { return tableView_.get(); }
  // The mail cell shown for an index; null when it is not in view.
  [[nodiscard]] MailCell* mailCellAt(ssize_t index) const;

  // The observers (see the header comment).
  void updateMails(engine::Ref* object);
  void checkTips();
  void checkButton();
  void updateGoldAndDiamond();
  void updateQQNumber(engine::Ref* object);
  void updateComplaint(engine::Ref* object);

  void onMoney(engine::Ref* sender, engine::Control::EventType event);
  void onDiamonds(engine::Ref* sender, engine::Control::EventType event);
  void onReturn(engine::Ref* sender, engine::Control::EventType event);
  void onMessage(engine::Ref* sender, engine::Control::EventType event);
  void onComplaints(engine::Ref* sender, engine::Control::EventType event);
  void onReceive(engine::Ref* sender, engine::Control::EventType event);
  void onDelete(engine::Ref* sender, engine::Control::EventType event);
  void onSubmit(engine::Ref* sender, engine::Control::EventType event);
  void onContact(engine::Ref* sender, engine::Control::EventType event);
  void onDetails(engine::Ref* sender, engine::Control::EventType event);

  engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
  ssize_t numberOfCellsInTableView(engine::TableView* table) override;
  void completedAnimationSequenceNamed(const char* name) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

 protected:
  MailLayer() = default;

 private:
  void layOut();
  void addMarketCell();
  void addTable();
  void setPageButton(engine::ControlButton* pressed);
  void reloadList();
  void runTimeline(const char* name);
  // The first mail of the list with goods that the dialog has not passed over; null for none.
  [[nodiscard]] Mail* nextMailWithGoods(const MailRewardDialog* dialog) const;
  void openMall(int page);
  void openEntry(int kind, const engine::Label* shown);
  // Shows an entered text and its hint only while the text is empty.
  static void showEntered(engine::Ref* object, engine::Label* shown, engine::Node* hint);

  engine::RefPtr<engine::Node> upNode_;
  engine::RefPtr<engine::Node> middleNode_;
  engine::RefPtr<engine::Node> leftNode_;
  engine::RefPtr<engine::Node> bjScale9_;
  engine::RefPtr<engine::Sprite> moneySprite_;
  engine::RefPtr<engine::Sprite> diamondsSprite_;
  engine::RefPtr<engine::Label> moneyLabel_;
  engine::RefPtr<engine::Label> diamondsLabel_;
  engine::RefPtr<engine::ControlButton> moneyControl_;
  engine::RefPtr<engine::ControlButton> diamondsControl_;
  engine::RefPtr<engine::ControlButton> returnControl_;
  engine::RefPtr<engine::ControlButton> messageControl_;
  engine::RefPtr<engine::ControlButton> complaintsControl_;
  engine::RefPtr<engine::ControlButton> submitControl_;
  engine::RefPtr<engine::ControlButton> receiveControl_;
  engine::RefPtr<engine::ControlButton> deleteControl_;
  engine::RefPtr<engine::Node> marketNode_;
  engine::RefPtr<engine::Node> nestedNode_;
  engine::RefPtr<engine::Label> contactLabel_;
  engine::RefPtr<engine::Label> contactShowLabel_;
  engine::RefPtr<engine::Label> detailsLabel_;
  engine::RefPtr<engine::Label> detailsShowLabel_;
  engine::RefPtr<MarketCell> marketCell_;
  engine::RefPtr<engine::TableView> tableView_;
  ModelArray mailList_;
};
