// orvitane-bench [name]: runs every benchmark (or the one named) and prints its figures.
#include "bench/benchregistry.h"

#include <QApplication>
#include <QElapsedTimer>

#include <sys/resource.h>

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

} // namespace orvbench

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    for (const auto& entry : orvbench::entries()) {
        if (argc > 1 && std::strcmp(argv[1], entry.name) != 0)
            continue;
        std::printf("== %s\n", entry.name);
        std::fflush(stdout);
        entry.run();
    }
    return 0;
}
