-- The loading screen: its tips and the text shown while the save database is migrated.

INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (990, 'Loading screen text while the save database is migrated', 'LOADING_DATABASE', 'Updating your save data, please wait...');

INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (2850, 'TIPS_JUMP_DOWN', '按住下方向再跳跃可以跳下平台', 'Platformdan inmek için aşağı basılı tutup zıpla', 'Hold down and jump to drop through a platform', '下を押しながらジャンプで足場から降りられる', 'Mantén abajo y salta para bajar de una plataforma');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (2851, 'TIPS_HIDDEN_PORTAL', '传送门通往隐藏关卡，击败首领带回战利品', 'Geçit gizli bölüme açılır: patronu yen, ganimeti al', 'A portal leads to a hidden stage: beat its boss to keep the loot', 'ポータルは隠しステージへ。ボスを倒して戦利品を持ち帰ろう', 'Un portal lleva a una fase oculta: vence a su jefe y quédate el botín');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (2852, 'TIPS_BOSS_WARNING', '警报响起时首领即将登场，提前补满弹药', 'Alarm çalınca patron geliyor: şarjörünü doldur', 'When the alarm sounds a boss is coming: reload first', '警報が鳴ったらボス登場。先にリロードを', 'Cuando suena la alarma llega un jefe: recarga antes');

INSERT INTO "TipsInfo" ("id", "tips") VALUES (2850, 'TIPS_JUMP_DOWN');
INSERT INTO "TipsInfo" ("id", "tips") VALUES (2851, 'TIPS_HIDDEN_PORTAL');
INSERT INTO "TipsInfo" ("id", "tips") VALUES (2852, 'TIPS_BOSS_WARNING');
