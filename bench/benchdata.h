#pragma once
// A real database for the figures: the installer's script, 1,000 employees with both shift
// schedules, the state holidays and community non-working days of every year, community
// memberships, and the book of N years from 2020-01-01 on, one entry a day an employee. Made
// once by SQLite and kept under the bench's build folder (bench-data/book-Ny.db), so that every
// later process of the same run, and every later run, reads the same file.
#include "platform/seam.h"

#include <QString>
#include <QStringList>

namespace orvbench {

inline constexpr int kBenchEmployees = 1000;

// The file of a book of the given number of years, made when missing.
QString bookDatabase(int years);

// The file bench-data/<name> under the bench's build folder. When it is missing, the statements
// are run on a new file in one transaction, journal off, and the file takes its name only once
// they all ran, so that a cut run never leaves half a database for the next. Ends the process
// when the file cannot be made.
QString databaseMadeOnce(const QString& name, const QStringList& statements);

// The first day of the books, and the first day after a book of the given years.
inline constexpr const char* kFirstBookDay = "2020-01-01";
QString dayAfterBook(int years);   // compact date

// What a figure's process answers the database access with: its messages printed, nothing
// waits for a user.
class PrintingSeam final : public platform::Seam {
public:
    PrintingSeam();
    ~PrintingSeam() override;
    bool message(platform::MessageKind kind, const QString& title, const QString& text) override;
    int runModal(QDialog&) override { return 0; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString folderName(QWidget*, const QString&, const QString&) override { return {}; }
    bool choosePrinter(QWidget*, QPrinter&) override { return false; }
    void preview(QWidget*, const platform::PrintDocument&, QPrinter&) override {}
    std::unique_ptr<platform::PrintProgress> printProgress(QWidget*, const QString&, int) override
    {
        return nullptr;
    }
    bool openUrl(const QUrl&) override { return true; }
    void endProgram() override {}
};

// Opens the file as the program's one connection, with the texts filled, as start-up leaves it.
void openAsProgram(const QString& file);

} // namespace orvbench
