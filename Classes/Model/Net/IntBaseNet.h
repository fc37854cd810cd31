// A server reply that carries one integer, `value` (for example whether a feedback was taken).
//
// A record of the server layer only: it has no table. GL thread only.
#pragma once

#include "Model/Base/ModelBase.h"

class IntBaseNet : public ModelBase {
  DECLARE_MODEL_CLASS(IntBaseNet)

 public:
  IntBaseNet();
  void SetPropertys() override;

  int getValue() const { return value_.getValue(); }
  void setValue(int value) { value_.setValue(value); }

 private:
  IntEnc value_{0};
};
