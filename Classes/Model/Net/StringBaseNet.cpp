/*
 * Binds the record's one text to its property name, whichever constructor is used.
 */
#include "Model/Net/StringBaseNet.h"

#include <utility>

IMPLEMENT_CLASS(StringBaseNet)

StringBaseNet::StringBaseNet() {
  SetPropertys();
}

StringBaseNet::StringBaseNet(std::string value) : value_(std::move(value)) {
  SetPropertys();
}

void StringBaseNet::SetPropertys() {
  setProperty("value", DataType::STRING, &value_);
}
