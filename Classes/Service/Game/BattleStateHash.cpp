/*
 * Writes the state of a battle as plain text and reduces it to a 64-bit FNV-1a hash, so that two
 * runs can be compared by number and, where they differ, by text. describe joins the parts in a
 * fixed order, from the stage down to the saved goods, with the help of the functions above it;
 * hash runs over that text and toHex prints the result. Labels, order and rounding are all part of
 * the hashed text, so changing one of them changes the hash of an unchanged battle.
 */
#include "Service/Game/BattleStateHash.h"

#include <cmath>
#include <set>

#include "Dao/GoodsDao.h"
#include "Model/Base/Condition.h"
#include "Model/Base/ReflectBase.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Model/Config/GoodsInfo.h"
#include "Model/Data/PlayerProps.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/BattleActor.h"
#include "Service/Game/BattleBullet.h"
#include "Service/Game/BattleObstacle.h"
#include "Service/Game/BattlePickup.h"
#include "Service/Game/BattleRole.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"
#include "engine/base/Fnv1a.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace {

// Floats are written in hundredths.
constexpr double kFloatScale = 100.0;

// A float rounded to hundredths ("12.35"); "0.00" for both zeros; non-finite values by name.
// A float times 100 is exact in double precision, so the rounding is the same everywhere.
std::string rounded(float value) {
  // C libraries spell non-finite values differently, and a NaN may print with a sign, so these get
  // fixed names before any formatting.
  if (std::isnan(value))
    return "nan";
  if (std::isinf(value))
    return value > 0 ? "inf" : "-inf";
  // std::round takes halves away from zero: 0.125 becomes 12.5, then 13, and prints "0.13".
  // Formatting the float directly would leave the half to the C library.
  const double hundredths = std::round(static_cast<double>(value) * kFloatScale);
  // A small negative such as -0.004 rounds to -0.0, which compares equal to 0.0 and is replaced by
  // it; otherwise it would print "-0.00" and differ from a plain zero.
  return engine::formatText("%.2f", hundredths == 0.0 ? 0.0 : hundredths / kFloatScale);
}

// The leading space lets callers append this straight after another field.
std::string position(const engine::Node& node) {
  return " x=" + rounded(node.getPositionX()) + " y=" + rounded(node.getPositionY());
}

// The kind the level scripts read of an actor (its reflected integer "id"), or "-".
std::string kindOf(engine::Node& node) {
  auto* reflected = dynamic_cast<ReflectBase*>(&node);
  Condition* id = reflected ? reflected->getCondition("id") : nullptr;
  // The type is checked before the value is read as an int; an "id" of another type counts as no
  // kind.
  if (!id || id->getType() != DataType::INT)
    return "-";
  return std::to_string(id->getValue<int>());
}

// What one actor of a list is: its kind, position and health, and what its other faces add.
std::string describeActor(engine::Node& node) {
  std::string line = " kind=" + kindOf(node) + position(node);
  // These checks are independent, not alternatives: a node with several faces gets the fields of
  // each, in this order.
  if (const auto* actor = dynamic_cast<const BattleActor*>(&node))
    line += " hp=" + std::to_string(actor->getHp());
  if (const auto* obstacle = dynamic_cast<const BattleObstacle*>(&node))
    line += " index=" + std::to_string(obstacle->getIndex());
  if (const auto* bullet = dynamic_cast<const BattleBullet*>(&node)) {
    line += " type=" + std::to_string(bullet->getType()) +
            (bullet->isPlayerSide() ? " side=player" : " side=enemy") +
            " r=" + rounded(bullet->getR());
  }
  if (const auto* pickup = dynamic_cast<const BattlePickup*>(&node))
    line += " dropped=" + std::to_string(pickup->getDropTime());
  return line;
}

// "NAME COUNT (queued QUEUED)", then one line an actor in list order.
template <class List>
std::string describeList(const char* name, const List& list, std::size_t queued = 0) {
  // Two bullets with one more waiting give "bullets 2 (queued 1)". Queued actors are only counted,
  // not described.
  std::string text = std::string(name) + " " + std::to_string(list.size());
  if (queued > 0)
    text += " (queued " + std::to_string(queued) + ")";
  text += "\n";
  // List order is kept on purpose of comparison: the same actors in another order give another
  // text and another hash.
  for (engine::Node* node : list) text += " -" + describeActor(*node) + "\n";
  return text;
}

std::string describeStage(const GameService& game) {
  const CrossInfo* cross = game.getCrossInfo();
  const CrossmapInfo* section = game.getCrossmapInfo();
  // A stage or section that is not set is written as 0, so the line keeps its shape.
  return "stage " + std::to_string(cross ? cross->getId() : 0) + " section " +
         std::to_string(section ? section->getId() : 0) + " mode " +
         std::to_string(game.getGameModel()) + " endless " + std::to_string(game.getEndlessNum()) +
         "\n";
}

std::string describeClockAndCounters(const GameService& game) {
  // Each number has its own label, which shows at once which counter differs between two texts and
  // keeps neighbouring values from running together.
  return "clock crossTime=" + std::to_string(game.getCrossTime()) +
         " crossAllTime=" + std::to_string(game.getCrossAllTime()) +
         " crossStartTime=" + std::to_string(game.getCrossStartTime()) +
         " purgatoryTime=" + std::to_string(game.getPurgatoryTime()) +
         "\ncounters killEnemyCount=" + std::to_string(game.getKillEnemyCount()) +
         " score=" + std::to_string(game.getScore()) +
         " getMoney=" + std::to_string(game.getGetMoney()) +
         " targetNowSize=" + std::to_string(game.getTargetNowSize()) +
         " stopNum=" + std::to_string(game.getStopNum()) +
         " reLiveTime=" + std::to_string(game.getReLiveTime()) +
         " reLiveFreeTime=" + std::to_string(game.getReLiveFreeTime()) + "\n";
}

std::string describeFlagsAndView(const GameService& game) {
  // Writes a flag as " name=1" or " name=0", the same on each platform.
  const auto flag = [](const char* name, bool set) {
    return std::string(" ") + name + "=" + (set ? "1" : "0");
  };
  return std::string("flags") + flag("running", game.getGameing()) +
         flag("paused", game.getPause()) + flag("fullStop", game.getFullStop()) +
         flag("won", game.getIswin()) + flag("winPending", game.getNeedShowWin()) +
         flag("portal", game.getIsPortal()) + "\nview x=" + rounded(game.getNowMapX()) +
         " y=" + rounded(game.getNowMapY()) + " scale=" + rounded(game.getMapScale()) + "\n";
}

std::string describeRole(const GameService& game) {
  const BattleRole* role = game.getUserRole();
  // The role's face does not give the position here, so it is read through the node behind it; a
  // role that is no node is reported as none.
  const auto* node = dynamic_cast<const engine::Node*>(role);
  if (!role || !node)
    return "role none\n";
  return "role hp=" + std::to_string(role->getHp()) + " maxHp=" + std::to_string(role->getMaxHp()) +
         " armor=" + std::to_string(role->getArmor()) + " sp=" + std::to_string(role->getSP()) +
         " jumping=" + (role->getJumping() ? "1" : "0") +
         " skilling=" + (role->getSkilling() ? "1" : "0") + position(*node) + "\n";
}

std::string describeNpc(const GameService& game) {
  engine::Node* npc = game.getNpc();
  // The NPC gets the same fields as a list actor, so its line can be read in the same way.
  return npc ? "npc" + describeActor(*npc) + "\n" : "npc none\n";
}

// The goods ids that may have a counted item's row: those the save file holds, and every goods
// of the catalogue, whose new rows wait for the battle's commit and are not in the file yet.
std::set<int> itemIds() {
  // The set drops ids found in both sources and walks them in ascending order, so the text does
  // not depend on the order in which rows are returned.
  std::set<int> ids;
  for (ModelBase* row : GoodsDao::getInstance()->getPlayerPropsList()) {
    if (const auto* item = dynamic_cast<const PlayerProps*>(row))
      ids.insert(item->getId());
  }
  for (ModelBase* row : DataBaseService::getInstance()->findAll(GoodsInfo::CLAZZ)) {
    if (const auto* goods = dynamic_cast<const GoodsInfo*>(row))
      ids.insert(goods->getId());
  }
  return ids;
}

// Gold, diamonds and the owned items' counts as the battle sees them, queued changes included.
std::string describeSave() {
  const PlayerService* player = PlayerService::getInstance();
  std::string text = "save gold=" + std::to_string(player->getMoney()) +
                     " diamonds=" + std::to_string(player->getDiamond()) + "\nitems";
  GoodsDao* goods = GoodsDao::getInstance();
  for (int id : itemIds()) {
    const PlayerProps* row = goods->getGamePlayerPropsById(id);
    // A row counts only if it carries the id asked for. An item with a count of zero is still
    // written, as in "7=0", and so differs from an item without a row.
    if (row && row->getId() == id)
      text += " " + std::to_string(id) + "=" + std::to_string(row->getNum());
  }
  return text + "\n";
}

}  // namespace

std::optional<std::string> BattleStateHash::describe(GameService& game) {
  // Either sign of a battle is enough: one that is not running but still has its screen is
  // described too.
  if (!game.getGameing() && !game.getBattleScreen())
    return std::nullopt;
  std::string text = describeStage(game) + describeClockAndCounters(game) +
                     describeFlagsAndView(game) + describeRole(game) + describeNpc(game);
  // Enemies and bullets pass the size of their waiting lists as well, so an actor still to be
  // added already changes the text.
  text += describeList("enemies", game.getEnemys(), game.getAddEnemys().size());
  text += describeList("bullets", game.getMoves(), game.getAddMoves().size());
  text += describeList("obstacles", game.getObstacles());
  text += describeList("props", game.getProps());
  text += describeList("debris", game.getElementMoveSprites());
  text += describeList("texts", game.getGainFonts());
  const Terrain* terrain = game.getTerrain();
  // Only the number of terrain shapes goes in; a shape that changes without altering the count
  // leaves this line the same.
  text += "terrain " + std::to_string(terrain ? terrain->getShapes().size() : 0) + "\n";
  return text + describeSave();
}

std::optional<std::uint64_t> BattleStateHash::hash(GameService& game) {
  // Without a battle the empty result is passed on, so it cannot be mistaken for the hash of some
  // text.
  const std::optional<std::string> text = describe(game);
  if (!text)
    return std::nullopt;
  return engine::fnv1a64(*text);
}

std::string BattleStateHash::toHex(std::uint64_t hash) {
  // Zero-padded to 16 digits, so 255 gives "00000000000000ff". The cast matches the argument to
  // %llx, as std::uint64_t is unsigned long on some platforms.
  return engine::formatText("%016llx", static_cast<unsigned long long>(hash));
}
