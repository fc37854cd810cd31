/*
 * Turns order lists into one saved text per key and back. Every change reads the whole list,
 * alters the copy and writes all of it again, so a refused write leaves the stored list as it was.
 * Joining escapes each entry before commas are put between them; splitting cuts first and
 * unescapes each piece afterwards.
 */
#include "Service/Game/PendingOrders.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "engine/base/Log.h"

namespace {

constexpr char kEscape = '\\';
constexpr char kSeparator = ',';
// No other entry can produce this text, because a real backslash is doubled: the order "\e" is
// stored as "\\e".
constexpr std::string_view kEmptyEntry = "\\e";

[[nodiscard]] bool isEscapedCharacter(char c) {
  return c == kEscape || c == kSeparator;
}

std::string escaped(const std::string& order) {
  if (order.empty())
    return std::string(kEmptyEntry);
  std::string text;
  for (const char c : order) {
    if (isEscapedCharacter(c))
      text += kEscape;
    text += c;
  }
  return text;
}

std::string unescaped(std::string_view piece) {
  if (piece == kEmptyEntry)
    return std::string();
  std::string order;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    // A backslash is dropped only before a backslash or a comma; before anything else, or at the
    // end, it is kept as text.
    if (piece[i] == kEscape && i + 1 < piece.size() && isEscapedCharacter(piece[i + 1]))
      ++i;
    order += piece[i];
  }
  return order;
}

// The stored text cut at every comma that no backslash stands before.
std::vector<std::string_view> pieces(std::string_view text) {
  std::vector<std::string_view> cut;
  std::size_t start = 0;
  // Running one step past the last character lets the end of the text close the final piece as a
  // comma would.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i + 1 < text.size() && text[i] == kEscape) {
      ++i;  // the escaped character never cuts
      continue;
    }
    if (i == text.size() || text[i] == kSeparator) {
      cut.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return cut;
}

}  // namespace

std::vector<std::string> PendingOrders::split(const std::string& text) {
  std::vector<std::string> orders;
  for (const std::string_view piece : pieces(text)) {
    // This also makes an empty text an empty list, since cutting it gives one empty piece.
    if (!piece.empty())
      orders.push_back(unescaped(piece));
  }
  return orders;
}

std::string PendingOrders::join(const std::vector<std::string>& orders) {
  std::string text;
  for (std::size_t i = 0; i < orders.size(); ++i) {
    if (i > 0)
      text += kSeparator;
    text += escaped(orders[i]);
  }
  return text;
}

std::vector<std::string> PendingOrders::read(const char* key) {
  return split(DictionaryDao::getInstance()->findStringValue(key));
}

bool PendingOrders::write(const char* key, const std::vector<std::string>& orders) {
  if (DictionaryDao::getInstance()->setValue(join(orders), key, true))
    return true;
  LOG_ERROR("the order list %s is not saved", key);
  return false;
}

std::optional<std::size_t> PendingOrders::append(const char* key, const std::string& order) {
  std::vector<std::string> orders = read(key);
  orders.push_back(order);
  if (!write(key, orders))
    return std::nullopt;
  // The index counts entries as read, so empty pieces in the stored text do not shift it.
  return orders.size() - 1;
}

bool PendingOrders::removeWaiting(std::size_t position, const std::string& order) {
  std::vector<std::string> orders = read(kWaitingKey);
  // The range is tested first, so a position past the end never reaches the comparison. Comparing
  // the text keeps a stale position from removing another order.
  if (position >= orders.size() || orders[position] != order) {
    LOG_ERROR("the waiting order \"%s\" is not at position %zu; nothing is removed", order.c_str(),
              position);
    return false;
  }
  orders.erase(orders.begin() + static_cast<std::ptrdiff_t>(position));
  return write(kWaitingKey, orders);
}
