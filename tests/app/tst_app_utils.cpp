/*
 * Checks the address, checksum and timer helpers against expected values. A table function adds
 * typed columns and named rows, and the slot with the same name less "_data" runs once per row,
 * fetching the columns by name, so names and types must agree between the two. The CRC
 * continuation and the timer have no table: they compare calls with one another, with fixed values
 * or with a second clock.
 */
#include <QtTest>

#include <QElapsedTimer>
#include <QThread>

#include "apputils.h"
#include "hirestimer.h"

namespace {
// Packs four octets with the first in the top byte: 192, 168, 1, 10 gives 0xC0A8010A. Nothing is
// masked, so arguments must stay within 255 or they spill into the octet to their left.
quint32 ip(quint32 a, quint32 b, quint32 c, quint32 d)
{
    return (a << 24) | (b << 16) | (c << 8) | d;
}
} // namespace

class TstAppUtils : public QObject
{
    Q_OBJECT

private slots:
    void netMask_data();
    void netMask();
    void networkIP_data();
    void networkIP();
    void sameSubnet_data();
    void sameSubnet();
    void crc16_data();
    void crc16();
    void crc16Update();
    void hiResTimer();
};

void TstAppUtils::netMask_data()
{
    // The octets are signed int so that rows can pass -1 and 256, values no octet may have.
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("d");
    QTest::addColumn<bool>("valid");
    QTest::newRow("/24") << 255 << 255 << 255 << 0 << true;
    QTest::newRow("/32") << 255 << 255 << 255 << 255 << true;
    QTest::newRow("/31") << 255 << 255 << 255 << 254 << true;
    QTest::newRow("/23") << 255 << 255 << 254 << 0 << true;
    QTest::newRow("/1") << 128 << 0 << 0 << 0 << true;
    QTest::newRow("/8") << 255 << 0 << 0 << 0 << true;
    QTest::newRow("zero") << 0 << 0 << 0 << 0 << false;
    QTest::newRow("hole in last") << 255 << 255 << 0 << 255 << false;
    QTest::newRow("hole in middle") << 255 << 0 << 255 << 0 << false;
    QTest::newRow("low bit only") << 0 << 0 << 0 << 1 << false;
    QTest::newRow("not from bit 31") << 127 << 255 << 255 << 0 << false;
    QTest::newRow("gap 255.255.253.0") << 255 << 255 << 253 << 0 << false;
    // The bits of -1 in the top octet would be 0xFF000000, the mask of /8, and -1 or-ed into the
    // last octet of the next row would give 0xFFFFFFFF, the mask of /32. Both must still be
    // refused.
    QTest::newRow("negative a") << -1 << 0 << 0 << 0 << false;
    QTest::newRow("negative d") << 255 << 255 << 255 << -1 << false;
    // The top octet's ninth bit leaves the 32-bit value: nothing remains.
    QTest::newRow("256 shifted out") << 256 << 0 << 0 << 0 << false;
}

void TstAppUtils::netMask()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, d);
    QFETCH(bool, valid);
    QCOMPARE(isValidNetMask(a, b, c, d), valid);
}

void TstAppUtils::networkIP_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("d");
    QTest::addColumn<bool>("valid");
    QTest::newRow("0.0.0.0") << 0 << 0 << 0 << 0 << false;
    QTest::newRow("255.255.255.255") << 255 << 255 << 255 << 255 << false;
    QTest::newRow("255.255.255.254") << 255 << 255 << 255 << 254 << true;
    QTest::newRow("0.0.0.1") << 0 << 0 << 0 << 1 << true;
    QTest::newRow("10.0.0.0") << 10 << 0 << 0 << 0 << true;
    QTest::newRow("192.168.1.10") << 192 << 168 << 1 << 10 << true;
    QTest::newRow("256.0.0.1") << 256 << 0 << 0 << 1 << false;
    QTest::newRow("1.2.3.256") << 1 << 2 << 3 << 256 << false;
    QTest::newRow("-1 first") << -1 << 0 << 0 << 1 << false;
    QTest::newRow("-1 third") << 10 << 0 << -1 << 1 << false;
}

void TstAppUtils::networkIP()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, d);
    QFETCH(bool, valid);
    QCOMPARE(isValidNetworkIP(a, b, c, d), valid);
}

void TstAppUtils::sameSubnet_data()
{
    QTest::addColumn<quint32>("address");
    QTest::addColumn<quint32>("mask");
    QTest::addColumn<quint32>("gateway");
    QTest::addColumn<bool>("same");
    QTest::newRow("same /24") << ip(192, 168, 1, 10) << ip(255, 255, 255, 0) << ip(192, 168, 1, 1) << true;
    QTest::newRow("other /24") << ip(192, 168, 1, 10) << ip(255, 255, 255, 0) << ip(192, 168, 2, 1) << false;
    QTest::newRow("same /23") << ip(192, 168, 0, 10) << ip(255, 255, 254, 0) << ip(192, 168, 1, 1) << true;
    QTest::newRow("other /23") << ip(192, 168, 1, 10) << ip(255, 255, 254, 0) << ip(192, 168, 2, 1) << false;
    QTest::newRow("first octet differs") << ip(10, 0, 0, 5) << ip(255, 0, 0, 0) << ip(11, 0, 0, 1) << false;
    QTest::newRow("/32 equal") << ip(10, 1, 2, 3) << ip(255, 255, 255, 255) << ip(10, 1, 2, 3) << true;
    QTest::newRow("/32 differs") << ip(10, 1, 2, 3) << ip(255, 255, 255, 255) << ip(10, 1, 2, 4) << false;
    // A zero mask reduces both addresses to 0, so they match however different they are.
    QTest::newRow("mask 0") << ip(10, 1, 2, 3) << 0u << ip(172, 16, 0, 1) << true;
}

void TstAppUtils::sameSubnet()
{
    QFETCH(quint32, address);
    QFETCH(quint32, mask);
    QFETCH(quint32, gateway);
    QFETCH(bool, same);
    QCOMPARE(isSameSubnet(address, mask, gateway), same);
}

void TstAppUtils::crc16_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("length");
    QTest::addColumn<uint>("crc");
    // CRC-16/MODBUS check value.
    QTest::newRow("123456789") << QByteArray("123456789") << 9 << 0x4B37u;
    QTest::newRow("one zero byte") << QByteArray(1, '\0') << 1 << 0x40BFu;
    QTest::newRow("prefix only") << QByteArray("123456789") << 0 << 0xFFFFu;
    QTest::newRow("negative length") << QByteArray("123456789") << -1 << 0xFFFFu;
    QTest::newRow("null buffer") << QByteArray() << 5 << 0xFFFFu;
}

void TstAppUtils::crc16()
{
    QFETCH(QByteArray, data);
    QFETCH(int, length);
    QFETCH(uint, crc);
    // constData() of a null QByteArray is not a null pointer, so nullptr is passed explicitly.
    // That row has length 5: the length alone does not tell that there is nothing to read.
    QCOMPARE(uint(calcCrc16(data.isNull() ? nullptr : data.constData(), length)), crc);
}

void TstAppUtils::crc16Update()
{
    const QByteArray all("123456789");
    // The cut runs to 9 inclusive: at 0 the update gets the whole text and starts from 0xFFFF, at
    // 9 it gets no bytes and must hand back the finished 0x4B37.
    for (int cut = 0; cut <= all.size(); ++cut) {
        const quint16 head = calcCrc16(all.constData(), cut);
        QCOMPARE(uint(calcCrc16Update(all.constData() + cut, all.size() - cut, head)), 0x4B37u);
        // Only the low 16 bits of the start value count.
        QCOMPARE(uint(calcCrc16Update(all.constData() + cut, all.size() - cut, 0xABCD0000u | head)),
                 0x4B37u);
    }
    QCOMPARE(uint(calcCrc16Update(all.constData(), -3, 0x12345678u)), 0x5678u);
    QCOMPARE(uint(calcCrc16Update(nullptr, 4, 0x1234u)), 0x1234u);
}

void TstAppUtils::hiResTimer()
{
    HiResTimer timer;
    QElapsedTimer reference;
    reference.start();
    QThread::msleep(60);
    // Read before the reference, so that the bound includes any oversleeping: if the sleep takes
    // 95 ms, a reading near 95 still passes. The extra 20 ms allow for the timer being created
    // before the reference starts.
    const qint64 first = timer.elapsedMs();
    const qint64 bound = reference.elapsed();
    QVERIFY2(first >= 60 && first <= bound + 20, qPrintable(QString::number(first)));
    QVERIFY(timer.elapsedMs() >= first);
    timer.restart();
    QVERIFY(timer.elapsedMs() < 60);
}

QTEST_GUILESS_MAIN(TstAppUtils)
#include "tst_app_utils.moc"
