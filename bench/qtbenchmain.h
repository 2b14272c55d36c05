// The program of a benchmark over Qt objects: a GUI application (offscreen unless QT_QPA_PLATFORM
// names a platform) around Google Benchmark's own steps.
#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>

// Sanitizer builds (the smoke run of ctest) work on smaller plants.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSmokeRun = true;
#else
constexpr bool kSmokeRun = false;
#endif

// Runs the benchmarks named on the command line; `prepare` runs once the application exists,
// `finish` after the benchmarks, while it still exists.
template <typename Prepare, typename Finish>
int runQtBenchmarks(int argc, char **argv, Prepare prepare, Finish finish)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    prepare();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        finish();
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    finish();
    return 0;
}

template <typename Prepare>
int runQtBenchmarks(int argc, char **argv, Prepare prepare)
{
    return runQtBenchmarks(argc, argv, prepare, [] {});
}
