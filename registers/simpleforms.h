#pragma once
// The code-table window frmSimpleForms and its edit dialog frmSimpleFormsChange: one window for
// any table of the ID, Sifra, Opis, Status shape. The program keeps one such table, the
// religions and communities.
//
// Table and column names are constants of the program, never a user's text; each is checked
// as a plain identifier and quoted in the statements. Every value is bound.
#include "gridtoolbar/listwindow.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QDialog;

namespace shell {
class Db;
}

namespace registers {

// --- the save rules, without a window -----------------------------------------------------

// One row of a code table as the dialog holds it.
struct CodeRecord {
    bool isNew = true;
    QString id;          // the edited row's key; unused for a new row
    QString sifra;       // as typed
    QString opis;        // as typed
    int status = 1;      // 1 active, 2 inactive
};

// Why a confirm is refused before anything is written.
enum class CodeRefusal { None, BlankCode, BlankDescription };

// The first rule the record breaks: an empty code or one of blanks only, then the same of the
// description.
CodeRefusal checkCodeRecord(const CodeRecord& record);

// The option a stored status selects in the dialog: 2 for an inactive row, 1 for every other
// value, so a row whose status is neither 1 nor 2 opens as active.
int statusOption(const QString& stored);

// Inserts the new row, or updates Sifra, Opis and Status of the row with the record's key.
// False once the database's error box was shown (a duplicate code, a locked file).
bool writeCodeRecord(shell::Db* db, const QString& table, const CodeRecord& record);

// The confirm without the dialog: shows the refusal (a plain box without title) or writes the
// record. True only when the row was written, the one case in which the dialog closes. With
// loaded, the edited row as the list showed it (ID, Sifra, Opis, Status), the row is written
// only while it still holds that; otherwise the refusal says it was changed or deleted
// meanwhile and stale is set.
bool saveCodeRecord(const QString& table, const CodeRecord& record, const QStringList& loaded = {},
                    bool* stale = nullptr);

// --- the dialog ---------------------------------------------------------------------------

// Runs frmSimpleFormsChange for the record (a new row: empty code and description, status 1).
// Gives the key of the row a confirm wrote; Cancel, and the dialog's own close, give nullopt.
// loaded and rowStale as SIMPLEFORMSSAVE takes them.
std::optional<QString> editCodeRecord(const QString& table, const CodeRecord& start,
                                      const QStringList& loaded = {}, const std::function<void()>& rowStale = {});

// The confirm button of an open frmSimpleFormsChange: reads the boxes and the status option
// into a record and saves it; closes the dialog only when the row was written. A refused or
// failed save leaves the dialog open with what was typed. loaded is the edited row as the list
// showed it; a save refused because the row changed meanwhile calls rowStale, so that the list
// shows it as it is now.
void SIMPLEFORMSSAVE(QDialog& dialog, bool isNew, const QString& table, const QString& id,
                     const QStringList& loaded = {}, const std::function<void()>& rowStale = {});

// --- the window ---------------------------------------------------------------------------

// A table and column that refer to the code table's ID; a row still named there is not
// deleted.
using CodeReference = gridtoolbar::ReferencingColumn;

// Opens frmSimpleForms for table (created when missing) under title. The delete of the
// selected rows is refused with message when any of them is named in one of the referencing
// tables. Nothing happens while a code-table window is open, whatever table is asked for.
void SIMPLEFORMS(const QString& table, const QString& title, const QList<CodeReference>& references,
                 const QString& message);

// The window's loader: every row of table, active and inactive, as ID, Sifra, Opis, Status,
// in the byte order of the codes (10 before 9, Z before a). A failed query gives no rows.
QList<QStringList> SIMPLEFORMSGETDATA(const QString& table);

// The window's change, after the selection check: runs the dialog for an empty active row (no
// row) or for the selected one; gives the key of the row written.
std::optional<QString> SIMPLEFORMSCHANGE(gridtoolbar::ListWindow& window, std::optional<int> row,
                                         const QString& table);

// The religions and communities: ReligiiZaednici, named by the employees' memberships and by
// the non-working days.
void RELIGIIZAEDNICI();

// The kinds of absence: VidoviOtsustva, named by the absences.
void VIDOVIOTSUSTVA();

} // namespace registers
