// Handing a battle sprite out of a warmed pool and taking it back, against making the same
// sprite by name and freeing it. Targets: the pool at least 10 times faster, and no heap
// allocation for a take and return (the "allocs" counter, counted by the replaced allocation
// functions of this program, must read 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "GameUI/Sprite/SpriteBase.h"
#include "Model/Base/ClassFactory.h"
#include "Util/ObjecPool.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "support/BenchSupport.h"
#include "support/CountingNew.h"

namespace {

// A bullet-sized battle sprite: a few fields registered for the scripts, as pooled kinds do.
class PooledSprite : public SpriteBase {
 public:
  explicit PooledSprite(std::string className) : className_(std::move(className)) {
    setProperty("speed", DataType::FLOAT, &speed_);
    setProperty("damage", DataType::INT, &damage_);
    setProperty("exploded", DataType::BOOL, &exploded_);
  }
  const std::string& getClassName() const { return className_; }

  static void* createInstance(const std::string& className) {
    return static_cast<void*>(static_cast<engine::Ref*>(new PooledSprite(className)));
  }

 private:
  std::string className_;
  float speed_ = 0.0f;
  IntEnc damage_;
  bool exploded_ = false;
};

const std::string kName = "Bullet_7";

PooledSprite* createByRegistry(const std::string& className) {
  return ClassFactory::getInstance()->getClassByName<PooledSprite>(className);
}

void BM_CreateAndFree(benchmark::State& state) {
  for (auto _ : state) {
    PooledSprite* sprite = createByRegistry(kName);
    sprite->retain();
    engine::AutoreleasePool::getInstance()->clear();
    benchmark::DoNotOptimize(sprite);
    sprite->release();
  }
}
BENCHMARK(BM_CreateAndFree);

void BM_PoolTakeAndReturn(benchmark::State& state) {
  ObjecPool<PooledSprite> pool(&createByRegistry);
  pool.setWantedCounts({{kName, 32}, {"Bullet_8", 32}, {"Enemy_3", 8}});
  pool.initPool();
  engine::AutoreleasePool::getInstance()->clear();
  const long before = counting_new::allocations.load();
  for (auto _ : state) {
    PooledSprite* sprite = pool.getObjecForPool(kName);
    benchmark::DoNotOptimize(sprite);
    pool.putObjecToPool(sprite);
  }
  state.counters["allocs"] = bench_support::perIteration(counting_new::allocations.load() - before);
  pool.releasePool();
}
BENCHMARK(BM_PoolTakeAndReturn);

}  // namespace

int main(int argc, char** argv) {
  engine::setLogSink([](engine::LogLevel, const std::string&) {});
  ClassFactory::getInstance()->registClass(kName, &PooledSprite::createInstance);
  ClassFactory::getInstance()->registClass("Bullet_8", &PooledSprite::createInstance);
  ClassFactory::getInstance()->registClass("Enemy_3", &PooledSprite::createInstance);
  bench_support::RatioReporter reporter(
      {{"create and free / pool take and return", "BM_CreateAndFree", "BM_PoolTakeAndReturn", 10.0,
        false}});
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
