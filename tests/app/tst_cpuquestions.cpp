// A CPU's board type and LIB count chosen in the real window, once per program: on a CPU's page, in
// the main CPU box of the CPUs page and in a row of its CPU table, from the box's list, as the user
// chooses them. A choice that could remove plant data (fewer LIBs) asks its question once, in each
// of those places alike, through a prompt that takes the keys as the
// program's message box does. Cancel is final: the CPU stays as the plant held it and the list shows
// it; OK applies the change once. A choice that asks nothing applies at once. No case writes a QML
// warning (the program's loop fails a test on one), and the saved file holds what the page shows.
#include <QtTest>

#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "configuration.h"
#include "cpudevice.h"
#include "plant.h"
#include "plantbuilder.h"
#include "programloop.h"
#include "programwindow.h"
#include "quickitems.h"
#include "sceneitems.h"
#include "scriptedprompt.h"
#include "zdloop.h"
#include "zdparametersreference.h"
#include "zdplanttype.h"
#include "zdplantmodel.h"
#include "zdqkapp.h"

using testutil::app;
using testutil::BoxPrompt;
using testutil::clickOn;
using testutil::findItem;
using testutil::nextFrame;
using testutil::readPlantFile;
using testutil::shownItem;
using testutil::window;

namespace {

constexpr int kPreset = ConfigurationCommon::VTJ2_02;
// The preset's boards: one LIB, and two to four.
constexpr int kOneLibBoard = 7;
constexpr int kManyLibBoard = 8;

// Where the list is: the page of a CPU (numbers from 1), the main CPU box of the CPUs page, or the
// CPUs page's row of a CPU after the main one.
enum class Where { CpuPage, CpusPage, CpuRow };
// The list chosen from.
enum class List { Libs, Board };

// A CPU as the cases compare it: its board, its LIBs, its loops with points.
QString cpuText(const Plant &plant, int cpu)
{
    const CPUDevice *device = plant.cpuSystem.cpu(cpu - 1);
    if (!device)
        return QStringLiteral("none");
    QStringList loops;
    for (int l = 0; l < ZDPlantModel::loopCount(*device); ++l)
        loops << QString::number(device->getLoop(l).countPoints(~0, ~0, ~0));
    return QStringLiteral("board %1, %2 LIBs, points by loop %3")
        .arg(int(device->boardType()))
        .arg(device->getActiveLibCount())
        .arg(loops.join(QLatin1Char(' ')));
}

// The board and LIBs of CPU `cpu` in the plant each case opens.
QString openedCpu(int cpu)
{
    return cpu == 4 ? QStringLiteral("board %1, 1 LIBs").arg(kOneLibBoard)
                    : QStringLiteral("board %1, %2 LIBs").arg(kManyLibBoard).arg(cpu + 1);
}

// The choice box of that list on the page shown.
QQuickItem *listBox(Where where, int cpu, List list)
{
    QQuickItem *scope = nullptr;
    if (where == Where::CpusPage) {
        scope = shownItem(QStringLiteral("mainCpuBox"));
    } else if (where == Where::CpuRow) {
        scope = shownItem(QStringLiteral("cpuRow%1").arg(cpu - 2));
    } else {
        QQuickItem *info = shownItem(QStringLiteral("cpuInfo"));
        QQuickItem *page = info ? info->property("item").value<QQuickItem *>() : nullptr;
        scope = page ? shownItem(QStringLiteral("cpuBox"), page) : nullptr;
    }
    return scope ? shownItem(list == List::Libs ? QStringLiteral("cpuLibCount") : QStringLiteral("cpuBoardType"), scope)
                 : nullptr;
}

// CPU `cpu`'s page reached as the user reaches it: a click on its node of the plant tree.
bool clickCpuNode(int cpu)
{
    const CPUDevice *device = app()->plant()->cpuSystem.cpu(cpu - 1);
    return device && testutil::plantModel() && testutil::clickTreeNode(testutil::plantModel()->findCPUItem(*device));
}

// The box opened with a click and the entry of that code clicked in its list; what went wrong, empty
// when the entry was clicked.
QString chooseEntry(QQuickItem *box, int code)
{
    QQuickItem *combo = findItem(box, QStringLiteral("combo"));
    if (!combo)
        return QStringLiteral("the box has no list");
    testutil::scrollIntoView(combo);
    clickOn(combo);
    QObject *menu = nullptr;
    if (!QTest::qWaitFor([&] { return (menu = testutil::shownMenu(window())) != nullptr; }))
        return QStringLiteral("a click on the box opens no list");
    const QVariantList choices = box->property("choices").toList();
    const QList<QObject *> entries = testutil::usableEntries(menu);
    if (entries.size() != choices.size())
        return QStringLiteral("the list shows %1 entries of %2 choices").arg(entries.size()).arg(choices.size());
    for (int i = 0; i < choices.size(); ++i)
        if (choices.at(i).toMap().value(QStringLiteral("code")).toInt() == code)
            return testutil::clickMenuEntry(entries.at(i)) ? QString() : QStringLiteral("the entry cannot be clicked");
    return QStringLiteral("the list offers no entry of code %1: %2")
        .arg(code)
        .arg(QString::fromUtf8(QJsonDocument::fromVariant(choices).toJson(QJsonDocument::Compact)));
}

} // namespace

Q_DECLARE_METATYPE(Where)
Q_DECLARE_METATYPE(List)

class TstCpuQuestions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void chosenFromTheList_data();
    void chosenFromTheList();

private:
    QTemporaryDir m_dir;
    QString m_path;
    int m_opened = 0;
};

void TstCpuQuestions::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(testutil::readyWindow(kPreset));
}

// A networked plant of four CPUs: on the board of two to four LIBs CPU 1 with two, CPU 2 with
// three, CPU 3 with four; CPU 4 on the board of one LIB; a detector on each loop; saved and opened.
void TstCpuQuestions::init()
{
    m_path = m_dir.filePath(QStringLiteral("cpus%1%2").arg(++m_opened).arg(ZDParametersReference().getDefaultFileExtensione()));
    {
        Plant source;
        source.newPlant();
        QCOMPARE(source.setPlantType(ZDPlantType::NETWORKED, false), 1);
        // The board's question on the LIBs answered OK, however often the board and the count ask.
        testutil::ScriptedPrompt agree(QVector<int>(8, PromptRequest::Ok).toList());
        for (int c = 0; c < 4; ++c) {
            CPUDevice *cpu = source.cpuSystem.cpu(c);
            QVERIFY(cpu);
            cpu->setEnabled(true);
            const int board = c < 3 ? kManyLibBoard : kOneLibBoard;
            const int libs = c < 3 ? c + 2 : 1;
            source.setCPUType(c, board);
            source.setCPULibCount(c, libs);
            QCOMPARE(int(cpu->boardType()), board);
            QCOMPARE(cpu->getActiveLibCount(), libs);
            cpu->setDescription(QStringLiteral("Panel %1").arg(c + 1));
            for (int l = 0; cpu->loop(l); ++l) {
                ZDLoop line = cpu->getLoop(l);
                const auto named = [&](ZDGenericPoint &p) { p.description = QStringLiteral("Smoke %1.%2").arg(c + 1).arg(l + 1); };
                QVERIFY(testutil::typePoint(line, ZD_FAMILY_SENSOR, 1, testutil::detectorType(ZD_PROTOCOL_ZEFA, 0x4003), named)
                        || testutil::typePoint(line, ZD_FAMILY_SENSOR, 1, testutil::detectorType(ZD_PROTOCOL_ADV, 20), named));
                cpu->setLoop(line);
            }
        }
        QCOMPARE(source.saveToFile(m_path), APP_ERR_NONE);
    }
    QVERIFY(testutil::openPlantFile(m_path));
}

void TstCpuQuestions::cleanup()
{
    testutil::endCase();
}

void TstCpuQuestions::chosenFromTheList_data()
{
    QTest::addColumn<Where>("where");
    QTest::addColumn<int>("cpu");
    QTest::addColumn<List>("list");
    QTest::addColumn<int>("entry"); // the entry's code
    QTest::addColumn<int>("answer"); // the prompt's answer, when it asks
    QTest::addColumn<int>("asked"); // how many questions the choice asks
    QTest::addColumn<QString>("after"); // CPU `cpu` afterwards
    QTest::addColumn<bool>("boardAgain"); // the board shown chosen again first

    const int ok = PromptRequest::Ok;
    const int cancel = PromptRequest::Cancel;
    const QString four = QStringLiteral("board 8, 4 LIBs, points by loop 1 1 1 1 1 1 1 1");
    const QString three = QStringLiteral("board 8, 3 LIBs, points by loop 1 1 1 1 1 1");
    const QString two = QStringLiteral("board 8, 2 LIBs, points by loop 1 1 1 1");
    // Raised LIBs bring new loops, without points.
    QTest::newRow("CPU 1 page, two LIBs raised to four") << Where::CpuPage << 1 << List::Libs << 4 << ok << 0
                                                         << QStringLiteral("board 8, 4 LIBs, points by loop 1 1 1 1 0 0 0 0") << false;
    QTest::newRow("CPU 1 page, two LIBs raised to three") << Where::CpuPage << 1 << List::Libs << 3 << ok << 0
                                                          << QStringLiteral("board 8, 3 LIBs, points by loop 1 1 1 1 0 0") << false;
    QTest::newRow("CPUs page, main CPU raised to four") << Where::CpusPage << 1 << List::Libs << 4 << ok << 0
                                                        << QStringLiteral("board 8, 4 LIBs, points by loop 1 1 1 1 0 0 0 0") << false;
    QTest::newRow("CPU 2 page, three LIBs raised to four") << Where::CpuPage << 2 << List::Libs << 4 << ok << 0
                                                           << QStringLiteral("board 8, 4 LIBs, points by loop 1 1 1 1 1 1 0 0") << false;
    QTest::newRow("CPU 3 page, four LIBs lowered to two, Cancel") << Where::CpuPage << 3 << List::Libs << 2 << cancel << 1 << four << false;
    QTest::newRow("CPU 3 page, four LIBs lowered to two, OK") << Where::CpuPage << 3 << List::Libs << 2 << ok << 1 << two << false;
    QTest::newRow("CPU 3 page, four LIBs lowered to three, Cancel") << Where::CpuPage << 3 << List::Libs << 3 << cancel << 1 << four << false;
    QTest::newRow("CPU 3 page, four LIBs lowered to three, OK") << Where::CpuPage << 3 << List::Libs << 3 << ok << 1 << three << false;
    // The board shown chosen again asks nothing and does nothing, also once the page shows the
    // plant anew after the LIBs.
    QTest::newRow("CPU 3 page, board chosen again, LIBs lowered to three, OK") << Where::CpuPage << 3 << List::Libs << 3 << ok << 1 << three << true;
    QTest::newRow("CPUs page, main CPU board chosen again, raised to three") << Where::CpusPage << 1 << List::Libs << 3 << ok << 0
                                                                             << QStringLiteral("board 8, 3 LIBs, points by loop 1 1 1 1 0 0") << true;
    QTest::newRow("CPU 2 page, three LIBs lowered to two, OK") << Where::CpuPage << 2 << List::Libs << 2 << ok << 1 << two << false;
    // A row of the CPU table asks as the CPU's page does.
    QTest::newRow("CPUs page, CPU 3's row, four LIBs lowered to two, Cancel") << Where::CpuRow << 3 << List::Libs << 2 << cancel << 1 << four << false;
    QTest::newRow("CPUs page, CPU 3's row, four LIBs lowered to two, OK") << Where::CpuRow << 3 << List::Libs << 2 << ok << 1 << two << false;
    QTest::newRow("CPUs page, CPU 2's row, three LIBs lowered to two, OK") << Where::CpuRow << 2 << List::Libs << 2 << ok << 1 << two << false;
    QTest::newRow("CPUs page, CPU 2's row, three LIBs raised to four") << Where::CpuRow << 2 << List::Libs << 4 << ok << 0
                                                                       << QStringLiteral("board 8, 4 LIBs, points by loop 1 1 1 1 1 1 0 0") << false;
    QTest::newRow("CPUs page, CPU 3's row, board of one LIB, Cancel") << Where::CpuRow << 3 << List::Board << kOneLibBoard << cancel << 1 << four << false;
    QTest::newRow("CPUs page, main CPU board of one LIB, Cancel") << Where::CpusPage << 1 << List::Board << kOneLibBoard << cancel << 1
                                                                  << QStringLiteral("board 8, 2 LIBs, points by loop 1 1 1 1") << false;
    QTest::newRow("CPU 3 page, board of one LIB, Cancel") << Where::CpuPage << 3 << List::Board << kOneLibBoard << cancel << 1 << four << false;
    QTest::newRow("CPU 3 page, board of one LIB, OK") << Where::CpuPage << 3 << List::Board << kOneLibBoard << ok << 1
                                                      << QStringLiteral("board 7, 1 LIBs, points by loop 1 1") << false;
    // A board that gives the CPU more LIBs removes nothing and asks nothing.
    const QString raised = QStringLiteral("board 8, 2 LIBs, points by loop 1 1 0 0");
    QTest::newRow("CPUs page, CPU 4's row, board of one LIB to two to four") << Where::CpuRow << 4 << List::Board << kManyLibBoard
                                                                             << cancel << 0 << raised << false;
    QTest::newRow("CPU 4 page, board of one LIB to two to four") << Where::CpuPage << 4 << List::Board << kManyLibBoard << cancel << 0
                                                                 << raised << false;
}

void TstCpuQuestions::chosenFromTheList()
{
    QFETCH(Where, where);
    QFETCH(int, cpu);
    QFETCH(List, list);
    QFETCH(int, entry);
    QFETCH(int, answer);
    QFETCH(int, asked);
    QFETCH(QString, after);
    QFETCH(bool, boardAgain);

    QCOMPARE(cpuText(*app()->plant(), cpu).section(QLatin1Char(','), 0, 1), openedCpu(cpu));
    if (where != Where::CpuPage)
        app()->onGeneralCPUsPageSelected();
    else
        QVERIFY(clickCpuNode(cpu));
    // The page of that CPU, or the CPUs page, shown.
    QTRY_VERIFY(where == Where::CpuPage ? shownItem(QStringLiteral("cpuDataPage"))
                                              && shownItem(QStringLiteral("cpuDataPage"))->property("cpuIndex").toInt() == cpu - 1
                                        : shownItem(QStringLiteral("mainCpuBox")) != nullptr);
    QQuickItem *box = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (box = listBox(where, cpu, list)) != nullptr; }));
    QTRY_COMPARE(box->property("currentCode").toInt(),
                 list == List::Libs ? app()->plant()->getCPULibCount(cpu - 1) : app()->plant()->getCPUType(cpu - 1));
    const QString others = cpuText(*app()->plant(), cpu == 1 ? 2 : 1);

    BoxPrompt prompt({answer, answer, answer});
    if (boardAgain) {
        QQuickItem *board = listBox(where, cpu, List::Board);
        QVERIFY(board);
        const QString note = chooseEntry(board, app()->plant()->getCPUType(cpu - 1));
        QVERIFY2(note.isEmpty(), qPrintable(note));
        QCoreApplication::processEvents();
        QTest::qWait(50);
        QCOMPARE(prompt.asked.size(), 0);
    }
    const QString note = chooseEntry(box, entry);
    QVERIFY2(note.isEmpty(), qPrintable(note));
    QCoreApplication::processEvents();
    nextFrame();
    QTest::qWait(50);

    QVERIFY2(prompt.asked.size() == asked, qPrintable(QStringLiteral("asked %1 times: %2; CPU %3: %4")
                                                          .arg(prompt.asked.size())
                                                          .arg(prompt.asked.join(QStringLiteral(" / ")))
                                                          .arg(cpu)
                                                          .arg(cpuText(*app()->plant(), cpu))));
    QCOMPARE(cpuText(*app()->plant(), cpu), after);
    QCOMPARE(cpuText(*app()->plant(), cpu == 1 ? 2 : 1), others);
    // The page shows the plant: the box the CPU's entry, the other list its own.
    QTRY_VERIFY(listBox(where, cpu, list));
    box = listBox(where, cpu, list);
    QQuickItem *libs = listBox(where, cpu, List::Libs);
    QVERIFY(libs);
    const int count = app()->plant()->getCPULibCount(cpu - 1);
    QTRY_COMPARE(libs->property("currentCode").toInt(), count);
    QQuickItem *libsCombo = findItem(libs, QStringLiteral("combo"));
    QVERIFY(libsCombo);
    const QVariantList libChoices = libs->property("choices").toList();
    QString countText;
    for (const QVariant &c : libChoices)
        if (c.toMap().value(QStringLiteral("code")).toInt() == count)
            countText = c.toMap().value(QStringLiteral("text")).toString();
    QCOMPARE(libsCombo->property("currentText").toString(), countText);
    if (list == List::Board)
        QTRY_COMPARE(box->property("currentCode").toInt(), app()->plant()->getCPUType(cpu - 1));

    // Asked nothing more afterwards, and the saved file holds the same.
    QTest::qWait(100);
    QCOMPARE(prompt.asked.size(), asked);
    QTest::keyClick(window(), Qt::Key_S, Qt::ControlModifier);
    // A plant answered by Cancel holds what the file holds: nothing to write then.
    QVERIFY2(QTest::qWaitFor([&] { return !app()->plant()->isModified(); }, 3000), "Ctrl+S left the plant marked changed");
    Plant saved;
    QVERIFY(readPlantFile(m_path, saved));
    QCOMPARE(cpuText(saved, cpu), after);
}

int main(int argc, char **argv)
{
    char *appArgv[] = {argv[0], nullptr};
    int appArgc = 1;
    ZDQkApp application(appArgc, appArgv);
    TstCpuQuestions tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return testutil::execInProgramLoop(application, tc, argc, argv);
}

#include "tst_cpuquestions.moc"
