/*
 * Builds the one Macedonian text set that fillTexts installs. macedonianTexts default-constructs a
 * Texts and hands it to twelve fill functions in turn, each assigning one group of members:
 * messages and labels, grid column tables, SQL templates, print title rows, and the texts of
 * backups, payroll, the book's history, printing, the preview, the grid print wizard, the users'
 * rules and the book's writes. The functions share no state; each writes only into the Texts it is
 * given, and the finished set is returned by value. Every literal uses the u""_s suffix from
 * Qt::StringLiterals, so each text becomes a QString built from a UTF-16 literal with no runtime
 * conversion from UTF-8.
 */
#include "shell/texts.h"

// The "MK" set: Macedonian, Cyrillic, UTF-8. Blanks inside the quotes are part of the text:
// several messages and title cells are joined to or padded against other text.

namespace shell {

using namespace Qt::StringLiterals;

namespace {

// version is used for one member only, CVALUELBLPROGRAMA; every other assignment here is a fixed
// literal.
void fillMessages(Texts& t, const QString& version)
{
    // Messages of message boxes, questions and the wait window.
    t.CPORSEPREZEMAATPODATOCITEODBAZA = u"Се преземаат податоците од базата ..."_s;
    t.CPORGRESKA = u"Грешка!!!"_s;
    // Ends in a blank because the question is completed by text joined after it on the same line.
    t.CPORDALIBRISEZAPIS = u"Дали навистина сакате да го избришете записот "_s;
    t.CPORDALIBRISESITEREDOVI = u"Дали навистина сакате да ги избришете сите селектирани редови ?"_s;
    t.CPORNEMOZEOTVORIBAZA = u"Не можам да ја отворам Orvitane.db"_s;
    t.CPORNITUEDENREDSELEKTIRAN = u"Ниту еден ред не е селектиран!"_s;
    t.CPORNEPOSTOINITUEDENRED = u"Не постои ниту еден ред!"_s;
    t.CPORSELEKTIRANISEPOVECEREDOVI = u"Селектирани се повеќе редови!"_s;
    t.CPORPRAZNARELIGIIZAEDNICI = u"Табелата со религии и заедници е празна!!"_s;
    t.CPORPRAZNAVRABOTENI = u"Табелата со вработени е празна!!"_s;
    t.CPORNEBRISERELIGIIZAEDNICI = u"Некоја од избраните религии и заедници не може да се брише, бидејќи постои запис во други табели со таа шифра!"_s;
    t.CPORPRAZNASIFRA = u"Шифрата не смее да биде празна!"_s;
    t.CPORPRAZNIIMEPREZIME = u"Името и презимето не смеат да бидат празни!"_s;
    t.CPORPRAZNOMATICENBROJ = u"Полето со матичен број не смее да биде празно!"_s;
    t.CPORPRAZNOKORISNICKOIME = u"Полето со корисничко име не смее да биде празно!"_s;
    t.CPORPRAZNALOZINKA = u"Полето со лозинка не смее да биде празно!"_s;
    t.CPORNEMAPECATAR = u"Не можам да го најдам печатарот !"_s;
    t.CPORNEVOZMOZNAKOMBINACIJA = u"Невозможна комбинација, најавата е неуспешна!!"_s;
    t.CPORGRESKAVOKORISNICI = u"Грешка во табелата со корисници, повикајте го сервисерот"_s;
    t.CPORVEKJECLEN = u"Овој вработен е веќе член на оваа религија/заедница. Грешка!!!"_s;
    t.CPORMATICENBROJVEKJEPOSTOI = u"Овој матичен број веќе постои."_s;
    t.CPORNEVALIDENPOCETOKPONPET = u"Почетокот на работа понеделник-петок не е валиден."_s;
    t.CPORNEVALIDENKRAJPONPET = u"Крајот на работа понеделник-петок не е валиден."_s;
    t.CPORNEVALIDENPOCETOKSAB = u"Почетокот на работа во сабота не е валиден."_s;
    t.CPORNEVALIDENKRAJSAB = u"Крајот на работа во сабота не е валиден."_s;
    t.CPORNEVALIDENPOCETOK = u"Почетокот на работното време не е валиден."_s;
    t.CPORNEVALIDENKRAJ = u"Крајот на работното време не е валиден."_s;
    t.CPORRABOTNIKNADENVEKJEPOSTOI = u"За овој вработен на овој ден веќе постои податок."_s;
    t.CPORNESESLAGAATCASOVITE = u"Не се слагаат внесените часови со почетокот и крајот на работното време."_s;
    t.CPORNEEIZBRANVRABOTEN = u"Не е избран ниту еден вработен!"_s;
    t.CPORNEMANITUEDNASTAVKA = u"Нема ниту една ставка!"_s;
    t.CPORUSPESNOPREFRLANJEVOBAZA = u"Префрлањето на податоците во базата заврши успешно!"_s;
    t.CPORNEUSPESNOPREFRLANJEVOBAZA = u"Префрлањето на податоците во базата заврши неуспешно!"_s;
    t.CPORSIGURNI = u"Дали сте сигурни?"_s;
    t.CPORTRANSFERVOBAZA = u"Префрлање во базата на податоци"_s;
    t.CPORRABOTNIKVOPERIODVEKJEPOSTOI = u"Во овој период веќе има податок за овој вработен!!"_s;
    t.CPORNEKOJVOPERIODVEKJEPOSTOI = u"Во овој период веќе има податоци!!"_s;
    t.CPORPRAZENNIVO = u"Полето со ниво на корисникот не смее да биде празно!"_s;
    t.CPORPRAZENOPISILISEDISTE = u"Полето со име на фирмата не смее да биде празно!"_s;
    t.CPORPRAZENOPIS = u"Описот не смее да биде празен!"_s;
    t.CPORPRAZENDATUM = u"Датумот не смее да биде празен!"_s;
    // The %1 sits inside typographic quotes, so an empty or blank entry still shows as a visible
    // pair of quotes. The dd.mm.yyyy hint is plain words and is not read from the date box's
    // format.
    t.CPORNEPOSTOIDATUM = u"„%1“ не е датум. Датумот се пишува како дд.мм.гггг."_s;
    // Both years are fixed words in the text, not taken from any range, so a change to the range
    // the date box accepts needs this text changed by hand.
    t.CPORDATUMNADVORGRANICI = u"Датумот %1 не е прифатен: се пишуваат датуми од 01.01.1900 до 31.12.2099."_s;
    t.CPORNEPOSTOIFAJLFAJL = u"Датотеката не постои!"_s;
    t.CPORNEISPRAVNOIMENAFAJL = u"Неисправно име на датотека, недозволен знак:"_s;
    // QString::arg replaces placeholders by number, not by position, so a rewording may put %1, %2
    // and %3 in any order and the employee, day and date still land in their places.
    t.CPORNEVALIDENRASPOREDGENKNIGA =
        u"Распоредот на првата смена на %1 има невалидно време за %2 (%3). Ништо не е запишано."_s;
    // Seven entries, index 0 Monday. A day number from QDate::dayOfWeek (1 Monday to 7 Sunday)
    // must be lowered by one before it indexes this list: Sunday, 7, is entry 6.
    t.ADENOVINEDELA = {u"понеделник"_s, u"вторник"_s, u"среда"_s, u"четврток"_s, u"петок"_s,
                       u"сабота"_s, u"недела"_s};

    // The absences and their kinds.
    t.CMENUVIDOVIOTSUSTVA = u"Видови о&тсуства"_s;
    // The & is not shown: it marks the letter after it as the item's access key. A literal
    // ampersand in a menu text would have to be written &&.
    t.CMENUOTSUSTVA = u"&Отсуства"_s;
    t.CTITVIDOVIOTSUSTVA = u"Видови отсуства"_s;
    t.CTITOTSUSTVA = u"Отсуства"_s;
    t.CPORNEBRISEVIDOVIOTSUSTVA = u"Некој од избраните видови отсуства не може да се брише, бидејќи постои отсуство со таа шифра!"_s;
    t.CPORPRAZNIVIDOVIOTSUSTVA = u"Табелата со видови отсуства е празна!!"_s;
    t.CPORNEEIZBRANVIDOTSUSTVO = u"Не е избран вид на отсуство!"_s;
    t.CPORDATUMDOPREDDATUMOD = u"Датумот до не смее да биде пред датумот од!"_s;
    t.CPORVRABOTENNEODINARABOTA = u"Овој вработен не оди на работа!"_s;
    t.CPOROTSUSTVOSEPREKLOPUVA = u"Овој вработен веќе има отсуство во дел од овој период!"_s;
    // Ends in a colon and blank so that the text appended to it follows on the same line.
    t.CPORRABOTAVOOTSUSTVO = u"Вработениот на овој ден е на отсуство: "_s;
    t.CPORSEPAKVNESI = u"Дали сепак да се внесат работните часови?"_s;
    t.CVALUELBLOTSUSTVO = u"Отсуство!!"_s;
    t.CVALUELBLVIDOTSUSTVO = u"Вид на отсуство:"_s;
    t.CVALUELBLDATUMDO = u"Датум до:"_s;
    t.CTOOLTIPVIDOTSUSTVO = u"Вид на отсуство"_s;
    t.CTOOLTIPOTSUSTVOOD = u"Првиот ден на отсуството"_s;
    t.CTOOLTIPOTSUSTVODO = u"Последниот ден на отсуството"_s;
    t.CTOOLTIPKOMENTAROTSUSTVO = u"Забелешка за отсуството"_s;

    // Main menu.
    t.CMENUGENKNIGA = u"&Автоматско генерирање на книга"_s;
    t.CMENUKNIGA = u"&Книга на работното време"_s;
    t.CMENUVRABOTENI = u"&Вработени"_s;
    t.CMENUDRZAVNIPRAZNICI = u"&Државни празници"_s;
    t.CMENURELIGII = u"&Религии и заедници"_s;
    t.CMENUNERABOTNIDENOVI = u"&Неработни денови"_s;
    t.CMENUPODATOCI = u"&Податоци"_s;
    t.CMENUIZVESTAI = u"&Извештаи"_s;
    t.CMENUIZVPODENOVI = u"&Извештај по денови"_s;
    t.CMENUIZVREKAP = u"&Рекапитулар"_s;
    t.CMENUIZLEZ = u"И&злез"_s;
    t.CMENUSERVIS = u"&Сервис"_s;
    t.CMENUPARAMETRI = u"&Податоци за фирмата"_s;
    t.CMENUKORISNICI = u"&Корисници"_s;
    t.CMENUZAPROGRAMATA = u"&За програмата"_s;
    t.CMENULOGIN = u"&Најава"_s;
    t.CMENUPOVTORNOLOGIRANJE = u"&Повторна најава"_s;

    // Window titles.
    t.CTITLOGON = u"Најава"_s;
    t.CTITMAIN = u"Книга на работно време"_s;
    t.CTITNERABOTNIDENOVI = u"Неработни денови"_s;
    t.CTITDRZAVNIPRAZNICI = u"Државни празници"_s;
    t.CTITRELIGII = u"Религии и заедници"_s;
    t.CTITZAPROGRAMATA = u"За програмата Orvitane"_s;
    t.CTITKORISNICI = u"Корисници"_s;
    t.CTITPARAMETRI = u"Податоци за фирмата"_s;
    t.CTITDODAJNOVZAPIS = u"Додај нов запис"_s;
    t.CTITEDITIRAJZAPIS = u"Едитирај го записот"_s;
    t.CTITNEMAKORISNICI = u"Во базата нема корисници, не се внесуваат корисничко име и лозинка!"_s;
    t.CTITVRABOTENI = u"Вработени"_s;
    t.CTITKNIGA = u"Книга на работното време"_s;
    t.CTITAVTKNIGA = u"Автоматско генерирање на книга на работното време"_s;
    t.CTITIZVPODENOVI = u"Извештај за работното време"_s;
    t.CTITIZVREKAP = u"Рекапитулар"_s;

    // Labels.
    t.CVALUELBLPROGRAMA = u"Програма книга на работно време: "_s + version;
    t.CVALUELBLDATUM = u"Датум:"_s;
    t.CVALUELBLIME = u"Име:"_s;
    t.CVALUELBLTATKOVOIME = u"Татково име:"_s;
    t.CVALUELBLPREZIME = u"Презиме:"_s;
    t.CVALUELBLDATUMNARADJANJE = u"Датум на раѓање:"_s;
    t.CVALUELBLMESTONARADJANJE = u"Место на раѓање:"_s;
    t.CVALUELBLOPIS = u"Опис:"_s;
    t.CVALUELBLKORISNICKOIME = u"Корисничко име:"_s;
    t.CVALUELBLLOZINKA = u"Лозинка:"_s;
    t.CVALUELBLOPISNAKORSINIK = u"Опис на корисникот:"_s;
    t.CVALUELBLEMAIL = u"e-mail:"_s;
    t.CVALUELBLIMENAFIRMA = u"Име на фирмата:"_s;
    t.CVALUELBLADRESA = u"Адреса:"_s;
    t.CVALUELBLMESTO = u"Место:"_s;
    t.CVALUELBLMATICENBROJ = u"Матичен број:"_s;
    t.CVALUELBLEDB = u"Единствен даночен број:"_s;
    t.CVALUELBLSIFRA = u"Шифра:"_s;
    t.CVALUELBLSTATUS = u"Статус:"_s;
    t.CVALUELBLNIVONAKORSINIK = u"Ниво на корисникот:"_s;
    t.CVALUELBLRELIGIJAZAEDNICA = u"Религија, заедница:"_s;
    t.CVALUELBLWEBLINK = u"Web:"_s;
    // The hh:mm hint in the label is only words; the fields' own input rules are not set from it.
    t.CVALUELBLPOCETOK = u"Почеток (hh:mm):"_s;
    t.CVALUELBLKRAJ = u"Крај (hh:mm):"_s;
    t.CVALUELBLVKUPNOCASOVINEDELNO = u"Вкупно часови неделно:"_s;
    t.CVALUELBLPRVASMENA = u"Прва смена"_s;
    t.CVALUELBLVTORASMENA = u"Втора смена"_s;
    t.CVALUELBLREDOVNARABOTA = u"Редовна работа:"_s;
    t.CVALUELBLPREKUVREMENARABOTA = u"Прекувремена работа:"_s;
    t.CVALUELBLRABOTANAPRAZNIK = u"Работа на празник:"_s;
    t.CVALUELBLNOKJNARABOTA = u"Ноќна работа:"_s;
    t.CVALUELBLRABOTAVONEDELA = u"Работа во недела:"_s;
    t.CVALUELBLVRABOTENI = u"Вработен:"_s;
    t.CVALUELBLPAUZA = u"Пауза:"_s;
    t.CVALUELBLCAS = u"Час"_s;
    t.CVALUELBLMIN = u"Мин"_s;
    t.CVALUELBLKOMENTAR = u"Забелешка:"_s;
    t.CVALUELBLRABOTENDEN = u"Работен ден (понеделник-петок)"_s;
    t.CVALUELBLDRZAVENPRAZNIK = u"Државен празник!!"_s;
    t.CVALUELBLNEDELA = u"Недела!!"_s;
    t.CVALUELBLSABOTA = u"Сабота!!"_s;
    t.CVALUELBLPRAZNIKRELIGIIZAEDNICI = u"Празник!!"_s;
    // In place of the day kind when it could not be read: no proposal is made then.
    t.CVALUELBLDENNEPROCITAN = u"Видот на денот не може да се прочита: нема предлог."_s;
    t.CVALUELBLDATUMOD = u"Датум од:"_s;
    t.CVALUELBLDO = u"до:"_s;

    // Row counts.
    t.CVALUEVKUPNOSTAVKIKNIGA = u"Вкупно ставки:"_s;
    // Shortened so it fits beside the count in the recapitulation's status area.
    t.CVALUEVKUPNOSTAVKIREKAP = u"Вк. работници:"_s;

    // Buttons, a check box and two section labels; "&" marks the access key.
    t.CCAPTIONOK = u"&OK"_s;
    t.CCAPTIONDODAJNOV = u"&Додај нов"_s;
    t.CCAPTIONIZMENI = u"&Измени"_s;
    t.CCAPTIONIZBRISI = u"Из&бриши"_s;
    t.CCAPTIONPOTVRDI = u"&Потврди"_s;
    t.CCAPTIONSAVE = u"&Сочувај"_s;
    t.CCAPTIONOTKAZI = u"&Откажи"_s;
    t.CCAPTIONPECATI = u"&Печати"_s;
    t.CCAPTIONDODAJSLIKA = u"Додај &слика"_s;
    t.CCAPTIONPONPET = u"Понеделник-петок"_s;
    t.CCAPTIONSAB = u"Сабота"_s;
    t.CCAPTIONODINARABOTA = u"Оди на работа"_s;
    t.CCAPTIONPECATIKNIGABR = u"Книга по вработен"_s;
    t.CCAPTIONPECATIKNIGASR = u"Книга"_s;

    // Tool-tips.
    t.CTOOLTIPNAJAVISE = u"Најави се"_s;
    t.CTOOLTIPDODAJNOV = u"Додај нов ред"_s;
    t.CTOOLTIPDODAJSLIKA = u"Додај слика на работникот"_s;
    t.CTOOLTIPIZMENI = u"Измени го одбраниот ред"_s;
    t.CTOOLTIPPECATI = u"Отпечати го прегледот"_s;
    t.CTOOLTIPIZBRISI = u"Избриши го одбраниот ред"_s;
    t.CTOOLTIPPOTVRDI = u"Потврди ги измените и затвори го прозорецот"_s;
    t.CTOOLTIPOTKAZI = u"Поништи ги измените и напушти го прозорецот"_s;
    t.CTOOLTIPSAVE = u"Сочувај ги податоците во базата на податоци"_s;
    t.CTOOLTIPCANCEL = u"Откажи се"_s;
    t.CTOOLTIPDATUM = u"Датум"_s;
    t.CTOOLTIPOPIS = u"Опис"_s;
    t.CTOOLTIPFIRMAIME = u"Име на организацијата"_s;
    t.CTOOLTIPFIRMAMATICENBROJ = u"Матичен број на организацијата"_s;
    t.CTOOLTIPRABOTNIKMATICENBROJ = u"Матичен број на вработениот"_s;
    t.CTOOLTIPRABOTNIKDATUMNARADJANJE = u"Датум на раѓање на вработениот"_s;
    t.CTOOLTIPRABOTNIKMESTONARADJANJE = u"Место на раѓање на вработениот"_s;
    t.CTOOLTIPRABOTNIKADRESA = u"Адреса на живеење на вработениот"_s;
    t.CTOOLTIPRABOTNIKEMAIL = u"ЕМаил адреса на вработениот"_s;
    t.CTOOLTIPFIRMAADRESA = u"Адреса на фирмата"_s;
    t.CTOOLTIPFIRMAMESTO = u"Место (седиште) на фирмата"_s;
    t.CTOOLTIPFIRMAEDB = u"Единствен даночен број (број за ДДВ) на фирмата"_s;
    // The Latin words in brackets are part of the tool-tip and are shown as they stand.
    t.CTOOLTIPKORISNICKOIME = u"Корисничко име (User name)"_s;
    t.CTOOLTIPLOZINKA = u"Лозинка за корисникот (Password)"_s;
    t.CTOOLTIPOPISNAKORSINIK = u"Опис на корисникот"_s;
    t.CTOOLTIPNIVONAKORSINIK = u"Ниво на корисникот"_s;
    t.CTOOLTIPSTATUS = u"Статус, одбери една од можностите"_s;
    t.CTOOLTIPSMENA = u"Смена во која вработениот оди тој ден, одбери една од можностите"_s;
    t.CTOOLTIPEXPORTTOPDF = u"Експортирај во PDF датотека"_s;
    t.CTOOLTIPEXPORTTOTXT = u"Експортирај во TXT датотека"_s;
    t.CTOOLTIPEXPORTTOCSV = u"Експорт во текстуална датотека (CSV)"_s;
    t.CTOOLTIPEXPORTTOEXCEL = u"Експортирај во Excel датотека"_s;
    t.CTOOLTIPPECATITABELA = u"Печати ја табелата"_s;
    t.CTOOLTIPSLEDENRED = u"Помини во следниот ред"_s;
    t.CTOOLTIPPRETHODENRED = u"Помини во претходниот ред"_s;
    t.CTOOLTIPPRVRED = u"Помини во првиот ред"_s;
    t.CTOOLTIPPOSLEDENRED = u"Помини во последниот ред"_s;
    t.CTOOLTIPSEARCH = u"Текст по кој се пребарува сортираната колона"_s;
    t.CTOOLTIPSIFRANAZAPISOT = u"Шифра на записот"_s;
    t.CTOOLTIPOPISNAZAPISOT = u"Опис на записот"_s;
    t.CTOOLTIPRELIGIJAZAEDNICA = u"Религија, заедница"_s;
    t.CTOOLTIPIMENARABOTNIKOT = u"Име на работникот"_s;
    t.CTOOLTIPTATKOVIIMENARABOTNIKOT = u"Татково име"_s;
    t.CTOOLTIPPREZIMENARABOTNIKOT = u"Презиме на работникот"_s;
    t.CTOOLTIPPOCETOK = u"Почеток на работното време"_s;
    t.CTOOLTIPKRAJ = u"Крај на работното време"_s;
    t.CTOOLTIPODINARABOTA = u"Вработениот оди на работа"_s;
    t.CTOOLTIPVRABOTENI = u"Работник во фирмата"_s;
    t.CTOOLTIPPAUZA = u"Пауза во работно време"_s;
    t.CTOOLTIPREDOVNARABOTACASOVI = u"Часови на редовна работа"_s;
    t.CTOOLTIPREDOVNARABOTAMINUTI = u"Минути на редовна работа"_s;
    t.CTOOLTIPPREKUVREMENARABOTACASOVI = u"Часови на прекувремена работа"_s;
    t.CTOOLTIPPREKUVREMENARABOTAMINUTI = u"Минути на прекувремена работа"_s;
    t.CTOOLTIPRABOTANAPRAZNIKCASOVI = u"Часови на работа на празник"_s;
    t.CTOOLTIPRABOTANAPRAZNIKMINUTI = u"Минути на работа на празник"_s;
    t.CTOOLTIPNOKJNARABOTACASOVI = u"Часови на ноќна работа"_s;
    t.CTOOLTIPNOKJNARABOTAMINUTI = u"Минути на ноќна работа"_s;
    t.CTOOLTIPRABOTAVONEDELACASOVI = u"Часови на работа во недела"_s;
    t.CTOOLTIPRABOTAVONEDELAMINUTI = u"Минути на работа во недела"_s;
    t.CTOOLTIPKOMENTAR = u"Забелешка за денот"_s;
    t.CTOOLTIPPECATIKNIGABR = u"Печати книга на работното време по вработен"_s;
    t.CTOOLTIPPECATIKNIGASR = u"Печати книга на работното време за повеќе вработени"_s;
    t.CTOOLTIPDATUMOD = u"Прикажува податоци од книгата почнувајќи од датум"_s;
    t.CTOOLTIPDATUMDO = u"Прикажува податоци од книгата завршувајќи со датум"_s;

    // Options of radio groups and of the option conversions.
    t.COPTAKTIVEN = u"Активен"_s;
    t.COPTNEAKTIVEN = u"Неактивен"_s;
    // Same words as CVALUELBLPRVASMENA and CVALUELBLVTORASMENA, but separate members: changing the
    // label leaves these options unchanged, and the other way round.
    t.COPTPRVASMENA = u"Прва смена"_s;
    t.COPTVTORASMENA = u"Втора смена"_s;
    t.COPTVLEZEN = u"Влезен"_s;
    t.COPTIZLEZEN = u"Излезен"_s;
    t.COPTINTEREN = u"Интерен"_s;
    t.COPTODKREIRANJE = u"Од креирање"_s;
    t.COPTODZAKLUCUVANJE = u"Од заклучување"_s;
    t.COPTIZDVOJUVA = u"Се издвојува"_s;
    t.COPTDELIMICNO = u"Делумно"_s;
    t.COPTTRAEN = u"Траен"_s;

    // Status bars.
    t.CSTATUSITEM = u"Ins: Додај нов, Dbl-Click: Измени, Del: Избриши"_s;
    t.CMAINSTATUSITEM = u"Најавен корисник: "_s;
    // %1 is the count of rows read so far; the ellipsis is one character, not three dots.
    t.CSTATUSSEVCITUVA = u"Се вчитува… %1"_s;
}

// Each table is a set of parallel lists matched index for index: headers, widths and, where
// present, alignments. When a column is added, every list of its table needs an entry at the same
// place, or the counts stop matching.
void fillGridTables(Texts& t)
{
    // The last header is a database column name left in Latin: its width below is 0, so it is
    // never shown.
    t.AHEADERSNERABOTNIDENOVI = {u"ID"_s, u"Датум"_s, u"Религија, заедница"_s, u"Опис"_s,
                                 u"ReligiiZaedniciID"_s};
    // Five widths for the five headers: ID and ReligiiZaedniciID get 0 and stay hidden.
    t.AWIDTHSNERABOTNIDENOVI = {0, 120, 260, 250, 0};
    // All five columns are aligned left.
    t.AJUSTIFYNERABOTNIDENOVI = {0, 0, 0, 0, 0};

    t.AHEADERSDRZAVNIPRAZNICI = {u"ID"_s, u"Датум"_s, u"Опис"_s};
    t.AWIDTHSDRZAVNIPRAZNICI = {0, 120, 250};
    t.AJUSTIFYDRZAVNIPRAZNICI = {0, 0, 0};

    // The first-shift and second-shift schedules carry the same headers; the window's own
    // section labels tell them apart.
    t.AHEADERSVRABOTENI = {u"ID"_s, u"Име"_s, u"Татково име"_s, u"Презиме"_s,
                           u"Матичен број"_s, u"Датум раѓање"_s, u"Место раѓање"_s,
                           u"Адреса"_s, u"ЕМаил"_s, u"В"_s,
                           u"Почеток"_s, u"Пауза"_s, u"Крај"_s,
                           u"Сабота поч"_s, u"Пауза"_s, u"Крај"_s,
                           u"Почеток"_s, u"Пауза"_s, u"Крај"_s,
                           u"Сабота поч"_s, u"Пауза"_s, u"Крај"_s,
                           u"LinkFoto"_s};
    // 23 widths: the first ten cover the person columns, the next twelve the four schedule
    // triples, and ID and LinkFoto get 0 and stay hidden.
    t.AWIDTHSVRABOTENI = {0,  90, 90, 90, 110, 80, 60, 100, 100, 20,
                          80, 60, 60, 80, 60,  60, 80, 60,  60,  80, 60, 60, 0};

    // The religions list of an employee: three columns, of which only the name is shown.
    t.AHEADERSVRABOTENI2 = {u"ID"_s, u"Религии, заедници"_s, u"ReligiiZaedniciID"_s};
    t.AWIDTHSVRABOTENI2 = {0, 230, 0};

    // 21 headers, one for each column of STRKNIGA: the five hour-and-minute pairs follow its five
    // categories in order, then the total pair, then the comment and the hidden VraboteniID.
    t.AHEADERSKNIGA = {u"ID"_s, u"Датум"_s, u"Вработен"_s, u"С"_s,
                       u"Почеток"_s, u"Пауза"_s, u"Крај"_s,
                       u"РР ч"_s, u"РР м"_s, u"ПР ч"_s, u"ПР м"_s, u"РП ч"_s, u"РП м"_s,
                       u"НР ч"_s, u"НР м"_s, u"РН ч"_s, u"РН м"_s, u"Вк ч"_s, u"Вк м"_s,
                       u"Забелешка"_s, u"VraboteniID"_s};
    // 21 widths; ID and VraboteniID get 0.
    t.AWIDTHSKNIGA = {0,  100, 250, 30, 80, 100, 80, 50, 50, 50, 50,
                      50, 50,  50,  50, 50, 50,  50, 50, 200, 0};
    // Hours and minutes, the totals included, line up on the right.
    t.AJUSTKNIGA = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0};

    // 14 headers, one for each column STRREKAP selects: the name, the ten sums, the two total
    // columns and VraboteniID.
    t.AHEADERSREKAP = {u"Вработен"_s,
                       u"РР ч"_s, u"РР м"_s, u"ПР ч"_s, u"ПР м"_s, u"РП ч"_s, u"РП м"_s,
                       u"НР ч"_s, u"НР м"_s, u"РН ч"_s, u"РН м"_s, u"Вк ч"_s, u"Вк м"_s,
                       u"VraboteniID"_s};
    // 14 widths: the name gets 250, the twelve numbers 50 each, VraboteniID 0.
    t.AWIDTHSREKAP = {250, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 0};

    // These two tables have headers only; no widths or alignments are given for them here.
    t.AHEADERSKORISNICI = {u"ID"_s, u"Корисничко име"_s, u"Опис"_s, u"Ниво"_s};
    t.AHEADERSSIMPLEFORMS = {u"ID"_s, u"Шифра"_s, u"Опис"_s, u"Статус"_s};
    // Eight headers; VraboteniID and VidoviOtsustvaID get width 0 below, so the two keys stay
    // hidden.
    t.AHEADERSOTSUSTVA = {u"ID"_s, u"Вработен"_s, u"Вид на отсуство"_s, u"Од"_s, u"До"_s,
                          u"Забелешка"_s, u"VraboteniID"_s, u"VidoviOtsustvaID"_s};
    t.AWIDTHSOTSUSTVA = {0, 260, 200, 110, 110, 400, 0, 0};
    // Five kinds, each a two-item list: index 0 the two-letter code, index 1 the description.
    t.AVIDOVIOTSUSTVA = {{u"ГО"_s, u"Годишен одмор"_s}, {u"БО"_s, u"Боледување"_s},
                         {u"ПО"_s, u"Платено отсуство"_s}, {u"НО"_s, u"Неплатено отсуство"_s},
                         {u"СП"_s, u"Службен пат"_s}};
}

// Builds the three SELECT texts that the grids load; the order of their columns is the order of
// the grid headers above.
void fillTemplates(Texts& t)
{
    // Item for item the columns of AHEADERSVRABOTENI, AHEADERSKNIGA and AHEADERSREKAP. The two
    // zeros are the total hours and minutes, which the loading window fills in.
    t.STRSELECTVRA = u" SELECT v.ID,  v.Ime, v.TatkovoIme, v.Prezime, v.MaticenBroj, "
                     "v.DatumNaRadjanje,  v.MestoNaRadjanje, v.Adresa, v.EMail, v.OdiNaRabota, "
                     "v.PocetokPonPet, v.PauzaPonPet, v.KrajPonPet, v.PocetokSab, v.PauzaSab, "
                     "v.KrajSab,  v.PocetokPonPet2, v.PauzaPonPet2, v.KrajPonPet2, v.PocetokSab2, "
                     "v.PauzaSab2, v.KrajSab2, v.LinkFoto   FROM Vraboteni AS v "_s;

    // LEFT OUTER JOIN keeps book rows whose employee row is missing. For such rows v.Ime || ' ' ||
    // v.Prezime is NULL, because in SQLite joining anything to NULL gives NULL, and the name
    // column shows empty.
    t.STRKNIGA = u"SELECT k.ID, k.Datum, v.Ime || ' ' || v.Prezime, k.Smena, k.Pocetok, "
                 "k.Pauza, k.Kraj, k.RedovnaRabotaCasovi, k.RedovnaRabotaMinuti, "
                 "k.PrekuvremenaRabotaCasovi, k.PrekuvremenaRabotaMinuti, "
                 "k.RabotaNaPraznikCasovi, k.RabotaNaPraznikMinuti, k.NokjnaRabotaCasovi, "
                 "k.NokjnaRabotaMinuti, k.RabotaVoNedelaCasovi, k.RabotaVoNedelaMinuti, 0, 0, "
                 "k.Komentar, k.VraboteniID FROM Kniga AS k LEFT OUTER JOIN Vraboteni AS v "
                 "ON k.VraboteniID = v.ID"_s;

    // The recapitulation's columns are built in a list, so each category gives one hours column
    // and one minutes column in a fixed order without spelling out ten SUM calls.
    QStringList rekap{u"v.Ime || ' ' || v.Prezime"_s};
    // The five categories appear in the same order as the pairs of AHEADERSREKAP and of STRKNIGA.
    for (const char* category : {"RedovnaRabota", "PrekuvremenaRabota", "RabotaNaPraznik",
                                 "NokjnaRabota", "RabotaVoNedela"}) {
        // Casovi before Minuti, matching the hours-then-minutes order of the headers.
        for (const char* part : {"Casovi", "Minuti"})
            rekap << u"SUM(k."_s + QLatin1StringView(category) + QLatin1StringView(part) + u')';
    }
    // k.VraboteniID is outside any aggregate. Grouped by employee, it is that employee's key;
    // without such a grouping SQLite takes it from an arbitrary row and the sums cover every row
    // together.
    rekap << u"0"_s << u"0"_s << u"k.VraboteniID"_s;
    // The caller appends its WHERE, GROUP BY and ORDER BY, each beginning with a blank; the
    // closing blank here is kept all the same.
    t.STRREKAP = u"SELECT "_s + rekap.join(u", "_s)
                 + u" FROM Kniga AS k LEFT OUTER JOIN Vraboteni AS v ON k.VraboteniID = v.ID "_s;
}

// Each title set is a list of rows; every row has exactly as many cells as its width list has
// entries, 20 for both books and 13 for the recapitulation.
void fillPrintTitles(Texts& t)
{
    // Each hours-and-minutes pair has its title on the hours column and an empty title of
    // width 0 on the minutes column. The padding blanks belong to the titles: the print cuts
    // and places every cell by its column width.
    const QString e;
    // Three rows: two of column titles and one of column numbers. The numbers run 1 to 14 over 20
    // cells because each minutes cell is empty, so the pairs count once: 8 to 13 are the six pairs
    // and 14 the comment.
    t.ATITKNIGABR = {
        {u"   "_s, u"     "_s, u"Време на"_s, u"      "_s, u"     "_s, u"Време на"_s,
         u"      "_s, u"Редовна"_s, e, u"Прекувр."_s, e, u"Работа    "_s, e, u"Ноќна "_s, e,
         u"Работа   "_s, e, u"Бр.ефек."_s, e, u"         "_s},
        {u"Ден"_s, u"Датум"_s, u"пристигн."_s, u"Потпис"_s, u"Пауза"_s, u"заминув."_s,
         u"Потпис"_s, u"работа "_s, e, u"работа  "_s, e, u"на празник"_s, e, u"работа"_s, e,
         u"во недела"_s, e, u"часови      "_s, e, u"Забелешка"_s},
        {u" 1"_s, u"  2"_s, u"   3"_s, u"  4"_s, u"  5"_s, u"   6"_s, u"  7"_s, u"   8"_s, e,
         u"   9"_s, e, u"   10"_s, e, u"  11"_s, e, u"   12"_s, e, u"   13"_s, e, u"   14"_s},
    };
    // 20 widths giving 118 characters per printed line; the five zeros mark the minutes halves of
    // the pairs.
    t.AKOLSIRINABR = {3, 10, 8, 10, 11, 8, 10, 7, 0, 8, 0, 10, 0, 6, 0, 9, 0, 8, 0, 10};

    // The same layout as ATITKNIGABR, except that the first column holds the employee instead of
    // the day and is 20 wide instead of 3.
    t.ATITKNIGASR = {
        {u"                    "_s, u"     "_s, u"Време на"_s, u"      "_s, u"     "_s,
         u"Време на"_s, u"      "_s, u"Редовна"_s, e, u"Прекувр."_s, e, u"Работа    "_s, e,
         u"Ноќна "_s, e, u"Работа"_s, e, u"Ефект."_s, e, u"         "_s},
        {u"   Вработен         "_s, u"Датум"_s, u"пристигн."_s, u"Потпис"_s, u"Пауза"_s,
         u"заминув."_s, u"Потпис"_s, u"работа "_s, e, u"работа  "_s, e, u"празник"_s, e,
         u"работа"_s, e, u"недела"_s, e, u"часови"_s, e, u"Забелешка"_s},
        {u"     1\t\t\t\t "_s, u"  2"_s, u"   3"_s, u"  4"_s, u"  5"_s, u"   6"_s, u"  7"_s,
         u"   8"_s, e, u"   9"_s, e, u"   10"_s, e, u"  11"_s, e, u"   12"_s, e, u"   13"_s, e,
         u"   14"_s},
    };
    // 20 widths giving 124 characters per printed line; apart from the 20 for the employee,
    // several columns are narrower than in AKOLSIRINABR.
    t.AKOLSIRINASR = {20, 10, 8, 9, 11, 8, 9, 7, 0, 8, 0, 7, 0, 6, 0, 6, 0, 6, 0, 9};

    // Two rows of 13 cells: the name and the six hour-and-minute pairs, with no column numbers
    // row.
    t.ATITREKAP = {
        {u"        "_s, u"Редовна"_s, e, u"Прекувр."_s, e, u"Работа    "_s, e, u"Ноќна "_s, e,
         u"Работа   "_s, e, u"Бр. на ефек."_s, e},
        {u"Вработен"_s, u"работа "_s, e, u"работа  "_s, e, u"на празник"_s, e, u"работа"_s, e,
         u"во недела"_s, e, u"часови      "_s, e},
    };
    // 13 widths giving 99 characters: 25 for the name, 12 for each of the five categories and 14
    // for the effective hours.
    t.AKOLSIRINARK = {25, 12, 0, 12, 0, 12, 0, 12, 0, 12, 0, 14, 0};
}

// Backups and restore of the data file: the menu items, the list of copies and the messages.
void fillBackupTexts(Texts& t)
{
    // Several of these messages end in a colon and blank, where a path or file name is joined on.
    // The others end in "\r\n", so the detail joined after them starts on a line of its own.
    t.CMENUREZERVNAKOPIJA = u"&Резервна копија"_s;
    t.CMENUVRAKJANJEKOPIJA = u"&Враќање од резервна копија"_s;
    t.CTITREZERVNIKOPII = u"Враќање од резервна копија"_s;
    t.CCAPTIONVRATI = u"Врати"_s;
    t.CTOOLTIPVRATI = u"Ги враќа податоците од избраната резервна копија"_s;
    t.COPTAVTOMATSKA = u"автоматска"_s;
    t.COPTRACNA = u"рачна"_s;
    // The "\r\n" puts the copy's details on the next line of the message box.
    t.CPORKOPIJANAPRAVENA = u"Резервната копија е направена:\r\n"_s;
    t.CPORKOPIJANENAPRAVENA = u"Резервната копија не е направена.\r\n"_s;
    // Ends in a colon and blank: the path follows on the same line.
    t.CPORBACKUPEFAJL = u"Патеката за копиите е датотека, а не папка: "_s;
    t.CPORBACKUPELINK = u"Патеката за копиите е врска (link), а не папка, и не се користи: "_s;
    t.CPORBACKUPNEMOZESEKREIRA = u"Папката за копиите не може да се креира: "_s;
    t.CPORKOPIJAZAPIS = u"Копијата не може да се запише (полн диск или папка без право на запис): "_s;
    t.CPORGENBEZKOPIJA = u"Книгата не е запишана: резервната копија пред генерирањето не успеа."_s;
    t.CPORKOPIJANEEBAZA = u"Избраната датотека не е база на податоци: "_s;
    t.CPORKOPIJAOSTETENA = u"Копијата е оштетена или скратена: "_s;
    t.CPORKOPIJABEZTABELI = u"Во копијата недостасуваат табели: "_s;
    t.CPORKOPIJAPONOVA = u"Копијата е од понова верзија на програмата и не може да се врати: "_s;
    // Ends in a blank: the text joined after it continues the same sentence.
    t.CPORVRATIKOPIJA = u"Сегашните податоци ќе бидат заменети со копијата од "_s;
    t.CPORVRATIKOPIJAPRED = u"Пред тоа ќе се направи резервна копија од сегашните податоци."_s;
    t.CPORKOPIJAVRATENA = u"Податоците се вратени од копијата. Најавете се повторно."_s;
    // The "\r\n" puts the reason for the failure on the next line.
    t.CPORVRAKJANJENEUSPESNO = u"Враќањето не успеа; податоците се непроменети.\r\n"_s;
    // The missing columns are joined after the colon and blank, each in the form Tabela.Kolona.
    t.CPORKOPIJABEZKOLONI = u"Во табелите на копијата недостасуваат колони: "_s;
    t.CPORDRUGAPROGRAMAPISUVA = u"Друга програма во моментов запишува во податоците. Почекајте да заврши и обидете се повторно."_s;
    t.CPORBAZAZAMENETA = u"Датотеката со податоци е заменета додека програмата работеше (копија вратена од друга програма или рачна замена). Од старите податоци ништо не е прикажано ниту запишано: најавете се повторно на новите."_s;
    t.CPORKOPIJAVOTEK = u"Се прави резервна копија од податоците..."_s;
    t.COPTVRATENA = u"вратена копија"_s;
    t.CPORVRATENAKOPIJAOD = u"Вратена е копијата %1 од %2"_s;
    t.CPORVRATENAOTVORENI = u"повторно отворени месеци: %1"_s;
    t.CPORVRATENAZAMENETI = u"Заменетите податоци се чуваат во %1 (историја од %2 записи, последен хаш %3)"_s;
    // The name of the record is written into the text by hand; renaming the setting requires this
    // text to be changed with it.
    t.CPORBACKUPKEEPNEVAZI = u"Записот BACKUPKEEP во Orvitane.mem („%1“) не е цел број од 1 нагоре: се чуваат %2 автоматски копии."_s;
    // Eight headers for the list of copies; no widths are given for them here.
    t.AHEADERSREZERVNIKOPII = {u"Датотека"_s, u"Датум"_s, u"Време"_s, u"Големина (KB)"_s,
                               u"Записи во книгата"_s, u"Прв запис"_s, u"Последен запис"_s, u"Направена"_s};
}

// The menu items, headers and messages of the payroll totals and of the book's check against the
// working-time rules.
void fillPayrollTexts(Texts& t)
{
    t.CMENUZBIRPLATA = u"&Збир за плата"_s;
    t.CMENUPROVERKAKNIGA = u"&Проверка на книгата"_s;
    t.CTITZBIRPLATA = u"Збир за плата"_s;
    t.CTITPROVERKAKNIGA = u"Проверка на книгата"_s;
    t.CVALUEVKUPNONAODI = u"Вк. наоди:"_s;
    t.CVALUENEMAOTSTAPUVANJA = u"Нема отстапувања."_s;
    t.CVALUEPRVITENAODI = u"Прикажани се првите %1 од вкупно %2 наоди; стеснете го периодот или изберете вработен."_s;
    // Seven placeholders in one sentence built from three adjacent literals; arg fills them by
    // number, so %6 and %7 come last even if the text is reworded.
    t.CVALUEGRANICI = u"Граници: прекувремена работа најмногу %1 неделно и %2 годишно; "
                      "ноќна работа најмногу %3 дневно; дневен одмор најмалку %4; "
                      "неделен одмор најмалку %5; ноќ од %6 до %7."_s;
    t.CVALUEGRANICANEVAZI = u"Записот %1 во датотеката со поставки („%2“) не е број на часови што "
                            "може да важи; се користи %3."_s;
    // The nine rule names of the check, each a fixed literal naming one kind of finding.
    t.CVALUEPRAVILOPREKUNEDELA = u"Прекувремена работа над неделната граница"_s;
    t.CVALUEPRAVILOPREKUGODINA = u"Прекувремена работа над годишната граница"_s;
    t.CVALUEPRAVILONOKJNA = u"Ноќна работа над дневната граница"_s;
    t.CVALUEPRAVILODNEVENODMOR = u"Дневен одмор под границата"_s;
    t.CVALUEPRAVILONEDELENODMOR = u"Неделен одмор под границата"_s;
    t.CVALUEPRAVILOBEZZAPIS = u"Работен ден без запис"_s;
    t.CVALUEPRAVILOCASOVI = u"Часовите не се слагаат со времето"_s;
    t.CVALUEPRAVILOOTSUSTVO = u"Запис за време на отсуство"_s;
    t.CVALUEPRAVILONOKJNAKAKOREDOVNA = u"Ноќна работа запишана како редовна"_s;
    t.CVALUESITEVRABOTENI = u"сите"_s;
    t.CVALUEVKUPNO = u"Вкупно"_s;
    t.CTOOLTIPDENOVI = u"Денови со часови: денови со ефективни часови над нула"_s;
    // The decimal is the minutes divided by 60: the text's own example is 30/60 = 0,50; 8 hours 45
    // minutes would be 8,75.
    t.CTOOLTIPDECIMALNICASOVI = u"Часови со децимали: 8,50 е 8 часа и 30 минути"_s;
    // 15 headers: the name, six pairs of hours and decimal hours (five categories and the total),
    // the days with hours, and VraboteniID.
    t.AHEADERSZBIRPLATA = {u"Вработен"_s, u"РР"_s, u"РР дец."_s, u"ПР"_s, u"ПР дец."_s, u"РП"_s,
                           u"РП дец."_s, u"НР"_s, u"НР дец."_s, u"РН"_s, u"РН дец."_s, u"Вк"_s,
                           u"Вк дец."_s, u"Денови"_s, u"VraboteniID"_s};
    // Six headers; VraboteniID is last.
    t.AHEADERSPROVERKA = {u"Датум"_s, u"Вработен"_s, u"Правило"_s, u"Најдено"_s,
                          u"Граница"_s, u"VraboteniID"_s};
}

// Closed months and the book's history.
void fillBookRecordTexts(Texts& t)
{
    // The history's and closed months' texts; those with placeholders are filled through arg, so
    // %2 may come before %1 in the text.
    t.CPORZATVORENMESEC = u"Месецот %1 е затворен."_s;
    t.CPORPRAZNAPRICINA = u"Причината не смее да биде празна!"_s;
    t.CPORNEMAMESECZAZATVORANJE = u"Книгата нема ниту еден запис: нема месец за затворање."_s;
    t.CPORSLEDENMESECZAZATVORANJE = u"Месеците се затвораат по ред: следниот месец за затворање е %1."_s;
    t.CPORNEMAZATVORENMESEC = u"Нема затворен месец."_s;
    t.CPORSAMOPOSLEDNIOTZATVOREN = u"Може да се отвори само последниот затворен месец, %1."_s;
    t.CPORISTORIJANEIZMENETA = u"Историјата е неизменета (%1 записи)."_s;
    t.CPORISTORIJAPREKINATA = u"Историјата е изменета надвор од програмата: синџирот се прекинува кај записот бр. %1 (%2)."_s;
    t.CPORISTORIJACELA = u"Синџирот на историјата е цел (%1 записи)."_s;
    t.CPORZAPISINADVOR = u"Записи во книгата изменети надвор од програмата:"_s;
    t.CPORNADVORDODADEN = u"додаден надвор од програмата"_s;
    t.CPORNADVORIZMENET = u"изменет надвор од програмата"_s;
    t.CPORNADVORIZBRISAN = u"избришан надвор од програмата"_s;
    t.CPORIUSTE = u"... и уште %1."_s;
    t.CPORNEUSPESNOZAPISUVANJE = u"Записот во базата заврши неуспешно: ништо не е променето."_s;
    t.CMENUZATVORENIMESECI = u"Затворени &месеци"_s;
    t.CMENUISTORIJAKNIGA = u"Историја на &книгата"_s;
    t.CTITZATVORENIMESECI = u"Затворени месеци"_s;
    t.CTITISTORIJAKNIGA = u"Историја на книгата"_s;
    t.CTITZATVORIMESEC = u"Затвори го месецот %1"_s;
    t.CTITOTVORIMESEC = u"Отвори го месецот %1"_s;
    t.CVALUELBLPRICINA = u"Причина:"_s;
    t.CCAPTIONZATVORIMESEC = u"Затвори месец"_s;
    t.CCAPTIONOTVORIMESEC = u"Отвори месец"_s;
    t.CCAPTIONPROVERI = u"Провери"_s;
    t.CTOOLTIPZATVORIMESEC = u"Затвори го месецот по последниот затворен"_s;
    t.CTOOLTIPOTVORIMESEC = u"Отвори го последниот затворен месец"_s;
    t.CTOOLTIPPROVERI = u"Провери дали историјата и книгата се менувани надвор од програмата"_s;
    t.CTOOLTIPPRICINA = u"Зошто се затвора или отвора месецот"_s;
    t.COPTDODADEN = u"додаден"_s;
    t.COPTIZMENET = u"изменет"_s;
    t.COPTIZBRISAN = u"избришан"_s;
    t.COPTGENERIRAN = u"генериран"_s;
    t.COPTPOSTOECKI = u"постоечки при надградба"_s;
    t.COPTZATVOREN = u"затворен месец"_s;
    t.COPTOTVOREN = u"отворен месец"_s;
    t.COPTOTSUSTVODODADENO = u"отсуство додадено"_s;
    t.COPTOTSUSTVOIZMENETO = u"отсуство изменето"_s;
    t.COPTOTSUSTVOIZBRISANO = u"отсуство избришано"_s;
    t.COPTPAUZA = u"пауза"_s;
    t.COPTZABELESKA = u"забелешка"_s;
    t.CPORNEMAISTORIJA = u"Во базата недостасува историјата на книгата (табелата IstorijaKniga)."_s;
    t.CPORNEMAZATVORENIMESECITABELA = u"Во базата недостасуваат затворените месеци (табелата ZatvoreniMeseci)."_s;
    t.CPORPRAZNAISTORIJA = u"Историјата на книгата е празна, а книгата не е."_s;
    // Two adjacent literals joined before _s applies. The menu path in brackets repeats the words
    // of CMENUSERVIS and CMENUVRAKJANJEKOPIJA by hand, without their & marks, so renaming either
    // menu item needs this text changed too.
    t.CPORZAPISIODBIENI = u"Книгата, отсуствата и месеците не се менуваат додека податоците не се вратат од резервна "
                          u"копија (Сервис → Враќање од резервна копија)."_s;
    t.CPORKOPIJASKRATENA = u"Историјата по копијата од %1 е скратена или изменета."_s;
    t.CPORKOPIJANECITLIVA = u"Копијата %1 не може да се прочита: прескокната е."_s;
    t.CPOROTSUSTVANADVOR = u"Отсуства изменети надвор од програмата:"_s;
    t.CPORMESECINADVOR = u"Затворени месеци изменети надвор од програмата:"_s;
    t.CPORNADVORDODADENO = u"додадено надвор од програмата"_s;
    t.CPORNADVORIZMENETO = u"изменето надвор од програмата"_s;
    t.CPORNADVORIZBRISANO = u"избришано надвор од програмата"_s;
    t.CPORMESECZATVORENNADVOR = u"затворен надвор од програмата"_s;
    t.CPORMESECOTVORENNADVOR = u"отворен надвор од програмата"_s;
    // %2 appears before %1; because QString::arg fills the lowest number first,
    // arg(month).arg(seal) still puts the month in %1 and the seal in %2.
    t.CPORPECATNEVAZI = u"Печатот %2 на месецот %1 не се потврдува од синџирот."_s;
    // Names the Users window and the Service and Closed months menu items by hand, so renaming any
    // of them needs this text changed too.
    t.CPORZATVORENMESECKADE = u"Може да го отвори корисник што ги гледа „Корисници“, во Сервис → Затворени месеци."_s;
    t.CPORMESECNEZAVRSEN = u"Месецот %1 уште не завршил: може да се затвори од %2."_s;
    // Quotes the words of CCAPTIONZATVORIMESEC by hand; changing that button's caption needs this
    // text changed too.
    t.CVALUESLEDENMESEC = u"„Затвори месец“ го затвора месецот %1."_s;
    t.CVALUEPOVREME = u"По денот на промената"_s;
    t.CTOOLTIPPOVREME = u"Периодот е денот кога е направена промената, не денот на записот"_s;
    t.COPTOTSUSTVOPOSTOECKO = u"постоечко отсуство при надградба"_s;

    // Six headers and six widths; only ID is hidden.
    t.AHEADERSZATVORENIMESECI = {u"ID"_s, u"Месец"_s, u"Затворил"_s, u"Затворен на"_s, u"Причина"_s, u"Печат"_s};
    t.AWIDTHSZATVORENIMESECI = {0, 90, 150, 160, 400, 170};
    // Nine headers and nine widths, all shown; the before and after columns get 330 each.
    t.AHEADERSISTORIJAKNIGA = {u"Бр."_s, u"Време"_s, u"Корисник"_s, u"Дејство"_s, u"Клуч"_s,
                               u"Датум"_s, u"Вработен"_s, u"Пред"_s, u"Потоа"_s};
    t.AWIDTHSISTORIJAKNIGA = {60, 140, 130, 160, 60, 85, 170, 330, 330};
    // arg("admin").arg(3) gives "admin (бр. 3)".
    t.CVALUEKORISNIKSOKLUC = u"%1 (бр. %2)"_s;
}

// The progress of a long print, and what a cancelled print says.
void fillPrintTexts(Texts& t)
{
    // Page 3 of a 12-page print reads "Страница 3 од 12".
    t.CVALUESTRANICAOD = u"Страница %1 од %2"_s;
    t.CPORPECATENJEOTKAZANO = u"Печатењето е откажано: на печатачот се испратени %1 од %2 страници."_s;
    // The closing "\r\n" puts the file name, which is joined after it, on the next line.
    t.CPORPDFOTKAZAN = u"Печатењето е откажано: PDF-датотеката не е запишана, а недовршениот дел е избришан.\r\n"_s;
}

// The print preview and the answers of a question box.
void fillPreviewTexts(Texts& t)
{
    // These are handed to the print preview by fillTexts; the window's title is completed with " -
    // " and the print's title.
    t.CTITPREGLEDPECATENJE = u"Преглед пред печатење"_s;
    t.CVALUELBLSTRANIZAPECATENJE = u"Страни за печатење"_s;
    t.CCAPTIONPRVASTRANA = u"Прва"_s;
    t.CTOOLTIPPRVASTRANA = u"Прва страна"_s;
    t.CCAPTIONPRETHODNASTRANA = u"Претходна"_s;
    t.CTOOLTIPPRETHODNASTRANA = u"Претходна страна"_s;
    t.CCAPTIONSLEDNASTRANA = u"Следна"_s;
    t.CTOOLTIPSLEDNASTRANA = u"Следна страна"_s;
    t.CCAPTIONPOSLEDNASTRANA = u"Последна"_s;
    t.CTOOLTIPPOSLEDNASTRANA = u"Последна страна"_s;
    t.CTOOLTIPSTRANA = u"Страна"_s;
    // Shown after the page box: the box holds the current page and this text gives the total.
    t.CVALUEODSTRANI = u"од %1"_s;
    t.CTOOLTIPNAMALI = u"Намали"_s;
    t.CTOOLTIPZGOLEMI = u"Зголеми"_s;
    t.CCAPTIONCELASTRANA = u"Цела страна"_s;
    t.CTOOLTIPCELASTRANA = u"Цела страна во прозорецот"_s;
    t.CCAPTIONSIRINA = u"Ширина"_s;
    t.CTOOLTIPSIRINA = u"Страната преку целата ширина на прозорецот"_s;
    // The & marks the access key of the paper-size label.
    t.CVALUELBLHARTIJA = u"&Хартија:"_s;
    t.COPTPORTRET = u"Портрет"_s;
    t.COPTPEJZAZ = u"Пејзаж"_s;
    t.CTOOLTIPPECATINAPECATAR = u"Печати на избраниот печатач"_s;
    t.CCAPTIONZATVORI = u"&Затвори"_s;
    t.CTOOLTIPZATVORIPREGLED = u"Затвори го прегледот"_s;
    t.CPORPECATENJE = u"Печатење..."_s;
    t.CPORNEMOZEPECATI = u"Страните не можат да се испратат на печатачот."_s;
    // The two answers of every question box, handed to the dialog kit by fillTexts together with
    // the confirm and cancel captions.
    t.CCAPTIONDA = u"&Да"_s;
    t.CCAPTIONNE = u"&Не"_s;
}

// The grid print wizard, its pages and the spreadsheet export.
void fillGridPrintTexts(Texts& t)
{
    // The grid print wizard's titles, labels and the messages of its layout file and spreadsheet
    // export.
    t.CTITPECATENJETABELA = u"Печатење на табелата"_s;
    t.CVALUELBLNASLOV = u"Наслов:"_s;
    t.CTOOLTIPNASLOV = u"Наслов над табелата на секоја страна"_s;
    t.CVALUELBLGOLEMINABUKVI = u"Големина на буквите:"_s;
    t.CVALUELBLPOLOZBALIST = u"Положба на листот:"_s;
    t.CVALUELBLKOLONI = u"Колони:"_s;
    t.CTOOLTIPKOLONI = u"Означените колони се печатат, по овој редослед"_s;
    // Marks a header that occurs more than once in a grid: "Пауза" occurs four times in
    // AHEADERSVRABOTENI, so its second occurrence reads "Пауза (2 од 4)".
    t.CVALUEKOLONAOD = u"%1 (%2 од %3)"_s;
    t.CTOOLTIPPRVAKOLONA = u"Прва колона во табелата"_s;
    // %1 sits inside typographic quotes and takes the header of the column on the left.
    t.CTOOLTIPPOKOLONATA = u"Во табелата по колоната „%1“"_s;
    t.CCAPTIONNAGORE = u"Нагоре"_s;
    t.CTOOLTIPNAGORE = u"Колоната се печати полево"_s;
    t.CCAPTIONNADOLU = u"Надолу"_s;
    t.CTOOLTIPNADOLU = u"Колоната се печати подесно"_s;
    t.CCAPTIONPREGLED = u"&Преглед"_s;
    t.CPORBAREMEDNAKOLONA = u"Означете барем една колона за печатење."_s;
    // Ends in a blank: the layout file's name is joined on directly after it.
    t.CPORNEMOZEZAPISERASPORED = u"Не можам да го запишам распоредот во "_s;
    t.CVALUESTRANAOD = u"Страна %1 од %2"_s;
    // Ends in a blank: the file name and "!" are joined after it.
    t.CPORNEMOZEZAPISETABELA = u"Не можам да ја запишам табелата во "_s;
    // Ends in a blank: the file name and "." complete the sentence.
    t.CPORNEMAPROGRAMAZATABELA =
        u"Нема програма што може да ја отвори табелата. Табелата е зачувана во датотеката "_s;
}

// The users' save rules and the employee's photo.
void fillRuleTexts(Texts& t)
{
    // The users' save rules and the photo message; these are fixed texts with no placeholders.
    t.CPORKORISNIKVEKJEPOSTOI = u"Корисник со исто корисничко име и лозинка веќе постои!"_s;
    t.CPORSAMOADMINISTRATOR = u"Само администраторот може да ги менува корисниците!"_s;
    // The range 0 to 9 is written into the text by hand, not taken from any check.
    t.CPORNIVOEDNACIFRA = u"Нивото на корисникот е една цифра, од 0 до 9!"_s;
    t.CPORLOZINKAPRIPROMENA = u"При промена на корисничкото име внесете ја и лозинката!"_s;
    // Names the Users and Closed months windows and the restore by hand, with no & marks; renaming
    // any of them needs this text changed too.
    t.CPORPOSLEDENADMINISTRATOR = u"Мора да остане барем еден администратор (корисник со ниво 0): без него по "
                                  u"следната најава никој не може да ги отвори „Корисници“, „Затворени месеци“ "
                                  u"и враќањето од резервна копија!"_s;
    t.CPORKORISNICKOIMEPOSTOI = u"Корисник со тоа корисничко име веќе постои: изберете друго корисничко име!"_s;
    // The meaning of level 0 is written out here by hand; it is not built from any list of rights.
    t.CVALUELBLZNACENJENIVO = u"0 = администратор: корисници, затворени месеци, враќање од копија; "
                              u"1 до 9 = без тие права"_s;
    // The folder name Photos is written into the text by hand, so renaming the folder needs this
    // text changed too.
    t.CPORSLIKANEMOZEKOPIRA = u"Сликата не може да се копира во папката „Photos“!"_s;
}

// The messages shown when a write to the book is refused, partly done or must be confirmed first.
void fillBookWriteTexts(Texts& t)
{
    t.CPORPREGLEDOBNOVEN = u"Податоците се променија откако е направен прегледот: прегледот е обновен."_s;
    // Two lines joined by "\r\n": %1 the count of entries with hours, %2 the kind of absence,
    // written in quotes into the question.
    t.CPOROTSUSTVOSOCASOVI = u"Во деновите на отсуството има %1 ставки од книгата со часови.\r\n"
                             "Да станат ставки без часови со забелешка „%2“?"_s;
    // Ends in a colon: the refused rows follow it, one to a line.
    t.CPORNEIZBRISANIZATVORENI = u"Во затворен месец се и не се избришани ставките (%1):"_s;
    // Two lines: the refusal, then on the next line what the list now shows and what to do.
    t.CPORZAPISOTIZMENET = u"Записот во меѓувреме е изменет во друга програма: промената не е запишана.\r\n"
                           "Листата го покажува записот каков што е сега; откажете и отворете го повторно."_s;
    t.CPORZAPISOTIZBRISAN = u"Записот во меѓувреме е избришан во друга програма: промената не е запишана."_s;
    // Ends in a colon: the rows follow it, one to a line, as with CPORNEIZBRISANIZATVORENI.
    t.CPORNEIZBRISANIMEGJUVREME =
        u"Во меѓувреме се изменети или избришани во друга програма и не се избришани записите (%1):"_s;
}

} // namespace

// The one language set; fillTexts installs it whatever language code it is given.
Texts macedonianTexts(const QString& version)
{
    // Starts from a default-constructed set: any member that no fill assigns stays an empty
    // QString and shows as a blank. The tests catch this only for the text members that
    // textEntries lists.
    Texts t;
    // Only this fill takes the version. Each fill assigns members of its own group from literals
    // and reads nothing from t, so reordering these calls does not change the result.
    fillMessages(t, version);
    fillGridTables(t);
    fillTemplates(t);
    fillPrintTitles(t);
    fillBackupTexts(t);
    fillPayrollTexts(t);
    fillBookRecordTexts(t);
    fillPrintTexts(t);
    fillPreviewTexts(t);
    fillGridPrintTexts(t);
    fillRuleTexts(t);
    fillBookWriteTexts(t);
    // Returned by value; fillTexts stores it in the set that T refers to.
    return t;
}

} // namespace shell
