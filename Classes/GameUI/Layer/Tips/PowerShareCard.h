// The share card of a rise of power, opened by the power-up popup's share button: the share
// screens' card (`ShareUpPowerLayer`) with the player's power place before and after, on the
// running scene as the overlay "ShareUpPowerLayer" at the origin; it runs the popup's close
// callback when it goes. A registered maker (a test's) makes the card instead.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include <functional>
#include <string>

#include "Util/RegisteredPresenter.h"

namespace engine {
class Node;
}  // namespace engine

class PowerShareCard : public RegisteredPresenter<PowerShareCard> {
 public:
  // The overlay name (and z-order) the card takes on the running scene.
  static constexpr const char* kOverlayName = "ShareUpPowerLayer";

  virtual ~PowerShareCard() = default;

  // The card of the registered maker, else the share screens' card; null (logged) when none
  // was made, and then `closed` never runs.
  [[nodiscard]] static engine::Node* open(const std::string& lastPlace,
                                          const std::string& currentPlace,
                                          std::function<void()> closed);

  // Makes the card with the two place texts and `closed` as its close callback, and adds it to
  // the running scene; answers it, null when it could not be made.
  [[nodiscard]] virtual engine::Node* openCard(const std::string& lastPlace,
                                               const std::string& currentPlace,
                                               std::function<void()> closed) = 0;

 private:
  [[nodiscard]] static engine::Node* openShareScreen(const std::string& lastPlace,
                                                     const std::string& currentPlace,
                                                     std::function<void()> closed);
};
