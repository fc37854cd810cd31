// The desktop host's run: prepares the package and writable folders, the clock and the random
// seed, launches the game, then runs the frame loop with a fixed step of 1/60 s, feeding the
// script's events before the frames they name and logging every change of the running scene
// and every start, stop and end of a sound.
// A fixed clock shows frame n at its start time plus n / 60 s (in whole milliseconds).
//
// The run ends after its frames, or after the frame in which the game asked the Java side to
// end the app (`Application::isExitRequested`), as the phone would close it; either way the
// databases are closed then, so that the next run finds the save file closed cleanly. A
// start-up that stopped on its failure screen still runs its frames, and then answers
// `kRunFailed`; from then on a developer's step of the script (`InputScript::isDeveloperStep`)
// is refused, since the game state it would reach was never made: one line says so and the
// run ends before that step. A developer's step the game refuses (a stage, section, screen,
// button, bullet kind or volley it does not know, a battle step while no battle runs) ends the
// run after its line with `kStepRefused`, as a bad script line does, so that automation never
// goes on from a state its script did not reach. A step that only finds nothing to act on (no
// enemy in sight) does not end it.
//
// A soak run (`--soak N`) plays N frames of random inputs (SoakPlayer) instead of a script and
// checks the game's rules after every frame (SoakInvariants); the first rule broken ends the
// run with `kRuleBroken`, its frame, the seed, the last inputs and a picture.
//
// Owns the game's application object for the run. Main thread (the game's GL thread) only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "FrameLog.h"
#include "HostOptions.h"
#include "InputScript.h"
#include "SceneSnapshots.h"
#include "ScreenGallery.h"
#include "ScriptedTouches.h"
#include "SoakInvariants.h"
#include "SoakPlayer.h"
#include "SoundLog.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Scene;
}

class HostRunner {
 public:
  static constexpr float kFrameStep = 1.0f / 60.0f;
  static constexpr int kTapTouchId = 0;
  // Each `hold` of the script presses its own touch, numbered from this one up, so that a tap
  // or another hold meanwhile does not lift it.
  static constexpr int kFirstHoldTouchId = 1;

  // Exit codes.
  static constexpr int kCleanRun = 0;
  // The game did not launch, or its start-up stopped.
  static constexpr int kRunFailed = 1;
  static constexpr int kCannotStart = 2;
  static constexpr int kStepRefused = 2;
  // A soak run found one of its rules broken.
  static constexpr int kRuleBroken = 3;

  HostRunner(const HostOptions& options, const InputScript& script);
  ~HostRunner();
  HostRunner(const HostRunner&) = delete;
  HostRunner& operator=(const HostRunner&) = delete;

  // Runs the whole session and answers the exit code.
  int run();

 private:
  [[nodiscard]] bool prepareFolders();
  [[nodiscard]] bool prepareClockAndSeed();
  // The stage of --stage once the start-up has run; false (logged) when it cannot be played.
  [[nodiscard]] bool startOptionStage();
  // ---- a soak run (--soak) ----
  void startSoak();
  // Plays the soak's random inputs of the frame; a refused one is only logged.
  void playSoakInputs(long frame);
  // False (reported) when the state after the frame breaks a rule.
  [[nodiscard]] bool checkSoakRules(long frame);
  void reportBrokenRule(long frame, const std::string& rule);
  void moveClockTo(long frame);
  long framesToRun() const;
  // Plays the script's events of the frame, advancing `next` past each one played; false
  // (logged) when start-up has stopped and `next` is a developer's step, which is not played,
  // or when the game refused the developer's step just played.
  [[nodiscard]] bool playEventsOf(long frame,
                                  std::vector<InputScript::Event>::const_iterator& next);
  // kRunFailed (logged) when the game's start-up stopped, else kCleanRun.
  int exitStatus() const;
  // False when the game refused the event, a developer's step (its line says why).
  [[nodiscard]] bool playEvent(const InputScript::Event& event);
  // The event as the script gives it: its command and its arguments.
  static std::string eventText(const InputScript::Event& event);
  static void pressBackKey();
  // Logs the state hash of the battle in play ("host: battle hash HEX"), or "none" outside one.
  void logBattleHash();
  // Moves a fixed clock on by the seconds, as a phone's clock set forward; refused (logged,
  // false) on the system clock.
  [[nodiscard]] bool moveClock(double seconds);
  // The developer's step `drop TABLE`: the drop table rolled at the character, logged.
  [[nodiscard]] bool drop(int table);
  // The developer step `sp N` (SkillPointsStep), with a line of the points it left.
  [[nodiscard]] bool addSkillPoints(float points);
  // The `skin ID` step: owns and wears the skin for the next battle; false when refused.
  [[nodiscard]] bool wearSkin(int skinId);
  // The `shoot` step: one shot of the kind by the character or the nearest visible enemy.
  [[nodiscard]] bool shoot(const std::vector<std::string>& arguments);
  // The `strike DAMAGE` step (EnemyStriker): the nearest visible enemy takes a gun hit of the
  // character's, logged.
  [[nodiscard]] bool strike(int damage);
  // The `volley ID` step (EnemyVolleyStep): the nearest visible enemy fires the volley row,
  // logged.
  [[nodiscard]] bool volley(int volleyId);
  // Hands a native call of the Java side to the game: the native's name, then its arguments
  // as texts. It runs at the start of the frame's step.
  void deliverNative(const std::vector<std::string>& arguments);
  // Makes the request a buy, video or share button makes ("pay SDK_ID PAY_TYPE", "video",
  // "share"); its result, when the Java side answers, is written to the log. "ammo" opens the
  // buy prompt that a gun out of bullets opens in battle; a purchase through it is logged.
  void request(const std::vector<std::string>& arguments);
  // The battle's ammunition offer on the running scene; `bought` runs when it is bought.
  void openAmmoPrompt(const std::function<void()>& bought);
  // A touch that goes down and up at one point of the design screen.
  static void tap(float x, float y);
  // A touch that goes down at one point of the design screen now, on its own touch id, and is
  // lifted there before the frame `liftFrame`.
  void hold(float x, float y, long liftFrame);
  // Lifts the held touches due before this frame.
  void liftHeldTouches(long frame);
  // The developer's press of a button the battle screen does not show yet (`press jump`) and
  // the release of a held one (`release fire`): refused with a line outside a battle or for a
  // name no such button has.
  [[nodiscard]] bool press(const std::string& name);
  [[nodiscard]] bool release(const std::string& name);
  // The developer step `equip SLOT GUN BULLETS` (GunEquipper), with a line of what it did.
  [[nodiscard]] bool equip(int slot, int gunId, int bullets);
  void reportSceneChange();
  static std::string describe(const engine::Scene* scene);

  const HostOptions& options_;
  const InputScript& script_;
  FrameLog log_;
  SoundLog soundLog_{log_};
  AppDelegate app_;
  SceneSnapshots snapshots_;
  ScreenGallery gallery_;
  engine::RefPtr<engine::Scene> shownScene_;

  struct HeldTouch {
    int id = 0;
    engine::Vec2 point;
    long liftFrame = 0;
  };
  std::vector<HeldTouch> heldTouches_;
  int nextHoldTouchId_ = kFirstHoldTouchId;
  ScriptedTouches scriptedTouches_;
  bool stepRefused_ = false;
  bool optionStageStarted_ = false;
  std::optional<SoakPlayer> soak_;
  SoakInvariants soakRules_;
  bool ruleBroken_ = false;
};
