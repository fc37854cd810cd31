// The two overlays a tutorial step shows, as the tutorial runner drives them: the pointing hand
// over a rectangle of the screen (`GuideHand`) and the line of dialogue at the screen's edge
// (`GuideTalk`), and the maker of both (`GuideOverlays`). The user interface implements them
// (its guide and talk dialogs) and registers the maker at start-up; the runner, a service,
// reaches the dialogs only through these faces. With no maker registered a step shows nothing
// and is still counted.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include "Util/RegisteredPresenter.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}  // namespace engine

class GuideHand {
 public:
  virtual ~GuideHand() = default;

  // Puts the hand at `position` (world space), keeps the highlighted rectangle (world space)
  // and the two touch rules, and turns the hand to `rotation` degrees.
  virtual void initGuide(const engine::Vec2& position, const engine::Rect& rect, bool lockRange,
                         bool autoNext, float rotation) = 0;
  // Runs the hand's timeline of that number.
  virtual void playTimeLine(int number) = 0;
  // Shows the hand with its touch rules in force.
  virtual void showHand() = 0;
  // Hides the hand; its touch rules no longer apply.
  virtual void hideHand() = 0;
};

class GuideTalk {
 public:
  virtual ~GuideTalk() = default;

  // Shows the `TalkInfo` line of that id; with `tapAdvances` a tap on it moves on, otherwise
  // touches pass through to the screen.
  virtual void showLine(int lineId, bool tapAdvances) = 0;
  // Hides the line; it takes no touches.
  virtual void hideLine() = 0;
};

class GuideOverlays : public RegisteredPresenter<GuideOverlays> {
 public:
  virtual ~GuideOverlays() = default;

  // A new hand overlay (a node that is a `GuideHand`), autoreleased and not yet added; null
  // when it cannot be made.
  [[nodiscard]] virtual engine::Node* makeHand() = 0;
  // A new talk overlay (a node that is a `GuideTalk`), autoreleased and not yet added; null
  // when it cannot be made.
  [[nodiscard]] virtual engine::Node* makeTalk() = 0;
};
