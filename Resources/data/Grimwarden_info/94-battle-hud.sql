-- The battle screen's heads-up display: the fire button's face and ring, the boss bar's frame
-- and its layers, the poison fog, and the goal text of a portal section.

INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (9400, 'ROCK_LEFE', 'ui/zhandou/fire_face.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (9401, 'ROCK_LEFE_BG', 'ui/zhandou/fire_ring.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (9402, 'GAMEMAIN_GAMEMAIN33', 'ui/zhandou/boss_frame.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (9403, 'GAMEMAIN_GAMEMAIN34b', 'ui/zhandou/boss_bar.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (9404, 'PARTICLE_DUWU', 'particle/duwu.plist');

INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9400, 'PortaltargetString', '击败隐藏关卡的首领', 'Gizli bölümün patronunu yen', 'Defeat the hidden stage''s boss', '隠しステージのボスを倒せ', 'Derrota al jefe de la fase oculta');

-- Stage 11's boss arena: a section of its own (map 18) with the tank boss in reach.
INSERT INTO "CrossmapInfo" ("id", "cross", "map", "enemy", "show_gun_id", "center_ground", "back_ground", "style", "sound") VALUES (118, 11, 18, 3, 10, 1, 1, 1, 'bj_BOSS');
