-- Texts of the wingman kinds and of their traits (a trait text takes its value as %d).
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1300, 'WINGMAN_321', '冰灵', 'Buz ruhu', 'Frost sprite', '氷の精', 'Espíritu de hielo');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1301, 'WINGMAN_325', '雪鸮', 'Kar baykuşu', 'Snow owl', '雪のフクロウ', 'Búho nival');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1302, 'WINGMAN_328', '冰晶龙', 'Kristal ejder', 'Crystal drake', '氷晶ドレイク', 'Draco de cristal');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1303, 'WINGMAN_330', '护卫球', 'Muhafız küre', 'Guard orb', 'ガードオーブ', 'Orbe guardián');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1304, 'WINGMAN_341', '风之子', 'Rüzgâr çocuğu', 'Wind child', '風の子', 'Hijo del viento');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1305, 'WINGMAN_351', '石像鬼', 'Gargoyl', 'Gargoyle', 'ガーゴイル', 'Gárgola');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1306, 'WINGMAN_361', '暗影', 'Gölge', 'Shade', 'シェード', 'Sombra');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1307, 'WINGMAN_SCOUT', '侦察兵', 'İzci', 'Scout', 'スカウト', 'Explorador');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1308, 'Wingman_Scout', '侦察机', 'Keşif uçağı', 'Scout plane', '偵察機', 'Avión explorador');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1309, 'wingman_ace', '王牌', 'As', 'Ace', 'エース', 'As');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1310, 'WINGMAN_TRAIT_ATTACK', '攻击+%d', 'Saldırı +%d', 'Attack +%d', '攻撃+%d', 'Ataque +%d');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1311, 'WINGMAN_TRAIT_HEALTH', '生命+%d', 'Can +%d', 'Health +%d', '体力+%d', 'Salud +%d');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1312, 'WINGMAN_TRAIT_HIDDEN', '隐藏+%d', 'Gizli +%d', 'Hidden +%d', '隠し+%d', 'Oculto +%d');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1313, 'WINGMAN_TRAIT_FLY', '可越过陷阱', 'Tuzakların üstünden uçar', 'Floats over traps', '罠の上を飛ぶ', 'Flota sobre trampas');
