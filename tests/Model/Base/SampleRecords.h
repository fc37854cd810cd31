// Small record classes for the object-model tests: one field of every kind, a nested record,
// an array of records, and a configuration record (its name contains "Info").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Model/Base/ModelBase.h"

class SampleNested : public ModelBase {
  DECLARE_MODEL_CLASS(SampleNested)

 public:
  SampleNested() { SetPropertys(); }
  void SetPropertys() override {
    setProperty("id", DataType::INT, &id);
    setProperty("label", DataType::STRING, &label);
  }

  IntEnc id;
  std::string label;
};

class SampleConfigInfo : public ModelBase {
  DECLARE_MODEL_CLASS(SampleConfigInfo)

 public:
  SampleConfigInfo() { SetPropertys(); }
  void SetPropertys() override {
    setProperty("id", DataType::INT, &id);
    setProperty("title", DataType::STRING, &title);
  }

  IntEnc id;
  std::string title;
};

class SampleRecord : public ModelBase {
  DECLARE_MODEL_CLASS(SampleRecord)

 public:
  SampleRecord() : nested(new SampleNested()), config(new SampleConfigInfo()) { SetPropertys(); }
  void SetPropertys() override {
    setProperty("id", DataType::INT, &id);
    setProperty("name", DataType::STRING, &name);
    setProperty("speed", DataType::FLOAT, &speed);
    setProperty("big", DataType::INT64, &big);
    setProperty("flag", DataType::BOOL, &flag);
    setProperty("numbers", DataType::INT_LIST, &numbers);
    setProperty("words", DataType::STRING_LIST, &words);
    setProperty("nested", DataType::MODEL, &nested);
    setProperty("config", DataType::MODEL, &config);
    setProperty("lazy", DataType::MODEL, &lazy, SampleNested::CLAZZ);
    setProperty("items", DataType::MODEL_ARRAY, &items, SampleNested::CLAZZ);
  }
  SampleNested* getNested() const { return static_cast<SampleNested*>(nested); }
  SampleConfigInfo* getConfig() const { return static_cast<SampleConfigInfo*>(config); }
  SampleNested* item(int index) const { return static_cast<SampleNested*>(items.at(index)); }

  IntEnc id;
  std::string name;
  float speed = 0.0f;
  std::int64_t big = 0;
  bool flag = false;
  std::vector<int> numbers;
  std::vector<std::string> words;
  ModelBase* nested;
  ModelBase* config;
  // Left null on purpose: filled from its generic class when first needed.
  ModelBase* lazy = nullptr;
  ModelArray items;
};

// A record that holds records of its own class in an array, to nest arrays deeply.
class SampleTree : public ModelBase {
  DECLARE_MODEL_CLASS(SampleTree)

 public:
  SampleTree() { SetPropertys(); }
  void SetPropertys() override {
    setProperty("id", DataType::INT, &id);
    setProperty("children", DataType::MODEL_ARRAY, &children, CLAZZ);
  }

  IntEnc id;
  ModelArray children;
};

// A record with only some of SampleRecord's property names, of other kinds.
class SampleOther : public ModelBase {
  DECLARE_MODEL_CLASS(SampleOther)

 public:
  SampleOther() { SetPropertys(); }
  void SetPropertys() override {
    setProperty("id", DataType::FLOAT, &id);
    setProperty("speed", DataType::INT, &speed);
  }

  float id = 0.0f;
  IntEnc speed;
};
