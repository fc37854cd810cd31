-- The burst shown on a strengthened weapon: the pattern of its five pictures.
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (2400, 'UPGRADEEFFECT', 'ui/effect/upgrade_%d.png');
-- The glow of a strengthened weapon: the light that sweeps over its picture, and its sparks.
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (2401, 'SSEFFECT', 'ui/effect/ss_sweep.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (2402, 'PARTICLE_SSEFFECT1', 'particle/ss_glow.plist');
