#pragma once
// Each benchmark registers itself; orvitane-bench runs them in turn and prints their figures.
#include <functional>

namespace orvbench {

bool registerBench(const char* name, std::function<void()> run);

// Wall time in milliseconds of one call.
double timeMs(const std::function<void()>& work);
// Peak resident memory of the process so far, in MB.
double peakMemoryMb();
// Resident memory of the process now, in MB (0 when it cannot be read).
double residentMb();

} // namespace orvbench

#define ORV_BENCH(name, fn) static const bool orvBench_##fn = ::orvbench::registerBench(name, fn);
