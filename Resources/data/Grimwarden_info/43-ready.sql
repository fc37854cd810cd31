-- Pre-battle items (ids 1 to 9 offered before a battle, above 9 the pool of the random draw;
-- rows of "type" 1 are the failure screen's offers) and the random pre-battle buffs.
INSERT INTO "ReadyInfo" ("id", "name", "price", "currencyType", "chance", "coefficient", "c_desc", "type") VALUES (1, 'READY_SHIELD', 500, 0, 0, 1, 'READY_SHIELD_DESC', 0);
INSERT INTO "ReadyInfo" ("id", "name", "price", "currencyType", "chance", "coefficient", "c_desc", "type") VALUES (2, 'GOODS_GRENADE', 10, 1, 0, 3, 'READY_GRENADE_DESC', 1);
INSERT INTO "ReadyInfo" ("id", "name", "price", "currencyType", "chance", "coefficient", "c_desc", "type") VALUES (3, 'GOODS_BLOODBAG', 20, 1, 0, 2, 'READY_BLOOD_DESC', 1);
INSERT INTO "ReadyInfo" ("id", "name", "price", "currencyType", "chance", "coefficient", "c_desc", "type") VALUES (4, 'GOODS_BIGSKILL', 30, 1, 0, 1, 'READY_SKILL_DESC', 1);
INSERT INTO "ReadyInfo" ("id", "name", "price", "currencyType", "chance", "coefficient", "c_desc", "type") VALUES (5, 'READY_ATTACK', 1000, 0, 0, 10, 'READY_ATTACK_DESC', 0);
INSERT INTO "ReadyInfo" ("id", "name", "price", "currencyType", "chance", "coefficient", "c_desc", "type") VALUES (10, 'READY_PISTOL', 0, 0, 40, 15, 'READY_PISTOL_DESC', 2);
INSERT INTO "ReadyInfo" ("id", "name", "price", "currencyType", "chance", "coefficient", "c_desc", "type") VALUES (13, 'READY_GUN', 0, 0, 60, 20, 'READY_GUN_DESC', 2);

INSERT INTO "ReadyBuffInfo" ("id", "weight", "buffId", "buffValue", "desc") VALUES (1, 50, 1, 10, 'Attack bonus');
INSERT INTO "ReadyBuffInfo" ("id", "weight", "buffId", "buffValue", "desc") VALUES (2, 30, 2, 5, 'Critical bonus');
INSERT INTO "ReadyBuffInfo" ("id", "weight", "buffId", "buffValue", "desc") VALUES (3, 20, 3, 50, 'Armour bonus');
