// The 10 s retry of the delivered store orders that wait in the save: while running it calls
// `PlayerService::checkBuyOrder` every 10 s on the engine's scheduler. Starting it while it runs
// changes nothing; `PlayerService::checkBuyOrder` stops it once nothing waits. GL thread only.
#pragma once

class OrderRetryTimer {
 public:
  static constexpr float kIntervalSeconds = 10.0f;

  static void start();
  static void stop();
  [[nodiscard]] static bool isRunning();
};
