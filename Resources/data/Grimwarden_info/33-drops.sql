-- Drops (configurations, droppable props by group and weight, script drops), obstacles, path
-- links, particle effects and buffs; and four tables no code reads.

INSERT INTO "DropConfigInfo" ("id", "configType", "goodsDropType") VALUES (1, 1, 1);
INSERT INTO "DropConfigInfo" ("id", "configType", "goodsDropType") VALUES (2, 2, 1);
INSERT INTO "DropConfigInfo" ("id", "configType", "goodsDropType") VALUES (3, 2, 2);
INSERT INTO "DropConfigInfo" ("id", "configType", "goodsDropType") VALUES (4, 3, 3);

INSERT INTO "GoodsDropInfo" ("id", "type", "goosId", "getingTips", "weight", "dropName", "endX", "endY", "count", "resName", "playName") VALUES (1, 1, 1, 'GOODS_GOLD', 60, 'coin', -1, -1, 10, 'prop_coin', 'wait');
INSERT INTO "GoodsDropInfo" ("id", "type", "goosId", "getingTips", "weight", "dropName", "endX", "endY", "count", "resName", "playName") VALUES (2, 1, 4, 'GOODS_BLOODBAG', 20, 'blood', -1, 300, 1, 'prop_blood', 'wait');
INSERT INTO "GoodsDropInfo" ("id", "type", "goosId", "getingTips", "weight", "dropName", "endX", "endY", "count", "resName", "playName") VALUES (3, 2, 110, 'GUN_110', 10, 'ammo', -1, -1, 30, 'prop_ammo', 'wait');
INSERT INTO "GoodsDropInfo" ("id", "type", "goosId", "getingTips", "weight", "dropName", "endX", "endY", "count", "resName", "playName") VALUES (4, 3, 501, 'GOODS_STONE_1', 50, 'stone', 400, 300, 1, 'prop_stone', 'shine');
INSERT INTO "GoodsDropInfo" ("id", "type", "goosId", "getingTips", "weight", "dropName", "endX", "endY", "count", "resName", "playName") VALUES (80001, 1, 701, 'PIECE_1', 5, 'piece', -1, -1, 1, 'prop_shard', 'shine');

INSERT INTO "DropPropInfo" ("id", "dropType", "minSize", "maxSize") VALUES (1, 1, 3, 5);
INSERT INTO "DropPropInfo" ("id", "dropType", "minSize", "maxSize") VALUES (2, 2, 1, 1);

INSERT INTO "ObstaclesInfo" ("id", "resName", "hp", "range", "att", "zorder", "isConveyer") VALUES (1, 'crate', 200, 0, 0, 1, 0);
INSERT INTO "ObstaclesInfo" ("id", "resName", "hp", "range", "att", "zorder", "isConveyer") VALUES (2, 'barrel', 100, 150, 80, 1, 0);
INSERT INTO "ObstaclesInfo" ("id", "resName", "hp", "range", "att", "zorder", "isConveyer") VALUES (3, 'lift', 0, 300, 0, 0, 1);

INSERT INTO "PathInfo" ("id", "map", "pathType", "land1Id", "land1X", "land2Id", "land2X") VALUES (1, 11, 0, 1, 100, 1, 800);
INSERT INTO "PathInfo" ("id", "map", "pathType", "land1Id", "land1X", "land2Id", "land2X") VALUES (2, 11, 1, 1, 800, 2, 900);

INSERT INTO "AddParticleInfo" ("id", "resPath", "offsetAngle", "scale", "offsetX", "offsetY") VALUES (1, 'particle/cure.plist', 15.5, 1.25, 10, 20.5);
INSERT INTO "AddParticleInfo" ("id", "resPath", "offsetAngle", "scale", "offsetX", "offsetY") VALUES (2, 'particle/trail.plist', 0, 0.75, -5, 0);

INSERT INTO "BuffConfigInfo" ("id", "type", "buffInfoId", "baseValue", "growValue") VALUES (1, 1, 1, 10, 2.5);
INSERT INTO "BuffConfigInfo" ("id", "type", "buffInfoId", "baseValue", "growValue") VALUES (2, 1, 2, 5, 0.5);
INSERT INTO "BuffConfigInfo" ("id", "type", "buffInfoId", "baseValue", "growValue") VALUES (3, 2, 3, 20, 0);

INSERT INTO "BuffInfo" ("id", "name", "desc") VALUES (1, 'Attack', 'Attack +%d%%');
INSERT INTO "BuffInfo" ("id", "name", "desc") VALUES (2, 'Critical', 'Critical chance +%d%%');
INSERT INTO "BuffInfo" ("id", "name", "desc") VALUES (3, 'Armour', 'Armour +%d');
INSERT INTO "BuffInfo" ("id", "name", "desc") VALUES (4, 'Swift', 'Faster reloads');

INSERT INTO "PropsInfo" ("id", "name", "price1", "price2", "upprice", "power", "fightOff", "c_desc", "upcurrencyType", "gameprice", "gamenum") VALUES (1, 'Med kit', 100, 10, 50, 30, 5, 'Heals a little', 1, 200, 3);
INSERT INTO "PartInfo" ("id", "partId", "weights", "pType", "cDes") VALUES (1, 1, 50, 1, 'First part');
INSERT INTO "NSNeedHurtInfo" ("id", "needHurt1", "needHurt2", "needHurt3", "needHurt4", "needHurt5") VALUES (1, 1000, 5000, 10000, 50000, 100000);
INSERT INTO "NianShouInfo" ("id", "libaoW", "geziW", "itemId") VALUES (1, 30, 70, 6002);
