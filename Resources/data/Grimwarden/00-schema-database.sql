-- The least of the save schema that opening and migrating the save file needs: the version
-- table and the save dictionary (loaded whole at the first database access). Written by hand
-- until the save schema generated from the table descriptions replaces it; IF NOT EXISTS lets
-- both run side by side meanwhile.
CREATE TABLE IF NOT EXISTS "DataBase" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "version" INTEGER DEFAULT 0
);

CREATE TABLE IF NOT EXISTS "NavicatDictionary" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "key" TEXT,
  "value" TEXT
);
