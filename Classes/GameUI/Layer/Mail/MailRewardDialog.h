// The dialog of one mail, read from "EmailDialog" (root class "EmailDialog", item cells
// "Activity_sign_2Dialog"): opening it marks the mail read; it shows the title, the text and
// the goods the mail carries, one (goods id, count) pair an item cell "propCCB1" to "propCCB7"
// with its amount label "amountLabel1" to "amountLabel7" ("x%d"), and runs the timeline
// "TL<number of pairs>". The pairs come from the mail's gift pack (up to seven) or from its
// items 1 to 4; a missing gift pack gives none. A file with fewer cells fills those it has and
// logs the pairs left out.
//
// "onReceive" claims the goods (`MailDao::getReward`). A single dialog closes after a claim and
// stays open, unchanged, when the claim is refused. A continuing dialog (claim all) hands
// itself to the mail screen after every claim ("update_mail" with the dialog as its object),
// which shows the next mail with goods in it or closes it; a mail whose claim was refused is
// passed over from then on, so that one bad mail does not hold back the rest.
//
// "onClose", "onDetermine" and a touch that begins and ends outside "closeNode" close the
// dialog; it swallows every touch. Owned through reference counting (autoreleased by
// `createInstance`); the running scene holds it while shown. It holds one reference to the
// mail it shows, so a reload of the mail list never leaves it on a freed record. GL thread
// only.
#pragma once

#include <set>
#include <vector>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Model/Net/Mail.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

class MailRewardDialog : public Screen<MailRewardDialog, DialogLayer> {
 public:
  static constexpr const char* kFileName = "EmailDialog";
  static constexpr const char* kClassName = "EmailDialog";
  // The node name of the dialog on the running scene.
  static constexpr const char* kOverlayName = "MailRewardDialog";
  // The item cells a gift pack can fill.
  static constexpr int kCells = 7;

  CREATE_FUNC(MailRewardDialog)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {EveryDayRewardCell::ownLoader(), ownLoader()};
  }
  using Screen::createInstance;
  // Reads the file and shows the mail; null (logged) when the file cannot be read.
  [[nodiscard]] static MailRewardDialog* createInstance(Mail* mail);

  // Shows the mail (see above); nothing changes for null.
  void initWithData(Mail* mail);
  void setContinue(bool continuing) { continue_ = continuing; }
  [[nodiscard]] Mail* getMail() const { return mail_.get(); }
  // Whether the mail's claim was refused in this dialog.
  [[nodiscard]] bool isPassedOver(const Mail* mail) const;
  // The number of (goods id, count) pairs the shown mail yields.
  [[nodiscard]] int getPairCount() const { return pairCount_; }
  // The item cell at a 1-based position; null when the file has none there.
  [[nodiscard]] EveryDayRewardCell* itemCell(int position) const;

  void onReceive(engine::Ref* sender, engine::Control::EventType event);
  void onClose(engine::Ref* sender, engine::Control::EventType event);
  void onDetermine(engine::Ref* sender, engine::Control::EventType event);
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

 protected:
  MailRewardDialog() = default;

 private:
  [[nodiscard]] engine::Label* amountLabel(int position) const;
  void showPairs();
  void runPairTimeline();
  void close();

  engine::RefPtr<engine::Label> titleLabel_;
  engine::RefPtr<engine::Label> detailsLabel_;
  engine::RefPtr<EveryDayRewardCell> propCCB1_;
  engine::RefPtr<EveryDayRewardCell> propCCB2_;
  engine::RefPtr<EveryDayRewardCell> propCCB3_;
  engine::RefPtr<EveryDayRewardCell> propCCB4_;
  engine::RefPtr<EveryDayRewardCell> propCCB5_;
  engine::RefPtr<EveryDayRewardCell> propCCB6_;
  engine::RefPtr<EveryDayRewardCell> propCCB7_;
  engine::RefPtr<engine::Label> amountLabel1_;
  engine::RefPtr<engine::Label> amountLabel2_;
  engine::RefPtr<engine::Label> amountLabel3_;
  engine::RefPtr<engine::Label> amountLabel4_;
  engine::RefPtr<engine::Label> amountLabel5_;
  engine::RefPtr<engine::Label> amountLabel6_;
  engine::RefPtr<engine::Label> amountLabel7_;
  engine::RefPtr<engine::ControlButton> receiveControl_;
  engine::RefPtr<engine::ControlButton> determineControl_;
  engine::RefPtr<engine::Node> closeNode_;
  engine::RefPtr<Mail> mail_;
  std::set<int> passedOver_;
  int pairCount_ = 0;
  bool continue_ = false;
};
