-- The four more hero skin families a new player finds locked on the skin screen, and a gun.

INSERT INTO "UserSkin" ("id", "userSkinId", "level", "state") VALUES (3, 1130, 0, 0);
INSERT INTO "UserSkin" ("id", "userSkinId", "level", "state") VALUES (4, 1140, 0, 0);
INSERT INTO "UserSkin" ("id", "userSkinId", "level", "state") VALUES (5, 1150, 0, 0);
INSERT INTO "UserSkin" ("id", "userSkinId", "level", "state") VALUES (6, 1160, 0, 0);

-- The gun whose details page shows the rewarded-video progress.
INSERT INTO "PlayerWeapons" ("id", "status", "wType", "bulletNum", "level", "ssLevel", "gunInfo_id", "weaponInfo_id", "gunRecommendInfo_id") VALUES (132, 0, 2, 0, 0, 0, 132, 0, 0);
