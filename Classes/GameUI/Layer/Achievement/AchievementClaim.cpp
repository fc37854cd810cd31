/*
 * Moves a claimable step to claimed and credits its rewards under one `SaveTransaction`. The row
 * is saved first, the goods are added only if that succeeds, and the commit decides the outcome.
 * The caller's map and the diamond report are touched only after the commit, so a refused claim
 * leaves no trace in either.
 */
#include "GameUI/Layer/Achievement/AchievementClaim.h"

#include <utility>

#include "Dao/GoodsDao.h"
#include "GameUI/Layer/Achievement/AchievementChain.h"
#include "Model/Config/AchievementInfo.h"
#include "Model/Data/PlayerAchievement.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Game/JniService.h"
#include "engine/base/Log.h"

namespace achievement_claim {

namespace {

constexpr int kRewardSlots = 3;
// The source under which an achievement's diamonds are reported.
constexpr int kAchievementDiamondSource = 3;

// Grants the step's rewards; the goods map sums equal ids and holds only what was credited.
std::map<int, int> grantRewards(const AchievementInfo& info) {
  std::map<int, int> goods;
  for (int slot = 0; slot < kRewardSlots; ++slot) {
    const int id = info.getItemIdByIndex(slot);
    if (id == 0)
      continue;
    const int count = info.getItemCountByIndex(slot);
    // Sums what `addGoods` reports, not the configured count; two slots crediting 10 and 20 of one
    // id give 30.
    for (const auto& [goodsId, credited] : GoodsDao::getInstance()->addGoods(id, count, false))
      goods[goodsId] += credited;
  }
  return goods;
}

}  // namespace

bool claim(PlayerAchievement* row, std::map<int, int>& granted) {
  AchievementInfo* info = row ? row->getAchievementInfo() : nullptr;
  if (!info || row->getIsget() != achievement_chain::kClaimable)
    return false;
  SaveTransaction transaction;
  row->setIsget(achievement_chain::kClaimed);
  bool recorded = DataBaseService::getInstance()->saveOrUpdate(row, true, true);
  std::map<int, int> goods;
  if (recorded) {
    goods = grantRewards(*info);
    recorded = transaction.commit();
  }
  if (!recorded) {
    // The row in memory was changed before the save, so its state is put back by hand to keep the
    // step claimable.
    row->setIsget(achievement_chain::kClaimable);
    LOG_ERROR("achievement %d: the claim is not saved; nothing is granted", row->getId());
    return false;
  }
  // A claim that credited no diamonds sends no report.
  const auto diamonds = goods.find(GoodsDao::kDiamond);
  if (diamonds != goods.end())
    JniService::onEventDiamondByOther(kAchievementDiamondSource, diamonds->second);
  granted = std::move(goods);
  return true;
}

}  // namespace achievement_claim
