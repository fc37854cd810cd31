// A server message record that carries one text, `value`: the request record of "checkCDkey"
// (the redeem code) and "comfirmMail" (the mail ids), the reply to "downloadPlayerFile".
//
// A record of the server layer only: it has no table. GL thread only.
#pragma once

#include <string>
#include <utility>

#include "Model/Base/ModelBase.h"

class StringBaseNet : public ModelBase {
  DECLARE_MODEL_CLASS(StringBaseNet)

 public:
  StringBaseNet();
  explicit StringBaseNet(std::string value);
  void SetPropertys() override;

  const std::string& getValue() const { return value_; }
  void setValue(std::string value) { value_ = std::move(value); }

 private:
  std::string value_;
};
