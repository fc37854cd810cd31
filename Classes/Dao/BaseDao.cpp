/*
 * Gives the base class's virtual destructor its one definition.
 */
#include "Dao/BaseDao.h"

BaseDao::~BaseDao() = default;
