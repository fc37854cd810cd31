// The cool-down cover of an item button (the blood bag's, the grenade's): a grey-tinted copy of
// the button's picture under a radial progress that empties, in reverse, over the cool-down, and
// a count-down of the seconds left in its middle ("%.0f" above 1 s, "%.1f" below, or "mm:ss" in
// time mode).
//
// While a cool-down runs (the progress above 0 %) the cover swallows the touches that begin
// on it, so the button below takes no press; at rest it lets every touch through. A cover of
// total 0 has no cool-down: it shows no count-down, never blocks, and its finished callback
// runs with the next frame of `useSkill`.
//
// `pause` and `resume` stop and go on with the count-down (the progress and the text) and leave
// the touches alone. Ownership: reference counted like every node; it holds its cover, its
// progress and its label. GL thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Sprite.h"

class CDLayer : public engine::Layer {
 public:
  // The dictionary text naming the count-down's system font.
  static constexpr const char* kFontKey = "FONTSNAME0";
  static const engine::Color3B kCoverTint;

  // A cover of the picture for cool-downs of `totalMillis` (0: none), running `onFinished`
  // (may be empty) when one ends; autoreleased. Null when the picture cannot be made.
  [[nodiscard]] static CDLayer* create(const std::string& picture, int totalMillis,
                                       std::function<void()> onFinished, bool timeMode);

  // Starts a full cool-down; during one it starts again from full.
  void useSkill();
  // Starts a cool-down of that many milliseconds.
  void setRestTime(int millis);
  // Whether a cool-down runs (and touches on the cover are blocked).
  [[nodiscard]] bool isCooling() const;

  void pause() override;
  void resume() override;

  int getTotal() const { return total_; }
  [[nodiscard]] bool isTimeMode() const { return timeMode_; }
  [[nodiscard]] engine::Label* getTimeLabel() const { return timeLabel_.get(); }
  [[nodiscard]] engine::Sprite* getCover() const { return cover_.get(); }
  [[nodiscard]] engine::ProgressTimer* getProgress() const { return progress_.get(); }

 protected:
  CDLayer() = default;

 private:
  [[nodiscard]] bool init(const std::string& picture, int totalMillis,
                          std::function<void()> onFinished, bool timeMode);
  void blockTouchesWhileCooling();
  // The count-down's end: the text hides and the finished callback runs.
  void finish();

  int total_ = 0;
  bool timeMode_ = false;
  std::function<void()> onFinished_;
  engine::RefPtr<engine::Sprite> cover_;
  engine::RefPtr<engine::ProgressTimer> progress_;
  engine::RefPtr<engine::Label> timeLabel_;
};
