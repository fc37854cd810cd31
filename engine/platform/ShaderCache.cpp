/*
 * Builds the cache on the first call and returns that same object afterwards.
 */
#include "engine/platform/ShaderCache.h"

namespace engine {

ShaderCache* ShaderCache::getInstance() {
  static ShaderCache* cache = new ShaderCache();
  return cache;
}

}  // namespace engine
