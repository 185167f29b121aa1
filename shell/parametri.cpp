#include "shell/parametri.h"

#include "platform/controls.h"
#include "platform/dialogkit.h"
#include "platform/messages.h"
#include "platform/waitwindow.h"
#include "platform/windows.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/schema.h"
#include "shell/texts.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace shell {

namespace {

const QString kWindow = QStringLiteral("frmParametri");

QVariantList bound(const CompanyData& data)
{
    return {data.naziv, data.adresa, data.sediste, data.maticenBroj, data.danocenBroj};
}

void takeIntoContext(const CompanyData& data)
{
    AppContext& c = app();
    c.MNAZIV = data.naziv;
    c.MADRESA = data.adresa;
    c.MSEDISTE = data.sediste;
    c.MMATICENBROJ = data.maticenBroj;
    c.MDANOCENBROJ = data.danocenBroj;
}

const QString kInsert = QStringLiteral(
    "INSERT INTO Parametri (Naziv, Adresa, Sediste, MaticenBroj, DanocenBroj) VALUES (?, ?, ?, ?, ?)");

// Writes the company data over every row, or as the one row when the table has none (it was
// missing at start and the window has just made it). False once a failure has been shown.
bool writeCompanyData(Db* db, const CompanyData& data)
{
    const SqlResult rows = SQL(db, QStringLiteral("SELECT count(*) FROM Parametri"));
    if (!rows.ran)
        return false;
    if (rows.rows.value(0).value(0).toInt() == 0)
        return MISCSQL1(db, kInsert, bound(data));
    return MISCSQL1(db,
                    QStringLiteral("UPDATE Parametri SET Naziv = ?, Adresa = ?, Sediste = ?, "
                                   "MaticenBroj = ?, DanocenBroj = ?"),
                    bound(data));
}

QString boxText(QDialog& window, const char* name)
{
    auto* box = platform::control<QLineEdit>(&window, QLatin1String(name));
    return box ? box->text() : QString();
}

// A label and its text box on one row; the box is named by its label for screen readers.
// A box that holds only blanks (as the first start leaves every value) gives all of its text
// up to the first key typed into it, so nothing is typed in between the blanks.
class BlanksGiveWay : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box && event->type() == QEvent::FocusIn && !box->text().isEmpty()
            && box->text().trimmed().isEmpty())
            // After the click that gave the focus has placed the cursor.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        return false;
    }
};

QLineEdit* addRow(QDialog& window, const char* label, const char* box, int row, int labelWidth,
                  int labelHeight, int boxWidth, const QString& caption, const QString& toolTip,
                  const QString& value)
{
    QLineEdit* b = platform::addTextBox(&window, QLatin1String(box), {230, row, boxWidth, 24},
                                        toolTip, caption);
    QLabel* l = platform::addLabelFor(b, {QLatin1String(label), caption, {30, row, labelWidth, labelHeight}});
    // The first line of a label stands level with the text inside its box.
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setContentsMargins(0, 4, 0, 0);
    b->setText(value);
    b->setCursorPosition(0);
    b->installEventFilter(new BlanksGiveWay(b));
    return b;
}

} // namespace

void PARAMETRIGETDATA()
{
    const SqlResult result = SQL(
        app().DB(), QStringLiteral("select Naziv, Adresa, Sediste, MaticenBroj, DanocenBroj  from Parametri"));
    if (!result.rows.isEmpty()) {
        const QStringList& row = result.rows.first();
        // As the select names them.
        constexpr int kNaziv = 0, kAdresa = 1, kSediste = 2, kMaticenBroj = 3, kDanocenBroj = 4;
        takeIntoContext({row.value(kNaziv), row.value(kAdresa), row.value(kSediste),
                         row.value(kMaticenBroj).left(kCompanyNumberLength),
                         row.value(kDanocenBroj).left(kCompanyNumberLength)});
        return;
    }
    const CompanyData blank{QString(50, QLatin1Char(' ')), QString(50, QLatin1Char(' ')),
                            QString(50, QLatin1Char(' ')),
                            QString(kCompanyNumberLength, QLatin1Char(' ')),
                            QString(kCompanyNumberLength, QLatin1Char(' '))};
    takeIntoContext(blank);
    // A failed query has been shown already; inserting into a table that could not be read
    // would only show a second box.
    if (result.ran)
        MISCSQL1(app().DB(), kInsert, bound(blank));
}

void PARAMETRI()
{
    if (platform::findWindow(kWindow))
        return;
    {
        platform::WaitWindow wait(T.CPORSEPREZEMAATPODATOCITEODBAZA);
        MISCSQL1(app().DB(), QLatin1String(schema::kParametri));
    }

    const AppContext& c = app();
    QDialog window(QApplication::activeWindow());
    window.setObjectName(kWindow);
    window.setWindowTitle(T.CTITPARAMETRI);
    window.resize(500, 340);

    addRow(window, "lblParametriNaziv", "txtParametriNaziv", 20, 120, 24, 250,
           T.CVALUELBLIMENAFIRMA, T.CTOOLTIPFIRMAIME, c.MNAZIV);
    addRow(window, "lblParametriAdresa", "txtParametriAdresa", 50, 120, 24, 250,
           T.CVALUELBLADRESA, T.CTOOLTIPFIRMAADRESA, c.MADRESA);
    addRow(window, "lblParametriSediste", "txtParametriSediste", 80, 120, 24, 250,
           T.CVALUELBLMESTO, T.CTOOLTIPFIRMAMESTO, c.MSEDISTE);
    // No length limit: a number is stored as typed; the start-up loads its first 13 characters.
    addRow(window, "lblParametriMaticenBroj", "txtParametriMaticenBroj", 110, 150, 24, 140,
           T.CVALUELBLMATICENBROJ, T.CTOOLTIPFIRMAMATICENBROJ, c.MMATICENBROJ);
    addRow(window, "lblParametriDanocenBroj", "txtParametriDanocenBroj", 140, 190, 40, 140,
           T.CVALUELBLEDB, T.CTOOLTIPFIRMAEDB, c.MDANOCENBROJ);

    const platform::ConfirmCancel buttons =
        platform::addConfirmCancel(window, {100, 265, 100, 28}, {300, 265, 100, 28});
    QObject::connect(buttons.confirm, &QPushButton::clicked, &window, [&window] { PARAMETRISAVE(window); });

    platform::runDialog(window);
}

void PARAMETRISAVE(QDialog& window)
{
    const CompanyData data{boxText(window, "txtParametriNaziv"),
                           boxText(window, "txtParametriAdresa"),
                           boxText(window, "txtParametriSediste"),
                           boxText(window, "txtParametriMaticenBroj"),
                           boxText(window, "txtParametriDanocenBroj")};
    if (data.naziv.trimmed().isEmpty()) {
        platform::MsgBox(T.CPORPRAZENOPISILISEDISTE);
        platform::focusAtFault(platform::control<QLineEdit>(&window, QStringLiteral("txtParametriNaziv")));
        return;
    }
    if (!writeCompanyData(app().DB(), data))
        return;
    takeIntoContext(data);
    window.accept();
}

} // namespace shell
