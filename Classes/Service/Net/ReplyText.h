// The reply text the Java side delivers: a JSON object whose member "responseMsg" is one reply
// object {"command": name, "data": record} or an array of them. An array is read up to its
// first element without a command. A reply whose "data" is {"value": "error"} is the server's
// failure of that command.
//
// The text is parsed iteratively and refused above ModelBase::kMaxJsonTextBytes, so no reply
// can overflow the stack. The replies point into the parsed document and live as long as this
// object. GL thread only.
#pragma once

#include <string>
#include <vector>

#include <rapidjson/document.h>

class ReplyText {
 public:
  // Parses the text; false (logged) when it is too long, not JSON or has no "responseMsg".
  [[nodiscard]] bool parse(const std::string& text);

  // The reply objects, in order; each has a text member "command".
  const std::vector<const rapidjson::Value*>& replies() const { return replies_; }

  static std::string commandOf(const rapidjson::Value& reply);
  [[nodiscard]] static bool isError(const rapidjson::Value& reply);

 private:
  [[nodiscard]] static bool hasCommand(const rapidjson::Value& reply);

  rapidjson::Document document_;
  std::vector<const rapidjson::Value*> replies_;
};
