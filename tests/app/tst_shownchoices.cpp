// The choice lists of the real window show the value the plant holds, once per program: the alarm
// level list of a loop row after the row's detector took a type with a level through the row's
// type list (the question on the old type's settings answered either way) or by a paste, and with
// the loop page shown again, and the lists of two selected rows of different levels (either list
// sets both); in Tessivo a viewer's type list after a switch of the language. The list shows the
// stored value, and an entry taken from it is stored once, whichever it is (the first one too);
// the saved file holds the level.
#include <QtTest>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "choicelistmodels.h"
#include "configuration.h"
#include "cpudevice.h"
#include "plant.h"
#include "plantbuilder.h"
#include "programloop.h"
#include "programwindow.h"
#include "quickitems.h"
#include "sceneitems.h"
#include "scriptedprompt.h"
#include "zdannunciator.h"
#include "zdloop.h"
#include "zdparametersreference.h"
#include "zdplantmodel.h"
#include "zdplanttype.h"
#include "zdpointmodel.h"
#include "zdqkapp.h"

using testutil::app;
using testutil::BoxPrompt;
using testutil::clickOn;
using testutil::fileBytes;
using testutil::findItem;
using testutil::nextFrame;
using testutil::published;
using testutil::readPlantFile;
using testutil::shownItem;
using testutil::window;

namespace {

constexpr int kPreset = ConfigurationCommon::VTJ2_02;
// Detectors of the loop: the ION and the PHOT have no alarm level, the MULTI has one.
constexpr int kIon = 0x4002;
constexpr int kPhot = 0x4003;
constexpr int kMulti = 0x4004;
constexpr int kIonSubType = 1;
constexpr int kMultiSubType = 4;
// The addresses of the fixture's detectors.
constexpr int kIonAt = 1;
constexpr int kPhotAt = 2;
constexpr int kMultiAt = 3;
// A second MULTI, of level 1.
constexpr int kSecondMultiAt = 4;

// A detector of CPU 1's first loop as the cases compare it: its hardware type and alarm level.
QString detectorText(const Plant &plant, int address)
{
    const CPUDevice *cpu = plant.cpuSystem.cpu(0);
    const ZDLoop *loop = cpu ? cpu->loop(0) : nullptr;
    const ZDGenericPoint *p = loop ? loop->point(address - 1, ZD_FAMILY_SENSOR) : nullptr;
    return p ? QStringLiteral("type %1, level %2").arg(p->hwType).arg(p->alarmLevel) : QStringLiteral("none");
}

int storedLevel(int address)
{
    const ZDLoop *loop = app()->plant()->cpuSystem.cpu(0)->loop(0);
    return loop->point(address - 1, ZD_FAMILY_SENSOR)->alarmLevel;
}

ZDPointModel *pointModel()
{
    QQuickItem *table = shownItem(QStringLiteral("sensorTable"));
    return table ? qobject_cast<ZDPointModel *>(table->property("sensorModelData").value<QObject *>()) : nullptr;
}

SensorAllarmLevelModel *levels()
{
    return qobject_cast<SensorAllarmLevelModel *>(published("sensorAllarmLevelModel"));
}

// The name of a stored level (1-based) by the scale of the detector at that address.
QString levelName(int address, int level)
{
    ZDPointModel *model = pointModel();
    if (!model)
        return QStringLiteral("no loop table");
    return levels()->getLevelName(level - 1, model->getAllarmLevelMdlType(model->index(address - 1, 0)));
}

// The loop page of CPU 1's first loop shown, and the row of the detector at that address selected
// with a click on its number.
bool selectRow(int address)
{
    auto *tree = qobject_cast<ZDPlantModel *>(published("elementTreeViewModel"));
    if (!tree)
        return false;
    if (!shownItem(QStringLiteral("sensorTable"))) {
        tree->selectLoopItem(1, 1);
        app()->onLoopPageSelected(0, 0);
    }
    const QString name = QStringLiteral("indexCell%1").arg(address - 1);
    QQuickItem *index = nullptr;
    if (!QTest::qWaitFor([&] { return (index = shownItem(name, shownItem(QStringLiteral("sensorTable")))) != nullptr; }))
        return false;
    clickOn(index);
    // Selected: its type cell offers the type list.
    const QString typeName = QStringLiteral("typeCell%1").arg(address - 1);
    return QTest::qWaitFor([&] {
        QQuickItem *type = shownItem(typeName, shownItem(QStringLiteral("sensorTable")));
        return type && type->property("editable").toBool();
    });
}

// The row of the detector at that address added to the selection with a Ctrl click on its number.
bool addRow(int address)
{
    QQuickItem *index = shownItem(QStringLiteral("indexCell%1").arg(address - 1), shownItem(QStringLiteral("sensorTable")));
    if (!index)
        return false;
    nextFrame();
    QTest::mouseClick(index->window(), Qt::LeftButton, Qt::ControlModifier,
                      index->mapToScene(QPointF(index->width() / 2, index->height() / 2)).toPoint());
    const QString typeName = QStringLiteral("typeCell%1").arg(address - 1);
    return QTest::qWaitFor([&] {
        QQuickItem *type = shownItem(typeName, shownItem(QStringLiteral("sensorTable")));
        return type && type->property("editable").toBool();
    });
}

// The row's level list once it shows; null when it does not.
QQuickItem *levelBox(int address)
{
    const QString name = QStringLiteral("alertCombo%1").arg(address - 1);
    QQuickItem *box = nullptr;
    return QTest::qWaitFor([&] { return (box = shownItem(name, shownItem(QStringLiteral("sensorTable")))) != nullptr; }) ? box : nullptr;
}

// A cell of the loop table brought into sight as the table's scroll bar would; false when it is not.
bool reveal(QQuickItem *cell)
{
    QMetaObject::invokeMethod(shownItem(QStringLiteral("sensorTable")), "revealCell", Q_ARG(QVariant, QVariant::fromValue(cell)));
    nextFrame();
    return testutil::inSight(cell);
}

#ifndef TESSIVO_EDITION_XE
// TessivoXE has no viewer types.
// The type list of viewer 2's row once it shows; null when it does not.
QQuickItem *viewerTypeBox()
{
    QQuickItem *box = nullptr;
    return QTest::qWaitFor([&] { return (box = shownItem(QStringLiteral("viewerType_1"), shownItem(QStringLiteral("viewerTree")))) != nullptr; })
        ? box
        : nullptr;
}

// Viewer 2's type in the plant.
int viewerType()
{
    const ZDAnnunciator *viewer = app()->plant()->cpuSystem.cpu(0)->viewers().unit(2);
    return viewer ? viewer->viewerType : -1;
}

// The text of a list's entry.
QString entryText(QQuickItem *box, int entry)
{
    QVariant text;
    QMetaObject::invokeMethod(box, "textAt", Q_RETURN_ARG(QVariant, text), Q_ARG(QVariant, entry));
    return text.toString();
}
#endif

// The selected row's type list opened with a click on its type cell and the type of that name
// clicked; what went wrong, empty when the type was clicked.
QString chooseType(int address, const QString &typeName)
{
    QQuickItem *cell = shownItem(QStringLiteral("typeCell%1").arg(address - 1), shownItem(QStringLiteral("sensorTable")));
    if (!cell)
        return QStringLiteral("the row shows no type cell");
    if (!reveal(cell))
        return QStringLiteral("the type cell is not in sight");
    clickOn(cell);
    QQuickItem *drop = nullptr;
    if (!QTest::qWaitFor([&] { return (drop = shownItem(QStringLiteral("typeDropDown"))) != nullptr; }))
        return QStringLiteral("a click on the type cell opens no type list");
    QQuickItem *entry = nullptr;
    if (!QTest::qWaitFor([&] { return (entry = shownItem(QStringLiteral("typeName_") + typeName, drop)) != nullptr; }))
        return QStringLiteral("the type list shows no %1").arg(typeName);
    clickOn(entry);
    return QTest::qWaitFor([&] { return !drop->isVisible(); }) ? QString() : QStringLiteral("the type list took no type");
}

// The list of a row's cell brought into sight as the table's scroll bar would, opened with a click
// and its entry clicked; what went wrong, empty when it was clicked.
QString chooseEntry(QQuickItem *box, int entry)
{
    QQuickItem *cell = box->parentItem();
    while (cell && !cell->objectName().startsWith(QLatin1String("alertCell")))
        cell = cell->parentItem();
    if ((cell && !reveal(cell)) || !testutil::inSight(box))
        return QStringLiteral("the list is not in sight");
    clickOn(box);
    QObject *menu = nullptr;
    if (!QTest::qWaitFor([&] { return (menu = testutil::shownMenu(window())) != nullptr; }))
        return QStringLiteral("a click on the list opens no menu");
    const QList<QObject *> entries = testutil::usableEntries(menu);
    if (entry >= entries.size())
        return QStringLiteral("the list shows %1 entries").arg(entries.size());
    return testutil::clickMenuEntry(entries.at(entry)) ? QString() : QStringLiteral("the entry cannot be clicked");
}

} // namespace

class TstShownChoices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void levelAfterTypeChange_data();
    void levelAfterTypeChange();
    void levelAfterPaste();
    void levelOfTwoRows_data();
    void levelOfTwoRows();
#ifndef TESSIVO_EDITION_XE
    void viewerTypeAfterLanguage();
#endif

private:
    // Ctrl+S, and the detector at that address as the saved file holds it.
    QString savedDetector(int address);

    QTemporaryDir m_dir;
    QString m_path;
    int m_opened = 0;
};

void TstShownChoices::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(testutil::readyWindow(kPreset));
}

// A networked plant of one CPU with a ZEFA loop: an ION at 1, a PHOT at 2, a MULTI of level 5 at 3;
// saved and opened.
void TstShownChoices::init()
{
    m_path = m_dir.filePath(QStringLiteral("levels%1%2").arg(++m_opened).arg(ZDParametersReference().getDefaultFileExtensione()));
    {
        Plant source;
        source.newPlant();
        QCOMPARE(source.setPlantType(ZDPlantType::NETWORKED, false), 1);
        CPUDevice *cpu = testutil::mainCpuWithLoop(source);
        QVERIFY(cpu);
        cpu->setLoopType(0, ZD_LOOP_ZEFA);
        ZDLoop line = cpu->getLoop(0);
        QVERIFY(testutil::typePoint(line, ZD_FAMILY_SENSOR, kIonAt, testutil::detectorType(ZD_PROTOCOL_ZEFA, kIon, kIonSubType)));
        QVERIFY(testutil::typePoint(line, ZD_FAMILY_SENSOR, kPhotAt, testutil::detectorType(ZD_PROTOCOL_ZEFA, kPhot)));
        QVERIFY(testutil::typePoint(line, ZD_FAMILY_SENSOR, kMultiAt, testutil::detectorType(ZD_PROTOCOL_ZEFA, kMulti, kMultiSubType),
                                    [](ZDGenericPoint &p) { p.alarmLevel = 5; }));
        QVERIFY(testutil::typePoint(line, ZD_FAMILY_SENSOR, kSecondMultiAt, testutil::detectorType(ZD_PROTOCOL_ZEFA, kMulti, kMultiSubType),
                                    [](ZDGenericPoint &p) { p.alarmLevel = 1; }));
        cpu->setLoop(line);
        QCOMPARE(source.saveToFile(m_path), APP_ERR_NONE);
    }
    QVERIFY(testutil::openPlantFile(m_path));
    QCOMPARE(detectorText(*app()->plant(), kIonAt), QStringLiteral("type %1, level 0").arg(kIon));
    QCOMPARE(detectorText(*app()->plant(), kPhotAt), QStringLiteral("type %1, level 0").arg(kPhot));
    QCOMPARE(detectorText(*app()->plant(), kMultiAt), QStringLiteral("type %1, level 5").arg(kMulti));
}

void TstShownChoices::cleanup()
{
    app()->onSelectLanguage(QStringLiteral("zdq7_en.qm"));
    testutil::endCase();
}

QString TstShownChoices::savedDetector(int address)
{
    const QByteArray before = fileBytes(m_path);
    QTest::keyClick(window(), Qt::Key_S, Qt::ControlModifier);
    if (!QTest::qWaitFor([&] { return fileBytes(m_path) != before; }, 3000))
        qInfo("Ctrl+S left the plant file as it was");
    Plant saved;
    return readPlantFile(m_path, saved) ? detectorText(saved, address) : QStringLiteral("unreadable");
}

void TstShownChoices::levelAfterTypeChange_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("answer"); // to "Keep the settings of the old type?"
    QTest::addColumn<int>("level"); // the level the new type holds
    QTest::addColumn<int>("entry"); // the entry then taken from the list

    const int yes = PromptRequest::Yes;
    const int no = PromptRequest::No;
    // The ION and the PHOT have no level: the MULTI takes its own, whatever the answer.
    QTest::newRow("ION to MULTI, Yes, Level 1 taken") << kIonAt << yes << 4 << 0;
    QTest::newRow("ION to MULTI, No, Level 1 taken") << kIonAt << no << 4 << 0;
    QTest::newRow("ION to MULTI, No, Level 2 taken") << kIonAt << no << 4 << 1;
    QTest::newRow("PHOT to MULTI, Yes, Level 5 taken") << kPhotAt << yes << 4 << 4;
    QTest::newRow("PHOT to MULTI, No, Level 1 taken") << kPhotAt << no << 4 << 0;
    // The level shown taken again changes nothing.
    QTest::newRow("ION to MULTI, Yes, Level 4 taken again") << kIonAt << yes << 4 << 3;
}

void TstShownChoices::levelAfterTypeChange()
{
    QFETCH(int, address);
    QFETCH(int, answer);
    QFETCH(int, level);
    QFETCH(int, entry);

    QVERIFY(selectRow(address));
    BoxPrompt prompt({answer});
    const QString note = chooseType(address, QStringLiteral("MULTI"));
    QVERIFY2(note.isEmpty(), qPrintable(note));
    QCOMPARE(prompt.asked.size(), 1);
    QCOMPARE(detectorText(*app()->plant(), address), QStringLiteral("type %1, level %2").arg(kMulti).arg(level));

    // The list shows the stored level by the MULTI's scale.
    QQuickItem *box = levelBox(address);
    QVERIFY(box);
    QTRY_COMPARE(box->property("currentText").toString(), levelName(address, level));

    // A level taken from it is stored once, and the list shows it.
    const QString chosen = chooseEntry(box, entry);
    QVERIFY2(chosen.isEmpty(), qPrintable(chosen));
    QTRY_COMPARE(storedLevel(address), entry + 1);
    QTRY_COMPARE(box->property("currentText").toString(), levelName(address, entry + 1));
    QTest::qWait(50);
    QCOMPARE(prompt.asked.size(), 1);
    QCOMPARE(savedDetector(address), QStringLiteral("type %1, level %2").arg(kMulti).arg(entry + 1));

    // The page shown again shows the same.
    app()->onPlantInfoPageSelected();
    QTRY_VERIFY(!shownItem(QStringLiteral("sensorTable")));
    QVERIFY(selectRow(address));
    QVERIFY((box = levelBox(address)));
    QTRY_COMPARE(box->property("currentText").toString(), levelName(address, entry + 1));
}

// The MULTI's row copied and pasted onto the ION's, selected (Ctrl+C, Ctrl+V): the level list the
// row then shows holds the level pasted, and its first entry taken is stored.
void TstShownChoices::levelAfterPaste()
{
    QVERIFY(selectRow(kMultiAt));
    QTest::keyClick(window(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(selectRow(kIonAt));
    BoxPrompt prompt({PromptRequest::Yes, PromptRequest::Yes});
    QTest::keyClick(window(), Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(detectorText(*app()->plant(), kIonAt), QStringLiteral("type %1, level 5").arg(kMulti));
    const int asked = prompt.asked.size();

    QQuickItem *box = levelBox(kIonAt);
    QVERIFY(box);
    QTRY_COMPARE(box->property("currentText").toString(), levelName(kIonAt, 5));
    const QString chosen = chooseEntry(box, 0);
    QVERIFY2(chosen.isEmpty(), qPrintable(chosen));
    QTRY_COMPARE(storedLevel(kIonAt), 1);
    QTRY_COMPARE(box->property("currentText").toString(), levelName(kIonAt, 1));
    QTest::qWait(50);
    QCOMPARE(prompt.asked.size(), asked);
    QCOMPARE(savedDetector(kIonAt), QStringLiteral("type %1, level 1").arg(kMulti));
}

void TstShownChoices::levelOfTwoRows_data()
{
    QTest::addColumn<int>("listOf"); // the address of the row whose list is opened
    QTest::addColumn<int>("entry");

    // The MULTI at 3 holds level 5, the one at 4 level 1.
    QTest::newRow("Level 1 in the list of the row holding it") << kSecondMultiAt << 0;
    QTest::newRow("Level 5 in the list of the row holding it") << kMultiAt << 4;
    QTest::newRow("Level 1 in the other row's list") << kMultiAt << 0;
    QTest::newRow("Level 2, which neither holds") << kSecondMultiAt << 1;
}

// The two MULTI rows selected, each with its own level: a level taken from either row's list is
// stored on both, also where it is the list's own row's level, and Ctrl+S writes it.
void TstShownChoices::levelOfTwoRows()
{
    QFETCH(int, listOf);
    QFETCH(int, entry);

    QCOMPARE(detectorText(*app()->plant(), kSecondMultiAt), QStringLiteral("type %1, level 1").arg(kMulti));
    QVERIFY(selectRow(kMultiAt));
    QVERIFY(addRow(kSecondMultiAt));
    QQuickItem *box = levelBox(listOf);
    QVERIFY(box);
    QTRY_COMPARE(box->property("currentText").toString(), levelName(listOf, listOf == kMultiAt ? 5 : 1));

    const QString chosen = chooseEntry(box, entry);
    QVERIFY2(chosen.isEmpty(), qPrintable(chosen));
    // The two rows' stored levels.
    const auto levels = [] { return QStringLiteral("%1 %2").arg(storedLevel(kMultiAt)).arg(storedLevel(kSecondMultiAt)); };
    QTRY_COMPARE(levels(), QStringLiteral("%1 %1").arg(entry + 1));
    QCOMPARE(savedDetector(kMultiAt), QStringLiteral("type %1, level %2").arg(kMulti).arg(entry + 1));
    Plant saved;
    QVERIFY(readPlantFile(m_path, saved));
    QCOMPARE(detectorText(saved, kSecondMultiAt), QStringLiteral("type %1, level %2").arg(kMulti).arg(entry + 1));
}

#ifndef TESSIVO_EDITION_XE
// The language switched with a mimic viewer's row selected (TessivoXE has no viewer types): the
// type list, whose names are made anew in the language, shows the mimic type still, and the plain
// type then taken is stored.
void TstShownChoices::viewerTypeAfterLanguage()
{
    app()->onAnnunciatorPageSelected(0);
    // One click on viewer 2's switch selects the row and enables the viewer.
    QQuickItem *state = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (state = shownItem(QStringLiteral("enable_1"), shownItem(QStringLiteral("viewerTree")))) != nullptr; }));
    clickOn(state);
    QQuickItem *box = viewerTypeBox();
    QVERIFY(box);
    QTRY_COMPARE(viewerType(), int(ZDAnnunciator::VIEWER_PLAIN));
    // The mimic type, of which the program says that the plant file does not keep it.
    BoxPrompt prompt({PromptRequest::Ok});
    QString chosen = chooseEntry(box, ZDAnnunciator::VIEWER_MIMIC);
    QVERIFY2(chosen.isEmpty(), qPrintable(chosen));
    QTRY_COMPARE(viewerType(), int(ZDAnnunciator::VIEWER_MIMIC));
    QCOMPARE(prompt.asked.size(), 1);
    QTRY_COMPARE(box->property("currentText").toString(), entryText(box, ZDAnnunciator::VIEWER_MIMIC));

    const QString english = entryText(box, ZDAnnunciator::VIEWER_MIMIC);
    app()->onSelectLanguage(QStringLiteral("zdq7_it.qm"));
    QTRY_VERIFY((box = viewerTypeBox()) && entryText(box, ZDAnnunciator::VIEWER_MIMIC) != english);
    QTRY_COMPARE(box->property("currentText").toString(), entryText(box, ZDAnnunciator::VIEWER_MIMIC));

    chosen = chooseEntry(box, ZDAnnunciator::VIEWER_PLAIN);
    QVERIFY2(chosen.isEmpty(), qPrintable(chosen));
    QTRY_COMPARE(viewerType(), int(ZDAnnunciator::VIEWER_PLAIN));
    QTRY_COMPARE(box->property("currentText").toString(), entryText(box, ZDAnnunciator::VIEWER_PLAIN));
    QTest::qWait(50);
    QCOMPARE(prompt.asked.size(), 1);
}
#endif

int main(int argc, char **argv)
{
    char *appArgv[] = {argv[0], nullptr};
    int appArgc = 1;
    ZDQkApp application(appArgc, appArgv);
    TstShownChoices tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return testutil::execInProgramLoop(application, tc, argc, argv);
}

#include "tst_shownchoices.moc"
