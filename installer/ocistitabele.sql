-- The installer's second script, run on the new Orvitane.db after dbskripta.sql.
-- It reads every table and changes nothing: the installer never runs on an existing database,
-- and a copy of the script run again by hand cannot empty a database in use. It makes no user
-- either: an empty Korisnici is how the first login enters. With -bail a missing table stops
-- sqlite3 with an error, so the installer hears of it.

SELECT 1 FROM Parametri LIMIT 0;
SELECT 1 FROM Korisnici LIMIT 0;
SELECT 1 FROM ReligiiZaednici LIMIT 0;
SELECT 1 FROM Vraboteni LIMIT 0;
SELECT 1 FROM VraboteniReligiiZaednici LIMIT 0;
SELECT 1 FROM DrzavniPraznici LIMIT 0;
SELECT 1 FROM NerabotniDenovi LIMIT 0;
SELECT 1 FROM Kniga LIMIT 0;
SELECT 1 FROM VidoviOtsustva LIMIT 0;
SELECT 1 FROM Otsustva LIMIT 0;
