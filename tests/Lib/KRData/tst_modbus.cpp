/*
 * Builds configuration images in memory and checks what their Modbus side makes of them, in both
 * directions. The helpers write raw device records and names with set_data, then write_map renders
 * the image as CSV, to a file or a string. The result is compared with 64 fixed lines, followed by
 * zone rows, device rows numbered from 15000 and analog rows numbered from 3000. The reverse
 * direction, reg_to_device, turns a slave and register into a device reference and runs against
 * one plant shared through m_plant, which has to stay unchanged after initTestCase. The other
 * tests each fill an image of their own.
 */
#include <QtTest>
#include <QFileInfo>

#include "testutil.h"

#include <cstdio>
#include <memory>
#include <unistd.h>

#include "KRData/KRConf.h"
#include "KRData/KRModbus.h"
#include "OS/result.h"

namespace {

// Exact text of the read column of a device row, as K is of the write column. Neither contains a
// semicolon, and mapBeyondOneBuffer relies on that when it splits a row into four fields.
const char S[] = "Status (0=Normal 1=NotProgrammed 2=Excluded 3=Test 4=Active 5=Fault 6=PreAlarm)";
const char K[] = "Cmd (0=DoNothing 1=Exclude 2=Include 3=ActivateOut 4=DeactivateOut)";

// The part of the map that is the same for every plant, line by line.
QList<QByteArray> fixedLines()
{
    // As QByteArray objects these make the + chains below valid, since two plain string literals
    // can't be added. The example rows follow the formulas at the top of the text: L1M159.10 is 1
    // * 5000 + 159 * 10 + 10 = 6600, and the analog row of L8S159 is 8 * 5000 + 3000 + 159 =
    // 43159.
    const QByteArray s(S), k(K);
    return {
        "Address description slave address 101 - 164 maps CPU 1-64",
        "This range of slave addresses map the data for direct access of device based on CxLxDx coordinates",
        "Module Reg Address = Line * 5000 + module address * 10 + submodule",
        "Sensor Reg Address = Line * 5000 + 2000 + sensor address",
        "Sensor Analog Reg Address = Line * 5000 + 3000 + sensor address",
        "",
        "HOLDING REGISTERS (examples)",
        "Modbus address;Coord;Read Desc;Write Desc",
        "5011;L1M1.1;" + s + ";" + k,
        "5012;L1M1.2;" + s + ";" + k,
        "5020;L1M1.10;" + s + ";" + k,
        "5021;L1M2.1;" + s + ";" + k,
        "6591;L1M159.1;" + s + ";" + k,
        "6600;L1M159.10;" + s + ";" + k,
        "7001;L1S1;" + s + ";" + k,
        "7159;L1S159;" + s + ";" + k,
        "8001;L1S1;Analog value;'-",
        "8159;L1S159;Analog value;'-",
        "10011;L2M1.1;" + s + ";" + k,
        "15011;L3M1.1;" + s + ";" + k,
        "20011;L4M1.1;" + s + ";" + k,
        "25011;L5M1.1;" + s + ";" + k,
        "30011;L6M1.1;" + s + ";" + k,
        "35011;L7M1.1;" + s + ";" + k,
        "40011;L8M1.1;" + s + ";" + k,
        "43159;L8S159;Analog value;'-",
        "",
        "",
        "",
        "Address description slave address 1",
        "The slave 1 address is for plant status and compressed mapping of devices",
        "",
        "COILS (read only)",
        "Name;Modbus address;Read Desc",
        "Horn;320;1=Horn is on",
        "Buzzer;321;1=System buzzer is on",
        "Alarm led;322;0=Led is off 1=Led is solid on/blinking",
        "Alarm led blink;323;0=Led is solid on/off 1=Led is blinking",
        "Fault led;324;0=Led is off 1=Led is solid on/blinking",
        "Fault led blink;325;0=Led is solid on/off 1=Led is blinking",
        "Exclusion;326;1=There is an exclusion",
        "Horn Silenced;327;1=The horn is silenced",
        "Busy;328;1=Busy. Data could not be available. Retry later",
        "Test;329;1=Test event active",
        "Evacuate;330;1=Evacuation is active",
        "",
        "HOLDING REGISTERS",
        "Name;Modbus address;Read Desc;Write Desc",
        "FWVersion;2;Firmware Version;'-",
        "FWSubversion;3;Firmware Subversion;'-",
        "ProtocolVersion;10;MSB = Ver LSB = SubVer;'-",
        "Reserved;11;'-;'-",
        "Cpu Number;12;1-32;'-",
        "Line Number;13;2-64;'-",
        "Year;14;2000-2099;2000-2099",
        "Month;15;1-12;1-12",
        "Day;16;1-31;1-31",
        "Hour;17;0-23;0-23",
        "Minute;18;0-59;0-59",
        "Second;19;0-59;0-59",
        "CPU Status;20;Cpu status (Shared with COIL 320-335);-",
        "Buzzer Off;80;'-;Silence the buzzer",
        "Reset;81;'-;Resets fault status on devices",
        "Toggle Mute Horn;82;'-;On/off silence horn",
    };
}

const char kLongName[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"; // 32 characters, stored without terminator

// One 43-byte device record of board block 0 (CPU 0, LIB 0 after init_model).
void putRecord(KRConf &conf, int index, uint8_t address, uint8_t flags, uint16_t code, uint8_t type, uint16_t zone,
               uint8_t sub)
{
    // Bytes not set below stay zero, so a record depends on the arguments alone and not on what
    // the image held at that place.
    uint8_t rec[43] = {};
    // The address is stored from zero while the map prints it from one: address 4 appears as S5.
    // The same holds for the channel in byte 8, where 2 appears as .3.
    rec[0] = address;
    rec[1] = flags;
    // Code and zone are stored low byte first, so 0x4003 becomes 03 40.
    rec[2] = uint8_t(code & 0xFF);
    rec[3] = uint8_t(code >> 8);
    rec[4] = type;
    rec[5] = uint8_t(zone & 0xFF);
    rec[6] = uint8_t(zone >> 8);
    rec[8] = sub;
    rec[11] = 0xF0;
    // The block starts with two header bytes, so record 2 lies at 2 + 43 * 2 = 88. The header
    // itself is left as init_model made it.
    QCOMPARE(conf.set_data(70, rec, 43, uint32_t(2 + 43 * index)), 0);
}

// Copies the characters of the name and nothing more, with no padding or terminator. The caller
// works out the offset and keeps the name within 32 bytes, because a longer one would run into the
// next slot.
void putName(KRConf &conf, int type, uint32_t offset, const QByteArray &name)
{
    QCOMPARE(conf.set_data(uint32_t(type), name.constData(), uint32_t(name.size()), offset), 0);
}

// Records 0-4 of board block 0 and their names:
//   0 detector  L2 address 4,  0x4003 PHOT, zone 5, named "Lobby"
//   1 module    L2 address 10 channel 0 of code 202 (4 channels), MON3, zone 0
//   2 module    L2 address 10 channel 2, FORC, zone 5, a full 32-character name
//   3 detector  L1 address 0,  0x4001 THER, zone 7
//   4 module    L1 address 20 channel 2 of 0x400D, UDS2 (not a listed type), zone 7
void fillPlant(KRConf &conf)
{
    putRecord(conf, 0, 4, 0x40, 0x4003, 2, 5, 0);
    putRecord(conf, 1, 10, 0xC0, 202, 53, 0, 0);
    putRecord(conf, 2, 10, 0xC0, 202, 22, 5, 2);
    putRecord(conf, 3, 0, 0x00, 0x4001, 3, 7, 0);
    putRecord(conf, 4, 20, 0x80, 0x400D, 54, 7, 2);
    putName(conf, 134, 2 + 32 * 0, "Lobby");
    putName(conf, 134, 2 + 32 * 2, kLongName);
    // Zone names sit in block 4 without the two header bytes and are counted from zone 1, so zone
    // 5 starts at 32 * 4 = 128. Zone 7 gets no name, which gives the plain "Zone7" row.
    putName(conf, 4, 32 * (5 - 1), "Stairs");
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that can't be opened gives the same empty result as an empty file, so a missing map
    // shows up as a failed comparison in the caller. Opening without the Text flag keeps CR LF as
    // written, which the line end checks need.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// The file split at CR LF; fails when a line end is a lone CR or LF.
QList<QByteArray> crlfLines(const QByteArray &text)
{
    // A final CR LF adds no empty element, because the loop stops once from reaches the end:
    // "a\r\n\r\nb\r\n" gives "a", "" and "b". Text after the last CR LF is kept as a line of its
    // own.
    QList<QByteArray> lines;
    int from = 0;
    while (from < text.size()) {
        const int end = text.indexOf("\r\n", from);
        if (end < 0) {
            lines.append(text.mid(from));
            break;
        }
        lines.append(text.mid(from, end - from));
        from = end + 2;
    }
    // After the split, a CR or LF still inside a line was not part of a pair: "a\r\r\n" leaves
    // "a\r". The empty list returned then can't match the expected lines of the caller.
    for (const QByteArray &l : lines)
        if (l.contains('\r') || l.contains('\n'))
            return {};
    return lines;
}

// Takes int values so that bytes above 0x7F can be listed without a narrowing error where char is
// signed. Each value is then cut to one byte.
QByteArray ref(std::initializer_list<int> bytes)
{
    QByteArray b;
    for (int v : bytes)
        b.append(char(v));
    return b;
}

} // namespace

// Each test that changes or writes an image makes a local KRConf, so rows and tests don't affect
// each other. m_plant is the exception, built once and then just queried by regToDevice.
class TstModbus : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase before the other slots, and regToDevice depends on that since it
    // dereferences m_plant. A slot with a matching _data slot runs once for each row added there.
    void initTestCase();
    void fixedPart_data();
    void fixedPart();
    void generatedRows_data();
    void generatedRows();
    void oneDeviceRows_data();
    void oneDeviceRows();
    void rebuildRefillsLists();
    void mapBeyondOneBuffer();
    void registersGainADigit();
    void writeFailures_data();
    void writeFailures();
    void regToDevice_data();
    void regToDevice();

private:
    std::unique_ptr<KRConf> m_plant; // model 0 with the records of fillPlant, read only
};

void TstModbus::initTestCase()
{
    m_plant = std::make_unique<KRConf>();
    QCOMPARE(m_plant->init_model(0), 0);
    fillPlant(*m_plant);
}

void TstModbus::fixedPart_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("model 0") << 0;
    QTest::newRow("model 10") << 10;
}

// A default image has no devices: only the fixed part, 64 lines, each ended by CR LF.
void TstModbus::fixedPart()
{
    QFETCH(int, model);
    KRConf conf;
    QCOMPARE(conf.init_model(model), 0);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("ModbusMap.csv");
    QCOMPARE(conf.modbus().write_map(QFile::encodeName(path).constData()), 0);

    const QByteArray text = readAll(path);
    QByteArray want;
    for (const QByteArray &l : fixedLines())
        want += l + "\r\n";
    QCOMPARE(fixedLines().size(), 64);
    // Equal counts of CR LF and LF mean that no line ends in a bare LF. The comparison of the
    // whole text after them also catches a stray CR or anything following the last line.
    QCOMPARE(text.count("\r\n"), 64);
    QCOMPARE(text.count('\n'), 64);
    QCOMPARE(text, want);
}

void TstModbus::generatedRows_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QByteArray>("zone0");
    // The two models differ in the name printed for zone 0, which is why that word is a column of
    // its own. The remaining expected rows are the same for both.
    QTest::newRow("model 0, platform 0") << 0 << QByteArray("default");
    QTest::newRow("model 10, platform 2") << 10 << QByteArray("unassigned");
}

void TstModbus::generatedRows()
{
    QFETCH(int, model);
    QFETCH(QByteArray, zone0);
    KRConf conf;
    QCOMPARE(conf.init_model(model), 0);
    QCOMPARE(int(conf.get_device_prog_id(0, 0)), 0);
    fillPlant(conf);

    QTemporaryDir dir;
    const QString path = dir.filePath("ModbusMap.csv");
    QCOMPARE(conf.modbus().write_map(QFile::encodeName(path).constData()), 0);
    const QList<QByteArray> lines = crlfLines(readAll(path));
    QCOMPARE(lines.mid(0, 64), fixedLines());

    const QByteArray s(S), k(K), name32(kLongName);
    // Zone rows come first in rising order, at register 100 plus the zone number, and zone 0 has a
    // shorter status list and no commands. Device rows follow in record order, not line order, so
    // L1S1 comes last. Analog rows count the detectors alone: L1S1 is 15003 as a device but 3001
    // as an analog value. Record 4 has an unlisted type and gets no row.
    const QList<QByteArray> want = {
        "Zone0 (" + zone0 + ");100;Status (0=Normal 1=Empty 4=Active 5=Fault 6=PreAlarm);-",
        "Zone5 (Stairs);105;Status (0=Normal 1=Empty 2=Excluded 3=Test 4=Active 5=Fault 6=PreAlarm);"
        "Cmd (0=DoNothing 1=Exclude 2=Include)",
        "Zone7;107;Status (0=Normal 1=Empty 2=Excluded 3=Test 4=Active 5=Fault 6=PreAlarm);"
        "Cmd (0=DoNothing 1=Exclude 2=Include)",
        "C1L2S5 (PHOT) (Lobby);15000;" + s + ";" + k,
        "C1L2M11.1 (MON3);15001;" + s + ";" + k,
        "C1L2M11.3 (FORC) (" + name32 + ");15002;" + s + ";" + k,
        "C1L1S1 (THER);15003;" + s + ";" + k,
        "C1L2S5 (PHOT) (Lobby);3000;Analog value;'-",
        "C1L1S1 (THER);3001;Analog value;'-",
    };
    QCOMPARE(lines.mid(64), want);
}

void TstModbus::oneDeviceRows_data()
{
    // The values streamed into a row must have exactly the type and order of these columns, as
    // QtTest checks them at run time. That is why the names are wrapped in QByteArray even when
    // empty.
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("flags"); // 0x40 second line of the LIB, 0x80 module
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("type"); // point type, mode in the top two bits
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("sub");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QList<QByteArray>>("want"); // the lines after the fixed part

    const QByteArray st = QByteArray(";") + S + ";" + K;
    const QByteArray an = ";Analog value;'-";
    const QByteArray z = ";Status (0=Normal 1=Empty 2=Excluded 3=Test 4=Active 5=Fault 6=PreAlarm);"
                         "Cmd (0=DoNothing 1=Exclude 2=Include)";
    QTest::newRow("detector S1, no name")
        << 0 << 0x00 << 0x4001 << 3 << 7 << 0 << QByteArray()
        << QList<QByteArray>{"Zone7;107" + z, "C1L1S1 (THER);15000" + st, "C1L1S1 (THER);3000" + an};
    // Address 9 is printed as S10, the first with two digits; the rows for S99 and S100 do the
    // same for the step to three.
    QTest::newRow("detector S10, one-letter name")
        << 9 << 0x40 << 0x4003 << 2 << 1 << 0 << QByteArray("A")
        << QList<QByteArray>{"Zone1;101" + z, "C1L2S10 (PHOT) (A);15000" + st, "C1L2S10 (PHOT) (A);3000" + an};
    QTest::newRow("detector S99")
        << 98 << 0x00 << 0x4001 << 3 << 7 << 0 << QByteArray()
        << QList<QByteArray>{"Zone7;107" + z, "C1L1S99 (THER);15000" + st, "C1L1S99 (THER);3000" + an};
    QTest::newRow("detector S100")
        << 99 << 0x00 << 0x4001 << 3 << 7 << 0 << QByteArray()
        << QList<QByteArray>{"Zone7;107" + z, "C1L1S100 (THER);15000" + st, "C1L1S100 (THER);3000" + an};
    QTest::newRow("detector S159, full name")
        << 158 << 0x40 << 0x4003 << 2 << 7 << 0 << QByteArray(kLongName)
        << QList<QByteArray>{"Zone7;107" + z, "C1L2S159 (PHOT) (ABCDEFGHIJKLMNOPQRSTUVWXYZ012345);15000" + st,
                             "C1L2S159 (PHOT) (ABCDEFGHIJKLMNOPQRSTUVWXYZ012345);3000" + an};
    // Zone 0xFFFF stands for no zone, so the expected list starts directly with the device row.
    QTest::newRow("detector in no zone")
        << 0 << 0x00 << 0x4001 << 3 << 0xFFFF << 0 << QByteArray("Nowhere")
        << QList<QByteArray>{"C1L1S1 (THER) (Nowhere);15000" + st, "C1L1S1 (THER) (Nowhere);3000" + an};
    // The channel suffix depends on the code: 128 has one channel and prints M5, while 202 in the
    // next row prints M11.1 for its first channel.
    QTest::newRow("module of one channel: no channel text")
        << 4 << 0x80 << 128 << 22 << 7 << 0 << QByteArray("Bell")
        << QList<QByteArray>{"Zone7;107" + z, "C1L1M5 (FORC) (Bell);15000" + st};
    QTest::newRow("module of four channels, channel 1")
        << 10 << 0xC0 << 202 << 53 << 7 << 0 << QByteArray()
        << QList<QByteArray>{"Zone7;107" + z, "C1L2M11.1 (MON3);15000" + st};
    QTest::newRow("module M159 of ten channels, channel 10")
        << 158 << 0xC0 << 139 << 53 << 7 << 9 << QByteArray("Last")
        << QList<QByteArray>{"Zone7;107" + z, "C1L2M159.10 (MON3) (Last);15000" + st};
    // Mode 1 is 0x40 in the type byte. The channel is added to the address instead of being
    // printed after a dot: address 10 plus channel index 2, counted from one, gives M13.
    QTest::newRow("module in mode 1: channel counted into the address")
        << 10 << 0x80 << 202 << (53 | 0x40) << 7 << 2 << QByteArray()
        << QList<QByteArray>{"Zone7;107" + z, "C1L1M13 (MON3);15000" + st};
}

// One device in board block 0: the zone row, its row and, for a detector, its analog row, each
// as a whole line.
void TstModbus::oneDeviceRows()
{
    QFETCH(int, address);
    QFETCH(int, flags);
    QFETCH(int, code);
    QFETCH(int, type);
    QFETCH(int, zone);
    QFETCH(int, sub);
    QFETCH(QByteArray, name);
    QFETCH(QList<QByteArray>, want);
    KRConf conf;
    QCOMPARE(conf.init_model(0), 0);
    // The name goes into slot 0, which belongs to record 0. It is written before the record here
    // and after it in fillPlant, and the map has to show it either way.
    if (!name.isEmpty())
        putName(conf, 134, 2, name);
    putRecord(conf, 0, uint8_t(address), uint8_t(flags), uint16_t(code), uint8_t(type), uint16_t(zone),
              uint8_t(sub));

    std::string bytes;
    // This overload fills a string instead of a file, so no temporary folder is needed.
    QCOMPARE(conf.modbus().write_map(bytes), 0);
    const QList<QByteArray> lines = crlfLines(QByteArray::fromStdString(bytes));
    QCOMPARE(lines.mid(0, 64), fixedLines());
    QCOMPARE(lines.mid(64), want);
}

// Every rebuild starts the lists afresh: a removed device is gone and the rows are renumbered.
void TstModbus::rebuildRefillsLists()
{
    KRConf conf;
    conf.init_model(0);
    fillPlant(conf);
    // Four of the five records count, as record 4 has an unlisted type. The analog list holds the
    // two detectors, records 0 and 3.
    QCOMPARE(int(conf.modbus().devices().size()), 4);
    QCOMPARE(int(conf.modbus().analog_devices().size()), 2);

    uint8_t empty[43] = {};
    empty[1] = 0x10;
    empty[11] = 0xF0;
    // Overwrites record 0 in place. The counts below must change without any explicit rebuild call
    // in between.
    QCOMPARE(conf.set_data(70, empty, 43, 2), 0); // record 0, the named detector
    QCOMPARE(int(conf.modbus().devices().size()), 3);
    QCOMPARE(int(conf.modbus().analog_devices().size()), 1);

    QTemporaryDir dir;
    const QString path = dir.filePath("ModbusMap.csv");
    QCOMPARE(conf.modbus().write_map(QFile::encodeName(path).constData()), 0);
    const QList<QByteArray> lines = crlfLines(readAll(path));
    // The fixed lines are followed by three zone rows, three device rows and one analog row. Zone
    // 5 keeps its row although the detector is gone, because record 2 is in it too. L2M11.1 moves
    // up from 15001 to 15000 and L1S1 from 3001 to 3000.
    QCOMPARE(lines.size(), 64 + 3 + 3 + 1);
    QCOMPARE(lines[64 + 3], QByteArray("C1L2M11.1 (MON3);15000;") + S + ";" + K);
    QCOMPARE(lines.last(), QByteArray("C1L1S1 (THER);3000;Analog value;'-"));
}

// 316 named detectors: a map longer than one output buffer, every row whole and in its place.
void TstModbus::mapBeyondOneBuffer()
{
    constexpr int kCount = 316; // addresses 1-158 on both sides
    KRConf conf;
    conf.init_model(0);
    QByteArray records, names;
    QStringList want;
    for (int i = 0; i < kCount; ++i) {
        QByteArray rec(43, '\0');
        rec[0] = char(i / 2);
        rec[1] = char(i & 1 ? 0x40 : 0x00);
        rec[2] = char(0x01);
        rec[3] = char(0x40); // code 0x4001
        rec[4] = char(3);
        rec[5] = char(7);
        rec[11] = char(0xF0);
        records += rec;
        // The prefix and the padded number are 16 characters each, so a name fills its 32-byte
        // slot exactly. The names can then be joined and written with a single set_data call while
        // each still lands in the slot of its record.
        const QByteArray name = QByteArray("Detector number ").append(QByteArray::number(i).rightJustified(16, '.'));
        names += name;
        want << QString("C1L%1S%2 (THER) (%3)").arg(1 + (i & 1)).arg(i / 2 + 1).arg(QString::fromLatin1(name));
    }
    QCOMPARE(conf.set_data(134, names.constData(), uint32_t(names.size()), 2), 0);
    QCOMPARE(conf.set_data(70, records.constData(), uint32_t(records.size()), 2), 0);

    QTemporaryDir dir;
    const QString path = dir.filePath("ModbusMap.csv");
    QCOMPARE(conf.modbus().write_map(QFile::encodeName(path).constData()), 0);
    const QByteArray text = readAll(path);
    // Makes sure the map really exceeds 64 KiB, which the case is about. Shortening the names or
    // lowering kCount can make this fail.
    QVERIFY(text.size() > 65536);
    // The same map made in memory.
    std::string bytes = "left over";
    // The string starts with other content, so the comparison also shows that write_map replaces
    // what it held instead of appending to it.
    QCOMPARE(conf.modbus().write_map(bytes), 0);
    QVERIFY(QByteArray::fromStdString(bytes) == text);
    const QList<QByteArray> lines = crlfLines(text);
    QCOMPARE(lines.size(), 64 + 1 + 2 * kCount); // zone 7 alone has devices
    QStringList status, analog;
    for (int k = 0; k < kCount; ++k) {
        // The row index skips the fixed lines and the single zone row. Register numbers are
        // checked by position, while the names are collected and compared later.
        const QList<QByteArray> row = lines[64 + 1 + k].split(';');
        QCOMPARE(row.size(), 4);
        QCOMPARE(row[1], QByteArray::number(15000 + k));
        QCOMPARE(row[2] + ";" + row[3], QByteArray(S) + ";" + K);
        status << QString::fromLatin1(row[0]);
        const QList<QByteArray> a = lines[64 + 1 + kCount + k].split(';');
        QCOMPARE(a.size(), 4);
        QCOMPARE(a[1] + ";" + a[2] + ";" + a[3], QByteArray::number(3000 + k) + ";Analog value;'-");
        analog << QString::fromLatin1(a[0]);
    }
    // Sorting both sides makes the comparison independent of device order. A missing or doubled
    // row still shows, because the lists keep duplicates.
    want.sort();
    status.sort();
    analog.sort();
    QCOMPARE(status, want);
    QCOMPARE(analog, want);
}

// 23 boards of 318 detectors: the analog registers run from 3000 past 9999 to 10313, the device
// registers from 15000 to 22313, each row in order with its own number.
void TstModbus::registersGainADigit()
{
    constexpr int kBoards = 23;
    constexpr int kPerBoard = 318; // addresses 1-159 on both lines
    KRConf conf;
    QCOMPARE(conf.init_model(0), 0);
    for (int b = 0; b < kBoards; ++b) {
        QByteArray block(2, '\0');
        // The block is written from offset 0 here, so it carries its own two header bytes. Without
        // this value the boards would not be told apart as C1 to C23.
        block[0] = char(b); // CPU b + 1, LIB 1
        for (int i = 0; i < kPerBoard; ++i) {
            QByteArray rec(43, '\0');
            rec[0] = char(i / 2);
            rec[1] = char(i & 1 ? 0x40 : 0x00);
            rec[2] = char(0x01);
            rec[3] = char(0x40); // code 0x4001, THER
            rec[4] = char(3);
            rec[5] = char(7);
            rec[11] = char(0xF0);
            block += rec;
        }
        QCOMPARE(conf.set_data(uint32_t(70 + b), block.constData(), uint32_t(block.size()), 0), 0);
    }
    std::string bytes;
    QCOMPARE(conf.modbus().write_map(bytes), 0);
    const QList<QByteArray> lines = crlfLines(QByteArray::fromStdString(bytes));
    constexpr int kCount = kBoards * kPerBoard;
    QCOMPARE(lines.size(), 64 + 1 + 2 * kCount);
    // Rebuilds the expected label from the row number alone. k & 1 gives the line just because
    // kPerBoard is even, so that each board starts on an even k; an odd count would swap the lines
    // on every second board.
    const auto label = [](int k) {
        return QByteArray("C") + QByteArray::number(k / kPerBoard + 1) + "L" + QByteArray::number(1 + (k & 1)) + "S"
               + QByteArray::number(k % kPerBoard / 2 + 1) + " (THER)";
    };
    for (int k = 0; k < kCount; ++k) {
        QCOMPARE(lines[64 + 1 + k], label(k) + ";" + QByteArray::number(15000 + k) + ";" + S + ";" + K);
        QCOMPARE(lines[64 + 1 + kCount + k], label(k) + ";" + QByteArray::number(3000 + k) + ";Analog value;'-");
    }
    QCOMPARE(lines[64 + 1 + kCount + 6999], QByteArray("C23L2S2 (THER);9999;Analog value;'-"));
    QCOMPARE(lines[64 + 1 + kCount + 7000], QByteArray("C23L1S3 (THER);10000;Analog value;'-"));
}

void TstModbus::writeFailures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("logged");
    // Static so that the folder outlives this function. A local one would be removed on return,
    // before the rows run, and the row that passes a folder as path would find none.
    static QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString missing = dir.filePath("no-such-folder/ModbusMap.csv");
    QTest::newRow("folder missing") << missing << "Can't open " + QFile::encodeName(missing);
    QTest::newRow("path is a folder") << dir.path() << "Can't open " + QFile::encodeName(dir.path());
    // On Linux /dev/full can be opened but refuses written data for lack of space, which reaches
    // the failure after a successful open. The row is skipped where the device is absent or an
    // ordinary file has that name.
    if (QFileInfo::exists(QStringLiteral("/dev/full")) && !QFileInfo(QStringLiteral("/dev/full")).isFile())
        QTest::newRow("disk full") << QString("/dev/full") << QByteArray("Can't write /dev/full");
}

// Creation, write and close failures all give 1000 and an error line naming the path.
void TstModbus::writeFailures()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, logged);
    KRConf conf;
    conf.init_model(0);
    fillPlant(conf);
    // Created after the image is filled, so that the captured output belongs to write_map.
    testutil::StdoutCapture capture;
    const int rc = conf.modbus().write_map(QFile::encodeName(path).constData());
    const QByteArray out = capture.take();
    QCOMPARE(rc, int(LIB_ERR_GENERAL));
    QVERIFY2(out.contains(logged), out.constData());
    // Applies to the row with the missing folder, where the failed call must leave no file behind.
    // The other two paths exist before the call.
    if (path.endsWith("ModbusMap.csv"))
        QVERIFY(!QFileInfo::exists(path));
}

void TstModbus::regToDevice_data()
{
    // The columns are unsigned, so the literals below need their u suffix; a plain int would be
    // rejected at run time.
    QTest::addColumn<uint>("slave");
    QTest::addColumn<uint>("reg");
    QTest::addColumn<QByteArray>("want"); // 11 event-reference bytes; empty for an invalid entry

    // Devices of the plant: the full record reference.
    const QByteArray rec0 = ref({0x80, 0x80, 0x02, 0x03, 0x40, 4, 0, 0, 0, 5, 0});
    QTest::newRow("L2S5 status") << 101u << 12005u << rec0;
    QTest::newRow("L2S5 analog") << 101u << 13005u << rec0;
    QTest::newRow("L2M11.1") << 101u << 10111u << ref({0x80, 0xC0, 53, 0xCA, 0, 10, 0, 1, 0, 0, 0});
    QTest::newRow("L2M11.3") << 101u << 10113u << ref({0x80, 0xC8, 22, 0xCA, 0, 10, 0, 2, 0, 5, 0});
    QTest::newRow("L1S1, first sensor") << 101u << 7001u << ref({0x00, 0x80, 3, 0x01, 0x40, 0, 0, 3, 0, 7, 0});
    QTest::newRow("L1M21.3, not listed") << 101u << 5213u << ref({0x00, 0xC8, 54, 0x0D, 0x40, 20, 0, 4, 0, 7, 0});

    // No device there: the reference built from the coordinates.
    QTest::newRow("L2M11.2 empty channel")
        << 101u << 10112u << ref({0x80, 0xC4, 0xC0, 0, 0, 10, 0xFF, 0xFF, 0xFF, 0, 0});
    QTest::newRow("L1M1.1, first register")
        << 101u << 5011u << ref({0x00, 0xC0, 0xC0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0});
    QTest::newRow("L1M159.10, last module")
        << 101u << 6600u << ref({0x00, 0xE4, 0xC0, 0, 0, 158, 0xFF, 0xFF, 0xFF, 0, 0});
    QTest::newRow("L1S159") << 101u << 7159u << ref({0x00, 0x80, 0xC0, 0, 0, 158, 0xFF, 0xFF, 0xFF, 0, 0});
    QTest::newRow("CPU 64 L8S159 analog, last register")
        << 164u << 43159u << ref({0xBF, 0x83, 0xC0, 0, 0, 158, 0xFF, 0xFF, 0xFF, 0, 0});
    QTest::newRow("CPU 64 L8M1.1") << 164u << 40011u << ref({0xBF, 0xC3, 0xC0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0});

    // Gaps and registers outside the scheme.
    const QByteArray none;
    QTest::newRow("slave 100") << 100u << 7001u << none;
    QTest::newRow("slave 165") << 165u << 7001u << none;
    // 15000 is a device register in the map of slave 1, but the lookup accepts just the direct
    // slaves 101 to 164.
    QTest::newRow("slave 1") << 1u << 15000u << none;
    QTest::newRow("register 0") << 101u << 0u << none;
    QTest::newRow("below line 1") << 101u << 4999u << none;
    QTest::newRow("line base") << 101u << 5000u << none;
    // Channels run from 1 to 10, so 5010 would be channel 10 of module 0 and 5020 is channel 10 of
    // module 1. In the same way 6601 would be channel 1 of module 160, one past the last.
    QTest::newRow("module address 0") << 101u << 5010u << none;
    QTest::newRow("module address 160") << 101u << 6601u << none;
    QTest::newRow("module gap end") << 101u << 6999u << none;
    QTest::newRow("sensor address 0") << 101u << 7000u << none;
    QTest::newRow("sensor address 160") << 101u << 7160u << none;
    QTest::newRow("analog address 0") << 101u << 8000u << none;
    QTest::newRow("analog address 160") << 101u << 8160u << none;
    QTest::newRow("end of line 1") << 101u << 9999u << none;
    QTest::newRow("end of line 8") << 101u << 44999u << none;
    QTest::newRow("line 9") << 101u << 45011u << none;
    QTest::newRow("far out") << 101u << 0xFFFFFFFFu << none;
}

void TstModbus::regToDevice()
{
    QFETCH(uint, slave);
    QFETCH(uint, reg);
    QFETCH(QByteArray, want);
    const DeviceEntry e = m_plant->modbus().reg_to_device(slave, reg);
    // An empty expectation means that the entry must be invalid; its reference bytes are then not
    // looked at.
    if (want.isEmpty()) {
        QVERIFY(!e.is_valid());
        return;
    }
    // Comparing as hex text makes a mismatch readable in the test output. The entry must also
    // point back to the configuration it came from.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(e.ref), 11).toHex(' '), want.toHex(' '));
    QCOMPARE(e.conf, m_plant.get());
}

// Runs the tests without creating an application object. The moc file has to be included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TstModbus)
#include "tst_modbus.moc"
