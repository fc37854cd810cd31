// The big skill's layer: the strike over the whole view that the player starts from the battle
// screen once the skill bar holds a big skill. The battle makes one as it places the character
// (`makeBigSkill`) and keeps it on the map layer, hidden between uses.
//
// Set-up (`init`): a dimming colour layer (kDimColour, kDimWidth x kDimHeight, scale
// kLayerScale, hidden) goes on the map layer at z order kDimZOrder; the skin's big-skill
// armature "dazhao_N" (N the worn skin's id cut down to a multiple of 10) plays on the layer at
// z order kArmatureZOrder and speed kArmatureSpeed, its movement and frame events coming back
// here; the layer is hidden and scaled kLayerScale; a swallowing touch listener is made but not
// registered.
//
// One use (`show` to `allEnd`): the layer shows over the view, mirrored (and moved one view to
// the right) while the character faces left; the touch listener holds every touch at fixed
// priority kTouchPriority; the dimming layer shows; the armature plays from its start with the
// skin's big-skill sound (`appear`). Its first frame event of the show tells the character
// (`UserRole::bigSkill`, which resumes the battle), once per show. The frame events deal the
// damage, only while a battle runs and the layer shows, with f = the stage's hpCoefficient /
// 100 (1 on a stage record of id -1):
//   "onCollision" (exactly): every live enemy in the visible range takes int(f x 20), knocked
//     by the layer's x scale x 3; every obstacle in it takes kObstacleDamage; then game event
//     900 goes out;
//   containing "onCollision1": enemies int(f x 70), obstacles kObstacleDamage without attacker;
//   containing "attBullet2": enemies int(f x 400) without knock-back, obstacles
//     kObstacleDamage, and the sound "rpg";
//   "zorder" (exactly): the layer's z order becomes kLateZOrder.
// A completed movement ends the use (`allEnd`) while a battle runs, the layer shows and the
// battle is not won: the listener goes, the layer and the dimming hide and the battle resumes
// when the show still holds it (no frame event told the character, and the character lives);
// a stop after the character's skill resumed it (the pause dialog, a revival offer) stays.
// A win shown meanwhile ends the use at once (`endAtWin`): the listener goes and the layer
// hides, so the win dialog takes the touches.
//
// Ownership: autoreleased from `create`; the map layer holds it and its dimming layer. It holds
// its armature and its listener, which it lets go of when destroyed. GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/SpriteBase.h"
#include "Model/Data/AttackNature.h"
#include "Service/Game/BattleBigSkill.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/RefPtr.h"

class OwnerSpriteBase;
namespace engine {
class Armature;
class Bone;
class Event;
class EventListenerTouchOneByOne;
class LayerColor;
class Touch;
}  // namespace engine

class BigSkill : public SpriteBase, public BattleBigSkill {
 public:
  static constexpr int kTouchPriority = -256;
  static constexpr float kLayerScale = 1.25f;
  static constexpr float kArmatureSpeed = 0.3f;
  static constexpr int kArmatureZOrder = 1001;
  static constexpr int kDimZOrder = 80;
  static constexpr int kLateZOrder = 98;
  static constexpr float kDimWidth = 1300.0f;
  static constexpr float kDimHeight = 800.0f;
  static constexpr int kObstacleDamage = 2000;
  // The damage of each frame event before the stage's factor.
  static constexpr int kStrikeDamage = 20;
  static constexpr int kSecondStrikeDamage = 70;
  static constexpr int kBlastDamage = 400;
  static constexpr float kKnockBack = 3.0f;
  // The view's width, by which the layer moves while mirrored.
  static constexpr float kViewWidth = 800.0f;

  // A new layer set up as above, autoreleased; null when the set-up fails.
  [[nodiscard]] static BigSkill* create();
  // "dazhao_N" of the worn skin (see above).
  static std::string armatureName();
  // Queues the armature's file for the battle's loading, which it reports to.
  static void loadTex();

  [[nodiscard]] bool getPlaying() const { return playing_; }
  void setPlaying(bool playing) { playing_ = playing; }

  void show() override;
  void endAtWin() override;
  // Takes the touch listener off the dispatcher (the battle's tear-down).
  void destroy() override;
  // The armature plays from its start with the skin's big-skill sound.
  void appear();
  // The end of one use (see the top of the file); the argument is not used.
  void allEnd(float unused);

  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movementId);
  void animationEvent1(engine::Armature* armature, engine::MovementEventType type,
                       const std::string& movementId);
  void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                    int currentFrame);

  // The touch listener's calls: every touch is taken and does nothing.
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);
  void onTouchCancelled(engine::Touch* touch, engine::Event* event);

  [[nodiscard]] engine::Armature* getArmature() const { return armature_.get(); }
  [[nodiscard]] engine::LayerColor* getDimming() const { return dimming_.get(); }
  [[nodiscard]] bool isHoldingTouches() const { return listening_; }

 protected:
  BigSkill() = default;
  ~BigSkill() override;
  [[nodiscard]] bool init() override;

 private:
  // The damage of the frame events (BigSkillDamage.cpp).
  void strike(const std::string& event);
  void hitEnemies(int damage, int bombBodyLevel, bool knockBack);
  void hitObstacles(OwnerSpriteBase* attacker);
  static float stageFactor();
  void removeListener();
  // The map's offsets in the layer's space: x over the map scale, y over the map scale and the
  // view's aspect.
  static float mapOffsetX();
  static float mapOffsetY();

  bool playing_ = false;
  // Whether this show has told the character yet.
  bool told_ = false;
  // Whether the battle is still stopped by this show: the character's skill resumes it, and a
  // stop after that (the pause dialog, a revival offer) is not the show's to end.
  bool holdsBattle_ = false;
  bool listening_ = false;
  engine::RefPtr<engine::Armature> armature_;
  engine::RefPtr<engine::LayerColor> dimming_;
  engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
  // The plain hit every strike deals, made once: a hit's description is costly to make.
  const AttackNature plainHit_;
};
