// The stand-in of a full screen that a later build replaces in place: a screen pushed as a scene
// over the lobby with the title bar on top (its back button pops the scene) and, below it, the
// notice of the screen's class name, its arguments and "not built yet".
//
// A stand-in screen derives from it and makes itself with `make`:
//
//   class MapLayer : public UnbuiltPage {
//    public:
//     CREATE_FUNC(MapLayer)
//     [[nodiscard]] static MapLayer* createInstance() {
//       return make<MapLayer>("MapLayer", "", TOPCELL_TITLE_MAP);
//     }
//    protected:
//     MapLayer() = default;
//   };
//
// Owned through reference counting (autoreleased by `make`); its scene retains it. GL thread
// only.
#pragma once

#include <string>

#include "GameUI/Layer/CCBLayer.h"

class UnbuiltPage : public CCBLayer {
 public:
  static constexpr float kTitleBarY = 416.0f;

  // A new X with its title bar (title picture `title`) and notice; null when X cannot be made.
  template <typename X>
  [[nodiscard]] static X* make(const char* className, const std::string& arguments, int title) {
    X* page = X::create();
    if (page)
      page->build(className, arguments, title);
    return page;
  }

 protected:
  UnbuiltPage() = default;

 private:
  void build(const char* className, const std::string& arguments, int title);
};
