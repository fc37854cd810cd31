-- Sign-in rewards of days 8 to 31 (days 1 to 7 stand with the other progression tables). A
-- non-zero "vipLvL" doubles the count for players of that VIP level or higher.
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (8, 'GOODS_GOLD', 1, 500, 'ui/sign/gold.png', 2, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (9, 'GOODS_GRENADE', 3, 3, 'ui/sign/grenade.png', 0, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (10, 'GOODS_DIAMOND', 2, 30, 'ui/sign/diamond.png', 1, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (11, 'GOODS_BLOODBAG', 4, 3, 'ui/sign/blood.png', 0, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (12, 'GOODS_STONE_1', 501, 6, 'ui/sign/stone.png', 0, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (13, 'GOODS_GOLD', 1, 3000, 'ui/sign/gold.png', 0, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (14, 'GOODS_DIAMOND', 2, 60, 'ui/sign/diamond.png', 3, 120);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (15, 'GOODS_BOX_1', 810, 1, 'ui/sign/box.png', 0, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (16, 'GOODS_GOLD', 1, 1500, 'ui/sign/gold.png', 1, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (17, 'GOODS_GRENADE', 3, 3, 'ui/sign/grenade.png', 0, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (18, 'GOODS_DIAMOND', 2, 30, 'ui/sign/diamond.png', 0, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (19, 'GOODS_BLOODBAG', 4, 3, 'ui/sign/blood.png', 2, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (20, 'GOODS_STONE_2', 502, 3, 'ui/sign/stone.png', 0, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (21, 'GOODS_BIGSKILL', 6, 2, 'ui/sign/skill.png', 0, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (22, 'GOODS_GOLD', 1, 4000, 'ui/sign/gold.png', 2, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (23, 'GOODS_DIAMOND', 2, 40, 'ui/sign/diamond.png', 1, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (24, 'GOODS_GRENADE', 3, 4, 'ui/sign/grenade.png', 0, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (25, 'GOODS_BLOODBAG', 4, 4, 'ui/sign/blood.png', 0, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (26, 'GOODS_STONE_1', 501, 8, 'ui/sign/stone.png', 2, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (27, 'GOODS_GOLD', 1, 5000, 'ui/sign/gold.png', 0, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (28, 'GOODS_DIAMOND', 2, 80, 'ui/sign/diamond.png', 3, 120);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (29, 'GOODS_BIGSKILL', 6, 3, 'ui/sign/skill.png', 0, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (30, 'GOODS_BOX_1', 810, 1, 'ui/sign/box.png', 1, 100);
INSERT INTO "LoginRewordsInfo" ("id", "name", "gid", "count", "imgPath", "vipLvL", "showScale") VALUES (31, 'GOODS_DIAMOND', 2, 100, 'ui/sign/diamond.png', 4, 120);
