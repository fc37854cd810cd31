-- The shop (type 1 gold for diamonds, type 2 diamonds for money), the purchase kinds, the month
-- cards, gift packs with their entries, the packs offered for a weapon, the rotating market,
-- exchange counts and the goods catalogue. Prices: "CN"/"Rmb" columns for language 1, the
-- others for every other language; "morvek" is the channel build's second billing id.

INSERT INTO "ShopInfo" ("id", "type", "desc", "moreAddCN", "moreAddEN", "usenumCN", "usenumEN", "priceCN", "priceEN", "SDKid", "morvek", "priceMark") VALUES (1, 1, 'SHOP_BONUS', 0, 0, 10000, 10000, 100, 100, 0, 0, '100');
INSERT INTO "ShopInfo" ("id", "type", "desc", "moreAddCN", "moreAddEN", "usenumCN", "usenumEN", "priceCN", "priceEN", "SDKid", "morvek", "priceMark") VALUES (2, 1, 'SHOP_BONUS', 5000, 4000, 50000, 50000, 450, 450, 0, 0, '450');
INSERT INTO "ShopInfo" ("id", "type", "desc", "moreAddCN", "moreAddEN", "usenumCN", "usenumEN", "priceCN", "priceEN", "SDKid", "morvek", "priceMark") VALUES (3, 1, 'SHOP_BONUS', 15000, 12000, 100000, 100000, 800, 800, 0, 0, '800');
INSERT INTO "ShopInfo" ("id", "type", "desc", "moreAddCN", "moreAddEN", "usenumCN", "usenumEN", "priceCN", "priceEN", "SDKid", "morvek", "priceMark") VALUES (5, 2, 'SHOP_BONUS', 0, 0, 60, 50, 6, 0.99, 5, 105, '$0.99');
INSERT INTO "ShopInfo" ("id", "type", "desc", "moreAddCN", "moreAddEN", "usenumCN", "usenumEN", "priceCN", "priceEN", "SDKid", "morvek", "priceMark") VALUES (6, 2, 'SHOP_BONUS', 30, 25, 300, 250, 30, 4.99, 6, 106, '$4.99');
INSERT INTO "ShopInfo" ("id", "type", "desc", "moreAddCN", "moreAddEN", "usenumCN", "usenumEN", "priceCN", "priceEN", "SDKid", "morvek", "priceMark") VALUES (7, 2, 'SHOP_BONUS', 80, 60, 680, 550, 68, 9.99, 7, 107, '$9.99');
INSERT INTO "ShopInfo" ("id", "type", "desc", "moreAddCN", "moreAddEN", "usenumCN", "usenumEN", "priceCN", "priceEN", "SDKid", "morvek", "priceMark") VALUES (8, 2, 'SHOP_BONUS', 300, 220, 1980, 1500, 198, 29.99, 8, 108, '$29.99');

-- Diamond packs (kinds 5 to 8, 20, 21 by position on the page: "type" is the ShopInfo offer),
-- month cards (16, 15),
-- gift packs (kind 10 the newbie pack, 11 the value pack, 12 the assault rifle's pack).
INSERT INTO "PayInfo" ("id", "payType", "type", "payMark", "priceMark", "giftId", "priceRmb", "priceDollar") VALUES (1, 5, 5, 'diamond_60', '$0.99', 0, 6, 0.99);
INSERT INTO "PayInfo" ("id", "payType", "type", "payMark", "priceMark", "giftId", "priceRmb", "priceDollar") VALUES (2, 6, 6, 'diamond_300', '$4.99', 0, 30, 4.99);
INSERT INTO "PayInfo" ("id", "payType", "type", "payMark", "priceMark", "giftId", "priceRmb", "priceDollar") VALUES (3, 7, 7, 'diamond_680', '$9.99', 0, 68, 9.99);
INSERT INTO "PayInfo" ("id", "payType", "type", "payMark", "priceMark", "giftId", "priceRmb", "priceDollar") VALUES (4, 8, 8, 'diamond_1980', '$29.99', 0, 198, 29.99);
INSERT INTO "PayInfo" ("id", "payType", "type", "payMark", "priceMark", "giftId", "priceRmb", "priceDollar") VALUES (5, 20, 20, 'diamond_3280', '$49.99', 0, 328, 49.99);
INSERT INTO "PayInfo" ("id", "payType", "type", "payMark", "priceMark", "giftId", "priceRmb", "priceDollar") VALUES (6, 21, 21, 'diamond_6480', '$99.99', 0, 648, 99.99);
INSERT INTO "PayInfo" ("id", "payType", "type", "payMark", "priceMark", "giftId", "priceRmb", "priceDollar") VALUES (7, 16, 16, 'month_card_1', '$4.99', 0, 30, 4.99);
INSERT INTO "PayInfo" ("id", "payType", "type", "payMark", "priceMark", "giftId", "priceRmb", "priceDollar") VALUES (8, 15, 15, 'month_card_2', '$9.99', 0, 68, 9.99);
INSERT INTO "PayInfo" ("id", "payType", "type", "payMark", "priceMark", "giftId", "priceRmb", "priceDollar") VALUES (9, 10, 1, 'newbie_pack', '$0.99', 5001, 1, 0.99);
INSERT INTO "PayInfo" ("id", "payType", "type", "payMark", "priceMark", "giftId", "priceRmb", "priceDollar") VALUES (10, 11, 1, 'value_pack', '$1.99', 5002, 12, 1.99);
INSERT INTO "PayInfo" ("id", "payType", "type", "payMark", "priceMark", "giftId", "priceRmb", "priceDollar") VALUES (11, 12, 1, 'weapon_pack_110', '$2.99', 10, 18, 2.99);

INSERT INTO "CardInfo" ("id", "type", "diamond", "money", "itemId", "itemCount", "SDKid", "GainNumCN", "GainNumEN", "totleDay", "morvek") VALUES (1, 16, 100, 2000, 3, 1, 16, 300, 250, 30, 116);
INSERT INTO "CardInfo" ("id", "type", "diamond", "money", "itemId", "itemCount", "SDKid", "GainNumCN", "GainNumEN", "totleDay", "morvek") VALUES (2, 15, 200, 5000, 4, 1, 15, 680, 550, 30, 115);

-- Gift packs: "item1" to "item7" are GiftBagItemsInfo entries, 0 an empty slot.
INSERT INTO "GiftBagInfo" ("id", "title", "billing_id", "timeline", "priceRmb", "priceDollar", "originNumRmb", "originNumDollar", "desc1", "desc2", "path", "ismedel", "medel_need", "addVip", "zhekou", "priceMark", "item1", "item2", "item3", "item4", "item5", "item6", "item7") VALUES (6002, 1, 10, 1, 1, 0.99, 10, 9.99, 'NEWBIE_DESC_1', 'NEWBIE_DESC_2', 'ui/giftpack/newbie_CH.png', 0, 60, 10, 90, '$0.99', 1, 2, 3, 0, 0, 0, 0);
INSERT INTO "GiftBagInfo" ("id", "title", "billing_id", "timeline", "priceRmb", "priceDollar", "originNumRmb", "originNumDollar", "desc1", "desc2", "path", "ismedel", "medel_need", "addVip", "zhekou", "priceMark", "item1", "item2", "item3", "item4", "item5", "item6", "item7") VALUES (6003, 2, 11, 2, 12, 1.99, 60, 19.99, 'VALUE_DESC_1', 'VALUE_DESC_2', 'ui/giftpack/value_CH.png', 1, 120, 20, 80, '$1.99', 4, 5, 6, 7, 0, 0, 0);
INSERT INTO "GiftBagInfo" ("id", "title", "billing_id", "timeline", "priceRmb", "priceDollar", "originNumRmb", "originNumDollar", "desc1", "desc2", "path", "ismedel", "medel_need", "addVip", "zhekou", "priceMark", "item1", "item2", "item3", "item4", "item5", "item6", "item7") VALUES (6004, 3, 12, 3, 18, 2.99, 98, 29.99, 'WEAPON_DESC_1', 'WEAPON_DESC_2', 'ui/giftpack/weapon_CH.png', 0, 180, 30, 70, '$2.99', 8, 1, 2, 3, 4, 5, 6);
INSERT INTO "GiftBagInfo" ("id", "title", "billing_id", "timeline", "priceRmb", "priceDollar", "originNumRmb", "originNumDollar", "desc1", "desc2", "path", "ismedel", "medel_need", "addVip", "zhekou", "priceMark", "item1", "item2", "item3", "item4", "item5", "item6", "item7") VALUES (6005, 4, 0, 4, 0, 0, 0, 0, 'TRY_DESC_1', 'TRY_DESC_2', 'ui/giftpack/try_CH.png', 1, 50, 0, 100, '', 9, 0, 0, 0, 0, 0, 0);

INSERT INTO "GiftBagItemsInfo" ("id", "type", "item_id", "number", "dec", "image_path", "iseffect") VALUES (1, 1, 1, 20000, 'GOODS_GOLD', 'ui/giftpack/icon_gold.png', 0);
INSERT INTO "GiftBagItemsInfo" ("id", "type", "item_id", "number", "dec", "image_path", "iseffect") VALUES (2, 1, 2, 100, 'GOODS_DIAMOND', 'ui/giftpack/icon_diamond.png', 1);
INSERT INTO "GiftBagItemsInfo" ("id", "type", "item_id", "number", "dec", "image_path", "iseffect") VALUES (3, 2, 3, 5, 'GOODS_GRENADE', 'ui/props/prop_10001.png', 0);
INSERT INTO "GiftBagItemsInfo" ("id", "type", "item_id", "number", "dec", "image_path", "iseffect") VALUES (4, 2, 4, 5, 'GOODS_BLOODBAG', 'ui/props/prop_10002.png', 0);
INSERT INTO "GiftBagItemsInfo" ("id", "type", "item_id", "number", "dec", "image_path", "iseffect") VALUES (5, 2, 6, 3, 'GOODS_BIGSKILL', 'ui/props/prop_10003.png', 1);
INSERT INTO "GiftBagItemsInfo" ("id", "type", "item_id", "number", "dec", "image_path", "iseffect") VALUES (6, 3, 501, 10, 'GOODS_STONE_1', 'ui/props/stone_0.png', 0);
INSERT INTO "GiftBagItemsInfo" ("id", "type", "item_id", "number", "dec", "image_path", "iseffect") VALUES (7, 3, 7, 20, 'WINGMAN_DEBRIS', 'ui/props/wingman_debris.png', 0);
INSERT INTO "GiftBagItemsInfo" ("id", "type", "item_id", "number", "dec", "image_path", "iseffect") VALUES (8, 4, 110, 1, 'GUN_110', 'ui/weapon/gun_110.png', 1);
INSERT INTO "GiftBagItemsInfo" ("id", "type", "item_id", "number", "dec", "image_path", "iseffect") VALUES (9, 4, 211, 1, 'KNIFE_211', 'ui/weapon/knife_211.png', 1);

-- Packs offered for an object: below 5000 on the upgrade dialog, 9001 to 9999 the try-outs.
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (10, 6004, 'WEAPON_PACK_110', 110, 1, 12, 0, 212);
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (5001, 6002, 'NEWBIE_PACK', 0, 1, 10, 0, 210);
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (5002, 6003, 'VALUE_PACK', 0, 1, 11, 5001, 211);
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (9001, 6005, 'TRY_KNIFE_211', 211, 1, 0, 0, 0);

-- The market pool: one random row of each slot 1 to 14 is on offer; price type 1 is diamonds,
-- 2 gold.
INSERT INTO "RandMarketInfo" ("id", "itemId", "count", "price", "priceType", "type") VALUES (1, 3, 2, 20, 1, 1);
INSERT INTO "RandMarketInfo" ("id", "itemId", "count", "price", "priceType", "type") VALUES (2, 3, 5, 900, 2, 1);
INSERT INTO "RandMarketInfo" ("id", "itemId", "count", "price", "priceType", "type") VALUES (3, 4, 2, 20, 1, 2);
INSERT INTO "RandMarketInfo" ("id", "itemId", "count", "price", "priceType", "type") VALUES (4, 4, 5, 900, 2, 2);
INSERT INTO "RandMarketInfo" ("id", "itemId", "count", "price", "priceType", "type") VALUES (5, 501, 5, 30, 1, 3);
INSERT INTO "RandMarketInfo" ("id", "itemId", "count", "price", "priceType", "type") VALUES (6, 502, 3, 50, 1, 4);
INSERT INTO "RandMarketInfo" ("id", "itemId", "count", "price", "priceType", "type") VALUES (7, 701, 2, 2000, 2, 5);
INSERT INTO "RandMarketInfo" ("id", "itemId", "count", "price", "priceType", "type") VALUES (8, 6, 1, 40, 1, 6);
INSERT INTO "RandMarketInfo" ("id", "itemId", "count", "price", "priceType", "type") VALUES (9, 7, 5, 1500, 2, 7);
INSERT INTO "RandMarketInfo" ("id", "itemId", "count", "price", "priceType", "type") VALUES (10, 1, 10000, 50, 1, 8);
INSERT INTO "RandMarketInfo" ("id", "itemId", "count", "price", "priceType", "type") VALUES (11, 503, 2, 80, 1, 9);
INSERT INTO "RandMarketInfo" ("id", "itemId", "count", "price", "priceType", "type") VALUES (12, 702, 2, 2500, 2, 10);
INSERT INTO "RandMarketInfo" ("id", "itemId", "count", "price", "priceType", "type") VALUES (13, 5, 1, 30, 1, 11);
INSERT INTO "RandMarketInfo" ("id", "itemId", "count", "price", "priceType", "type") VALUES (14, 802, 3, 20, 1, 12);
INSERT INTO "RandMarketInfo" ("id", "itemId", "count", "price", "priceType", "type") VALUES (15, 504, 1, 120, 1, 13);
INSERT INTO "RandMarketInfo" ("id", "itemId", "count", "price", "priceType", "type") VALUES (16, 703, 1, 3000, 2, 14);

INSERT INTO "DuihuanInfo" ("id", "num") VALUES (1, '5');
INSERT INTO "DuihuanInfo" ("id", "num") VALUES (2, '10');

-- The goods catalogue by goods id. Goods types: 1 currencies, 2 items (battle items, stones,
-- pieces, chips, coupons, treasure boxes), 3 knives, 4 guns, 5 wingmen, 8 skins; the news
-- banner, the sign-in sparkle and the lobby's prize of tomorrow tell weapons and wingmen by them.
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (1, 'GOODS_GOLD', 0, 0, 1, 'ui/common/icon_gold_2.png', 'GOODS_GOLD', 0, 1);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (2, 'GOODS_DIAMOND', 0, 0, 1, 'ui/common/icon_diamond.png', 'GOODS_DIAMOND', 0, 1);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (3, 'GOODS_GRENADE', 1, 10, 2, 'ui/props/prop_10001.png', 'GOODS_GRENADE', 0, 1);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (4, 'GOODS_BLOODBAG', 1, 10, 2, 'ui/props/prop_10002.png', 'GOODS_BLOODBAG', 0, 1);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (5, 'GOODS_ARMOR', 1, 10, 2, 'ui/props/prop_10004.png', 'GOODS_ARMOR', 300, 1);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (6, 'GOODS_BIGSKILL', 1, 20, 2, 'ui/props/prop_10003.png', 'GOODS_BIGSKILL', 0, 2);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (7, 'WINGMAN_DEBRIS', 1, 5, 2, 'ui/props/wingman_debris.png', 'WINGMAN_DEBRIS', 0, 2);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (501, 'GOODS_STONE_1', 1, 5, 2, 'ui/props/stone_0.png', 'GOODS_STONE_1', 0, 3);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (502, 'GOODS_STONE_2', 1, 15, 2, 'ui/props/stone_1.png', 'GOODS_STONE_2', 0, 4);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (701, 'PIECE_1', 1, 10, 2, 'ui/props/piece_1.png', 'PIECE_1', 0, 4);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (702, 'PIECE_2', 1, 20, 2, 'ui/props/piece_2.png', 'PIECE_2', 0, 5);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (802, 'LUCKY_POINT', 1, 5, 2, 'ui/props/lucky.png', 'LUCKY_POINT', 0, 1);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (803, 'ACTIVITY_DAY', 0, 0, 2, 'ui/props/activity_day.png', 'ACTIVITY_DAY', 0, 1);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (804, 'ACTIVITY_WEEK', 0, 0, 2, 'ui/props/activity_week.png', 'ACTIVITY_WEEK', 0, 1);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (810, 'BOX_1', 1, 0, 2, 'ui/treasure/box_1.png', 'BOX_1', 0, 2);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (813, 'BOX_4', 1, 0, 2, 'ui/treasure/box_4.png', 'BOX_4', 0, 5);
