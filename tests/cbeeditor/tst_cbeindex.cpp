/*
 * These Qt Test cases pin down how index nodes of the editor take digits, report completeness and
 * errors, and check themselves against a plant. Most of them are table-driven: a data slot lists
 * rows, and the slot of the same name builds a node, types keys into it and compares the marks,
 * the text with cursor and the codes. Two kinds of limit are kept apart throughout: the index's
 * own range, and the range that its inner CBEIndex number takes from the open plant. A FakePlant
 * acts through its lifetime alone and is never passed to a node, so where it is created relative
 * to the typing decides the result.
 */
#include <QtTest>

#include <climits>

#include "cbetestutil.h"

using namespace ZDQ7;
using cbetest::FakePlant;
using cbetest::cursorText;
using cbetest::type;

namespace {

// An index as its creator makes it: the prefix token is in place.
std::unique_ptr<CBEOperator> makeIndex(const QString &kind)
{
    // An unknown kind leaves this null and null is returned, the same answer as for a prefix that
    // add() refuses.
    std::unique_ptr<CBEOperator> node;
    int prefix = CBE_TK_NONE;
    if (kind == "C") {
        node = std::make_unique<CBECPUIndex>();
        prefix = CBE_TK_C;
    } else if (kind == "L") {
        node = std::make_unique<CBELoopIndex>();
        prefix = CBE_TK_L;
    } else if (kind == "M") {
        node = std::make_unique<CBEModuleIndex>();
        prefix = CBE_TK_M;
    } else if (kind == "S") {
        node = std::make_unique<CBESensorIndex>();
        prefix = CBE_TK_S;
    } else if (kind == ".") {
        node = std::make_unique<CBESubIndex>();
        prefix = CBE_TK_DOT;
    } else if (kind == "G") {
        // Group and zone take no prefix token here: a fresh CBEGroupIndex already reads "G", and
        // typing 1, 2, 3 into it gives "G123".
        return std::make_unique<CBEGroupIndex>();
    } else if (kind == "Z") {
        return std::make_unique<CBEAreaIndex>();
    }
    // The null test comes first so that an unknown kind is never dereferenced.
    if (node && !node->add(prefix))
        return nullptr;
    return node;
}

// Reads the value through the concrete class by trying one cast after another. A class not listed
// here, CBEIndex included, gives INT_MIN, which cannot be mistaken for the -1 of an index without
// digits. A new index kind needs a branch here and one in makeIndex().
int valueOf(const CBEOperator &node)
{
    if (auto *n = dynamic_cast<const CBECPUIndex *>(&node))
        return n->getValue();
    if (auto *n = dynamic_cast<const CBELoopIndex *>(&node))
        return n->getValue();
    if (auto *n = dynamic_cast<const CBEModuleIndex *>(&node))
        return n->getValue();
    if (auto *n = dynamic_cast<const CBESensorIndex *>(&node))
        return n->getValue();
    if (auto *n = dynamic_cast<const CBESubIndex *>(&node))
        return n->getValue();
    if (auto *n = dynamic_cast<const CBEGroupIndex *>(&node))
        return n->getValue();
    if (auto *n = dynamic_cast<const CBEAreaIndex *>(&node))
        return n->getValue();
    return INT_MIN;
}

} // namespace

// Qt Test finds these private slots by name: a slot ending in _data fills the table for the slot
// without that ending, which then runs once per row. Renaming one of a pair separates the test
// from its rows.
class TstCbeIndex : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void emptyIndex_data();
    void emptyIndex();
    void typing_data();
    void typing();
    void numberLimits_data();
    void numberLimits();
    void numberOfDigits_data();
    void numberOfDigits();
    void numberTyping_data();
    void numberTyping();
    void fullNumberOverwrites();
    void groupPlantCode_data();
    void groupPlantCode();
    void noPlantNoPlantCode();
    void zonePlantCode();
    void limitsFixedAtTheFirstDigit();
    void zoneErrorCountIsLogged();
};

// This table also feeds emptyIndex(), so a row added here is tested there too, and its kind must
// be one that makeIndex() knows.
void TstCbeIndex::names_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");

    QTest::newRow("CPU") << "C" << "C..." << 9;
    QTest::newRow("loop") << "L" << "L..." << 10;
    QTest::newRow("module") << "M" << "M..." << 11;
    QTest::newRow("sensor") << "S" << "S..." << 12;
    QTest::newRow("sub-address") << "." << "SubIdx..." << 14;
    QTest::newRow("group") << "G" << "G..." << 15;
    QTest::newRow("zone") << "Z" << "Z..." << 16;
}

void TstCbeIndex::names()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(int, type);

    auto node = makeIndex(kind);
    QVERIFY(node);
    QCOMPARE(node->getName(), name);
    QCOMPARE(node->getType(), type);

    // A bare number has no prefix and does not depend on the row, so it is built directly and
    // checked again on each pass.
    CBEIndex number(5, 2);
    QCOMPARE(number.getName(), QString("Index"));
    QCOMPARE(number.getType(), 17);
}

// Only the prefix: value -1, no error, not complete, the prefix is not offered again.
void TstCbeIndex::emptyIndex_data()
{
    // Only the kind column is fetched by emptyIndex(); the name and type columns go unused there.
    names_data();
}

void TstCbeIndex::emptyIndex()
{
    QFETCH(QString, kind);

    auto node = makeIndex(kind);
    QCOMPARE(node->getString(), kind);
    QCOMPARE(cursorText(*node), kind + "|");
    QCOMPARE(valueOf(*node), -1);
    QCOMPARE(node->getErrorCount(), 0);
    QCOMPARE(node->getErrorCode(), AppErrorCode(0));
    QVERIFY(!node->isComplete());
    // The loop starts at 10 because tokens 0 to 9 are the digits, which may still follow the
    // prefix.
    for (int token = 10; token < CBE_TK_COUNT; ++token)
        QVERIFY2(!node->isEnabled(token), qPrintable(editorTokenText(token)));
    // Asks add() directly, without isEnabled(), to show that a second prefix is refused there as
    // well and leaves the text unchanged.
    QVERIFY(!node->add(findEditorToken(kind)));
    QCOMPARE(node->getString(), kind);
}

// Digits typed one by one ('<' moves left): '+' accepted, '-' refused by isEnabled, '!'
// refused by add. plant: -1 none, else the plant's group and zone count.
void TstCbeIndex::typing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("plant");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("code");

    // Keeps the column order in one place. The marks hold one character per key, cursor moves
    // included, so "12<<9" needs five of them.
    auto row = [](const char *name, const char *kind, int plant, const char *keys, const char *marks,
                  const char *texts, bool complete, int errors, int code) {
        QTest::newRow(name) << QString(kind) << plant << QString(keys) << QString(marks) << QString(texts)
                            << complete << errors << code;
    };
    // Differs from 0, which does open a plant, one whose counts are all zero.
    const int none = -1;

    // CPU 1-64.
    row("C0", "C", none, "0", "+", "C0|", false, 0, 0);
    // Leading zeros lengthen the text but not the value. Value 0 is below the minimum, which makes
    // the index incomplete but is no error, since a later digit can still make it valid.
    row("C0 takes more zeros", "C", none, "000", "+++", "C000|", false, 0, 0);
    row("C1", "C", none, "1", "+", "C1|", true, 0, 0);
    row("C64", "C", none, "64", "++", "C64|", true, 0, 0);
    row("C0064", "C", none, "0064", "++++", "C0064|", true, 0, 0);
    row("C65", "C", none, "65", "++", "C65|", false, 1, 513);
    // The digit that breaks the range is itself accepted: 6 is valid, 65 exceeds 64 and raises
    // 513, and from then on the error blocks the 1.
    row("C65 refuses more", "C", none, "651", "++-", "C65|", false, 1, 513);
    // 64 is still in range, so a third digit is taken; 641 then raises the error and the 0 is
    // refused.
    row("C641", "C", none, "6410", "+++-", "C641|", false, 1, 513);
    row("C99", "C", none, "99", "++", "C99|", false, 1, 513);
    // Two moves left from C12 put the cursor on the prefix, so the 9 lands before the 1 and the
    // value becomes 912, above 64.
    row("C: digit on the prefix goes first", "C", none, "12<<9", "+++++", "C9|12", false, 1, 513);
    // The error of 65 still stands after the move, so the 5 is refused although the cursor is now
    // inside the number.
    row("C: the gate ignores the cursor", "C", none, "65<5", "+++-", "C6|5", false, 1, 513);
    // Loop 1-8.
    row("L0", "L", none, "0", "+", "L0|", false, 0, 0);
    row("L1", "L", none, "1", "+", "L1|", true, 0, 0);
    row("L8", "L", none, "8", "+", "L8|", true, 0, 0);
    row("L08", "L", none, "08", "++", "L08|", true, 0, 0);
    row("L9", "L", none, "9", "+", "L9|", false, 1, 514);
    row("L9 refuses more", "L", none, "90", "+-", "L9|", false, 1, 514);
    // 1 is a valid loop, so the 0 is accepted and only then does 10 exceed 8.
    row("L10", "L", none, "10", "++", "L10|", false, 1, 514);
    // Module 1-159.
    row("M0", "M", none, "0", "+", "M0|", false, 0, 0);
    row("M1", "M", none, "1", "+", "M1|", true, 0, 0);
    row("M159", "M", none, "159", "+++", "M159|", true, 0, 0);
    row("M160", "M", none, "160", "+++", "M160|", false, 1, 515);
    row("M1591", "M", none, "1591", "++++", "M1591|", false, 1, 515);
    row("M1591 refuses more", "M", none, "15911", "++++-", "M1591|", false, 1, 515);
    // Sub-address 1-15.
    row(".0", ".", none, "0", "+", ".0|", false, 0, 0);
    row(".1", ".", none, "1", "+", ".1|", true, 0, 0);
    row(".15", ".", none, "15", "++", ".15|", true, 0, 0);
    row(".16", ".", none, "16", "++", ".16|", false, 1, 517);
    row(".16 refuses more", ".", none, "160", "++-", ".16|", false, 1, 517);
    // Sensor 1-159 in a number without digit limit.
    row("S0", "S", none, "0", "+", "S0|", false, 0, 0);
    row("S1", "S", none, "1", "+", "S1|", true, 0, 0);
    row("S159", "S", none, "159", "+++", "S159|", true, 0, 0);
    // The sensor reports the same code, 515, as the module for a value above 159.
    row("S160", "S", none, "160", "+++", "S160|", false, 1, 515);
    row("S1590", "S", none, "1590", "++++", "S1590|", false, 1, 515);
    row("S1590 refuses more", "S", none, "15900", "++++-", "S1590|", false, 1, 515);
    row("S0000001", "S", none, "0000001", "+++++++", "S0000001|", true, 0, 0);
    // Unlike the CPU index, the sensor does not take a digit while the cursor is on its prefix:
    // isEnabled() offers it, add() refuses it, and S17 stays as it was.
    row("S: digit on the prefix", "S", none, "17<<5", "++++!", "S|17", true, 0, 0);
    // Group 1-1600; without a plant the number holds 1-1600 in 4 digits.
    row("G0", "G", none, "0", "+", "G0|", false, 0, 0);
    row("G1", "G", none, "1", "+", "G1|", true, 0, 0);
    row("G1600", "G", none, "1600", "++++", "G1600|", true, 0, 0);
    // The group offers digits by its own error state and does not ask its number, so 1601 can be
    // typed and is then reported as 516. The zone behaves differently: its number refuses the last
    // digit of 2001.
    row("G1601", "G", none, "1601", "++++", "G1601|", false, 1, 516);
    // 1600 holds no error, so the fifth digit is offered and add() reports success, yet the full
    // four-digit number does not change.
    row("G1600: fifth digit dropped", "G", none, "16000", "+++++", "G1600|", true, 0, 0);
    row("G9999", "G", none, "9999", "++++", "G9999|", false, 1, 516);
    row("G9999 refuses more", "G", none, "99999", "++++-", "G9999|", false, 1, 516);
    row("G: digit on the prefix", "G", none, "12<<5", "++++!", "G|12", true, 0, 0);
    // Group in a plant of 400 groups: 3 digits, overwrite inside.
    row("G123 of 400", "G", 400, "123", "+++", "G123|", true, 0, 0);
    row("G123 of 400: fourth digit dropped", "G", 400, "1234", "++++", "G123|", true, 0, 0);
    // The cursor stands after the 1 and all three digits are in use, so the 9 replaces the 2 and
    // the value becomes 193.
    row("G123 of 400: 9 on the 1", "G", 400, "123<<9", "++++++", "G19|3", true, 0, 0);
    // Above the plant's 400 groups but within 1600, so the index itself sees no error. Comparing
    // with the plant is the work of getPlantErrorCode().
    row("G401 of 400", "G", 400, "401", "+++", "G401|", true, 0, 0);
    // Zone: complete within the number's limits; without a plant 1-2000 in 4 digits.
    row("Z0", "Z", none, "0", "+", "Z0|", false, 0, 0);
    row("Z1", "Z", none, "1", "+", "Z1|", true, 0, 0);
    row("Z2000", "Z", none, "2000", "++++", "Z2000|", true, 0, 0);
    // 2001 would pass the number's maximum of 2000, so the last digit is refused and the valid
    // Z200 remains, with no error.
    row("Z2001 cannot be typed", "Z", none, "2001", "+++-", "Z200|", true, 0, 0);
    row("Z9999 cannot be typed", "Z", none, "9999", "+++-", "Z999|", true, 0, 0);
    row("Z2000 refuses a fifth digit", "Z", none, "20000", "++++-", "Z2000|", true, 0, 0);
    row("Z500 of 500", "Z", 500, "500", "+++", "Z500|", true, 0, 0);
    row("Z501 of 500 cannot be typed", "Z", 500, "501", "++-", "Z50|", true, 0, 0);
    row("Z0 of 500", "Z", 500, "0", "+", "Z0|", false, 0, 0);
    // Complete and faulty at once: the number allows up to 5000 here, so 2001 completes it, while
    // the zone's own limit of 2000 raises 523.
    row("Z2001 of 5000", "Z", 5000, "2001", "++++", "Z2001|", true, 1, 523);
    row("Z2001 of 5000 refuses more", "Z", 5000, "20011", "++++-", "Z2001|", true, 1, 523);
    // A zone count of 0 gives the number a maximum of 0, which means no digit limit and no
    // completeness, so even Z1 stays incomplete without being an error.
    row("Z1 without plant type", "Z", 0, "1", "+", "Z1|", false, 0, 0);
    row("Z2001 without plant type", "Z", 0, "2001", "++++", "Z2001|", false, 1, 523);
    row("Z2001 without plant type refuses more", "Z", 0, "20011", "++++-", "Z2001|", false, 1, 523);
}

void TstCbeIndex::typing()
{
    QFETCH(QString, kind);
    QFETCH(int, plant);
    QFETCH(QString, keys);
    QFETCH(QString, marks);
    QFETCH(QString, texts);
    QFETCH(bool, complete);
    QFETCH(int, errors);
    QFETCH(int, code);

    // Declared outside the if so that the plant lives until the function ends, and opened before
    // typing because the number takes its limits at the first digit.
    std::unique_ptr<FakePlant> open;
    if (plant >= 0)
        open = std::make_unique<FakePlant>(plant, plant, plant);
    auto node = makeIndex(kind);
    QCOMPARE(type(*node, keys), marks);
    QCOMPARE(cursorText(*node), texts);
    QCOMPARE(node->isComplete(), complete);
    QCOMPARE(node->getErrorCount(), errors);
    QCOMPARE(node->getErrorCode(), AppErrorCode(code));
    // A digit is offered exactly while the index holds no error (the zone asks its number too).
    if (kind != "Z")
        QCOMPARE(node->isEnabled(5), errors == 0);
}

void TstCbeIndex::numberLimits_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("minValue");
    // Qt Test compares column types at run time, so the values in the rows need their u suffix to
    // match uint.
    QTest::addColumn<uint>("maximum");
    QTest::addColumn<int>("maxDigits");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<bool>("complete");

    QTest::newRow("group range") << 5 << 1 << 1600u << 4 << 1600 << true;
    QTest::newRow("zero below the minimum") << 0 << 1 << 1600u << 4 << 1600 << false;
    QTest::newRow("three digits") << 5 << 1 << 400u << 3 << 400 << true;
    QTest::newRow("maximum 0: no digit limit, never complete") << 5 << 1 << 0u << 0 << 0 << false;
    // With the maximum equal to the minimum the digit limit is 0, meaning none, although the
    // maximum value stays 1.
    QTest::newRow("maximum equal to the minimum") << 1 << 1 << 1u << 0 << 1 << true;
    // Digits are counted from the maximum as given, six for 123456, while the value limit is cut
    // to 99999.
    QTest::newRow("maximum above the cap") << 5 << 1 << 123456u << 6 << 99999 << true;
    // As an unsigned 32-bit value, -1 is 4294967295, hence ten digits and the same cap.
    QTest::newRow("negative maximum") << 5 << 1 << uint(-1) << 10 << 99999 << true;
    QTest::newRow("from 0") << 0 << 0 << 99999u << 5 << 99999 << true;
}

void TstCbeIndex::numberLimits()
{
    QFETCH(int, first);
    QFETCH(int, minValue);
    QFETCH(uint, maximum);
    QFETCH(int, maxDigits);
    QFETCH(int, maxValue);
    QFETCH(bool, complete);

    CBEIndex number(first, minValue, maximum);
    QCOMPARE(number.getString(), QString::number(first));
    QCOMPARE(number.getValue(), first);
    QCOMPARE(number.minValue(), minValue);
    QCOMPARE(number.maxValue(), maxValue);
    QCOMPARE(number.maxDigits(), maxDigits);
    QCOMPARE(number.isComplete(), complete);
    QCOMPARE(number.getErrorCount(), 0);
}

// With two arguments the second one is a digit count: the range starts at 0 and ends at the
// largest number of that many digits, 99 for two. A count of 0 or less gives a maximum of 0, which
// is never complete.
void TstCbeIndex::numberOfDigits_data()
{
    QTest::addColumn<int>("digitCount");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<bool>("complete");

    QTest::newRow("two") << 2 << 99 << true;
    QTest::newRow("five") << 5 << 99999 << true;
    // The value limit stops at 99999, but the digit limit stays at the six asked for.
    QTest::newRow("six, capped") << 6 << 99999 << true;
    QTest::newRow("none") << 0 << 0 << false;
    QTest::newRow("negative") << -1 << 0 << false;
}

void TstCbeIndex::numberOfDigits()
{
    QFETCH(int, digitCount);
    QFETCH(int, maxValue);
    QFETCH(bool, complete);

    CBEIndex number(3, digitCount);
    QCOMPARE(number.getString(), QString("3"));
    QCOMPARE(number.maxDigits(), digitCount);
    QCOMPARE(number.minValue(), 0);
    QCOMPARE(number.maxValue(), maxValue);
    QCOMPARE(number.isComplete(), complete);
}

void TstCbeIndex::numberTyping_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("minValue");
    QTest::addColumn<uint>("maximum");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<int>("value");

    QTest::newRow("full at its end") << 5 << 0 << 99u << "91" << "+-" << "59|" << 59;
    // The 0 makes 40, which fits; the 1 would make 401, above 400, and is refused although a third
    // digit has room.
    QTest::newRow("value above the maximum refused") << 4 << 1 << 400u << "01" << "+-" << "40|" << 40;
    QTest::newRow("value at the maximum") << 4 << 1 << 400u << "00" << "++" << "400|" << 400;
    // 012 already fills the three digits, so with the cursor after the 0 the 3 replaces the 1,
    // giving 032.
    QTest::newRow("inside a full number: value with the new digit") << 0 << 1 << 400u << "12<<3" << "+++++"
                                                                     << "03|2" << 32;
    // Overwriting would give 193, which lies within 400, yet the 9 is refused. So isEnabled() can
    // turn down a digit whose result through add() would fit; fullNumberOverwrites() makes that
    // very change by calling add() alone.
    QTest::newRow("inside a full number: too big") << 1 << 1 << 400u << "23<<9" << "++++-" << "1|23" << 123;
    QTest::newRow("letters refused") << 1 << 1 << 400u << "C.G" << "---" << "1|" << 1;
    QTest::newRow("no limit") << 5 << 1 << 0u << "1234" << "++++" << "51234|" << 51234;
    // 5123456789 does not fit an int, so getValue() stops at INT_MAX while the text keeps the
    // digits typed.
    QTest::newRow("beyond the int range") << 5 << 1 << 0u << "123456789" << "+++++++++" << "5123456789|"
                                          << INT_MAX;
    // Thirteen characters alone do not trigger that stop: the value is still 7.
    QTest::newRow("leading zeros without limit") << 0 << 1 << 0u << "000000000007" << "++++++++++++"
                                                 << "0000000000007|" << 7;
}

void TstCbeIndex::numberTyping()
{
    QFETCH(int, first);
    QFETCH(int, minValue);
    QFETCH(uint, maximum);
    QFETCH(QString, keys);
    QFETCH(QString, marks);
    QFETCH(QString, texts);
    QFETCH(int, value);

    CBEIndex number(first, minValue, maximum);
    QCOMPARE(type(number, keys), marks);
    QCOMPARE(cursorText(number), texts);
    QCOMPARE(number.getValue(), value);
}

// add, when asked without isEnabled, overwrites inside a full number and drops a digit at its
// end; addBefore puts the digit in front of the current one.
void TstCbeIndex::fullNumberOverwrites()
{
    CBEIndex number(1, 1, 400u);
    QVERIFY(number.add(2));
    QVERIFY(number.add(3));
    QVERIFY(number.add(4));
    QCOMPARE(cursorText(number), QString("123|"));

    QVERIFY(number.moveLeft());
    QVERIFY(number.moveLeft());
    // The cursor is after the 1, so the 9 takes the place of the 2 and the number stays at three
    // digits.
    QVERIFY(number.add(9));
    QCOMPARE(cursorText(number), QString("19|3"));

    QVERIFY(number.moveLeft());
    // The number is full, so the 7 takes the place of the 1 instead of making a fourth digit. The
    // result, 793, is above the maximum of 400: on this path the value limit is not applied.
    QVERIFY(number.addBefore(7));
    QCOMPARE(cursorText(number), QString("7|93"));

    // A token that is not a digit is refused, and both text and cursor stay as they were.
    QVERIFY(!number.addBefore(CBE_TK_C));
    QCOMPARE(cursorText(number), QString("7|93"));
    QCOMPARE(number.cursor(), 0);
}

// gLimit is the number of the group being edited, or -1 for none, which switches the order check
// off. A direct reference must lie above it and within the direct groups; a logic reference must
// lie below it.
void TstCbeIndex::groupPlantCode_data()
{
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("directGroups");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("direct");
    QTest::addColumn<int>("gLimit");
    QTest::addColumn<int>("code");

    QTest::newRow("direct: a later direct group") << 10 << 5 << "3" << true << 2 << 0;
    QTest::newRow("direct: no group edited") << 10 << 5 << "3" << true << -1 << 0;
    QTest::newRow("direct: beyond the direct groups") << 10 << 5 << "6" << true << 2 << 527;
    QTest::newRow("direct: the edited group itself") << 10 << 5 << "3" << true << 3 << 528;
    QTest::newRow("direct: an earlier group") << 10 << 5 << "3" << true << 4 << 528;
    // Group 11 passes the limit of 20 direct groups but not the 10 groups of the plant, so the
    // answer is 516 and not 527.
    QTest::newRow("direct: beyond the plant's groups") << 10 << 20 << "11" << true << 2 << 516;
    QTest::newRow("direct: no digits, no group edited") << 10 << 5 << "" << true << -1 << 0;
    // Without digits the value is -1, which is not above 0, so the order check fails. A limit of 0
    // counts as a real group, unlike -1.
    QTest::newRow("direct: no digits") << 10 << 5 << "" << true << 0 << 528;
    QTest::newRow("logic: beyond the plant's groups") << 10 << 5 << "11" << false << -1 << 516;
    QTest::newRow("logic: an earlier group") << 10 << 5 << "4" << false << 5 << 0;
    QTest::newRow("logic: the edited group itself") << 10 << 5 << "5" << false << 5 << 530;
    QTest::newRow("logic: a later group") << 10 << 5 << "6" << false << 5 << 530;
    QTest::newRow("logic: no group edited") << 10 << 5 << "9" << false << -1 << 0;
    QTest::newRow("logic: G0 with group 0 edited") << 10 << 5 << "0" << false << 0 << 530;
}

void TstCbeIndex::groupPlantCode()
{
    QFETCH(int, groups);
    QFETCH(int, directGroups);
    QFETCH(QString, keys);
    QFETCH(bool, direct);
    QFETCH(int, gLimit);
    QFETCH(int, code);

    FakePlant plant(groups, directGroups, 2000);
    CBEGroupIndex group;
    // Every key must be accepted, or the code would be checked for a different number than the row
    // names; empty keys give empty marks.
    QCOMPARE(type(group, keys), QString(keys.size(), QLatin1Char('+')));
    QCOMPARE(group.getPlantErrorCode(direct, gLimit), AppErrorCode(code));
}

void TstCbeIndex::noPlantNoPlantCode()
{
    CBEGroupIndex group;
    type(group, "6");
    // Both limits are picked to break the order rule, as 6 is neither above 10 nor below 1. The
    // answer is 0 simply because no plant is open.
    QCOMPARE(group.getPlantErrorCode(true, 10), AppErrorCode(0));
    QCOMPARE(group.getPlantErrorCode(false, 1), AppErrorCode(0));

    CBEAreaIndex zone;
    type(zone, "2000");
    QCOMPARE(zone.getPlantErrorCode(true, 10), AppErrorCode(0));

    CBECPUIndex cpu;
    cpu.add(CBE_TK_C);
    type(cpu, "65");
    // Here a plant is open and C65 is out of range, yet the CPU index still gives no plant code.
    FakePlant plant(10, 5, 10);
    QCOMPARE(cpu.getPlantErrorCode(true, 1), AppErrorCode(0));
}

void TstCbeIndex::zonePlantCode()
{
    CBEAreaIndex big;
    // Typed before any plant is open, because with 500 zones the number would refuse the last
    // digit of 1000.
    type(big, "1000");
    CBEAreaIndex fits;
    type(fits, "500");
    CBEAreaIndex empty;

    FakePlant plant(10, 5, 500);
    QCOMPARE(big.getPlantErrorCode(true, -1), AppErrorCode(523));
    // The zone check ignores the edited group: 1000 is below 2000 and still gets 523, for
    // exceeding the plant's 500 zones.
    QCOMPARE(big.getPlantErrorCode(false, 2000), AppErrorCode(523));
    QCOMPARE(fits.getPlantErrorCode(false, -1), AppErrorCode(0));
    QCOMPARE(empty.getPlantErrorCode(false, -1), AppErrorCode(0));
    // The plant check does not count as an error of the index.
    QCOMPARE(big.getErrorCode(), AppErrorCode(0));

    // Opened while the first plant is still alive, and the newer one is used. With 0 zones even
    // zone 500, accepted a moment ago, gets 523.
    FakePlant noType(10, 5, 0);
    QCOMPARE(fits.getPlantErrorCode(false, -1), AppErrorCode(523));
}

void TstCbeIndex::limitsFixedAtTheFirstDigit()
{
    CBEGroupIndex group;
    {
        // The inner block closes the plant right after the first digit. The number keeps its limit
        // of three digits, so the 4 typed later is dropped; limits read anew without a plant would
        // allow G1234.
        FakePlant plant(400, 10, 2000);
        QVERIFY(group.add(1));
    }
    QCOMPARE(type(group, "234"), QString("+++"));
    QCOMPARE(group.getString(), QString("G123"));

    CBEAreaIndex zone;
    QVERIFY(zone.add(1));
    {
        // The reverse order: the first digit fixed the maximum at 2000 while no plant was open, so
        // a plant of 500 zones does not stop 1999.
        FakePlant plant(400, 10, 500);
        QCOMPARE(type(zone, "999"), QString("+++"));
    }
    QCOMPARE(zone.getString(), QString("Z1999"));
}

void TstCbeIndex::zoneErrorCountIsLogged()
{
    CBEAreaIndex zone;
    type(zone, "7");
    // Must come before the call that logs. The text has to match exactly, double space included,
    // and the test fails if the message does not appear. The second field is the zone's value and
    // the last one is the error count returned.
    QTest::ignoreMessage(QtDebugMsg, "1  7 2000 0");
    QCOMPARE(zone.getErrorCount(), 0);

    // Opened before the digits of the next zone, since without it the number would stop at 2000
    // and 2001 could not be typed.
    FakePlant plant(10, 5, 5000);
    CBEAreaIndex big;
    type(big, "2001");
    QTest::ignoreMessage(QtDebugMsg, "1  2001 2000 1");
    QCOMPARE(big.getErrorCount(), 1);

    CBEAreaIndex empty;
    // With no digits typed the value is logged as -1, and that is no error.
    QTest::ignoreMessage(QtDebugMsg, "1  -1 2000 0");
    QCOMPARE(empty.getErrorCount(), 0);
}

// Runs the slots with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TstCbeIndex)
#include "tst_cbeindex.moc"
