// Opening the largest plant inside the program (tests/common/largestplant.h): the application object with its
// window, models and plant tree, the log on, beside the library's open of the same file (the plant
// file into the image, the image into a plant) in the same run. An empty plant of the same preset
// is opened first: the growth of the resident size over the program's start and over the program
// holding the empty plant (its pages made) are counters.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#include <cstdio>

#include "OS/debuglog.h"
#include "largestplant.h"
#include "zdqkapp.h"

namespace {

struct Fixture {
    QString file;      // the plant file
    QString emptyFile; // a plant of the same preset without CPUs, loops, formulas or names
    long rssBefore = 0; // resident size before the program's first open
    long rssEmpty = 0;  // resident size with the empty plant open
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Resident size in bytes.
long residentSize()
{
    long pages = 0, resident = 0;
    std::FILE *f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return 0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
        resident = 0;
    std::fclose(f);
    return resident * sysconf(_SC_PAGESIZE);
}

// Opens `file` in the program as the File menu does, then lets the event loop delete what the
// command left for later.
bool openInProgram(const QString &file)
{
    ZDQkApp *app = ZDQkApp::instance();
    if (file.isEmpty() || !app)
        return false;
    app->openFile(file);
    QCoreApplication::processEvents();
    // The benchmarks run inside one of the loop's calls, where processEvents keeps them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return app->plant() != nullptr;
}

double megabytes(long bytes)
{
    return double(bytes) / (1 << 20);
}

void BM_OpenEmptyInProgram(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        if (!openInProgram(f.emptyFile))
            return state.SkipWithError("the empty plant was not opened");
    }
    f.rssEmpty = residentSize();
    state.counters["growthMB"] = megabytes(f.rssEmpty - f.rssBefore);
}
BENCHMARK(BM_OpenEmptyInProgram)->Unit(benchmark::kMillisecond);

void BM_OpenInProgram(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        if (!openInProgram(f.file))
            return state.SkipWithError("the plant was not opened");
    }
    const Plant *plant = ZDQkApp::instance()->plant();
    if (!plant || plant->cpuSystem.cpu(0)->getLoop(0).sensors().empty())
        return state.SkipWithError("the plant was not opened");
    state.counters["growthMB"] = megabytes(residentSize() - f.rssBefore);
    if (f.rssEmpty > 0)
        state.counters["aboveEmptyMB"] = megabytes(residentSize() - f.rssEmpty);
}
BENCHMARK(BM_OpenInProgram)->Unit(benchmark::kMillisecond);

void BM_OpenInLibrary(benchmark::State &state)
{
    Fixture &f = fixture();
    if (f.file.isEmpty())
        return state.SkipWithError("no plant file");
    Plant plant;
    for (auto _ : state) {
        if (plant.loadFromFile(f.file) != 0 || plant.copyFrom() != 0)
            return state.SkipWithError("open failed");
    }
}
BENCHMARK(BM_OpenInLibrary)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The log and the settings go to a folder of their own.
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    int appArgc = 1;
    char *appArgv[] = {argv[0], nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // The file is made before the program starts, as a file given on its command line.
    {
        Configuration::instance()->loadDefaultConfig();
        const std::unique_ptr<Plant> plant = largest_plant::largestPlant();
        const QString file = dir.filePath(QStringLiteral("largest") + Configuration::instance()->getFileExtension());
        if (plant && plant->saveToFile(file) == 0)
            fixture().file = file;
        const std::unique_ptr<Plant> empty = testutil::samplePlant(true, QStringLiteral("Empty Plant"));
        const QString emptyFile = dir.filePath(QStringLiteral("empty") + Configuration::instance()->getFileExtension());
        if (empty && empty->saveToFile(emptyFile) == 0)
            fixture().emptyFile = emptyFile;
    }
    ZDQkApp app(appArgc, appArgv);
    // The library's debug log into a file beside the application log.
    os_DbgLog().setConsole(false);
    os_DbgLog().setFile(QFile::encodeName(dir.filePath(QStringLiteral("oslog.txt"))).constData(), true);
    // The benchmarks run inside the program's event loop, with its window, models and tree made.
    int result = 0;
    QTimer::singleShot(0, &app, [&] {
        fixture().rssBefore = residentSize();
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            result = 1;
        else
            benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        QCoreApplication::quit();
    });
    return app.run() != 0 ? 1 : result;
}
