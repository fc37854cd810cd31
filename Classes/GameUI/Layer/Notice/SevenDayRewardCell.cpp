#include "GameUI/Layer/Notice/SevenDayRewardCell.h"

#include <string>

#include "Model/Config/NoticeInfo.h"

SevenDayRewardCell* SevenDayRewardCell::createInstance() {
  return make<SevenDayRewardCell>("SevenDayRewardCell", engine::Size(kWidth, kHeight));
}

void SevenDayRewardCell::initWithData(const NoticeInfo* notice) {
  setArguments(notice ? "notice " + std::to_string(notice->getId()) : "");
}
