/*
 * Converts a tag between its number and decimal text; text without a leading number gives 0.
 */
#include "Model/Data/KTTag.h"

#include <cstdlib>

KTTag::KTTag(const std::string& text) : vipLevel_(std::atoi(text.c_str())) {}

std::string KTTag::getText() const {
  return std::to_string(vipLevel_);
}
