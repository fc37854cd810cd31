// Handing a debris piece out of a warmed drop pool and taking it back allocates nothing: the
// pool's stock and books are reused, the piece is reset in place and the life it starts comes
// from the registry's reused slots. Names longer than a short string's inline room are among
// them, so a copy of the name would show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameUI/Sprite/Element/DropElementSprite.h"
#include "Util/GameRandom.h"
#include "engine/base/AutoreleasePool.h"
#include "support/AllocationCount.h"

namespace {

TEST(DropPoolAllocationTest, AWarmedPoolHandsOutAndTakesBackDebrisWithoutAllocating) {
  GameRandom::seed(7);
  const std::vector<DropElementVO> descriptions = {
      {"ElementShellSprite", 10.0f, 20.0f, 1, 0, 20, 0, 0, 0.0f, ""},
      {"ElementBloodSprite_beiji_xue_2", 30.0f, 40.0f, 0, 0, 20, 2, 3, 180.0f, "blood_2"},
      {"ElementBodySprite_beiji_jinshu", 50.0f, 60.0f, 0, 3, 20, 5, 1, 45.0f, ""},
  };
  std::vector<DropElementSprite*> taken;
  taken.reserve(descriptions.size() * 4);
  auto round = [&descriptions, &taken] {
    for (int copy = 0; copy < 4; ++copy) {
      for (const DropElementVO& description : descriptions)
        taken.push_back(DropElementSprite::getDropForPool(description));
    }
    for (DropElementSprite* element : taken) DropElementSprite::putDropToPool(element);
    taken.clear();
  };
  round();
  engine::AutoreleasePool::getInstance()->clear();

  const long before = counting_new::allocations.load();
  for (int i = 0; i < 20; ++i) round();
  const long made = counting_new::allocations.load() - before;

  EXPECT_EQ(made, 0) << made << " allocations in 20 rounds";
  for (const DropElementVO& description : descriptions)
    EXPECT_EQ(DropElementSprite::_objecPool->getIdleCount(description.name), 4) << description.name;
}

}  // namespace
