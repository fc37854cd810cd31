-- The activity centre's offers beyond the first sample: the seven-day gifts of days 4 to 7 (a
-- week in all), VIP gift tiers for VIP levels 4, 7 and 8 (with those of levels 1, 3, 5 and 6, a
-- tier for every level from 3 to 8; the level-8 tier holds five goods, of which the page shows
-- four), and the texts of the VIP gift and exchange pages. Every goods here has a known
-- "medel_need", so that the VIP page's normal total can be checked by hand.
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (171, 6, 4, 3, 0, 0, 0, 1, 4);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (172, 6, 2, 150, 0, 0, 0, 1, 5);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (173, 6, 503, 5, 0, 0, 0, 1, 6);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (174, 6, 2, 300, 0, 0, 0, 1, 7);

INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (181, 10, 503, 5, 2, 200, 200, 1, 4);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (182, 10, 4, 5, 2, 200, 200, 1, 4);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (183, 10, 505, 5, 2, 600, 600, 1, 7);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (184, 10, 6, 5, 2, 600, 600, 1, 7);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (185, 10, 506, 3, 2, 1000, 1000, 1, 8);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (186, 10, 505, 3, 2, 1000, 1000, 1, 8);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (187, 10, 504, 3, 2, 1000, 1000, 1, 8);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (188, 10, 6, 5, 2, 1000, 1000, 1, 8);
INSERT INTO "NoticeItemInfo" ("id", "noticeType", "itemId", "itemNum", "needItemId", "needItemNumCN", "needItemNumEN", "exchangeNum", "type") VALUES (189, 10, 703, 10, 2, 1000, 1000, 1, 8);

INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5930, 'need_vip', 'VIP%d及以上可购买', 'VIP %d ve üstü alabilir', 'For VIP %d and above', 'VIP%d以上で購入可能', 'Para VIP %d o más');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5931, 'NOCOUNTACTIONNUM', '兑换所需的道具不足', 'Takas için yeterli eşyan yok', 'Not enough goods to exchange', '交換に必要なアイテムが足りません', 'No tienes suficientes objetos para canjear');
