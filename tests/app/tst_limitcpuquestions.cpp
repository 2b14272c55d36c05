// Two changes that take plant data with them, made in the real window once per program: the limit
// between direct and reverse groups (Group Options), typed and confirmed or stepped with a key, and
// a CPU's "Enabled" box unticked on Panel Configuration. Where the change removes something (a
// group's formula, a reverse group's double consent or a sensitivity role; a CPU's configured
// devices or the walk-test output, which the file leaves out for a disabled CPU), the question
// "could remove some plant data" names it first, through a prompt that takes the keys as the
// program's message box does. Cancel keeps everything: the page shows the stored value again and
// Ctrl+S leaves the file byte for byte as it was; OK removes what it named. A change that removes
// nothing asks nothing. A number typed counts as it is confirmed, never digit by digit.
#include <QtTest>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <functional>

#include "configuration.h"
#include "cpudevice.h"
#include "plant.h"
#include "plantbuilder.h"
#include "programloop.h"
#include "programwindow.h"
#include "quickitems.h"
#include "sceneitems.h"
#include "scriptedprompt.h"
#include "zdgroup.h"
#include "zdloop.h"
#include "zdparametersreference.h"
#include "zdplanttype.h"
#include "zdqkapp.h"

using testutil::app;
using testutil::BoxPrompt;
using testutil::clickOn;
using testutil::fileBytes;
using testutil::findItem;
using testutil::nextFrame;
using testutil::readPlantFile;
using testutil::shownItem;
using testutil::textInputOf;
using testutil::window;

namespace {

constexpr int kPreset = ConfigurationCommon::VTJ2_02;
constexpr int kOk = PromptRequest::Ok;
constexpr int kCancel = PromptRequest::Cancel;

// How the limit is changed: digits typed over the box's text and confirmed by Return or Tab, or
// one step of the Up key.
enum class LimitEdit { Return, Tab, UpKey };

// The groups as the cases compare them: the limit, the sensitivity groups, and each group with a
// formula or with a double consent that is not its kind's.
QString groupsText(const Plant &plant)
{
    const ZDGroupsSystem &groups = plant.groups;
    QStringList out{QStringLiteral("direct %1, low %2, high %3")
                        .arg(groups.directGroupsCount())
                        .arg(groups.lowSensitivityGroupIndex())
                        .arg(groups.highSensitivityGroupIndex())};
    for (int p = 0; p < groups.count(); ++p) {
        const ZDGroup *g = groups.group(p);
        if (!g->cbe().isEmpty())
            out << QStringLiteral("G%1 '%2'").arg(g->index()).arg(g->cbe());
        if (g->doubleConsent() != g->isDirect())
            out << QStringLiteral("G%1 %2").arg(g->index()).arg(g->doubleConsent() ? QStringLiteral("consent") : QStringLiteral("no consent"));
    }
    return out.join(QStringLiteral("; "));
}

// A CPU as the cases compare it: on or off, and the points of each loop of its LIBs in use.
QString cpuText(const Plant &plant, int number)
{
    const CPUDevice *cpu = plant.cpuSystem.cpu(number - 1);
    if (!cpu)
        return QStringLiteral("none");
    QStringList loops;
    if (cpu->isEnabled())
        for (const ZDLib &lib : cpu->libs())
            for (int l = 0; lib.isEnabled() && l < lib.loopCount(); ++l)
                loops << QString::number(lib.loop(l)->countPoints(~0, ~0, ~0));
    return QStringLiteral("%1, points by loop %2, viewers %3")
        .arg(cpu->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"))
        .arg(loops.join(QLatin1Char(' ')))
        .arg(cpu->viewers().count());
}

// The walk-test point as the file holds it.
QString walkText(const Plant &plant)
{
    return QStringLiteral("mode %1 at %2.%3.%4")
        .arg(plant.walkTest)
        .arg(plant.walkTestCPUID)
        .arg(plant.walkTestLoopID)
        .arg(plant.walkTestModuleID);
}

// The text of the data question as the prompt describes it: the question, and the lines naming
// what goes.
QString dataQuestion(const QStringList &what)
{
    const QString text = qtTrId("USR_MSG_CONFIRM_PLANT_CHANGE_TYPE").section(QLatin1Char('.'), 0, 0) + QLatin1Char('.');
    return QStringLiteral("Warning||%1|%2|Ok,Cancel|default Cancel").arg(text, what.join(QLatin1Char('\n')));
}

QString groupLine(int index, const QStringList &ids)
{
    QStringList parts;
    for (const QString &id : ids)
        parts << qtTrId(id.toLatin1().constData());
    return QStringLiteral("%1 %2: %3").arg(qtTrId("searchGroup")).arg(index).arg(parts.join(QStringLiteral(", ")));
}

// A loop's line: the detectors and the modules it holds, the kinds it holds none of left out.
QString loopLine(int loop, int detectors, int modules)
{
    QStringList counts;
    if (detectors > 0)
        counts << QStringLiteral("%1 %2").arg(qtTrId("SENSORCOUNT")).arg(detectors);
    if (modules > 0)
        counts << QStringLiteral("%1 %2").arg(qtTrId("MODULECOUNT")).arg(modules);
    return QStringLiteral("%1 %2: %3").arg(qtTrId("lineIndex")).arg(loop).arg(counts.join(QStringLiteral(", ")));
}

} // namespace

Q_DECLARE_METATYPE(LimitEdit)

class TstLimitCpuQuestions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void directGroupsLimit_data();
    void directGroupsLimit();
    void cpuTurnedOff_data();
    void cpuTurnedOff();

private:
    // The plant of the cases saved and opened in the window: networked; groups 1-10 direct, group
    // 5's formula "(G6)", reverse group 11's "AND(Z1 Z2)", group 32 the low and 33 the high
    // sensitivity group, and reverse group `consent` (0 none) with double consent; CPU 2 with a
    // detector and an output on loop 1; CPU 3 with an output on loop 1, the walk-test output;
    // CPU 4 on without points, with a viewer and an annunciator; CPU 5 off.
    void openPlant(int consent = 0);

    QTemporaryDir m_dir;
    QString m_path;
    int m_opened = 0;
};

void TstLimitCpuQuestions::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(testutil::readyWindow(kPreset));
}

void TstLimitCpuQuestions::cleanup()
{
    testutil::endCase();
}

void TstLimitCpuQuestions::openPlant(int consent)
{
    m_path = m_dir.filePath(QStringLiteral("plant%1%2").arg(++m_opened).arg(ZDParametersReference().getDefaultFileExtensione()));
    {
        Plant source;
        source.newPlant();
        QCOMPARE(source.setPlantType(ZDPlantType::NETWORKED, false), 1);
        const auto output = [](ZDLoop &line, int address) {
            const auto named = [](ZDGenericPoint &m) { m.description = QStringLiteral("Bell"); };
            return testutil::typePoint(line, ZD_FAMILY_MODULE, address,
                                       testutil::moduleType(ZD_PROTOCOL_ZEFA, 0x400B, testutil::kZefaOut), named)
                || testutil::typePoint(line, ZD_FAMILY_MODULE, address, testutil::moduleType(ZD_PROTOCOL_ADV, 128, testutil::kCon),
                                       named);
        };
        for (int number = 2; number <= 4; ++number) {
            CPUDevice *cpu = source.cpuSystem.cpu(number - 1);
            QVERIFY(cpu);
            cpu->setEnabled(true);
            cpu->setDescription(QStringLiteral("Panel %1").arg(number));
            ZDLoop line = cpu->getLoop(0);
            if (number == 2)
                QVERIFY(testutil::typePoint(line, ZD_FAMILY_SENSOR, 1, testutil::detectorType(ZD_PROTOCOL_ZEFA, 0x4003))
                        || testutil::typePoint(line, ZD_FAMILY_SENSOR, 1, testutil::detectorType(ZD_PROTOCOL_ADV, 20)));
            if (number <= 3)
                QVERIFY(output(line, 1));
            cpu->setLoop(line);
        }
        CPUDevice *units = source.cpuSystem.cpu(3);
        units->viewers().insert(1, testutil::unit(QStringLiteral("Desk")));
        units->annunciators().insert(1, testutil::unit(QStringLiteral("Hall")));
        source.cpuSystem.cpu(4)->setDescription(QStringLiteral("Panel 5"));
        source.walkTest = 2; // one output module, the walk-test point
        source.walkTestCPUID = 3;
        source.walkTestLoopID = 1;
        source.walkTestModuleID = 1;
        source.walkTestSubID = 1;

        source.groups.setDirectGroupsCount(10);
        source.groups.group(4)->setCBE(QStringLiteral("(G6)"));
        source.groups.group(10)->setCBE(QStringLiteral("AND(Z1 Z2)"));
        QVERIFY(source.groups.setLowSensitivityGroupIndex(32));
        QVERIFY(source.groups.setHighSensitivityGroupIndex(33));
        if (consent > 0)
            source.groups.group(consent - 1)->setDoubleConsent(true);
        QCOMPARE(source.saveToFile(m_path), APP_ERR_NONE);
    }
    QVERIFY(testutil::openPlantFile(m_path));
}

// ---- the limit between direct and reverse groups ----

void TstLimitCpuQuestions::directGroupsLimit_data()
{
    QTest::addColumn<int>("consent");   // the reverse group with double consent, 0 none
    QTest::addColumn<LimitEdit>("edit");
    QTest::addColumn<QString>("typed"); // the digits, for a typed limit
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("after"); // the groups afterwards, in the window and in the file

    const QString opened = QStringLiteral("direct 10, low 32, high 33; G5 '(G6)'; G11 'AND(Z1 Z2)'");
    const QStringList group5 = {dataQuestion({groupLine(5, {QStringLiteral("FormulaCBE")})})};
    const QStringList raised = {dataQuestion({groupLine(11, {QStringLiteral("FormulaCBE")}),
                                              groupLine(32, {QStringLiteral("CSV_LOWSENSIBILITYGROUPINDEX")}),
                                              groupLine(33, {QStringLiteral("CSV_HIGHTSENSIBILITYGROUPINDEX")})})};
    QTest::newRow("lowered to 4 over group 5's formula, Cancel") << 0 << LimitEdit::Return << "4" << kCancel << group5 << opened;
    QTest::newRow("lowered to 4 over group 5's formula, OK")
        << 0 << LimitEdit::Return << "4" << kOk << group5 << QStringLiteral("direct 4, low 32, high 33; G11 'AND(Z1 Z2)'");
    QTest::newRow("lowered to 4 by Tab, Cancel") << 0 << LimitEdit::Tab << "4" << kCancel << group5 << opened;
    // "40" typed does not pass through 4: only what 40 removes is named.
    QTest::newRow("raised to 40 over a formula and both sensitivity groups, Cancel")
        << 0 << LimitEdit::Return << "40" << kCancel << raised << opened;
    QTest::newRow("raised to 40 over a formula and both sensitivity groups, OK")
        << 0 << LimitEdit::Return << "40" << kOk << raised << QStringLiteral("direct 40, low -1, high -1; G5 '(G6)'");
    QTest::newRow("raised one step by the Up key over group 11's formula, Cancel")
        << 0 << LimitEdit::UpKey << "" << kCancel << QStringList{dataQuestion({groupLine(11, {QStringLiteral("FormulaCBE")})})}
        << opened;
    QTest::newRow("raised one step by the Up key over group 11's formula, OK")
        << 0 << LimitEdit::UpKey << "" << kOk << QStringList{dataQuestion({groupLine(11, {QStringLiteral("FormulaCBE")})})}
        << QStringLiteral("direct 11, low 32, high 33; G5 '(G6)'");
    // A reverse group's double consent goes with any move of the limit below it.
    const QStringList consent = {dataQuestion({groupLine(50, {QStringLiteral("CSV_DOUBLECONSENT")})})};
    QTest::newRow("lowered to 6 over reverse group 50's double consent, Cancel")
        << 50 << LimitEdit::Return << "6" << kCancel << consent << opened + QStringLiteral("; G50 consent");
    QTest::newRow("lowered to 6 over reverse group 50's double consent, OK")
        << 50 << LimitEdit::Return << "6" << kOk << consent
        << QStringLiteral("direct 6, low 32, high 33; G5 '(G6)'; G11 'AND(Z1 Z2)'");
    // The double consent each direct group gets back as it is made direct again is no data that
    // goes.
    QTest::newRow("lowered to 6 over groups holding nothing: no question")
        << 0 << LimitEdit::Return << "6" << kCancel << QStringList()
        << QStringLiteral("direct 6, low 32, high 33; G5 '(G6)'; G11 'AND(Z1 Z2)'");
}

void TstLimitCpuQuestions::directGroupsLimit()
{
    QFETCH(int, consent);
    QFETCH(LimitEdit, edit);
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(QStringList, asked);
    QFETCH(QString, after);

    openPlant(consent);
    const QByteArray before = fileBytes(m_path);
    QVERIFY(!before.isEmpty());
    const QString opened = groupsText(*app()->plant());
    app()->onGeneralGroupsPageSelected();
    QQuickItem *box = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (box = shownItem(QStringLiteral("directCount"), shownItem(QStringLiteral("groupsPage")))) != nullptr; }));
    QQuickItem *spin = findItem(box, QStringLiteral("spin"));
    QQuickItem *input = spin ? textInputOf(spin) : nullptr;
    QVERIFY(input);
    testutil::scrollIntoView(input);
    nextFrame();
    clickOn(spin, 20);
    if (!QTest::qWaitFor([input] { return input->hasActiveFocus(); }, 300))
        input->forceActiveFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(input->hasActiveFocus());
    QCOMPARE(input->property("text").toString().trimmed(), QStringLiteral("10"));

    BoxPrompt prompt({answer, answer});
    if (edit == LimitEdit::UpKey) {
        QTest::keyClick(window(), Qt::Key_Up);
    } else {
        QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : typed) {
            QTest::keyClick(window(), c.toLatin1());
            // Nothing is asked or stored on a digit on the way.
            QCOMPARE(prompt.asked, QStringList());
            QCOMPARE(groupsText(*app()->plant()), opened);
        }
        QTest::keyClick(window(), edit == LimitEdit::Tab ? Qt::Key_Tab : Qt::Key_Return);
    }
    QCoreApplication::processEvents();
    nextFrame();

    QCOMPARE(prompt.asked, asked);
    QCOMPARE(groupsText(*app()->plant()), after);
    // The box shows the limit the plant holds.
    const int direct = app()->plant()->groups.directGroupsCount();
    QTRY_COMPARE(spin->property("value").toInt(), direct);
    QTRY_COMPARE(input->property("text").toString().trimmed(), QString::number(direct));

    QTest::keyClick(window(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(QTest::qWaitFor([] { return !app()->plant()->isModified(); }, 3000), "Ctrl+S left the plant marked changed");
    QCOMPARE(prompt.asked, asked);
    if (answer == kCancel && !asked.isEmpty())
        QVERIFY2(fileBytes(m_path) == before, "the file changed after Cancel");
    Plant saved;
    QVERIFY(readPlantFile(m_path, saved));
    QCOMPARE(groupsText(saved), after);
}

// ---- a CPU's Enabled box ----

void TstLimitCpuQuestions::cpuTurnedOff_data()
{
    QTest::addColumn<int>("cpu");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("after"); // the CPU afterwards, in the file
    QTest::addColumn<QString>("walk");  // the walk-test point afterwards, in the file

    const QString walk = QStringLiteral("mode 2 at 3.1.1");
    const QStringList devices = {dataQuestion({loopLine(1, 1, 1)})};
    QTest::newRow("CPU 2 with devices, Cancel") << 2 << kCancel << devices << QStringLiteral("on, points by loop 2 0, viewers 0") << walk;
    QTest::newRow("CPU 2 with devices, OK") << 2 << kOk << devices << QStringLiteral("off, points by loop , viewers 0") << walk;
    const QStringList output = {dataQuestion({loopLine(1, 0, 1), qtTrId("CSV_WALKTEST") + QStringLiteral(": 3.1.1")})};
    QTest::newRow("CPU 3 with the walk-test output, Cancel") << 3 << kCancel << output << QStringLiteral("on, points by loop 1 0, viewers 0")
                                                             << walk;
    QTest::newRow("CPU 3 with the walk-test output, OK") << 3 << kOk << output << QStringLiteral("off, points by loop , viewers 0") << walk;
    // The file keeps a disabled CPU's viewers and annunciators.
    QTest::newRow("CPU 4 without devices, with a viewer: no question")
        << 4 << kCancel << QStringList() << QStringLiteral("off, points by loop , viewers 1") << walk;
    QTest::newRow("CPU 5 ticked on: no question") << 5 << kCancel << QStringList() << QStringLiteral("on, points by loop 0 0, viewers 0")
                                                  << walk;
}

void TstLimitCpuQuestions::cpuTurnedOff()
{
    QFETCH(int, cpu);
    QFETCH(int, answer);
    QFETCH(QStringList, asked);
    QFETCH(QString, after);
    QFETCH(QString, walk);

    openPlant();
    const QByteArray before = fileBytes(m_path);
    QVERIFY(!before.isEmpty());
    const bool wasOn = app()->plant()->cpuSystem.cpu(cpu - 1)->isEnabled();
    app()->onGeneralCPUsPageSelected();
    QQuickItem *row = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (row = shownItem(QStringLiteral("cpuRow%1").arg(cpu - 2))) != nullptr; }));
    QQuickItem *check = shownItem(QStringLiteral("cpuEnable"), row);
    QVERIFY(check);
    QCOMPARE(check->property("ctrlChecked").toBool(), wasOn);
    testutil::scrollIntoView(check);
    nextFrame();

    BoxPrompt prompt({answer, answer});
    clickOn(findItem(check, QStringLiteral("tick")));
    QCoreApplication::processEvents();
    nextFrame();

    QCOMPARE(prompt.asked, asked);
    const bool on = answer == kCancel && !asked.isEmpty() ? wasOn : !wasOn;
    QCOMPARE(app()->plant()->cpuSystem.cpu(cpu - 1)->isEnabled(), on);
    // The box shows the state the plant holds.
    row = shownItem(QStringLiteral("cpuRow%1").arg(cpu - 2));
    QVERIFY(row);
    QTRY_COMPARE(shownItem(QStringLiteral("cpuEnable"), row)->property("ctrlChecked").toBool(), on);

    QTest::keyClick(window(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(QTest::qWaitFor([] { return !app()->plant()->isModified(); }, 3000), "Ctrl+S left the plant marked changed");
    QCOMPARE(prompt.asked, asked);
    if (answer == kCancel && !asked.isEmpty())
        QVERIFY2(fileBytes(m_path) == before, "the file changed after Cancel");
    Plant saved;
    QVERIFY(readPlantFile(m_path, saved));
    QCOMPARE(cpuText(saved, cpu), after);
    QCOMPARE(walkText(saved), walk);
}

int main(int argc, char **argv)
{
    char *appArgv[] = {argv[0], nullptr};
    int appArgc = 1;
    ZDQkApp application(appArgc, appArgv);
    TstLimitCpuQuestions tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return testutil::execInProgramLoop(application, tc, argc, argv);
}

#include "tst_limitcpuquestions.moc"
