// Implemented by the classes whose handlers a screen file names: push-button selectors (with
// the control events they react to, see FORMAT.md), timeline callbacks and menu items. The
// reader asks once per named handler while it reads the file; an empty function means "not
// resolved". Screen files have no menu items, so that question is never asked; it is here for
// the screens that answer it. GL thread only.
#pragma once

#include <functional>

#include "engine/ui/Control.h"

namespace engine {

class Node;
class Ref;

using MenuHandler = std::function<void(Ref* sender)>;
using CallFuncHandler = std::function<void(Node* sender)>;

class CCBSelectorResolver {
 public:
  virtual ~CCBSelectorResolver() = default;
  virtual Control::Handler onResolveCCBCCControlSelector(Ref* /*target*/,
                                                         const char* /*selectorName*/) {
    return nullptr;
  }
  virtual CallFuncHandler onResolveCCBCCCallFuncSelector(Ref* /*target*/,
                                                         const char* /*selectorName*/) {
    return nullptr;
  }
  virtual MenuHandler onResolveCCBCCMenuItemSelector(Ref* /*target*/,
                                                     const char* /*selectorName*/) {
    return nullptr;
  }
};

}  // namespace engine
