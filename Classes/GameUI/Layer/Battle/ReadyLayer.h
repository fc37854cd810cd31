// The preparation screen of the battles that do not start from the world map, read from
// "PrepareLayer" (root class "PrepareLayer", red dots "TipDialog"): the equipped loadout in four
// slots of "weaponNode" (tag 1 and 2 the guns, 3 the wingman, 4 the knife), the worn skin with
// its quality, name picture, stars and figure, the player's power, gold and diamonds, and the
// buttons to the armory, the skins, the details page, the shop, one-key equipping and the start.
//
// The kind (`EM_READYLAYER_TYPE`) decides what the start button charges and starts:
//   1 the story stage the controller holds: below its recommended power a prompt offers to
//     strengthen first; the chosen pre-battle items are spent;
//   2, 3 the VIP bosses (stages 1000 and 1001): the diamond cost given by `setCostDiamond` and
//     one challenge, both or neither; kind 2 short of diamonds opens the diamond shop, kind 3
//     only tells;
//   4 the endless mode: its first level is built; the pre-battle items are spent;
//   5 a PVP fight (stage 100) against the opponent the controller holds: an ordinary fight counts
//     against the daily limit ("pvp_change_num" below "pvp_max_change_num"), a revenge does not;
//   6 the world boss: its current damage is cleared; no battle starts.
// Wherever the start stops without a battle (a refusal, a missing stage or map row, kind 6) the
// click guard is released, so the screen stays usable and can be left.
//
// While in the running scene it observes "update_diamond_gold", "check_function" and
// "wingman_update"; for its whole life it listens to the custom event "showEquiped", whose text
// it shows 0.1 s after it next enters the scene.
//
// Owned through reference counting (autoreleased by `createInstance`); its scene retains it. GL
// thread only.
#pragma once

#include <string>
#include <vector>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/MarketCell.h"
#include "GameUI/Layer/Tips/TipsPoint.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Sprite.h"

class CrossInfo;
class CrossmapInfo;
class WingmanBase;
namespace engine {
class EventListenerCustom;
class ParticleSystemQuad;
}  // namespace engine

// The battle the preparation screen prepares.
enum EM_READYLAYER_TYPE : int {
  READYLAYER_STORY = 1,
  READYLAYER_VIP_BOSS_1 = 2,
  READYLAYER_VIP_BOSS_2 = 3,
  READYLAYER_ENDLESS = 4,
  READYLAYER_PVP = 5,
  READYLAYER_WORLD_BOSS = 6,
};

class ReadyLayer : public Screen<ReadyLayer> {
 public:
  static constexpr const char* kFileName = "PrepareLayer";
  static constexpr const char* kClassName = "PrepareLayer";
  // The node name of the screen on its scene, which the host's tours follow.
  static constexpr const char* kScreenName = "ReadyLayer";
  static constexpr const char* kEquippedEvent = "showEquiped";
  // The slots of "weaponNode", by tag.
  static constexpr int kFirstGunSlot = 1;
  static constexpr int kSecondGunSlot = 2;
  static constexpr int kWingmanSlot = 3;
  static constexpr int kKnifeSlot = 4;
  // The children of a slot node (and of its details panel).
  static constexpr int kPictureTag = 1;
  static constexpr int kNameTag = 2;
  static constexpr int kLevelTag = 3;
  static constexpr int kQualityTag = 4;
  static constexpr int kDamageTag = 5;
  static constexpr int kStarsTag = 6;
  static constexpr int kDetailsButtonTag = 7;
  static constexpr int kEquipButtonTag = 8;
  static constexpr int kParticleTag = 9;
  // The second gun's details panel holds its particle under this tag.
  static constexpr int kSecondGunParticleTag = 6;
  // Inside a button: its title (1) and its hint or red dot (2).
  static constexpr int kButtonTitleTag = 1;
  static constexpr int kButtonHintTag = 2;
  static constexpr int kStarCount = 5;
  static constexpr float kEquipMessageDelay = 0.1f;

  // A new screen of the kind, read from its file; null (logged) when it cannot be read.
  [[nodiscard]] static ReadyLayer* createInstance(int kind);
  CREATE_FUNC(ReadyLayer)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {TipsPoint::ownLoader(), ownLoader()};
  }
  ~ReadyLayer() override;

  // A stage of the configuration and its first section (id = stage id x 10).
  struct StageRows {
    CrossInfo* stage = nullptr;
    CrossmapInfo* map = nullptr;
  };

  // Keeps the kind; kind 1 gets the tutorial's pointing hand on the start button.
  void setLayerType(int kind);
  int getLayerType() const { return kind_; }
  // The diamonds a VIP challenge costs (0 for a free one).
  void setCostDiamond(int diamonds) { costDiamond_ = diamonds; }
  int getCostDiamond() const { return costDiamond_; }
  // The equip message waiting for the next entry ("showEquiped"), empty for none.
  const std::string& getEquipMessage() const { return equipMessage_; }

  // The panels' refreshes.
  void initWithData();
  void updateEquip() { initWithData(); }
  void initEquipSkin();
  void checkTips();
  void checkFunction();
  void updateGoldAndDiamond();

  void onReturn(engine::Ref* sender, engine::Control::EventType event);
  void onBattle(engine::Ref* sender, engine::Control::EventType event);
  void onAllocation(engine::Ref* sender, engine::Control::EventType event);
  void onSkin(engine::Ref* sender, engine::Control::EventType event);
  void onStrengthen(engine::Ref* sender, engine::Control::EventType event);
  void onReplace(engine::Ref* sender, engine::Control::EventType event);
  void onMoney(engine::Ref* sender, engine::Control::EventType event);
  void onDiamonds(engine::Ref* sender, engine::Control::EventType event);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

 protected:
  ReadyLayer();

 private:
  // Layout (ReadyLayer.cpp).
  void layOut();
  void decorateSlots();
  void addPowerAndMarket();
  void showEquipMessage();
  void observeWhileShown();
  void stopObservingWhileShown();

  // The loadout (ReadyLayerLoadout.cpp).
  [[nodiscard]] engine::Node* slot(int tag) const;
  // The node holding the slot's pictures and texts: the slot itself, or its details panel.
  [[nodiscard]] engine::Node* slotPanel(int tag) const;
  // The slot's strengthening particle; null for the wingman's slot.
  [[nodiscard]] engine::ParticleSystemQuad* slotParticle(int tag) const;
  void showWeapon(int tag, int weaponId, bool gun);
  void showSecondGunState(bool equipped);
  void showWingman();
  void showStars(engine::Node* slotNode, int level);
  void setEquipButton(engine::Node* slotNode, const char* titleKey, bool hint);

  // The buttons (ReadyLayerButtons.cpp).
  [[nodiscard]] bool beginGuardedClick();
  void pushScreen(engine::Layer* screen, const char* name);
  // The shop on the page over this screen; it holds the top bar's buttons while it is open.
  void openShop(int page);
  void startStory();
  void askToStrengthen();
  void startVipBoss(int stageId, bool shopWhenShort);
  void startEndless();
  void startPvp();
  void clearWorldBoss();
  // Hands the stage and its first section to the controller and starts the battle.
  void enterStage(const StageRows& rows);
  // The battle starts behind the loading screen with the music paused.
  void launch();
  // The start stops without a battle: the buttons work again.
  void stopWithoutBattle();

  engine::RefPtr<engine::Node> upNode_;
  engine::RefPtr<engine::Node> leftNode1_;
  engine::RefPtr<engine::Node> leftNode2_;
  engine::RefPtr<engine::Node> rightNode1_;
  engine::RefPtr<engine::Node> rightNode2_;
  engine::RefPtr<engine::Scale9Sprite> bjScale9_;
  engine::RefPtr<engine::Label> diamondsLabel_;
  engine::RefPtr<engine::Label> moneyLabel_;
  engine::RefPtr<engine::Node> weaponNode_;
  engine::RefPtr<engine::Sprite> heroGradeSprite_;
  engine::RefPtr<engine::Sprite> nameSprite1_;
  engine::RefPtr<engine::Node> heroStarNode_;
  engine::RefPtr<engine::ControlButton> heroReplaceControl_;
  engine::RefPtr<engine::ControlButton> allocationControl_;
  engine::RefPtr<engine::ControlButton> battleControl_;
  engine::RefPtr<engine::ControlButton> moneyControl_;
  engine::RefPtr<engine::ControlButton> diamondsControl_;
  engine::RefPtr<engine::ControlButton> returnControl_;
  engine::RefPtr<engine::ControlButton> wingmanMallControl_;
  engine::RefPtr<engine::Node> hide1Node_;
  engine::RefPtr<engine::Node> hide2Node_;
  engine::RefPtr<engine::Sprite> notEquipped1Sprite_;
  engine::RefPtr<engine::Sprite> notEquipped2Sprite_;
  engine::RefPtr<engine::Node> heroImageNode_;
  engine::RefPtr<engine::Node> powerNode_;
  engine::RefPtr<engine::Sprite> moneySprite_;
  engine::RefPtr<engine::Sprite> diamondsSprite_;
  engine::RefPtr<engine::Node> unlockColor_;
  engine::RefPtr<engine::Node> marketNode_;

  engine::RefPtr<engine::LabelAtlas> powerLabel_;
  engine::RefPtr<MarketCell> marketCell_;
  engine::RefPtr<WingmanBase> wingmanFigure_;
  engine::EventListenerCustom* equipListener_ = nullptr;
  int kind_ = READYLAYER_STORY;
  int costDiamond_ = 0;
  std::string equipMessage_;
};
