// The class name an enemy kind is registered and pooled under: "Enemy_" + the `EnemyInfo` id.
// The level map counts its pool by this name and the enemy sprites register by it. Pure
// function: any thread.
#pragma once

#include <string>

std::string enemyClassNameOf(int enemyId);
