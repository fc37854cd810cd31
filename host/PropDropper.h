// The host's developer step that rolls a drop table at the player's character: the props of
// `Prop::dropProps` fall from the middle of the top of the character's box, as from an enemy
// dying there. Main thread only.
#pragma once

class PropDropper {
 public:
  // Rolls kDraws draws of the table at the character; answers how many props
  // dropped, or -1 (nothing done) while no battle runs or without a character.
  static int dropAtCharacter(int table);

  // The draws of one roll.
  static constexpr int kDraws = 3;
};
