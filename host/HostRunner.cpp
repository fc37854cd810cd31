/*
 * Launches the game, plays scripted, random and command-line input into it frame by frame, and
 * turns what happened into an exit status. Folders, clock and seed are set before the launch;
 * after it, each turn of the loop moves the clock, ends touches that are due, plays the inputs,
 * and only then lets the engine run one frame. Scripted and random input share one dispatcher,
 * whose false result means the game refused the step. A refusal ends a scripted run but not a
 * soak. The reasons for stopping early are kept in flags that outlive the loop, and the exit
 * status is worked out from them at the end.
 */
#include "HostRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "BulletShooter.h"
#include "DeveloperButtons.h"
#include "EnemyStriker.h"
#include "EnemyVolleyStep.h"
#include "GameUI/Layer/Tips/PublicDialog.h"
#include "GunEquipper.h"
#include "OutcomeStep.h"
#include "PropDropper.h"
#include "RedeemCodeStep.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/BattleStateHash.h"
#include "Service/Game/GameService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/WorldMessageManager.h"
#include "Service/Updata/DownloadResService.h"
#include "SkillPointsStep.h"
#include "SkinStep.h"
#include "StageStarter.h"
#include "StickStep.h"
#include "TextEntryStep.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "Util/SceneManager.h"
#include "Util/TimeUtil.h"
#include "engine/base/FileUtils.h"
#include "engine/events/EventDispatcher.h"
#include "engine/jni/NativeRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

// The diamonds of the battle's ammunition offer.
constexpr int kAmmoPrice = 20;

// The engine takes relative search paths from the package root, so the folders it is given
// must not depend on the working folder.
std::string absolutePath(const std::string& path) {
  // The error-code overload reports failure without throwing, and then the path is returned as it
  // was given. lexically_normal works on the text alone: "a/../b" loses its detour without the
  // disk being read, so symbolic links are not resolved.
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

}  // namespace

HostRunner::HostRunner(const HostOptions& options, const InputScript& script)
    : options_(options),
      script_(script),
      snapshots_(options.snapshotDir(), options.snapshotEvery()) {
  log_.setLeastLevel(options.logLevel());
}

// Out of line: the shown scene's class is complete only here.
HostRunner::~HostRunner() = default;

int HostRunner::run() {
  // The three steps stop at the first failure, and nothing has been launched by then, so there is
  // nothing to close on this return.
  if (!prepareFolders() || !prepareClockAndSeed() || !snapshots_.prepare())
    return kCannotStart;
  if (!app_.launch()) {
    log_.write("host: the game did not launch");
    return kRunFailed;
  }
  const long frames = framesToRun();
  if (options_.soakFrames() > 0)
    startSoak();
  // This cursor only moves forward, and an event is played only when its frame equals the current
  // one. The events must therefore be in frame order: one with an earlier frame than the loop has
  // reached would hold back all those behind it.
  auto nextEvent = script_.events().begin();
  engine::Director* director = engine::Director::getInstance();
  long frame = 0;
  while (frame < frames) {
    log_.setFrame(frame);
    // The clock moves before any input is played, so the steps of a frame and the engine's own
    // update see the same time. Touches that are due end before new events are played, so a finger
    // lifted in this frame is up before another goes down.
    moveClockTo(frame);
    liftHeldTouches(frame);
    scriptedTouches_.advance(frame);
    // Leaving here skips the main loop, so a frame whose step was refused is neither run nor
    // counted.
    if (!startOptionStage() || !playEventsOf(frame, nextEvent))
      break;
    if (soak_)
      playSoakInputs(frame);
    director->mainLoop(kFrameStep);
    reportSceneChange();
    snapshots_.afterFrame(frame, log_);
    if (soak_ && !checkSoakRules(frame))
      break;
    // Counted before the exit request is looked at, because the main loop has already run this
    // frame.
    ++frame;
    if (app_.isExitRequested()) {
      log_.write("host: the game asked the Java side to end the app; the run ends here");
      break;
    }
  }
  // Events are left over when the frames run out before the script does, or when the loop was left
  // early. Only the frame of the first one is named.
  if (nextEvent != script_.events().end()) {
    log_.write("host: the script's events from frame " + std::to_string(nextEvent->frame) +
               " on were not played");
  }
  // The closing check is skipped once a rule has been broken, so the first breach stays the one
  // reported. It has to come before exitStatus(), because reportBrokenRule() sets the flag read
  // there.
  if (soak_ && !ruleBroken_) {
    const std::string broken = SoakInvariants::atEnd();
    if (!broken.empty())
      reportBrokenRule(frame, broken);
  }
  log_.write("host: ran " + std::to_string(frame) +
             " frames; running scene: " + describe(director->getRunningScene()));
  // The ways out of the loop are breaks, not returns, so that all of them reach this close.
  DataBaseService::closeAtExit();
  return exitStatus();
}

// The order of the tests is the order of precedence: a broken rule hides a refused step, and a
// refused step hides a failed start-up. The start-up failure is logged only when it decides the
// status.
int HostRunner::exitStatus() const {
  if (ruleBroken_)
    return kRuleBroken;
  if (stepRefused_)
    return kStepRefused;
  if (!app_.hasStartFailed())
    return kCleanRun;
  log_.write("host: start-up stopped (" + app_.getStartFailure() + "); exit status " +
             std::to_string(kRunFailed));
  return kRunFailed;
}

bool HostRunner::prepareFolders() {
  std::error_code error;
  const std::string resources = options_.packageDir() + "/Resources";
  // With the error code passed in, a folder that cannot be examined counts as missing instead of
  // throwing.
  if (!std::filesystem::is_directory(resources, error)) {
    std::fprintf(stderr, "grimwarden: no package at %s (its folder \"Resources/\" is missing)\n",
                 options_.packageDir().c_str());
    return false;
  }
  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setPackageRoot(absolutePath(options_.packageDir()));
  // With no folder given, the engine's writable path is left untouched.
  if (options_.writableDir().empty())
    return true;
  // The folder is made from the path as given, and only once that has worked does the engine
  // receive the absolute form. A failure therefore leaves the writable path unchanged.
  if (!files->createDirectory(options_.writableDir())) {
    std::fprintf(stderr, "grimwarden: cannot make the writable folder %s\n",
                 options_.writableDir().c_str());
    return false;
  }
  files->setWritablePath(absolutePath(options_.writableDir()));
  return true;
}

// An empty text means the option was not given and skips its setter. Each condition also does the
// work: the setter on its right side applies the value and answers false when it cannot read the
// text, so these calls must not be dropped as mere checks.
bool HostRunner::prepareClockAndSeed() {
  if (!options_.clockText().empty() && !GameClock::setFixedFromText(options_.clockText())) {
    std::fprintf(stderr,
                 "grimwarden: --clock \"%s\" is neither seconds since the epoch nor "
                 "\"YYYY-MM-DD HH:MM:SS\"\n",
                 options_.clockText().c_str());
    return false;
  }
  if (!options_.seedText().empty() && !GameRandom::seedFromText(options_.seedText())) {
    std::fprintf(stderr,
                 "grimwarden: --seed needs a whole number from 0 to 4294967295, not "
                 "\"%s\"\n",
                 options_.seedText().c_str());
    return false;
  }
  return true;
}

// True means the run goes on, which covers no stage asked for, a stage already started, and one
// still waiting for the start-up. It is called every frame until the conditions hold; false comes
// only from a refused start.
bool HostRunner::startOptionStage() {
  // A battle loading at launch (a new save's tutorial) is let finish before it is left.
  if (options_.stageId() < 0 || optionStageStarted_ || !StageStarter::isStartUpDone() ||
      StageStarter::isLoading())
    return true;
  // Set before the attempt, so the stage is tried once whatever the result.
  optionStageStarted_ = true;
  const std::string id = std::to_string(options_.stageId());
  log_.write("host: --stage " + id);
  if (StageStarter::start(static_cast<int>(options_.stageId())))
    return true;
  log_.write("host: the package cannot play stage " + id +
             " (no such stage, or no map of its first section); the run ends here with exit "
             "status " +
             std::to_string(kStepRefused));
  stepRefused_ = true;
  return false;
}

void HostRunner::startSoak() {
  const std::vector<int> stages = SoakPlayer::playableStages();
  // The random player takes the game's own seed, so the single number logged below describes both
  // the play and the game's random source.
  soak_.emplace(GameRandom::getSeed(), stages);
  soakRules_.start();
  log_.write("host: soak of " + std::to_string(options_.soakFrames()) + " frames, seed " +
             std::to_string(GameRandom::getSeed()) + ", " + std::to_string(stages.size()) +
             " playable stages");
}

void HostRunner::playSoakInputs(long frame) {
  // These events go straight to playEvent(), not through playEventsOf(), so a refusal here leaves
  // stepRefused_ alone and does not affect the exit status.
  for (const InputScript::Event& event : soak_->inputsFor(frame)) {
    // A random step the game refuses (a press as the battle ends) is part of the play.
    static_cast<void>(playEvent(event));
  }
}

bool HostRunner::checkSoakRules(long frame) {
  // The rules answer with text: empty when all of them hold, otherwise a description of the broken
  // one. It runs after the main loop, so it judges the state the frame left behind.
  const std::string broken = soakRules_.afterFrame();
  if (broken.empty())
    return true;
  reportBrokenRule(frame, broken);
  return false;
}

// soak_ must hold a player, because its recent inputs are read below; both callers test that
// first. The seed goes into the message so that the failing run can be started again with the same
// one.
void HostRunner::reportBrokenRule(long frame, const std::string& rule) {
  ruleBroken_ = true;
  log_.write("host: soak: a rule is broken after frame " + std::to_string(frame) + ": " + rule +
             " (seed " + std::to_string(GameRandom::getSeed()) + ")");
  log_.write("host: soak: the last inputs, oldest first:");
  for (const std::string& input : soak_->recentInputs()) log_.write("host: soak:   " + input);
  const std::string folder = !options_.snapshotDir().empty()
                                 ? options_.snapshotDir()
                                 : engine::FileUtils::getInstance()->getWritablePath();
  // A separate writer is used because snapshots_ has no folder when no snapshot folder was given;
  // the picture then goes to the writable path.
  SceneSnapshots(folder, 1).writeMark(frame, log_);
}

// Does nothing on the system clock, or on frame 0, which begins at the start time itself.
void HostRunner::moveClockTo(long frame) {
  if (frame == 0 || !GameClock::isFixed())
    return;
  // Each frame advances by the difference of two rounded-down start times, not by a fixed 16 ms.
  // Frames 1, 2 and 3 start at 16, 33 and 50 ms, so the steps are 16, 17 and 17, and 60 frames add
  // up to exactly 1000 ms with no drift. Because it adds a difference and does not set the time, a
  // jump made by the clock step is kept.
  const auto frameStart = [](long n) { return static_cast<int64_t>(n) * 1000 / 60; };
  GameClock::advanceMillis(frameStart(frame) - frameStart(frame - 1));
}

// The first source that applies wins: the soak length, then --frames, then the script's need, then
// the default. A frame count of 0 counts as given, since only a negative value means absent. A
// --frames shorter than the script cuts it off, and run() then reports the rest.
long HostRunner::framesToRun() const {
  if (options_.soakFrames() > 0)
    return options_.soakFrames();
  if (options_.frames() >= 0)
    return options_.frames();
  if (!script_.events().empty())
    return script_.framesNeeded();
  return HostOptions::kDefaultFrames;
}

// Plays the events of this frame in script order and leaves the caller's cursor on the first one
// not yet played. False ends the run.
bool HostRunner::playEventsOf(long frame, std::vector<InputScript::Event>::const_iterator& next) {
  for (; next != script_.events().end() && next->frame == frame; ++next) {
    // stepRefused_ stays unset here, so exitStatus() reports the failed start-up and not a refused
    // step. The cursor stays put as well, so this step is among those logged as not played.
    if (app_.hasStartFailed() && InputScript::isDeveloperStep(next->command)) {
      log_.write("host: the developer's step \"" + eventText(*next) +
                 "\" is refused: start-up has stopped, so there is no game state for it; the "
                 "run ends here");
      return false;
    }
    if (!playEvent(*next)) {
      log_.write("host: the game refused the developer's step \"" + eventText(*next) +
                 "\"; the run ends here with exit status " + std::to_string(kStepRefused));
      stepRefused_ = true;
      // The refused step was tried, so it is passed over; otherwise run() would also list it among
      // the events that were not played. If it was the last event, no such line appears.
      ++next;
      return false;
    }
  }
  return true;
}

std::string HostRunner::eventText(const InputScript::Event& event) {
  std::string text = InputScript::commandName(event.command);
  for (const std::string& argument : event.arguments) text += " " + argument;
  return text;
}

// A case that breaks reaches the final return and counts as done; a refusal returns false after
// logging its reason. The number conversions throw on malformed text and the arguments are indexed
// without a check, so an event must arrive with the right count and form of arguments for its
// command.
bool HostRunner::playEvent(const InputScript::Event& event) {
  log_.write("host: " + eventText(event));
  switch (event.command) {
    case InputScript::Command::kBackground:
      app_.applicationDidEnterBackground();
      break;
    case InputScript::Command::kForeground:
      app_.applicationWillEnterForeground();
      break;
    case InputScript::Command::kBack:
      pressBackKey();
      break;
    case InputScript::Command::kTap:
      tap(std::stof(event.arguments[0]), std::stof(event.arguments[1]));
      break;
    case InputScript::Command::kSnapshot:
      snapshots_.writeMark(event.frame, log_);
      break;
    case InputScript::Command::kNative:
      deliverNative(event.arguments);
      break;
    case InputScript::Command::kRequest:
      request(event.arguments);
      break;
    case InputScript::Command::kScreen:
      if (gallery_.open(event.arguments.front()))
        break;
      log_.write("host: the screen " + event.arguments.front() + " could not be opened");
      return false;
    case InputScript::Command::kStage:
      if (StageStarter::start(std::stoi(event.arguments.front())))
        break;
      // start() gives the same false for both reasons, so the loading state is asked afterwards to
      // choose the message.
      log_.write(StageStarter::isLoading()
                     ? "host: stage " + event.arguments.front() + " is refused while a battle loads"
                     : "host: the package cannot play stage " + event.arguments.front() +
                           " (no such stage, or no map of its first section)");
      return false;
    case InputScript::Command::kSection:
      if (StageStarter::enterSection(std::stoi(event.arguments.front())))
        break;
      log_.write("host: no battle runs, or there is no section " + event.arguments.front());
      return false;
    case InputScript::Command::kDrop:
      return drop(std::stoi(event.arguments.front()));
    case InputScript::Command::kHash:
      logBattleHash();
      break;
    case InputScript::Command::kHold:
      hold(std::stof(event.arguments[0]), std::stof(event.arguments[1]),
           InputScript::holdEndFrame(event));
      break;
    case InputScript::Command::kPress:
      return press(event.arguments.front());
    case InputScript::Command::kRelease:
      return release(event.arguments.front());
    case InputScript::Command::kEquip:
      return equip(std::stoi(event.arguments[0]), std::stoi(event.arguments[1]),
                   std::stoi(event.arguments[2]));
    case InputScript::Command::kShoot:
      return shoot(event.arguments);
    case InputScript::Command::kStrike:
      return strike(std::stoi(event.arguments.front()));
    case InputScript::Command::kSp:
      return addSkillPoints(std::stof(event.arguments.front()));
    case InputScript::Command::kVolley:
      return volley(std::stoi(event.arguments.front()));
    case InputScript::Command::kDown:
    case InputScript::Command::kMove:
    case InputScript::Command::kUp:
    case InputScript::Command::kCancel:
    case InputScript::Command::kDrag:
      // The event only hands the touch over; scriptedTouches_ is advanced by run() at the start of
      // each frame, before that frame's events.
      scriptedTouches_.play(event);
      break;
    case InputScript::Command::kOutcome:
      if (OutcomeStep::play(event.arguments.front()))
        break;
      log_.write("host: outcome is refused: no battle runs");
      return false;
    case InputScript::Command::kStick:
      if (StickStep::play(event.arguments.front()))
        break;
      log_.write("host: stick is refused: no battle with a joystick runs");
      return false;
    case InputScript::Command::kSkin:
      return wearSkin(std::stoi(event.arguments.front()));
    case InputScript::Command::kClock:
      return moveClock(std::stod(event.arguments.front()));
    case InputScript::Command::kType:
      if (TextEntryStep::type(event.arguments.front()))
        break;
      log_.write("host: type is refused: no text field is being edited");
      return false;
  }
  return true;
}

bool HostRunner::addSkillPoints(float points) {
  const int now = SkillPointsStep::add(points);
  // A negative count stands for no battle, so a character with 0 points is still a success.
  if (now < 0) {
    log_.write("host: sp is refused: no battle runs");
    return false;
  }
  log_.write("host: the character has " + std::to_string(now) + " skill points");
  return true;
}

bool HostRunner::wearSkin(int skinId) {
  const std::string id = std::to_string(skinId);
  if (!SkinStep::wear(skinId)) {
    log_.write("host: skin " + id + " is refused: no such skin, or the save keeps no row of it");
    return false;
  }
  log_.write("host: skin " + id + " is worn");
  return true;
}

bool HostRunner::drop(int table) {
  const int dropped = PropDropper::dropAtCharacter(table);
  // Only a negative count is a refusal. A table that drops 0 props is logged as such and the
  // script goes on.
  if (dropped < 0) {
    log_.write("host: no battle runs; nothing is dropped");
    return false;
  }
  log_.write("host: drop table " + std::to_string(table) + " dropped " + std::to_string(dropped) +
             " prop(s)");
  return true;
}

bool HostRunner::strike(int damage) {
  const EnemyStriker::Result struck = EnemyStriker::strike(damage);
  // Put together before the outcome is known, but written only when an enemy was really struck.
  const std::string enemy =
      "host: enemy " + std::to_string(struck.enemyId) + " is struck for " + std::to_string(damage);
  switch (struck.outcome) {
    case EnemyStriker::Outcome::kStruck:
      log_.write(enemy);
      break;
    case EnemyStriker::Outcome::kKilled:
      log_.write(enemy + " and dies");
      break;
    case EnemyStriker::Outcome::kNoBattle:
      log_.write("host: no battle runs; nothing is struck");
      return false;
    // Having no enemy in sight is logged but is not a refusal, so a script can strike without
    // knowing whether one is there. Having no battle ends a scripted run.
    case EnemyStriker::Outcome::kNoEnemy:
      log_.write("host: no enemy is in sight; nothing is struck");
      break;
  }
  return true;
}

bool HostRunner::volley(int volleyId) {
  const EnemyVolleyStep::Result raised = EnemyVolleyStep::raise(volleyId);
  const std::string row = std::to_string(volleyId);
  switch (raised.outcome) {
    case EnemyVolleyStep::Outcome::kRaised:
      log_.write("host: enemy " + std::to_string(raised.enemyId) + " fires volley " + row);
      break;
    case EnemyVolleyStep::Outcome::kNoBattle:
      log_.write("host: no battle runs; no volley is fired");
      return false;
    case EnemyVolleyStep::Outcome::kNoEnemy:
      log_.write("host: no enemy is in sight; no volley is fired");
      break;
    // An unknown volley is refused, unlike a missing enemy: no state of the battle would make that
    // number work.
    case EnemyVolleyStep::Outcome::kUnknownVolley:
      log_.write("host: there is no volley " + row);
      return false;
  }
  return true;
}

bool HostRunner::shoot(const std::vector<std::string>& arguments) {
  // The mere presence of a fourth argument makes the nearest enemy the shooter; its text is not
  // looked at.
  const bool byEnemy = arguments.size() > 3;
  const std::string& kind = arguments[0];
  switch (BulletShooter::shoot(std::stoi(kind), std::stof(arguments[1]), std::stof(arguments[2]),
                               byEnemy)) {
    case BulletShooter::Outcome::kFired:
      log_.write("host: bullet " + kind + " fired" + (byEnemy ? " by the nearest enemy" : ""));
      break;
    case BulletShooter::Outcome::kNoBattle:
      log_.write("host: no battle runs; nothing is fired");
      return false;
    case BulletShooter::Outcome::kNoShooter:
      log_.write("host: no enemy is in sight; nothing is fired");
      break;
    case BulletShooter::Outcome::kUnknownKind:
      log_.write("host: there is no bullet kind " + kind);
      return false;
    // A known bullet that could not be fired is logged and the script goes on, while an unknown
    // kind is refused.
    case BulletShooter::Outcome::kNotFired:
      log_.write("host: bullet " + kind + " could not be fired");
      break;
  }
  return true;
}

bool HostRunner::moveClock(double seconds) {
  // Only a fixed clock can be moved, so on the system clock the step is refused and not silently
  // ignored.
  if (!GameClock::isFixed()) {
    log_.write("host: clock is refused: the game runs on the system clock (see --clock)");
    return false;
  }
  // Rounded, not cut off, because a decimal such as 0.1 has no exact binary form and truncation
  // could lose a millisecond. 2.5 seconds become 2500 ms, on top of the steps moveClockTo() adds
  // per frame.
  GameClock::advanceMillis(std::llround(seconds * 1000.0));
  log_.write("host: the clock reads " + TimeUtil::timeFormatToYYMMDD(GameClock::currentSeconds()));
  return true;
}

void HostRunner::logBattleHash() {
  const std::optional<std::uint64_t> hash = BattleStateHash::hash(*GameService::getInstance());
  log_.write("host: battle hash " + (hash ? BattleStateHash::toHex(*hash) : std::string("none")));
}

void HostRunner::deliverNative(const std::vector<std::string>& arguments) {
  // The first argument names the native method and the rest are its values, possibly none. There
  // must be at least the name.
  const std::vector<std::string> values(arguments.begin() + 1, arguments.end());
  engine::jni::NativeRegistry* natives = engine::jni::NativeRegistry::getInstance();
  // Methods that answer their caller take the second route, so that the answer can be logged; the
  // others are only delivered. A call that yields no answer logs nothing.
  if (!natives->answersCaller(arguments.front())) {
    natives->deliverNativeText(arguments.front(), values);
    return;
  }
  const std::optional<engine::jni::JniValue> answer =
      natives->callNativeText(arguments.front(), values);
  if (answer)
    log_.write("host: " + arguments.front() + " answered " + answer->toText());
}

void HostRunner::request(const std::vector<std::string>& arguments) {
  const std::string& kind = arguments.front();
  // Builds a callback that logs how the request ended. It holds its own copy of kind, since the
  // callback may run after this method has returned and its arguments are gone. It also holds
  // this, so the runner must outlive pending requests.
  const auto result = [this, kind](const char* outcome) {
    return [this, kind, outcome] { log_.write("host: the " + kind + " request " + outcome); };
  };
  if (kind == "pay") {
    // There are two separate reports: a false return means the request was not taken on at all,
    // while the callbacks tell how an accepted one ended.
    if (!JniService::toPay(std::stoi(arguments[1]), std::stoi(arguments[2]), result("succeeded"),
                           result("failed")))
      log_.write("host: the pay request was refused");
  } else if (kind == "video") {
    if (!JniService::playVideo(result("succeeded"), result("failed")))
      log_.write("host: the video request was refused");
  } else if (kind == "ammo") {
    openAmmoPrompt(result("succeeded"));
  } else if (kind == "download") {
    // The status check has to come first, as the current download is read right after it; 0 means
    // there is none.
    DownloadResService::getInstance()->checkAllResStatus();
    if (DownloadResService::getInstance()->getCurrentDownload() == 0)
      log_.write("host: no resource pack is due");
  } else if (kind == "news") {
    NewsPresenter::announce(std::stoi(arguments[1]), std::stoi(arguments[2]));
  } else if (kind == "cdkey") {
    RedeemCodeStep::request(arguments[1], [this](const std::string& line) { log_.write(line); });
  } else if (kind == "banner") {
    WorldMessageManager::getInstance()->checkMessage(WorldMessageManager::kForcedLineAfter);
  } else {
    // Any kind not matched above ends up here as a share, so a new kind needs its own branch
    // before this one.
    JniService::share(0, "", "grimwarden", "", result("succeeded"), result("failed"));
  }
}

void HostRunner::openAmmoPrompt(const std::function<void()>& bought) {
  // As a gun with no bullets left does it: the battle pauses and the offer opens.
  GameService::getInstance()->setPause(true, true);
  PublicDialog* prompt = PublicDialog::createInstance();
  if (!prompt) {
    log_.write("host: the ammo prompt could not be made");
    return;
  }
  // The callback is copied into the closure, because the parameter refers to a temporary of
  // request() that is gone by the time the player buys. The number passed by the dialog is not
  // used.
  prompt->showBuy(EM_PUBLICDIALOG_TYPE_BULLET, 0, kAmmoPrice, [bought](int) { bought(); });
  SceneManager::getInstance()->addNodeToScene(PublicDialog::kOverlayName, prompt,
                                              engine::Vec2(0, 0));
}

void HostRunner::pressBackKey() {
  // Press and release are both sent before the frame's main loop, so the key is never down across
  // a frame. For a touch that lasts, see hold().
  engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
  events->dispatchKeyPressed(engine::KeyCode::KEY_BACK);
  events->dispatchKeyReleased(engine::KeyCode::KEY_BACK);
}

// Begins and ends at the same point within one step. All taps can share one touch id because each
// has ended before the next can begin.
void HostRunner::tap(float x, float y) {
  engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
  events->dispatchTouchBegan(kTapTouchId, engine::Vec2(x, y));
  events->dispatchTouchEnded(kTapTouchId, engine::Vec2(x, y));
}

// Each hold takes a fresh id, so several can be down together. The touch begins at once;
// liftHeldTouches() ends it at the start of liftFrame, and the point is stored because the end is
// sent at the same place.
void HostRunner::hold(float x, float y, long liftFrame) {
  const HeldTouch held{nextHoldTouchId_++, engine::Vec2(x, y), liftFrame};
  heldTouches_.push_back(held);
  engine::Director::getInstance()->getEventDispatcher()->dispatchTouchBegan(held.id, held.point);
}

void HostRunner::liftHeldTouches(long frame) {
  engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
  // Moves the touches that stay down to the front and the due ones to the back, both in the order
  // they were put down. With lift frames 40, 30 and 35 at frame 35, the first stays and the other
  // two are lifted in that order.
  const auto due =
      std::stable_partition(heldTouches_.begin(), heldTouches_.end(),
                            [frame](const HeldTouch& held) { return held.liftFrame > frame; });
  for (auto lifted = due; lifted != heldTouches_.end(); ++lifted)
    events->dispatchTouchEnded(lifted->id, lifted->point);
  // Erased only after the loop, which still reads the ids and points of the lifted touches.
  heldTouches_.erase(due, heldTouches_.end());
}

bool HostRunner::press(const std::string& name) {
  switch (DeveloperButtons::press(name)) {
    case DeveloperButtons::Press::kPressed:
      break;
    case DeveloperButtons::Press::kNoBattle:
      log_.write("host: press " + name + " is refused: no battle runs");
      return false;
    case DeveloperButtons::Press::kUnknown:
      log_.write("host: there is no button " + name + " (known: " + DeveloperButtons::names() +
                 ")");
      return false;
  }
  return true;
}

bool HostRunner::equip(int slot, int gunId, int bullets) {
  // The wingman's slot is equipped by the same call as the guns. Only the log differs, leaving out
  // the bullet count.
  const bool wingman = slot == PlayerService::kWingmanSlot;
  const std::string item = (wingman ? "host: wingman " : "host: gun ") + std::to_string(gunId);
  const std::string where = " slot " + std::to_string(slot);
  if (!GunEquipper::equip(slot, gunId, bullets)) {
    log_.write(item + " cannot be equipped in" + where);
    return false;
  }
  if (wingman)
    log_.write(item + " is in" + where);
  else
    log_.write(item + " is in" + where + " with " + std::to_string(bullets) + " bullets");
  return true;
}

bool HostRunner::release(const std::string& name) {
  switch (DeveloperButtons::release(name)) {
    // The result type is shared with press(), so kPressed here means that the release was carried
    // out.
    case DeveloperButtons::Press::kPressed:
      break;
    case DeveloperButtons::Press::kNoBattle:
      log_.write("host: release " + name + " is refused: no battle runs");
      return false;
    case DeveloperButtons::Press::kUnknown:
      // Lists the held buttons only, not the full set that press() offers.
      log_.write("host: there is no held button " + name +
                 " (known: " + DeveloperButtons::heldNames() + ")");
      return false;
  }
  return true;
}

// Looks once after each main loop, so a scene that came and went within a single frame is not
// logged.
void HostRunner::reportSceneChange() {
  engine::Scene* running = engine::Director::getInstance()->getRunningScene();
  if (shownScene_ == running)
    return;
  // Holding the shown scene keeps its address from being reused by the next one unnoticed.
  shownScene_ = running;
  log_.write("host: scene " + describe(running));
}

// Describes a scene by the names of its direct children, as in "Map, (unnamed)". "none" means
// there is no scene, while "(empty)" is a scene without children.
std::string HostRunner::describe(const engine::Scene* scene) {
  if (!scene)
    return "none";
  std::string names;
  for (const engine::Node* child : scene->getChildren()) {
    if (!names.empty())
      names += ", ";
    names += child->getName().empty() ? "(unnamed)" : child->getName();
  }
  return names.empty() ? "(empty)" : names;
}
