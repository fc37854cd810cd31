/*
 * Supplies the out-of-class part of the shot-noting trigger action.
 */
#include "GameUI/Sprite/Gun/GunBattleFixture.h"

IMPLEMENT_CLASS(GunShotProbe)
