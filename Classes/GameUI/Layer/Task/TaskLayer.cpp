#include "GameUI/Layer/Task/TaskLayer.h"

#include "GameUI/Layer/Tips/TopCell.h"

TaskLayer* TaskLayer::createInstance() {
  return make<TaskLayer>("TaskLayer", "", TOPCELL_TITLE_TASK);
}
