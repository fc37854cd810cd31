// The one short message of the game: a band with a line of text that slides in over whatever is
// on screen, stays a while, slides out and then runs an optional callback. Refusals and notices
// everywhere use it ("NEEDMONEY", features opened, hell chapters opened ...). A new message
// always replaces the one shown: the shown one vanishes at once and its callback is dropped.
//
// Read from "PromptDialog" (root class "PromptDialog"): the band "outScale9" (a nine-slice
// sprite whose width follows the text) and the text "contentLabel" (a label); the timeline
// "tlInto" brings the band in, "tlOut" takes it out of view. The toast lies on the running scene
// as the overlay "PopUpDialog" from its show until "tlOut" ends, then leaves the scene and runs
// the callback. A message with a delay waits for it off screen; a message that replaces it, or
// `destroy`, drops it for good. An empty text shows nothing: the toast on screen is taken off
// and the callback runs at once. A change of scene takes the toast away with the old scene
// without its callback; the next message puts it on the new one.
//
// Touches: with `blockTouches` every touch below is swallowed from the show until "tlOut" ends
// (with `releaseTouchesAtEnd`). The toast never hears the back key.
//
// Ownership: one process-wide instance, made on first use and retained for the life of the
// process (null, and made again at the next call, while its screen file cannot be read). GL
// thread only.
#pragma once

#include <functional>
#include <string>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/screenfile/CCBAnimationManagerDelegate.h"
#include "engine/ui/Label.h"
#include "engine/ui/Scale9Sprite.h"

class PopUpDialog : public Screen<PopUpDialog, DialogLayer>,
                    public engine::CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kFileName = "PromptDialog";
  static constexpr const char* kClassName = "PromptDialog";
  // The overlay name (and z-order) the toast takes on the running scene.
  static constexpr const char* kOverlayName = "PopUpDialog";
  static constexpr float kDefaultSeconds = 2.0f;
  // The width of the black outline around the text.
  static constexpr int kOutlineWidth = 2;

  CREATE_FUNC(PopUpDialog)
  static const Members& members();
  // The instance; null (logged) while its screen file cannot be read.
  [[nodiscard]] static PopUpDialog* getInstance();

  // Shows the text (already localised) for `showSeconds` between its in and out timelines,
  // after `delay` seconds when that is above 0. The callback (may be empty) runs when the
  // message is gone.
  void showMessage(const std::string& text, std::function<void()> callback = {},
                   float showSeconds = kDefaultSeconds, float delay = 0.0f,
                   bool blockTouches = false, bool releaseTouchesAtEnd = true,
                   const engine::Color3B& colour = engine::Color3B::WHITE);
  // Puts the stored message on the running scene and runs "tlInto".
  void showDialog(float elapsed);
  // Runs "tlOut".
  void playOutTimeLine(float elapsed);
  // Takes the toast off at once without running its callback; a message waiting for its delay
  // is dropped.
  void destroy();

  // The message of the current or last showing, and how it was asked to be shown.
  const std::string& getText() const { return text_; }
  float getShowSeconds() const { return showSeconds_; }
  const engine::Color3B& getColour() const { return colour_; }

  void completedAnimationSequenceNamed(const char* name) override;
  void onEnter() override;
  void onExit() override;

 protected:
  PopUpDialog() = default;

 private:
  // Ends the showing after "tlOut": the touch blocker goes (when asked), the toast leaves the
  // scene and the callback runs.
  void endMessage();
  // Fits the band to the text and paints the text.
  void paintText();

  engine::RefPtr<engine::Scale9Sprite> background_;
  engine::RefPtr<engine::Label> label_;
  float showSeconds_ = 0.0f;
  bool releaseTouchesAtEnd_ = true;
  std::string text_;
  engine::Color3B colour_ = engine::Color3B::WHITE;
  std::function<void()> doneCallback_;
  // The scheduler target of the delayed show: the toast itself waits off the scene, where its
  // own scheduled work is held, so the delay runs on a target of its own.
  char delayedShowTarget_ = 0;
};
