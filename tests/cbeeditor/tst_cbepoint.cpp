/*
 * Exercises the address nodes, a point, an output and a SUB1 around an output, by typing keys
 * after the C that each starts with. The tables check which keys are taken, the resulting editor
 * and panel texts, the values derived from the digits, and the error codes. Range codes come from
 * the typed numbers alone, plant codes from comparing the address with the devices of a plant. The
 * fake brand and the fake plant are never handed to a node: nodes find whichever exists, so a fake
 * must be created before the call that depends on it and outlive that call.
 */
#include <QtTest>

#include "cbeeditor/cbepoint.h"
#include "cbetestutil.h"

using namespace ZDQ7;
using cbetest::FakeBrand;
using cbetest::FakePlant;
using cbetest::cursorText;
using cbetest::plantPoint;
using cbetest::type;

namespace {

// "point", "sensor point" (as PRE builds it), "output" or "SUB1", as its creator makes it.
std::unique_ptr<CBEOperator> makeNode(const QString &kind)
{
    if (kind == "point")
        return std::make_unique<CBEPoint>();
    // The argument false gives a point that refuses the M key and so takes sensor addresses only.
    // Its name and type number stay those of the ordinary point.
    if (kind == "sensor point")
        return std::make_unique<CBEPoint>(false);
    if (kind == "output")
        return std::make_unique<CBEActivateOutput>();
    if (kind == "SUB1")
        return std::make_unique<CBESub1>();
    // The tests use the result without a null check, so a kind in a table has to be spelled
    // exactly as above.
    return nullptr;
}

// The devices of the plant checks.
void addDevices(FakePlant &plant)
{
    // addPoint takes CPU, loop and address. plantPoint takes the family (1 sensor, 2 module), the
    // series and the protocol, then optionally the configured flags of the channels and whether
    // the device itself is configured.
    plant.addPoint(1, 2, 17, plantPoint(1, 1, 1));                      // ADVANCED detector
    plant.addPoint(1, 1, 3, plantPoint(1, 1, 2));                       // ZEFA protocol
    plant.addPoint(1, 1, 4, plantPoint(1, 1, 1));
    plant.addPoint(1, 1, 5, plantPoint(1, 2, 1));                       // series 2
    plant.addPoint(1, 1, 8, plantPoint(1, 1, 1, {}, false));            // not configured
    plant.addPoint(1, 2, 45, plantPoint(2, 1, 1));                      // module, no channels
    // Three flags make three channels, so .1 and .3 are configured, .2 exists without being
    // configured, and .4 is beyond the list.
    plant.addPoint(1, 1, 9, plantPoint(2, 1, 1, {true, false, true}));  // channel 2 not configured
    plant.addPoint(1, 1, 7, plantPoint(2, 1, 1, {}, false));
}

} // namespace

class TstCbePoint : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void typing_data();
    void typing();
    void derivedValues_data();
    void derivedValues();
    void plantCode_data();
    void plantCode();
    void noPlantNoCode();
};

void TstCbePoint::names_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("texts");

    // A new node already holds its C, so it is neither empty nor complete, and a missing number is
    // not yet an error.
    QTest::newRow("point") << "point" << "Point" << 8 << "C|";
    QTest::newRow("sensor point") << "sensor point" << "Point" << 8 << "C|";
    QTest::newRow("output") << "output" << "OutputModule" << 7 << "C|";
    // The output inside is created together with the SUB1 and holds the cursor, so typing can
    // start at once.
    QTest::newRow("SUB1") << "SUB1" << "Sub1(...)" << 18 << "SUB1(C|)";
}

void TstCbePoint::names()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QString, texts);

    auto node = makeNode(kind);
    QCOMPARE(node->getName(), name);
    QCOMPARE(node->getType(), type);
    QCOMPARE(cursorText(*node), texts);
    QVERIFY(!node->isComplete());
    QVERIFY(!node->isEmpty());
    QCOMPARE(node->getErrorCount(), 0);
}

// Keys typed after the "C" the node starts with: '+' accepted, '-' refused by isEnabled,
// '<' '>' arrows, '#' backspace. brand: -1 no brand access installed.
void TstCbePoint::typing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("brand");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("code");

    // Values must be streamed in the order of the addColumn calls above; wrapping the literals in
    // QString here gives them the column type and keeps the rows short.
    auto row = [](const char *name, const char *kind, int brand, const char *keys, const char *marks,
                  const char *texts, const char *panel, bool complete, int errors, int code) {
        QTest::newRow(name) << QString(kind) << brand << QString(keys) << QString(marks) << QString(texts)
                            << QString(panel) << complete << errors << code;
    };
    const int none = -1;

    // Point.
    row("L needs a CPU number", "point", none, "L", "-", "C|", "C", false, 0, 0);
    row("sensor address", "point", none, "1L2S17", "++++++", "C1L2S17|", "C1L2S17", true, 0, 0);
    row("module address", "point", none, "1L2M45", "++++++", "C1L2M45|", "C1L2M45", true, 0, 0);
    row("module and sub-address", "point", none, "1L2M45.3", "++++++++", "C1L2M45.3|", "C1L2M45.3", true, 0,
        0);
    row("C and digits only", "point", none, "1", "+", "C1|", "C1", false, 0, 0);
    row("C and L only", "point", none, "1L2", "+++", "C1L2|", "C1L2", false, 0, 0);
    row("no second C", "point", none, "1C", "+-", "C1|", "C1", false, 0, 0);
    row("S before L", "point", none, "1S", "+-", "C1|", "C1", false, 0, 0);
    row("L twice", "point", none, "1L2L", "+++-", "C1L2|", "C1L2", false, 0, 0);
    // The L is taken only with the cursor at the end of the CPU number. After "12<" it is on the
    // 1, so the key is refused.
    row("L off the end of the CPU number", "point", none, "12<L", "+++-", "C1|2", "C12", false, 0, 0);
    // A zero blocks the next letter without counting as an error, so the address merely stays
    // incomplete. A number that is too high, such as C65, blocks the letter and also counts one
    // error.
    row("C0 refuses L", "point", none, "0L", "+-", "C0|", "C0", false, 0, 0);
    row("C64", "point", none, "64L1S1", "++++++", "C64L1S1|", "C64L1S1", true, 0, 0);
    row("C65 refuses L", "point", none, "65L", "++-", "C65|", "C65", false, 1, 513);
    row("L9 refuses S", "point", none, "1L9S", "+++-", "C1L9|", "C1L9", false, 1, 514);
    row("L0 refuses M", "point", none, "1L0M", "+++-", "C1L0|", "C1L0", false, 0, 0);
    row("sensor never takes a dot", "point", none, "1L2S5.", "+++++-", "C1L2S5|", "C1L2S5", true, 0, 0);
    row("dot waits for the module number", "point", none, "1L2M.", "++++-", "C1L2M|", "C1L2M", false, 0, 0);
    row("M0 refuses the dot", "point", none, "1L2M0.", "+++++-", "C1L2M0|", "C1L2M0", false, 0, 0);
    // The dot makes a complete module address incomplete again until a digit follows it.
    row("M5 takes the dot", "point", none, "1L2M5.", "++++++", "C1L2M5.|", "C1L2M5.", false, 0, 0);
    row("M160", "point", none, "1L2M160.", "+++++++-", "C1L2M160|", "C1L2M160", false, 1, 515);
    // Digits are not refused for making the number too high: 160 goes in whole, and the excess is
    // reported through code 515. The point even counts as incomplete then.
    row("S160", "point", none, "1L2S160", "+++++++", "C1L2S160|", "C1L2S160", false, 1, 515);
    row("sub-address 16", "point", none, "1L2M5.16", "++++++++", "C1L2M5.16|", "C1L2M5.16", false, 1, 517);
    row("no second dot", "point", none, "1L2M5.1.", "+++++++-", "C1L2M5.1|", "C1L2M5.1", true, 0, 0);
    row("a space is no part of a point", "point", none, "1L2S5 ", "+++++-", "C1L2S5|", "C1L2S5", true, 0, 0);
    row("keywords are no part of a point", "point", none, "1L2S5AND(G", "+++++---", "C1L2S5|", "C1L2S5",
        true, 0, 0);
    // Four moves lead from the 5 over S, 2 and L to the CPU digit 1. The 7 goes in right after it,
    // so an earlier number can be changed while later parts stay.
    row("digit into the CPU number", "point", none, "1L2S5<<<<7", "++++++++++", "C17|L2S5", "C17L2S5", true, 0,
        0);
    // Point of PRE: sensor addresses only.
    row("PRE point refuses M", "sensor point", none, "1L2M", "+++-", "C1L2|", "C1L2", false, 0, 0);
    row("PRE point takes S", "sensor point", none, "1L2S5", "+++++", "C1L2S5|", "C1L2S5", true, 0, 0);
    // Output: a sub-address for brands 0 and 1 only.
    row("output sensor", "output", none, "1L1S3", "+++++", "C1L1S3|", "C1L1S3", true, 0, 0);
    row("output module", "output", none, "1L1M9", "+++++", "C1L1M9|", "C1L1M9", true, 0, 0);
    // Without brand access the dot is taken, just as for brands 0 and 1 below.
    row("output dot, no brand access", "output", none, "1L1M9.2", "+++++++", "C1L1M9.2|", "C1L1M9.2", true, 0,
        0);
    row("output dot, brand 0", "output", 0, "1L1M9.2", "+++++++", "C1L1M9.2|", "C1L1M9.2", true, 0, 0);
    row("output dot, brand 1", "output", 1, "1L1M9.2", "+++++++", "C1L1M9.2|", "C1L1M9.2", true, 0, 0);
    row("output dot, brand 2", "output", 2, "1L1M9.", "+++++-", "C1L1M9|", "C1L1M9", true, 0, 0);
    row("output dot, brand 4", "output", 4, "1L1M9.", "+++++-", "C1L1M9|", "C1L1M9", true, 0, 0);
    row("output sensor never takes a dot", "output", 0, "1L1S3.", "+++++-", "C1L1S3|", "C1L1S3", true, 0, 0);
    row("output C65", "output", none, "65L", "++-", "C65|", "C65", false, 1, 513);
    // SUB1 passes everything to its output.
    row("SUB1 of a module", "SUB1", none, "1L1M9", "+++++", "SUB1(C1L1M9|)", "SUB(C1L1M9)", true, 0, 0);
    // The editor keyword is SUB1 and the panel keyword SUB, so the two text columns differ even
    // when nothing has been cut.
    row("SUB1 of a channel", "SUB1", none, "1L1M9.3", "+++++++", "SUB1(C1L1M9.3|)", "SUB(C1L1M9.3)", true, 0,
        0);
    row("SUB1 with L9", "SUB1", none, "1L9", "+++", "SUB1(C1L9|)", "SUB(C1L9)", false, 1, 514);
    row("SUB1 takes nothing after its output", "SUB1", none, "1L1M9 G", "+++++--", "SUB1(C1L1M9|)",
        "SUB(C1L1M9)", true, 0, 0);
    // The first > leaves the output for the closing parenthesis. The next two are refused, and so
    // is the 5, because the number is no longer under the cursor.
    row("SUB1 on its close", "SUB1", none, "1L1M9>>>5", "++++++---", "SUB1(C1L1M9)|", "SUB(C1L1M9)", true, 0,
        0);

    // Backspace.
    row("backspace on a digit", "point", none, "1L2S17#", "+++++++", "C1L2S1|", "C1L2S1", true, 0, 0);
    row("backspace on the S", "point", none, "1L2S17<<#", "+++++++++", "C1L2|", "C1L2", false, 0, 0);
    // Six moves lead from the 3 over the dot, 5, 4, M and 2 to the L. Removing the L takes the
    // module and its sub-address along, so only C1 is left.
    row("backspace on the L leaves C1", "point", none, "1L2M45.3<<<<<<#", "+++++++++++++++", "C1|", "C1",
        false, 0, 0);
    row("backspace on the C empties the point", "point", none, "1L2<<<#", "+++++++", "|", "", false, 0, 0);
    row("backspace on the new point", "point", none, "#", "+", "|", "", false, 0, 0);
    // Three moves reach the M. Its removal takes the 4 along but not the sub-address, unlike the
    // removal of an L, which takes all that follows.
    row("backspace on the M keeps the sub-address", "point", none, "1L2M4.3<<<#", "+++++++++++", "C1L2|.3",
        "C1L2.3", true, 0, 0);
    // A SUB1 does not outlive its output: once the C is removed the whole node is empty, keyword
    // and parentheses included.
    row("SUB1: backspace on the output's C", "SUB1", none, "#", "+", "|", "", false, 0, 0);
    row("SUB1: backspace on a digit", "SUB1", none, "1L1M9#", "++++++", "SUB1(C1L1M|)", "SUB(C1L1M)", false,
        0, 0);
    // On the closing parenthesis a single backspace empties the node, however much address it
    // holds.
    row("SUB1: backspace on the close", "SUB1", none, "1L1M9>#", "+++++++", "|", "", false, 0, 0);
}

void TstCbePoint::typing()
{
    QFETCH(QString, kind);
    QFETCH(int, brand);
    QFETCH(QString, keys);
    QFETCH(QString, marks);
    QFETCH(QString, texts);
    QFETCH(QString, panel);
    QFETCH(bool, complete);
    QFETCH(int, errors);
    QFETCH(int, code);

    // Stays null for rows with brand -1, so that no brand access exists at all. Being declared
    // before the node, it is destroyed after it.
    std::unique_ptr<FakeBrand> brandAccess;
    if (brand >= 0)
        brandAccess = std::make_unique<FakeBrand>(brand, 33, 4);
    auto node = makeNode(kind);
    QCOMPARE(type(*node, keys), marks);
    QCOMPARE(cursorText(*node), texts);
    QCOMPARE(editorToPanelText(node->getString()), panel);
    QCOMPARE(node->isComplete(), complete);
    QCOMPARE(node->getErrorCount(), errors);
    QCOMPARE(node->getErrorCode(), AppErrorCode(code));
    // No column of its own: a node must be empty exactly when nothing but the cursor bar is left
    // of its text.
    QCOMPARE(node->isEmpty(), texts == "|");
}

void TstCbePoint::derivedValues_data()
{
    QTest::addColumn<QString>("keys");
    // A part whose letter has not been typed reads 0, a letter or dot without digits reads -1. The
    // sub-address is 1 until a dot is typed, for sensors too, and the family is 0 until S or M.
    QTest::addColumn<QString>("values");

    // cpu loop address sub family
    QTest::newRow("new point") << "" << "-1 0 0 1 0";
    QTest::newRow("CPU only") << "12" << "12 0 0 1 0";
    QTest::newRow("loop without digits") << "1L" << "1 -1 0 1 0";
    QTest::newRow("sensor") << "1L2S17" << "1 2 17 1 1";
    QTest::newRow("sensor without digits") << "1L2S" << "1 2 -1 1 1";
    QTest::newRow("module") << "1L2M45" << "1 2 45 1 2";
    QTest::newRow("module and sub-address") << "1L2M45.3" << "1 2 45 3 2";
    QTest::newRow("dot without digits") << "1L2M45." << "1 2 45 -1 2";
}

void TstCbePoint::derivedValues()
{
    QFETCH(QString, keys);
    QFETCH(QString, values);

    // Both nodes get the same keys, so the output is checked against the point and not against
    // columns of its own. This works for the rows with a dot because no brand is installed, and
    // the output then takes the dot as well.
    CBEPoint point;
    CBEActivateOutput output;
    type(point, keys);
    type(output, keys);
    const QString got = QString("%1 %2 %3 %4 %5")
                            .arg(point.getCpu())
                            .arg(point.getLoop())
                            .arg(point.getAddress())
                            .arg(point.getSub())
                            .arg(point.getFamily());
    QCOMPARE(got, values);
    QCOMPARE(output.getString(), point.getString());
    QCOMPARE(output.hasModule(), point.getFamily() == 2);
    QCOMPARE(output.getAddress(), point.getAddress());
    QCOMPARE(output.getSub(), point.getSub());
}

void TstCbePoint::plantCode_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("code");

    auto row = [](const char *name, const char *kind, const char *keys, int code) {
        QTest::newRow(name) << QString(kind) << QString(keys) << code;
    };
    // Point: the device must exist, be configured and have the channel named.
    row("point: detector", "point", "1L2S17", 0);
    // A point answers 533 whether the device is missing, not configured, of the other family or
    // without the channel.
    row("point: no detector there", "point", "1L2S18", 533);
    row("point: detector not configured", "point", "1L1S8", 533);
    // The plant has a device at CPU 1, loop 2, address 45, but it is a module, so the family takes
    // part in the comparison.
    row("point: a sensor address is no module", "point", "1L2S45", 533);
    row("point: module without channels", "point", "1L2M45", 0);
    row("point: sub-address of a module without channels", "point", "1L2M45.3", 0);
    // With no dot typed getSub gives 1, and channel 1 of this module is configured.
    row("point: first channel when none named", "point", "1L1M9", 0);
    row("point: channel not configured", "point", "1L1M9.2", 533);
    row("point: channel 3", "point", "1L1M9.3", 0);
    row("point: channel beyond the sub-points", "point", "1L1M9.4", 533);
    row("point: module not configured", "point", "1L1M7", 533);
    row("point: other CPU", "point", "2L2S17", 533);
    // An address without a usable number, be it absent, lacking digits or zero, gives code 0, so
    // an expression still being typed raises no plant error.
    row("point: no address", "point", "1L2", 0);
    row("point: address without digits", "point", "1L2S", 0);
    row("point: address 0", "point", "1L2S0", 0);
    row("point: CPU 0", "point", "0", 0);
    // Output: a configured module, any channel when it has sub-points, else only the first;
    // a sensor only of series 1 and protocol 1.
    row("output: module without channels", "output", "1L2M45", 0);
    row("output: module without channels, .1", "output", "1L2M45.1", 0);
    // Without a list of channels only channel 1 will do for an output, while a point accepts .3 on
    // the same module.
    row("output: module without channels, .3", "output", "1L2M45.3", 532);
    row("output: any channel of a module with sub-points", "output", "1L1M9.2", 0);
    row("output: channel beyond the sub-points", "output", "1L1M9.9", 0);
    // 531 stands for a device that is missing or not configured, 532 for one that is there but
    // unsuitable through its channel, protocol or series.
    row("output: module not configured", "output", "1L1M7", 531);
    row("output: no module there", "output", "1L1M99", 531);
    row("output: ADVANCED detector", "output", "1L1S4", 0);
    row("output: detector of protocol 2", "output", "1L1S3", 532);
    row("output: detector of series 2", "output", "1L1S5", 532);
    row("output: detector not configured", "output", "1L1S8", 531);
    row("output: no address", "output", "1L1", 0);
    row("SUB1 asks its output", "SUB1", "1L2M45.3", 532);
    row("SUB1 of a missing module", "SUB1", "1L1M99", 531);
    row("SUB1 of a channel", "SUB1", "1L1M9.3", 0);
}

void TstCbePoint::plantCode()
{
    QFETCH(QString, kind);
    QFETCH(QString, keys);
    QFETCH(int, code);

    // Has to exist until the last getPlantErrorCode call below, since the node is not given a
    // reference to it.
    FakePlant plant(10, 5, 100);
    addDevices(plant);
    auto node = makeNode(kind);
    type(*node, keys);
    // The arguments play no part.
    QCOMPARE(node->getPlantErrorCode(true, -1), AppErrorCode(code));
    QCOMPARE(node->getPlantErrorCode(false, 3), AppErrorCode(code));
    // Plant codes are not range codes.
    QCOMPARE(node->getErrorCode(), AppErrorCode(0));
}

void TstCbePoint::noPlantNoCode()
{
    // With the plant of the previous test an output at C1L1M99 gives 531. With no plant there is
    // nothing to compare with, so even a complete address gives 0.
    for (const char *kind : {"point", "output", "SUB1"}) {
        auto node = makeNode(kind);
        type(*node, "1L1M99.3");
        QVERIFY(node->isComplete());
        QCOMPARE(node->getPlantErrorCode(true, -1), AppErrorCode(0));
    }
}

// No application object is created, so nothing in these tests may depend on one, such as an event
// loop.
QTEST_APPLESS_MAIN(TstCbePoint)
#include "tst_cbepoint.moc"
