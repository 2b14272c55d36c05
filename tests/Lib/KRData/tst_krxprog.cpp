/*
 * Exercises the 5310-byte panel record behind IF_KrxProg by setting bytes at known offsets,
 * calling the typed methods and comparing raw bytes, answers and change events. Most tests build a
 * Record, which holds a configuration and a SpyBlock, fills the image with defaults and catches
 * the events that changes raise. The large tests are table-driven: a function ending in _data
 * stores callables with their expected results, and its partner runs them row by row on a fresh
 * Record. Expected bytes are spelled out by hand, multi-byte values low byte first, so a shifted
 * field shows as a difference. Setters are expected to answer 0 for a change, -1 for nothing to
 * change and a code such as 1003, 1010 or 1013 for a refusal.
 */
#include <QtTest>

#include "testutil.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "KRData/KRConf.h"
#include "KRData/krxprog.h"
#include "OS/result.h"
#include "OS/utils.h"

using KRData::IF_KrxProg;
using Op = std::function<void(IF_KrxProg &)>;
using Action = std::function<qint64(IF_KrxProg &)>;
// QFETCH and addColumn carry values through QVariant, so each callable type used as a column must
// be a declared metatype. The macro specialises a Qt template and therefore has to stand outside
// the anonymous namespace.
Q_DECLARE_METATYPE(Op)
Q_DECLARE_METATYPE(Action)

namespace {

// Length of the whole image in bytes. The image comparisons, memsets and copies below run over
// exactly this many bytes, so it has to follow the record size.
constexpr int LEN = 5310;

// Takes ints rather than chars because a braced 0xFF would be a narrowing error where char is
// signed. The cast keeps the low eight bits, so 255 is stored as 0xFF.
QByteArray B(std::initializer_list<int> bytes)
{
    QByteArray out;
    for (int b : bytes)
        out.append(char(b));
    return out;
}

// One LIB record: ADV on both sides, parameters 10, installed or not.
const QByteArray LIB_ON = B({0x01, 0, 10, 0, 10});
// Differs from LIB_ON in bit 0 alone. This is the state a LIB is expected to have after a board
// change removes it, as opposed to five zero bytes.
const QByteArray LIB_OFF = B({0x00, 0, 10, 0, 10});

// A 61-byte CPU record with the given LIB records and flags byte, the rest zero.
QByteArray cpuRec(int flags, const QByteArray &libs = QByteArray())
{
    // Record layout as used here: up to four 5-byte LIB records at 0-19, a 32-byte name at 20-51,
    // the flags byte at 52.
    QByteArray r(61, '\0');
    // Replaces as many bytes as it inserts, so the array stays 61 long; inserting instead would
    // push the flags away from index 52.
    r.replace(0, libs.size(), libs);
    // The low three bits are flags, bit 0 meaning installed, and the board code sits above them:
    // 0x39 is board 7 (7 << 3 = 0x38) plus installed.
    r[52] = char(flags);
    return r;
}

// Block of dataType 2 that records the change events of its record and keeps them away from
// the configuration image.
class SpyBlock : public KRConfBlock
{
public:
    explicit SpyBlock(KRConf *conf) : KRConfBlock(conf, nullptr, 2) {}
    // Stores a copy, because the tests look at the events after the call that raised them has
    // returned. Not calling the base method is what keeps the change inside this block.
    void on_change(const ChangeEvent &e) override { events.push_back(e); }
    std::vector<ChangeEvent> events;
};

// A defaulted panel-wide record of one model, installed in a block of its own.
struct Record {
    // The configuration is declared before the block and so is built first and destroyed last; the
    // block holds a pointer to it, so the two members must keep this order.
    explicit Record(int model) : conf(model), block(&conf)
    {
        // Raises one event of its own. Tests that count events either expect it or clear the list
        // first.
        rc = block.iface()->set_default();
    }
    IF_KrxProg &krx() { return *dynamic_cast<IF_KrxProg *>(block.iface()); }
    uint8_t *img() { return block.data(); }
    // Returns a deep copy, so a snapshot taken before an action stays as it was while the action
    // edits the block.
    QByteArray image() { return QByteArray(reinterpret_cast<const char *>(block.data()), LEN); }

    KRConf conf;
    SpyBlock block;
    // Starts at a value that none of the tests expects as an answer; the constructor body
    // overwrites it with the answer of set_default.
    int rc = -2;
};

// First offset where a and b differ, -1 when equal.
int firstDiff(const QByteArray &a, const QByteArray &b)
{
    // Limits the loop to the shorter array, so arrays of unequal length can be compared too.
    const int n = qMin(a.size(), b.size());
    for (int i = 0; i < n; ++i)
        if (a[i] != b[i])
            return i;
    // With equal contents but unequal lengths the first difference is the end of the shorter one:
    // 2 bytes against 3 gives 2.
    return a.size() == b.size() ? -1 : n;
}

// Builds the failure message for image comparisons, where printing two 5310-byte arrays would be
// of little use.
QString diffText(const QByteArray &actual, const QByteArray &expected)
{
    const int d = firstDiff(actual, expected);
    // Yields 0 when there is no difference or the offset lies past the end of one array. The
    // uint8_t step prevents sign extension, which would print 0xFF as ffffffff where char is
    // signed.
    auto at = [d](const QByteArray &a) { return d >= 0 && d < a.size() ? uint(uint8_t(a[d])) : 0u; };
    return QStringLiteral("offset %1: 0x%2, expected 0x%3")
        .arg(d)
        .arg(at(actual), 2, 16, QChar('0'))
        .arg(at(expected), 2, 16, QChar('0'));
}

// Writes a name straight into the image, so no event is raised and no limit on CPUs applies. The
// text must be at most 32 characters or it runs into the flags byte.
void nameCpu(IF_KrxProg &k, int cpu, const char *name)
{
    // For CPU 3 the name starts at 4 + 183 + 20 = 207. No terminator is written, so the name ends
    // at the zero bytes already there.
    std::memcpy(k.image() + 4 + 61 * cpu + 20, name, std::strlen(name));
}

} // namespace

// Qt Test calls the private slots in the order declared here and runs a slot named x_data before x
// to fill its table. A new test needs its slot here, and a table slot must keep the matching name.
class TstKrxProg : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data();
    void defaults();
    void factoryMakesTypedRecord();
    void missingBlockIsFatal();
    void setters_data();
    void setters();
    void getters_data();
    void getters();
    void llCountOnBoard_data();
    void llCountOnBoard();
    void texts();
    void recordNamesAndBlocks();
    void gatewayBlockFields_data();
    void gatewayBlockFields();
    void gatewaySupervisor();
    void printer();
    void offsets();
    void freeOperations();
    void upgrade();
    void upgradeRefusals();
};

// Every byte of the default record, for models of different families and platforms.
void TstKrxProg::defaults_data()
{
    // Columns are filled by position, so the order here must match the order of the << operands in
    // each row, and the names must match the QFETCH calls.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("brand");
    QTest::addColumn<QByteArray>("cpu0Libs");
    QTest::addColumn<int>("cpu0Flags");
    QTest::addColumn<int>("otherFlags");

    // Board 1, one LIB, ADV lines, open.
    QTest::newRow("model 0") << 0 << 0 << B({0x01, 0, 10, 0, 10}) << 0x09 << 0x08;
    // Platform 2: brand 3, board 7, ZEFA lines, closed loops.
    QTest::newRow("model 10") << 10 << 3 << B({0x2F, 0, 10, 0, 10}) << 0x39 << 0x38;
    // Empty brand list: brand 0; board 10.
    QTest::newRow("model 15") << 15 << 0 << B({0x01, 0, 10, 0, 10}) << 0x51 << 0x50;
    // Board 5 starts with 4 lines: two LIBs; no ADV: ZEFA.
    QTest::newRow("model 4") << 4 << 5 << B({0x29, 0, 10, 0, 10, 0x29, 0, 10, 0, 10}) << 0x29 << 0x28;
    // One line per LIB, platform 2.
    QTest::newRow("model 5") << 5 << 3 << B({0x2F, 0, 10, 0, 10}) << 0x31 << 0x30;
    // No model yet: no board for the CPUs (code 0), ZEFA lines.
    QTest::newRow("model unset") << 255 << 0 << B({0x29, 0, 10, 0, 10}) << 0x01 << 0x00;
}

// Builds the expected image from zeros and then compares all bytes at once, so a default that
// lands in an unlisted byte fails as well.
void TstKrxProg::defaults()
{
    QFETCH(int, model);
    QFETCH(int, brand);
    QFETCH(QByteArray, cpu0Libs);
    QFETCH(int, cpu0Flags);
    QFETCH(int, otherFlags);

    QByteArray e(LEN, '\0');
    // Overwrites in place and keeps the length at LEN. Later calls win where ranges overlap.
    auto put = [&e](int offset, const QByteArray &bytes) { e.replace(offset, bytes.size(), bytes); };
    // The version 0x2602 stored low byte first, followed by the reserved word at zero.
    put(0, B({0x02, 0x26, 0x00, 0x00}));
    // CPU 0 is the one CPU installed by default. The other 63 get the same board code with bit 0
    // clear, as in 0x09 against 0x08.
    put(4, cpuRec(cpu0Flags, cpu0Libs));
    for (int c = 1; c < 64; ++c)
        put(4 + 61 * c, cpuRec(otherFlags));
    // Seventeen single bytes set to 1, spaced 54 apart: 4006, 4060 and so on up to 4870.
    for (int k = 0; k < 17; ++k)
        put(4006 + 54 * k, B({1}));
    put(5176, B({0x02, 0x00, 0x00}));
    // Six one-byte times; time n sits at 5181 + n, so time 5 is the 216 at 5186.
    put(5182, B({5, 8, 10, 20, 216, 0}));
    // The first three bytes hold the walk-test point, whose middle byte has bit 5 set by default
    // although the point reads as zero. The fourth, 5191, is the general level, 70.
    put(5188, B({0x00, 0x20, 0x00, 70}));
    // General word 3. The words start at 5194 and take two bytes each, which puts the third at
    // 5198 with a default of 1.
    put(5198, B({0x01, 0x00}));
    // 0x012C, the 300 direct groups that get_direct_groups returns.
    put(5206, B({0x2C, 0x01}));
    // Three 32-bit passwords for levels 2, 3 and 4. Level n sits at 5208 + 4 * (n - 2), so level 3
    // is at 5212.
    put(5208, B({0x97, 0xF1, 0, 0, 0x52, 0x9A, 0, 0, 0x5C, 0xB8, 0, 0}));
    // The panel option 255 at 5220, then five ones; the last of them, at 5225, is the SIB address.
    put(5220, B({0xFF, 1, 1, 1, 1, 1}));
    // Printer settings: not present with parity 0, then rate code 4.
    put(5238, B({0x00, 0x04}));
    // Model and brand are neighbours at 5246 and 5247. An unset model is stored as 255.
    put(5246, B({model, brand}));

    Record r(model);
    QCOMPARE(r.rc, 0);
    const QByteArray actual = r.image();
    QVERIFY2(actual == e, qPrintable(diffText(actual, e)));

    // One report for the whole block.
    QCOMPARE(r.block.events.size(), size_t(1));
    // A whole-block report has kind 1 with offset and length both 0, unlike a field report, which
    // gives the exact byte range.
    QCOMPARE(r.block.events[0].kind, 1u);
    QCOMPARE(r.block.events[0].offset, 0u);
    QCOMPARE(r.block.events[0].length, 0u);
}

void TstKrxProg::factoryMakesTypedRecord()
{
    // Here the record is made by the configuration itself rather than placed in a SpyBlock; it is
    // then found at index 2, its data type.
    KRConf conf(10);
    QCOMPARE(conf.set_default(2, 0x2602), 0);
    auto *krx = dynamic_cast<IF_KrxProg *>(conf.conf()[2]->iface());
    QVERIFY(krx);
    QCOMPARE(krx->get_version(), uint16_t(0x2602));
    QCOMPARE(krx->get_model(), uint8_t(10));
    QCOMPARE(krx->get_family(), uint8_t(8));
    QCOMPARE(krx->get_platform(), uint8_t(2));
}

// Both cases are expected to end the process, so they run in a child and the remaining tests can
// go on. The first has no block to write its defaults to; in the second, a size of 100 instead of
// 5310 is already fatal at construction.
void TstKrxProg::missingBlockIsFatal()
{
    QVERIFY(testutil::diesInChild([] {
        KRData_v2602::KrxProg obj(nullptr, 5310, 0x2602);
        obj.set_default();
    }));
    QVERIFY(testutil::diesInChild([] { KRData_v2602::KrxProg obj(nullptr, 100, 0x2602); }));
}

// A setter's answer, the one report of a changing setter, and that nothing outside the
// reported bytes changes (nothing at all unless the answer is 0).
void TstKrxProg::setters_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<Op>("setup");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("result");
    QTest::addColumn<uint>("kind"); // 0: no report
    QTest::addColumn<uint>("offset");
    QTest::addColumn<uint>("length");
    QTest::addColumn<int>("at");
    QTest::addColumn<QByteArray>("bytes");

    // The defaults describe a call that reports nothing, so rows for refusals and unchanged values
    // stop after the result. Kind 0 makes setters() check that the image, the events and the dirty
    // mark are untouched.
    auto row = [](const char *name, int model, Op setup, Action action, int result, uint kind = 0,
                  uint offset = 0, uint length = 0, int at = 0, QByteArray bytes = QByteArray()) {
        QTest::newRow(name) << model << setup << action << result << kind << offset << length << at << bytes;
    };
    // An empty function object; the test bodies check for it before calling.
    const Op none;
    // The CAN loop decides whether the plant counts as networked, which on families 0 and 8 raises
    // the limits on CPUs, LIBs and, for family 0, zones.
    const Op network = [](IF_KrxProg &k) { k.set_canloop_enable(true); };

    // The brand is the one setter in this table that reports kind 2; the other changes report kind
    // 1.
    row("brand", 6, none, [](IF_KrxProg &k) { return k.set_brand(4); }, 0, 2, 5247, 1, 5247, B({4}));
    row("brand unchanged", 0, none, [](IF_KrxProg &k) { return k.set_brand(0); }, -1);
    row("panel option", 0, none, [](IF_KrxProg &k) { return k.set_panel_option(7); }, 0, 1, 5220, 1, 5220, B({7}));
    row("panel option unchanged", 0, none, [](IF_KrxProg &k) { return k.set_panel_option(255); }, -1);

    row("CAN on, family 0", 0, none, [](IF_KrxProg &k) { return k.set_canloop_enable(true); }, 0, 1, 5245, 1,
        5245, B({1}));
    row("CAN on, family 8", 10, none, [](IF_KrxProg &k) { return k.set_canloop_enable(true); }, 0, 1, 5245, 1,
        5245, B({1}));
    // Families 3 and 7 cannot be networked through this call, so it answers 1003 and leaves the
    // byte alone.
    row("CAN on, family 3", 1, none, [](IF_KrxProg &k) { return k.set_canloop_enable(true); }, 1003);
    row("CAN on, family 7", 5, none, [](IF_KrxProg &k) { return k.set_canloop_enable(true); }, 1003);
    row("CAN off, already off", 0, none, [](IF_KrxProg &k) { return k.set_canloop_enable(false); }, -1);
    row("CAN off", 0, network, [](IF_KrxProg &k) { return k.set_canloop_enable(false); }, 0, 1, 5245, 1, 5245,
        B({0}));

    // Passwords exist for levels 2 to 4; levels on either side are refused rather than mapped to
    // an offset outside the three slots.
    row("password level 1", 0, none, [](IF_KrxProg &k) { return k.set_password(1, 12345); }, 1003);
    row("password level 5", 0, none, [](IF_KrxProg &k) { return k.set_password(5, 12345); }, 1003);
    row("password level 2 unchanged", 0, none, [](IF_KrxProg &k) { return k.set_password(2, 61847); }, -1);
    row("password level 3", 0, none, [](IF_KrxProg &k) { return k.set_password(3, 12345); }, 0, 1, 5212, 4, 5212,
        B({0x39, 0x30, 0x00, 0x00}));
    // 258 has 2 in its low byte. The range check must come before any narrowing to eight bits, or
    // the password of level 2 would be changed.
    row("password level 258 is not level 2", 0, none, [](IF_KrxProg &k) { return k.set_password(258, 1); }, 1003);

    // The highest zone depends on family and network: 2000 for a networked family 0, 500 when it
    // stands alone, and 2000 for family 8 even alone. 2000 is 0x07D0, stored as D0 07.
    row("zone 2000, network, family 0", 0, network, [](IF_KrxProg &k) { return k.set_zone_in_test(2000); }, 0, 1,
        5192, 2, 5192, B({0xD0, 0x07}));
    row("zone 2001, network, family 0", 0, network, [](IF_KrxProg &k) { return k.set_zone_in_test(2001); }, 1013);
    row("zone 500, stand-alone, family 0", 0, none, [](IF_KrxProg &k) { return k.set_zone_in_test(500); }, 0, 1,
        5192, 2, 5192, B({0xF4, 0x01}));
    row("zone 501, stand-alone, family 0", 0, none, [](IF_KrxProg &k) { return k.set_zone_in_test(501); }, 1013);
    row("zone 2000, stand-alone, family 8", 10, none, [](IF_KrxProg &k) { return k.set_zone_in_test(2000); }, 0,
        1, 5192, 2, 5192, B({0xD0, 0x07}));
    row("zone 0 unchanged", 0, none, [](IF_KrxProg &k) { return k.set_zone_in_test(0); }, -1);
    // 65541 is 65536 + 5, so cutting it to 16 bits before the check would accept it as zone 5.
    row("zone 65541 is not zone 5", 0, none, [](IF_KrxProg &k) { return k.set_zone_in_test(65541); }, 1013);

    namespace field = KRData::krx::field;
    // Compares all six times although one byte is reported, to show that the neighbours keep their
    // defaults.
    row("general time 5", 0, none, [](IF_KrxProg &k) { return k.set_field(field::time(5), 100); }, 0, 1, 5186, 1,
        5182, B({5, 8, 10, 20, 100, 0}));
    row("general time 5 unchanged", 0, none, [](IF_KrxProg &k) { return k.set_field(field::time(5), 216); }, -1);
    // One-byte fields without a range take the low eight bits: 0x1FE becomes 0xFE. This is unlike
    // the level and parity rows, where a value out of range is refused.
    row("general time keeps the low byte", 0, none, [](IF_KrxProg &k) { return k.set_field(field::time(6), 0x1FE); },
        0, 1, 5187, 1, 5187, B({0xFE}));
    // The word is cut to 16 bits, 0x12345 to 0x2345, and the zero words on both sides stay.
    row("general word 3", 0, none, [](IF_KrxProg &k) { return k.set_field(field::word(3), 0x12345); }, 0, 1, 5198,
        2, 5194, B({0, 0, 0, 0, 0x45, 0x23, 0, 0}));
    // The level accepts 30 to 99. These rows test both ends and the first value beyond each.
    row("general level 99", 0, none, [](IF_KrxProg &k) { return k.set_field(field::GENERAL_LEVEL, 99); }, 0, 1,
        5191, 1, 5191, B({99}));
    row("general level 30", 0, none, [](IF_KrxProg &k) { return k.set_field(field::GENERAL_LEVEL, 30); }, 0, 1,
        5191, 1, 5191, B({30}));
    row("general level 100", 0, none, [](IF_KrxProg &k) { return k.set_field(field::GENERAL_LEVEL, 100); }, 1013);
    row("general level 29", 0, none, [](IF_KrxProg &k) { return k.set_field(field::GENERAL_LEVEL, 29); }, 1013);
    // The mode occupies bits 6-7 of the first option byte: 2 << 6 is 0x80, and the default 0x02
    // below it must survive.
    row("walk-test mode keeps the option bits", 0, none,
        [](IF_KrxProg &k) { return k.set_field(field::WALK_TEST_MODE, 2); }, 0, 1, 5176, 1, 5176, B({0x82}));
    row("option bit cleared", 0, none, [](IF_KrxProg &k) { return k.set_field(field::bit(5176, 1), 0); }, 0, 1, 5176,
        1, 5176, B({0x00}));
    row("option bit 2 of flags 2", 0, none, [](IF_KrxProg &k) { return k.set_field(field::bit(5177, 2), 1); }, 0, 1,
        5177, 1, 5177, B({0x04}));
    // Two fields share the byte at 5242, the relay in the low half and the function relay in the
    // high half. 0x15 is cut to 5, giving 0x52 with the relay still 2.
    row("function relay keeps the relay", 0, [](IF_KrxProg &k) { k.set_field(field::RELAY_U1, 2); },
        [](IF_KrxProg &k) { return k.set_field(field::RELAY_FU1, 0x15); }, 0, 1, 5242, 1, 5242, B({0x52}));
    // Parity lies directly above the present bit of 5238, so 2 is stored as 0x04 and the printer
    // stays absent.
    row("parity 2", 0, none, [](IF_KrxProg &k) { return k.set_field(field::PRINTER_PARITY, 2); }, 0, 1, 5238, 1,
        5238, B({0x04}));
    row("parity 3 has no code", 0, none, [](IF_KrxProg &k) { return k.set_field(field::PRINTER_PARITY, 3); }, 1013);

    // Installing rebuilds the record and reports all 61 bytes. It sets the installed bit but no
    // LIB, hence the zeros in front of 0x09; a later call has to add them.
    row("install CPU 5", 0, network, [](IF_KrxProg &k) { return k.set_cpu_installed(5, true); }, 0, 1,
        4 + 61 * 5, 61, 4 + 61 * 5, cpuRec(0x09));
    row("install CPU 64", 0, network, [](IF_KrxProg &k) { return k.set_cpu_installed(64, true); }, 1013);
    row("install CPU 0 again", 0, none, [](IF_KrxProg &k) { return k.set_cpu_installed(0, true); }, -1);
    // 256 would become 0 in eight bits and uninstall the CPU that carries the plant.
    row("CPU 256 is not CPU 0", 0, none, [](IF_KrxProg &k) { return k.set_cpu_installed(256, false); }, 1013);
    // Gives CPU 3 a name to lose. The name is written after installing, since installing rebuilds
    // the record and would erase it.
    const Op namedCpu3 = [](IF_KrxProg &k) {
        k.set_canloop_enable(true);
        k.set_cpu_installed(3, true);
        nameCpu(k, 3, "STAIRS");
    };
    // Answering -1 here is more than a shortcut: rebuilding the record of an installed CPU would
    // wipe its name.
    row("install installed CPU keeps its name", 0, namedCpu3,
        [](IF_KrxProg &k) { return k.set_cpu_installed(3, true); }, -1);
    row("uninstall loses the name", 0, namedCpu3, [](IF_KrxProg &k) { return k.set_cpu_installed(3, false); }, 0,
        1, 4 + 61 * 3, 61, 4 + 61 * 3, cpuRec(0x08));
    // Networked, CPUs 0 and 1 with 4 LIBs each, then back to stand-alone (4 LIBs at most).
    const Op overCapacity = [](IF_KrxProg &k) {
        // The networked limit allows the 8 LIBs set up here, and returning to stand-alone removes
        // none of them, so the plant ends up above its limit of 4.
        k.set_canloop_enable(true);
        k.set_cpu_ll_num(0, 4);
        k.set_cpu_installed(1, true);
        k.set_cpu_ll_num(1, 4);
        // Marks the record of CPU 2, so that a refused installation that had already cleared the
        // record would show up as a changed image.
        nameCpu(k, 2, "LOBBY");
        k.set_canloop_enable(false);
    };
    // 1010 is the answer for too many LIBs in the plant. The check has to run before the record is
    // rebuilt.
    row("install over the LIB capacity leaves the record", 0, overCapacity,
        [](IF_KrxProg &k) { return k.set_cpu_installed(2, true); }, 1010);

    row("same board", 0, none, [](IF_KrxProg &k) { return k.set_cpu_type(0, 1); }, -1);
    // Changing the board replaces the code above the low three flag bits: 9 << 3 is 0x48, plus
    // installed gives 0x49. One LIB suits board 9, so it stays.
    row("board 9 keeps one LIB", 0, none, [](IF_KrxProg &k) { return k.set_cpu_type(0, 9); }, 0, 1, 4, 61, 4,
        cpuRec(0x49, LIB_ON));
    // LIBs that leave are rebuilt.
    row("board 7 cuts 4 LIBs to 1", 0, [](IF_KrxProg &k) { k.set_cpu_ll_num(0, 4); },
        [](IF_KrxProg &k) { return k.set_cpu_type(0, 7); }, 0, 1, 4, 61, 4,
        cpuRec(0x39, LIB_ON + LIB_OFF + LIB_OFF + LIB_OFF));
    // Board 8 needs at least two LIBs, so a second one is added with the same defaults as the
    // first.
    row("board 8 raises 1 LIB to 2", 0, none, [](IF_KrxProg &k) { return k.set_cpu_type(0, 8); }, 0, 1, 4, 61, 4,
        cpuRec(0x41, LIB_ON + LIB_ON));
    row("board of CPU 64", 0, none, [](IF_KrxProg &k) { return k.set_cpu_type(64, 1); }, 1013);

    // Model 11 starts on board 9, which takes two LIBs at most. Exceeding the board answers 1003,
    // exceeding the plant 1010.
    row("3 LIBs on board 9", 11, none, [](IF_KrxProg &k) { return k.set_cpu_ll_num(0, 3); }, 1003);
    row("2 LIBs on board 9", 11, none, [](IF_KrxProg &k) { return k.set_cpu_ll_num(0, 2); }, 0, 1, 4, 61, 4,
        cpuRec(0x49, LIB_ON + LIB_ON));
    // An installed CPU must keep at least one LIB, and an uninstalled one, as in the next row, may
    // not be given any.
    row("no LIB on an installed CPU", 0, none, [](IF_KrxProg &k) { return k.set_cpu_ll_num(0, 0); }, 1003);
    row("a LIB on an uninstalled CPU", 0, network, [](IF_KrxProg &k) { return k.set_cpu_ll_num(1, 1); }, 1003);
    row("same LIB count", 0, none, [](IF_KrxProg &k) { return k.set_cpu_ll_num(0, 1); }, -1);
    row("LIBs over the plant capacity", 0,
        [](IF_KrxProg &k) {
            // CPU 0 takes all 4 LIBs of a stand-alone plant. CPU 1 can still be installed because
            // that adds no LIB; its first LIB would be the fifth.
            k.set_cpu_ll_num(0, 4);
            k.set_cpu_installed(1, true);
        },
        [](IF_KrxProg &k) { return k.set_cpu_ll_num(1, 1); }, 1010);
    // CPU 0 starts with two LIBs so that 257 cut to 1 would be a visible change instead of an
    // unchanged count.
    row("257 LIBs are not 1", 0, [](IF_KrxProg &k) { k.set_cpu_ll_num(0, 2); },
        [](IF_KrxProg &k) { return k.set_cpu_ll_num(0, 257); }, 1003);
    row("LIBs of CPU 64", 0, none, [](IF_KrxProg &k) { return k.set_cpu_ll_num(64, 1); }, 1013);
    // Board 1 has two lines per LIB, so 8 lines become 4 LIBs. A single line makes no whole LIB
    // and is refused like a count of zero.
    row("8 lines", 0, none, [](IF_KrxProg &k) { return k.set_cpu_line_num(0, 8); }, 0, 1, 4, 61, 4,
        cpuRec(0x09, LIB_ON + LIB_ON + LIB_ON + LIB_ON));
    row("1 line is no LIB", 0, none, [](IF_KrxProg &k) { return k.set_cpu_line_num(0, 1); }, 1003);

    row("line 3 protocol", 0, none, [](IF_KrxProg &k) { return k.set_cpu_line_prot(0, 3, 1); }, 0, 1, 4, 61, 9,
        B({0x20}));
    row("line protocol unchanged", 0, none, [](IF_KrxProg &k) { return k.set_cpu_line_prot(0, 0, 0); }, -1);
    row("line 8", 0, none, [](IF_KrxProg &k) { return k.set_cpu_line_prot(0, 8, 1); }, 1013);
    row("line of CPU 64", 0, none, [](IF_KrxProg &k) { return k.set_cpu_line_prot(64, 0, 1); }, 1013);
    row("line 4 on one line per LIB", 1, none, [](IF_KrxProg &k) { return k.set_cpu_line_prot(0, 4, 1); }, 1013);
    // Protocol 2 on side 1 is 2 << 5 = 0x40; the installed bit stays, which makes 0x41. The report
    // covers the 5-byte LIB record, not the whole CPU.
    row("LIB side protocol", 0, none, [](IF_KrxProg &k) { return k.set_cpu_ll_prot(0, 0, 1, 2); }, 0, 1, 4, 5, 4,
        B({0x41}));
    row("LIB protocol unchanged", 0, none, [](IF_KrxProg &k) { return k.set_cpu_ll_prot(0, 0, 0, 0); }, -1);
    row("LIB 4", 0, none, [](IF_KrxProg &k) { return k.set_cpu_ll_prot(0, 4, 0, 1); }, 1013);
    row("side 1 on one line per LIB", 1, none, [](IF_KrxProg &k) { return k.set_cpu_ll_prot(0, 0, 1, 1); }, 1013);

    // The fields the plant writes.
    const QByteArray wing = QByteArray("North wing") + QByteArray(22, '\0');
    const QByteArray forty = QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd");
    row("record version", 0, none, [](IF_KrxProg &k) { return k.set_version(0x2601); }, 0, 1, 0, 2, 0,
        B({0x01, 0x26}));
    row("record version unchanged", 0, none, [](IF_KrxProg &k) { return k.set_version(0x2602); }, -1);
    row("reserved word", 0, none, [](IF_KrxProg &k) { return k.set_reserved_word(0xFFFF); }, 0, 1, 2, 2, 0,
        B({0x02, 0x26, 0xFF, 0xFF}));
    row("model", 0, none, [](IF_KrxProg &k) { return k.set_model(10); }, 0, 1, 5246, 1, 5246, B({10}));
    // The byte after the text is the first option byte, default 0x02; including it shows that the
    // text stops at its field's end.
    row("description", 0, none, [](IF_KrxProg &k) { return k.set_description("North wing"); }, 0, 1, 5144, 32,
        5144, wing + B({0x02}));
    // The callable runs after this function has returned, so the text is captured by value. With
    // 32 characters the field is full and holds no terminator.
    row("description of 40 characters keeps 32, no terminator", 0, none,
        [forty](IF_KrxProg &k) { return k.set_description(forty.constData()); }, 0, 1, 5144, 32, 5144,
        forty.left(32) + B({0x02}));
    row("no description text", 0, none, [](IF_KrxProg &k) { return k.set_description(nullptr); }, 1003);
    // Writes the network byte without the family check of set_canloop_enable: model 1 is of family
    // 3, which that call refuses.
    row("network byte whatever the family", 1, none, [](IF_KrxProg &k) { return k.set_network_enable(true); }, 0, 1,
        5245, 1, 5244, B({0, 1, 1}));
    row("network byte unchanged", 0, none, [](IF_KrxProg &k) { return k.set_network_enable(false); }, -1);
    row("repeater 7 present", 0, none, [](IF_KrxProg &k) { return k.set_repeater_present(7, true); }, 0, 1,
        4880 + 231, 1, 4880 + 231, B({1, 0}));
    // A stored 2 already counts as non-zero, yet the setter compares with 1 exactly and normalises
    // the byte, reporting a change.
    row("repeater 2 stored as 2 goes to 1", 0, [](IF_KrxProg &k) { k.image()[4880 + 66] = 2; },
        [](IF_KrxProg &k) { return k.set_repeater_present(2, true); }, 0, 1, 4946, 1, 4946, B({1}));
    row("repeater 8", 0, none, [](IF_KrxProg &k) { return k.set_repeater_present(8, true); }, 1013);
    // A repeater record is 33 bytes, the present byte followed by the name, so the name starts at
    // 4881 and the byte before it must stay 0.
    row("repeater 0 name", 0, none, [](IF_KrxProg &k) { return k.set_repeater_name(0, "North wing"); }, 0, 1, 4881,
        32, 4880, B({0}) + wing + B({0}));
    row("repeater 8 name", 0, none, [](IF_KrxProg &k) { return k.set_repeater_name(8, "x"); }, 1013);
    row("SIB address", 0, none, [](IF_KrxProg &k) { return k.set_sib_address(7); }, 0, 1, 5225, 1, 5225, B({7}));
    row("SIB address unchanged", 0, none, [](IF_KrxProg &k) { return k.set_sib_address(1); }, -1);
    // Address, mask and gateway go in as host-order numbers and are stored low byte first. The
    // compared range includes one neighbour on each side, the SIB address and the printer byte.
    row("SIB network", 0, none,
        [](IF_KrxProg &k) { return k.set_sib_network({0xC0A80001, 0xFFFFFF00, 0xC0A800FE}); }, 0, 1, 5226, 12, 5225,
        B({1, 0x01, 0x00, 0xA8, 0xC0, 0x00, 0xFF, 0xFF, 0xFF, 0xFE, 0x00, 0xA8, 0xC0, 0x00}));
    // Holds 54 distinct non-zero values, so a copy that is shifted, short or repeated cannot pass.
    QByteArray gwBlock;
    for (int i = 1; i <= 54; ++i)
        gwBlock.append(char(i));
    // The zero on each side belongs to the end of CPU 63's record at 3907 and to the first byte
    // after the block at 3962.
    row("gateway and supervisor block", 0, none,
        [gwBlock](IF_KrxProg &k) { return k.set_gw_supervisor_block(reinterpret_cast<const uint8_t *>(gwBlock.constData())); },
        0, 1, 3908, 54, 3907, B({0}) + gwBlock + B({0}));
    // Accepted although the plant stands alone: this setter is bound by the 64 records in the
    // image, not by the number of CPUs the network allows.
    row("CPU 63 name", 0, none, [](IF_KrxProg &k) { return k.set_cpu_name(63, "North wing"); }, 0, 1,
        4 + 61 * 63 + 20, 32, 4 + 61 * 63 + 20, wing);
    row("CPU 63 name unchanged", 0, [](IF_KrxProg &k) { k.set_cpu_name(63, "Lobby"); },
        [](IF_KrxProg &k) { return k.set_cpu_name(63, "Lobby"); }, -1);
    row("CPU 64 name", 0, none, [](IF_KrxProg &k) { return k.set_cpu_name(64, "x"); }, 1013);
    // The three arguments go to bits 0, 1 and 2 in that order: true, false, true add 0x05 to the
    // board code 0x48.
    row("CPU flags keep the board code", 0, [](IF_KrxProg &k) { k.image()[4 + 61 * 2 + 52] = 0x48; },
        [](IF_KrxProg &k) { return k.set_cpu_flags(2, true, false, true); }, 0, 1, 178, 1, 178, B({0x4D}));
    row("CPU flags cleared", 0, [](IF_KrxProg &k) { k.image()[4 + 61 * 2 + 52] = 0x4F; },
        [](IF_KrxProg &k) { return k.set_cpu_flags(2, false, true, false); }, 0, 1, 178, 1, 178, B({0x4A}));
    row("CPU 64 flags", 0, none, [](IF_KrxProg &k) { return k.set_cpu_flags(64, true, true, true); }, 1013);
    // Sets bit 7 beforehand because LlSettings has no member for it and the setter must preserve
    // it. The result adds up as 0x80 + installed 1 + closed side 2 + protocol 1 << 3 + protocol 2
    // << 5 = 0xCB.
    row("LIB 3 of CPU 1 keeps bit 7", 0, [](IF_KrxProg &k) { k.image()[4 + 61 + 15] = 0x80; },
        [](IF_KrxProg &k) {
            KRData::LlSettings s;
            s.installed = true;
            s.closed[0] = true;
            s.protocol[0] = 1;
            s.protocol[1] = 2;
            return k.set_ll_settings(1, 3, s);
        },
        0, 1, 80, 1, 80, B({0xCB, 0x00, 0x00}));
    // Clearing the settings touches the first byte of the LIB; the parameter bytes that follow
    // keep their 10.
    row("LIB settings cleared", 0, none, [](IF_KrxProg &k) { return k.set_ll_settings(0, 0, KRData::LlSettings()); },
        0, 1, 4, 1, 4, B({0x00, 0, 10}));
    row("LIB 4 settings", 0, none, [](IF_KrxProg &k) { return k.set_ll_settings(0, 4, KRData::LlSettings()); },
        1013);
    row("direct groups", 0, none, [](IF_KrxProg &k) { return k.set_direct_groups(250); }, 0, 1, 5206, 2, 5206,
        B({0xFA, 0x00}));
    row("direct groups unchanged", 0, none, [](IF_KrxProg &k) { return k.set_direct_groups(300); }, -1);
    row("low-sensitivity group", 0, none, [](IF_KrxProg &k) { return k.set_low_sens_group(0x0102); }, 0, 1, 5202,
        2, 5202, B({0x02, 0x01, 0x00, 0x00}));
    row("high-sensitivity group", 0, none, [](IF_KrxProg &k) { return k.set_high_sens_group(1599); }, 0, 1, 5204,
        2, 5202, B({0x00, 0x00, 0x3F, 0x06}));
    row("walk-test point keeps bits 5-7", 0, none,
        [](IF_KrxProg &k) { return k.set_walk_test_point({63, 5, 9, 158}); }, 0, 1, 5188, 3, 5188,
        B({0x7F, 0x33, 0x9E}));
    row("walk-test point masks its values", 0, [](IF_KrxProg &k) { k.image()[5189] = 0xFF; },
        [](IF_KrxProg &k) { return k.set_walk_test_point({0xFF, 0xFB, 0xF0, 0}); }, 0, 1, 5188, 3, 5188,
        B({0xFF, 0xE0, 0x00}));
    // An all-zero point equals the default although the stored middle byte is 0x20, so the
    // comparison must leave bits 5-7 out.
    row("walk-test point unchanged", 0, none, [](IF_KrxProg &k) { return k.set_walk_test_point({}); }, -1);
}

void TstKrxProg::setters()
{
    QFETCH(int, model);
    QFETCH(Op, setup);
    QFETCH(Action, action);
    QFETCH(int, result);
    QFETCH(uint, kind);
    QFETCH(uint, offset);
    QFETCH(uint, length);
    QFETCH(int, at);
    QFETCH(QByteArray, bytes);

    Record r(model);
    if (setup)
        setup(r.krx());
    // Removes the events of set_default and of the setup, so that the count below belongs to the
    // action alone.
    r.block.events.clear();
    r.block.unlock(); // clears the dirty mark of the setup
    const QByteArray before = r.image();

    // The answer is checked before the image, since a refusal and a change need different checks
    // afterwards.
    QCOMPARE(int(action(r.krx())), result);

    const QByteArray after = r.image();
    // Refused or unchanged: besides the equal image, the block must not be marked dirty, as that
    // would announce a change that never happened.
    if (kind == 0) {
        QCOMPARE(r.block.events.size(), size_t(0));
        QVERIFY2(after == before, qPrintable(diffText(after, before)));
        QVERIFY(!r.block.is_dirty());
    } else {
        QCOMPARE(r.block.events.size(), size_t(1));
        const ChangeEvent &e = r.block.events[0];
        QCOMPARE(e.kind, kind);
        QCOMPARE(e.dataType, uint8_t(2));
        QCOMPARE(e.offset, offset);
        QCOMPARE(e.length, length);
        // A report without a changed byte would be false, so at least one byte has to differ.
        QVERIFY(after != before);
        // Changed bytes must lie within the reported range. The range may be wider than the
        // change, as with a CPU record reported whole for one new LIB.
        for (int i = 0; i < LEN; ++i)
            if (after[i] != before[i])
                QVERIFY2(uint(i) >= offset && uint(i) < offset + length, qPrintable(QString::number(i)));
        QVERIFY(r.block.is_dirty());
    }
    // Refusal rows leave the bytes empty, since the image comparison already covers them. Hex text
    // makes a failure readable.
    if (!bytes.isEmpty())
        QCOMPARE(after.mid(at, bytes.size()).toHex(' '), bytes.toHex(' '));
}

void TstKrxProg::getters_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<Op>("setup");
    QTest::addColumn<Action>("getter");
    QTest::addColumn<qint64>("expected");

    auto row = [](const char *name, int model, Op setup, Action getter, qint64 expected) {
        QTest::newRow(name) << model << setup << getter << expected;
    };
    const Op none;
    const Op network = [](IF_KrxProg &k) { k.set_canloop_enable(true); };
    const Op apollo = [](IF_KrxProg &k) { k.set_brand(4); };

    // Zone points: 50 on platform 2 only; one model per family 0 to 8.
    const int familyModels[] = {0, 11, 15, 1, 2, 3, 4, 5, 6};
    const qint64 zonePoints[] = {32, 32, 32, 32, 32, 32, 32, 50, 50};
    // The index is the family and the array gives one model belonging to it, so family 7 is tested
    // through model 5.
    for (int f = 0; f < 9; ++f)
        row(qPrintable(QStringLiteral("zone points, family %1").arg(f)), familyModels[f], none,
            [](IF_KrxProg &k) { return k.get_max_zone_points(); }, zonePoints[f]);
    row("zone points 2, family 8", 6, none, [](IF_KrxProg &k) { return k.get_max_zone_points_2(); }, 50);

    row("last zone, stand-alone family 0", 0, none, [](IF_KrxProg &k) { return k.get_last_zone(); }, 500);
    row("last zone, network family 0", 0, network, [](IF_KrxProg &k) { return k.get_last_zone(); }, 2000);
    row("max CPUs, stand-alone family 0", 0, none, [](IF_KrxProg &k) { return k.get_max_cpus(); }, 1);
    row("max CPUs, network family 0", 0, network, [](IF_KrxProg &k) { return k.get_max_cpus(); }, 32);
    row("max CPUs, network family 2", 15, network, [](IF_KrxProg &k) { return k.get_max_cpus(); }, 1);
    // The byte is written by hand because set_canloop_enable refuses this family. Even when set,
    // it must not make a family 3 panel networked.
    row("network byte on family 3", 1, [](IF_KrxProg &k) { k.image()[5245] = 1; },
        [](IF_KrxProg &k) { return k.is_network(); }, 0);
    row("max groups, network family 8", 6, network, [](IF_KrxProg &k) { return k.get_max_groups(); }, 1600);

    row("password level 1", 0, none, [](IF_KrxProg &k) { return k.get_password(1); }, 0);
    row("password level 4", 0, none, [](IF_KrxProg &k) { return k.get_password(4); }, 47196);
    row("password level 5", 0, none, [](IF_KrxProg &k) { return k.get_password(5); }, 0);
    row("siren sound", 0, none, [](IF_KrxProg &k) { return k.get_siren_sound(); }, 0);
    // Each stored byte is one more than the value returned: 4 at 5223 gives 3 in the low byte and
    // 3 at 5224 gives 2 in the high byte. A default of 1 therefore reads as sound 0.
    row("evacuation sound", 0,
        [](IF_KrxProg &k) {
            k.image()[5223] = 4;
            k.image()[5224] = 3;
        },
        [](IF_KrxProg &k) { return k.get_evac_sound(); }, 0x0203);
    row("direct groups", 0, none, [](IF_KrxProg &k) { return k.get_direct_groups(); }, 300);
    namespace field = KRData::krx::field;
    row("general time 5", 0, none, [](IF_KrxProg &k) { return k.get_field(field::time(5)); }, 216);
    row("general word 3", 0, [](IF_KrxProg &k) { k.image()[5198] = 0x34, k.image()[5199] = 0x12; },
        [](IF_KrxProg &k) { return k.get_field(field::word(3)); }, 0x1234);
    row("walk-test mode", 0, [](IF_KrxProg &k) { k.image()[5176] = 0xC2; },
        [](IF_KrxProg &k) { return k.get_field(field::WALK_TEST_MODE); }, 3);
    row("function relay 2", 0, [](IF_KrxProg &k) { k.image()[5243] = 0x62; },
        [](IF_KrxProg &k) { return k.get_field(field::RELAY_FU2); }, 6);
    row("parity", 0, [](IF_KrxProg &k) { k.image()[5238] = 0x05; },
        [](IF_KrxProg &k) { return k.get_field(field::PRINTER_PARITY); }, 2);
    row("arch disable", 0, [](IF_KrxProg &k) { k.image()[5176] |= 0x04; },
        [](IF_KrxProg &k) { return k.get_arch_disable(); }, 1);
    row("SIB of CPU 0", 0, [](IF_KrxProg &k) { k.image()[4 + 52] |= 0x02; },
        [](IF_KrxProg &k) { return k.is_sib_enabled(); }, 1);

    // Brand 4 answers Apollo for every valid line, installed or not.
    row("Apollo, CPU 0 line 0", 6, apollo, [](IF_KrxProg &k) { return k.get_cpu_line_prot(0, 0); }, 2);
    // CPU 63 is not installed here; the range of CPU and line is still checked first, as the next
    // two rows show.
    row("Apollo, CPU 63 line 7", 6, apollo, [](IF_KrxProg &k) { return k.get_cpu_line_prot(63, 7); }, 2);
    row("Apollo, CPU 64", 6, apollo, [](IF_KrxProg &k) { return k.get_cpu_line_prot(64, 0); }, -1);
    row("Apollo, line 8", 6, apollo, [](IF_KrxProg &k) { return k.get_cpu_line_prot(0, 8); }, -1);
    row("ZEFA line, family 8", 6, none, [](IF_KrxProg &k) { return k.get_cpu_line_prot(0, 1); }, 1);
    row("ADV line, family 0", 0, none, [](IF_KrxProg &k) { return k.get_cpu_line_prot(0, 1); }, 0);
    // The protocol has two bits, and 3 names no protocol. Adding 0x18 sets both bits of side 0,
    // which reads as -1 like an index out of range.
    row("stored 3 is not set", 0, [](IF_KrxProg &k) { k.image()[4] |= 0x18; },
        [](IF_KrxProg &k) { return k.get_cpu_ll_prot(0, 0, 0); }, -1);
    row("side 1, one line per LIB", 1, none, [](IF_KrxProg &k) { return k.get_cpu_ll_prot(0, 0, 1); }, -1);
    row("side 1, two lines per LIB", 0, none, [](IF_KrxProg &k) { return k.get_cpu_ll_prot(0, 0, 1); }, 0);
    row("LIB 4 protocol", 0, none, [](IF_KrxProg &k) { return k.get_cpu_ll_prot(0, 4, 0); }, -1);
    row("closed loop, platform 2", 10, none, [](IF_KrxProg &k) { return k.get_cpu_line_style(0, 1); }, 1);
    row("open line, platform 0", 0, none, [](IF_KrxProg &k) { return k.get_cpu_line_style(0, 1); }, 0);
    // Style getters mark an invalid line, LIB or CPU with 255, whereas the protocol getters use
    // -1.
    row("style of line 8", 0, none, [](IF_KrxProg &k) { return k.get_cpu_line_style(0, 8); }, 255);
    row("style of LIB 4", 0, none, [](IF_KrxProg &k) { return k.get_cpu_ll_style(0, 4, 0); }, 255);
    row("style of CPU 64", 0, none, [](IF_KrxProg &k) { return k.get_cpu_ll_style(64, 0, 0); }, 255);

    // Packed LIB counts.
    row("family LIBs, family 0", 0, none, [](IF_KrxProg &k) { return k.get_family_ll_max(); }, 4);
    // Counts are limited at several levels, which these rows separate: the family, the board of
    // one CPU and the whole plant. The get_last_ calls return an index, one less than the count.
    row("family LIBs, family 3", 1, none, [](IF_KrxProg &k) { return k.get_family_ll_max(); }, 1);
    row("last LIB of board 1", 0, none, [](IF_KrxProg &k) { return k.get_cpu_last_ll(0); }, 3);
    row("last LIB of board 2", 1, none, [](IF_KrxProg &k) { return k.get_cpu_last_ll(0); }, 0);
    row("LIBs of undefined board", 0, none, [](IF_KrxProg &k) { return k.get_board_ll_min(0); }, 1);
    row("min LIBs of board 8", 0, none, [](IF_KrxProg &k) { return k.get_board_ll_min(8); }, 2);
    row("plant LIBs, network family 8", 6, network, [](IF_KrxProg &k) { return k.get_max_plant_ll(); }, 64);
    row("last plant LIB, network family 8", 6, network, [](IF_KrxProg &k) { return k.get_last_plant_ll(); }, 63);
    row("plant LIBs, family 8 stand-alone", 6, none, [](IF_KrxProg &k) { return k.get_max_plant_ll(); }, 4);
    row("last line of CPU 64", 0, none, [](IF_KrxProg &k) { return k.get_cpu_last_line(64); }, -1);
    row("last line of board 1", 0, none, [](IF_KrxProg &k) { return k.get_cpu_last_line(0); }, 7);

    row("LIB 0 installed", 0, none, [](IF_KrxProg &k) { return k.get_cpu_ll_installed(0, 0); }, 1);
    row("LIB 1 not installed", 0, none, [](IF_KrxProg &k) { return k.get_cpu_ll_installed(0, 1); }, 0);
    // Sets the installed bit of LIB 2 by hand on a board that ends at LIB 1. The stored bit alone
    // is not enough; the board must have the LIB and, in the next row, the CPU must be installed.
    row("LIB beyond board 9", 11, [](IF_KrxProg &k) { k.image()[4 + 10] |= 0x01; },
        [](IF_KrxProg &k) { return k.get_cpu_ll_installed(0, 2); }, 0);
    row("LIB of uninstalled CPU", 0, [](IF_KrxProg &k) { k.image()[4 + 61] |= 0x01; },
        [](IF_KrxProg &k) { return k.get_cpu_ll_installed(1, 0); }, 0);
    row("line 3 installed", 0, [](IF_KrxProg &k) { k.set_cpu_ll_num(0, 2); },
        [](IF_KrxProg &k) { return k.get_cpu_line_installed(0, 3); }, 1);

    // Network with CPU 0 on 4 LIBs and CPU 3 on 2.
    const Op twoCpus = [](IF_KrxProg &k) {
        // The network has to come first, because stand-alone the 4 LIBs of CPU 0 already use up
        // the plant.
        k.set_canloop_enable(true);
        k.set_cpu_ll_num(0, 4);
        k.set_cpu_installed(3, true);
        k.set_cpu_ll_num(3, 2);
    };
    row("installed CPUs", 0, twoCpus, [](IF_KrxProg &k) { return k.count_installed_cpus(); }, 2);
    // The answer is an index, so the gap at CPUs 1 and 2 does not matter.
    row("highest installed CPU", 0, twoCpus, [](IF_KrxProg &k) { return k.get_highest_installed_cpu(); }, 3);
    row("installed LIBs", 0, twoCpus, [](IF_KrxProg &k) { return k.get_installed_ll(); }, 6);
    row("installed lines", 0, twoCpus, [](IF_KrxProg &k) { return k.get_installed_lines(); }, 12);
    row("LIBs of CPU 3", 0, twoCpus, [](IF_KrxProg &k) { return k.get_cpu_ll_count(3); }, 2);
    row("lines of CPU 3", 0, twoCpus, [](IF_KrxProg &k) { return k.get_cpu_line_count(3); }, 4);

    // The fields the plant reads, from bytes written by hand.
    auto bytesAt = [](int offset, QByteArray bytes) {
        // Captures the array by value since the setup runs long after this row is built. Writing
        // to the image directly keeps the getters independent of the setters.
        return Op([offset, bytes](IF_KrxProg &k) { std::memcpy(k.image() + offset, bytes.constData(), size_t(bytes.size())); });
    };
    row("reserved word", 0, bytesAt(2, B({0x34, 0x12})), [](IF_KrxProg &k) { return k.get_reserved_word(); }, 0x1234);
    row("option flags 3", 0, bytesAt(5176, B({0x11, 0x22, 0x5A})),
        [](IF_KrxProg &k) { return k.get_option_flags(3); }, 0x5A);
    row("option flags 1", 0, bytesAt(5176, B({0x11, 0x22, 0x5A})),
        [](IF_KrxProg &k) { return k.get_option_flags(1); }, 0x11);
    // The byte after the third option byte is filled with 0x33 to show that index 4 is refused
    // rather than read from there.
    row("option flags 4", 0, bytesAt(5176, B({0x11, 0x22, 0x5A, 0x33})),
        [](IF_KrxProg &k) { return k.get_option_flags(4); }, 0);
    // CPU in bits 24-31, line 16-23, sub-address 8-15, address 0-7.
    auto walk = [](IF_KrxProg &k) {
        // Packs the four parts into one number so that they fit the single expected column.
        const KRData::WalkTestPoint p = k.get_walk_test_point();
        return qint64(p.cpu) << 24 | qint64(p.line) << 16 | qint64(p.sub) << 8 | p.address;
    };
    row("walk-test point", 0, bytesAt(5188, B({0xBF, 0xFF, 0x07})), walk, 0x3F060F07);
    row("walk-test point, line bit 2 clear", 0, bytesAt(5188, B({0x41, 0x24, 0x00})), walk, 0x01010200);
    // Returns the stored byte as it is, not reduced to 0 or 1.
    row("repeater stored as 2", 0, bytesAt(4880 + 66, B({2})), [](IF_KrxProg &k) { return k.get_repeater_present(2); },
        2);
    row("repeater 8", 0, none, [](IF_KrxProg &k) { return k.get_repeater_present(8); }, 0);
    row("SIB address", 0, bytesAt(5225, B({9})), [](IF_KrxProg &k) { return k.get_sib_address(); }, 9);
    row("CPU 5 flags", 0, bytesAt(4 + 61 * 5 + 52, B({0xAB})), [](IF_KrxProg &k) { return k.get_cpu_flags(5); },
        0xAB);
    row("CPU 64 flags", 0, none, [](IF_KrxProg &k) { return k.get_cpu_flags(64); }, 0);
    // Installed in bit 0, closed sides in bits 1-2, protocols in bits 3-4 and 5-6.
    auto llSettings = [](uint32_t cpu, uint32_t ll) {
        // Packs the decoded settings back to their stored positions. Bit 7 has no place in the
        // settings, so 0xCB comes back as 0x4B.
        return Action([cpu, ll](IF_KrxProg &k) {
            const KRData::LlSettings s = k.get_ll_settings(cpu, ll);
            return qint64(s.installed) | s.closed[0] << 1 | s.closed[1] << 2 | s.protocol[0] << 3 | s.protocol[1] << 5;
        });
    };
    row("LIB 3 of CPU 1", 0, bytesAt(80, B({0xCB})), llSettings(1, 3), 0x4B);
    // 0x76 has protocol 3 on side 1. This getter passes the raw two bits on, where get_cpu_ll_prot
    // would answer -1.
    row("LIB 2 of CPU 63", 0, bytesAt(4 + 61 * 63 + 10, B({0x76})), llSettings(63, 2), 0x76);
    row("LIB 4", 0, none, llSettings(0, 4), 0);
    row("LIB of CPU 64", 0, none, llSettings(64, 0), 0);
}

void TstKrxProg::getters()
{
    QFETCH(int, model);
    QFETCH(Op, setup);
    QFETCH(Action, getter);
    QFETCH(qint64, expected);

    Record r(model);
    if (setup)
        setup(r.krx());
    QCOMPARE(getter(r.krx()), expected);
}

void TstKrxProg::llCountOnBoard_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<Op>("setup");
    QTest::addColumn<int>("cpu");
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("expected");

    const Op none;
    const auto libs = [](int count) { return Op([count](IF_KrxProg &k) { k.set_cpu_ll_num(0, count); }); };
    // Stand-alone (4 LIBs at most) with CPU 0 on 1 LIB and CPU 1, installed while networked, on 3.
    const Op full = [](IF_KrxProg &k) {
        // CPU 1 gets its LIBs while networked. Back in stand-alone mode 1 + 3 LIBs fill the limit
        // of 4, so the second LIB that board 8 needs would be the fifth.
        k.set_canloop_enable(true);
        k.set_cpu_installed(1, true);
        k.set_cpu_ll_num(1, 3);
        k.set_canloop_enable(false);
    };
    QTest::newRow("same board keeps 4 LIBs") << 0 << libs(4) << 0 << 1 << 4;
    QTest::newRow("board 7 cuts 4 LIBs to 1") << 0 << libs(4) << 0 << 7 << 1;
    QTest::newRow("board 8 raises 1 LIB to 2") << 0 << none << 0 << 8 << 2;
    QTest::newRow("board 8 keeps 3 LIBs") << 0 << libs(3) << 0 << 8 << 3;
    QTest::newRow("board 8 over the plant's LIBs keeps 1") << 0 << full << 0 << 8 << 1;
    QTest::newRow("uninstalled CPU") << 0 << Op([](IF_KrxProg &k) { k.set_canloop_enable(true); }) << 1 << 8 << 0;
    QTest::newRow("CPU 64") << 0 << none << 64 << 8 << 0;
}

// What a board would leave is what set_cpu_type leaves, and asking changes no byte.
void TstKrxProg::llCountOnBoard()
{
    QFETCH(int, model);
    QFETCH(Op, setup);
    QFETCH(int, cpu);
    QFETCH(int, board);
    QFETCH(int, expected);

    Record r(model);
    if (setup)
        setup(r.krx());
    const QByteArray before = r.image();
    // The setup may have raised events, so the number before the question is kept and compared
    // rather than expecting none.
    const size_t events = r.block.events.size();
    QCOMPARE(int(r.krx().get_cpu_ll_count_on_board(cpu, board)), expected);
    QVERIFY2(r.image() == before, qPrintable(diffText(r.image(), before)));
    QCOMPARE(r.block.events.size(), events);
    // The answer is not checked, since some rows keep the board or name an invalid CPU. What
    // counts is that the LIB count afterwards equals the forecast.
    r.krx().set_cpu_type(cpu, board);
    QCOMPARE(int(r.krx().get_cpu_ll_count(uint32_t(cpu))), expected);
}

void TstKrxProg::texts()
{
    Record r(0);
    IF_KrxProg &k = r.krx();
    // Fills the whole field so that no zero byte in the image ends the text; the reader must stop
    // after 32 characters by itself.
    std::memset(r.img() + 5144, 'D', 32);
    nameCpu(k, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    std::memcpy(r.img() + 4880 + 33 * 7 + 1, "REP8", 4);

    // Larger than a full text with terminator, and filled with x so that the bytes a call leaves
    // alone can be told apart.
    char buf[40];
    std::memset(buf, 'x', sizeof buf);
    k.get_description(buf);
    // QByteArray(buf) reads up to the first zero, so this also proves that get_description puts a
    // terminator after 32 characters.
    QCOMPARE(QByteArray(buf), QByteArray(32, 'D'));
    QCOMPARE(QByteArray(k.get_description().get()), QByteArray(32, 'D'));

    // A full name is copied without a terminator.
    std::memset(buf, 'x', sizeof buf);
    QCOMPARE(k.get_cpu_name(0, buf), 0);
    // Compares 33 bytes: the x at the end shows that get_cpu_name wrote nothing behind the 32
    // characters. A caller has to provide the terminator for a full name.
    QCOMPARE(QByteArray(buf, 33), QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345x"));
    QCOMPARE(QByteArray(k.get_cpu_name(0).get()), QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"));

    // Stand-alone: CPU 1 lies above the last CPU.
    nameCpu(k, 1, "SECOND");
    std::memset(buf, 'x', sizeof buf);
    // On refusal the buffer is emptied by a zero in its first byte, so a caller that ignores the
    // answer sees no stale text.
    QCOMPARE(k.get_cpu_name(1, buf), 1013);
    QCOMPARE(buf[0], '\0');
    QCOMPARE(QByteArray(k.get_cpu_name(1).get()), QByteArray());

    QCOMPARE(k.is_repeater_enabled(7), uint8_t(0));
    r.img()[4880 + 33 * 7] = 1;
    QCOMPARE(k.is_repeater_enabled(7), uint8_t(1));
    QCOMPARE(k.is_repeater_enabled(8), uint8_t(0));
    std::memset(buf, 'x', sizeof buf);
    QCOMPARE(k.get_repeater_name(7, buf), 0);
    QCOMPARE(QByteArray(buf), QByteArray("REP8"));
    QCOMPARE(k.get_repeater_name(8, buf), 1013);
    QCOMPARE(buf[0], '\0');
    QCOMPARE(QByteArray(k.get_repeater_name(8).get()), QByteArray());
}

// Names of every CPU record, whatever the network; the gateway and supervisor block as stored.
void TstKrxProg::recordNamesAndBlocks()
{
    Record r(0);
    IF_KrxProg &k = r.krx();
    // CPU 40 lies beyond what a stand-alone plant allows, where get_cpu_name would refuse; the
    // record name is readable all the same.
    std::memcpy(r.img() + 4 + 61 * 40 + 20, "FAR WING", 8);
    std::memset(r.img() + 4 + 61 * 63 + 20, 'Z', 32);
    QCOMPARE(k.get_cpu_record_name(40), std::string("FAR WING"));
    QCOMPARE(k.get_cpu_record_name(63), std::string(32, 'Z'));
    QCOMPARE(k.get_cpu_record_name(64), std::string());

    for (int i = 0; i < 54; ++i)
        r.img()[3908 + i] = uint8_t(0xA0 + i);
    // One guard byte on each side of the 54, so a copy that starts early or runs long overwrites
    // an 0xEE.
    uint8_t block[56];
    std::memset(block, 0xEE, sizeof block);
    k.get_gw_supervisor_block(block + 1);
    QCOMPARE(block[0], uint8_t(0xEE));
    QCOMPARE(block[1], uint8_t(0xA0));
    QCOMPARE(block[54], uint8_t(0xA0 + 53));
    QCOMPARE(block[55], uint8_t(0xEE));
}

using BlockEdit = std::function<void(uint8_t *)>;
using BlockRead = std::function<QString(const uint8_t *)>;
Q_DECLARE_METATYPE(BlockEdit)
Q_DECLARE_METATYPE(BlockRead)

// Each field of a gateway and supervisor block held apart writes its own bytes, written out by
// hand (the others keep their 0xEE), and reads them back.
void TstKrxProg::gatewayBlockFields_data()
{
    namespace gw = KRData::gw_block;
    // The editing functions work on a plain 54-byte buffer without a record, so no interface or
    // event is involved.
    QTest::addColumn<BlockEdit>("edit");
    QTest::addColumn<int>("at");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<BlockRead>("read");
    QTest::addColumn<QString>("value");

    auto net = [](const KRData::NetSettings &n) { return QString::asprintf("%08x %08x %08x", n.ip, n.netmask, n.gateway); };
    // Address, mask and gateway fill bytes 0-11, low byte first: 0x0A010203 becomes 03 02 01 0a.
    QTest::newRow("gateway board") << BlockEdit([](uint8_t *b) { gw::set_gateway_board(b, {0x0A010203, 0xFFFFFF00, 0x0A0102FE}); })
                                   << 0 << QByteArray::fromHex("030201 0a 00ffffff fe02010a")
                                   << BlockRead([net](const uint8_t *b) { return net(gw::gateway_board(b)); })
                                   << QStringLiteral("0a010203 ffffff00 0a0102fe");
    // One call writes three bytes: type 1 at 12, then the address and the rate code.
    QTest::newRow("Modbus RTU") << BlockEdit([](uint8_t *b) { gw::set_modbus_rtu(b, 5, 4); }) << 12
                                << QByteArray::fromHex("010504")
                                << BlockRead([](const uint8_t *b) {
                                       return QString::asprintf("%d %d %d", gw::type(b), gw::modbus_address(b), gw::modbus_rate(b));
                                   })
                                << QStringLiteral("1 5 4");
    // Starts at 13, the same place as the Modbus RTU address and rate, so the two share storage
    // and the type byte tells which is meant. The type itself is not written here.
    QTest::newRow("supervisor network") << BlockEdit([](uint8_t *b) { gw::set_supervisor_network(b, {0xC0A80001, 0xFFFF0000, 0}); })
                                        << 13 << QByteArray::fromHex("0100a8c0 0000ffff 00000000")
                                        << BlockRead([net](const uint8_t *b) { return net(gw::supervisor_network(b)); })
                                        << QStringLiteral("c0a80001 ffff0000 00000000");
    QTest::newRow("type") << BlockEdit([](uint8_t *b) { gw::set_type(b, 3); }) << 12 << QByteArray::fromHex("03")
                          << BlockRead([](const uint8_t *b) { return QString::number(gw::type(b)); }) << QStringLiteral("3");
}

void TstKrxProg::gatewayBlockFields()
{
    QFETCH(BlockEdit, edit);
    QFETCH(int, at);
    QFETCH(QByteArray, bytes);
    QFETCH(BlockRead, read);
    QFETCH(QString, value);

    uint8_t b[54];
    // The background is neither 0 nor a value the edits write, so a stray write of zeros is caught
    // too.
    std::memset(b, 0xEE, sizeof b);
    edit(b);
    QByteArray want(54, char(0xEE));
    want.replace(at, bytes.size(), bytes);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(b), 54).toHex(' '), want.toHex(' '));
    QCOMPARE(read(b), value);
}

void TstKrxProg::gatewaySupervisor()
{
    Record r(0);
    IF_KrxProg &k = r.krx();
    // 192.168.1.10 / 255.255.255.0 / 192.168.1.1, Modbus TCP at 10.0.0.5 / 255.0.0.0 / 10.0.0.1.
    const QByteArray block = B({0x0A, 0x01, 0xA8, 0xC0, 0x00, 0xFF, 0xFF, 0xFF, 0x01, 0x01, 0xA8, 0xC0, 2,
                                0x05, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0xFF, 0x01, 0x00, 0x00, 0x0A});
    // Fills 25 of the 54 bytes: 12 for the gateway board, the type at 12 and 12 for Modbus TCP.
    std::memcpy(r.img() + 3908, block.constData(), size_t(block.size()));
    KRData::GwSupervisor gw = k.get_gw_supervisor();
    QCOMPARE(gw.gateway_board.ip, 0xC0A8010Au);
    QCOMPARE(gw.gateway_board.netmask, 0xFFFFFF00u);
    QCOMPARE(gw.gateway_board.gateway, 0xC0A80101u);
    QCOMPARE(gw.type, uint8_t(2));
    QCOMPARE(gw.modbus_tcp.ip, 0x0A000005u);
    QCOMPARE(gw.modbus_tcp.netmask, 0xFF000000u);
    QCOMPARE(gw.modbus_tcp.gateway, 0x0A000001u);
    // The shared bytes are decoded for the stored type alone, so with type 2 the BACnet and Modbus
    // RTU parts stay zero.
    QCOMPARE(gw.bacnet.ip, 0u);
    QCOMPARE(gw.modbus_rtu.address, uint8_t(0));

    // Back into a block: the TCP bytes come out as they went in.
    uint8_t out[54];
    std::memset(out, 0, sizeof out);
    KRData::set_gw_supervisor(gw, out);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 25).toHex(' '), block.toHex(' '));

    // Modbus RTU writes its two bytes and leaves what an earlier type left.
    gw.type = KRData::SUPERVISOR_MODBUS_RTU;
    gw.modbus_rtu.address = 7;
    gw.modbus_rtu.rate_code = 4;
    KRData::set_gw_supervisor(gw, out);
    // The RTU address and rate replace 05 00 at the start of the TCP address; the other ten bytes
    // are still those of the TCP settings.
    QCOMPARE(QByteArray(reinterpret_cast<char *>(out) + 12, 13).toHex(' '),
             B({1, 7, 4, 0x00, 0x0A, 0x00, 0x00, 0x00, 0xFF, 0x01, 0x00, 0x00, 0x0A}).toHex(' '));

    // SIB values, little-endian.
    std::memcpy(r.img() + 5226, B({0x0A, 0x01, 0xA8, 0xC0, 0x00, 0xFF, 0xFF, 0xFF, 0x01, 0x01, 0xA8, 0xC0}).constData(), 12);
    const KRData::NetSettings sib = k.get_sib_network();
    QCOMPARE(sib.ip, 0xC0A8010Au);
    QCOMPARE(sib.netmask, 0xFFFFFF00u);
    QCOMPARE(sib.gateway, 0xC0A80101u);
    QCOMPARE(k.get_sib_gateway(), 0xC0A80101u);
}

void TstKrxProg::printer()
{
    Record r(0);
    SerialRec p = r.krx().get_printer();
    QCOMPARE(p.enabled, uint8_t(0));
    // The rate code comes from 5239 and is filled in even while the printer is absent.
    QCOMPARE(p.rate_code, 4u);
    r.img()[5238] = 0x05; // present, parity 2
    r.img()[5239] = 6;
    p = r.krx().get_printer();
    // Stays zero although two bytes in the image have changed.
    QCOMPARE(p.zero, uint8_t(0));
    QCOMPARE(p.enabled, uint8_t(1));
    QCOMPARE(p.parity, 2u);
    QCOMPARE(p.rate_code, 6u);
}

void TstKrxProg::offsets()
{
    // CPU records cover offsets 4 to 3907 in steps of 61, and offsets outside give -1. The pairs
    // test both sides of each border: 64 is the last byte of CPU 0, 65 the first of CPU 1.
    QCOMPARE(KRData::cpu_of_offset(3), -1);
    QCOMPARE(KRData::cpu_of_offset(4), 0);
    QCOMPARE(KRData::cpu_of_offset(64), 0);
    QCOMPARE(KRData::cpu_of_offset(65), 1);
    QCOMPARE(KRData::cpu_of_offset(3907), 63);
    QCOMPARE(KRData::cpu_of_offset(3908), -1);
    QCOMPARE(KRData::ll_of_offset(3), -1);
    QCOMPARE(KRData::ll_of_offset(8), 0);
    QCOMPARE(KRData::ll_of_offset(9), 1);
    // The LIB is counted within its CPU: offset 80 is 15 bytes into CPU 1, and 15 / 5 = 3.
    QCOMPARE(KRData::ll_of_offset(65 + 15), 3);
}

void TstKrxProg::freeOperations()
{
    Record r(0);
    uint8_t *img = r.img();
    // The free functions take the CPU's own 61 bytes and also the whole image, which holds the
    // plant-wide data such as the model and network byte.
    uint8_t *cpu1 = img + 4 + 61;
    r.krx().set_canloop_enable(true);

    QCOMPARE(KRData::set_installed_if_changed(cpu1, img, false), -1);
    QCOMPARE(KRData::set_installed_if_changed(cpu1, img, true), 0);
    // Installing alone leaves the CPU without a LIB; the fit that follows supplies the one its
    // board needs and answers -1 when repeated.
    QCOMPARE(KRData::cpu_ll_count(cpu1), uint8_t(0));
    // Fitting brings an installed CPU up to its board's minimum.
    QCOMPARE(KRData::cpu_fit_ll(cpu1, img), 0);
    QCOMPARE(KRData::cpu_ll_count(cpu1), uint8_t(1));
    QCOMPARE(KRData::cpu_fit_ll(cpu1, img), -1);
    // Board 5 needs two LIBs.
    QCOMPARE(KRData::cpu_set_board(cpu1, img, 5), 0);
    // 5 << 3 is 0x28, plus the installed bit. Unlike installing, setting the board also adjusts
    // the LIBs at once.
    QCOMPARE(cpu1[52], uint8_t(0x29));
    QCOMPARE(KRData::cpu_ll_count(cpu1), uint8_t(2));
    QCOMPARE(KRData::cpu_set_board(cpu1, img, 5), -1);
    // No event: the free operations leave reporting to the caller.
    r.block.events.clear();
    // CPU 1 is already installed. The plain function carries on and answers 0, where the variant
    // ending in _if_changed would answer -1.
    QCOMPARE(KRData::set_installed(cpu1, img, true), 0);
    QCOMPARE(r.block.events.size(), size_t(0));

    QCOMPARE(KRData::ll_get_line_prot(img + 4, img, 1), 0);
    QCOMPARE(KRData::ll_set_line_prot(img + 4, img, 0, 1, 2), 0);
    QCOMPARE(KRData::ll_get_line_prot(img + 4, img, 1), 2);
    QCOMPARE(KRData::ll_set_line_prot(img + 4, img, 0, 1, 2), -1);
    QCOMPARE(KRData::ll_set_line_prot(img + 4, img, 4, 0, 1), 1013);
    QCOMPARE(KRData::ll_get_side_style(img + 4, 4, 0), uint8_t(255));

    uint32_t pw = 0;
    QCOMPARE(KRData::get_password_raw(img, 5, &pw), 1003);
    QCOMPARE(KRData::get_password_raw(img, 3, &pw), 0);
    QCOMPARE(pw, 39506u);
    QCOMPARE(KRData::set_password_raw(img, 1, 1), 1003);
    // 255 is the default already stored, so the raw setter also recognises an unchanged value.
    QCOMPARE(KRData::set_panel_option_raw(img, 255), -1);
    QCOMPARE(KRData::set_brand(img, 0), -1);
    QCOMPARE(KRData::set_brand(img, 2), 0);
    QCOMPARE(KRData::get_brand(img), uint8_t(2));
}

// 0x2601 -> 0x2602: one protocol bit per side becomes two bits, every CPU gets board 1.
void TstKrxProg::upgrade()
{
    KRConf conf(0);
    SpyBlock block(&conf);
    // Two versions of the record on the same block, each with an image of its own and owned by
    // this test. Filling one does not disturb the other.
    std::unique_ptr<KRData::IFace> old(new_iface(&block, 0, 0x2601));
    std::unique_ptr<KRData::IFace> cur(new_iface(&block, 0, 0x2602));
    QVERIFY(old && cur);

    uint8_t *src = old->image();
    std::memset(src, 0, LEN);
    put_u16_le(src, 0x2601);
    src[4] = 0x19;                      // CPU 0 LIB 0: installed, ZEFA, ZEFA
    src[4 + 1] = 0x33;                  // LIB bytes 1-4 stay
    src[4 + 2] = 10;
    src[4 + 5] = 0x8F;                  // CPU 0 LIB 1: bit 7, styles, side 0 ZEFA, side 1 ADV
    src[4 + 52] = 0xFF;                 // CPU 0 flags
    src[4 + 61 * 63 + 15] = 0x7E;       // CPU 63 LIB 3
    src[4 + 61 * 63 + 52] = 0x05;       // CPU 63 flags
    std::memcpy(src + 4 + 20, "MAIN", 4);
    src[5245] = 1;
    src[5246] = 0;
    src[5247] = 1;

    // Starts from a copy of the source, so bytes not edited below are expected to pass through
    // unchanged, among them the name, the network byte, the model and the brand.
    QByteArray e(reinterpret_cast<const char *>(src), LEN);
    e[0] = 0x02;
    e[1] = 0x26;
    // Board 1 (1 << 3) for all 64 CPUs, installed or not; CPUs 0 and 63 are then set again because
    // they also carry low flag bits.
    for (int c = 0; c < 64; ++c)
        e[4 + 61 * c + 52] = 0x08;
    // The old protocol bits 3 and 4 become two-bit fields at 3-4 and 5-6, so 0x19 turns into 0x01
    // + 0x08 + 0x20 = 0x29.
    e[4] = 0x29;
    // Side 1 is ADV, so its old bit 4 is clear and the byte happens to look the same; bit 7 and
    // both styles are kept.
    e[4 + 5] = char(0x8F);
    // The low three flags survive, and the old upper bits give way to the board code: 0xFF becomes
    // 0x07 + 0x08.
    e[4 + 52] = 0x0F;
    // The old bits 5 and 6 are dropped before side 1 moves there: 0x7E keeps its styles (0x06) and
    // gets 0x08 + 0x20, together 0x2E.
    e[4 + 61 * 63 + 15] = 0x2E;
    e[4 + 61 * 63 + 52] = 0x0D;

    QCOMPARE(cur->copy_from(*old), 0);
    const QByteArray actual(reinterpret_cast<const char *>(cur->image()), LEN);
    QVERIFY2(actual == e, qPrintable(diffText(actual, e)));
    for (int c = 0; c < 64; ++c)
        QCOMPARE(dynamic_cast<IF_KrxProg &>(*cur).get_cpu_type(uint32_t(c)), uint8_t(1));
}

void TstKrxProg::upgradeRefusals()
{
    KRConf conf(0);
    SpyBlock block(&conf);
    std::unique_ptr<KRData::IFace> cur(new_iface(&block, 0, 0x2602));
    std::unique_ptr<KRData::IFace> v2600(new_iface(&block, 0, 0x2600));
    std::unique_ptr<KRData::IFace> v2602(new_iface(&block, 0, 0x2602));
    // Three different fill bytes, so any byte copied from a refused source would stand out in the
    // target.
    std::memset(cur->image(), 0x5A, LEN);
    std::memset(v2600->image(), 0x11, LEN);
    std::memset(v2602->image(), 0x22, LEN);

    // The upgrade takes version 0x2601 as its source. 0x2600 is refused with 1003 before the
    // target is written to.
    QCOMPARE(cur->copy_from(*v2600), 1003);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(cur->image()), LEN), QByteArray(LEN, 0x5A));
    // A source of the same version needs no upgrade and answers -1, a different answer from that
    // for a version it cannot take.
    QCOMPARE(cur->copy_from(*v2602), -1);
}

// Runs the test class with a QCoreApplication, so no display is needed. The moc include after it
// is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TstKrxProg)
#include "tst_krxprog.moc"
