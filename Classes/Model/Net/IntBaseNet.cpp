/*
 * Binds the record's one integer to its property name on construction.
 */
#include "Model/Net/IntBaseNet.h"

IMPLEMENT_CLASS(IntBaseNet)

IntBaseNet::IntBaseNet() {
  SetPropertys();
}

void IntBaseNet::SetPropertys() {
  setProperty("value", DataType::INT, &value_);
}
