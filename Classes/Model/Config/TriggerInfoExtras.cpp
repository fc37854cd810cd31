/*
 * Supplies the SQL that selects trigger rows, leaving out four action names; rows with a NULL
 * actionName fail the comparisons too.
 */
#include "Model/Config/TriggerInfo.h"

const char* TriggerInfo::registrySelection() {
  return "SELECT* from TriggerInfo where actionName != 'WinAction'and actionName != "
         "'LostAction'and actionName != 'AddStarAction'and actionName != 'ChangeTarget'";
}
