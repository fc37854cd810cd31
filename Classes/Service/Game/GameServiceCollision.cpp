// The battle's collision step as the frame calls it (the rules are BattleCollisions'), the
// visible range that bounds its work, and the terrain tests the moving things use.
#include "Dao/DictionaryDao.h"
#include "Model/Config/CrossInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Game/TerrainContactHolder.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"

// Runs only while the battle is on, but does not look at the pause: gameLogic also calls it for
// the steps in which only the world moves. The work is bounded by the narrow visible range.
void GameService::collision(float dt) {
  if (!battle_->getGameing())
    return;
  // Read once, on the first call that gets past the check above, and kept for the life of the
  // process; later changes to the dictionary value have no effect here.
  static const float pieceExtra = DictionaryDao::getInstance()->findInfoFloatValue(kBulletPieceKey);
  battle_->collisions.step(dt, pieceExtra, battle_->world.collisionView(), visibleRange(false));
}

bool GameService::isInVisibleRange(const engine::Rect& rect, bool wide) const {
  return visibleRange(wide).meets(rect);
}

// On a PVP stage nothing is out of range. Otherwise the range follows the current scroll, the map
// scale and the view's scale ratio, so it has to be computed anew as the map moves.
VisibleRange GameService::visibleRange(bool wide) const {
  const BattleState& battle = *battle_;
  if (battle.stage.getCrossInfo() && battle.stage.getCrossInfo()->getCrossType() == CROSS_TYPE_PVP)
    return VisibleRange::everything();
  return VisibleRange::ofView(battle.screenLinks.getNowMapX(), battle.screenLinks.getNowMapY(),
                              battle.stage.getMapScale(), viewScaleRatio(), wide);
}

float GameService::viewScaleRatio() {
  const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
  // Without a view, or with a vertical scale of 0, the ratio falls back to 1 rather than dividing
  // by zero. Scales of 1.5 and 1.2 give 1.25.
  if (!view || view->getScaleY() == 0.0f)
    return 1.0f;
  return view->getScaleX() / view->getScaleY();
}

bool GameService::collisionCheckShape(const engine::Rect& rect, const CollisionShape* shape) {
  return shape && Terrain::overlapsShape(rect, *shape);
}

bool GameService::collisionCheckShape(const engine::Rect& rect) const {
  const Terrain* terrain = getTerrain();
  return terrain && terrain->overlapsAnyShape(rect);
}

// Null means either that there is no terrain or that no shape overlaps the rectangle.
CollisionShape* GameService::collisionRectAndBaseShap_fix(const engine::Rect& rect) const {
  const Terrain* terrain = getTerrain();
  return terrain ? terrain->firstShapeOverlapping(rect) : nullptr;
}

bool GameService::collisionRectAndSegment(const engine::Vec2& from, const engine::Vec2& to) const {
  const Terrain* terrain = getTerrain();
  return terrain && terrain->segmentCrossesShape(from, to);
}

bool GameService::collisionCheckShapeWithRole(TerrainContactHolder* character,
                                              const CollisionShape* shape) {
  if (!character || !shape)
    return false;
  // The test works on a local contact, which is written back to the character even when the result
  // is false.
  TerrainContact contact = character->getTerrainContact();
  const bool standing = Terrain::touchesShape(contact, *shape);
  character->setTerrainContact(contact);
  return standing;
}

void GameService::collisionShapeAddRole(TerrainContactHolder* character) const {
  BattleCollisions::resolveContact(character, getTerrain());
}
