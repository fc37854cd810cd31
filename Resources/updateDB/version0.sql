-- Save file version 0 to 1: the save dictionary is looked up by key all the time.
CREATE INDEX IF NOT EXISTS "NavicatDictionary_key" ON "NavicatDictionary" ("key");
