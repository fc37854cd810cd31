// The conditions behind the lobby's red dots: one test per area button, each true when
// something in that area waits for the player. Read from the Daos on every check. Stateless;
// GL thread only.
#pragma once

class LobbyTips {
 public:
  // A gun, a knife or (once wingmen are open) a wingman to buy, each while its buy tip is on;
  // or one to level up, strengthen or raise in quality.
  [[nodiscard]] static bool weapons();
  // A treasure box ready to open, a roulette chest to claim, or today's free wingman draw.
  [[nodiscard]] static bool treasure();
  // Once skins are open: a skin to buy while the buy tip is on, or one to level up or raise.
  [[nodiscard]] static bool skins();
  // A daily task or a task chest to claim.
  [[nodiscard]] static bool tasks();
  // An achievement to claim.
  [[nodiscard]] static bool achievements();
  // Today's sign-in, or a reward of the activity centre's pages, tested in the page order.
  [[nodiscard]] static bool activity();
};
