/*
 * Feeds text lines to a news banner. Player lines and simulated ones wait in separate queues, and
 * `checkMessage`, run by a timer and right after each player line is queued, takes at most one and
 * shows it. Player lines go first; simulated ones pass by a random draw or once enough time has
 * built up. The banner's node is made when first needed, then kept, so it can be detached and
 * later put back on the running scene.
 */
#include "Service/Game/WorldMessageManager.h"

#include <utility>

#include "Dao/GoodsDao.h"
#include "Model/Config/GoodsInfo.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/NewsBanner.h"
#include "Service/Game/SimulatedNews.h"
#include "Util/SceneManager.h"
#include "Util/UtilMath.h"
#include "engine/base/Log.h"

namespace {

const char* const kContinueKey = "WorldMessageManager::continue";

// A range test, so it relies on the order of the enumerators: every value from ROULETTE to
// ACTIVITY counts as a draw.
bool isDrawType(EM_MESSAGE_TYPE type) {
  return type >= EM_MESSAGE_TYPE_ROULETTE && type <= EM_MESSAGE_TYPE_ACTIVITY;
}

}  // namespace

WorldMessageManager* WorldMessageManager::getInstance() {
  // Created and entered once, on first use, and kept until the program ends.
  static WorldMessageManager* instance = [] {
    WorldMessageManager* manager = new WorldMessageManager();
    manager->onEnter();
    return manager;
  }();
  return instance;
}

bool WorldMessageManager::bannerForbidden() {
  return PropertiesService::getInstance()->getIntDataForKey("banhao") == 1;
}

void WorldMessageManager::openWorldMessage() {
  // The second test makes repeated calls harmless: a running timer is neither doubled nor
  // restarted.
  if (bannerForbidden() || isScheduled(kCheckKey))
    return;
  schedule([this](float dt) { checkMessage(dt); }, kCheckInterval, kCheckKey);
}

void WorldMessageManager::closeWorldMessage() {
  // Both timers stop before the layer goes, so a pending continuation does not run afterwards. The
  // queued lines stay.
  unschedule(kCheckKey);
  unschedule(kContinueKey);
  setMessageLayer(nullptr);
}

void WorldMessageManager::addPlayerMessage(EM_MESSAGE_TYPE type, const std::string& goods,
                                           int value, bool wingman) {
  if (bannerForbidden())
    return;
  std::string line = WorldMessageTexts::playerMessage(type, goods, value, wingman);
  // An empty line must not be queued, because `checkMessage` reads an empty string as nothing to
  // show.
  if (line.empty())
    return;
  playerMessages_.push_back(std::move(line));
  // Shows the oldest waiting player line at once; a step of 0 leaves the time towards a forced
  // line unchanged.
  checkMessage(0.0f);
}

void WorldMessageManager::checkItemAndShowMSG(EM_MESSAGE_TYPE type, int value) {
  addPlayerMessage(type, "", value, false);
}

void WorldMessageManager::checkItemAndShowMSG(EM_MESSAGE_TYPE type,
                                              const std::map<int, int>& goodsCounts) {
  for (const auto& [goodsId, count] : goodsCounts) {
    const GoodsInfo* goods = GoodsDao::getInstance()->findById(goodsId);
    // An entry with id -1 is treated like one that was not found.
    if (!goods || goods->getId() == -1)
      continue;
    // Types 3 and 4 announce the count. Type 5 goes out as a wingman, with its level in place of
    // the count when it came from a draw. Other types are passed over.
    if (goods->getType() == 3 || goods->getType() == 4)
      addPlayerMessage(type, goods->getGoodsName(), count, false);
    else if (goods->getType() == 5)
      addPlayerMessage(type, goods->getGoodsName(), isDrawType(type) ? goods->getLevel() : count,
                       true);
  }
}

void WorldMessageManager::cleanAllMessage() {
  playerMessages_.clear();
  generatedMessages_.clear();
  // Refills only an empty queue, so it has to follow the clearing.
  initMessage();
}

void WorldMessageManager::checkMessage(float dt) {
  elapsed_ += dt;
  bool player = false;
  const std::string line = takeLine(player);
  if (!line.empty())
    showLine(line, player);
}

// `player` is only ever set to true here, so the caller must pass it in as false.
std::string WorldMessageManager::takeLine(bool& player) {
  std::deque<std::string>* queue = nullptr;
  if (!playerMessages_.empty()) {
    player = true;
    queue = &playerMessages_;
  } else if (generatedMessages_.empty()) {
    // Refilling uses up this check: no queue is chosen, and the new lines wait for a later one.
    initMessage();
  } else if (elapsed_ >= kForcedLineAfter) {
    // A line that passes by the random draw does not reset the time, so a forced one may follow it
    // soon.
    elapsed_ = 0.0f;
    queue = &generatedMessages_;
  } else if (UtilMath::getRandNumber(100, 0) <= 49) {
    queue = &generatedMessages_;
  }
  if (!queue)
    return "";
  // Moved out first, since `pop_front` destroys the element.
  std::string line = std::move(queue->front());
  queue->pop_front();
  return line;
}

void WorldMessageManager::initMessage() {
  if (!generatedMessages_.empty())
    return;
  for (std::string& line : SimulatedNews::generate(SimulatedNews::kBatch))
    generatedMessages_.push_back(std::move(line));
}

void WorldMessageManager::showLine(const std::string& line, bool player) {
  if (!messageLayer_) {
    // Without a maker, or when it makes no node, the line is dropped: `takeLine` has already
    // removed it from its queue.
    NewsBannerMaker* maker = NewsBannerMaker::registered();
    const NewsBannerMaker::Made made = maker ? maker->makeBanner() : NewsBannerMaker::Made{};
    if (!made.node)
      return;
    setMessageLayer(made.node, made.banner);
  }
  if (banner_) {
    if (player)
      banner_->insertPlayerMessage(line);
    else
      banner_->insertNPCMessage(line);
  }
  // A layer detached by `resetMessageLayer` still receives lines and returns to the scene with the
  // next one.
  if (!messageLayer_->getParent())
    SceneManager::getInstance()->addNodeToScene(kLayerName, messageLayer_.get(),
                                                engine::Vec2(0, 0));
}

void WorldMessageManager::resetMessageLayer() {
  // Removed without cleanup because the same node is shown again later; `messageLayer_` keeps it
  // alive meanwhile.
  if (messageLayer_ && messageLayer_->getParent())
    messageLayer_->removeFromParentAndCleanup(false);
  continueAction();
}

void WorldMessageManager::continueAction() {
  // With no layer, or a banner that has finished, there is nothing to bring back and no timer is
  // set.
  if (isMessageOver())
    return;
  scheduleOnce([this](float) { showLayerOnRunningScene(); }, kContinueDelay, kContinueKey);
}

bool WorldMessageManager::isMessageOver() const {
  return !messageLayer_ || (banner_ && banner_->isActionOver());
}

void WorldMessageManager::setMessageLayer(engine::Node* layer, NewsBanner* banner) {
  // Setting the same layer again must not pass through the removal below, which would clean up a
  // node still in use.
  if (layer == messageLayer_.get())
    return;
  // Takes hold of the new layer before the old one is removed and released.
  engine::RefPtr<engine::Node> next(layer);
  if (messageLayer_)
    messageLayer_->removeFromParentAndCleanup(true);
  messageLayer_ = std::move(next);
  banner_ = layer ? banner : nullptr;
}

void WorldMessageManager::presentNews(int kind, int value) {
  checkItemAndShowMSG(static_cast<EM_MESSAGE_TYPE>(kind), value);
}

void WorldMessageManager::showLayerOnRunningScene() {
  // Tested again because the call comes after a delay; likewise `showLine` may already have
  // attached the layer by then.
  if (!messageLayer_)
    return;
  if (!messageLayer_->getParent())
    SceneManager::getInstance()->addNodeToScene(kLayerName, messageLayer_.get(),
                                                engine::Vec2(0, 0));
  if (banner_)
    banner_->continueAction();
}
