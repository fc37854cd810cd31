// A piece of debris thrown through the air: blood, a splinter, a body part or a spent casing.
// It shows one armature (`display`) and flies with a speed along a direction, an extra
// sideways speed and a vertical speed, all per 1/60 s; its kinds (ElementBloodSprite,
// ElementBodySprite, ElementShellSprite) set the throw up when the pool hands them out.
//
// Flight (`move`, once a movement step, only with a display): gravity takes kGravity a frame
// from the vertical speed; the piece moves along its direction and sideways; when its box
// touches the level's ground while it falls it bounces up at half the speed. Once it touches
// ground with a vertical speed within kSettleSpeed of 0, or falls out of the level (a vertical
// speed below kFallenOutSpeed), it settles: the display fades out over kFadeSeconds, the piece
// leaves the battle's list of debris (through the removal list), and once the fade has ended it
// is hidden, taken off the scene and put back into the pool (`destroy`). The fade and the
// destroy after it are one action the piece makes with its display and runs again at every
// settling, so that a piece settling allocates nothing. While in the air the display turns
// kTurnDegrees a step.
//
// Reset (`resetState`): the common placement, full opacity, the display plays the
// description's movement by name, or by number when the name is empty; not settling.
//
// Ownership: the pool and the layer it is shown on hold it (see DropElementSprite). GL thread
// only.
#pragma once

#include <string>
#include <string_view>

#include "GameUI/Sprite/Element/DropElementSprite.h"
#include "engine/actions/Action.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

class ElementMoveSprite : public DropElementSprite {
 public:
  static constexpr float kGravity = 0.5f;
  static constexpr float kBounce = -0.5f;
  static constexpr float kSettleSpeed = 0.5f;
  static constexpr float kFallenOutSpeed = -1000.0f;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kTurnDegrees = 10.0f;
  static constexpr float kThrowLift = 2.5f;
  // The folder under "armature/" the debris armatures are read from.
  static constexpr const char* kDebrisFolder = "debris";

  void move(float dt) override;
  void destroy(float delay) override;
  // A piece that settled and leaves the scene before its `destroy` (the battle ends) goes back
  // into the pool at once, since its fade, and the `destroy` at its end, stop with it.
  void cleanup() override;
  void resetState(const DropElementVO& description) override;

  [[nodiscard]] engine::Armature* getDisplay() const { return display_.get(); }
  // The name of the armature shown (for blood and body parts, their debris name).
  const std::string& getArmatureName() const { return armatureName_; }
  float getVx() const { return vx_; }
  float getVy() const { return vy_; }
  float getSpeed() const { return speed_; }
  float getDirection() const { return direction_; }
  // Whether it has settled and waits for its `destroy`.
  [[nodiscard]] bool isSettling() const { return settling_; }
  // The throw as its kind set it; tests and benchmarks throw pieces by hand through it.
  void setThrow(float speed, float direction, float vx, float vy);

 protected:
  ElementMoveSprite() = default;
  // A new piece of kind Piece (which befriends this class) for the class name `prefix` + a
  // debris name, showing that debris's armature, autoreleased; null (logged) when the class
  // name lacks the prefix or the package has no such armature.
  template <class Piece>
  [[nodiscard]] static Piece* createPiece(const std::string& className, std::string_view prefix);
  // Makes the display from the armature of that name, centred, with the anchor (0.5, 0.5) used
  // for positioning and the armature's box as the content size; false when there is no such
  // armature. An armature not loaded yet is read from the battle's common armatures
  // ("armature/Element/<name>.ExportJson") or else the debris folder
  // ("armature/debris/<name>/<name>.ExportJson").
  [[nodiscard]] bool init(const char* armatureName);

  // The throw of a piece hit at the description's angle (blood and body parts): the angle is
  // brought into 0 to 360, and the hit came from behind on the left when it lies strictly
  // between 90 and 270. With a chance of 51 in 100 the direction is any whole degree, else a
  // whole degree of the half the hit drove it to (90 to 269 from behind on the left, else -90
  // to 89, kept in 0 to 360). The sideways speed is `vxAhead`, or `vxBehind` from behind on the
  // left; the vertical speed starts at sin(direction) x speed + kThrowLift. The display keeps
  // its first frame (its playback is paused).
  void throwPiece(const DropElementVO& description, float speed, float vxAhead, float vxBehind);

 private:
  // Whether the box meets the level's ground (a shape of the section in play).
  [[nodiscard]] bool touchesGround() const;
  // The fade with the destroy at its end, and the leaving of the debris list.
  void settle();

  engine::RefPtr<engine::Armature> display_;
  // The fade of the display with the destroy at its end, made with the display.
  engine::RefPtr<engine::Action> fadeAway_;
  std::string armatureName_;
  float vx_ = 0.0f;
  float vy_ = 0.0f;
  float speed_ = 0.0f;
  float direction_ = 0.0f;
  bool settling_ = false;
};

template <class Piece>
Piece* ElementMoveSprite::createPiece(const std::string& className, std::string_view prefix) {
  const bool named = className.size() > prefix.size() &&
                     std::string_view(className).substr(0, prefix.size()) == prefix;
  auto* piece = new Piece();
  if (!named || !piece->init(className.c_str() + prefix.size())) {
    LOG_WARNING("%s names no debris; no debris made", className.c_str());
    delete piece;
    return nullptr;
  }
  piece->autorelease();
  return piece;
}
