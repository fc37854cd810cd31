// Small pieces the endless, hidden-section and world-boss result dialogs share: a label that
// counts up from 0, the touch-to-continue hint that blinks, the share button taken away, and
// the gift pack offered as a lost run's result shows.
//
// Every function takes what it changes and does nothing for null. GL thread only.
#pragma once

namespace engine {
class ControlButton;
class Label;
class Node;
}  // namespace engine

namespace ResultDialogParts {

// The seconds of every count-up of the result dialogs.
constexpr float kCountSeconds = 3.0f;

// Counts the label up from 0 to `value` in kCountSeconds.
void countUp(engine::Node* label, int value);
// Fades the node out and in again, one second each, for ever.
void blinkForever(engine::Node* node);
// The share button fully transparent and disabled.
void disableShare(engine::ControlButton* share);
// The share button taken away when the property "show_share" is 0.
void hideShareWhenSwitchedOff(engine::ControlButton* share);
// The timed gift pack (kind 11) when its switch is on and either rewarded videos are played
// ("playVedio") or the timed pack is due and gift offers are shown.
void offerTimedGift();

}  // namespace ResultDialogParts
