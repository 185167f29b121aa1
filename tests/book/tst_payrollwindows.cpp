// The payroll totals and the book's check as their windows load them: the period's first and
// last day in, the days around it out, the employee choice, the limits in the check's header
// and print note, and "Нема отстапувања." for a period without findings.
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "book/lawlimits.h"
#include "book/windows/historywindow.h"
#include "book/windows/izvpodenovi.h"
#include "book/windows/lawcheckwindow.h"
#include "book/windows/payrollwindow.h"
#include "shell/datebox.h"
#include "shell/appcontext.h"
#include "shell/settingsfile.h"
#include "shell/texts.h"
#include "gridtoolbar/toolbaractions.h"
#include "platform/printdocument.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using gridtoolbar::ListWindow;

namespace {

void closeWindows()
{
    for (const char* name : {"frmZbirPlata", "frmProverkaKniga", "frmIstorijaKniga", "frmIzvPoDenovi"})
        if (ListWindow* w = gridtoolbar::findListWindow(QLatin1String(name)))
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An entry 08:00-16:00 with its regular hours and minutes and its overtime hours.
void addEntry(const orvtest::TempDatabase& db, qint64 employee, const QString& datum, int hours,
              int minutes, int overtimeHours = 0)
{
    db.exec(u"INSERT INTO Kniga (Datum, VraboteniID, Pocetok, Pauza, Kraj, Smena, "
            "RedovnaRabotaCasovi, RedovnaRabotaMinuti, PrekuvremenaRabotaCasovi, "
            "PrekuvremenaRabotaMinuti, RabotaNaPraznikCasovi, RabotaNaPraznikMinuti, "
            "NokjnaRabotaCasovi, NokjnaRabotaMinuti, RabotaVoNedelaCasovi, RabotaVoNedelaMinuti, Komentar) "
            "VALUES (?, ?, '08:00', '', '16:00', 1, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, '')"_s,
            {datum, employee, hours, minutes, overtimeHours});
}

// Two employees whose keys are not the entries' keys, neither of whom goes to work.
void addPeople(const orvtest::TempDatabase& db)
{
    db.exec(u"INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj, OdiNaRabota, PocetokPonPet, "
            "PauzaPonPet, KrajPonPet, PocetokSab, PauzaSab, KrajSab) VALUES "
            "(31, 'Ана', 'Трајковска', '0101990455001', 0, '08:00', '', '16:00', '', '', ''), "
            "(47, 'Борис', 'Петров', '0202990450002', 0, '08:00', '', '16:00', '', '', '')"_s);
}

void setPeriod(ListWindow* window, const QString& stem, QDate from, QDate to)
{
    window->control<shell::DateBox>(stem + u"Datum2"_s)->setValue(to);
    window->control<shell::DateBox>(stem + u"Datum1"_s)->setValue(from);
}

QStringList column(ListWindow* window, int c)
{
    QStringList texts;
    for (int r = 0; r < window->state().rowCount(); ++r)
        texts << window->state().cell(r, c);
    return texts;
}

} // namespace

class PayrollWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { orvtest::ScriptedSeam::current().clear(); }
    void cleanup() { closeWindows(); }
    void totalsOfAPeriod();
    void totalsWithAbsences();
    void checkOfAPeriod();
    void checkWithoutFindings();
    void employeeComboClearOfSearchBar_data();
    void employeeComboClearOfSearchBar();
    void printedFormsSayWhatTheyCover_data();
    void printedFormsSayWhatTheyCover();
    void limitsReadFromASettingsFile();
    void rowsAndCombosInMacedonianOrder();
};

void PayrollWindowsTest::totalsOfAPeriod()
{
    orvtest::TempDatabase db;
    addPeople(db);
    addEntry(db, 31, u"20260228"_s, 1, 0);     // just before the period
    addEntry(db, 31, u"20260301"_s, 0, 20);    // its first day
    addEntry(db, 31, u"20260302"_s, 0, 20);
    addEntry(db, 31, u"20260331"_s, 0, 20);    // its last day
    addEntry(db, 31, u"20260401"_s, 1, 0);     // just after
    addEntry(db, 47, u"20260316"_s, 7, 90);
    book::ZBIRPLATA();
    ListWindow* window = gridtoolbar::findListWindow(u"frmZbirPlata"_s);
    QVERIFY(window);
    setPeriod(window, u"txtZbirPlata"_s, QDate(2026, 3, 1), QDate(2026, 3, 31));
    // In the order of the name as shown, as a click on its header orders it.
    QCOMPARE(column(window, 0), (QStringList{u"Ана Трајковска"_s, u"Борис Петров"_s}));
    QCOMPARE(column(window, 1), (QStringList{u"1:00"_s, u"8:30"_s}));
    QCOMPARE(column(window, 2), (QStringList{u"1,00"_s, u"8,50"_s}));
    QCOMPARE(column(window, 13), (QStringList{u"3"_s, u"1"_s}));
    QCOMPARE(window->control<QLineEdit>(u"txtVkupnoVir"_s)->text(), u"2"_s);

    auto* combo = window->control<QComboBox>(u"cbZbirPlataVraboteniOpis"_s);
    QVERIFY(combo);
    QCOMPARE(combo->itemText(2), u"Трајковска Ана-0101990455001"_s);
    combo->setCurrentIndex(2);
    QCOMPARE(column(window, 0), QStringList{u"Ана Трајковска"_s});
}

// A column of days per kind of absence in the period, after Денови and headed by the kind's
// code, a number in the spreadsheet; a period without an absence shows the columns as before.
void PayrollWindowsTest::totalsWithAbsences()
{
    orvtest::TempDatabase db;
    addPeople(db);
    addEntry(db, 31, u"20260302"_s, 8, 0);
    addEntry(db, 47, u"20260302"_s, 8, 0);
    addEntry(db, 47, u"20260401"_s, 8, 0);
    db.exec(u"INSERT INTO VidoviOtsustva (ID, Sifra, Opis, Status) VALUES (71, 'ГО', 'Годишен одмор', 1), "
            "(72, 'БО', 'Боледување', 1), (73, 'СП', 'Службен пат', 1)"_s);
    // Ана: annual leave Monday 09.03 to Friday 13.03.2026; Борис: sick leave Friday 27.03 to
    // Tuesday 31.03 (27, 30 and 31 are working days); a business trip in May.
    db.exec(u"INSERT INTO Otsustva (ID, VraboteniID, VidoviOtsustvaID, DatumOd, DatumDo, Komentar) VALUES "
            "(81, 31, 71, '20260309', '20260313', ''), (82, 47, 72, '20260327', '20260331', ''), "
            "(83, 47, 73, '20260504', '20260505', '')"_s);
    book::ZBIRPLATA();
    ListWindow* window = gridtoolbar::findListWindow(u"frmZbirPlata"_s);
    QVERIFY(window);
    const auto headers = [&] {
        QStringList texts;
        for (const gridtoolbar::ListColumn& c : gridtoolbar::listModel(window->grid())->columns())
            texts << c.header;
        return texts;
    };
    const QStringList before = headers();

    setPeriod(window, u"txtZbirPlata"_s, QDate(2026, 3, 1), QDate(2026, 3, 31));
    QCOMPARE(headers(), QStringList(before.mid(0, 14)) << u"ГО"_s << u"БО"_s << before.last());
    QCOMPARE(column(window, 0), (QStringList{u"Ана Трајковска"_s, u"Борис Петров"_s}));
    QCOMPARE(column(window, 14), (QStringList{u"5"_s, u"0"_s}));
    QCOMPARE(column(window, 15), (QStringList{u"0"_s, u"3"_s}));
    QCOMPARE(column(window, 16), (QStringList{u"31"_s, u"47"_s}));
    QVERIFY(window->grid()->isColumnHidden(16));
    QVERIFY(!window->grid()->isColumnHidden(14));
    QCOMPARE(window->grid()->model()->headerData(14, Qt::Horizontal, Qt::ToolTipRole).toString(),
             u"Годишен одмор"_s);
    // The spreadsheet export reads the model's columns: the days are whole numbers there.
    const QList<gridtoolbar::ListColumn>& columns = gridtoolbar::listModel(window->grid())->columns();
    QCOMPARE(columns.at(13).exportAs, gridtoolbar::ExportKind::WholeNumber);
    QCOMPARE(columns.at(14).exportAs, gridtoolbar::ExportKind::WholeNumber);
    QCOMPARE(columns.at(15).exportAs, gridtoolbar::ExportKind::WholeNumber);
    // A click on a new column sorts by it.
    QTest::mouseClick(window->grid()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(window->grid()->horizontalHeader()->sectionViewportPosition(14) + 5, 5));
    QCOMPARE(window->state().sortColumn(), 14);
    QCOMPARE(column(window, 0), (QStringList{u"Борис Петров"_s, u"Ана Трајковска"_s}));

    // April: no absence of anyone listed, so the columns are those of a book without absences.
    setPeriod(window, u"txtZbirPlata"_s, QDate(2026, 4, 1), QDate(2026, 4, 30));
    QCOMPARE(headers(), before);
    QCOMPARE(column(window, 0), QStringList{u"Борис Петров"_s});
    QVERIFY(window->grid()->isColumnHidden(14));
    QCOMPARE(window->state().sortColumn(), -1);

    // A sort by a column both sets of columns have goes on when the columns change.
    QTest::mouseClick(window->grid()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(window->grid()->horizontalHeader()->sectionViewportPosition(0) + 5, 5));
    setPeriod(window, u"txtZbirPlata"_s, QDate(2026, 3, 1), QDate(2026, 3, 31));
    QCOMPARE(headers().size(), before.size() + 2);
    QCOMPARE(window->state().sortColumn(), 0);
    QCOMPARE(column(window, 0), (QStringList{u"Ана Трајковска"_s, u"Борис Петров"_s}));
    QTest::mouseClick(window->grid()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(window->grid()->horizontalHeader()->sectionViewportPosition(0) + 5, 5));
    QCOMPARE(column(window, 0), (QStringList{u"Борис Петров"_s, u"Ана Трајковска"_s}));
}

void PayrollWindowsTest::checkOfAPeriod()
{
    orvtest::TempDatabase db;
    addPeople(db);
    // The week of 16.03.2026 (a Monday) to 22.03: hours that do not add up to 8:00 on its first
    // and last day and just outside it, and 9 hours of overtime on the Tuesday.
    addEntry(db, 47, u"20260315"_s, 7, 0);
    addEntry(db, 47, u"20260316"_s, 7, 90);
    addEntry(db, 47, u"20260317"_s, 0, 0, 9);
    addEntry(db, 47, u"20260322"_s, 7, 0);
    addEntry(db, 47, u"20260323"_s, 7, 0);
    book::PROVERKAKNIGA();
    ListWindow* window = gridtoolbar::findListWindow(u"frmProverkaKniga"_s);
    QVERIFY(window);
    setPeriod(window, u"txtProverkaKniga"_s, QDate(2026, 3, 16), QDate(2026, 3, 22));
    const QString hours = u"Часовите не се слагаат со времето"_s;
    QCOMPARE(column(window, 0), (QStringList{u"16.03.2026"_s, u"17.03.2026"_s, u"22.03.2026"_s,
                                             u"22.03.2026"_s}));
    QCOMPARE(column(window, 1), QStringList(4, u"Борис Петров"_s));
    QCOMPARE(column(window, 2), (QStringList{hours, hours, u"Прекувремена работа над неделната граница"_s,
                                             hours}));
    QCOMPARE(column(window, 3), (QStringList{u"8:30"_s, u"9:00"_s, u"9:00"_s, u"7:00"_s}));
    QCOMPARE(column(window, 4), (QStringList{u"8:00"_s, u"8:00"_s, u"8:00"_s, u"8:00"_s}));
    QCOMPARE(window->control<QLineEdit>(u"txtVkupnoVir"_s)->text(), u"4"_s);
    QVERIFY(!window->control<QLabel>(u"lblProverkaKnigaNemaOtstapuvanja"_s)->isVisibleTo(window));

    const QString limits = book::limitsText(book::WorkLimits{});
    QCOMPARE(window->control<QLabel>(u"lblProverkaKnigaGranici"_s)->text(), limits);
    QVERIFY(window->def().printHeading(*window).contains(limits));

    // Ана, chosen, has no entry at all: nothing of Борис is hers.
    window->control<QComboBox>(u"cbProverkaKnigaVraboteniOpis"_s)->setCurrentIndex(2);
    QCOMPARE(window->state().rowCount(), 0);
}

void PayrollWindowsTest::checkWithoutFindings()
{
    orvtest::TempDatabase db;
    addPeople(db);
    addEntry(db, 31, u"20260301"_s, 8, 0);
    addEntry(db, 31, u"20260331"_s, 8, 0);
    book::PROVERKAKNIGA();
    ListWindow* window = gridtoolbar::findListWindow(u"frmProverkaKniga"_s);
    setPeriod(window, u"txtProverkaKniga"_s, QDate(2026, 3, 1), QDate(2026, 3, 31));
    QCOMPARE(window->state().rowCount(), 0);
    QLabel* none = window->control<QLabel>(u"lblProverkaKnigaNemaOtstapuvanja"_s);
    QVERIFY(none->isVisibleTo(window));
    QCOMPARE(none->text(), u"Нема отстапувања."_s);
}

void PayrollWindowsTest::printedFormsSayWhatTheyCover_data()
{
    QTest::addColumn<bool>("check");         // the check, else the totals
    QTest::addColumn<int>("employee");       // the combo's item; 0 every employee
    QTest::addColumn<QStringList>("printed"); // lines the print holds, in this order
    QTest::addColumn<QStringList>("absent");  // texts it must not hold
    const QString firm = u"Орвитане ДООЕЛ, Скопје"_s;
    const QString period = u"Датум од: 01.03.2026    до: 31.03.2026"_s;
    const QString limits = book::limitsText(book::WorkLimits{});
    QTest::newRow("the totals of everyone, ending in their sums")
        << false << 0 << QStringList{firm, period, u"Вработен: сите"_s, u"Вкупно"_s, u"16:30"_s, u"16,50"_s}
        << QStringList{u"Нема отстапувања."_s};
    QTest::newRow("the totals of one employee")
        << false << 2 << QStringList{firm, period, u"Вработен: Трајковска Ана-0101990455001"_s, u"Вкупно"_s,
                                     u"8:00"_s, u"8,00"_s}
        << QStringList{u"Вработен: сите"_s};
    QTest::newRow("a check without a finding says so")
        << true << 2 << QStringList{firm, period, u"Вработен: Трајковска Ана-0101990455001"_s, limits,
                                    u"Нема отстапувања."_s}
        << QStringList{u"Вкупно"_s};
    QTest::newRow("a check with findings")
        << true << 0 << QStringList{firm, period, u"Вработен: сите"_s, limits,
                                    u"Часовите не се слагаат со времето"_s}
        << QStringList{u"Нема отстапувања."_s};
}

// What a printed form covers stands over its table: the firm, the period, the employee, for
// the check its limits and, when it found nothing, that it found nothing; the totals end with
// their sums.
void PayrollWindowsTest::printedFormsSayWhatTheyCover()
{
    QFETCH(bool, check);
    QFETCH(int, employee);
    QFETCH(QStringList, printed);
    QFETCH(QStringList, absent);
    QTemporaryDir folder;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));   // the wizard keeps its layout file here
    shell::AppContext& context = shell::app();
    const QString name = context.MNAZIV, seat = context.MSEDISTE;
    context.MNAZIV = u"Орвитане ДООЕЛ"_s;
    context.MSEDISTE = u"Скопје"_s;
    orvtest::TempDatabase db;
    addPeople(db);
    addEntry(db, 31, u"20260302"_s, 8, 0);
    addEntry(db, 47, u"20260316"_s, 7, 90);   // 8:30 booked for a span of 8:00
    check ? book::PROVERKAKNIGA() : book::ZBIRPLATA();
    const QString stem = check ? u"ProverkaKniga"_s : u"ZbirPlata"_s;
    ListWindow* window = gridtoolbar::findListWindow(u"frm"_s + stem);
    QVERIFY(window);
    setPeriod(window, u"txt"_s + stem, QDate(2026, 3, 1), QDate(2026, 3, 31));
    window->control<QComboBox>(u"cb"_s + stem + u"VraboteniOpis"_s)->setCurrentIndex(employee);

    auto& seam = orvtest::ScriptedSeam::current();
    seam.dialogs.enqueue([](QDialog& dialog) {
        dialog.findChild<QPushButton*>(u"btnPrintPregled"_s)->click();
    });
    std::optional<platform::PrintDocument> previewed;
    seam.onPreview = [&](const platform::PrintDocument& doc) { previewed = doc; };
    gridtoolbar::PRINTGRID(window, window->grid());
    context.MNAZIV = name;
    context.MSEDISTE = seat;
    QDir::setCurrent(before);
    QVERIFY(previewed);
    QStringList texts;
    for (const platform::PrintPage& page : previewed->pages())
        for (const platform::PrintOp& op : page.ops)
            if (op.kind == platform::PrintOp::Kind::Text)
                texts << op.text;
    // A line longer than the sheet is wrapped: its first part begins it.
    qsizetype at = 0;
    for (const QString& line : printed) {
        qsizetype found = at;
        while (found < texts.size() && texts.at(found) != line
               && !(texts.at(found).size() > 20 && line.startsWith(texts.at(found))))
            ++found;
        QVERIFY2(found < texts.size(), qPrintable(line));
        at = found + 1;
    }
    for (const QString& text : absent)
        QVERIFY2(!texts.contains(text), qPrintable(text));
}

// The limits of a settings file reach the check: a night window and a weekly overtime from its
// number records, and a record that cannot be used named beside the default used.
void PayrollWindowsTest::limitsReadFromASettingsFile()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"Orvitane.mem"_s);
    {
        shell::Settings settings;
        settings.language = u"mk"_s;
        settings.version = u"1"_s;
        settings.databaseFolder = folder.path();
        QByteArray bytes = shell::settingsFile(settings);
        bytes.chop(1);   // the end byte, after the records below
        bytes += shell::numberRecord(u"ZNOKJOD"_s, 20, 0) + shell::numberRecord(u"ZNOKJDO"_s, 4, 0)
                 + shell::numberRecord(u"ZPREKNED"_s, 1, 0) + shell::textRecord(u"ZODMORDEN"_s, u"дванаесет"_s)
                 + char(26);
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    shell::AppContext& context = shell::app();
    const QHash<QString, double> numbers = context.settingNumbers;
    const QHash<QString, QString> others = context.settingOthers;
    const QString language = context.CJAZIK, version = context.CVERZIJA, databases = context.CFOLDERNAINSTALACIJABAZA;
    QCOMPARE(shell::OCITAJOKOLINA(file), QString());
    orvtest::TempDatabase db;
    addPeople(db);
    // 20:00 to 04:00 is night whole under the file's window, and booked as regular work; two
    // hours of overtime in the week pass the file's one.
    db.exec(u"INSERT INTO Kniga (Datum, VraboteniID, Pocetok, Pauza, Kraj, Smena, "
            "RedovnaRabotaCasovi, RedovnaRabotaMinuti, PrekuvremenaRabotaCasovi, "
            "PrekuvremenaRabotaMinuti, RabotaNaPraznikCasovi, RabotaNaPraznikMinuti, "
            "NokjnaRabotaCasovi, NokjnaRabotaMinuti, RabotaVoNedelaCasovi, RabotaVoNedelaMinuti, Komentar) "
            "VALUES ('20260317', 47, '20:00', '', '04:00', 1, 6, 0, 2, 0, 0, 0, 0, 0, 0, 0, '')"_s);
    book::PROVERKAKNIGA();
    ListWindow* window = gridtoolbar::findListWindow(u"frmProverkaKniga"_s);
    QVERIFY(window);
    setPeriod(window, u"txtProverkaKniga"_s, QDate(2026, 3, 16), QDate(2026, 3, 22));
    const QStringList rules = column(window, 2), found = column(window, 3), limits = column(window, 4);
    context.settingNumbers = numbers;
    context.settingOthers = others;
    context.CJAZIK = language;
    context.CVERZIJA = version;
    context.CFOLDERNAINSTALACIJABAZA = databases;
    QCOMPARE(rules, (QStringList{u"Ноќна работа запишана како редовна"_s,
                                 u"Прекувремена работа над неделната граница"_s}));
    QCOMPARE(found, (QStringList{u"8:00"_s, u"2:00"_s}));
    QCOMPARE(limits, (QStringList{u"0:00"_s, u"1:00"_s}));
    QVERIFY(window->control<QLabel>(u"lblProverkaKnigaGranici"_s)->text().contains(u"ноќ од 20:00 до 4:00"_s));
    QLabel* faults = window->control<QLabel>(u"lblProverkaKnigaNevazeckiGranici"_s);
    QVERIFY(faults->isVisibleTo(window));
    QCOMPARE(faults->text(), shell::T.CVALUEGRANICANEVAZI.arg(u"ZODMORDEN"_s, u"дванаесет"_s, u"12:00"_s));
    QVERIFY(window->def().printHeading(*window).contains(faults->text()));
}

// Rows and the employee combo open in the Macedonian order of the name as shown, as a header
// click gives it: Ѓ after Д, so Ана Арсова before Ѓорѓи Ѓоргиев, whose letter's code is lower.
void PayrollWindowsTest::rowsAndCombosInMacedonianOrder()
{
    orvtest::TempDatabase db;
    db.exec(u"INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj, OdiNaRabota, PocetokPonPet, "
            "PauzaPonPet, KrajPonPet, PocetokSab, PauzaSab, KrajSab) VALUES "
            "(5, 'Ѓорѓи', 'Ѓоргиев', '0505990455005', 0, '08:00', '', '16:00', '', '', ''), "
            "(6, 'Ана', 'Арсова', '0606990455006', 0, '08:00', '', '16:00', '', '', '')"_s);
    addEntry(db, 5, u"20260302"_s, 7, 0);
    addEntry(db, 6, u"20260302"_s, 7, 0);
    for (const bool check : {false, true}) {
        check ? book::PROVERKAKNIGA() : book::ZBIRPLATA();
        const QString stem = check ? u"ProverkaKniga"_s : u"ZbirPlata"_s;
        ListWindow* window = gridtoolbar::findListWindow(u"frm"_s + stem);
        QVERIFY(window);
        setPeriod(window, u"txt"_s + stem, QDate(2026, 3, 1), QDate(2026, 3, 31));
        QCOMPARE(column(window, check ? 1 : 0), (QStringList{u"Ана Арсова"_s, u"Ѓорѓи Ѓоргиев"_s}));
        auto* combo = window->control<QComboBox>(u"cb"_s + stem + u"VraboteniOpis"_s);
        QCOMPARE(combo->itemText(1), u"Арсова Ана-0606990455006"_s);
        QCOMPARE(combo->itemText(2), u"Ѓоргиев Ѓорѓи-0505990455005"_s);
        window->close();
    }
}

ORV_TEST(PayrollWindowsTest)
#include "tst_payrollwindows.moc"

// The search bar stands at the window's right edge; at the size a window opens with, its
// employee combo must not lie under it.
namespace {
struct ComboWindow {
    void (*open)();
    const char* window;
    const char* combo;
};
const ComboWindow kComboWindows[] = {
    {&book::IZVPODENOVI, "frmIzvPoDenovi", "cbIzvPoDenoviVraboteniOpis"},
    {&book::ZBIRPLATA, "frmZbirPlata", "cbZbirPlataVraboteniOpis"},
    {&book::PROVERKAKNIGA, "frmProverkaKniga", "cbProverkaKnigaVraboteniOpis"},
    {&book::ISTORIJAKNIGA, "frmIstorijaKniga", "cbIstorijaKnigaVraboteni"},
};
} // namespace

void PayrollWindowsTest::employeeComboClearOfSearchBar_data()
{
    QTest::addColumn<int>("which");
    for (int i = 0; i < int(std::size(kComboWindows)); ++i)
        QTest::newRow(kComboWindows[i].window) << i;
}

void PayrollWindowsTest::employeeComboClearOfSearchBar()
{
    QFETCH(int, which);
    const ComboWindow& c = kComboWindows[which];
    orvtest::TempDatabase db;
    addPeople(db);
    c.open();
    ListWindow* w = gridtoolbar::findListWindow(QLatin1String(c.window));
    QVERIFY(w);
    auto* box = w->control<QComboBox>(QLatin1String(c.combo));
    QVERIFY(box);
    for (const char* name : {"Next", "Previous", "First", "Last", "tbSearch", "View"}) {
        auto* part = w->control<QWidget>(QLatin1String(name));
        QVERIFY2(part, name);
        QVERIFY2(!part->geometry().intersects(box->geometry()), name);
    }
}
