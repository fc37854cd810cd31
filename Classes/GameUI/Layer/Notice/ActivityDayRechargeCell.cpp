#include "GameUI/Layer/Notice/ActivityDayRechargeCell.h"

#include <string>

#include "Model/Config/NoticeInfo.h"

ActivityDayRechargeCell* ActivityDayRechargeCell::createInstance(
    EM_ACTIVITYDAYRECHARGECELL_TYPE kind) {
  auto* cell =
      make<ActivityDayRechargeCell>("ActivityDayRechargeCell", engine::Size(kWidth, kHeight));
  if (cell)
    cell->setType(kind);
  return cell;
}

void ActivityDayRechargeCell::setType(EM_ACTIVITYDAYRECHARGECELL_TYPE kind) {
  kind_ = kind;
  setArguments("kind " + std::to_string(kind));
}

void ActivityDayRechargeCell::initWithData(const NoticeInfo* notice) {
  std::string arguments = "kind " + std::to_string(kind_);
  if (notice)
    arguments += ", notice " + std::to_string(notice->getId());
  setArguments(arguments);
}
