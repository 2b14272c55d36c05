// SIB settings: address text and octets, the network checks, the gateway and supervisor block
// with the bytes each setter places and its change result.
#include <QtTest>

#include "sibconfiguration.h"

namespace {

// Packs the first octet into the top byte, so ip(192, 168, 1, 10) is 0xC0A8010A. Each octet is
// widened to uint32_t before the shift, because 192 << 24 does not fit a signed int. Octets must
// stay within 0 to 255, or the excess bits run into the octet above.
constexpr uint32_t ip(int a, int b, int c, int d)
{
    return (uint32_t(a) << 24) | (uint32_t(b) << 16) | (uint32_t(c) << 8) | uint32_t(d);
}

// The range is half open: 12 to 25 gives the 13 bytes 12 to 24. The result is lower-case pairs
// with single spaces, and the expected strings have to be written the same way. Both ends must lie
// within the block, as nothing here checks them.
QString hex(const SIBConfiguration::Block &block, int from, int to)
{
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(block.data()) + from, to - from).toHex(' '));
}

QString sibText(const SIBConfiguration &s)
{
    return QStringLiteral("rs %1 on %2 net %3/%4/%5")
        .arg(s.rsAddress())
        .arg(s.sibEnabled())
        .arg(SIBConfiguration::addressText(s.ipAddress()), SIBConfiguration::addressText(s.netMask()),
             SIBConfiguration::addressText(s.gateway()));
}

} // namespace

// Qt Test runs the private slots in the order of declaration and feeds a slot from the one with
// the same name plus _data. Each test that needs a record builds its own, so no test depends on
// what another one left behind.
class TstSIBConfiguration : public QObject
{
    Q_OBJECT
private slots:
    void addressText_data();
    void addressText();
    void acceptNetwork_data();
    void acceptNetwork();
    void newRecordIsZero();
    void networkSIB();
    void storedNetworkTakenAsItStands();
    void gatewayBoard();
    void supervisorSequence();
    void blockCopyAndReset();
};

void TstSIBConfiguration::addressText_data()
{
    // The value types in a row must match the column types, hence the u suffix on the numbers: a
    // plain 0 would be an int and would not fit a uint column.
    QTest::addColumn<uint>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("octets");
    QTest::newRow("zero") << 0u << "0.0.0.0" << "0 0 0 0";
    QTest::newRow("netmask /24") << 0xFFFFFF00u << "255.255.255.0" << "255 255 255 0";
    QTest::newRow("private") << 0xC0A80001u << "192.168.0.1" << "192 168 0 1";
    QTest::newRow("ten") << 0x0A000001u << "10.0.0.1" << "10 0 0 1";
    QTest::newRow("all ones") << 0xFFFFFFFFu << "255.255.255.255" << "255 255 255 255";
    // Four different octets in rising order show a swapped byte order, which the rows for zero and
    // all ones cannot.
    QTest::newRow("low octets") << 0x01020304u << "1.2.3.4" << "1 2 3 4";
}

void TstSIBConfiguration::addressText()
{
    QFETCH(uint, value);
    QFETCH(QString, text);
    QFETCH(QString, octets);
    QCOMPARE(SIBConfiguration::addressText(value), text);
    // Index 0 is the top octet: 0xC0A80001 splits into 192, 168, 0, 1.
    const auto o = SIBConfiguration::splitAddress(value);
    QCOMPARE(QStringLiteral("%1 %2 %3 %4").arg(o[0]).arg(o[1]).arg(o[2]).arg(o[3]), octets);
}

void TstSIBConfiguration::acceptNetwork_data()
{
    QTest::addColumn<uint>("address");
    QTest::addColumn<uint>("mask");
    QTest::addColumn<uint>("gateway");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("no gateway") << ip(192, 168, 1, 10) << ip(255, 255, 0, 0) << 0u << true;
    QTest::newRow("gateway on subnet") << ip(192, 168, 1, 10) << ip(255, 255, 255, 0) << ip(192, 168, 1, 1) << true;
    QTest::newRow("gateway off subnet") << ip(192, 168, 1, 10) << ip(255, 255, 0, 0) << ip(10, 0, 0, 1) << false;
    // All three at zero count as not configured and pass. The rows below with only a mask or only
    // a gateway show that a half-filled set does not.
    QTest::newRow("unset") << 0u << 0u << 0u << true;
    QTest::newRow("address 0 with a mask") << 0u << ip(255, 255, 255, 0) << 0u << false;
    QTest::newRow("broadcast address") << ip(255, 255, 255, 255) << ip(255, 255, 255, 0) << 0u << false;
    QTest::newRow("mask with a gap") << ip(10, 0, 0, 5) << ip(255, 0, 255, 0) << 0u << false;
    QTest::newRow("mask 0") << ip(10, 0, 0, 5) << 0u << 0u << false;
    // The longest possible mask is still contiguous and passes here without a gateway.
    QTest::newRow("mask /32") << ip(10, 0, 0, 5) << ip(255, 255, 255, 255) << 0u << true;
    QTest::newRow("gateway only") << 0u << 0u << ip(10, 0, 0, 1) << false;
}

void TstSIBConfiguration::acceptNetwork()
{
    QFETCH(uint, address);
    QFETCH(uint, mask);
    QFETCH(uint, gateway);
    QFETCH(bool, accepted);
    QCOMPARE(SIBConfiguration::acceptNetwork(address, mask, gateway), accepted);
}

void TstSIBConfiguration::newRecordIsZero()
{
    const SIBConfiguration s;
    QCOMPARE(sibText(s), QStringLiteral("rs 0 on 0 net 0.0.0.0/0.0.0.0/0.0.0.0"));
    QCOMPARE(s.gwSupervisorBlock(), SIBConfiguration::Block{});
}

void TstSIBConfiguration::networkSIB()
{
    SIBConfiguration s;
    s.enableNetworkSIB(ip(192, 168, 1, 10), ip(255, 255, 0, 0), 0);
    QCOMPARE(sibText(s), QStringLiteral("rs 0 on 1 net 192.168.1.10/255.255.0.0/0.0.0.0"));
    const KRData::NetSettings n = s.getNetwork();
    QCOMPARE(n.ip, ip(192, 168, 1, 10));
    QCOMPARE(n.netmask, ip(255, 255, 0, 0));
    QCOMPARE(n.gateway, 0u);
    // The RS address is set beside the network settings: the SIB stays enabled and keeps its three
    // addresses.
    s.enableRSSIB(7);
    QCOMPARE(sibText(s), QStringLiteral("rs 7 on 1 net 192.168.1.10/255.255.0.0/0.0.0.0"));
    // The SIB settings live outside the block.
    QCOMPARE(s.gwSupervisorBlock(), SIBConfiguration::Block{});
}

// What a file or an image holds is stored as it stands, also where the pages would refuse it.
void TstSIBConfiguration::storedNetworkTakenAsItStands()
{
    SIBConfiguration s;
    s.enableNetworkSIB(ip(192, 168, 1, 10), ip(255, 255, 255, 0), ip(10, 0, 0, 1));
    QCOMPARE(sibText(s), QStringLiteral("rs 0 on 1 net 192.168.1.10/255.255.255.0/10.0.0.1"));
    // None of these three values forms a usable network, yet the setter places them unchanged. A
    // caller that wants them checked has to call acceptNetwork itself.
    s.setNetworkGW(ip(0, 0, 0, 0), ip(255, 255, 255, 0), ip(0, 0, 0, 7));
    // The result reports whether the block changed, not whether the values make sense. The
    // supervisor part was still zero, so a broadcast address with a gapped mask gives true.
    QVERIFY(s.setSupervisorBacnet(ip(255, 255, 255, 255), ip(255, 0, 255, 0), ip(10, 0, 0, 1)));
    QCOMPARE(hex(s.gwSupervisorBlock(), 0, 25),
             QStringLiteral("00 00 00 00 00 ff ff ff 07 00 00 00 03 ff ff ff ff 00 ff 00 ff 01 00 00 0a"));
}

void TstSIBConfiguration::gatewayBoard()
{
    SIBConfiguration s;
    s.setNetworkGW(ip(10, 1, 2, 3), ip(255, 255, 255, 0), ip(10, 1, 2, 254));
    // Little-endian: the last octet first.
    QCOMPARE(hex(s.gwSupervisorBlock(), 0, 12), QStringLiteral("03 02 01 0a 00 ff ff ff fe 02 01 0a"));
    // The 42 bytes after the three gateway words are untouched, which also fixes the block size at
    // 12 + 42 = 54.
    QCOMPARE(hex(s.gwSupervisorBlock(), 12, SIBConfiguration::kBlockSize),
             QString::fromLatin1(QByteArray(42, '\0').toHex(' ')));
    QCOMPARE(s.gwIpAddress(), ip(10, 1, 2, 3));
    QCOMPARE(s.gwNetMask(), ip(255, 255, 255, 0));
    QCOMPARE(s.gwGateway(), ip(10, 1, 2, 254));
    // Addresses for the gateway board do not switch the SIB on; the two sets of settings are
    // independent.
    QVERIFY(!s.sibEnabled());
}

// Each step on the same record: the change result, then block bytes 12 to 24 (type and the first
// twelve bytes of the supervisor data).
void TstSIBConfiguration::supervisorSequence()
{
    // The order of the steps matters, since each one starts from the bytes the step before left.
    // The text in what is printed when the change result is wrong.
    struct Step {
        const char *what;
        std::function<bool(SIBConfiguration &)> op;
        bool changed;
        const char *bytes;
    };
    // In the block a reads 14 01 a8 c0, since 20 is 0x14 and the last octet comes first.
    const uint32_t a = ip(192, 168, 1, 20), m = ip(255, 255, 255, 0), g = ip(192, 168, 1, 1);
    // A setter reports a change if the type or a byte it writes differs, so BACnet with the values
    // TCP already stored still gives true. RTU writes two data bytes only: 7/8 over 14 01 a8 c0
    // leaves 07 08 a8 c0. Not installed clears the type byte alone and keeps the old data.
    const std::vector<Step> steps = {
        {"none on none", [](SIBConfiguration &s) { return s.setSupervisorNotInstalled(); }, false,
         "00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {"RTU 5/3", [](SIBConfiguration &s) { return s.setSupervisorModbusRTU(5, 3); }, true,
         "01 05 03 00 00 00 00 00 00 00 00 00 00"},
        {"RTU 5/3 again", [](SIBConfiguration &s) { return s.setSupervisorModbusRTU(5, 3); }, false,
         "01 05 03 00 00 00 00 00 00 00 00 00 00"},
        {"RTU 5/4", [](SIBConfiguration &s) { return s.setSupervisorModbusRTU(5, 4); }, true,
         "01 05 04 00 00 00 00 00 00 00 00 00 00"},
        {"TCP", [&](SIBConfiguration &s) { return s.setSupervisorModbusTCP(a, m, g); }, true,
         "02 14 01 a8 c0 00 ff ff ff 01 01 a8 c0"},
        {"TCP again", [&](SIBConfiguration &s) { return s.setSupervisorModbusTCP(a, m, g); }, false,
         "02 14 01 a8 c0 00 ff ff ff 01 01 a8 c0"},
        {"TCP gateway off the subnet", [&](SIBConfiguration &s) { return s.setSupervisorModbusTCP(a, m, ip(10, 0, 0, 1)); },
         true, "02 14 01 a8 c0 00 ff ff ff 01 00 00 0a"},
        {"BACnet same values", [&](SIBConfiguration &s) { return s.setSupervisorBacnet(a, m, g); }, true,
         "03 14 01 a8 c0 00 ff ff ff 01 01 a8 c0"},
        {"not installed", [](SIBConfiguration &s) { return s.setSupervisorNotInstalled(); }, true,
         "00 14 01 a8 c0 00 ff ff ff 01 01 a8 c0"},
        {"RTU over TCP data", [](SIBConfiguration &s) { return s.setSupervisorModbusRTU(7, 8); }, true,
         "01 07 08 a8 c0 00 ff ff ff 01 01 a8 c0"},
        {"BACnet no gateway", [&](SIBConfiguration &s) { return s.setSupervisorBacnet(a, m, 0); }, true,
         "03 14 01 a8 c0 00 ff ff ff 00 00 00 00"},
    };
    SIBConfiguration s;
    for (const Step &step : steps) {
        const bool changed = step.op(s);
        // A failed check leaves the test function, so later steps never run on a record that is
        // already wrong.
        QVERIFY2(changed == step.changed, step.what);
        QCOMPARE(hex(s.gwSupervisorBlock(), 12, 25), QString::fromLatin1(step.bytes));
    }
    // The getters read back what the last step, BACnet without a gateway, left. Its 0 has replaced
    // the gateway of the earlier steps.
    QCOMPARE(s.supervisorType(), uint8_t(KRData::SUPERVISOR_BACNET));
    QCOMPARE(s.supIpAddress(), a);
    QCOMPARE(s.supNetMask(), m);
    QCOMPARE(s.supGateway(), 0u);
    // No step writes past the third address: bytes 25 to 53, 29 in all, are still zero.
    QCOMPARE(hex(s.gwSupervisorBlock(), 25, SIBConfiguration::kBlockSize),
             QString::fromLatin1(QByteArray(29, '\0').toHex(' ')));
}

void TstSIBConfiguration::blockCopyAndReset()
{
    uint8_t raw[SIBConfiguration::kBlockSize];
    // The bytes run from 0xA0 to 0xD5 without a repeat, so a value read back tells which offset it
    // came from.
    for (int i = 0; i < SIBConfiguration::kBlockSize; ++i)
        raw[i] = uint8_t(0xA0 + i);
    // Type 1 is Modbus RTU, which the no-change check further down relies on.
    raw[12] = 1;
    SIBConfiguration s;
    s.enableRSSIB(3);
    s.enableNetworkSIB(ip(10, 0, 0, 2), ip(255, 0, 0, 0), 0);
    s.setGWSupervisorBlock(raw);
    // Bytes 0 to 3 are A0 A1 A2 A3, and the lowest byte comes first, giving 0xA3A2A1A0. The
    // gateway is read from bytes 8 to 11 in the same way.
    QCOMPARE(s.gwIpAddress(), 0xA3A2A1A0u);
    QCOMPARE(s.gwGateway(), 0xABAAA9A8u);
    // In RTU mode the address is byte 13 and the baud setting byte 14, directly after the type.
    QCOMPARE(s.mbAddress(), uint8_t(0xAD));
    QCOMPARE(s.mbBaud(), uint8_t(0xAE));
    // Already RTU with the same data: no change.
    QVERIFY(!s.setSupervisorModbusRTU(0xAD, 0xAE));
    // Only the settings outside the block go back to zero. The block survives a reset, as the
    // comparison with raw shows.
    s.reset();
    QCOMPARE(sibText(s), QStringLiteral("rs 0 on 0 net 0.0.0.0/0.0.0.0/0.0.0.0"));
    QVERIFY(std::equal(s.gwSupervisorBlock().begin(), s.gwSupervisorBlock().end(), raw));
    SIBConfiguration c;
    c.copy(s);
    QVERIFY(c == s);
}

QTEST_GUILESS_MAIN(TstSIBConfiguration)
#include "tst_sibconfiguration.moc"
