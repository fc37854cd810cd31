-- The chapter pages of the alternative story map: the chapter backdrop (chapters repeat it
-- every five, so the pattern takes 1 to 5) and the badge of a stage's kind (crossType 1 to 6).
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (9700, 'MAP', 'ui/ditu/ditu_chapter_%d.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (9701, 'MAP_TYPE', 'ui/ditu/ditu_type_%d.png');
