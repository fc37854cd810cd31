// One periodic reshuffle of the PVP ladder. The places of the top 50 rows and the player's place
// are kept in "PVPOldRank"; every opponent gets a fresh rating of 7 to 13 tenths of its power;
// a former top-50 row that moved more than sqrt(2 x its old place) places is brought back to
// that bound, and so is the player when it fell that far, while a reshuffle never lifts the
// player: it keeps its old place instead. All of this is one step on the leaderboard file, kept
// whole or not at all. Every place of the bounds is taken from the ladder as the fresh ratings
// left it, before any bound was applied.
//
// When the player ended up lower than before, one opponent rated next to the player (among the
// sqrt(new place) rows just below or just above it, the side drawn first, the other used when the
// first has none) is the attacker; a roll against the defence chance decides whether the player
// keeps its old place (written at once). The outcome names the attacker, a skin drawn for the
// history entry and the places lost, for the caller to record.
//
// Draws, in this order: one per reshuffled row (id order), the side, the attacker, the skin, the
// roll. Stateless; GL thread only.
#pragma once

#include "Model/Data/Rank.h"
#include "engine/base/RefPtr.h"

class PVPLadderUpdate {
 public:
  static constexpr int kTrackedPlaces = 50;

  struct Outcome {
    bool written = false;           // the reshuffle reached the file
    int oldPlace = 0;               // the player's place before
    int newPlace = 0;               // the player's place after the bounds
    engine::RefPtr<Rank> attacker;  // the opponent that overtook the player, if any
    int attackSkinId = 0;           // the skin shown for the attacker in the history
    bool defended = false;          // the player kept its old place
  };

  // Runs one reshuffle.
  static Outcome run();

  // The most places a row may move from `place` in one reshuffle: sqrt(2 x place).
  static double moveBound(int place);
  // The chance, in ten-thousandths, that the player keeps its place against an attacker:
  // (50 - (attacker's power - player's power) / 100 x 5) x 100, in single precision. 0 for an
  // attacker 1000 stronger, 10000 (certain) for one 1000 weaker.
  static int defenceChance(int attackerScore, int playerScore);
};
