// The scripted seam is strict: what a test queued and did not use, and what came and nothing
// expected, fails the test function. The probes are meant to fail, so each runs in a process
// of its own and the test reads its verdict.
#include "platform/seam.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include <QCoreApplication>
#include <QDialog>
#include <QProcess>
#include <QTest>

using orvtest::ScriptedSeam;

namespace {

// Sends an information message through the seam, so under ScriptedSeam its text is recorded and a
// test must take it off before the function ends.
void showInformation(const QString& text)
{
    platform::seam().message(platform::MessageKind::Information, QString(), text);
}

// Runs a dialog named frmProba through the seam's runModal and returns the dialog result; that
// object name is what the seam reports when no handler was queued for it.
int runDialog()
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("frmProba"));
    return platform::seam().runModal(dialog);
}

} // namespace

// Every slot except everythingUsed leaves the scripted seam in a state it rejects; the probes test
// starts this same executable once per slot and reads its exit code and output.
class ScriptedSeamProbe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everythingUsed()
    {
        auto& seam = ScriptedSeam::current();
        // The three queued items are used in turn: the handler by runDialog, the false answer by
        // the question, the file name by saveFileName.
        seam.dialogs.enqueue([](QDialog& d) { d.accept(); });
        seam.answers.enqueue(false);
        seam.fileNames.enqueue(QStringLiteral("/tmp/x.csv"));
        runDialog();
        platform::seam().message(platform::MessageKind::Question, QString(), QStringLiteral("Дали?"));
        platform::seam().saveFileName(nullptr, QString(), QString(), QString());
        showInformation(QStringLiteral("Грешка"));
        // takeTexts returns the question's and the information's texts in the order they came and
        // removes them, so nothing remains for the strict check.
        QCOMPARE(seam.takeTexts(), (QStringList{QStringLiteral("Дали?"), QStringLiteral("Грешка")}));
    }
    // These three each queue one item and never trigger its use; the matching probes_data rows
    // expect the report to name the kind of item and the place it was queued.
    void unusedHandler() { ScriptedSeam::current().dialogs.enqueue([](QDialog&) {}); }
    void unusedAnswer() { ScriptedSeam::current().answers.enqueue(true); }
    void unusedFileName() { ScriptedSeam::current().fileNames.enqueue(QStringLiteral("a.csv")); }
    // The message is shown but never taken off, which fails the function just as an unused queue
    // entry does.
    void untakenMessage() { showInformation(QStringLiteral("Не постои ниту еден ред!")); }
    // texts() only reads the recorded texts; the text stays recorded, so the function still fails
    // with its not-taken-off report.
    void peekIsNotTaking()
    {
        showInformation(QStringLiteral("Грешка"));
        QCOMPARE(ScriptedSeam::current().texts(), QStringList{QStringLiteral("Грешка")});
    }
    void clearHidesNothing()
    {
        // After clear the queued handler is still reported as a leftover, so this probe is
        // expected to fail too.
        ScriptedSeam::current().dialogs.enqueue([](QDialog&) {});
        ScriptedSeam::current().clear();
    }
    // Each of these calls the seam with nothing queued; the report names the dialog by object
    // name, the question, or the file dialog with its open or save direction.
    void unscriptedDialog() { runDialog(); }
    void unscriptedQuestion() { platform::seam().message(platform::MessageKind::Question, QString(), QStringLiteral("Дали?")); }
    void unscriptedFileDialog() { platform::seam().openFileName(nullptr, QString(), QString(), QString()); }
    // Only the "left" row leaves its handler unused, so the verdict must name that row alone, and
    // "after" must still pass once "left" has failed.
    void rows_data()
    {
        QTest::addColumn<bool>("leave");
        QTest::newRow("used") << false;
        QTest::newRow("left") << true;
        QTest::newRow("after") << false;
    }
    void rows()
    {
        QFETCH(bool, leave);
        ScriptedSeam::current().dialogs.enqueue([](QDialog& d) { d.accept(); });
        if (!leave)
            runDialog();
    }
};

ORV_PROBE(ScriptedSeamProbe)

class ScriptedSeamTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs in the test's own process: a queued handler is reported with file and line, a shown
    // message with its text between « and », and each report goes once its item is used.
    void verdict()
    {
        auto& seam = ScriptedSeam::current();
        QVERIFY(seam.leftovers().isEmpty());
        seam.dialogs.enqueue([](QDialog& d) { d.accept(); });
        // __LINE__ - 1 is the line of the enqueue call above, which the leftover report must cite
        // as tst_scriptedseam.cpp:<line>.
        const int line = __LINE__ - 1;
        QCOMPARE(seam.leftovers().size(), 1);
        QVERIFY2(seam.leftovers().first().contains(QStringLiteral("tst_scriptedseam.cpp:%1").arg(line)),
                 qPrintable(seam.leftovers().first()));
        // The queued handler accepts, so runModal returns QDialog::Accepted and the handler's
        // leftover disappears.
        QCOMPARE(runDialog(), int(QDialog::Accepted));
        showInformation(QStringLiteral("Грешка"));
        // The single leftover is now the untaken information text.
        QCOMPARE(seam.leftovers().size(), 1);
        QVERIFY(seam.leftovers().first().contains(QStringLiteral("«Грешка»")));
        QCOMPARE(seam.takeTexts(), QStringList{QStringLiteral("Грешка")});
        QVERIFY(seam.leftovers().isEmpty());
        // takeTexts also empties the recorded messages, not only the list of texts.
        QVERIFY(seam.messages.isEmpty());
    }

    // fails is false only for everythingUsed; says is a fragment that must appear in the child's
    // output, and the empty fragment matches any output.
    void probes_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("says");
        QTest::newRow("everything used") << "everythingUsed" << false << "";
        QTest::newRow("unused handler") << "unusedHandler" << true << "dialog handler queued at tst_scriptedseam.cpp:";
        QTest::newRow("unused answer") << "unusedAnswer" << true << "answer queued at tst_scriptedseam.cpp:";
        QTest::newRow("unused file name") << "unusedFileName" << true << "file name queued at tst_scriptedseam.cpp:";
        QTest::newRow("untaken message") << "untakenMessage" << true << "not taken off: «Не постои ниту еден ред!»";
        QTest::newRow("a peek is no take") << "peekIsNotTaking" << true << "not taken off: «Грешка»";
        QTest::newRow("clear hides nothing") << "clearHidesNothing" << true << "dialog handler queued at";
        QTest::newRow("unscripted dialog") << "unscriptedDialog" << true << "the dialog frmProba opened with no handler";
        QTest::newRow("unscripted question") << "unscriptedQuestion" << true << "a question came with no answer queued";
        QTest::newRow("unscripted file dialog") << "unscriptedFileDialog" << true << "file dialog (open) came with no file name";
        QTest::newRow("one row of three") << "rows" << true << "ScriptedSeamProbe::rows(left)";
    }

    void probes()
    {
        QFETCH(QString, function);
        QFETCH(bool, fails);
        QFETCH(QString, says);
        QProcess probe;
        // Merged channels put whatever the child writes on stdout and stderr into one readAll.
        probe.setProcessChannelMode(QProcess::MergedChannels);
        // Restarts this executable, selecting the probe class and the single function named by the
        // data row.
        probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-class"), QStringLiteral("ScriptedSeamProbe"), function});
        // Waits up to 60000 ms, so a probe that hangs fails its row instead of blocking the run.
        QVERIFY(probe.waitForFinished(60000));
        const QString output = QString::fromUtf8(probe.readAll());
        // A non-zero exit code counts as a failed probe; on a mismatch the child's whole output is
        // printed.
        QVERIFY2((probe.exitCode() != 0) == fails, qPrintable(output));
        QVERIFY2(output.contains(says), qPrintable(output));
        // For rows, "used" must have passed if it ran, and "after" must pass, showing that the
        // leftover in "left" does not carry into the next data row.
        if (function == QLatin1String("rows")) {
            QVERIFY2(!output.contains(QLatin1String("rows(used)")) || output.contains(QLatin1String("PASS   : ScriptedSeamProbe::rows(used)")),
                     qPrintable(output));
            QVERIFY2(output.contains(QLatin1String("PASS   : ScriptedSeamProbe::rows(after)")), qPrintable(output));
        }
    }
};

ORV_TEST(ScriptedSeamTest)
#include "tst_scriptedseam.moc"
