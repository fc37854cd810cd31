-- The battle screen's joystick: the knob the player pulls and the ring it rests on.

INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (9100, 'ROCK', 'ui/battle-controls/rock.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (9101, 'ROCK_BG', 'ui/battle-controls/rock_bg.png');
