#pragma once
// Every test class of a folder registers itself; the folder's one executable runs them all.
#include <QObject>

#include <functional>
#include <memory>

namespace orvtest {

using Factory = std::function<std::unique_ptr<QObject>()>;
bool registerTest(const char* name, Factory factory, bool onlyWhenNamed = false);

} // namespace orvtest

#define ORV_TEST(Class)                                                                        \
    static const bool orvRegistered##Class =                                                   \
        ::orvtest::registerTest(#Class, [] { return std::make_unique<Class>(); });

// A class that runs only when "-class Name" names it: a probe that a test runs in a process of
// its own because it is meant to fail.
#define ORV_PROBE(Class)                                                                       \
    static const bool orvRegistered##Class =                                                   \
        ::orvtest::registerTest(#Class, [] { return std::make_unique<Class>(); }, true);
