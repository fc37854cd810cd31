#include "SoakPlayer.h"

#include <algorithm>

#include <cmath>
#include <utility>

#include "GameUI/Layer/Setting/ExitDialog.h"
#include "Model/Config/CrossInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GameService.h"
#include "StageStarter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"

namespace {

// The design screen.
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 480;
// The battle screen's joystick knob and fire button.
constexpr int kStickX = 170;
constexpr int kStickY = 170;
constexpr int kStickReach = 70;
constexpr const char* kFireX = "700";
constexpr const char* kFireY = "100";

// The share of frames that get an input at all, and of those inputs of each kind.
constexpr double kInputShare = 0.12;
constexpr double kButtonTapShare = 0.45;
constexpr double kAnywhereTapShare = 0.08;
constexpr double kBattleShare = 0.25;
constexpr double kBackShare = 0.04;
constexpr double kBackgroundShare = 0.01;
constexpr double kAnswerShare = 0.08;
// Of the battle's inputs, the share that ends it at once.
constexpr double kBattleEndShare = 0.03;
// A developer's stage start, per frame outside and inside a battle.
constexpr double kStageShareOutside = 0.002;
constexpr double kStageShareInside = 0.0003;

// The battle's buttons a press reaches, and the Java side's answers.
const char* const kPresses[] = {"jump", "knife", "grenade", "skill"};
const std::vector<std::vector<std::string>> kAnswers = {{"paySuccess"},
                                                        {"payFail"},
                                                        {"shareSuccess"},
                                                        {"shareFail"},
                                                        {"videoPlayOver", "true"},
                                                        {"videoPlayOver", "false"},
                                                        {"downloadFinished", "1"},
                                                        {"downloadFinished", "0"},
                                                        {"resumeSound"}};

std::string number(float value) {
  return std::to_string(static_cast<int>(std::lround(value)));
}

}  // namespace

SoakPlayer::SoakPlayer(std::uint32_t seed, std::vector<int> stages)
    : random_(seed), stages_(std::move(stages)) {}

std::vector<int> SoakPlayer::playableStages() {
  std::vector<int> stages;
  for (ModelBase* row : DataBaseService::getInstance()->findAll(CrossInfo::CLAZZ)) {
    const auto* stage = dynamic_cast<const CrossInfo*>(row);
    if (stage && StageStarter::isPlayable(stage->getId()))
      stages.push_back(stage->getId());
  }
  return stages;
}

void SoakPlayer::liftEndedDrags(long frame, std::vector<InputScript::Event>& events) {
  // A finger lifts once its drag has reached its end: a touch left down would stay on the
  // dispatcher (and in the host's touches) for the rest of the run.
  const auto ended = std::stable_partition(
      dragLifts_.begin(), dragLifts_.end(),
      [frame](const std::pair<long, int>& lift) { return lift.first > frame; });
  for (auto lift = ended; lift != dragLifts_.end(); ++lift)
    add(events, frame, InputScript::Command::kUp, {std::to_string(lift->second)});
  dragLifts_.erase(ended, dragLifts_.end());
}

std::vector<InputScript::Event> SoakPlayer::inputsFor(long frame) {
  std::vector<InputScript::Event> events;
  if (foregroundAt_ >= 0) {
    // In the background the phone gives no input; the app comes back when its time is up.
    if (frame >= foregroundAt_) {
      foregroundAt_ = -1;
      add(events, frame, InputScript::Command::kForeground, {});
    }
    return events;
  }
  if (fireReleaseAt_ >= 0 && frame >= fireReleaseAt_) {
    fireReleaseAt_ = -1;
    add(events, frame, InputScript::Command::kUp, {"2"});
  }
  liftEndedDrags(frame, events);
  const bool inBattle = GameService::getInstance()->getGameing();
  if (!stages_.empty() && StageStarter::isStartUpDone() &&
      chance(inBattle ? kStageShareInside : kStageShareOutside)) {
    add(events, frame, InputScript::Command::kStage,
        {std::to_string(
            stages_[static_cast<std::size_t>(below(static_cast<int>(stages_.size())))])});
    return events;
  }
  if (!chance(kInputShare))
    return events;
  // Any tap could reach the quit dialog's "Quit", which ends the app and with it the run: while
  // it is open the player only closes it, with the back key that opened it.
  if (quitDialogShown())
    add(events, frame, InputScript::Command::kBack, {});
  else
    pickInput(frame, events);
  return events;
}

bool SoakPlayer::quitDialogShown() {
  const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene)
    return false;
  for (const engine::Node* child : scene->getChildren()) {
    if (dynamic_cast<const ExitDialog*>(child))
      return true;
  }
  return false;
}

void SoakPlayer::pickInput(long frame, std::vector<InputScript::Event>& events) {
  std::uniform_real_distribution<double> share(0.0, 1.0);
  double pick = share(random_);
  if ((pick -= kButtonTapShare) < 0.0) {
    tapButton(frame, events);
  } else if ((pick -= kAnywhereTapShare) < 0.0) {
    add(events, frame, InputScript::Command::kTap,
        {std::to_string(below(kScreenWidth)), std::to_string(below(kScreenHeight))});
  } else if ((pick -= kBattleShare) < 0.0) {
    if (GameService::getInstance()->getGameing())
      pickBattleInput(frame, events);
    else
      tapButton(frame, events);
  } else if ((pick -= kBackShare) < 0.0) {
    add(events, frame, InputScript::Command::kBack, {});
  } else if ((pick -= kBackgroundShare) < 0.0) {
    add(events, frame, InputScript::Command::kBackground, {});
    foregroundAt_ = frame + 1 + below(120);
  } else if ((pick -= kAnswerShare) < 0.0) {
    pickAnswer(frame, events);
  }
}

void SoakPlayer::pickBattleInput(long frame, std::vector<InputScript::Event>& events) {
  // Now and then the battle is won or lost at once, through the game's own ends, so that the
  // results and the screens after a battle are played too; only while it runs unpaused, as its
  // own rules could end it (not under a revival offer or the pause dialog).
  if (!GameService::getInstance()->getPause() && chance(kBattleEndShare)) {
    add(events, frame, InputScript::Command::kOutcome, {chance(0.5) ? "win" : "die"});
    return;
  }
  switch (below(4)) {
    case 0: {
      // A pull of the joystick, left or right, some way up or down, for up to two seconds.
      const int id = nextTouchId_++;
      const int toX = kStickX + below(2 * kStickReach + 1) - kStickReach;
      const int toY = kStickY + below(2 * kStickReach + 1) - kStickReach;
      const int frames = 1 + below(120);
      add(events, frame, InputScript::Command::kDrag,
          {std::to_string(id), std::to_string(kStickX), std::to_string(kStickY),
           std::to_string(toX), std::to_string(toY), std::to_string(frames)});
      dragLifts_.emplace_back(frame + frames + 1, id);
      break;
    }
    case 1:
      if (fireReleaseAt_ < 0) {
        add(events, frame, InputScript::Command::kDown, {"2", kFireX, kFireY});
        fireReleaseAt_ = frame + 1 + below(180);
      }
      break;
    case 2:
      // A developer's press reaches its button whatever covers it, so it stands for a touch
      // only while nothing does: over a paused battle (a purchase prompt, the pause dialog, the
      // big skill) a tap goes through the touch dispatch instead.
      if (GameService::getInstance()->getPause())
        tapButton(frame, events);
      else
        add(events, frame, InputScript::Command::kPress, {kPresses[below(4)]});
      break;
    default:
      add(events, frame, InputScript::Command::kRelease, {"grenade"});
      break;
  }
}

void SoakPlayer::pickAnswer(long frame, std::vector<InputScript::Event>& events) {
  add(events, frame, InputScript::Command::kNative,
      kAnswers[static_cast<std::size_t>(below(static_cast<int>(kAnswers.size())))]);
}

void SoakPlayer::tapButton(long frame, std::vector<InputScript::Event>& events) {
  std::vector<engine::Vec2> middles;
  collectButtons(engine::Director::getInstance()->getRunningScene(), middles);
  if (middles.empty())
    return;
  const engine::Vec2& middle =
      middles[static_cast<std::size_t>(below(static_cast<int>(middles.size())))];
  add(events, frame, InputScript::Command::kTap, {number(middle.x), number(middle.y)});
}

void SoakPlayer::collectButtons(const engine::Node* node, std::vector<engine::Vec2>& middles) {
  if (!node || !node->isVisible())
    return;
  if (const auto* control = dynamic_cast<const engine::Control*>(node)) {
    if (control->isEnabled() && control->getParent()) {
      const engine::Rect box = control->getBoundingBox();
      const engine::Vec2 middle =
          control->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
      if (middle.x >= 0.0f && middle.x < kScreenWidth && middle.y >= 0.0f &&
          middle.y < kScreenHeight)
        middles.push_back(middle);
    }
  }
  for (const engine::Node* child : node->getChildren()) collectButtons(child, middles);
}

void SoakPlayer::add(std::vector<InputScript::Event>& events, long frame,
                     InputScript::Command command, std::vector<std::string> arguments) {
  InputScript::Event event;
  event.frame = frame;
  event.command = command;
  event.arguments = std::move(arguments);
  std::string line = std::to_string(frame) + " " + InputScript::commandName(command);
  for (const std::string& argument : event.arguments) line += " " + argument;
  recent_.push_back(line);
  if (recent_.size() > kRecentInputs)
    recent_.pop_front();
  events.push_back(std::move(event));
}

bool SoakPlayer::chance(double share) {
  return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < share;
}

int SoakPlayer::below(int count) {
  return std::uniform_int_distribution<int>(0, count - 1)(random_);
}
