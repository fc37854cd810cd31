// The stage chosen for the battle before it starts: its `CrossInfo`, its map section in play
// (`CrossmapInfo`; the first section's id is the stage id x 10), the player's `PlayerCross` row,
// the difficulty, the endless level, the free-refill flag, the map scale and the PVP fight's
// opponent record (`PVPDataObj`, set by the arena before a PVP fight). It is what a
// finished battle hands to the next (the battle controller keeps it when it replaces every
// other part of the battle), so it holds nothing a battle produces.
//
// Ownership: it holds one reference on each record. GL thread only.
#pragma once

#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Model/Data/PVPDataObj.h"
#include "Model/Data/PlayerCross.h"
#include "engine/base/RefPtr.h"

class StageChoice {
 public:
  [[nodiscard]] CrossInfo* getCrossInfo() const { return crossInfo_.get(); }
  void setCrossInfo(CrossInfo* crossInfo) { crossInfo_ = crossInfo; }
  [[nodiscard]] CrossmapInfo* getCrossmapInfo() const { return crossmapInfo_.get(); }
  void setCrossmapInfo(CrossmapInfo* crossmapInfo) { crossmapInfo_ = crossmapInfo; }
  [[nodiscard]] PlayerCross* getPlayerCrossInfo() const { return playerCrossInfo_.get(); }
  void setPlayerCrossInfo(PlayerCross* playerCross) { playerCrossInfo_ = playerCross; }
  // The stage's kind (`CrossInfo::getCrossType`), 0 without a stage.
  int crossType() const { return crossInfo_ ? crossInfo_->getCrossType() : 0; }
  // 0 normal, 1 hard.
  int getGameModel() const { return gameModel_; }
  void setGameModel(int gameModel) { gameModel_ = gameModel; }
  int getEndlessNum() const { return endlessNum_; }
  void setEndlessNum(int endlessNum) { endlessNum_ = endlessNum; }
  [[nodiscard]] bool getIsMianFei() const { return isMianFei_; }
  void setIsMianFei(bool isMianFei) { isMianFei_ = isMianFei; }
  float getMapScale() const { return mapScale_; }
  void setMapScale(float mapScale) { mapScale_ = mapScale; }
  [[nodiscard]] PVPDataObj* getPvpData() const { return pvpData_.get(); }
  void setPvpData(PVPDataObj* pvpData) { pvpData_ = pvpData; }

 private:
  engine::RefPtr<CrossInfo> crossInfo_;
  engine::RefPtr<CrossmapInfo> crossmapInfo_;
  engine::RefPtr<PlayerCross> playerCrossInfo_;
  engine::RefPtr<PVPDataObj> pvpData_;
  int gameModel_ = 0;
  int endlessNum_ = 0;
  bool isMianFei_ = false;
  float mapScale_ = 0.8f;
};
