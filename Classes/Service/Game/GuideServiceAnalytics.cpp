// The analytics a tutorial step reports through the platform bridge.
#include <string>

#include "Model/Config/GuideInfo.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/JniService.h"

namespace {

// The only guide with milestones: the first-run battle.
constexpr int kMilestoneGuide = 1;
constexpr const char* kStepLabel = "teach_step";

struct Milestone {
  int step;
  int milestone;
};
// Pairs of step and milestone number, matched exactly: a step between two entries reaches no
// milestone.
constexpr Milestone kMilestones[] = {{2, 1},  {4, 2},  {6, 3},  {11, 4}, {13, 5},
                                     {15, 6}, {20, 7}, {23, 8}, {31, 9}, {36, 10}};

}  // namespace

int GuideService::milestoneOf(int step) {
  for (const Milestone& entry : kMilestones) {
    if (entry.step == step)
      return entry.milestone;
  }
  return 0;
}

void GuideService::onEvent(int guideId, int step) {
  if (guideId != kMilestoneGuide)
    return;
  // At step 11 the entry {11, 4} matches, so event 200100 + 4 = 200104 is sent; step 12 matches
  // nothing and sends none.
  const int milestone = milestoneOf(step);
  if (milestone != 0)
    JniService::onEventOneByOne(kMilestoneEventBase + milestone, kStepLabel,
                                std::to_string(guideId), "", "");
}

void GuideService::onEvent(const GuideInfo& step) {
  // Reports the row's id, not its step number, because steps of different guides can share a
  // number.
  JniService::onEventOneByOne(kStepEvent, kStepLabel, std::to_string(step.getId()), "", "");
}
