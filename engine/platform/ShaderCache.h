// The cache of the engine's default shader programs. Headless, it only counts how often the
// defaults were reloaded (after the GL context may have been lost in the background), so that
// the host and tests can check the foreground sequence. A process-wide singleton made on first
// use. GL thread only.
#pragma once

namespace engine {

class ShaderCache {
 public:
  static ShaderCache* getInstance();

  void reloadDefaultShaders() { ++reloadCount_; }
  int getReloadCount() const { return reloadCount_; }

 private:
  ShaderCache() = default;

  int reloadCount_ = 0;
};

}  // namespace engine
