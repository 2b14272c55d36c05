// Device records of points: the bytes a point or channel writes, reading a record back, the protocol
// a mode code reads back as, and compiling CBE formulas into records and CBE statuses.
#include <QtTest>

#include <cstring>

#include "KRData/KRConf.h"
#include "KRData/blockaccess.h"
#include "KRData/krxprog.h"
#include "KRData/deviceprog.h"
#include "nametext.h"
#include "zdgenericpoint.h"

using KRData::DeviceProgRec;

Q_DECLARE_METATYPE(ZDGenericPoint)

namespace {

// Sub-types used below (name, capabilities).
constexpr int PHOT = 2;     // detector: audit, sensitivities, tracking, flashing, CBE, zone
constexpr int MULTI = 4;    // detector: alarm level instead of sensitivities, omni radio
constexpr int CON = 21;     // output module: silence, auto-silence
constexpr int MAINF = 33;   // output module
constexpr int MON = 42;     // input module
constexpr int CO = 61;      // APOLLO detector

// The first eleven bytes as hex, then the empty record's CBE bytes (0xF0 and zeros).
QByteArray record(const char *hexFirst11)
{
    QByteArray r = QByteArray::fromHex(hexFirst11);
    r.append(char(0xF0));
    r.append(QByteArray(int(DeviceProgRec::SIZE) - r.size(), '\0'));
    return r;
}

QByteArray bytesOf(const DeviceProgRec &rec)
{
    return QByteArray(reinterpret_cast<const char *>(rec.b), int(DeviceProgRec::SIZE));
}

DeviceProgRec recordFrom(const QByteArray &bytes)
{
    DeviceProgRec rec;
    std::memcpy(rec.b, bytes.constData(), DeviceProgRec::SIZE);
    return rec;
}

// An empty record with byte 0 and byte 1 bit 6 as the loop sets them.
DeviceProgRec loopRecord(int address, int loop)
{
    DeviceProgRec rec = DeviceProgRec::empty();
    rec.b[0] = uint8_t(address - 1);
    if (loop % 2 == 0)
        rec.b[1] |= DeviceProgRec::FLAG_SIDE;
    return rec;
}

// The point as written: the point itself (channel 0) or its channel.
const ZDGenericPoint &writer(const ZDGenericPoint &p, int channel)
{
    return channel == 0 ? p : p.channels[size_t(channel - 1)];
}

// What a record holds of a point, in one line.
QString recordFields(const ZDGenericPoint &p)
{
    QString s = QStringLiteral("A%1 fam=%2 hw=%3 ser=%4 prot=%5 st=%6 in=%7 z=%8 fl=%9 tr=%10")
                    .arg(p.address)
                    .arg(p.family)
                    .arg(p.hwType, 0, 16)
                    .arg(p.series)
                    .arg(p.protocol)
                    .arg(p.subType)
                    .arg(p.inputType)
                    .arg(p.zone < 0 ? -1 : p.zone)
                    .arg(p.flashing)
                    .arg(p.tracking);
    if (p.family == ZD_FAMILY_SENSOR) {
        if (p.hasCapability(CAP_ALARM_LEVEL))
            s += QStringLiteral(" al=%1").arg(p.alarmLevel);
        else
            s += QStringLiteral(" sens=%1/%2/%3").arg(p.sensNormal).arg(p.sensLow).arg(p.sensHigh);
        s += QStringLiteral(" omni=%1 audit=%2").arg(p.omniRadio).arg(p.audit);
    } else {
        s += QStringLiteral(" sil=%1/%2").arg(p.silenceMod).arg(p.autoSilenceMod);
        if (p.isTorvaInput())
            s += QStringLiteral(" fast=%1/%2/%3")
                     .arg(p.fastInputLogic)
                     .arg(qMax(p.fastInput1, 0))
                     .arg(qMax(p.fastInput2, 0));
    }
    return s + QStringLiteral(" cbe='%1'").arg(p.cbeFormula);
}

ZDGenericPoint typed(int family, int loop, int address, const PointType &type)
{
    ZDGenericPoint p(family, 1, loop, address);
    p.setPointType(type);
    return p;
}

} // namespace

class TstDeviceRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void writes_data();
    void writes();
    void readsBack_data();
    void readsBack();
    void readsFields_data();
    void readsFields();
    void protocolOfMode_data();
    void protocolOfMode();
    void rewriteKeepsOtherBytes();

    void parseCBE_data();
    void parseCBE();
    void parseCBEFailureKeepsBytes();
    void parseCBEAgainFollowsTextAndImage();
    void nameFieldKeepsTheStoredBytes_data();
    void nameFieldKeepsTheStoredBytes();
    void compileCBE_data();
    void compileCBE();
    void compileCBEOfChannels();
    void formulaReadBack_data();
    void formulaReadBack();

private:
    // The rows of writes() and readsBack(): the point, the channel written, the loop's type and
    // the bytes written out by hand.
    void addRecordRows();
};

void TstDeviceRecord::initTestCase()
{
    // Model 0: platform 0, two loops per board, device brand 0; 300 direct groups.
    QCOMPARE(KRConf::instance()->init_model(0), 0);
}

void TstDeviceRecord::addRecordRows()
{
    QTest::addColumn<ZDGenericPoint>("point");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("loopType");
    QTest::addColumn<QByteArray>("bytes");

    {
        // Second loop of its board, address 12, zone 7, flashing, sensitivities 5/1/9, audit.
        ZDGenericPoint p = typed(1, 2, 12, PointType(1, 1, 1, 20, PHOT, 1));
        p.sensNormal = 5;
        p.sensLow = 1;
        p.sensHigh = 9;
        p.zone = 7;
        p.flashing = true;
        QTest::newRow("detector") << p << 0 << int(ZD_LOOP_ADV) << record("0b 50 1400 02 0700 01 05 09 01");
    }
    {
        // ZEFA, alarm level 3 in byte 8; bytes 9 and 10 as the library leaves them; no zone.
        ZDGenericPoint p = typed(1, 1, 3, PointType(2, 1, 2, 0x4003, MULTI, 1));
        p.alarmLevel = 3;
        p.omniRadio = true;
        p.audit = false;
        p.tracking = true;
        QTest::newRow("capability-2 detector")
            << p << 0 << int(ZD_LOOP_ZEFA) << record("02 20 0340 44 0000 02 03 00 00");
    }
    {
        // ADVANCED hardware of series 2 writes mode code 1.
        ZDGenericPoint p = typed(1, 1, 2, PointType(1, 1, 2, 0x4001, PHOT, 1));
        p.zone = 5;
        QTest::newRow("ADV series-2 detector")
            << p << 0 << int(ZD_LOOP_ADV) << record("01 00 0140 42 0500 01 02 06 01");
    }
    {
        // APOLLO points write no mode code; sensitivities 1/1/1 without capability 4.
        ZDGenericPoint p = typed(1, 1, 1, PointType(4, 1, 4, 0xB400, CO, 1));
        p.zone = 1;
        QTest::newRow("APOLLO detector")
            << p << 0 << int(ZD_LOOP_APOLLO) << record("00 00 00b4 3d 0100 01 01 01 01");
    }
    ZDGenericPoint four = typed(2, 4, 20, PointType(1, 2, 1, 202, CON, 4));
    four.zone = 300;
    four.silenceMod = true;
    four.channels[2].zone = 300;
    four.channels[2].silenceMod = true;
    QTest::newRow("4-channel module, channel 3")
        << four << 3 << int(ZD_LOOP_ADV) << record("13 c0 ca00 15 2c01 01 02 00 00");
    QTest::newRow("4-channel module, point form")
        << four << 0 << int(ZD_LOOP_ADV) << record("13 c0 ca00 15 2c01 01 00 00 00");
    {
        ZDGenericPoint p = typed(2, 1, 1, PointType(2, 2, 2, 0x400E, MON, 2));
        QTest::newRow("ZEFA channel 2") << p << 2 << int(ZD_LOOP_ZEFA) << record("00 80 0e40 6a 0000 00 01 00 00");
    }
    {
        ZDGenericPoint p = typed(2, 1, 5, PointType(4, 2, 4, 0xA800, MAINF, 2));
        p.channels[0].zone = 2;
        QTest::newRow("APOLLO channel 1") << p << 1 << int(ZD_LOOP_APOLLO) << record("04 80 00a8 61 0200 00 00 00 00");
    }
    {
        // TORVA input module: fast inputs 4 and -1 (written 0), logic in byte 7 bit 2.
        ZDGenericPoint p = typed(2, 2, 7, PointType(1, 2, 1, 182, MON, 1));
        p.zone = 9;
        p.fastInput1 = 4;
        p.fastInput2 = -1;
        p.fastInputLogic = true;
        p.silenceMod = true;
        p.autoSilenceMod = true;
        QTest::newRow("TORVA input module")
            << p << 0 << int(ZD_LOOP_ADV) << record("06 c0 b600 2a 0900 07 00 04 00");
    }
}

void TstDeviceRecord::writes_data()
{
    addRecordRows();
}

void TstDeviceRecord::writes()
{
    QFETCH(ZDGenericPoint, point);
    QFETCH(int, channel);
    QFETCH(QByteArray, bytes);

    DeviceProgRec rec = loopRecord(point.address, point.loop);
    writer(point, channel).writeDeviceRecord(rec);
    QCOMPARE(bytesOf(rec).toHex(' '), bytes.toHex(' '));
}

// record -> point -> record, as the board reads records (channels as sub-points at byte 8 + 1).
void TstDeviceRecord::readsBack_data()
{
    addRecordRows();
}

void TstDeviceRecord::readsBack()
{
    QFETCH(ZDGenericPoint, point);
    QFETCH(int, channel);
    QFETCH(int, loopType);
    QFETCH(QByteArray, bytes);

    const DeviceProgRec rec = recordFrom(bytes);
    const ZDGenericPoint read(point.cpu, point.loop, rec, loopType);
    const ZDGenericSubPoint sub(read, channel == 0 ? 1 : rec.b[DeviceProgRec::OFF_PARAM1] + 1);
    const ZDGenericPoint &reader = channel == 0 ? read : static_cast<const ZDGenericPoint &>(sub);
    QCOMPARE(recordFields(reader), recordFields(writer(point, channel)));

    DeviceProgRec again = loopRecord(reader.address, reader.loop);
    if (channel == 0)
        read.writeDeviceRecord(again);
    else
        sub.writeDeviceRecord(again);
    QCOMPARE(bytesOf(again).toHex(' '), bytes.toHex(' '));
}

void TstDeviceRecord::readsFields_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fields");

    QTest::newRow("series 2 from bit 14") << record("00 00 0340 42 0000 01 02 06 01")
                                          << "A1 fam=1 hw=4003 ser=2 prot=2 st=2 in=1 z=-1 fl=0 tr=0 sens=2/1/6 "
                                             "omni=0 audit=1 cbe=''";
    QTest::newRow("series 4 from bit 15") << record("00 00 0180 02 0100 00 01 01 01")
                                          << "A1 fam=1 hw=8001 ser=4 prot=1 st=2 in=1 z=1 fl=0 tr=0 sens=1/1/1 "
                                             "omni=0 audit=0 cbe=''";
    QTest::newRow("mode 3: no protocol") << record("09 30 1400 c2 d007 02 05 09 01")
                                         << "A10 fam=1 hw=14 ser=1 prot=0 st=2 in=1 z=2000 fl=1 tr=1 sens=5/1/9 "
                                            "omni=1 audit=0 cbe=''";
    QTest::newRow("output module") << record("00 80 ca00 15 0100 03 02 00 00")
                                   << "A1 fam=2 hw=ca ser=1 prot=1 st=21 in=2 z=1 fl=0 tr=0 sil=1/1 cbe=''";
    QByteArray noise = record("00 00 1400 02 0100 00 01 01 01");
    noise[11] = char(0x3F);   // no expression begins with nibble 3
    QTest::newRow("CBE bytes that do not decode")
        << noise << "A1 fam=1 hw=14 ser=1 prot=1 st=2 in=1 z=1 fl=0 tr=0 sens=1/1/1 omni=0 audit=0 cbe=''";
}

void TstDeviceRecord::readsFields()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fields);

    const ZDGenericPoint p(3, 4, recordFrom(bytes));
    QCOMPARE(recordFields(p), fields);
    QCOMPARE(p.cpu, 3);
    QCOMPARE(p.loop, 4);
    QCOMPARE(p.cbeStatusCode, 0);
    QCOMPARE(p.isValid(), p.protocol != 0);
}

// The mode code a device writes and the protocol it reads back as, with and without its loop's type.
void TstDeviceRecord::protocolOfMode_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("hwType");
    QTest::addColumn<bool>("channel");
    QTest::addColumn<int>("loopType");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("readAs");

    const int U = ZD_LOOP_UNDEFINED, ADV = ZD_LOOP_ADV, ZEFA = ZD_LOOP_ZEFA, APOLLO = ZD_LOOP_APOLLO;
    // The loop's type decides.
    QTest::newRow("ADV series 1 on ADV") << 1 << 20 << false << ADV << 0 << 1;
    QTest::newRow("ADV series 2 on ADV") << 1 << 0x4001 << false << ADV << 1 << 1;
    QTest::newRow("ADV channel on ADV") << 1 << 202 << true << ADV << 0 << 1;
    QTest::newRow("ZEFA series 1 on ZEFA") << 2 << 20 << false << ZEFA << 1 << 2;
    QTest::newRow("ZEFA series 2 on ZEFA") << 2 << 0x4003 << false << ZEFA << 1 << 2;
    QTest::newRow("ZEFA channel on ZEFA") << 2 << 0x400E << true << ZEFA << 1 << 2;
    QTest::newRow("APOLLO detector on APOLLO") << 4 << 0xB400 << false << APOLLO << 0 << 4;
    QTest::newRow("APOLLO module on APOLLO") << 4 << 0xA400 << false << APOLLO << 0 << 4;
    QTest::newRow("APOLLO channel on APOLLO") << 4 << 0xA800 << true << APOLLO << 1 << 4;
    // A record that does not fit its loop's protocol keeps the mode code's reading.
    QTest::newRow("ZEFA module on APOLLO") << 2 << 150 << false << APOLLO << 1 << 2;
    QTest::newRow("ZEFA channel on APOLLO") << 2 << 151 << true << APOLLO << 1 << 2;
    QTest::newRow("ZEFA series 1 on ADV") << 2 << 150 << false << ADV << 1 << 2;
    QTest::newRow("ZEFA channel on ADV") << 2 << 151 << true << ADV << 1 << 2;
    QTest::newRow("ADV series 1 on ZEFA") << 1 << 20 << false << ZEFA << 0 << 1;
    // Where nothing tells them apart, the format gives one reading only.
    QTest::newRow("ZEFA series 2 on ADV reads as ADV") << 2 << 0x4003 << false << ADV << 1 << 1;
    QTest::newRow("APOLLO, loop unknown, reads as ADV") << 4 << 0xB400 << false << U << 0 << 1;
    QTest::newRow("ADV series 2, loop unknown, reads as ZEFA") << 1 << 0x4001 << false << U << 1 << 2;
    QTest::newRow("APOLLO channel, loop unknown, reads as ZEFA") << 4 << 0xA800 << true << U << 1 << 2;
    QTest::newRow("ZEFA, loop unknown") << 2 << 0x4003 << false << U << 1 << 2;
    QTest::newRow("ADV channel series 2, loop unknown") << 1 << 0x400E << true << U << 0 << 1;
}

void TstDeviceRecord::protocolOfMode()
{
    QFETCH(int, protocol);
    QFETCH(int, hwType);
    QFETCH(bool, channel);
    QFETCH(int, loopType);
    QFETCH(int, mode);
    QFETCH(int, readAs);

    ZDGenericPoint p = typed(2, 1, 1, PointType(protocol, 2, seriesOf(quint16(hwType)), hwType, MON, channel ? 2 : 1));
    DeviceProgRec rec = loopRecord(1, 1);
    writer(p, channel ? 1 : 0).writeDeviceRecord(rec);
    QCOMPARE(int(rec.get_mode()), mode);
    QCOMPARE(ZDGenericPoint::recordProtocol(rec, loopType), readAs);
    QCOMPARE(ZDGenericPoint(1, 1, rec, loopType).protocol, readAs);
}

// Bytes 9 and 10 of a capability-2 detector and byte 7's upper bits stay as the record had them
// when the sub-type does not change.
void TstDeviceRecord::rewriteKeepsOtherBytes()
{
    ZDGenericPoint p = typed(1, 1, 3, PointType(2, 1, 2, 0x4003, MULTI, 1));
    p.alarmLevel = 2;
    DeviceProgRec rec = loopRecord(3, 1);
    rec.b[4] = MULTI;   // the sub-type is already there: the library keeps bytes 7 to 10
    rec.b[7] = 0xF8;
    rec.b[9] = 0x11;
    rec.b[10] = 0x22;
    p.writeDeviceRecord(rec);
    QCOMPARE(bytesOf(rec).toHex(' '), record("02 00 0340 44 0000 f9 02 11 22").toHex(' '));
}

// ---- CBE ----

void TstDeviceRecord::parseCBE_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QByteArray>("stored");

    // Logic form (operator first) and direct form (parenthesis first).
    QTest::newRow("module, logic") << 2 << "AND(G1 G2)" << QByteArray::fromHex("a391009200a1f0");
    QTest::newRow("detector, zones") << 1 << "OR(Z1 Z2)" << QByteArray::fromHex("a2b100b200a1f0");
    QTest::newRow("module, direct") << 2 << "(DIS(Z3))" << QByteArray::fromHex("a0abb300a1a1f0");
}

void TstDeviceRecord::parseCBE()
{
    QFETCH(int, family);
    QFETCH(QString, formula);
    QFETCH(QByteArray, stored);

    ZDGenericPoint p = family == 1 ? typed(1, 1, 1, PointType(1, 1, 1, 20, PHOT, 1))
                                   : typed(2, 1, 1, PointType(1, 2, 1, 202, CON, 1));
    p.setCBE(formula);
    // Bytes after the compiled length keep what they held.
    uint8_t dest[32];
    std::memset(dest, 0x55, sizeof dest);
    QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("CBEExpr_Parse: OK. LEN = %1").arg(stored.size())));
    p.parseCBE(dest);
    const QByteArray expected = stored + QByteArray(32 - stored.size(), char(0x55));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(dest), 32).toHex(' '), expected.toHex(' '));
}

void TstDeviceRecord::parseCBEFailureKeepsBytes()
{
    ZDGenericPoint p = typed(1, 1, 1, PointType(1, 1, 1, 20, PHOT, 1));
    uint8_t dest[32];
    std::memset(dest, 0x55, sizeof dest);
    p.parseCBE(dest);   // empty formula: nothing
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^CBE ERROR: Z1\t.+\t\\(18\\)\tat pos: 0$"));
    p.setCBE("Z1");
    p.parseCBE(dest);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(dest), 32), QByteArray(32, char(0x55)));
}

// A point compiled again takes its earlier bytes only while its text and the image's direct-group
// count are those they came from: each step's bytes are those of a point compiling for the first time.
void TstDeviceRecord::parseCBEAgainFollowsTextAndImage()
{
    struct Step {
        const char *formula;
        uint16_t directGroups;
        const char *stored; // hex; empty: refused, the bytes are kept
    };
    // (G10) names direct group 10: allowed under 300 direct groups, refused under 5.
    const Step steps[] = {
        {"(G10)", 300, "a0 9a 00 a1 f0"}, {"(G10)", 300, "a0 9a 00 a1 f0"}, {"(G10)", 5, ""},
        {"(G10)", 300, "a0 9a 00 a1 f0"}, {"(G12)", 300, "a0 9c 00 a1 f0"}, {"(G10)", 300, "a0 9a 00 a1 f0"},
    };
    ZDGenericPoint p = typed(1, 1, 1, PointType(1, 1, 1, 20, PHOT, 1));
    QString got, expected;
    for (const Step &step : steps) {
        {
            const KRData::WriteAccess<KRData::IF_KrxProg> krx(KRConf::instance()->krx_block());
            QVERIFY(krx);
            krx->set_direct_groups(step.directGroups);
        }
        p.setCBE(QString::fromLatin1(step.formula));
        uint8_t dest[32];
        std::memset(dest, 0x55, sizeof dest);
        const int length = int(std::strlen(step.stored) + 1) / 3;
        if (length > 0)
            QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("CBEExpr_Parse: OK. LEN = %1").arg(length)));
        else
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^CBE ERROR: "));
        p.parseCBE(dest);
        got += QStringLiteral("%1/%2: %3\n").arg(step.formula).arg(step.directGroups)
                   .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(dest), 32).toHex(' ')));
        const QByteArray bytes = QByteArray::fromHex(step.stored);
        expected += QStringLiteral("%1/%2: %3\n").arg(step.formula).arg(step.directGroups)
                        .arg(QString::fromLatin1((bytes + QByteArray(32 - bytes.size(), char(0x55))).toHex(' ')));
    }
    {
        const KRData::WriteAccess<KRData::IF_KrxProg> krx(KRConf::instance()->krx_block());
        krx->set_direct_groups(300);
    }
    QCOMPARE(got, expected);
}

// A name goes into its 32-byte field as Latin-1: longer names are cut, characters beyond Latin-1
// become '?'.
void TstDeviceRecord::nameFieldKeepsTheStoredBytes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("stored");

    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("short") << "Hall 2" << QByteArray("Hall 2");
    QTest::newRow("Latin-1 letters") << QStringLiteral("Caf\u00e9 \u00c4") << QByteArray("Caf\xe9 \xc4");
    QTest::newRow("beyond Latin-1") << QStringLiteral("\u20ac 5 \u0141\u00f3d\u017a") << QByteArray("? 5 ?\xf3" "d?");
    QTest::newRow("32 characters") << QString(32, QLatin1Char('x')) << QByteArray(32, 'x');
    QTest::newRow("longer, cut") << QString(31, QLatin1Char('a')) + QStringLiteral("bcd") << QByteArray(31, 'a') + "b";
    QTest::newRow("surrogate pair cut in half")
        << QString(31, QLatin1Char('a')) + QString::fromUcs4(U"\U0001F525") << QByteArray(31, 'a') + "?";
}

void TstDeviceRecord::nameFieldKeepsTheStoredBytes()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, stored);

    const QByteArray expected = stored + QByteArray(32 - stored.size(), '\0');
    uint8_t field[32];
    std::memset(field, 0x55, sizeof field);
    KRData::name_field::set(field, nametext::field(name).text);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(field), 32).toHex(' '), expected.toHex(' '));
    // The same bytes as the whole Latin-1 text gives.
    std::memset(field, 0x55, sizeof field);
    KRData::name_field::set(field, nametext::bytes(name).constData());
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(field), 32).toHex(' '), expected.toHex(' '));
}

void TstDeviceRecord::compileCBE_data()
{
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("status");

    QTest::newRow("compiles") << true << "OR(Z1 Z2)" << 0;
    QTest::newRow("empty") << true << "" << 0;
    QTest::newRow("syntax error") << true << "Z1" << 547;       // parser code 18
    QTest::newRow("zone out of range") << true << "OR(Z2001)" << 569;     // parser code 44
    QTest::newRow("not valid, wrong formula") << false << "Z1" << 0;
}

void TstDeviceRecord::compileCBE()
{
    QFETCH(bool, valid);
    QFETCH(QString, formula);
    QFETCH(int, status);

    ZDGenericPoint p = valid ? typed(1, 1, 1, PointType(1, 1, 1, 20, PHOT, 1)) : ZDGenericPoint(1, 1, 1, 1);
    p.setCBE(formula);
    QCOMPARE(p.cbeStatusCode, formula.isEmpty() ? 0 : 0xFFFF);
    if (valid && status != 0)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^CBE ERROR: "));
    p.compileCBE();
    QCOMPARE(p.cbeStatusCode, status);
    QCOMPARE(p.cbeFormula, formula);
}

// Channels are compiled whether the device itself carries a formula or not.
void TstDeviceRecord::compileCBEOfChannels()
{
    for (const QString &own : {QString(), QStringLiteral("AND(G1 G2)")}) {
        ZDGenericPoint p = typed(2, 1, 1, PointType(1, 2, 1, 202, CON, 4));
        p.setCBE(own);
        p.channels[0].setCBE("AND(G1 G2)");
        p.channels[1].setCBE("Z1");
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^CBE ERROR: Z1\t"));
        p.compileCBE();
        QCOMPARE(p.cbeStatusCode, 0);
        QCOMPARE(p.channels[0].cbeStatusCode, 0);
        QCOMPARE(p.channels[1].cbeStatusCode, 547);
        QCOMPARE(p.cbeStatus(), 547);
    }
}

// A compiled formula reads back as the same text and compiles to the same bytes. A text the
// editor does not take whole is kept as decoded, with one warning naming the point.
void TstDeviceRecord::formulaReadBack_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("warning");

    QTest::newRow("detector, direct tree, logic text") << 1 << "OR(Z1 Z2)" << "";
    QTest::newRow("detector, direct text") << 1 << "(G1)" << "";
    QTest::newRow("output module, logic tree") << 2 << "AND(G1 G2)" << "";
    // Decoded as AND(NOT(G1)PRE(Z4)): the editor puts the blank back.
    QTest::newRow("blank between operators") << 2 << "AND(NOT(G1) PRE(Z4))" << "";
    QTest::newRow("NOT inside NOT kept") << 2 << "NOT(NOT(G1))"
        << "CBE formula of point C1L3M7 kept as stored, the editor does not take it: NOT(NOT(G1))";
    QTest::newRow("group inside PRE kept") << 1 << "AND(NOT(G1)PRE(G2))"
        << "CBE formula of point C1L3S7 kept as stored, the editor does not take it: AND(NOT(G1)PRE(G2))";
}

void TstDeviceRecord::formulaReadBack()
{
    QFETCH(int, family);
    QFETCH(QString, formula);
    QFETCH(QString, warning);

    const int loop = warning.isEmpty() ? 1 : 3;
    const int address = warning.isEmpty() ? 1 : 7;
    ZDGenericPoint p = family == 1 ? typed(1, loop, address, PointType(1, 1, 1, 20, PHOT, 1))
                                   : typed(2, loop, address, PointType(1, 2, 1, 202, CON, 1));
    p.setCBE(formula);
    DeviceProgRec rec = loopRecord(address, loop);
    p.writeDeviceRecord(rec);
    p.parseCBE(rec.b + DeviceProgRec::OFF_CBE);

    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    const ZDGenericPoint read(1, loop, rec, ZD_LOOP_ADV);
    QCOMPARE(read.cbeFormula, formula);
    DeviceProgRec again = loopRecord(address, loop);
    read.writeDeviceRecord(again);
    read.parseCBE(again.b + DeviceProgRec::OFF_CBE);
    QCOMPARE(bytesOf(again).toHex(' '), bytesOf(rec).toHex(' '));
}

QTEST_GUILESS_MAIN(TstDeviceRecord)
#include "tst_devicerecord.moc"
