/*
 * Turns a delivered text into a list of pointers to its reply objects and reads the command and
 * failure mark of each. A caller runs parse first, then walks replies() and passes each entry to
 * the static readers. The pointers aim into document_, so the next parse ends their use.
 */
#include "Service/Net/ReplyText.h"

#include <rapidjson/error/en.h>

#include "Model/Base/ModelBase.h"
#include "engine/base/Log.h"

bool ReplyText::parse(const std::string& text) {
  // Cleared ahead of the checks, so a refused text leaves no pointers into an earlier document.
  replies_.clear();
  if (text.size() > ModelBase::kMaxJsonTextBytes) {
    LOG_WARNING("server reply of %zu bytes refused: too long", text.size());
    return false;
  }
  document_.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
  if (document_.HasParseError()) {
    LOG_WARNING("server reply GetParseError %d (%s)", static_cast<int>(document_.GetParseError()),
                rapidjson::GetParseError_En(document_.GetParseError()));
    return false;
  }
  if (!document_.IsObject() || !document_.HasMember("responseMsg")) {
    LOG_WARNING("server reply without \"responseMsg\" refused");
    return false;
  }
  const rapidjson::Value& message = document_["responseMsg"];
  if (message.IsObject()) {
    if (hasCommand(message))
      replies_.push_back(&message);
  } else if (message.IsArray()) {
    for (const rapidjson::Value& reply : message.GetArray()) {
      // Of three elements where the second has no command only the first is kept, and parse still
      // answers true.
      if (!hasCommand(reply))
        break;
      replies_.push_back(&reply);
    }
  }
  return true;
}

std::string ReplyText::commandOf(const rapidjson::Value& reply) {
  if (!hasCommand(reply))
    return std::string();
  const rapidjson::Value& command = reply["command"];
  return std::string(command.GetString(), command.GetStringLength());
}

// FindMember needs a JSON object, which every entry of replies() is.
bool ReplyText::isError(const rapidjson::Value& reply) {
  const auto data = reply.FindMember("data");
  if (data == reply.MemberEnd() || !data->value.IsObject())
    return false;
  const auto value = data->value.FindMember("value");
  return value != data->value.MemberEnd() && value->value.IsString() &&
         std::string(value->value.GetString(), value->value.GetStringLength()) == "error";
}

bool ReplyText::hasCommand(const rapidjson::Value& reply) {
  if (!reply.IsObject())
    return false;
  const auto command = reply.FindMember("command");
  return command != reply.MemberEnd() && command->value.IsString();
}
