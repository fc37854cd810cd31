// The user interface service: the network time and the game date that the daily
// rules key on, the factors that fit the screen files (drawn for 1280 x 720) to the device, and
// the colour of the strengthening-level effect; the gift-pack offers and the screen that follows
// a pack; the stack of top-bar buttons that a full-screen dialog hides and gives back; the
// item-details popup; the lobby's task-bubble timer and the retry timer of
// the waiting orders; the name filter; and the "buttonEnable" event that frees the buttons
// after a drag that ended outside its scroll view.
//
// The game date is the date of the last network time the service took: 0, 0, 0 until the
// first `setTimeNetSuccess` of the run. The screen factors are computed from the window view's
// scale factors (glX, glY: device pixels per design unit) and the design window (winW, winH)
// on first use and cached. Click counts of the gift offers live in memory until the process
// ends. The service owns its values and stacks; the nodes on the stacks and the remembered
// dialog are borrowed (their screens outlive the entries). Singleton, created on first use;
// GL thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Service/Game/DetailsPresenter.h"
#include "Service/Game/GiftDialogPresenter.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ProgressTimer.h"

namespace engine {
class Armature;
class ControlButton;
class EventCustom;
class Node;
class ParticleSystemQuad;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class ModelBase;

class UiService {
 public:
  [[nodiscard]] static UiService* getInstance();

  // The game date: full year, month 1 to 12, day of the month; 0 until a time was taken.
  int getYear() const { return year_; }
  int getMonth() const { return month_; }
  int getDay() const { return day_; }
  // The network time in seconds since the epoch (seconds, despite the name); 0 until taken.
  int64_t getNetMillis() const { return netTime_; }

  // The chapter and stage held for the newly-opened-weapon check (`WeaponsDao::isOpenWeapon`);
  // 0 when none is held.
  int getWOpenBid() const { return wOpenBid_; }
  int getWOpenMid() const { return wOpenMid_; }
  void setWOpenBid(int chapter) { wOpenBid_ = chapter; }
  void setWOpenMid(int stage) { wOpenMid_ = stage; }
  // A flag of the PVP screen, which reads and sets it.
  [[nodiscard]] bool getEnhancement() const { return enhancement_; }
  void setEnhancement(bool enhancement) { enhancement_ = enhancement; }

  // Takes the game clock's whole seconds as the network time and their local date as the game
  // date. The first time of a run then opens the returning-player tasks with that time, resets
  // the activity chests that a new day or week empties, and stores the time under
  // "last_login_time"; every time stores it under "return_time" and runs the weekly reset of
  // the endless leaderboard. The save keys of one call are written in one transaction.
  void setTimeNetSuccess();

  // Network time (the server's "timeAction"). `getNetTime` asks for it, not queued, while the
  // time is unknown or the game date is not the local date: the reply goes to
  // `getTimeNetSuccess` and then to `success`, a failure to `failure`; `async` spares the
  // network wait and the error message. `getTimeNetSuccess` takes the reply's minutes (an
  // `IntBaseNet` value above 0; anything else is no reply and shows "NETERROR") as the network
  // time and its date as the game date, with the steps of `setTimeNetSuccess`; a game date that
  // is not the local date shows "NET_TIME_ERROR" instead of the weekly endless reset.
  void getNetTime(std::function<void(ModelBase*)> success, std::function<void()> failure,
                  bool async);
  void getTimeNetSuccess(ModelBase* reply);
  void setNetMillis(int64_t seconds) { netTime_ = seconds; }
  // The game date against the clock: nothing to compare on this platform, so always true.
  [[nodiscard]] bool timeComparison() const { return true; }
  // Whether the endless mode's weekly update is due: between the date stored under
  // "endLessYear", "endLessMonth", "endLessDay" and today (the game date) more than six days
  // passed, or a Friday lies there (both ends included) whose day of the month is not the one
  // stored under "endLessUpdate".
  [[nodiscard]] bool endlessIsDoUpdate();
  // The gift the Java side pushed (`setPushGift`); nothing reads it. 0 until one is pushed.
  static int needShowGiftId;

  // The PVP ladder's reshuffles, once a day at each of 9, 12, 15, 18 and 21 o'clock (local
  // time): the first of those hours passed today whose once-a-day key ("PVPUpdate_1" to
  // "PVPUpdate_5", on the game date) is still open is marked and runs the reshuffle. At most
  // one per call; nothing while the game date is unknown.
  void checkPVPUpdate();
  // The switch check: when the seconds of the local day are more than 600 above those of the
  // last check (0 at start), they are kept and "findSwitchs" is handed to the request layer,
  // not queued and asynchronous, its reply going to `CommandHandler::responseSwitchs`.
  void checkSwitch();
  static constexpr int kSwitchCheckSeconds = 600;

  // The pair (x, y) that fits the 1280 x 720 layout into the device by its tighter side:
  // s = glX * winW / 1280 when glX <= glY, else glY * winH / 720; the pair is (s / glX, s / glY).
  std::vector<float> getSmallScreenScale();
  // Forgets the small pair, so that the next call computes it again.
  void cleanSmallScale() { smallScale_.clear(); }
  // The pair that fills the device by its looser side without leaving the design width or
  // height uncovered. Computed once.
  std::vector<float> getBigScreenScale();
  // Multiplies the node's x and y scale by the small (small set) or the big pair; a null node
  // is ignored.
  void nodeScaleAdjust(engine::Node* node, bool small);
  // Sets the node's scale so that the layout's 1280 width spans the window's width:
  // f = glX * winW / 1280, scale (f / glX, f / glY). A null node, or no usable view (logged),
  // leaves the scale as it is.
  void nodeScaleAdjustWithWidth(engine::Node* node);
  // The same with the layout's 720 height spanning the window's height: f = glY * winH / 720.
  void nodeScaleAdjustWithHeight(engine::Node* node);
  // Grows the node by an extra size (target size minus current size): with `extraWidth` not
  // 0, f = extraWidth / content width is added to the x scale; else with `extraHeight` not 0,
  // f = extraHeight / content height to the y scale; `both` adds f to both scales. Nothing
  // for two zeros, a null node, or an empty content side (logged).
  void nodeScaleAdjustWithCustom(engine::Node* node, float extraWidth, float extraHeight,
                                 bool both);
  // Stretches the content height to the window's under the small pair: height becomes
  // height * winH / (small y * 720), the width stays; the nine-patch form sets its preferred
  // size so. A null node is ignored.
  void nodeScaleToFullHeight(engine::Node* node);
  void nodeScaleToFullHeight(engine::Scale9Sprite* sprite);
  // Undoes the vertical stretch of a battle node: y scale = glX / glY.
  void battleScaleAdjust(engine::Node* node);

  // The strengthening-level effect around a weapon: with `on` false it stops the particle
  // system; otherwise it starts the system anew with the colour of the level (`SSLevelColor`)
  // as both its start and end colour. A null system is ignored (logged).
  void showSSEffect(engine::ParticleSystemQuad* particle, int level, bool on);

  // Grey or normal look: a push button's disabled, normal and highlighted backgrounds, any
  // other drawing node itself, get the grey-scale shader program (`normal` false) or the
  // default textured one. A null node is ignored.
  void setNodeToGray(engine::Node* node, bool normal);
  // The weapon reveal under the node, as its armature child with tag 101: a gun's armature
  // "wuqi_qiang_<id>_<stage>" (stage 1 up to level 2, 2 for 3 and 4, 3 from 5) with the
  // sheets "wuqi_qiang_<id>_gx.plist" and "wuqi_qiang_<id>_<stage>.plist", a knife's
  // "wuqi_jinzhan_<id>", read from its folder under "armature/UIWeapon/". The tag-101
  // armature is reused when it shows that weapon and replaced in its place otherwise; the
  // first movement plays with its own loop setting. Answers the armature; null for a null
  // node or a reveal the package lacks (noted; an earlier reveal is taken away then).
  engine::Armature* showWeaponAnimation(engine::Node* node, int weaponId, int level, bool gun);
  static constexpr int kWeaponAnimationTag = 101;
  // Four nine-patch sprites of the image become the normal, highlighted, selected and
  // disabled backgrounds. A null button or an empty file is ignored (logged).
  void setControlButtonBG(engine::ControlButton* button, const std::string& imageFile);
  // The glows of the currency icons, added as children playing their first movement:
  // the armature "FKqian_fg" (armature file of the resource key "UIPROP1") on the gold
  // sprite, "FKzhuan_fg" ("UIPROP2") on the diamond sprite; a null sprite, or a glow the
  // package lacks (noted), gets none.
  void addGoldDiamondLight(engine::Sprite* gold, engine::Sprite* diamond);
  // Puts a progress bar made from a screen file's sprite in the sprite's place: the bar takes
  // the sprite's anchor point, position and z-order and the given type, midpoint, change rate
  // and percentage, and replaces the sprite in its parent. Answers the bar (not added when the
  // sprite has no parent); null for a null sprite (logged).
  [[nodiscard]] engine::ProgressTimer* createProgressTimerWithCCBSprite(
      engine::Sprite* sprite, engine::ProgressTimer::Type type, const engine::Vec2& midpoint,
      const engine::Vec2& barChangeRate, float percentage);
  // The floating motion, forever as the node's action tag 1000 unless that runs already: up
  // 10 (sine out), down 10 (sine in), down 10 (out), up 10 (in), 0.5 s each.
  void runFloatAction(engine::Node* node);
  static constexpr int kFloatActionTag = 1000;
  // Every label among the button's children gets a black outline 2 wide; a label behind the
  // background (negative z-order) is brought to z-order 1. A null button is ignored.
  void setLabelOutLine(engine::ControlButton* button);

  // Gift offers. The guide and gift pack kinds: the `SwitchsInfo` switches 1 and 2.
  int getGuidePackageType();
  int getGiftPackageType();
  // Whether gift packs are offered now: kind 3 never; kind 2 while the game date is unknown,
  // then only until a pack was bought today ("buyGiftSuccess"); any other kind always.
  [[nodiscard]] bool IsShowGift();
  // For gift kinds 2 and 3: marks today's pack as bought, so offers stop for the day.
  void setIsShowGiftFalse();
  // One more click of a function: 1 weapon, 2 hero, 3 activity, 4 wingman, 5 month card,
  // 6 shop; other numbers are ignored.
  void saveFunctionClickNum(int function);
  // Whether the function's screen offers a pack: always for other numbers, for no clicks yet
  // and for each 5th click; otherwise on one draw in ten of the game's random source.
  [[nodiscard]] bool isShowGiftByFunctionClickNum(int function);
  // Opens a gift pack: a non-zero `after` is the screen that follows it, and a given dialog is
  // hidden and comes back when the pack closes. Kind 100 is the newcomer pack (with guide kind
  // 3 and id 6005 the first gift pack instead); any other kind a gift pack. Answers the dialog
  // the presenter opened, null without one.
  engine::Node* showGiftBag(int kind, int id, engine::Node* dialog, EM_AFTER_GOTO_LAYER after,
                            int eventId, bool wingmanTitle);
  // Opens the gift pack of a try-out offer; answers the dialog, null without a presenter.
  [[nodiscard]] engine::Node* showTryGiftBag(TriggerGiftBagInfo* offer);
  // When a gift pack closes: the hidden dialog's entry hook runs again and it is forgotten;
  // without one the remembered screen opens and is forgotten. Nothing for neither.
  void showAfterLayer();
  void setCloseAndGotoLayer(EM_AFTER_GOTO_LAYER after) { afterLayer_ = after; }
  // Hides the dialog (through the presenter) and remembers it.
  void setCloseAndShowNode(engine::Node* dialog);
  // A gift-pack dialog went: the remembered dialog is forgotten when it has left the scene
  // meanwhile (its scene was left), so that it is not kept.
  void forgetShowNodeIfGone();
  // Borrowed; null unregisters.
  void setGiftDialogPresenter(GiftDialogPresenter* presenter) { giftPresenter_ = presenter; }

  // The top-bar stack. Pushes the gold, diamond and return buttons, the market cell and the
  // callback, hides the nodes that are given, and answers the pop step, which the opening
  // screen makes its dialog's close callback: it shows the gold and diamond buttons again
  // (not for "code_type" 3 or 6), the market cell and the return button, runs the callback and
  // removes the five tops. A pop step on empty stacks does nothing.
  std::function<void()> setUpNodeButton(engine::Node* gold, engine::Node* diamond,
                                        engine::Node* marketCell, engine::Node* returnButton,
                                        std::function<void()> onClose);
  // Empties the stacks (when a battle is left).
  void cleanUIData();
  std::size_t topBarDepth() const { return callbackList_.size(); }

  // The details popup, one per running scene (its child with tag 10001, the overlay
  // "ItemDetails"): with `show` false each hides the panel when there is one; otherwise it
  // makes the panel when the scene has none (through the details presenter), fills it with a
  // goods item, a skill or a styled text, shows it and places it next to the anchor. Nothing
  // without a registered presenter.
  void showGoodsDetails(bool show, engine::Node* anchor, const std::string& iconPath,
                        const std::string& name, const std::string& description, int quality,
                        int goodsId);
  void showSkillDetails(bool show, engine::Node* anchor, int unlocked, int stars,
                        const std::string& name, const std::string& description);
  void showColorDesc(bool show, engine::Node* anchor, const std::string& text);
  static constexpr int kDetailsTag = 10001;
  // Borrowed; null unregisters.
  void setDetailsPresenter(DetailsPresenter* presenter) { detailsPresenter_ = presenter; }

  // Places the popup next to the anchor on the 800 x 480 design screen: above it when it fits
  // below the top, extending to the side away from the nearer edge; else below it when the
  // anchor's bottom lies above 0; else it stays where it is.
  static void autoSetDetailsPosition(engine::Node* popup, engine::Node* anchor);

  // Timers. The lobby's task bubble: hidden every 6 s and shown every 26 s, each change
  // posting "update_task_talk".
  [[nodiscard]] bool getIsShowTaskTalk() const { return showTaskTalk_; }
  void setIsShowTaskTalk(bool show) { showTaskTalk_ = show; }
  void taskTalkTimerStart();
  // The retry of the waiting store orders (`OrderRetryTimer`: every 10 s unless already
  // running, until nothing waits).
  void reorderTimerStart();
  void reorderTimerStop();
  // One retry now: the player service checks the waiting orders.
  void checkBuyReorder();

  // The name filter: false for a name holding a space or a line break, or any word of the
  // package file "filterword.txt"; true otherwise. Without the file only those characters
  // are refused.
  [[nodiscard]] static bool checkWord(const std::string& name);

 private:
  UiService() = default;
  // Listens for "buttonEnable": a scroll view whose drag ended at a touch point (its user
  // data, world coordinates) outside its box lets buttons take touches again.
  void init();
  static void releasePushDownOutside(engine::EventCustom* event);

  // The running scene's details panel to fill: made when absent and `show` is set; hidden,
  // and null, when `show` is not set. Null without a presenter.
  [[nodiscard]] engine::Node* detailsToShow(bool show);
  static void placeDetails(engine::Node* panel, engine::Node* anchor);

  // Takes the seconds as the network time and their date as the game date, with the steps of
  // `setTimeNetSuccess`; the weekly endless reset only with `endlessUpdate`.
  void takeNetTime(int64_t seconds, bool endlessUpdate);
  // Whether the game date is the local date.
  [[nodiscard]] bool isLocalDate() const;

  // Writes the seconds under the save key at once (logged when refused).
  static void storeTime(const char* key, int64_t seconds);
  // The content height that spans the window under the small pair.
  float fullHeightOf(float height);

  int64_t netTime_ = 0;
  int year_ = 0;
  int month_ = 0;
  int day_ = 0;
  int wOpenBid_ = 0;
  int wOpenMid_ = 0;
  bool enhancement_ = false;
  int lastSwitchCheck_ = 0;
  std::vector<float> smallScale_;
  std::vector<float> bigScale_;

  std::map<std::string, int> functionClicks_;
  EM_AFTER_GOTO_LAYER afterLayer_ = AFTER_GOTO_NONE;
  // Held, so that a dialog closed while a gift pack covers it is never reached freed.
  engine::RefPtr<engine::Node> dialogToShow_;
  GiftDialogPresenter* giftPresenter_ = nullptr;
  DetailsPresenter* detailsPresenter_ = nullptr;

  void popTopBar();
  std::vector<engine::Node*> moneyBtnList_;
  std::vector<engine::Node*> diamondBtnList_;
  std::vector<engine::Node*> marketBtnList_;
  std::vector<engine::Node*> returnBtnList_;
  std::vector<std::function<void()>> callbackList_;

  bool showTaskTalk_ = true;
};
