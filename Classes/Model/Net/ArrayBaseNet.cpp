#include "Model/Net/ArrayBaseNet.h"

#include <cstddef>
#include <utility>

#include "Model/Base/ClassFactory.h"

const std::string ArrayBaseNet::CLAZZ = "ArrayBaseNet";

namespace {

// The element classes of the lists the server sends, registered as "ArrayBaseNet_<class>".
// Literal names: the element classes' own names live in other files, whose static
// initialisation may not have run yet.
const char* const kElementClasses[] = {
    "NoticeInfo",        "NoticeItemInfo", "SynchronousData", "Mail",      "SwitchsInfo",
    "NavicatDictionary", "RouletteInfo",   "CDKey",           "UpdateSQL",
};

constexpr std::size_t kElementCount = sizeof(kElementClasses) / sizeof(kElementClasses[0]);

// One registration per element class, kept (like every class's own) for the process's life.
DynamicClass* const* const kRegistrations = [] {
  static DynamicClass* registrations[kElementCount];
  for (std::size_t i = 0; i < kElementCount; ++i)
    registrations[i] = new DynamicClass(std::string(ArrayBaseNet::kNamePrefix) + kElementClasses[i],
                                        &ArrayBaseNet::createInstance);
  return registrations;
}();

}  // namespace

ArrayBaseNet::ArrayBaseNet(std::string elementClass) : elementClass_(std::move(elementClass)) {
  SetPropertys();
}

void ArrayBaseNet::SetPropertys() {
  setProperty("value", DataType::MODEL_ARRAY, &value_, elementClass_);
}

void* ArrayBaseNet::createInstance(const std::string& className) {
  const std::string prefix = kNamePrefix;
  if (className.compare(0, prefix.size(), prefix) != 0)
    return nullptr;
  return static_cast<void*>(
      static_cast<engine::Ref*>(new ArrayBaseNet(className.substr(prefix.size()))));
}
