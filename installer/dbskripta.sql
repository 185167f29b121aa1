-- The database of Orvitane: every table of the program, empty, with its indexes.
-- The installer runs it on a new Orvitane.db; the program never creates the file.

CREATE TABLE IF NOT EXISTS Parametri ( ID	INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, Naziv	NVARCHAR(50) NOT NULL, Adresa	NVARCHAR(50), Sediste NVARCHAR(50) NOT NULL, MaticenBroj CHAR(13), DanocenBroj CHAR(13));
CREATE TABLE IF NOT EXISTS Korisnici (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, UserName NVARCHAR(50) NOT NULL, Password NVARCHAR(50) NOT NULL, Opis NVARCHAR(50), Nivo INTEGER);
CREATE UNIQUE INDEX IF NOT EXISTS KorisniciUserNamePassword on Korisnici (UserName, Password) ;
CREATE TABLE IF NOT EXISTS ReligiiZaednici (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, Sifra NVARCHAR(10) NOT NULL UNIQUE, Opis NVARCHAR(50) NOT NULL, Status INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS Vraboteni (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, LinkFoto TEXT, Ime TEXT NOT NULL, TatkovoIme TEXT, Prezime TEXT NOT NULL, MaticenBroj CHAR(13) NOT NULL UNIQUE, DatumNaRadjanje CHAR(10), OdiNaRabota INTEGER, MestoNaRadjanje TEXT, Adresa TEXT, EMail TEXT, PocetokPonPet TEXT, PauzaPonPet TEXT, KrajPonPet TEXT, PocetokSab TEXT, PauzaSab TEXT, KrajSab TEXT, PocetokPonPet2 TEXT, PauzaPonPet2 TEXT, KrajPonPet2 TEXT, PocetokSab2 TEXT, PauzaSab2 TEXT, KrajSab2 TEXT);
CREATE TABLE IF NOT EXISTS VraboteniReligiiZaednici (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, VraboteniID INTEGER NOT NULL, ReligiiZaedniciID INTEGER NOT NULL, FOREIGN KEY(VraboteniID) REFERENCES Vraboteni(ID), FOREIGN KEY(ReligiiZaedniciID) REFERENCES ReligiiZaednici(ID));
CREATE UNIQUE INDEX IF NOT EXISTS VraboteniReligiiZaednici1 on VraboteniReligiiZaednici (VraboteniID, ReligiiZaedniciID) ;
CREATE TABLE IF NOT EXISTS DrzavniPraznici (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, Datum CHAR(10), Opis CHAR(16));
CREATE TABLE IF NOT EXISTS NerabotniDenovi (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, Datum CHAR(10), ReligiiZaedniciID INTEGER NOT NULL, Opis CHAR(16), FOREIGN KEY(ReligiiZaedniciID) REFERENCES ReligiiZaednici(ID));
CREATE TABLE IF NOT EXISTS Kniga (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, Datum CHAR(8), Pocetok TEXT, Pauza TEXT, Kraj TEXT, Smena INTEGER, RedovnaRabotaCasovi INTEGER, RedovnaRabotaMinuti INTEGER, PrekuvremenaRabotaCasovi INTEGER, PrekuvremenaRabotaMinuti INTEGER, RabotaNaPraznikCasovi INTEGER, RabotaNaPraznikMinuti INTEGER, NokjnaRabotaCasovi INTEGER, NokjnaRabotaMinuti INTEGER, RabotaVoNedelaCasovi INTEGER, RabotaVoNedelaMinuti INTEGER, Komentar TEXT, VraboteniID INTEGER NOT NULL, FOREIGN KEY(VraboteniID) REFERENCES Vraboteni(ID));
CREATE UNIQUE INDEX IF NOT EXISTS Kniga1 on Kniga (Datum, VraboteniID) ;
CREATE TABLE IF NOT EXISTS ZatvoreniMeseci (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, Mesec CHAR(6) NOT NULL UNIQUE, Korisnik NVARCHAR(50), Vreme CHAR(19), Pricina TEXT);
CREATE TABLE IF NOT EXISTS IstorijaKniga (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, Vreme CHAR(19) NOT NULL, Korisnik NVARCHAR(50), Dejstvie NVARCHAR(20) NOT NULL, KnigaID INTEGER, Datum CHAR(8), VraboteniID INTEGER, Pred TEXT, Potoa TEXT, Hash CHAR(64) NOT NULL);
