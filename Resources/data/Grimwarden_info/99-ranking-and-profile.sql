-- The place digits of the ranking rows (the medals of places 1 to 3, the small digits of the
-- places after them) and the chapter names the profile shows with the furthest stage.
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (9810, 'endless1_num_file', 'ui/ranking/rank_big_num.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (9811, 'endless2_num_file', 'ui/ranking/rank_small_num.png');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9810, 'CROSSNAME0', '训练营', 'Kamp', 'Camp', 'キャンプ', 'Campamento');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9811, 'CROSSNAME1', '第一章', 'Bölüm 1', 'Chapter 1', '第1章', 'Capítulo 1');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9812, 'CROSSNAME2', '第二章', 'Bölüm 2', 'Chapter 2', '第2章', 'Capítulo 2');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9813, 'CROSSNAME3', '第三章', 'Bölüm 3', 'Chapter 3', '第3章', 'Capítulo 3');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9814, 'CROSSNAME4', '第四章', 'Bölüm 4', 'Chapter 4', '第4章', 'Capítulo 4');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9815, 'CROSSNAME5', '第五章', 'Bölüm 5', 'Chapter 5', '第5章', 'Capítulo 5');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9816, 'CROSSNAME6', '第六章', 'Bölüm 6', 'Chapter 6', '第6章', 'Capítulo 6');
