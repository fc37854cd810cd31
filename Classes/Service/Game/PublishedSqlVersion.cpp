#include "Service/Game/PublishedSqlVersion.h"

#include <sqlite3.h>

#include <atomic>

#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/NavicatUpdate.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace {

std::atomic<int> published{-1};

// What the last publication read: the save connection and its count of changed rows.
sqlite3* seenConnection = nullptr;
long long seenChanges = -1;

// The scheduler's target: the publication has no object of its own.
int publishTarget = 0;

// The save connection, without opening the files (the launch opens them later).
[[nodiscard]] sqlite3* saveConnection() {
  DataBaseService* database = DataBaseService::getIfOpen();
  return database ? database->getConnet(false) : nullptr;
}

void publishWhenChanged() {
  sqlite3* db = saveConnection();
  const long long changes = db ? sqlite3_total_changes64(db) : -1;
  if (db == seenConnection && changes == seenChanges)
    return;
  PublishedSqlVersion::publish();
}

}  // namespace

int PublishedSqlVersion::get() {
  return published.load();
}

void PublishedSqlVersion::publish() {
  sqlite3* db = saveConnection();
  seenConnection = db;
  seenChanges = db ? sqlite3_total_changes64(db) : -1;
  published.store(db ? NavicatUpdate::storedVersion() : -1);
}

void PublishedSqlVersion::keepPublished() {
  engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
  if (scheduler->isUpdateScheduled(&publishTarget))
    return;
  scheduler->scheduleUpdate(&publishTarget, 0, false, [](float) { publishWhenChanged(); });
}
