// The PDF report of the largest plant: 64 CPUs with every LIB, loop and address used, about 3900
// pages; and the report of a small plant. Sanitizer builds (the smoke run) print the same plant with 4 CPUs.
#include <QDir>
#include <QTemporaryDir>

#include "configuration.h"
#include "plantbuilder.h"
#include "qtbenchmain.h"
#include "zdpdfreport.h"

namespace {

constexpr int kCpus = kSmokeRun ? 4 : 64;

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

// A small plant's report, where the pictures are most of the file.
void BM_PdfReport_Small(benchmark::State &state)
{
    Configuration::instance()->loadDefaultConfig();
    const std::unique_ptr<Plant> plant = testutil::smallPlant();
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
    return runQtBenchmarks(argc, argv, [] {});
}
