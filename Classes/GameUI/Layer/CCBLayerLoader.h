// The screen-file loader of a screen class X (a CCBLayer): registered under the class name the
// file uses, it makes the file's node of that class with `X::create()` (which answers null,
// logged by the reader, when X's initialisation fails); the file's keys are then applied to it.
// A class whose `create` loads its own file names another maker as the second argument. Every
// screen, dialog and cell uses it:
//
//   SceneFactory::getLayer("TopCell.ccbi", "TopCell", CCBLayerLoader<TopCell>::loader());
//
// Reference counted; `loader` answers a new one autoreleased (the loader library of the read
// keeps it). GL thread only.
#pragma once

#include "engine/base/MakeAutoreleased.h"
#include "engine/screenfile/LayerLoader.h"

template <typename X, X* (*Make)() = &X::create>
class CCBLayerLoader : public engine::LayerLoader {
 public:
  [[nodiscard]] static CCBLayerLoader* loader() {
    return engine::makeAutoreleased<CCBLayerLoader>();
  }

 protected:
  [[nodiscard]] engine::Node* createNode(engine::Node* /*parent*/,
                                         engine::CCBReader* /*reader*/) override {
    return Make();
  }
};
