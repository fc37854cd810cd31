/*
 * Checks the tracker that counts live records by class. Records enter the tracker when they are
 * constructed and leave it when they are destroyed; recordObjCount stores the counts in slot 0 or
 * 1, and compareObjCount reports the difference between the two. The tracker is a single shared
 * object, so the tests compare against a count taken first or use classes of their own.
 */
#include "Util/CheckMemory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/Base/ModelBase.h"
#include "support/TestEnvironment.h"

// Records of their own classes, so that no other record of the program changes their counts.
class MemoryProbeRecord : public ModelBase {};
class MemoryStillRecord : public ModelBase {};

namespace {

TEST(CheckMemoryTest, RecordsAreTrackedFromConstructionToDestruction) {
  CheckMemory* tracker = CheckMemory::getInstance();
  const int before = tracker->getObjCount();
  auto* record = new MemoryProbeRecord();
  EXPECT_EQ(tracker->getObjCount(), before + 1);
  tracker->addObj(record);
  EXPECT_EQ(tracker->getObjCount(), before + 1) << "an object is tracked once";
  record->release();
  EXPECT_EQ(tracker->getObjCount(), before);
  tracker->delObj(record);
  EXPECT_EQ(tracker->getObjCount(), before);
}

TEST(CheckMemoryTest, ComparingTwoCountsReportsOnlyTheClassesThatChanged) {
  CheckMemory* tracker = CheckMemory::getInstance();
  MemoryStillRecord still;
  tracker->recordObjCount(0);
  std::vector<std::unique_ptr<MemoryProbeRecord, void (*)(MemoryProbeRecord*)>> made;
  for (int i = 0; i < 3; ++i) {
    // The deleter calls release, the way a record gives up its reference, instead of deleting it
    // directly.
    made.emplace_back(new MemoryProbeRecord(), [](MemoryProbeRecord* r) { r->release(); });
  }
  tracker->recordObjCount(1);
  testing_support::LogCapture log;
  const std::vector<std::string> lines = tracker->compareObjCount();
  EXPECT_EQ(lines, std::vector<std::string>{"MemoryProbeRecord 0 3 +3"});
  EXPECT_TRUE(log.contains("MemoryProbeRecord 0 3 +3"));
  EXPECT_EQ(tracker->getCountsByClass().at("MemoryStillRecord"), (CheckMemory::Counts{1, 1, 0}));

  // Both slots are written again, now with three records first and none second, so the difference
  // turns negative.
  tracker->recordObjCount(0);
  made.clear();
  tracker->recordObjCount(1);
  EXPECT_EQ(tracker->compareObjCount(), std::vector<std::string>{"MemoryProbeRecord 3 0 -3"});
}

TEST(CheckMemoryTest, AnotherSlotIsRefused) {
  CheckMemory* tracker = CheckMemory::getInstance();
  // A record is alive during the refused call, so counts stored in spite of the refusal would show
  // an entry for its class.
  MemoryStillRecord still;
  testing_support::LogCapture log;
  tracker->recordObjCount(2);
  EXPECT_TRUE(log.contains("slot 2"));
  EXPECT_EQ(tracker->getCountsByClass().count("MemoryStillRecord"), 0u);
}

TEST(CheckMemoryTest, ClassNamesAreReadable) {
  MemoryProbeRecord record;
  ModelBase plain;
  EXPECT_EQ(CheckMemory::runtimeClassName(&record), "MemoryProbeRecord");
  EXPECT_EQ(CheckMemory::runtimeClassName(&plain), "ModelBase");
}

}  // namespace
