#pragma once
// The seam as a test answers it: messages are recorded, questions answered from a queue,
// modal dialogs handed to queued handlers, file dialogs answered with queued names. No window
// ever waits for a user. Constructing one installs it; destroying it puts the previous back.
//
// The seam is strict, so that a test cannot pass on a window that never opened:
//   - every queued dialog handler, answer and file name must be used by the test function (or
//     data row) that queued it; one left unused fails that function, naming where it was queued;
//   - a modal dialog, a question or a file dialog with nothing queued for it fails at once;
//   - every information, stop or plain message must be taken off by the test with
//     takeMessages() or takeTexts(); one that came and was not taken fails the function.
//     A question answered from the queue needs no taking: its answer was its expectation.
// A test that expects no message and no dialog writes nothing: that is checked for it.
// Peeking (messages, texts()) does not count as taking. The script and the check start afresh
// with each test function and data row; clear() forgets the record but not the check, so an
// unused item or an untaken message still fails. Keep cleanup() free of seam traffic: what it
// queues or shows is checked against no function reliably.
//
// How the check fails: each expectation registers a QTest::ignoreMessage that only its use
// satisfies, so Qt Test's own "Not all expected messages were received" fails the function,
// after its "Did not receive message" line says which item it was.
#include "platform/seam.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <source_location>

namespace orvtest {

struct Message {
    platform::MessageKind kind;
    QString title;
    QString text;
};

// The progress a long print told: its title, its pages, each page it went on to, and whether
// it was told to stop.
struct PrintProgressRecord {
    QString title;
    int pageCount = 0;
    QList<int> pages;
    bool cancelled = false;
};

// The texts of taken messages, in the order they came.
QStringList textsOf(const QList<Message>& messages);

class ScriptedSeam;

// A queue of scripted items, each of which the test function must use.
template <typename T>
class Script {
public:
    Script(ScriptedSeam& owner, const char* what) : owner_(owner), what_(what) {}
    void enqueue(T value, std::source_location where = std::source_location::current());
    bool isEmpty() const { return items_.isEmpty(); }
    qsizetype size() const { return items_.size(); }

private:
    friend class ScriptedSeam;
    struct Item { T value; QByteArray token; };
    T dequeue();
    void drop() { items_.clear(); }
    QStringList unused() const;

    ScriptedSeam& owner_;
    const char* what_;
    QList<Item> items_;
};

class ScriptedSeam final : public platform::Seam {
public:
    ScriptedSeam();
    ~ScriptedSeam() override;
    ScriptedSeam(const ScriptedSeam&) = delete;
    ScriptedSeam& operator=(const ScriptedSeam&) = delete;

    static ScriptedSeam& current();

    // --- what the test scripts ---
    Script<bool> answers{*this, "answer"};                             // Yes/No questions
    Script<std::function<void(QDialog&)>> dialogs{*this, "dialog handler"};   // modal dialogs
    Script<QString> fileNames{*this, "file name"};                    // save/open/folder dialogs
    // "Откажи" pressed in the next long print once this many pages went out (0: before the
    // first). A long print with nothing queued runs to its end.
    Script<int> printCancels{*this, "print cancel"};
    bool printerChosen = true;
    bool urlOpens = true;                                   // a handler takes what openUrl hands over
    std::function<void(const platform::PrintDocument&)> onPreview;

    // --- what the program did ---
    QList<Message> messages;                                // every message and question; a peek
    QStringList dialogNames;                                // objectName of each modal run
    QList<QUrl> opened;
    int previews = 0;
    QList<PrintProgressRecord> progress;                    // each long print, in order
    int endings = 0;
    QString unexpected;                                     // a modal dialog nobody scripted

    // Takes off the messages that came since the last take: the test has seen them.
    QList<Message> takeMessages();
    QStringList takeTexts();
    QStringList texts() const;                              // the texts of the messages (a peek)
    void clear();

    // The verdict as it stands: each queued item not used and each message not taken, one line
    // each; empty when the test function may end.
    QStringList leftovers() const;

    bool message(platform::MessageKind kind, const QString& title, const QString& text) override;
    int runModal(QDialog& dialog) override;
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override;
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override;
    QString folderName(QWidget*, const QString&, const QString&) override;
    bool choosePrinter(QWidget*, QPrinter&) override;
    void preview(QWidget*, const platform::PrintDocument& document, QPrinter&) override;
    std::unique_ptr<platform::PrintProgress> printProgress(QWidget*, const QString& title,
                                                           int pageCount) override;
    bool openUrl(const QUrl& url) override;
    void endProgram() override;

private:
    template <typename T> friend class Script;
    // Starts afresh when a new test function or data row began since the seam last worked.
    void follow();
    // Drops the queued items and the record of what the program did.
    void forget();
    // Registers an expectation that only fulfil(token) satisfies.
    QByteArray expect(const QString& what);
    static void fulfil(const QByteArray& token);
    QString nextFileName(const char* dialog);

    ScriptedSeam* previous_ = nullptr;
    QByteArray test_;                                       // the test function and data row
    int serial_ = 0;
    QList<QByteArray> untaken_;                             // tokens of messages not taken off
};

template <typename T>
void Script<T>::enqueue(T value, std::source_location where)
{
    owner_.follow();
    QString place = QString::fromUtf8(where.file_name());
    place = place.mid(place.lastIndexOf(QLatin1Char('/')) + 1);
    const QByteArray token = owner_.expect(QStringLiteral("%1 queued at %2:%3 was never used")
                                               .arg(QLatin1String(what_), place)
                                               .arg(where.line()));
    items_.append({std::move(value), token});
}

template <typename T>
T Script<T>::dequeue()
{
    Item item = items_.takeFirst();
    ScriptedSeam::fulfil(item.token);
    return std::move(item.value);
}

template <typename T>
QStringList Script<T>::unused() const
{
    QStringList lines;
    for (const Item& item : items_)
        lines.append(QString::fromUtf8(item.token));
    return lines;
}

} // namespace orvtest
