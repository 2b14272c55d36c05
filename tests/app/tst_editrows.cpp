// Text typed into a page's editor and not confirmed with Return, whose edit ends another way: a
// click on another row's switch, a tab of the loop page or of the group page, a filter of the loop
// page, F2, the search window's Search. The text is stored on the row the edit was opened on,
// whatever ends it, and no other row takes it; Escape puts a spin box's stored value back; a text
// the page refuses stops what would end the edit (a click on the plant tree or on the loop page's
// tab, the search), with the information bar's word. An editor given the keys with nothing typed follows its row: a command
// of the row menu shows in it, and leaving it stores nothing. Each case reads back the plant file
// saved, or the plant kept. Built once per program.
#include <QtTest>

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTemporaryDir>

#include "configuration.h"
#include "menubar.h"
#include "cpudevice.h"
#include "plant.h"
#include "plantcontent.h"
#include "programloop.h"
#include "programwindow.h"
#include "quickitems.h"
#include "sceneitems.h"
#include "scriptedfiledialogs.h"
#include "scriptedprompt.h"
#include "zdannunciator.h"
#include "zdloop.h"
#include "zdparametersreference.h"
#include "zdplanttype.h"
#include "zdplantmodel.h"
#include "zdpointmodel.h"
#include "zdqkapp.h"

using testutil::activate;
using testutil::BoxPrompt;
using testutil::keysTakenByAnotherWindow;
using testutil::readPlantFile;
using testutil::app;
using testutil::clickOn;
using testutil::fileBytes;
using testutil::findItem;
using testutil::nextFrame;
using testutil::published;
using testutil::scrollIntoView;
using testutil::searchWindow;
using testutil::shownItem;
using testutil::textInputOf;
using testutil::window;
using testutil::ScriptedFileDialogs;
using testutil::ScriptedPrompt;

namespace {

// The networked VT preset that both programs offer: its plants have CAN bus boosters (the
// repeaters page), and its annunciator page offers the viewer tab alone.
constexpr int kPreset = ConfigurationCommon::VTJ2_02;

// The pages whose rows carry a description beside a switch of the row.
enum class Page { Viewers, Zones, Repeaters };
// What ends the edit of a point's description on the loop page: the modules' tab and back to the
// detectors', F2, the switch "show used addresses only", the switch "show only points with errors".
enum class LoopEnd { ModulesTab, F2, UsedAddresses, ErrorsOnly };
// What runs once zone 4's stored text is typed again.
enum class Command { Save, Quit };
// A text the page refuses, typed without Return: "0" in the invalid response time's box (1 to 30),
// a zone name no zone has in detector 1's zone box.
enum class Refused { ResponseTime, PointZone };
// The click that meets it: the plant's node of the plant tree, the loop page's modules tab.
enum class Click { PlantNode, ModulesTab };
// A press after a number typed in the direct groups' limit, whose store may move the groups: the
// low sensitivity group's check box (shown on; the store leaves it on, or turns it off), a click or
// a double click on the reverse groups' row that showed #304, a click on the formula of that row,
// selected before.
enum class LimitPress { LowCheckBox, LowCheckBoxTurnedOff, Row, RowDoubleClick, SelectedRowFormula };
// A box and a text it refuses, typed without Return: 7000, past the last zone, in the starting
// zone's box of viewer 2 made a mimic panel; 0 in the invalid response time's box (1 to 30).
enum class RefusedBox { MimicZone, ResponseTime };
// How Quit is asked: Ctrl+Q, the window's closing.
enum class QuitWay { CtrlQ, WindowClose };
// How the refused text goes afterwards: Escape, or a text the box takes typed over it and Return.
enum class TextGone { Escape, Stored };
// What meets a formula built on the keypad without ENTER: a click on the plant's node, on loop 2's
// node of the plant tree, on the loop page's modules tab, on the group page's reverse groups tab;
// Ctrl+S.
enum class FormulaEnd { PlantNode, LoopTwo, ModulesTab, ReverseTab, Save };
// The table whose row's description is being typed while its scroll bars are pressed: the loop
// page's (detector 1), the zones' (zone 2), the boosters' (booster 1), the viewers' tree (viewer 1).
enum class Scrolled { Loop, Zones, Repeaters, Viewers };

bool titleMarked()
{
    return window()->title().startsWith(QLatin1Char('*'));
}

QString infoBarText()
{
    QQuickItem *message = findItem(shownItem(QStringLiteral("infoBar")), QStringLiteral("message"));
    return message ? message->property("text").toString() : QStringLiteral("no information bar");
}

QString pageShown()
{
    return window()->property("workingAreaStat").toString();
}

// Ctrl+A and the text typed, key by key, into the editor that has the keys.
void typeOver(const QString &text)
{
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text)
        QTest::keyClick(window(), c.toLatin1());
}

// Gives the editor the keys with a click into it at x from its left edge (clear of a box's arrows).
// A field made when its row was selected (in the loop table, the viewer tree) may take no focus
// from the click on the offscreen platform: it then gets the focus as the click would give it.
bool focusByClick(QQuickItem *editor, qreal x = 20)
{
    QQuickItem *input = textInputOf(editor);
    if (!input)
        return false;
    scrollIntoView(input);
    if (!input->hasActiveFocus())
        clickOn(editor, qMin(editor->width() / 2, x));
    if (!QTest::qWaitFor([input] { return input->hasActiveFocus(); }, 200))
        editor->forceActiveFocus(Qt::MouseFocusReason);
    return QTest::qWaitFor([input] { return input->hasActiveFocus(); });
}

// The shown item of that name within the shown item `scope`, once there is one.
QQuickItem *waitShown(const QString &name, const QString &scope = QString())
{
    QQuickItem *found = nullptr;
    return QTest::qWaitFor([&] {
        QQuickItem *within = scope.isEmpty() ? nullptr : shownItem(scope);
        found = scope.isEmpty() || within ? shownItem(name, within) : nullptr;
        return found != nullptr;
    }) ? found : nullptr;
}

// The rows of the page that a case edits and clicks, one line each (with viewer 2 between).
QString rowsText(Page page, const Plant &plant)
{
    QStringList out;
    switch (page) {
    case Page::Viewers: {
        const CPUDevice *cpu = plant.cpuSystem.cpu(0);
        for (int index : {1, 2, 3}) {
            const ZDAnnunciator *unit = cpu ? cpu->viewers().unit(index) : nullptr;
            out << (unit ? QStringLiteral("viewer %1 on '%2'").arg(index).arg(unit->description)
                         : QStringLiteral("viewer %1 off").arg(index));
        }
        break;
    }
    case Page::Zones:
        for (int position : {1, 2}) {
            const ZDArea *zone = plant.areas.area(position);
            out << QStringLiteral("zone %1 '%2' day/night %3")
                       .arg(position + 1)
                       .arg(zone->description)
                       .arg(zone->nightAndDay ? "on" : "off");
        }
        break;
    case Page::Repeaters:
        for (int position : {0, 1}) {
            const KRRepeater *booster = plant.repeaters.repeater(position);
            out << QStringLiteral("booster %1 %2 '%3'")
                       .arg(position + 1)
                       .arg(booster && booster->enabled ? "on" : "off")
                       .arg(booster ? booster->description : QString());
        }
        break;
    }
    return out.join(QLatin1Char('\n'));
}

// The descriptions of detectors 1 and 2 of CPU 1's first loop.
QString detectorsText(const Plant &plant)
{
    QStringList out;
    const CPUDevice *cpu = plant.cpuSystem.cpu(0);
    for (int address : {0, 1}) {
        const ZDLoop *loop = cpu ? cpu->loop(0) : nullptr;
        const ZDGenericPoint *point = loop ? loop->point(address, ZD_FAMILY_SENSOR) : nullptr;
        const QString description = point ? point->description : QStringLiteral("none");
        out << QStringLiteral("detector %1 '%2'").arg(address + 1).arg(description);
    }
    return out.join(QLatin1Char('\n'));
}

// The menu of the row under `at`, opened with a right click there, and its entry of that text
// clicked, as the user chooses it; false when the menu or the entry is not shown.
bool chooseRowMenuEntry(QQuickItem *page, QQuickItem *at, const QString &text)
{
    const testutil::FramelessPopups frameless;
    QList<QObject *> menus;
    for (QObject *child : page->findChildren<QObject *>())
        if (child->inherits("QQuickMenu1"))
            menus << child;
    nextFrame();
    QTest::mouseClick(window(), Qt::RightButton, Qt::NoModifier, at->mapToScene(QPointF(20, at->height() / 2)).toPoint());
    QObject *menu = nullptr;
    const bool opened = QTest::qWaitFor([&] {
        for (QObject *m : menus)
            if (m->property("__popupVisible").toBool())
                menu = m;
        return menu != nullptr;
    }, 1000);
    if (!opened)
        return false;
    const QQmlListReference items(menu, "items");
    for (int i = 0; i < items.count(); ++i) {
        QObject *entry = items.at(i);
        if (entry->property("visible").toBool() && entry->property("text").toString().remove(QLatin1Char('&')) == text) {
            auto *shown = entry->property("__visualItem").value<QQuickItem *>();
            if (!shown || !shown->window())
                return false;
            testutil::clickMiddle(shown);
            return QTest::qWaitFor([menu] { return !menu->property("__popupVisible").toBool(); }, 1000);
        }
    }
    testutil::closeMenu(menu, window());
    return false;
}

// The value the plant holds for the box's row: viewer 2's starting zone (-1 while it is off), the
// invalid response time.
int storedValue(RefusedBox refused)
{
    const ZDAnnunciator *unit = app()->plant()->cpuSystem.cpu(0)->viewers().unit(2);
    if (refused == RefusedBox::MimicZone)
        return unit ? unit->startingZone : -1;
    return app()->plant()->failureIvalidResponseTime;
}

} // namespace

Q_DECLARE_METATYPE(Page)
Q_DECLARE_METATYPE(LoopEnd)
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Refused)
Q_DECLARE_METATYPE(Click)
Q_DECLARE_METATYPE(LimitPress)
Q_DECLARE_METATYPE(RefusedBox)
Q_DECLARE_METATYPE(QuitWay)
Q_DECLARE_METATYPE(TextGone)
Q_DECLARE_METATYPE(FormulaEnd)
Q_DECLARE_METATYPE(Scrolled)

class TstEditRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clickOnAnotherRow_data();
    void clickOnAnotherRow();
    void loopPageChange_data();
    void loopPageChange();
    void storedTextTypedAgain_data();
    void storedTextTypedAgain();
    void spinBoxEscape_data();
    void spinBoxEscape();
    void mimicZoneBoxOnSave();
    void searchAfterRefusedZone();
    void groupTabStoresTheLimit_data();
    void groupTabStoresTheLimit();
    void rowMenuShowsInTheField_data();
    void rowMenuShowsInTheField();
    void refusedTextKeepsThePage_data();
    void refusedTextKeepsThePage();
    void pressAfterTheLimit_data();
    void pressAfterTheLimit();
    void quitKeepsRefusedText_data();
    void quitKeepsRefusedText();
    void builtFormulaEndsAsEnter_data();
    void builtFormulaEndsAsEnter();
    void givenUpWordGoesWithNextPress_data();
    void givenUpWordGoesWithNextPress();
    void scrollBarKeepsTheEdit_data();
    void scrollBarKeepsTheEdit();

private:
    // Opens the page and gives the description editor of its row to edit (viewer 1, zone 2,
    // booster 1) the keys, as the user's clicks do; null when it cannot be reached.
    QQuickItem *openRowEditor(Page page);
    // The switch of the other row (viewer 3's state, zone 3's day/night, booster 2's state box).
    QQuickItem *otherRowSwitch(Page page);
    // Opens CPU 1's first loop and selects detector 1's row.
    bool openLoopRow();
    // Ctrl+S, and the plant file read back once it changed from `before` (or after a while).
    bool saveAndRead(const QByteArray &before, Plant &saved);
    // Viewer 2 enabled by a click on its switch and made a mimic panel with the keys (the program's
    // word on the type answered from `prompt`), its starting zone's box given the keys; null when
    // it cannot be reached.
    QQuickItem *openMimicZoneBox(ScriptedPrompt &prompt);
    // The box given the keys and its refused text typed over the stored one; the text input it
    // shows the text in, the stored text shown before and the information bar's word on the text.
    // Null when the box cannot be reached.
    QQuickItem *typeRefused(RefusedBox refused, ScriptedPrompt &prompt, QString &storedText, QString &word);
    // The formula box opened with a click on the formula cell of a row selected first: detector 1
    // of the loop page, or group 1 of the direct groups' tab (`group`); null when it does not show.
    QQuickItem *openFormulaBox(bool group);

    QTemporaryDir m_dir;
    QString m_path;
    int m_opened = 0;
    std::unique_ptr<QSignalSpy> m_quits;
};

// The networked preset; the window active, so that its shortcuts answer; Qt.quit() counted instead
// of ending the loop.
void TstEditRows::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(window());
    QVERIFY(Configuration::instance()->setConfig(kPreset, true));
    m_quits = testutil::countQuits();
    QVERIFY(activate(window()));
}

// A networked plant of one CPU with a loop: detectors "Lobby" and "Store" in zone 1, zones 1 to 5
// "Hall", "Cellar", "Roof", none, "Yard" (day/night off), viewer 1 "Desk A" (2 and 3 off),
// booster 1 "Gate" (2 off), pre-alarm level 70 and invalid response time 5; saved and opened.
void TstEditRows::init()
{
    const QString suffix = ZDParametersReference().getDefaultFileExtensione();
    m_path = m_dir.filePath(QStringLiteral("rows%1%2").arg(++m_opened).arg(suffix));
    {
        Plant source;
        source.newPlant();
        QCOMPARE(source.setPlantType(ZDPlantType::NETWORKED, false), 1);
        CPUDevice *cpu = testutil::mainCpuWithLoop(source);
        QVERIFY(cpu);
        const char *zones[] = {"Hall", "Cellar", "Roof", "", "Yard"};
        for (int i = 0; i < 5; ++i)
            source.areas.area(i)->description = QString::fromLatin1(zones[i]);
        ZDLoop line = cpu->getLoop(0);
        for (const auto &named : {std::make_pair(1, "Lobby"), std::make_pair(2, "Store")}) {
            const auto edit = [&named](ZDGenericPoint &p) {
                p.description = QString::fromLatin1(named.second);
                p.zone = 1;
            };
            // A detector of the loop's own protocol.
            const int address = named.first;
            QVERIFY(testutil::typePoint(line, ZD_FAMILY_SENSOR, address, testutil::detectorType(ZD_PROTOCOL_ZEFA, 0x4003), edit)
                    || testutil::typePoint(line, ZD_FAMILY_SENSOR, address, testutil::detectorType(ZD_PROTOCOL_ADV, 20), edit));
        }
        cpu->setLoop(line);
        ZDAnnunciator viewer;
        viewer.description = QStringLiteral("Desk A");
        cpu->viewers().insert(1, viewer);
        QVERIFY(source.repeaters.setEnabled(0, true, false));
        source.repeaters.repeater(0)->description = QStringLiteral("Gate");
        source.preAlarmLvl = 70;
        source.failureIvalidResponseTime = 5;
        QCOMPARE(source.saveToFile(m_path), APP_ERR_NONE);
    }
    ScriptedPrompt prompt({PromptRequest::Discard});
    app()->openFile(m_path);
    QCOMPARE(app()->plantFileName(), m_path);
    QCOMPARE(Configuration::instance()->configNumber(), kPreset);
    QCOMPARE(app()->plant()->getPlantType(), int(ZDPlantType::NETWORKED));
    QCOMPARE(detectorsText(*app()->plant()), QStringLiteral("detector 1 'Lobby'\ndetector 2 'Store'"));
    QTRY_VERIFY(shownItem(QStringLiteral("plantTree")));
    // No word of an earlier case stays in the information bar.
    QVERIFY(QMetaObject::invokeMethod(shownItem(QStringLiteral("infoBar")), "clearInfoMsg"));
    m_quits->clear();
}

// The search window closed, the editor left (Escape twice: its text, then the selection) and the
// plant left unedited; the next case's open turns the point filters off.
void TstEditRows::cleanup()
{
    if (QQuickWindow *search = searchWindow())
        search->close();
    activate(window());
    QTest::keyClick(window(), Qt::Key_Escape);
    QTest::keyClick(window(), Qt::Key_Escape);
    app()->onPlantInfoPageSelected();
    app()->plant()->clearModified(~0u);
    app()->plant()->modifyPlantData(false);
}

QQuickItem *TstEditRows::openRowEditor(Page page)
{
    app()->onPlantInfoPageSelected();
    switch (page) {
    case Page::Viewers: {
        app()->onAnnunciatorPageSelected(0);
        // A click on the row's text selects the row; the field it then shows takes the next one.
        QQuickItem *text = waitShown(QStringLiteral("descriptionText_0"), QStringLiteral("viewerTree"));
        if (!text)
            return nullptr;
        clickOn(text);
        QQuickItem *field = waitShown(QStringLiteral("description_0"), QStringLiteral("viewerTree"));
        return field && focusByClick(field) ? field : nullptr;
    }
    case Page::Zones: {
        app()->onGeneralAreasPageSelected();
        // A click on the cell of a row not selected selects it and gives its field the keys.
        QQuickItem *cell = waitShown(QStringLiteral("descriptionCell1"), QStringLiteral("areaTable"));
        if (!cell)
            return nullptr;
        clickOn(cell, 20);
        QQuickItem *field = waitShown(QStringLiteral("descriptionField1"), QStringLiteral("areaTable"));
        return field && focusByClick(field) ? field : nullptr;
    }
    case Page::Repeaters: {
        app()->onRepeatersPageSelected();
        QQuickItem *cell = waitShown(QStringLiteral("descriptionCell0"), QStringLiteral("repeaterTable"));
        if (!cell)
            return nullptr;
        clickOn(cell, 20);
        QQuickItem *field = waitShown(QStringLiteral("descriptionField0"), QStringLiteral("repeaterTable"));
        return field && focusByClick(field) ? field : nullptr;
    }
    }
    return nullptr;
}

QQuickItem *TstEditRows::otherRowSwitch(Page page)
{
    switch (page) {
    case Page::Viewers:
        return waitShown(QStringLiteral("enable_2"), QStringLiteral("viewerTree"));
    case Page::Zones:
        return waitShown(QStringLiteral("nightAndDay2"), QStringLiteral("areaTable"));
    case Page::Repeaters:
        return waitShown(QStringLiteral("stateBox1"), QStringLiteral("repeaterTable"));
    }
    return nullptr;
}

bool TstEditRows::openLoopRow()
{
    auto *tree = qobject_cast<ZDPlantModel *>(published("elementTreeViewModel"));
    if (!tree)
        return false;
    app()->onPlantInfoPageSelected();
    tree->selectLoopItem(1, 1);
    app()->onLoopPageSelected(0, 0);
    QQuickItem *index = waitShown(QStringLiteral("indexCell0"), QStringLiteral("sensorTable"));
    if (!index)
        return false;
    clickOn(index);
    return true;
}

bool TstEditRows::saveAndRead(const QByteArray &before, Plant &saved)
{
    QTest::keyClick(window(), Qt::Key_S, Qt::ControlModifier);
    // A file left as it was is read all the same: its values show what was lost.
    if (!QTest::qWaitFor([&] { return fileBytes(m_path) != before; }, 3000))
        qInfo("Ctrl+S left the plant file as it was");
    return readPlantFile(m_path, saved);
}

QQuickItem *TstEditRows::openMimicZoneBox(ScriptedPrompt &prompt)
{
    app()->onAnnunciatorPageSelected(0);
    // One click on viewer 2's switch selects the row and enables the viewer.
    QQuickItem *state = waitShown(QStringLiteral("enable_1"), QStringLiteral("viewerTree"));
    if (!state)
        return nullptr;
    clickOn(state);
    QQuickItem *type = waitShown(QStringLiteral("viewerType_1"), QStringLiteral("viewerTree"));
    if (!type)
        return nullptr;
    // The type's box chosen with the keys: the second type, the mimic panel (which the plant file
    // does not keep: the program says so).
    prompt.script({PromptRequest::Ok});
    type->forceActiveFocus();
    QTest::keyClick(window(), Qt::Key_Down);
    QQuickItem *zoneBox = waitShown(QStringLiteral("startingZone_1"), QStringLiteral("viewerTree"));
    return zoneBox && focusByClick(zoneBox) ? zoneBox : nullptr;
}

QQuickItem *TstEditRows::openFormulaBox(bool group)
{
    QQuickItem *page = nullptr;
    QQuickItem *cell = nullptr;
    if (group) {
        app()->onGeneralGroupsPageSelected();
        page = waitShown(QStringLiteral("groupsPage"));
        if (page && !shownItem(QStringLiteral("directTab"), page)) {
            if (QQuickItem *tab = shownItem(QStringLiteral("tab0"), page))
                clickOn(tab);
        }
        QQuickItem *index = waitShown(QStringLiteral("indexCell0"), QStringLiteral("directTab"));
        if (!index)
            return nullptr;
        clickOn(index);
        cell = waitShown(QStringLiteral("formulaCell0"), QStringLiteral("directTab"));
        page = shownItem(QStringLiteral("directTab"));
    } else if (openLoopRow()) {
        cell = waitShown(QStringLiteral("cbeCell0"), QStringLiteral("sensorTable"));
        page = shownItem(QStringLiteral("loopPage"));
    }
    if (!cell || !page)
        return nullptr;
    clickOn(cell);
    QQuickItem *box = findItem(page, QStringLiteral("cbeEditBox"));
    return box && QTest::qWaitFor([box] { return box->isVisible(); }) ? box : nullptr;
}

QQuickItem *TstEditRows::typeRefused(RefusedBox refused, ScriptedPrompt &prompt, QString &storedText, QString &word)
{
    QQuickItem *box = nullptr;
    QString typed;
    if (refused == RefusedBox::MimicZone) {
        box = openMimicZoneBox(prompt);
        auto *zones = qobject_cast<QAbstractItemModel *>(published("theAreaListMdl"));
        typed = QStringLiteral("7000");
        word = qtTrId("MIMIC_ZONE_REFUSED").arg(typed).arg(zones ? zones->rowCount() - 1 : 0);
    } else {
        app()->onGeneralParametersPageSelected();
        QQuickItem *found = waitShown(QStringLiteral("failureIvalidResponseTime"));
        box = found ? findItem(found, QStringLiteral("spin")) : nullptr;
        if (box)
            scrollIntoView(box);
        if (box && !focusByClick(box))
            box = nullptr;
        typed = QStringLiteral("0");
        word = qtTrId("VALUE_REFUSED").arg(typed).arg(1).arg(30);
    }
    QQuickItem *input = box ? textInputOf(box) : nullptr;
    if (!input)
        return nullptr;
    storedText = input->property("text").toString();
    typeOver(typed);
    return input->property("text").toString() == typed ? input : nullptr;
}

// One click on the switch of another row, which selects that row and switches it, ends the edit
// of the row being edited: its text goes to that row alone. Ctrl+S then writes both changes.
void TstEditRows::clickOnAnotherRow_data()
{
    QTest::addColumn<Page>("page");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("rows");
    QTest::newRow("viewer 1's description, viewer 3's state switch")
        << Page::Viewers << "Desk B" << "viewer 1 on 'Desk B'\nviewer 2 off\nviewer 3 on ''";
    QTest::newRow("zone 2's description, zone 3's day/night switch")
        << Page::Zones << "Atrium" << "zone 2 'Atrium' day/night off\nzone 3 'Roof' day/night on";
    QTest::newRow("booster 1's name, booster 2's check box")
        << Page::Repeaters << "Gate B" << "booster 1 on 'Gate B'\nbooster 2 on ''";
}

void TstEditRows::clickOnAnotherRow()
{
    QFETCH(Page, page);
    QFETCH(QString, typed);
    QFETCH(QString, rows);
    ScriptedPrompt prompt;
    ScriptedFileDialogs dialogs;
    const QByteArray before = fileBytes(m_path);
    QQuickItem *field = openRowEditor(page);
    QVERIFY2(field, "the row's editor is not shown or takes no focus");
    typeOver(typed);
    QCOMPARE(textInputOf(field)->property("text").toString(), typed);
    QQuickItem *other = otherRowSwitch(page);
    QVERIFY2(other, "the other row's switch is not shown");
    clickOn(other);

    Plant saved;
    QVERIFY(saveAndRead(before, saved));
    QCOMPARE(rowsText(page, saved), rows);
    QCOMPARE(prompt.asked.join(QLatin1Char('\n')) + dialogs.asked.join(QLatin1Char('\n')), QString());
}

// What changes the loop page's rows (another tab shown, a filter switched) ends the edit of a
// point's description: the point keeps the text, the next point its own, and Ctrl+S writes it.
void TstEditRows::loopPageChange_data()
{
    QTest::addColumn<LoopEnd>("end");
    QTest::newRow("modules' tab and back") << LoopEnd::ModulesTab;
    QTest::newRow("F2") << LoopEnd::F2;
    QTest::newRow("used addresses only") << LoopEnd::UsedAddresses;
    QTest::newRow("points with errors only") << LoopEnd::ErrorsOnly;
}

void TstEditRows::loopPageChange()
{
    QFETCH(LoopEnd, end);
    ScriptedPrompt prompt;
    ScriptedFileDialogs dialogs;
    const QByteArray before = fileBytes(m_path);
    QVERIFY(openLoopRow());
    QQuickItem *field = waitShown(QStringLiteral("descriptionField0"), QStringLiteral("sensorTable"));
    QVERIFY2(field && focusByClick(field), "the point's description field is not shown or takes no focus");
    typeOver(QStringLiteral("Atrium"));
    QCOMPARE(textInputOf(field)->property("text").toString(), QStringLiteral("Atrium"));

    QQuickItem *page = shownItem(QStringLiteral("loopPage"));
    QVERIFY(page);
    switch (end) {
    case LoopEnd::ModulesTab: {
        QQuickItem *modules = shownItem(QStringLiteral("tab1"), page);
        QVERIFY(modules);
        clickOn(modules);
        QTRY_VERIFY(shownItem(QStringLiteral("moduleTable"), page));
        QQuickItem *detectors = shownItem(QStringLiteral("tab0"), page);
        QVERIFY(detectors);
        clickOn(detectors);
        QTRY_VERIFY(shownItem(QStringLiteral("sensorTable"), page));
        break;
    }
    case LoopEnd::F2:
        QTest::keyClick(window(), Qt::Key_F2);
        break;
    case LoopEnd::UsedAddresses:
    case LoopEnd::ErrorsOnly: {
        QQuickItem *filter = shownItem(end == LoopEnd::UsedAddresses ? QStringLiteral("voidFilterSwitch")
                                                                    : QStringLiteral("errorFilterSwitch"),
                                       page);
        QVERIFY(filter);
        clickOn(filter);
        break;
    }
    }
    if (end != LoopEnd::ModulesTab) {
        // The filter is on: the switch shows it.
        const char *property = end == LoopEnd::ErrorsOnly ? "errorFilterOn" : "voidFilterOn";
        QTRY_VERIFY(page->property(property).toBool());
    }

    Plant saved;
    QVERIFY(saveAndRead(before, saved));
    QCOMPARE(detectorsText(saved), QStringLiteral("detector 1 'Atrium'\ndetector 2 'Store'"));
    QCOMPARE(prompt.asked.join(QLatin1Char('\n')) + dialogs.asked.join(QLatin1Char('\n')), QString());
}

// Zone 4's text stored by a click on zone 5's switch and saved; then typed again: the title marks
// a change exactly while the field's text differs from the stored one, and Ctrl+S or Ctrl+Q finds
// nothing more to keep (Ctrl+Q asks only when there is).
void TstEditRows::storedTextTypedAgain_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("Ctrl+S") << Command::Save;
    QTest::newRow("Ctrl+Q") << Command::Quit;
}

void TstEditRows::storedTextTypedAgain()
{
    QFETCH(Command, command);
    ScriptedPrompt prompt({PromptRequest::Cancel});
    ScriptedFileDialogs dialogs;
    app()->onGeneralAreasPageSelected();
    QQuickItem *cell = waitShown(QStringLiteral("descriptionCell3"), QStringLiteral("areaTable"));
    QVERIFY(cell);
    clickOn(cell, 20);
    QPointer<QQuickItem> field = waitShown(QStringLiteral("descriptionField3"), QStringLiteral("areaTable"));
    QVERIFY2(field && focusByClick(field), "zone 4's field is not shown or takes no focus");
    typeOver(QStringLiteral("Stairs"));
    QQuickItem *yard = waitShown(QStringLiteral("nightAndDay4"), QStringLiteral("areaTable"));
    QVERIFY(yard);
    clickOn(yard);

    QByteArray before = fileBytes(m_path);
    {
        Plant saved;
        QVERIFY(saveAndRead(before, saved));
        QCOMPARE(saved.areas.area(3)->description, QStringLiteral("Stairs"));
        QCOMPARE(saved.areas.area(4)->description, QStringLiteral("Yard"));
        QVERIFY2(saved.areas.area(4)->nightAndDay, "zone 5's day/night switch did not switch");
    }

    // Zone 4's description clicked again and its text typed again.
    cell = waitShown(QStringLiteral("descriptionCell3"), QStringLiteral("areaTable"));
    QVERIFY(cell);
    clickOn(cell, 20);
    field = waitShown(QStringLiteral("descriptionField3"), QStringLiteral("areaTable"));
    QVERIFY2(field && focusByClick(field), "zone 4's field is not shown or takes no focus");
    typeOver(QStringLiteral("Stairs"));
    const QString shown = textInputOf(field)->property("text").toString();
    QCOMPARE(shown, QStringLiteral("Stairs"));
    const QString stored = app()->plant()->areas.area(3)->description;
    const bool differs = shown != stored;
    const bool marked = differs ? QTest::qWaitFor(titleMarked, 2000) : (QTest::qWait(50), titleMarked());
    QVERIFY2(marked == differs, qPrintable(QStringLiteral("title \"%1\" with \"%2\" typed over \"%3\" stored")
                                               .arg(window()->title(), shown, stored)));

    before = fileBytes(m_path);
    if (command == Command::Save) {
        QTest::keyClick(window(), Qt::Key_S, Qt::ControlModifier);
        // Written only when there is a change to keep.
        const bool written = QTest::qWaitFor([&] { return fileBytes(m_path) != before; }, marked ? 3000 : 100);
        QCOMPARE(written, marked);
    } else {
        QTest::keyClick(window(), Qt::Key_Q, Qt::ControlModifier);
        QTest::qWait(100);
        QCOMPARE(prompt.asked.filter(QStringLiteral("Do you want to save?")).size(), marked ? 1 : 0);
        // Cancel keeps the program; without a question it quits.
        QCOMPARE(m_quits->count(), marked ? 0 : 1);
    }
    Plant saved;
    QVERIFY(readPlantFile(m_path, saved));
    QCOMPARE(saved.areas.area(3)->description, QStringLiteral("Stairs"));
    QCOMPARE(dialogs.asked.join(QLatin1Char('\n')), QString());
}

// Escape in a spin box puts the stored value back, also over a number the box does not take;
// nothing else stores it: the plant keeps its value, the title shows no change, and Ctrl+S after
// another change (the drift warning ticked) writes the stored value.
void TstEditRows::spinBoxEscape_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("pre-alarm level 80 over 70") << "preAlarmLvl" << "80" << 70;
    QTest::newRow("invalid response time 0, below 1 to 30, over 5") << "failureIvalidResponseTime" << "0" << 5;
}

void TstEditRows::spinBoxEscape()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    const QByteArray name = box.toLatin1();
    ScriptedPrompt prompt;
    ScriptedFileDialogs dialogs;
    const QByteArray before = fileBytes(m_path);
    QCOMPARE(app()->plant()->property(name).toInt(), stored);
    app()->onGeneralParametersPageSelected();
    QQuickItem *found = waitShown(box);
    QVERIFY(found);
    QQuickItem *spin = findItem(found, QStringLiteral("spin"));
    QVERIFY(spin);
    scrollIntoView(spin);
    QVERIFY2(focusByClick(spin), "the box takes no focus");
    const QPointer<QQuickItem> input = textInputOf(spin);
    typeOver(typed);
    QCOMPARE(input->property("text").toString(), typed);
    QTest::keyClick(window(), Qt::Key_Escape);

    QCOMPARE(input->property("text").toString(), QString::number(stored));
    QCOMPARE(app()->plant()->property(name).toInt(), stored);
    QTest::qWait(50);
    QVERIFY2(!titleMarked(), qPrintable(window()->title()));

    QQuickItem *drift = waitShown(QStringLiteral("driftAllert"));
    QVERIFY(drift);
    scrollIntoView(drift);
    clickOn(drift, 12);
    QTRY_VERIFY(app()->plant()->driftAllert);
    Plant saved;
    QVERIFY(saveAndRead(before, saved));
    QVERIFY2(saved.driftAllert, "the plant file was not written");
    QCOMPARE(saved.property(name).toInt(), stored);
    QCOMPARE(app()->plant()->property(name).toInt(), stored);
    QCOMPARE(prompt.asked.join(QLatin1Char('\n')) + dialogs.asked.join(QLatin1Char('\n')), QString());
}

// A viewer enabled and made a mimic panel, a zone typed into its starting-zone box without Return:
// Ctrl+S either writes the file with the viewer and takes the zone as Return would, or the
// information bar says why it does not, and the box keeps the text. Never neither.
void TstEditRows::mimicZoneBoxOnSave()
{
#ifdef TESSIVO_EDITION_XE
    QSKIP("TessivoXE's viewers have no type");
#endif
    ScriptedPrompt prompt;
    ScriptedFileDialogs dialogs;
    const QByteArray before = fileBytes(m_path);
    QQuickItem *zoneBox = openMimicZoneBox(prompt);
    QVERIFY2(zoneBox, "the mimic's zone box is not shown or takes no focus");
    QCOMPARE(prompt.asked.size(), 1);
    const QPointer<QQuickItem> input = textInputOf(zoneBox);
    typeOver(QStringLiteral("2"));
    QCOMPARE(input->property("text").toString(), QStringLiteral("2"));

    QCOMPARE(infoBarText(), QString());
    QTest::keyClick(window(), Qt::Key_S, Qt::ControlModifier);
    const auto written = [&] { return fileBytes(m_path) != before; };
    if (!QTest::qWaitFor([&] { return written() || !infoBarText().isEmpty(); }, 3000))
        QFAIL("Ctrl+S wrote nothing and the information bar says nothing");
    if (written()) {
        Plant saved;
        QVERIFY(readPlantFile(m_path, saved));
        QVERIFY2(saved.cpuSystem.cpu(0)->viewers().unit(2), "the file was written without viewer 2");
        const ZDAnnunciator *mimic = app()->plant()->cpuSystem.cpu(0)->viewers().unit(2);
        QVERIFY(mimic);
        QCOMPARE(mimic->startingZone, 2);
    } else {
        QVERIFY2(input, "the zone box is gone");
        QCOMPARE(input->property("text").toString(), QStringLiteral("2"));
    }
    QCOMPARE(prompt.asked.size(), 1);
    QCOMPARE(dialogs.asked.join(QLatin1Char('\n')), QString());
}

// The search window is open beside the window; a zone name no zone has is typed into a point's zone
// box, then the search window's Search clicked: the refused zone stops the search with the
// information bar's word, the box keeps the text, the loop page stays and the point its zone.
void TstEditRows::searchAfterRefusedZone()
{
    ScriptedPrompt prompt;
    ScriptedFileDialogs dialogs;
    QVERIFY(openLoopRow());
    QTest::keyClick(window(), Qt::Key_F, Qt::ControlModifier);
    QQuickWindow *search = nullptr;
    QVERIFY2(QTest::qWaitFor([&] { return (search = searchWindow()) != nullptr; }), "no search window");
    QVERIFY(activate(search));
    // Zone 3 searched: a search that runs shows the zones' page.
    QQuickItem *zoneTarget = findItem(search->contentItem(), QStringLiteral("target0"));
    QQuickItem *number = findItem(search->contentItem(), QStringLiteral("numberField"));
    QVERIFY(zoneTarget && number);
    clickOn(zoneTarget, 8);
    clickOn(number);
    QTRY_VERIFY(number->hasActiveFocus());
    QTest::keyClick(search, '3');
    QCOMPARE(number->property("text").toString(), QStringLiteral("3"));

    QVERIFY(activate(window()));
    QPointer<QQuickItem> zoneBox = waitShown(QStringLiteral("areaCombo0"), QStringLiteral("sensorTable"));
    QVERIFY2(zoneBox && focusByClick(zoneBox), "the point's zone box is not shown or takes no focus");
    const QPointer<QQuickItem> input = textInputOf(zoneBox);
    typeOver(QStringLiteral("Nowhere"));
    QCOMPARE(input->property("text").toString(), QStringLiteral("Nowhere"));
    const QString loopPage = pageShown();

    QVERIFY(activate(search));
    QQuickItem *button = findItem(search->contentItem(), QStringLiteral("searchButton"));
    QVERIFY(button);
    clickOn(button);
    QTest::qWait(100);

    QCOMPARE(pageShown(), loopPage);
    auto *zones = qobject_cast<QAbstractItemModel *>(published("theAreaListMdl"));
    QVERIFY(zones);
    QTRY_COMPARE(infoBarText(), qtTrId("POINT_ZONE_REFUSED").arg(QStringLiteral("Nowhere")).arg(zones->rowCount() - 1));
    QVERIFY2(input, "the zone box is gone");
    QCOMPARE(input->property("text").toString(), QStringLiteral("Nowhere"));
    QCOMPARE(app()->plant()->getPoint(0, 0, 0, ZD_FAMILY_SENSOR)->zone, 1);
    QCOMPARE(prompt.asked.join(QLatin1Char('\n')) + dialogs.asked.join(QLatin1Char('\n')), QString());
}

// The border between direct and reverse groups typed without Return, then one click on a tab of
// the group page (the other one than the page shows): the number is stored as Return would store
// it, the box shows it, and Ctrl+S writes it.
void TstEditRows::groupTabStoresTheLimit_data()
{
    QTest::addColumn<int>("shownFirst");
    QTest::addColumn<int>("clicked");
    QTest::newRow("Reverse Groups tab, from the direct groups") << 0 << 1;
    QTest::newRow("Direct Groups tab, from the reverse groups") << 1 << 0;
}

void TstEditRows::groupTabStoresTheLimit()
{
    QFETCH(int, shownFirst);
    QFETCH(int, clicked);
    ScriptedPrompt prompt;
    ScriptedFileDialogs dialogs;
    const QString typed = QStringLiteral("250");
    const int stored = app()->plant()->groups.directGroupsCount();
    QVERIFY2(stored != typed.toInt() && app()->plant()->groups.count() >= typed.toInt(),
             qPrintable(QStringLiteral("%1 direct groups of %2").arg(stored).arg(app()->plant()->groups.count())));
    const QByteArray before = fileBytes(m_path);
    app()->onGeneralGroupsPageSelected();
    QQuickItem *page = waitShown(QStringLiteral("groupsPage"));
    QVERIFY(page);
    const auto clickTab = [page](int tab) {
        QQuickItem *button = shownItem(QStringLiteral("tab%1").arg(tab), page);
        if (button)
            clickOn(button);
        return button && QTest::qWaitFor([page, tab] { return page->property("activeTab").toInt() == tab; });
    };
    if (shownFirst != 0)
        QVERIFY2(clickTab(shownFirst), "the first tab is not shown");
    QQuickItem *box = waitShown(QStringLiteral("directCount"), QStringLiteral("groupsPage"));
    QQuickItem *spin = box ? findItem(box, QStringLiteral("spin")) : nullptr;
    QVERIFY2(spin && focusByClick(spin), "the box of the direct groups is not shown or takes no focus");
    const QPointer<QQuickItem> input = textInputOf(spin);
    typeOver(typed);
    QCOMPARE(input->property("text").toString(), typed);

    QVERIFY2(clickTab(clicked), "the clicked tab is not shown");
    QVERIFY2(input, "the box is gone");
    QCOMPARE(input->property("text").toString(), typed);
    QCOMPARE(app()->plant()->groups.directGroupsCount(), typed.toInt());
    QVERIFY2(titleMarked(), qPrintable(window()->title()));
    Plant saved;
    QVERIFY(saveAndRead(before, saved));
    QCOMPARE(saved.groups.directGroupsCount(), typed.toInt());
    QCOMPARE(prompt.asked.join(QLatin1Char('\n')) + dialogs.asked.join(QLatin1Char('\n')), QString());
}

// Zone 2's description given the keys, nothing typed; a command of the row menu changes the row
// under it: the field shows what the command gave, and a click on another row stores nothing of
// its own, so Ctrl+S writes what the command gave.
void TstEditRows::rowMenuShowsInTheField_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("zone2");
    QTest::newRow("Remove") << "Rimuovi" << "";
    QTest::newRow("Paste of zone 1, copied first") << "Paste" << "Hall";
}

void TstEditRows::rowMenuShowsInTheField()
{
    QFETCH(QString, entry);
    QFETCH(QString, zone2);
    ScriptedPrompt prompt;
    ScriptedFileDialogs dialogs;
    const QByteArray before = fileBytes(m_path);
    app()->onGeneralAreasPageSelected();
    QQuickItem *page = waitShown(QStringLiteral("areasPage"));
    QVERIFY(page);
    if (entry == QLatin1String("Paste")) {
        // The table at its top, as its scroll bar puts it (an earlier case may leave it scrolled
        // under its header); zone 1 selected by a click on its description, and copied with its
        // row menu.
        auto *table = qobject_cast<QQuickItem *>(page->property("table").value<QObject *>());
        auto *rows = table ? table->property("flickableItem").value<QQuickItem *>() : nullptr;
        QVERIFY(rows);
        rows->setProperty("contentY", rows->property("originY"));
        QQuickItem *first = waitShown(QStringLiteral("descriptionCell0"), QStringLiteral("areaTable"));
        QVERIFY(first);
        clickOn(first, 20);
        QVERIFY2(chooseRowMenuEntry(page, first, qtTrId("Copy")), "no Copy in zone 1's row menu");
    }
    QPointer<QQuickItem> field = openRowEditor(Page::Zones);
    QVERIFY2(field, "zone 2's field is not shown or takes no focus");
    QCOMPARE(textInputOf(field)->property("text").toString(), QStringLiteral("Cellar"));
    QQuickItem *cell = waitShown(QStringLiteral("descriptionCell1"), QStringLiteral("areaTable"));
    QVERIFY(cell);
    QVERIFY2(chooseRowMenuEntry(page, cell, qtTrId(qPrintable(entry))), "the entry is not in zone 2's row menu");

    QTRY_COMPARE(app()->plant()->areas.area(1)->description, zone2);
    QVERIFY2(field, "zone 2's field is gone");
    QTRY_COMPARE(textInputOf(field)->property("text").toString(), zone2);
    QQuickItem *other = waitShown(QStringLiteral("indexCell3"), QStringLiteral("areaTable"));
    QVERIFY(other);
    clickOn(other);
    QCOMPARE(app()->plant()->areas.area(1)->description, zone2);

    Plant saved;
    QVERIFY(saveAndRead(before, saved));
    QCOMPARE(saved.areas.area(1)->description, zone2);
    QCOMPARE(prompt.asked.join(QLatin1Char('\n')) + dialogs.asked.join(QLatin1Char('\n')), QString());
}

// A text the page refuses, typed without Return, then one click elsewhere: the click does not act
// (the page stays, and so do the loop page's tab), the editor keeps the text and the keys, the
// information bar says why, and the plant keeps its value.
void TstEditRows::refusedTextKeepsThePage_data()
{
    QTest::addColumn<Refused>("refused");
    QTest::addColumn<Click>("click");
    QTest::newRow("invalid response time 0, the plant's node") << Refused::ResponseTime << Click::PlantNode;
    QTest::newRow("zone no zone has, the modules tab") << Refused::PointZone << Click::ModulesTab;
}

void TstEditRows::refusedTextKeepsThePage()
{
    QFETCH(Refused, refused);
    QFETCH(Click, click);
    ScriptedPrompt prompt;
    ScriptedFileDialogs dialogs;
    QCOMPARE(app()->plant()->failureIvalidResponseTime, 5);
    QPointer<QQuickItem> editor;
    QString typed;
    QString word;
    if (refused == Refused::ResponseTime) {
        app()->onGeneralParametersPageSelected();
        QQuickItem *found = waitShown(QStringLiteral("failureIvalidResponseTime"));
        editor = found ? findItem(found, QStringLiteral("spin")) : nullptr;
        QVERIFY(editor);
        scrollIntoView(editor);
        typed = QStringLiteral("0");
        word = qtTrId("VALUE_REFUSED").arg(typed).arg(1).arg(30);
    } else {
        QVERIFY(openLoopRow());
        editor = waitShown(QStringLiteral("areaCombo0"), QStringLiteral("sensorTable"));
        QVERIFY(editor);
        typed = QStringLiteral("Nowhere");
        auto *zones = qobject_cast<QAbstractItemModel *>(published("theAreaListMdl"));
        QVERIFY(zones);
        word = qtTrId("POINT_ZONE_REFUSED").arg(typed).arg(zones->rowCount() - 1);
    }
    QVERIFY2(focusByClick(editor), "the editor takes no focus");
    const QPointer<QQuickItem> input = textInputOf(editor);
    typeOver(typed);
    QCOMPARE(input->property("text").toString(), typed);
    const QString shown = pageShown();

    QQuickItem *loopPage = shownItem(QStringLiteral("loopPage"));
    if (click == Click::PlantNode) {
        auto *tree = qobject_cast<ZDPlantModel *>(published("elementTreeViewModel"));
        QVERIFY(tree);
        QVERIFY2(testutil::clickPlantTreeNode(tree->indexFromItem(tree->plantItem())), "the plant's node is not shown");
    } else {
        QVERIFY(loopPage);
        QQuickItem *modules = shownItem(QStringLiteral("tab1"), loopPage);
        QVERIFY(modules);
        clickOn(modules);
    }
    QTest::qWait(100);

    QCOMPARE(pageShown(), shown);
    if (click == Click::ModulesTab) {
        QVERIFY2(shownItem(QStringLiteral("sensorTable"), loopPage), "the detectors' tab is gone");
        QVERIFY2(!shownItem(QStringLiteral("moduleTable"), loopPage), "the modules' tab is shown");
    }
    QTRY_COMPARE(infoBarText(), word);
    QVERIFY2(input, "the editor is gone");
    QCOMPARE(input->property("text").toString(), typed);
    QVERIFY2(input->hasActiveFocus(), "the editor has not the keys");
    QCOMPARE(app()->plant()->failureIvalidResponseTime, 5);
    QCOMPARE(app()->plant()->getPoint(0, 0, 0, ZD_FAMILY_SENSOR)->zone, 1);
    QCOMPARE(prompt.asked.join(QLatin1Char('\n')) + dialogs.asked.join(QLatin1Char('\n')), QString());
}

// A number typed in the direct groups' limit and not confirmed, then a press: the limit is stored
// first, as Return would. A control that shows the same thing after the store (the low sensitivity
// group's check box, on, with a limit of 250) gets its press. Where the store changed what lay
// under the pointer, the press is not delivered and the information bar says why: a limit of 320
// turns the low group (301) off under its check box (once the question that names it is answered
// OK), which a click would turn on again (at 321);
// a row of the reverse groups that showed #304 shows another group once the limit is 250, which
// no click, double click or press on its formula may select or open.
void TstEditRows::pressAfterTheLimit_data()
{
    QTest::addColumn<LimitPress>("press");
    QTest::newRow("low group's check box, limit 250: the box stays on") << LimitPress::LowCheckBox;
    QTest::newRow("low group's check box, limit 320: the store turns it off") << LimitPress::LowCheckBoxTurnedOff;
    QTest::newRow("click on #304's row, limit 250") << LimitPress::Row;
    QTest::newRow("double click on #304's row, limit 250") << LimitPress::RowDoubleClick;
    QTest::newRow("#304 selected, click on its formula, limit 250") << LimitPress::SelectedRowFormula;
}

void TstEditRows::pressAfterTheLimit()
{
    QFETCH(LimitPress, press);
    // The limit of 320 takes the low group's role from group 301: the data question names it.
    const bool asks = press == LimitPress::LowCheckBoxTurnedOff;
    ScriptedPrompt prompt(asks ? QList<int>{PromptRequest::Ok} : QList<int>{});
    ScriptedFileDialogs dialogs;
    const ZDGroupsSystem &groups = app()->plant()->groups;
    QCOMPARE(groups.directGroupsCount(), 300);
    QVERIFY2(groups.count() >= 320, qPrintable(QString::number(groups.count())));
    const QByteArray before = fileBytes(m_path);
    app()->onGeneralGroupsPageSelected();
    QQuickItem *page = waitShown(QStringLiteral("groupsPage"));
    QVERIFY(page);
    QQuickItem *reverse = findItem(page, QStringLiteral("reverseTab"));
    QVERIFY(reverse);
    QPointer<QQuickItem> row;
    const auto rowText = [&row] { return row ? row->property("text").toString().trimmed() : QStringLiteral("no row"); };
    const auto selected = [page] {
        QQuickItem *list = shownItem(QStringLiteral("groupList"), page);
        QVariant rows;
        if (!list || !QMetaObject::invokeMethod(list, "selectedRows", Q_RETURN_ARG(QVariant, rows)))
            return QStringLiteral("no table");
        QStringList out;
        for (const QVariant &r : rows.toList())
            out << QString::number(r.toInt());
        return out.join(QLatin1Char(','));
    };
    const bool low = press == LimitPress::LowCheckBox || press == LimitPress::LowCheckBoxTurnedOff;
    const QString typed = press == LimitPress::LowCheckBoxTurnedOff ? QStringLiteral("320") : QStringLiteral("250");
    if (low) {
        QQuickItem *low = waitShown(QStringLiteral("lowGroup"), QStringLiteral("groupsPage"));
        QQuickItem *check = low ? findItem(low, QStringLiteral("check")) : nullptr;
        QVERIFY(check);
        clickOn(check);
        QTRY_COMPARE(groups.lowSensitivityGroupIndex(), 301);
    } else {
        QQuickItem *tab = shownItem(QStringLiteral("tab1"), page);
        QVERIFY(tab);
        clickOn(tab);
        QTRY_COMPARE(page->property("activeTab").toInt(), 1);
        row = waitShown(QStringLiteral("indexCell3"), QStringLiteral("reverseTab"));
        QVERIFY(row);
        QCOMPARE(rowText(), QStringLiteral("#304"));
        if (press == LimitPress::SelectedRowFormula) {
            clickOn(row);
            QTRY_COMPARE(selected(), QStringLiteral("3"));
        }
    }
    const QString selectedBefore = selected();
    QQuickItem *box = waitShown(QStringLiteral("directCount"), QStringLiteral("groupsPage"));
    QQuickItem *spin = box ? findItem(box, QStringLiteral("spin")) : nullptr;
    QVERIFY2(spin && focusByClick(spin), "the box of the direct groups is not shown or takes no focus");
    typeOver(typed);

    QPoint doubleClicked;
    switch (press) {
    case LimitPress::LowCheckBox:
    case LimitPress::LowCheckBoxTurnedOff:
        clickOn(findItem(shownItem(QStringLiteral("lowGroup"), page), QStringLiteral("check")));
        break;
    case LimitPress::Row:
        clickOn(row);
        break;
    case LimitPress::RowDoubleClick:
        nextFrame();
        doubleClicked = row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint();
        QTest::mouseDClick(window(), Qt::LeftButton, Qt::NoModifier, doubleClicked);
        break;
    case LimitPress::SelectedRowFormula: {
        QQuickItem *formula = shownItem(QStringLiteral("formulaCell3"), reverse);
        QVERIFY(formula);
        clickOn(formula);
        break;
    }
    }
    QTest::qWait(100);

    QCOMPARE(groups.directGroupsCount(), typed.toInt());
    // The low group is off, as the press on its box meant, whether the press or the store did it.
    QCOMPARE(groups.lowSensitivityGroupIndex(), -1);
    if (press == LimitPress::LowCheckBox) {
        QCOMPARE(infoBarText(), QString());
    } else if (press == LimitPress::LowCheckBoxTurnedOff) {
        QCOMPARE(infoBarText(), qtTrId("PRESS_MOVED"));
    } else {
        QVERIFY2(rowText() != QStringLiteral("#304"), "the row under the pointer shows the same group");
        QVERIFY2(!reverse->property("editing").toBool(), "the formula box is open on a group not pointed at");
        QCOMPARE(selected(), selectedBefore);
        QCOMPARE(infoBarText(), qtTrId("PRESS_MOVED"));
    }
    if (press == LimitPress::RowDoubleClick) {
        // The double click stopped whole, the next press on the same spot is the user's own: it
        // selects the row now there and takes the word away. The double-click interval is made
        // long for it, so that the press counts as soon after the stop however slowly the test
        // ran (a guard that kept the stop would swallow it, not only when the press came early).
        QStyleHints *hints = QGuiApplication::styleHints();
        const int interval = hints->mouseDoubleClickInterval();
        hints->setMouseDoubleClickInterval(600000);
        const auto restore = qScopeGuard([&] { hints->setMouseDoubleClickInterval(interval); });
        nextFrame();
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, doubleClicked);
        QTRY_COMPARE(selected(), QStringLiteral("3"));
        QCOMPARE(infoBarText(), QString());
    }
    Plant saved;
    QVERIFY(saveAndRead(before, saved));
    QCOMPARE(saved.groups.directGroupsCount(), typed.toInt());
    QCOMPARE(saved.groups.lowSensitivityGroupIndex(), -1);
    const QString named = QStringLiteral("%1 301: %2").arg(qtTrId("searchGroup"), qtTrId("CSV_LOWSENSIBILITYGROUPINDEX"));
    QCOMPARE(prompt.asked.size(), asks ? 1 : 0);
    if (asks)
        QCOMPARE(prompt.asked.first().section(QLatin1Char('|'), 3, 3), named);
    QCOMPARE(dialogs.asked.join(QLatin1Char('\n')), QString());
}

// A text the editor refuses, typed without Return, when Quit comes, whose question's box takes the
// keys as the program's box does: Quit is refused as Save is, before any question; the program
// goes on, the editor keeps the text typed and the information bar its word. The word goes with the
// text: Escape puts the stored value back, or a text the editor takes is stored with Return.
void TstEditRows::quitKeepsRefusedText_data()
{
    QTest::addColumn<RefusedBox>("refused");
    QTest::addColumn<QuitWay>("way");
    QTest::addColumn<TextGone>("then");
    QTest::newRow("mimic's zone 7000, Ctrl+Q, Escape") << RefusedBox::MimicZone << QuitWay::CtrlQ << TextGone::Escape;
    QTest::newRow("mimic's zone 7000, the window closed, zone 2 stored")
        << RefusedBox::MimicZone << QuitWay::WindowClose << TextGone::Stored;
    QTest::newRow("response time 0, Ctrl+Q, 7 stored") << RefusedBox::ResponseTime << QuitWay::CtrlQ << TextGone::Stored;
    QTest::newRow("response time 0, the window closed, Escape")
        << RefusedBox::ResponseTime << QuitWay::WindowClose << TextGone::Escape;
}

void TstEditRows::quitKeepsRefusedText()
{
    QFETCH(RefusedBox, refused);
    QFETCH(QuitWay, way);
    QFETCH(TextGone, then);
#ifdef TESSIVO_EDITION_XE
    if (refused == RefusedBox::MimicZone)
        QSKIP("TessivoXE's viewers have no type");
#endif
    BoxPrompt prompt;
    ScriptedFileDialogs dialogs;
    const QByteArray before = fileBytes(m_path);
    QString storedText;
    QString word;
    const QPointer<QQuickItem> input = typeRefused(refused, prompt, storedText, word);
    QVERIFY2(input, "the box is not shown or takes no focus");
    const int stored = storedValue(refused);
    const QString typed = input->property("text").toString();
    const int asked = prompt.asked.size();

    prompt.script({PromptRequest::Cancel});
    if (way == QuitWay::CtrlQ)
        QTest::keyClick(window(), Qt::Key_Q, Qt::ControlModifier);
    else
        window()->close();
    QTest::qWait(100);
    QCOMPARE(m_quits->count(), 0);
    QVERIFY2(window()->isVisible(), "the window closed");
    QVERIFY2(input, "the editor is gone");
    QCOMPARE(input->property("text").toString(), typed);
    QVERIFY2(input->hasActiveFocus(), "the editor has not the keys");
    QCOMPARE(infoBarText(), word);
    QCOMPARE(prompt.asked.mid(asked).join(QLatin1Char('\n')), QString());
    QCOMPARE(storedValue(refused), stored);
    QCOMPARE(fileBytes(m_path), before);

    if (then == TextGone::Escape) {
        QTest::keyClick(window(), Qt::Key_Escape);
        QCOMPARE(input->property("text").toString(), storedText);
        QCOMPARE(storedValue(refused), stored);
    } else {
        // A value the box takes: a zone the mimic's 80 zones fit after, a time from 1 to 30.
        const int taken = refused == RefusedBox::MimicZone ? 2 : 7;
        typeOver(QString::number(taken));
        QTest::keyClick(window(), Qt::Key_Return);
        QCOMPARE(storedValue(refused), taken);
    }
    QCOMPARE(infoBarText(), QString());
    QCOMPARE(dialogs.asked.join(QLatin1Char('\n')), QString());
}

// A formula built on the keypad of the formula box without ENTER, then a press elsewhere or a
// command: the formula is stored as ENTER stores it, on the row the box was opened on, and the
// plant file written afterwards holds it. A formula ENTER does not take (not complete) stops the
// press or the command with the keypad's word, and the box stays open with it; Escape then drops
// it, and the word goes.
void TstEditRows::builtFormulaEndsAsEnter_data()
{
    QTest::addColumn<FormulaEnd>("end");
    QTest::addColumn<QString>("keys");
    // The formula stored; empty where it is refused.
    QTest::addColumn<QString>("stored");
    QTest::newRow("detector 1's (G1), the plant's node") << FormulaEnd::PlantNode << "g1" << "(G1)";
    QTest::newRow("detector 1's (G1), loop 2's node") << FormulaEnd::LoopTwo << "g1" << "(G1)";
    QTest::newRow("detector 1's (G1), the modules tab") << FormulaEnd::ModulesTab << "g1" << "(G1)";
    QTest::newRow("detector 1's (G1), Ctrl+S") << FormulaEnd::Save << "g1" << "(G1)";
    QTest::newRow("group 1's (G2), the reverse groups tab") << FormulaEnd::ReverseTab << "g2" << "(G2)";
    QTest::newRow("detector 1's unfinished (G, the plant's node") << FormulaEnd::PlantNode << "g" << "";
    QTest::newRow("detector 1's unfinished (G, Ctrl+S") << FormulaEnd::Save << "g" << "";
    QTest::newRow("group 1's unfinished (G, the reverse groups tab") << FormulaEnd::ReverseTab << "g" << "";
}

void TstEditRows::builtFormulaEndsAsEnter()
{
    QFETCH(FormulaEnd, end);
    QFETCH(QString, keys);
    QFETCH(QString, stored);
    ScriptedPrompt prompt;
    ScriptedFileDialogs dialogs;
    const QByteArray before = fileBytes(m_path);
    const bool group = end == FormulaEnd::ReverseTab;
    const auto formulaOf = [group](Plant &plant) {
        return group ? plant.groups.group(0)->cbe() : plant.getPoint(0, 0, 0, ZD_FAMILY_SENSOR)->cbeFormula;
    };
    QCOMPARE(formulaOf(*app()->plant()), QString());
    // The window wide enough to show the loop table's formula column.
    const QSize size = window()->size();
    window()->resize(1600, 800);
    const auto back = qScopeGuard([size] { window()->resize(size); });
    // The loop page's detectors shown again, where the next case begins.
    const auto detectors = qScopeGuard([] {
        QQuickItem *page = shownItem(QStringLiteral("loopPage"));
        if (page && shownItem(QStringLiteral("moduleTable"), page))
            clickOn(shownItem(QStringLiteral("tab0"), page));
    });
    const QPointer<QQuickItem> box = openFormulaBox(group);
    QVERIFY2(box, "the formula box is not shown");
    for (const QChar c : keys)
        QTest::keyClick(window(), c.toLatin1());
    QQuickItem *expression = findItem(box, QStringLiteral("expression"));
    QVERIFY(expression);
    const QString built = expression->property("text").toString();
    QVERIFY2(built.startsWith(QLatin1String("(G")), qPrintable(built));
    QCOMPARE(infoBarText(), QString());
    const QString shown = pageShown();
    QQuickItem *groupsPage = shownItem(QStringLiteral("groupsPage"));

    auto *tree = qobject_cast<ZDPlantModel *>(published("elementTreeViewModel"));
    QVERIFY(tree);
    switch (end) {
    case FormulaEnd::PlantNode:
        QVERIFY2(testutil::clickPlantTreeNode(tree->indexFromItem(tree->plantItem())), "the plant's node is not shown");
        break;
    case FormulaEnd::LoopTwo: {
        ZDModelItem *loop = tree->findLoopItem(1, 2);
        QVERIFY2(loop, "CPU 1 has no loop 2");
        QVERIFY2(testutil::clickPlantTreeNode(tree->indexFromItem(loop)), "loop 2's node is not shown");
        break;
    }
    case FormulaEnd::ModulesTab:
    case FormulaEnd::ReverseTab: {
        QQuickItem *page = shownItem(group ? QStringLiteral("groupsPage") : QStringLiteral("loopPage"));
        QQuickItem *tab = page ? shownItem(QStringLiteral("tab1"), page) : nullptr;
        QVERIFY2(tab, "the tab is not shown");
        clickOn(tab);
        break;
    }
    case FormulaEnd::Save:
        QTest::keyClick(window(), Qt::Key_S, Qt::ControlModifier);
        break;
    }
    QTest::qWait(100);

    if (stored.isEmpty()) {
        QCOMPARE(pageShown(), shown);
        if (groupsPage)
            QCOMPARE(groupsPage->property("activeTab").toInt(), 0);
        QVERIFY2(box && box->isVisible(), "the formula box closed");
        QCOMPARE(expression->property("text").toString(), built);
        QCOMPARE(infoBarText(), qtTrId("CBE_INCOMPLETE"));
        QCOMPARE(formulaOf(*app()->plant()), QString());
        QTest::keyClick(window(), Qt::Key_Escape);
        QVERIFY2(!box->isVisible(), "Escape left the formula box open");
        QCOMPARE(infoBarText(), QString());
        QCOMPARE(formulaOf(*app()->plant()), QString());
        QCOMPARE(fileBytes(m_path), before);
    } else {
        QVERIFY2(!box || !box->isVisible(), "the formula box is still open");
        QCOMPARE(formulaOf(*app()->plant()), stored);
        // The press went on to what it pressed.
        if (end == FormulaEnd::PlantNode)
            QCOMPARE(pageShown(), QStringLiteral("PLANT_ACTIVE_GEN_INFO"));
        if (groupsPage)
            QTRY_COMPARE(groupsPage->property("activeTab").toInt(), 1);
        if (end == FormulaEnd::ModulesTab)
            QTRY_VERIFY(shownItem(QStringLiteral("moduleTable"), shownItem(QStringLiteral("loopPage"))));
        Plant saved;
        if (end == FormulaEnd::Save) {
            QVERIFY2(QTest::qWaitFor([&] { return fileBytes(m_path) != before; }), "Ctrl+S wrote nothing");
            QVERIFY(readPlantFile(m_path, saved));
        } else {
            QVERIFY(saveAndRead(before, saved));
        }
        QCOMPARE(formulaOf(saved), stored);
    }
    QCOMPARE(prompt.asked.join(QLatin1Char('\n')) + dialogs.asked.join(QLatin1Char('\n')), QString());
}

// A text the box refuses, given up as another window takes the keys (the box shows the stored value
// again): the information bar says what was not taken until the next press, a click on another
// row, which takes the word away; the plant keeps its value.
void TstEditRows::givenUpWordGoesWithNextPress_data()
{
    QTest::addColumn<RefusedBox>("refused");
    QTest::newRow("mimic's zone 7000, then viewer 1's row") << RefusedBox::MimicZone;
    QTest::newRow("response time 0, then the pre-alarm level's box") << RefusedBox::ResponseTime;
}

void TstEditRows::givenUpWordGoesWithNextPress()
{
    QFETCH(RefusedBox, refused);
#ifdef TESSIVO_EDITION_XE
    if (refused == RefusedBox::MimicZone)
        QSKIP("TessivoXE's viewers have no type");
#endif
    ScriptedPrompt prompt;
    ScriptedFileDialogs dialogs;
    QString storedText;
    QString word;
    const QPointer<QQuickItem> input = typeRefused(refused, prompt, storedText, word);
    QVERIFY2(input, "the box is not shown or takes no focus");
    const int stored = storedValue(refused);
    keysTakenByAnotherWindow([] {});
    QVERIFY2(input, "the box is gone");
    QCOMPARE(input->property("text").toString(), storedText);
    QCOMPARE(infoBarText(), word);

    QQuickItem *other = nullptr;
    if (refused == RefusedBox::MimicZone) {
        other = waitShown(QStringLiteral("descriptionText_0"), QStringLiteral("viewerTree"));
    } else {
        QQuickItem *found = waitShown(QStringLiteral("preAlarmLvl"));
        other = found ? findItem(found, QStringLiteral("spin")) : nullptr;
    }
    QVERIFY2(other, "the other row is not shown");
    scrollIntoView(other);
    clickOn(other, 20);
    QTRY_COMPARE(infoBarText(), QString());
    QCOMPARE(storedValue(refused), stored);
    QCOMPARE(dialogs.asked.join(QLatin1Char('\n')), QString());
}

// A press and a drag on a scroll bar of the table move the view alone: the text typed into a row's
// description stays in its editor, pending, nothing is stored and the plant's mark stays as it was.
void TstEditRows::scrollBarKeepsTheEdit_data()
{
    QTest::addColumn<Scrolled>("table");
    QTest::newRow("detector 1's description, the loop table") << Scrolled::Loop;
    QTest::newRow("zone 2's description, the zones' table") << Scrolled::Zones;
    QTest::newRow("booster 1's name, the boosters' table") << Scrolled::Repeaters;
    QTest::newRow("viewer 1's description, the viewers' tree") << Scrolled::Viewers;
}

void TstEditRows::scrollBarKeepsTheEdit()
{
    QFETCH(Scrolled, table);
    ScriptedPrompt prompt;
    // A window small enough that every one of these tables scrolls both ways.
    const QSize size = window()->size();
    const auto restore = qScopeGuard([size] { window()->resize(size); });
    window()->resize(640, 480);
    QQuickItem *field = nullptr;
    QString view;
    switch (table) {
    case Scrolled::Loop:
        QVERIFY(openLoopRow());
        field = waitShown(QStringLiteral("descriptionField0"), QStringLiteral("sensorTable"));
        field = field && focusByClick(field) ? field : nullptr;
        view = QStringLiteral("sensorTable");
        break;
    case Scrolled::Zones:
        field = openRowEditor(Page::Zones);
        view = QStringLiteral("areaTable");
        break;
    case Scrolled::Repeaters:
        field = openRowEditor(Page::Repeaters);
        view = QStringLiteral("repeaterTable");
        break;
    case Scrolled::Viewers:
        field = openRowEditor(Page::Viewers);
        view = QStringLiteral("viewerTree");
        break;
    }
    QVERIFY2(field, "the row's editor is not shown or takes no focus");
    typeOver(QStringLiteral("Atrium"));
    const QPointer<QQuickItem> input = textInputOf(field);
    QCOMPARE(input->property("text").toString(), QStringLiteral("Atrium"));
    QTRY_VERIFY(window()->property("editPending").toBool());
    const QString title = window()->title();
    QVERIFY(titleMarked());
    const quint32 mask = app()->plant()->getModificationStat();

    QList<QQuickItem *> bars;
    for (QQuickItem *item : testutil::shownItems(shownItem(view)))
        if (testutil::typeStem(item) == QLatin1String("ScrollBar") && item->property("__panel").isValid() && testutil::inSight(item))
            bars << item;
    QVERIFY2(!bars.isEmpty(), "the table shows no scroll bar");
    for (QQuickItem *bar : bars) {
        // The handle pressed, moved a little along the bar and back, and released.
        const bool vertical = bar->height() > bar->width();
        const QPoint at = testutil::scrollBarHandleMiddle(bar).toPoint();
        QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, at);
        for (const int by : {2, 4, 2, 0}) {
            QTest::mouseMove(window(), at + (vertical ? QPoint(0, by) : QPoint(by, 0)));
            nextFrame();
        }
        QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, at);
        nextFrame();
        const QString state = QStringLiteral("%1 bar pressed: text '%2', %3, mask 0x%4, title '%5'")
                                  .arg(vertical ? QStringLiteral("vertical") : QStringLiteral("horizontal"),
                                       input ? input->property("text").toString() : QStringLiteral("(editor gone)"),
                                       window()->property("editPending").toBool() ? QStringLiteral("pending")
                                                                                  : QStringLiteral("not pending"))
                                  .arg(app()->plant()->getModificationStat(), 0, 16)
                                  .arg(window()->title());
        const QString kept = QStringLiteral("%1 bar pressed: text 'Atrium', pending, mask 0x%2, title '%3'")
                                 .arg(vertical ? QStringLiteral("vertical") : QStringLiteral("horizontal"))
                                 .arg(mask, 0, 16)
                                 .arg(title);
        QCOMPARE(state, kept);
    }
    QCOMPARE(prompt.asked, QStringList());
}

int main(int argc, char **argv)
{
    char *appArgv[] = {argv[0], nullptr};
    int appArgc = 1;
    ZDQkApp application(appArgc, appArgv);
    TstEditRows tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return testutil::execInProgramLoop(application, tc, argc, argv);
}

#include "tst_editrows.moc"
