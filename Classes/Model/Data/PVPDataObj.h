// A simulated PVP opponent as a fight is set up with it: its gun (id and level), knife, skin,
// hit points, grenade damage, gun attack and place on the ladder, plus the leaderboard row it
// stands for and the history entry being revenged (none for a plain challenge). The bundle
// holds a reference on each of the two while it links them. `create` makes an empty bundle
// (every number 0, no links), autoreleased. GL thread only.
#pragma once

#include "Model/Data/PVPRecord.h"
#include "Model/Data/Rank.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class PVPDataObj : public engine::Ref {
 public:
  [[nodiscard]] static PVPDataObj* create();

  int getGunId() const { return gunId_; }
  void setGunId(int value) { gunId_ = value; }
  int getGunLevel() const { return gunLevel_; }
  void setGunLevel(int value) { gunLevel_ = value; }
  int getKnifeId() const { return knifeId_; }
  void setKnifeId(int value) { knifeId_ = value; }
  int getSkinId() const { return skinId_; }
  void setSkinId(int value) { skinId_ = value; }
  int getHp() const { return hp_; }
  void setHp(int value) { hp_ = value; }
  int getGrenadeDamage() const { return grenadeDamage_; }
  void setGrenadeDamage(int value) { grenadeDamage_ = value; }
  int getGunAtt() const { return gunAtt_; }
  void setGunAtt(int value) { gunAtt_ = value; }
  int getRank() const { return rank_; }
  void setRank(int value) { rank_ = value; }

  [[nodiscard]] Rank* getRankInfo() const { return rankInfo_.get(); }
  void setRankInfo(Rank* rank) { rankInfo_ = rank; }
  [[nodiscard]] PVPRecord* getRevengeInfo() const { return revengeInfo_.get(); }
  void setRevengeInfo(PVPRecord* record) { revengeInfo_ = record; }

 private:
  PVPDataObj() = default;

  int gunId_ = 0;
  int gunLevel_ = 0;
  int knifeId_ = 0;
  int skinId_ = 0;
  int hp_ = 0;
  int grenadeDamage_ = 0;
  int gunAtt_ = 0;
  int rank_ = 0;
  engine::RefPtr<Rank> rankInfo_;
  engine::RefPtr<PVPRecord> revengeInfo_;
};
