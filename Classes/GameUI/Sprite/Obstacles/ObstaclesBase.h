// An obstacle of a battle as the level map places it: a node on the map layer made from an
// `ObstaclesInfo` row and the map object's properties, standing at the object's point, with its
// index (unique in the battle, counted from 1) and its reflected property "dir" read from the
// object. It has no armature, collision shapes, health or behaviours.
//
// Ownership: the battle's obstacle list and the map layer hold it; it holds its kind and a
// copy of the properties. GL thread only.
#pragma once

#include "Model/Config/ObstaclesInfo.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/scene/Node.h"

class ObstaclesBase : public engine::Node {
 public:
  // An obstacle of the kind, autoreleased; null (logged) when the kind has no row.
  static ObstaclesBase* createById(int obstacleId, const engine::ValueMap& properties);
  // Whether the kind can be made (its row exists); logged when not.
  static bool loadTex(int obstacleId);
  // Starts the indices of a new battle from 1 again.
  static void resetIndex();

  int getIndex() const { return index_; }
  int getDir() const { return dir_; }
  ObstaclesInfo* getObstInfo() const { return info_.get(); }
  const engine::ValueMap& getProperties() const { return properties_; }

 private:
  ObstaclesBase(ObstaclesInfo* info, const engine::ValueMap& properties, int index);
  static ObstaclesInfo* findKind(int obstacleId);

  engine::RefPtr<ObstaclesInfo> info_;
  engine::ValueMap properties_;
  int index_;
  int dir_;
};
