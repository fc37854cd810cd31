// The one short message of the game: a line of text shown over whatever is on screen for a
// while, after which an optional callback runs. A new message always replaces the one shown
// (its callback is dropped). Refusals and notices everywhere use it ("NEEDMONEY", features
// opened, hell chapters opened ...).
//
// The toast keeps what it was asked to show (text, time, colour, touch blocking) and lies on
// the running scene as the overlay "PopUpDialog" from the show until the message time ends.
//
// Ownership: one process-wide instance, made on first use and retained for the life of the
// process; it leaves the scene graph with its scene and is added to the next running scene by
// the next message. GL thread only.
#pragma once

#include <functional>
#include <string>

#include "GameUI/Layer/DialogLayer.h"
#include "engine/base/Types.h"

class PopUpDialog : public DialogLayer {
 public:
  static constexpr float kDefaultSeconds = 2.0f;

  CREATE_FUNC(PopUpDialog)
  static PopUpDialog* getInstance();

  // Shows the text (already localised) for `showSeconds`, after `delay` seconds when that is
  // above 0. With `blockTouches` every touch below is swallowed while it shows; with
  // `releaseTouchesAtEnd` that ends with the message. The callback (may be empty) runs when the
  // message is gone. An empty text shows the previous text again.
  void showMessage(const std::string& text, std::function<void()> callback = {},
                   float showSeconds = kDefaultSeconds, float delay = 0.0f,
                   bool blockTouches = false, bool releaseTouchesAtEnd = true,
                   const engine::Color3B& colour = engine::Color3B::WHITE);
  // Takes the toast off at once without running its callback; a message waiting for its delay
  // is dropped.
  void destroy();

  // The message of the current or last showing, and how it was asked to be shown.
  const std::string& getText() const { return text_; }
  float getShowSeconds() const { return showSeconds_; }
  const engine::Color3B& getColour() const { return colour_; }

 protected:
  PopUpDialog() = default;

 private:
  void showDialog(float elapsed);
  void endMessage(float elapsed);

  float showSeconds_ = 0.0f;
  bool releaseTouchesAtEnd_ = true;
  std::string text_;
  engine::Color3B colour_ = engine::Color3B::WHITE;
  std::function<void()> doneCallback_;
};
