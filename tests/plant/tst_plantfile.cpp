// The plant file: its container bytes, a plant saved and opened again, every refusal of a file on
// its own small fixture, and the image left holding the open plant after a refusal.
#include <QtTest>

#include <QTemporaryDir>

#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "compiledfolder.h"
#include "largestplant.h"
#include "plant.h"
#include "plantcompile.h"
#include "plantcontainer.h"
#include "plantcontent.h"
#include "scriptedprompt.h"
#include "testutil.h"

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// The image as a configuration file.
QByteArray exported(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("image.bin"));
    if (export_cfg(KRConf::instance(), path.toUtf8().constData()) != 0)
        return QByteArray();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Magic and version 512.
const QByteArray kHead = hex("75c4f013" "0002");
// "abc" as qCompress packs it, written out by hand: unpacked length (big-endian), zlib header,
// one stored block, Adler-32.
const QByteArray kPackedAbc = hex("00000003" "7801" "010300fcff" "616263" "024d0127");

// Everything later steps read from an image: the configuration file, CRCs, valid bits, model and
// network flag, zone status, every zone's devices and counters (each device naming the image it is
// listed in, and its name read through it), the Modbus map.
QByteArray imageState(KRConf &image)
{
    std::vector<uint8_t> file;
    if (export_cfg_data(&image, file) != 0)
        return QByteArray("not exported");
    QByteArray state(reinterpret_cast<const char *>(file.data()), int(file.size()));
    state += QByteArray(reinterpret_cast<const char *>(image.conf().crcList), int(sizeof image.conf().crcList));
    state += QByteArray(reinterpret_cast<const char *>(image.conf().valid), int(sizeof image.conf().valid));
    state += QString("\nmodel %1 network %2 all valid %3\n")
                 .arg(image.model())
                 .arg(image.network())
                 .arg(image.conf().allValid)
                 .toLatin1();
    state += QByteArray(reinterpret_cast<const char *>(image.status().image()), int(KRStatus::SIZE));
    for (uint32_t z = 0; z < Zones::COUNT; ++z) {
        const Zone &zone = image.zones()[z];
        state += QString("\nzone %1: %2 %3 %4 %5 %6:")
                     .arg(z)
                     .arg(zone.count())
                     .arg(zone.detectors)
                     .arg(zone.inputs)
                     .arg(zone.outputs)
                     .arg(zone.activeCount)
                     .toLatin1();
        for (const DeviceEntry &e : zone.devices()) {
            char name[40] = {};
            e.get_name(name);
            state += QByteArray(reinterpret_cast<const char *>(e.ref), int(sizeof e.ref)).toHex() + ' '
                + QByteArray(name) + (e.conf == &image ? " here;" : " elsewhere;");
        }
    }
    std::string map;
    image.modbus().write_map(map);
    return state + QByteArray::fromStdString(map);
}

// `plant` filled and saved into dir, then the image under another model: the file's path, empty
// when it was not saved.
QString savedFilled(const QTemporaryDir &dir, Plant &plant)
{
    const QString path = dir.filePath(QStringLiteral("plant.vzd"));
    testutil::fillPlant(plant);
    if (plant.saveToFile(path) != APP_ERR_NONE || !testutil::useModel(9, false))
        return QString();
    return path;
}

QByteArray container(const QByteArray &packed)
{
    QByteArray length(4, '\0');
    qToLittleEndian(quint32(packed.size()), length.data());
    return kHead + length + packed;
}

// A v3 configuration file: magic, version, record count (byte 6), model; then records of dataType
// (1 byte), length (4), CRC (2) and image.
constexpr int kCountByte = 6;
constexpr int kFileHead = 8;
constexpr int kRecordHead = 7;

// The size of the record at `pos`, its head with it; what is left of the file where its length
// says more (so that a walk over the records always moves on and ends).
int recordSize(const QByteArray &config, int pos)
{
    const quint32 length = qFromLittleEndian<quint32>(config.constData() + pos + 1);
    return int(qMin<qint64>(kRecordHead + qint64(length), config.size() - pos));
}

// Where the record of `dataType` starts, -1 when there is none.
int recordAt(const QByteArray &config, int dataType)
{
    for (int pos = kFileHead; pos + kRecordHead <= config.size(); pos += recordSize(config, pos)) {
        if (quint8(config.at(pos)) == dataType)
            return pos;
    }
    return -1;
}

// The records of `config` in reverse order, those of `left` left out, behind the header with the
// count they make.
QByteArray reordered(const QByteArray &config, const QList<int> &left)
{
    QByteArrayList records;
    for (int pos = kFileHead; pos + kRecordHead <= config.size(); pos += recordSize(config, pos))
        if (!left.contains(quint8(config.at(pos))))
            records.prepend(config.mid(pos, recordSize(config, pos)));
    QByteArray head = config.left(kFileHead);
    head[kCountByte] = char(records.size());
    return head + records.join();
}

} // namespace

class TstPlantFile : public QObject
{
    Q_OBJECT

public:
    // The plant saved over a file under the file size limit, in a child: "new" or "filled", cut
    // (limit = file size - cut, or 4 for 0), path. Answers the code and the critical messages.
    static QByteArray saveJob(const QStringList &args);

private slots:
    void init();
    void unpackHandWritten();
    void savedHead();
    void saveAndOpen();
    void reopenedPlantKeepsNothingOfThePlantBefore_data();
    void reopenedPlantKeepsNothingOfThePlantBefore();
    void openedImageIsTheFilesOwn();
    void refusals_data();
    void refusals();
    void configurationFileWithoutContainer();
    void damagedRecordHeadersAreRefused_data();
    void damagedRecordHeadersAreRefused();
    void writtenFilesOpenWhole_data();
    void writtenFilesOpenWhole();
    void saveToMissingFolder();
    void writeFailureKeepsOldFile_data();
    void writeFailureKeepsOldFile();
};

void TstPlantFile::init()
{
    QVERIFY(testutil::useModel(testutil::kModelQ7, true));
}

void TstPlantFile::unpackHandWritten()
{
    const plantfile::Contents c = plantfile::unpack(container(kPackedAbc));
    QCOMPARE(int(c.status), int(plantfile::Status::Ok));
    QCOMPARE(c.version, quint16(512));
    QCOMPARE(c.config, QByteArray("abc"));
    QCOMPARE(plantfile::unpack(plantfile::pack("abc")).config, QByteArray("abc"));
}

// Magic, version, the little-endian length of the packed data, then the big-endian length of the
// configuration file; nothing after the packed data.
void TstPlantFile::savedHead()
{
    QTemporaryDir dir;
    Plant plant;
    testutil::fillPlant(plant);
    const QString path = dir.filePath(QStringLiteral("plant.vzd"));
    QCOMPARE(plant.saveToFile(path), APP_ERR_NONE);
    const QByteArray file = readAll(path);
    const QByteArray config = exported(dir);
    QVERIFY(file.size() > 14);
    QCOMPARE(file.left(6).toHex(' '), QByteArray("75 c4 f0 13 00 02"));
    QCOMPARE(qFromLittleEndian<quint32>(file.constData() + 6), quint32(file.size() - 10));
    QCOMPARE(qFromBigEndian<quint32>(file.constData() + 10), quint32(config.size()));
    QCOMPARE(plantfile::unpack(file).config, config);
}

void TstPlantFile::saveAndOpen()
{
    QTemporaryDir dir;
    Plant saved;
    const QString path = savedFilled(dir, saved);
    QVERIFY(!path.isEmpty());
    Plant opened;
    QCOMPARE(opened.loadFromFile(path), APP_ERR_NONE);
    QCOMPARE(KRConf::instance()->model(), testutil::kModelQ7);
    Plant loaded;
    QCOMPARE(loaded.copyFrom(), APP_ERR_NONE);
    testutil::compareLines(testutil::plantText(loaded), testutil::plantText(saved));
}

namespace {

using testutil::membersText;

// Every enabled LIB, its loops and their points, one line each. A disabled LIB keeps its place in
// the list and its loops reset, whatever the file.
QString pointsText(const Plant &plant)
{
    QStringList lines;
    for (int c = 0; c < plant.cpuSystem.count(); ++c) {
        const CPUDevice &cpu = *plant.cpuSystem.cpu(c);
        for (const ZDLib &lib : cpu.libs()) {
            if (!lib.isEnabled())
                continue;
            lines << QStringLiteral("CPU %1 LIB %2").arg(cpu.number()).arg(lib.index());
            for (int l = 0; l < lib.loopCount(); ++l) {
                const ZDLoop &loop = *lib.loop(l);
                lines << QStringLiteral(" loop %1.%2 type %3 open %4")
                             .arg(loop.cpuIndex)
                             .arg(loop.loopIndex)
                             .arg(loop.type)
                             .arg(loop.open);
                for (const ZDLoop::PointList *list : {&loop.sensors(), &loop.modules()})
                    for (const auto &p : *list)
                        lines << QStringLiteral("  ") + membersText(*p);
            }
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// The first point of a disabled LIB that is not as a new empty point of its place; empty when
// there is none.
QString leftInDisabledLibs(const Plant &plant)
{
    for (int c = 0; c < plant.cpuSystem.count(); ++c)
        for (const ZDLib &lib : plant.cpuSystem.cpu(c)->libs()) {
            if (lib.isEnabled())
                continue;
            for (int l = 0; l < lib.loopCount(); ++l)
                for (const ZDLoop::PointList *list : {&lib.loop(l)->sensors(), &lib.loop(l)->modules()})
                    for (const auto &p : *list) {
                        const QString text = membersText(*p);
                        if (text != membersText(ZDGenericPoint(p->family, p->cpu, p->loop, p->address)))
                            return text;
                    }
        }
    return QString();
}

std::unique_ptr<Plant> builtPlant(const QString &name)
{
    if (name == QLatin1String("small"))
        return testutil::smallPlant();
    if (name == QLatin1String("four loops"))
        return testutil::fourLoopsPlant();
    if (name == QLatin1String("two full CPUs"))
        return testutil::largestPlant(2, 8); // "VT-Q0": 2 to 4 LIBs
    if (name == QLatin1String("largest"))
        return largest_plant::largestPlant();
    auto plant = std::make_unique<Plant>();
    testutil::fillPlant(*plant);
    return plant;
}

} // namespace

void TstPlantFile::reopenedPlantKeepsNothingOfThePlantBefore_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("fourLibs"); // CPU 1 given the board of four LIBs after the open

    QTest::newRow("four loops over two full CPUs") << QStringLiteral("two full CPUs") << QStringLiteral("four loops") << false;
    QTest::newRow("two full CPUs over four loops") << QStringLiteral("four loops") << QStringLiteral("two full CPUs") << false;
    QTest::newRow("small over four loops") << QStringLiteral("four loops") << QStringLiteral("small") << false;
    QTest::newRow("filled over two full CPUs") << QStringLiteral("two full CPUs") << QStringLiteral("filled") << false;
    QTest::newRow("four loops over itself") << QStringLiteral("four loops") << QStringLiteral("four loops") << false;
    QTest::newRow("small over two full CPUs, then four LIBs")
        << QStringLiteral("two full CPUs") << QStringLiteral("small") << true;
    QTest::newRow("small over four loops, then four LIBs") << QStringLiteral("four loops") << QStringLiteral("small") << true;
}

// A plant that opens a file holds what a new plant opening it holds: every point, channel and
// field of the plant it held before is gone, from the LIBs the file leaves disabled too, and its
// "CFG_IN.BIN" and "ModbusMap.csv" are the new plant's, also after LIBs are added.
void TstPlantFile::reopenedPlantKeepsNothingOfThePlantBefore()
{
    QFETCH(QString, before);
    QFETCH(QString, file);
    QFETCH(bool, fourLibs);
    // The CPU page's question when a CPU takes a board of four LIBs, answered Ok.
    testutil::ScriptedPrompt prompt({PromptRequest::Ok, PromptRequest::Ok, PromptRequest::Ok, PromptRequest::Ok,
                                     PromptRequest::Ok, PromptRequest::Ok, PromptRequest::Ok, PromptRequest::Ok});
    const auto addLibs = [fourLibs](Plant &p) {
        if (fourLibs) {
            p.setCPUType(0, 8); // "VT-Q0": 2 to 4 LIBs
            p.setCPULibCount(0, 4);
        }
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plant.vzd"));
    {
        const std::unique_ptr<Plant> saved = builtPlant(file);
        QVERIFY(saved);
        QCOMPARE(saved->saveToFile(path), APP_ERR_NONE);
    }
    const std::unique_ptr<Plant> used = builtPlant(before);
    QVERIFY(used);
    QCOMPARE(used->loadFromFile(path), APP_ERR_NONE);
    QCOMPARE(used->copyFrom(), APP_ERR_NONE);
    addLibs(*used);
    const QString reopened = pointsText(*used);
    QCOMPARE(leftInDisabledLibs(*used), QString());
    const testutil::LibraryOutput usedOutput = testutil::libraryOutput(*used);

    Plant fresh;
    QCOMPARE(fresh.loadFromFile(path), APP_ERR_NONE);
    QCOMPARE(fresh.copyFrom(), APP_ERR_NONE);
    addLibs(fresh);
    QVERIFY(reopened.contains(QStringLiteral("CPU 1 LIB 1\n loop 1.1")));
    testutil::compareLines(reopened, pointsText(fresh));
    const testutil::LibraryOutput freshOutput = testutil::libraryOutput(fresh);
    QVERIFY(!freshOutput.cfg.isEmpty());
    QCOMPARE(testutil::firstByteDifference(usedOutput.cfg, freshOutput.cfg), QString());
    QCOMPARE(testutil::firstByteDifference(usedOutput.map, freshOutput.map), QString());
}

// The image an open leaves is the one the file was checked in, taken over: it holds what reading
// the file into a cleared image gives, and stays the program's own, so that a device cleared
// afterwards changes its device index, zone lists and Modbus map alike.
void TstPlantFile::openedImageIsTheFilesOwn()
{
    QTemporaryDir dir;
    Plant saved;
    const QString path = savedFilled(dir, saved);
    QVERIFY(!path.isEmpty());
    const QByteArray config = plantfile::unpack(readAll(path)).config;
    KRConf read;
    QCOMPARE(read.init_model(KRCONF_MODEL_UNSET), 0);
    QVERIFY(import_cfg_data(&read, reinterpret_cast<const uint8_t *>(config.constData()), size_t(config.size())) <= 0);

    Plant opened;
    QCOMPARE(opened.loadFromFile(path), APP_ERR_NONE);
    KRConf &image = *KRConf::instance();
    const QByteArray state = imageState(image);
    QVERIFY(state.contains(" here;"));
    QVERIFY(!state.contains(" elsewhere;"));
    QCOMPARE(state, imageState(read));

    const KRData::DevSlot first{image.get_device_prog_id(0, 0), 0};
    QVERIFY(first.block < KRData::BOARD_BLOCKS);
    QVERIFY(image.is_device_present(first.block, first.record));
    QCOMPARE(image.clear_device(first), 0);
    QCOMPARE(read.clear_device(first), 0);
    const QByteArray cleared = imageState(image);
    QVERIFY(cleared != state);
    QCOMPARE(cleared, imageState(read));
}

void TstPlantFile::refusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");

    QTest::newRow("empty file") << QByteArray() << 259;
    QTest::newRow("cut in the magic") << hex("75c4f0") << 259;
    QTest::newRow("other magic") << hex("76c4f013" "0002") + container(kPackedAbc).mid(6) << 259;
    QTest::newRow("version 0x0201") << hex("75c4f013" "0102") + container(kPackedAbc).mid(6) << 260;
    QTest::newRow("version 0xffff") << hex("75c4f013" "ffff") + container(kPackedAbc).mid(6) << 260;
    QTest::newRow("older version 0x0100") << hex("75c4f013" "0001") + container(kPackedAbc).mid(6) << 260;
    QTest::newRow("no length") << kHead << 257;
    QTest::newRow("packed data cut short") << container(kPackedAbc).chopped(1) << 257;
    QTest::newRow("null byte array") << kHead + hex("ffffffff") << 257;
    QTest::newRow("packed data do not unpack") << container(hex("00000010" "0123456789abcdef")) << 257;
    QTest::newRow("claimed length beyond the bound") << container(hex("fffffff0") + kPackedAbc.mid(4)) << 257;
    QTest::newRow("stream longer than claimed") << container(hex("00000002") + kPackedAbc.mid(4)) << 257;
    QTest::newRow("no claimed length") << container(hex("000000")) << 257;
    QTest::newRow("not a configuration file") << container(kPackedAbc) << 257;
}

// Each refusal answers its code, and the image still holds the open plant.
void TstPlantFile::refusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);

    QTemporaryDir dir;
    Plant plant;
    testutil::fillPlant(plant);
    QVERIFY(plant.copyTo());
    const QByteArray before = exported(dir);
    const QString path = dir.filePath(QStringLiteral("bad.vzd"));
    writeAll(path, bytes);
    QCOMPARE(plant.loadFromFile(path), code);
    QCOMPARE(exported(dir), before);
}

// A configuration file read directly, its CRC error inside a container, and a missing file.
void TstPlantFile::configurationFileWithoutContainer()
{
    QTemporaryDir dir;
    Plant plant;
    testutil::fillPlant(plant);
    QVERIFY(plant.copyTo());
    const QByteArray config = exported(dir);
    const QString bin = dir.filePath(QStringLiteral("CFG_IN.BIN"));
    writeAll(bin, config);
    QCOMPARE(plant.loadFromFile(bin, false), APP_ERR_NONE);
    QCOMPARE(plant.loadFromFile(dir.filePath(QStringLiteral("none.bin")), false), 266);
    QCOMPARE(plant.loadFromFile(dir.filePath(QStringLiteral("none.vzd"))), 257);

    // The description byte of the panel-wide record, after the file head (8) and the record head (7).
    QByteArray broken = config;
    broken[8 + 7 + 5144] = char(broken.at(8 + 7 + 5144) ^ 0x20);
    const QString path = dir.filePath(QStringLiteral("crc.vzd"));
    writeAll(path, plantfile::pack(broken));
    QCOMPARE(plant.loadFromFile(path), 264);
    QCOMPARE(exported(dir), config);
}

void TstPlantFile::damagedRecordHeadersAreRefused_data()
{
    QTest::addColumn<bool>("container");
    QTest::addColumn<int>("count");      // the new record count, -1 kept
    QTest::addColumn<int>("renumbered"); // the block whose record takes the next block's number, 0 none
    QTest::addColumn<QByteArray>("after"); // bytes put after the records; "<record>" the last record again

    for (const bool container : {true, false}) {
        const char *form = container ? "plant file" : "configuration file";
        for (const int count : {1, 57, 70, 100})
            QTest::addRow("%s: count 198 lowered to %d", form, count) << container << count << 0 << QByteArray();
        for (const int block : {6, 70, 134})
            QTest::addRow("%s: record of block %d numbered %d", form, block, block + 1)
                << container << -1 << block << QByteArray();
        QTest::addRow("%s: one byte after the records", form) << container << -1 << 0 << QByteArray(1, '\0');
        QTest::addRow("%s: the last record twice", form) << container << -1 << 0 << QByteArray("<record>");
    }
}

// A configuration file written by the program with one byte of a record header changed by hand
// would open with blocks lost or moved: it is refused as bad content, and the image still holds
// the open plant.
void TstPlantFile::damagedRecordHeadersAreRefused()
{
    QFETCH(bool, container);
    QFETCH(int, count);
    QFETCH(int, renumbered);
    QFETCH(QByteArray, after);

    QTemporaryDir dir;
    Plant plant;
    testutil::fillPlant(plant);
    QVERIFY(plant.copyTo());
    const QString text = testutil::plantText(plant);
    const QByteArray config = exported(dir);
    QCOMPARE(quint8(config.at(kCountByte)), quint8(198));

    QByteArray damaged = config;
    if (count >= 0)
        damaged[kCountByte] = char(count);
    if (renumbered) {
        const int pos = recordAt(config, renumbered);
        const int next = recordAt(config, renumbered + 1);
        QVERIFY(pos > 0 && next > 0);
        // Images of one length: only the number tells them apart.
        QCOMPARE(recordSize(config, pos), recordSize(config, next));
        damaged[pos] = char(renumbered + 1);
    }
    if (after == "<record>") {
        const int last = recordAt(config, 199);
        QVERIFY(last > 0);
        after = config.mid(last);
    }
    damaged += after;

    const QString path = dir.filePath(container ? QStringLiteral("damaged.vzd") : QStringLiteral("CFG_IN.BIN"));
    writeAll(path, container ? plantfile::pack(damaged) : damaged);
    CheckedConfig checked;
    QCOMPARE(Plant::readConfigFile(path, container, checked), 265);
    QVERIFY(checked.isEmpty());
    QCOMPARE(plant.loadFromFile(path, container), 265);
    QCOMPARE(exported(dir), config);
    Plant kept;
    QCOMPARE(kept.copyFrom(), APP_ERR_NONE);
    testutil::compareLines(testutil::plantText(kept), text);
}

void TstPlantFile::writtenFilesOpenWhole_data()
{
    QTest::addColumn<QString>("plant");
    QTest::addColumn<QString>("file");

    for (const char *plant : {"filled", "small", "four loops", "largest"})
        for (const char *file : {"plant file", "compiled CFG_IN.BIN"})
            QTest::addRow("%s: %s", plant, file) << QString::fromLatin1(plant) << QString::fromLatin1(file);
    // Files that lose nothing: records in any order, and no record of the device index, which an
    // open builds anew.
    for (const char *file : {"CFG_IN.BIN, records reversed", "CFG_IN.BIN, records reversed, no device index",
                             "plant file, records reversed, no device index"})
        QTest::addRow("filled: %s", file) << QStringLiteral("filled") << QString::fromLatin1(file);
}

// Every file the program writes opens, and the plant read back is the plant written.
void TstPlantFile::writtenFilesOpenWhole()
{
    QFETCH(QString, plant);
    QFETCH(QString, file);

    QTemporaryDir dir;
    const std::unique_ptr<Plant> saved = builtPlant(plant);
    QVERIFY(saved);
    bool container = true;
    QString path = dir.filePath(QStringLiteral("plant.vzd"));
    if (file == QLatin1String("plant file")) {
        QCOMPARE(saved->saveToFile(path), APP_ERR_NONE);
    } else {
        const QString folder = dir.filePath(QStringLiteral("compiled"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(PlantCompile::compile(*saved, folder).ok());
        const QByteArray compiled = readAll(PlantCompile::cfgPath(folder));
        QCOMPARE(quint8(compiled.at(kCountByte)), quint8(198));
        container = file.startsWith(QLatin1String("plant file"));
        if (file == QLatin1String("compiled CFG_IN.BIN")) {
            path = PlantCompile::cfgPath(folder);
        } else {
            const bool noIndex = file.endsWith(QLatin1String("no device index"));
            const QByteArray changed = reordered(compiled, noIndex ? QList<int>{199} : QList<int>{});
            QCOMPARE(changed.size(), compiled.size() - (noIndex ? kRecordHead + 89856 : 0));
            QCOMPARE(quint8(changed.at(kCountByte)), quint8(noIndex ? 197 : 198));
            if (!container)
                path = dir.filePath(QStringLiteral("changed.bin"));
            writeAll(path, container ? plantfile::pack(changed) : changed);
        }
    }
    // The plant as the image held it when the file was written.
    Plant written;
    QCOMPARE(written.copyFrom(), APP_ERR_NONE);
    const QString text = testutil::plantText(written);
    QVERIFY(text.contains(QStringLiteral("\n  "))); // points
    QVERIFY(testutil::useModel(9, false));

    Plant opened;
    QCOMPARE(opened.loadFromFile(path, container), APP_ERR_NONE);
    QCOMPARE(opened.copyFrom(), APP_ERR_NONE);
    testutil::compareLines(testutil::plantText(opened), text);
}

// A plant file that cannot be written is an error; the image holds the plant all the same.
void TstPlantFile::saveToMissingFolder()
{
    QTemporaryDir dir;
    Plant plant;
    plant.description = QStringLiteral("Unsaved");
    QCOMPARE(plant.saveToFile(dir.filePath(QStringLiteral("missing/plant.vzd"))), 258);
    QByteArray description(7, '\0');
    KRConf::instance()->get_data(2, description.data(), 7, 5144);
    QCOMPARE(description, QByteArray("Unsaved"));
}

// A real write failure (the file may not grow past the limit, as on a full disk): 258 with the
// reason logged, and the old plant file stays byte for byte with nothing beside it.
void TstPlantFile::writeFailureKeepsOldFile_data()
{
    QTest::addColumn<bool>("filled");
    QTest::addColumn<int>("cut"); // limit = file size - cut, or 4 for 0
    QTest::newRow("new plant, last byte") << false << 1;
    QTest::newRow("new plant, at the head") << false << 0;
    QTest::newRow("filled plant, last byte") << true << 1;
    QTest::newRow("filled plant, at the head") << true << 0;
}

void TstPlantFile::writeFailureKeepsOldFile()
{
    QFETCH(bool, filled);
    QFETCH(int, cut);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plant.vzd"));
    Plant old;
    old.description = QStringLiteral("The old plant");
    QCOMPARE(old.saveToFile(path), APP_ERR_NONE);
    const QByteArray oldBytes = readAll(path);

    const QByteArray text = testutil::runChildJob(QStringLiteral("save"), {filled ? "filled" : "new", QString::number(cut), path});

    QCOMPARE(QString::fromUtf8(text), "258\nPlant file not written: " + path + ": File too large");
    QCOMPARE(readAll(path), oldBytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plant.vzd"});
}

QByteArray TstPlantFile::saveJob(const QStringList &args)
{
    if (!testutil::useModel(testutil::kModelQ7, true))
        return "no model";
    Plant plant;
    if (args.value(0) == QLatin1String("filled"))
        testutil::fillPlant(plant);
    QTemporaryDir sizing;
    if (plant.saveToFile(sizing.filePath(QStringLiteral("size.vzd"))) != APP_ERR_NONE)
        return "not sized";
    const int cut = args.value(1).toInt();
    const qint64 size = QFileInfo(sizing.filePath(QStringLiteral("size.vzd"))).size();
    if (!testutil::limitFileSize(cut ? rlim_t(size - cut) : 4))
        return "no limit";
    QStringList &critical = testutil::criticalMessages();
    const int code = plant.saveToFile(args.value(2));
    return (QStringList{QString::number(code)} + critical).join(QLatin1Char('\n')).toUtf8();
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    testutil::runIfChildJob([](const QString &, const QStringList &args) { return TstPlantFile::saveJob(args); });
    TstPlantFile tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_plantfile.moc"
