// The lobby's tomorrow's prize: the reward of the sign-in day after today's, as its picture or,
// for a wingman, the wingman itself; and the "today" picture beside it.
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/PlayerLoginDao.h"
#include "GameUI/Layer/Main/MainLayer.h"
#include "GameUI/Sprite/GoodsSprite.h"
#include "GameUI/Sprite/Wingman/WingmanFigure.h"
#include "Model/Config/GoodsInfo.h"
#include "Model/Config/LoginRewordsInfo.h"
#include "Service/DataBase/Finders/GoodsInfoFinder.h"
#include "Service/DataBase/Finders/LoginRewordsInfoFinder.h"
#include "Util/ConfigFormat.h"
#include "Util/TimeUtil.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/ui/Sprite.h"

namespace {

// The second list of sign-in rewards: day d is the row 1000 + d.
constexpr int kPrizeRowBase = 1000;
// The goods types whose picture is a weapon's icon.
constexpr int kGunGoods = 3;
constexpr int kKnifeGoods = 4;
constexpr int kTodayAvailable = 1;
constexpr int kTodayTaken = 2;
constexpr int kKeyLength = 64;

[[nodiscard]] bool isWeaponGoods(int type) {
  return type == kGunGoods || type == kKnifeGoods;
}

// The resource path of a key made from a format and a number ("GOOD_ID_PATH_%d").
[[nodiscard]] std::string numberedPath(const char* keyFormat, int number) {
  return DictionaryDao::getInstance()->findInfoPathValue(
      ConfigFormat::format(keyFormat, kKeyLength, number));
}

// The sign-in day after today's, from 1 again after the month's last.
[[nodiscard]] int nextSignInDay() {
  const int day = PlayerLoginDao::getInstance()->alreadyGetCount() + 1;
  return day > TimeUtil::timeMonthMaxDay() ? 1 : day;
}

}  // namespace

engine::Node* MainLayer::tomrrowSprite() {
  prizeDay_ = nextSignInDay();
  prizeWingman_ = nullptr;
  const Lookup<LoginRewordsInfo> reward = LoginRewordsInfoFinder::byId(prizeDay_ + kPrizeRowBase);
  if (!reward.found())
    return nullptr;
  const int goodsId = reward.record()->getGoodsId();
  const Lookup<GoodsInfo> goods = GoodsInfoFinder::byId(goodsId);
  if (!goods.found()) {
    LOG_WARNING("tomorrow's prize %d has no goods row %d: none is shown", prizeDay_, goodsId);
    return nullptr;
  }
  const int type = goods.record()->getType();
  std::string image = isWeaponGoods(type) ? GoodsSprite::getInstance()->getGunsImage(goodsId, 0)
                                          : numberedPath("GOOD_ID_PATH_%d", goodsId);
  if (image.empty())
    image = reward.record()->getImgPath();

  engine::Node* prize = engine::Node::create();
  prize->setTag(kPrizeTag);
  prize->setScale(static_cast<float>(reward.record()->getShowScale()) / 100.0f);
  if (!image.empty()) {
    engine::Sprite* picture = isWeaponGoods(type)
                                  ? GoodsSprite::getInstance()->getGoodsSprite(image, 0)
                                  : engine::Sprite::create(image);
    if (picture)
      prize->addChild(picture);
    return prize;
  }
  const std::string armature =
      ConfigFormat::format("armature/wingman/FKlj_%d.ExportJson", kKeyLength, goodsId);
  if (!engine::FileUtils::getInstance()->isFileExist(armature) ||
      !engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(armature)) {
    LOG_WARNING("tomorrow's prize: the wingman armature %s is missing", armature.c_str());
  }
  prizeWingman_ = wingman_figure::make(goodsId, wingman_figure::kPrizeIdle, "the lobby's prize");
  if (prizeWingman_)
    prize->addChild(prizeWingman_->getWingman());
  return prize;
}

void MainLayer::setTomrrowImage() {
  engine::Node* prize = tomrrowSprite();
  if (tomorrowprizeNode_) {
    tomorrowprizeNode_->removeChildByTag(kPrizeTag);
    if (prize)
      tomorrowprizeNode_->addChild(prize, -1);
  }
  if (todaySprite_) {
    const int face = PlayerLoginDao::getInstance()->canGetToday() ? kTodayAvailable : kTodayTaken;
    const std::string picture = numberedPath("Texttoday%d", face);
    if (!picture.empty())
      todaySprite_->setTexture(picture);
  }
}

void MainLayer::setUpdateTomrrow() {
  // Compared as the prize was chosen (from day 1 again after the month's last), so that the last
  // day of a month does not rebuild it on every notice.
  if (prizeDay_ != nextSignInDay())
    setTomrrowImage();
}
