// The one-field entry dialog ("ExchangeDialog", root class "ExchangeDialog"), in four kinds:
//   1 redeem code    hint "CD-KEY", at most 13 characters; confirm sends "checkCDkey" with the
//                    code and the reply grants its reward (`RedeemCodeReward`);
//   2 rename         hint "rename", at most 7 characters; confirm saves an accepted name as
//                    "myName", posts "update_name" and closes, else shows "RENAME_ERROR";
//   3 contact number hint "ADVICECONTACT", digits only, at most 12; confirm posts
//                    "update_qq_number" with the text and closes;
//   4 complaint      hint "ADVICECONTENT", at most 100; confirm posts "update_complaint" with
//                    the text and closes.
// Kinds 3 and 4 carry the text (empty included) as the user data of an `EventCustom` of the
// notification's name. Lengths count characters, not bytes. On entry the dialog runs the
// timeline of its kind, "TL1" to "TL4".
//
// The redeem reply is taken only as the answer to the request this dialog sent (the request
// layer answers a pending request once; the closure also refuses a second call). It reaches no
// dialog: a reply after the dialog closed still grants and shows the goods.
//
// Developer builds (not NDEBUG) also have the goods cheat of kind 1, switched on by the
// property "debug_cheat": no length limits for kinds 1 and 2, and "Add <goods id>,<count>"
// grants a positive count of a catalogued goods instead of sending a request. Release builds
// have neither, whatever the property says.
//
// Bound members: "outScale9" (the panel), "textNode" (holds the edit box, which takes its size),
// "cancelControl", "determineControl" (push buttons). The openers add it as the overlay
// "ExchangeDialog" at (0, 0).
//
// Owned through reference counting; the running scene holds it while it is shown. GL thread
// only.
#pragma once

#include <string>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "Model/Base/ModelBase.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/EditBoxDelegate.h"

enum EM_EXCHANGEDIALOG_TYPE {
  EM_EXCHANGEDIALOG_CDKEY = 1,
  EM_EXCHANGEDIALOG_RENAME = 2,
  EM_EXCHANGEDIALOG_CONTACT = 3,
  EM_EXCHANGEDIALOG_COMPLAINT = 4,
};

class ExchangeDialog : public Screen<ExchangeDialog, DialogLayer>, public engine::EditBoxDelegate {
 public:
  static constexpr const char* kFileName = "ExchangeDialog";
  static constexpr const char* kClassName = "ExchangeDialog";
  static constexpr const char* kOverlayName = "ExchangeDialog";
  static constexpr const char* kRedeemCommand = "checkCDkey";
  static constexpr float kFontSize = 20.0f;
#ifdef NDEBUG
  static constexpr bool kCheatBuilt = false;
#else
  static constexpr bool kCheatBuilt = true;
#endif

  // The hint and the limits of a kind.
  struct Entry {
    std::string hint;
    int maxLength = 0;  // characters, 0 for none
    bool digitsOnly = false;
  };

  CREATE_FUNC(ExchangeDialog)
  static const Members& members();
  static const Selectors& selectors();
  using Screen::createInstance;
  // Reads the file and sets the kind; null (logged) when the file cannot be read.
  [[nodiscard]] static ExchangeDialog* createInstance(EM_EXCHANGEDIALOG_TYPE kind);

  // The entry of a kind, with or without the cheat's lifted limits.
  [[nodiscard]] static Entry entryFor(int kind, bool cheat);
  // Whether the goods cheat is on: built in and "debug_cheat" not 0.
  [[nodiscard]] static bool cheatEnabled();
  // A name the player may take: not empty, passed by the word filter and held by no
  // leaderboard row.
  [[nodiscard]] static bool checkName(const std::string& name);
  // The handler of the "checkCDkey" reply (a list of `CDKey`).
  static void checkOver(ModelBase* reply);
  // The goods cheat: "Add <id>,<count>" grants the count of a catalogued goods when the count
  // is above 0; false (logged) for any other text. Always false in release builds.
  [[nodiscard]] static bool applyGoodsCheat(const std::string& text);

  void setDialogType(EM_EXCHANGEDIALOG_TYPE kind);
  [[nodiscard]] int getDialogType() const {
    return kind_;
  }
  void setString(const std::string& text);
  [[nodiscard]] engine::EditBox* getEditBox() const {
    return editBox_.get();
  }

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;

  void onCancel(engine::Ref* sender, engine::Control::EventType event);
  void onDetermine(engine::Ref* sender, engine::Control::EventType event);

 protected:
  ExchangeDialog() = default;

 private:
  [[nodiscard]] std::string enteredText() const;
  void rename(const std::string& name);
  void sendRedeemCode(const std::string& code);
  // Posts the notification with the text as its event's user data, then closes.
  void handOver(const char* notification, const std::string& text);
  void close();

  engine::RefPtr<engine::Node> outScale9_;
  engine::RefPtr<engine::Node> textNode_;
  engine::RefPtr<engine::ControlButton> cancelControl_;
  engine::RefPtr<engine::ControlButton> determineControl_;
  engine::RefPtr<engine::EditBox> editBox_;
  int kind_ = 0;
};
