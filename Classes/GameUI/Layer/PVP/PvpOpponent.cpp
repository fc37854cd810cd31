/*
 * Builds the opponent for a ladder row by looking up a record by the row's score and then stamping
 * the row's own identity on it, and checks the daily count before a challenge.
 */
#include "GameUI/Layer/PVP/PvpOpponent.h"

#include "Dao/PVPDao.h"
#include "GameUI/Layer/PVP/PvpChallengeCounts.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "Model/Data/PVPDataObj.h"
#include "Model/Data/Rank.h"
#include "Service/Language/LanguageService.h"
#include "engine/base/Log.h"

namespace pvp_opponent {

namespace {

constexpr float kMessageSeconds = 2.0f;

}  // namespace

PVPDataObj* forRow(Rank* row) {
  if (!row)
    return nullptr;
  PVPDataObj* opponent = PVPDao::getInstance()->getPVPDataByPower(row->getScore());
  if (!opponent) {
    LOG_WARNING("pvp: no opponent of power %d for place %d", row->getScore(), row->getRank());
    return nullptr;
  }
  // The lookup is given nothing but the score, so skin, place and row have to be copied over here.
  opponent->setSkinId(row->getSkinId());
  opponent->setRank(row->getRank());
  opponent->setRankInfo(row);
  return opponent;
}

bool canChallenge() {
  const pvp_challenge_counts::Counts counts = pvp_challenge_counts::read();
  // With a limit of 5, 4 used still passes and 5 used shows the message. Checking does not use up
  // a challenge.
  if (counts.used < counts.limit)
    return true;
  if (PopUpDialog* message = PopUpDialog::getInstance())
    message->showMessage(LanguageService::getInstance()->getInternationString("no_pvp_num"), {},
                         kMessageSeconds);
  return false;
}

}  // namespace pvp_opponent
