// The loop page over the largest loop (an ADV loop: 159 detectors and 159 four-channel modules, each
// with a zone, a name and a formula), through the program's model set and page state:
// - showing the loop: the page state fills the three point models for it, as a click on the loop
//   in the plant tree does; beside its floor, one copy of the loop's points;
// - one cell edit: a description typed into a detector row or a module channel row of a point
//   model, relayed to the plant; beside its floor, one point copied into the loop and back.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include "OS/debuglog.h"
#include "base/zdlog.h"
#include "largestplant.h"
#include "plant.h"
#include "qtbenchmain.h"
#include "zdmodelset.h"
#include "zdpagestate.h"
#include "zdpointmodel.h"

namespace {

constexpr int kCpu = 0;  // 0-based, as the page state takes it
constexpr int kLoop = 0;

// Every address of the loop typed: detectors and four-channel modules, each channel named and
// given a formula and a zone.
bool fillLargestLoop(Plant &plant)
{
    CPUDevice *cpu = plant.cpuSystem.cpu(kCpu);
    if (!cpu)
        return false;
    if (cpu->getLoop(kLoop).type != ZD_LOOP_ADV)
        cpu->setLoopType(kLoop, ZD_LOOP_ADV);
    ZDLoop loop = cpu->getLoop(kLoop);
    if (loop.sensors().size() != 159 || loop.modules().size() != 159) {
        std::fprintf(stderr, "loop type %d: %zu detectors, %zu modules\n", loop.type, loop.sensors().size(),
                     loop.modules().size());
        return false;
    }
    const PointType detector = testutil::detectorType(ZD_PROTOCOL_ADV, 65);
    const PointType module = testutil::moduleType(ZD_PROTOCOL_ADV, 202, testutil::kMon, 4);
    for (int a = 1; a <= 159; ++a) {
        const bool ok = testutil::typePoint(loop, ZD_FAMILY_SENSOR, a, detector,
                                            [a](ZDGenericPoint &p) {
                                                largest_plant::name(p, QStringLiteral("detector %1").arg(a), a);
                                                p.zone = a;
                                            })
            && testutil::typePoint(loop, ZD_FAMILY_MODULE, a, module, [a](ZDGenericPoint &p) {
                   largest_plant::name(p, QStringLiteral("module %1").arg(a), a);
                   for (size_t c = 0; c < p.channels.size(); ++c) {
                       largest_plant::name(p.channels[c], QStringLiteral("module %1.%2").arg(a).arg(c + 1), a);
                       p.channels[c].zone = a;
                   }
               });
        if (!ok) {
            std::fprintf(stderr, "address %d refused\n", a);
            return false;
        }
    }
    cpu->setLoop(loop);
    const ZDLoop stored = cpu->getLoop(kLoop);
    return stored.countPoints(~0, 1, ~0) == 159 && stored.modules().back()->channels.size() == 4;
}

// The program's model set and page state over a plant holding the largest loop.
struct Fixture {
    QObject owner;
    std::unique_ptr<ZDModelSet> models;
    std::unique_ptr<ZDPageState> pages;
    bool ready = false;
};

Fixture *g_fixture = nullptr;

Fixture *fixture(benchmark::State &state)
{
    if (!g_fixture || !g_fixture->ready) {
        state.SkipWithError("the largest loop could not be built");
        return nullptr;
    }
    return g_fixture;
}

// Showing the loop: the three point models filled for it by the page state.
void BM_ShowLoop(benchmark::State &state)
{
    Fixture *f = fixture(state);
    if (!f)
        return;
    for (auto _ : state)
        f->pages->onLoopPageSelected(kCpu, kLoop);
    // The mixed model shows an address only where one of its two points is configured: none here.
    if (f->models->sensorModel()->rowCount() != 159 || f->models->moduleModel()->rowCount() != 159
        || f->models->moduleModel()->rowCount(f->models->moduleModel()->index(158, 0)) != 4
        || f->models->mixedModel()->activeLoop().cpuIndex != kCpu + 1)
        state.SkipWithError("the models do not show the loop");
}
BENCHMARK(BM_ShowLoop)->Unit(benchmark::kMillisecond);

// The floor of showing: one copy of the loop's points.
void BM_Floor_ShowLoop(benchmark::State &state)
{
    Fixture *f = fixture(state);
    if (!f)
        return;
    const CPUDevice *cpu = f->models->plant()->cpuSystem.cpu(kCpu);
    for (auto _ : state) {
        ZDLoop copy = cpu->getLoop(kLoop);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_Floor_ShowLoop)->Unit(benchmark::kMillisecond);

// The model and row of the edit: arg 0 a detector row (address 80), arg 1 the third channel row of
// the module at address 80.
struct EditTarget {
    ZDPointModel *model = nullptr;
    QModelIndex index;
};

EditTarget editTarget(Fixture &f, bool channel)
{
    EditTarget t;
    t.model = channel ? f.models->moduleModel() : f.models->sensorModel();
    const QModelIndex row = t.model->index(79, 0);
    t.index = channel ? t.model->index(2, 0, row) : row;
    return t;
}

const ZDGenericPoint *plantPoint(Fixture &f, bool channel)
{
    const ZDGenericPoint *p = f.models->plant()->getPoint(kCpu, kLoop, 79, channel ? ZD_FAMILY_MODULE : ZD_FAMILY_SENSOR);
    return p && channel ? &p->channels.at(2) : p;
}

// One cell edit: a new description for one row, through the model to the plant.
void BM_EditCell(benchmark::State &state)
{
    Fixture *f = fixture(state);
    if (!f)
        return;
    const bool channel = state.range(0) != 0;
    f->pages->onLoopPageSelected(kCpu, kLoop);
    const EditTarget t = editTarget(*f, channel);
    const QModelIndexList selection{t.index};
    const QString texts[2] = {QStringLiteral("Stair B"), QStringLiteral("Stair C")};
    int n = 0;
    for (auto _ : state)
        t.model->setSensorDescription(selection, texts[++n & 1]);
    const ZDGenericPoint *p = plantPoint(*f, channel);
    if (!p || p->description != texts[n & 1])
        state.SkipWithError("the edit did not reach the plant");
}
BENCHMARK(BM_EditCell)->ArgName("channel")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor of one edit: the edited point (the detector, or the module holding the channel)
// copied out of the plant's loop, its description changed, and the copy assigned back.
void BM_Floor_EditCell(benchmark::State &state)
{
    Fixture *f = fixture(state);
    if (!f)
        return;
    const bool channel = state.range(0) != 0;
    ZDGenericPoint *target = f->models->plant()->getPoint(kCpu, kLoop, 79, channel ? ZD_FAMILY_MODULE : ZD_FAMILY_SENSOR);
    const QString texts[2] = {QStringLiteral("Stair B"), QStringLiteral("Stair C")};
    int n = 0;
    for (auto _ : state) {
        ZDGenericPoint copy(*target);
        (channel ? copy.channels[2].description : copy.description) = texts[++n & 1];
        *target = copy;
        benchmark::DoNotOptimize(target);
    }
}
BENCHMARK(BM_Floor_EditCell)->ArgName("channel")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    std::unique_ptr<Fixture> f;
    return runQtBenchmarks(
        argc, argv,
        [&f] {
            // The log as the program keeps it: info and above into "zdq7.log", debug lines off.
            QCoreApplication::setOrganizationName(QStringLiteral("bench"));
            QCoreApplication::setApplicationName(QStringLiteral("bench_loop"));
            applyDefaultLogRules();
            openLogFile(QStringLiteral("bench"));
            os_DbgLog().setConsole(false);
            f = std::make_unique<Fixture>();
            g_fixture = f.get();
            Configuration::instance()->loadDefaultConfig();
            if (!testutil::useModel(testutil::kModelQ7, true))
                return;
            f->models = std::make_unique<ZDModelSet>(&f->owner, [](const QString &, QObject *) {});
            f->pages = std::make_unique<ZDPageState>(*f->models);
            f->models->setFollowers({f->pages.get()});
            f->models->ensurePlant();
            Plant *plant = f->models->plant();
            if (!plant || !plant->newPlant() || !fillLargestLoop(*plant))
                return;
            f->models->createModels();
            f->ready = true;
        },
        [&f] {
            g_fixture = nullptr;
            f.reset();
            closeLogFile();
        });
}
