-- The reward icon cell: the text of the VIP badge on a sign-in reward that a VIP level doubles
-- (a format of that level), and the pictures of the sign-in highlight (its first picture, and
-- the pattern of its eight frames).
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (860, 'Badge of a sign-in reward doubled from a VIP level (the level)', 'VIP_QIANDAO', 'VIP%d x2');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (2300, 'VIP_QIANDAO', 'VIP%d双倍', 'VIP%d x2', 'VIP%d x2', 'VIP%d 2倍', 'VIP%d x2');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (2300, 'GX_DG1', 'ui/topbar/glow_1.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (2301, 'GX_DG', 'ui/topbar/glow_%d.png');
