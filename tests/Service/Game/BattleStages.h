// The stage records the battle tests play: a story stage of the first chapter (no portal is
// drawn for it) with the id the test names.
#pragma once

#include "Model/Config/CrossInfo.h"
#include "Service/Game/GameService.h"
#include "engine/base/RefPtr.h"

inline engine::RefPtr<CrossInfo> firstChapterStage(int id) {
  auto stage = engine::makeRef<CrossInfo>();
  stage->setId(id);
  stage->setBcrossId(1);
  stage->setCrossType(CROSS_TYPE_STORY);
  return stage;
}
