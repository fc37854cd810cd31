/*
 * Presents a chapter's share card and grants the chapter's gift bag on the first successful share.
 * `initWithData` derives the bag from the chapter and fills the title, goods and hero figure; it
 * must run before a share, because `grantOnce` reads the chapter and bag it stored. A success goes
 * through the grant, the share count, the opener's callback and the removal, in that order. The
 * share flag on the player's stage row decides whether the gift is still due.
 */
#include "GameUI/Layer/Share/ShareChapterLayer.h"

#include <string>

#include "Dao/AnalyticsVocabulary.h"
#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/PlayCrossDao.h"
#include "GameUI/Layer/Tips/GetDialog.h"
#include "Model/Config/GiftBagInfo.h"
#include "Model/Config/GiftBagItemsInfo.h"
#include "Model/Config/GoodsInfo.h"
#include "Model/Data/PlayerCross.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/GiftBagInfoFinder.h"
#include "Service/DataBase/Finders/GiftBagItemsInfoFinder.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Game/JniService.h"
#include "Util/ConfigFormat.h"
#include "engine/base/Log.h"

namespace {

// The chapter's first stage of its last part, whose row keeps the share flag.
constexpr int kFlagStage = 5;
constexpr int kFlagSubStage = 1;
constexpr size_t kTextBytes = 256;
const int kGiftGrantedEvent = analytics_event::kGiftPacks[2];

std::string dictionaryText(const std::string& key) {
  return DictionaryDao::getInstance()->findInfoStringValue(key);
}

}  // namespace

const ShareChapterLayer::Members& ShareChapterLayer::members() {
  static const Members table =
      withBaseMembers<ShareChapterLayer>({{"nameLabel", &ShareChapterLayer::nameLabel_},
                                          {"propCCB1", &ShareChapterLayer::propCCB1_},
                                          {"propCCB2", &ShareChapterLayer::propCCB2_},
                                          {"propCCB3", &ShareChapterLayer::propCCB3_}});
  return table;
}

const ShareChapterLayer::Selectors& ShareChapterLayer::selectors() {
  static const Selectors table = baseSelectors<ShareChapterLayer>();
  return table;
}

std::vector<ScreenLoaderPair> ShareChapterLayer::screenLoaders() {
  return {EveryDayRewardCell::ownLoader(), ownLoader()};
}

// With the numbers given in the offer dialog's header, chapter 3 has bag 7003 and hell chapter
// 2003 has bag 7103.
int ShareChapterLayer::giftBagOf(int chapter) {
  return chapter > kHellBase ? chapter + kHellGiftBase : chapter + kGiftBase;
}

std::string ShareChapterLayer::modeName(int chapter) {
  return dictionaryText(chapter > kHellBase ? "CROSS_MODEL_NAME2" : "CROSS_MODEL_NAME1");
}

std::string ShareChapterLayer::chapterTitle(int chapter) {
  // Both modes use the same name keys, so 2003 reads CROSSNAME3. `modeName` below still needs the
  // full number, as 3 would count as the normal mode.
  const int number = chapter > kHellBase ? chapter - kHellBase : chapter;
  return ConfigFormat::format("%s(%s)", kTextBytes,
                              dictionaryText("CROSSNAME" + std::to_string(number)),
                              modeName(chapter));
}

void ShareChapterLayer::showGiftGoods(int giftBagId, EveryDayRewardCell* const (&cells)[3]) {
  const GiftBagInfo* bag = GiftBagInfoFinder::byId(giftBagId).record();
  if (!bag)
    LOG_WARNING("the chapter gift bag %d is not in the configuration", giftBagId);
  for (int slot = 0; slot < 3; ++slot) {
    EveryDayRewardCell* cell = cells[slot];
    if (!cell)
      continue;
    // An unknown bag acts like three empty slots, so each bound cell gets `showNothing`.
    const int entryId = bag ? bag->getItemByIndex(slot) : 0;
    const GiftBagItemsInfo* entry =
        entryId == 0 ? nullptr : GiftBagItemsInfoFinder::byId(entryId).record();
    const GoodsInfo* goods =
        entry ? GoodsDao::getInstance()->findById(entry->getItemId()) : nullptr;
    if (!goods) {
      cell->showNothing();
      continue;
    }
    cell->initCell(goods->getGoodPath(), goods->getGoodsName(), goods->getDesc(), goods->getLevel(),
                   entry->getNumber(), entry->getItemId());
  }
}

void ShareChapterLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setName(kClassName);
  baseLoaded();
}

// Call it once per card: `addRole` adds a figure for the worn skin on each call and removes none.
void ShareChapterLayer::initWithData(int chapter) {
  chapter_ = chapter;
  giftBagId_ = giftBagOf(chapter);
  if (nameLabel_)
    nameLabel_->setString(chapterTitle(chapter));
  showGiftGoods(giftBagId_, {propCCB1_.get(), propCCB2_.get(), propCCB3_.get()});
  addRole();
}

bool ShareChapterLayer::grantOnce() {
  PlayerCross* row = PlayCrossDao::getInstance()->findByB_M_S(chapter_, kFlagStage, kFlagSubStage);
  if (!row) {
    LOG_NOTE("chapter %d has no stage 5-1 to record its share; its gift is not granted", chapter_);
    return false;
  }
  if (row->getIsShare() != 0) {
    LOG_NOTE("chapter %d was shared before; its gift is granted once", chapter_);
    return false;
  }
  std::map<int, int> granted;
  {
    // The flag and the goods belong to one commit; the goods are added only once the flag's save
    // has succeeded.
    SaveTransaction transaction;
    row->setIsShare(1);
    if (!DataBaseService::getInstance()->saveOrUpdate(row, true, true)) {
      // The row in memory is set back, since a flag left at 1 would make a later share that finds
      // this row take the gift as already granted.
      row->setIsShare(0);
      LOG_WARNING("chapter %d's share is not recorded; nothing is granted", chapter_);
      return false;
    }
    granted = addShareGoods(giftBagId_);
    if (!transaction.commit()) {
      row->setIsShare(0);
      LOG_ERROR("chapter %d's share gift is not saved", chapter_);
      return false;
    }
  }
  // Reached only after a successful commit, so goods whose save failed are not announced.
  GetDialog::showGetDialog(granted);
  return true;
}

void ShareChapterLayer::onShareSuccess() {
  // Only the gift and its report depend on the first share; the share task and achievement are
  // checked on every success.
  if (grantOnce())
    JniService::onEventOneByOne(kGiftGrantedEvent, "giftBagId", std::to_string(giftBagId_), "", "");
  shareCallback();
  runShareCallback();
  removeSelf();
}

void ShareChapterLayer::runShareCallback() {
  // The callback is moved out and the member cleared before the call, so a second run does
  // nothing. What it captured, such as the offer dialog's reference to itself, is released when
  // this local ends.
  std::function<void()> callback = std::move(shareCallback_);
  shareCallback_ = nullptr;
  if (callback)
    callback();
}
