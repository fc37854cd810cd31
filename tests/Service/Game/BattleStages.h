// The stage records the battle tests play: a stage of a chapter and kind, and a story stage of
// the first chapter (no portal is drawn for it), with the id the test names.
#pragma once

#include "Model/Config/CrossInfo.h"
#include "Service/Game/GameService.h"
#include "engine/base/RefPtr.h"

inline engine::RefPtr<CrossInfo> stageOf(int id, int chapter, CrossType type) {
  auto stage = engine::makeRef<CrossInfo>();
  stage->setId(id);
  stage->setBcrossId(chapter);
  stage->setCrossType(type);
  return stage;
}

inline engine::RefPtr<CrossInfo> firstChapterStage(int id) {
  return stageOf(id, 1, CROSS_TYPE_STORY);
}
