// The plant into the configuration image and back: a full plant through the configuration file,
// the map of the general parameters onto the panel-wide record byte by byte, the values read back,
// the compiled formulas of the points and the failures the transfer reports.
#include <QtTest>

#include <QTemporaryDir>

#include <functional>

#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "KRData/deviceprog.h"
#include "OS/utils.h"
#include "configuration.h"
#include "full_plant.h"
#include "plant.h"
#include "plantcontent.h"
#include "signalrecorder.h"

using PlantOp = std::function<void(Plant &)>;
// QTest keeps the values of a data row as QVariant, so the alias must be a known metatype before a
// row can carry an operation on the plant.
Q_DECLARE_METATYPE(PlantOp)

namespace {

// Data type of the panel-wide record; the offsets in the rows below count from its first byte.
constexpr uint32_t kKrx = 2;

// The buffer starts as zeros, so a byte that the read does not fill compares as 00.
QByteArray imageBytes(uint32_t dataType, uint32_t offset, uint32_t length)
{
    QByteArray out(int(length), '\0');
    KRConf::instance()->get_data(dataType, out.data(), length, offset);
    return out;
}

// QVERIFY leaves only this helper: after a failed write the calling test runs on, already marked
// as failed.
void setImageBytes(uint32_t dataType, uint32_t offset, const QByteArray &bytes)
{
    KRConf *image = KRConf::instance();
    HooksSuspended held(image);
    // Zero and negative results both count as success here, as they do for import_cfg in the round
    // trips.
    QVERIFY(image->set_data(dataType, bytes.constData(), uint32_t(bytes.size()), offset) <= 0);
}

// The image as a configuration file.
QByteArray exported(const QTemporaryDir &dir)
{
    // The name is the same for each call: roundTrip imports the file by it, and a second export
    // into the same folder replaces the first.
    const QString path = dir.filePath(QStringLiteral("image.bin"));
    // A failed export and a file that cannot be opened both give an empty array, so a caller that
    // compares two exports must first check that one is not empty.
    if (export_cfg(KRConf::instance(), path.toUtf8().constData()) != 0)
        return QByteArray();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The rows split their hex text into several literals, one a field; the compiler joins them into
// one string before it gets here.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// The warnings and errors logged while it lives, one a line.
class LoggedProblems
{
public:
    // While the object lives, messages go to collect() instead of the handler of QTest, so they
    // are neither printed nor matched against ignoreMessage. The list outlives the object, hence
    // the clear for each new one.
    LoggedProblems() : m_previous(qInstallMessageHandler(collect)) { lines().clear(); }
    ~LoggedProblems() { qInstallMessageHandler(m_previous); }
    // Gives a copy and leaves the list as it is; the copy stays valid after the object has gone.
    QStringList take() const { return lines(); }

private:
    // A Qt message handler is a plain function without an object, so the lines sit in a static
    // list. Two objects alive at once would share it, and the second would clear what the first
    // had collected.
    static QStringList &lines()
    {
        static QStringList list;
        return list;
    }
    static void collect(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (type == QtWarningMsg || type == QtCriticalMsg)
            lines() << text;
    }
    QtMessageHandler m_previous;
};

} // namespace

// The tests share one image, KRConf::instance(), and pass plants through it: copyTo() writes the
// image, copyFrom() reads it, and imageBytes() and setImageBytes() look at or change it in
// between. QTest calls init() before each test and each data row, so a row starts from the same
// model whatever the row before it left in the image.
class TstPlantConf : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundTrip();
    void recordBytes_data();
    void recordBytes();
    void storedSibNetworkKeptAsItStands_data();
    void storedSibNetworkKeptAsItStands();
    void storedValues_data();
    void storedValues();
    void pointFormulas();
    void pointFormulaFollowsDirectGroupsOfEachCompile();
    void pointFormulaNamingADeviceFollowsEachCompile();
    void boardAssignment();
    void boardAfterADisabledOne();
    void emptyPlantKeepsModel();
    void relaysSignalOnlyChanges();
    void copyToReportsLostBoards();
    void recordsOfAnotherFamilyLeftOut_data();
    void recordsOfAnotherFamilyLeftOut();
    void fullPlantOfTheBenchmarksRoundTrip();
    void tableParametersComeBack();
};

void TstPlantConf::init()
{
    // When this fails, QTest skips the test or row it was meant for and goes on to the next one.
    QVERIFY(testutil::useModel(testutil::kModelQ7, true));
}

// Plant -> image -> configuration file -> image -> plant gives the same plant, and the second
// plant writes the same file.
void TstPlantConf::roundTrip()
{
    QTemporaryDir dir;
    Plant saved;
    testutil::fillPlant(saved);
    QVERIFY(saved.copyTo());
    const QByteArray first = exported(dir);
    QVERIFY(!first.isEmpty());

    // The image is switched to another model first, so the import does not start from the model
    // the file was written under.
    QVERIFY(testutil::useModel(9, false));
    QVERIFY(import_cfg(KRConf::instance(), dir.filePath(QStringLiteral("image.bin")).toUtf8().constData()) <= 0);
    Plant loaded;
    QCOMPARE(loaded.copyFrom(), APP_ERR_NONE);
    testutil::compareLines(testutil::plantText(loaded), testutil::plantText(saved));
    QCOMPARE(loaded.getModificationStat() & Plant::MOD_LOADED, uint(Plant::MOD_LOADED));
    // A plant fresh from the image counts as modified though nobody has edited it.
    QVERIFY(loaded.isPlantDataModified());

    QVERIFY(loaded.copyTo());
    // Comparing the bytes of the file also covers what plantText() may not show.
    QCOMPARE(exported(dir), first);
}

// Each row changes a default plant and gives the bytes expected at an offset of the panel-wide
// record. The length of the expected bytes sets how many are compared, so a row can also take in
// bytes next to its field.
void TstPlantConf::recordBytes_data()
{
    QTest::addColumn<PlantOp>("op");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("version and reserved word") << PlantOp([](Plant &) {}) << 0 << hex("0226ffff");
    // Ids are stored one less than in the plant: module 17 gives the last byte 10, which is 16.
    QTest::newRow("walk-test point") << PlantOp([](Plant &p) {
        p.walkTest = 2;
        p.walkTestCPUID = 3;
        p.walkTestLoopID = 6;
        p.walkTestModuleID = 17;
        p.walkTestSubID = 2;
    }) << 5188 << hex("422310");
    // The same three bytes come out when no point is written at all, so the 20 in the middle is
    // not part of a point.
    QTest::newRow("walk-test ids below 1 count as 1") << PlantOp([](Plant &p) {
        p.walkTest = 2;
    }) << 5188 << hex("002000");
    // The ids are set, but the point goes into the record in mode 2 only; mode 1 leaves the bytes
    // as they were.
    QTest::newRow("walk test of sounders keeps the point") << PlantOp([](Plant &p) {
        p.walkTest = 1;
        p.walkTestCPUID = 3;
        p.walkTestLoopID = 6;
    }) << 5188 << hex("002000");
    // The mode takes the top two bits: 3 gives C0, and the remaining 11 are flags in the lower
    // bits. The rows of storedValues read 80 as mode 2 and 40 as mode 1 from the same byte.
    QTest::newRow("walk-test mode and flags 1") << PlantOp([](Plant &p) {
        p.walkTest = 3;
        p.detectorsCheckStat = true;
        p.driftAllert = true;
    }) << 5176 << hex("d1");
    QTest::newRow("flags 2, bit 4 kept") << PlantOp([](Plant &p) {
        p.sirenReactMode = false;
        p.sirenCorrelation = false;
        p.serialNumbersCheckStat = true;
    }) << 5177 << hex("08");
    // The bit has the opposite sense of the field: set means not at once. The two siren rows of
    // storedValues read it back both ways.
    QTest::newRow("siren not at once sets bit 3") << PlantOp([](Plant &p) { p.sirenInstantActivation = false; })
                                                  << 5178 << hex("08");
    // Levels 30 to 99 are stored. One outside leaves the byte of the record alone, which is 70
    // (46) here, as the rows for 100 and 29 show.
    QTest::newRow("pre-alarm 30") << PlantOp([](Plant &p) { p.preAlarmLvl = 30; }) << 5191 << hex("1e");
    QTest::newRow("pre-alarm 99") << PlantOp([](Plant &p) { p.preAlarmLvl = 99; }) << 5191 << hex("63");
    QTest::newRow("pre-alarm 100 keeps 70") << PlantOp([](Plant &p) { p.preAlarmLvl = 100; }) << 5191 << hex("46");
    QTest::newRow("pre-alarm 29 keeps 70") << PlantOp([](Plant &p) { p.preAlarmLvl = 29; }) << 5191 << hex("46");
    // Each time has one byte, so 0x101 is stored as 01.
    QTest::newRow("times") << PlantOp([](Plant &p) {
        p.failureIvalidResponseTime = 0x101;
        p.falseFailureTimeTypeID = 2;
        p.openCircuitsFailureTime = 3;
        p.cameraLowValueTimeFailure = 4;
        p.faultMaintenanceTime = 5;
        p.acknowledgementInhibitionTime = 6;
    }) << 5182 << hex("010203040506");
    // Words are little-endian and keep their low 16 bits: 0x10203 becomes 03 02 and loses its top
    // byte. Group index -1 is stored as 0, which the read turns back into -1.
    QTest::newRow("zone in test, words and groups") << PlantOp([](Plant &p) {
        p.failureSystemTime = 0x10203;
        p.detectorsCheckTime = 0x0405;
        p.autoAcknowledgementTime = 0x0607;
        p.sirenDelayTime = 0x0809;
        p.groups.setDirectGroupsCount(12);
        p.groups.setLowSensitivityGroupIndex(-1);
        p.groups.setHighSensitivityGroupIndex(7);
    }) << 5192 << hex("0000" "0302" "0504" "0706" "0908" "0000" "0700" "0c00");
    // 12345 is 0x3039, so 39 30 00 00. Password 0 is a defined value and overwrites the third
    // entry; the second is left undefined and keeps what the record held.
    QTest::newRow("passwords defined are stored") << PlantOp([](Plant &p) {
        p.passwords[0] = 12345;
        p.passwords[2] = 0;
    }) << 5208 << hex("39300000" "529a0000" "00000000");
    // 100000 is above the largest password, 99999, and counts as undefined, so all three entries
    // keep the bytes of the record.
    QTest::newRow("undefined passwords keep the record's") << PlantOp([](Plant &p) { p.passwords[1] = 100000; })
                                                        << 5208 << hex("97f10000" "529a0000" "5cb80000");
    // The sound types have one byte each, so 0x104 is stored as 04.
    QTest::newRow("sounders") << PlantOp([](Plant &p) {
        p.sirenSoundType = 2;
        p.sirenVolume = 3;
        p.evacSoundType = 0x104;
        p.evacSoundVolume = 5;
    }) << 5221 << hex("02030405");
    // In the first byte, bit 0 says the printer is on and the parity sits above it: even is 05,
    // odd is 03, none is 01. The second byte is a code for the rate.
    QTest::newRow("printer 19200 even") << PlantOp([](Plant &p) {
        p.printerStat = true;
        p.printerBaudRate = 19200;
        p.printerParity = 2;
    }) << 5238 << hex("0505");
    QTest::newRow("printer odd") << PlantOp([](Plant &p) {
        p.printerStat = true;
        p.printerParity = 1;
    }) << 5238 << hex("0304");
    // A rate that has no code is stored as code 0 and the transfer still succeeds.
    QTest::newRow("printer rate without code") << PlantOp([](Plant &p) {
        p.printerStat = true;
        p.printerBaudRate = 76800;
    }) << 5238 << hex("0100");
    // With the printer off, neither setting is written: 115200 would give code 08, which
    // storedValues reads as that rate, but the record keeps its 04.
    QTest::newRow("printer off keeps rate and parity") << PlantOp([](Plant &p) {
        p.printerBaudRate = 115200;
        p.printerParity = 2;
    }) << 5238 << hex("0004");
    // Each unit shares a byte between two values, the second in the high half: 1 and 0x13 give 31,
    // as only the low four bits of 0x13 fit. The first byte likewise keeps only low bits, so 6
    // becomes 02.
    QTest::newRow("relays") << PlantOp([](Plant &p) {
        p.plantReleAll = 6;
        p.plantReleU1 = 1;
        p.plantReleFU1 = 0x13;
        p.plantReleU2 = 2;
        p.plantReleFU2 = 6;
    }) << 5241 << hex("023162");
    // The field ends at 5176, where the byte with the walk-test mode begins. The 33rd byte
    // compared here is that one, and it must stay 00: a terminator or a longer text would run into
    // it.
    QTest::newRow("description cut at 32, no terminator") << PlantOp([](Plant &p) {
        p.description = QStringLiteral("0123456789012345678901234567890123456789");
    }) << 5144 << QByteArray("01234567890123456789012345678901") + hex("00");
    // A character that Latin-1 lacks becomes a question mark, so the text keeps its length.
    QTest::newRow("description outside Latin-1") << PlantOp([](Plant &p) {
        p.description = QStringLiteral("A\u20acB");
    }) << 5144 << QByteArray("A?B") + QByteArray(30, '\0');
    // A repeater takes 33 bytes, the enabled byte and 32 for the name. The first one is off, so
    // its name is not stored and all its bytes are 0; the second starts with 01.
    QTest::newRow("disabled repeater with a name, enabled one without") << PlantOp([](Plant &p) {
        p.repeaters.repeater(0)->description = QStringLiteral("Hidden");
        p.repeaters.setEnabled(1, true, false);
    }) << 4880 << QByteArray(33, '\0') + hex("01") + QByteArray(32, '\0');
    QTest::newRow("enabled repeater with a name") << PlantOp([](Plant &p) {
        p.repeaters.setEnabled(0, true, false);
        p.repeaters.repeater(0)->description = QStringLiteral("Gate");
    }) << 4880 << hex("01") + QByteArray("Gate") + QByteArray(28, '\0');
    QTest::newRow("network flag") << PlantOp([](Plant &) {}) << 5245 << hex("01");
    QTest::newRow("SIB of the first CPU") << PlantOp([](Plant &p) {
        p.cpuSystem.enableNetworkSIB(0, 0xC0A80164, 0xFFFFFF00, 0xC0A80101);
        p.cpuSystem.enableRSSIB(0, 9);
    }) << 5225 << hex("09" "6401a8c0" "00ffffff" "0101a8c0");
    // The record has room for one SIB. The values of CPU 1 must not land in it, so the RS address
    // stays 01 instead of 09.
    QTest::newRow("SIB of another CPU is not stored") << PlantOp([](Plant &p) {
        p.cpuSystem.cpu(1)->setEnabled(true);
        p.cpuSystem.enableNetworkSIB(1, 0xC0A80164, 0xFFFFFF00, 0xC0A80101);
        p.cpuSystem.enableRSSIB(1, 9);
    }) << 5225 << hex("01" "00000000" "00000000" "00000000");
}

void TstPlantConf::recordBytes()
{
    QFETCH(PlantOp, op);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);

    Plant plant;
    op(plant);
    QVERIFY(plant.copyTo());
    // Comparing hex text makes QCOMPARE print the differing bytes on a failure.
    QCOMPARE(imageBytes(kKrx, uint32_t(offset), uint32_t(bytes.size())).toHex(' '), bytes.toHex(' '));
}

// The SIB network of the image (address, netmask, gateway at 5226, little-endian) reaches the plant
// as it stands, with a warning where the pages would refuse it, and a save writes it again.
void TstPlantConf::storedSibNetworkKeptAsItStands_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("network");
    QTest::addColumn<bool>("warned");
    QTest::newRow("gateway off the subnet") << hex("0a01a8c0" "00ffffff" "0100000a")
                                            << "192.168.1.10/255.255.255.0/10.0.0.1" << true;
    QTest::newRow("gateway on the subnet") << hex("0a01a8c0" "00ffffff" "0101a8c0")
                                           << "192.168.1.10/255.255.255.0/192.168.1.1" << false;
    QTest::newRow("address 0 with a netmask") << hex("00000000" "00ffffff" "00000000")
                                              << "0.0.0.0/255.255.255.0/0.0.0.0" << true;
    QTest::newRow("netmask with a gap") << hex("0500000a" "00ff00ff" "00000000") << "10.0.0.5/255.0.255.0/0.0.0.0"
                                        << true;
    QTest::newRow("broadcast address") << hex("ffffffff" "00ffffff" "00000000")
                                       << "255.255.255.255/255.255.255.0/0.0.0.0" << true;
    // No warning when all three are 0, which is how a network that was never set looks; a netmask
    // alone with address 0, as above, does warn.
    QTest::newRow("unset") << hex("00000000" "00000000" "00000000") << "0.0.0.0/0.0.0.0/0.0.0.0" << false;
}

void TstPlantConf::storedSibNetworkKeptAsItStands()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, network);
    QFETCH(bool, warned);
    {
        Plant base;
        // The RS address switches the SIB on in the record; the 12 bytes written after it then
        // replace just the network.
        base.cpuSystem.enableRSSIB(0, 9);
        QVERIFY(base.copyTo());
    }
    setImageBytes(kKrx, 5226, bytes);
    Plant opened;
    QStringList problems;
    {
        // The logger covers the read alone, so messages of the later save and load do not reach
        // the list. If QCOMPARE leaves early, the destructor still restores the handler.
        LoggedProblems logged;
        QCOMPARE(opened.copyFrom(), APP_ERR_NONE);
        problems = logged.take();
    }
    const SIBConfiguration &sib = opened.cpuSystem.cpu(0)->sib();
    QCOMPARE(QStringLiteral("on %1 rs %2 %3/%4/%5")
                 .arg(sib.sibEnabled())
                 .arg(sib.rsAddress())
                 .arg(SIBConfiguration::addressText(sib.ipAddress()), SIBConfiguration::addressText(sib.netMask()),
                      SIBConfiguration::addressText(sib.gateway())),
             QStringLiteral("on 1 rs 9 ") + network);
    // The filter lets unrelated warnings pass; of this one exactly one is wanted, or none.
    QCOMPARE(problems.filter(QStringLiteral("kept as it stands")).size(), warned ? 1 : 0);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plant.vzd"));
    QCOMPARE(opened.saveToFile(path), APP_ERR_NONE);
    // The model is set anew between save and load, as init() does, since the bytes compared last
    // should be those that the load from the file puts into the image.
    QVERIFY(testutil::useModel(testutil::kModelQ7, true));
    QCOMPARE(opened.loadFromFile(path), APP_ERR_NONE);
    // One byte of RS address and the 12 of the network, unchanged by the way through the plant and
    // the file.
    QCOMPARE(imageBytes(kKrx, 5225, 13).toHex(' '), (hex("09") + bytes).toHex(' '));
}

// Bytes of the panel-wide record as the plant reads them.
void TstPlantConf::storedValues_data()
{
    // The first word of the expected text is the kind, by which storedValues chooses the fields to
    // print.
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    // The mode byte, 11 bytes of zeros, then the point at 5188: the same three bytes that
    // recordBytes expects for ids 3, 6, 17 and 2.
    QTest::newRow("walk-test point read in mode 2") << 5176 << hex("80" "0000000000000000000000" "422310")
                                                    << "walk 2 3 6 17 2";
    // The same point bytes as above, but the ids stay at -1 because the mode is not 2.
    QTest::newRow("walk-test point ignored in mode 1") << 5176 << hex("40" "0000000000000000000000" "422310")
                                                       << "walk 1 -1 -1 -1 -1";
    // The first entry is 100000 and reads as undefined (-1), the second is 99999, the largest that
    // is accepted.
    QTest::newRow("password 100000 not defined") << 5208 << hex("a0860100" "9f860100" "00000000")
                                                 << "passwords -1 99999 0";
    // With bit 0 clear, the parity bits and code 08 are not taken over: the plant keeps its own
    // 9600 and no parity.
    QTest::newRow("printer off keeps rate and parity") << 5238 << hex("0608") << "printer 0 9600 0";
    QTest::newRow("printer on") << 5238 << hex("0308") << "printer 1 115200 1";
    QTest::newRow("printer rate code without rate") << 5238 << hex("0109") << "printer 1 0 0";
    QTest::newRow("sensitivity group 0 is none") << 5202 << hex("00000500") << "sensitivity -1 5";
    // Of the two values tried, 1 means enabled; 2 does not, though it is not zero.
    QTest::newRow("repeater byte 2 is disabled") << 4880 << hex("02") << "repeater 0";
    QTest::newRow("repeater byte 1 is enabled") << 4880 << hex("01") << "repeater 1";
    QTest::newRow("siren at once without bit 3") << 5178 << hex("f7") << "siren 1";
    QTest::newRow("siren delayed with bit 3") << 5178 << hex("08") << "siren 0";
}

void TstPlantConf::storedValues()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);

    // The bytes go straight into the image without a plant that writes them, so a row can hold
    // values that copyTo() would not produce.
    setImageBytes(kKrx, uint32_t(offset), bytes);
    Plant plant;
    QCOMPARE(plant.copyFrom(), APP_ERR_NONE);
    // A kind without a branch below leaves the actual text empty, and the comparison then fails.
    const QString kind = expected.section(' ', 0, 0);
    QString actual;
    if (kind == "walk")
        actual = QStringLiteral("walk %1 %2 %3 %4 %5")
                     .arg(plant.walkTest)
                     .arg(plant.walkTestCPUID)
                     .arg(plant.walkTestLoopID)
                     .arg(plant.walkTestModuleID)
                     .arg(plant.walkTestSubID);
    else if (kind == "passwords")
        actual = QStringLiteral("passwords %1 %2 %3").arg(plant.passwords[0]).arg(plant.passwords[1]).arg(plant.passwords[2]);
    else if (kind == "printer")
        actual = QStringLiteral("printer %1 %2 %3")
                     .arg(int(plant.printerStat))
                     .arg(plant.printerBaudRate)
                     .arg(plant.printerParity);
    else if (kind == "sensitivity")
        actual = QStringLiteral("sensitivity %1 %2")
                     .arg(plant.groups.lowSensitivityGroupIndex())
                     .arg(plant.groups.highSensitivityGroupIndex());
    else if (kind == "repeater")
        actual = QStringLiteral("repeater %1").arg(int(plant.repeaters.repeater(0)->enabled));
    else if (kind == "siren")
        actual = QStringLiteral("siren %1").arg(int(plant.sirenInstantActivation));
    QCOMPARE(actual, expected);
}

// The compiled formula reaches the record of its point or channel; the records after the last
// device keep their empty expression.
void TstPlantConf::pointFormulas()
{
    Plant plant;
    testutil::fillPlant(plant);
    QVERIFY(plant.copyTo());

    // What the compiler makes of the two formulas, for the records that must hold them.
    const auto compiled = [&plant](int loop0, int address, int channel) {
        // Starts as the empty expression, so a formula that does not compile and leaves the buffer
        // alone shows up as empty in the check further down.
        uint8_t stored[32] = {0xF0};
        // Addresses and channels count from 1 and their indexes from 0; channel 0 stands for the
        // device itself.
        const ZDGenericPoint *p = plant.cpuSystem.getPoint(0, loop0, address - 1, ZD_FAMILY_MODULE);
        (channel ? static_cast<const ZDGenericPoint &>(p->channels[size_t(channel - 1)]) : *p).parseCBE(stored);
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(stored), 32).toHex());
    };
    // The byte f0 and 31 zero bytes, in all the 32 bytes of a stored expression.
    const QString empty = QString::fromLatin1(hex("f0") .toHex()) + QString(62, '0');
    const QString z1 = compiled(0, 3, 0);
    const QString z3 = compiled(1, 20, 2);
    // The labels Z1, Z3 and the dash below can tell the records apart only if the three
    // expressions differ.
    QVERIFY(z1 != empty && z3 != empty && z1 != z3);

    KRConf *image = KRConf::instance();
    const uint8_t block = image->get_device_prog_id(0, 0);
    // An id of BOARD_BLOCKS means that the board has no block, so it must be ruled out before the
    // records are read.
    QVERIFY(block < KRData::BOARD_BLOCKS);
    QStringList records;
    for (uint16_t n = 0; n < 9; ++n) {
        KRData::DeviceProgRec rec;
        QCOMPARE(image->get_device(block, n, &rec), 0);
        const QString cbe = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(rec.b + 11), 32).toHex());
        // Byte 0 is the address less one, so detector 12 shows as 11. The top two bits of byte 1
        // are the module flag and the side: the sounder on side 0 gives 2, the detector on side 1
        // gives 1, the relay module on side 1 gives 3. An expression that matches no label is
        // printed as hex.
        records << QStringLiteral("%1 %2 %3").arg(rec.b[0]).arg(rec.b[1] >> 6).arg(cbe == z1 ? "Z1" : cbe == z3 ? "Z3" : cbe == empty ? "-" : cbe);
    }
    // Side 0: detectors 1 and 12, the sounder at 3; side 1: detector 5, the four channels of the
    // relay module at 20; then the first empty record.
    QCOMPARE(records.join('\n'), QStringLiteral("0 0 -\n"
                                                "11 0 -\n"
                                                "2 2 Z1\n"
                                                "4 1 -\n"
                                                "19 3 -\n"
                                                "19 3 Z3\n"
                                                "19 3 -\n"
                                                "19 3 -\n"
                                                "0 0 -"));
}

// Each compile puts a point's formula together against its own direct-group count: a detector's
// direct formula naming group 10 is stored while ten or more groups are direct, and refused (the
// record keeps the empty expression) below that, whatever an earlier compile made of it.
void TstPlantConf::pointFormulaFollowsDirectGroupsOfEachCompile()
{
    Plant plant;
    plant.cpuSystem.cpu(0)->setLoopType(0, ZD_LOOP_ZEFA);
    testutil::putPoint(plant, 0, 0, ZD_FAMILY_SENSOR, 1, testutil::detectorType(ZD_PROTOCOL_ZEFA, 0x4003),
                       [](ZDGenericPoint &d) { d.setCBE(QStringLiteral("(G10)")); });
    KRConf *image = KRConf::instance();
    QString got;
    // The count goes down and up again so that a result kept from an earlier compile would show.
    // 10 and 9 are the two sides of the limit, and the second 9 checks that a repeated refusal is
    // reported again.
    for (int direct : {300, 5, 300, 10, 9, 9}) {
        plant.groups.setDirectGroupsCount(direct);
        // The expectation must stand before copyTo() logs the message; QTest also fails the test
        // if the message does not come.
        if (direct < 10)
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^CBE ERROR: \\(G10\\)\t"));
        // A refused formula does not make the transfer fail: copyTo() still returns true, and the
        // error shows only in the log and in the empty expression.
        QVERIFY(plant.copyTo());
        const uint8_t block = image->get_device_prog_id(0, 0);
        QVERIFY(block < KRData::BOARD_BLOCKS);
        KRData::DeviceProgRec rec;
        QCOMPARE(image->get_device(block, 0, &rec), 0);
        got += QStringLiteral("%1: %2\n").arg(direct).arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(rec.cbe()), 5).toHex(' ')));
    }
    QCOMPARE(got, QStringLiteral("300: a0 9a 00 a1 f0\n"
                                 "5: f0 00 00 00 00\n"
                                 "300: a0 9a 00 a1 f0\n"
                                 "10: a0 9a 00 a1 f0\n"
                                 "9: f0 00 00 00 00\n"
                                 "9: f0 00 00 00 00\n"));
}

// Two detectors name a third in the same formula: each compile checks it against the plant of
// that compile, though the text and the compiler's context stay the same.
void TstPlantConf::pointFormulaNamingADeviceFollowsEachCompile()
{
    Plant plant;
    plant.cpuSystem.cpu(0)->setLoopType(0, ZD_LOOP_ZEFA);
    const PointType smoke = testutil::detectorType(ZD_PROTOCOL_ZEFA, 0x4003);
    // Detectors 1 and 2 carry the formula and take records 0 and 1. The device they name, C1L1S3,
    // is detector 3 of the same loop.
    for (int address : {1, 2})
        testutil::putPoint(plant, 0, 0, ZD_FAMILY_SENSOR, address, smoke,
                           [](ZDGenericPoint &d) { d.setCBE(QStringLiteral("OR(C1L1S3)")); });
    KRConf *image = KRConf::instance();
    const auto formulas = [&] {
        const uint8_t block = image->get_device_prog_id(0, 0);
        QString text;
        for (int r : {0, 1}) {
            KRData::DeviceProgRec rec;
            // The checks of QTest return without a value and cannot be used in a lambda that
            // returns text, so a missing record becomes a text that no comparison accepts.
            if (block >= KRData::BOARD_BLOCKS || image->get_device(block, r, &rec) != 0)
                return QStringLiteral("no record");
            text += QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(rec.cbe()), 5).toHex(' ')) + '\n';
        }
        return text;
    };
    // Puts detector 3 into the plant or takes it out. The loop and the point are local copies, so
    // the changed point must go back into the loop and the loop back into the CPU; without
    // setLoop() the plant would not change.
    const auto named = [&](bool there) {
        ZDLoop line = plant.cpuSystem.cpu(0)->getLoop(0);
        ZDGenericPoint third = *line.sensors()[2];
        if (there)
            third.setPointType(smoke);
        else
            third.clear();
        line.setPoint(third);
        plant.cpuSystem.cpu(0)->setLoop(line);
    };
    const QString failed = QStringLiteral("f0 00 00 00 00\nf0 00 00 00 00\n");
    named(true);
    QVERIFY(plant.copyTo());
    const QString compiled = formulas();
    QCOMPARE(compiled.section('\n', 0, 0), compiled.section('\n', 1, 1));
    QVERIFY(compiled != failed && compiled != QStringLiteral("no record"));
    named(false);
    // Each call accounts for one message, and both detectors report the same formula, hence the
    // line twice.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^CBE ERROR: OR\\(C1L1S3\\)\t"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^CBE ERROR: OR\\(C1L1S3\\)\t"));
    QVERIFY(plant.copyTo());
    QCOMPARE(formulas(), failed);
    named(true);
    QVERIFY(plant.copyTo());
    // With the detector back, the formulas must give the first bytes again, so the refusal in
    // between leaves no trace.
    QCOMPARE(formulas(), compiled);
}

// Entry j of the board assignment names the j-th active LIB of the enabled CPUs.
void TstPlantConf::boardAssignment()
{
    Plant plant;
    // CPU 0 has two LIBs, CPU 1 is left off and CPU 2 is on with one, so the entries must be 0/0,
    // 0/1 and 2/0.
    plant.cpuSystem.cpu(0)->setLibCount(2);
    plant.cpuSystem.cpu(2)->setEnabled(true);
    QVERIFY(plant.copyTo());
    QCOMPARE(imageBytes(198, 0, 2).toHex(' '), QByteArray("00 00"));
    // An entry is 90 bytes long and starts with the index of the CPU and then that of the LIB. CPU
    // 1 takes no entry, so CPU 2 follows directly at 180.
    QCOMPARE(imageBytes(198, 90, 2).toHex(' '), QByteArray("00 01"));
    QCOMPARE(imageBytes(198, 180, 2).toHex(' '), QByteArray("02 00"));
    QCOMPARE(KRConf::instance()->get_device_prog_id(2, 0) < KRData::BOARD_BLOCKS, true);
    // BOARD_BLOCKS is the answer for a board that has no block, here one of the disabled CPU.
    QCOMPARE(KRConf::instance()->get_device_prog_id(1, 0), uint8_t(KRData::BOARD_BLOCKS));
}

// Boards 1 and 3 of a CPU with board 2 disabled come back as they were.
void TstPlantConf::boardAfterADisabledOne()
{
    Plant saved;
    // Undefined passwords are not written, and the loaded plant would then read those of the
    // record instead; defined ones come back as they were.
    std::fill(std::begin(saved.passwords), std::end(saved.passwords), 1);
    CPUDevice *cpu = saved.cpuSystem.cpu(0);
    cpu->setBoardType(1);
    cpu->setLibCount(3);
    // Indexes count from 0: this is board 2. The detector goes to loop index 4, beyond the
    // disabled board, and would come back elsewhere if the boards were simply closed up.
    cpu->disableLib(1);
    cpu->setLoopType(4, ZD_LOOP_ADV);
    testutil::putPoint(saved, 0, 4, ZD_FAMILY_SENSOR, 7, testutil::detectorType(ZD_PROTOCOL_ADV, 20),
                       [](ZDGenericPoint &d) { d.zone = 2; });
    QVERIFY(saved.copyTo());
    Plant loaded;
    QCOMPARE(loaded.copyFrom(), APP_ERR_NONE);
    testutil::compareLines(testutil::plantText(loaded), testutil::plantText(saved));
}

// A plant with nothing set must leave the model of the image alone, since the model is not taken
// from the plant here.
void TstPlantConf::emptyPlantKeepsModel()
{
    Plant plant;
    QVERIFY(plant.copyTo());
    QCOMPARE(imageBytes(kKrx, 5246, 1).toHex(), QByteArray("00"));
    QCOMPARE(KRConf::instance()->model(), testutil::kModelQ7);
    // Unused board blocks stay unassigned.
    QCOMPARE(imageBytes(70 + 63, 0, 2).toHex(' '), QByteArray("ff ff"));
}

// Copying from the image signals a relay only when it changes it.
void TstPlantConf::relaysSignalOnlyChanges()
{
    // The first relay value in the image is 1, which the plant already has, and the others are 0.
    // Only plantReleU1, set to 2 below, has to change.
    setImageBytes(kKrx, 5241, hex("010000"));
    Plant plant;
    plant.plantReleAll = 1;
    plant.plantReleU1 = 2;
    // Created after the plant is prepared, so it records the signals of copyFrom() and not of the
    // assignments above.
    testutil::SignalRecorder recorder(&plant);
    QCOMPARE(plant.copyFrom(), APP_ERR_NONE);
    const QString signalsText = recorder.text();
    QVERIFY2(signalsText.contains("plantReleU1Changed(0)"), qPrintable(signalsText));
    QVERIFY2(!signalsText.contains("plantReleAllChanged"), qPrintable(signalsText));
    QVERIFY2(!signalsText.contains("plantReleFU1Changed"), qPrintable(signalsText));
}

// A plant whose boards do not all fit the image is reported, not written as if whole.
void TstPlantConf::copyToReportsLostBoards()
{
    Plant plant;
    for (int c = 0; c < plant.cpuSystem.count(); ++c) {
        plant.cpuSystem.cpu(c)->setEnabled(true);
        plant.cpuSystem.cpu(c)->setLibCount(4);
    }
    // The LIBs are counted again from the plant because setLibCount() may not grant the four asked
    // for. With no more boards than blocks nothing could be lost, and the test would have nothing
    // to show.
    int libs = 0;
    for (const CPUDevice &cpu : plant.cpuSystem.cpus())
        libs += cpu.getActiveLibCount();
    if (libs <= int(KRData::BOARD_BLOCKS))
        QSKIP("the panel family does not offer more boards than the image holds");
    QVERIFY(!plant.copyTo());
}

void TstPlantConf::recordsOfAnotherFamilyLeftOut_data()
{
    QTest::addColumn<int>("dropped");
    // The limit is 20 listed records: 5 stay below it and 25 go beyond, where the rest appear only
    // in the total.
    QTest::newRow("each listed") << 5;
    QTest::newRow("beyond the listed") << 25;
}

// Records of hardware code 0 (ADV devices) on a family without ADV give no points: each is
// reported up to a limit, then their count, and the zone counts only the point kept.
void TstPlantConf::recordsOfAnotherFamilyLeftOut()
{
    QFETCH(int, dropped);
    // Replaces the model that init() chose with one whose family has no ADV devices.
    QVERIFY(testutil::useModel(10, true));
    Plant saved;
    testutil::putPoint(saved, 0, 0, ZD_FAMILY_SENSOR, 1, testutil::detectorType(ZD_PROTOCOL_ZEFA, 0x4003),
                       [](ZDGenericPoint &d) { d.zone = 1; });
    QVERIFY(saved.copyTo());
    const uint8_t block = KRConf::instance()->get_device_prog_id(0, 0);
    QVERIFY(block < KRData::BOARD_BLOCKS);
    using KRData::DeviceProgRec;
    // Record 0 belongs to the detector that is kept, so the foreign ones start at 1. Even n gives
    // a sensor of type 2, odd n a module of type 42. The address byte is one less than the
    // address: n = 1 goes to record 2 with byte 2 and is reported as M3.1.
    for (int n = 0; n < dropped; ++n) {
        DeviceProgRec r = DeviceProgRec::empty();
        const bool module = n % 2 != 0;
        r.b[DeviceProgRec::OFF_ADDRESS] = uint8_t(n + 1);
        r.b[DeviceProgRec::OFF_FLAGS] = module ? DeviceProgRec::FLAG_MODULE : 0;
        r.set_point_type(module ? 42 : 2);
        // All of them name zone 1, the zone of the detector that is kept, so one counted by
        // mistake would raise the numbers checked at the end.
        put_u16_le(r.b + DeviceProgRec::OFF_ZONE, 1);
        setImageBytes(70 + block, KRData::DeviceProgImage::record_offset(uint32_t(n + 1)),
                      QByteArray(reinterpret_cast<const char *>(r.b), int(DeviceProgRec::SIZE)));
    }

    LoggedProblems problems;
    Plant loaded;
    QCOMPARE(loaded.copyFrom(), APP_ERR_NONE);
    loaded.recountAreaUsage();
    QStringList expected;
    for (int n = 0; n < std::min(dropped, 20); ++n)
        expected << QStringLiteral("Device record left out, no point of its loop: slot %1 record %2, C1L1%3, "
                                   "hardware code 0x0000, point type %4")
                        .arg(block)
                        .arg(n + 1)
                        .arg(n % 2 ? QStringLiteral("M%1.1").arg(n + 2) : QStringLiteral("S%1").arg(n + 2))
                        .arg(n % 2 ? 42 : 2);
    // The line with the total comes in both rows; the remark on the first 20 only when more than
    // 20 were dropped.
    expected << QStringLiteral("%1 device records of the image left out, no points of their loops%2")
                    .arg(dropped)
                    .arg(dropped > 20 ? " (the first 20 listed)" : "");
    QCOMPARE(problems.take().join('\n'), expected.join('\n'));

    const ZDArea *zone1 = loaded.areas.area(0);
    QCOMPARE(zone1->sensorCount, 1u);
    QCOMPARE(zone1->moduleCount, 0u);
    QVERIFY(loaded.cpuSystem.getPoint(0, 0, 0, ZD_FAMILY_SENSOR)->isValid());
    // Address 2 was that of the first foreign sensor. Its place in the loop exists, but must hold
    // no valid point and no zone.
    const ZDGenericPoint *left = loaded.cpuSystem.getPoint(0, 0, 1, ZD_FAMILY_SENSOR);
    QVERIFY(left && !left->isValid());
    QCOMPARE(left->zone, -1);
}

// The full plant of the benchmarks and the import fuzzer is one its panel family holds: the plant
// leaves out no record, and every record and name comes back from it unchanged.
void TstPlantConf::fullPlantOfTheBenchmarksRoundTrip()
{
    QTemporaryDir dir;
    std::string error;
    full_plant::Size size;
    size.cpus = 2;
    // The source is an image of its own, passed on through a file, because copyTo() overwrites the
    // shared one and the comparison needs the original.
    const std::unique_ptr<KRConf> source = full_plant::image(&error, size);
    QVERIFY2(source, error.c_str());
    const QByteArray path = dir.filePath(QStringLiteral("full.bin")).toUtf8();
    QCOMPARE(export_cfg(source.get(), path.constData()), 0);
    QVERIFY(import_cfg(KRConf::instance(), path.constData()) <= 0);

    LoggedProblems problems;
    Plant plant;
    QCOMPARE(plant.copyFrom(), APP_ERR_NONE);
    // No message at all is allowed, so a record that is left out would fail here before any bytes
    // are compared.
    QCOMPARE(problems.take(), QStringList());
    plant.recountAreaUsage();
    unsigned counted = 0;
    for (int a = 0; a < plant.areas.count(); ++a)
        counted += plant.areas.area(a)->sensorCount + plant.areas.area(a)->moduleCount;
    // Every device must be counted once in some zone: CPUs times LIBs times devices a LIB.
    QCOMPARE(counted, unsigned(size.cpus * full_plant::kLibs * size.devices));

    QVERIFY(plant.copyTo());
    KRConf *image = KRConf::instance();
    for (int c = 0; c < size.cpus; ++c)
        for (int l = 0; l < full_plant::kLibs; ++l) {
            // The block is looked up in each image by CPU and LIB, as the same board may sit in a
            // different block after the transfer.
            const uint8_t from = source->get_device_prog_id(uint32_t(c), uint32_t(l));
            const uint8_t to = image->get_device_prog_id(uint32_t(c), uint32_t(l));
            QVERIFY(from < KRData::BOARD_BLOCKS && to < KRData::BOARD_BLOCKS);
            // Runs through all the records of a block, so the empty ones after the last device
            // must come back unchanged too.
            for (uint16_t i = 0; i < KRData::DEVICE_RECORDS; ++i) {
                KRData::DeviceProgRec a, b;
                QCOMPARE(source->get_device(from, i, &a), 0);
                QCOMPARE(image->get_device(to, i, &b), 0);
                const QByteArray was(reinterpret_cast<const char *>(a.b), int(KRData::DeviceProgRec::SIZE));
                const QByteArray is(reinterpret_cast<const char *>(b.b), int(KRData::DeviceProgRec::SIZE));
                QVERIFY2(was == is, qPrintable(QStringLiteral("CPU %1 LIB %2 record %3: %4 became %5")
                                                   .arg(c).arg(l).arg(i)
                                                   .arg(QString::fromLatin1(was.toHex(' ')), QString::fromLatin1(is.toHex(' ')))));
                QCOMPARE(image->get_device_name(to, i), source->get_device_name(from, i));
            }
        }
}

// Every general parameter that the record holds comes back from it with the value it had, one
// other than its default; the others keep the defaults of the reset.
void TstPlantConf::tableParametersComeBack()
{
    Plant saved;
    for (const GenParam::Parameter &p : GenParam::kParameters) {
        const GenParam::Range r = GenParam::rangeOf(p.id);
        const int def = GenParam::defaultValue(p.id);
        // A switch is inverted; a number with a range takes its maximum, or its minimum if the
        // default is the maximum already; one without a range takes the default plus 2. A
        // parameter lost on the way would then show its default and be noticed.
        const int value = p.isBool ? !def : r.valid ? (def == r.maximum ? r.minimum : r.maximum) : def + 2;
        saved.assignParameter(p.id, value);
    }
    // Must come after the loop and replace its values: rate and parity are written only with the
    // printer on, and a rate without a code would come back as 0.
    saved.printerStat = true;
    saved.printerBaudRate = 19200;
    QVERIFY(saved.copyTo());

    Plant loaded;
    const Plant reset;
    QCOMPARE(loaded.copyFrom(), APP_ERR_NONE);
    for (const GenParam::Parameter &p : GenParam::kParameters) {
        // Rate and parity are named separately because hasRecordField() alone does not cover them,
        // though they do come back from the record.
        const bool stored = GenParam::hasRecordField(p.id) || p.id == GenParam::PrinterParity
                            || p.id == GenParam::PrinterBaudRate;
        QVERIFY2(loaded.parameter(p.id) == (stored ? saved : reset).parameter(p.id), p.name);
    }
}

QTEST_GUILESS_MAIN(TstPlantConf)
#include "tst_plantconf.moc"
