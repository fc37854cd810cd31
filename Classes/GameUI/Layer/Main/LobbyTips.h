// The conditions behind the lobby's red dots: one test per area button, each true when
// something in that area waits for the player. Read from the Daos on every check. Stateless;
// GL thread only.
#pragma once

class LobbyTips {
 public:
  // A gun, a knife or a wingman to buy (each while its buy tip is on), or one to level up or
  // raise in quality.
  static bool weapons();
};
