// The `type TEXT` step: the text typed into the text field whose keyboard is open (a tap on a
// field opens it) in the running scene, then the keyboard closed by its return key, as a player
// types on the phone. The field keeps what its input mode and length allow. False when no
// field of the running scene is being edited.
#pragma once

#include <string>

class TextEntryStep {
 public:
  [[nodiscard]] static bool type(const std::string& text);
};
