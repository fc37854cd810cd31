// The rules a soak run checks after every frame; the first one broken ends the run:
// - one scene runs;
// - no balance (gold, diamonds) and no battle item count is below 0;
// - gold, diamonds and goods counts are what the rules that grant or spend last made them
//   (EconomyLedger);
// - no dialog is open twice on the running scene (a goods dialog or a weapon's reveal per grant
//   may stack);
// - no prompt and no pause dialog is open over a battle that runs unpaused;
// - once a battle's scene is left (neither shown nor waiting under a scene pushed over it), no
//   enemy, bullet or pick-up of it is still listed, none of its triggers or named objects is
//   registered, no actor's life is in progress, and no node of its battle screen lives on (a
//   node's timers, listeners and observers end with it; sprites idle in the pools excepted);
// - after each battle and at the end of the run, no weapon or wingman is above its last level
//   and the armour holds no more than its cap, and SQLite's integrity check of the three
//   databases answers "ok".
// `start` begins the economy's account and the node census once the game has launched. Main
// thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class EconomyLedger;

namespace engine {
class Node;
}

class SoakInvariants {
 public:
  SoakInvariants();
  ~SoakInvariants();

  void start();
  // The rule the state after this frame breaks, or "" when every rule holds.
  [[nodiscard]] std::string afterFrame();
  // The rule the databases break at the end of the run, or "".
  [[nodiscard]] static std::string atEnd();

 private:
  // A node with its serial number in the node census.
  using CountedNode = std::pair<const engine::Node*, std::uint64_t>;

  // Whether a battle's scene runs (the battle, or its loading screen).
  [[nodiscard]] static bool battleShown();
  [[nodiscard]] static std::string balances();
  [[nodiscard]] static std::string dialogs();
  [[nodiscard]] static std::string battleUnderDialog();
  [[nodiscard]] static std::string battleLeftovers();
  [[nodiscard]] static std::string actorLives();
  [[nodiscard]] std::string battleNodesAlive() const;
  [[nodiscard]] static std::string caps();
  [[nodiscard]] static std::string databases();
  // Keeps the nodes of the running battle screen's tree as the battle's latest.
  void countBattleNodes();

  bool inBattle_ = false;
  std::size_t battleSceneCount_ = 0;  // the scenes on the stack while the battle was shown
  std::unique_ptr<EconomyLedger> ledger_;
  std::vector<CountedNode> battleNodes_;
};
