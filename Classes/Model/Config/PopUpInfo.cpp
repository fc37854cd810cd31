/*
 * Builds autoreleased pop-up descriptions. The shorter create passes type 0 to the longer one, and
 * the text is moved along to the field rather than copied at each step.
 */
#include "Model/Config/PopUpInfo.h"

#include <utility>

PopUpInfo* PopUpInfo::create(std::string text, bool isClick, int type) {
  auto* info = new PopUpInfo(std::move(text), isClick, type);
  info->autorelease();
  return info;
}

PopUpInfo* PopUpInfo::create(std::string text, bool isClick) {
  return create(std::move(text), isClick, 0);
}

PopUpInfo::PopUpInfo(std::string text, bool isClick, int type)
    : text_(std::move(text)), isClick_(isClick), type_(type) {}
