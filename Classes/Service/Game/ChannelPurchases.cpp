#include "Service/Game/ChannelPurchases.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Service/Game/PendingOrders.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"

namespace {

constexpr int kPaid = 1;
constexpr int kDelivered = 2;
constexpr int kFulfilled = 4;

struct Entry {
  int reorderId = 0;
  int payType = 0;
  int flags = 0;
};

std::optional<int> wholeNumber(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789-") != std::string::npos)
    return std::nullopt;
  const std::optional<long long> parsed = engine::parseWholeInteger(text);
  if (!parsed || *parsed < -2147483647LL || *parsed > 2147483647LL)
    return std::nullopt;
  return static_cast<int>(*parsed);
}

std::optional<Entry> parse(const std::string& text) {
  const std::size_t first = text.find(':');
  const std::size_t second = first == std::string::npos ? first : text.find(':', first + 1);
  if (second == std::string::npos)
    return std::nullopt;
  const std::optional<int> id = wholeNumber(text.substr(0, first));
  const std::optional<int> type = wholeNumber(text.substr(first + 1, second - first - 1));
  const std::optional<int> flags = wholeNumber(text.substr(second + 1));
  if (!id || !type || !flags)
    return std::nullopt;
  return Entry{*id, *type, *flags};
}

std::vector<Entry> readAll() {
  std::vector<Entry> entries;
  for (const std::string& text : PendingOrders::split(
           DictionaryDao::getInstance()->findStringValue(ChannelPurchases::kKey))) {
    if (const std::optional<Entry> entry = parse(text))
      entries.push_back(*entry);
    else
      LOG_WARNING("the channel purchase \"%s\" cannot be read; it is dropped", text.c_str());
  }
  return entries;
}

[[nodiscard]] bool writeAll(const std::vector<Entry>& entries) {
  std::vector<std::string> texts;
  for (const Entry& entry : entries) {
    texts.push_back(std::to_string(entry.reorderId) + ":" + std::to_string(entry.payType) + ":" +
                    std::to_string(entry.flags));
  }
  if (DictionaryDao::getInstance()->setValue(PendingOrders::join(texts), ChannelPurchases::kKey,
                                             true))
    return true;
  LOG_ERROR("the channel purchases are not saved");
  return false;
}

// Takes one answer (`kPaid` or `kDelivered`) for the first entry of the reorder id that has not
// had it yet; the entry goes once both answers are in. True when the purchase is to be
// fulfilled now: an entry not fulfilled yet, or no entry of the id at all.
bool takeAnswer(int reorderId, int answer) {
  std::vector<Entry> entries = readAll();
  bool echo = false;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Entry& entry = entries[i];
    if (entry.reorderId != reorderId)
      continue;
    if (entry.flags & answer) {
      echo = true;  // this answer came already for that entry
      continue;
    }
    const bool fulfil = (entry.flags & kFulfilled) == 0;
    entry.flags |= answer | kFulfilled;
    if ((entry.flags & (kPaid | kDelivered)) == (kPaid | kDelivered))
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
    // A purchase whose answer is not kept may be fulfilled again by its echo; it is logged.
    static_cast<void>(writeAll(entries));
    return fulfil;
  }
  if (echo)
    LOG_WARNING("the channel purchase %d was answered twice; the second answer is ignored",
                reorderId);
  return !echo;
}

}  // namespace

bool ChannelPurchases::started(int reorderId, int payType) {
  std::vector<Entry> entries = readAll();
  entries.push_back(Entry{reorderId, payType, 0});
  return writeAll(entries);
}

bool ChannelPurchases::takePayment(int reorderId) {
  return takeAnswer(reorderId, kPaid);
}

void ChannelPurchases::forgetFailed(int reorderId) {
  std::vector<Entry> entries = readAll();
  for (std::size_t i = entries.size(); i-- > 0;) {
    if (entries[i].reorderId == reorderId && entries[i].flags == 0) {
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
      // Kept, it is fulfilled by a later delivery, as a purchase should be; logged.
      static_cast<void>(writeAll(entries));
      return;
    }
  }
}

bool ChannelPurchases::takeDelivery(const std::string& order) {
  const std::optional<int> reorderId = wholeNumber(order);
  return !reorderId || takeAnswer(*reorderId, kDelivered);
}
