// The PDF report of the largest plant: 64 CPUs with every LIB, loop and address used, about 3900
// pages. Sanitizer builds (the smoke run) print the same plant with 4 CPUs.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "configuration.h"
#include "plantbuilder.h"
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
        return testutil::largestPlant(kCpus);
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
