// Implemented by the classes a screen file binds members to (screens, cells, owners): the
// reader offers each named member of the file, and each custom property of a node of the
// class, and the class answers whether it took it. GL thread only.
#pragma once

#include "engine/base/Value.h"

namespace engine {

class Node;
class Ref;

class CCBMemberVariableAssigner {
 public:
  virtual ~CCBMemberVariableAssigner() = default;
  // `target` is the file's root or the reader's owner, as the file says.
  virtual bool onAssignCCBMemberVariable(Ref* target, const char* memberVariableName,
                                         Node* node) = 0;
  virtual bool onAssignCCBCustomProperty(Ref* /*target*/, const char* /*memberVariableName*/,
                                         const Value& /*value*/) {
    return false;
  }
};

}  // namespace engine
