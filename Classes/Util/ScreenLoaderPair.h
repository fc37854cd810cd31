// One custom class of a screen file and the loader that makes it: the class name as the file
// writes it and the loader registered under that name. Screens that embed cells pass a list of
// these to SceneFactory. Neither field is owned; an empty pair holds two nulls. Any thread (a
// plain value).
#pragma once

namespace engine {
class LayerLoader;
}

struct ScreenLoaderPair {
  ScreenLoaderPair() = default;
  ScreenLoaderPair(const char* className, engine::LayerLoader* loader)
      : className(className), loader(loader) {}

  const char* className = nullptr;
  engine::LayerLoader* loader = nullptr;
};
