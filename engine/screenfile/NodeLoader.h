// Makes the node of one screen-file entry of a kind and applies the entry's keys (see
// FORMAT.md). The plain loader makes a Node; the loaders of the other kinds derive from it.
// A custom class is loaded by a loader derived from its kind's loader that overrides
// `createNode` to make the class; the kind's keys are then applied to it.
//
// Applying: first the kind's own keys (`applyKindProperties`, e.g. a sprite's picture), then
// the keys every node has; only keys present in the entry change the node, so a node keeps
// the defaults its class gives it. Sizes and positions in percent refer to the parent size.
// Each loader lists its keys in a table of property setters (PropertySetter.h).
//
// Ownership: loaders are reference counted and held by the loader library. GL thread only.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class CCBReader;
class Node;
class NodeProperties;

class NodeLoader : public Ref {
 public:
  static NodeLoader* create();
  NodeLoader() = default;

  // The node of the entry (autoreleased), or null when none could be made (logged); `parent`
  // is the node it will be added to (null for a file's root).
  Node* loadNode(Node* parent, const NodeProperties& properties, const Size& parentSize,
                 CCBReader* reader);
  // Where the entry's children go (a scroll view's container).
  virtual Node* getChildrenParent(Node* node) { return node; }
  // Applies the keys every node has (also used to lay an embedded file's entry over its root).
  void applyCommonProperties(Node* node, const NodeProperties& properties, const Size& parentSize);
  // How the entry's "size" reaches the node (most kinds: the content size).
  virtual void applySize(Node* node, const Size& size);

 protected:
  virtual Node* createNode(Node* parent, CCBReader* reader);
  virtual void applyKindProperties(Node* node, const NodeProperties& properties, CCBReader* reader);
  // The node as the loader's kind, or null (logged) when a custom loader made another class.
  template <typename T>
  static T* nodeOfKind(Node* node, const char* kind);

 private:
  static void logNotOfKind(const char* kind);
};

template <typename T>
T* NodeLoader::nodeOfKind(Node* node, const char* kind) {
  T* typed = dynamic_cast<T*>(node);
  if (!typed)
    logNotOfKind(kind);
  return typed;
}

}  // namespace engine
