/*
 * Fills the record's seven fields in one call, through its own setters.
 */
#include "Model/Data/SynchronousData.h"

void SynchronousData::initData(int id, const std::string& sqlStr, const std::string& name,
                               int isInfo, int type, int statementType, int sqlId) {
  setId(id);
  setSqlStr(sqlStr);
  setName(name);
  setIsInfo(isInfo);
  setType(type);
  setStatementType(statementType);
  setSqlId(sqlId);
}
