-- Daily tasks, achievements, activity-point rewards, sign-in and online rewards, returning-player
-- tasks, activity notices and their items, treasure boxes, the wingman lottery, the roulette,
-- rank rewards and the VIP levels. Reward slots are a goods id and a count; id 0 is empty.

INSERT INTO "TaskInfo" ("id", "icon", "taskDesc", "taskType", "taskStype", "taskRewords", "taskMubiao", "taskLevel", "active", "tipsKey") VALUES (1, 'ui/task/icon_kill.png', 'TASK_KILL', 1, 0, 500, 50, 1, 10, 'TIPS_GRENADE');
INSERT INTO "TaskInfo" ("id", "icon", "taskDesc", "taskType", "taskStype", "taskRewords", "taskMubiao", "taskLevel", "active", "tipsKey") VALUES (2, 'ui/task/icon_win.png', 'TASK_WIN', 2, 0, 800, 3, 1, 15, 'TIPS_RELOAD');
INSERT INTO "TaskInfo" ("id", "icon", "taskDesc", "taskType", "taskStype", "taskRewords", "taskMubiao", "taskLevel", "active", "tipsKey") VALUES (3, 'ui/task/icon_kill.png', 'TASK_KILL', 1, 1, 1000, 100, 2, 20, 'TIPS_GRENADE');

INSERT INTO "AchievementInfo" ("id", "icon", "target", "atype", "index", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3") VALUES (1, 'ui/achievement/kill_1.png', 100, 1, 1, 1, 1000, 2, 10, 3, 1);
INSERT INTO "AchievementInfo" ("id", "icon", "target", "atype", "index", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3") VALUES (2, 'ui/achievement/kill_2.png', 1000, 1, 2, 1, 5000, 2, 30, 0, 0);
INSERT INTO "AchievementInfo" ("id", "icon", "target", "atype", "index", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3") VALUES (3, 'ui/achievement/stage_1.png', 5, 8, 1, 2, 50, 0, 0, 0, 0);

-- Ids below 100 count activity points (type 5 or less daily, above 5 weekly); from 100 on
-- roulette spins.
INSERT INTO "ActivityRewardInfo" ("id", "type", "target", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4", "itemId4_pro", "desc") VALUES (1, 1, 30, 1, 1000, 3, 1, 0, 0, 0, 0, 0, 'Daily activity 30');
INSERT INTO "ActivityRewardInfo" ("id", "type", "target", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4", "itemId4_pro", "desc") VALUES (2, 2, 60, 1, 2000, 4, 1, 501, 2, 2, 20, 5000, 'Daily activity 60');
INSERT INTO "ActivityRewardInfo" ("id", "type", "target", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4", "itemId4_pro", "desc") VALUES (6, 6, 300, 2, 50, 6, 2, 502, 2, 810, 1, 3000, 'Weekly activity 300');
INSERT INTO "ActivityRewardInfo" ("id", "type", "target", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4", "itemId4_pro", "desc") VALUES (100, 100, 10, 2, 30, 802, 5, 0, 0, 0, 0, 0, 'Ten roulette spins');

INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (1, 'GOODS_GOLD', 1, 1000, 'ui/sign/gold.png', 0, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (2, 'GOODS_GRENADE', 3, 2, 'ui/sign/grenade.png', 0, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (3, 'GOODS_DIAMOND', 2, 20, 'ui/sign/diamond.png', 1, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (4, 'GOODS_BLOODBAG', 4, 2, 'ui/sign/blood.png', 0, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (5, 'GOODS_STONE_1', 501, 5, 'ui/sign/stone.png', 2, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (6, 'GOODS_BIGSKILL', 6, 1, 'ui/sign/skill.png', 0, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (7, 'GOODS_DIAMOND', 2, 50, 'ui/sign/diamond.png', 3, 120);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (1001, 'GOODS_GOLD', 1, 2000, 'ui/sign/gold.png', 0, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (1002, 'GOODS_DIAMOND', 2, 30, 'ui/sign/diamond.png', 0, 100);

INSERT INTO "OnLineRewordsInfo" ("id", "olTime", "olRewords") VALUES (1, 300, 500);
INSERT INTO "OnLineRewordsInfo" ("id", "olTime", "olRewords") VALUES (2, 900, 1000);
INSERT INTO "OnLineRewordsInfo" ("id", "olTime", "olRewords") VALUES (3, 1800, 2000);
INSERT INTO "OnLineRewordsInfo" ("id", "olTime", "olRewords") VALUES (4, 3600, 20);
INSERT INTO "OnLineRewordsInfo" ("id", "olTime", "olRewords") VALUES (5, 7200, 30);

INSERT INTO "AccumulativeDayRewaedInfo" ("id", "item_id", "day_num", "item_num") VALUES (1, 2, 3, 30);
INSERT INTO "AccumulativeDayRewaedInfo" ("id", "item_id", "day_num", "item_num") VALUES (2, 6, 7, 2);
INSERT INTO "AccumulativeDayRewaedInfo" ("id", "item_id", "day_num", "item_num") VALUES (3, 810, 15, 1);

INSERT INTO "NoticeInfo" ("id", "c_desc", "titleDesc", "noticeType", "buttonText", "startTime", "endTime", "isShowLimit") VALUES (1, 'NOTICE_SIGN_BODY', 'NOTICE_SIGN_TITLE', 1, 'NOTICE_GO', '2026-01-01 00:00:00', '2030-12-31 23:59:59', 10);
INSERT INTO "NoticeInfo" ("id", "c_desc", "titleDesc", "noticeType", "buttonText", "startTime", "endTime", "isShowLimit") VALUES (2, 'NOTICE_SEVEN_BODY', 'NOTICE_SEVEN_TITLE', 6, 'NOTICE_GO', '2026-01-01 00:00:00', '2030-12-31 23:59:59', 8);
INSERT INTO "NoticeInfo" ("id", "c_desc", "titleDesc", "noticeType", "buttonText", "startTime", "endTime", "isShowLimit") VALUES (3, 'NOTICE_EXCHANGE_BODY', 'NOTICE_EXCHANGE_TITLE', 7, 'NOTICE_GO', '2026-01-01 00:00:00', '2030-12-31 23:59:59', 6);
INSERT INTO "NoticeInfo" ("id", "c_desc", "titleDesc", "noticeType", "buttonText", "startTime", "endTime", "isShowLimit") VALUES (4, 'NOTICE_CARD_BODY', 'NOTICE_CARD_TITLE', 15, 'NOTICE_BUY', '2026-01-01 00:00:00', '2030-12-31 23:59:59', 4);
INSERT INTO "NoticeInfo" ("id", "c_desc", "titleDesc", "noticeType", "buttonText", "startTime", "endTime", "isShowLimit") VALUES (5, 'NOTICE_DISCOUNT_BODY', 'NOTICE_DISCOUNT_TITLE', 8, 'NOTICE_BUY', '2026-01-01 00:00:00', '2030-12-31 23:59:59', 5);

INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (1, 7, 501, 5, 701, 10, 8, 3, 1);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (2, 8, 6, 2, 2, 60, 60, 1, 1);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (3, 6, 2, 100, 0, 0, 0, 1, 1);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (4, 8, 4, 2, 2, 40, 40, 1, 2);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (5, 8, 501, 5, 2, 30, 30, 1, 3);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (6, 8, 810, 1, 2, 80, 80, 1, 4);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (7, 6, 1, 5000, 0, 0, 0, 1, 2);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (8, 6, 6, 2, 0, 0, 0, 1, 3);

INSERT INTO "TreasureInfo" ("id", "treasureId", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4", "openTime", "openCostDiamond") VALUES (1, 810, 1, 2000, 3, 1, 0, 0, 0, 0, 600, 10);
INSERT INTO "TreasureInfo" ("id", "treasureId", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4", "openTime", "openCostDiamond") VALUES (2, 811, 1, 5000, 4, 2, 501, 3, 0, 0, 1800, 20);
INSERT INTO "TreasureInfo" ("id", "treasureId", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4", "openTime", "openCostDiamond") VALUES (3, 812, 1, 10000, 2, 20, 502, 3, 6, 1, 3600, 40);
INSERT INTO "TreasureInfo" ("id", "treasureId", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4", "openTime", "openCostDiamond") VALUES (4, 813, 1, 20000, 2, 50, 503, 3, 701, 2, 7200, 80);

INSERT INTO "LuckDrawInfo" ("id", "itemid", "number", "path", "weight_gold", "weight_diamond", "category", "scale") VALUES (1, 1, 1000, 'ui/draw/gold.png', 50, 10, 1, 100);
INSERT INTO "LuckDrawInfo" ("id", "itemid", "number", "path", "weight_gold", "weight_diamond", "category", "scale") VALUES (2, 7, 5, 'ui/draw/debris.png', 30, 20, 2, 100);
INSERT INTO "LuckDrawInfo" ("id", "itemid", "number", "path", "weight_gold", "weight_diamond", "category", "scale") VALUES (3, 301, 1, 'ui/draw/wingman_301.png', 5, 10, 3, 80);
INSERT INTO "LuckDrawInfo" ("id", "itemid", "number", "path", "weight_gold", "weight_diamond", "category", "scale") VALUES (4, 331, 1, 'ui/draw/wingman_331.png', 0, 5, 3, 80);

INSERT INTO "RouletteInfo" ("id", "name", "goodsId", "goodsCount", "probability", "rare") VALUES (1, 'GOODS_GOLD', 1, 2000, 40, 0);
INSERT INTO "RouletteInfo" ("id", "name", "goodsId", "goodsCount", "probability", "rare") VALUES (2, 'GOODS_GRENADE', 3, 2, 25, 0);
INSERT INTO "RouletteInfo" ("id", "name", "goodsId", "goodsCount", "probability", "rare") VALUES (3, 'GOODS_DIAMOND', 2, 50, 10, 1);
INSERT INTO "RouletteInfo" ("id", "name", "goodsId", "goodsCount", "probability", "rare") VALUES (4, 'GOODS_STONE_2', 502, 2, 25, 0);


INSERT INTO "VipInfo" ("id", "viplvl", "vipZdl", "needCN", "needEN", "desc", "rewords1", "rewords1Count", "rewords1url", "rewords2", "rewords2Count", "rewords2url", "rewords3", "rewords3Count", "rewords3url", "rewords4", "rewords4Count", "rewords4url") VALUES (1, 1, 50, 6, 1, 'VIP_1', 2, 50, 'ui/vip/diamond.png', 1, 5000, 'ui/vip/gold.png', 0, 0, '', 0, 0, '');
INSERT INTO "VipInfo" ("id", "viplvl", "vipZdl", "needCN", "needEN", "desc", "rewords1", "rewords1Count", "rewords1url", "rewords2", "rewords2Count", "rewords2url", "rewords3", "rewords3Count", "rewords3url", "rewords4", "rewords4Count", "rewords4url") VALUES (2, 2, 120, 68, 10, 'VIP_2', 2, 100, 'ui/vip/diamond.png', 1, 10000, 'ui/vip/gold.png', 6, 2, 'ui/vip/skill.png', 0, 0, '');
INSERT INTO "VipInfo" ("id", "viplvl", "vipZdl", "needCN", "needEN", "desc", "rewords1", "rewords1Count", "rewords1url", "rewords2", "rewords2Count", "rewords2url", "rewords3", "rewords3Count", "rewords3url", "rewords4", "rewords4Count", "rewords4url") VALUES (3, 3, 200, 198, 30, 'VIP_3', 2, 200, 'ui/vip/diamond.png', 1, 20000, 'ui/vip/gold.png', 6, 5, 'ui/vip/skill.png', 1120, 1, 'ui/vip/skin.png');

INSERT INTO "BaoXiangDropInfo" ("id", "crossId", "partId", "weight") VALUES (1, 11, 1, 50);
INSERT INTO "BaoXiangDropInfo" ("id", "crossId", "partId", "weight") VALUES (2, 12, 2, 30);

INSERT INTO "NewYearInfo" ("id", "des", "gift_bag_id1", "gift_bag_id2", "gift_bag_id3", "gift_bag_id4", "gift_bag_id5", "need_meal1", "need_meal2", "need_meal3", "need_meal4", "need_meal5") VALUES (1, 'New year packs', 6002, 6003, 6004, 6005, 6002, 10, 20, 30, 40, 50);
