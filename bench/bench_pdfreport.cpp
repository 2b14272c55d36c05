// The PDF report of the largest plant: 64 CPUs with every LIB, loop and address used, about 3900
// pages; and the report of a small plant. Sanitizer builds (the smoke run) print the same plant with 4 CPUs.
// Beside each, its floor in the same run: a bare QPdfWriter drawing the same pages, texts, lines
// and pictures, recorded from the report beforehand.
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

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

using PaintOps = std::vector<ZDPdfReport::PaintOp>;

// What the report paints for `plant`; empty when it was not written.
PaintOps recordReport(Plant *plant)
{
    PaintOps ops;
    QTemporaryDir dir;
    ZDPdfReport report(dir.filePath(QStringLiteral("report.pdf")), QStringLiteral("Tessivo Bench"));
    report.setRecorder(&ops);
    if (!report.print(plant))
        ops.clear();
    return ops;
}

// The recorded pages drawn by a bare QPdfWriter into `path`.
bool drawPages(const PaintOps &ops, const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter;
    // The font and pen last set, as given: the painter's own are resolved against the writer.
    QFont font;
    QPen pen;
    const auto usePen = [&](const QPen &next) {
        if (pen != next)
            painter.setPen(pen = next);
    };
    for (const ZDPdfReport::PaintOp &op : ops) {
        switch (op.kind) {
        case ZDPdfReport::PaintOp::Page:
            if (!painter.isActive()) {
                writer.setPageLayout(op.layout);
                if (!painter.begin(&writer))
                    return false;
                font = painter.font();
                pen = painter.pen();
                break;
            }
            if (!writer.pageLayout().isEquivalentTo(op.layout))
                writer.setPageLayout(op.layout);
            writer.newPage();
            break;
        case ZDPdfReport::PaintOp::Text:
            if (font != op.font)
                painter.setFont(font = op.font);
            usePen(op.pen);
            painter.drawText(op.rect, op.flags, op.text);
            break;
        case ZDPdfReport::PaintOp::Line:
            usePen(op.pen);
            painter.drawLine(op.rect.topLeft(), op.rect.bottomRight());
            break;
        case ZDPdfReport::PaintOp::Image:
            painter.drawImage(op.rect, op.image);
            break;
        }
    }
    return painter.end();
}

void floorOf(benchmark::State &state, Plant *plant)
{
    if (!plant)
        return state.SkipWithError("the sample plant could not be built");
    const PaintOps ops = recordReport(plant);
    if (ops.empty())
        return state.SkipWithError("the report could not be written");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("floor.pdf"));
    for (auto _ : state)
        if (!drawPages(ops, path))
            return state.SkipWithError("the floor could not be written");
    state.counters["pages"] = double(std::count_if(ops.begin(), ops.end(), [](const ZDPdfReport::PaintOp &op) {
        return op.kind == ZDPdfReport::PaintOp::Page;
    }));
    state.counters["MiB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
}

// The largest report's floor.
void BM_Floor_PdfReport_Largest(benchmark::State &state)
{
    floorOf(state, largestPlant());
}
BENCHMARK(BM_Floor_PdfReport_Largest)->Unit(benchmark::kSecond)->Iterations(1);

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

void BM_Floor_PdfReport_Small(benchmark::State &state)
{
    Configuration::instance()->loadDefaultConfig();
    const std::unique_ptr<Plant> plant = testutil::smallPlant();
    floorOf(state, plant.get());
}
BENCHMARK(BM_Floor_PdfReport_Small)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] {});
}
