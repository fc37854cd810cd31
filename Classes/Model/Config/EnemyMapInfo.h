// The placement of one enemy in a running battle: its birth point, its kind, the overrides of
// the kind's values and the bookkeeping of spawning and respawning. No table: it is built from
// the property map of a level map object, or from explicit values by the code that adds an enemy
// during a battle. Both `create` functions hand the new object to the autorelease pool; the
// battle's waiting list and the enemy made from it retain it. GL thread only.
#pragma once

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

class EnemyMapInfo : public engine::Ref {
 public:
  // From a map object's properties: the whole map is copied into `dict`, then the keys "x",
  // "y", "name" (the kind), "hp", "att", "end", "wave" (0 or missing becomes 1), "move",
  // "warnRep", "moveRep", "appear", "nature", "type", "officer", "soldier", "addDelay", "id"
  // (the index), "forceMove", "initType" and "addHpProp" (true when non-zero) are read; a
  // missing key reads as 0.
  [[nodiscard]] static EnemyMapInfo* create(const engine::ValueMap& properties);
  // From explicit values, in this order (nature before appear); `wave` is kept as given, the
  // index, init type and add time are 0, the flag false and `dict` empty.
  [[nodiscard]] static EnemyMapInfo* create(float x, float y, int id, int hp, int att, int isEnd,
                                            int wave, int move, int warnRep, int moveRep,
                                            int nature, int appear, int type, int officer,
                                            int soldier, int addDelay, int forceMove);

  virtual int getId() const { return id_; }
  virtual void setId(int value) { id_ = value; }
  virtual float getX() const { return x_; }
  virtual void setX(float value) { x_ = value; }
  virtual float getY() const { return y_; }
  virtual void setY(float value) { y_ = value; }
  virtual int getHp() const { return hp_; }
  virtual void setHp(int value) { hp_ = value; }
  virtual int getAtt() const { return att_; }
  virtual void setAtt(int value) { att_ = value; }
  virtual int getIsEnd() const { return isEnd_; }
  virtual void setIsEnd(int value) { isEnd_ = value; }
  virtual int getWave() const { return wave_; }
  virtual void setWave(int value) { wave_ = value; }
  virtual int getMove() const { return move_; }
  virtual void setMove(int value) { move_ = value; }
  virtual int getWarnRep() const { return warnRep_; }
  virtual void setWarnRep(int value) { warnRep_ = value; }
  virtual int getMoveRep() const { return moveRep_; }
  virtual void setMoveRep(int value) { moveRep_ = value; }
  virtual int getAppear() const { return appear_; }
  virtual void setAppear(int value) { appear_ = value; }
  virtual int getNature() const { return nature_; }
  virtual void setNature(int value) { nature_ = value; }
  virtual int getType() const { return type_; }
  virtual void setType(int value) { type_ = value; }
  virtual int getOfficer() const { return officer_; }
  virtual void setOfficer(int value) { officer_ = value; }
  virtual int getSoldier() const { return soldier_; }
  virtual void setSoldier(int value) { soldier_ = value; }
  virtual int getForceMove() const { return forceMove_; }
  virtual void setForceMove(int value) { forceMove_ = value; }
  // Milliseconds at which the placement last spawned its enemy (written by the battle).
  virtual int64_t getAddTime() const { return addTime_; }
  virtual void setAddTime(int64_t value) { addTime_ = value; }
  virtual int getAddDelay() const { return addDelay_; }
  virtual void setAddDelay(int value) { addDelay_ = value; }
  virtual int getIndex() const { return index_; }
  virtual void setIndex(int value) { index_ = value; }
  virtual int getInitType() const { return initType_; }
  virtual void setInitType(int value) { initType_ = value; }
  [[nodiscard]] virtual bool getAddHpProp() const { return addHpProp_; }
  virtual void setAddHpProp(bool value) { addHpProp_ = value; }
  // The map object's whole property map; empty for explicit placements.
  virtual const engine::ValueMap& getDict() const { return dict_; }
  virtual void setDict(const engine::ValueMap& value) { dict_ = value; }

 private:
  EnemyMapInfo() = default;

  int id_ = 0;
  float x_ = 0.0f;
  float y_ = 0.0f;
  int hp_ = 0;
  int att_ = 0;
  int isEnd_ = 0;
  int wave_ = 0;
  int move_ = 0;
  int warnRep_ = 0;
  int moveRep_ = 0;
  int appear_ = 0;
  int nature_ = 0;
  int type_ = 0;
  int officer_ = 0;
  int soldier_ = 0;
  int forceMove_ = 0;
  int64_t addTime_ = 0;
  int addDelay_ = 0;
  int index_ = 0;
  int initType_ = 0;
  bool addHpProp_ = false;
  engine::ValueMap dict_;
};
