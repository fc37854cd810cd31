/*
 * Moves knives in and out of the weekday try-out by rewriting the status and level of their stored
 * rows. The daily check walks the try-out table and sends each change through serTryOnWeapon,
 * while the full removal finds its rows by status alone and so needs neither that table nor a
 * date. A failed write is logged and the remaining rows are still handled.
 */
#include "Dao/WeaponTryout.h"

#include <cstddef>
#include <cstdint>

#include "Dao/PlayCrossDao.h"
#include "Dao/PlayerEquipment.h"
#include "Model/Data/TryonWeapon.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/PlayerWeaponsFinder.h"
#include "Service/DataBase/Finders/WeaponInfoFinder.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"

namespace {

[[nodiscard]] DataBaseService* database() {
  return DataBaseService::getInstance();
}

// The status a try-out knife returns to off its day: locked while its chapter is ahead.
int statusOffDay(const PlayerWeapons& row) {
  const int condition = row.getWeaponInfo()->getOpenCondition();
  // The range runs to 999, so a condition of 100 to 999 also locks the knife unless it is below
  // the furthest chapter.
  const bool chapterAhead = condition >= 1 && condition <= 999 &&
                            condition >= PlayCrossDao::getInstance()->findMaxBcrossID();
  return chapterAhead ? WeaponTryout::kLockedStatus : 0;
}

}  // namespace

void WeaponTryout::serTryOnWeapon(int id, int status, int level) {
  // Checking the knife configuration first keeps a gun's id from changing a gun's row.
  if (!WeaponInfoFinder::byId(id).found())
    return;
  PlayerWeapons* row = PlayerWeaponsFinder::byId(id).record();
  if (!row)
    return;
  row->setStatus(status);
  row->setLevel(level);
  if (!database()->saveOrUpdate(row, true, true))
    LOG_ERROR("try-out knife %d: status %d is not saved", id, status);
}

void WeaponTryout::checkTryoneItem() {
  const DateString today = TimeUtil::gameDate();
  // Without a full date the weekday cannot be computed, and going on could end a running try-out.
  if (today.getYear() <= 0 || today.getMonth() <= 0 || today.getDay() <= 0) {
    LOG_NOTE("no game date yet: the try-out waits");
    return;
  }
  const int weekday = TimeUtil::dayInWeek(today.getYear(), today.getMonth(), today.getDay());
  const ModelArray tryouts = database()->findAll(TryonWeapon::CLAZZ);
  LOG_NOTE("_tryonlist %zd", static_cast<std::size_t>(tryouts.size()));
  for (ModelBase* record : tryouts) {
    auto* tryout = static_cast<TryonWeapon*>(record);
    const int knifeId = tryout->gettryonId();
    PlayerWeapons* row = PlayerWeaponsFinder::byId(knifeId).record();
    // Status 1 is a knife the player really owns; changing it would take away its level. Statuses
    // 0, 2 and 3 go on.
    if (!row || row->getStatus() == 1)
      continue;
    if (tryout->getdayId() == weekday) {
      serTryOnWeapon(knifeId, kTryoutStatus, kTryoutLevel);
      continue;
    }
    // Applied on each off day even if the knife was not on try-out, so a lock is lifted once its
    // chapter has been passed.
    serTryOnWeapon(knifeId, statusOffDay(*row), 0);
    PlayerEquipment& slots = PlayerEquipment::current();
    // Only a slot that still holds this knife is changed; another knife chosen by the player
    // stays.
    if (slots.getEquipmentWeaponId(PlayerEquipment::kKnifeSlot) == knifeId)
      slots.setEquipmentWeaponId(PlayerEquipment::kKnifeSlot, kDefaultKnife);
  }
}

void WeaponTryout::removeTryonWeaponID() {
  const ModelArray rows = database()->findByPropetries(
      PlayerWeapons::CLAZZ, "SELECT * FROM PlayerWeapons WHERE status = ?",
      {std::int64_t{kTryoutStatus}}, false);
  for (ModelBase* record : rows) {
    // The write puts the row into the record cache in place of the one cached before.
    auto* row = static_cast<PlayerWeapons*>(record);
    // Unlike the daily check, this does not ask about the chapter, so no row is set to the locked
    // status here.
    row->setStatus(0);
    row->setLevel(0);
    if (!database()->saveOrUpdate(row, true, true))
      LOG_ERROR("try-out knife %d: its return is not saved", row->getId());
  }
}
