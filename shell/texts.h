#pragma once
// The texts the windows show, the grid column tables, the SQL templates and the print title
// rows: one set per language, filled once at start. Members are read by name, so a misspelt
// key does not compile.
//
// A new text is two edits: its QString member here, in the group it belongs to, and its value
// in texts_mk.cpp. The build lists every QString member but the SQL templates (STR...) for
// textEntries (shell/CMakeLists.txt), and the tests check that each is filled.
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace shell {

struct Texts {
    // CPOR
    QString CPORSEPREZEMAATPODATOCITEODBAZA;
    QString CPORGRESKA;
    QString CPORDALIBRISEZAPIS;
    QString CPORDALIBRISESITEREDOVI;
    QString CPORNEMOZEOTVORIBAZA;
    QString CPORNITUEDENREDSELEKTIRAN;
    QString CPORNEPOSTOINITUEDENRED;
    QString CPORSELEKTIRANISEPOVECEREDOVI;
    QString CPORPRAZNARELIGIIZAEDNICI;
    QString CPORPRAZNAVRABOTENI;
    QString CPORNEBRISERELIGIIZAEDNICI;
    QString CPORPRAZNASIFRA;
    QString CPORPRAZNIIMEPREZIME;
    QString CPORPRAZNOMATICENBROJ;
    QString CPORPRAZNOKORISNICKOIME;
    QString CPORPRAZNALOZINKA;
    QString CPORNEMAPECATAR;
    QString CPORNEVOZMOZNAKOMBINACIJA;
    QString CPORGRESKAVOKORISNICI;
    QString CPORVEKJECLEN;
    QString CPORMATICENBROJVEKJEPOSTOI;
    QString CPORNEVALIDENPOCETOKPONPET;
    QString CPORNEVALIDENKRAJPONPET;
    QString CPORNEVALIDENPOCETOKSAB;
    QString CPORNEVALIDENKRAJSAB;
    QString CPORNEVALIDENPOCETOK;
    QString CPORNEVALIDENKRAJ;
    QString CPORRABOTNIKNADENVEKJEPOSTOI;
    QString CPORNESESLAGAATCASOVITE;
    QString CPORNEEIZBRANVRABOTEN;
    QString CPORNEMANITUEDNASTAVKA;
    QString CPORUSPESNOPREFRLANJEVOBAZA;
    QString CPORNEUSPESNOPREFRLANJEVOBAZA;
    QString CPORSIGURNI;
    QString CPORTRANSFERVOBAZA;
    QString CPORRABOTNIKVOPERIODVEKJEPOSTOI;
    QString CPORNEKOJVOPERIODVEKJEPOSTOI;
    QString CPORPRAZENNIVO;
    QString CPORPRAZENOPISILISEDISTE;
    QString CPORPRAZENOPIS;
    QString CPORPRAZENDATUM;
    // A date box refuses what it cannot take: %1 the date as typed.
    QString CPORNEPOSTOIDATUM;
    QString CPORDATUMNADVORGRANICI;
    QString CPORNEPOSTOIFAJLFAJL;
    QString CPORNEISPRAVNOIMENAFAJL;
    // The generation refuses a schedule time that is no time of day: %1 the employee, %2 the
    // day of the week, %3 its date.
    QString CPORNEVALIDENRASPOREDGENKNIGA;
    QStringList ADENOVINEDELA;   // the days of the week, Monday first

    // CMENU
    QString CMENUGENKNIGA;
    QString CMENUKNIGA;
    QString CMENUVRABOTENI;
    QString CMENUDRZAVNIPRAZNICI;
    QString CMENURELIGII;
    QString CMENUNERABOTNIDENOVI;
    QString CMENUPODATOCI;
    QString CMENUIZVESTAI;
    QString CMENUIZVPODENOVI;
    QString CMENUIZVREKAP;
    QString CMENUIZLEZ;
    QString CMENUSERVIS;
    QString CMENUPARAMETRI;
    QString CMENUKORISNICI;
    QString CMENUZAPROGRAMATA;
    QString CMENULOGIN;
    QString CMENUPOVTORNOLOGIRANJE;

    // CTIT
    QString CTITLOGON;
    QString CTITMAIN;
    QString CTITNERABOTNIDENOVI;
    QString CTITDRZAVNIPRAZNICI;
    QString CTITRELIGII;
    QString CTITZAPROGRAMATA;
    QString CTITKORISNICI;
    QString CTITPARAMETRI;
    QString CTITDODAJNOVZAPIS;
    QString CTITEDITIRAJZAPIS;
    QString CTITNEMAKORISNICI;
    QString CTITVRABOTENI;
    QString CTITKNIGA;
    QString CTITAVTKNIGA;
    QString CTITIZVPODENOVI;
    QString CTITIZVREKAP;

    // CVALUELBL
    QString CVALUELBLPROGRAMA;
    QString CVALUELBLDATUM;
    QString CVALUELBLIME;
    QString CVALUELBLTATKOVOIME;
    QString CVALUELBLPREZIME;
    QString CVALUELBLDATUMNARADJANJE;
    QString CVALUELBLMESTONARADJANJE;
    QString CVALUELBLOPIS;
    QString CVALUELBLKORISNICKOIME;
    QString CVALUELBLLOZINKA;
    QString CVALUELBLOPISNAKORSINIK;
    QString CVALUELBLEMAIL;
    QString CVALUELBLIMENAFIRMA;
    QString CVALUELBLADRESA;
    QString CVALUELBLMESTO;
    QString CVALUELBLMATICENBROJ;
    QString CVALUELBLEDB;
    QString CVALUELBLSIFRA;
    QString CVALUELBLSTATUS;
    QString CVALUELBLNIVONAKORSINIK;
    QString CVALUELBLRELIGIJAZAEDNICA;
    QString CVALUELBLWEBLINK;
    QString CVALUELBLPOCETOK;
    QString CVALUELBLKRAJ;
    QString CVALUELBLVKUPNOCASOVINEDELNO;
    QString CVALUELBLPRVASMENA;
    QString CVALUELBLVTORASMENA;
    QString CVALUELBLREDOVNARABOTA;
    QString CVALUELBLPREKUVREMENARABOTA;
    QString CVALUELBLRABOTANAPRAZNIK;
    QString CVALUELBLNOKJNARABOTA;
    QString CVALUELBLRABOTAVONEDELA;
    QString CVALUELBLVRABOTENI;
    QString CVALUELBLPAUZA;
    QString CVALUELBLCAS;
    QString CVALUELBLMIN;
    QString CVALUELBLKOMENTAR;
    QString CVALUELBLRABOTENDEN;
    QString CVALUELBLDRZAVENPRAZNIK;
    QString CVALUELBLNEDELA;
    QString CVALUELBLSABOTA;
    QString CVALUELBLPRAZNIKRELIGIIZAEDNICI;
    QString CVALUELBLDENNEPROCITAN;
    QString CVALUELBLDATUMOD;
    QString CVALUELBLDO;

    // CVALUE
    QString CVALUEVKUPNOSTAVKIKNIGA;
    QString CVALUEVKUPNOSTAVKIREKAP;

    // CCAPTION
    QString CCAPTIONOK;
    QString CCAPTIONDODAJNOV;
    QString CCAPTIONIZMENI;
    QString CCAPTIONIZBRISI;
    QString CCAPTIONPOTVRDI;
    QString CCAPTIONSAVE;
    QString CCAPTIONOTKAZI;
    QString CCAPTIONPECATI;
    QString CCAPTIONDODAJSLIKA;
    QString CCAPTIONPONPET;
    QString CCAPTIONSAB;
    QString CCAPTIONODINARABOTA;
    QString CCAPTIONPECATIKNIGABR;
    QString CCAPTIONPECATIKNIGASR;

    // CTOOLTIP
    QString CTOOLTIPNAJAVISE;
    QString CTOOLTIPDODAJNOV;
    QString CTOOLTIPDODAJSLIKA;
    QString CTOOLTIPIZMENI;
    QString CTOOLTIPPECATI;
    QString CTOOLTIPIZBRISI;
    QString CTOOLTIPPOTVRDI;
    QString CTOOLTIPOTKAZI;
    QString CTOOLTIPSAVE;
    QString CTOOLTIPCANCEL;
    QString CTOOLTIPDATUM;
    QString CTOOLTIPOPIS;
    QString CTOOLTIPFIRMAIME;
    QString CTOOLTIPFIRMAMATICENBROJ;
    QString CTOOLTIPRABOTNIKMATICENBROJ;
    QString CTOOLTIPRABOTNIKDATUMNARADJANJE;
    QString CTOOLTIPRABOTNIKMESTONARADJANJE;
    QString CTOOLTIPRABOTNIKADRESA;
    QString CTOOLTIPRABOTNIKEMAIL;
    QString CTOOLTIPFIRMAADRESA;
    QString CTOOLTIPFIRMAMESTO;
    QString CTOOLTIPFIRMAEDB;
    QString CTOOLTIPKORISNICKOIME;
    QString CTOOLTIPLOZINKA;
    QString CTOOLTIPOPISNAKORSINIK;
    QString CTOOLTIPNIVONAKORSINIK;
    QString CTOOLTIPSTATUS;
    QString CTOOLTIPSMENA;
    QString CTOOLTIPEXPORTTOPDF;
    QString CTOOLTIPEXPORTTOTXT;
    QString CTOOLTIPEXPORTTOCSV;
    QString CTOOLTIPEXPORTTOEXCEL;
    QString CTOOLTIPPECATITABELA;
    QString CTOOLTIPSLEDENRED;
    QString CTOOLTIPPRETHODENRED;
    QString CTOOLTIPPRVRED;
    QString CTOOLTIPPOSLEDENRED;
    QString CTOOLTIPSEARCH;
    QString CTOOLTIPSIFRANAZAPISOT;
    QString CTOOLTIPOPISNAZAPISOT;
    QString CTOOLTIPRELIGIJAZAEDNICA;
    QString CTOOLTIPIMENARABOTNIKOT;
    QString CTOOLTIPTATKOVIIMENARABOTNIKOT;
    QString CTOOLTIPPREZIMENARABOTNIKOT;
    QString CTOOLTIPPOCETOK;
    QString CTOOLTIPKRAJ;
    QString CTOOLTIPODINARABOTA;
    QString CTOOLTIPVRABOTENI;
    QString CTOOLTIPPAUZA;
    QString CTOOLTIPREDOVNARABOTACASOVI;
    QString CTOOLTIPREDOVNARABOTAMINUTI;
    QString CTOOLTIPPREKUVREMENARABOTACASOVI;
    QString CTOOLTIPPREKUVREMENARABOTAMINUTI;
    QString CTOOLTIPRABOTANAPRAZNIKCASOVI;
    QString CTOOLTIPRABOTANAPRAZNIKMINUTI;
    QString CTOOLTIPNOKJNARABOTACASOVI;
    QString CTOOLTIPNOKJNARABOTAMINUTI;
    QString CTOOLTIPRABOTAVONEDELACASOVI;
    QString CTOOLTIPRABOTAVONEDELAMINUTI;
    QString CTOOLTIPKOMENTAR;
    QString CTOOLTIPPECATIKNIGABR;
    QString CTOOLTIPPECATIKNIGASR;
    QString CTOOLTIPDATUMOD;
    QString CTOOLTIPDATUMDO;

    // COPT
    QString COPTAKTIVEN;
    QString COPTNEAKTIVEN;
    QString COPTPRVASMENA;
    QString COPTVTORASMENA;
    QString COPTVLEZEN;
    QString COPTIZLEZEN;
    QString COPTINTEREN;
    QString COPTODKREIRANJE;
    QString COPTODZAKLUCUVANJE;
    QString COPTIZDVOJUVA;
    QString COPTDELIMICNO;
    QString COPTTRAEN;

    // The absences and their kinds.
    QString CMENUVIDOVIOTSUSTVA;
    QString CMENUOTSUSTVA;
    QString CTITVIDOVIOTSUSTVA;
    QString CTITOTSUSTVA;
    QString CPORNEBRISEVIDOVIOTSUSTVA;
    QString CPORPRAZNIVIDOVIOTSUSTVA;
    QString CPORNEEIZBRANVIDOTSUSTVO;
    QString CPORDATUMDOPREDDATUMOD;
    QString CPORVRABOTENNEODINARABOTA;
    QString CPOROTSUSTVOSEPREKLOPUVA;
    QString CPORRABOTAVOOTSUSTVO;
    QString CPORSEPAKVNESI;
    QString CVALUELBLOTSUSTVO;
    QString CVALUELBLVIDOTSUSTVO;
    QString CVALUELBLDATUMDO;
    QString CTOOLTIPVIDOTSUSTVO;
    QString CTOOLTIPOTSUSTVOOD;
    QString CTOOLTIPOTSUSTVODO;
    QString CTOOLTIPKOMENTAROTSUSTVO;
    // Closed months and the book's history
    QString CPORZATVORENMESEC;              // "%1": the month as mm.yyyy
    QString CPORPRAZNAPRICINA;
    QString CPORNEMAMESECZAZATVORANJE;
    QString CPORSLEDENMESECZAZATVORANJE;    // "%1": the month
    QString CPORNEMAZATVORENMESEC;
    QString CPORSAMOPOSLEDNIOTZATVOREN;     // "%1": the month
    QString CPORISTORIJANEIZMENETA;         // "%1": the number of history rows
    QString CPORISTORIJAPREKINATA;          // "%1": the row's number, "%2": its time
    QString CPORISTORIJACELA;               // "%1": the number of history rows
    QString CPORZAPISINADVOR;
    QString CPORNADVORDODADEN;
    QString CPORNADVORIZMENET;
    QString CPORNADVORIZBRISAN;
    QString CPORIUSTE;                      // "%1": how many more
    QString CPORNEUSPESNOZAPISUVANJE;
    QString CMENUZATVORENIMESECI;
    QString CMENUISTORIJAKNIGA;
    QString CTITZATVORENIMESECI;
    QString CTITISTORIJAKNIGA;
    QString CTITZATVORIMESEC;               // "%1": the month
    QString CTITOTVORIMESEC;                // "%1": the month
    QString CVALUELBLPRICINA;
    QString CCAPTIONZATVORIMESEC;
    QString CCAPTIONOTVORIMESEC;
    QString CCAPTIONPROVERI;
    QString CTOOLTIPZATVORIMESEC;
    QString CTOOLTIPOTVORIMESEC;
    QString CTOOLTIPPROVERI;
    QString CTOOLTIPPRICINA;
    QString COPTDODADEN;
    QString COPTIZMENET;
    QString COPTIZBRISAN;
    QString COPTGENERIRAN;
    QString COPTPOSTOECKI;
    QString COPTZATVOREN;
    QString COPTOTVOREN;
    QString COPTOTSUSTVODODADENO, COPTOTSUSTVOIZMENETO, COPTOTSUSTVOIZBRISANO;
    QString COPTPAUZA;
    QString COPTZABELESKA;
    // What the history's check finds beyond the chain and the entries, and the refusals of a
    // database whose history or closed months are missing.
    QString CPORNEMAISTORIJA, CPORNEMAZATVORENIMESECITABELA, CPORPRAZNAISTORIJA;
    QString CPORZAPISIODBIENI;              // second line: where the data come back from
    QString CPORKOPIJASKRATENA;             // "%1": the copy's day and time
    QString CPORKOPIJANECITLIVA;            // "%1": the copy's file name
    QString CPOROTSUSTVANADVOR, CPORMESECINADVOR;
    QString CPORNADVORDODADENO, CPORNADVORIZMENETO, CPORNADVORIZBRISANO;
    QString CPORMESECZATVORENNADVOR, CPORMESECOTVORENNADVOR;
    QString CPORPECATNEVAZI;                // "%1": the month, "%2": its seal
    QString CPORZATVORENMESECKADE;          // second line of a closed month's refusal
    QString CPORMESECNEZAVRSEN;             // "%1": the month, "%2": the day it can close
    QString CVALUESLEDENMESEC;              // "%1": the month "Затвори месец" closes
    QString CVALUEPOVREME, CTOOLTIPPOVREME;
    QString CVALUEKORISNIKSOKLUC; // who made a change: "%1" the user's name, "%2" the user's key
    QString COPTOTSUSTVOPOSTOECKO;

    // Status bars
    QString CSTATUSITEM;
    QString CMAINSTATUSITEM;
    QString CSTATUSSEVCITUVA;   // the rows read so far, while a long list is still being read

    // Grid column tables: headers, widths in pixels (0 hides), alignments (0 left, 1 right).
    QStringList AHEADERSNERABOTNIDENOVI; QList<int> AWIDTHSNERABOTNIDENOVI, AJUSTIFYNERABOTNIDENOVI;
    QStringList AHEADERSDRZAVNIPRAZNICI; QList<int> AWIDTHSDRZAVNIPRAZNICI, AJUSTIFYDRZAVNIPRAZNICI;
    QStringList AHEADERSVRABOTENI; QList<int> AWIDTHSVRABOTENI;
    QStringList AHEADERSVRABOTENI2; QList<int> AWIDTHSVRABOTENI2;
    QStringList AHEADERSKNIGA; QList<int> AWIDTHSKNIGA, AJUSTKNIGA;
    QStringList AHEADERSREKAP; QList<int> AWIDTHSREKAP;
    QStringList AHEADERSKORISNICI;
    QStringList AHEADERSSIMPLEFORMS;
    QStringList AHEADERSOTSUSTVA; QList<int> AWIDTHSOTSUSTVA;

    // The kinds of absence a database is given when it gains them: code, description.
    QList<QStringList> AVIDOVIOTSUSTVA;
    QStringList AHEADERSZATVORENIMESECI; QList<int> AWIDTHSZATVORENIMESECI;
    QStringList AHEADERSISTORIJAKNIGA; QList<int> AWIDTHSISTORIJAKNIGA;

    // SQL templates, to which callers append their own clauses (each beginning with a blank).
    QString STRSELECTVRA, STRKNIGA, STRREKAP;

    // Print title rows (rows of cells) with their widths in characters (0 joins the minutes
    // half of a pair to the hours column on its left).
    QList<QStringList> ATITKNIGABR, ATITKNIGASR, ATITREKAP;
    QList<int> AKOLSIRINABR, AKOLSIRINASR, AKOLSIRINARK;

    // Backups and restore of the data file.
    QString CMENUREZERVNAKOPIJA;
    QString CMENUVRAKJANJEKOPIJA;
    QString CTITREZERVNIKOPII;
    QString CCAPTIONVRATI;
    QString CTOOLTIPVRATI;
    QString COPTAVTOMATSKA;
    QString COPTRACNA;
    QString CPORKOPIJANAPRAVENA;
    QString CPORKOPIJANENAPRAVENA;
    QString CPORBACKUPEFAJL;
    QString CPORBACKUPELINK;
    QString CPORBACKUPNEMOZESEKREIRA;
    QString CPORKOPIJAZAPIS;
    QString CPORGENBEZKOPIJA;
    QString CPORKOPIJANEEBAZA;
    QString CPORKOPIJAOSTETENA;
    QString CPORKOPIJABEZTABELI;
    QString CPORKOPIJAPONOVA;
    QString CPORVRATIKOPIJA;
    QString CPORVRATIKOPIJAPRED;
    QString CPORKOPIJAVRATENA;
    QString CPORVRAKJANJENEUSPESNO;
    QString CPORBACKUPKEEPNEVAZI;           // "%1": the record as written, "%2": the copies kept
    QString CPORKOPIJABEZKOLONI;            // followed by the missing columns, "Tabela.Kolona"
    QString CPORDRUGAPROGRAMAPISUVA;
    QString CPORBAZAZAMENETA;
    QString CPORKOPIJAVOTEK;                // the progress window of a long copy
    // The history row of a restore, as the history window reads it.
    QString COPTVRATENA;
    QString CPORVRATENAKOPIJAOD;            // "%1": the copy's file, "%2": when it was made
    QString CPORVRATENAOTVORENI;            // "%1": the months the restore reopened
    QString CPORVRATENAZAMENETI;            // "%1": the kept copy, "%2": rows, "%3": the last hash
    QStringList AHEADERSREZERVNIKOPII;
    // The payroll totals and the book's check against the working-time rules.
    QString CMENUZBIRPLATA, CMENUPROVERKAKNIGA;
    QString CTITZBIRPLATA, CTITPROVERKAKNIGA;
    QString CVALUEVKUPNONAODI, CVALUENEMAOTSTAPUVANJA;
    QString CVALUEPRVITENAODI;     // "%1": the findings listed, "%2": all found
    QString CVALUEGRANICI;      // the limits in force, %1 to %7 in the order of WorkLimits
    QString CVALUEGRANICANEVAZI;   // "%1": a record, "%2": what it held, "%3": the default used
    QString CVALUEPRAVILOPREKUNEDELA, CVALUEPRAVILOPREKUGODINA, CVALUEPRAVILONOKJNA,
        CVALUEPRAVILODNEVENODMOR, CVALUEPRAVILONEDELENODMOR, CVALUEPRAVILOBEZZAPIS,
        CVALUEPRAVILOCASOVI, CVALUEPRAVILOOTSUSTVO, CVALUEPRAVILONOKJNAKAKOREDOVNA;
    QString CVALUESITEVRABOTENI;   // the employee line of a print for every employee
    QString CVALUEVKUPNO;          // the first cell of a print's row of totals
    QString CTOOLTIPDENOVI, CTOOLTIPDECIMALNICASOVI;
    QStringList AHEADERSZBIRPLATA, AHEADERSPROVERKA;
    // The progress of a long print and its end when cancelled.
    QString CVALUESTRANICAOD;          // "%1": the page being printed, "%2": the pages
    QString CPORPECATENJEOTKAZANO;     // "%1": the pages sent to the printer, "%2": the pages
    QString CPORPDFOTKAZAN;            // the file's name follows it
    // The print preview.
    QString CTITPREGLEDPECATENJE;      // " - " and the print's title follow it
    QString CVALUELBLSTRANIZAPECATENJE;
    QString CCAPTIONPRVASTRANA, CTOOLTIPPRVASTRANA, CCAPTIONPRETHODNASTRANA, CTOOLTIPPRETHODNASTRANA,
        CCAPTIONSLEDNASTRANA, CTOOLTIPSLEDNASTRANA, CCAPTIONPOSLEDNASTRANA, CTOOLTIPPOSLEDNASTRANA;
    QString CTOOLTIPSTRANA;
    QString CVALUEODSTRANI;            // "%1": the pages
    QString CTOOLTIPNAMALI, CTOOLTIPZGOLEMI;
    QString CCAPTIONCELASTRANA, CTOOLTIPCELASTRANA, CCAPTIONSIRINA, CTOOLTIPSIRINA;
    QString CVALUELBLHARTIJA, COPTPORTRET, COPTPEJZAZ;
    QString CTOOLTIPPECATINAPECATAR, CCAPTIONZATVORI, CTOOLTIPZATVORIPREGLED;
    QString CPORPECATENJE, CPORNEMOZEPECATI;
    // The answers of a question box.
    QString CCAPTIONDA, CCAPTIONNE;
    // The grid print wizard, its pages and the spreadsheet export.
    QString CTITPECATENJETABELA;
    QString CVALUELBLNASLOV, CTOOLTIPNASLOV, CVALUELBLGOLEMINABUKVI, CVALUELBLPOLOZBALIST;
    QString CVALUELBLKOLONI, CTOOLTIPKOLONI;
    QString CVALUEKOLONAOD;            // a repeated header: "%1" it, "%2" its place, "%3" how many
    QString CTOOLTIPPRVAKOLONA;
    QString CTOOLTIPPOKOLONATA;        // "%1": the header of the column to its left
    QString CCAPTIONNAGORE, CTOOLTIPNAGORE, CCAPTIONNADOLU, CTOOLTIPNADOLU, CCAPTIONPREGLED;
    QString CPORBAREMEDNAKOLONA;
    QString CPORNEMOZEZAPISERASPORED;  // the layout file's name follows it
    QString CVALUESTRANAOD;            // a page's foot: "%1" the page, "%2" the pages
    QString CPORNEMOZEZAPISETABELA;    // the file's name and "!" follow it
    QString CPORNEMAPROGRAMAZATABELA;  // the file's name and "." follow it
    // The users' save rules.
    QString CPORKORISNIKVEKJEPOSTOI, CPORSAMOADMINISTRATOR, CPORNIVOEDNACIFRA, CPORLOZINKAPRIPROMENA;
    QString CPORPOSLEDENADMINISTRATOR, CVALUELBLZNACENJENIVO, CPORKORISNICKOIMEPOSTOI;
    // The employee's photo.
    QString CPORSLIKANEMOZEKOPIRA;
    // The book's writes: a generation's preview shown again, entries on an absence's days,
    // book rows a delete left in closed months.
    QString CPORPREGLEDOBNOVEN;
    QString CPOROTSUSTVOSOCASOVI;      // "%1" the entries with hours, "%2" the kind of absence
    QString CPORNEIZBRISANIZATVORENI;  // "%1" how many; the refused rows follow it, one a line
    // A row another program changed or deleted since this one read it: a save refused, rows a
    // delete left.
    QString CPORZAPISOTIZMENET, CPORZAPISOTIZBRISAN;
    QString CPORNEIZBRISANIMEGJUVREME; // "%1" how many; the rows follow it, one a line
};

// The set in force. Filled by fillTexts before any window exists; nothing changes it afterwards.
extern const Texts& T;

// Fills the set for a language code. "MK" is the only set; any other code gets it too.
// CVALUELBLPROGRAMA is built from the version text.
void fillTexts(const QString& language, const QString& version);

// The "MK" set.
Texts macedonianTexts(const QString& version);

// Every text member of a set with its key, in declaration order; the grid tables, templates
// and title rows are not texts and are left out.
QList<std::pair<QString, const QString*>> textEntries(const Texts& t);

} // namespace shell
