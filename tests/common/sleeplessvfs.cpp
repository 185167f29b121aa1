/*
 * Registers a copy of SQLite's default VFS under a name of its own as the new default. The copy
 * differs only in xSleep, which returns at once, adds the microseconds asked for to an atomic
 * counter and runs the test's hook. The hook is copied under a mutex and run outside it, so a hook
 * may call onSleep itself.
 */
#include "tests/common/sleeplessvfs.h"

#include <sqlite3.h>

#include <atomic>
#include <mutex>
#include <utility>

namespace orvtest {

namespace {

// Static storage, since SQLite holds on to a registered VFS after registration.
sqlite3_vfs sleepless;
std::atomic<long long> slept{0};
std::mutex hookMutex;
std::function<void()> hook;

int sleepNoTime(sqlite3_vfs*, int microseconds)
{
    slept += microseconds;
    std::function<void()> run;
    {
        const std::lock_guard lock(hookMutex);
        run = hook;
    }
    if (run)
        run();
    // Returning the requested time reports the full sleep as done.
    return microseconds;
}

} // namespace

void installSleeplessVfs()
{
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    // A second call does nothing: the default is then the copy itself.
    if (!system || system == &sleepless)
        return;
    // The system's VFS in every other respect: its methods read only what the copy holds too.
    sleepless = *system;
    sleepless.zName = "orvtest-sleepless";
    sleepless.xSleep = sleepNoTime;
    sqlite3_vfs_register(&sleepless, 1);
}

long long sleptMicroseconds()
{
    return slept;
}

void resetSleep()
{
    slept = 0;
}

void onSleep(std::function<void()> run)
{
    const std::lock_guard lock(hookMutex);
    hook = std::move(run);
}

} // namespace orvtest
