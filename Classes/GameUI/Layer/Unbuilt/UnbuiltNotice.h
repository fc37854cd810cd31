// The words a stand-in screen shows in place of the screen still to come: its class name, the
// arguments it was opened with and "not built yet", one line each, centred on the given node;
// and the log line of its opening, "screen: <class> opened (<arguments>), not built yet", so a
// run shows where a button led. Stateless; GL thread only.
#pragma once

#include <string>

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace unbuilt_notice {

constexpr float kFontSize = 22.0f;

// The text of the notice: "<class>\n<arguments>\nnot built yet" (no arguments: "none").
[[nodiscard]] std::string text(const std::string& className, const std::string& arguments);
// Adds the notice to the node, centred on it; answers the label (null without a node).
engine::Label* add(engine::Node* node, const std::string& className, const std::string& arguments,
                   float fontSize = kFontSize);
// Writes new arguments into a notice added before (nothing for null).
void update(engine::Label* notice, const std::string& className, const std::string& arguments);
void logOpening(const std::string& className, const std::string& arguments);

}  // namespace unbuilt_notice
