// The PDF report of the largest plant: 64 CPUs with every LIB, loop and address used, about 3900
// pages; and the report of a small plant. Sanitizer builds (the smoke run) print the same plant with 4 CPUs.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "../tests/io/sampleplants.h"
#include "configuration.h"
#include "zdpdfreport.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kCpus = 4;
#else
constexpr int kCpus = 64;
#endif

Plant *largestPlant()
{
    static std::unique_ptr<Plant> plant = [] {
        Configuration::instance()->loadDefaultConfig();
        return samples::largest(kCpus);
    }();
    return plant.get();
}

void BM_PdfReport_Largest(benchmark::State &state)
{
    Plant *plant = largestPlant();
    if (!plant) {
        state.SkipWithError("the sample plant could not be built");
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    int pages = 0;
    for (auto _ : state) {
        ZDPdfReport report(path, QStringLiteral("Tessivo Bench"));
        if (!report.print(plant)) {
            state.SkipWithError("the report could not be written");
            return;
        }
        pages = report.pageCount() + 1;
    }
    state.counters["cpus"] = kCpus;
    state.counters["pages"] = pages;
    state.counters["MiB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_PdfReport_Largest)->Unit(benchmark::kSecond)->Iterations(1);

// A small plant's report, where the pictures are most of the file.
void BM_PdfReport_Small(benchmark::State &state)
{
    Configuration::instance()->loadDefaultConfig();
    const std::unique_ptr<Plant> plant = samples::small();
    if (!plant)
        return state.SkipWithError("the sample plant could not be built");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    int pages = 0;
    for (auto _ : state) {
        ZDPdfReport report(path, QStringLiteral("Tessivo Bench"));
        if (!report.print(plant.get()))
            return state.SkipWithError("the report could not be written");
        pages = report.pageCount() + 1;
    }
    state.counters["pages"] = pages;
    state.counters["MiB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_PdfReport_Small)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
