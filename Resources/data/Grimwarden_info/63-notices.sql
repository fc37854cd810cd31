-- The activity pages that have no notice yet (VIP gifts, money and diamond spend gifts, the
-- daily recharge gift, the first recharge) and more items for every page. Item "type" is the
-- exchange kind, the discount slot 1 to 4, the VIP level, the spend tier or the day; prices and
-- thresholds are diamonds, goods or money (needItemNumCN for language 1, needItemNumEN else).
INSERT INTO "NoticeInfo" ("id", "c_desc", "titleDesc", "noticeType", "buttonText", "startTime", "endTime", "isShowLimit") VALUES (6, 'NOTICE_VIP_BODY', 'NOTICE_VIP_TITLE', 10, 'NOTICE_BUY', '2026-01-01 00:00:00', '2030-12-31 23:59:59', 7);
INSERT INTO "NoticeInfo" ("id", "c_desc", "titleDesc", "noticeType", "buttonText", "startTime", "endTime", "isShowLimit") VALUES (7, 'NOTICE_RMB_BODY', 'NOTICE_RMB_TITLE', 12, 'NOTICE_GO', '2026-01-01 00:00:00', '2030-12-31 23:59:59', 3);
INSERT INTO "NoticeInfo" ("id", "c_desc", "titleDesc", "noticeType", "buttonText", "startTime", "endTime", "isShowLimit") VALUES (8, 'NOTICE_COST_BODY', 'NOTICE_COST_TITLE', 13, 'NOTICE_GO', '2026-01-01 00:00:00', '2030-12-31 23:59:59', 2);
INSERT INTO "NoticeInfo" ("id", "c_desc", "titleDesc", "noticeType", "buttonText", "startTime", "endTime", "isShowLimit") VALUES (9, 'NOTICE_TODAY_BODY', 'NOTICE_TODAY_TITLE', 14, 'NOTICE_GO', '2026-01-01 00:00:00', '2030-12-31 23:59:59', 9);
INSERT INTO "NoticeInfo" ("id", "c_desc", "titleDesc", "noticeType", "buttonText", "startTime", "endTime", "isShowLimit") VALUES (10, 'NOTICE_FIRST_BODY', 'NOTICE_FIRST_TITLE', 16, 'NOTICE_GO', '2026-01-01 00:00:00', '2030-12-31 23:59:59', 11);

-- Second candidates of the four discount slots, so that the daily pick has a choice.
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (101, 8, 3, 3, 2, 50, 50, 1, 1);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (102, 8, 5, 2, 2, 45, 45, 1, 2);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (103, 8, 502, 3, 2, 35, 35, 1, 3);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (104, 8, 811, 1, 2, 120, 120, 1, 4);

-- A second exchange kind: pieces of the shotgun for a treasure box.
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (105, 7, 810, 1, 702, 20, 15, 1, 2);

-- VIP gift bundles by VIP level; the first item's price is paid for the bundle.
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (111, 10, 1, 10000, 2, 100, 100, 1, 1);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (112, 10, 3, 5, 2, 100, 100, 1, 1);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (113, 10, 501, 10, 2, 300, 300, 1, 3);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (114, 10, 6, 3, 2, 300, 300, 1, 3);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (115, 10, 502, 10, 2, 500, 500, 1, 5);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (116, 10, 810, 2, 2, 500, 500, 1, 5);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (117, 10, 811, 2, 2, 800, 800, 1, 6);

-- Money-spend tiers (money spent during the activity).
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (121, 12, 2, 60, 0, 6, 1, 1, 1);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (122, 12, 1, 5000, 0, 6, 1, 1, 1);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (123, 12, 2, 200, 0, 30, 30, 1, 2);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (124, 12, 501, 10, 0, 30, 30, 1, 2);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (125, 12, 811, 1, 0, 98, 98, 1, 3);

-- Diamond-spend tiers (diamonds spent).
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (131, 13, 1, 10000, 0, 500, 500, 1, 1);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (132, 13, 3, 5, 0, 500, 500, 1, 1);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (133, 13, 810, 1, 0, 2000, 2000, 1, 2);

-- The daily recharge gift (type 1, taken once a day).
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (141, 14, 2, 50, 0, 0, 0, 1, 1);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (142, 14, 1, 3000, 0, 0, 0, 1, 1);

-- The first-recharge reward.
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (161, 16, 2, 200, 0, 0, 0, 1, 1);
