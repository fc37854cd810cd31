#include "SoakInvariants.h"

#include "EconomyLedger.h"

#include <cxxabi.h>
#include <sqlite3.h>

#include <cstdlib>
#include <set>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "Dao/GoodsDao.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "Dao/WingmanRules.h"
#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Setting/SetDialog.h"
#include "GameUI/Layer/Tips/GetDialog.h"
#include "GameUI/Layer/Tips/GetWeaponsDialog.h"
#include "GameUI/Layer/Tips/PublicDialog.h"
#include "Model/Config/GoodsInfo.h"
#include "Model/Data/PlayerProps.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/Rank.h"
#include "Model/Data/Wingman.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/ActorHandles.h"
#include "Service/Game/BattlePools.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Trigger/TriggerService.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeCensus.h"
#include "engine/scene/Scene.h"

namespace {

// The layers of a battle's scene: its screen, and the loading screen before it.
constexpr const char* kBattleScreen = "BattleLayer";
constexpr const char* kLoadingScreen = "LoadingLayer";

// The battle items a save counts: grenades, blood bags and big skills.
constexpr int kBattleItems[] = {3, 4, 6};

// The class of the node, readable.
std::string className(const engine::Node& node) {
  int status = 0;
  char* readable = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && readable ? readable : typeid(node).name();
  std::free(readable);
  return name;
}

// SQLite's answer to its integrity check of the connection: "ok" or what is wrong.
std::string integrityOf(sqlite3* db) {
  if (!db)
    return "ok";  // a file not open now holds nothing of this run to check
  sqlite3_stmt* statement = nullptr;
  std::string answer = "no answer";
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    answer = text ? reinterpret_cast<const char*>(text) : "no answer";
  }
  sqlite3_finalize(statement);
  return answer;
}

// Adds the node and every node below it, with their census numbers.
void addTree(const engine::Node& node,
             std::vector<std::pair<const engine::Node*, std::uint64_t>>& nodes) {
  nodes.emplace_back(&node, engine::NodeCensus::serialOf(&node));
  for (const engine::Node* child : node.getChildren()) addTree(*child, nodes);
}

// Whether the node is a sprite lying idle in a pool, or a part of one: the pools keep their
// idle sprites from battle to battle.
bool idleInPool(const engine::Node* node) {
  const BattlePools* pools = BattlePools::registered();
  for (; pools && node; node = node->getParent()) {
    if (pools->isIdle(node))
      return true;
  }
  return false;
}

// The first rule of the list that is broken, or "".
template <typename... Rules>
std::string firstBroken(Rules... rules) {
  std::string broken;
  static_cast<void>(((broken = rules(), broken.empty()) && ...));
  return broken;
}

}  // namespace

SoakInvariants::SoakInvariants() = default;
SoakInvariants::~SoakInvariants() = default;

void SoakInvariants::start() {
  ledger_ = std::make_unique<EconomyLedger>();
  engine::NodeCensus::start();
}

std::string SoakInvariants::afterFrame() {
  if (!engine::Director::getInstance()->getRunningScene())
    return "no scene runs";
  std::string broken = firstBroken(
      balances, [this] { return ledger_->unexplainedChange(); }, dialogs, battleUnderDialog);
  // A scene pushed over the battle's (a screen opened from its results) leaves it waiting on
  // the stack: the battle is left once its scene is neither shown nor under the shown one.
  const bool shown = battleShown();
  const std::size_t scenes = engine::Director::getInstance()->getSceneCount();
  const bool left = inBattle_ && !shown && scenes <= battleSceneCount_;
  if (broken.empty() && left)
    broken = firstBroken([this] { return battleNodesAlive(); }, battleLeftovers, caps, databases);
  if (shown) {
    countBattleNodes();
    battleSceneCount_ = scenes;
  }
  inBattle_ = shown || (inBattle_ && !left);
  return broken;
}

void SoakInvariants::countBattleNodes() {
  // The battle's screen with all it holds; the scene's overlays (news, toasts, the tutorial's
  // hand) belong to the services that move them from scene to scene.
  battleNodes_.clear();
  for (const engine::Node* child :
       engine::Director::getInstance()->getRunningScene()->getChildren()) {
    if (child->getName() == kBattleScreen)
      addTree(*child, battleNodes_);
  }
}

bool SoakInvariants::battleShown() {
  // A battle's scene holds its battle screen, or the loading screen while it loads; a section
  // change keeps the battle's scene.
  for (const engine::Node* child :
       engine::Director::getInstance()->getRunningScene()->getChildren()) {
    if (child->getName() == kBattleScreen || child->getName() == kLoadingScreen)
      return true;
  }
  return GameService::getInstance()->getGameing();
}

std::string SoakInvariants::atEnd() {
  return firstBroken(caps, databases);
}

std::string SoakInvariants::balances() {
  const PlayerService* player = PlayerService::getInstance();
  const std::pair<const char*, int> balances[] = {{"gold", player->getMoney()},
                                                  {"diamonds", player->getDiamond()}};
  for (const auto& [name, value] : balances) {
    if (value < 0)
      return std::string("the ") + name + " balance is " + std::to_string(value);
  }
  GoodsDao* goods = GoodsDao::getInstance();
  for (int item : kBattleItems) {
    const int count = goods->getGamePlayerPropsNumById(item);
    if (count < 0)
      return "battle item " + std::to_string(item) + " counts " + std::to_string(count);
  }
  return "";
}

std::string SoakInvariants::dialogs() {
  // By class: two dialogs of one class over the scene are one dialog opened twice. The goods
  // dialog and the weapon's reveal are the exceptions: each grant shows its own, so a purchase
  // answered while another grant's goods are shown stacks two.
  std::set<std::type_index> open;
  for (const engine::Node* child :
       engine::Director::getInstance()->getRunningScene()->getChildren()) {
    if (!dynamic_cast<const DialogLayer*>(child) || dynamic_cast<const GetDialog*>(child) ||
        dynamic_cast<const GetWeaponsDialog*>(child))
      continue;
    if (!open.insert(std::type_index(typeid(*child))).second)
      return "the dialog " + className(*child) + " (\"" + child->getName() + "\") is open twice";
  }
  return "";
}

std::string SoakInvariants::battleUnderDialog() {
  // A prompt and the pause dialog take every touch: the battle under them must be stopped.
  const GameService* battle = GameService::getInstance();
  if (!battle->getGameing() || battle->getPause())
    return "";
  for (const engine::Node* child :
       engine::Director::getInstance()->getRunningScene()->getChildren()) {
    if (dynamic_cast<const PublicDialog*>(child) || dynamic_cast<const SetDialog*>(child))
      return "the battle runs under the dialog " + className(*child);
  }
  return "";
}

std::string SoakInvariants::battleLeftovers() {
  GameService* battle = GameService::getInstance();
  const TriggerService* triggers = TriggerService::getInstance();
  const std::pair<const char*, std::size_t> held[] = {
      {"enemies listed", static_cast<std::size_t>(battle->getEnemys().size())},
      {"bullets listed", static_cast<std::size_t>(battle->getMoves().size())},
      {"pick-ups listed", static_cast<std::size_t>(battle->getProps().size())},
      {"of its triggers registered", triggers->getSpecialTriggerCount()},
      {"of its named objects", triggers->getNamedObjectCount()}};
  for (const auto& [what, count] : held) {
    if (count > 0)
      return "the battle was left with " + std::to_string(count) + " " + what;
  }
  return actorLives();
}

std::string SoakInvariants::actorLives() {
  const std::vector<const engine::Node*> nodes = ActorHandles::getInstance().liveNodes();
  if (nodes.empty())
    return "";
  return "the battle was left with " + std::to_string(nodes.size()) +
         " actors' lives in progress, the first of a " + className(*nodes.front()) + " (\"" +
         nodes.front()->getName() + "\")";
}

std::string SoakInvariants::battleNodesAlive() const {
  // A node made before the census started has no number and is not asked after.
  for (const auto& [node, serial] : battleNodes_) {
    if (serial != 0 && engine::NodeCensus::serialOf(node) == serial && !idleInPool(node))
      return "a node of the battle's screen (" + className(*node) + " \"" + node->getName() +
             "\") lives on after the battle was left";
  }
  return "";
}

std::string SoakInvariants::caps() {
  for (ModelBase* row : WeaponsDao::getInstance()->findAllWeapon()) {
    const auto* weapon = dynamic_cast<const PlayerWeapons*>(row);
    if (weapon && weapon->getLevel() > WeaponsDao::kMaxLevel)
      return "weapon " + std::to_string(weapon->getId()) + " is at level " +
             std::to_string(weapon->getLevel());
  }
  for (ModelBase* row : WingmanDao::getInstance()->findAll()) {
    const auto* wingman = dynamic_cast<const Wingman*>(row);
    if (wingman && wingman->getLevel() > WingmanRules::kMaxLevel)
      return "wingman " + std::to_string(wingman->getID()) + " is at level " +
             std::to_string(wingman->getLevel());
  }
  const PlayerProps* armour =
      GoodsDao::getInstance()->lookUpPlayerProps(GoodsDao::kArmour).record();
  if (armour && armour->getNum() > armour->getGoodsInfo()->getPower())
    return "the armour holds " + std::to_string(armour->getNum()) + " above its cap " +
           std::to_string(armour->getGoodsInfo()->getPower());
  return "";
}

std::string SoakInvariants::databases() {
  DataBaseService* databases = DataBaseService::getInstance();
  const std::pair<const char*, sqlite3*> files[] = {
      {"the save", databases->getConnet(false)},
      {"the configuration", databases->getConnet(true)},
      {"the leaderboard", databases->getConnet(Rank::CLAZZ)}};
  for (const auto& [name, db] : files) {
    const std::string answer = integrityOf(db);
    if (answer != "ok")
      return name + std::string(" fails its integrity check: ") + answer;
  }
  return "";
}
