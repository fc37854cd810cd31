-- The bullets that stay on the shooter's arm instead of flying: the flame gun's flame (122)
-- and the laser gun's beam (141), made by their class names, with the beam's armature by its
-- key.

INSERT INTO "BulletInfo" ("id", "gravity", "acceleration", "weaponType", "natureType", "placementAnm", "res", "c_desc", "streakImg", "outScene", "pubRes", "flipY") VALUES (122, 0, 0, 1, 1, '', 'bullet_flame', 'Flame', '', 0, '', 0);
INSERT INTO "BulletInfo" ("id", "gravity", "acceleration", "weaponType", "natureType", "placementAnm", "res", "c_desc", "streakImg", "outScene", "pubRes", "flipY") VALUES (141, 0, 0, 1, 0, '', 'bullet_laser', 'Laser beam', '', 0, '', 0);

INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (3010, 'LASERBULLET', 'armature/bullet/bullet_laser/bullet_laser.ExportJson');
