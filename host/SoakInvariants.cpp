#include "SoakInvariants.h"

#include <cxxabi.h>
#include <sqlite3.h>

#include <cstdlib>
#include <set>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "Dao/GoodsDao.h"
#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Tips/GetDialog.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"
#include "engine/scene/Director.h"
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

}  // namespace

std::string SoakInvariants::afterFrame() {
  if (!engine::Director::getInstance()->getRunningScene())
    return "no scene runs";
  std::string broken = balances();
  if (broken.empty())
    broken = dialogs();
  const bool inBattle = battleShown();
  if (broken.empty() && inBattle_ && !inBattle) {
    broken = battleLeftovers();
    if (broken.empty())
      broken = databases();
  }
  inBattle_ = inBattle;
  return broken;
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
  return databases();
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
  // dialog is the exception: each grant shows its own, so a purchase answered while another
  // grant's goods are shown stacks two.
  std::set<std::type_index> open;
  for (const engine::Node* child :
       engine::Director::getInstance()->getRunningScene()->getChildren()) {
    if (!dynamic_cast<const DialogLayer*>(child) || dynamic_cast<const GetDialog*>(child))
      continue;
    if (!open.insert(std::type_index(typeid(*child))).second)
      return "the dialog " + className(*child) + " (\"" + child->getName() + "\") is open twice";
  }
  return "";
}

std::string SoakInvariants::battleLeftovers() {
  GameService* battle = GameService::getInstance();
  const std::pair<const char*, std::ptrdiff_t> lists[] = {{"enemies", battle->getEnemys().size()},
                                                          {"bullets", battle->getMoves().size()},
                                                          {"pick-ups", battle->getProps().size()}};
  for (const auto& [name, count] : lists) {
    if (count > 0)
      return "the battle was left with " + std::to_string(count) + " " + name + " listed";
  }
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
