/*
 * Downloads the resource packs that the save does not yet mark as done. checkAllResStatus starts
 * the first pack still due and notes it in current_; downloadFinished takes the report, has
 * markDownloaded save it and schedules the next walk, until no pack is due. The instance pointer
 * lives in sharedInstance, so that getInstance can make a new one after a purge.
 */
#include "Service/Updata/DownloadResService.h"

#include "Dao/DownloadResDao.h"
#include "Model/Config/DownloadResInfo.h"
#include "Model/Data/PlayerDownloadRes.h"
#include "Service/Game/JniService.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace {

const char* const kNextKey = "DownloadResService::next";
constexpr int kDownloaded = 1;

DownloadResService*& sharedInstance() {
  static DownloadResService* instance = nullptr;
  return instance;
}

[[nodiscard]] engine::Scheduler* scheduler() {
  return engine::Director::getInstance()->getScheduler();
}

}  // namespace

DownloadResService* DownloadResService::getInstance() {
  DownloadResService*& instance = sharedInstance();
  if (!instance)
    instance = new DownloadResService();
  return instance;
}

void DownloadResService::purgeSharedUpdataService() {
  DownloadResService*& instance = sharedInstance();
  if (!instance)
    return;
  // The scheduled callback holds a bare this, so it has to go before the instance is released.
  scheduler()->unschedule(kNextKey, instance);
  instance->release();
  instance = nullptr;
}

bool DownloadResService::checkDownloadResStatus(int packId) {
  const PlayerDownloadRes* row = DownloadResDao::getInstance()->getPlayerDownloadRes(packId);
  if (!row) {
    LOG_WARNING("the save row of pack %d cannot be read; it is not downloaded now", packId);
    return false;
  }
  // A row with id -1 counts as due whatever its status.
  return row->getId() == -1 || row->getStatus() != kDownloaded;
}

void DownloadResService::checkAllResStatus() {
  if (current_ != 0)
    return;
  for (ModelBase* each : DownloadResDao::getInstance()->getDownloadResInfoList()) {
    const auto* pack = static_cast<const DownloadResInfo*>(each);
    if (!checkDownloadResStatus(pack->getId()))
      continue;
    // Set before the request, since downloadFinished ignores a report that comes while current_ is
    // 0.
    current_ = pack->getId();
    LOG_NOTE("downloading resource pack %d", current_);
    JniService::downloadRes(pack->getUrl());
    return;
  }
}

void DownloadResService::setDownloadRes(int packId) {
  if (!checkDownloadResStatus(packId))
    return;
  const DownloadResInfo* pack = DownloadResDao::getInstance()->getDownloadResInfo(packId);
  if (pack && pack->getId() != -1)
    JniService::downloadRes(pack->getUrl());
}

void DownloadResService::downloadFinished(int result) {
  if (current_ == 0) {
    LOG_NOTE("download report %d ignored: no download is running", result);
    return;
  }
  const int packId = current_;
  // Cleared on failure too, so that a later checkAllResStatus is not turned away; it then finds
  // the same pack due again.
  current_ = 0;
  if (result != kSucceeded) {
    LOG_WARNING("resource pack %d failed to download (%d); it stays due", packId, result);
    return;
  }
  // Without a saved status the next walk would choose this pack again and download it in a loop,
  // so none is scheduled.
  if (!markDownloaded(packId))
    return;
  LOG_NOTE("resource pack %d downloaded", packId);
  // The walk starts again from the first pack and passes over this one, whose saved status is now
  // kDownloaded.
  scheduler()->scheduleOnce([this](float) { checkAllResStatus(); }, this, kNextDelay, kNextKey);
}

bool DownloadResService::markDownloaded(int packId) {
  DownloadResDao* dao = DownloadResDao::getInstance();
  PlayerDownloadRes* row = dao->getPlayerDownloadRes(packId);
  if (row) {
    row->setResid(packId);
    row->setStatus(kDownloaded);
  }
  if (!row || !dao->updaterDownloadRes(row, true)) {
    LOG_ERROR("resource pack %d downloaded but not recorded; the walk stops", packId);
    return false;
  }
  return true;
}
