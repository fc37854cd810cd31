// A server reply that carries a list of records of one class, `value` (for example the
// notices of "findNoticeInfo"). It exists for nine element classes, each created by name as
// "ArrayBaseNet_" followed by the element's class name ("ArrayBaseNet_NoticeInfo"); every
// instance answers "ArrayBaseNet" as its class name.
//
// The list is made empty with the record and owned by it. A record of the server layer only:
// it has no table. GL thread only.
#pragma once

#include <string>

#include "Model/Base/ModelBase.h"

class ArrayBaseNet : public ModelBase {
 public:
  static const std::string CLAZZ;
  // The prefix of every instance's registered name.
  static constexpr const char* kNamePrefix = "ArrayBaseNet_";

  // A list of records of the element class.
  explicit ArrayBaseNet(std::string elementClass);

  std::string getClassName() const override { return CLAZZ; }
  void SetPropertys() override;

  const std::string& getElementClass() const { return elementClass_; }
  [[nodiscard]] ModelArray* getValue() { return &value_; }
  [[nodiscard]] const ModelArray* getValue() const { return &value_; }

  // The creator of every registered instance: the element class is the name after the prefix.
  [[nodiscard]] static void* createInstance(const std::string& className);

 private:
  std::string elementClass_;
  ModelArray value_;
};
