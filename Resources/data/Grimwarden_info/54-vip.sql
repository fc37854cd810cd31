-- VIP levels 4 to 6 (levels 1 to 3 are with the other progression tables), the bonuses of
-- every level (2 strengthening, 4 the battle role, 5 gold pick-ups, 6 VIP-boss challenges a
-- day times 100), the stone fusions of stones 504 to 506 and more strengthening steps.

INSERT INTO "VipInfo" ("id", "viplvl", "vipZdl", "needCN", "needEN", "desc", "rewords1", "rewords1Count", "rewords1url", "rewords2", "rewords2Count", "rewords2url", "rewords3", "rewords3Count", "rewords3url", "rewords4", "rewords4Count", "rewords4url") VALUES (4, 4, 300, 498, 80, 'VIP_4', 2, 300, 'ui/vip/diamond.png', 1, 30000, 'ui/vip/gold.png', 503, 5, 'ui/vip/stone.png', 0, 0, '');
INSERT INTO "VipInfo" ("id", "viplvl", "vipZdl", "needCN", "needEN", "desc", "rewords1", "rewords1Count", "rewords1url", "rewords2", "rewords2Count", "rewords2url", "rewords3", "rewords3Count", "rewords3url", "rewords4", "rewords4Count", "rewords4url") VALUES (5, 5, 450, 998, 150, 'VIP_5', 2, 500, 'ui/vip/diamond.png', 1, 50000, 'ui/vip/gold.png', 504, 5, 'ui/vip/stone.png', 812, 1, 'ui/vip/box.png');
INSERT INTO "VipInfo" ("id", "viplvl", "vipZdl", "needCN", "needEN", "desc", "rewords1", "rewords1Count", "rewords1url", "rewords2", "rewords2Count", "rewords2url", "rewords3", "rewords3Count", "rewords3url", "rewords4", "rewords4Count", "rewords4url") VALUES (6, 6, 600, 1998, 300, 'VIP_6', 2, 1000, 'ui/vip/diamond.png', 1, 100000, 'ui/vip/gold.png', 505, 5, 'ui/vip/stone.png', 813, 1, 'ui/vip/box.png');

INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (1, 1, 2, 2);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (2, 1, 4, 1);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (3, 1, 5, 5);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (4, 1, 6, 100);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (5, 2, 2, 4);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (6, 2, 4, 1);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (7, 2, 5, 10);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (8, 2, 6, 200);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (9, 3, 2, 6);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (10, 3, 4, 2);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (11, 3, 5, 15);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (12, 3, 6, 250);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (13, 4, 2, 8);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (14, 4, 4, 2);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (15, 4, 5, 20);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (16, 4, 6, 300);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (17, 5, 2, 10);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (18, 5, 4, 3);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (19, 5, 5, 25);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (20, 5, 6, 400);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (21, 6, 2, 12);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (22, 6, 4, 3);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (23, 6, 5, 30);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (24, 6, 6, 500);

INSERT INTO "StoneComposeInfo" ("id", "number", "money", "des", "color") VALUES (3, 3, 6000, 'GOODS_STONE_4', 'a020f0');
INSERT INTO "StoneComposeInfo" ("id", "number", "money", "des", "color") VALUES (4, 4, 10000, 'GOODS_STONE_5', 'ff8000');
INSERT INTO "StoneComposeInfo" ("id", "number", "money", "des", "color") VALUES (5, 5, 20000, 'GOODS_STONE_6', 'ff0000');

INSERT INTO "StrengthenInfo" ("id", "weaponId", "ssLevel", "ssAtt", "ssMoney", "ssNumber", "ssDiamond", "ssChance", "ssMinRePer", "ssMaxRePer") VALUES (6, 110, 3, 26, 8000, 6, 20, 50, 30, 60);
INSERT INTO "StrengthenInfo" ("id", "weaponId", "ssLevel", "ssAtt", "ssMoney", "ssNumber", "ssDiamond", "ssChance", "ssMinRePer", "ssMaxRePer") VALUES (7, 11, 1, 6, 1200, 2, 0, 100, 20, 50);
INSERT INTO "StrengthenInfo" ("id", "weaponId", "ssLevel", "ssAtt", "ssMoney", "ssNumber", "ssDiamond", "ssChance", "ssMinRePer", "ssMaxRePer") VALUES (8, 11, 2, 12, 2400, 3, 0, 80, 20, 50);
INSERT INTO "StrengthenInfo" ("id", "weaponId", "ssLevel", "ssAtt", "ssMoney", "ssNumber", "ssDiamond", "ssChance", "ssMinRePer", "ssMaxRePer") VALUES (9, 210, 2, 12, 3000, 3, 0, 80, 20, 50);
INSERT INTO "StrengthenInfo" ("id", "weaponId", "ssLevel", "ssAtt", "ssMoney", "ssNumber", "ssDiamond", "ssChance", "ssMinRePer", "ssMaxRePer") VALUES (10, 211, 1, 9, 2000, 2, 0, 100, 20, 50);
