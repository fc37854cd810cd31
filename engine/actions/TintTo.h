// Changes the target's colour from its colour when the action starts to a colour. GL thread
// only.
#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

namespace engine {

class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

  TintTo(float duration, const Color3B& color) : ActionInterval(duration), end_(color) {}
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  Color3B end_;
  Color3B start_;
};

}  // namespace engine
