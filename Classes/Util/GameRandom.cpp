/*
 * Keeps one generator for the whole process and seeds it on first need. Both drawing and asking
 * for the seed pass through the same lazy check, while explicit seeding goes straight to the state
 * and so never triggers the clock.
 */
#include "Util/GameRandom.h"

#include <random>

#include "Util/GameClock.h"
#include "engine/base/Log.h"

namespace {

struct RandomState {
  bool seeded = false;
  uint32_t seed = 0;
  std::mt19937 generator;
};

RandomState& state() {
  static RandomState current;
  return current;
}

RandomState& seededState() {
  RandomState& current = state();
  if (!current.seeded) {
    uint64_t millis = static_cast<uint64_t>(GameClock::currentMillis());
    // Folds the high half of the time into the low half, so that all 64 bits affect the seed.
    GameRandom::seed(static_cast<uint32_t>(millis ^ (millis >> 32)));
    engine::log("random seed %u (from the clock)", current.seed);
  }
  return current;
}

}  // namespace

int32_t GameRandom::next() {
  // Dropping one bit keeps the value non-negative as an int32_t.
  return static_cast<int32_t>(seededState().generator() >> 1);
}

void GameRandom::seed(uint32_t value) {
  RandomState& current = state();
  current.seeded = true;
  current.seed = value;
  current.generator.seed(value);
}

bool GameRandom::seedFromText(const std::string& text) {
  // Ten digits cannot overflow stoull but can still pass 32 bits, as 4294967296 does, hence the
  // second check below.
  bool digitsOnly = !text.empty() && text.size() <= 10 &&
                    text.find_first_not_of("0123456789") == std::string::npos;
  unsigned long long value = digitsOnly ? std::stoull(text) : 0;
  if (!digitsOnly || value > UINT32_MAX) {
    LOG_WARNING("not a random seed: \"%s\"", text.c_str());
    return false;
  }
  seed(static_cast<uint32_t>(value));
  return true;
}

uint32_t GameRandom::getSeed() {
  return seededState().seed;
}
