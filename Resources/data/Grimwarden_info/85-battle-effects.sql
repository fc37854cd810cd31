-- Pictures and armatures of the battle's floating numbers, goal tips, dust and progress bar.
-- The number sheets hold the digits "0" to "9" side by side in cells of 21 x 25 (plain numbers)
-- and 23 x 33 (numbers on a background). A goal tip's picture is chosen by its type.
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (2751, 'GONEDIGITALSPRITELAB', 'ui/battle/digital_white.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (2752, 'GONEDIGITALSPRITE1', 'ui/battle/digital_bg.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (2753, 'GONEDIGITALSPRITELAB2', 'ui/battle/digital_red.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (2754, 'GoalTipSpriteImg', 'ui/battle/goal_tip_%d.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (2755, 'GREYSPRITEARMATURE', 'armature/effects/FKhui/FKhui.ExportJson');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (2756, 'ProgressSprite1', 'ui/battle/progress_bg.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (2757, 'ProgressSprite2', 'ui/battle/progress_bar.png');
