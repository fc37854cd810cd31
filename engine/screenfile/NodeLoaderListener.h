// Implemented by node classes (and reader owners) that want to hear when a node of theirs
// has been read with its children and members: the place for a screen's after-load work.
// GL thread only.
#pragma once

namespace engine {

class Node;
class NodeLoader;

class NodeLoaderListener {
 public:
  virtual ~NodeLoaderListener() = default;
  virtual void onNodeLoaded(Node* node, NodeLoader* nodeLoader) = 0;
};

}  // namespace engine
