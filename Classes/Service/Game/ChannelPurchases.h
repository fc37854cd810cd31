// The purchases of the channel build ("code_type" 4), kept in the save until the store has
// answered both ways: the channel may report a purchase as paid ("paySuccess", which books it
// and runs the buying screen's grant) and deliver it as an order ("getGoods" with the reorder id
// as the order text, granted by the order road), in either order, either twice, with a restart
// between. Each purchase is fulfilled once: the first answer that arrives grants and books it,
// the other one is taken as its echo and changes nothing.
//
// One entry a purchase under the save key "channelPurchases" ("reorder id:pay type:flags", the
// list stored as `PendingOrders` stores its lists): flags 1 paid, 2 delivered, 4 fulfilled. An
// entry goes when both answers have come, or when the payment failed before any answer. An
// order text that matches no entry (not a number, or a delivery this install never asked for)
// is none of its business: it is granted as any delivered order. Writes are immediate.
// Stateless; GL thread only.
#pragma once

#include <string>

class ChannelPurchases {
 public:
  static constexpr const char* kKey = "channelPurchases";

  // A purchase handed to the channel's pay call. False (logged) when the save refused it: the
  // purchase then goes unmatched, as before channel purchases were kept.
  [[nodiscard]] static bool started(int reorderId, int payType);
  // The payment of the purchase succeeded: true when it is to be booked and granted now, false
  // when its order was delivered (and granted) already.
  [[nodiscard]] static bool takePayment(int reorderId);
  // The payment failed: a purchase with no answer yet is forgotten.
  static void forgetFailed(int reorderId);
  // The channel delivered the order: true when it is to be granted as a delivered order, false
  // for the echo of a purchase fulfilled already or a delivery that came twice.
  [[nodiscard]] static bool takeDelivery(const std::string& order);
};
