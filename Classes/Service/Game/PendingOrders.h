// The delivered store orders kept in the save dictionary, one list a key: the orders waiting to
// be granted ("reorderString", in arrival order), the orders set aside because they cannot be
// granted ("reorderUnresolved": a text that is no order, or an order of no purchase kind, kept
// so that a paid order's text is never lost) and the orders already granted
// ("reorderDelivered"). Writes are immediate, so inside an open `SaveTransaction` they commit or
// roll back with the rest of the step. Stateless; GL thread only.
//
// A list is stored as its entries joined with ",". Inside an entry a backslash is written "\\"
// and a comma "\,", and an empty entry is written "\e", so that no order text can split into
// two entries or merge with its neighbour: "1,1" is stored as "1\,1". Any other backslash is
// kept as it stands, and an empty piece between two commas is no entry, so a list written
// before entries were escaped ("5,6", "5,,6") reads as it always did: two orders "5" and "6".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class PendingOrders {
 public:
  static constexpr const char* kWaitingKey = "reorderString";
  static constexpr const char* kUnresolvedKey = "reorderUnresolved";
  static constexpr const char* kDeliveredKey = "reorderDelivered";

  static std::vector<std::string> read(const char* key);
  // Appends the order to the list and answers its position there; nothing when the save
  // refused the write (logged).
  [[nodiscard]] static std::optional<std::size_t> append(const char* key, const std::string& order);
  // Removes the waiting entry at the position, which must hold the order: false, with nothing
  // removed, when it does not or the save refused the write (both logged).
  [[nodiscard]] static bool removeWaiting(std::size_t position, const std::string& order);

  // The stored text of a list and back.
  static std::vector<std::string> split(const std::string& text);
  static std::string join(const std::vector<std::string>& orders);

 private:
  [[nodiscard]] static bool write(const char* key, const std::vector<std::string>& orders);
};
