// The compile command on the application object: the questions, the files it writes (the bytes the
// library writes from the same plant), the failures it reports, and the window kept painting but
// closed to input, commands and closing while the worker runs.
#include <QtTest>

#include <QKeyEvent>
#include <QQuickWindow>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>

#include "KRData/KRConf.h"
#include "compiledfolder.h"
#include "formulasinerror.h"
#include "plant.h"
#include "pointtype.h"
#include "scriptedfiledialogs.h"
#include "scriptedprompt.h"
#include "testutil.h"
#include "zdparametersreference.h"
#include "zdqkapp.h"

using testutil::ScriptedFileDialogs;
using testutil::ScriptedPrompt;

namespace {

const char *const kCfg = testutil::kCompiledCfg;
const char *const kMap = testutil::kCompiledMap;
const QByteArray &kOldBytes = testutil::kOldFileBytes;
using testutil::LibraryOutput;
using testutil::folderText;

ZDQkApp *app()
{
    return ZDQkApp::instance();
}

// Asked from the application on every call, so a test holds no plant pointer of its own while a
// command runs.
Plant *plant()
{
    return app()->plant();
}

QByteArray fileBytes(const QString &path)
{
    return testutil::compiledFileBytes(path);
}

// What the library makes of the plant as it stands at the call. Tests that compare take it after
// their last change to the plant; taken earlier, a "new" file would be measured against another
// plant.
LibraryOutput libraryOutput()
{
    return testutil::libraryOutput(*plant());
}

const QString kTitle = QStringLiteral("Creation .BIN file Panel Configuration");

// Adds the question mark itself, so callers pass the text without one. The fields are kind, title,
// text, second text and buttons: "File existing. Do you want to overwrite it" becomes "Question|",
// the title, "|File existing. Do you want to overwrite it?||Yes,No", the second text being empty.
// The closing question fills that field, and so it is written out where it is needed.
QString question(const QString &text)
{
    return QStringLiteral("Question|") + kTitle + QLatin1Char('|') + text + QStringLiteral("?||Yes,No");
}

} // namespace

// The tests share one application and one window; init() puts a fresh plant in place before each
// row. The boxes and file dialogs are answered from lists given beforehand, in the order the
// command asks, and each test compares the record of what was asked with the files left in a
// temporary folder.
class TstCompile : public QObject
{
    Q_OBJECT

public:
    // The compile under the file size limit, in a child: folder, limit. Answers the boxes and the
    // critical messages.
    static QByteArray compileJob(const QStringList &args);

private slots:
    void initTestCase();
    void init();
    void compile_data();
    void compile();
    void configurationFileHeader();
    void unassignedDevicesAskFirst_data();
    void unassignedDevicesAskFirst();
    void formulasWrittenEmptyAskFirst_data();
    void formulasWrittenEmptyAskFirst();
    void windowClosedToInputWhileCompiling();
    void writeFailureKeepsOldFiles_data();
    void writeFailureKeepsOldFiles();
};

// The exit is queued before run(), so the event loop returns 0 as soon as it handles the timer.
// The window that run() set up stays, and the tests then drive it without the program's own loop.
void TstCompile::initTestCase()
{
    QTimer::singleShot(0, [] { app()->exit(0); });
    QCOMPARE(app()->run(), 0);
    QVERIFY(app()->rootWindow());
    app()->ensurePlant();
}

void TstCompile::init()
{
    plant()->newPlant();
    plant()->setDescription(QStringLiteral("Compiled"));
    // With the SIB off a compile writes the image alone; a test that needs the map turns it on
    // after this.
    plant()->disableSIB(0);
    // All bits are cleared last, since the lines above edit the plant; a test can then compare the
    // modification state with exactly what it set itself.
    plant()->clearModified(~0u);
}

void TstCompile::compile_data()
{
    QTest::addColumn<bool>("sib");
    QTest::addColumn<QString>("present"); // what the folder holds before: "" nothing, "old" files, "folders"
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("urlOpens");
    QTest::addColumn<QString>("files");
    QTest::addColumn<QStringList>("boxes"); // %1 is the folder
    QTest::addColumn<bool>("urlAsked");

    // The closing question names the folder and the files written there.
    const QString open = QStringLiteral("Question|") + kTitle
        + QStringLiteral("|Written in the folder %1:\nCFG_IN.BIN|Do you want to open the folder?|Yes,No");
    const QString openBoth = QStringLiteral("Question|") + kTitle
        + QStringLiteral("|Written in the folder %1:\nCFG_IN.BIN\nModbusMap.csv|Do you want to open the folder?|Yes,No");
    const QString overwrite = question(QStringLiteral("File existing. Do you want to overwrite it"));
    const QList<int> no{PromptRequest::No};
    const QList<int> yes{PromptRequest::Yes};
    QTest::newRow("SIB off: the image only")
        << false << "" << true << no << false << "CFG_IN.BIN=new" << QStringList{open} << false;
    QTest::newRow("SIB on: image and map")
        << true << "" << true << no << false << "CFG_IN.BIN=new ModbusMap.csv=new" << QStringList{openBoth} << false;
    // An empty path stands for a dialog cancelled: the command ends before its first box, so the
    // No in the list is not used.
    QTest::newRow("no folder chosen") << true << "" << false << no << false << "" << QStringList() << false;
    // One question covers both existing files, and a No to it ends the command with neither
    // touched.
    QTest::newRow("existing image kept")
        << true << "old" << true << no << false << "CFG_IN.BIN=old ModbusMap.csv=old" << QStringList{overwrite} << false;
    // The answers are used in order: Yes to overwriting, then No to opening the folder.
    QTest::newRow("existing image replaced")
        << true << "old" << true << QList<int>{PromptRequest::Yes, PromptRequest::No} << false
        << "CFG_IN.BIN=new ModbusMap.csv=new" << QStringList{overwrite, openBoth} << false;
    QTest::newRow("folder shown") << false << "" << true << yes << true << "CFG_IN.BIN=new" << QStringList{open} << true;
    // The Yes leads to an attempt to open the folder, which the scripted dialogs report as failed;
    // the Ok then closes the warning. The attempt itself still counts as asked.
    QTest::newRow("folder not shown")
        << false << "" << true << QList<int>{PromptRequest::Yes, PromptRequest::Ok} << false << "CFG_IN.BIN=new"
        << QStringList{open, "Warning|" + kTitle + "|Unabe to open the folder||Ok|default Ok"} << true;
    // Both outputs are made before either is put in place; the map goes first.
    QTest::newRow("image not writable")
        << true << "folders" << true << QList<int>{PromptRequest::Yes, PromptRequest::Ok} << false
        << "CFG_IN.BIN=folder ModbusMap.csv=folder"
        << QStringList{overwrite, "Critical||File writing error %1/ModbusMap.csv|%1/ModbusMap.csv: cannot be written: it is a "
                                  "folder|Ok|default Ok"}
        << false;
    // With the SIB off no map is put in place, so the first obstacle is the image's own path and
    // the message names that. The folder under the map's name is not reported, but it still counts
    // for the overwrite question and in the listing.
    QTest::newRow("image not writable, no map")
        << false << "folders" << true << QList<int>{PromptRequest::Yes, PromptRequest::Ok} << false
        << "CFG_IN.BIN=folder ModbusMap.csv=folder"
        << QStringList{overwrite, "Critical||File writing error %1/CFG_IN.BIN|%1/CFG_IN.BIN: cannot be written: it is a "
                                  "folder|Ok|default Ok"}
        << false;
}

void TstCompile::compile()
{
    QFETCH(bool, sib);
    QFETCH(QString, present);
    QFETCH(bool, chosen);
    QFETCH(QList<int>, answers);
    QFETCH(bool, urlOpens);
    QFETCH(QString, files);
    QFETCH(QStringList, boxes);
    QFETCH(bool, urlAsked);
    if (sib)
        plant()->enableSIB(0);
    // Cleared again because enableSIB() may leave its own mark. With only MOD_AREAS set, the
    // comparison after the command shows both a mark wiped and a mark added.
    plant()->clearModified(~0u);
    plant()->setModified(Plant::MOD_AREAS);
    QTemporaryDir dir;
    for (const char *name : {kCfg, kMap}) {
        const QString path = dir.filePath(QLatin1String(name));
        if (present == QLatin1String("folders")) {
            // A folder under the output's own name cannot be replaced by a file, which gives a
            // write failure that does not depend on the rights of the user running the test.
            QVERIFY(QDir().mkdir(path));
        } else if (present == QLatin1String("old")) {
            // The file is closed when f goes out of scope, so the bytes are on disk before the
            // command looks at the folder.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kOldBytes);
        }
    }

    ScriptedPrompt prompt(answers);
    ScriptedFileDialogs dialogs({chosen ? dir.path() : QString()});
    dialogs.urlOpens = urlOpens;
    // Called by name on the window, so the connection from the window to the command is tested
    // too. The call runs in this thread, and everything checked below is already settled when it
    // returns.
    QVERIFY(QMetaObject::invokeMethod(app()->rootWindow(), "compileBtnClicked"));

    QCOMPARE(dialogs.asked.value(0),
             "folder|Select a folder to save the files|" + ZDParametersReference().getLastFilePath());
    QCOMPARE(dialogs.asked.contains("url|" + QUrl::fromLocalFile(dir.path()).toString()), urlAsked);
    // The temporary folder is known only here. Each %1 in a box is filled, and the write failure
    // boxes hold it twice.
    for (QString &b : boxes)
        b.replace(QStringLiteral("%1"), dir.path());
    QCOMPARE(prompt.asked, boxes);
    // The command leaves the plant as it was.
    QCOMPARE(plant()->getModificationStat(), uint(Plant::MOD_AREAS));
    QVERIFY(!app()->isCompiling());
    const LibraryOutput expected = libraryOutput();
    // Were an expected output empty, an empty file in the folder could pass as new.
    QVERIFY(!expected.cfg.isEmpty() && !expected.map.isEmpty());
    QCOMPARE(folderText(dir.path(), expected), files);
}

// The start of the file compiled, written out by hand: v3 magic, record version 0x2602, 198
// records, the panel model code of the image.
void TstCompile::configurationFileHeader()
{
    QTemporaryDir dir;
    ScriptedPrompt prompt({PromptRequest::No});
    ScriptedFileDialogs dialogs({dir.path()});
    app()->onCompileBtnClicked();
    const QByteArray bytes = fileBytes(dir.filePath(QLatin1String(kCfg)));
    // The length is given because the header is raw bytes, not text. The version 0x2602 stands low
    // byte first as 02 26, and C6 is the 198 records, in one byte.
    QByteArray header("\x4F\x2A\x4B\x28\x02\x26\xC6", 7);
    // Read after the compile, when the shared image holds the plant just compiled.
    header += char(KRConf::instance()->model());
    QCOMPARE(bytes.left(8).toHex(' '), header.toHex(' '));
}

// A device without a zone: the question comes before the folder dialog; No ends the command.
void TstCompile::unassignedDevicesAskFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("folderAsked");
    QTest::newRow("no") << int(PromptRequest::No) << false;
    // A box closed without pressing a button counts as No.
    QTest::newRow("closed") << int(PromptClosed) << false;
    QTest::newRow("yes") << int(PromptRequest::Yes) << true;
}

void TstCompile::unassignedDevicesAskFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, folderAsked);
    ZDGenericPoint *point = plant()->getPoint(0, 0, 1, 1);
    QVERIFY(point);
    // The point gets a type but no zone, which is the state the question is about; the two checks
    // below make sure of it before the command runs.
    point->setPointType(PointType(plant()->getCPULoopType(0, 0), 1, seriesOf(20), 20, 1, 1));
    QVERIFY(point->isValid());
    QVERIFY(!plant()->cpuSystem.areAreasAssigned());

    ScriptedPrompt prompt({answer});
    ScriptedFileDialogs dialogs;
    app()->onCompileBtnClicked();
    QCOMPARE(prompt.asked.value(0),
             question(QStringLiteral("There are devices not assigned to a zone.\nDo you want to proceed")));
    QCOMPARE(dialogs.asked.size(), folderAsked ? 1 : 0);
}

// A formula the checks refuse: once the plant is in the image, before anything is written, the
// compile names its owner and asks; No leaves both old files as they were, Yes writes the
// formula empty as before. A plant without one asks nothing.
void TstCompile::formulasWrittenEmptyAskFirst_data()
{
    // Each formula in error gives two rows, one for each answer. In the two rows with a good
    // formula the answer is not used, as that question does not come up.
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    for (const testutil::FormulaInError &c : testutil::formulasInError()) {
        QTest::addRow("%s, no", c.row) << c.owner << c.formula << int(PromptRequest::No) << true;
        QTest::addRow("%s, yes", c.row) << c.owner << c.formula << int(PromptRequest::Yes) << true;
    }
    QTest::newRow("fine group formula") << "group" << "OR(Z1 Z2)" << int(PromptRequest::No) << false;
    QTest::newRow("fine point formula") << "channel" << "OR(Z1 Z2)" << int(PromptRequest::No) << false;
}

void TstCompile::formulasWrittenEmptyAskFirst()
{
    QFETCH(QString, owner);
    QFETCH(QString, formula);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    plant()->enableSIB(0);
    const QString name = testutil::putFormula(*plant(), owner, formula);
    // A device without a zone would bring up its own question first and shift every scripted
    // answer by one.
    QVERIFY(plant()->cpuSystem.areAreasAssigned());
    plant()->clearModified(~0u);
    QTemporaryDir dir;
    QVERIFY(testutil::putOldOutputs(dir.path()));

    const QString overwrite = question(QStringLiteral("File existing. Do you want to overwrite it"));
    const QString named = question("Formulas with errors are written empty and the panel will not run them: " + name
                                   + ".\nDo you want to proceed");
    const QString open = QStringLiteral("Question|") + kTitle + QStringLiteral("|Written in the folder ") + dir.path()
        + QStringLiteral(":\nCFG_IN.BIN\nModbusMap.csv|Do you want to open the folder?|Yes,No");
    // Overwrite, then the formula question where it is expected, then the folder question. When
    // the formula question gets No, the last answer is left over, because the command ends there.
    ScriptedPrompt prompt(asked ? QList<int>{PromptRequest::Yes, answer, PromptRequest::No}
                                : QList<int>{PromptRequest::Yes, PromptRequest::No});
    ScriptedFileDialogs dialogs({dir.path()});
    app()->onCompileBtnClicked();

    const bool written = !asked || answer == PromptRequest::Yes;
    QStringList boxes{overwrite};
    if (asked)
        boxes << named;
    if (written)
        boxes << open;
    QCOMPARE(prompt.asked, boxes);
    QCOMPARE(plant()->getModificationStat(), 0u);
    const LibraryOutput expected = libraryOutput();
    QCOMPARE(folderText(dir.path(), expected),
             written ? QStringLiteral("CFG_IN.BIN=new ModbusMap.csv=new") : QStringLiteral("CFG_IN.BIN=old ModbusMap.csv=old"));
    if (!written)
        return;
    // The written image is read back into a separate plant, so the formula compared comes from the
    // file and not from the plant compiled: empty for one refused, unchanged for a good one.
    Plant reader;
    QCOMPARE(reader.loadFromFile(dir.filePath(QLatin1String(kCfg)), false), APP_ERR_NONE);
    QCOMPARE(reader.copyFrom(), APP_ERR_NONE);
    QCOMPARE(testutil::formulaOf(reader, owner), asked ? QString() : formula);
}

// While the worker runs (held back here behind a task that occupies the pool), timers go on, input
// does not reach the window, commands do nothing and the window may not close.
void TstCompile::windowClosedToInputWhileCompiling()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    // With one thread, taken by the task below, the compile's worker has to wait in the queue
    // until the semaphore is released.
    pool->setMaxThreadCount(1);
    auto restore = qScopeGuard([&] { pool->setMaxThreadCount(threads); });
    QSemaphore hold;
    QSemaphore started;
    pool->start([&] {
        started.release();
        hold.acquire();
    });
    // Waits until the task really holds the only thread; otherwise the compile might get it first.
    // From here to the release in the timer no check may return early, since the task uses the two
    // local semaphores and would be left waiting.
    started.acquire();

    QTemporaryDir dir;
    ScriptedPrompt prompt({PromptRequest::No});
    ScriptedFileDialogs dialogs({dir.path()});
    QQuickWindow *window = app()->rootWindow();
    // Counts the key presses that get as far as the window's own filters and lets them pass.
    // Filters on the application, or put on the window later, run before this one, so a key
    // stopped there is not counted.
    struct Seen : QObject {
        int keys = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            keys += e->type() == QEvent::KeyPress;
            return false;
        }
    } seen;
    window->installEventFilter(&seen);
    int ticks = 0;
    // These start at the opposite of what is expected, so the test fails if the timer body never
    // runs.
    bool compiling = false;
    bool quitAllowed = true;
    int boxesDuring = -1;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // Three ticks rather than one show that events go on being handled during the compile, not
        // just once.
        if (++ticks < 3)
            return;
        timer.stop();
        compiling = app()->isCompiling();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier);
        QCoreApplication::sendEvent(window, &key);
        quitAllowed = app()->onQuitRequest();
        window->close();
        app()->onOpenFileMenu(dir.filePath(QStringLiteral("x.bin")));
        // Counted before the release: the compile's closing question comes only after the worker
        // is done, so any box here would come from the quit, close or open tried above.
        boxesDuring = prompt.asked.size();
        // Last in the body, because the worker may finish from here on and the state being tested
        // would be gone.
        hold.release();
    });
    timer.start(10);
    app()->onCompileBtnClicked();
    window->removeEventFilter(&seen);

    QVERIFY(ticks >= 3);
    QVERIFY(compiling);
    QCOMPARE(seen.keys, 0);
    QVERIFY(!quitAllowed);
    QCOMPARE(boxesDuring, 0);
    QVERIFY(window->isVisible());
    QVERIFY(!app()->isCompiling());
    QVERIFY(app()->onQuitRequest());
    QCOMPARE(prompt.asked, QStringList{QStringLiteral("Question|") + kTitle + QStringLiteral("|Written in the folder ")
                                       + dir.path() + QStringLiteral(":\nCFG_IN.BIN|Do you want to open the folder?|Yes,No")});
    QVERIFY(QFile::exists(dir.filePath(QLatin1String(kCfg))));
}

// A real write failure (files may not grow past the limit, as on a full disk): the box names the
// file, and both old files stay byte for byte; nothing is left beside them.
void TstCompile::writeFailureKeepsOldFiles_data()
{
    QTest::addColumn<QString>("limit"); // bytes, or "map-1": one byte short of the map
    QTest::addColumn<QString>("failed");
    // The limit of 1048576 bytes lies above the map's size and below the image's, which the child
    // checks. The map can be written in full, yet its old file must stay too, so neither may be
    // replaced before both are complete.
    QTest::newRow("image fails, map kept") << QString::number(1 << 20) << QString::fromLatin1(kCfg);
    QTest::newRow("map fails at its last byte") << "map-1" << QString::fromLatin1(kMap);
}

void TstCompile::writeFailureKeepsOldFiles()
{
    QFETCH(QString, limit);
    QFETCH(QString, failed);
    QTemporaryDir dir;
    for (const char *name : {kCfg, kMap}) {
        QFile f(dir.filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(kOldBytes), qint64(kOldBytes.size()));
    }

    // The size limit holds for a whole process, so it is set in a child and the tests that follow
    // can still write their files.
    const QByteArray text = testutil::runChildJob(QStringLiteral("compile"), {dir.path(), limit});

    const QString path = dir.filePath(failed);
    // The two boxes come first and the critical messages after them, as the child joins them; this
    // is not the order in which they appeared.
    QCOMPARE(QString::fromUtf8(text),
             QStringList({question(QStringLiteral("File existing. Do you want to overwrite it")),
                          "Critical||File writing error " + path + "|" + path
                              + ": cannot be written: file too large for the disk|Ok|default Ok",
                          "File not written: " + path + ": File too large", "Errore scrittura file: " + path})
                 .join(QLatin1Char('\n')));
    QStringList files;
    // Hidden files are listed too, so that a temporary file left behind would show. The listing is
    // sorted by name, which puts the image before the map.
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        files << name + QLatin1Char('=') + (fileBytes(dir.filePath(name)) == kOldBytes ? "old" : "other");
    QCOMPARE(files.join(QLatin1Char(' ')), QStringLiteral("CFG_IN.BIN=old ModbusMap.csv=old"));
}

// The plant of init() with its SIB on compiled into the folder under the file size limit.
QByteArray TstCompile::compileJob(const QStringList &args)
{
    // The child runs no test slots, so the start and the plant set up there are repeated here.
    QTimer::singleShot(0, [] { app()->exit(0); });
    app()->run();
    app()->ensurePlant();
    plant()->newPlant();
    plant()->setDescription(QStringLiteral("Compiled"));
    plant()->enableSIB(0);
    plant()->clearModified(~0u);
    const LibraryOutput expected = libraryOutput();
    // Checked before the limit is set. The map needs at least two bytes so that one byte less is
    // still a limit above zero. The text returned matches no expected output, so the parent's
    // comparison fails and shows it.
    if (expected.map.size() < 2 || expected.map.size() >= (1 << 20) || expected.cfg.size() <= (1 << 20))
        return "sizes not as the rows need";
    const QString limit = args.value(1);
    if (!testutil::limitFileSize(limit == QLatin1String("map-1") ? rlim_t(expected.map.size() - 1) : limit.toULongLong()))
        return "no limit";
    QStringList &critical = testutil::criticalMessages();
    ScriptedPrompt prompt({PromptRequest::Yes, PromptRequest::Ok});
    ScriptedFileDialogs dialogs({args.value(0)});
    app()->onCompileBtnClicked();
    return (prompt.asked + critical).join(QLatin1Char('\n')).toUtf8();
}

int main(int argc, char **argv)
{
    int appArgc = 1;
    char *appArgv[] = {argv[0], nullptr};
    // The application gets only the program name; the test's own arguments go to QTest. It is
    // built before the child job is looked for, because that job runs a compile on it.
    ZDQkApp application(appArgc, appArgv);
    testutil::runIfChildJob([](const QString &, const QStringList &args) { return TstCompile::compileJob(args); });
    TstCompile tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_compile.moc"
