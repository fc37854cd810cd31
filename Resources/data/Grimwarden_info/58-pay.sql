-- The gift chains offered for an object the player does not hold yet: one purchase kind per
-- chain (1 the weapons, 2 the wingmen, 3 the skins, 4 a single weapon), whose "giftId" is the
-- chain's first bag and the switch of the pack. Each bag names the bag offered instead once its
-- object is owned ("check_next", 0 ends the chain).

INSERT INTO "PayInfo" ("id", "payType", "type", "payMark", "priceMark", "giftId", "priceRmb", "priceDollar") VALUES (12, 1, 1, 'weapon_chain', '$2.99', 1101, 18, 2.99);
INSERT INTO "PayInfo" ("id", "payType", "type", "payMark", "priceMark", "giftId", "priceRmb", "priceDollar") VALUES (13, 2, 1, 'wingman_chain', '$2.99', 1201, 18, 2.99);
INSERT INTO "PayInfo" ("id", "payType", "type", "payMark", "priceMark", "giftId", "priceRmb", "priceDollar") VALUES (14, 3, 1, 'skin_chain', '$4.99', 1301, 30, 4.99);
INSERT INTO "PayInfo" ("id", "payType", "type", "payMark", "priceMark", "giftId", "priceRmb", "priceDollar") VALUES (15, 4, 1, 'weapon_single', '$1.99', 1401, 12, 1.99);

-- The switches of the four chains, on.
INSERT INTO "SwitchsInfo" ("id", "switchs", "type", "name") VALUES (1101, '1', 4, 'weapon gift chain');
INSERT INTO "SwitchsInfo" ("id", "switchs", "type", "name") VALUES (1201, '1', 4, 'wingman gift chain');
INSERT INTO "SwitchsInfo" ("id", "switchs", "type", "name") VALUES (1301, '1', 4, 'skin gift chain');
INSERT INTO "SwitchsInfo" ("id", "switchs", "type", "name") VALUES (1401, '1', 4, 'single weapon gift');

-- The bags: the pistol 10, the rifle 11 and the assault rifle 110; the wingman kinds 30 and
-- 33; the skin families 111 and 112; the knife 211 alone.
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (1101, 6101, 'WEAPON_CHAIN_10', 10, 1, 13, 1102, 0);
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (1102, 6102, 'WEAPON_CHAIN_11', 11, 1, 14, 1103, 0);
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (1103, 6004, 'WEAPON_CHAIN_110', 110, 1, 12, 0, 0);
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (1201, 6201, 'WINGMAN_CHAIN_301', 301, 1, 15, 1202, 0);
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (1202, 6202, 'WINGMAN_CHAIN_330', 330, 1, 16, 0, 0);
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (1301, 6301, 'SKIN_CHAIN_1110', 1110, 1, 17, 1302, 0);
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (1302, 6302, 'SKIN_CHAIN_1120', 1120, 1, 18, 0, 0);
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (1401, 6401, 'WEAPON_SINGLE_211', 211, 1, 19, 0, 0);

-- Their packs: the object, with gold or diamonds.
INSERT INTO "GiftBagInfo" ("id", "title", "billing_id", "timeline", "priceRmb", "priceDollar", "originNumRmb", "originNumDollar", "desc1", "desc2", "path", "ismedel", "medel_need", "addVip", "zhekou", "priceMark", "item1", "item2", "item3", "item4", "item5", "item6", "item7") VALUES (6101, 5, 13, 5, 18, 2.99, 60, 9.99, 'CHAIN_PISTOL_DESC_1', 'CHAIN_PISTOL_DESC_2', 'ui/giftpack/chain_pistol_CH.png', 0, 180, 30, 30, '$2.99', 20, 1, 0, 0, 0, 0, 0);
INSERT INTO "GiftBagInfo" ("id", "title", "billing_id", "timeline", "priceRmb", "priceDollar", "originNumRmb", "originNumDollar", "desc1", "desc2", "path", "ismedel", "medel_need", "addVip", "zhekou", "priceMark", "item1", "item2", "item3", "item4", "item5", "item6", "item7") VALUES (6102, 6, 14, 6, 18, 2.99, 60, 9.99, 'CHAIN_RIFLE_DESC_1', 'CHAIN_RIFLE_DESC_2', 'ui/giftpack/chain_rifle_CH.png', 0, 180, 30, 30, '$2.99', 21, 1, 0, 0, 0, 0, 0);
INSERT INTO "GiftBagInfo" ("id", "title", "billing_id", "timeline", "priceRmb", "priceDollar", "originNumRmb", "originNumDollar", "desc1", "desc2", "path", "ismedel", "medel_need", "addVip", "zhekou", "priceMark", "item1", "item2", "item3", "item4", "item5", "item6", "item7") VALUES (6201, 7, 15, 7, 18, 2.99, 60, 9.99, 'CHAIN_WINGMAN_30_DESC_1', 'CHAIN_WINGMAN_30_DESC_2', 'ui/giftpack/chain_wingman_30_CH.png', 0, 180, 30, 30, '$2.99', 22, 2, 0, 0, 0, 0, 0);
INSERT INTO "GiftBagInfo" ("id", "title", "billing_id", "timeline", "priceRmb", "priceDollar", "originNumRmb", "originNumDollar", "desc1", "desc2", "path", "ismedel", "medel_need", "addVip", "zhekou", "priceMark", "item1", "item2", "item3", "item4", "item5", "item6", "item7") VALUES (6202, 8, 16, 8, 18, 2.99, 60, 9.99, 'CHAIN_WINGMAN_33_DESC_1', 'CHAIN_WINGMAN_33_DESC_2', 'ui/giftpack/chain_wingman_33_CH.png', 0, 180, 30, 30, '$2.99', 23, 2, 0, 0, 0, 0, 0);
INSERT INTO "GiftBagInfo" ("id", "title", "billing_id", "timeline", "priceRmb", "priceDollar", "originNumRmb", "originNumDollar", "desc1", "desc2", "path", "ismedel", "medel_need", "addVip", "zhekou", "priceMark", "item1", "item2", "item3", "item4", "item5", "item6", "item7") VALUES (6301, 9, 17, 9, 30, 4.99, 98, 14.99, 'CHAIN_SKIN_111_DESC_1', 'CHAIN_SKIN_111_DESC_2', 'ui/giftpack/chain_skin_111_CH.png', 0, 300, 50, 30, '$4.99', 24, 1, 0, 0, 0, 0, 0);
INSERT INTO "GiftBagInfo" ("id", "title", "billing_id", "timeline", "priceRmb", "priceDollar", "originNumRmb", "originNumDollar", "desc1", "desc2", "path", "ismedel", "medel_need", "addVip", "zhekou", "priceMark", "item1", "item2", "item3", "item4", "item5", "item6", "item7") VALUES (6302, 10, 18, 10, 30, 4.99, 98, 14.99, 'CHAIN_SKIN_112_DESC_1', 'CHAIN_SKIN_112_DESC_2', 'ui/giftpack/chain_skin_112_CH.png', 0, 300, 50, 30, '$4.99', 25, 1, 0, 0, 0, 0, 0);
INSERT INTO "GiftBagInfo" ("id", "title", "billing_id", "timeline", "priceRmb", "priceDollar", "originNumRmb", "originNumDollar", "desc1", "desc2", "path", "ismedel", "medel_need", "addVip", "zhekou", "priceMark", "item1", "item2", "item3", "item4", "item5", "item6", "item7") VALUES (6401, 11, 19, 11, 12, 1.99, 40, 5.99, 'SINGLE_KNIFE_DESC_1', 'SINGLE_KNIFE_DESC_2', 'ui/giftpack/single_knife_CH.png', 0, 120, 20, 30, '$1.99', 9, 2, 0, 0, 0, 0, 0);

INSERT INTO "GiftBagItemsInfo" ("id", "type", "item_id", "number", "dec", "image_path", "iseffect") VALUES (20, 4, 10, 1, 'GUN_10', 'ui/weapon/gun_10.png', 1);
INSERT INTO "GiftBagItemsInfo" ("id", "type", "item_id", "number", "dec", "image_path", "iseffect") VALUES (21, 4, 11, 1, 'GUN_11', 'ui/weapon/gun_11.png', 1);
INSERT INTO "GiftBagItemsInfo" ("id", "type", "item_id", "number", "dec", "image_path", "iseffect") VALUES (22, 5, 301, 1, 'WINGMAN_301', 'ui/wingman/wingman_301.png', 1);
INSERT INTO "GiftBagItemsInfo" ("id", "type", "item_id", "number", "dec", "image_path", "iseffect") VALUES (23, 5, 330, 1, 'WINGMAN_330', 'ui/wingman/wingman_330.png', 1);
INSERT INTO "GiftBagItemsInfo" ("id", "type", "item_id", "number", "dec", "image_path", "iseffect") VALUES (24, 6, 1110, 1, 'SKIN_1110', 'ui/skin/skin_1110.png', 1);
INSERT INTO "GiftBagItemsInfo" ("id", "type", "item_id", "number", "dec", "image_path", "iseffect") VALUES (25, 6, 1120, 1, 'SKIN_1120', 'ui/skin/skin_1120.png', 1);
