/*
 * Maps the two columns of a save row to fields by name.
 */
#include "Model/Data/DataBase.h"

IMPLEMENT_CLASS(DataBase)

DataBase::DataBase() {
  // A virtual call in a constructor runs this class's own version, so a subclass's override is not
  // reached from here.
  SetPropertys();
}

void DataBase::SetPropertys() {
  setProperty("id", DataType::INT, &id_);
  setProperty("version", DataType::INT, &version_);
}

int DataBase::getId() const {
  return id_.getValue();
}

void DataBase::setId(int value) {
  id_.setValue(value);
}

int DataBase::getVersion() const {
  return version_.getValue();
}

void DataBase::setVersion(int value) {
  version_.setValue(value);
}
