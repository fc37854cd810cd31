// One SQL update for the configuration database, an element of the "updateDB" reply: its
// number (`updateCode`) and its statements (`updateString`, separated by "#").
//
// A record of the server layer only: it has no table. GL thread only.
#pragma once

#include <string>
#include <utility>

#include "Model/Base/ModelBase.h"

class UpdateSQL : public ModelBase {
  DECLARE_MODEL_CLASS(UpdateSQL)

 public:
  UpdateSQL();
  UpdateSQL(int updateCode, std::string updateString);
  void SetPropertys() override;

  int getUpdateCode() const { return updateCode_.getValue(); }
  void setUpdateCode(int value) { updateCode_.setValue(value); }
  const std::string& getUpdateString() const { return updateString_; }
  void setUpdateString(std::string value) { updateString_ = std::move(value); }

 private:
  IntEnc updateCode_{0};
  std::string updateString_;
};
