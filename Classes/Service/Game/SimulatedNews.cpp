/*
 * Makes up news lines about opponents from the rank lists. `generate` builds one `NewsSources`,
 * which loads the tables up front, and calls `drawLine` once per wanted line. That draws a kind
 * and an opponent, removes the opponent from its list and lets `compose` word the line. An empty
 * string means nothing could be drawn and travels up to `generate`, which drops it.
 */
#include "Service/Game/SimulatedNews.h"

#include "Dao/GoodsDao.h"
#include "Dao/PlayerLoginDao.h"
#include "Dao/RankDao.h"
#include "Dao/UserSkinDao.h"
#include "Model/Config/CrossDrawInfo.h"
#include "Model/Config/EndlessRewardInfo.h"
#include "Model/Config/GoodsInfo.h"
#include "Model/Config/LoginRewordsInfo.h"
#include "Model/Config/LuckDrawInfo.h"
#include "Model/Config/RouletteInfo.h"
#include "Model/Config/UserSkinImageInfo.h"
#include "Model/Data/Rank.h"
#include "Model/Data/UserSkin.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Game/WorldMessageTexts.h"
#include "Util/UtilMath.h"

namespace {

// Kinds 1 to 8 appear as plain numbers in `compose`; these three are named because `drawLine`
// treats them specially.
constexpr int kEndlessKind = 9;
constexpr int kLadderWinKind = 10;
constexpr int kLadderPlaceKind = 11;
// The endless reward whose score an opponent needs to be an endless candidate (the third).
constexpr std::size_t kEndlessThreshold = 3;
// The PVP places the ladder-win kind draws from.
constexpr int kFirstLadderPlace = 20;
// The last place that can be drawn; the draw adds 1 because its upper bound is exclusive.
constexpr int kLastLadderPlace = 9979;

const char* const kWeaponGoods =
    "select *from GoodsInfo where (type = 3 or type = 4) and (level = 4 or level = 5)";
const char* const kWingmanGoods =
    "select *from GoodsInfo where type = 5 and (level = 4 or level = 5)";
const char* const kEndlessCandidates = "select *from Rank where endlessScore >= ?";
// The offset is the number of rows to skip, so place 20 binds 19. The row with id 1 is left out
// before counting.
const char* const kLadderPlace =
    "SELECT * FROM Rank where id != 1 ORDER BY pvpValue DESC LIMIT 1 offset ?";

// Runs parallel to `drawPrizes_`: kind 3 takes index 2 in both, the `CrossDrawInfo` prizes with
// "gongxi_1_3". A change of order must be made in both.
const char* const kDrawKeys[] = {"gongxi_1_1", "gongxi_1_2", "gongxi_1_3", "gongxi_1_4"};

[[nodiscard]] DataBaseService* database() {
  return DataBaseService::getInstance();
}

// A random index of a list that is not empty.
std::ptrdiff_t pick(std::ptrdiff_t size) {
  // The upper bound is exclusive: size 3 gives 0, 1 or 2. Callers rule out size 0 first.
  return UtilMath::getRandNumber(static_cast<int>(size), 0);
}

// What one row of a reward table contributes to its prizes: weapon goods their name's text,
// wingmen their grade and name, anything else nothing.
template <typename Row>
std::vector<std::string> prizes(const ModelArray& rows) {
  std::vector<std::string> texts;
  for (ModelBase* each : rows) {
    // The cast is unchecked, so the rows must really be of type `Row`.
    const GoodsInfo* goods =
        GoodsDao::getInstance()->findById(static_cast<const Row*>(each)->getGoodsId());
    // Rows whose goods are unknown are skipped, so the result can be shorter than the table or
    // empty.
    if (!goods || goods->getId() == -1)
      continue;
    if (goods->getType() == 3 || goods->getType() == 4)
      texts.push_back(WorldMessageTexts::text(goods->getGoodsName()));
    else if (goods->getType() == 5)
      texts.push_back(WorldMessageTexts::wingmanGoods(goods->getLevel(), goods->getGoodsName()));
  }
  return texts;
}

// Everything the kinds draw from, read once for a batch.
class NewsSources {
 public:
  // The initialisers follow the order in which the members are declared. `endlessCandidates_`
  // starts empty and is filled in the body, because its query needs a score from
  // `endlessRewards_`.
  NewsSources()
      : drawPrizes_{prizes<RouletteInfo>(database()->findAll(RouletteInfo::CLAZZ)),
                    prizes<LuckDrawInfo>(database()->findAll(LuckDrawInfo::CLAZZ)),
                    prizes<CrossDrawInfo>(database()->findAll(CrossDrawInfo::CLAZZ)),
                    prizes<LoginRewordsInfo>(PlayerLoginDao::getInstance()->findAll())},
        weaponGoods_(database()->findByPropetries(GoodsInfo::CLAZZ, kWeaponGoods, true)),
        wingmanGoods_(database()->findByPropetries(GoodsInfo::CLAZZ, kWingmanGoods, true)),
        skins_(UserSkinDao::getInstance()->findAllUserSkin()),
        endlessRewards_(database()->findAll(EndlessRewardInfo::CLAZZ)),
        powerList_(RankDao::getInstance()->findPowerRankByRank(SimulatedNews::kListSize)),
        pvpList_(RankDao::getInstance()->findPVPRankByRank(SimulatedNews::kListSize)) {
    // The third row, index 2, sets the bar: with a score of 300 there, only opponents at 300 or
    // more qualify. With fewer than three rows the candidates stay empty and `drawLine` passes
    // over that kind.
    if (static_cast<std::size_t>(endlessRewards_.size()) >= kEndlessThreshold) {
      const int score =
          static_cast<const EndlessRewardInfo*>(endlessRewards_.at(kEndlessThreshold - 1))
              ->getScore();
      endlessCandidates_ = database()->findByPropetries(Rank::CLAZZ, kEndlessCandidates,
                                                        {std::int64_t{score}}, false);
    }
  }

  // One line of a kind drawn at random, or "" when the kind had nothing to draw from.
  std::string drawLine() {
    int kind = 0;
    do {
      // The bound is exclusive, so kinds run from 1 to `kKinds`. The endless kind is drawn again
      // while it has no candidates, which is why `endlessLine` can pick without a check.
      kind = UtilMath::getRandNumber(SimulatedNews::kKinds + 1, 1);
    } while (kind == kEndlessKind && endlessCandidates_.empty());
    // A reference, not a copy: the removal below must reach the member list, so that a later line
    // doesn't draw the same entry again.
    ModelArray& opponents =
        kind == kLadderWinKind || kind == kLadderPlaceKind ? pvpList_ : powerList_;
    // Once a list is used up, each further kind that needs it gives no line.
    if (opponents.empty())
      return "";
    const std::ptrdiff_t chosen = pick(opponents.size());
    const auto* opponent = static_cast<const Rank*>(opponents.at(chosen));
    // Name and place are copied out before the removal, since the list may hold the last reference
    // to the opponent.
    const std::string name = opponent->getName();
    const int place = opponent->getRank();
    opponents.erase(chosen);
    return compose(kind, name, place);
  }

 private:
  std::string compose(int kind, const std::string& name, int place) {
    switch (kind) {
      case 1:
      case 2:
      case 3:
      case 4: {
        // Kinds count from 1 and the array from 0. A table without weapon or wingman prizes gives
        // no line, though the opponent is already spent.
        const std::vector<std::string>& prizes = drawPrizes_[kind - 1];
        if (prizes.empty())
          return "";
        return WorldMessageTexts::drawLine(name, kDrawKeys[kind - 1],
                                           prizes[static_cast<std::size_t>(pick(prizes.size()))]);
      }
      case 5:
      case 6:
        return weaponLine(kind, name);
      case 7:
        return gradeLine(name, goodsNameOf(wingmanGoods_));
      case 8:
        return gradeLine(name, skinName());
      case kEndlessKind:
        return endlessLine(name);
      case kLadderWinKind:
        // This line finds its own opponent by place, so the name drawn before goes unused.
        return ladderWinLine();
      // Only the ladder-place kind is left here; it is the one that uses `place`.
      default:
        return WorldMessageTexts::resultLine(name, "duizhan",
                                             WorldMessageTexts::formatKey("gongxi_3_3", place));
    }
  }

  std::string weaponLine(int kind, const std::string& name) {
    const std::string goods = goodsNameOf(weaponGoods_);
    if (goods.empty())
      return "";
    // Upper bounds are exclusive: kind 5 shows a number from 2 to 5, kind 6 one from 8 to 16.
    const std::string progress =
        kind == 5 ? WorldMessageTexts::formatKey("gongxi_2_2", UtilMath::getRandNumber(6, 2))
                  : WorldMessageTexts::formatKey("gongxi_2_1", UtilMath::getRandNumber(17, 8));
    return WorldMessageTexts::progressLine(name, goods, progress);
  }

  // A random grade "C" to "S" reached by the goods (a name key); "" without goods.
  static std::string gradeLine(const std::string& name, const std::string& goods) {
    if (goods.empty())
      return "";
    // Draws 2, 3, 4 or 5; the grade's text comes from that number.
    const std::string grade = WorldMessageTexts::grade(UtilMath::getRandNumber(6, 2));
    return WorldMessageTexts::progressLine(name, goods,
                                           WorldMessageTexts::formatKey("gongxi_2_3", grade));
  }

  // The name key of a random goods row; "" without rows.
  static std::string goodsNameOf(const ModelArray& goods) {
    if (goods.empty())
      return "";
    return static_cast<const GoodsInfo*>(goods.at(pick(goods.size())))->getGoodsName();
  }

  // The name key of the family of a random skin the save holds; "" without one.
  std::string skinName() {
    if (skins_.empty())
      return "";
    const int skinId =
        static_cast<const UserSkin*>(skins_.at(pick(skins_.size())))->getUserSkinId();
    // Integer division drops the last digit, so skin 1013 looks up 1010, the family's base id.
    const UserSkinImageInfo* image =
        UserSkinService::getInstance()->getSkinImageInfo(skinId / 10 * 10);
    return image && image->getId() != -1 ? image->getName() : "";
  }

  std::string endlessLine(const std::string& name) {
    // The score comes from a random candidate and serves only to choose the reward text.
    const int score =
        static_cast<const Rank*>(endlessCandidates_.at(pick(endlessCandidates_.size())))
            ->getEndlessScore();
    const EndlessRewardInfo* reached = nullptr;
    for (ModelBase* each : endlessRewards_) {
      const auto* row = static_cast<const EndlessRewardInfo*>(each);
      // Keeps the highest reward the score reaches, whatever the row order: with rewards at 100,
      // 200 and 300, a score of 250 gives 200. On equal scores the earlier row stays.
      if (row->getScore() <= score && (!reached || row->getScore() > reached->getScore()))
        reached = row;
    }
    const std::string reward = reached ? reached->getDesc() : "";
    return WorldMessageTexts::resultLine(name, "ENDLESSCROSSNAME",
                                         WorldMessageTexts::formatKey("gongxi_3_1", reward));
  }

  // The line of the opponent at a random place of the PVP ladder; "" past its end.
  static std::string ladderWinLine() {
    const int place = UtilMath::getRandNumber(kLastLadderPlace + 1, kFirstLadderPlace);
    // Place 20 skips 19 rows and reads the 20th. A ladder shorter than the drawn place returns no
    // row, hence the empty check.
    const ModelArray rows =
        database()->findByPropetries(Rank::CLAZZ, kLadderPlace, {std::int64_t{place - 1}}, false);
    if (rows.empty())
      return "";
    return WorldMessageTexts::resultLine(static_cast<const Rank*>(rows.front())->getName(),
                                         "duizhan", WorldMessageTexts::text("gongxi_3_2"));
  }

  std::vector<std::string> drawPrizes_[4];
  ModelArray weaponGoods_;
  ModelArray wingmanGoods_;
  ModelArray skins_;
  ModelArray endlessRewards_;
  ModelArray endlessCandidates_;
  ModelArray powerList_;
  ModelArray pvpList_;
};

}  // namespace

std::vector<std::string> SimulatedNews::generate(int count) {
  // One set of sources serves the whole batch, so the tables are read once and used opponents stay
  // removed between lines.
  NewsSources sources;
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    std::string line = sources.drawLine();
    // Empty draws are not repeated, so the result can hold fewer than `count` lines; a count of 0
    // or less gives none.
    if (!line.empty())
      lines.push_back(std::move(line));
  }
  return lines;
}
