// One row of the mailbox, read from "EmailCell" (root class "EmailCell", with the red dot
// "TipDialog"): the mail's title, its age ("day_ago", "hour_ago", "min_ago" with the whole
// days, hours or minutes; "now" under a minute or for a clock set back), and the red dot (the
// tag-1 child of "emailControl") while the mail is unread or still carries goods. Its button
// opens the mail in a `MailRewardDialog`; the click guard keeps a second quick tap from opening
// another.
//
// Bound members: "titleLabel", "readingSprite", "timeLabel", "emailControl". Selector:
// "onEmail". Owned through reference counting (autoreleased by `createInstance`); the mail
// table's row holds it. The cell holds one reference to the mail it shows. GL thread only.
#pragma once

#include <cstdint>
#include <string>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/TipsPoint.h"
#include "Model/Net/Mail.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

namespace engine {
class ScrollView;
}

class MailCell : public Screen<MailCell> {
 public:
  static constexpr const char* kFileName = "EmailCell";
  static constexpr const char* kClassName = "EmailCell";
  static constexpr int kRedDotTag = 1;

  CREATE_FUNC(MailCell)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {TipsPoint::ownLoader(), ownLoader()};
  }

  // The localised age of a mail that arrived the given seconds ago.
  [[nodiscard]] static std::string ageText(int64_t ageSeconds);

  // Shows the mail (held until the cell is refilled or goes); nothing changes for null.
  void initWithData(Mail* mail);
  [[nodiscard]] Mail* getMail() const { return mail_.get(); }
  [[nodiscard]] bool isRedDotShown() const;
  // The button takes only touches inside the list's view and lets drags through to it.
  void setScrollView(engine::ScrollView* view);

  void onEmail(engine::Ref* sender, engine::Control::EventType event);

 protected:
  MailCell() = default;

 private:
  [[nodiscard]] engine::Node* redDot() const;

  engine::RefPtr<engine::Label> titleLabel_;
  engine::RefPtr<engine::Node> readingSprite_;
  engine::RefPtr<engine::Label> timeLabel_;
  engine::RefPtr<engine::ControlButton> emailControl_;
  engine::RefPtr<Mail> mail_;
};
