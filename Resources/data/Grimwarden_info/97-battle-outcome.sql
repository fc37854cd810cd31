-- The revival offer: the message shown when the save refuses a diamond revival.

INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9700, 'RESURGENCE_NOT_SAVED', '复活未能保存，请重试', 'Diriliş kaydedilemedi, tekrar deneyin', 'The revival could not be saved; please try again', '復活を保存できませんでした。もう一度お試しください', 'No se pudo guardar la resurrección; inténtalo de nuevo');
