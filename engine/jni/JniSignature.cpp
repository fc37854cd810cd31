/*
 * Turns signature text into types by consuming it from the front, and compares argument lists with
 * the result. For (ILjava/lang/String;)V, parse drops the parenthesis, takes INT, then STRING,
 * drops the closing parenthesis and takes VOID as the result.
 */
#include "engine/jni/JniSignature.h"

namespace engine {
namespace jni {
namespace {

constexpr std::string_view kStringClass = "Ljava/lang/String;";

// Reads one type at the start of the text and removes it; nothing when none is there.
std::optional<JniType> takeType(std::string_view& text) {
  if (text.empty())
    return std::nullopt;
  // Tested before the single letters since it spans many characters; substr shortens itself when
  // less text is left, so short input is no problem.
  if (text.substr(0, kStringClass.size()) == kStringClass) {
    text.remove_prefix(kStringClass.size());
    return JniType::STRING;
  }
  std::optional<JniType> type;
  switch (text.front()) {
    case 'V':
      type = JniType::VOID;
      break;
    case 'Z':
      type = JniType::BOOLEAN;
      break;
    case 'I':
      type = JniType::INT;
      break;
    case 'J':
      type = JniType::LONG;
      break;
    case 'F':
      type = JniType::FLOAT;
      break;
    case 'D':
      type = JniType::DOUBLE;
      break;
    default:
      return std::nullopt;
  }
  text.remove_prefix(1);
  return type;
}

}  // namespace

std::optional<JniSignature> JniSignature::parse(std::string_view text) {
  if (text.empty() || text.front() != '(')
    return std::nullopt;
  text.remove_prefix(1);
  JniSignature signature;
  while (!text.empty() && text.front() != ')') {
    std::optional<JniType> parameter = takeType(text);
    // Void is only valid as a result, so (V)V is refused.
    if (!parameter || *parameter == JniType::VOID)
      return std::nullopt;
    signature.parameters.push_back(*parameter);
  }
  if (text.empty())
    return std::nullopt;  // no closing parenthesis
  text.remove_prefix(1);
  std::optional<JniType> result = takeType(text);
  // Text left after the result, as in ()VI, makes the whole signature malformed.
  if (!result || !text.empty())
    return std::nullopt;
  signature.result = *result;
  return signature;
}

bool JniSignature::accepts(const std::vector<JniValue>& arguments) const {
  // Equal sizes also keep the index below within both lists.
  if (arguments.size() != parameters.size())
    return false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i].getType() != parameters[i])
      return false;
  }
  return true;
}

}  // namespace jni
}  // namespace engine
