// A wingman: the companion the player equips (save key "Equipment_Wingman_ID"). In battle it
// flies beside the player's character; on screens (the lobby, the weapon pages, dialogs) it is
// an idling picture.
//
// What a wingman does is not one class per kind. Every wingman is one `WingmanBase` (picture,
// level, configuration row) wrapped in a chain of decorators (WingmanDecorator.h), one per
// `WingmanUseDecoratorInfo` row of its id, in table order: the first row is innermost, the last
// outermost. Each decorator is itself a `WingmanBase` that passes every call on to the object it
// wraps and adds one behaviour. The caller keeps the outermost object and calls it; the
// innermost one (`getWingman`) is the node that is shown (on the battle layer at z order 190).
//
// Movements: `playAnimation` with a name and two priorities plays a movement of the picture
// (`getMain`) when the request is at least the priority of the movement now playing; idles and
// walking use (0, 0), actions (2, 1). When a movement completes (or a loop ends) the priority
// returns to 0; in battle the picture then plays its movement 1, on screens a finished "wait_1"
// is followed by "wait_4" at a 30 % chance and a finished "wait_4" by "wait_1".
//
// Frame events: the picture has one frame-event handler, the one set last
// (`setFrameEventHandler`); decorators set it when their action starts.
//
// Ownership: `create` answers the outermost object owned by the caller; each decorator owns
// the object it wraps. The wingman keeps its configuration rows and its picture; it does not own
// its character (`getUserRole`), which outlives it and calls `destroy` before letting it go.
// GL thread only.
#pragma once

#include <functional>
#include <string>

#include "GameUI/Sprite/OwnerSpriteBase.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Base/ModelBase.h"
#include "Model/Config/WingmanInfo.h"
#include "engine/armature/Armature.h"
#include "engine/base/RefPtr.h"

class UserRole;

class WingmanBase : public OwnerSpriteBase {
  DECLARE_CLASS(WingmanBase)

  // The folder of every wingman armature, effect and sprite sheet.
  static constexpr const char* kFolder = "armature/wingman/";
  // The wingman whose armature every battle with a wingman loads as well.
  static constexpr int kCommonWingmanId = 330;
  // The picture's playback speed, and its scale on screens.
  static constexpr float kAnimationSpeed = 0.2f;
  static constexpr float kScreenScale = 0.8f;
  // The z order of the wingman's node on the battle background layer.
  static constexpr int kBattleZOrder = 190;
  // The screen idles, and the roll (0 to 99) at or below which "wait_4" follows "wait_1".
  static constexpr const char* kScreenIdle = "wait_1";
  static constexpr const char* kScreenIdleVariation = "wait_4";
  static constexpr int kIdleVariationRoll = 29;
  // Priorities of movement requests: idles and walking, and actions (new, request).
  static constexpr int kIdlePriority = 0;
  static constexpr int kActionPriority = 2;
  static constexpr int kActionRequest = 1;
  // The kinds `playAnimation(int)` knows: the row's complex, simple and battle idles.
  enum AnimationKind : int { kComplexWait = 0, kSimpleWait = 1, kBattleWait = 2 };

  // A frame event of the picture: its bone and its name.
  using FrameEventHandler = std::function<void(engine::Bone* bone, const std::string& event)>;

  // The wingman of that `WingmanInfo` id and level, for `role` (null on screens), with its
  // decorators; null when the base cannot be made ("wingman Info Read Error!") or set up. A
  // decorator whose class or parameter row is missing is skipped ("%s Info Read Error!"). A
  // screen's figure (no role) has no life among the battle's actors: no handle reaches it.
  [[nodiscard]] static engine::RefPtr<WingmanBase> create(int wingmanId, int level, UserRole* role);
  // Battle loading: when a wingman is equipped, starts reading its armature and the one of
  // wingman 330, each reporting to the battle's `GameService::dataLoaded`.
  static void loadTex();
  // "armature/wingman/" + resourceName + ".ExportJson"; "" for null.
  static std::string getArmatureFilePath(const WingmanInfo* info);

  ~WingmanBase() override;

  virtual std::string getClassName() const { return CLAZZ; }
  [[nodiscard]] virtual bool getBanMove() const { return banMove_; }
  virtual void setBanMove(bool ban) { banMove_ = ban; }
  [[nodiscard]] virtual bool getBanAttack() const { return banAttack_; }
  virtual void setBanAttack(bool ban) { banAttack_ = ban; }
  // The picture (the fighter's main armature); null before `init` and on a decorator.
  [[nodiscard]] virtual engine::Armature* getMain() const { return getArmature(); }
  virtual void setMain(engine::Armature* main) { setArmature(main); }
  [[nodiscard]] virtual bool getAnimationLock() const { return animationLock_; }
  virtual void setAnimationLock(bool lock) { animationLock_ = lock; }
  // The priority of the movement now playing (0: any request may replace it).
  virtual int getPlaybackNeeds() const { return playbackNeeds_; }
  virtual void setPlaybackNeeds(int priority) { playbackNeeds_ = priority; }
  virtual int getLevel() const { return level_; }
  virtual void setLevel(int level) { level_ = level; }

  // The node's own set-up does nothing; everything is in the three-value `init`.
  bool init() override { return true; }
  // Side 1, the owner, the level, the configuration rows, the picture and its first idle (see
  // the top of the file); false (logged) when the `WingmanInfo` row is missing.
  [[nodiscard]] virtual bool init(int wingmanId, int level, UserRole* role);
  // Placement, movement step, thinking step and tear-down: nothing here; decorators add theirs.
  virtual void initPoint() {}
  virtual void move(float /*dt*/) {}
  virtual void AI(float /*dt*/) {}
  // Drops the frame-event handler, so nothing of a decorator runs once the chain is gone.
  virtual void destroy();
  // The owner in battle; null on screens.
  [[nodiscard]] virtual UserRole* getUserRole() const { return userRole_; }
  [[nodiscard]] virtual WingmanInfo* getWingmanInfo() const { return wingmanInfo_.get(); }
  // The innermost wingman: the object itself here, the wrapped chain's base on a decorator.
  [[nodiscard]] virtual WingmanBase* getWingman() { return this; }

  // The wingman's attack with that kind of weapon: 0 here.
  using OwnerSpriteBase::getAtt;
  int getAtt(AttackNature::WeaponType type) override;
  // Pauses and resumes the picture's scheduled work and actions with the node.
  void pause() override;
  void resume() override;

  // Plays `name` with priority `priority` when `request` is at least the running priority;
  // false (nothing done) for an empty name or a lower request. A movement already playing
  // goes on; the priority is taken in any case.
  using SpriteBase::playAnimation;
  [[nodiscard]] virtual bool playAnimation(const std::string& name, int priority, int request);
  // Plays the row's idle of that kind (AnimationKind) at priorities (0, 0); other kinds do
  // nothing.
  virtual void playAnimation(int kind);
  // The picture's frame-event handler (empty: none).
  void setFrameEventHandler(FrameEventHandler handler) { frameHandler_ = std::move(handler); }
  // The configuration rows of this wingman's decorators, in table order.
  const ModelArray& getDecoratorRows() const { return decoratorRows_; }
  // On a screen rather than in battle (no owner).
  [[nodiscard]] bool isOnScreen() const { return userRole_ == nullptr; }

 protected:
  WingmanBase();

 private:
  // The steps of `init`.
  void readRows(int wingmanId);
  void loadPublicSheets() const;
  [[nodiscard]] bool makePicture();
  void onMovementEvent(engine::MovementEventType type, const std::string& movement);

  bool banMove_ = false;
  bool banAttack_ = false;
  bool animationLock_ = false;
  int playbackNeeds_ = 0;
  int level_ = 0;
  UserRole* userRole_ = nullptr;
  engine::RefPtr<WingmanInfo> wingmanInfo_;
  ModelArray decoratorRows_;
  FrameEventHandler frameHandler_;
};
