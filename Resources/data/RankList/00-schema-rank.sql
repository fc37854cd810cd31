-- The leaderboard table: row 1 is the player, every other row a simulated opponent. Written by
-- hand until the schema generated from the table descriptions replaces it; IF NOT EXISTS lets
-- both run side by side meanwhile.
CREATE TABLE IF NOT EXISTS "Rank" (
  "id" INTEGER PRIMARY KEY AUTOINCREMENT,
  "name" TEXT,
  "flagPath" INTEGER DEFAULT 0,
  "score" INTEGER DEFAULT 0,
  "vipLevel" INTEGER DEFAULT 0,
  "endlessScore" INTEGER DEFAULT 0,
  "endlessOldScore" INTEGER DEFAULT 0,
  "endlessNum" INTEGER DEFAULT 0,
  "PVPOldRank" INTEGER DEFAULT 0,
  "PVPValue" INTEGER DEFAULT 0,
  "skinId" INTEGER DEFAULT 0,
  "worldBossValue" INTEGER DEFAULT 0,
  "worldBossScore" INTEGER DEFAULT 0
);
