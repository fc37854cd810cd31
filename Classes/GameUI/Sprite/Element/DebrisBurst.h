// The bursts of debris a hit or a kill throws out of an enemy or an obstacle, and a gun's spent
// casing: each piece is
// taken from the drop pool (`DropElementSprite::getDropForPool`) with its description, joins
// the battle's debris list (`GameService::getElementMoveSprites`), is put on the battle's map
// layer when it has no parent, and is shown. A piece whose name the pool cannot make is left
// out (the pool logs it) and the burst goes on. With the property "banhao" set to 1 enemies
// throw neither blood nor body parts. The callers' own conditions (a visible enemy, the kind of
// hit) stay with them.
//
// GL thread only.
#pragma once

#include <limits>
#include <string>

#include "engine/base/Geometry.h"

struct DropElementVO;

class DebrisBurst {
 public:
  // The z order of blood, splinters and body parts on the map layer.
  static constexpr int kDebrisZOrder = 120;
  // How much lower than the middle of a box its debris starts.
  static constexpr float kBelowMiddle = 20.0f;
  // The goods id every piece of debris carries.
  static constexpr int kDebrisGoodsId = 20;
  static constexpr int kBodyParts = 7;

  // The enemies' body types that throw debris.
  enum BodyType : int { FLESH = 0, METAL = 1, WOOD = 3 };

  // `count` pieces of what a hit knocks out of a body of that type, the i-th (from 0) with
  // index i and the throw strength: flesh throws blood ("beiji_xue_" 1 or 2, playing "blood_"
  // 1 to 4) at the point, metal scraps ("beiji_jinshu", "wait_" 1 to 5) at the point, wood
  // splinters ("beiji_muxue", "wait_" 1 to 5) from 20 below the middle of the body's box.
  // Other body types throw nothing.
  static void showBloodCell(int bodyType, int count, const engine::Vec2& point,
                            const engine::Rect& bodyBox, int deathLevel);
  // The body parts a kill throws: kBodyParts pieces of "Element_Body" playing "pub_1" to
  // "pub_7" from 20 below the middle of the body's box, then the kind's own `bodyCount` pieces
  // (the body debris "enemy_<enemyId>_<i>", i from 1) from 20 below the middle of its standing
  // box, all with the kill's throw.
  static void showElementMove(const engine::Rect& bodyBox, const engine::Rect& standingBox,
                              int enemyId, int bodyCount, int deathLevel, int flyBodyLevel,
                              float flyBodyAngle);
  // An obstacle breaking: `count` pieces of the body debris `resName` from 20 above the middle
  // of its box, the i-th playing "wait_" (i mod maxIndex) + 1, thrown at strength 5. A
  // maxIndex below 1 names no movement: nothing is thrown (logged).
  static void breakObstacle(const engine::Rect& obstacleBox, const std::string& resName, int count,
                            int maxIndex);
  // A gun's spent casing from the point, thrown back over the shooter's shoulder: up and to the
  // left for a shooter facing right, else up and to the right; one z order above the shooter.
  static void throwShell(const engine::Vec2& point, bool shooterFacesRight, int shooterZOrder);

 private:
  // The z order that keeps a piece's own.
  static constexpr int kOwnZOrder = std::numeric_limits<int>::min();

  // Takes the described piece and puts it into the battle.
  static void throwPiece(const DropElementVO& description, int zOrder);
  [[nodiscard]] static bool debrisShown();
};
