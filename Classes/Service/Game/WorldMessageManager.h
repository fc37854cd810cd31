// The scrolling news banner's keeper: it composes the banner's lines, queues them and feeds
// them to the banner view every 15 s, and carries the view from scene to scene.
//
// Two queues: the player's own news (`addPlayerMessage`, shown at once, before anything else)
// and simulated news of other players (`SimulatedNews`, made with up to 100 lines at the first
// check and again whenever it runs out). Each 15 s check (`checkMessage`) takes the first player
// line; otherwise a simulated one with a chance of one half, and always once 120 s of checks passed
// without a forced one; when the simulated queue is empty it is refilled and nothing is shown that
// time. A taken line goes to the banner view, made through the registered `NewsBannerMaker` when
// there is none, and the view is added to the running scene as "WorldMessageLayer" at the
// origin when it has no parent. The view takes itself off the scene when its lines are done;
// the manager keeps it for the next line. With the property "banhao" at 1 there is no banner:
// no timer and no player news.
//
// At every scene switch `resetMessageLayer` takes the view off the scene being left and, while
// its line still scrolls, adds it 0.1 s later to the scene then running, where the line goes on
// with the time it had left.
//
// It is the rules' `NewsPresenter`: an announcement becomes the player line of its kind.
//
// The manager is itself an engine node so that it can own timers; it is entered at creation
// and so runs without lying in a scene. Singleton made on first use, never destroyed; making it
// reads nothing. It retains the banner view while it holds it. GL thread only.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "Dao/NewsPresenter.h"
#include "Service/Game/WorldMessageTexts.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

class NewsBanner;

class WorldMessageManager : public engine::Node, public NewsPresenter {
 public:
  static constexpr float kCheckInterval = 15.0f;
  static constexpr float kForcedLineAfter = 120.0f;
  static constexpr float kContinueDelay = 0.1f;
  static constexpr const char* kLayerName = "WorldMessageLayer";
  // The key of the 15 s check on the manager's scheduler.
  static constexpr const char* kCheckKey = "WorldMessageManager::check";

  [[nodiscard]] static WorldMessageManager* getInstance();

  // Starts the 15 s checks (once; none with "banhao" at 1). It reads nothing: the first check
  // makes the simulated news, so the lobby's opening leaves the leaderboard's daily work
  // (`LadderDueWork`) for the frame after its first.
  void openWorldMessage();
  // Stops the checks; the view leaves its parent and is let go.
  void closeWorldMessage();

  // The player's line of the type (`WorldMessageTexts::playerMessage`), queued and checked at
  // once; nothing with "banhao" at 1 or for a type without a line.
  void addPlayerMessage(EM_MESSAGE_TYPE type, const std::string& goods, int value, bool wingman);
  void checkItemAndShowMSG(EM_MESSAGE_TYPE type, int value);
  // One line per goods id, in id order: weapon goods (types 3, 4) with their count, wingmen
  // (type 5) as wingmen with their level for the draw types 1 to 4 and their count for the
  // others; other goods give none.
  void checkItemAndShowMSG(EM_MESSAGE_TYPE type, const std::map<int, int>& goodsCounts);
  // Empties both queues and makes new simulated news (after a language change).
  void cleanAllMessage();

  // One check (the timer's, and the one after a player line): see above.
  void checkMessage(float dt);
  // Refills the simulated news when it is empty.
  void initMessage();

  // Takes the banner view off its parent, then `continueAction`.
  void resetMessageLayer();
  // While the view's line still scrolls, adds it to the running scene 0.1 s later.
  void continueAction();
  // True when there is no view or its line has finished.
  [[nodiscard]] bool isMessageOver() const;

  // Holds the banner view (retained; the one held before leaves its parent and is let go);
  // null lets go. `banner` is its banner face, if it has one.
  void setMessageLayer(engine::Node* layer, NewsBanner* banner = nullptr);
  [[nodiscard]] engine::Node* getMessageLayer() const { return messageLayer_.get(); }

  const std::deque<std::string>& getPlayerMessages() const { return playerMessages_; }
  const std::deque<std::string>& getGeneratedMessages() const { return generatedMessages_; }

  void presentNews(int kind, int value) override;

 private:
  WorldMessageManager() = default;
  [[nodiscard]] static bool bannerForbidden();
  // The next line of a check, "" for none; `player` tells its queue.
  std::string takeLine(bool& player);
  void showLine(const std::string& line, bool player);
  void showLayerOnRunningScene();

  std::deque<std::string> generatedMessages_;
  std::deque<std::string> playerMessages_;
  float elapsed_ = 0.0f;
  engine::RefPtr<engine::Node> messageLayer_;
  NewsBanner* banner_ = nullptr;  // the face of messageLayer_, if it has one
};
