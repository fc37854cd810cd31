// The fingerprint of a battle at a frame: a canonical text of what the battle is, and the text's
// 64-bit FNV-1a hash. A replay of a whole battle compares the hash at chosen frames with values
// written down beforehand, so a change of behaviour shows even where two runs of the same build
// still agree with each other.
//
// The text, one line a part, in this order:
//   stage     the stage and map section ids, the difficulty and the endless level;
//   clock     crossTime, crossAllTime, crossStartTime and purgatoryTime;
//   counters  killEnemyCount, score, getMoney, targetNowSize, the stop reached, the revivals;
//   flags     running, paused, fully stopped, won, win pending, in the portal section;
//   view      the map view's offsets and scale;
//   role      health, maximum health, armour, skill points, jumping, skilling and position
//             ("role none" without a character); "npc" the friendly character likewise;
//   each list (enemies, bullets, obstacles, props, debris, texts): its count, then one line an
//             actor in list order: its reflected kind id ("-" without one), position and health,
//             with an obstacle's index, a bullet's type, side and angle, a prop's drop time;
//   terrain   the number of collision shapes of the section;
//   save      gold and diamonds, then the count of every owned item in goods id order, as the
//             battle sees them: the changes that wait for the battle's commit included.
// Floats are rounded to hundredths before they are written, so the text never holds a float's
// last bits, and a -0 is written as 0.
//
// Reads only: it goes through the battle controller's getters and the actors' faces
// (`BattleRole`, `BattleActor`, `BattleBullet`, `BattleObstacle`, `BattlePickup`), and through
// the player service and the goods rules for the save. The controller is taken by non-const
// reference only because its list getters are non-const. GL thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class GameService;

class BattleStateHash {
 public:
  // The canonical text of the battle in play (see above), or nullopt while no battle runs and
  // no battle screen stands (loading and a section's slide count as in a battle).
  static std::optional<std::string> describe(GameService& game);
  // The FNV-1a 64 hash of `describe`, or nullopt outside a battle.
  static std::optional<std::uint64_t> hash(GameService& game);
  // The hash as 16 lowercase hexadecimal digits.
  static std::string toHex(std::uint64_t hash);
};
