// A command run from the real window while an editor holds typed text that neither Return nor Tab
// confirmed: the command first ends the edit as Return would, so that the file written, the plant
// compiled or the plant kept holds the typed value; Escape still drops it; a zone name the page
// refuses stops the command with the information bar's word and stays in the box. Built once per
// program.
#include <QtTest>

#include <QAbstractItemModel>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "cpudevice.h"
#include "menubar.h"
#include "plant.h"
#include "plantcontent.h"
#include "programloop.h"
#include "programwindow.h"
#include "quickitems.h"
#include "scriptedfiledialogs.h"
#include "scriptedprompt.h"
#include "zdloop.h"
#include "zdparametersreference.h"
#include "zdplantmodel.h"
#include "zdqkapp.h"

using testutil::app;
using testutil::clickOn;
using testutil::fileBytes;
using testutil::findItem;
using testutil::findShown;
using testutil::published;
using testutil::scrollIntoView;
using testutil::shownItem;
using testutil::textInputOf;
using testutil::window;
using testutil::ScriptedFileDialogs;
using testutil::ScriptedPrompt;

namespace {

// The editors typed into, each on its page.
enum class Editor { PointDescription, PointZone, ZoneDescription, SirenDelay, CpuName };
// The commands run through the window.
// TreeNode: a click on another node of the plant tree (the CPU's from the loop page, else loop 1's);
// New: Ctrl+N; Csv: the tool bar's CSV export; Language: Options > Language > Italiano.
enum class Command { Save, Quit, Compile, SaveAs, TreeNode, New, Csv, Language };
// What the information bar says of a typed value refused: a zone no zone has, a number out of range.
enum class Refusal { None, Zone, Value };

// The editor's value as a plant holds it.
QString valueOf(Editor editor, const Plant &plant)
{
    const CPUDevice *cpu = plant.cpuSystem.cpu(0);
    const ZDGenericPoint *point = cpu && cpu->loop(0) ? cpu->loop(0)->point(0, ZD_FAMILY_SENSOR) : nullptr;
    switch (editor) {
    case Editor::PointDescription:
        return point ? point->description : QStringLiteral("no point");
    case Editor::PointZone:
        return point ? QString::number(point->zone) : QStringLiteral("no point");
    case Editor::ZoneDescription:
        return plant.areas.area(1)->description;
    case Editor::SirenDelay:
        return QString::number(plant.sirenDelayTime);
    case Editor::CpuName:
        return cpu ? cpu->description() : QStringLiteral("no CPU");
    }
    return QString();
}

// The editor's value as a plant file holds it.
QString valueInFile(Editor editor, const QString &path)
{
    Plant plant;
    if (plant.loadFromFile(path) != APP_ERR_NONE || plant.copyFrom() != APP_ERR_NONE)
        return QStringLiteral("unreadable plant file ") + path;
    return valueOf(editor, plant);
}

// The editor's value as a compiled configuration file holds it.
QString valueInCompiled(Editor editor, const QString &path)
{
    if (import_cfg(KRConf::instance(), QFile::encodeName(path).constData()) > 0)
        return QStringLiteral("unreadable configuration file ") + path;
    Plant plant;
    if (plant.copyFrom() != APP_ERR_NONE)
        return QStringLiteral("configuration file not read back ") + path;
    return valueOf(editor, plant);
}

} // namespace

Q_DECLARE_METATYPE(Editor)
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Refusal)

class TstCommandEdits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commandEndsTheEdit_data();
    void commandEndsTheEdit();

private:
    // Opens the page of the editor, gives the editor the focus with a click and returns it.
    QQuickItem *openEditor(Editor editor);
    // Clicks the plant tree's node of CPU 1, or of its loop 1.
    void clickNode(bool cpu);

    QTemporaryDir m_dir;
    QString m_path;
    int m_opened = 0;
    std::unique_ptr<QSignalSpy> m_quits;
};

// The window active, so that its shortcuts answer; Qt.quit() counted instead of ending the loop.
void TstCommandEdits::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(window());
    m_quits = testutil::countQuits();
    QVERIFY(testutil::activate(window()));
}

// A plant of one CPU with detector "Lobby" in zone 1 of three named zones, saved and opened.
void TstCommandEdits::init()
{
    m_path = m_dir.filePath(QStringLiteral("site%1%2").arg(++m_opened).arg(ZDParametersReference().getDefaultFileExtensione()));
    {
        Plant source;
        source.newPlant();
        CPUDevice *cpu = testutil::mainCpuWithLoop(source);
        QVERIFY(cpu);
        source.sirenInstantActivation = false;
        source.sirenDelayTime = 30;
        source.areas.area(0)->description = QStringLiteral("Hall");
        source.areas.area(1)->description = QStringLiteral("Stairs");
        source.areas.area(2)->description = QStringLiteral("Roof");
        ZDLoop line = cpu->getLoop(0);
        const auto lobby = [](ZDGenericPoint &p) {
            p.description = QStringLiteral("Lobby");
            p.zone = 1;
        };
        // A detector of the loop's own protocol.
        QVERIFY(testutil::typePoint(line, ZD_FAMILY_SENSOR, 1, testutil::detectorType(ZD_PROTOCOL_ZEFA, 0x4003), lobby)
                || testutil::typePoint(line, ZD_FAMILY_SENSOR, 1, testutil::detectorType(ZD_PROTOCOL_ADV, 20), lobby));
        cpu->setLoop(line);
        QCOMPARE(source.saveToFile(m_path), APP_ERR_NONE);
    }
    ScriptedPrompt prompt({PromptRequest::Discard});
    app()->openFile(m_path);
    QCOMPARE(app()->plantFileName(), m_path);
    QCOMPARE(valueOf(Editor::PointDescription, *app()->plant()), QStringLiteral("Lobby"));
    QTRY_VERIFY(shownItem(QStringLiteral("plantTree")));
    m_quits->clear();
}

// The editor left (Escape twice: its text, then the selection) and the plant left unedited.
void TstCommandEdits::cleanup()
{
    QTest::keyClick(window(), Qt::Key_Escape);
    QTest::keyClick(window(), Qt::Key_Escape);
    if (qtTrId("Options").remove(QLatin1Char('&')) != QLatin1String("Options"))
        app()->onSelectLanguage(QStringLiteral("zdq7_en.qm"));
    app()->onPlantInfoPageSelected();
    app()->plant()->clearModified(~0u);
    app()->plant()->modifyPlantData(false);
}

QQuickItem *TstCommandEdits::openEditor(Editor editor)
{
    auto *tree = qobject_cast<ZDPlantModel *>(published("elementTreeViewModel"));
    if (!tree)
        return nullptr;
    QString name;
    QString scope;
    app()->onPlantInfoPageSelected();
    switch (editor) {
    case Editor::PointDescription:
    case Editor::PointZone: {
        tree->selectLoopItem(1, 1);
        app()->onLoopPageSelected(0, 0);
        QQuickItem *index = nullptr;
        if (!QTest::qWaitFor([&] {
                QQuickItem *table = shownItem(QStringLiteral("sensorTable"));
                return table && (index = findItem(table, QStringLiteral("indexCell0"))) && index->isVisible();
            }))
            return nullptr;
        clickOn(index);
        name = editor == Editor::PointDescription ? QStringLiteral("descriptionField0") : QStringLiteral("areaCombo0");
        scope = QStringLiteral("sensorTable");
        break;
    }
    case Editor::ZoneDescription: {
        app()->onGeneralAreasPageSelected();
        QQuickItem *cell = nullptr;
        if (!QTest::qWaitFor([&] {
                QQuickItem *table = shownItem(QStringLiteral("areaTable"));
                return table && (cell = findItem(table, QStringLiteral("descriptionCell1")));
            }))
            return nullptr;
        clickOn(cell);
        name = QStringLiteral("descriptionField1");
        break;
    }
    case Editor::SirenDelay:
        app()->onGeneralParametersPageSelected();
        name = QStringLiteral("sirenDelayTime");
        break;
    case Editor::CpuName:
        tree->selectLoopItem(1, 1);
        tree->selectLoopItem(1, 0);
        app()->onCpuPageSelected(0);
        name = QStringLiteral("cpuDescription");
        scope = QStringLiteral("cpuBox");
        break;
    }
    QQuickItem *found = nullptr;
    if (!QTest::qWaitFor([&] { return (found = shownItem(name, scope.isEmpty() ? nullptr : shownItem(scope))) != nullptr; }))
        return nullptr;
    QQuickItem *input = textInputOf(found);
    if (!input)
        return nullptr;
    scrollIntoView(input);
    // A click into the text, clear of a box's arrows at its end.
    QQuickItem *box = editor == Editor::SirenDelay ? findItem(found, QStringLiteral("spin")) : found;
    if (!input->hasActiveFocus())
        clickOn(box, qMin(box->width() / 2, qreal(20)));
    // The loop table's field takes no focus from a click at its place on the offscreen platform:
    // it gets the focus as the click would give it.
    if (!QTest::qWaitFor([input] { return input->hasActiveFocus(); }, 200))
        found->forceActiveFocus(Qt::MouseFocusReason);
    if (!QTest::qWaitFor([input] { return input->hasActiveFocus(); }))
        return nullptr;
    return found;
}

void TstCommandEdits::clickNode(bool cpu)
{
    ZDPlantModel *tree = testutil::plantModel();
    QVERIFY(tree);
    const TreeItem *node = cpu ? static_cast<const TreeItem *>(tree->findCPUItem(*app()->plant()->cpuSystem.cpu(0)))
                               : tree->findLoopItem(1, 1);
    QVERIFY2(testutil::clickPlantTreeNode(tree->indexFromItem(node)), "the node is not shown");
}

// Each row types into an editor with the keys alone (after Escape where `escape`), runs the command
// and reads back what it wrote or kept: `stored` is the editor's value in the file saved, the
// configuration compiled or the plant left open; `shown` what the editor shows afterwards (where
// it stays); `refused` the information bar's word on a typed value the editor refuses, which stops
// the command (Quit too, before its question). "\b" types Backspace.
void TstCommandEdits::commandEndsTheEdit_data()
{
    QTest::addColumn<Editor>("editor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Refusal>("refused");
    QTest::newRow("point description, Ctrl+S")
        << Editor::PointDescription << "Atrium" << false << Command::Save << "Atrium" << "Atrium" << Refusal::None;
    QTest::newRow("point description, Ctrl+Q")
        << Editor::PointDescription << "Atrium" << false << Command::Quit << "Atrium" << "Atrium" << Refusal::None;
    QTest::newRow("zone number in the zone box, compile")
        << Editor::PointZone << "2" << false << Command::Compile << "2" << QString() << Refusal::None;
    QTest::newRow("zone description, save as")
        << Editor::ZoneDescription << "Cellar" << false << Command::SaveAs << "Cellar" << "Cellar" << Refusal::None;
    QTest::newRow("siren delay, Ctrl+S")
        << Editor::SirenDelay << "45" << false << Command::Save << "45" << "45" << Refusal::None;
    QTest::newRow("CPU name, loop node")
        << Editor::CpuName << "Annex" << false << Command::TreeNode << "Annex" << QString() << Refusal::None;
    QTest::newRow("zone name no zone has, Ctrl+S")
        << Editor::PointZone << "Nowhere" << false << Command::Save << "1" << "Nowhere" << Refusal::Zone;
    QTest::newRow("zone name no zone has, Ctrl+Q")
        << Editor::PointZone << "Nowhere" << false << Command::Quit << "1" << "Nowhere" << Refusal::Zone;
    QTest::newRow("zone name no zone has, loop node")
        << Editor::PointZone << "Nowhere" << false << Command::TreeNode << "1" << "Nowhere" << Refusal::Zone;
    for (const auto &other : {std::make_pair("Ctrl+N", Command::New), std::make_pair("CSV export", Command::Csv),
                              std::make_pair("language", Command::Language)})
        QTest::newRow(qPrintable(QStringLiteral("zone name no zone has, ") + QLatin1String(other.first)))
            << Editor::PointZone << "Nowhere" << false << other.second << "1" << "Nowhere" << Refusal::Zone;
    QTest::newRow("siren delay emptied, Ctrl+S")
        << Editor::SirenDelay << "\b" << false << Command::Save << "30" << "" << Refusal::Value;
    QTest::newRow("point description dropped by Escape, Ctrl+S")
        << Editor::PointDescription << "Atrium" << true << Command::Save << "Lobby" << "Lobby" << Refusal::None;
}

void TstCommandEdits::commandEndsTheEdit()
{
    QFETCH(Editor, editor);
    QFETCH(QString, typed);
    QFETCH(bool, escape);
    QFETCH(Command, command);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(Refusal, refused);
    const bool unchanged = escape || refused != Refusal::None;
    const QString typedText = QString(typed).remove(QLatin1Char('\b'));
    const QByteArray before = fileBytes(m_path);
    QVERIFY(!before.isEmpty());
    const QString out = m_dir.filePath(QStringLiteral("out%1").arg(m_opened));
    QVERIFY(QDir().mkpath(out));
    const QString newPath = out + QStringLiteral("/copy") + ZDParametersReference().getDefaultFileExtensione();
    ScriptedPrompt prompt({command == Command::Quit ? int(PromptRequest::Cancel) : int(PromptRequest::No)});
    ScriptedFileDialogs dialogs({command == Command::SaveAs ? newPath : out});

    QQuickItem *field = openEditor(editor);
    QVERIFY2(field, "the editor is not shown or takes no focus");
    const QPointer<QQuickItem> input = textInputOf(field);
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : typed)
        QTest::keyClick(window(), c.toLatin1());
    QCOMPARE(input->property("text").toString(), typedText);
    if (escape)
        QTest::keyClick(window(), Qt::Key_Escape);
    // Typed text not yet confirmed counts as a change in the title, and text dropped does not;
    // checked after the command's outcome.
    const auto markedChanged = [] { return window()->title().startsWith(QLatin1Char('*')); };
    const bool marked = escape ? (QTest::qWait(50), markedChanged()) : QTest::qWaitFor(markedChanged, 2000);
    const QString titleBefore = window()->title();

    QString found;
    switch (command) {
    case Command::Save:
        QTest::keyClick(window(), Qt::Key_S, Qt::ControlModifier);
        if (!unchanged)
            QTRY_VERIFY2(fileBytes(m_path) != before, "nothing saved");
        found = valueInFile(editor, m_path);
        break;
    case Command::Quit:
        QTest::keyClick(window(), Qt::Key_Q, Qt::ControlModifier);
        if (refused == Refusal::None)
            QTRY_VERIFY2(!prompt.asked.isEmpty(), "no question asked");
        found = valueOf(editor, *app()->plant());
        break;
    case Command::Compile: {
        QQuickItem *button = shownItem(QStringLiteral("compileButton"));
        QVERIFY(button);
        clickOn(button);
        QTRY_VERIFY2(QFile::exists(out + QStringLiteral("/CFG_IN.BIN")), "nothing compiled");
        found = valueInCompiled(editor, out + QStringLiteral("/CFG_IN.BIN"));
        break;
    }
    case Command::SaveAs:
        QVERIFY(testutil::chooseMenuEntry(window(), {qtTrId("File").remove(QLatin1Char('&')),
                                                     qtTrId("SalvaConNome").remove(QLatin1Char('&'))}));
        QTRY_VERIFY2(QFile::exists(newPath), "nothing saved");
        found = valueInFile(editor, newPath);
        break;
    case Command::TreeNode: {
        // From the loop page to the CPU's, else to the loop's; a refused edit keeps the page.
        const bool fromLoop = editor == Editor::PointDescription || editor == Editor::PointZone;
        clickNode(fromLoop);
        if (refused == Refusal::None) {
            QTRY_VERIFY(shownItem(fromLoop ? QStringLiteral("cpuBox") : QStringLiteral("sensorTable")));
        } else {
            QTest::qWait(100);
            QVERIFY2(shownItem(QStringLiteral("sensorTable")) && !shownItem(QStringLiteral("cpuBox")), "the page went");
        }
        found = valueOf(editor, *app()->plant());
        break;
    }
    case Command::New:
        QTest::keyClick(window(), Qt::Key_N, Qt::ControlModifier);
        found = valueOf(editor, *app()->plant());
        break;
    case Command::Csv: {
        QQuickItem *button = shownItem(QStringLiteral("csvButton"));
        QVERIFY(button);
        clickOn(button);
        found = valueOf(editor, *app()->plant());
        break;
    }
    case Command::Language: {
        // A refused text stops the press on the menu bar already (the window's guard): the menu
        // may not open at all; the language stays either way.
        const bool chosen = testutil::chooseMenuEntry(window(), {qtTrId("Options").remove(QLatin1Char('&')), qtTrId("Language"), QStringLiteral("Italiano")});
        QVERIFY(chosen || refused != Refusal::None);
        QTest::qWait(100);
        found = valueOf(editor, *app()->plant());
        break;
    }
    }
    if (refused != Refusal::None) {
        // Nothing of the command ran: no question, no dialog, the language as it was.
        QCOMPARE(prompt.asked.join(QLatin1Char('\n')) + dialogs.asked.join(QLatin1Char('\n')), QString());
        QCOMPARE(qtTrId("Options").remove(QLatin1Char('&')), QStringLiteral("Options"));
        QQuickItem *message = findItem(shownItem(QStringLiteral("infoBar")), QStringLiteral("message"));
        QVERIFY(message);
        auto *zones = qobject_cast<QAbstractItemModel *>(published("theAreaListMdl"));
        QVERIFY(zones);
        const QString said = refused == Refusal::Zone
            ? qtTrId("POINT_ZONE_REFUSED").arg(typedText).arg(zones->rowCount() - 1)
            : qtTrId("VALUE_REFUSED").arg(typedText).arg(0).arg(600);
        QTRY_COMPARE(message->property("text").toString(), said);
        QVERIFY2(input && input->hasActiveFocus(), "the editor has no keys");
    }
    if (unchanged) {
        QTest::qWait(100);
        QVERIFY2(fileBytes(m_path) == before, "the plant file was written");
    }
    QCOMPARE(found, stored);
    if (!shown.isEmpty()) {
        QVERIFY2(input, "the editor is gone");
        QCOMPARE(input->property("text").toString(), shown);
    }
    QCOMPARE(prompt.asked.filter(QStringLiteral("Do you want to save?")).size(),
             command == Command::Quit && refused == Refusal::None ? 1 : 0);
    QCOMPARE(m_quits->count(), 0);
    QVERIFY2(marked != escape, qPrintable(QStringLiteral("title before the command: ") + titleBefore));
}

int main(int argc, char **argv)
{
    char *appArgv[] = {argv[0], nullptr};
    int appArgc = 1;
    ZDQkApp application(appArgc, appArgv);
    TstCommandEdits tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return testutil::execInProgramLoop(application, tc, argc, argv);
}

#include "tst_commandedits.moc"
