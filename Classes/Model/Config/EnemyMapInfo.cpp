/*
 * Builds enemy records for a map, either from a property map or from separate values. Both ways
 * return an autoreleased object, so a caller that keeps it must retain it.
 */
#include "Model/Config/EnemyMapInfo.h"

#include <string>

namespace {

// The value under the key, or a null value (which reads as 0) when the key is missing.
const engine::Value& valueOf(const engine::ValueMap& properties, const std::string& key) {
  // Static, because the function returns a reference that must outlive the call.
  static const engine::Value missing;
  const auto entry = properties.find(key);
  return entry == properties.end() ? missing : entry->second;
}

int intOf(const engine::ValueMap& properties, const std::string& key) {
  return valueOf(properties, key).asInt();
}

}  // namespace

EnemyMapInfo* EnemyMapInfo::create(const engine::ValueMap& properties) {
  auto* info = new EnemyMapInfo();
  info->dict_ = properties;
  info->x_ = valueOf(properties, "x").asFloat();
  info->y_ = valueOf(properties, "y").asFloat();
  // The kind's id comes from the key "name"; the key "id" goes to `index_` further down.
  info->id_ = intOf(properties, "name");
  info->hp_ = intOf(properties, "hp");
  info->att_ = intOf(properties, "att");
  info->isEnd_ = intOf(properties, "end");
  const int wave = intOf(properties, "wave");
  // A missing or zero wave becomes 1, so such enemies belong to the first wave; other values pass
  // unchanged.
  info->wave_ = wave == 0 ? 1 : wave;
  info->move_ = intOf(properties, "move");
  info->warnRep_ = intOf(properties, "warnRep");
  info->moveRep_ = intOf(properties, "moveRep");
  info->appear_ = intOf(properties, "appear");
  info->nature_ = intOf(properties, "nature");
  info->type_ = intOf(properties, "type");
  info->officer_ = intOf(properties, "officer");
  info->soldier_ = intOf(properties, "soldier");
  info->addDelay_ = intOf(properties, "addDelay");
  info->index_ = intOf(properties, "id");
  info->forceMove_ = intOf(properties, "forceMove");
  info->initType_ = intOf(properties, "initType");
  // Read as a double so that a fraction such as 0.5 also counts as true.
  info->addHpProp_ = valueOf(properties, "addHpProp").asDouble() != 0.0;
  info->autorelease();
  return info;
}

// Takes the values as given: a wave of 0 stays 0 here, unlike in the overload above. It does not
// set `dict_`, `index_`, `initType_` or `addHpProp_`, which keep what the constructor gave them.
EnemyMapInfo* EnemyMapInfo::create(float x, float y, int id, int hp, int att, int isEnd, int wave,
                                   int move, int warnRep, int moveRep, int nature, int appear,
                                   int type, int officer, int soldier, int addDelay,
                                   int forceMove) {
  auto* info = new EnemyMapInfo();
  info->x_ = x;
  info->y_ = y;
  info->id_ = id;
  info->hp_ = hp;
  info->att_ = att;
  info->isEnd_ = isEnd;
  info->wave_ = wave;
  info->move_ = move;
  info->warnRep_ = warnRep;
  info->moveRep_ = moveRep;
  info->nature_ = nature;
  info->appear_ = appear;
  info->type_ = type;
  info->officer_ = officer;
  info->soldier_ = soldier;
  info->addDelay_ = addDelay;
  info->forceMove_ = forceMove;
  info->autorelease();
  return info;
}
