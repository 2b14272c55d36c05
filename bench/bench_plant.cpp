// Compile and open of the largest plant the image holds (tests/common/largestplant.h), each beside its floor
// in the same run: compile beside writing the same bytes ("CFG_IN.BIN" and "ModbusMap.csv") with
// one CRC-16 per record, open beside reading the plant file, inflating it and one CRC-16 per
// record. Each runs with the log off (debug and info disabled, the library's debug log silent)
// and on (the application log and the library's debug log written to files). With the log on the
// floor also writes the log lines one operation writes, one write call per line, as the log flushes
// every line. Beside them, with the log off, the same floors with nothing of the project's code:
// plain stdio, zlib and a CRC-16 of their own (BM_Floor_CompilePlain, BM_Floor_OpenPlain).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <zlib.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "KRData/KRConfIO.h"
#include "OS/debuglog.h"
#include "OS/utils.h"
#include "base/zdlog.h"
#include "largestplant.h"

namespace {

using namespace largest_plant;

// With the log off, warnings and errors are printed; debug and info messages are disabled.
void printFailures(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

// The folder of the log files (the application-data location points there).
QTemporaryDir &logDir()
{
    static QTemporaryDir dir;
    return dir;
}

// Log on: the application log "zdq7.log" at its default level and the library's debug log into a
// file. Log off: neither.
void setLog(bool on)
{
    static int state = -1;
    if (state == int(on))
        return;
    state = int(on);
    if (on) {
        QLoggingCategory::setFilterRules(QString());
        openLogFile(QStringLiteral("bench"));
        os_DbgLog().setFile(logDir().filePath(QStringLiteral("oslog.txt")).toLocal8Bit().constData(), true);
    } else {
        closeLogFile();
        qInstallMessageHandler(printFailures);
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.info=false"));
        os_DbgLog().setFileOutput(false);
        os_DbgLog().closeFile();
    }
}

struct Fixture {
    std::unique_ptr<Plant> plant;
    QTemporaryDir dir;
    QString cfg;  // "CFG_IN.BIN" of the plant
    QString map;  // "ModbusMap.csv"
    QString file; // the plant file
    QByteArray cfgBytes, mapBytes; // what compile writes
};

Fixture &fixture()
{
    static const std::unique_ptr<Fixture> f = [] {
        auto x = std::make_unique<Fixture>();
        Configuration::instance()->loadDefaultConfig();
        x->plant = largestPlant();
        x->cfg = x->dir.filePath(QStringLiteral("CFG_IN.BIN"));
        x->map = x->dir.filePath(QStringLiteral("ModbusMap.csv"));
        x->file = x->dir.filePath(QStringLiteral("plant.vzd"));
        if (x->plant && (x->plant->saveToFile(x->file) != 0 || !imageFull()
                         || export_cfg(KRConf::instance(), x->cfg.toLocal8Bit().constData()) != 0
                         || KRConf::instance()->modbus().write_map(x->map.toLocal8Bit().constData()) != 0))
            x->plant.reset();
        QFile cfg(x->cfg), map(x->map);
        if (x->plant && cfg.open(QIODevice::ReadOnly) && map.open(QIODevice::ReadOnly)) {
            x->cfgBytes = cfg.readAll();
            x->mapBytes = map.readAll();
        }
        return x;
    }();
    return *f;
}

// Compile: the plant into the image, then "CFG_IN.BIN" and "ModbusMap.csv".
void BM_Compile(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.plant)
        return state.SkipWithError("the sample plant could not be built");
    setLog(state.range(0) != 0);
    for (auto _ : state) {
        if (!f.plant->copyTo() || export_cfg(KRConf::instance(), f.cfg.toLocal8Bit().constData()) != 0
            || KRConf::instance()->modbus().write_map(f.map.toLocal8Bit().constData()) != 0)
            return state.SkipWithError("compile failed");
    }
    state.counters["cpus"] = kCpus;
}
BENCHMARK(BM_Compile)->ArgName("log")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Open: the plant file into the image, then the image into the plant.
void BM_Open(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.plant)
        return state.SkipWithError("the sample plant could not be built");
    setLog(state.range(0) != 0);
    for (auto _ : state) {
        if (f.plant->loadFromFile(f.file) != 0 || f.plant->copyFrom() != 0)
            return state.SkipWithError("open failed");
    }
}
BENCHMARK(BM_Open)->ArgName("log")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The log files the log-on runs write to.
QStringList logFiles()
{
    return {QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/zdq7.log"),
            logDir().filePath(QStringLiteral("oslog.txt"))};
}

// The lines the log files gain while `operation` runs with the log on, after a first run: as in
// the benchmark's own runs, what the first run leaves in the caches is there.
QList<QByteArray> logLinesOf(const std::function<bool()> &operation)
{
    setLog(true);
    if (!operation())
        return {};
    QList<qint64> sizes;
    for (const QString &path : logFiles())
        sizes << QFileInfo(path).size();
    if (!operation())
        return {};
    os_DbgLog().flush();
    // A line of a message with line breaks goes out in the same write call as the message's first
    // line: the application log starts each message with its date, the library's with "[".
    QList<QByteArray> lines;
    for (int k = 0; k < logFiles().size(); ++k) {
        QFile file(logFiles().at(k));
        if (!file.open(QIODevice::ReadOnly) || !file.seek(sizes.at(k)))
            return {};
        while (!file.atEnd()) {
            const QByteArray line = file.readLine();
            const bool first = k == 0 ? line.size() > 4 && line.at(4) == '-' && line.at(0) == '2' : line.startsWith('[');
            if (first || lines.isEmpty())
                lines << line;
            else
                lines.last() += line;
        }
    }
    return lines;
}

struct LogLines {
    QList<QByteArray> compile, open;
};

qint64 byteCount(const QList<QByteArray> &lines)
{
    qint64 n = 0;
    for (const QByteArray &line : lines)
        n += line.size();
    return n;
}

// What one compile and one open write to the log.
const LogLines &logLines()
{
    static const LogLines lines = [] {
        Fixture &f = fixture();
        LogLines x;
        if (!f.plant)
            return x;
        x.compile = logLinesOf([&] {
            return f.plant->copyTo() && export_cfg(KRConf::instance(), f.cfg.toLocal8Bit().constData()) == 0
                && KRConf::instance()->modbus().write_map(f.map.toLocal8Bit().constData()) == 0;
        });
        x.open = logLinesOf([&] { return f.plant->loadFromFile(f.file) == 0 && f.plant->copyFrom() == 0; });
        return x;
    }();
    return lines;
}

// Writes the lines into a file of their own, emptied first, one write call each.
bool writeLines(const QString &path, const QList<QByteArray> &lines)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
    if (fd < 0)
        return false;
    bool ok = true;
    for (const QByteArray &line : lines)
        ok = ok && ::write(fd, line.constData(), size_t(line.size())) == ssize_t(line.size());
    return ::close(fd) == 0 && ok;
}

// The lines a floor writes: none with the log off, else those of one operation (null when there
// are none). The floor writes them itself, so the log is off while it runs.
const QList<QByteArray> *floorLines(benchmark::State &state, QList<QByteArray> LogLines::*operation)
{
    static const QList<QByteArray> none;
    const QList<QByteArray> *lines = state.range(0) != 0 ? &(logLines().*operation) : &none;
    setLog(false);
    if (state.range(0) != 0 && lines->isEmpty()) {
        state.SkipWithError("no log lines");
        return nullptr;
    }
    return lines;
}

void countLog(benchmark::State &state, const QList<QByteArray> &lines)
{
    state.counters["logLines"] = lines.size();
    state.counters["logMB"] = double(byteCount(lines)) / (1 << 20);
}

QString floorLog()
{
    return logDir().filePath(QStringLiteral("floor.log"));
}

// One CRC-16 per record of a configuration file.
uint32_t crcs(const uint8_t *p, size_t size)
{
    if (size < CFG_V3_HEADER_SIZE || get_u32_le(p) != CFG_V3_MAGIC)
        return 0;
    uint32_t sum = 0;
    for (size_t pos = CFG_V3_HEADER_SIZE; pos + CFG_RECORD_HEADER_SIZE <= size;) {
        const uint32_t len = get_u32_le(p + pos + 1);
        pos += CFG_RECORD_HEADER_SIZE;
        if (len > size - pos)
            break;
        sum += crc16(p + pos, len);
        pos += len;
    }
    return sum;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    std::FILE *f = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!f)
        return false;
    const size_t n = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f);
    return std::fclose(f) == 0 && n == size_t(bytes.size());
}

// Compile's floor: write "CFG_IN.BIN" and "ModbusMap.csv" with one CRC-16 per record; with the log
// on, also the log lines of one compile.
void BM_Floor_Compile(benchmark::State &state)
{
    Fixture &f = fixture();
    if (f.cfgBytes.isEmpty())
        return state.SkipWithError("the sample plant could not be built");
    const QList<QByteArray> *lines = floorLines(state, &LogLines::compile);
    if (!lines)
        return;
    const QString logFile = floorLog();
    for (auto _ : state) {
        benchmark::DoNotOptimize(crcs(reinterpret_cast<const uint8_t *>(f.cfgBytes.constData()), size_t(f.cfgBytes.size())));
        if (!writeFile(f.cfg, f.cfgBytes) || !writeFile(f.map, f.mapBytes) || !writeLines(logFile, *lines))
            return state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * (f.cfgBytes.size() + f.mapBytes.size() + byteCount(*lines)));
    countLog(state, *lines);
}
BENCHMARK(BM_Floor_Compile)->ArgName("log")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Open's floor: read the plant file, inflate the configuration file in it (magic, version, the
// length of the packed bytes, their big-endian unpacked length, the zlib stream) and one CRC-16
// per record; with the log on, also write the log lines of one open.
void BM_Floor_Open(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.plant)
        return state.SkipWithError("the sample plant could not be built");
    const QList<QByteArray> *lines = floorLines(state, &LogLines::open);
    if (!lines)
        return;
    const QString logFile = floorLog();
    constexpr int kPacked = 4 + 2 + 4 + 4;
    std::vector<uint8_t> out;
    for (auto _ : state) {
        QFile file(f.file);
        if (!file.open(QIODevice::ReadOnly))
            return state.SkipWithError("no file");
        const QByteArray bytes = file.readAll();
        if (bytes.size() < kPacked)
            return state.SkipWithError("short file");
        const auto *p = reinterpret_cast<const uint8_t *>(bytes.constData());
        out.resize((uLongf(p[10]) << 24) | (uLongf(p[11]) << 16) | (uLongf(p[12]) << 8) | p[13]);
        uLongf size = uLongf(out.size());
        if (uncompress(out.data(), &size, p + kPacked, uLong(bytes.size() - kPacked)) != Z_OK)
            return state.SkipWithError("inflate failed");
        benchmark::DoNotOptimize(crcs(out.data(), size));
        if (!writeLines(logFile, *lines))
            return state.SkipWithError("write failed");
    }
    countLog(state, *lines);
}
BENCHMARK(BM_Floor_Open)->ArgName("log")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The floors as a program of its own measures them, with nothing of this project's code: plain
// stdio, zlib and a CRC-16/MODBUS of its own, log off. Each record's CRC is checked against the one
// the file holds, so the work cannot be left out.
namespace plain {

// CRC-16/MODBUS (reflected 0xA001, start 0xFFFF), eight bytes a step.
class Crc16
{
public:
    Crc16()
    {
        for (unsigned i = 0; i < 256; ++i) {
            uint16_t c = uint16_t(i);
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? uint16_t((c >> 1) ^ 0xA001) : uint16_t(c >> 1);
            m_t[0][i] = c;
        }
        for (int s = 1; s < 8; ++s)
            for (unsigned i = 0; i < 256; ++i)
                m_t[s][i] = uint16_t((m_t[s - 1][i] >> 8) ^ m_t[0][m_t[s - 1][i] & 0xFF]);
    }
    uint16_t operator()(const uint8_t *p, size_t n) const
    {
        uint16_t crc = 0xFFFF;
        for (; n >= 8; n -= 8, p += 8)
            crc = uint16_t(m_t[7][p[0] ^ (crc & 0xFF)] ^ m_t[6][p[1] ^ (crc >> 8)] ^ m_t[5][p[2]] ^ m_t[4][p[3]]
                           ^ m_t[3][p[4]] ^ m_t[2][p[5]] ^ m_t[1][p[6]] ^ m_t[0][p[7]]);
        for (; n > 0; --n, ++p)
            crc = uint16_t((crc >> 8) ^ m_t[0][(crc ^ *p) & 0xFF]);
        return crc;
    }

private:
    uint16_t m_t[8][256];
};

uint32_t le32(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// One CRC-16 per record of a configuration file (an 8-byte header, then records of type u8,
// length u32, CRC u16 and the image): false when a record is cut short or its CRC differs.
bool checkRecords(const uint8_t *p, size_t size)
{
    static const Crc16 crc;
    constexpr size_t kHeader = 8, kRecord = 7;
    if (size < kHeader)
        return false;
    for (size_t pos = kHeader; pos < size;) {
        if (size - pos < kRecord)
            return false;
        const uint32_t len = le32(p + pos + 1);
        const uint16_t stored = uint16_t(p[pos + 5] | p[pos + 6] << 8);
        pos += kRecord;
        if (len > size - pos || crc(p + pos, len) != stored)
            return false;
        pos += len;
    }
    return true;
}

bool writeFile(const std::string &path, const QByteArray &bytes)
{
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const size_t n = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f);
    return std::fclose(f) == 0 && n == size_t(bytes.size());
}

bool readFile(const std::string &path, std::vector<uint8_t> &bytes)
{
    std::FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(f) : -1;
    ok = size >= 0 && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        bytes.resize(size_t(size));
        ok = std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    }
    return std::fclose(f) == 0 && ok;
}

} // namespace plain

// Compile's floor with nothing of the project: "CFG_IN.BIN" and "ModbusMap.csv" written with plain
// stdio, one CRC-16 per record.
void BM_Floor_CompilePlain(benchmark::State &state)
{
    Fixture &f = fixture();
    if (f.cfgBytes.isEmpty())
        return state.SkipWithError("the sample plant could not be built");
    setLog(false);
    const std::string cfg = QFile::encodeName(f.cfg).toStdString(), map = QFile::encodeName(f.map).toStdString();
    for (auto _ : state) {
        if (!plain::checkRecords(reinterpret_cast<const uint8_t *>(f.cfgBytes.constData()), size_t(f.cfgBytes.size())))
            return state.SkipWithError("CRC differs");
        if (!plain::writeFile(cfg, f.cfgBytes) || !plain::writeFile(map, f.mapBytes))
            return state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * (f.cfgBytes.size() + f.mapBytes.size()));
}
BENCHMARK(BM_Floor_CompilePlain)->Unit(benchmark::kMillisecond);

// Open's floor with nothing of the project: the plant file read with plain stdio, the
// configuration file in it inflated with zlib (after magic u32, version u16, packed length u32 and
// the big-endian unpacked length u32), one CRC-16 per record.
void BM_Floor_OpenPlain(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.plant)
        return state.SkipWithError("the sample plant could not be built");
    setLog(false);
    const std::string file = QFile::encodeName(f.file).toStdString();
    constexpr size_t kPacked = 4 + 2 + 4 + 4;
    std::vector<uint8_t> bytes, out;
    for (auto _ : state) {
        if (!plain::readFile(file, bytes) || bytes.size() < kPacked)
            return state.SkipWithError("no file");
        const uint8_t *p = bytes.data();
        out.resize(uLongf(p[10]) << 24 | uLongf(p[11]) << 16 | uLongf(p[12]) << 8 | p[13]);
        uLongf size = uLongf(out.size());
        if (uncompress(out.data(), &size, p + kPacked, uLong(bytes.size() - kPacked)) != Z_OK)
            return state.SkipWithError("inflate failed");
        if (!plain::checkRecords(out.data(), size))
            return state.SkipWithError("CRC differs");
    }
}
BENCHMARK(BM_Floor_OpenPlain)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!logDir().isValid())
        return 1;
    qputenv("XDG_DATA_HOME", QFile::encodeName(logDir().path()));
    app.setOrganizationName(QStringLiteral("bench"));
    app.setApplicationName(QStringLiteral("bench_plant"));
    os_DbgLog().setConsole(false);
    setLog(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
