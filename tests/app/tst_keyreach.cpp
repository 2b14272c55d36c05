// The keyboard through the real window, once per program, at the size the user has (1380x830, where
// the pages that scroll do not show whole): from the plant tree, Tab and Shift+Tab go through each
// page, and each control that takes the keys is in sight (the page scrolls to it) and holds them,
// and every control the page offers takes them on the way; the printer switch, a number box, a
// choice box, a zone's description, a new point on an empty loop row and a booster are reached by
// Tab and set by keys alone, and the saved file holds what the keys set. The plant tree
// has the keys once a plant is open; a menu opens by Alt and its letter; F2 acts on the loop page
// alone.
#include <QtTest>

#include <algorithm>

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <functional>

#include "configuration.h"
#include "menubar.h"
#include "cpudevice.h"
#include "plant.h"
#include "plantbuilder.h"
#include "programloop.h"
#include "programwindow.h"
#include "quickitems.h"
#include "sceneitems.h"
#include "scriptedprompt.h"
#include "walkprogram.h"
#include "zdloop.h"
#include "zdparametersreference.h"
#include "zdplantmodel.h"
#include "zdplanttype.h"
#include "zdqkapp.h"

using testutil::app;
using testutil::fileBytes;
using testutil::nextFrame;
using testutil::plantModel;
using testutil::readPlantFile;
using testutil::window;

namespace {

// Tab steps a page is given to go round: more than any page offers.
constexpr int kMostSteps = 120;

// The first node of that type in the plant tree, depth first; null when there is none.
const TreeItem *nodeOfType(const TreeItem *from, int type)
{
    for (int i = 0; from && i < from->childCount(); ++i) {
        const TreeItem *child = from->child(i);
        if (static_cast<const ZDModelItem *>(child)->type() == type)
            return child;
        if (const TreeItem *below = nodeOfType(child, type))
            return below;
    }
    return nullptr;
}

// The item that holds the keys, or null.
QQuickItem *focused()
{
    QQuickItem *item = window()->activeFocusItem();
    return item && item->hasActiveFocus() ? item : nullptr;
}

// What the step reached, for a failure's message: the item's type and object names above it.
QString named(const QQuickItem *item)
{
    if (!item)
        return QStringLiteral("nothing");
    return testutil::typeStem(item) + QLatin1Char(' ') + testutil::namePath(item, window()->contentItem());
}

// Whether the keys are in the plant tree.
bool inPlantTree(const QQuickItem *item)
{
    QQuickItem *tree = testutil::plantTreeView();
    return item && tree && testutil::within(item, tree);
}

// The item that holds the keys is shown: its middle in the window and in every area that clips it,
// after the frame that follows the key.
bool focusInSight(QQuickItem *item)
{
    nextFrame();
    return testutil::inSight(item);
}

// A key pressed and let go in the window.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window(), key, modifiers);
    QCoreApplication::processEvents();
}

// The field the keys set, as a plant holds it.
enum class Field { Printer, ZoneDescription, NewPoint, Booster, MaintenanceTime, UserRelay1 };

QString fieldText(Field field, const Plant &plant)
{
    switch (field) {
    case Field::Printer:
        return plant.printerStat ? QStringLiteral("printer on") : QStringLiteral("printer off");
    case Field::ZoneDescription: {
        const ZDArea *zone = plant.areas.area(1);
        return zone ? QStringLiteral("second zone \"%1\"").arg(zone->description) : QStringLiteral("no second zone");
    }
    case Field::NewPoint: {
        const CPUDevice *cpu = plant.cpuSystem.cpu(0);
        const ZDLoop *loop = cpu ? cpu->loop(0) : nullptr;
        const ZDGenericPoint *detector = loop ? loop->point(1, ZD_FAMILY_SENSOR) : nullptr;
        return detector && detector->isValid() ? QStringLiteral("detector 2 set") : QStringLiteral("no detector 2");
    }
    case Field::MaintenanceTime:
        return QStringLiteral("maintenance %1").arg(plant.faultMaintenanceTime);
    case Field::UserRelay1:
        return QStringLiteral("user relay 1 code %1").arg(plant.plantReleU1);
    case Field::Booster: {
        const KRRepeater *booster = plant.repeaters.repeater(0);
        return booster && booster->enabled ? QStringLiteral("booster 1 on") : QStringLiteral("booster 1 off");
    }
    }
    return QString();
}

// Whether the item is a control a user sets or moves through: a box, switch, button, list or table
// of the pages' controls or of Qt's, by the QML type it is or derives from.
bool isControl(const QQuickItem *item)
{
    static const QStringList kinds = {
        QStringLiteral("CComboBox"),      QStringLiteral("ParameterComboBox"), QStringLiteral("ParameterSpinBox"),
        QStringLiteral("ZDCheckBox"),     QStringLiteral("ZDbtnCheckBox"),     QStringLiteral("ZDRadioBtn"),
        QStringLiteral("ZDTableSwitch"),  QStringLiteral("ZDDescriptionField"), QStringLiteral("ZDListBox"),
        QStringLiteral("ZDSelectorField"), QStringLiteral("ZDDataTable"),      QStringLiteral("CTextField"),
        QStringLiteral("TextField"),      QStringLiteral("SpinBox"),           QStringLiteral("CheckBox"),
        QStringLiteral("ComboBox"),       QStringLiteral("Button"),            QStringLiteral("RadioButton"),
        QStringLiteral("Switch"),         QStringLiteral("TableView"),         QStringLiteral("TreeView")};
    for (const QMetaObject *meta = item->metaObject(); meta; meta = meta->superClass()) {
        const QString stem = QString::fromLatin1(meta->className()).section(QLatin1String("_QML"), 0, 0);
        if (kinds.contains(stem))
            return true;
    }
    return false;
}

// The controls the page shown offers: every control in sight and enabled, outside the rows of a
// table or tree (a table is reached as one, its rows by the arrows) and outside another control
// (a spin box's field, a table's header).
QList<QQuickItem *> offeredControls()
{
    QList<QQuickItem *> offered;
    QQuickItem *page = testutil::shownItem(QStringLiteral("workingArea"));
    for (QQuickItem *item : testutil::shownItems(page)) {
        int row = -1;
        // A picture switch drawn off (`enableStat`: a protocol the panel does not switch) offers nothing.
        const QVariant drawnOn = item->property("enableStat");
        if (!isControl(item) || !item->isEnabled() || (drawnOn.isValid() && !drawnOn.toBool()) || !testutil::inSight(item)
            || testutil::rowViewOf(item, &row))
            continue;
        if (std::none_of(offered.cbegin(), offered.cend(), [item](const QQuickItem *outer) { return testutil::within(item, outer); }))
            offered << item;
    }
    return offered;
}

// Whether a step reached the control: the keys went to it or into it (a field's text input), or
// to the scope that holds it.
bool reached(const QQuickItem *control, const QList<QPointer<QQuickItem>> &steps)
{
    for (const QPointer<QQuickItem> &step : steps)
        if (step && (step == control || testutil::within(step, control) || testutil::within(control, step)))
            return true;
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Field)

class TstKeyReach : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void focusShownOnEveryStep_data();
    void focusShownOnEveryStep();
    void fieldSetByKeys_data();
    void fieldSetByKeys();
    void keysOfTheWindow_data();
    void keysOfTheWindow();

private:
    // The page of that node shown with a click on its node, the keys left in the plant tree.
    void showPage(int nodeType);

    QTemporaryDir m_dir;
    QString m_path;
    int m_opened = 0;
};

void TstKeyReach::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(testutil::readyWindow(testutil::kWalkPreset, 1380, 830));
}

// A networked plant: CPU 1 enabled with a loop; on loop 1 detector 1 and nothing at address 2;
// the second zone named; the printer off; booster 1 off. Saved and opened.
void TstKeyReach::init()
{
    m_path = m_dir.filePath(QStringLiteral("keys%1%2").arg(++m_opened).arg(ZDParametersReference().getDefaultFileExtensione()));
    {
        Plant source;
        QVERIFY(testutil::networkedPlant(source, QStringLiteral("Keys")));
        CPUDevice *cpu = testutil::mainCpuWithLoop(source);
        QVERIFY(cpu);
        ZDLoop line = cpu->getLoop(0);
        QVERIFY(testutil::typePoint(line, ZD_FAMILY_SENSOR, 1, testutil::detectorType(ZD_PROTOCOL_ZEFA, 0x4003))
                || testutil::typePoint(line, ZD_FAMILY_SENSOR, 1, testutil::detectorType(ZD_PROTOCOL_ADV, 20)));
        cpu->setLoop(line);
        source.areas.area(1)->description = QStringLiteral("Lobby");
        source.printerStat = false;
        QCOMPARE(source.saveToFile(m_path), APP_ERR_NONE);
    }
    QVERIFY(testutil::openPlantFile(m_path));
    QVERIFY(testutil::activate(window()));
    // The first plant opened: its tree has the keys.
    if (m_opened == 1)
        QTRY_VERIFY2(inPlantTree(focused()), qPrintable(named(focused())));
}

void TstKeyReach::cleanup()
{
    testutil::endCase();
}

void TstKeyReach::showPage(int nodeType)
{
    const TreeItem *node = nodeOfType(plantModel()->root(), nodeType);
    QVERIFY2(node, "the plant tree has no such node");
    const QString before = testutil::pageShown();
    QVERIFY(testutil::clickTreeNode(node));
    QTRY_VERIFY(plantModel()->currentItem() == node);
    nextFrame();
    if (!inPlantTree(focused()))
        testutil::plantTreeView()->forceActiveFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(inPlantTree(focused()));
    Q_UNUSED(before)
}

void TstKeyReach::focusShownOnEveryStep_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<bool>("forward");

    const std::pair<const char *, int> pages[] = {{"plant's general information", ZDModelItem::PLANT},
                                                  {"general parameters", ZDModelItem::GEN_PARAMETERS},
                                                  {"zones", ZDModelItem::AREAS},
                                                  {"groups", ZDModelItem::GROUPS},
                                                  {"boosters", ZDModelItem::REPEATERS},
                                                  {"CPUs", ZDModelItem::CPUS},
                                                  {"CPU 1", ZDModelItem::CPU},
                                                  {"loop 1", ZDModelItem::LOOP},
                                                  {"annunciators", ZDModelItem::ANNUNCIATORS}};
    for (const auto &page : pages) {
        QTest::addRow("%s, Tab", page.first) << page.second << true;
        QTest::addRow("%s, Shift+Tab", page.first) << page.second << false;
    }
}

// From the plant tree round the page back to the tree: every step's item holds the keys in sight.
void TstKeyReach::focusShownOnEveryStep()
{
    QFETCH(int, node);
    QFETCH(bool, forward);

    showPage(node);
    // What the page offers as it is first shown (a page that scrolls brings the rest in sight as
    // the keys go down it: those are offered too, once seen).
    QList<QPointer<QQuickItem>> offered;
    const auto note = [&offered] {
        for (QQuickItem *control : offeredControls())
            if (!offered.contains(control))
                offered << control;
    };
    note();
    QStringList steps;
    QList<QPointer<QQuickItem>> stops;
    for (int step = 1; step <= kMostSteps; ++step) {
        press(forward ? Qt::Key_Tab : Qt::Key_Backtab);
        QQuickItem *item = focused();
        steps << named(item);
        stops << item;
        QVERIFY2(item, qPrintable(QStringLiteral("step %1: nothing holds the keys").arg(step)));
        if (inPlantTree(item)) {
            // Round the page: every control it offered took the keys on the way.
            QStringList missed;
            for (const QPointer<QQuickItem> &control : offered)
                if (control && !reached(control, stops))
                    missed << named(control);
            QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("no Tab step reaches: ") + missed.join(QStringLiteral("; "))));
            return;
        }
        nextFrame();
        note();
        QVERIFY2(focusInSight(item), qPrintable(QStringLiteral("step %1: %2 holds the keys out of sight (window %3x%4)")
                                                    .arg(step).arg(named(item)).arg(window()->width()).arg(window()->height())));
    }
    QFAIL(qPrintable(QStringLiteral("the keys never came back to the plant tree: ") + steps.mid(steps.size() - 6).join(QStringLiteral(" | "))));
}

void TstKeyReach::fieldSetByKeys_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("reached");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("printer switch, Space") << int(ZDModelItem::GEN_PARAMETERS) << Field::Printer << QStringLiteral("printerOnOff")
                                           << QList<int>{Qt::Key_Space} << QString() << QStringLiteral("printer on");
    // Down twice to the table's second row, F2 opens its description.
    QTest::newRow("zone description, Down, Down, F2, typed, Return")
        << int(ZDModelItem::AREAS) << Field::ZoneDescription << QStringLiteral("areaTable")
        << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_F2} << QStringLiteral("Hall") << QStringLiteral("second zone \"Hall\"");
    // Down twice to address 2, Return to its type cell, F4 opens the list, End and Return take its
    // last type.
    QTest::newRow("new point on an empty loop row, Down, Down, Return, F4, End, Return")
        << int(ZDModelItem::LOOP) << Field::NewPoint << QStringLiteral("sensorTable")
        << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return, Qt::Key_F4, Qt::Key_End, Qt::Key_Return} << QString()
        << QStringLiteral("detector 2 set");
    // A number box: its digits replaced by those typed, Return stores them.
    QTest::newRow("number box, typed, Return") << int(ZDModelItem::GEN_PARAMETERS) << Field::MaintenanceTime
                                               << QStringLiteral("faultMaintenanceTime") << QList<int>{} << QStringLiteral("45")
                                               << QStringLiteral("maintenance 45");
    // A closed choice box: Down takes the next entry ("No" to "Resistor", code 2).
    QTest::newRow("choice box, Down") << int(ZDModelItem::GEN_PARAMETERS) << Field::UserRelay1 << QStringLiteral("plantReleU1")
                                      << QList<int>{Qt::Key_Down} << QString() << QStringLiteral("user relay 1 code 2");
    QTest::newRow("booster, Down, Return") << int(ZDModelItem::REPEATERS) << Field::Booster << QStringLiteral("repeaterTable")
                                           << QList<int>{Qt::Key_Down, Qt::Key_Return} << QString() << QStringLiteral("booster 1 on");
}

// Tab from the plant tree until the keys are within the item of that name; then the keys and the
// text typed (ended with Return); Ctrl+S; the saved file holds the field as the keys set it.
void TstKeyReach::fieldSetByKeys()
{
    QFETCH(int, node);
    QFETCH(Field, field);
    QFETCH(QString, reached);
    QFETCH(QList<int>, keys);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    QVERIFY(fieldText(field, *app()->plant()) != expected);
    showPage(node);
    QStringList steps;
    QQuickItem *target = nullptr;
    for (int step = 1; step <= kMostSteps && !target; ++step) {
        press(Qt::Key_Tab);
        QQuickItem *item = focused();
        steps << named(item);
        for (QQuickItem *at = item; at && !target; at = at->parentItem())
            if (at->objectName() == reached)
                target = at;
        if (inPlantTree(item))
            break;
    }
    QVERIFY2(target, qPrintable(QStringLiteral("Tab never reaches %1: %2").arg(reached, steps.join(QStringLiteral(" | ")))));
    QVERIFY2(focusInSight(focused()), qPrintable(named(focused())));

    testutil::ScriptedPrompt prompt({PromptRequest::Ok});
    for (int key : keys)
        press(Qt::Key(key));
    if (!typed.isEmpty()) {
        QTRY_VERIFY2(focused() && focused()->inherits("QQuickTextInput"), qPrintable(named(focused())));
        QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : typed)
            QTest::keyClick(window(), c.toLatin1());
        press(Qt::Key_Return);
    }
    QTRY_COMPARE(fieldText(field, *app()->plant()), expected);

    const QByteArray written = fileBytes(m_path);
    press(Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(fileBytes(m_path) != written);
    Plant saved;
    QVERIFY(readPlantFile(m_path, saved));
    QCOMPARE(fieldText(field, saved), expected);
}

void TstKeyReach::keysOfTheWindow_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("key");
    // The id of the menu's title; empty for a key that opens no menu.
    QTest::addColumn<QString>("menu");

    QTest::newRow("Alt+F on the zones page opens File") << int(ZDModelItem::AREAS) << int(Qt::Key_F) << QStringLiteral("File");
    QTest::newRow("Alt+O on a loop page opens Options") << int(ZDModelItem::LOOP) << int(Qt::Key_O) << QStringLiteral("Options");
    // No menu: the key acts on a page or not at all.
    QTest::newRow("F2 on the zones page leaves the loop page's filter") << int(ZDModelItem::AREAS) << int(Qt::Key_F2) << QString();
    QTest::newRow("F2 on a loop page turns its filter on") << int(ZDModelItem::LOOP) << int(Qt::Key_F2) << QString();
}

// A menu's letter pressed with Alt held opens that menu, whatever page is shown; F2 turns the
// "used addresses" filter of the loop page on only where that page is shown.
void TstKeyReach::keysOfTheWindow()
{
    QFETCH(int, node);
    QFETCH(int, key);
    QFETCH(QString, menu);

    showPage(node);
    QQuickItem *loopPage = testutil::findItem(window()->contentItem(), QStringLiteral("loopPage"));
    QVERIFY(loopPage);
    QVERIFY(!loopPage->property("voidFilterOn").toBool());
    if (!menu.isEmpty()) {
        QTest::keyPress(window(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyClick(window(), Qt::Key(key), Qt::AltModifier);
        QTest::keyRelease(window(), Qt::Key_Alt);
        QObject *shown = nullptr;
        QTRY_VERIFY((shown = testutil::shownMenu(window())) != nullptr);
        QCOMPARE(shown->property("title").toString(), qtTrId(qPrintable(menu)));
        QVERIFY(testutil::closeMenu(shown, window()));
        return;
    }
    // A shortcut acts as its key is handled.
    press(Qt::Key(key));
    QCOMPARE(loopPage->property("voidFilterOn").toBool(), node == ZDModelItem::LOOP);
}

int main(int argc, char **argv)
{
    char *appArgv[] = {argv[0], nullptr};
    int appArgc = 1;
    ZDQkApp application(appArgc, appArgv);
    TstKeyReach tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return testutil::execInProgramLoop(application, tc, argc, argv);
}

#include "tst_keyreach.moc"
