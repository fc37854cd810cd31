// The one modal prompt of the game: a text and buttons chosen by its kind
// (`EM_PUBLICDIALOG_TYPE`): a plain message with an OK button, buy offers paid in diamonds (the
// battle's offers with a free rewarded video instead where videos are offered), and two-button
// choices. Callers make a fresh prompt for each question, fill it with `showMassage`,
// `showGoto` or `showBuy` once, and add it to the running scene under the overlay name
// "PublicDialog". In battle the caller pauses the battle first; paying, a watched video and the
// close button resume it, the two choices do not; a prompt over another dialog that keeps the
// battle stopped resumes nothing (`setResumesBattle(false)`).
//
// Read from "WordDialog" (root class "WordDialog"). Bound members: "wordLabel" (label),
// "buyControl", "leftControl", "rightControl", "playControl" (push buttons), "closeNode" (node).
// Handlers: "onClose", "onBuy", "onLeft", "onRight", "onPlay". The file opens on the buy layout
// (text, buy and close buttons); "tlBuy_Play" adds the video button, "tlSure" is the one-button
// layout, "tlPower" the two-button one. The titles of the buy, left and right buttons are
// outlined once the file is read. A tap outside the panel does not close the prompt.
//
// One purchase at most: the first of pay, a watched video, a choice or close ends the prompt,
// and every later press or video answer does nothing; the video button takes no second press
// until its video fails. A prompt that left the running scene (a change of scene) spends
// nothing and runs none of its callbacks. Paying needs the price in diamonds; short of it the
// economy service's message shows, the prompt stays open and the mall opens over it on its
// diamonds page (not for "code_type" 3 or 6). A payment the save refuses buys
// nothing (the service logs it) and leaves the prompt open.
//
// Owned through reference counting; the running scene holds it while it is shown. A video
// answer that arrives after the prompt is gone finds nothing. GL thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

// The kinds of the prompt, with the text and layout each shows.
enum EM_PUBLICDIALOG_TYPE {
  EM_PUBLICDIALOG_TYPE_MESSAGE = 0,         // the given text and OK
  EM_PUBLICDIALOG_TYPE_NONE = 1,            // nothing
  EM_PUBLICDIALOG_TYPE_BULLET = 2,          // "BUYTIPS3" (price): ammunition in battle
  EM_PUBLICDIALOG_TYPE_GRENADE = 3,         // "BUYTIPS4" (price, count): grenades in battle
  EM_PUBLICDIALOG_TYPE_BLOOD_BAG = 4,       // "BUYTIPS4_1" (price, count): blood bags in battle
  EM_PUBLICDIALOG_TYPE_BIG_SKILL = 5,       // "BUYTIPS4_2" (price, count)
  EM_PUBLICDIALOG_TYPE_POWER = 6,           // "Prompt_2": power below the stage's recommendation
  EM_PUBLICDIALOG_TYPE_VIP_SIGN = 7,        // "vip_qiandao": the VIP sign-in
  EM_PUBLICDIALOG_TYPE_TRY_GUN = 8,         // "try_gungiftbag": leaving a trial gun's pack
  EM_PUBLICDIALOG_TYPE_OPEN_BOX = 9,        // "diamond_open_box" (price, price): a box opened now
  EM_PUBLICDIALOG_TYPE_WORLD_BOSS_CD = 10,  // "world_boss_cd" (price): the boss cool-down
};

class PublicDialog : public Screen<PublicDialog, DialogLayer> {
 public:
  static constexpr const char* kFileName = "WordDialog";
  static constexpr const char* kClassName = "WordDialog";
  // The overlay name the callers add the prompt under.
  static constexpr const char* kOverlayName = "PublicDialog";
  // The tag of the buy button's label, which reads "sure" in the one-button layout.
  static constexpr int kBuyLabelTag = 1;

  using Callback = std::function<void()>;
  using PurchaseCallback = std::function<void(int amount)>;

  CREATE_FUNC(PublicDialog)
  static const Members& members();
  static const Selectors& selectors();
  ~PublicDialog() override;

  // The diamonds that open a treasure box now, with that many seconds still to wait: one for
  // each started 6 minutes ((seconds - 1) / 360 + 1).
  static int openBoxPrice(int secondsLeft);

  // Kind 0: the text and OK, which runs the callback (may be empty).
  void showMassage(const std::string& text, Callback callback);
  // A two-button choice (kinds 6, 7 and 8); either callback may be empty.
  void showGoto(EM_PUBLICDIALOG_TYPE kind, Callback left, Callback right);
  // A buy offer (kinds 2 to 5, 9 and 10): the price in diamonds; the callback receives the
  // amount once paid or watched for. Kind 10 takes no diamonds itself: its callback receives
  // minus the price, to pay it in the step that ends the cool-down.
  void showBuy(EM_PUBLICDIALOG_TYPE kind, int amount, int price, PurchaseCallback callback);
  // Writes the kind's text and runs the kind's layout timeline.
  void playTimeline();
  // False for a prompt over a dialog that keeps the battle stopped: closing it, paying or a
  // watched video then leave the battle as it is.
  void setResumesBattle(bool resumes) { resumesBattle_ = resumes; }

  EM_PUBLICDIALOG_TYPE getKind() const { return kind_; }
  int getPrice() const { return price_; }
  int getAmount() const { return amount_; }

  void onEnter() override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

  void onClose(engine::Ref* sender, engine::Control::EventType event);
  void onBuy(engine::Ref* sender, engine::Control::EventType event);
  void onLeft(engine::Ref* sender, engine::Control::EventType event);
  void onRight(engine::Ref* sender, engine::Control::EventType event);
  void onPlay(engine::Ref* sender, engine::Control::EventType event);

 protected:
  PublicDialog() = default;

 private:
  // Whether a press or a video answer may still act: the prompt has not ended and lies in the
  // running scene.
  [[nodiscard]] bool isOpen() const;
  // Ends the prompt for good and takes it off the scene.
  void close();
  // The amount to the purchase callback, then the battle resumes and the prompt closes.
  void completePurchase();
  // Runs a choice's callback, then closes (the battle stays as it is).
  void choose(const Callback& choice);
  // Resumes a running battle unless the opener keeps it stopped.
  void resumeBattle() const;
  // The mall on its diamonds page over the running scene, where the channel sells diamonds.
  static void openDiamondMall();
  // The analytics of a diamond payment of this kind.
  void reportPayment() const;
  std::string kindText() const;
  [[nodiscard]] const char* kindTimeline() const;
  void onVideoWatched();
  void onVideoFailed();

  engine::RefPtr<engine::Label> wordLabel_;
  engine::RefPtr<engine::ControlButton> buyControl_;
  engine::RefPtr<engine::ControlButton> leftControl_;
  engine::RefPtr<engine::ControlButton> rightControl_;
  engine::RefPtr<engine::ControlButton> playControl_;
  engine::RefPtr<engine::Node> closeNode_;
  PurchaseCallback purchaseCallback_;
  Callback leftCallback_;
  Callback rightCallback_;
  EM_PUBLICDIALOG_TYPE kind_ = EM_PUBLICDIALOG_TYPE_MESSAGE;
  int price_ = 0;
  int amount_ = 0;
  std::string message_;
  bool ended_ = false;
  bool resumesBattle_ = true;
  // What a video answer reaches: this prompt, or null once it is destroyed.
  std::shared_ptr<PublicDialog*> videoTarget_ = std::make_shared<PublicDialog*>(this);
};
