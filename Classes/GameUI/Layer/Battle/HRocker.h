// The battle's virtual joystick: a ring (the base) with a knob the player pulls to steer the
// character. Both pictures rest at the centre at opacity kRestOpacity; the base carries
// kBaseTag.
//
// Touches: while active, the joystick sees every touch (an all-at-once listener that claims
// none) and takes the first that goes down inside kTouchArea of its own space while it tracks
// none. The tracked touch pulls the knob towards it, at most the radius from the centre; the
// pictures fade to full opacity and the direction arrow shows, turned the pull way. Lifting (or
// the system cancelling) the touch lets the knob go back to the centre, fades the pictures back
// and hides the arrow. Every frame the knob moves half way to where it is pulled.
//
// Follow mode (a floating stick): the centre starts at the joystick's origin and the knob and
// the ring are hidden at rest; the first touch taken moves the centre, the knob and the ring
// to it and shows them, and its end hides them again where they are. The joystick's own node
// stays visible, since a hidden node would take no touch.
//
// The pull direction (`getDirection`, the battle's `BattleJoystick` face): degrees
// counter-clockwise from the right (0 right, 90 up, 180 left, 270 down), from the unit vector
// between the pull point and the centre; `BattleJoystick::kAtRest` at the centre.
//
// Ownership: reference counted like every node; it holds its pictures. Its touch listener is
// registered for the node and leaves the dispatcher with it. GL thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "GameUI/Layer/Battle/StickTouches.h"
#include "Service/Game/BattleJoystick.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Sprite.h"

class HRocker : public engine::Layer, public BattleJoystick, private StickTouches::Handler {
 public:
  static constexpr std::uint8_t kRestOpacity = 200;
  static constexpr std::uint8_t kPulledOpacity = 255;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr int kBaseTag = 88;
  static constexpr const char* kArrowFile = "ui/zhandou/zhandou_fangxiangjian_3.png";
  // Where a touch may start, in the joystick's own space.
  static const engine::Rect kTouchArea;

  // A joystick whose knob rests at `centre` (the origin in follow mode) and is pulled at most
  // `radius` from it, showing `knob` over `base`; active, autoreleased. Null when a picture is
  // missing.
  [[nodiscard]] static HRocker* HRockerWithCenter(const engine::Vec2& centre, float radius,
                                                  engine::Sprite* knob, engine::Sprite* base,
                                                  bool follow = false);

  float getDirection() const override;
  // How far the knob is pulled: the distance between the centre and the pull point.
  float getVelocity() const;

  // Fades the pictures to full opacity and shows the arrow / back to rest and hides it.
  void show();
  void hide();

  // Turns the touches and the per-frame knob step on / off; nothing when already so. Turning
  // them off lets go of a tracked touch (`cleanTouchs`), whose end would no longer arrive.
  void Active();
  void Inactive();
  [[nodiscard]] bool isActive() const { return listener_ != nullptr; }
  // Forgets the tracked touch: the knob goes back to the centre and the pictures to rest (in
  // follow mode they hide).
  void cleanTouchs();

  [[nodiscard]] bool isFollow() const { return follow_; }
  // Turns follow mode on or off after the joystick was made (the game makes it fixed; a
  // developer's switch shows the floating stick). A tracked touch is let go first. On, the
  // centre goes to the origin and the knob and the ring hide until a touch brings them; off,
  // they come back to the centre the joystick was made with and show.
  void setFollow(bool follow);
  // The id of the tracked touch, kNoTouch for none.
  int getTouchId() const { return touchId_; }
  static constexpr int kNoTouch = StickTouches::kNoTouch;
  const engine::Vec2& getCentre() const { return centre_; }
  float getRadius() const { return radius_; }
  // Where the knob is pulled to (the centre at rest).
  const engine::Vec2& getCurrentPoint() const { return currentPoint_; }
  [[nodiscard]] engine::Sprite* getKnob() const { return knob_.get(); }
  [[nodiscard]] engine::Sprite* getBase() const { return base_.get(); }
  [[nodiscard]] engine::Sprite* getArrow() const { return arrow_.get(); }

 protected:
  HRocker() = default;

 private:
  [[nodiscard]] bool initWithCenter(const engine::Vec2& centre, float radius, engine::Sprite* knob,
                                    engine::Sprite* base, bool follow);
  void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
  void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
  void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
  // The tracked touch among these, or null.
  [[nodiscard]] engine::Touch* trackedTouch(const std::vector<engine::Touch*>& touches) const;
  // Pulls the knob towards the point of the joystick's space, at most the radius away.
  void pullTo(const engine::Vec2& point);
  // The tracked touch's end: back to rest.
  void letGo();
  // In follow mode: the centre, the knob, the ring and the arrow come to the point of the first
  // touch, under the finger (not held within the radius of where they were, which would pull
  // the stick as soon as the finger moves), and show.
  void comeTo(const engine::Vec2& point);
  // The rest of the mode: the centre (the origin in follow mode), the knob, the ring and the
  // arrow there, the knob and the ring hidden in follow mode.
  void restAtCentre();
  // In follow mode, shows or hides the knob and the ring.
  void showFloating(bool shown);
  void updatePos(float dt);
  static void fadeTo(engine::Node* node, std::uint8_t opacity);

  // The centre given at creation, where a fixed joystick rests.
  engine::Vec2 restCentre_;
  engine::Vec2 centre_;
  engine::Vec2 currentPoint_;
  float radius_ = 0.0f;
  bool follow_ = false;
  int touchId_ = kNoTouch;
  engine::RefPtr<engine::EventListener> listener_;
  engine::RefPtr<engine::Sprite> knob_;
  engine::RefPtr<engine::Sprite> base_;
  engine::RefPtr<engine::Sprite> arrow_;
};
