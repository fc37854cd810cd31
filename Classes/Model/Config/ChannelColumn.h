// The channel billing column "morvek" of CardInfo, ShopInfo and TriggerGiftBagInfo: the records
// register it only in the channel build ("code_type" 4 in property.properties, read through the
// registered `BuildChannel`), asked again at every construction. Otherwise the member stays 0
// and a "morvek" column of the table is not mapped. Stateless; GL thread only.
#pragma once

class ChannelColumn {
 public:
  static constexpr const char* kName = "morvek";
  static constexpr int kChannelCodeType = 4;

  // True when the records register the column.
  [[nodiscard]] static bool isRegistered();
};
