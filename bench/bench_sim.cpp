// The simulator on the virtual clock over the sample plant of examples/sim, as TessivoSim --fast
// runs it: a sparse simulated day (a command a minute: each command line followed by "delay=60",
// 1428 of them, 86,400 s) and 10,000 command lines 501 ms apart (5,012 s). The report is written
// to a file; the console lines go to /dev/null. Counter sim_s: simulated seconds per run.
#include <benchmark/benchmark.h>

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "OS/debuglog.h"
#include "cbe/cbeclock.h"
#include "cbe/cberuntime.h"
#include "cbe/cbesim.h"
#include "plantcontainer.h"

namespace {

const char *const kCommands[] = {"C1L1S1=ALARM", "C1L1S2=ALARM", "C1L1M5=ON", "C1L1S1=NORM", "C1L1M5=OFF", "C1L1S2=NORM"};

// The sample plant in the image; false when it cannot be read.
bool loadSample()
{
    static const bool loaded = [] {
        os_DbgLog().setConsole(false);
        QFile file(QStringLiteral(TESSIVO_SIM_SAMPLE));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const plantfile::Contents contents = plantfile::unpack(file.readAll());
        if (contents.status != plantfile::Status::Ok)
            return false;
        KRConf *image = KRConf::instance();
        image->init_model(KRCONF_MODEL_UNSET);
        return import_cfg_data(image, reinterpret_cast<const uint8_t *>(contents.config.constData()),
                               size_t(contents.config.size())) <= 0;
    }();
    return loaded;
}

std::string sparseDay()
{
    std::string script;
    for (int i = 0; i < 1428; ++i)
        script += std::string(kCommands[i % 6]) + "\ndelay=60\n";
    return script;
}

std::string commandLines(int count)
{
    std::string script;
    for (int i = 0; i < count; ++i)
        script += std::string(kCommands[i % 6]) + '\n';
    return script;
}

void simulate(benchmark::State &state, const std::string &script, double simulatedSeconds)
{
    if (!loadSample()) {
        state.SkipWithError("the sample plant cannot be read");
        return;
    }
    char report[] = "/tmp/bench_sim-XXXXXX";
    const int fd = mkstemp(report);
    if (fd < 0) {
        state.SkipWithError("no report file");
        return;
    }
    close(fd);
    std::string text = script;
    for (auto _ : state) {
        CBE_ResetState();
        CBEVirtualClock clock(0);
        CBE_SetClock(&clock);
        FILE *f = fmemopen(text.data(), text.size(), "r");
        std::fflush(stdout);
        const int console = dup(1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        const int rc = CBE_Simulate(f, report);
        std::fflush(stdout);
        dup2(console, 1);
        close(console);
        close(null);
        std::fclose(f);
        CBE_SetClock(nullptr);
        if (rc != 0) {
            state.SkipWithError("the run failed");
            break;
        }
    }
    std::remove(report);
    state.counters["sim_s"] = simulatedSeconds;
}

void BM_SimSparseDay(benchmark::State &state)
{
    simulate(state, sparseDay(), 86400);
}
BENCHMARK(BM_SimSparseDay)->Unit(benchmark::kMillisecond);

void BM_SimTenThousandLines(benchmark::State &state)
{
    simulate(state, commandLines(10000), 5012);
}
BENCHMARK(BM_SimTenThousandLines)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
