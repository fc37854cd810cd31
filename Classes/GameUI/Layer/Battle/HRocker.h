// The battle's virtual joystick: a ring (the base) with a knob the player pulls to steer the
// character. Both pictures rest at the centre at opacity kRestOpacity; the base carries
// kBaseTag.
//
// Touches: the joystick sees every touch (an all-at-once listener that claims none) and takes
// the first that goes down inside kTouchArea of its own space while it tracks none. The
// tracked touch pulls the knob towards it, at most the radius from the centre; the pictures
// fade to full opacity and the direction arrow shows, turned the pull way. Lifting (or the
// system cancelling) the touch lets the knob go back to the centre, fades the pictures back
// and hides the arrow. Every frame the knob moves half way to where it is pulled.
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

#include "Service/Game/BattleJoystick.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Sprite.h"

class HRocker : public engine::Layer, public BattleJoystick {
 public:
  static constexpr std::uint8_t kRestOpacity = 200;
  static constexpr std::uint8_t kPulledOpacity = 255;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr int kBaseTag = 88;
  static constexpr const char* kArrowFile = "ui/zhandou/zhandou_fangxiangjian_3.png";
  // Where a touch may start, in the joystick's own space.
  static const engine::Rect kTouchArea;

  // A joystick whose knob rests at `centre` and is pulled at most `radius` from it, showing
  // `knob` over `base`; autoreleased. Null when a picture is missing.
  [[nodiscard]] static HRocker* HRockerWithCenter(const engine::Vec2& centre, float radius,
                                                  engine::Sprite* knob, engine::Sprite* base);

  float getDirection() const override;

  // Fades the pictures to full opacity and shows the arrow / back to rest and hides it.
  void show();
  void hide();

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
                                    engine::Sprite* base);
  // Registers the touch listener and the per-frame knob step.
  void Active();
  void onTouchesBegan(const std::vector<engine::Touch*>& touches);
  void onTouchesMoved(const std::vector<engine::Touch*>& touches);
  void onTouchesEnded(const std::vector<engine::Touch*>& touches);
  // The tracked touch among these, or null.
  [[nodiscard]] engine::Touch* trackedTouch(const std::vector<engine::Touch*>& touches) const;
  // Pulls the knob towards the point of the joystick's space, at most the radius away.
  void pullTo(const engine::Vec2& point);
  void updatePos(float dt);
  static void fadeTo(engine::Node* node, std::uint8_t opacity);

  engine::Vec2 centre_;
  engine::Vec2 currentPoint_;
  float radius_ = 0.0f;
  int touchId_ = -1;
  engine::RefPtr<engine::Sprite> knob_;
  engine::RefPtr<engine::Sprite> base_;
  engine::RefPtr<engine::Sprite> arrow_;
};
