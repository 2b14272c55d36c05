// The CBE checks of the plant: one group's or one point's formula against the current plant, the
// compile of every formula with the CBE mark, and the checks held back while a compile runs.
#include <QtTest>

#include "englishtranslation.h"
#include "plant.h"
#include "plantcontent.h"
#include "signalrecorder.h"

namespace {

// Runs the plant's formula checks on a small loop and compares the codes returned, the statuses
// stored and the image's panel-wide record. checkGroupCBE() and checkPointCBE() answer for one
// owner without touching its status, whereas checkCBE() stores statuses in the plant's groups and
// points and clears the CBE mark. All three hold back between setCompiling(true) and
// setCompiling(false). The last table follows refused formulas through copyTo(), which writes them
// empty, and checks that formulasWrittenEmpty() and findCBEErrors() agree on them. init() gives
// each row a fresh image, so a changed record comes from that row.
constexpr int kNoOwner = 3841;
constexpr int kNoValidToken = 547;     // parser 18: logic form without an operator
constexpr int kSensorOutOfRange = 545; // parser 16: no such detector
constexpr int kModuleOutOfRange = 544; // parser 15: module refused
constexpr int kGroupOutOfRange = 528;  // parser 9
constexpr int kReverseGroup = 1000;    // far above the direct groups

// CPU 1, first loop (ADV): a detector at 1, output modules at 3 and 4, none with a formula.
void fillLoop(Plant &plant)
{
    CPUDevice *cpu = plant.cpuSystem.cpu(0);
    // The loop type comes before the points, whose type codes are looked up for this same
    // protocol.
    cpu->setLoopType(0, ZD_LOOP_ADV);
    testutil::putPoint(plant, 0, 0, ZD_FAMILY_SENSOR, 1, testutil::detectorType(ZD_PROTOCOL_ADV, 20));
    // Two modules are needed so that one can name the other in a filter formula.
    for (int address : {3, 4})
        testutil::putPoint(plant, 0, 0, ZD_FAMILY_MODULE, address,
                           testutil::moduleType(ZD_PROTOCOL_ADV, 128, testutil::kCon));
    // Gives the plant a text that the fresh image lacks, so that writing the plant into the image
    // shows as a change of the panel-wide record.
    plant.description = QStringLiteral("Checked");
}

// The panel-wide record as the image holds it.
QByteArray panelRecord()
{
    // A roomy buffer of 65536 bytes, cut below to the length that get_data() reports. If none is
    // reported, length stays 0 and the result is empty.
    QByteArray bytes(1 << 16, '\0');
    uint32_t length = 0;
    KRConf::instance()->get_data(2, bytes.data(), uint32_t(bytes.size()), 0, &length);
    bytes.truncate(int(length));
    return bytes;
}

ZDGenericPoint *pointAt(Plant &plant, int family, int address)
{
    // Addresses in the tests count from 1 as in the formulas, while getPoint() takes a position
    // from 0: module 4 is position 3 of the first CPU's first loop.
    return plant.getPoint(0, 0, address - 1, family);
}

// The 32 formula bytes of group record g (1-based) of the image: 33 bytes per group.
QByteArray groupFormulaBytes(int g)
{
    QByteArray bytes(32, '\0');
    // Group g starts at 33 * (g - 1), so group 1000 starts at byte 32967. Reading 32 bytes leaves
    // out the last byte of the record, which is not part of the formula.
    KRConf::instance()->get_data(5, bytes.data(), 32, uint32_t(33 * (g - 1)));
    return bytes;
}

// Built from counts because a string literal would end at its first zero byte. 1 + 31 bytes match
// the 32 that groupFormulaBytes() returns.
const QByteArray kEmptyFormula = QByteArray(1, char(0xF0)) + QByteArray(31, '\0');

} // namespace

class TstPlantChecks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // QTest calls this before each data row, not just once per test function.
    void init();

    void groupCheck_data();
    void groupCheck();
    void pointCheck_data();
    void pointCheck();
    void checkAllStoresStatuses();
    void checkAllClearsCBEMark_data();
    void checkAllClearsCBEMark();
    void nothingWhileCompiling();
    void formulasWrittenEmpty_data();
    void formulasWrittenEmpty();

private:
    // A member, because the translator must stay alive while it is installed, from initTestCase()
    // to cleanupTestCase(). Expected names such as Group 1000 are in English.
    testutil::EnglishTranslation m_english;
};

void TstPlantChecks::initTestCase()
{
    QVERIFY(m_english.install());
}

void TstPlantChecks::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_english);
}

void TstPlantChecks::init()
{
    // A fresh image per case: whether a check wrote it shows in the panel-wide record.
    QVERIFY(testutil::useModel(testutil::kModelQ7, true));
}

// writesImage tells whether the check must change the panel-wide record. That depends on there
// being a formula to compile, not on the result: refused formulas write the image as well.
void TstPlantChecks::groupCheck_data()
{
    QTest::addColumn<bool>("hasGroup");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("writesImage");

    // Without a group the answer is a code of its own, so a caller can tell it from the 0 of an
    // empty formula.
    QTest::newRow("no group") << false << kReverseGroup << "" << kNoOwner << false;
    QTest::newRow("empty formula") << true << kReverseGroup << "" << 0 << false;
    QTest::newRow("zones") << true << kReverseGroup << "AND(Z1 Z2)" << 0 << true;
    // Devices resolve against the plant as it is now, not against the image's earlier content.
    QTest::newRow("detector of the plant") << true << kReverseGroup << "OR(C1L1S1)" << 0 << true;
    // fillLoop() places a detector at address 1 only, so S2 has the form of a valid device but
    // does not exist.
    QTest::newRow("detector not in the plant") << true << kReverseGroup << "OR(C1L1S2)" << kSensorOutOfRange
                                               << true;
    QTest::newRow("no operator") << true << kReverseGroup << "Z1" << kNoValidToken << true;
    // The owner is the group: a reverse group names only groups before it.
    QTest::newRow("earlier group") << true << kReverseGroup << "OR(G999)" << 0 << true;
    // The limit is strict: group 1000 may name 999 but not 1000.
    QTest::newRow("itself") << true << kReverseGroup << "OR(G1000)" << kGroupOutOfRange << true;
}

void TstPlantChecks::groupCheck()
{
    QFETCH(bool, hasGroup);
    QFETCH(int, index);
    QFETCH(QString, formula);
    QFETCH(int, result);
    QFETCH(bool, writesImage);

    Plant plant;
    fillLoop(plant);
    // A group outside the plant's list. Its number alone places it among the reverse groups and
    // sets which groups it may name.
    ZDGroup group(index);
    group.setCBE(formula);
    const QByteArray recordBefore = panelRecord();
    // An announced message that never arrives fails the test, so it is announced just for the rows
    // whose formula is compiled and refused. A missing group gives a code without this message.
    if (result != 0 && result != kNoOwner)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^CBE ERROR: "));
    QCOMPARE(plant.checkGroupCBE(hasGroup ? &group : nullptr), result);
    QCOMPARE(panelRecord() != recordBefore, writesImage);
    // The group keeps its status: the check only answers.
    QCOMPARE(group.cbeStatus(), int(ZDGroup::kCBEUnchecked));
}

void TstPlantChecks::pointCheck_data()
{
    QTest::addColumn<int>("family"); // 0: no point
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("result");

    QTest::newRow("no point") << 0 << 1 << "OR(Z1)" << kNoOwner;
    QTest::newRow("empty formula") << int(ZD_FAMILY_MODULE) << 4 << "" << 0;
    QTest::newRow("module: zone") << int(ZD_FAMILY_MODULE) << 4 << "OR(Z1)" << 0;
    QTest::newRow("module: detector of the plant") << int(ZD_FAMILY_MODULE) << 4 << "OR(C1L1S1)" << 0;
    QTest::newRow("module: detector not in the plant") << int(ZD_FAMILY_MODULE) << 4 << "OR(C1L1S2)"
                                                       << kSensorOutOfRange;
    // The owner is the point itself: a module may filter another module, never itself.
    QTest::newRow("module: filters another module") << int(ZD_FAMILY_MODULE) << 4 << "OR(FLT(C1L1M3))" << 0;
    // The same formula passes for module 4 and fails for module 3, so the difference lies in the
    // owner and not in the text.
    QTest::newRow("module: filters itself") << int(ZD_FAMILY_MODULE) << 3 << "OR(FLT(C1L1M3))"
                                            << kModuleOutOfRange;
    QTest::newRow("module: no operator") << int(ZD_FAMILY_MODULE) << 4 << "Z1" << kNoValidToken;
    QTest::newRow("detector: zone") << int(ZD_FAMILY_SENSOR) << 1 << "OR(Z2)" << 0;
}

void TstPlantChecks::pointCheck()
{
    QFETCH(int, family);
    QFETCH(int, address);
    QFETCH(QString, formula);
    QFETCH(int, result);

    Plant plant;
    fillLoop(plant);
    // The edited copy of a point of the plant, as the pages hand it over.
    std::unique_ptr<ZDGenericPoint> point;
    if (family != 0) {
        // A copy, so the formula set on it does not reach the plant's own point.
        point = std::make_unique<ZDGenericPoint>(*pointAt(plant, family, address));
        point->setCBE(formula);
    }
    // Taken after setCBE(), so that a later difference can only come from the check.
    const QString before = point ? testutil::pointText(*point) : QString();
    const int statusBefore = point ? point->cbeStatusCode : 0;
    const QByteArray recordBefore = panelRecord();
    if (result != 0 && result != kNoOwner)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^CBE ERROR: "));
    QCOMPARE(plant.checkPointCBE(point.get()), result);
    // The image is written exactly when there is a point and it has a formula; a null point and an
    // empty formula are answered before that.
    QCOMPARE(panelRecord() != recordBefore, point && !formula.isEmpty());
    if (point) {
        QCOMPARE(testutil::pointText(*point), before);
        QCOMPARE(point->cbeStatusCode, statusBefore);
    }
}

void TstPlantChecks::checkAllStoresStatuses()
{
    Plant plant;
    fillLoop(plant);
    // Puts the detector at address 1 again, now with a formula, and the next call does the same
    // for module 4. Module 3 stays without one, to show what status such a point gets.
    testutil::putPoint(plant, 0, 0, ZD_FAMILY_SENSOR, 1, testutil::detectorType(ZD_PROTOCOL_ADV, 20),
                       [](ZDGenericPoint &p) { p.setCBE(QStringLiteral("OR(Z1)")); });
    testutil::putPoint(plant, 0, 0, ZD_FAMILY_MODULE, 4, testutil::moduleType(ZD_PROTOCOL_ADV, 128, testutil::kCon),
                       [](ZDGenericPoint &p) { p.setCBE(QStringLiteral("OR(C1L1S2)")); });
    // group() counts from 0, so this is group 1000 and the next line fills group 1001.
    plant.groups.group(kReverseGroup - 1)->setCBE(QStringLiteral("OR(Z1)"));
    plant.groups.group(kReverseGroup)->setCBE(QStringLiteral("Z1"));
    // 0xFFFF is the status of a point not yet checked. The groups' error count below is still 0,
    // so unchecked groups are not counted as errors.
    QCOMPARE(pointAt(plant, ZD_FAMILY_SENSOR, 1)->cbeStatusCode, 0xFFFF);
    QCOMPARE(plant.getGroupsCBEErrorCount(), 0);

    // One message for each refused formula: the detector missing from module 4's formula, and the
    // Z1 without an operator in group 1001.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^CBE ERROR: .*C1L1S2"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^CBE ERROR: .*Z1"));
    plant.checkCBE();
    QCOMPARE(pointAt(plant, ZD_FAMILY_SENSOR, 1)->cbeStatusCode, 0);
    // A point without a formula gets 0, so after the check it no longer reads as unchecked.
    QCOMPARE(pointAt(plant, ZD_FAMILY_MODULE, 3)->cbeStatusCode, 0);
    QCOMPARE(pointAt(plant, ZD_FAMILY_MODULE, 4)->cbeStatusCode, kSensorOutOfRange);
    QCOMPARE(plant.groups.group(kReverseGroup - 1)->cbeStatus(), 0);
    QCOMPARE(plant.groups.group(kReverseGroup)->cbeStatus(), kNoValidToken);
    QCOMPARE(plant.groups.group(0)->cbeStatus(), 0); // no formula
    // Two formulas were refused, but this count covers groups only and leaves out module 4.
    QCOMPARE(plant.getGroupsCBEErrorCount(), 1);
}

// Just bit 0x100 is cleared: 0x140 becomes 0x40 and 0x100 becomes 0. Where that bit was not set,
// nothing is emitted.
void TstPlantChecks::checkAllClearsCBEMark_data()
{
    QTest::addColumn<uint>("mask");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<uint>("maskAfter");
    QTest::addColumn<QString>("signalText");

    QTest::newRow("CBE mark, plant modified") << 0x140u << true << 0x40u << "plantDataModified()";
    QTest::newRow("CBE mark, plant not modified") << 0x100u << false << 0u << "plantDataModified()";
    QTest::newRow("no CBE mark") << 0x40u << true << 0x40u << "";
    QTest::newRow("nothing marked") << 0u << false << 0u << "";
}

void TstPlantChecks::checkAllClearsCBEMark()
{
    QFETCH(uint, mask);
    QFETCH(bool, modified);
    QFETCH(uint, maskAfter);
    QFETCH(QString, signalText);

    Plant plant;
    plant.setModified(mask);
    // Must follow setModified(), which raises the flag itself. This call sets the flag to the
    // row's value and leaves the mask alone, as the next line confirms.
    plant.modifyPlantData(modified);
    QCOMPARE(plant.getModificationStat(), mask);
    testutil::SignalRecorder recorder(&plant);
    plant.checkCBE();
    QCOMPARE(recorder.text(), signalText);
    QCOMPARE(plant.getModificationStat(), maskAfter);
    QCOMPARE(plant.isCBESystemModified(), false);
    // The plant is as modified as before.
    QCOMPARE(plant.isPlantDataModified(), modified);
}

void TstPlantChecks::nothingWhileCompiling()
{
    Plant plant;
    fillLoop(plant);
    ZDGroup group(kReverseGroup);
    group.setCBE(QStringLiteral("Z1"));
    // Differs both from 0 and from 547, the code this formula would get if compiled, so an answer
    // of 530 can only be the stored status.
    group.setCBEStatus(530);
    ZDGenericPoint point(*pointAt(plant, ZD_FAMILY_MODULE, 4));
    // This formula would compile to 0, so the 0xFFFF expected below shows that the check did not
    // run.
    point.setCBE(QStringLiteral("OR(Z1)"));
    ZDGroup *stored = plant.groups.group(kReverseGroup - 1);
    stored->setCBE(QStringLiteral("OR(Z1)"));
    // The mark has to survive the held-back checkCBE(), so that the plant still shows that its
    // formulas need compiling.
    plant.setModified(Plant::MOD_CBE);
    const QByteArray recordBefore = panelRecord();

    plant.setCompiling(true);
    QVERIFY(plant.isCompiling());
    testutil::SignalRecorder recorder(&plant);
    // The last known statuses, nothing compiled, nothing written.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Plant::checkGroupCBE: the image is being compiled"));
    QCOMPARE(plant.checkGroupCBE(&group), 530);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Plant::checkPointCBE: the image is being compiled"));
    QCOMPARE(plant.checkPointCBE(&point), 0xFFFF);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Plant::checkCBE: the image is being compiled"));
    plant.checkCBE();
    QCOMPARE(stored->cbeStatus(), int(ZDGroup::kCBEUnchecked));
    QVERIFY(plant.isCBESystemModified());
    QCOMPARE(recorder.text(), QString());
    QCOMPARE(panelRecord(), recordBefore);
    // Without an owner or a formula there is nothing to hold back.
    QCOMPARE(plant.checkGroupCBE(nullptr), kNoOwner);
    QCOMPARE(plant.checkGroupCBE(plant.groups.group(1)), 0);

    // The same call now does its work: the stored group gets a status and the mark goes. No error
    // message is announced, because the faulty Z1 belongs to a group outside the plant.
    plant.setCompiling(false);
    plant.checkCBE();
    QCOMPARE(stored->cbeStatus(), 0);
    QVERIFY(!plant.isCBESystemModified());
}

// Formulas the checks refuse are the ones a copy into the image writes empty, named for the user;
// a group's record then holds the empty formula (0xF0 and zeros).
void TstPlantChecks::formulasWrittenEmpty_data()
{
    QTest::addColumn<QString>("owner"); // "G<n>", "S1", "M4", "M5.2" (channel 2 of a four-channel module)
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QStringList>("names");

    // An empty list stands for a formula that the copy keeps as it is.
    const QStringList none;
    QTest::newRow("group: fine") << "G1000" << "AND(Z1 Z2)" << none;
    QTest::newRow("group: zone 0") << "G1000" << "OR(Z0 Z1)" << QStringList{"Group 1000"};
    // 1601 is one past the 1600 groups of a networked plant.
    QTest::newRow("group: a group past the list") << "G1000" << "OR(G1601)" << QStringList{"Group 1000"};
    QTest::newRow("group: delay past its range") << "G1000" << "DEL(99.99 (Z1))" << QStringList{"Group 1000"};
    // Both times lie outside the day, and 26.61 also has more than 59 minutes.
    QTest::newRow("group: hours past the day") << "G1000" << "TIM(MO 25.00 26.61)" << QStringList{"Group 1000"};
    // Group 5 is a direct group, whose formula may be a bare module output without an operator.
    // Module 3 comes from fillLoop().
    QTest::newRow("group: direct, a module of the plant") << "G5" << "(C1L1M3.1)" << none;
    QTest::newRow("group: direct, an absent CPU") << "G5" << "(C3L1M1.1)" << QStringList{"Group 5"};
    QTest::newRow("group: malformed") << "G1000" << "OR(Z1" << QStringList{"Group 1000"};
    QTest::newRow("detector: fine") << "S1" << "OR(Z2)" << none;
    QTest::newRow("detector: zone 0") << "S1" << "OR(Z0 Z1)" << QStringList{"C1 L1 S1"};
    QTest::newRow("module: a group past the list") << "M4" << "OR(G1601)" << QStringList{"C1 L1 M4"};
    QTest::newRow("module: delay past its range") << "M4" << "DEL(99.99 (Z1))" << QStringList{"C1 L1 M4"};
    QTest::newRow("module: hours past the day") << "M4" << "TIM(MO 25.00 26.61)" << QStringList{"C1 L1 M4"};
    QTest::newRow("module: an absent CPU") << "M4" << "(C3L1M1.1)" << QStringList{"C1 L1 M4"};
    QTest::newRow("module: malformed") << "M4" << "OR(Z1" << QStringList{"C1 L1 M4"};
    QTest::newRow("channel: fine") << "M5.2" << "OR(Z1)" << none;
    // The reported name includes the channel, so the user can tell which of the four formulas was
    // dropped.
    QTest::newRow("channel: zone 0") << "M5.2" << "OR(Z0 Z1)" << QStringList{"C1 L1 M5.2"};
}

void TstPlantChecks::formulasWrittenEmpty()
{
    QFETCH(QString, owner);
    QFETCH(QString, formula);
    QFETCH(QStringList, names);

    Plant plant;
    fillLoop(plant);
    testutil::putPoint(plant, 0, 0, ZD_FAMILY_MODULE, 5, testutil::moduleType(ZD_PROTOCOL_ADV, 202, testutil::kCon, 4));
    const bool group = owner.startsWith('G');
    // Drops the letter and anything from the dot on: M5.2 gives 5 and G1000 gives 1000.
    const int number = owner.mid(1).section('.', 0, 0).toInt();
    if (group) {
        plant.groups.group(number - 1)->setCBE(formula);
    } else {
        const int family = owner.startsWith('S') ? ZD_FAMILY_SENSOR : ZD_FAMILY_MODULE;
        // Without a dot the section is empty and converts to 0, which here means the point itself.
        // Channels count from 1, so M5.2 uses channels[1].
        const int channel = owner.section('.', 1).toInt();
        // Puts the point in place again with its formula. The type has to fit the owner: the
        // four-channel one when a channel is named, since the callback then indexes channels.
        testutil::putPoint(plant, 0, 0, family, number, family == ZD_FAMILY_SENSOR
                               ? testutil::detectorType(ZD_PROTOCOL_ADV, 20)
                               : channel ? testutil::moduleType(ZD_PROTOCOL_ADV, 202, testutil::kCon, 4)
                                         : testutil::moduleType(ZD_PROTOCOL_ADV, 128, testutil::kCon),
                           [&](ZDGenericPoint &p) {
                               (channel ? p.channels[size_t(channel - 1)] : p).setCBE(formula);
                           });
    }
    if (!names.isEmpty())
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^CBE ERROR: "));
    QVERIFY(plant.copyTo());
    // An announced message is used up by one match, so the second one, due from
    // formulasWrittenEmpty(), needs its own announcement.
    if (!names.isEmpty())
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^CBE ERROR: "));
    // Called after copyTo(), since it reports on the formulas that the copy wrote. The list holds
    // the one owner under test or nothing.
    QCOMPARE(plant.formulasWrittenEmpty(), names);
    if (group)
        QCOMPARE(groupFormulaBytes(number) == kEmptyFormula, !names.isEmpty());

    // The checks mark the same formula as an error (compiled in the copy and again on its own).
    for (int i = 0; i < 2 * names.size(); ++i)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^CBE ERROR: "));
    plant.checkCBE();
    // Has to follow checkCBE(), which stores the statuses. Unlike getGroupsCBEErrorCount(), this
    // count includes points and channels, so a refused M5.2 gives 1 too.
    const Plant::CBEErrors errors = plant.findCBEErrors();
    QCOMPARE(errors.count, int(names.size()));
}

QTEST_GUILESS_MAIN(TstPlantChecks)
#include "tst_plantchecks.moc"
