// The gift-pack tour (host/scripts/gifts.txt) on the fixed clock: the lobby's gift button opens
// the carousel of every pack on sale; the weapon chain's pack is bought for money (answered by
// the store, granted and booked once, the page then offering the chain's next weapon) and the
// pages are turned; an order the store delivers closes the carousel; the gallery's timed pack
// counts down and is bought for diamonds, the close confirmation and the newbie gift show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTourRun.h"
#include "TourLog.h"
#include "TourPictures.h"

namespace {

TEST(HostGiftsTourTest, BuysPacksForMoneyAndDiamondsAndShowsTheNewbieGift) {
  const host_tests::ScreenTourRun run = host_tests::playScreenTour("gifts", "gifts-tour");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::vector<std::string> steps = {"host: tap 430 405",
                                          "gifts: the gift packs show 5 pages (event 100102)",
                                          "100101 \"giftBagId,6102,,\"",
                                          "host: tap 637 220",
                                          "toPay(I)V 14",
                                          "host: native paySuccess",
                                          "buySccessFc_id === 1",
                                          "100001 \"giftBagId,6102,,\"",
                                          "100101 \"giftBagId,6004,,\"",
                                          "host: tap 750 300",
                                          "100101 \"giftBagId,6201,,\"",
                                          "host: native getGoods 150",
                                          "payInfoId = 25, giftId = 150",
                                          "host: screen GiftPackageTimed",
                                          "gifts: the gift packs show 1 pages (event 0)",
                                          "host: tap 637 220",
                                          "809201 \"120\" 3",
                                          "100001 \"giftBagId,9201,,\"",
                                          "host: screen GiftagainDialog",
                                          "host: screen NewbieGiftFree",
                                          "gifts: the newbie gift shows bag 9203 free",
                                          "100001 \"giftBagId,9203,,\"",
                                          "host: screen NewbieGiftPaid",
                                          "gifts: the newbie gift shows bag 9204 for money",
                                          "host: screen none"};
  EXPECT_EQ(host_tests::firstMissing(run.log, steps), steps.size()) << run.log;
  EXPECT_EQ(host_tests::occurrences(run.log, "buySccessFc_id === 1"), 1u)
      << "the pack is booked once";
  EXPECT_EQ(host_tests::occurrences(run.log, "100001 \"giftBagId,6102,,\""), 1u)
      << "and granted once";
  EXPECT_EQ(run.log.find("could not be opened"), std::string::npos) << "every gallery screen";
  host_tests::expectMarkPictures(run.snapshots, {420, 540, 570, 650, 730, 810, 890, 910, 950, 1010,
                                                 1030, 1070, 1090, 1110, 1130, 1150, 1170});
}

}  // namespace
