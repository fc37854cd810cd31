// One row of a screen's timeline-callback table: the selector name a timeline of its screen
// file calls at a key time and the member function of the screen X that handles it.
//
//   {"onIntoEnd", &FirstBgLayer::onIntoEnd}
//
// A plain value. GL thread only, as the screens are.
#pragma once

namespace engine {
class Node;
}

template <typename X>
struct ScreenCallback {
  using Handler = void (X::*)(engine::Node* sender);

  const char* name;
  Handler handler;
};
