#include "Service/Game/UiService.h"

#include <string>

#include "Dao/ActivityRewardDao.h"
#include "Dao/DictionaryDao.h"
#include "Dao/PVPDao.h"
#include "Dao/PlayerReturnTaskDao.h"
#include "Dao/RankDao.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Game/SSLevelColor.h"
#include "Util/GameClock.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/ui/ParticleSystemQuad.h"

namespace {

constexpr float kLayoutWidth = 1280.0f;
constexpr float kLayoutHeight = 720.0f;
// The save keys of the network time: the first of each run, and the latest.
const char* const kLastLoginTimeKey = "last_login_time";
const char* const kReturnTimeKey = "return_time";
// The hours of the PVP ladder's reshuffles, the n-th kept under "PVPUpdate_<n>".
constexpr int kPVPUpdateHours[] = {9, 12, 15, 18, 21};

// The view's scale factors and the design window; false (logged) without a usable view.
bool readScreen(float& glX, float& glY, float& winW, float& winH) {
  engine::Director* director = engine::Director::getInstance();
  engine::GLView* view = director->getOpenGLView();
  if (!view || view->getScaleX() <= 0.0f || view->getScaleY() <= 0.0f) {
    LOG_NOTE("no window view: the screen factors are 1");
    return false;
  }
  glX = view->getScaleX();
  glY = view->getScaleY();
  engine::Size window = director->getWinSize();
  winW = window.width;
  winH = window.height;
  return true;
}

}  // namespace

UiService* UiService::getInstance() {
  static UiService* instance = new UiService();
  return instance;
}

void UiService::setTimeNetSuccess() {
  const int64_t now = GameClock::currentSeconds();
  const bool firstOfRun = netTime_ == 0;
  netTime_ = now;
  std::tm date = TimeUtil::currentNetTime(netTime_);
  year_ = date.tm_year;
  month_ = date.tm_mon;
  day_ = date.tm_mday;
  // The rules a network time runs store their keys together: one disk sync.
  SaveTransaction transaction;
  if (firstOfRun) {
    // Both read the time of the previous run before it is replaced.
    PlayerReturnTaskDao::getInstance()->checkReturnTaskOpen(now);
    ActivityRewardDao::getInstance()->refreshActiveReward();
    storeTime(kLastLoginTimeKey, now);
  }
  storeTime(kReturnTimeKey, now);
  RankDao::getInstance()->UpdateEndLessRankList(true);
  if (!transaction.commit())
    LOG_ERROR("the network time %lld is not saved", static_cast<long long>(now));
}

void UiService::storeTime(const char* key, int64_t seconds) {
  if (!DictionaryDao::getInstance()->setValue(seconds, key, true))
    LOG_ERROR("the save key %s is not written", key);
}

void UiService::checkPVPUpdate() {
  const int hour = TimeUtil::currentTime().tm_hour;
  int n = 0;
  for (const int updateHour : kPVPUpdateHours) {
    const std::string key = "PVPUpdate_" + std::to_string(++n);
    if (hour >= updateHour && TimeUtil::todayIsDo(key, true)) {
      PVPDao::getInstance()->updatePVPRank();
      return;
    }
  }
}

std::vector<float> UiService::getSmallScreenScale() {
  if (!smallScale_.empty())
    return smallScale_;
  float glX, glY, winW, winH;
  if (!readScreen(glX, glY, winW, winH))
    return {1.0f, 1.0f};
  float s = glX <= glY ? glX * winW / kLayoutWidth : glY * winH / kLayoutHeight;
  smallScale_ = {s / glX, s / glY};
  return smallScale_;
}

std::vector<float> UiService::getBigScreenScale() {
  if (!bigScale_.empty())
    return bigScale_;
  float glX, glY, winW, winH;
  if (!readScreen(glX, glY, winW, winH))
    return {1.0f, 1.0f};
  float s = glX > glY ? glX * winW / kLayoutWidth : glY * winH / kLayoutHeight;
  if (s / glX * kLayoutWidth < winW) {
    s = glX * winW / kLayoutWidth;
  } else if (s / glY * kLayoutHeight < winH) {
    s = glY * winH / kLayoutHeight;
  }
  bigScale_ = {s / glX, s / glY};
  return bigScale_;
}

void UiService::nodeScaleAdjust(engine::Node* node, bool small) {
  if (!node)
    return;
  std::vector<float> factors = small ? getSmallScreenScale() : getBigScreenScale();
  node->setScale(node->getScaleX() * factors[0], node->getScaleY() * factors[1]);
}

void UiService::nodeScaleAdjustWithWidth(engine::Node* node) {
  float glX, glY, winW, winH;
  if (!node || !readScreen(glX, glY, winW, winH))
    return;
  const float f = glX * winW / kLayoutWidth;
  node->setScale(f / glX, f / glY);
}

void UiService::showSSEffect(engine::ParticleSystemQuad* particle, int level, bool on) {
  if (!particle) {
    LOG_NOTE("no particle system for the strengthening effect of level %d", level);
    return;
  }
  if (!on) {
    particle->stopSystem();
    return;
  }
  particle->resetSystem();
  const engine::Color4F& color = SSLevelColor[ssLevelColorIndex(level)];
  particle->setStartColor(color);
  particle->setEndColor(color);
}
