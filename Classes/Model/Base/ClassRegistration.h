// The registration boilerplate of every class that can be created by name.
//
//   // GoodsInfo.h                          // GoodsInfo.cpp
//   class GoodsInfo : public ModelBase {    IMPLEMENT_CLASS(GoodsInfo)
//     DECLARE_MODEL_CLASS(GoodsInfo)
//     ...
//   };
//
// DECLARE_CLASS declares the three statics: `CLAZZ` (the class name, which is also its table
// name and registry key), `m_classNamedc` (the registration object) and the creator
// `createInstance`. DECLARE_MODEL_CLASS adds `getClassName` for records derived from ModelBase.
// Both leave the class body in its public section. IMPLEMENT_CLASS defines them; the class
// needs a default constructor. The registration runs while the library loads, before main.
// The creator answers the object with the one reference its maker owns (not autoreleased);
// ClassFactory::getClassByName autoreleases it.
#pragma once

#include <string>

#include "Model/Base/ClassFactory.h"
#include "engine/base/Ref.h"

#define DECLARE_CLASS(ClassName)      \
 public:                              \
  static const std::string CLAZZ;     \
  static DynamicClass* m_classNamedc; \
  [[nodiscard]] static void* createInstance(const std::string& className);

#define DECLARE_MODEL_CLASS(ClassName)        \
  DECLARE_CLASS(ClassName)                    \
  std::string getClassName() const override { \
    return CLAZZ;                             \
  }

#define IMPLEMENT_CLASS(ClassName)                                         \
  const std::string ClassName::CLAZZ = #ClassName;                         \
  void* ClassName::createInstance(const std::string& /*className*/) {      \
    return static_cast<void*>(static_cast<engine::Ref*>(new ClassName())); \
  }                                                                        \
  DynamicClass* ClassName::m_classNamedc = new DynamicClass(#ClassName, &ClassName::createInstance);
