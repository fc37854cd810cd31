-- Purchase kinds of the orders the store delivers on its own: 25 the gift offers named by the
-- order text 101 to 299, 26 the upgrade offers named by 301 to 399, 27 the pack that also takes
-- every online reward, 300 a diamond pack delivered by its own id.
INSERT INTO "PayInfo" ("id", "payType", "type", "payMark", "priceMark", "giftId", "priceRmb", "priceDollar") VALUES (25, 1, 0, 'order_gift', '$0.99', 5001, 6, 0.99);
INSERT INTO "PayInfo" ("id", "payType", "type", "payMark", "priceMark", "giftId", "priceRmb", "priceDollar") VALUES (26, 17, 1, 'order_upgrade', '$1.99', 0, 12, 1.99);
INSERT INTO "PayInfo" ("id", "payType", "type", "payMark", "priceMark", "giftId", "priceRmb", "priceDollar") VALUES (27, 19, 1, 'online_pack', '$0.99', 5001, 6, 0.99);
INSERT INTO "PayInfo" ("id", "payType", "type", "payMark", "priceMark", "giftId", "priceRmb", "priceDollar") VALUES (300, 6, 6, 'order_diamond_300', '$4.99', 0, 30, 4.99);

-- Offers found by the channel billing id ("morvek") that an order text carries.
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (7101, 6002, 'ORDER_PACK_101', 0, 0, 0, 0, 101);
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (7150, 6002, 'ORDER_PACK_150', 0, 0, 0, 0, 150);
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (7302, 0, 'ORDER_UPGRADE_302', 110, 0, 0, 0, 302);
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (7399, 0, 'ORDER_UPGRADE_399', 1125, 0, 0, 0, 399);
