// Speed and disk syncs of a launch to the lobby: the app's launch, the logo, the start screen's
// loading, a touch and the frame that shows the lobby, with a fixed clock and seed, on
//   - a fresh save (the three databases installed from the package on the way; the first day's
//     leaderboard work: the first endless season, the PVP ratings' seeding),
//   - the save of a second day (one launch the day before, closed cleanly; the day's growth of
//     the opponents and, the player's rating being still 0, the ratings seeded again), and
//   - a second launch ten minutes after the first, where nothing of the leaderboard is due.
// The leaderboard's daily work that falls due at a launch waits for the frame after the lobby's
// first; that frame is timed on its own, after a fresh save's launch and a second day's, with its
// syncs (the one-time step's cost, off the launch).
// Beside them one lobby frame with its picture drawn (the frame's step and the 800 x 480 picture
// of the lobby, as the screen shows it), the fixed baseline the launches are stated against: on
// a shared machine the ratios "launch / lobby frame" move less than the times do. Target: a
// launch within 30 ms on a quiet machine, about 6 lobby frames. Each launch reports its disk
// syncs as the counter "syncs" (every fsync and fdatasync of the launch, and each flush of the
// installs flushed together) and the time spent waiting for them as "sync_ms".
//
// Every launch runs in a child process of its own, forked for one iteration, so that it starts
// as on the phone: no service made, no record cached, no singleton alive. The child times its
// launch and counts its syncs and hands both to the benchmark through a pipe. Each launch has
// a temporary writable folder of its own, with the built sample package and the developer
// switch that skips the first run's tutorial (as the desktop tour skips it).
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "AppDelegate.h"
#include "Service/DataBase/DataBaseService.h"
#include "Util/GameClock.h"
#include "Util/GameRandom.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/NodeRenderer.h"
#include "engine/scene/Director.h"
#include "support/BenchSupport.h"
#include "support/CountingSyncs.h"
#include "support/LaunchToLobby.h"

namespace {

using bench_support::require;

constexpr const char* kFirstDay = "2024-03-05 08:00:00";
constexpr const char* kFirstDayLater = "2024-03-05 08:10:00";
constexpr const char* kSecondDay = "2024-03-06 08:00:00";
constexpr std::uint32_t kSeed = 1;
constexpr int kLaunches = 8;
constexpr int kRepetitions = 3;
constexpr int kLobbyFrames = 30;
// 30 ms in drawn lobby frames of this machine (about 5 ms each).
constexpr double kTargetInLobbyFrames = 6;

// What a child reports: the seconds measured, the syncs made, and whether the lobby showed.
struct Report {
  double seconds = 0;
  int syncs = 0;
  double syncSeconds = 0;
  bool lobby = false;
};

std::string& benchRoot() {
  static std::string root;
  return root;
}

std::string newFolder(const std::string& name) {
  static int made = 0;
  const std::filesystem::path folder = benchRoot() + "/" + name + "-" + std::to_string(++made);
  std::filesystem::create_directories(folder);
  return folder.string() + "/";
}

// The game's services, on the folder, at the clock; the packaged properties follow the switch.
void prepareChild(const std::string& folder, const char* clock) {
  engine::setLogSink([](engine::LogLevel, const std::string&) {});
  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setPackageRoot(GRIMWARDEN_PACKAGE_DIR);
  files->setWritablePath(folder);
  require(GameClock::setFixedFromText(clock), "fix the clock");
  GameRandom::seed(kSeed);
  const std::string packaged = files->getStringFromFile(std::string(GRIMWARDEN_PACKAGE_DIR) +
                                                        "/Resources/property.properties");
  require(launch_to_lobby::writeProperties(launch_to_lobby::kSkipTutorial + packaged),
          "write the properties");
}

// Launches the app to the lobby here, timed and with its syncs counted.
Report launchHere(const std::string& folder) {
  Report report;
  AppDelegate app;
  counting_syncs::Recording syncs(folder);
  const auto start = std::chrono::steady_clock::now();
  report.lobby = app.launch() && launch_to_lobby::playToTheLobby();
  report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  report.syncs = syncs.count();
  report.syncSeconds = syncs.seconds();
  return report;
}

// The frame after the lobby's first, which runs the leaderboard's work the launch left due,
// timed with its syncs counted.
Report deferredWorkHere(const std::string& folder) {
  AppDelegate app;
  Report report;
  report.lobby = app.launch() && launch_to_lobby::playToTheLobby();
  counting_syncs::Recording syncs(folder);
  const auto start = std::chrono::steady_clock::now();
  launch_to_lobby::frame();
  report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  report.syncs = syncs.count();
  report.syncSeconds = syncs.seconds();
  return report;
}

// One lobby frame after a launch, its step and its picture drawn (800 x 480, as the screen
// shows it): the fastest of kLobbyFrames, so that a frame the shared machine interrupted does
// not count.
Report lobbyFrameHere(const std::string& /*folder*/) {
  AppDelegate app;
  Report report;
  report.lobby = app.launch() && launch_to_lobby::playToTheLobby();
  engine::Director* director = engine::Director::getInstance();
  const engine::NodeRenderer renderer(director->getWinSize(), 1.0f);
  report.seconds = 1;
  for (int n = 0; n < kLobbyFrames; ++n) {
    const auto start = std::chrono::steady_clock::now();
    launch_to_lobby::frame();
    benchmark::DoNotOptimize(renderer.render(director->getRunningScene()));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    report.seconds = std::min(report.seconds, seconds);
  }
  return report;
}

// Runs `work` in a child process on the folder at the clock and answers its report; the child
// closes the databases cleanly at its end, as the app's end does.
Report inChild(const std::string& folder, const char* clock, Report (*work)(const std::string&)) {
  int channel[2];
  require(::pipe(channel) == 0, "make a pipe");
  const pid_t child = ::fork();
  require(child >= 0, "fork");
  if (child == 0) {
    ::close(channel[0]);
    prepareChild(folder, clock);
    const Report report = work(folder);
    DataBaseService::closeAtExit();
    const bool sent = ::write(channel[1], &report, sizeof report) == sizeof report;
    ::_exit(sent ? 0 : 3);
  }
  ::close(channel[1]);
  Report report;
  const bool received = ::read(channel[0], &report, sizeof report) == sizeof report;
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  require(received && WIFEXITED(status) && WEXITSTATUS(status) == 0, "a child's launch");
  require(report.lobby, "the lobby shows");
  return report;
}

// The save of a second day: a folder that has seen one launch on the first day, and the frame
// after its lobby's first.
const std::string& firstDaySave() {
  static const std::string folder = [] {
    const std::string made = newFolder("first-day");
    inChild(made, kFirstDay, deferredWorkHere);
    return made;
  }();
  return folder;
}

std::string copyOf(const std::string& folder) {
  const std::string copy = newFolder("later");
  std::filesystem::copy(folder, copy, std::filesystem::copy_options::recursive);
  return copy;
}

void reportLaunches(benchmark::State& state, const std::function<std::string()>& folderOfLaunch,
                    const char* clock, Report (*work)(const std::string&) = launchHere) {
  long syncs = 0;
  double syncSeconds = 0;
  for (auto _ : state) {
    const Report report = inChild(folderOfLaunch(), clock, work);
    state.SetIterationTime(report.seconds);
    syncs += report.syncs;
    syncSeconds += report.syncSeconds;
  }
  state.counters["syncs"] =
      benchmark::Counter(static_cast<double>(syncs), benchmark::Counter::kAvgIterations);
  state.counters["sync_ms"] =
      benchmark::Counter(syncSeconds * 1000, benchmark::Counter::kAvgIterations);
}

void BM_LaunchToLobbyFreshSave(benchmark::State& state) {
  reportLaunches(
      state, [] { return newFolder("fresh"); }, kFirstDay);
}
BENCHMARK(BM_LaunchToLobbyFreshSave)
    ->UseManualTime()
    ->Iterations(kLaunches)
    ->Repetitions(kRepetitions)
    ->Unit(benchmark::kMillisecond);

void BM_LaunchToLobbySecondDay(benchmark::State& state) {
  const std::string& firstDay = firstDaySave();
  reportLaunches(
      state, [&firstDay] { return copyOf(firstDay); }, kSecondDay);
}
BENCHMARK(BM_LaunchToLobbySecondDay)
    ->UseManualTime()
    ->Iterations(kLaunches)
    ->Repetitions(kRepetitions)
    ->Unit(benchmark::kMillisecond);

// A second launch on the first day, ten minutes later: nothing of the ladder is due.
void BM_LaunchToLobbySameDay(benchmark::State& state) {
  const std::string& firstDay = firstDaySave();
  reportLaunches(
      state, [&firstDay] { return copyOf(firstDay); }, kFirstDayLater);
}
BENCHMARK(BM_LaunchToLobbySameDay)
    ->UseManualTime()
    ->Iterations(kLaunches)
    ->Repetitions(kRepetitions)
    ->Unit(benchmark::kMillisecond);

void BM_DeferredLadderWorkFreshSave(benchmark::State& state) {
  reportLaunches(
      state, [] { return newFolder("fresh-work"); }, kFirstDay, deferredWorkHere);
}
BENCHMARK(BM_DeferredLadderWorkFreshSave)
    ->UseManualTime()
    ->Iterations(kLaunches)
    ->Repetitions(kRepetitions)
    ->Unit(benchmark::kMillisecond);

void BM_DeferredLadderWorkSecondDay(benchmark::State& state) {
  const std::string& firstDay = firstDaySave();
  reportLaunches(
      state, [&firstDay] { return copyOf(firstDay); }, kSecondDay, deferredWorkHere);
}
BENCHMARK(BM_DeferredLadderWorkSecondDay)
    ->UseManualTime()
    ->Iterations(kLaunches)
    ->Repetitions(kRepetitions)
    ->Unit(benchmark::kMillisecond);

void BM_LobbyFrame(benchmark::State& state) {
  for (auto _ : state)
    state.SetIterationTime(inChild(newFolder("lobby"), kFirstDay, lobbyFrameHere).seconds);
}
BENCHMARK(BM_LobbyFrame)
    ->UseManualTime()
    ->Iterations(2)
    ->Repetitions(kRepetitions)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench_support::RatioReporter reporter(
      {{"fresh save: launch / lobby frame", "BM_LaunchToLobbyFreshSave", "BM_LobbyFrame",
        kTargetInLobbyFrames, true},
       {"second day: launch / lobby frame", "BM_LaunchToLobbySecondDay", "BM_LobbyFrame",
        kTargetInLobbyFrames, true},
       {"same day: launch / lobby frame", "BM_LaunchToLobbySameDay", "BM_LobbyFrame",
        kTargetInLobbyFrames, true}});
  return bench_support::runBenchmarks(argc, argv, reporter, [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "grimwarden-launch-XXXXXX").string();
    require(::mkdtemp(pattern.data()) != nullptr, "make a temporary folder");
    benchRoot() = pattern;
    return pattern;
  });
}
