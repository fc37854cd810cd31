// The delivered store orders kept in the save dictionary, each list a text of order texts joined
// with ",": the orders waiting to be granted ("reorderString", in arrival order), the orders set
// aside because no purchase kind matches them ("reorderUnresolved", kept so that a paid order is
// never dropped) and the orders already granted ("reorderDelivered"). Writes are immediate, so
// inside an open `SaveTransaction` they commit or roll back with the rest of the step.
// Stateless; GL thread only.
#pragma once

#include <string>
#include <vector>

class PendingOrders {
 public:
  static constexpr const char* kWaitingKey = "reorderString";
  static constexpr const char* kUnresolvedKey = "reorderUnresolved";
  static constexpr const char* kDeliveredKey = "reorderDelivered";

  static std::vector<std::string> read(const char* key);
  // Appends the order to the list; false when the save refused it (logged).
  [[nodiscard]] static bool append(const char* key, const std::string& order);
  // Drops the first or the last waiting order; false when the save refused it (logged).
  [[nodiscard]] static bool dropFirstWaiting();
  [[nodiscard]] static bool dropLastWaiting();

  static std::vector<std::string> split(const std::string& text);
  static std::string join(const std::vector<std::string>& orders);

 private:
  [[nodiscard]] static bool dropWaiting(bool first);
  [[nodiscard]] static bool write(const char* key, const std::vector<std::string>& orders);
};
