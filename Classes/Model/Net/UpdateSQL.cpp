/*
 * Binds the update's number and its statement text to their property names, whichever constructor
 * is used.
 */
#include "Model/Net/UpdateSQL.h"

#include <utility>

IMPLEMENT_CLASS(UpdateSQL)

UpdateSQL::UpdateSQL() {
  SetPropertys();
}

UpdateSQL::UpdateSQL(int updateCode, std::string updateString)
    : updateCode_(updateCode), updateString_(std::move(updateString)) {
  SetPropertys();
}

void UpdateSQL::SetPropertys() {
  setProperty("updateCode", DataType::INT, &updateCode_);
  setProperty("updateString", DataType::STRING, &updateString_);
}
