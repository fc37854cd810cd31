// The logo screen, the first scene of the game: a plain layer (no screen file, no back-key
// handling) that shows the logo pictures of the property "logos" one after the other and then
// runs the start-up sequence that opens the databases and leads on to the first run's tutorial
// battle or the start screen.
//
// Logos: "logos" holds entries "picture,seconds" separated by ";" (empty entries dropped). Each
// entry clears the layer, shows its picture at the centre when the name contains ".png" (any
// other name shows nothing but still waits) and waits its seconds (a missing, negative or
// unreadable number waits 0 s). With "code_type" 3 or 5 no logo is shown and the start-up
// sequence begins after 1 s; otherwise it begins right after the last logo.
//
// Start-up sequence (`onReplace`): the online switch values are requested, then the play-time
// count starts (`RankList::inGame`, the first database access). When the databases cannot be opened
// the failure is logged and shown on this screen, and the sequence stops there. Otherwise: the
// per-row class names, the achievement index, the save migration while one is due, the sound
// preload, then the tutorial check: the first run starts the tutorial battle of stage 0-0-0, every
// other run replaces the scene with the start screen.
//
// Owned through reference counting: `create` answers it autoreleased, its scene retains it.
// GL thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

class LogoLayer : public engine::Layer {
 public:
  static constexpr const char* kName = "LogoLayer";
  // The name of the label that shows a start-up failure.
  static constexpr const char* kFailureLabelName = "startFailure";
  static constexpr const char* kFailureText = "The game data could not be opened.";
  // The tutorial that a first run starts.
  static constexpr int kFirstGuide = 1;

  // A new logo screen initialised with `init(0)`, autoreleased; null (logged) when it cannot
  // be set up.
  [[nodiscard]] static LogoLayer* create();

  using engine::Layer::init;
  // The engine layer's set-up, then the logo sequence is scheduled. The integer is ignored.
  [[nodiscard]] virtual bool init(int unused);
  void onEnter() override;

  // Shows the next logo entry, or after the last schedules `onReplace`.
  void showBg();
  // The start-up sequence.
  void onReplace();

  // The entries of "logos" and the index of the next one to show.
  const std::vector<std::string>& getItems() const { return items_; }
  std::uint32_t getCount() const { return count_; }

 protected:
  LogoLayer() = default;

 private:
  // Shows the text on this screen (centred label) and logs the reason.
  void showFailure(const std::string& reason);
  // Runs the save migration while one is due and logs the version reached.
  static void migrateSave();
  // The first run's tutorial battle; false when its stage is missing (logged).
  [[nodiscard]] static bool startTutorial();
  void showStartScreen();

  std::vector<std::string> items_;
  std::uint32_t count_ = 0;
};
