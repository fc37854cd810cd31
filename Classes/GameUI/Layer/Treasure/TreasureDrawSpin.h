// The roulette's light as a clock-driven walk over the ring, without any node: where the light
// is, how many laps it has run, which slots it has landed on and when the spin is over.
//
// A spin starts over a ring (the slot ids in ring order) with the ids it must land on. Its first
// `advance` and each one whose time is at least the step delay after the last step move the
// light one slot on (past the ring's end it starts a new lap). Once more than 1999 ms have passed
// since the start and two laps are done, every further step is 40 ms slower than the one before and
// lands each id still to land that the slot under the light holds, in ring order. The spin is over
// when nothing is left to land. However the ids were chosen, it lands for at most
// `kMostLandingLaps` laps: an id the ring does not hold is landed on the slot under the light
// then (logged), so a spin always ends.
//
// The light stays where the last spin left it; the slots landed on stay lit until the next
// spin starts. Value type, no threads.
#pragma once

#include <cstdint>
#include <vector>

class TreasureDrawSpin {
 public:
  static constexpr int64_t kFirstDelayMs = 50;
  static constexpr int64_t kSlowDownMs = 40;
  static constexpr int64_t kLeastMs = 2000;
  static constexpr int kLeastLaps = 2;
  static constexpr int kMostLandingLaps = 2;

  // What one `advance` did.
  struct Step {
    bool moved = false;
    // The ring indexes landed on by this step, in landing order.
    std::vector<int> landed;
    bool finished = false;
  };

  // Starts a spin at `nowMs`; the slots landed on before are forgotten.
  void start(const std::vector<int>& ringIds, const std::vector<int>& toLand, int64_t nowMs);
  Step advance(int64_t nowMs);

  [[nodiscard]] bool isRunning() const { return running_; }
  int getLight() const { return light_; }
  // The laps of the running spin, or of the last one once it has ended.
  int getLaps() const { return laps_; }
  int64_t getStepDelay() const { return delay_; }
  // The ring indexes landed on during the last spin, in landing order.
  const std::vector<int>& getWon() const { return won_; }
  [[nodiscard]] bool isWon(int index) const;
  const std::vector<int>& getToLand() const { return toLand_; }

 private:
  void land(int index, Step& step);
  void landTheRest(Step& step);
  void finish(Step& step);

  std::vector<int> ring_;
  std::vector<int> toLand_;
  std::vector<int> won_;
  int light_ = 0;
  int laps_ = 0;
  int landingSteps_ = 0;
  int64_t delay_ = kFirstDelayMs;
  int64_t lastStep_ = 0;
  int64_t startedAt_ = 0;
  bool running_ = false;
};
