// Speed of the screen machinery: a host snapshot of a full screen (colour background, 20
// placeholder pictures, 10 labels, drawn at 800 x 480; target well under 50 ms, since the host
// takes one every few frames), and one frame of 1000 running move actions (target under 1 ms,
// a small share of the 16.7 ms frame).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/NodeRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace {

engine::Node* fullScreen() {
  engine::Node* root = engine::Node::create();
  root->addChild(engine::LayerColor::create(engine::Color4B(20, 24, 40, 255), 800, 480));
  for (int i = 0; i < 20; ++i) {
    engine::Sprite* icon = engine::Sprite::create("ui/bench/icon_" + std::to_string(i) + ".png");
    icon->setContentSize(engine::Size(96, 96));
    icon->setPosition(60.0f + 140.0f * static_cast<float>(i % 5), 80.0f + 100.0f * (i / 5));
    root->addChild(icon);
  }
  for (int i = 0; i < 10; ++i) {
    engine::Label* label =
        engine::Label::createWithSystemFont("Reward x" + std::to_string(i), "", 18);
    label->setPosition(400, 20.0f + 44.0f * static_cast<float>(i));
    root->addChild(label);
  }
  return root;
}

void BM_SnapshotOfAFullScreen(benchmark::State& state) {
  engine::Node* root = fullScreen();
  root->retain();
  engine::NodeRenderer renderer(engine::Size(800, 480), 1.0f);
  for (auto _ : state) benchmark::DoNotOptimize(renderer.render(root));
  root->release();
  engine::AutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_SnapshotOfAFullScreen)->Unit(benchmark::kMillisecond);

void BM_FrameOfRunningActions(benchmark::State& state) {
  engine::Director* director = engine::Director::getInstance();
  engine::Scene* scene = engine::Scene::create();
  director->runWithScene(scene);
  director->mainLoop(0.0f);
  for (int i = 0; i < state.range(0); ++i) {
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    node->runAction(engine::RepeatForever::create(engine::MoveBy::create(1.0f, {10, 0})));
  }
  for (auto _ : state) director->mainLoop(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfRunningActions)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
