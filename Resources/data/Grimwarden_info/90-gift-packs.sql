-- The gift-pack pages, their carousel and the newbie gift: the carousel's title pictures of
-- each purchase kind, the timed packs 13 and 14, the newbie gift's purchase kind 18, a pack
-- sold for diamonds, one priced 0, one discounted, the newbie rows (free and paid) with bags of
-- one to three goods, the free bags 6103 to 6105 that the newbie switch 2 and 3 give for the
-- bags 6003 to 6005, and the texts of the pages.

-- The carousel's title of each purchase kind ("payMark").
UPDATE "PayInfo" SET "payMark" = 'ui/giftpack/title_weapon_chain_CH.png' WHERE "id" = 12;
UPDATE "PayInfo" SET "payMark" = 'ui/giftpack/title_wingman_chain_CH.png' WHERE "id" = 13;
UPDATE "PayInfo" SET "payMark" = 'ui/giftpack/title_skin_chain_CH.png' WHERE "id" = 14;
UPDATE "PayInfo" SET "payMark" = 'ui/giftpack/title_weapon_single_CH.png' WHERE "id" = 15;
UPDATE "PayInfo" SET "payMark" = 'ui/giftpack/title_single_CH.png' WHERE "id" = 9;
UPDATE "PayInfo" SET "payMark" = 'ui/giftpack/title_timed_CH.png' WHERE "id" IN (10, 11, 27);
UPDATE "PayInfo" SET "payMark" = 'ui/giftpack/title_try_CH.png' WHERE "id" = 25;

-- The timed packs 13 (for diamonds) and 14 (priced 0), and the newbie gift's kind 18.
INSERT INTO "PayInfo" ("id", "payType", "type", "payMark", "priceMark", "giftId", "priceRmb", "priceDollar") VALUES (901, 13, 1, 'ui/giftpack/title_timed_CH.png', '', 9101, 0, 0);
INSERT INTO "PayInfo" ("id", "payType", "type", "payMark", "priceMark", "giftId", "priceRmb", "priceDollar") VALUES (902, 14, 1, 'ui/giftpack/title_timed_CH.png', '$0.00', 9102, 0, 0);
INSERT INTO "PayInfo" ("id", "payType", "type", "payMark", "priceMark", "giftId", "priceRmb", "priceDollar") VALUES (903, 18, 1, 'ui/giftpack/title_newbie_CH.png', '$0.99', 4002, 6, 0.99);

-- The offers: 9101 for 120 diamonds (billing id 0), 9102 priced 0, the newbie gifts 4001
-- (the lobby's free diamonds), 4002 (paid, two goods), 4003 (paid, the bag 6003 that the
-- newbie switch 2 and 3 give free as 6103), 4004 and 4005 (the bags 6004 and 6005, free as
-- 6104 and 6105).
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (9101, 9201, 'TIMED_DIAMONDS', 0, 1, 0, 0, 0);
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (9102, 9202, 'TIMED_ZERO', 0, 1, 23, 0, 0);
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (4001, 9203, 'NEWBIE_FREE_DIAMONDS', 0, 1, 0, 0, 0);
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (4002, 9204, 'NEWBIE_PAID', 0, 1, 24, 0, 0);
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (4003, 6003, 'NEWBIE_VALUE', 0, 1, 25, 0, 0);
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (4004, 6004, 'NEWBIE_WEAPON', 0, 1, 26, 0, 0);
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (4005, 6005, 'NEWBIE_TRY', 0, 1, 27, 0, 0);

-- The bags: three goods for 120 diamonds at half price, one priced 0, one to three goods for
-- the newbie gifts.
INSERT INTO "GiftBagInfo" ("id", "title", "billing_id", "timeline", "priceRmb", "priceDollar", "originNumRmb", "originNumDollar", "desc1", "desc2", "path", "ismedel", "medel_need", "addVip", "zhekou", "priceMark", "item1", "item2", "item3", "item4", "item5", "item6", "item7") VALUES (9201, 12, 0, 12, 6, 0.99, 12, 1.99, 'TIMED_DIAMONDS_DESC', '', 'ui/giftpack/timed_diamonds_CH.png', 1, 120, 0, 5, '$0.99', 1, 3, 4, 0, 0, 0, 0);
INSERT INTO "GiftBagInfo" ("id", "title", "billing_id", "timeline", "priceRmb", "priceDollar", "originNumRmb", "originNumDollar", "desc1", "desc2", "path", "ismedel", "medel_need", "addVip", "zhekou", "priceMark", "item1", "item2", "item3", "item4", "item5", "item6", "item7") VALUES (9202, 13, 23, 13, 0, 0, 6, 0.99, 'TIMED_ZERO_DESC', '', 'ui/giftpack/timed_zero_CH.png', 0, 0, 0, 10, '$0.00', 3, 0, 0, 0, 0, 0, 0);
INSERT INTO "GiftBagInfo" ("id", "title", "billing_id", "timeline", "priceRmb", "priceDollar", "originNumRmb", "originNumDollar", "desc1", "desc2", "path", "ismedel", "medel_need", "addVip", "zhekou", "priceMark", "item1", "item2", "item3", "item4", "item5", "item6", "item7") VALUES (9203, 14, 0, 14, 0, 0, 0, 0, 'NEWBIE_FREE_DESC', '', 'ui/giftpack/newbie_CH.png', 0, 0, 0, 10, '', 2, 0, 0, 0, 0, 0, 0);
INSERT INTO "GiftBagInfo" ("id", "title", "billing_id", "timeline", "priceRmb", "priceDollar", "originNumRmb", "originNumDollar", "desc1", "desc2", "path", "ismedel", "medel_need", "addVip", "zhekou", "priceMark", "item1", "item2", "item3", "item4", "item5", "item6", "item7") VALUES (9204, 15, 24, 15, 6, 0.99, 12, 1.99, 'NEWBIE_PAID_DESC', '', 'ui/giftpack/newbie_CH.png', 0, 0, 0, 5, '$0.99', 1, 2, 0, 0, 0, 0, 0);
INSERT INTO "GiftBagInfo" ("id", "title", "billing_id", "timeline", "priceRmb", "priceDollar", "originNumRmb", "originNumDollar", "desc1", "desc2", "path", "ismedel", "medel_need", "addVip", "zhekou", "priceMark", "item1", "item2", "item3", "item4", "item5", "item6", "item7") VALUES (6103, 16, 0, 16, 0, 0, 0, 0, 'NEWBIE_FREE_DESC', '', 'ui/giftpack/newbie_CH.png', 0, 0, 0, 10, '', 1, 3, 4, 0, 0, 0, 0);
INSERT INTO "GiftBagInfo" ("id", "title", "billing_id", "timeline", "priceRmb", "priceDollar", "originNumRmb", "originNumDollar", "desc1", "desc2", "path", "ismedel", "medel_need", "addVip", "zhekou", "priceMark", "item1", "item2", "item3", "item4", "item5", "item6", "item7") VALUES (6104, 17, 0, 17, 0, 0, 0, 0, 'NEWBIE_FREE_DESC', '', 'ui/giftpack/newbie_CH.png', 0, 0, 0, 10, '', 1, 2, 0, 0, 0, 0, 0);
INSERT INTO "GiftBagInfo" ("id", "title", "billing_id", "timeline", "priceRmb", "priceDollar", "originNumRmb", "originNumDollar", "desc1", "desc2", "path", "ismedel", "medel_need", "addVip", "zhekou", "priceMark", "item1", "item2", "item3", "item4", "item5", "item6", "item7") VALUES (6105, 18, 0, 18, 0, 0, 0, 0, 'NEWBIE_FREE_DESC', '', 'ui/giftpack/newbie_CH.png', 0, 0, 0, 10, '', 2, 0, 0, 0, 0, 0, 0);

-- The texts of the pages.
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9001, 'rmb_2f', '¥%.2f', '$%.2f', '$%.2f', '$%.2f', '$%.2f');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9002, 'GOUMAI', '购买成功', 'Satın alındı', 'Purchase complete', '購入しました', 'Compra realizada');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9003, 'CHAIN_PISTOL_DESC_1', '手枪礼包', 'Tabanca paketi', 'The pistol, with gold', 'ピストルパック', 'La pistola, con oro');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9004, 'CHAIN_RIFLE_DESC_1', '步枪礼包', 'Tüfek paketi', 'The rifle, with gold', 'ライフルパック', 'El rifle, con oro');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9005, 'CHAIN_WINGMAN_30_DESC_1', '僚机礼包', 'Kanat paketi', 'A wingman at your side', '僚機パック', 'Un escolta a tu lado');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9006, 'CHAIN_SKIN_111_DESC_1', '皮肤礼包', 'Kostüm paketi', 'A new look for the hero', 'スキンパック', 'Un nuevo aspecto');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9007, 'SINGLE_KNIFE_DESC_1', '匕首礼包', 'Bıçak paketi', 'The knife alone', 'ナイフパック', 'Solo el cuchillo');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9008, 'NEWBIE_DESC_1', '新手礼包', 'Acemi paketi', 'Gold, diamonds and grenades', '新人パック', 'Oro, diamantes y granadas');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9009, 'VALUE_DESC_1', '超值礼包', 'Değer paketi', 'Four goods for one price', 'お得パック', 'Cuatro por un precio');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9010, 'TIMED_DIAMONDS_DESC', '限时钻石礼包', 'Süreli paket', 'Only this minute, for diamonds', '期間限定', 'Solo este minuto');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9011, 'TIMED_ZERO_DESC', '限时礼包', 'Süreli paket', 'Only this minute', '期間限定', 'Solo este minuto');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9012, 'NEWBIE_FREE_DESC', '免费礼包', 'Ücretsiz paket', 'Free for newcomers', '無料パック', 'Gratis para novatos');

-- A chain's bag grants its object on top of its goods ("weaponid"): the object is not one of
-- its goods as well, or a second copy would turn into pieces at once.
UPDATE "GiftBagInfo" SET "item1" = "item2", "item2" = 0 WHERE "id" IN (6101, 6102, 6201, 6202, 6301, 6302, 6401);
