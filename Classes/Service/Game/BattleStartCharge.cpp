#include "Service/Game/BattleStartCharge.h"

#include <string>

#include "Dao/AnalyticsVocabulary.h"
#include "Dao/DictionaryDao.h"
#include "Dao/PVPDao.h"
#include "Dao/PlayerAchievementDao.h"
#include "Dao/VipDao.h"
#include "Model/Data/PVPDataObj.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "engine/base/Log.h"

namespace {

const char* const kPvpCount = "pvp_change_num";
const char* const kPvpLimit = "pvp_max_change_num";
constexpr int kPvpAchievement = 11;
constexpr int kRevengeStarted = -1;
// The analytics reason of the diamonds a normal VIP boss fight costs.
constexpr int kVipBossDiamondReason = 790000;

void chargeRevenge(PVPRecord* entry) {
  // The revenge state only marks the entry; the fight starts even when it is not saved (the
  // Dao logs it), as the victory dialog writes the entry again.
  static_cast<void>(PVPDao::getInstance()->saveRecordStatus(entry, kRevengeStarted));
  JniService::onEventOneByOne(analytics_event::kLadderRevenge, "pvp_revenge_time", "0", "", "");
}

}  // namespace

namespace battle_start_charge {

PvpCharge chargePvp(const PVPDataObj* opponent) {
  if (opponent && opponent->getRevengeInfo()) {
    chargeRevenge(opponent->getRevengeInfo());
    return PvpCharge::kCharged;
  }
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  const int used = dictionary->findIntValue(kPvpCount);
  if (used >= dictionary->findInfoIntValue(kPvpLimit))
    return PvpCharge::kNoChallengeLeft;
  if (!dictionary->setValue(used + 1, kPvpCount, true)) {
    LOG_ERROR("pvp: the challenge count %d is not saved; no fight", used + 1);
    return PvpCharge::kNotSaved;
  }
  PlayerAchievementDao::getInstance()->checkAchievement(kPvpAchievement, true);
  JniService::onEventOneByOne(analytics_event::kLadderChallenge, "pvp_mode_time",
                              std::to_string(used), "", "");
  return PvpCharge::kCharged;
}

bool chargeVipBoss(int costDiamond, bool reportDiamondCost) {
  PlayerService* player = PlayerService::getInstance();
  const int diamondsBefore = player->getDiamond();
  SaveTransaction together;
  const bool saved = VipDao::getInstance()->dekaronBoss() &&
                     (costDiamond == 0 || player->addDiamond(-costDiamond, true)) &&
                     together.commit();
  if (!saved) {
    // The transaction rolled the file back; the balance held in memory follows it.
    player->putBackDiamond(diamondsBefore);
    LOG_ERROR("vip boss: the challenge and its %d diamonds are not saved; no fight", costDiamond);
    return false;
  }
  if (costDiamond == 0) {
    JniService::onEventOneByOne(analytics_event::kBattlePreparation[0], "vipType", "0", "", "");
    return true;
  }
  if (reportDiamondCost)
    JniService::onEventDiamondByCost(kVipBossDiamondReason, costDiamond);
  JniService::onEventOneByOne(analytics_event::kBattlePreparation[1], "vipType", "0", "", "");
  return true;
}

}  // namespace battle_start_charge
