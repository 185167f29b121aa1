#pragma once
// SQLite's busy handler waits for another connection's lock by sleeping through its VFS. The
// tests' default VFS is the system's one with a sleep that takes no time: a connection that
// meets a lock waits its whole busy time at once, no test waits on the clock, and the time
// SQLite meant to sleep is counted, so a test can tell that, and how long, a statement waited.
#include <functional>

namespace orvtest {

// Makes the sleepless VFS the default one; before the first connection opens.
void installSleeplessVfs();

// The microseconds SQLite asked to sleep since the last reset, and the reset.
long long sleptMicroseconds();
void resetSleep();

// Runs on every sleep, on the sleeping thread, while a test sets it: a test makes its other
// connection give way there, as another program would while this one waits. Empty: none.
void onSleep(std::function<void()> hook);

} // namespace orvtest
