// The battle's fire button: a ring (the background, tag kBackgroundTag) with a face, that keeps
// the character firing while it is held and, when the character aims by hand, aims its arm.
//
// Touches: while active, the button sees every touch (an all-at-once listener that claims
// none) and takes the first that goes down inside the ring's box while it tracks none. Taking
// it: the pull point follows the touch (within the radius of the ring's centre), the battle
// holds fire with the fire operation given at creation (`GameService::holdFire`: every frame
// on the battle's controller, and only while a battle runs unpaused), the face and the ring
// are tinted grey and one of the six "ptgj" click effects plays (none while all six play).
// Moving the tracked touch moves the pull point and, in hand-aim mode, turns the arm to
// `armAngle` of the touch's height. Lifting it, or the system cancelling it, wherever the
// touch then is, stops the firing, untints the button and puts the arm back to automatic
// aim; so does the button's leaving the screen while held, so the firing never outlives it.
//
// Every frame the face moves half way to the pull point while the character aims by hand; it
// sits at the button's origin otherwise (or without a character).
//
// Follow mode (a floating button) as the joystick's: centred on its origin, the face and the
// ring hidden at rest, moved to the first touch taken and shown while it is held.
//
// Ownership: reference counted like every node; it holds its pictures and click effects. Its
// touch listener leaves the dispatcher with it. GL thread only.
#pragma once

#include <vector>

#include "GameUI/Layer/Battle/StickTouches.h"
#include "Service/Game/BattleJoystick.h"
#include "Service/Game/GameService.h"
#include "engine/armature/Armature.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Sprite.h"

class UserRole;

class GameButton : public engine::Layer, private StickTouches::Handler {
 public:
  // The controller operation run every frame while the button is held.
  using FireSelector = void (GameService::*)(float);

  static constexpr int kBackgroundTag = 88;
  static constexpr int kClickEffectCount = 6;
  static constexpr int kClickEffectZOrder = 1;
  static constexpr const char* kClickEffectFile = "armature/ui/ptgj.ExportJson";
  static constexpr const char* kClickEffectName = "ptgj";
  static constexpr int kNoTouch = StickTouches::kNoTouch;
  // The arm turns this many degrees per unit of the touch's height below the centre.
  static constexpr float kArmDegreesPerUnit = 0.618f;
  static const engine::Size kButtonSize;
  static const engine::Color3B kHighlightTint;

  // A button centred on `centre` (the origin in follow mode), its pull held within `radius`,
  // showing `face` over `background` and running `fire` while held; active, autoreleased.
  // Null when a picture or the fire operation is missing. A missing click effect armature is
  // logged and the button works without effects.
  [[nodiscard]] static GameButton* GameButtonWithCenter(const engine::Vec2& centre, float radius,
                                                        engine::Sprite* face,
                                                        engine::Sprite* background, bool follow,
                                                        FireSelector fire);

  // The arm's angle in degrees for a touch at `touchY` on a button centred at `centreY`:
  // (centreY - touchY) * kArmDegreesPerUnit, above 90 held at 90, below -90 made 270 and any
  // other negative angle turned into its positive equal (+ 360).
  static float armAngle(float touchY, float centreY);

  // Turns the touches and the per-frame face step on / off; nothing when already so. Turning
  // them off lets go of a held touch as its lift would.
  void Active();
  void Inactive();
  [[nodiscard]] bool isActive() const { return listener_ != nullptr; }

  // The pull's direction and length, as the joystick answers them.
  float getDirection() const;
  float getVelocity() const;

  // Tints the face and the ring grey, or back to white.
  void setHighlighted(bool highlighted);
  [[nodiscard]] bool isHighlighted() const { return highlighted_; }
  // Shows and plays the first click effect not playing; nothing when all play.
  void playClickEffect();

  [[nodiscard]] bool isFollow() const { return follow_; }
  int getTouchId() const { return touchId_; }
  const engine::Vec2& getCentre() const { return centre_; }
  float getRadius() const { return radius_; }
  const engine::Vec2& getCurrentPoint() const { return currentPoint_; }
  [[nodiscard]] engine::Sprite* getFace() const { return face_.get(); }
  [[nodiscard]] engine::Sprite* getBackground() const { return background_.get(); }
  const std::vector<engine::RefPtr<engine::Armature>>& getClickEffects() const {
    return clickEffects_;
  }

  void onExit() override;

 protected:
  GameButton() = default;

 private:
  [[nodiscard]] bool initWithCenter(const engine::Vec2& centre, float radius, engine::Sprite* face,
                                    engine::Sprite* background, bool follow, FireSelector fire);
  void makeClickEffects();
  void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
  void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
  void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
  [[nodiscard]] engine::Touch* trackedTouch(const std::vector<engine::Touch*>& touches) const;
  // Takes the touch at the point of the button's space.
  void press(int touchId, const engine::Vec2& point);
  // The held touch's end: firing stops, the button and the arm go back to rest.
  void letGo();
  // The centre of the ring's box, in the button's space.
  engine::Vec2 ringCentre() const;
  void showFloating(bool shown);
  void updatePos(float dt);
  // The battle's character while it aims by hand, else null.
  [[nodiscard]] static UserRole* handAimingRole();

  engine::Vec2 centre_;
  engine::Vec2 currentPoint_;
  float radius_ = 0.0f;
  bool follow_ = false;
  bool highlighted_ = false;
  int touchId_ = kNoTouch;
  FireSelector fire_ = nullptr;
  engine::RefPtr<engine::Sprite> face_;
  engine::RefPtr<engine::Sprite> background_;
  engine::RefPtr<engine::EventListener> listener_;
  std::vector<engine::RefPtr<engine::Armature>> clickEffects_;
};
