/*
 * Builds up to three independent debugging aids for a battle: a list of buttons that spawn
 * enemies, a button that reloads the map, and lines of health and attack figures. Each has its own
 * property, read once when the panels are added, so a later change of the property does not add or
 * remove a panel. Buttons and texts go through the same helper onto the scene, while a spawned
 * enemy goes into the map layer. The figures are a snapshot taken at that moment and are not
 * refreshed.
 */
#include <string>

#include "Dao/DictionaryDao.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/EnemyInfo.h"
#include "Model/Config/EnemyMapInfo.h"
#include "Service/DataBase/DataBaseCache.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

// The developer panels sit on the battle screen over everything else, at fixed points of the
// 800 x 480 screen. They only show when the properties file switches them on.
namespace {

constexpr int kPanelZOrder = 100000;
constexpr float kFontSize = 16.0f;
constexpr float kRowHeight = 20.0f;
const engine::Vec2 kOverloadMapPoint(700.0f, 440.0f);
const engine::Vec2 kPvpFiguresPoint(20.0f, 440.0f);
const engine::Vec2 kEnemyListPoint(20.0f, 380.0f);
// A chosen enemy appears this far from the character.
const engine::Vec2 kNewEnemyOffset(222.0f, 200.0f);

// Any value but 0 counts as on, negative ones included.
[[nodiscard]] bool switchedOn(const char* key) {
  return PropertiesService::getInstance()->getIntDataForKey(key) != 0;
}

std::string font(const char* key) {
  return DictionaryDao::getInstance()->findInfoStringValue(key);
}

// Takes the result of a create call directly, so a null node is skipped here and callers need not
// check.
void addToScreen(engine::Node* node, const engine::Vec2& point) {
  if (!node)
    return;
  node->setPosition(point);
  GameService::getInstance()->addChildToScene(node, kPanelZOrder);
}

void addButton(const std::string& title, const engine::Vec2& point, std::function<void()> onClick) {
  engine::ControlButton* button =
      engine::ControlButton::create(title, font("FONTSNAME1"), kFontSize);
  if (!button)
    return;
  button->addTargetWithActionForControlEvents(
      button, [onClick](engine::Ref*, engine::Control::EventType) { onClick(); },
      engine::Control::EventType::TOUCH_UP_INSIDE);
  addToScreen(button, point);
}

void addText(const std::string& text, const engine::Vec2& point) {
  addToScreen(engine::Label::createWithSystemFont(text, font("FONTSNAME0"), kFontSize), point);
}

// Makes an enemy of the kind beside the battle's character, in the map layer.
void addEnemyNearCharacter(int enemyId) {
  // Looked up at the click, not when the button was made; without a character nothing is loaded or
  // spawned.
  UserRole* role = UserRole::inBattle();
  if (!role || !Enemy::loadTex(enemyId))
    return;
  // Starts from an empty record, so only the id and position are set here. A character at (100,
  // 50) gets its enemy at (322, 250).
  EnemyMapInfo* placement = EnemyMapInfo::create(engine::ValueMap{});
  placement->setId(enemyId);
  placement->setX(role->getX() + kNewEnemyOffset.x);
  placement->setY(role->getY() + kNewEnemyOffset.y);
  if (Enemy* enemy = Enemy::create(placement))
    GameService::getInstance()->addChildTobg(enemy);
}

}  // namespace

void UserRole::addDeveloperPanels() {
  if (switchedOn("debug_addEnemy"))
    addEnemyChooser();
  if (switchedOn("debug_overloadMap")) {
    addButton("Overload Map", kOverloadMapPoint, [] {
      // The caches are emptied first, so that the reload does not start from records cached before
      // it.
      DataBaseCache::getInstance()->delAllCache();
      GameService::getInstance()->overloadMap(false);
    });
  }
  if (switchedOn("debug_pvp"))
    addPvpFigures();
}

void UserRole::addEnemyChooser() {
  const ModelArray kinds = DataBaseService::getInstance()->findAll(EnemyInfo::CLAZZ);
  engine::Vec2 point = kEnemyListPoint;
  int number = 0;
  for (ModelBase* record : kinds) {
    const auto* kind = static_cast<EnemyInfo*>(record);
    const int enemyId = kind->getId();
    // The title reads id, running number from 1, name. The click captures the id by value, so it
    // needs neither the record nor this loop's variables later.
    addButton(std::to_string(enemyId) + " " + std::to_string(++number) + " " + kind->getName(),
              point, [enemyId] { addEnemyNearCharacter(enemyId); });
    // Rows run down from y 380 without wrapping: the 20th sits at y 0 and later ones fall below
    // the screen.
    point.y -= kRowHeight;
  }
}

void UserRole::addPvpFigures() const {
  addText("user: Hp = " + std::to_string(getMaxHp()) +
              " ,att = " + std::to_string(PlayerService::getInstance()->getMaxDps()),
          kPvpFiguresPoint);
  const CrossInfo* cross = GameService::getInstance()->getCrossInfo();
  if (!cross)
    return;
  // These are the stage's coefficients, not totals like the line above, and sit one row lower, at
  // y 420.
  addText("cross: Hp = " + std::to_string(cross->getHpCoefficient()) +
              " ,att = " + std::to_string(cross->getAttackCoefficient()),
          kPvpFiguresPoint - engine::Vec2(0.0f, kRowHeight));
}
