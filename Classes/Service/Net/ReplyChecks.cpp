/*
 * Tests the values of a server reply before the handlers store them. Each check has the form "good
 * or `refuse`": a good value ends the expression, so the reason is put together and logged only
 * for a bad one, and `refuse` supplies the false that the caller passes on.
 */
#include "Service/Net/ReplyChecks.h"

#include <algorithm>
#include <iterator>

#include "Service/DataBase/Finders/GoodsInfoFinder.h"
#include "Service/Net/CommandHandler.h"
#include "engine/base/Log.h"

namespace {

// The page types of the activity centre (`NoticeDao` has the rules of each).
constexpr int kNoticeTypes[] = {1, 6, 7, 8, 10, 12, 13, 14, 15, 16};

}  // namespace

const ModelArray* ReplyChecks::listOf(ModelBase* reply, const char* command) {
  // A null reply and a reply without a list both end as null with one log line.
  const ModelArray* records = reply ? reply->getPropertyValue<ModelArray*>("value") : nullptr;
  if (!records)
    static_cast<void>(refuse(command, "no list"));
  return records;
}

bool ReplyChecks::notNegative(int value, const char* command, const char* field) {
  return value >= 0 || refuse(command, std::string(field) + " " + std::to_string(value));
}

bool ReplyChecks::notNegative(float value, const char* command, const char* field) {
  // NaN is refused as well, because comparing it with 0 gives false.
  return value >= 0.0f || refuse(command, std::string(field) + " " + std::to_string(value));
}

bool ReplyChecks::positive(int value, const char* command, const char* field) {
  return value > 0 || refuse(command, std::string(field) + " " + std::to_string(value));
}

bool ReplyChecks::bounded(const std::string& text, const char* command, const char* field) {
  // The limit counts bytes, not characters, so a UTF-8 character of three bytes counts as three. A
  // text of exactly `kMaxTextBytes` passes.
  return text.size() <= CommandHandler::kMaxTextBytes ||
         refuse(command, std::string(field) + " of " + std::to_string(text.size()) + " bytes");
}

bool ReplyChecks::knownNoticeType(int type, const char* command) {
  return std::find(std::begin(kNoticeTypes), std::end(kNoticeTypes), type) !=
             std::end(kNoticeTypes) ||
         refuse(command, "notice type " + std::to_string(type));
}

bool ReplyChecks::namesGoods(int goodsId, const char* command) {
  return GoodsInfoFinder::byId(goodsId).found() ||
         refuse(command, "goods " + std::to_string(goodsId));
}

bool ReplyChecks::refuse(const char* command, const std::string& why) {
  LOG_WARNING("reply to %s refused: %s", command, why.c_str());
  return false;
}
