// The way from the logo screen to the lobby, as a player takes it: frames of 1/60 s (a fixed
// game clock moves on with them, as the desktop host moves it) until the start screen has
// finished loading, a touch on it, and the frame that shows the lobby. Shared by the tests and
// the benchmarks of the launch, so that both measure the same way. A launch of an earlier day
// runs in a child process of its own (`launchInChildProcess`), so that the launch that follows
// starts as on the phone, with no service made and nothing in memory.
//
// Header-only (the benchmark programs do not link the test support); GL thread only.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "AppDelegate.h"
#include "GameUI/Layer/Main/FirstBgLayer.h"
#include "GameUI/Layer/Main/MainLayer.h"
#include "Service/DataBase/DataBaseService.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/WritableProperties.h"

namespace launch_to_lobby {

constexpr float kFrame = 1.0f / 60.0f;
// Enough for the logo, the start screen's loading and the lobby.
constexpr int kFrameLimit = 1200;
// The developer switch that skips the first run's tutorial battle, so that a fresh save also
// reaches the lobby (as the desktop tour skips it).
constexpr const char* kSkipTutorial = "debug_closeGuide=1\n";

// The writable folder's properties file, read before the packaged one.
using testing_support::writeProperties;

// The first layer of the running scene, or null.
inline engine::Node* runningLayer() {
  engine::Scene* running = engine::Director::getInstance()->getRunningScene();
  return running && running->getChildrenCount() > 0 ? running->getChildren().front() : nullptr;
}

// One frame, the fixed clock (when it is fixed) moved on by the frame's time.
inline void frame() {
  if (GameClock::isFixed())
    GameClock::advanceMillis(static_cast<int64_t>(kFrame * 1000));
  engine::Director::getInstance()->mainLoop(kFrame);
}

// From the running logo scene to the lobby; true when the lobby is the running screen.
inline bool playToTheLobby() {
  FirstBgLayer* start = nullptr;
  for (int n = 0; n < kFrameLimit && !(start && !start->isClickGuarded()); ++n) {
    frame();
    start = dynamic_cast<FirstBgLayer*>(runningLayer());
  }
  if (!start || start->isClickGuarded())
    return false;
  engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
  events->dispatchTouchBegan(0, engine::Vec2(400, 240));
  events->dispatchTouchEnded(0, engine::Vec2(400, 240));
  frame();
  return dynamic_cast<MainLayer*>(runningLayer()) != nullptr;
}

// Sets the fixed clock and the seed, launches the app and plays to the lobby; true when the
// lobby shows.
inline bool launchAt(AppDelegate& app, const char* clock, std::uint32_t seed) {
  if (!GameClock::setFixedFromText(clock))
    return false;
  GameRandom::seed(seed);
  return app.launch() && playToTheLobby();
}

// A whole launch to the lobby in a child process on the writable folder, with the frame after
// the lobby's first (the app goes on running: the work the launch left for that frame runs),
// closed as the app's end closes it, its log silenced; true when the lobby showed. The calling
// process must not have opened the databases yet (the child would share their connections).
inline bool launchInChildProcess(const char* clock, std::uint32_t seed) {
  const pid_t child = ::fork();
  if (child < 0)
    return false;
  if (child == 0) {
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
    AppDelegate app;
    const bool shown = launchAt(app, clock, seed);
    if (shown)
      frame();
    DataBaseService::closeAtExit();
    ::_exit(shown ? 0 : 1);
  }
  int status = 0;
  return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace launch_to_lobby
