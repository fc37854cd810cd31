// The popups tour (host/scripts/popups.txt) on the fixed clock: the VIP-up popup at a purchase
// that raises the VIP level (the endless mode opened by the first one) and an upgrade offer for
// the pistol the new player holds (its news line and the power popup, closed by its button), and
// the gallery's power popups, VIP-up popup and get-stronger hub; a picture at each step, and the
// same log twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RepeatableTour.h"
#include "ScreenTourRun.h"
#include "TourLog.h"
#include "TourPictures.h"

namespace {

TEST(HostPopupsTourTest, CelebratesAVipRiseAndAnUpgradeAndShowsTheHub) {
  const host_tests::ScreenTourRun run = host_tests::playScreenTour("popups", "popups-tour");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::vector<std::string> steps = {"host: scene MainLayer",
                                          "host: native getGoods 1",
                                          "host: request pay 3 5",
                                          "host: native paySuccess",
                                          "buySccessFc_id === 5",
                                          "screen: VipUpDialog opened",
                                          "screen: VipUpDialog closes",
                                          "host: native getGoods 310",
                                          "payInfoId = 26, giftId = 310",
                                          "upgrade offer: weapon 10 raised to level 5",
                                          "screen: UpZhanLiDialog opened (power ",
                                          "host: tap 494 128",
                                          "screen: UpZhanLiDialog closes",
                                          "host: screen UpZhanLiDialog",
                                          "screen: UpZhanLiDialog opened (power ",
                                          "host: screen UpZhanLiDialogHealth",
                                          ", health ",
                                          "host: screen VipUpDialog",
                                          "screen: VipUpDialog opened",
                                          "screen: VipUpDialog closes",
                                          "host: screen EnhancementDialog",
                                          "screen: EnhancementDialog opened",
                                          "host: screen none"};
  host_tests::expectStepsInOrder(run.log, steps);
  EXPECT_EQ(run.log.find("could not be opened"), std::string::npos) << "every gallery screen";
  // The VIP popup and the endless toast, the upgrade's news line and power popup, the popup
  // closed, the two power popups, the VIP popup, the hub and the lobby again.
  host_tests::expectMarkPicturesExist(run.snapshots, {436, 460, 490, 510, 540, 560, 575, 600, 620});
}

TEST(HostPopupsTourTest, TwoRunsLogTheSameTour) {
  host_tests::expectTheSameLogFromTheLobby("popups");
}

}  // namespace
