-- The endless mode's score rewards: each row names the score it needs, its gift bag (a
-- TriggerGiftBagInfo id) and the text the reward row and the news banner show (a text key, or
-- the text itself when no key has it); the claim of a reward is kept under the save key
-- "ENDLESSREWARD<bag id - 2000>", so the bags take ids from 2001 to 2006 (the weekly season
-- reset clears those six keys).
INSERT INTO "EndlessRewardInfo" ("id", "score", "trigger_id", "desc") VALUES (1, 1000, 2001, 'Endless score 1000');
INSERT INTO "EndlessRewardInfo" ("id", "score", "trigger_id", "desc") VALUES (2, 5000, 2002, 'Endless score 5000');
INSERT INTO "EndlessRewardInfo" ("id", "score", "trigger_id", "desc") VALUES (3, 20000, 2003, 'Endless score 20000');

INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (2001, 6451, 'Endless score 1000', 0, 0, 0, 0, 0);
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (2002, 6452, 'Endless score 5000', 0, 0, 0, 0, 0);
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (2003, 6453, 'Endless score 20000', 0, 0, 0, 0, 0);

-- The bags' goods: gold, diamonds and grenades, more for the higher scores.
INSERT INTO "GiftBagInfo" ("id", "title", "billing_id", "timeline", "priceRmb", "priceDollar", "originNumRmb", "originNumDollar", "desc1", "desc2", "path", "ismedel", "medel_need", "addVip", "zhekou", "priceMark", "item1", "item2", "item3", "item4", "item5", "item6", "item7") VALUES (6451, 0, 0, 0, 0, 0, 0, 0, 'Endless score 1000', '', '', 0, 0, 0, 0, '', 4501, 4502, 0, 0, 0, 0, 0);
INSERT INTO "GiftBagInfo" ("id", "title", "billing_id", "timeline", "priceRmb", "priceDollar", "originNumRmb", "originNumDollar", "desc1", "desc2", "path", "ismedel", "medel_need", "addVip", "zhekou", "priceMark", "item1", "item2", "item3", "item4", "item5", "item6", "item7") VALUES (6452, 0, 0, 0, 0, 0, 0, 0, 'Endless score 5000', '', '', 0, 0, 0, 0, '', 4503, 4504, 4505, 0, 0, 0, 0);
INSERT INTO "GiftBagInfo" ("id", "title", "billing_id", "timeline", "priceRmb", "priceDollar", "originNumRmb", "originNumDollar", "desc1", "desc2", "path", "ismedel", "medel_need", "addVip", "zhekou", "priceMark", "item1", "item2", "item3", "item4", "item5", "item6", "item7") VALUES (6453, 0, 0, 0, 0, 0, 0, 0, 'Endless score 20000', '', '', 0, 0, 0, 0, '', 4506, 4507, 4508, 0, 0, 0, 0);
INSERT INTO "GiftBagItemsInfo" ("id", "type", "item_id", "number", "dec", "image_path", "iseffect") VALUES (4501, 1, 1, 2000, 'GOODS_GOLD', 'ui/common/icon_gold_2.png', 0);
INSERT INTO "GiftBagItemsInfo" ("id", "type", "item_id", "number", "dec", "image_path", "iseffect") VALUES (4502, 2, 3, 2, 'GOODS_GRENADE', 'ui/props/prop_10001.png', 0);
INSERT INTO "GiftBagItemsInfo" ("id", "type", "item_id", "number", "dec", "image_path", "iseffect") VALUES (4503, 1, 1, 5000, 'GOODS_GOLD', 'ui/common/icon_gold_2.png', 0);
INSERT INTO "GiftBagItemsInfo" ("id", "type", "item_id", "number", "dec", "image_path", "iseffect") VALUES (4504, 1, 2, 20, 'GOODS_DIAMOND', 'ui/common/icon_diamond.png', 0);
INSERT INTO "GiftBagItemsInfo" ("id", "type", "item_id", "number", "dec", "image_path", "iseffect") VALUES (4505, 2, 3, 3, 'GOODS_GRENADE', 'ui/props/prop_10001.png', 0);
INSERT INTO "GiftBagItemsInfo" ("id", "type", "item_id", "number", "dec", "image_path", "iseffect") VALUES (4506, 1, 1, 10000, 'GOODS_GOLD', 'ui/common/icon_gold_2.png', 0);
INSERT INTO "GiftBagItemsInfo" ("id", "type", "item_id", "number", "dec", "image_path", "iseffect") VALUES (4507, 1, 2, 50, 'GOODS_DIAMOND', 'ui/common/icon_diamond.png', 0);
INSERT INTO "GiftBagItemsInfo" ("id", "type", "item_id", "number", "dec", "image_path", "iseffect") VALUES (4508, 2, 3, 5, 'GOODS_GRENADE', 'ui/props/prop_10001.png', 0);

-- The texts of the reward rows' score and of the fight records.
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4505, 'endless_reward_score', '无尽积分达到%d', 'Sonsuz puanı %d', 'Reach an endless score of %d', 'エンドレススコア%d達成', 'Alcanza %d puntos sin fin');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4506, 'attack', '进攻', 'Saldırı', 'Attack', '攻撃', 'Ataque');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4507, 'defence', '防守', 'Savunma', 'Defence', '防衛', 'Defensa');
