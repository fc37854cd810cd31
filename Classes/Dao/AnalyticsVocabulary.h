// The names the Java side's analytics know: the page names of `JniService::onUMPage` and the
// event families of `JniService::onEventOneByOne` (six-digit numbers; a raiser adds its own
// step or result digit where its family has several). The screens, services and rules that report
// take their name or number from here, so the reports match what the analytics back end
// expects. Constant data: any thread.
#pragma once

namespace analytics_page {

constexpr const char* kAchievement = "AchievementLayerPage";
constexpr const char* kReady = "ReadyLayerPage";
constexpr const char* kEndless = "EndlessLayerPage";
constexpr const char* kEndlessNew = "EndlessLayerNewPage";
constexpr const char* kMail = "MailLayerPage";
constexpr const char* kFirstBg = "FirstBgLayerPage";
constexpr const char* kMain = "MainLayerPage";
constexpr const char* kMap = "MapLayerPage";
constexpr const char* kPvp = "pvpLayerPage";
constexpr const char* kSkin = "SkinLayerPage";
constexpr const char* kTask = "TaskLayerPage";
constexpr const char* kTreasure = "TreasureLayerPage";
constexpr const char* kVip = "VipLayerPage";
constexpr const char* kWeapon = "WeaponLayerPage";
constexpr const char* kWorldBoss = "WorldBossLayerPage";

}  // namespace analytics_page

namespace analytics_event {

// Purchases and the goods screens.
constexpr int kRealMoneyPurchase = 100000;                      // second text: the payment id
constexpr int kGiftPacks[] = {100001, 100101, 101010, 101110};  // the packs and their pages
constexpr int kGoldBought = 110000;
constexpr int kMarketGoodsBought = 120000;
constexpr int kMarketRefreshed = 121000;
constexpr int kWingmanDrawGoldFree = 130000;
constexpr int kWingmanDrawGoldOnce = 131000;
constexpr int kWingmanDrawGoldTen = 132000;
constexpr int kWingmanDrawDiamondFree = 133000;
constexpr int kWingmanDrawDiamondOnce = 134000;
constexpr int kWingmanDrawDiamondTen = 135000;
constexpr int kWeaponPiecesCombined = 141000;
constexpr int kStonesFused = 143200;
constexpr int kWingmanBought = 150000;
constexpr int kWingmanLevelled = 151000;
constexpr int kWingmanQualityRaised = 152000;
constexpr int kSkinBought = 160000;
constexpr int kSkinLevelled = 161000;
constexpr int kSkinQualityRaised = 162000;
constexpr int kCardDrawGold = 170000;
constexpr int kCardDrawDiamond = 171000;

// The tutorial, videos and adverts.
constexpr int kTutorialStep = 200000;
constexpr int kTutorialMilestoneBase = 200100;  // + 1 to + 10
constexpr int kVideoRevival = 210000;           // + 0 request, + 1 and + 2 the two results
constexpr int kVideoTreasureBox = 211000;
constexpr int kVideoOnlineReward = 212000;
constexpr int kVideoOnePackage = 213000;
constexpr int kVideoWingmanDraw = 214000;
constexpr int kAdvertBattleReturn = 220001;
constexpr int kAdvertLobbyButtons[] = {220004, 220005, 221001, 222001, 223001, 225001};
constexpr int kVideoCountReward80 = 230000;
constexpr int kVideoCountReward25 = 231000;
constexpr int kVideoCountReward50 = 232000;

// Rewards.
constexpr int kOnlineReward = 300000;
constexpr int kTreasureDraws[] = {310000, 311000, 312000};
constexpr int kSignIn[] = {320000, 320001};
constexpr int kActivityRewardFirst = 330000;
constexpr int kActivityRewardLast = 380000;
constexpr int kMailReward = 395000;
constexpr int kFeedbackSent = 396000;
constexpr int kTreasureBoxFirst = 398100;
constexpr int kTreasureBoxLast = 398300;
constexpr int kActivityNoticeClicked = 399999;
constexpr int kTaskReward = 400000;
constexpr int kActivityTask = 401000;
constexpr int kAchievementReward = 410000;

// Modes, VIP and battle.
constexpr int kMapStart = 500000;
constexpr int kEndlessReward = 510000;
constexpr int kEndlessRevival = 520000;
constexpr int kLadderChallenge = 600000;
constexpr int kLadderRevenge = 610000;
constexpr int kLadderReward = 620000;
constexpr int kLadderReset = 630000;
constexpr int kVipLevel = 700000;
constexpr int kVipLevelReward = 710000;
constexpr int kBattlePreparation[] = {720000, 730000};
constexpr int kVipRevival = 740000;
constexpr int kShare = 800000;
constexpr int kPromptPurchase = 810000;
constexpr int kStageFailedPurchase = 820000;
constexpr int kStageRevival = 830000;
constexpr int kRedeemCode = 840000;
constexpr int kBigSkillUsed = 999998;
constexpr int kManualAimingSwitched = 999999;

// `onEventNum` of the balances: gold and diamonds gained and lost, first text "get_goods".
constexpr int kGoldGained = 900001;
constexpr int kGoldLost = 910001;
constexpr int kDiamondsGained = 900002;
constexpr int kDiamondsLost = 910002;

}  // namespace analytics_event
