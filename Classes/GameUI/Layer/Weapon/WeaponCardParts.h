// The parts the weapon card and the armory's details panel draw alike: the rich-text name with
// its strengthen level, the level stars, the quality and currency pictures and the pieces block.
//
// Stateless; GL thread only (the pieces are read from the save).
#pragma once

#include <string>

#include "Service/Game/WeaponOffer.h"

class EveryDayRewardCell;
namespace engine {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace weapon_card_parts {

constexpr int kStarCount = 5;

// "1||||24|NAME #" below strengthen level 1, else with "+LEVEL" in green after the name.
std::string nameMarkup(const std::string& name, int ssLevel);
// Star n (1 to 5) lit up to the level, dim above it; shows each star given.
void drawStars(engine::Sprite* const (&stars)[kStarCount], int level);
// The resource path of the quality picture, and of the gold or diamond icon.
std::string qualityPicture(int quality);
std::string currencyPicture(bool diamonds);
// The pieces held of the offer's class against those it needs: the bar's share, "held/needed" and
// the pieces' goods icon (no tips). Any of the three may be null.
void drawPieces(const WeaponOffer& offer, engine::ProgressTimer* bar, engine::Label* label,
                EveryDayRewardCell* icon);

}  // namespace weapon_card_parts
