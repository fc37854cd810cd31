// A small self-expiring node that marks a sound name (its node name) as recently played:
// entering it, which `createSoundObject` does at once without a scene, starts a one-shot timer
// of 0.2 s, after which the object hands itself to its callback; leaving it stops the timer.
//
// Owned through reference counting: `createSoundObject` answers it autoreleased, and whoever
// keeps it holds a reference. Before the callback runs the object hands one more reference to
// the autorelease pool, so the callback may drop the last reference it holds. GL thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

class SoundObject : public engine::Node {
 public:
  static constexpr float kLifeSeconds = 0.2f;
  using Callback = std::function<void(SoundObject* object)>;

  // A new object named after the sound, already entered; null when it cannot be made.
  [[nodiscard]] static SoundObject* createSoundObject(const std::string& name);

  void setCallback(Callback callback) { callback_ = std::move(callback); }

  void onEnter() override;
  void onExit() override;

 private:
  SoundObject() = default;

  // The end of the timer: hands the object to its callback.
  void destoryObject(float);

  Callback callback_;
};
