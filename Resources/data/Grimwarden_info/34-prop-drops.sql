-- Props beside the drop tables of 33-drops.sql: the props every section's drop pool holds ready
-- (3001 to 3003, offered by no table), the health prop some kills drop (4001, offered by no
-- table either), a second weapon piece whose goods glow as level 5, the skill points a hurt
-- enemy throws, the exchange notice that lets the rows above 80000 drop, and the particle of
-- the vampire prop.

INSERT INTO "GoodsDropInfo" ("id", "type", "goosId", "getingTips", "weight", "dropName", "endX", "endY", "count", "resName", "playName") VALUES (3001, 30, 1, 'GOODS_GOLD', 10, 'coin', -1, -1, 10, 'prop_coin', 'wait');
INSERT INTO "GoodsDropInfo" ("id", "type", "goosId", "getingTips", "weight", "dropName", "endX", "endY", "count", "resName", "playName") VALUES (3002, 30, 4, 'GOODS_BLOODBAG', 10, 'blood', -1, -1, 1, 'prop_blood', 'wait');
INSERT INTO "GoodsDropInfo" ("id", "type", "goosId", "getingTips", "weight", "dropName", "endX", "endY", "count", "resName", "playName") VALUES (3003, 30, 3, 'GOODS_GRENADE', 10, 'grenade', 655, 140, 1, 'prop_ammo', 'wait');
INSERT INTO "GoodsDropInfo" ("id", "type", "goosId", "getingTips", "weight", "dropName", "endX", "endY", "count", "resName", "playName") VALUES (4001, 40, 4, 'GOODS_BLOODBAG', 0, 'health', -1, -1, 1, 'prop_blood', 'wait');
INSERT INTO "GoodsDropInfo" ("id", "type", "goosId", "getingTips", "weight", "dropName", "endX", "endY", "count", "resName", "playName") VALUES (80002, 1, 702, 'PIECE_2', 3, 'piece', 400, 300, 1, 'prop_shard', 'shine');
INSERT INTO "GoodsDropInfo" ("id", "type", "goosId", "getingTips", "weight", "dropName", "endX", "endY", "count", "resName", "playName") VALUES (90001, 90, 6, 'GOODS_BIGSKILL', 0, 'SpProp', -1, -1, 1, 'lj_380_gx1', 'wait_1');

INSERT INTO "NoticeInfo" ("id", "c_desc", "titleDesc", "noticeType", "buttonText", "startTime", "endTime", "isShowLimit") VALUES (11, 'NOTICE_EXCHANGE_BODY', 'NOTICE_EXCHANGE_TITLE', 7, 'NOTICE_GO', '2026-01-01 00:00:00', '2030-12-31 23:59:59', 5);

INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (940, 'VAMPIREPROPPARTICLE', 'particle/xixue.plist');
