// Groups: the list with its direct-group border, the group records of the image and the CSV.
#include <QtTest>

#include <QTemporaryDir>

#include "KRData/KRConf.h"
#include "csvfile.h"
#include "csvreader.h"
#include "zdgroup.h"

namespace {

// Key under which conf() returns the block of group records. blockBytes() uses it to take the
// whole block, and a test then addresses one group at kRecord * (number - 1).
constexpr uint32_t kGroupProg = 5;
constexpr int kRecord = 33;

// One token per group: D direct / R reverse, + double consent, then 'description'{formula}
// when set, and #index when the index is not its position + 1. Equal neighbours form runs.
QString groupToken(const ZDGroup &g, int position)
{
    // position is zero-based while the group's index counts from 1, so group 7 at position 6 gets
    // no #index. A token therefore also shows when a list has numbered its groups wrongly.
    QString t = QLatin1String(g.isDirect() ? "D" : "R");
    if (g.doubleConsent())
        t += QLatin1Char('+');
    // Both parts appear as soon as one is set: a description alone gives 'y'{}. The two-argument
    // arg() fills both places in one pass, so a % sign in a description cannot be taken for a
    // place marker.
    if (!g.description().isEmpty() || !g.cbe().isEmpty())
        t += QStringLiteral("'%1'{%2}").arg(g.description(), g.cbe());
    if (g.index() != position + 1)
        t += QStringLiteral("#%1").arg(g.index());
    return t;
}

// Turns a whole list into one line, so a test can compare counts, border, sensitivity roles and
// groups with a single QCOMPARE. 1600 fresh groups shrink to "1-800:D 801-1600:R".
QString groupsText(const ZDGroupsSystem &s)
{
    QStringList runs;
    int first = 0;
    // The loop goes one step past the last group so that the final run is written too. The test p
    // < s.count() must come first in the condition, as there is no group to dereference at that
    // step.
    for (int p = 0; p <= s.count(); ++p) {
        // Only tokens of at most two characters (D, D+, R, R+) are merged. A group with a
        // description, a formula or a wrong index has a longer token and is listed on its own,
        // even beside an equal one.
        if (p < s.count() && p > first && groupToken(*s.group(p), p) == groupToken(*s.group(first), first)
            && groupToken(*s.group(p), p).size() <= 2)
            continue;
        // Here p is one past the run, which is also the one-based number of its last group: first
        // = 0 and p = 800 give "1-800". At p = 0 there is no run yet and nothing is written.
        if (p > first) {
            const QString range = p - 1 == first ? QString::number(first + 1)
                                                 : QStringLiteral("%1-%2").arg(first + 1).arg(p);
            runs << range + QLatin1Char(':') + groupToken(*s.group(first), first);
        }
        first = p;
    }
    // The runs go in last because chained arg() calls search the text built so far. A description
    // holding a place marker would otherwise be filled by a later value.
    return QStringLiteral("count=%1 direct=%2 low=%3 high=%4 | %5")
        .arg(s.count())
        .arg(s.directGroupsCount())
        .arg(s.lowSensitivityGroupIndex())
        .arg(s.highSensitivityGroupIndex())
        .arg(runs.join(QLatin1Char(' ')));
}

// number is one-based, as in the formulas. QVERIFY returns from this helper only: a missing group
// marks the test as failed, but the caller still goes on to its next line.
void setGroup(ZDGroupsSystem &s, int number, const QString &description, const QString &cbe, bool doubleConsent)
{
    ZDGroup *g = s.group(number - 1);
    QVERIFY(g);
    g->setDescription(description);
    g->setCBE(cbe);
    g->setDoubleConsent(doubleConsent);
}

// 1600 groups, 300 direct with double consent; group 1 with a formula, reverse groups 301 and
// 600 with a description and double consent.
ZDGroupsSystem borderFixture(int low, int high)
{
    // The order matters. init() drops the roles and all earlier content, and setDefaults() wipes
    // descriptions and formulas, so the special groups and the two sensitivity indexes have to
    // come after both.
    ZDGroupsSystem s;
    s.init(1600);
    s.setDefaults(300);
    setGroup(s, 1, QStringLiteral("a"), QStringLiteral("(G2)"), true);
    setGroup(s, 301, QStringLiteral("y"), QString(), true);
    setGroup(s, 600, QStringLiteral("x"), QString(), true);
    s.setLowSensitivityGroupIndex(low);
    s.setHighSensitivityGroupIndex(high);
    return s;
}

// A default image whose panel-wide record holds the direct-group count.
std::unique_ptr<KRConf> imageWithDirectGroups(uint16_t directGroups)
{
    // Returns null when the model cannot be set up, so callers check the pointer with QVERIFY
    // first. The tests give the same direct count to the image and to setDefaults(), so that both
    // agree on where the border lies.
    auto conf = std::make_unique<KRConf>(0);
    if (conf->init_model(0) != 0)
        return nullptr;
    // Low byte first: 300 is 0x012C and is stored as 2C 01.
    const uint8_t bytes[2] = {uint8_t(directGroups & 0xFF), uint8_t(directGroups >> 8)};
    conf->set_data(2, bytes, 2, 5206);
    return conf;
}

// The returned array is a deep copy of the block. A snapshot taken before a call therefore stays
// as it was and can be compared with the block afterwards.
QByteArray blockBytes(KRConf &conf, uint32_t type)
{
    KRConfBlock *b = conf.conf()[type];
    return QByteArray(reinterpret_cast<const char *>(b->data()), int(b->get_length()));
}

// Diagnostic of a group reference the formula's group may not name.
const QString kGroupRange = QStringLiteral("indice gruppo fuori range");

// The log line of a formula that does not compile.
QRegularExpression cbeErrorLine(const QString &formula, const QString &diagnostic, int code)
{
    // Formula and diagnostic are escaped because formulas contain parentheses, which a pattern
    // would read as groups. The expression is anchored at both ends. The position may be any
    // number, so a test fixes the text and the code but not the column.
    return QRegularExpression(QStringLiteral("^CBE ERROR:  \"%1\" \t \"%2\" \t\\( %3 \\)\tat pos:  \\d+$")
                                  .arg(QRegularExpression::escape(formula), QRegularExpression::escape(diagnostic))
                                  .arg(code));
}

// The program name, version and creation time are constants because they go into the export, which
// is compared with stored files. Reading the clock here would make each run differ.
CsvFrame testFrame()
{
    CsvFrame frame;
    frame.programName = QStringLiteral("Tessivo Acme");
    frame.version = QStringLiteral("2.7");
    frame.createdOn = QDateTime(QDate(2026, 3, 9), QTime(7, 5));
    return frame;
}

} // namespace

// Qt Test calls the private slots in the order declared and runs a test once for each row that its
// _data slot adds. The names must keep matching, or a test runs without its rows.
class TstGroups : public QObject
{
    Q_OBJECT

private slots:
    void group();
    void initList_data();
    void initList();
    void setDefaults_data();
    void setDefaults();
    void setDirectGroupsCount_data();
    void setDirectGroupsCount();
    void directGroupsCountLosses_data();
    void directGroupsCountLosses();
    void resize_data();
    void resize();
    void clearAndCopy();
    void records();
    void recordsKeepOtherFlagBits();
    void formulaReadBack_data();
    void formulaReadBack();
    void checkCBE_data();
    void checkCBE();
    void checkAll();
    void csv_data();
    void csv();
    void csvUnwritable();
};

void TstGroups::group()
{
    ZDGroup g;
    // Position -1 stands for index 0, so the bare "R" shows that a default group has index 0, is
    // reverse and has no consent, description or formula.
    QCOMPARE(groupToken(g, -1), QStringLiteral("R"));
    QCOMPARE(g.cbeStatus(), ZDGroup::kCBEUnchecked);

    ZDGroup seven(7);
    QVERIFY(seven.setDescription(QStringLiteral("Fans")));
    QVERIFY(seven.setDoubleConsent(true));
    QVERIFY(seven.setCBE(QStringLiteral("(G8)")));
    seven.setDirect(true);
    // The status is set by hand to 0, a value other than kCBEUnchecked. Only then can the next
    // lines tell a kept status from one that was reset.
    seven.setCBEStatus(0);
    QVERIFY(seven.setCBE(QStringLiteral("(G8)")));
    QCOMPARE(seven.cbeStatus(), 0); // the same text keeps the status
    const ZDGroup copy(seven);
    QCOMPARE(groupToken(copy, 6), QStringLiteral("D+'Fans'{(G8)}"));
    QCOMPARE(copy.cbeStatus(), 0);

    // A different text makes the earlier check result stale, so the status falls back to
    // unchecked.
    QVERIFY(seven.setCBE(QStringLiteral("(G9)")));
    QCOMPARE(seven.cbeStatus(), ZDGroup::kCBEUnchecked);
    // clear() resets the content but keeps the index: at position 6 the token has no #, so the
    // group is still number 7.
    seven.clear();
    QCOMPARE(groupToken(seven, 6), QStringLiteral("R"));
    QCOMPARE(seven.cbeStatus(), ZDGroup::kCBEUnchecked);
}

void TstGroups::initList_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    // init() makes the first half of the groups direct, rounded down: 401 / 2 gives 200, and a
    // single group is reverse. Unlike setDefaults(), it gives the direct groups no double consent,
    // hence D and not D+.
    QTest::newRow("1600") << 1600 << "count=1600 direct=800 low=-1 high=-1 | 1-800:D 801-1600:R";
    QTest::newRow("401") << 401 << "count=401 direct=200 low=-1 high=-1 | 1-200:D 201-401:R";
    QTest::newRow("1") << 1 << "count=1 direct=0 low=-1 high=-1 | 1:R";
    QTest::newRow("0") << 0 << "count=0 direct=0 low=-1 high=-1 | ";
}

// A fresh list whatever the list held before.
void TstGroups::initList()
{
    QFETCH(int, count);
    QFETCH(QString, expected);
    ZDGroupsSystem s = borderFixture(5, 900);
    // One status is made different from the initial one, so that the loop below can show that
    // init() resets it.
    s.group(0)->setCBEStatus(0);
    s.init(count);
    QCOMPARE(groupsText(s), expected);
    for (int p = 0; p < s.count(); ++p)
        QCOMPARE(s.group(p)->cbeStatus(), ZDGroup::kCBEUnchecked);
}

void TstGroups::setDefaults_data()
{
    QTest::addColumn<int>("groups");
    QTest::addColumn<unsigned>("n");
    QTest::addColumn<QString>("expected");
    // A count of 0, or one equal to the number of groups, is replaced by half the groups. 1599 of
    // 1600 is still used as given, leaving one reverse group. The half is taken from the current
    // size, so after a resize to 400 it is 200.
    QTest::newRow("0 on 1600") << 1600 << 0u << "count=1600 direct=800 low=5 high=900 | 1-800:D+ 801-1600:R";
    QTest::newRow("300") << 1600 << 300u << "count=1600 direct=300 low=5 high=900 | 1-300:D+ 301-1600:R";
    QTest::newRow("all groups") << 1600 << 1600u << "count=1600 direct=800 low=5 high=900 | 1-800:D+ 801-1600:R";
    QTest::newRow("one less than all") << 1600 << 1599u
                                       << "count=1600 direct=1599 low=5 high=900 | 1-1599:D+ 1600:R";
    QTest::newRow("400 groups") << 400 << 0u << "count=400 direct=200 low=5 high=900 | 1-200:D+ 201-400:R";
}

void TstGroups::setDefaults()
{
    QFETCH(int, groups);
    QFETCH(unsigned, n);
    QFETCH(QString, expected);
    ZDGroupsSystem s = borderFixture(5, 900);
    s.resize(groups);
    // resize() drops a role that lies beyond the new end, so both are set again here. The setter
    // accepts 900 even with 400 groups, and setDefaults() leaves it alone, which is what the last
    // row expects.
    s.setLowSensitivityGroupIndex(5);
    s.setHighSensitivityGroupIndex(900);
    s.setDefaults(n);
    QCOMPARE(groupsText(s), expected);
}

void TstGroups::setDirectGroupsCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QString>("expected");

    const QString unchanged = QStringLiteral("count=1600 direct=300 low=50 high=400 | 1:D+'a'{(G2)} 2-300:D+ "
                                             "301:R+'y'{} 302-599:R 600:R+'x'{} 601-1600:R");
    // Groups 301 to 500 become direct: they gain consent, and 301 loses its description. Group 600
    // stays reverse, keeps its description and loses its consent. The low role on 400 now falls on
    // a direct group and is dropped, while 501 lies past the border and stays.
    QTest::newRow("grow to 500") << 500 << 400 << 501
                                 << "count=1600 direct=500 low=-1 high=501 | 1:D+'a'{(G2)} 2-500:D+ 501-599:R "
                                    "600:R'x'{} 601-1600:R";
    // The high role on 100 survives because that is the border's own group, while 50 lies below it
    // and is dropped. Group 301 is reverse before and after, so it keeps its description but loses
    // its consent.
    QTest::newRow("shrink to 100") << 100 << 50 << 100
                                   << "count=1600 direct=100 low=-1 high=100 | 1:D+'a'{(G2)} 2-100:D+ 101-300:R "
                                      "301:R'y'{} 302-599:R 600:R'x'{} 601-1600:R";
    QTest::newRow("every group") << 1600 << 50 << 1600
                                 << "count=1600 direct=1600 low=-1 high=1600 | 1:D+'a'{(G2)} 2-1600:D+";
    // With no direct group left, no role lies below the border, so 50 and 400 both stay. Group 1
    // changes kind and loses its description and formula.
    QTest::newRow("none") << 0 << 50 << 400
                          << "count=1600 direct=0 low=50 high=400 | 1-300:R 301:R'y'{} 302-599:R 600:R'x'{} 601-1600:R";
    // A count that equals the present one or lies outside 0 to 1600 leaves the list untouched.
    // This shows in groups 301 and 600, which keep the consent that a real move would take.
    QTest::newRow("same count") << 300 << 50 << 400 << unchanged;
    QTest::newRow("above the groups") << 1601 << 50 << 400 << unchanged;
    QTest::newRow("negative") << -1 << 50 << 400 << unchanged;
}

void TstGroups::setDirectGroupsCount()
{
    QFETCH(int, count);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QString, expected);
    ZDGroupsSystem s = borderFixture(low, high);
    s.setDirectGroupsCount(count);
    QCOMPARE(groupsText(s), expected);
}

// What a new border takes, on the fixture of setDirectGroupsCount: the formula of a group that
// changes kind, the double consent of a reverse group past the lower border (a group made direct
// keeps it, and a direct group's is no loss: each direct group gets it) and a sensitivity role
// dropped; nothing where the border does not move.
void TstGroups::directGroupsCountLosses_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QString>("expected");
    // Entries are expected in ascending group number. Group 301 is absent here because it becomes
    // direct and so keeps its consent, while 600 stays reverse and loses it.
    QTest::newRow("grow to 500") << 500 << 400 << 501 << "400 low; 600 consent";
    QTest::newRow("shrink to 100") << 100 << 50 << 100 << "50 low; 301 consent; 600 consent";
    QTest::newRow("every group") << 1600 << 50 << 1600 << "50 low";
    QTest::newRow("none") << 0 << 50 << 400 << "1 formula; 301 consent; 600 consent";
    // The border's own group keeps a sensitivity role (setDirectGroupsCount drops those below it).
    QTest::newRow("grow to 301, high group 301 keeps its role") << 301 << -1 << 301 << "600 consent";
    QTest::newRow("same count") << 300 << 50 << 400 << "";
    QTest::newRow("above the groups") << 1601 << 50 << 400 << "";
}

void TstGroups::directGroupsCountLosses()
{
    QFETCH(int, count);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QString, expected);
    const ZDGroupsSystem s = borderFixture(low, high);
    const QString before = groupsText(s);
    QStringList losses;
    for (const ZDGroupsSystem::Loss &loss : s.directGroupsCountLosses(count)) {
        QStringList what;
        if (loss.formula)
            what << QStringLiteral("formula");
        if (loss.doubleConsent)
            what << QStringLiteral("consent");
        if (loss.lowSensitivity)
            what << QStringLiteral("low");
        if (loss.highSensitivity)
            what << QStringLiteral("high");
        losses << QStringLiteral("%1 %2").arg(loss.index).arg(what.join(QLatin1Char(' ')));
    }
    QCOMPARE(losses.join(QStringLiteral("; ")), expected);
    // The query must only predict: comparing the text before and after shows that asking for the
    // losses did not move the border or change a group.
    QCOMPARE(groupsText(s), before);
}

void TstGroups::resize_data()
{
    QTest::addColumn<int>("initial");
    QTest::addColumn<unsigned>("defaults"); // setDefaults after init, 0 for none
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    // init(1600) makes 800 groups direct, and the cut to 400 limits that number to 400. The low
    // role on 300 still exists and stays, while the high role on 1200 lies past the end and
    // becomes -1.
    QTest::newRow("1600 to 400") << 1600 << 0u << 400 << "count=400 direct=400 low=300 high=-1 | 1-400:D";
    // Growing keeps the border at 300 and adds reverse groups without consent. The high role was
    // set to 401, one past the old end, and is a real group after the growth.
    QTest::newRow("400 to 1600") << 400 << 300u << 1600
                                 << "count=1600 direct=300 low=300 high=401 | 1-300:D+ 301-1600:R";
    QTest::newRow("to 0") << 400 << 0u << 0 << "count=0 direct=0 low=-1 high=-1 | ";
    QTest::newRow("same") << 10 << 0u << 10 << "count=10 direct=5 low=-1 high=-1 | 1-5:D 6-10:R";
    QTest::newRow("negative count") << 0 << 0u << -5 << "count=0 direct=0 low=-1 high=-1 | ";
}

void TstGroups::resize()
{
    QFETCH(int, initial);
    QFETCH(unsigned, defaults);
    QFETCH(int, count);
    QFETCH(QString, expected);
    ZDGroupsSystem s;
    s.init(initial);
    if (defaults)
        s.setDefaults(defaults);
    // The small lists skip this, so their expected roles remain -1.
    if (initial >= 300) {
        s.setLowSensitivityGroupIndex(300);
        s.setHighSensitivityGroupIndex(initial == 1600 ? 1200 : 401);
    }
    s.resize(count);
    QCOMPARE(groupsText(s), expected);
}

void TstGroups::clearAndCopy()
{
    ZDGroupsSystem s = borderFixture(50, 400);
    ZDGroupsSystem copy(s);
    copy.group(0)->setDescription(QStringLiteral("changed"));
    QCOMPARE(s.group(0)->description(), QStringLiteral("a"));
    // The descriptions now differ, so only the part before the bar is compared: count, border and
    // the two roles.
    QCOMPARE(groupsText(copy).section(QLatin1Char('|'), 0, 0), groupsText(s).section(QLatin1Char('|'), 0, 0));

    // A cleared list has -1 as its direct count, meaning no border was set, whereas init(0) gives
    // 0. A newly constructed list starts the same way, and resize() alone leaves the -1 and adds
    // reverse groups.
    s.clear();
    QCOMPARE(groupsText(s), QStringLiteral("count=0 direct=-1 low=-1 high=-1 | "));
    QVERIFY(!s.group(0));

    ZDGroupsSystem fresh;
    QCOMPARE(groupsText(fresh), QStringLiteral("count=0 direct=-1 low=-1 high=-1 | "));
    fresh.resize(3);
    QCOMPARE(groupsText(fresh), QStringLiteral("count=3 direct=-1 low=-1 high=-1 | 1-3:R"));
}

// Records of 33 bytes at 33 * p: the compiled formula from byte 0, double consent in bit 0 of
// byte 32. The reset block holds F0 (empty formula) and double consent in every record.
void TstGroups::records()
{
    auto conf = imageWithDirectGroups(300);
    QVERIFY(conf);
    QByteArray expected;
    for (int p = 0; p < 1600; ++p)
        expected += QByteArray(1, char(0xF0)) + QByteArray(31, '\0') + QByteArray(1, '\1');
    QCOMPARE(blockBytes(*conf, kGroupProg), expected);

    ZDGroupsSystem s;
    s.init(1600);
    s.setDefaults(300);
    // One group more than the image has records for. Its formula and consent must not reach the
    // block, which is compared whole and so also by its length of 1600 * 33 = 52800 bytes.
    s.resize(1601);
    setGroup(s, 5, QString(), QStringLiteral("(G6)"), true);       // direct form
    setGroup(s, 6, QString(), QStringLiteral("AND(G7 G8)"), true); // logic form on a direct group
    setGroup(s, 7, QString(), QStringLiteral("(G3)"), true);       // a direct group names an earlier group
    setGroup(s, 400, QString(), QStringLiteral("AND(G1 G2)"), false);
    setGroup(s, 401, QString(), QString(), true);
    setGroup(s, 1600, QString(), QStringLiteral("(G1500)"), false);
    setGroup(s, 1601, QString(), QStringLiteral("(G1)"), true);     // beyond the block
    // Group 7 fails to compile and its expected record stays at the empty formula, with the
    // consent bit still set. ignoreMessage() also fails the test if the line is never logged.
    QTest::ignoreMessage(QtCriticalMsg, cbeErrorLine(QStringLiteral("(G3)"), kGroupRange, 9));

    s.writeConf(*conf);

    // Reverse groups have no consent after setDefaults(), so their flag byte goes from 1 to 0.
    // This must come before the line that sets group 401's flag again.
    for (int p = 300; p < 1600; ++p)
        expected[kRecord * p + 32] = '\0';
    // Group 5 is position 4, so its record starts at byte 132. Each replace() puts in as many
    // bytes as it takes out, otherwise all later records would shift; the rest of the formula area
    // stays zero.
    expected.replace(kRecord * 4, 5, QByteArray::fromHex("a09600a1f0"));
    expected.replace(kRecord * 5, 7, QByteArray::fromHex("a397009800a1f0"));
    expected.replace(kRecord * 399, 7, QByteArray::fromHex("a391009200a1f0"));
    expected[kRecord * 400 + 32] = '\1';
    expected.replace(kRecord * 1599, 5, QByteArray::fromHex("a09cd5a1f0"));
    QCOMPARE(blockBytes(*conf, kGroupProg), expected);
}

// A formula written into the image, read back through the CBE editor and written again: the
// same bytes, except a logic formula in parentheses, which comes back as OR (0xA0 -> 0xA2, the
// same condition). A text the editor does not take whole is kept as decoded, with one warning.
void TstGroups::formulaReadBack_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QByteArray>("again");
    QTest::addColumn<QString>("warning");

    QTest::newRow("direct group") << 5 << "(G6)" << QByteArray("a0 96 00 a1 f0") << "(G6)"
                                  << QByteArray("a0 96 00 a1 f0") << "";
    QTest::newRow("reverse group") << 400 << "AND(G1 G2)" << QByteArray("a3 91 00 92 00 a1 f0") << "AND(G1 G2)"
                                   << QByteArray("a3 91 00 92 00 a1 f0") << "";
    QTest::newRow("logic formula in parentheses") << 1600 << "(G1500)" << QByteArray("a0 9c d5 a1 f0")
                                                  << "OR(G1500)" << QByteArray("a2 9c d5 a1 f0") << "";
    QTest::newRow("blank between operators") << 401 << "OR(NOT(G1) XGRP(G2))"
                                             << QByteArray("a2 a4 91 00 a1 a5 92 00 a1 a1 f0")
                                             << "OR(NOT(G1) XGRP(G2))"
                                             << QByteArray("a2 a4 91 00 a1 a5 92 00 a1 a1 f0") << "";
    // The decoded text lacks the blank between the two operators, unlike the row above. It is kept
    // in that form and must still compile to the same bytes.
    QTest::newRow("group inside PRE kept") << 401 << "AND(NOT(G1) PRE(G2))"
                                           << QByteArray("a3 a4 91 00 a1 a9 92 00 a1 a1 f0") << "AND(NOT(G1)PRE(G2))"
                                           << QByteArray("a3 a4 91 00 a1 a9 92 00 a1 a1 f0")
                                           << "CBE formula of group 401 kept as stored, the editor does not take "
                                              "it: AND(NOT(G1)PRE(G2))";
}

void TstGroups::formulaReadBack()
{
    QFETCH(int, number);
    QFETCH(QString, formula);
    QFETCH(QByteArray, first);
    QFETCH(QString, read);
    QFETCH(QByteArray, again);
    QFETCH(QString, warning);

    // Extends the listed bytes with zeros to the 32 bytes of a record's formula area. fromHex()
    // skips the blanks between the pairs.
    auto padded = [](const QByteArray &hex) {
        const QByteArray b = QByteArray::fromHex(hex);
        return b + QByteArray(32 - b.size(), '\0');
    };
    auto conf = imageWithDirectGroups(300);
    QVERIFY(conf);
    ZDGroupsSystem s;
    s.init(1600);
    s.setDefaults(300);
    setGroup(s, number, QString(), formula, false);
    s.writeConf(*conf);
    // Taking 32 bytes leaves out the flag byte. mid() makes a copy, so record stays valid while
    // the block is written again below.
    const QByteArray record = blockBytes(*conf, kGroupProg).mid(kRecord * (number - 1), 32);
    QCOMPARE(record.toHex(' '), padded(first).toHex(' '));

    ZDGroupsSystem t;
    t.init(1600);
    t.setDefaults(300);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // A second list is used so that the formula can only come from the record. The last argument
    // tells which form to decode and has to agree with the 300 direct groups of list and image.
    t.group(number - 1)->readFormula(*conf, reinterpret_cast<const uint8_t *>(record.constData()), number <= 300);
    QCOMPARE(t.group(number - 1)->cbe(), read);
    t.writeConf(*conf);
    QCOMPARE(blockBytes(*conf, kGroupProg).mid(kRecord * (number - 1), 32).toHex(' '), padded(again).toHex(' '));
}

void TstGroups::recordsKeepOtherFlagBits()
{
    auto conf = imageWithDirectGroups(1);
    QVERIFY(conf);
    uint8_t *block = conf->conf()[kGroupProg]->data();
    // Both flag bytes start with bit 0 opposite to what the list holds. Group 1 has consent, so FE
    // becomes FF; group 2 has none, so 81 becomes 80. The other seven bits must survive.
    block[32] = 0xFE;
    block[kRecord + 32] = 0x81;
    ZDGroupsSystem s;
    s.init(2);
    s.setDefaults(1);

    s.writeConf(*conf);

    QCOMPARE(int(block[32]), 0xFF);
    QCOMPARE(int(block[kRecord + 32]), 0x80);
    QCOMPARE(int(block[0]), 0xF0);
}

void TstGroups::checkCBE_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("log"); // "code diagnostic" of the log line, empty for none
    QTest::newRow("direct group names a later one") << 5 << "(G6)" << 0 << "";
    QTest::newRow("empty") << 5 << "" << 0 << "";
    QTest::newRow("reverse group names an earlier one") << 400 << "(G10)" << 0 << "";
    // Naming group 3 from direct group 7 is refused, while group 5 may name 6 and reverse group
    // 400 may name 10. The returned value differs from the logged code: 528 goes with 9.
    QTest::newRow("direct group names an earlier one") << 7 << "(G3)" << 528 << "9 indice gruppo fuori range";
    QTest::newRow("logic text on a direct group") << 6 << "AND(G7 G8)" << 547 << "18 nessun token valido trovato";
    QTest::newRow("unknown character") << 400 << "AND(G1 #)" << 546 << "17 case non previsto";
}

// The group's own type decides the form; nothing is stored.
void TstGroups::checkCBE()
{
    QFETCH(int, number);
    QFETCH(QString, formula);
    QFETCH(int, result);
    QFETCH(QString, log);
    auto conf = imageWithDirectGroups(300);
    QVERIFY(conf);
    const QByteArray before = blockBytes(*conf, kGroupProg);
    ZDGroupsSystem s;
    s.init(1600);
    s.setDefaults(300);
    ZDGroup *g = s.group(number - 1);
    g->setCBE(formula);
    // The text up to the first blank is the code and everything after it the diagnostic, which
    // contains blanks itself: "9 indice gruppo fuori range" gives 9 and the remaining words.
    if (!log.isEmpty())
        QTest::ignoreMessage(QtCriticalMsg, cbeErrorLine(formula, log.section(QLatin1Char(' '), 1),
                                                         log.section(QLatin1Char(' '), 0, 0).toInt()));

    QCOMPARE(g->checkCBE(*conf), result);

    // Checking a single group only returns the result: the status stays unchecked and the image
    // block keeps its bytes, so the caller has to store the outcome if it wants it.
    QCOMPARE(g->cbeStatus(), ZDGroup::kCBEUnchecked);
    QCOMPARE(blockBytes(*conf, kGroupProg), before);
}

void TstGroups::checkAll()
{
    auto conf = imageWithDirectGroups(300);
    QVERIFY(conf);
    ZDGroupsSystem s;
    s.init(1600);
    s.setDefaults(300);
    setGroup(s, 1, QString(), QStringLiteral("(G2)"), true);
    setGroup(s, 2, QString(), QStringLiteral("(G1)"), true);
    setGroup(s, 900, QString(), QStringLiteral("AND(G1 #)"), false);
    QTest::ignoreMessage(QtCriticalMsg, cbeErrorLine(QStringLiteral("(G1)"), kGroupRange, 9));
    QTest::ignoreMessage(QtCriticalMsg, cbeErrorLine(QStringLiteral("AND(G1 #)"), QStringLiteral("case non previsto"),
                                                     17));
    // The list version returns how many groups failed, not an error code. Groups 2 and 900 fail;
    // group 1 names a later group and passes, as do the empty formulas.
    QCOMPARE(s.checkCBE(*conf), 2);
}

void TstGroups::csv_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QString>("golden");
    QTest::newRow("no sensitivity groups") << -1 << -1 << "groups.csv";
    QTest::newRow("sensitivity groups") << 3 << 4 << "groups_sensitivity.csv";
}

void TstGroups::csv()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QString, golden);
    ZDGroupsSystem s;
    s.init(4);
    s.setDefaults(2);
    // The comma here and the quotation marks in group 3 are characters that a CSV field must quote
    // or double.
    setGroup(s, 1, QStringLiteral("Pumps, north"), QStringLiteral("(G2)"), true);
    setGroup(s, 3, QStringLiteral("Lift \"B\""), QStringLiteral("AND(G1 G2)"), false);
    s.setLowSensitivityGroupIndex(low);
    s.setHighSensitivityGroupIndex(high);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Groups.csv"));

    QVERIFY(s.exportCSV(path, testFrame()));

    const QString expected = QString::fromUtf8(testutil::readAll(QStringLiteral(TESSIVO_ELEMENTS_GOLDEN "/") + golden));
    // Without this check a missing stored file would read as empty text and could match an empty
    // export.
    QVERIFY(!expected.isEmpty());
    // The stored text has @PATH@ where the export writes its own path, which changes with each
    // temporary directory. replace() works in place, so it is applied to a copy of the const text.
    QCOMPARE(QString::fromUtf8(testutil::readAll(path)), QString(expected).replace(QLatin1String("@PATH@"), path));
}

void TstGroups::csvUnwritable()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ZDGroupsSystem s;
    s.init(2);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CSV: cannot open"));
    // The directory "missing" is never created, so the file cannot be opened. The export has to
    // report this by returning false as well as by the warning.
    QVERIFY(!s.exportCSV(dir.filePath(QStringLiteral("missing/Groups.csv")), testFrame()));
}

// The tests need an event-loop application object but no windows, so they also run without a
// display. The moc include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TstGroups)
#include "tst_groups.moc"
