/*
 * Joins a fixed prefix and the decimal id: 12 gives "Enemy_12".
 */
#include "Model/Config/EnemyClassName.h"

std::string enemyClassNameOf(int enemyId) {
  return "Enemy_" + std::to_string(enemyId);
}
