-- The three version rows of a fresh save file.
-- Row 0: version of the SQL text last delivered by the host app (none yet).
-- Row 1: schema version of the save file; below 1 runs updateDB/version<N>.sql at start-up.
-- Row 2: number of server-delivered configuration statements applied (none yet).
INSERT INTO "DataBase" ("id", "version") VALUES (0, 0);
INSERT INTO "DataBase" ("id", "version") VALUES (1, 0);
INSERT INTO "DataBase" ("id", "version") VALUES (2, 0);
