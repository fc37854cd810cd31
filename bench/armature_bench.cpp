// Armature frames: one director frame over N armatures of 20 bones, each playing a looping
// movement that keys every bone and raises a frame event once a lap, at N = 100, 200 and 400.
// Targets: t(200) / t(100) <= 2.1 (the cost of a frame grows with the armatures, no faster),
// and no heap allocation in a steady frame (the "allocs/frame" counter must read 0).
//
// This program replaces the global allocation functions with counting ones (over malloc and
// free) to read that counter.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/BenchSupport.h"
#include "support/CountingNew.h"

namespace {

constexpr int kBones = 20;
constexpr float kFrame = 1.0f / 60.0f;

// Four limbs of five bones under one another; every bone keyed at three frames of a 30-frame
// loop, colliders on the last bone of each limb, a frame event on the first bone.
std::string crowdArmatureFile() {
  std::string bones;
  std::string timelines;
  for (int i = 0; i < kBones; ++i) {
    const std::string name = "b" + std::to_string(i);
    const std::string parent = i % 5 == 0 ? "" : "b" + std::to_string(i - 1);
    bones += (i ? "," : "") + std::string(R"({"name": ")") + name + R"(", "parent": ")" + parent +
             R"(", "x": 4, "y": 2, "z": )" + std::to_string(i);
    if (i % 5 == 4)
      bones += R"(, "colliders": [[[0, -2], [8, -2], [8, 2], [0, 2]]])";
    bones += "}";
    timelines += (i ? "," : "") + std::string(R"({"name": ")") + name +
                 R"(", "frames": [{"frame": 0)" + (i == 0 ? R"(, "event": "tick")" : "") +
                 R"(}, {"frame": 15, "rotation": 20, "x": 1}, {"frame": 30}]})";
  }
  return R"({"armatures": [{"name": "crowd", "bones": [)" + bones +
         R"(], "movements": [{"name": "walk", "duration": 30, "loop": true, "bones": [)" +
         timelines + "]}]}]}";
}

std::string prepareFolder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "grimwarden-armature-XXXXXX").string();
  const char* folder = mkdtemp(pattern.data());
  bench_support::require(folder != nullptr, "make a temporary folder");
  engine::setLogSink([](engine::LogLevel, const std::string&) {});
  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setWritablePath(folder);
  files->setSearchPaths({std::string(folder) + "/"});
  bench_support::require(
      files->writeStringToFile(crowdArmatureFile(), std::string(folder) + "/crowd.ExportJson"),
      "write the armature file");
  bench_support::require(
      engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("crowd.ExportJson"),
      "load the armature file");
  engine::GLView* view = engine::GLView::create("bench");
  view->setFrameSize(800, 480);
  view->setDesignResolutionSize(800, 480, engine::ResolutionPolicy::EXACT_FIT);
  engine::Director::getInstance()->setOpenGLView(view);
  return folder;
}

void BM_ArmatureFrame(benchmark::State& state) {
  engine::Director* director = engine::Director::getInstance();
  engine::Scene* scene = engine::Scene::create();
  director->runWithScene(scene);
  director->mainLoop(0.0f);
  long events = 0;
  for (int i = 0; i < state.range(0); ++i) {
    engine::Armature* armature = engine::Armature::create("crowd");
    armature->getAnimation()->setFrameEventCallFunc(
        [&events](engine::Bone*, const std::string&, int, int) { ++events; });
    armature->getAnimation()->play("walk");
    // Spread over the loop so that events fall in every frame.
    armature->getAnimation()->gotoAndPlay(i % 30);
    scene->addChild(armature);
  }
  for (int i = 0; i < 120; ++i) director->mainLoop(kFrame);  // warm up: lists reach their size
  const long before = counting_new::allocations.load();
  long frames = 0;
  for (auto _ : state) {
    director->mainLoop(kFrame);
    ++frames;
  }
  const long allocated = counting_new::allocations.load() - before;
  state.counters["allocs/frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
  if (allocated != 0)
    state.SkipWithError("a steady armature frame allocated");
  bench_support::require(events > 0, "frame events raised");
  scene->removeAllChildrenWithCleanup(true);
  director->mainLoop(kFrame);
}
BENCHMARK(BM_ArmatureFrame)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  bench_support::RatioReporter reporter({{"armature frame t(200) / t(100)", "BM_ArmatureFrame/200",
                                          "BM_ArmatureFrame/100", 2.1, true}});
  return bench_support::runBenchmarks(argc, argv, reporter, prepareFolder);
}
