/*
 * Maps names to creators in ClassFactory, so that objects can later be made from a string.
 * registerClass fetches the StartupCreators and sends every name through enter, a whole list at a
 * time by enterAll or one per table row by enterRows; the rows of one table share a creator. The
 * rows come from DataBaseService, so its tables must be readable by the time of the call.
 */
#include "Service/Trigger/RegisterSevice.h"

#include "Model/Base/ClassFactory.h"
#include "Model/Config/BulletInfo.h"
#include "Model/Config/DebrisInfo.h"
#include "Model/Config/EnemyInfo.h"
#include "Model/Config/GoodsDropInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Trigger/StartupClasses.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kBulletPrefix = "Bullet_";
constexpr const char* kEnemyPrefix = "Enemy_";
constexpr const char* kPropPrefix = "Prop_";
constexpr const char* kBodyDebrisPrefix = "ElementBodySprite_";
constexpr const char* kBloodPrefix = "ElementBloodSprite_";
constexpr const char* kBodyParts = "Element_Body";
constexpr const char* kBloods[] = {"beiji_xue_1", "beiji_xue_2"};

void enter(const std::string& name, CreateInstanceFunc creator) {
  ClassFactory::getInstance()->registClass(name, creator);
}

void enterAll(const std::vector<StartupCreators::Named>& classes) {
  for (const StartupCreators::Named& each : classes) enter(each.name, each.creator);
}

// prefix + the row's key for every row of the table; nothing when it cannot be read.
template <typename Row, typename Key>
void enterRows(const char* prefix, CreateInstanceFunc creator, Key key) {
  // The cast below is unchecked, so Row::CLAZZ must name the class that Row is. A BulletInfo row
  // with id 7 is entered as "Bullet_7".
  const ModelArray rows = DataBaseService::getInstance()->findAll(Row::CLAZZ);
  for (ModelBase* row : rows) enter(prefix + key(*static_cast<Row*>(row)), creator);
}

}  // namespace

RegisterSevice* RegisterSevice::getInstance() {
  static RegisterSevice* instance = new RegisterSevice();
  return instance;
}

void RegisterSevice::registerClass() {
  const StartupClasses* classes = StartupClasses::registered();
  if (!classes) {
    LOG_ERROR("registry: no start-up classes are registered; nothing added");
    return;
  }
  const StartupCreators& creators = classes->creators();
  enterAll(creators.specialProps);
  enterRows<BulletInfo>(kBulletPrefix, creators.bullet,
                        [](const BulletInfo& row) { return std::to_string(row.getId()); });
  enterRows<EnemyInfo>(kEnemyPrefix, creators.enemy,
                       [](const EnemyInfo& row) { return std::to_string(row.getId()); });
  enterRows<GoodsDropInfo>(kPropPrefix, creators.prop,
                           [](const GoodsDropInfo& row) { return std::to_string(row.getId()); });
  enterRows<DebrisInfo>(kBodyDebrisPrefix, creators.bodyDebris,
                        [](const DebrisInfo& row) { return row.getResName(); });
  // This name is not taken from a row, so it is entered even when the DebrisInfo table gives none.
  enter(std::string(kBodyDebrisPrefix) + kBodyParts, creators.bodyDebris);
  for (const char* blood : kBloods) enter(std::string(kBloodPrefix) + blood, creators.blood);
  // Trigger::createAction looks its class up under these names, and TriggerService makes the
  // general triggers on first use; a trigger made before this step would be left without its
  // action.
  enterAll(creators.actions);
  enterAll(creators.enemyBehaviours);
  enterAll(creators.bulletBehaviours);
  // Counts the whole registry, including names that were there before this run.
  engine::log("registry: %zu class names registered",
              ClassFactory::getInstance()->getRegistry().size());
}
