-- The four more hero skin families a new player finds locked on the skin screen.

INSERT INTO "UserSkin" ("id", "userSkinId", "level", "state") VALUES (3, 1130, 0, 0);
INSERT INTO "UserSkin" ("id", "userSkinId", "level", "state") VALUES (4, 1140, 0, 0);
INSERT INTO "UserSkin" ("id", "userSkinId", "level", "state") VALUES (5, 1150, 0, 0);
INSERT INTO "UserSkin" ("id", "userSkinId", "level", "state") VALUES (6, 1160, 0, 0);
