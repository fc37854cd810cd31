-- Resource paths of the sample armatures. A key either names an armature file (loaded into the
-- armature data) or, for the armatures the battle screen shows by name, the armature itself.
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (920, 'UIPROP1', 'armature/ui/FKqian_fg.ExportJson');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (921, 'UIPROP2', 'armature/ui/FKzhuan_fg.ExportJson');
-- The battle's common effects, all in one file.
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (922, 'SHANHONG', 'armature/lighteffects/battle_effects/battle_effects.ExportJson');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (923, 'BEIJI1', 'armature/lighteffects/battle_effects/battle_effects.ExportJson');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (924, 'SHENGJI', 'armature/lighteffects/battle_effects/battle_effects.ExportJson');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (925, 'ELEMENT_SHELL', 'armature/lighteffects/battle_effects/battle_effects.ExportJson');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (926, 'COUNTDOWN', 'armature/lighteffects/battle_effects/battle_effects.ExportJson');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (927, 'BUFF', 'armature/lighteffects/battle_effects/battle_effects.ExportJson');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (928, 'COUNTDOWN_NAME', 'daojishi');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (929, 'FKSHANHONG', 'FKshanhong');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (930, 'FKSHENGLI', 'FKshengli');
-- The player's character: the reload indicator over it (background and bar).
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (931, 'USERROLECHANGEBULLETBG', 'ui/zhandou/reload_bg.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (932, 'USERROLECHANGEBULLETPTS', 'ui/zhandou/reload_bar.png');
-- The player's character: the effect armatures its loading reads, kept in the common effects file.
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (933, 'USERROLEARMATURE1', 'armature/lighteffects/battle_effects/battle_effects.ExportJson');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (934, 'USERROLEARMATURE2', 'armature/lighteffects/role_effects/role_effects.ExportJson');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (935, 'UIUSERROLE2', 'armature/lighteffects/battle_effects/battle_effects.ExportJson');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (936, 'UIUSERROLE3', 'armature/lighteffects/battle_effects/battle_effects.ExportJson');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (937, 'USERROLEARMATURE4', 'armature/lighteffects/battle_effects/battle_effects.ExportJson');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (938, 'USERROLEARMATURE5', 'armature/lighteffects/battle_effects/battle_effects.ExportJson');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (939, 'CHUANGESONE', 'armature/lighteffects/battle_effects/battle_effects.ExportJson');
