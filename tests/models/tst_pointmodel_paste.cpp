// The point models' paste, paste special, type selection and zone assignment, with the limits of
// a loop pair, a loop's series and a zone, their messages and the rows that come and go.
#include <QtTest>

#include "configuration.h"
#include "plant.h"
#include "plantbuilder.h"
#include "pointmodelfixture.h"
#include "pointtypes.h"
#include "scriptedprompt.h"

using namespace pointfixture;

namespace {

// The sub-type that silenceDefault gives to a 128 module. A point freshly built with it is
// expected to have checkSilenceMod on.
constexpr int kSilenced = 57;

// The tests call this with loop number 1, for the partner loop. The loop under test comes from
// makeLoop instead.
ZDLoop loopOf(int loopNumber, int type)
{
    return ZDLoop(1, loopNumber, false, type);
}

// Addresses first to last of a family, typed alike.
void fill(ZDLoop &loop, int family, int first, int last, const PointType &type, const Edit &edit = {})
{
    for (int a = first; a <= last; ++a)
        put(loop, family, a, type, edit);
}

// Parses a selection such as "2 64-66" into 2, 64, 65, 66. A part without a dash splits into a
// list of one, so its first and last are the same and the inner loop runs once. Empty text gives
// an empty list, because empty parts are skipped.
QList<int> addressList(const QString &text)
{
    QList<int> out;
    for (const QString &part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList range = part.split(QLatin1Char('-'));
        for (int a = range.first().toInt(); a <= range.last().toInt(); ++a)
            out << a;
    }
    return out;
}

// The zones of the points of a family at addresses: "5 -1 -1".
QString zonesText(const ZDPointModel &model, int family, const QList<int> &addresses)
{
    // Addresses count from 1 while point() takes an index from 0, so address 20 is read at index
    // 19. A point without a zone shows up as -1.
    QStringList parts;
    for (int a : addresses)
        parts << QString::number(model.activeLoop().point(a - 1, family)->zone);
    return parts.join(QLatin1Char(' '));
}

// The settings a paste moves, of the point of a family at an address.
QString pointText(const ZDPointModel &model, int family, int address)
{
    // An empty address can be read too: the expected text in pasteSpecialFilter for the unused
    // address 14 is hw=0 with zone -1, audit 1 and sensHigh 1.
    const ZDGenericPoint *p = model.activeLoop().point(address - 1, family);
    return QStringLiteral("hw=%1 desc=%2 zone=%3 audit=%4 sensHigh=%5 cbe=%6")
        .arg(p->hwType)
        .arg(p->description)
        .arg(p->zone)
        .arg(int(p->audit))
        .arg(p->sensHigh)
        .arg(p->cbeFormula);
}

// Meant for the kinds 0 and 1. The mixed kind 2 would come out as modules, so the mixed tests name
// the family themselves.
int familyOf(int kind)
{
    return kind == 0 ? ZD_FAMILY_SENSOR : ZD_FAMILY_MODULE;
}

// A box is compared as one text, its fields split by bars: severity, a field left empty here,
// message key, detail, buttons and default button. The number that ends a detail is the limit that
// was passed, here 700 devices.
const QString kDevicesBox = QStringLiteral("Critical||USR_ERR_TOO_MANY_PTXLIB|USR_ERR_TOO_MANY_PTXLIB_DTL: 700|Ok|default Ok");
const QString kInputsBox =
    QStringLiteral("Warning||USR_ERR_TOO_MANY_INPUT_PTXLIB|USR_ERR_TOO_MANY_INPUT_PTXLIB_DTL: 512|Ok|default Ok");
// The two series messages carry no number. The limits behind them show in the test data: 30 ZEFA
// modules on an ADVANCED loop and 10 ADVANCED modules on a ZEFA loop.
const QString kZefaBox =
    QStringLiteral("Critical||USR_ERR_TOO_MANY_ZEFA_PTXLOOP|USR_ERR_TOO_MANY_ZEFA_PTXLOOP_DTL|Ok|default Ok");
const QString kAdvancedBox = QStringLiteral(
    "Critical||USR_ERR_TOO_MANY_ADVANCED_PTXLOOP|USR_ERR_TOO_MANY_ADVANCED_PTXLOOP_DTL|Ok|default Ok");
// The 50 holds for the model that init() selects. The zoneAssignment row for the other model
// spells out its own text with 32.
const QString kZoneBox =
    QStringLiteral("Critical||USR_ERR_TOO_MANY_PTXAREA|USR_ERR_TOO_MANY_PTXAREA_DTL: 50|Ok|default Ok");
const QString kSiblingBox = QStringLiteral("Critical||USR_ERR_NOT_EMPTY_SIBLING||Ok|default Ok");
// The question has one field more than the other boxes, the check box, expected unticked, and it
// offers Yes as default.
const QString kKeepQuestion =
    QStringLiteral("Question||USR_INFO_COPY_PARAM?||Yes,No|[ ] USR_MSG_DONT_SHOW_AGAIN|default Yes");

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows of the
// slot it is named after. The fixture takes the model kind: 0 for detectors, 1 for modules, 2 for
// both in one list. Tests act on rows picked by address and compare the fixture's recorded
// reports, the Qt model signals and the prompts as text, so a change in order or grouping fails as
// well as a change in content.
class TstPointModelPaste : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pasteLimits_data();
    void pasteLimits();
    void pasteSpecialFilter_data();
    void pasteSpecialFilter();
    void pasteChannels();
    void multiAddressPaste_data();
    void multiAddressPaste();
    void repasteLessChannelsBringsRowsBack();
    void mixedPasteSwapsKind();
    void mixedPasteAfterRebuild();

    void keepParametersAskedOncePerSelection();
    void keepParametersTickedNotAskedAgain();
    void freeSiblingAddresses_data();
    void freeSiblingAddresses();
    void fewerChannelsRebuild();
    void channelTypes();
    void mixedTypeChangeEmptiesOtherKind();
    void silenceDefault_data();
    void silenceDefault();
    void typeLimits();
    void typeChangeKeepsFullZone();
    void zoneAssignment_data();
    void zoneAssignment();
    void singleRowZone();

private:
    // A new plant whose CPU 1 carries loop 1 (the partner) and loop 2 (the models' loop).
    void plantWith(const ZDLoop &loop, const ZDLoop &partner);

    // Owned here and lent to the fixture as a raw pointer. It stays null in the tests that never
    // call plantWith, and their models then work without counts from a plant.
    std::unique_ptr<Plant> m_plant;
};

// Qt Test calls this before every test function and every data row, so the preset is back in place
// after zoneAssignment has switched to another model.
void TstPointModelPaste::init()
{
    QVERIFY(testutil::usePreset(kModel));
}

// Runs after the test function has returned. The local fixture and its model are gone by then, so
// the plant outlives the pointer they hold to it.
void TstPointModelPaste::cleanup()
{
    m_plant.reset();
}

// The loop types are set by an index from 0: index 0 is loop 1, the partner, and index 1 is loop
// 2. Both loops matter to the tests because device and input limits are counted over the pair.
void TstPointModelPaste::plantWith(const ZDLoop &loop, const ZDLoop &partner)
{
    m_plant = std::make_unique<Plant>();
    CPUDevice *cpu = m_plant->cpuSystem.cpu(0);
    QVERIFY(cpu->setLibCount(1));
    cpu->setLoopType(0, partner.type);
    cpu->setLoopType(1, loop.type);
    cpu->setLoop(partner);
    cpu->setLoop(loop);
}

// ---- paste ----

void TstPointModelPaste::pasteLimits_data()
{
    // zoneFiveCount is the number of detectors zone 5 claims to hold before the paste. from is the
    // source address and targets the selection in the form addressList reads. changed is the
    // expected report, zones the zones of the targets afterwards, not compared when empty, and
    // asked the expected boxes joined by line breaks.
    QTest::addColumn<int>("kind");
    QTest::addColumn<ZDLoop>("loop");
    QTest::addColumn<ZDLoop>("partner");
    QTest::addColumn<int>("zoneFiveCount");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("targets");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("zones");
    QTest::addColumn<QString>("asked");

    const PointType detector = detectorType(ZD_PROTOCOL_ADV, 20);
    const PointType output = moduleType(ZD_PROTOCOL_ADV, 128, kCon);
    const PointType input = moduleType(ZD_PROTOCOL_ADV, 128, kMon);
    const PointType zefa = moduleType(ZD_PROTOCOL_ZEFA, kZefaModule, kCon);
    const ZDLoop emptyPartner = loopOf(1, ZD_LOOP_ADV);

    // 159 + 318 channels on loop 1, 159 + 63 on loop 2: 699 devices.
    ZDLoop fullPartner = loopOf(1, ZD_LOOP_ADV);
    fill(fullPartner, ZD_FAMILY_SENSOR, 1, 159, detector);
    // These modules have two channels and count once per channel, so 159 of them make 318 and this
    // loop reaches 477 devices.
    fill(fullPartner, ZD_FAMILY_MODULE, 1, 159, moduleType(ZD_PROTOCOL_ADV, 134, kCon, 2));
    ZDLoop nearlyFull = makeLoop(ZD_LOOP_ADV);
    fill(nearlyFull, ZD_FAMILY_SENSOR, 1, 159, detector);
    fill(nearlyFull, ZD_FAMILY_MODULE, 1, 63, output);
    // The equal copy runs no check; 64 makes 700, 65 and 66 are refused, the message shown once.
    QTest::newRow("devices of the loop pair") << 1 << nearlyFull << fullPartner << 0 << 1 << "2 64 65 66" << "(64)"
                                              << "" << kDevicesBox;

    // 318 detectors and 159 + 35 input modules: 512 inputs.
    ZDLoop inputPartner = loopOf(1, ZD_LOOP_ADV);
    fill(inputPartner, ZD_FAMILY_SENSOR, 1, 159, detector);
    fill(inputPartner, ZD_FAMILY_MODULE, 1, 159, input);
    ZDLoop inputs = makeLoop(ZD_LOOP_ADV);
    fill(inputs, ZD_FAMILY_SENSOR, 1, 159, detector);
    fill(inputs, ZD_FAMILY_MODULE, 1, 35, input);
    // Address 36 would be input 513. Unlike the device limit, this one warns and still stores, so
    // both targets are reported, and the one box covers them both.
    QTest::newRow("inputs warn and store") << 1 << inputs << inputPartner << 0 << 1 << "36 37" << "(36 37)" << ""
                                           << kInputsBox;

    // 30 ZEFA-series modules on an ADVANCED loop; the source differs from 2 by its description.
    ZDLoop zefaFull = makeLoop(ZD_LOOP_ADV);
    fill(zefaFull, ZD_FAMILY_MODULE, 1, 30, zefa);
    zefaFull.point(0, ZD_FAMILY_MODULE)->description = QStringLiteral("Gate");
    // Address 2 already holds a ZEFA module, so pasting there leaves the count at 30 and passes.
    // Address 40 would be the 31st and is refused.
    QTest::newRow("ZEFA series per loop") << 1 << zefaFull << emptyPartner << 0 << 1 << "2 40" << "(2)" << ""
                                          << kZefaBox;
    // A refused target still counts: the equal-count change after it is refused too.
    QTest::newRow("ZEFA series, refusal counts") << 1 << zefaFull << emptyPartner << 0 << 1 << "40 2" << ""
                                                 << "" << kZefaBox;

    ZDLoop advFull = makeLoop(ZD_LOOP_ZEFA);
    fill(advFull, ZD_FAMILY_MODULE, 1, 10, output);
    // Ten ADVANCED modules are what a ZEFA loop takes, so the paste to 11 is refused and no report
    // is sent.
    QTest::newRow("ADVANCED series on a ZEFA loop") << 1 << advFull << loopOf(1, ZD_LOOP_ZEFA) << 0 << 1 << "11"
                                                    << "" << "" << kAdvancedBox;

    ZDLoop zoned = makeLoop(ZD_LOOP_ADV);
    // The source is in zone 5. With 49 of 50 places taken, target 20 gets the last one, while 21
    // and 22 are still pasted but end up without a zone. The paste goes through, and one box tells
    // of the lost zones.
    put(zoned, ZD_FAMILY_SENSOR, 3, detector, [](ZDGenericPoint &p) { zone(p, 5); });
    // The test model's panel family takes 50 points per zone.
    QTest::newRow("zone with one place") << 0 << zoned << emptyPartner << 49 << 3 << "20 21 22" << "(20 21 22)"
                                         << "5 -1 -1" << kZoneBox;
    // Ten taken plus two pasted makes 12, well below 50, so both targets keep the source's zone
    // and nothing is asked.
    QTest::newRow("zone with room") << 0 << zoned << emptyPartner << 10 << 3 << "20 21" << "(20 21)" << "5 5" << "";

    ZDLoop zefaSource = makeLoop(ZD_LOOP_ADV);
    put(zefaSource, ZD_FAMILY_MODULE, 1, zefa);
    // Targets 95 to 99 take the module and 100 to 105 do not. The six refusals are gathered into
    // one box whose text begins with their number.
    QTest::newRow("ZEFA series below address 100")
        << 1 << zefaSource << emptyPartner << 0 << 1 << "95-105" << "(95 96 97 98 99)" << ""
        << "Critical||6 USR_ERR_ZEFA_PASTE||Ok|default Ok";
}

// The plant and the model start from the same loop, so the last check can tell whether a paste
// wrote to the plant behind the application's back.
void TstPointModelPaste::pasteLimits()
{
    QFETCH(int, kind);
    QFETCH(ZDLoop, loop);
    QFETCH(ZDLoop, partner);
    QFETCH(int, zoneFiveCount);
    QFETCH(int, from);
    QFETCH(QString, targets);
    QFETCH(QString, changed);
    QFETCH(QString, zones);
    QFETCH(QString, asked);

    plantWith(loop, partner);
    // Areas are indexed from 0, so area(4) is zone 5. The count is set directly, with no points
    // behind it, which lets a row start from any fill level.
    m_plant->areas.area(4)->sensorCount = unsigned(zoneFiveCount);
    testutil::ScriptedPrompt prompt;
    Fixture f(kind, loop, m_plant.get());
    QSignalSpy activated(&f.model, &ZDPointModel::pointActivated);
    const QList<int> addresses = addressList(targets);
    // The whole selection goes into one call. That is what makes the expectation of a single box
    // per kind of refusal meaningful.
    f.model.copy(rowOf(f.model, from), rowsOf(f.model, addresses));

    QCOMPARE(f.changed.text(), changed);
    QCOMPARE(f.activated.text(), changed);
    // However many targets were stored, pointActivated is sent once per paste. When nothing was
    // stored it is not sent at all.
    QCOMPARE(activated.count(), changed.isEmpty() ? 0 : 1);
    QCOMPARE(prompt.asked.join(QLatin1Char('\n')), asked);
    if (!zones.isEmpty())
        QCOMPARE(zonesText(f.model, familyOf(kind), addresses), zones);
    // The plant hears of nothing by itself: the application applies the report.
    QCOMPARE(m_plant->cpuSystem.getPoint(0, 1, addresses.last() - 1, familyOf(kind))->hwType,
             loop.point(addresses.last() - 1, familyOf(kind))->hwType);
}

void TstPointModelPaste::pasteSpecialFilter_data()
{
    // filter is a set of bits. The rows show 1 for the type, 2 for the description, 4 and 8 for
    // the address after and before the description, 16 for the parameters and 64 for the zone.
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("expected");

    // The source's settings in full. Type 20 by itself brings sensHigh 9 and audit 1, so 3 and 0
    // prove that parameters were moved and not merely set to defaults.
    const QString door = QStringLiteral("hw=20 desc=Door zone=4 audit=0 sensHigh=3 cbe=");
    // The target at 12 before the paste. A row that expects this text expects the filter to do
    // nothing.
    const QString old = QStringLiteral("hw=30 desc=Old zone=2 audit=1 sensHigh=6 cbe=");
    // All eight bits act as a plain paste: the description arrives as Door, without the address
    // that bits 4 and 8 add in the rows below.
    QTest::newRow("everything") << 255 << 12 << door;
    QTest::newRow("address suffix without description") << 4 << 12 << old;
    // Source and target differ in type, 20 against 30. Parameters alone are not moved across that
    // difference, so the point stays as it was.
    QTest::newRow("parameters without type") << 16 << 12 << old;
    // The prefix gives "12: " and the suffix ": 12", both with the target's address and not the
    // source's 3.
    QTest::newRow("description, suffix and prefix") << (2 | 4 | 8) << 12
                                                    << "hw=30 desc=12: Door: 12 zone=2 audit=1 sensHigh=6 cbe=";
    QTest::newRow("description and prefix") << (2 | 8) << 12 << "hw=30 desc=12: Door zone=2 audit=1 sensHigh=6 cbe=";
    // The zone moves on its own, even between different types.
    QTest::newRow("zone") << 64 << 12 << "hw=30 desc=Old zone=4 audit=1 sensHigh=6 cbe=";
    // A new type empties the point and brings its defaults; the parameters come after it.
    QTest::newRow("type") << 1 << 12 << "hw=20 desc= zone=-1 audit=1 sensHigh=9 cbe=";
    // The new type first sets sensHigh 9 and audit 1, then the parameters replace them with 3 and
    // 0. In the opposite order the defaults would win.
    QTest::newRow("type and parameters") << (1 | 16) << 12 << "hw=20 desc= zone=-1 audit=0 sensHigh=3 cbe=";
    // Address 13 already has type 20, so setting the type does not empty it: Spare and zone 7 stay
    // and just the parameters change.
    QTest::newRow("parameters onto the same type") << (1 | 16) << 13 << "hw=20 desc=Spare zone=7 audit=0 sensHigh=3 cbe=";
    // Address 14 holds no point. Without bit 1 there is nothing to carry a description or a zone,
    // so it stays empty.
    QTest::newRow("no type onto an empty address") << (2 | 32 | 64) << 14
                                                   << "hw=0 desc= zone=-1 audit=1 sensHigh=1 cbe=";
    // The type makes the point first, and the description then has something to land on. Zone and
    // sensHigh are the defaults because their bits are not set.
    QTest::newRow("type onto an empty address") << (1 | 2) << 14 << "hw=20 desc=Door zone=-1 audit=1 sensHigh=9 cbe=";
}

void TstPointModelPaste::pasteSpecialFilter()
{
    QFETCH(int, filter);
    QFETCH(int, target);
    QFETCH(QString, expected);

    ZDLoop loop = makeLoop(ZD_LOOP_ADV);
    put(loop, ZD_FAMILY_SENSOR, 3, detectorType(ZD_PROTOCOL_ADV, 20), [](ZDGenericPoint &p) {
        p.description = QStringLiteral("Door");
        p.zone = 4;
        p.audit = false;
        p.sensHigh = 3;
    });
    // A second point of the source's type, the target of the row that pastes parameters onto the
    // same type.
    put(loop, ZD_FAMILY_SENSOR, 13, detectorType(ZD_PROTOCOL_ADV, 20), [](ZDGenericPoint &p) {
        p.description = QStringLiteral("Spare");
        p.zone = 7;
    });
    put(loop, ZD_FAMILY_SENSOR, 12, detectorType(ZD_PROTOCOL_ADV, 30), [](ZDGenericPoint &p) {
        p.description = QStringLiteral("Old");
        p.zone = 2;
    });
    Fixture f(0, loop);
    // Kept so that the expected signal and report can be derived: a filter that leaves this text
    // as it is must cause neither.
    const QString before = pointText(f.model, ZD_FAMILY_SENSOR, target);
    QSignalSpy spy(&f.model, &QAbstractItemModel::dataChanged);
    f.model.copySpecial(rowOf(f.model, 3), {rowOf(f.model, target)}, filter);
    QCOMPARE(pointText(f.model, ZD_FAMILY_SENSOR, target), expected);
    const int row = target - 1;
    // A change at address 12 is one signal for row 11 over columns 0 to 22, with no roles listed.
    QCOMPARE(testutil::signalText(spy),
             expected == before ? QString() : QStringLiteral("dataChanged(%1,0 %1,22 [])").arg(row));
    QCOMPARE(f.changed.text(), expected == before ? QString() : QStringLiteral("(%1)").arg(target));
}

void TstPointModelPaste::pasteChannels()
{
    // Channels paste onto channels that take their sub-type; formulas go between same input types.
    ZDLoop loop = makeLoop(ZD_LOOP_ADV);
    put(loop, ZD_FAMILY_MODULE, 10, moduleType(ZD_PROTOCOL_ADV, 134, kMon, 2), [](ZDGenericPoint &p) {
        p.channels[0].description = QStringLiteral("Hall");
        p.channels[0].cbeFormula = QStringLiteral("A");
    });
    put(loop, ZD_FAMILY_MODULE, 20, moduleType(ZD_PROTOCOL_ADV, 134, kMon, 2));
    put(loop, ZD_FAMILY_MODULE, 30, moduleType(ZD_PROTOCOL_ADV, 128, kMon));
    Fixture f(1, loop);
    QSignalSpy spy(&f.model, &QAbstractItemModel::dataChanged);

    // A point row and a channel of another hardware type are passed over.
    f.model.copy(channelOf(f.model, 10, 1),
                 {channelOf(f.model, 20, 2), rowOf(f.model, 30), channelOf(f.model, 20, 1), rowOf(f.model, 20)});
    // The report keeps the order of the selection, 2 before 1, and leaves out the two point rows.
    QCOMPARE(f.changed.text(), "(20.2 20.1)");
    // Rows 0 and 1 count below module 20. The two channels are joined in one signal although they
    // were pasted in reverse order.
    QCOMPARE(testutil::signalText(spy), "dataChanged(0,0 1,22 [])");
    const ZDGenericPoint *target = f.model.activeLoop().point(19, ZD_FAMILY_MODULE);
    QCOMPARE(target->channels[1].description, QStringLiteral("Hall"));
    // The channel keeps its own place, 20.2, although the source was 10.1. Carrying the source's
    // numbers over would leave two channels with the same identity.
    QCOMPARE(target->channels[1].subIndex(), 2);
    QCOMPARE(target->channels[1].address, 20);

    // Paste special of the description with the address prefix onto channels.
    f.changed.calls.clear();
    // For a channel the prefix is address and channel number, so each target gets a text of its
    // own.
    f.model.copySpecial(channelOf(f.model, 10, 1), {channelOf(f.model, 20, 1), channelOf(f.model, 20, 2)}, 2 | 8);
    QCOMPARE(f.changed.text(), "(20.1 20.2)");
    QCOMPARE(target->channels[0].description, QStringLiteral("20.1: Hall"));
    QCOMPARE(target->channels[1].description, QStringLiteral("20.2: Hall"));
}

void TstPointModelPaste::multiAddressPaste_data()
{
    QTest::addColumn<bool>("addressTakenAfter");
    // The shape lists the rows: a bare number or range is empty addresses, M marks a module, S a
    // detector, and [3] the channel count when there are several. A module with channels covers
    // the addresses after it, so 10M[3] is followed by 13.
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("removed");

    // 32 is held by a configured module the third channel would need: passed over silently.
    QTest::newRow("next addresses taken") << true << "1-9 10M[3] 13-29 30M 31 32M 33-99" << "" << "";
    // 31 and 32 leave; 31 was also selected and is dropped.
    QTest::newRow("next addresses free") << false << "1-9 10M[3] 13-29 30M[3] 33-99" << "(30)"
                                         << "rowsRemoved(- 28 28) rowsRemoved(- 28 28)";
}

void TstPointModelPaste::multiAddressPaste()
{
    QFETCH(bool, addressTakenAfter);
    QFETCH(QString, shape);
    QFETCH(QString, changed);
    QFETCH(QString, removed);

    ZDLoop loop = makeLoop(ZD_LOOP_ZEFA);
    // Three channels take the addresses 10 to 12, so a copy at 30 needs 31 and 32 to be free.
    put(loop, ZD_FAMILY_MODULE, 10, moduleType(ZD_PROTOCOL_ZEFA, kZefaModule, kMon, 3));
    put(loop, ZD_FAMILY_MODULE, 30, moduleType(ZD_PROTOCOL_ZEFA, kZefaModule, kCon));
    if (addressTakenAfter)
        put(loop, ZD_FAMILY_MODULE, 32, moduleType(ZD_PROTOCOL_ZEFA, kZefaModule, kCon));
    testutil::ScriptedPrompt prompt;
    Fixture f(1, loop);
    QSignalSpy removals(&f.model, &QAbstractItemModel::rowsRemoved);
    // Address 31 is selected along with 30, but the copy at 30 takes it over as its second
    // channel. It must not receive a paste of its own.
    f.model.copy(rowOf(f.model, 10), rowsOf(f.model, {30, 31}));
    QCOMPARE(shapeText(f.model), shape);
    QCOMPARE(f.changed.text(), changed);
    // With 11 and 12 hidden, address 30 is row 27 and 31 is row 28. Once 31 has left, 32 moves up
    // to row 28, so the same row number is removed twice.
    QCOMPARE(testutil::signalText(removals), removed);
    // A paste that finds the next addresses taken says nothing. Selecting a type in the same
    // position shows a box, as freeSiblingAddresses checks.
    QVERIFY(prompt.asked.isEmpty());
}

void TstPointModelPaste::repasteLessChannelsBringsRowsBack()
{
    // A single-channel module pasted over a three-channel one frees 31 and 32.
    ZDLoop loop = makeLoop(ZD_LOOP_ZEFA);
    put(loop, ZD_FAMILY_MODULE, 10, moduleType(ZD_PROTOCOL_ZEFA, kZefaModule, kCon));
    put(loop, ZD_FAMILY_MODULE, 30, moduleType(ZD_PROTOCOL_ZEFA, kZefaModule, kMon, 3));
    Fixture f(1, loop);
    QCOMPARE(shapeText(f.model), "1-9 10M 11-29 30M[3] 33-99");
    QSignalSpy reset(&f.model, &QAbstractItemModel::modelReset);
    f.model.copy(rowOf(f.model, 10), {rowOf(f.model, 30)});
    QCOMPARE(f.changed.text(), "(30)");
    // The returning rows are announced by one model reset. Indexes taken before it are no longer
    // valid, so a caller has to look its rows up again.
    QCOMPARE(reset.count(), 1);
    QCOMPARE(shapeText(f.model), "1-9 10M 11-29 30M 31-99");
}

void TstPointModelPaste::mixedPasteSwapsKind()
{
    ZDLoop loop = makeLoop(ZD_LOOP_ADV);
    // A detector at 5, so that the module pasted there has to clear a point of the other family at
    // the same address.
    put(loop, ZD_FAMILY_SENSOR, 5, detectorType(ZD_PROTOCOL_ADV, 20), [](ZDGenericPoint &p) { zone(p, 1); });
    put(loop, ZD_FAMILY_MODULE, 12, moduleType(ZD_PROTOCOL_ADV, 128, kCon),
        [](ZDGenericPoint &p) { p.description = QStringLiteral("Bell"); });
    Fixture f(2, loop);
    QStringList order;
    connect(&f.model, &ZDPointModel::pointActivated, this, [&] { order << "activated"; });
    f.model.copy(rowOf(f.model, 12), {rowOf(f.model, 5), rowOf(f.model, 6)});
    // The detector is emptied first (its own report), then both addresses take the module.
    QCOMPARE(f.changed.text(), "(5) (5 6)");
    // Two reports, two activations: one for the emptied detector and one for the paste itself.
    QCOMPARE(order, (QStringList{"activated", "activated"}));
    QVERIFY(!f.model.activeLoop().point(4, ZD_FAMILY_SENSOR)->isValid());
    QCOMPARE(f.model.activeLoop().point(4, ZD_FAMILY_MODULE)->description, QStringLiteral("Bell"));
    // In the mixed list sensorType reads 2 for a module. mixedTypeChangeEmptiesOtherKind sees 1
    // for a detector.
    QCOMPARE(rowOf(f.model, 5).data(ZDPointModel::sensorType), QVariant(2));
    QCOMPARE(rowOf(f.model, 6).data(ZDPointModel::description), QVariant(QStringLiteral("Bell")));
    QCOMPARE(shapeText(f.model), "1-4 5M 6M 7-11 12M 13-159");
}

void TstPointModelPaste::mixedPasteAfterRebuild()
{
    // Emptying the module at 20 frees 21 to 23 and rebuilds every row; the rest of the selection is
    // found again by address.
    ZDLoop loop = makeLoop(ZD_LOOP_ADV);
    put(loop, ZD_FAMILY_SENSOR, 5, detectorType(ZD_PROTOCOL_ADV, 20),
        [](ZDGenericPoint &p) { p.description = QStringLiteral("Hall"); });
    // Four channels cover 20 to 23, which is why 21 to 23 are missing from the list until the
    // paste empties this module.
    put(loop, ZD_FAMILY_MODULE, 20, moduleType(ZD_PROTOCOL_ADV, kZefaModule, kMon, 4));
    Fixture f(2, loop);
    QSignalSpy reset(&f.model, &QAbstractItemModel::modelReset);
    // These indexes are taken before the reset, when 30 stands three rows higher than it does
    // afterwards. Going on by row number would hit the wrong addresses.
    f.model.copy(rowOf(f.model, 5), rowsOf(f.model, {20, 30, 31}));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(f.changed.text(), "(20) (20 30 31)");
    QCOMPARE(shapeText(f.model), "1-4 5S 6-19 20S 21-29 30S 31S 32-159");
    QCOMPARE(rowOf(f.model, 31).data(ZDPointModel::description), QVariant(QStringLiteral("Hall")));
}

// ---- type selection ----

void TstPointModelPaste::keepParametersAskedOncePerSelection()
{
    ZDLoop loop = makeLoop(ZD_LOOP_ADV);
    put(loop, ZD_FAMILY_SENSOR, 1, detectorType(ZD_PROTOCOL_ADV, 20), [](ZDGenericPoint &p) {
        p.description = QStringLiteral("Office");
        p.zone = 3;
        p.audit = false;
    });
    put(loop, ZD_FAMILY_SENSOR, 2, detectorType(ZD_PROTOCOL_ADV, 20),
        [](ZDGenericPoint &p) { p.description = QStringLiteral("Store"); });
    Fixture f(0, loop);
    // One answer for a selection of ten rows, two of them configured. A question per row would
    // show up in prompt.asked.
    testutil::ScriptedPrompt prompt({PromptRequest::Yes});
    // The list is used again further down. That works because detectors take one row each, so
    // changing their type does not move any row.
    const QModelIndexList rows = rowsOf(f.model, addressList("1-10"));
    QVERIFY(f.model.selectPointType(rows.first(), rows, detectorType(ZD_PROTOCOL_ADV, 30)));
    QCOMPARE(prompt.asked, QStringList{kKeepQuestion});
    // The empty addresses 3 to 10 take the type as well and stand in the same report.
    QCOMPARE(f.changed.text(), "(1 2 3 4 5 6 7 8 9 10)");
    // Yes carries the settings over, for every row of the selection.
    QCOMPARE(pointText(f.model, ZD_FAMILY_SENSOR, 1), "hw=30 desc=Office zone=3 audit=0 sensHigh=9 cbe=");
    // The 9 was carried over from type 20. Type 30 by itself brings 6, as
    // keepParametersTickedNotAskedAgain shows.
    QCOMPARE(pointText(f.model, ZD_FAMILY_SENSOR, 2), "hw=30 desc=Store zone=-1 audit=1 sensHigh=9 cbe=");

    // No drops them; an answer closed in another way counts as No.
    prompt.script({PromptRequest::No});
    f.model.selectPointType(rows.first(), rows.mid(0, 2), detectorType(ZD_PROTOCOL_ADV, 20));
    // Without the tick an answer is good for one selection, so the next one asks again and the
    // count goes to 2.
    QCOMPARE(prompt.asked.size(), 2);
    QCOMPARE(pointText(f.model, ZD_FAMILY_SENSOR, 1), "hw=20 desc= zone=-1 audit=1 sensHigh=9 cbe=");
    QCOMPARE(pointText(f.model, ZD_FAMILY_SENSOR, 2), "hw=20 desc= zone=-1 audit=1 sensHigh=9 cbe=");

    // The same type again changes nothing and asks nothing.
    f.changed.calls.clear();
    f.model.selectPointType(rows.first(), rows.mid(0, 2), detectorType(ZD_PROTOCOL_ADV, 20));
    // Still 2: a selection that would change nothing must not raise the question.
    QCOMPARE(prompt.asked.size(), 2);
    QCOMPARE(f.changed.text(), QString());
}

// "Do not show again" ticked with No: this model asks no more, and No applies to later selections.
void TstPointModelPaste::keepParametersTickedNotAskedAgain()
{
    ZDLoop loop = makeLoop(ZD_LOOP_ADV);
    put(loop, ZD_FAMILY_SENSOR, 1, detectorType(ZD_PROTOCOL_ADV, 20),
        [](ZDGenericPoint &p) { p.description = QStringLiteral("Office"); });
    Fixture f(0, loop);
    testutil::ScriptedPrompt prompt({PromptRequest::No | PromptChecked});
    const QModelIndexList rows = rowsOf(f.model, addressList("1-2"));
    QVERIFY(f.model.selectPointType(rows.first(), rows, detectorType(ZD_PROTOCOL_ADV, 30)));
    // Dropped settings give way to the defaults of type 30, among them sensHigh 6.
    QCOMPARE(pointText(f.model, ZD_FAMILY_SENSOR, 1), "hw=30 desc= zone=-1 audit=1 sensHigh=6 cbe=");
    // The first selection wiped the description. Address 1 is configured anew so that the second
    // selection again has settings to lose and would normally ask.
    put(loop, ZD_FAMILY_SENSOR, 1, detectorType(ZD_PROTOCOL_ADV, 30),
        [](ZDGenericPoint &p) { p.description = QStringLiteral("Office"); });
    f.model.setLoop(loop);
    // Looked up again, as the loop under the model has been replaced.
    const QModelIndexList again = rowsOf(f.model, addressList("1-2"));
    QVERIFY(f.model.selectPointType(again.first(), again, detectorType(ZD_PROTOCOL_ADV, 20)));
    // Still the one question from the first selection. The No given then is applied without a
    // word, which is why Office is gone.
    QCOMPARE(prompt.asked, QStringList{kKeepQuestion});
    QCOMPARE(pointText(f.model, ZD_FAMILY_SENSOR, 1), "hw=20 desc= zone=-1 audit=1 sensHigh=9 cbe=");
}

void TstPointModelPaste::freeSiblingAddresses_data()
{
    QTest::addColumn<bool>("addressTaken");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("asked");

    // 20 keeps its type; the refusal comes before the question, which the later 30 does not ask.
    QTest::newRow("22 taken") << true << "1-19 20M 21 22M 23-29 30M[3] 33-99" << kSiblingBox;
    // Nothing blocks 20, so the question comes there and its answer also serves 30. Both modules
    // grow to three channels, and 21, 22, 31 and 32 leave the list.
    QTest::newRow("21 and 22 free") << false << "1-19 20M[3] 23-29 30M[3] 33-99" << kKeepQuestion;
}

void TstPointModelPaste::freeSiblingAddresses()
{
    QFETCH(bool, addressTaken);
    QFETCH(QString, shape);
    QFETCH(QString, asked);

    ZDLoop loop = makeLoop(ZD_LOOP_ZEFA);
    put(loop, ZD_FAMILY_MODULE, 20, moduleType(ZD_PROTOCOL_ZEFA, kZefaModule, kCon));
    put(loop, ZD_FAMILY_MODULE, 30, moduleType(ZD_PROTOCOL_ZEFA, kZefaModule, kCon));
    if (addressTaken)
        put(loop, ZD_FAMILY_MODULE, 22, moduleType(ZD_PROTOCOL_ZEFA, kZefaModule, kCon));
    Fixture f(1, loop);
    testutil::ScriptedPrompt prompt({PromptRequest::No});
    // When 20 grows, 21 and 22 leave and 30 moves up two rows. The expected shape makes sure that
    // the second change still lands on address 30.
    const QModelIndexList rows = rowsOf(f.model, {20, 30});
    f.model.selectPointType(rows.first(), rows, moduleType(ZD_PROTOCOL_ZEFA, kZefaModule, kMon, 3));
    QCOMPARE(shapeText(f.model), shape);
    QCOMPARE(prompt.asked.join(QLatin1Char('\n')), asked);
}

void TstPointModelPaste::fewerChannelsRebuild()
{
    ZDLoop loop = makeLoop(ZD_LOOP_ZEFA);
    // Four channels cover 20 to 23. The new type has two and covers 20 and 21, so 22 and 23 have
    // to come back as rows.
    put(loop, ZD_FAMILY_MODULE, 20, moduleType(ZD_PROTOCOL_ZEFA, kZefaModule, kMon, 4));
    Fixture f(1, loop);
    QCOMPARE(shapeText(f.model), "1-19 20M[4] 24-99");
    QSignalSpy reset(&f.model, &QAbstractItemModel::modelReset);
    testutil::ScriptedPrompt prompt({PromptRequest::Yes});
    f.model.selectPointType(rowOf(f.model, 20), {rowOf(f.model, 20)},
                            moduleType(ZD_PROTOCOL_ZEFA, kZefaModule, kCon, 2));
    // Like a paste with fewer channels, this is one reset of the whole model, not a reset per
    // returning address.
    QCOMPARE(reset.count(), 1);
    QCOMPARE(f.changed.text(), "(20)");
    QCOMPARE(shapeText(f.model), "1-19 20M[2] 22-99");
}

void TstPointModelPaste::channelTypes()
{
    ZDLoop loop = makeLoop(ZD_LOOP_ADV);
    put(loop, ZD_FAMILY_MODULE, 10, moduleType(ZD_PROTOCOL_ADV, 134, kMon, 2));
    Fixture f(1, loop);
    testutil::ScriptedPrompt prompt({PromptRequest::No});
    QSignalSpy spy(&f.model, &QAbstractItemModel::dataChanged);
    // A sub-type the second channel takes besides its own.
    int other = -1;
    // The first allowed sub-type other than kMon is taken from the table instead of being written
    // down here. The check below stops the test if the table offers none.
    for (uint8_t t : allowed_point_types(134, 0, 1))
        if (t != kMon && other < 0)
            other = t;
    QVERIFY(other >= 0);
    const PointType output = moduleType(ZD_PROTOCOL_ADV, 134, other);
    // Opened from the module's own row, the channel rows are passed over.
    f.model.selectPointType(rowOf(f.model, 10), {channelOf(f.model, 10, 2)}, output);
    // The first argument is the row the selection was opened from, and it decides which level of
    // rows is changed. A selected channel does not count when that row is a module.
    QCOMPARE(f.changed.text(), QString());

    // Opened from channel 1 but with just channel 2 selected: the opening row itself is not
    // changed unless it is in the list.
    f.model.selectPointType(channelOf(f.model, 10, 1), {channelOf(f.model, 10, 2)}, output);
    QCOMPARE(f.changed.text(), "(10.2)");
    QCOMPARE(prompt.asked, QStringList{kKeepQuestion});
    // The module's row 9 is refreshed first, column 0 alone, then the channel as row 1 below it
    // over all its columns. singleRowZone sees the opposite order for a zone.
    QCOMPARE(testutil::signalText(spy), "dataChanged(9,0 9,0 []) dataChanged(1,0 1,22 [])");
    const ZDGenericPoint *module = f.model.activeLoop().point(9, ZD_FAMILY_MODULE);
    QCOMPARE(module->channels[1].subType, quint8(other));
    // The neighbouring channel keeps its sub-type, so one module may mix them.
    QCOMPARE(module->channels[0].subType, quint8(kMon));
    // A channel's new type must not add or remove channel rows.
    QCOMPARE(f.model.rowCount(rowOf(f.model, 10)), 2);
}

void TstPointModelPaste::mixedTypeChangeEmptiesOtherKind()
{
    ZDLoop loop = makeLoop(ZD_LOOP_ADV);
    put(loop, ZD_FAMILY_MODULE, 8, moduleType(ZD_PROTOCOL_ADV, 128, kCon),
        [](ZDGenericPoint &p) { p.description = QStringLiteral("Bell"); });
    Fixture f(2, loop);
    testutil::ScriptedPrompt prompt({PromptRequest::Yes});
    f.model.selectPointType(rowOf(f.model, 8), {rowOf(f.model, 8)}, detectorType(ZD_PROTOCOL_ADV, 20));
    // The emptied module is not configured: nothing to ask, nothing carried.
    QVERIFY(prompt.asked.isEmpty());
    // The first 8 reports the emptied module, the second the new detector at the same address.
    QCOMPARE(f.changed.text(), "(8) (8)");
    QVERIFY(!f.model.activeLoop().point(7, ZD_FAMILY_MODULE)->isValid());
    // Bell does not come along although Yes was ready as an answer, since the question was never
    // put.
    QCOMPARE(pointText(f.model, ZD_FAMILY_SENSOR, 8), "hw=20 desc= zone=-1 audit=1 sensHigh=9 cbe=");
    QCOMPARE(rowOf(f.model, 8).data(ZDPointModel::sensorType), QVariant(1));
}

void TstPointModelPaste::silenceDefault_data()
{
    QTest::addColumn<bool>("configured");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("silence");

    QTest::newRow("empty address") << false << int(PromptRequest::Yes) << true;
    // Keeping the settings also keeps the old module's switch, so the default of the new sub-type
    // does not get through. The other two rows build the point from scratch and get it.
    QTest::newRow("settings kept") << true << int(PromptRequest::Yes) << false;
    QTest::newRow("settings dropped") << true << int(PromptRequest::No) << true;
}

void TstPointModelPaste::silenceDefault()
{
    QFETCH(bool, configured);
    QFETCH(int, answer);
    QFETCH(bool, silence);

    ZDLoop loop = makeLoop(ZD_LOOP_ADV);
    if (configured)
        put(loop, ZD_FAMILY_MODULE, 4, moduleType(ZD_PROTOCOL_ADV, 128, kCon));
    Fixture f(1, loop);
    testutil::ScriptedPrompt prompt({answer});
    f.model.selectPointType(rowOf(f.model, 4), {rowOf(f.model, 4)}, moduleType(ZD_PROTOCOL_ADV, 128, kSilenced));
    // The sub-type is taken in every row, so a difference in the switch below comes from the
    // settings and not from a refused type.
    QCOMPARE(f.model.activeLoop().point(3, ZD_FAMILY_MODULE)->subType, quint8(kSilenced));
    QCOMPARE(rowOf(f.model, 4).data(ZDPointModel::checkSilenceMod), QVariant(silence));
}

void TstPointModelPaste::typeLimits()
{
    // Ten ADVANCED-series modules on a ZEFA loop: the eleventh type is refused, the zone never tested.
    ZDLoop loop = makeLoop(ZD_LOOP_ZEFA);
    fill(loop, ZD_FAMILY_MODULE, 1, 10, moduleType(ZD_PROTOCOL_ADV, 128, kCon));
    plantWith(loop, loopOf(1, ZD_LOOP_ZEFA));
    Fixture f(1, loop, m_plant.get());
    testutil::ScriptedPrompt prompt;
    // Both rows would pass the limit of ten. Two are selected to show that the box still comes
    // once.
    const QModelIndexList rows = rowsOf(f.model, {11, 12});
    f.model.selectPointType(rows.first(), rows, moduleType(ZD_PROTOCOL_ADV, 128, kCon));
    QCOMPARE(prompt.asked, QStringList{kAdvancedBox});
    QCOMPARE(f.changed.text(), QString());
    QVERIFY(!f.model.activeLoop().point(10, ZD_FAMILY_MODULE)->isValid());
}

void TstPointModelPaste::typeChangeKeepsFullZone()
{
    ZDLoop loop = makeLoop(ZD_LOOP_ADV);
    put(loop, ZD_FAMILY_SENSOR, 1, detectorType(ZD_PROTOCOL_ADV, 20), [](ZDGenericPoint &p) { zone(p, 3); });
    plantWith(loop, loopOf(1, ZD_LOOP_ADV));
    // Zone 3 is full, but the point already belongs to it and takes no further place. A check that
    // counted it as a newcomer would show the zone box and clear the zone.
    m_plant->areas.area(2)->sensorCount = 50;
    Fixture f(0, loop, m_plant.get());
    testutil::ScriptedPrompt prompt({PromptRequest::Yes});
    f.model.selectPointType(rowOf(f.model, 1), {rowOf(f.model, 1)}, detectorType(ZD_PROTOCOL_ADV, 30));
    QCOMPARE(prompt.asked, QStringList{kKeepQuestion});
    QCOMPARE(f.changed.text(), "(1)");
    QCOMPARE(f.model.activeLoop().point(0, ZD_FAMILY_SENSOR)->zone, 3);
}

// ---- zones ----

void TstPointModelPaste::zoneAssignment_data()
{
    // model picks the platform and with it the zone limit. taken is the detector count set on zone
    // 5, and zoneNumber the zone to assign, with 0 for none.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("taken");
    QTest::addColumn<int>("zoneNumber");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("zones");
    QTest::addColumn<QString>("asked");

    // 32 points per zone, and 50 on the platform of the test model.
    QTest::newRow("four places left of 32")
        << testutil::kModelQ7 << 28 << 5 << "(1 2 3 4)" << "5 5 5 5 2 2 2 2 2 5"
        << "Critical||USR_ERR_TOO_MANY_PTXAREA|USR_ERR_TOO_MANY_PTXAREA_DTL: 32|Ok|default Ok";
    // 46 taken plus four makes 50, so 1 to 4 move, 5 to 9 stay in zone 2, and one box is shown for
    // the five refusals. Address 10 was in zone 5 from the start.
    QTest::newRow("four places left of 50") << kModel << 46 << 5 << "(1 2 3 4)" << "5 5 5 5 2 2 2 2 2 5" << kZoneBox;
    // Address 10 is missing from the report because it is in zone 5 already and nothing changes
    // for it.
    QTest::newRow("room for all") << kModel << 0 << 5 << "(1 2 3 4 5 6 7 8 9)" << "5 5 5 5 5 5 5 5 5 5" << "";
    // No zone: every selected point loses its zone, whatever the counts.
    QTest::newRow("zone removed") << kModel << 50 << 0 << "(1 2 3 4 5 6 7 8 9 10)" << "-1 -1 -1 -1 -1 -1 -1 -1 -1 -1" << "";
    // A zone beyond the plant's areas counts as empty.
    QTest::newRow("zone beyond the areas") << kModel << 50 << 5000 << "(1 2 3 4 5 6 7 8 9 10)"
                                           << "5000 5000 5000 5000 5000 5000 5000 5000 5000 5000" << "";
}

void TstPointModelPaste::zoneAssignment()
{
    QFETCH(int, model);
    QFETCH(int, taken);
    QFETCH(int, zoneNumber);
    QFETCH(QString, changed);
    QFETCH(QString, zones);
    QFETCH(QString, asked);

    // Replaces the preset from init() for this row, before the loop is built.
    QVERIFY(testutil::useModel(model, true));
    ZDLoop loop = makeLoop(ZD_LOOP_ADV);
    fill(loop, ZD_FAMILY_SENSOR, 1, 10, detectorType(ZD_PROTOCOL_ADV, 20), [](ZDGenericPoint &p) { zone(p, 2); });
    // One point starts in the target zone, to show that it is neither reported nor refused when
    // zone 5 is assigned.
    loop.point(9, ZD_FAMILY_SENSOR)->zone = 5;
    plantWith(loop, loopOf(1, ZD_LOOP_ADV));
    m_plant->areas.area(4)->sensorCount = unsigned(taken);
    testutil::ScriptedPrompt prompt;
    Fixture f(0, loop, m_plant.get());
    QSignalSpy spy(&f.model, &QAbstractItemModel::dataChanged);
    f.model.setPointAreaIndex(rowsOf(f.model, addressList("1-10")), zoneNumber);
    QCOMPARE(f.changed.text(), changed);
    QCOMPARE(zonesText(f.model, ZD_FAMILY_SENSOR, addressList("1-10")), zones);
    QCOMPARE(prompt.asked.join(QLatin1Char('\n')), asked);
    // Refused rows are refreshed too.
    const int lastRow = zoneNumber == 5 ? 8 : 9;
    // For zone 5 the refresh ends at row 8, since address 10 needs none. The other zones change
    // all ten points and the signal reaches row 9.
    QCOMPARE(testutil::signalText(spy), QStringLiteral("dataChanged(0,0 %1,22 [260, 257])").arg(lastRow));
}

void TstPointModelPaste::singleRowZone()
{
    ZDLoop loop = makeLoop(ZD_LOOP_ADV);
    put(loop, ZD_FAMILY_MODULE, 10, moduleType(ZD_PROTOCOL_ADV, 134, kMon, 2));
    put(loop, ZD_FAMILY_MODULE, 12, moduleType(ZD_PROTOCOL_ADV, 128, kCon));
    Fixture f(1, loop);
    // Without a plant nothing changes.
    QCOMPARE(f.model.setPointAreaIndex(rowOf(f.model, 12), 5, true), QVariant(true));
    QCOMPARE(f.changed.text(), QString());

    plantWith(loop, loopOf(1, ZD_LOOP_ADV));
    // The plant is attached to a model already in use, and the calls from here on are checked
    // against its counts.
    f.model.setPlant(m_plant.get());
    // Modules have a count of their own in a zone. The detector tests fill sensorCount instead.
    m_plant->areas.area(4)->moduleCount = 50;
    testutil::ScriptedPrompt prompt;
    QSignalSpy spy(&f.model, &QAbstractItemModel::dataChanged);
    QCOMPARE(f.model.setPointAreaIndex(rowOf(f.model, 12), 5, true), QVariant(false));
    QCOMPARE(f.model.setPointAreaIndex(rowOf(f.model, 12), 5, false), QVariant(false));
    // Both calls are refused, but just the first, with true as its last argument, shows the box.
    QCOMPARE(prompt.asked, QStringList{kZoneBox});
    QCOMPARE(f.changed.text(), QString());
    // A refusal refreshes the row each time, with or without the box, although the stored zone has
    // not changed.
    QCOMPARE(testutil::signalText(spy), "dataChanged(11,0 11,22 [260, 257]) dataChanged(11,0 11,22 [260, 257])");

    // A channel row: the row and then its module's row are refreshed.
    spy.clear();
    QCOMPARE(f.model.setPointAreaIndex(channelOf(f.model, 10, 2), 6, true), QVariant(true));
    // The report names the channel and not its module, as each channel holds its own zone.
    QCOMPARE(f.changed.text(), "(10.2)");
    QCOMPARE(testutil::signalText(spy),
             "dataChanged(1,0 1,22 [260, 257]) dataChanged(9,0 9,0 [260, 257])");
    QCOMPARE(channelOf(f.model, 10, 2).data(ZDPointModel::areaIndex), QVariant(6));
    // A module row with channel rows is passed over.
    QCOMPARE(f.model.setPointAreaIndex(rowOf(f.model, 10), 6, true), QVariant(true));
    // Still the one report from the channel: passing over the module row returns true but reports
    // nothing.
    QCOMPARE(f.changed.calls.size(), 1);
}

// The class with Q_OBJECT lives in a .cpp, so the generated moc code has to be included below.
// Without it the build fails to link.
QTEST_MAIN(TstPointModelPaste)
#include "tst_pointmodel_paste.moc"
