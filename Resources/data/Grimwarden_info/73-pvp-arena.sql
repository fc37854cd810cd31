-- The PVP arena: the countdown to the next daily reward, formatted with its hours, minutes and
-- seconds.
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (7301, 'reward_time_label', '%02d:%02d:%02d后可领取', '%02d:%02d:%02d sonra', 'Next in %02d:%02d:%02d', '%02d:%02d:%02d後に受取', 'En %02d:%02d:%02d');
