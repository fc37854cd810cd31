// A census of the live engine nodes, kept only once started (the host's soak run starts it):
// every node made from then on is given a serial number until it is destroyed, so that a node
// seen earlier can be asked after later without touching it, also when a new node has taken its
// address since. Nodes made before the start are not known. Main thread only.
#pragma once

#include <cstdint>

namespace engine {

class Node;

namespace NodeCensus {

// Starts counting (again: what was counted is forgotten).
void start();
// The node's serial number while it lives, when it was made after the start; else 0.
[[nodiscard]] std::uint64_t serialOf(const Node* node);

// Told by every node as it is made and destroyed.
void born(const Node* node);
void died(const Node* node);

}  // namespace NodeCensus
}  // namespace engine
