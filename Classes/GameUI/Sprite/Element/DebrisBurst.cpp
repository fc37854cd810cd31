#include "GameUI/Sprite/Element/DebrisBurst.h"

#include "GameUI/Sprite/Element/DropElementSprite.h"
#include "GameUI/Sprite/Element/ElementBloodSprite.h"
#include "GameUI/Sprite/Element/ElementBodySprite.h"
#include "GameUI/Sprite/Element/ElementShellSprite.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/GameService.h"
#include "Util/UtilMath.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kBodyPartsDebris = "Element_Body";
// Obstacles break at the strongest throw.
constexpr int kBreakDeathLevel = 5;
// The kind a shooter facing left throws its casings with (any kind but the left one).
constexpr int kShellThrownRight = 2;

std::string numbered(const char* stem, int number) {
  return stem + std::to_string(number);
}

// The class names of the blood debris "beiji_xue_1" to "beiji_xue_3", made once: every bleeding
// hit throws pieces of them.
const std::string& bloodName(int number) {
  static const std::string names[] = {
      std::string(ElementBloodSprite::CLAZZ) + "beiji_xue_1",
      std::string(ElementBloodSprite::CLAZZ) + "beiji_xue_2",
      std::string(ElementBloodSprite::CLAZZ) + "beiji_xue_3",
  };
  return names[number - 1];
}

// The description of the pieces a hit knocks out, one for the process (GL thread only): its
// class names are longer than a short string holds, so each piece takes them into the room the
// last one left instead of copying them anew. A hit's pieces are neither turned nor pushed.
DropElementVO& hitPiece() {
  static auto* piece = new DropElementVO();  // lives as long as the process
  piece->kind = 0;
  piece->goodsId = DebrisBurst::kDebrisGoodsId;
  piece->flyBodyLevel = 0;
  piece->flyBodyAngle = 0.0f;
  return *piece;
}

}  // namespace

void DebrisBurst::showBloodCell(int bodyType, int count, const engine::Vec2& point,
                                const engine::Rect& bodyBox, int deathLevel) {
  if (!debrisShown())
    return;
  static const std::string metalName = std::string(ElementBodySprite::CLAZZ) + "beiji_jinshu";
  static const std::string woodName = std::string(ElementBodySprite::CLAZZ) + "beiji_muxue";
  DropElementVO& piece = hitPiece();
  for (int i = 0; i < count; ++i) {
    engine::Vec2 from = point;
    if (bodyType == FLESH) {
      piece.name = bloodName(UtilMath::getRandNumber(3, 1));
      piece.animation = numbered("blood_", UtilMath::getRandNumber(5, 1));
    } else if (bodyType == METAL) {
      piece.name = metalName;
      piece.animation = numbered("wait_", UtilMath::getRandNumber(6, 1));
    } else if (bodyType == WOOD) {
      piece.name = woodName;
      piece.animation = numbered("wait_", UtilMath::getRandNumber(6, 1));
      from = engine::Vec2(bodyBox.getMidX(), bodyBox.getMidY() - kBelowMiddle);
    } else {
      return;
    }
    piece.x = from.x;
    piece.y = from.y;
    piece.index = i;
    piece.deathLevel = deathLevel;
    throwPiece(piece, kDebrisZOrder);
  }
}

void DebrisBurst::showElementMove(const engine::Rect& bodyBox, const engine::Rect& standingBox,
                                  int enemyId, int bodyCount, int deathLevel, int flyBodyLevel,
                                  float flyBodyAngle) {
  if (!debrisShown())
    return;
  const std::string parts = std::string(ElementBodySprite::CLAZZ) + kBodyPartsDebris;
  for (int i = 0; i < kBodyParts; ++i) {
    throwPiece(DropElementVO(parts, bodyBox.getMidX(), bodyBox.getMidY() - kBelowMiddle, 0, i,
                             kDebrisGoodsId, deathLevel, flyBodyLevel, flyBodyAngle,
                             numbered("pub_", i + 1)),
               kDebrisZOrder);
  }
  for (int i = 1; i <= bodyCount; ++i) {
    const std::string piece = std::string(ElementBodySprite::CLAZZ) + "enemy_" +
                              std::to_string(enemyId) + "_" + std::to_string(i);
    throwPiece(DropElementVO(piece, standingBox.getMidX(), standingBox.getMidY() - kBelowMiddle, 0,
                             0, kDebrisGoodsId, deathLevel, flyBodyLevel, flyBodyAngle, ""),
               kOwnZOrder);
  }
}

void DebrisBurst::breakObstacle(const engine::Rect& obstacleBox, const std::string& resName,
                                int count, int maxIndex) {
  if (maxIndex < 1) {
    LOG_WARNING("debris %s: a movement index below 1 (%d) names no movement; nothing thrown",
                resName.c_str(), maxIndex);
    return;
  }
  const std::string name = std::string(ElementBodySprite::CLAZZ) + resName;
  for (int i = 0; i < count; ++i) {
    throwPiece(DropElementVO(name, obstacleBox.getMidX(), obstacleBox.getMidY() + kBelowMiddle, 0,
                             i, kDebrisGoodsId, kBreakDeathLevel, 0, 0.0f,
                             numbered("wait_", i % maxIndex + 1)),
               kOwnZOrder);
  }
}

void DebrisBurst::throwShell(const engine::Vec2& point, bool shooterFacesRight, int shooterZOrder) {
  const int kind = shooterFacesRight ? ElementShellSprite::kThrownLeft : kShellThrownRight;
  throwPiece(ElementShellSprite::thrownFrom(point.x, point.y, kind), shooterZOrder + 1);
}

void DebrisBurst::throwPiece(const DropElementVO& description, int zOrder) {
  DropElementSprite* piece = DropElementSprite::getDropForPool(description);
  if (!piece)
    return;
  GameService* game = GameService::getInstance();
  game->joinElementMoveSprites(piece);
  if (!piece->getParent()) {
    if (zOrder != kOwnZOrder)
      piece->setLocalZOrder(zOrder);
    game->addChildTobg(piece);
  }
  piece->setVisible(true);
}

bool DebrisBurst::debrisShown() {
  return PropertiesService::getInstance()->getIntDataForKey("banhao") != 1;
}
