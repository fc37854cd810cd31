// One page of the gift-pack carousel: an offer (`TriggerGiftBagInfo`) of a pack type
// (`EM_GIFTPACKAGE_TYPE`, also the pay type of its purchase), sold for real money (the offer's
// billing id) or, with billing id 0, for the bag's diamond price, and granted through
// `GiftPackGrant`, the grant the store's delivered orders use. `OnePackage` and
// `ValuePackage` are the two looks.
//
// Buying (`onBuy`) takes the click guard, which either closure clears (and, on the channel pay
// road of "code_type" 4, a timer 0.5 s later). A refused pay call clears it at once. The pay
// closures hold the page, so a page closed while its purchase runs still grants once when the
// purchase succeeds; only the screen work (the buy callback) is skipped for a page that has
// left the scene. After the grant: the analytics 100001 ("giftBagId") and the event id's report
// (event id - 100), the reveal (`addWeapon`) or the goods dialog, "buyGiftSuccess" for the
// value packs 1 and 3 under gift-pack layouts 2 and 3 outside a gun trial, the buy callback
// (without one the page takes itself away) and "wq_buyweapon". During a gun trial a weapon is
// granted without its reveal and not equipped.
//
// Diamonds short: the shortfall message, then the mall on its diamond page, whose close clears
// the guard ("code_type" 3 and 6 open no mall and clear it at once).
//
// Owned through reference counting; the carousel's page control holds the page. The root node
// is the carousel's frame, an ancestor, so it is not held. GL thread only.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "GameUI/Layer/CCBLayer.h"
#include "Model/Config/TriggerGiftBagInfo.h"
#include "Service/Game/GiftPackGrant.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"

class EveryDayRewardCell;
class GiftBagInfo;

namespace engine {
class ControlButton;
class Label;
class LabelAtlas;
class Node;
class ParticleSystemQuad;
}  // namespace engine

// The pack types of the pages.
enum EM_GIFTPACKAGE_TYPE : int {
  GIFTPACKAGE_WEAPON = 1,
  GIFTPACKAGE_WINGMAN = 2,
  GIFTPACKAGE_SKIN = 3,
  GIFTPACKAGE_SINGLE_WEAPON = 4,
  GIFTPACKAGE_SINGLE = 10,
  GIFTPACKAGE_TIMED_FIRST = 11,
  GIFTPACKAGE_TIMED_LAST = 14,
  GIFTPACKAGE_ONLINE = 19,
};

class PackageBase : public CCBLayer {
 public:
  using BuyCallback = std::function<void(PackageBase*)>;
  // The pay road of "code_type" 4 clears the guard itself after this delay.
  static constexpr float kChannelGuardSeconds = 0.5f;
  static constexpr int kDiamondCostReason = 800000;

  // Buys the offer (see the header comment).
  virtual void onBuy();
  // Buys it from the carousel's close confirmation, which paused the page: a purchase that
  // fails or does not start resumes it.
  void buyFromConfirmation();
  virtual const std::string& getTitlePath() const { return titlePath_; }
  virtual void setTitlePath(const std::string& path) { titlePath_ = path; }
  [[nodiscard]] virtual engine::Node* getRootNode() const { return rootNode_; }
  virtual void setRootNode(engine::Node* node) { rootNode_ = node; }
  virtual int getEventId() const { return eventId_; }
  virtual void setEventId(int eventId) { eventId_ = eventId; }
  // Stores the type and holds the offer; the pages then fill themselves.
  virtual void initWithInfo(int packType, TriggerGiftBagInfo* offer);

  void setBuyCallback(BuyCallback callback) { buyCallback_ = std::move(callback); }
  int getPackageType() const { return packType_; }
  [[nodiscard]] TriggerGiftBagInfo* getTriggerGiftBagInfo() const { return offer_.get(); }

  // The tutorial hand on the buy button, its arrow scaled back by the root node's scale.
  void addArrow();
  // Stops and restarts the page's timers and actions (the carousel's close confirmation).
  virtual void pausePage() { pause(); }
  virtual void resumePage() { resume(); }

  // Whether a timed pack's countdown runs on the page type.
  [[nodiscard]] static bool isTimedType(int packType);
  // Whether a gun trial runs.
  [[nodiscard]] static bool isTrialRunning();
  // How a purchase equips its object: a weapon stays out of its slot during a gun trial.
  [[nodiscard]] static GiftPackGrant::Equip equipment();

 protected:
  PackageBase() = default;

  // The buy callback as set (empty without one), copied so that it may replace itself.
  [[nodiscard]] BuyCallback buyCallbackCopy() const { return buyCallback_; }
  // The page's buy button, for the hand; null when the file has none.
  [[nodiscard]] virtual engine::ControlButton* buyButton() const = 0;
  // The bag of the held offer, or null (logged).
  [[nodiscard]] GiftBagInfo* bag() const;
  // Reveals the offer's object: a weapon (not during a trial) or a wingman in the reveal with
  // the goods after it, other goods in the goods dialog.
  void addWeapon(const GiftPackGrant::Granted& granted);

  // Shared filling of both looks. The cells show bag items 1 to 3 (the cell of an empty slot
  // is hidden); a missing cell is skipped.
  static void fillItemCells(EveryDayRewardCell* const (&cells)[3], const GiftBagInfo& bag);
  // The text of a text key, and a picture path in the player's language.
  static std::string textOf(const std::string& key);
  static std::string languageImage(const std::string& path);
  // After the file is read: the buy button's labels outlined, the labels given a black outline
  // 2 wide, the particles moving with their emitter, the cells swallowing their touches.
  static void setUpLoaded(engine::ControlButton* buy, std::initializer_list<engine::Label*> labels,
                          engine::ParticleSystemQuad* particles,
                          EveryDayRewardCell* const (&cells)[3]);
  // The discount digits on the price node (the resource key "POWER_NUM_FILE_1", glyphs 17 x 25
  // from "0"), at x 10 for language 0; null without a price node.
  [[nodiscard]] static engine::LabelAtlas* makeDiscountDigits(engine::Node* priceNode);
  // The two-label money price and its discount digits; nothing for a missing label.
  static void showTwoLabelPrice(engine::Label* full, engine::Label* price,
                                engine::LabelAtlas* digits, const GiftBagInfo& bag);
  static void setText(engine::Label* label, const std::string& text);

 private:
  void buyForMoney();
  void buyForDiamonds(const GiftBagInfo& bag);
  // The success closure of a real-money purchase.
  void grantBought();
  void finishPurchase(const GiftPackGrant::Granted& granted);
  void clearGuard() { setClickGuarded(false); }
  // A purchase that failed, was refused or was given up: the guard clears, and a page paused by
  // the close confirmation runs again.
  void failPurchase();

  std::string titlePath_;
  engine::Node* rootNode_ = nullptr;
  int eventId_ = 0;
  int packType_ = 0;
  engine::RefPtr<TriggerGiftBagInfo> offer_;
  BuyCallback buyCallback_;
  bool resumeOnFailure_ = false;
};
