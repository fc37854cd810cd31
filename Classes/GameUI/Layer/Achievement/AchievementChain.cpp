/*
 * Turns a chain's rows into the counts, trophy pictures and texts that the achievement screens
 * draw. A type leads through `rowsOf` to the Dao's rows, `countState` counts them by state, and
 * the completed count picks the level that `showTrophy` draws. Missing rows, chains or sprites
 * give 0, an empty list or no change.
 */
#include "GameUI/Layer/Achievement/AchievementChain.h"

#include "Dao/PlayerAchievementDao.h"
#include "Model/Config/AchievementInfo.h"
#include "Model/Data/PlayerAchievement.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "engine/ui/Sprite.h"

namespace achievement_chain {

namespace {

constexpr size_t kTextBuffer = 256;

int countState(const ModelArray& chain, bool (*passes)(int isget)) {
  int count = 0;
  for (engine::Ref* item : chain) {
    const auto* row = dynamic_cast<const PlayerAchievement*>(item);
    if (row && passes(row->getIsget()))
      ++count;
  }
  return count;
}

void setPicture(engine::Node* node, const char* pattern, int level) {
  if (auto* sprite = dynamic_cast<engine::Sprite*>(node))
    sprite->setTexture(ConfigFormat::format(pattern, kTextBuffer, level));
}

}  // namespace

int typeOf(const PlayerAchievement* row) {
  const AchievementInfo* info = row ? row->getAchievementInfo() : nullptr;
  return info ? PlayerAchievementDao::keyOf(info->getAtype()) : 0;
}

const ModelArray& rowsOf(int type) {
  // Static, so the reference returned for an unknown type stays valid after the call.
  static const ModelArray none;
  const ModelArray* chain = PlayerAchievementDao::getInstance()->findAchievementInfoByType(type);
  return chain ? *chain : none;
}

int completedCount(const ModelArray& chain) {
  return countState(chain, [](int isget) { return isget == kClaimable || isget == kClaimed; });
}

int claimableCount(const ModelArray& chain) {
  return countState(chain, [](int isget) { return isget == kClaimable; });
}

int trophyLevel(int steps, int completed) {
  // With 3 steps, 0 or 1 completed gives level 1, 2 gives 2 and 3 gives 3; with 5 steps, 0 to 2
  // give 1, 3 or 4 give 2, and 5 gives 3.
  if (steps == 3)
    return completed < 1 ? 1 : (completed > 3 ? 3 : completed);
  if (steps == 5)
    return completed <= 2 ? 1 : (completed <= 4 ? 2 : 3);
  return 0;
}

void showTrophy(engine::Node* frame, engine::Node* base, int level) {
  if (level == 0)
    return;
  setPicture(frame, "ui/huodong/achievement_trophy_%d.png", level);
  setPicture(base, "ui/huodong/achievement_%d.png", level);
}

std::string textOf(const char* keyPattern, int type) {
  return LanguageService::getInstance()->getInternationString(
      ConfigFormat::format(keyPattern, kTextBuffer, type));
}

std::string formattedText(const char* keyPattern, int type, int value) {
  // Two passes: type 14 first picks the text "Ach_title_desc_14", then that text is itself the
  // format that takes `value`.
  return ConfigFormat::format(textOf(keyPattern, type), kTextBuffer, value);
}

}  // namespace achievement_chain
