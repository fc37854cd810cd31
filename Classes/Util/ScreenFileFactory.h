// Reads a screen file of the package into its root layer: a fresh loader library with the
// engine's standard kinds plus the caller's loaders, a reader with the root path "ui/" (the
// file's pictures and embedded files are named from there) and no owner, assigner or resolver
// of its own (the loaded classes bind their own members and handlers). While it reads, the
// reader offers every text and picture name to the language service. The file's animation
// manager is then handed to the root screen layer (`ScreenLayer`), whose
// `setAnimationManagerAfter` runs.
//
// Paths: "ui/ccb/" plus the file name, the reader adding ".ccbi" when the name lacks it, so
// "MapLayer" and "MapLayer.ccbi" read the same file; the form with a parent size always adds
// ".ccbi". A file that is missing or cannot be read, or whose root is not a screen layer,
// answers null with a log line.
//
// Stateless; each call makes and drops its own library and reader. The layer answered is
// autoreleased. GL thread only.
#pragma once

#include <string>
#include <vector>

#include "Util/ScreenLayer.h"
#include "Util/ScreenLoaderPair.h"
#include "engine/base/Geometry.h"

class ScreenFileFactory {
 public:
  static constexpr const char* kRootPath = "ui/";

  // Reads the file with the one loader registered under its name (when both are given).
  [[nodiscard]] static ScreenLayer* getNode(const char* fileName, const char* loaderName,
                                            engine::LayerLoader* loader);
  // The same against a parent size (relative sizes in the file refer to it); ".ccbi" is
  // always appended.
  [[nodiscard]] static ScreenLayer* getNode(const char* fileName, const char* loaderName,
                                            engine::LayerLoader* loader,
                                            const engine::Size& parentSize);
  // Registers every pair whose name and loader are both given, in list order.
  [[nodiscard]] static ScreenLayer* getNode(const char* fileName,
                                            const std::vector<ScreenLoaderPair>& loaders);

  // "ui/ccb/" + the file name.
  static std::string screenPath(const char* fileName);

 private:
  [[nodiscard]] static ScreenLayer* read(const std::string& path,
                                         const std::vector<ScreenLoaderPair>& loaders,
                                         const engine::Size* parentSize);
};
