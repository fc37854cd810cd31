/*
 * Chooses who makes the share card: a registered maker if there is one, else the share screen's
 * own card. Both get the same place texts and close callback, and the caller gets null if neither
 * made one.
 */
#include "GameUI/Layer/Tips/PowerShareCard.h"

#include <utility>

#include "GameUI/Layer/Share/ShareUpPowerLayer.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"

engine::Node* PowerShareCard::open(const std::string& lastPlace, const std::string& currentPlace,
                                   std::function<void()> closed) {
  PowerShareCard* maker = registered();
  // Only one branch runs, so the callback is moved once.
  engine::Node* card = maker ? maker->openCard(lastPlace, currentPlace, std::move(closed))
                             : openShareScreen(lastPlace, currentPlace, std::move(closed));
  if (!card)
    LOG_NOTE("power share: no share card is made (places %s -> %s)", lastPlace.c_str(),
             currentPlace.c_str());
  return card;
}

engine::Node* PowerShareCard::openShareScreen(const std::string& lastPlace,
                                              const std::string& currentPlace,
                                              std::function<void()> closed) {
  ShareUpPowerLayer* card = ShareUpPowerLayer::createInstance();
  if (!card)
    return nullptr;
  // Callback and texts are set before the card joins the scene, so it never shows unfilled.
  card->setCloseCallback(std::move(closed));
  card->initWithData(lastPlace, currentPlace);
  SceneManager::getInstance()->addNodeToScene(kOverlayName, card, engine::Vec2::ZERO);
  return card;
}
