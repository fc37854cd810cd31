// A sprite meant to be drawn with shader sources the caller gives. The headless renderer cannot
// run shader text, so the sprite keeps the sources and draws with the default colour rule (a
// note says so when it is made). `create` answers null when the file cannot be loaded or gives
// only the renderer's placeholder. GL thread only.
#pragma once

#include <string>

#include "engine/ui/Sprite.h"

namespace engine {
class Texture2D;
}

class CColorSprite : public engine::Sprite {
 public:
  [[nodiscard]] static CColorSprite* create(const std::string& file,
                                            const std::string& vertexSource,
                                            const std::string& fragmentSource);
  [[nodiscard]] bool initWithFile(const std::string& file, const std::string& vertexSource,
                                  const std::string& fragmentSource);
  [[nodiscard]] bool initWithTexture(engine::Texture2D* texture, const std::string& vertexSource,
                                     const std::string& fragmentSource);

  const std::string& getVertexSource() const { return vertexSource_; }
  const std::string& getFragmentSource() const { return fragmentSource_; }

 protected:
  CColorSprite() = default;

 private:
  std::string vertexSource_;
  std::string fragmentSource_;
};
