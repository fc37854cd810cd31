-- Stages, their maps, the card draw after a won stage, the endless mode and the upgrade
-- recommendation costs.
--
-- Stage ids: 1 the tutorial (0-0-0), chapter c stage m is c x 10 + m, its hell-mode twin
-- 500 + c x 10 + m (chapter c + 2000); 100 is the PVP battle, 1000 and 1001 the two VIP bosses.
-- The first map of stage s is s x 10; ids above 50000 are the portal maps.

INSERT INTO "CrossInfo" ("id", "bcrossId", "mcrossId", "scrossId", "hpCoefficient", "attackCoefficient", "activeCoefficient", "enemyLevel", "crossType", "crossDesc", "needScore", "needTime", "goldCoefficient", "gold", "zdl", "gasTime", "ssDrop", "tuiJianZDL", "winTrigger_id", "loseTrigger_id", "targetTrigger_id", "targetNum", "winDesc", "recommendDps", "recommendHp") VALUES (1, 0, 0, 0, 50, 50, 0, 1, 1, 'CROSS_TUTORIAL', 1000, 120, 100, 100, 10, 0, 0, 0, 100001, 100002, 100003, 5, 'WIN_KILL', 20, 200);
INSERT INTO "CrossInfo" ("id", "bcrossId", "mcrossId", "scrossId", "hpCoefficient", "attackCoefficient", "activeCoefficient", "enemyLevel", "crossType", "crossDesc", "needScore", "needTime", "goldCoefficient", "gold", "zdl", "gasTime", "ssDrop", "tuiJianZDL", "winTrigger_id", "loseTrigger_id", "targetTrigger_id", "targetNum", "winDesc", "recommendDps", "recommendHp") VALUES (11, 1, 1, 1, 100, 100, 0, 1, 1, 'CROSS_1_1', 3000, 150, 100, 200, 50, 0, 1, 100, 100011, 100002, 100003, 10, 'WIN_KILL', 60, 400);
INSERT INTO "CrossInfo" ("id", "bcrossId", "mcrossId", "scrossId", "hpCoefficient", "attackCoefficient", "activeCoefficient", "enemyLevel", "crossType", "crossDesc", "needScore", "needTime", "goldCoefficient", "gold", "zdl", "gasTime", "ssDrop", "tuiJianZDL", "winTrigger_id", "loseTrigger_id", "targetTrigger_id", "targetNum", "winDesc", "recommendDps", "recommendHp") VALUES (12, 1, 2, 1, 110, 105, 5, 1, 6, 'CROSS_1_2', 3500, 160, 100, 220, 60, 0, 1, 150, 100004, 100002, 100003, 1, 'WIN_REACH', 70, 450);
INSERT INTO "CrossInfo" ("id", "bcrossId", "mcrossId", "scrossId", "hpCoefficient", "attackCoefficient", "activeCoefficient", "enemyLevel", "crossType", "crossDesc", "needScore", "needTime", "goldCoefficient", "gold", "zdl", "gasTime", "ssDrop", "tuiJianZDL", "winTrigger_id", "loseTrigger_id", "targetTrigger_id", "targetNum", "winDesc", "recommendDps", "recommendHp") VALUES (13, 1, 3, 1, 120, 110, 10, 2, 2, 'CROSS_1_3', 4000, 170, 110, 240, 70, 60, 1, 200, 100001, 100002, 100003, 15, 'WIN_KILL', 80, 500);
INSERT INTO "CrossInfo" ("id", "bcrossId", "mcrossId", "scrossId", "hpCoefficient", "attackCoefficient", "activeCoefficient", "enemyLevel", "crossType", "crossDesc", "needScore", "needTime", "goldCoefficient", "gold", "zdl", "gasTime", "ssDrop", "tuiJianZDL", "winTrigger_id", "loseTrigger_id", "targetTrigger_id", "targetNum", "winDesc", "recommendDps", "recommendHp") VALUES (14, 1, 4, 1, 130, 115, 10, 2, 5, 'CROSS_1_4', 4500, 180, 110, 260, 80, 0, 2, 250, 100001, 100002, 100003, 1, 'WIN_KILL', 90, 550);
INSERT INTO "CrossInfo" ("id", "bcrossId", "mcrossId", "scrossId", "hpCoefficient", "attackCoefficient", "activeCoefficient", "enemyLevel", "crossType", "crossDesc", "needScore", "needTime", "goldCoefficient", "gold", "zdl", "gasTime", "ssDrop", "tuiJianZDL", "winTrigger_id", "loseTrigger_id", "targetTrigger_id", "targetNum", "winDesc", "recommendDps", "recommendHp") VALUES (15, 1, 5, 1, 150, 120, 20, 3, 4, 'CROSS_1_5', 6000, 240, 120, 400, 100, 0, 3, 300, 100001, 100002, 100003, 1, 'WIN_KILL', 110, 650);
INSERT INTO "CrossInfo" ("id", "bcrossId", "mcrossId", "scrossId", "hpCoefficient", "attackCoefficient", "activeCoefficient", "enemyLevel", "crossType", "crossDesc", "needScore", "needTime", "goldCoefficient", "gold", "zdl", "gasTime", "ssDrop", "tuiJianZDL", "winTrigger_id", "loseTrigger_id", "targetTrigger_id", "targetNum", "winDesc", "recommendDps", "recommendHp") VALUES (21, 2, 1, 1, 160, 130, 20, 3, 1, 'CROSS_2_1', 6500, 180, 120, 420, 120, 0, 2, 400, 100001, 100002, 100003, 20, 'WIN_KILL', 130, 700);
INSERT INTO "CrossInfo" ("id", "bcrossId", "mcrossId", "scrossId", "hpCoefficient", "attackCoefficient", "activeCoefficient", "enemyLevel", "crossType", "crossDesc", "needScore", "needTime", "goldCoefficient", "gold", "zdl", "gasTime", "ssDrop", "tuiJianZDL", "winTrigger_id", "loseTrigger_id", "targetTrigger_id", "targetNum", "winDesc", "recommendDps", "recommendHp") VALUES (511, 2001, 1, 1, 250, 200, 40, 5, 3, 'CROSS_HELL_1_1', 8000, 180, 150, 600, 200, 0, 4, 800, 100001, 100002, 100003, 20, 'WIN_KILL', 220, 1200);
INSERT INTO "CrossInfo" ("id", "bcrossId", "mcrossId", "scrossId", "hpCoefficient", "attackCoefficient", "activeCoefficient", "enemyLevel", "crossType", "crossDesc", "needScore", "needTime", "goldCoefficient", "gold", "zdl", "gasTime", "ssDrop", "tuiJianZDL", "winTrigger_id", "loseTrigger_id", "targetTrigger_id", "targetNum", "winDesc", "recommendDps", "recommendHp") VALUES (100, 100, 1, 1, 100, 100, 0, 1, 300, 'CROSS_PVP', 0, 180, 0, 0, 0, 0, 0, 0, 100005, 100002, 0, 1, 'WIN_KILL', 0, 0);
INSERT INTO "CrossInfo" ("id", "bcrossId", "mcrossId", "scrossId", "hpCoefficient", "attackCoefficient", "activeCoefficient", "enemyLevel", "crossType", "crossDesc", "needScore", "needTime", "goldCoefficient", "gold", "zdl", "gasTime", "ssDrop", "tuiJianZDL", "winTrigger_id", "loseTrigger_id", "targetTrigger_id", "targetNum", "winDesc", "recommendDps", "recommendHp") VALUES (1000, 1000, 1, 1, 200, 150, 30, 5, 200, 'CROSS_VIP_BOSS_1', 10000, 180, 200, 1000, 300, 0, 5, 1000, 100001, 100002, 0, 1, 'WIN_KILL', 300, 1500);
INSERT INTO "CrossInfo" ("id", "bcrossId", "mcrossId", "scrossId", "hpCoefficient", "attackCoefficient", "activeCoefficient", "enemyLevel", "crossType", "crossDesc", "needScore", "needTime", "goldCoefficient", "gold", "zdl", "gasTime", "ssDrop", "tuiJianZDL", "winTrigger_id", "loseTrigger_id", "targetTrigger_id", "targetNum", "winDesc", "recommendDps", "recommendHp") VALUES (1001, 1001, 1, 1, 300, 200, 40, 8, 200, 'CROSS_VIP_BOSS_2', 15000, 180, 250, 1500, 400, 0, 5, 1500, 100001, 100002, 0, 1, 'WIN_KILL', 400, 2000);

INSERT INTO "CrossmapInfo" ("id", "cross", "map", "enemy", "show_gun_id", "center_ground", "back_ground", "style", "sound") VALUES (10, 1, 1, 3, 10, 1, 1, 1, 'bj_tutorial');
INSERT INTO "CrossmapInfo" ("id", "cross", "map", "enemy", "show_gun_id", "center_ground", "back_ground", "style", "sound") VALUES (110, 11, 11, 3, 10, 1, 1, 1, 'bj_chapter1');
INSERT INTO "CrossmapInfo" ("id", "cross", "map", "enemy", "show_gun_id", "center_ground", "back_ground", "style", "sound") VALUES (120, 12, 12, 3, 10, 1, 1, 1, 'bj_chapter1');
INSERT INTO "CrossmapInfo" ("id", "cross", "map", "enemy", "show_gun_id", "center_ground", "back_ground", "style", "sound") VALUES (121, 12, 13, 4, 10, 1, 0, 1, 'bj_chapter1');
INSERT INTO "CrossmapInfo" ("id", "cross", "map", "enemy", "show_gun_id", "center_ground", "back_ground", "style", "sound") VALUES (130, 13, 14, 3, 110, 2, 2, 2, 'bj_chapter1');
INSERT INTO "CrossmapInfo" ("id", "cross", "map", "enemy", "show_gun_id", "center_ground", "back_ground", "style", "sound") VALUES (140, 14, 15, 3, 110, 2, 2, 2, 'bj_chapter1');
INSERT INTO "CrossmapInfo" ("id", "cross", "map", "enemy", "show_gun_id", "center_ground", "back_ground", "style", "sound") VALUES (150, 15, 16, 5, 110, 2, 2, 2, 'bj_BOSS');
INSERT INTO "CrossmapInfo" ("id", "cross", "map", "enemy", "show_gun_id", "center_ground", "back_ground", "style", "sound") VALUES (210, 21, 21, 3, 110, 3, 3, 3, 'bj_chapter2');
INSERT INTO "CrossmapInfo" ("id", "cross", "map", "enemy", "show_gun_id", "center_ground", "back_ground", "style", "sound") VALUES (5110, 511, 11, 4, 110, 1, 1, 1, 'bj_chapter1');
INSERT INTO "CrossmapInfo" ("id", "cross", "map", "enemy", "show_gun_id", "center_ground", "back_ground", "style", "sound") VALUES (1000, 100, 90, 3, 110, 4, 4, 4, 'bj_pvp');
INSERT INTO "CrossmapInfo" ("id", "cross", "map", "enemy", "show_gun_id", "center_ground", "back_ground", "style", "sound") VALUES (10000, 1000, 91, 3, 110, 5, 5, 5, 'bj_BOSS');
INSERT INTO "CrossmapInfo" ("id", "cross", "map", "enemy", "show_gun_id", "center_ground", "back_ground", "style", "sound") VALUES (10010, 1001, 92, 3, 110, 5, 5, 5, 'bj_BOSS');
INSERT INTO "CrossmapInfo" ("id", "cross", "map", "enemy", "show_gun_id", "center_ground", "back_ground", "style", "sound") VALUES (50001, 0, 80, 3, 110, 6, 6, 6, 'bj_portal');
INSERT INTO "CrossmapInfo" ("id", "cross", "map", "enemy", "show_gun_id", "center_ground", "back_ground", "style", "sound") VALUES (50002, 0, 81, 4, 110, 6, 0, 6, 'bj_portal');

-- The card draw: groups 0 to 4 (the free draw takes groups 0 to 2, the paid one all five).
INSERT INTO "CrossDrawInfo" ("id", "goodsid", "goodscount", "type", "probability") VALUES (1, 1, 500, 0, 60);
INSERT INTO "CrossDrawInfo" ("id", "goodsid", "goodscount", "type", "probability") VALUES (2, 1, 1000, 0, 40);
INSERT INTO "CrossDrawInfo" ("id", "goodsid", "goodscount", "type", "probability") VALUES (3, 3, 1, 1, 70);
INSERT INTO "CrossDrawInfo" ("id", "goodsid", "goodscount", "type", "probability") VALUES (4, 4, 1, 1, 30);
INSERT INTO "CrossDrawInfo" ("id", "goodsid", "goodscount", "type", "probability") VALUES (5, 501, 2, 2, 80);
INSERT INTO "CrossDrawInfo" ("id", "goodsid", "goodscount", "type", "probability") VALUES (6, 701, 1, 2, 20);
INSERT INTO "CrossDrawInfo" ("id", "goodsid", "goodscount", "type", "probability") VALUES (7, 2, 10, 3, 90);
INSERT INTO "CrossDrawInfo" ("id", "goodsid", "goodscount", "type", "probability") VALUES (8, 6, 1, 3, 10);
INSERT INTO "CrossDrawInfo" ("id", "goodsid", "goodscount", "type", "probability") VALUES (9, 2, 50, 4, 95);
INSERT INTO "CrossDrawInfo" ("id", "goodsid", "goodscount", "type", "probability") VALUES (10, 110, 1, 4, 5);

-- The endless mode's map pool by difficulty group, and its reward levels.
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (1, 0, 1, 12, 3, 60, 1, 1, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (2, 0, 1, 13, 3, 60, 2, 2, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (3, 1, 2, 14, 4, 75, 1, 1, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (4, 2, 2, 15, 4, 90, 2, 2, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (5, 3, 3, 16, 5, 90, 1, 1, 'bj_BOSS');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (6, 4, 3, 18, 5, 120, 2, 2, 'bj_BOSS');

-- Recommendation costs: a gun's rows are its id x 1000 plus its level.
INSERT INTO "RecommendInfo" ("id", "objId", "needValue") VALUES (10001, 10, 500);
INSERT INTO "RecommendInfo" ("id", "objId", "needValue") VALUES (10002, 10, 1200);
INSERT INTO "RecommendInfo" ("id", "objId", "needValue") VALUES (110001, 110, 1500);
INSERT INTO "RecommendInfo" ("id", "objId", "needValue") VALUES (1110001, 1110, 2000);
