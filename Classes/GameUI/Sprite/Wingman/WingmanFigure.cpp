#include "GameUI/Sprite/Wingman/WingmanFigure.h"

#include "engine/base/Log.h"

namespace wingman_figure {

engine::RefPtr<WingmanBase> make(int wingmanId, const char* idle, const char* screen) {
  engine::RefPtr<WingmanBase> wingman = WingmanBase::create(wingmanId, 0, nullptr);
  if (!wingman || !wingman->getWingman()) {
    LOG_WARNING("%s: wingman %d cannot be made; its goods picture stands for it", screen,
                wingmanId);
    return nullptr;
  }
  // A refused idle leaves the figure in its first idle.
  static_cast<void>(wingman->getWingman()->playAnimation(idle, 0, 0));
  return wingman;
}

}  // namespace wingman_figure
