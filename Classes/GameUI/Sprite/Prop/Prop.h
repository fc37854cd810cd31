// A pick-up of a battle: one prop of a `GoodsDropInfo` row, pooled by the class name "Prop_" +
// the row's id. It falls out of a dead enemy, a wingman or a script (`dropProps`), bounces on the
// stage's shapes, blinks away after a while unless collected, and once collected flies into the
// player's character or to a fixed point of the screen and goes back to its pool.
//
// Set-up (once per object, `init`): the row named by the class name, its armature (resName,
// under "armature/prop", playing playName; a labelled box when the package lacks it) and, for
// goods of a level above 3, a glow under it ("diaoluo_999" at level 4, "diaoluo_998" above). A
// name that names no row makes no prop (`create` answers null, logged).
//
// Dropping (`resetState`, each time the pool hands it out): it is shown on the battle's map
// layer, joins the battle's prop list and starts falling (8.0 to 9.9 up, no sideways speed);
// its target is the row's end point, -1 meaning the player's character. It vanishes
// kVanishAfterSeconds later unless collected: it blinks 10 to 14 times while it fades out over
// kVanishSeconds, then goes back to its pool and leaves the prop list.
//
// Falling (`move`): gravity 0.5 per frame; a shape met from above halves and turns the fall, one
// met from below turns the rise, a flat shape met from the side pushes the prop out; a bounce
// leaves it on the surface, and a small one (|vy| < 0.5, or too weak to lift it by more than a few
// units) rests it one unit below a flat top or a slope's line under its middle. Once the stage has
// reached its end the prop is kept on screen. A prop that falls out of the level (no shape under it
// and vy below -1000) goes back to its pool and leaves the prop list.
//
// Collecting (`geted`, once; the battle's contact test waits BattlePickup::kPickUpAfterMillis):
// the vanish is cancelled, event 800 goes to the level scripts with "dropInfo" (the row) and
// "userRole" (the character). A prop bound for the character flies in stage space to the top of
// the character's box ("dj_pickup"); one with a fixed end point moves into screen space
// (`waitEnd`) and flies there ("stone_loot"). It flies at 15 a frame, slowing to 5 within 60 of
// the target on both axes; drawn in by a wingman (`setAbsorbed`) it flies to the character's last
// wingman (plus the wingman's offsets) and speeds up by 0.1 a step instead. On arrival
// (`onActionEnd`) it goes back to its pool, leaves the prop list, runs the wingman's arrival hook
// and refreshes its HUD counter (`hudKind`).
//
// Statics: the drop tables' caches and the carried weapons live in PropDropTables; `dropProps`,
// `loadParameters` and `loadTex` work over them.
//
// Ownership: the drop pool holds every prop it made; the battle's prop list and the layer it is
// shown on hold it while it is in play. GL thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "GameUI/Sprite/Element/DropElementSprite.h"
#include "Model/Base/IntEnc.h"
#include "Model/Config/GoodsDropInfo.h"
#include "Service/Game/BattlePickup.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Armature;
class Node;
}  // namespace engine

class Prop : public DropElementSprite, public BattlePickup {
 public:
  static constexpr const char* kClassPrefix = "Prop_";
  static const std::string CLAZZ;
  // The z orders on the map layer: falling, and collected (in front of everything).
  static constexpr int kDropZOrder = 100;
  static constexpr int kCollectedZOrder = 1000;
  static constexpr int kDisplayZOrder = 100;
  static constexpr int kGlowZOrder = 99;
  // Goods of a level above this glow.
  static constexpr int kGlowAboveLevel = 3;
  static constexpr float kVanishAfterSeconds = 5.0f;
  static constexpr float kVanishSeconds = 3.0f;
  // Speeds per frame: the flight, the flight close to the target, the absorbed speed-up.
  static constexpr float kFlightSpeed = 15.0f;
  static constexpr float kNearSpeed = 5.0f;
  static constexpr float kNearDistance = 60.0f;
  static constexpr float kAbsorbedSpeedUp = 0.1f;
  static constexpr float kGravity = 0.5f;
  // An end point of -1 means the player's character.
  static constexpr int kToPlayer = -1;
  // The HUD counter of gold, which also plays the money animation.
  static constexpr int kGoldHudKind = 4;

  // The drop pool's creator for "Prop_" + a `GoodsDropInfo` id: a new prop, autoreleased, in no
  // life yet; null (logged) when the name names no row.
  [[nodiscard]] static Prop* create(const std::string& className);
  // "Prop_" + id.
  static std::string getClassNameById(int rowId);
  // The end of a registered kind's creator (`createInstance`): runs the set-up of the prop just
  // constructed and answers it as the class registry hands objects on (one reference, not
  // autoreleased, in no life yet), or null (logged, the prop deleted) when the set-up fails.
  [[nodiscard]] static void* setUpRegistered(Prop* made);

  // Rolls `count` props out of the drop table `configType` at (x, y) (see PropDropTables) and
  // drops them; answers how many dropped. The draw numbered i throws its prop sideways
  // (`PropDropTables::throwVx`) and up by 6.0 to 7.9.
  static int dropProps(int configType, int count, float x, float y);
  // Refills the weapons carried in slots 1 and 2: when a battle starts.
  static void loadParameters();
  // Reads the armature of every `GoodsDropInfo` row that names one, before the battle.
  static void loadTex();

  // ---- the pool and the battle ----
  std::string getClassName() const override;
  void resetState(const DropElementVO& description) override;
  void move(float dt) override;
  void destroy(float delay) override;
  int64_t getDropTime() const override { return dropTime_; }
  void setDropTime(int64_t millis) { dropTime_ = millis; }
  void geted() override;

  // ---- the row and its flight ----
  [[nodiscard]] GoodsDropInfo* getGoodsDropInfo() const { return row_.get(); }
  const std::string& getName() const { return getingTips_; }
  void setGetingTips(const std::string& tips) { getingTips_ = tips; }
  float getVx() const { return vx_; }
  void setVx(float vx) { vx_ = vx; }
  float getVy() const { return vy_; }
  void setVy(float vy) { vy_ = vy; }
  float getSpeed() const { return speed_; }
  float getTargetX() const { return targetX_; }
  float getTargetY() const { return targetY_; }
  [[nodiscard]] bool isToPlayer() const { return toPlayer_; }
  [[nodiscard]] bool isGot() const { return got_; }
  [[nodiscard]] bool isMovable() const { return movable_; }
  int getHudKind() const { return hudKind_; }
  // What it shows: its armature, or a labelled box when the package lacks it; null before
  // `init` (and for a kind that shows nothing).
  [[nodiscard]] engine::Node* getDisplay() const { return display_; }
  // The display when it is an armature, else null.
  [[nodiscard]] engine::Armature* getArmatureDisplay() const;
  // Drawn in by a wingman, flying to its point plus the offset.
  [[nodiscard]] bool getAbsorbed() const { return absorbed_; }
  void setAbsorbed(bool absorbed) { absorbed_ = absorbed; }
  int getAbsorbedOffsetX() const { return absorbedOffsetX_; }
  void setAbsorbedOffsetX(int offset) { absorbedOffsetX_ = offset; }
  int getAbsorbedOffsetY() const { return absorbedOffsetY_; }
  void setAbsorbedOffsetY(int offset) { absorbedOffsetY_ = offset; }
  // The wingman's arrival hook, run on arrival while absorbed.
  const std::function<bool()>& getOnMoveEnd() const { return onMoveEnd_; }
  void setOnMoveEnd(std::function<bool()> hook) { onMoveEnd_ = std::move(hook); }

  // The blink away: only while a battle runs and the prop is not collected.
  void vanish(float dt);
  void vanishEnd();
  // The move into screen space of a prop bound for a fixed point: only while a battle runs.
  void waitEnd(float dt);
  // The arrival (see the top of the file).
  virtual void onActionEnd();
  // A hook called once on collection; nothing here.
  virtual void dropStatistics() {}

 protected:
  Prop() = default;
  // The set-up of a new object for the row the class name names; false when it names none.
  [[nodiscard]] virtual bool init(const std::string& className);
  // The set-up of a kind without a row: it shows the armature (nothing for an empty name).
  [[nodiscard]] bool initShowing(const std::string& armature, const std::string& movement,
                                 float scale);
  // The part of a drop every kind shares: placed, falling, shown and in the battle; the target
  // and the vanish are the kind's.
  void startFalling(const DropElementVO& description);
  // Shows an armature of "armature/prop" (a labelled box when the package lacks it).
  void showDisplay(const std::string& armature, const std::string& movement, float scale);
  // The centre of the player's character's box; false outside a battle.
  [[nodiscard]] static bool playerCentre(engine::Vec2& centre);
  // Where a prop drawn in by a wingman flies: the character's last wingman, or the
  // character's centre once no wingman flies with it.
  [[nodiscard]] static bool wingmanPoint(engine::Vec2& point);
  // The middle of the top of the player's character's box; false outside a battle.
  [[nodiscard]] static bool playerTop(engine::Vec2& top);
  // The flight step towards the target; true when it arrived.
  [[nodiscard]] bool flyStep(float frames);
  // Joins the battle: on the map layer at kDropZOrder and in the prop list.
  void joinBattle();
  // Back into the pool and into the battle's removal list.
  void leaveBattle();
  void setTarget(float x, float y) {
    targetX_ = x;
    targetY_ = y;
  }
  void setSpeed(float speed) { speed_ = speed; }
  void setMovable(bool movable) { movable_ = movable; }
  void setGot(bool got) { got_ = got; }
  void setToPlayer(bool toPlayer) { toPlayer_ = toPlayer; }
  void setHudKind(int kind) { hudKind_ = kind; }

  engine::Node* display_ = nullptr;  // a child
  engine::RefPtr<GoodsDropInfo> row_;

 private:
  void fall(float frames, const engine::Rect& startBox);
  // Turns the fall into a rise of half its speed, the prop back on the surface.
  void bounceUp(float surface);
  void keepOnScreen();
  void addGlow(int goodsId);

  IntEnc id_;
  float vx_ = 0.0f;
  float vy_ = 0.0f;
  float targetX_ = 0.0f;
  float targetY_ = 0.0f;
  float speed_ = kFlightSpeed;
  bool toPlayer_ = false;
  bool got_ = false;
  bool movable_ = false;
  bool absorbed_ = false;
  int absorbedOffsetX_ = 0;
  int absorbedOffsetY_ = 0;
  int64_t dropTime_ = 0;
  std::function<bool()> onMoveEnd_;
  std::string getingTips_;
  int hudKind_ = -1;
};
