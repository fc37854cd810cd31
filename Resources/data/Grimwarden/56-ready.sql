-- The owned-count rows of the rest of the pre-battle item pool, none owned.
INSERT INTO "PlayerReady" ("id", "readyinfoId", "number", "readyInfo_id") VALUES (8, 11, 0, 11);
INSERT INTO "PlayerReady" ("id", "readyinfoId", "number", "readyInfo_id") VALUES (9, 12, 0, 12);
INSERT INTO "PlayerReady" ("id", "readyinfoId", "number", "readyInfo_id") VALUES (10, 14, 0, 14);
INSERT INTO "PlayerReady" ("id", "readyinfoId", "number", "readyInfo_id") VALUES (11, 15, 0, 15);
