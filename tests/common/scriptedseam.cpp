/*
 * Implements the test seam. Each platform call first runs follow(), which wipes the queues and the
 * record when the test function or data row has changed, then records the call and answers it from
 * a queue. Each queued item and each message other than a question registers a numbered warning
 * through QTest::ignoreMessage in expect(). Using the item or taking the message emits that
 * warning through fulfil(), so anything left over is an expected message never received, and the
 * function fails. Seams stack through a file-scope pointer: construction installs one, and
 * destruction puts back the one before it, so they must end in reverse order.
 */
#include "tests/common/scriptedseam.h"

#include <QTest>

namespace orvtest {

namespace {
// The top of the stack of seams; current() asserts one is installed.
ScriptedSeam* installed = nullptr;

QByteArray currentTest()
{
    const char* function = QTest::currentTestFunction();
    const char* tag = QTest::currentDataTag();
    // The NUL between function and tag keeps "ab"+"c" apart from "a"+"bc"; a null name counts as
    // empty.
    return QByteArray(function ? function : "") + '\0' + QByteArray(tag ? tag : "");
}

// A message shown in a failure: whole when short, its start otherwise.
QString shortened(const QString& text)
{
    constexpr int most = 80;
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Newlines become spaces so the failure stays on one line; a 100-character text shows its
    // first 80 and an ellipsis.
    return line.size() <= most ? line : line.left(most) + QStringLiteral("…");
}

void failNow(const QString& what)
{
    // qFail records the failure but does not leave the program's call, so each caller then returns
    // a neutral value.
    QTest::qFail(qPrintable(QStringLiteral("scripted seam: ") + what), __FILE__, __LINE__);
}
} // namespace

QStringList textsOf(const QList<Message>& messages)
{
    QStringList list;
    for (const Message& m : messages)
        list.append(m.text);
    return list;
}

ScriptedSeam::ScriptedSeam() : previous_(installed), test_(currentTest())
{
    installed = this;
    platform::setSeam(this);
}

ScriptedSeam::~ScriptedSeam()
{
    installed = previous_;
    platform::setSeam(previous_);
}

ScriptedSeam& ScriptedSeam::current()
{
    Q_ASSERT(installed);
    return *installed;
}

void ScriptedSeam::forget()
{
    // drop clears the items without fulfilling their tokens, so their expectations stay
    // registered.
    answers.drop();
    dialogs.drop();
    fileNames.drop();
    printCancels.drop();
    progress.clear();
    untaken_.clear();
    messages.clear();
    dialogNames.clear();
    opened.clear();
    previews = 0;
    endings = 0;
    unexpected.clear();
}

void ScriptedSeam::follow()
{
    const QByteArray now = currentTest();
    if (now == test_)
        return;
    // What the previous function left has failed it already; it must not reach this one.
    test_ = now;
    forget();
}

QByteArray ScriptedSeam::expect(const QString& what)
{
    // The serial makes each token unique, e.g. "scripted seam #3: answer queued at tst_x.cpp:42
    // was never used", so two alike items never satisfy each other's expectation.
    const QByteArray token = QStringLiteral("scripted seam #%1: %2").arg(++serial_).arg(what).toUtf8();
    QTest::ignoreMessage(QtWarningMsg, token.constData());
    return token;
}

void ScriptedSeam::fulfil(const QByteArray& token)
{
    // This warning matches the ignoreMessage registered for the token, which both hides it and
    // counts that expectation as received.
    qWarning("%s", token.constData());
}

QList<Message> ScriptedSeam::takeMessages()
{
    follow();
    // Every message waiting is fulfilled at once, so a second take right after gives an empty
    // list.
    for (const QByteArray& token : std::as_const(untaken_))
        fulfil(token);
    untaken_.clear();
    QList<Message> taken;
    taken.swap(messages);
    return taken;
}

QStringList ScriptedSeam::takeTexts()
{
    return textsOf(takeMessages());
}

QStringList ScriptedSeam::texts() const
{
    return textsOf(messages);
}

void ScriptedSeam::clear()
{
    follow();
    // The record goes; the expectations stay registered, so clearing is no way round them.
    forget();
    // Unlike forget(), clear() also puts the scripted switches back to their defaults.
    printerChosen = true;
    urlOpens = true;
    onPreview = nullptr;
}

QStringList ScriptedSeam::leftovers() const
{
    // A record left from an earlier test function belongs to none now and counts as no leftover.
    if (test_ != currentTest())
        return {};
    QStringList lines = answers.unused() + dialogs.unused() + fileNames.unused()
                        + printCancels.unused();
    for (const QByteArray& token : untaken_)
        lines.append(QString::fromUtf8(token));
    return lines;
}

bool ScriptedSeam::message(platform::MessageKind kind, const QString& title, const QString& text)
{
    follow();
    messages.append({kind, title, text});
    // Only questions give an answer; every other message returns true and must be taken off by the
    // test.
    if (kind != platform::MessageKind::Question) {
        untaken_.append(expect(QStringLiteral("a message was not taken off: «%1»").arg(shortened(text))));
        return true;
    }
    if (answers.isEmpty()) {
        failNow(QStringLiteral("a question came with no answer queued: «%1»").arg(shortened(text)));
        return false;   // No changes nothing, whatever the question was about
    }
    return answers.dequeue();
}

int ScriptedSeam::runModal(QDialog& dialog)
{
    follow();
    dialogNames.append(dialog.objectName());
    if (dialogs.isEmpty()) {
        // The name is kept so the test can report which dialog came unscripted.
        unexpected = dialog.objectName();
        failNow(QStringLiteral("the dialog %1 opened with no handler queued").arg(dialog.objectName()));
        return QDialog::Rejected;
    }
    auto handler = dialogs.dequeue();
    // Shown so the handler works on visible widgets; the result is whatever the handler left, e.g.
    // by accept() or reject(), and the dialog is hidden again without exec().
    dialog.show();
    handler(dialog);
    const int result = dialog.result();
    dialog.hide();
    return result;
}

QString ScriptedSeam::nextFileName(const char* dialog)
{
    follow();
    if (fileNames.isEmpty()) {
        failNow(QStringLiteral("a file dialog (%1) came with no file name queued").arg(QLatin1String(dialog)));
        return {};
    }
    return fileNames.dequeue();
}

QString ScriptedSeam::saveFileName(QWidget*, const QString&, const QString&, const QString&)
{
    return nextFileName("save");
}

QString ScriptedSeam::openFileName(QWidget*, const QString&, const QString&, const QString&)
{
    return nextFileName("open");
}

QString ScriptedSeam::folderName(QWidget*, const QString&, const QString&)
{
    return nextFileName("folder");
}

bool ScriptedSeam::choosePrinter(QWidget*, QPrinter&)
{
    follow();
    return printerChosen;
}

void ScriptedSeam::preview(QWidget*, const platform::PrintDocument& document, QPrinter&)
{
    follow();
    ++previews;
    if (onPreview)
        onPreview(document);
}

namespace {

// Goes on page after page until the page after the one the test cancels at.
class ScriptedProgress final : public platform::PrintProgress {
public:
    ScriptedProgress(QList<PrintProgressRecord>& records, int cancelAfter)
        : records_(records), record_(records.size() - 1), cancelAfter_(cancelAfter)
    {
    }

    // With cancelAfter 2, pages 1 and 2 are recorded and page 3 marks the record cancelled and
    // gives false; −1 never cancels.
    bool nextPage(int page, int) override
    {
        // A new test function may have forgotten the record meanwhile.
        PrintProgressRecord* record = record_ < records_.size() ? &records_[record_] : nullptr;
        if (cancelAfter_ >= 0 && page > cancelAfter_) {
            if (record)
                record->cancelled = true;
            return false;
        }
        if (record)
            record->pages.append(page);
        return true;
    }

private:
    QList<PrintProgressRecord>& records_;
    // An index, not a pointer, because later prints append to the list and may move its items.
    qsizetype record_;
    int cancelAfter_;
};

} // namespace

std::unique_ptr<platform::PrintProgress> ScriptedSeam::printProgress(QWidget*, const QString& title,
                                                                     int pageCount)
{
    follow();
    progress.append({title, pageCount, {}, false});
    // −1 when nothing is queued: the print runs to its end.
    const int cancelAfter = printCancels.isEmpty() ? -1 : printCancels.dequeue();
    return std::make_unique<ScriptedProgress>(progress, cancelAfter);
}

bool ScriptedSeam::openUrl(const QUrl& url)
{
    follow();
    opened.append(url);
    return urlOpens;
}

void ScriptedSeam::endProgram()
{
    follow();
    ++endings;
}

} // namespace orvtest
