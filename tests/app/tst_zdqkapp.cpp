// The application object of each program: start-up order and names, the file named on the command
// line, the main window loaded without a QML warning and left with Ctrl+Q, the plant created once,
// published and wired to the window, title, language switch, labels, mouse position, window
// geometry and drag check. Built once per program.
#include <QtTest>

#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>

#include <functional>
#include <memory>
#include <vector>

#include "plantcontent.h"
#include "cbeeditor/cbeplant.h"
#include "configuration.h"
#include "cpudevice.h"
#include "menubar.h"
#include "modeltext.h"
#include "plant.h"
#include "qmltestcontext.h"
#include "quickitems.h"
#include "scriptedprompt.h"
#include "zdparameters.h"
#include "zdlog.h"
#include "zdparametersreference.h"
#include "zdannunciatorsmodel.h"
#include "zdareamodel.h"
#include "zdplantmodel.h"
#include "zdcpumodel.h"
#include "zdloop.h"
#include "zdqkapp.h"

using PlantEdit = std::function<void(Plant &)>;
// Lets a std::function travel through the QVariant-based test tables, so a row can carry the edit
// itself. The macro has to stand at global scope and before the first addColumn<PlantEdit>().
Q_DECLARE_METATYPE(PlantEdit)

using testutil::findItem;

namespace {

#ifdef TESSIVO_EDITION_XE
// The number this build must report. Version text, version label and log banner are all compared
// with this one constant, so an edition needs only its own branch here.
const char kVersion[] = "2.4";
#else
const char kVersion[] = "2.7";
#endif

// The first allowed preset, as both programs start.
const char kOrgName[] = "Vennick-Quorvel";
// Also the application name Qt uses for its data folder, so it appears again in the expected log
// path and in the start and end banners.
const char kAppName[] = "VTJ1-02";
const char kTitle[] = "VTJ1-02 Vennick-Quorvel";

// What the program is started with: framework options anywhere are taken away, the rest is the file.
const char *const kAppArguments[] = {"-platform", "offscreen", "Plant", "-style", "Fusion", "with",
                                     "blanks \xC3\x9C" "bung.vtd"};
// The words left after the two option pairs are removed, joined with one blank each: "Plant",
// "with" and "blanks Übung.vtd". The literal is split after \x9C because a hex escape takes in
// every hex digit that follows, and the b of "bung" is one.
const char kJoinedArguments[] = "Plant with blanks \xC3\x9C" "bung.vtd";
// A plant file opened in an earlier run, as the settings keep it.
const char kRecentFile[] = "/plants/north wing.vzd";

// Gives the tests the one application object that main builds on its stack. Nobody here owns or
// deletes it.
ZDQkApp *app()
{
    return ZDQkApp::instance();
}

// Worked out anew at each call, since Qt builds this folder from the current organization and
// application names. It leads to the log only while those names are the ones the program started
// with.
QString logPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/zdq7.log");
}

// Reads the whole log from the first line, so a match may come from any earlier test slot as well.
// A file that cannot be opened gives empty bytes, which makes a search for an expected line fail.
QByteArray readLog()
{
    QFile f(logPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The test framework takes the messages over while it runs; this hands them to the program's log.
struct ProgramLog {
    // Installs the program's handler and keeps the one it replaces in the same step. As a local
    // object it puts the old handler back even when a failed QCOMPARE or QVERIFY returns early
    // from the test.
    ProgramLog() : previous(qInstallMessageHandler(logMessageHandler)) {}
    ~ProgramLog() { qInstallMessageHandler(previous); }
    QtMessageHandler previous;
};

// Without a window the text is empty, so a comparison fails with a readable message instead of
// following a null pointer.
QString rootState()
{
    return app()->rootWindow() ? app()->rootWindow()->property("workingAreaStat").toString() : QString();
}

// Null comes back both for a property that was never set and for one set to null. Where the
// difference matters, the test also looks at QVariant::isValid().
QObject *activePlant()
{
    return app()->engine()->rootContext()->contextProperty(QStringLiteral("activePlant")).value<QObject *>();
}

// An unknown name or a value that is not a QObject gives null, which qobject_cast in the callers
// passes on as null.
QObject *published(const char *name)
{
    return app()->engine()->rootContext()->contextProperty(QLatin1String(name)).value<QObject *>();
}

// The CPU-model row of the CPU at plant position p (the main CPU has no row).
QVariant cpuRow(int position, int role)
{
    // The main CPU is position 0 and is left out of the table, so position 1 is row 0. If the
    // model is not published, the invalid QVariant makes the comparison fail.
    auto *cpus = qobject_cast<ZDCPUModel *>(published("cpusModelData"));
    return cpus ? cpus->data(cpus->index(position - 1, 0), role) : QVariant();
}

// What the window shows of the plant: whom it binds, and the tool bar's save and check state.
QString windowPlantText()
{
    // The window must be loaded already, as it is used without a check. The whole state is put
    // into one line of text so that a single comparison shows the binding and both flags together
    // when it fails.
    QQuickWindow *window = app()->rootWindow();
    const QObject *bound = window->property("plant").value<QObject *>();
    QQuickItem *save = findItem(window->contentItem(), QStringLiteral("saveButton"));
    QQuickItem *check = findItem(window->contentItem(), QStringLiteral("checkButton"));
    if (!save || !check)
        return QStringLiteral("tool bar missing");
    // Three answers are told apart: no plant bound, the application's own plant, or some different
    // object, which would mean the window kept a stale binding.
    return QStringLiteral("plant=%1 saveModified=%2 cbeModified=%3")
        .arg(bound == nullptr ? QStringLiteral("null")
                              : (bound == app()->plant() ? QStringLiteral("app") : QStringLiteral("other")))
        .arg(save->property("modified").toString())
        .arg(check->property("cbeModified").toString());
}

} // namespace

// Qt Test runs these slots in the order they are declared, and they share one application, window,
// plant, settings store and log. The order is therefore part of the test: first the state before
// any window, then run(), then the checks without a plant, then the work on the plant, and the
// failing second start at the end. Slots that change the preset, language or plant put them back
// for those that follow.
class TstZDQkApp : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first slot, and it is not counted as a test of its own.
    void initTestCase();
    void namesBeforeSettings();
    void firstStartInCLocaleIsEnglish();
    void argumentsJoined();
    void standaloneWindowNeedsItsOwnMainQml();
    // A slot whose name ends in _data fills the table for the slot of the same name, which then
    // runs once per row. It is not run as a test itself.
    void joinArguments_data();
    void joinArguments();
    void versionAndBanner();
    void labels();
    // Creates the window that the later slots use, so it has to stay behind the slot that expects
    // no window and ahead of those that ask for rootWindow().
    void runLoadsWindowAndQuitsOnCtrlQ();
    void recentFilesOfferedAtStart();
    void modelsPublished_data();
    void modelsPublished();
    // First slot to create the plant. The slots declared before it rely on plant() still being
    // null, so a test that needs a plant belongs after it.
    void plantCreatedOnceAndPublished();
    void plantModificationReachesWindow_data();
    void plantModificationReachesWindow();
    void attachPlantMovesConnections();
    void cpuEditsTravel_data();
    void cpuEditsTravel();
    void plantCpuChangesInOrder_data();
    void plantCpuChangesInOrder();
    void modelsRetranslatedInOrder();
    void zoneEditsReachTheLists();
    void debugFillReachesPlantWindowAndZones();
    void cbeEditorSeesThePlant();
    void unitEditsReachThePlant_data();
    void unitEditsReachThePlant();
    void titleStates_data();
    void titleStates();
    void languageSwitch_data();
    void languageSwitch();
    void unknownLanguageKeepsTranslation();
    void rightToLeftLanguagesMirrorWindow_data();
    void rightToLeftLanguagesMirrorWindow();
    void mousePosition_data();
    void mousePosition();
    void geometrySavedOnQuit();
    void dragCheck_data();
    void dragCheck();
    void contextProperty();
    // Stays last because the failed start writes the end banner and closes the log.
    void secondRunFailsWithCode();
};

void TstZDQkApp::initTestCase()
{
    // Has to happen before run(), so that the recent-files menu already finds the entry when the
    // window is built. The file does not exist on disk and need not, since only its name is
    // listed.
    ZDParametersReference().addToRecentOpenFile(QString::fromLatin1(kRecentFile));
}

// The preset fixes the names before the settings and the log are opened.
void TstZDQkApp::namesBeforeSettings()
{
    // Qt's own names and the names the settings are opened with are checked separately. If they
    // differed, the settings and the data folder would belong to two different programs.
    QCOMPARE(QCoreApplication::organizationName(), QString::fromLatin1(kOrgName));
    QCOMPARE(QCoreApplication::applicationName(), QString::fromLatin1(kAppName));
    QCOMPARE(ZDParameters::settingsOrganization(), QString::fromLatin1(kOrgName));
    QCOMPARE(ZDParameters::settingsApplication(), QString::fromLatin1(kAppName));
    QVERIFY2(logPath().contains(QStringLiteral("/Vennick-Quorvel/VTJ1-02/")), qPrintable(logPath()));
    // The actual proof of the order: a log opened before the names were set would lie in a
    // different folder, and no file would exist at this path.
    QVERIFY(QFile::exists(logPath()));
    // Read once when the parameters were built: the preset's extension, not the empty one.
    QCOMPARE(ZDParametersReference().parameters()->defaultFileExtension,
             Configuration::instance()->getFileExtension());
    // Without this check the comparison above would also pass with two empty extensions.
    QVERIFY(!Configuration::instance()->getFileExtension().isEmpty());
}

// A first start in the C locale is English: no error line, no translation refused.
void TstZDQkApp::firstStartInCLocaleIsEnglish()
{
    // Two of the checks below are for text that must be absent from the whole log so far, so this
    // slot has to run before any test that provokes error lines.
    const QByteArray log = readLog();
    QVERIFY2(log.contains("Info: Language from param: en\n"), log.left(2000).constData());
    QVERIFY2(!log.contains("Critical:"), log.left(2000).constData());
    QVERIFY2(!log.contains("could not be loaded"), log.left(2000).constData());
    QCOMPARE(ZDParametersReference::GetActualLanguage(), QStringLiteral("en"));
    // The text id is resolved by the loaded translation. With none loaded, qtTrId() would return
    // the id itself.
    QCOMPARE(qtTrId("NEW_PLANT_FILE"), QStringLiteral("New System File"));
}

void TstZDQkApp::argumentsJoined()
{
    // Qt and the application have already taken their options out of the argument list that main
    // passes, so what is checked here is the joined rest, including the non-ASCII letter and the
    // blank inside a word.
    QCOMPARE(app()->plantFileName(), QString::fromUtf8(kJoinedArguments));
    QVERIFY(readLog().contains("Info: Application argument: Plant\n"));
}

// The programs hold no "qrc:/main.qml": no window is made and no engine kept.
void TstZDQkApp::standaloneWindowNeedsItsOwnMainQml()
{
    // States the starting point, so that the checks after the call show that the failed creation
    // left nothing behind. run() in a later slot then still starts with neither window nor engine.
    QVERIFY(!app()->rootWindow());
    QVERIFY(!app()->createGUIStandalone());
    QVERIFY(!app()->rootWindow());
    QVERIFY(!app()->engine());
}

void TstZDQkApp::joinArguments_data()
{
    // Each list starts with the program name, as argv does, and that first entry must not show up
    // in the result.
    QTest::addColumn<QByteArrayList>("args");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << QByteArrayList{"prog"} << QString();
    QTest::newRow("one") << QByteArrayList{"prog", "a.vtd"} << QStringLiteral("a.vtd");
    QTest::newRow("three") << QByteArrayList{"prog", "a", "b", "c"} << QStringLiteral("a b c");
    // A name quoted on the command line arrives as one word with its blank inside, so joining must
    // leave that blank alone.
    QTest::newRow("quoted blank kept") << QByteArrayList{"prog", "my plant.vtd"} << QStringLiteral("my plant.vtd");
    // The arguments are raw UTF-8 bytes and the expected text is Unicode: the two bytes C3 A9 have
    // to become the one letter é.
    QTest::newRow("utf-8") << QByteArrayList{"prog", "\xC3\xA9t\xC3\xA9.vtd"} << QStringLiteral("\u00E9t\u00E9.vtd");
    // An empty word still gets its separator on both sides: "a", "" and "b" give a, blank,
    // nothing, blank, b, hence two blanks.
    QTest::newRow("empty word") << QByteArrayList{"prog", "a", "", "b"} << QStringLiteral("a  b");
}

void TstZDQkApp::joinArguments()
{
    QFETCH(QByteArrayList, args);
    QFETCH(QString, expected);
    // The pointers lead into the byte arrays of args, which live until the slot ends. No null
    // pointer closes this list, so joinArguments has to go by the count alone.
    std::vector<const char *> argv;
    for (const QByteArray &a : args)
        argv.push_back(a.constData());
    QCOMPARE(ZDQkApp::joinArguments(int(argv.size()), argv.data()), expected);
}

void TstZDQkApp::versionAndBanner()
{
    QCOMPARE(app()->versionText(), QString::fromLatin1(kVersion));
    QCOMPARE(ZDQkApp::versionToString(2, 7), QStringLiteral("2.7"));
    // A minor number of zero is kept: 10 and 0 give "10.0", not "10".
    QCOMPARE(ZDQkApp::versionToString(10, 0), QStringLiteral("10.0"));
    // The banner has tabs, blanks and quotes at fixed places, and the version is spliced in from
    // kVersion. The line is written while the application starts, so the failure message shows
    // only the first 600 bytes of the log.
    const QByteArray banner = QByteArray("Info: **************\t\tAPPLICATION START: \"VTJ1-02\" \tv:  ") + kVersion
        + " \t******************\n";
    QVERIFY2(readLog().contains(banner), readLog().left(600).constData());
}

void TstZDQkApp::labels()
{
    // The word "Version" is translated text, so this comparison needs the English translation from
    // the start to be still active.
    QCOMPARE(app()->getApplicationVersionLabel(), QStringLiteral("Version ") + QLatin1String(kVersion));
    QCOMPARE(app()->getPanelDataVersionLabel(), QStringLiteral("Panel data version 0x2602"));
    QCOMPARE(app()->getApplicationFileName(), QString::fromLatin1(kTitle));
    QCOMPARE(app()->getCopyRightInfo(), QStringLiteral("\u00A9 2026 Sandeval Group All rights reserved."));
    // The form is checked before the time is parsed. Text in another form would give an invalid
    // QDateTime, whose secsTo() is 0, and the one-second check below would accept it.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$"))
                .match(app()->getUpdatedTimeStr())
                .hasMatch());
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime shown = QDateTime::fromString(app()->getUpdatedTimeStr(), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    // The label holds whole seconds and is read a moment after the clock, so the two may fall on
    // either side of a second change. One second of difference in either direction is allowed for
    // that.
    QVERIFY(qAbs(shown.secsTo(before)) <= 1);
}

// The whole start: window created without a QML warning, first title, start page, models
// published; Ctrl+Q through the event loop ends run() with 0.
void TstZDQkApp::runLoadsWindowAndQuitsOnCtrlQ()
{
    // The log checks at the end of this slot read lines that are written during run(), and those
    // reach the log file only while the program's message handler is installed.
    ProgramLog programLog;
    WarningCollector warnings;
    // The file named on the command line is opened before the loop starts; it does not exist.
    testutil::ScriptedPrompt prompt({PromptRequest::Ok});
    // The lambda below only records what it sees, and the checks follow after run(). A failed
    // QCOMPARE inside it would return from the lambda alone and leave the event loop running.
    QString title;
    QString state;
    bool languageModelSet = false;
    bool recentModelSet = false;
    QVariant plantProperty;
    QVariant boundPlant;
    bool keySent = false;
    // The zero timer fires only once an event loop is running, which is how the test gets control
    // while run() blocks. The exit codes tell the failures apart: 2 for no window, 3 for a window
    // that never became active, 99 for a key that did not end the loop.
    QTimer::singleShot(0, [&] {
        QQuickWindow *window = app()->rootWindow();
        if (!window) {
            app()->exit(2);
            return;
        }
        title = window->title();
        state = rootState();
        QQmlContext *context = app()->engine()->rootContext();
        languageModelSet = context->contextProperty(QStringLiteral("theLanguageModel")).value<QObject *>() != nullptr;
        recentModelSet = context->contextProperty(QStringLiteral("theRecentFilesModel")).value<QObject *>() != nullptr;
        plantProperty = context->contextProperty(QStringLiteral("activePlant"));
        boundPlant = window->property("plant");
        // A shortcut is matched only in the active window, so the key press has to wait until the
        // activation has come through.
        window->requestActivate();
        if (!QTest::qWaitForWindowActive(window)) {
            app()->exit(3);
            return;
        }
        QTest::qWait(50);
        // Set just before the key is sent, so that a result of 0 counts only if the test got as
        // far as pressing Ctrl+Q and the loop did not end for some other reason.
        keySent = true;
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    });
    // Ends the loop should the key not do it.
    QTimer::singleShot(20000, [] { app()->exit(99); });

    // Blocks until the loop has ended and gives back its exit code. Everything recorded by the
    // lambda is valid from here on.
    const int code = app()->run();
    QCOMPARE(code, 0);
    // Comparing the whole list shows that exactly one question was asked and that it names the
    // joined file name. The scripted Ok answers it, so run() does not wait for a user.
    QCOMPARE(prompt.asked, QStringList{QStringLiteral("Critical||File not found|") + QString::fromUtf8(kJoinedArguments)
                                       + QStringLiteral("|Ok|default Ok")});
    QVERIFY(keySent);
    QCOMPARE(title, QString::fromLatin1(kTitle));
    QCOMPARE(state, QStringLiteral("JUST_OPEN"));
    QVERIFY(languageModelSet);
    QVERIFY(recentModelSet);
    // Published before the window was built, as null: no plant yet.
    QVERIFY(plantProperty.isValid());
    // value<QObject *>() would be null for an unset property too, so it is the isValid() check
    // before this line that shows the name was really published. QML can then bind to it without a
    // reference error.
    QCOMPARE(plantProperty.value<QObject *>(), nullptr);
    QCOMPARE(boundPlant.value<QObject *>(), nullptr);
    // The missing file named on the command line was refused without a plant being made for it.
    QVERIFY(!app()->plant());
    QVERIFY2(warnings.text().isEmpty(), qPrintable(warnings.text()));
    const QByteArray log = readLog();
    QVERIFY(log.contains("\tint ZDQkApp::run()]\tGUI components created.\n"));
    QVERIFY(log.contains("Info: Start Main Loop.\n"));
    // Our own lines name their source.
    QVERIFY2(log.contains("zdqkapp.cpp@"), log.right(400).constData());
}

// The file of an earlier run is offered at the start, before any plant is opened: the File menu's
// recent-files submenu opens on a click and lists it.
void TstZDQkApp::recentFilesOfferedAtStart()
{
    QVERIFY(!app()->plant());
    QQuickWindow *window = app()->rootWindow();
    QVERIFY(window);
    const QString recent = qtTrId("openRecentFile");
    // Opens the menus by clicks and returns a report as text, in which a submenu appears as
    // "parent/title: shown".
    const QString opened = testutil::openEveryMenu(window);
    QVERIFY2(opened.contains(QStringLiteral("File/") + recent + QStringLiteral(": shown")), qPrintable(opened));
    QStringList entries;
    QObject *menu = nullptr;
    for (QQuickItem *title : testutil::menuBarTitles(window->contentItem())) {
        // The menu bar's title items are only the clickable labels. The menu object with the
        // entries hangs on each of them as a property, and the File menu is picked by its
        // translated title.
        QObject *m = title->property("__menuItem").value<QObject *>();
        if (m->property("title").toString() == qtTrId("File"))
            menu = m;
    }
    QVERIFY(menu);
    for (QObject *sub : testutil::submenus(menu)) {
        if (sub->property("title").toString() != recent)
            continue;
        // "items" is a QML list property, which C++ can read only through a QQmlListReference.
        // Disabled entries and entries without text are passed over, so only what the user can
        // choose is compared.
        const QQmlListReference items(sub, "items");
        for (int i = 0; i < items.count(); ++i)
            if (items.at(i)->property("enabled").toBool() && !items.at(i)->property("text").toString().isEmpty())
                entries << items.at(i)->property("text").toString();
    }
    // An entry is shown with its position in front, so the only file becomes "0 /plants/north
    // wing.vzd". The entry that clears the list follows the files.
    QCOMPARE(entries, QStringList({QStringLiteral("0 ") + QString::fromLatin1(kRecentFile), qtTrId("clearRecentFilesList")}));
}

// Once the window is wired every shell model exists, held by the program, before any plant.
void TstZDQkApp::modelsPublished_data()
{
    // One row per context name, so a model that is not published is reported under its own name
    // while the others are still checked.
    QTest::addColumn<QString>("name");
    for (const char *name : {"thePlantTypeMdl", "theLibMdl", "theCpuTypeMdl", "theAreaListMdl", "theThemeModel",
                             "cpusModelData", "sensorAllarmLevelModel", "zdEvtFilterModel", "zdRepeatersMdl", "zdGroupModel", "zdAreaModel", "cbeEditor", "wtModel", "theDevicesMdl", "theAnnunciatorsMdl", "theViewersMdl", "theSensorModel", "theModuleModel", "theMixedModel", "elementTreeViewModel", "theLanguageModel",
                             "theRecentFilesModel"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TstZDQkApp::modelsPublished()
{
    QFETCH(QString, name);
    QObject *model = published(qPrintable(name));
    QVERIFY(model);
    // Two rules together fix the lifetime: the QML engine must not delete the model, and the
    // application deletes it as its parent.
    QCOMPARE(QQmlEngine::objectOwnership(model), QQmlEngine::CppOwnership);
    QCOMPARE(model->parent(), app());
}

// The plant appears on first need, once, without a parent; QML sees it only once it is published.
void TstZDQkApp::plantCreatedOnceAndPublished()
{
    ProgramLog programLog;
    WarningCollector warnings;
    QVERIFY(app()->rootWindow());
    QVERIFY(!app()->plant());
    // Creates the plant but publishes nothing. That is why the context property and the window's
    // binding are still null in the checks that follow.
    app()->ensurePlant();
    Plant *plant = app()->plant();
    QVERIFY(plant);
    // As the plant has no parent, the explicit C++ ownership checked further down is what keeps
    // the QML engine from collecting it.
    QCOMPARE(plant->parent(), nullptr);
    QCOMPARE(activePlant(), nullptr);
    QCOMPARE(windowPlantText(), QStringLiteral("plant=null saveModified=false cbeModified=false"));

    // A second call must find the existing plant. A new one would leave the window and the models
    // holding the old object.
    app()->ensurePlant();
    QCOMPARE(app()->plant(), plant);

    // This is the step that publishes the plant under "activePlant", after which the window's
    // binding follows by itself.
    app()->refreshModels();
    QCOMPARE(activePlant(), plant);
    QCOMPARE(QQmlEngine::objectOwnership(plant), QQmlEngine::CppOwnership);
    QCOMPARE(windowPlantText(), QStringLiteral("plant=app saveModified=false cbeModified=false"));
    // The first preset's panel model has 150 areas.
    QVERIFY2(readLog().contains("UPDATE AREA MODEL 150\n"), readLog().right(400).constData());
    QVERIFY2(warnings.text().isEmpty(), qPrintable(warnings.text()));
}

// An edit of the published plant reaches the tool bar through the window's binding.
void TstZDQkApp::plantModificationReachesWindow_data()
{
    // The first column holds the edit as a function, the second the signals it must send, with the
    // changed mask as argument, and the third the tool bar's state afterwards. An empty second
    // column means that no signal is sent.
    QTest::addColumn<PlantEdit>("edit");
    QTest::addColumn<QString>("emitted");
    QTest::addColumn<QString>("window");
    QTest::newRow("nothing changed")
        << PlantEdit([](Plant &p) { p.setDescription(QString()); }) << QString()
        << QStringLiteral("plant=app saveModified=false cbeModified=false");
    QTest::newRow("parameter")
        << PlantEdit([](Plant &p) { p.setStoragePrint(!p.getStoragePrint()); })
        << QStringLiteral("plantDataChanged(2)")
        << QStringLiteral("plant=app saveModified=true cbeModified=false");
    // Bit 256 is the mask for formulas still to be compiled. It counts as an unsaved change too,
    // so both buttons react, while the parameter edit with mask 2 reaches only the save button.
    QTest::newRow("formulas to compile")
        << PlantEdit([](Plant &p) { p.setModified(Plant::MOD_CBE); })
        << QStringLiteral("plantDataChanged(256)")
        << QStringLiteral("plant=app saveModified=true cbeModified=true");
}

void TstZDQkApp::plantModificationReachesWindow()
{
    QFETCH(PlantEdit, edit);
    QFETCH(QString, emitted);
    QFETCH(QString, window);
    WarningCollector warnings;
    app()->ensurePlant();
    app()->refreshModels();
    Plant *plant = app()->plant();
    // Each row starts from an unmodified plant, and the window is told to read it again before its
    // state is compared. The spy is created only after this, so none of the signals sent here are
    // counted.
    plant->reset();
    plant->modifyPlantData(false);
    plant->notifyModified(0); // the window reads the reset plant
    QCOMPARE(windowPlantText(), QStringLiteral("plant=app saveModified=false cbeModified=false"));

    QSignalSpy changes(plant, &Plant::plantDataChanged);
    edit(*plant);
    QCOMPARE(testutil::signalText(changes), emitted);
    QCOMPARE(windowPlantText(), window);
    QVERIFY2(warnings.text().isEmpty(), qPrintable(warnings.text()));
}

// The connections follow the plant attached last; the one attached before no longer reaches the
// application.
void TstZDQkApp::attachPlantMovesConnections()
{
    app()->ensurePlant();
    Plant *own = app()->plant();
    // The title shows a description only together with a file name, so without one the effect of
    // the two plants could not be seen in the title.
    app()->setPlantFileName(QStringLiteral("/plants/a.vtd"));
    own->setDescription(QString());
    // ~0u has every bit set, so all the modified marks are cleared at once.
    own->clearModified(~0u);
    // Lives on the stack, so the application's own plant has to be attached again before this slot
    // ends.
    Plant other;
    app()->attachPlant(&other);
    QCOMPARE(app()->plant(), &other);
    // A change of the detached plant: the title must not pick up "Own" and stays without
    // description and mark.
    own->setDescription(QStringLiteral("Own"));
    QCOMPARE(app()->rootWindow()->title(), QStringLiteral("/plants/a.vtd - ") + QLatin1String(kTitle));
    other.setDescription(QStringLiteral("Other"));
    // One edit of the attached plant changes two parts of the title. It adds the description, and
    // the star for an unsaved file because the plant is now modified.
    QCOMPARE(app()->rootWindow()->title(), QStringLiteral("*/plants/a.vtd: Other - ") + QLatin1String(kTitle));

    app()->attachPlant(own);
    other.setDescription(QStringLiteral("Other again"));
    // Attaching alone does not rebuild the title. It still shows "Other", neither the "Other
    // again" of the detached plant nor the "Own" of the attached one, until the next change
    // arrives.
    QCOMPARE(app()->rootWindow()->title(), QStringLiteral("*/plants/a.vtd: Other - ") + QLatin1String(kTitle));
    // Attaching the same plant again connects nothing twice: one title per change.
    app()->attachPlant(own);
    QSignalSpy titles(app()->rootWindow(), &QWindow::windowTitleChanged);
    own->setDescription(QStringLiteral("Own again"));
    QCOMPARE(testutil::signalText(titles),
             QStringLiteral("windowTitleChanged(*/plants/a.vtd: Own again - ") + QLatin1String(kTitle) + ')');
    // Later slots compare titles without a description, so it is taken away again.
    own->setDescription(QString());
}

// A CPU edited in the CPU table reaches the plant; a CPU the plant changes reaches the table.
void TstZDQkApp::cpuEditsTravel_data()
{
    // The rows cover one direction only, from the plant to the table. The test itself adds the way
    // back, with a description typed into the table.
    QTest::addColumn<PlantEdit>("edit");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("description from the plant")
        << PlantEdit([](Plant &p) { p.setCPUDescription(1, QStringLiteral("Hall")); })
        << int(ZDCPUModel::itemDescription) << QVariant(QStringLiteral("Hall"));
    QTest::newRow("power alert from the plant") << PlantEdit([](Plant &p) { p.setUPSFlag(1, true); })
                                                << int(ZDCPUModel::itemUPSPresent) << QVariant(true);
    QTest::newRow("installed from the plant") << PlantEdit([](Plant &p) { p.setCPUStat(1, true); })
                                              << int(ZDCPUModel::itemEnableStat) << QVariant(true);
}

void TstZDQkApp::cpuEditsTravel()
{
    QFETCH(PlantEdit, edit);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    app()->ensurePlant();
    app()->refreshModels();
    Plant *plant = app()->plant();
    // Networked through the plant's own signal, on the first allowed preset that has networks: the
    // CPU table follows the new CPU list.
    Configuration *config = Configuration::instance();
    // Takes the first allowed preset that has networks, because several CPUs are needed for the
    // table to have a row at all. The plant is reset after each change of preset, and the check
    // after the loop catches the case that no preset fits.
    for (const QVariant &preset : Configuration::getAllowedConfigs()) {
        QVERIFY(config->setConfig(preset.toInt(), true));
        plant->reset();
        if (config->has_network_type())
            break;
    }
    QVERIFY(config->has_network_type());
    plant->setPlantType(1, true);
    QVERIFY(plant->cpuSystem.count() > 1);
    // The main CPU has no row, so a plant with n CPUs gives n - 1 rows.
    QCOMPARE(qobject_cast<QAbstractItemModel *>(published("cpusModelData"))->rowCount(), plant->cpuSystem.count() - 1);

    edit(*plant);
    QCOMPARE(cpuRow(1, role), expected);

    auto *cpus = qobject_cast<ZDCPUModel *>(published("cpusModelData"));
    // The edit goes through the model's setData(), as a cell in the table would send it. It has to
    // arrive in the plant and also be readable from the table again.
    cpus->setData(cpus->index(0, 0), QStringLiteral("Stairs"), ZDCPUModel::itemDescription);
    QCOMPARE(plant->getCPUDescription(1), QStringLiteral("Stairs"));
    QCOMPARE(cpuRow(1, ZDCPUModel::itemDescription), QVariant(QStringLiteral("Stairs")));
    // Puts the default preset back first, since the plant is then reset under it and the models
    // are refreshed from that plant. Later slots count on the default preset.
    config->loadDefaultConfig();
    plant->reset();
    app()->refreshModels();
}

// A CPU change of the plant reaches the board-count list, the tree and the CPU table in this
// order, whether the application relays it or the models follow the plant themselves.
void TstZDQkApp::plantCpuChangesInOrder_data()
{
    // The expected text names the models in the order of their first reaction. A name missing from
    // it means that this model must stay silent.
    QTest::addColumn<PlantEdit>("edit");
    QTest::addColumn<QString>("order");
    QTest::newRow("description") << PlantEdit([](Plant &p) { p.setCPUDescription(1, QStringLiteral("Hall")); })
                                 << "tree cpus";
    QTest::newRow("LIB count") << PlantEdit([](Plant &p) { p.setCPULibCount(1, 2); }) << "libs tree cpus";
    QTest::newRow("power alert") << PlantEdit([](Plant &p) { p.setUPSFlag(1, true); }) << "cpus";
    QTest::newRow("SIB") << PlantEdit([](Plant &p) { p.enableRSSIB(1, 4); }) << "cpus";
    QTest::newRow("removed") << PlantEdit([](Plant &p) { p.setCPUStat(1, false); }) << "tree cpus";
}

void TstZDQkApp::plantCpuChangesInOrder()
{
    QFETCH(PlantEdit, edit);
    QFETCH(QString, order);
    app()->ensurePlant();
    app()->refreshModels();
    Plant *plant = app()->plant();
    Configuration *config = Configuration::instance();
    for (const QVariant &preset : Configuration::getAllowedConfigs()) {
        QVERIFY(config->setConfig(preset.toInt(), true));
        plant->reset();
        if (config->has_network_type())
            break;
    }
    plant->setPlantType(1, true);
    // CPU 1 has to be installed before the recording begins, otherwise the row "removed" would
    // change nothing.
    plant->setCPUStat(1, true);

    QStringList seen;
    // Builds one recorder per model. A name is added only if it differs from the last one: signals
    // libs, libs, tree, cpus, cpus give "libs tree cpus", but tree, cpus, tree would stay three
    // entries and show a wrong order. The name is captured by value and points to a string
    // literal, so it outlives the factory call.
    const auto note = [&seen](const char *who) {
        return [&seen, who] {
            if (seen.isEmpty() || seen.last() != QLatin1String(who))
                seen << QLatin1String(who);
        };
    };
    QList<QMetaObject::Connection> connections;
    auto *tree = qobject_cast<QAbstractItemModel *>(published("elementTreeViewModel"));
    auto *cpus = qobject_cast<QAbstractItemModel *>(published("cpusModelData"));
    auto *libs = qobject_cast<QAbstractItemModel *>(published("theLibMdl"));
    QVERIFY(tree && cpus && libs);
    for (QAbstractItemModel *model : {tree, cpus, libs}) {
        const char *who = model == tree ? "tree" : model == cpus ? "cpus" : "libs";
        // A model may report a change as new data, as added or removed rows or as a full reset.
        // All four are recorded, so the test does not depend on which one a model uses.
        connections << connect(model, &QAbstractItemModel::dataChanged, note(who))
                    << connect(model, &QAbstractItemModel::rowsInserted, note(who))
                    << connect(model, &QAbstractItemModel::rowsRemoved, note(who))
                    << connect(model, &QAbstractItemModel::modelReset, note(who));
    }
    edit(*plant);
    // The recorders hold a reference to the local list, so they are cut off before the comparison
    // can return early and before the clean-up makes the models signal again.
    for (const QMetaObject::Connection &c : qAsConst(connections))
        disconnect(c);
    QCOMPARE(seen.join(QLatin1Char(' ')), order);
    config->loadDefaultConfig();
    plant->reset();
    app()->refreshModels();
}

// A language switch lets each choice list speak the new language, in the program's order.
void TstZDQkApp::modelsRetranslatedInOrder()
{
    QStringList resets;
    QList<QMetaObject::Connection> connections;
    for (const char *name : {"thePlantTypeMdl", "theAreaListMdl", "sensorAllarmLevelModel", "zdEvtFilterModel",
                             "theLibMdl", "theCpuTypeMdl"}) {
        auto *model = qobject_cast<QAbstractItemModel *>(published(name));
        QVERIFY(model);
        // Every reset is recorded here, with no merging of repeats. A model that resets twice for
        // one switch, or not at all, therefore breaks the comparison.
        connections << connect(model, &QAbstractItemModel::modelReset, [&resets, name] { resets << name; });
    }
    app()->onSelectLanguage(QStringLiteral("zdq7_it.qm"));
    app()->onSelectLanguage(QStringLiteral("zdq7_en.qm"));
    for (const QMetaObject::Connection &c : connections)
        disconnect(c);
    const QString once = QStringLiteral("thePlantTypeMdl theAreaListMdl sensorAllarmLevelModel zdEvtFilterModel "
                                        "theLibMdl theCpuTypeMdl");
    // Two switches, to Italian and back, must give the same six names twice in the same order.
    QCOMPARE(resets.join(QLatin1Char(' ')), once + QLatin1Char(' ') + once);
}

// A zone named in the zone table reaches the plant and the zone choice list; counts the plant
// changes reach the table.
void TstZDQkApp::zoneEditsReachTheLists()
{
    app()->ensurePlant();
    Plant *plant = app()->plant();
    plant->reset();
    app()->refreshModels();
    auto *zones = qobject_cast<ZDAreaModel *>(published("zdAreaModel"));
    auto *choices = qobject_cast<QAbstractItemModel *>(published("theAreaListMdl"));
    QVERIFY(zones && choices);
    QCOMPARE(zones->rowCount(), plant->areas.count());

    // Zone index 2 carries the number 3 for the user and stands in row 3 of the choice list, one
    // row further down than its index.
    zones->setAreaDescription(QList<int>{2}, QStringLiteral("Stairs"));
    QCOMPARE(plant->areas.area(2)->description, QStringLiteral("Stairs"));
    QCOMPARE(testutil::rowText(*choices, 3), QStringLiteral("areaDescription=3: Stairs"));

    // The count is written straight into the zone's field, so the signal on the next line is what
    // tells the table to read zone index 4 again. The table pads the number to three places, hence
    // the blank in front of 12.
    plant->areas.area(4)->sensorCount = 12;
    emit plant->updateAreasModelRqst({4});
    QCOMPARE(zones->data(zones->index(4, 0), ZDAreaModel::areaSensorCount).toString(), QStringLiteral(" 12"));
    plant->reset();
    app()->refreshModels();
}

// theApp.dbgTestMakeAll, called as a page would: the first preset's single ZEFA loop filled, the
// plant marked modified up to the window, the zone list told of the zones used, the busy cursor
// gone afterwards.
void TstZDQkApp::debugFillReachesPlantWindowAndZones()
{
    app()->ensurePlant();
    Plant *plant = app()->plant();
    plant->reset();
    app()->refreshModels();
    // Takes the modified mark away, so that the later saveModified=true can only come from the
    // fill.
    plant->modifyPlantData(false);
    plant->notifyModified(0); // the window reads the reset plant
    auto *zones = qobject_cast<ZDAreaModel *>(published("zdAreaModel"));
    QVERIFY(zones);
    QCOMPARE(windowPlantText(), QStringLiteral("plant=app saveModified=false cbeModified=false"));

    // Calls the method by name through the meta-object system, the same way QML does.
    // invokeMethod() returns false if the method is not callable from there, and that fails the
    // test.
    QVERIFY(QMetaObject::invokeMethod(app(), "dbgTestMakeAll"));
    // Qt keeps override cursors on a stack. Null means that every cursor set during the fill was
    // also taken back.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    const ZDLoop *loop = plant->cpuSystem.cpu(0)->loop(0);
    QVERIFY(loop);
    QCOMPARE(loop->type, int(ZD_LOOP_ZEFA));
    QCOMPARE(int(loop->countPoints(ZD_PROTOCOL_ZEFA, ZD_FAMILY_SENSOR, PointType::PT_IN_OUT)), 99);
    QVERIFY(loop->countPoints(ZD_PROTOCOL_ZEFA, ZD_FAMILY_MODULE, PointType::PT_IN_OUT) > 0);
    QCOMPARE(windowPlantText(), QStringLiteral("plant=app saveModified=true cbeModified=false"));
    const ZDArea *first = plant->areas.area(0);
    QVERIFY(first->sensorCount > 0);
    // The zone's count in the table must equal the plant's own count, formatted to the same width
    // of three places.
    QCOMPARE(zones->data(zones->index(0, 0), ZDAreaModel::areaSensorCount).toString(),
             QStringLiteral("%1").arg(first->sensorCount, 3));
    plant->reset();
    app()->refreshModels();
}

// Units edited in the annunciator and viewer trees reach the plant; only annunciators refresh the
// tree's error marks.
void TstZDQkApp::unitEditsReachThePlant_data()
{
    // The second column is the number of refreshes of the tree's error marks for each edit. The
    // test makes two edits, so it expects twice that number.
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("errorRefreshes");
    QTest::newRow("annunciators") << QStringLiteral("theAnnunciatorsMdl") << 1;
    QTest::newRow("viewers") << QStringLiteral("theViewersMdl") << 0;
}

void TstZDQkApp::unitEditsReachThePlant()
{
    QFETCH(QString, model);
    QFETCH(int, errorRefreshes);
    app()->ensurePlant();
    Plant *plant = app()->plant();
    plant->reset();
    app()->refreshModels();
    auto *units = qobject_cast<ZDAnnunciatorsModel *>(published(qPrintable(model)));
    auto *tree = qobject_cast<ZDPlantModel *>(published("elementTreeViewModel"));
    QVERIFY(units && tree);
    QSignalSpy refreshes(tree, &ZDPlantModel::updateErrorsFlag);
    // Both trees use the same model class, so the published name alone decides which of the CPU's
    // two lists must change.
    const bool viewers = model == QLatin1String("theViewersMdl");
    ZDAnnunciatorsSystem set(1);
    ZDAnnunciator unit;
    unit.description = QStringLiteral("Lobby");
    set.insert(2, unit);
    // The model's signal is sent directly, in place of an edit in the tree. This tests the
    // connection to the plant and not the editing itself.
    emit units->devicesChanged(set);
    const CPUDevice *first = plant->cpuSystem.cpu(0);
    // Bound as a reference to the CPU's own list, so the same variable shows the unit after the
    // insertion and its absence after the removal.
    const ZDAnnunciatorsSystem &held = viewers ? first->viewers() : first->annunciators();
    QVERIFY(held.unit(2));
    QCOMPARE(held.unit(2)->description, QStringLiteral("Lobby"));
    emit units->devicesRemove(set);
    QVERIFY(!held.unit(2));
    QCOMPARE(refreshes.count(), 2 * errorRefreshes);
}

// The CBE editor checks its operands against the program's plant and preset.
void TstZDQkApp::cbeEditorSeesThePlant()
{
    app()->ensurePlant();
    Plant *plant = app()->plant();
    plant->reset();
    // The editor reaches the plant only through this interface. The counts read through it are
    // compared with the plant's own, which shows that it looks at the same plant.
    const ZDQ7::CBEPlantAccess *seen = ZDQ7::openPlant();
    QVERIFY(seen);
    QCOMPARE(seen->groupCount(), plant->groups.count());
    QCOMPARE(seen->directGroupsCount(), plant->groups.directGroupsCount());
    QCOMPARE(seen->maxAreasCount(), plant->getMaxAreasCount());
    // A free place and a place out of range are different answers. Index 0 on the empty loop gives
    // a point marked as not valid, while index 5000 further down gives no point at all.
    QVERIFY(!seen->getPoint(0, 0, 0, ZD_FAMILY_SENSOR)->valid);
    // The number 1 given here is the place that the editor reads as index 0.
    testutil::putPoint(*plant, 0, 0, ZD_FAMILY_SENSOR, 1, testutil::detectorType(ZD_PROTOCOL_ADV, 20));
    const std::optional<ZDQ7::CBEPlantPoint> point = seen->getPoint(0, 0, 0, ZD_FAMILY_SENSOR);
    QVERIFY(point && point->valid);
    QCOMPARE(point->family, int(ZD_FAMILY_SENSOR));
    QCOMPARE(point->protocol, int(ZD_PROTOCOL_ADV));
    QVERIFY(!seen->getPoint(0, 0, 5000, ZD_FAMILY_SENSOR));
    const ZDQ7::CBEBrandAccess *brand = ZDQ7::brandAccess();
    QVERIFY(brand);
    QCOMPARE(brand->sirenMaxVolume(), Configuration::instance()->sirenMaxVolume());
    // Takes the test detector away again for the slots that follow.
    plant->reset();
}

// The file part appears with a file name; the description only inside it. A description change
// retitles the window by itself.
void TstZDQkApp::titleStates_data()
{
    // The rows without a file name all expect the bare program title: neither the description nor
    // the star may appear without a file to attach them to.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("title");
    QTest::newRow("no file") << QString() << QString() << false << QString::fromLatin1(kTitle);
    QTest::newRow("description without file") << QString() << QStringLiteral("Site A") << false
                                              << QString::fromLatin1(kTitle);
    QTest::newRow("modified without file") << QString() << QStringLiteral("Site A") << true
                                           << QString::fromLatin1(kTitle);
    QTest::newRow("file") << QStringLiteral("/plants/site a.vtd") << QString() << false
                          << QStringLiteral("/plants/site a.vtd - ") + QLatin1String(kTitle);
    QTest::newRow("file and description")
        << QStringLiteral("/plants/site a.vtd") << QStringLiteral("Site A: north wing") << false
        << QStringLiteral("/plants/site a.vtd: Site A: north wing - ") + QLatin1String(kTitle);
    QTest::newRow("unsaved file") << QStringLiteral("/plants/site a.vtd") << QString() << true
                                  << QStringLiteral("*/plants/site a.vtd - ") + QLatin1String(kTitle);
    QTest::newRow("unsaved file and description")
        << QStringLiteral("/plants/site a.vtd") << QStringLiteral("Site A") << true
        << QStringLiteral("*/plants/site a.vtd: Site A - ") + QLatin1String(kTitle);
}

void TstZDQkApp::titleStates()
{
    QFETCH(QString, fileName);
    QFETCH(QString, description);
    QFETCH(bool, modified);
    QFETCH(QString, title);
    QVERIFY(app()->rootWindow());
    app()->ensurePlant();
    // Each row starts with an empty description and no modified marks, whatever the row before
    // left behind.
    app()->plant()->setDescription(QString());
    app()->plant()->clearModified(~0u);
    QSignalSpy spy(app(), &ZDQkApp::fileNameChanged);
    app()->setPlantFileName(fileName);
    // The signal is sent for every call, even if the name stays the same. The first three rows all
    // set an empty name, and each of them still expects one signal.
    QCOMPARE(spy.count(), 1);

    QSignalSpy descriptions(app()->plant(), &Plant::descriptionChanged);
    app()->plant()->setDescription(description);
    // Setting the description to the value it already has sends nothing, so a row with an empty
    // description expects no signal.
    QCOMPARE(descriptions.count(), description.isEmpty() ? 0 : 1);
    // The mask alone retitles the window: a change marks it, clearing it (a save) takes the mark away.
    app()->plant()->clearModified(~0u);
    // The description set above has itself marked the plant, which is why the mask is cleared
    // first. The star then depends on this row's flag alone.
    if (modified)
        app()->plant()->setModified(Plant::MOD_AREAS);
    QCOMPARE(app()->buildWindowTitle(), title);
    QCOMPARE(app()->rootWindow()->title(), title);
    app()->plant()->clearModified(~0u);
    // After the clearing, the title must equal the expected one without its leading star. For rows
    // that had no star the pattern matches nothing and the title stays as it was.
    QCOMPARE(app()->rootWindow()->title(), QString(title).remove(QRegularExpression(QStringLiteral("^\\*"))));
    app()->plant()->setDescription(QString());
}

// A plant still called by the default name takes the new language's default name; a saved one
// keeps its name. The test translation beside the program renames the default.
void TstZDQkApp::languageSwitch_data()
{
    QTest::addColumn<bool>("defaultName");
    QTest::newRow("default name follows") << true;
    QTest::newRow("saved name stays") << false;
}

void TstZDQkApp::languageSwitch()
{
    QFETCH(bool, defaultName);
    // Both rows start in English, so each one has to lead the language back at its end.
    QCOMPARE(app()->defaultFileName(), QStringLiteral("New System File"));
    const QString saved = QStringLiteral("/plants/saved.vtd");
    // A saved plant: the title shows no unsaved mark.
    if (app()->plant())
        app()->plant()->clearModified(~0u);
    app()->setPlantFileName(defaultName ? app()->defaultFileName() : saved);

    QSignalSpy languages(app(), &ZDQkApp::applicationLanguageChanged);
    QSignalSpy names(app(), &ZDQkApp::fileNameChanged);
    // The translation is chosen by its file name, and the part after the underscore becomes the
    // language code that is checked below.
    app()->onSelectLanguage(QStringLiteral("zdq7_it.qm"));
    QCOMPARE(languages.count(), 1);
    QCOMPARE(ZDParametersReference::GetActualLanguage(), QStringLiteral("it"));
    QCOMPARE(app()->defaultFileName(), QStringLiteral("Nuovo file di sistema"));
    QCOMPARE(app()->getApplicationVersionLabel(), QStringLiteral("Versione ") + QLatin1String(kVersion));
    const QString expected = defaultName ? QStringLiteral("Nuovo file di sistema") : saved;
    QCOMPARE(app()->plantFileName(), expected);
    // The default name is set anew in the new language and sends one signal. A saved name is not
    // touched, so nothing is sent.
    QCOMPARE(names.count(), defaultName ? 1 : 0);
    QCOMPARE(app()->rootWindow()->title(), expected + QStringLiteral(" - ") + QLatin1String(kTitle));

    // Back to English; a built-in file stores its code.
    app()->onSelectLanguage(QStringLiteral("zdq7_pt.qm"));
    QCOMPARE(ZDParametersReference::GetActualLanguage(), QStringLiteral("pt"));
    app()->onSelectLanguage(QStringLiteral("zdq7_en.qm"));
    QCOMPARE(ZDParametersReference::GetActualLanguage(), QStringLiteral("en"));
    QCOMPARE(app()->defaultFileName(), QStringLiteral("New System File"));
    // With the default name, the plant has been renamed three times by now: into Italian,
    // Portuguese and English again. This works only if every switch recognizes the default name of
    // the language before it.
    QCOMPARE(app()->plantFileName(), defaultName ? QStringLiteral("New System File") : saved);
}

void TstZDQkApp::unknownLanguageKeepsTranslation()
{
    // A refused language must leave three things alone: no signal is sent, the stored language
    // stays "en", and the texts are still English.
    QSignalSpy languages(app(), &ZDQkApp::applicationLanguageChanged);
    // This does more than hide the warning. Qt Test fails the slot if no message matching the
    // pattern arrives, so the warning itself is required.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("zdq7_xx\\.qm could not be loaded")));
    app()->onSelectLanguage(QStringLiteral("zdq7_xx.qm"));
    QCOMPARE(languages.count(), 0);
    QCOMPARE(ZDParametersReference::GetActualLanguage(), QStringLiteral("en"));
    QCOMPARE(qtTrId("NEW_PLANT_FILE"), QStringLiteral("New System File"));
}

// Arabic and Hebrew are written from right to left: the window mirrors (the tool bar starts at the
// right edge) and every menu opens on a click, and back in English it is as it was.
void TstZDQkApp::rightToLeftLanguagesMirrorWindow_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("mirrored");
    QTest::newRow("Arabic") << "zdq7_ar.qm" << true;
    QTest::newRow("Hebrew") << "zdq7_iw.qm" << true;
    QTest::newRow("Portuguese") << "zdq7_pt.qm" << false;
}

void TstZDQkApp::rightToLeftLanguagesMirrorWindow()
{
    QFETCH(QString, file);
    QFETCH(bool, mirrored);
    QQuickWindow *window = app()->rootWindow();
    QQuickItem *open = findItem(window->contentItem(), QStringLiteral("openButton"));
    QVERIFY(open);
    // Maps the middle of the button into window coordinates and compares it with half the window's
    // width. In a window 1000 wide, a middle at 30 is "left" and one at 970 is "right".
    const auto side = [&] {
        const qreal middle = open->mapToScene(QPointF(open->width() / 2, 0)).x();
        return QString::fromLatin1(middle > window->width() / 2 ? "right" : "left");
    };
    // Joins three independent signs: Qt's layout direction, the window's own flag and the place
    // where the button really is. The lambda reads them anew at each call, so that QTRY_COMPARE
    // can repeat it.
    const auto direction = [&] {
        return QStringLiteral("%1 %2 %3")
            .arg(QGuiApplication::layoutDirection() == Qt::RightToLeft ? "rtl" : "ltr")
            .arg(window->property("rightToLeft").toBool() ? "mirrored" : "plain")
            .arg(side());
    };
    QCOMPARE(direction(), QStringLiteral("ltr plain left"));

    app()->onSelectLanguage(file);
    // A failed case leaves English behind it for the next.
    auto english = qScopeGuard([] { app()->onSelectLanguage(QStringLiteral("zdq7_en.qm")); });
    QCoreApplication::processEvents();
    // Tried repeatedly, because items take their new places only when the layout has been worked
    // out again, which may come later than the language switch.
    QTRY_COMPARE(direction(), mirrored ? QStringLiteral("rtl mirrored right") : QStringLiteral("ltr plain left"));
    // The report must show at least five opened menus and none that stayed shut or empty. Without
    // the minimum, a report listing no menus at all would pass.
    const QString opened = testutil::openEveryMenu(window);
    QVERIFY2(opened.count(QStringLiteral(": shown")) >= 5 && !opened.contains(QStringLiteral("not shown"))
                 && !opened.contains(QStringLiteral("no entry")),
             qPrintable(opened));

    // The guard is for early returns only. It is switched off here because the switch back to
    // English is now made, and checked, by the test itself.
    english.dismiss();
    app()->onSelectLanguage(QStringLiteral("zdq7_en.qm"));
    QCoreApplication::processEvents();
    QTRY_COMPARE(direction(), QStringLiteral("ltr plain left"));
}

void TstZDQkApp::mousePosition_data()
{
    // The last column is the position the application must hold afterwards. For events it has to
    // ignore, this is the 7, 8 of the move sent first.
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("toItem");
    QTest::addColumn<QPoint>("kept");
    QTest::newRow("move") << QPointF(123, 45) << int(QEvent::MouseMove) << false << QPoint(123, 45);
    // Each coordinate is rounded to the nearest whole pixel: 10.5 goes up to 11 and 20.49 down to
    // 20.
    QTest::newRow("rounded") << QPointF(10.5, 20.49) << int(QEvent::MouseMove) << false << QPoint(11, 20);
    // Left of or above the window the position is negative: -3.6 becomes -4, not -3 as cutting off
    // would give, and -0.4 becomes 0.
    QTest::newRow("negative") << QPointF(-3.6, -0.4) << int(QEvent::MouseMove) << false << QPoint(-4, 0);
    QTest::newRow("press ignored") << QPointF(300, 300) << int(QEvent::MouseButtonPress) << false << QPoint(7, 8);
    // An item's copy of the move is in the item's coordinates: the tool tip would land at the
    // window's corner.
    QTest::newRow("item's move ignored") << QPointF(3, 4) << int(QEvent::MouseMove) << true << QPoint(7, 8);
}

void TstZDQkApp::mousePosition()
{
    QFETCH(QPointF, pos);
    QFETCH(int, type);
    QFETCH(bool, toItem);
    QFETCH(QPoint, kept);
    QQuickWindow *window = app()->rootWindow();
    QVERIFY(window);
    // Brings the application to a known position before each row. Otherwise an ignored event could
    // not be told from one that happens to repeat the last position.
    QMouseEvent start(QEvent::MouseMove, QPointF(7, 8), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &start);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // The item's copy keeps the window position of the move before.
    QMouseEvent event = toItem ? QMouseEvent(QEvent::Type(type), pos, QPointF(7, 8), QPointF(7, 8), button, button,
                                             Qt::NoModifier)
                               : QMouseEvent(QEvent::Type(type), pos, button, button, Qt::NoModifier);
    // sendEvent() delivers at once, without the event queue, so the position can be read directly
    // afterwards.
    if (toItem)
        QCoreApplication::sendEvent(window->contentItem(), &event);
    else
        QCoreApplication::sendEvent(window, &event);
    QCOMPARE(QPoint(app()->getMouseXPosition(), app()->getMouseYPosition()), kept);
}

void TstZDQkApp::geometrySavedOnQuit()
{
    // An unmodified plant: quitting asks nothing.
    if (app()->plant())
        app()->plant()->clearModified(~0u);
    // Changing the size only updates the values in memory and marks them as dirty. Writing them is
    // left to the quit request.
    app()->setWndWidth(1000);
    app()->setWndHeight(700);
    QCOMPARE(app()->getWndWidth(), 1000);
    QCOMPARE(app()->getWndHeight(), 700);
    QVERIFY(app()->geometry().dirty);
    // True means that the program may quit. The same call has written the geometry, so the dirty
    // mark is gone afterwards.
    QVERIFY(app()->onQuitRequest());
    QVERIFY(!app()->geometry().dirty);
    // Opens the settings anew, so the values come from what was stored and not from the
    // application's memory.
    const auto settings = ZDParameters::openSettings();
    QCOMPARE(settings->value(QStringLiteral("mainWnd/width")).toInt(), 1000);
    QCOMPARE(settings->value(QStringLiteral("mainWnd/height")).toInt(), 700);
    QCOMPARE(settings->value(QStringLiteral("mainWnd/maximized")).toBool(), false);

    // A change of the maximized state alone must also be stored at the next quit request.
    app()->setWndMaximized(true);
    QVERIFY(app()->isWndMaximized());
    QVERIFY(app()->onQuitRequest());
    QCOMPARE(ZDParameters::openSettings()->value(QStringLiteral("mainWnd/maximized")).toBool(), true);
    app()->setWndMaximized(false);
    QVERIFY(!app()->isWndMaximized());
}

void TstZDQkApp::dragCheck_data()
{
    const QString plant = Configuration::instance()->getFileExtension(); // ".vtd"
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("plant file") << QStringLiteral("file:///plants/a") + plant << true;
    QTest::newRow("plant file upper case") << QStringLiteral("file:///plants/a") + plant.toUpper() << true;
    QTest::newRow("bin upper case") << QStringLiteral("file:///plants/CFG_IN.BIN") << true;
    QTest::newRow("txt mixed case") << QStringLiteral("file:///plants/old.TxT") << true;
    // The address is percent-encoded, and %20 in a folder name must not disturb the reading of the
    // suffix.
    QTest::newRow("blank in path") << QStringLiteral("file:///my%20plants/old.txt") << true;
    QTest::newRow("mnt off the loop page") << QStringLiteral("file:///plants/loop.MNT") << false;
    QTest::newRow("csv") << QStringLiteral("file:///plants/loop.csv") << false;
    // The name "bin" without a dot is a plain file name and not a suffix.
    QTest::newRow("no suffix") << QStringLiteral("file:///plants/bin") << false;
    // Only the last part of the path counts. The ".bin" belongs to the folder, and the file
    // "readme" has no suffix.
    QTest::newRow("suffix only in folder") << QStringLiteral("file:///plants.bin/readme") << false;
}

void TstZDQkApp::dragCheck()
{
    QFETCH(QString, url);
    QFETCH(bool, valid);
    QCOMPARE(app()->isDragValid(url), valid);
}

void TstZDQkApp::contextProperty()
{
    QQmlContext *context = app()->engine()->rootContext();
    // The application publishes itself, which is how pages call its methods as theApp.
    QCOMPARE(context->contextProperty(QStringLiteral("theApp")).value<QObject *>(), app());
    QVERIFY(context->contextProperty(QStringLiteral("theParameters")).value<QObject *>());
    QCOMPARE(context->contextProperty(QStringLiteral("isQt57")), QVariant(false));
    QCOMPARE(context->contextProperty(QStringLiteral("debugMode")), QVariant(false));

    // A local object, so two things matter: the QML engine must not own it, and the name is set to
    // null again before the object goes out of scope.
    QObject object;
    app()->setContextProperty(QStringLiteral("probe"), &object);
    QCOMPARE(context->contextProperty(QStringLiteral("probe")).value<QObject *>(), &object);
    QCOMPARE(QQmlEngine::objectOwnership(&object), QQmlEngine::CppOwnership);
    app()->setContextProperty(QStringLiteral("probe"), nullptr);
    QCOMPARE(context->contextProperty(QStringLiteral("probe")).value<QObject *>(), nullptr);

    QObject handed;
    // Starts from the opposite ownership, so the check shows that setCppOwnership() really
    // overrides a setting made earlier and does not just meet Qt's default.
    QQmlEngine::setObjectOwnership(&handed, QQmlEngine::JavaScriptOwnership);
    setCppOwnership(&handed);
    QCOMPARE(QQmlEngine::objectOwnership(&handed), QQmlEngine::CppOwnership);
}

// The window exists, so a second start cannot create one: logged, log closed, code 1 (not 0).
void TstZDQkApp::secondRunFailsWithCode()
{
    // The last log lines are written during the failed start, so the program's handler has to be
    // installed before run() is called.
    ProgramLog programLog;
    QCOMPARE(app()->run(), 1);
    const QByteArray log = readLog();
    QVERIFY(log.contains("]Filed to create GUI components.\n"));
    // The closing line is 87 stars, and nothing may follow it. This shows that the log was ended
    // properly on the failing path too.
    QVERIFY(log.endsWith(QByteArray("Info: ") + QByteArray(87, '*') + '\n'));
    QVERIFY(log.contains("APPLICATION END: \"VTJ1-02\" \t******************\n"));
}

// Written out instead of using QTEST_MAIN, because the application has to be a ZDQkApp started
// with a fixed command line. The test's own options in argc and argv go only to qExec() and are
// never seen by the application.
int main(int argc, char **argv)
{
    std::vector<char *> appArgv = {argv[0]};
    // Qt wants char pointers that are not const. It moves the pointers in the array when it
    // removes its options, so the array has to be a writable one of our own.
    for (const char *a : kAppArguments)
        appArgv.push_back(const_cast<char *>(a));
    appArgv.push_back(nullptr);
    // The closing null does not count: program name, seven arguments and the null make nine
    // entries, so the count is 8. Qt keeps a reference to this variable and lowers it as options
    // are removed, so it must live as long as the application.
    int appArgc = int(appArgv.size()) - 1;
    // A first start in the C locale, whatever the environment.
    qputenv("LC_ALL", "C.UTF-8");
    // Built after the locale is set, since the language is chosen during construction, and before
    // the test object, whose first slots already check names, log and arguments.
    ZDQkApp application(appArgc, appArgv.data());
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TstZDQkApp tc;
    // Tells Qt Test where this source file lies, which QTEST_MAIN would otherwise do. It is used
    // to find test data.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_zdqkapp.moc"
