// The host's random player for a soak run: frame after frame it picks the inputs a person and
// the phone's Java side might make, as events of the input script, so that the runner plays
// them exactly as it plays a script and the log shows each one. Most frames get none, so that
// the game has time to answer. The inputs it picks from:
// - taps, mostly at the middle of an enabled, shown button of the running scene (found in the
//   scene's tree as it is now), some anywhere on the design screen; while the quit dialog is
//   open only the back key that closes it, since its "Quit" would end the app and the run;
// - in a battle: joystick drags, the battle's buttons pressed and released (pressed only while
//   the battle is not paused: a paused battle's dialog covers them), the fire button held for a
//   while, and rarely a win or a loss at once (the developer's `outcome`);
// - the back key; the app sent to the background, and back to the foreground a little later;
// - the Java side's answers at random moments: purchases paid or failed, videos watched or
//   not, shares done or failed, resource packs downloaded or not;
// - now and then a developer's start of a stage of the package (one whose first map section
//   exists), so that every kind of stage is played.
// The same seed gives the same inputs for the same scenes, so a run replays exactly. It keeps
// the last inputs it gave, for the report of a broken rule. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "InputScript.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class SoakPlayer {
 public:
  // How many of the last inputs `recentInputs` keeps.
  static constexpr std::size_t kRecentInputs = 50;
  // The stages it may start: each a `CrossInfo` id whose first section's map the package has.
  SoakPlayer(std::uint32_t seed, std::vector<int> stages);

  // The inputs to play before this frame's step, often none.
  std::vector<InputScript::Event> inputsFor(long frame);
  // The last inputs given, oldest first, each as its script line.
  const std::deque<std::string>& recentInputs() const { return recent_; }

  // The ids of the stages the package can play (StageStarter::isPlayable).
  static std::vector<int> playableStages();

 private:
  // The lifts of the drags whose end has come.
  void liftEndedDrags(long frame, std::vector<InputScript::Event>& events);
  void pickInput(long frame, std::vector<InputScript::Event>& events);
  void pickBattleInput(long frame, std::vector<InputScript::Event>& events);
  void pickAnswer(long frame, std::vector<InputScript::Event>& events);
  void tapButton(long frame, std::vector<InputScript::Event>& events);
  void add(std::vector<InputScript::Event>& events, long frame, InputScript::Command command,
           std::vector<std::string> arguments);
  [[nodiscard]] static bool quitDialogShown();
  [[nodiscard]] bool chance(double share);
  [[nodiscard]] int below(int count);
  // The middles of the enabled buttons shown in the tree under the node, in design space.
  static void collectButtons(const engine::Node* node, std::vector<engine::Vec2>& middles);

  std::mt19937 random_;
  std::vector<int> stages_;
  std::deque<std::string> recent_;
  long foregroundAt_ = -1;   // while in the background: the frame it comes back
  long fireReleaseAt_ = -1;  // while the fire button is held: the frame it is released
  int nextTouchId_ = 10;     // the drags' own touch ids, apart from the taps' and holds'
  std::vector<std::pair<long, int>> dragLifts_;  // (frame, touch id) of each drag's lift
};
