// Small record classes and tables for the database layer's tests, so that each test shows its
// case with a few columns of its own instead of the game's large tables.
//
//   TestItemInfo   configuration file: every written kind, a bool, a nested TestParentInfo
//                  (column "parent_id") and a fresh name "unset" that a NULL column must keep
//   TestParentInfo configuration file: id, title
//   TestWordInfo   configuration file: a string "key", so it is kept in the keyed store
//   TestChainInfo  configuration file: a nested record of its own class, made on first load
//   TestSave       save file: id, count, note
//   TestSaveOwner  save file: id and a nested TestSave (column "save_id")
//   TestRank       the leaderboard class "Rank" (used only when the game has none registered)
#pragma once

#include <cstdint>
#include <string>

#include "Model/Base/ModelBase.h"

class TestParentInfo : public ModelBase {
  DECLARE_MODEL_CLASS(TestParentInfo)

 public:
  TestParentInfo() { SetPropertys(); }
  void SetPropertys() override;

  IntEnc id;
  std::string title;
};

class TestItemInfo : public ModelBase {
  DECLARE_MODEL_CLASS(TestItemInfo)

 public:
  TestItemInfo();
  void SetPropertys() override;
  TestParentInfo* getParent() const { return static_cast<TestParentInfo*>(parent); }

  IntEnc id;
  std::string name = "unset";
  float speed = 0.0f;
  std::int64_t big = 0;
  bool flag = false;
  ModelBase* parent;
};

class TestWordInfo : public ModelBase {
  DECLARE_MODEL_CLASS(TestWordInfo)

 public:
  TestWordInfo() { SetPropertys(); }
  void SetPropertys() override;

  IntEnc id;
  std::string key;
  std::string text;
};

class TestChainInfo : public ModelBase {
  DECLARE_MODEL_CLASS(TestChainInfo)

 public:
  TestChainInfo() { SetPropertys(); }
  void SetPropertys() override;

  IntEnc id;
  ModelBase* next = nullptr;  // made when a row names it, so the class can refer to itself
};

class TestSave : public ModelBase {
  DECLARE_MODEL_CLASS(TestSave)

 public:
  TestSave() { SetPropertys(); }
  void SetPropertys() override;

  IntEnc id;
  IntEnc count;
  std::string note;
};

class TestSaveOwner : public ModelBase {
  DECLARE_MODEL_CLASS(TestSaveOwner)

 public:
  TestSaveOwner();
  void SetPropertys() override;
  TestSave* getSave() const { return static_cast<TestSave*>(save); }

  IntEnc id;
  ModelBase* save;
};

class TestRank : public ModelBase {
 public:
  TestRank() { SetPropertys(); }
  std::string getClassName() const override { return "Rank"; }
  void SetPropertys() override;
  // Registers "Rank" with this class unless the game registered its own.
  static void registerUnlessPresent();

  IntEnc id;
  std::string name;
  IntEnc score;
};

namespace test_records {

// Creates the tables of the test records in the open files of the database service.
void createTables();
// The number of rows of a table, through the given file's connection.
int rowCount(const std::string& table, bool info, bool rank = false);
// The first column of the first row of a query through the service's own connection of the
// class's file, as text ("" without a row, "error: <message>" on a failure). The game holds
// its files locked while they are open, so a test looks in through the same connection.
std::string queryValue(const std::string& className, const std::string& sql);
// Whether the file holds a table of that name (a fixed name of the test).
bool tableExists(const std::string& table, bool info);

}  // namespace test_records
