#include "GameUI/Layer/Tips/PowerShareCard.h"

#include <utility>

#include "engine/base/Log.h"

engine::Node* PowerShareCard::open(const std::string& lastPlace, const std::string& currentPlace,
                                   std::function<void()> closed) {
  if (PowerShareCard* maker = registered()) {
    if (engine::Node* card = maker->openCard(lastPlace, currentPlace, std::move(closed)))
      return card;
  }
  LOG_NOTE("power share: no share card is made (places %s -> %s)", lastPlace.c_str(),
           currentPlace.c_str());
  return nullptr;
}
