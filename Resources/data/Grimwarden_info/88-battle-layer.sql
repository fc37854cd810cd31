-- The battle screen's files: the far background (far background number, then a variant 1 to 3),
-- the level map by map number, the backdrop picture by backdrop number, and the picture of the
-- section-change slide.

INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (2900, 'MAP_M_D', 'map/far/far_%d_%d.tmx');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (2901, 'MAP_MAP_D', 'map/map_%d.tmx');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (2902, 'MAP_BG', 'ui/battle/backdrop_%d.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (2903, 'XINGDE', 'ui/battle/xingde.png');
