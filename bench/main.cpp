// orvitane-bench --list: prints the name of every figure, one a line, in the order they run.
// orvitane-bench name: runs that figure alone and prints it. ./build.sh bench starts one
// process per name, so that no figure's time or memory carries what another left behind.
// orvitane-bench without a name runs them all in this one process (for a quick look only).
#include "bench/benchregistry.h"

#include <QApplication>
#include <QElapsedTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace orvbench {

namespace {
struct Entry { const char* name; std::function<void()> run; };
std::vector<Entry>& entries()
{
    static std::vector<Entry> list;
    return list;
}
}

bool registerBench(const char* name, std::function<void()> run)
{
    entries().push_back({name, std::move(run)});
    return true;
}

double timeMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double peakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

double residentMb()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace orvbench

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--list") == 0) {
        for (const auto& entry : orvbench::entries())
            std::printf("%s\n", entry.name);
        return 0;
    }
    QApplication app(argc, argv);
    bool found = argc < 2;
    for (const auto& entry : orvbench::entries()) {
        if (argc > 1 && std::strcmp(argv[1], entry.name) != 0)
            continue;
        found = true;
        std::printf("== %s\n", entry.name);
        std::fflush(stdout);
        entry.run();
        std::fflush(stdout);
    }
    if (!found) {
        std::fprintf(stderr, "no figure named %s (--list names them)\n", argv[1]);
        return 2;
    }
    return 0;
}
