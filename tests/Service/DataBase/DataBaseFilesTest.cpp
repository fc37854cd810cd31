/*
 * Checks how DataBaseFiles copies, installs, compares and removes database files, above all that a
 * failure never leaves a broken or partial file at the destination. Copies go through a neighbour
 * with the suffix .part, which must be gone afterwards whatever the result. Installing finds a
 * packaged file through the search paths, checks that it is usable, and switches it to the
 * write-ahead log. Because that switch changes header bytes, installed files are compared with
 * sameDataBaseContent and not byte by byte.
 */
#include "Service/DataBase/DataBaseFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "ChildProcess.h"
#include "DataBaseTestFiles.h"
#include "Service/DataBase/WriteAheadLog.h"
#include "engine/base/FileUtils.h"
#include "support/TestEnvironment.h"

namespace {

using test_files::exists;
using test_files::packaged;
using test_files::readBytes;
using test_files::writable;
using test_files::writeBytes;

TEST(DataBaseFilesTest, CopyReplacesTheDestinationWhole) {
  const std::string content(200000, 'a');
  // The old destination is shorter than the source and has other content, so a copy that appended
  // or gave up early would show in the comparison.
  writeBytes(writable("source"), content);
  writeBytes(writable("destination"), "old");

  EXPECT_EQ(DataBaseFiles::copyFileCountingBytes(writable("source"), writable("destination")),
            200000);

  EXPECT_EQ(readBytes(writable("destination")), content);
  EXPECT_FALSE(exists(writable("destination.part")));
}

TEST(DataBaseFilesTest, MissingSourceIsLoggedAndLeavesTheDestinationAsItWas) {
  writeBytes(writable("destination"), "old");
  testing_support::expectErrorLog("copyFile to ");
  testing_support::LogCapture log;

  EXPECT_FALSE(DataBaseFiles::copyFile(writable("absent"), writable("destination")));

  // The log line joins source, the words "copyFile to ", destination and "shibai" without
  // separators, so the expected text is built the same way.
  EXPECT_TRUE(
      log.contains(writable("absent") + "copyFile to " + writable("destination") + "shibai"));
  EXPECT_EQ(readBytes(writable("destination")), "old");
  EXPECT_FALSE(exists(writable("destination.part")));
}

TEST(DataBaseFilesTest, WriteThatFailsHalfwayIsAnErrorAndLeavesNoPartialFile) {
  // At 100000 bytes the source is twice the limit set in the child, so the copy is cut after some
  // data has been written and not at the first byte.
  writeBytes(writable("source"), std::string(100000, 'b'));
  writeBytes(writable("destination"), "old");

  // In a child whose files may not grow beyond 50000 bytes, with the signal ignored, so that
  // the write fails instead of killing it. Exit codes: 0 as expected, 1 a claimed success,
  // 2 no log line.
  testing_support::expectErrorLog("copyFile to ");
  // The size limit holds for the whole process and would also hit later tests, so it is set in a
  // child only. The parent then inspects the files the child left behind.
  child_process::Ending ending = child_process::run([] {
    child_process::limitFileSize(50000, false);
    testing_support::LogCapture log;
    if (DataBaseFiles::copyFile(writable("source"), writable("destination")))
      return 1;
    return log.contains("shibai") ? 0 : 2;
  });

  EXPECT_TRUE(ending.exitedWith(0)) << ending.status;
  EXPECT_EQ(readBytes(writable("destination")), "old");
  EXPECT_FALSE(exists(writable("destination.part")));
}

TEST(DataBaseFilesTest, PackagedFileIsFoundThroughTheSearchPaths) {
  std::string problem;
  // The return value is the number of bytes copied, or -1 on failure. It equals the size of the
  // packaged file because the switch to the write-ahead log alters bytes but not the length.
  EXPECT_EQ(DataBaseFiles::installPackaged("Grimwarden.db", writable("copy.db"),
                                           DataBaseFiles::FolderSync::AT_ONCE, problem),
            static_cast<long>(readBytes(test_files::packaged("Grimwarden.db")).size()));
  EXPECT_TRUE(DataBaseFiles::sameDataBaseContent(writable("copy.db"),
                                                 test_files::packaged("Grimwarden.db")));
  EXPECT_EQ(problem, "");

  EXPECT_EQ(DataBaseFiles::installPackaged("NoSuch.db", writable("none.db"),
                                           DataBaseFiles::FolderSync::AT_ONCE, problem),
            -1);
  // The problem text must name the file, since the return value alone does not tell what went
  // wrong.
  EXPECT_NE(problem.find("NoSuch.db"), std::string::npos);
  EXPECT_FALSE(exists(writable("none.db")));
}

TEST(DataBaseFilesTest, FilesInstalledTogetherEachEndAsAloneAndAFailureStaysItsOwn) {
  // The missing file stands between two good ones, so a failure that ended the batch or spilled
  // into a neighbour would show in the third entry. Each entry starts with copied at -1 and an
  // empty problem, and the call fills in its own result.
  std::vector<DataBaseFiles::PackagedInstall> installs = {
      {"Grimwarden.db", writable("save.db"), -1, ""},
      {"NoSuch.db", writable("none.db"), -1, ""},
      {"RankList.db", writable("rank.db"), -1, ""},
  };

  DataBaseFiles::installPackagedTogether(installs, DataBaseFiles::FolderSync::DEFERRED);

  for (const DataBaseFiles::PackagedInstall& install : {installs[0], installs[2]}) {
    EXPECT_EQ(install.copied, static_cast<long>(readBytes(packaged(install.fileName)).size()));
    EXPECT_EQ(install.problem, "");
    EXPECT_TRUE(
        DataBaseFiles::sameDataBaseContent(install.destination, packaged(install.fileName)));
    // Switched to the write-ahead log before it was flushed, like a file installed alone.
    EXPECT_EQ(readBytes(install.destination).substr(18, 2), std::string("\x02\x02", 2));
    EXPECT_FALSE(exists(install.destination + ".part"));
  }
  EXPECT_EQ(installs[1].copied, -1);
  EXPECT_NE(installs[1].problem.find("NoSuch.db"), std::string::npos);
  EXPECT_FALSE(exists(writable("none.db")));
}

TEST(DataBaseFilesTest, PackagedFileThatIsNoUsableDataBaseIsNeverInstalled) {
  struct Case {
    const char* content;
    const char* problem;
  };
  const std::string packageDatabase = readBytes(test_files::packaged("RankList.db"));
  // The empty file needs a case of its own because SQLite opens a file of zero bytes as a valid,
  // empty database, so merely opening it would not refuse it. The second text begins almost like a
  // real header and must still be refused.
  const Case cases[] = {
      {"", "the file is empty"},
      {"SQLite format 3 but not really a database at all", "not a database"},
  };
  engine::FileUtils* files = engine::FileUtils::getInstance();
  ASSERT_TRUE(files->createDirectory(writable("package")));
  // Only this folder is searched, so Bad.db can come from nowhere else.
  files->setSearchPaths({writable("package/")});
  for (const Case& packaged : cases) {
    writeBytes(writable("package/Bad.db"), packaged.content);
    std::string problem;

    EXPECT_EQ(DataBaseFiles::installPackaged("Bad.db", writable("installed.db"),
                                             DataBaseFiles::FolderSync::AT_ONCE, problem),
              -1);

    EXPECT_NE(problem.find(packaged.problem), std::string::npos) << problem;
    EXPECT_FALSE(exists(writable("installed.db"))) << packaged.problem;
  }
  // The same path with a whole database installs, so the refusals above are about the content.
  writeBytes(writable("package/Bad.db"), packageDatabase);
  std::string problem;
  EXPECT_GT(DataBaseFiles::installPackaged("Bad.db", writable("installed.db"),
                                           DataBaseFiles::FolderSync::AT_ONCE, problem),
            0);
}

// The fingerprint the build records beside a packaged file spares the install its check only
// while the bytes are those the build made; a file that differs from its record, or has no
// readable one, is checked in full and installed only when it is usable.
TEST(DataBaseFilesTest, PackagedFileThatDiffersFromItsFingerprintIsCheckedInFull) {
  const std::string built = readBytes(packaged("RankList.db"));
  const std::string builtRecord = readBytes(packaged("RankList.db.fingerprint"));
  std::string damaged = built;
  // The damage below lies in the third page of 4096 bytes, at offsets 8192 to 12287, so the file
  // must be longer than 12288 bytes.
  ASSERT_GT(damaged.size(), 3 * 4096u);
  // Page 3 claims more cells than a page can hold.
  damaged[2 * 4096 + 3] = '\xff';
  damaged[2 * 4096 + 4] = '\xff';
  struct Case {
    const char* name;
    std::string bytes;
    std::string record;
    const char* problem;  // "" when it is installed
  };
  // The last case shows that a mismatch with the record is no refusal in itself: the other
  // database has the wrong record, goes through the full check and is installed.
  const Case cases[] = {
      {"the built bytes", built, builtRecord, ""},
      {"damaged after the build", damaged, builtRecord, "it fails the integrity check"},
      {"damaged, with an unreadable record", damaged, "damaged too",
       "it fails the integrity check"},
      {"another whole database", readBytes(packaged("Grimwarden.db")), builtRecord, ""},
  };
  engine::FileUtils* files = engine::FileUtils::getInstance();
  ASSERT_TRUE(files->createDirectory(writable("package")));
  files->setSearchPaths({writable("package/")});
  // Each round removes installed.db before installing, so a file left by an earlier successful
  // case cannot make a refused one look installed.
  for (const Case& c : cases) {
    writeBytes(writable("package/Bad.db"), c.bytes);
    writeBytes(writable("package/Bad.db.fingerprint"), c.record);
    ::unlink(writable("installed.db").c_str());
    std::string problem;

    const long copied = DataBaseFiles::installPackaged("Bad.db", writable("installed.db"),
                                                       DataBaseFiles::FolderSync::AT_ONCE, problem);

    if (*c.problem == '\0') {
      EXPECT_EQ(copied, static_cast<long>(c.bytes.size())) << c.name << ": " << problem;
      EXPECT_TRUE(
          DataBaseFiles::sameDataBaseContent(writable("installed.db"), writable("package/Bad.db")))
          << c.name;
    } else {
      EXPECT_EQ(copied, -1) << c.name;
      EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
      EXPECT_FALSE(exists(writable("installed.db"))) << c.name;
    }
  }
}

TEST(DataBaseFilesTest, SameContentComparesEveryByte) {
  const std::string content(150000, 'c');
  // Only the last of 150000 bytes differs, so a comparison that stops after its first block would
  // wrongly report equality. The shorter file lacks one byte and otherwise holds the same letters,
  // which leaves the length as the only difference.
  std::string changedAtTheEnd = content;
  changedAtTheEnd.back() = 'd';
  writeBytes(writable("one"), content);
  writeBytes(writable("same"), content);
  writeBytes(writable("end"), changedAtTheEnd);
  writeBytes(writable("shorter"), content.substr(1));

  EXPECT_TRUE(DataBaseFiles::sameContent(writable("one"), writable("same")));
  EXPECT_FALSE(DataBaseFiles::sameContent(writable("one"), writable("end")));
  EXPECT_FALSE(DataBaseFiles::sameContent(writable("one"), writable("shorter")));
  EXPECT_FALSE(DataBaseFiles::sameContent(writable("one"), writable("absent")));
}

// Two database files hold the same content when only the header's journal-mode stamps differ
// (the format versions, the change counter, the library version); any other byte counts.
TEST(DataBaseFilesTest, SameDataBaseContentSkipsOnlyTheJournalModeStamps) {
  const std::string packagedBytes = readBytes(test_files::packaged("Grimwarden.db"));
  writeBytes(writable("switched.db"), packagedBytes);
  ASSERT_TRUE(WriteAheadLog::switchCopy(writable("switched.db")));
  // If the switch changed no byte, the equality expected next would say nothing about skipped
  // stamps.
  ASSERT_NE(readBytes(writable("switched.db")), packagedBytes);
  EXPECT_TRUE(DataBaseFiles::sameDataBaseContent(writable("switched.db"),
                                                 test_files::packaged("Grimwarden.db")));

  struct Case {
    const char* name;
    size_t offset;
  };
  // The header offsets lie close to the skipped stamps, and the last two lie in page content, so a
  // skipped range that is too wide is caught.
  const Case cases[] = {
      {"the page size", 16},
      {"the page count", 28},
      {"the schema cookie", 40},
      {"the first table page", 100},
      {"a page past the first read", 70000},
  };
  // Guards the index 70000 used by the last case.
  ASSERT_GT(packagedBytes.size(), 70000u);
  for (const Case& changed : cases) {
    std::string bytes = packagedBytes;
    // Flipping the lowest bit always yields a different byte, whatever the file holds at that
    // offset.
    bytes[changed.offset] = static_cast<char>(bytes[changed.offset] ^ 0x01);
    writeBytes(writable("changed.db"), bytes);
    EXPECT_FALSE(DataBaseFiles::sameDataBaseContent(writable("changed.db"),
                                                    test_files::packaged("Grimwarden.db")))
        << changed.name;
  }
  EXPECT_FALSE(DataBaseFiles::sameDataBaseContent(writable("absent.db"),
                                                  test_files::packaged("Grimwarden.db")));
}

TEST(DataBaseFilesTest, RemovingADataBaseTakesItsJournalAlong) {
  // The backup shares the name's beginning but must survive, so removal has to go by exact
  // suffixes and not by prefix. A journal left behind could be applied to a new file of the same
  // name.
  for (const char* name : {"x.db", "x.db-journal", "x.db-wal", "x.db-shm", "x.db.backup"}) {
    writeBytes(writable(name), "x");
  }

  EXPECT_TRUE(DataBaseFiles::removeDataBaseFile(writable("x.db")));

  for (const char* name : {"x.db", "x.db-journal", "x.db-wal", "x.db-shm"}) {
    EXPECT_FALSE(exists(writable(name))) << name;
  }
  EXPECT_TRUE(exists(writable("x.db.backup")));
  // A file that is already absent counts as removed, so callers need not check first.
  EXPECT_TRUE(DataBaseFiles::removeDataBaseFile(writable("never-there.db")));
}

}  // namespace
