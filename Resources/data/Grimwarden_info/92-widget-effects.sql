-- The burst shown on a strengthened weapon: the pattern of its five pictures.
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (2400, 'UPGRADEEFFECT', 'ui/effect/upgrade_%d.png');
