// Runs every registered test class of the executable; "-class Name" runs one. The exit code is
// the number of classes that failed.
#include "platform/clock.h"
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/sleeplessvfs.h"
#include "tests/common/testregistry.h"

#include <QApplication>
#include <QTest>

#include <cstring>
#include <vector>

namespace orvtest {

namespace {
struct Entry { const char* name; Factory factory; bool onlyWhenNamed; };
std::vector<Entry>& entries()
{
    static std::vector<Entry> list;
    return list;
}
}

bool registerTest(const char* name, Factory factory, bool onlyWhenNamed)
{
    entries().push_back({name, std::move(factory), onlyWhenNamed});
    return true;
}

} // namespace orvtest

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // A connection that meets another's lock waits no real time (tests/common/sleeplessvfs.h).
    orvtest::installSleeplessVfs();
    const char* only = nullptr;
    std::vector<char*> args{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-class") == 0 && i + 1 < argc)
            only = argv[++i];
        else
            args.push_back(argv[i]);
    }
    int failed = 0;
    bool ranNamed = false;
    for (auto& entry : orvtest::entries()) {
        if (only ? std::strcmp(only, entry.name) != 0 : entry.onlyWhenNamed)
            continue;
        ranNamed = true;
        // Each class starts with a fresh seam and the text table filled, so it runs alone as it
        // runs among the others (a _data table reads its texts before any fixture exists).
        orvtest::prepareContext();
        orvtest::ScriptedSeam seam;
        // The clock stands still on one day, mid-month and mid-morning: no test reads the real
        // date, and a run across midnight reads one day throughout.
        platform::setNow(orvtest::kNow);
        std::unique_ptr<QObject> test = entry.factory();
        if (QTest::qExec(test.get(), int(args.size()), args.data()) != 0)
            ++failed;
    }
    // A class named but not found is a failure: a renamed class must not pass by running nothing.
    if (only && !ranNamed)
        return 1;
    return failed;
}
