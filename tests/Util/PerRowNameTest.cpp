// The id of a per-row class name: only the whole number that ends a name of the prefix.
#include "Util/PerRowName.h"

#include <gtest/gtest.h>

namespace {

TEST(PerRowNameTest, TheIdIsTheWholeNumberAfterThePrefix) {
  struct Case {
    const char* name;
    int id;
  };
  const Case cases[] = {
      {"Bullet_12", 12}, {"Bullet_-3", -3},         {"Bullet_", 0},
      {"Bullet_12a", 0}, {"Bullet_ 12", 0},         {"Enemy_12", 0},
      {"Bullet", 0},     {"Bullet_99999999999", 0}, {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(perRowIdOf(c.name, "Bullet_"), c.id) << c.name;
}

}  // namespace
