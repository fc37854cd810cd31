/*
 * While running, gives each new node a rising serial number and forgets it when the node dies;
 * nodes born before the start have none.
 */
#include "engine/scene/NodeCensus.h"

#include <unordered_map>

namespace engine::NodeCensus {
namespace {

struct Census {
  bool running = false;
  std::uint64_t lastSerial = 0;
  std::unordered_map<const Node*, std::uint64_t> serials;
};

// Never destroyed: nodes may still die during the process's exit.
Census& census() {
  static Census* instance = new Census();
  return *instance;
}

}  // namespace

void start() {
  census().running = true;
  census().serials.clear();
}

// Zero means not counted, as serials begin at 1 and go on rising across restarts.
std::uint64_t serialOf(const Node* node) {
  const auto found = census().serials.find(node);
  return found == census().serials.end() ? 0 : found->second;
}

void born(const Node* node) {
  if (census().running)
    census().serials[node] = ++census().lastSerial;
}

void died(const Node* node) {
  if (census().running)
    census().serials.erase(node);
}

}  // namespace engine::NodeCensus
