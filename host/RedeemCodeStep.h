// The `request cdkey CODE` step: the request the redeem-code dialog makes for a code
// ("checkCDkey" with the code, neither queued nor asyn, so the network wait shows), with the
// reward records of its reply logged, one line per record:
//   host: the cdkey request succeeded: gift 0, items 1 x 5000, 2 x 50
// and "host: the cdkey request failed" for an error reply or the time-out.
#pragma once

#include <functional>
#include <string>

class RedeemCodeStep {
 public:
  using Log = std::function<void(const std::string& line)>;

  static void request(const std::string& code, Log log);
};
