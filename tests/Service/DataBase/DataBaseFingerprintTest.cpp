/*
 * Checks the CRC-32 and byte count that identify a file's content, and the one-line text record
 * they are stored in. Bytes are fed in through add, toText writes the record, parse reads it back,
 * and matchesRecord compares a file with the record stored beside it.
 */
#include "Service/DataBase/DataBaseFingerprint.h"

#include <gtest/gtest.h>

#include <string>

#include "DataBaseTestFiles.h"

namespace {

using test_files::writable;
using test_files::writeBytes;

DataBaseFingerprint fingerprintOf(const std::string& bytes) {
  DataBaseFingerprint fingerprint;
  fingerprint.add(bytes.data(), bytes.size());
  return fingerprint;
}

// The standard CRC-32 check value: the build and the game must agree on the algorithm, and a
// record written by one is read by the other.
TEST(DataBaseFingerprintTest, IsTheStandardCrcAndTheByteCount) {
  EXPECT_EQ(fingerprintOf("123456789").toText(), "cbf43926 9");
  EXPECT_EQ(DataBaseFingerprint().toText(), "00000000 0");
  // Feeding 4 and then 5 bytes must equal feeding all 9, since a file may be added in blocks.
  DataBaseFingerprint inPieces;
  inPieces.add("1234", 4);
  inPieces.add("56789", 5);
  EXPECT_EQ(inPieces, fingerprintOf("123456789"));
  EXPECT_NE(fingerprintOf("123456788"), fingerprintOf("123456789"));
}

TEST(DataBaseFingerprintTest, ReadsOnlyAWholeRecordLine) {
  struct Case {
    const char* text;
    bool read;
  };
  // The form is exactly eight hex digits of either case, one space, a decimal count and at most
  // one line break. Signs and leading spaces have their own cases because the usual number parsers
  // accept them; the last count overflows 64 bits.
  const Case cases[] = {
      {"cbf43926 9", true},
      {"cbf43926 9\n", true},
      {"CBF43926 9", true},
      {"", false},
      {"cbf43926", false},
      {"cbf4392 9", false},
      {"cbf439260 9", false},
      {" cbf4392 9", false},
      {"cbf43926  9", false},
      {"cbf43926 +9", false},
      {"cbf43926 -9", false},
      {"cbf43926 9 ", false},
      {"cbf43926 9\n\n", false},
      {"cbf43926 9x", false},
      {"+bf43926 9", false},
      {"xyz43926 9", false},
      {"cbf43926 99999999999999999999999", false},
  };
  for (const Case& c : cases) {
    DataBaseFingerprint fingerprint;
    EXPECT_EQ(DataBaseFingerprint::parse(c.text, fingerprint), c.read) << '"' << c.text << '"';
    if (c.read) {
      EXPECT_EQ(fingerprint, fingerprintOf("123456789")) << c.text;
    }
  }
}

TEST(DataBaseFingerprintTest, FileMatchesItsRecordOnlyWithTheSameBytes) {
  const std::string file = writable("some.db");
  writeBytes(file, "123456789");
  EXPECT_FALSE(DataBaseFingerprint::matchesRecord(file)) << "no record";
  writeBytes(DataBaseFingerprint::recordPathOf(file), "cbf43926 9\n");
  EXPECT_TRUE(DataBaseFingerprint::matchesRecord(file));
  struct Case {
    const char* name;
    const char* bytes;
  };
  const Case changed[] = {{"one byte differs", "123456788"},
                          {"a byte more", "1234567890"},
                          {"a byte less", "12345678"},
                          {"empty", ""}};
  // The record stays that of "123456789" throughout. Same length with another byte tests the
  // checksum; the others also change the count.
  for (const Case& c : changed) {
    writeBytes(file, c.bytes);
    EXPECT_FALSE(DataBaseFingerprint::matchesRecord(file)) << c.name;
  }
  // The right bytes are put back first, so only the unreadable record can cause the next mismatch.
  writeBytes(file, "123456789");
  writeBytes(DataBaseFingerprint::recordPathOf(file), "not a record");
  EXPECT_FALSE(DataBaseFingerprint::matchesRecord(file)) << "an unreadable record";
  EXPECT_FALSE(DataBaseFingerprint::matchesRecord(writable("absent.db")));
}

}  // namespace
