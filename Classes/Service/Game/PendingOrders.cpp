#include "Service/Game/PendingOrders.h"

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "engine/base/Log.h"

std::vector<std::string> PendingOrders::split(const std::string& text) {
  std::vector<std::string> orders;
  size_t start = 0;
  while (start <= text.size() && !text.empty()) {
    const size_t comma = text.find(',', start);
    const size_t end = comma == std::string::npos ? text.size() : comma;
    if (end > start)
      orders.push_back(text.substr(start, end - start));
    if (comma == std::string::npos)
      break;
    start = comma + 1;
  }
  return orders;
}

std::string PendingOrders::join(const std::vector<std::string>& orders) {
  std::string text;
  for (const std::string& order : orders) {
    if (!text.empty())
      text += ",";
    text += order;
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

bool PendingOrders::append(const char* key, const std::string& order) {
  std::vector<std::string> orders = read(key);
  orders.push_back(order);
  return write(key, orders);
}

bool PendingOrders::dropWaiting(bool first) {
  std::vector<std::string> orders = read(kWaitingKey);
  if (!orders.empty())
    orders.erase(first ? orders.begin() : orders.end() - 1);
  return write(kWaitingKey, orders);
}

bool PendingOrders::dropFirstWaiting() {
  return dropWaiting(true);
}

bool PendingOrders::dropLastWaiting() {
  return dropWaiting(false);
}
