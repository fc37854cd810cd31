// What the economy tests look at: the save file past the record cache (counts and single values
// read with statements of the test's own), the notifications posted (with the id they carry)
// and the analytics calls the Java side received. What a rule has shown, the tests read from
// the recording presenters (support/RecordingPresenters.h).
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Dao/AnalyticsReporter.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/JniAnalyticsReporter.h"
#include "Util/IdNotification.h"
#include "engine/events/NotificationCenter.h"
#include "engine/jni/JniHelper.h"

namespace economy_test {

// The integer of the first column of the first row of a statement on the save file; -1 without
// a row.
inline int saveInt(const std::string& sql) {
  sqlite3* db = DataBaseService::getInstance()->getConnet(false);
  sqlite3_stmt* statement = nullptr;
  int answer = -1;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sqlite3_errmsg(db) << ": " << sql;
    return answer;
  }
  if (sqlite3_step(statement) == SQLITE_ROW)
    answer = sqlite3_column_int(statement, 0);
  sqlite3_finalize(statement);
  return answer;
}

// The text of the first column of the first row of a statement on a file ("<none>" without a
// row, "<null>" for NULL).
inline std::string firstText(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  std::string answer = "<none>";
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    answer = text ? reinterpret_cast<const char*>(text) : "<null>";
  }
  sqlite3_finalize(statement);
  return answer;
}

inline std::string saveText(const std::string& sql) {
  return firstText(DataBaseService::getInstance()->getConnet(false), sql);
}

inline std::string configText(const std::string& sql) {
  return firstText(DataBaseService::getInstance()->getConnet(true), sql);
}

inline void runSave(const std::string& sql) {
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(sql, false, false, false)) << sql;
}

inline void runConfig(const std::string& sql) {
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(sql, false, true, false)) << sql;
}

// Records the notifications of the names while it lives, as "name" or "name id".
class NoticeRecorder : public engine::Ref {
 public:
  explicit NoticeRecorder(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      engine::NotificationCenter::getInstance()->addObserver(
          this,
          [this, name](engine::Ref* object) {
            const int id = IdNotification::idOf(object, kNoId);
            seen_.push_back(id == kNoId ? name : name + " " + std::to_string(id));
          },
          name, nullptr);
    }
  }
  ~NoticeRecorder() override {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
  }

  const std::vector<std::string>& seen() const { return seen_; }
  void clear() { seen_.clear(); }

 private:
  static constexpr int kNoId = -999999;
  std::vector<std::string> seen_;
};

// The analytics calls received so far, as "method arg arg ...", in call order.
inline std::vector<std::string> analytics() {
  std::vector<std::string> calls;
  for (const auto& call : engine::jni::JniHelper::getRecordingHost()->getCalls()) {
    const std::string& name = call.method.methodName;
    if (name != "onEventNew" && name != "onEventNewValue" && name != "onEvent")
      continue;
    std::string text = name;
    for (const auto& argument : call.arguments) text += " " + argument.toText();
    calls.push_back(text);
  }
  return calls;
}

// Whether that analytics call ("method arg arg ...") was received so far.
inline bool analyticsReceived(const std::string& call) {
  const std::vector<std::string> calls = analytics();
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

inline void clearHostCalls() {
  engine::jni::JniHelper::getRecordingHost()->clearCalls();
}

// The game's analytics reporter, registered while it lives as the start-up registers it, so
// that the analytics a rule reports reach the recorded Java side.
class HostAnalytics {
 public:
  HostAnalytics() { AnalyticsReporter::registerPresenter(JniAnalyticsReporter::getInstance()); }
  ~HostAnalytics() { AnalyticsReporter::registerPresenter(nullptr); }
  HostAnalytics(const HostAnalytics&) = delete;
  HostAnalytics& operator=(const HostAnalytics&) = delete;
};

}  // namespace economy_test
