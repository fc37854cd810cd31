#include "GameUI/Layer/Battle/ReadyCharge.h"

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

namespace ready_charge {

namespace {

constexpr const char* kPvpCountKey = "pvp_change_num";
constexpr const char* kPvpLimitKey = "pvp_max_change_num";
constexpr int kPvpFightAchievement = 11;
constexpr int kRevengeTaken = -1;
constexpr int kVipCostReason = 790000;

void report(int event, const std::string& name, const std::string& value) {
  JniService::onEventOneByOne(event, name, value, "", "");
}

}  // namespace

PvpCharge chargePvp(const PVPDataObj* opponent) {
  if (PVPRecord* revenge = opponent ? opponent->getRevengeInfo() : nullptr) {
    // The mark only tells the record is being revenged; the result dialog writes it again, so
    // the fight starts even when it is not saved (the Dao logs that).
    static_cast<void>(PVPDao::getInstance()->saveRecordStatus(revenge, kRevengeTaken));
    report(analytics_event::kLadderRevenge, "pvp_revenge_time", "0");
    return PvpCharge::kCharged;
  }
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  const int before = dictionary->findIntValue(kPvpCountKey);
  if (before >= dictionary->findInfoIntValue(kPvpLimitKey))
    return PvpCharge::kNoChallengeLeft;
  if (!dictionary->setValue(before + 1, kPvpCountKey, true)) {
    LOG_ERROR("the PVP fight count %d is not saved; the fight does not start", before + 1);
    return PvpCharge::kNotSaved;
  }
  PlayerAchievementDao::getInstance()->checkAchievement(kPvpFightAchievement, true);
  report(analytics_event::kLadderChallenge, "pvp_mode_time", std::to_string(before));
  return PvpCharge::kCharged;
}

bool chargeVipBoss(int costDiamond, bool reportDiamondCost) {
  PlayerService* player = PlayerService::getInstance();
  bool saved = false;
  {
    SaveTransaction transaction;
    // The challenge first: a price the save refuses is then reported nowhere, and the
    // challenge's write is rolled back with the transaction.
    saved = VipDao::getInstance()->dekaronBoss() &&
            (costDiamond <= 0 || player->addDiamond(-costDiamond, true)) && transaction.commit();
  }
  if (!saved) {
    player->init();  // the balances as the save holds them again
    LOG_ERROR("the VIP challenge (%d diamonds) is not saved; nothing is taken", costDiamond);
    return false;
  }
  if (costDiamond <= 0) {
    report(analytics_event::kBattlePreparation[0], "vipType", "0");
    return true;
  }
  if (reportDiamondCost)
    JniService::onEventDiamondByCost(kVipCostReason, costDiamond);
  report(analytics_event::kBattlePreparation[1], "vipType", "0");
  return true;
}

}  // namespace ready_charge
