// A row of the save table "DataBase": the bookkeeping of database versions.
//   id 1: the schema version of the save file; the migration runs while it is below 1.
//   id 0: the version of the SQL text last delivered by the host app.
//   id 2: the number of server-delivered configuration statements applied so far.
// Written by hand in the shape of the generated records until the save tables are described
// with the other tables. GL thread only.
#pragma once

#include "Model/Base/ModelBase.h"

class DataBase : public ModelBase {
  DECLARE_MODEL_CLASS(DataBase)

 public:
  DataBase();
  void SetPropertys() override;

  virtual int getId() const;
  virtual void setId(int value);
  virtual int getVersion() const;
  virtual void setVersion(int value);

 private:
  IntEnc id_{0};
  IntEnc version_{0};
};
