/*
 * Fills one candidate row of the arena and starts the fight against it. Filling stores the ladder
 * row together with the opponent record built from it and then writes the widgets; a tap later
 * works from that stored record alone, so the opponent is settled when the cell is filled, not
 * when it is tapped. A tap passes through the checks first, then hands over the record, and pushes
 * the map last.
 */
#include "GameUI/Layer/PVP/BattleChallengeCell.h"

#include <string>

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/Map/MapLayer.h"
#include "GameUI/Layer/PVP/PvpOpponent.h"
#include "GameUI/Layer/Ranking/VipDigits.h"
#include "Model/Config/UserSkinImageInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UserSkinService.h"
#include "Util/NullSafeNodes.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/ui/LabelAtlas.h"

namespace {

using null_safe::setText;

}  // namespace

const BattleChallengeCell::Members& BattleChallengeCell::members() {
  static const Members table = {{"rankLabel", &BattleChallengeCell::rankLabel_},
                                {"nameLabel", &BattleChallengeCell::nameLabel_},
                                {"powerLabel", &BattleChallengeCell::powerLabel_},
                                {"heroSprite", &BattleChallengeCell::heroSprite_},
                                {"heroFrameSprite", &BattleChallengeCell::heroFrameSprite_},
                                {"myselfSprite", &BattleChallengeCell::myselfSprite_},
                                {"vipNode", &BattleChallengeCell::vipNode_},
                                {"vipNode2", &BattleChallengeCell::vipNode2_},
                                {"challengeControl", &BattleChallengeCell::challengeControl_}};
  return table;
}

const BattleChallengeCell::Selectors& BattleChallengeCell::selectors() {
  static const Selectors table = {{"onChallenge", &BattleChallengeCell::onChallenge}};
  return table;
}

void BattleChallengeCell::initWithData(Rank* row) {
  // Both references are assigned ahead of the null return, so refilling with null also drops the
  // former opponent.
  row_ = row;
  record_ = pvp_opponent::forRow(row);
  if (!row)
    return;
  setText(rankLabel_.get(), std::to_string(row->getRank()));
  setText(nameLabel_.get(), row->getName());
  setText(powerLabel_.get(), std::to_string(row->getScore()));
  const UserSkinImageInfo* skin =
      UserSkinService::getInstance()->getSkinImageInfo(row->getSkinId());
  // A skin without an entry leaves the sprite's picture alone and logs nothing; the note is for an
  // entry whose icon fails to load.
  if (heroSprite_ && skin && !heroSprite_->setTexture(skin->getIcon()))
    LOG_NOTE("pvp: the icon of skin %d cannot be read", row->getSkinId());
  showVip(row->getVipLevel());
}

void BattleChallengeCell::showVip(int level) {
  if (vipNode_)
    vipNode_->setVisible(level > 0);
  if (level <= 0 || !vipNode2_)
    return;
  // The label of the previous fill has to go first: a cell refilled from level 3 to level 12 would
  // otherwise draw both numbers over each other.
  vipNode2_->removeChildByTag(kVipDigitsTag);
  const std::string picture = DictionaryDao::getInstance()->findInfoPathValue("VIP_NUM_FILE");
  // '0' is the character of the first cell in the digit picture, so level 12 is drawn from the
  // cells at offsets 1 and 2, each kDigitWidth wide.
  engine::LabelAtlas* digits = engine::LabelAtlas::create(
      std::to_string(level), picture, vip_digits::kDigitWidth, vip_digits::kDigitHeight, '0');
  if (!digits)
    return;
  // Anchored at its left edge, the number grows to the right when it gains a digit and stays
  // centred in height.
  digits->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
  digits->setTag(kVipDigitsTag);
  vipNode2_->addChild(digits);
}

void BattleChallengeCell::onChallenge(engine::Ref* /*sender*/,
                                      engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  // The order matters because || stops early: canChallenge can tell the player that no challenge
  // is left, and an empty cell or a guarded screen must not get that far.
  if (!record_ || (guard_ && guard_->isClickGuarded()) || !pvp_opponent::canChallenge())
    return;
  MapLayer* map = MapLayer::createInstance();
  if (!map)
    return;  // logged by createInstance
  // Handed over only once the map exists, so a failed creation leaves the controller's previous
  // opponent in place.
  GameService::getInstance()->setPvpData(record_.get());
  map->setMode(EM_MAPLAYER_TIMELINE_PVP, 0);
  // Setting the guard before the map was created could lock the arena: after a failed creation no
  // scene change would follow, and it is the screen's next entry that clears the guard.
  if (guard_)
    guard_->setClickGuarded(true);
  SceneManager::getInstance()->pushScene(map);
}
