-- The endless mode's level arithmetic and its pool of maps.
--
-- A level's stage values grow with its number n: attack n x Attack2 + Attack1, gold
-- n x Gold2 + Gold1, drops n x n x SSDrop2 + SSDrop1, and the map's time is stretched by
-- (TimeR1 - n x TimeR2) / 100, never below 1. (The health values are in 11-dictionary.sql.)
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (1000, 'Endless attack coefficient, base', 'wujinAttackCoefficient1', '100');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (1001, 'Endless attack coefficient, growth per level', 'wujinAttackCoefficient2', '5');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (1002, 'Endless gold coefficient, base', 'wujinGoldCoefficient1', '100');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (1003, 'Endless gold coefficient, growth per level', 'wujinGoldCoefficient2', '10');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (1004, 'Endless drop coefficient, base', 'wujinSSDropCoefficient1', '1');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (1005, 'Endless drop coefficient, growth per squared level', 'wujinSSDropCoefficient2', '0.5');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (1006, 'Endless time stretch, base in hundredths', 'wujinTimeRCoefficient1', '200');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (1007, 'Endless time stretch, loss per level in hundredths', 'wujinTimeRCoefficient2', '2');

-- Endless maps 8901-8999 (this file's range): two maps (1 and 11) for every background of
-- both background lists (0, 1, 2, 7, 8 and 1, 2, 3) and every difficulty 0 to 4, so a level
-- always finds a map other than the one just played.
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8901, 0, 1, 1, 3, 60, 0, 0, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8902, 0, 1, 11, 3, 60, 0, 0, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8903, 1, 1, 1, 3, 75, 0, 0, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8904, 1, 1, 11, 3, 75, 0, 0, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8905, 2, 1, 1, 3, 90, 0, 0, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8906, 2, 1, 11, 3, 90, 0, 0, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8907, 3, 1, 1, 3, 105, 0, 0, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8908, 3, 1, 11, 3, 105, 0, 0, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8909, 4, 1, 1, 3, 120, 0, 0, 'bj_BOSS');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8910, 4, 1, 11, 3, 120, 0, 0, 'bj_BOSS');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8911, 0, 1, 1, 3, 60, 1, 1, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8912, 0, 1, 11, 3, 60, 1, 1, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8913, 1, 1, 1, 3, 75, 1, 1, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8914, 1, 1, 11, 3, 75, 1, 1, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8915, 2, 1, 1, 3, 90, 1, 1, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8916, 2, 1, 11, 3, 90, 1, 1, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8917, 3, 1, 1, 3, 105, 1, 1, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8918, 3, 1, 11, 3, 105, 1, 1, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8919, 4, 1, 1, 3, 120, 1, 1, 'bj_BOSS');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8920, 4, 1, 11, 3, 120, 1, 1, 'bj_BOSS');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8921, 0, 1, 1, 3, 60, 2, 2, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8922, 0, 1, 11, 3, 60, 2, 2, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8923, 1, 1, 1, 3, 75, 2, 2, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8924, 1, 1, 11, 3, 75, 2, 2, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8925, 2, 1, 1, 3, 90, 2, 2, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8926, 2, 1, 11, 3, 90, 2, 2, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8927, 3, 1, 1, 3, 105, 2, 2, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8928, 3, 1, 11, 3, 105, 2, 2, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8929, 4, 1, 1, 3, 120, 2, 2, 'bj_BOSS');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8930, 4, 1, 11, 3, 120, 2, 2, 'bj_BOSS');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8931, 0, 1, 1, 3, 60, 3, 3, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8932, 0, 1, 11, 3, 60, 3, 3, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8933, 1, 1, 1, 3, 75, 3, 3, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8934, 1, 1, 11, 3, 75, 3, 3, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8935, 2, 1, 1, 3, 90, 3, 3, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8936, 2, 1, 11, 3, 90, 3, 3, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8937, 3, 1, 1, 3, 105, 3, 3, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8938, 3, 1, 11, 3, 105, 3, 3, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8939, 4, 1, 1, 3, 120, 3, 3, 'bj_BOSS');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8940, 4, 1, 11, 3, 120, 3, 3, 'bj_BOSS');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8941, 0, 1, 1, 3, 60, 7, 7, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8942, 0, 1, 11, 3, 60, 7, 7, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8943, 1, 1, 1, 3, 75, 7, 7, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8944, 1, 1, 11, 3, 75, 7, 7, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8945, 2, 1, 1, 3, 90, 7, 7, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8946, 2, 1, 11, 3, 90, 7, 7, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8947, 3, 1, 1, 3, 105, 7, 7, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8948, 3, 1, 11, 3, 105, 7, 7, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8949, 4, 1, 1, 3, 120, 7, 7, 'bj_BOSS');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8950, 4, 1, 11, 3, 120, 7, 7, 'bj_BOSS');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8951, 0, 1, 1, 3, 60, 8, 8, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8952, 0, 1, 11, 3, 60, 8, 8, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8953, 1, 1, 1, 3, 75, 8, 8, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8954, 1, 1, 11, 3, 75, 8, 8, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8955, 2, 1, 1, 3, 90, 8, 8, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8956, 2, 1, 11, 3, 90, 8, 8, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8957, 3, 1, 1, 3, 105, 8, 8, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8958, 3, 1, 11, 3, 105, 8, 8, 'bj_endless');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8959, 4, 1, 1, 3, 120, 8, 8, 'bj_BOSS');
INSERT INTO "EndlessInfo" ("id", "dod", "mapType", "mapNum", "enemy", "time", "back_ground", "center_ground", "sound") VALUES (8960, 4, 1, 11, 3, 120, 8, 8, 'bj_BOSS');
