// The application's file commands over a real plant, with scripted boxes and file dialogs: new,
// open and import from every path, save and save as, the save question, quit, the CSV and PDF
// exports, the recent files, the brand and the plant-type change.
#include <QtTest>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <functional>
#include <vector>

#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "apperrors.h"
#include "configuration.h"
#include "modeltext.h"
#include "plant.h"
#include "zdrecentfilesmodel.h"
#include "scriptedfiledialogs.h"
#include "scriptedprompt.h"
#include "zdparametersreference.h"
#include "zdqkapp.h"
#include "zdquestions.h"

using testutil::ScriptedFileDialogs;
using testutil::ScriptedPrompt;

namespace {

// Resolves to the ZDQkApp that main() builds before any test runs; each helper below goes through
// it.
ZDQkApp *app()
{
    return ZDQkApp::instance();
}

// Asks the application on each call instead of keeping a pointer, so the plant must already exist:
// init() and the two file writers call ensurePlant() before they use it.
Plant *plant()
{
    return app()->plant();
}

// The extension is read from the parameters and is used with its leading dot, since tests build
// names as "site" + ext() and filters as "*" + ext().
QString ext()
{
    return ZDParametersReference().getDefaultFileExtensione();
}

QString lastFolder()
{
    return ZDParametersReference().getLastFilePath();
}

QStringList storedRecentFiles()
{
    return ZDParametersReference::RecentFilesName();
}

// A file that cannot be opened gives an empty array and no test failure, so a missing file and an
// empty one look the same. The "deleted" row of save() reads its removed file this way.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failing check here returns from this helper alone: the test is marked as failed, but its
// caller goes on. The QFile closes on return, so the bytes are on disk before the next step reads
// them.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A plant file at path whose description is description; the open plant becomes a new one.
void writePlantFile(const QString &path, const QString &description)
{
    // Needed first, because plant() is used straight after and the helper may run before any other
    // command has made a plant.
    app()->ensurePlant();
    plant()->newPlant();
    plant()->setDescription(description);
    // Saves through the plant itself and not through a file command, so no dialog, save question
    // or recent-files entry comes from preparing a test file.
    QCOMPARE(plant()->saveToFile(path), APP_ERR_NONE);
    plant()->newPlant();
    plant()->setDescription(QString());
    // A new plant and a changed description both leave bits in the modification mask. With all
    // bits cleared, an openFile() that follows does not start with the save question.
    plant()->clearModified(~0u);
}

// The configuration image of a plant with that description, as the panel file reader takes it.
void writeImageFile(const QString &path, const QString &description)
{
    app()->ensurePlant();
    plant()->newPlant();
    plant()->setDescription(description);
    // The image is exported from the shared KRConf object, so the plant has to be copied there
    // first; exporting earlier would write whatever configuration it held before.
    QVERIFY(plant()->copyTo());
    QCOMPARE(export_cfg(KRConf::instance(), QFile::encodeName(path).constData()), 0);
    plant()->newPlant();
    plant()->setDescription(QString());
    plant()->clearModified(~0u);
}

// The box lines the commands show, in the prompt's own describe() form.
QString box(const char *icon, const QString &title, const QString &text, const QString &info, const char *buttons,
            const char *defaultButton = nullptr)
{
    // All five values go in with one arg() call, so a percent sign inside a title or text is not
    // taken for a placeholder. An error box without title or info reads "Critical||File writing
    // error||Ok" before the default button is added.
    QString line = QStringLiteral("%1|%2|%3|%4|%5").arg(QLatin1String(icon), title, text, info, QLatin1String(buttons));
    // A null defaultButton leaves the last part out altogether, which is the form expected of the
    // CSV question, a box without a default.
    if (defaultButton)
        line += QStringLiteral("|default ") + QLatin1String(defaultButton);
    return line;
}

QString saveQuestion()
{
    return box("Question", QString(), QStringLiteral("Modified Data"), QStringLiteral("Do you want to save?"),
               "Save,Discard,Cancel", "Save");
}

// The file commands show this box without a title, while the CSV export passes its own.
QString writeErrorBox(const QString &title = QString())
{
    return box("Critical", title, QStringLiteral("File writing error"), QString(), "Ok", "Ok");
}

// The folder is read when this is called, not when the dialog was shown. A successful open or save
// of a plant file moves it, so the expected line must be built while the folder is still the one
// the dialog used.
QString saveDialog(const QString &proposedBase)
{
    return QStringLiteral("save|Save As...|") + lastFolder() + QLatin1Char('/') + proposedBase + ext()
        + QStringLiteral("|File filter (*") + ext() + QLatin1Char(')');
}

using Setup = std::function<void(const QString &dir)>;

} // namespace

// Lets Qt's meta-type system carry the function object, which addColumn<Setup>() and QFETCH need.
// It has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Setup)

class TstFileCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs this before each test function and again before each data row, so rows do not
    // inherit the plant, file name or recent files of the row before.
    void init();

    // Qt Test pairs a slot with its table by name: the function ending in _data fills the rows and
    // the slot of the same name runs once for each row.
    void cleanFileName_data();
    void cleanFileName();
    void saveFileDialogProposal_data();
    void saveFileDialogProposal();

    void openFile_data();
    void openFile();
    void openPathsReachOpenFile_data();
    void openPathsReachOpenFile();
    void failedOpenForgetsPreviousFile();
    void imageImportSavesThroughDialog();
    void openAfterNewAsks();

    void save_data();
    void save();
    void askToSave_data();
    void askToSave();
    void quit_data();
    void quit();

    void newPlant_data();
    void newPlant();
    void brandChange();
    void plantTypeChange();
    void loopTypeQuestion_data();
    void loopTypeQuestion();

    void csvExport_data();
    void csvExport();
    void pdfExport_data();
    void pdfExport();
    void recentFiles();

private:
    // Shared by all tests and kept until the test object goes, so files stay behind from one test
    // to the next and each test uses file names of its own. Tests that list a folder's contents or
    // need it empty make a separate QTemporaryDir.
    QTemporaryDir m_dir;
};

// The window and every model exist and are wired, as after start-up; the loop is left at once.
void TstFileCommands::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // With an empty extension the rows on suffixes would compare names that do not differ, so the
    // run stops here.
    QVERIFY(!ext().isEmpty());
    // Must be queued before run(), which blocks in the event loop. The zero timer fires once the
    // loop is running and makes run() return 0, leaving the window and models in place for the
    // tests.
    QTimer::singleShot(0, [] { app()->exit(0); });
    QCOMPARE(app()->run(), 0);
    QVERIFY(app()->rootWindow());
    app()->ensurePlant();
}

// Each test starts from a new, unedited plant that has no file, with no recent files.
void TstFileCommands::init()
{
    app()->ensurePlant();
    plant()->newPlant();
    plant()->setDescription(QString());
    // Comes after newPlant() and setDescription(), since both can set bits in the mask.
    plant()->clearModified(~0u);
    // This flag is separate from the modification mask: openFile() checks a state where the mask
    // is 0 and the flag is set. Both need a reset for an unedited plant.
    plant()->modifyPlantData(false);
    app()->setPlantFileName(app()->defaultFileName());
    app()->onClearRecentFileListSizeRqst();
    // File dialogs start in this folder, and opening or saving a plant file moves it. Setting it
    // for each row keeps the expected dialog lines predictable.
    ZDParametersReference().setLastFilePath(m_dir.path());
}

void TstFileCommands::cleanFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("clean");
    // Everything up to the last slash goes first, which leaves "B:C"; the colon stands inside what
    // remains and becomes an underscore.
    QTest::newRow("path part dropped, colon inside") << "A/B:C" << "B_C";
    // The drive colon is dropped along with the path, so it leaves no underscore behind.
    QTest::newRow("backslash path") << "C:\\plants\\site" << "site";
    QTest::newRow("question mark at the end") << "Site?" << "Site";
    QTest::newRow("at both ends") << "*Site|" << "Site";
    QTest::newRow("run at the start") << "?\?<Site" << "Site";
    // Six characters that file names may not hold, each between letters, become one underscore
    // each.
    QTest::newRow("inside") << "a<b>c\"d|e*f?g" << "a_b_c_d_e_f_g";
    QTest::newRow("nothing left") << "?" << "";
    QTest::newRow("plain") << "North wing 2" << "North wing 2";
}

void TstFileCommands::cleanFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, clean);
    // The function changes its argument in place, so name holds the result from here on.
    ZDQkApp::cleanFileName(name);
    QCOMPARE(name, clean);
}

// The proposed name: the description, else the file name without its suffix, else the default
// name; the filters of the flags.
void TstFileCommands::saveFileDialogProposal_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("filters");
    const QString plantFilter = QStringLiteral("File filter (*") + ext() + QLatin1Char(')');
    // The description wins over the file name and is cleaned like any name: "A/B:C" gives "B_C",
    // and "old" plays no part.
    QTest::newRow("description") << 1 << "A/B:C" << "/x/old" + ext() << "B_C" + ext() << plantFilter;
    QTest::newRow("flags 0 as 1") << 0 << "Site?" << QString() << "Site" + ext() << plantFilter;
    // The suffix is recognised whatever its case and is replaced by the extension as the
    // parameters spell it.
    QTest::newRow("file name") << 1 << QString() << "/x/site" + ext().toUpper() << "site" + ext() << plantFilter;
    QTest::newRow("default name") << 1 << QString() << QString() << app()->defaultFileName() + ext() << plantFilter;
    QTest::newRow("pdf") << 2 << QString() << "/x/site" + ext() << "site.pdf" << "Plant report (*.pdf)";
    QTest::newRow("image") << 4 << QString() << "/x/site.BIN" << "site.bin" << ".BIN file from Panel (*.bin)";
    // 6 is 2 and 4 together: both filters are offered, joined by Qt's ";;" separator, and the PDF
    // suffix is the one proposed.
    QTest::newRow("pdf and image") << 6 << "Site" << QString() << "Site.pdf"
                                   << "Plant report (*.pdf);;.BIN file from Panel (*.bin)";
    // The name consists of nothing but the suffix. Cutting it would leave an empty name, so it
    // stays as the base and the extension is added once more.
    QTest::newRow("suffix at the start is kept") << 1 << QString() << ext() << ext() + ext() << plantFilter;
}

void TstFileCommands::saveFileDialogProposal()
{
    QFETCH(int, flags);
    QFETCH(QString, description);
    QFETCH(QString, fileName);
    QFETCH(QString, proposed);
    QFETCH(QString, filters);
    plant()->setDescription(description);
    app()->setPlantFileName(fileName);
    ScriptedFileDialogs dialogs({QStringLiteral("/chosen")});
    // The path comes back just as the dialog gave it: "/chosen" has no suffix, and none is added
    // here for any of the flags.
    QCOMPARE(app()->saveFileDialog(flags), QStringLiteral("/chosen"));
    QCOMPARE(dialogs.asked, QStringList{"save|Save As...|" + m_dir.path() + '/' + proposed + '|' + filters});
}

// What an open leaves: the boxes, the file name, the plant and the recent files.
void TstFileCommands::openFile_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("name");        // in the test folder; "" for an empty name
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("fileName");    // in the test folder; "-" unchanged, "*" the default name
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("recent");

    const QString notFound = getErrorText(APP_ERR_FILE_NOT_FOUND);
    QTest::newRow("empty name") << Setup([](const QString &) {}) << QString()
                                << QStringList{box("Critical", {}, notFound, {}, "Ok", "Ok")} << "-" << QString() << false;
    // The row's own folder does not exist yet while the table is built, so the expected box names
    // the file under m_dir; openFile() puts the real folder in its place.
    QTest::newRow("missing file")
        << Setup([](const QString &) {}) << "gone" + ext()
        << QStringList{box("Critical", {}, notFound, m_dir.filePath("gone" + ext()), "Ok", "Ok")} << "-" << QString()
        << false;
    // A suffix that is neither the plant's nor an image's is passed over in silence: no box, and
    // the open plant and its name stay.
    QTest::newRow("other suffix") << Setup([](const QString &d) { writeBytes(d + "/notes.txt", "text"); })
                                  << "notes.txt" << QStringList() << "-" << QString() << false;
    QTest::newRow("plant file")
        << Setup([](const QString &d) { writePlantFile(d + "/site" + ext(), QStringLiteral("North wing")); })
        << "site" + ext() << QStringList() << "site" + ext() << "North wing" << true;
    QTest::newRow("plant file, suffix in capitals")
        << Setup([](const QString &d) { writePlantFile(d + "/SITE" + ext().toUpper(), QStringLiteral("Caps")); })
        << "SITE" + ext().toUpper() << QStringList() << "SITE" + ext().toUpper() << "Caps" << true;
    // The folder name contains ".bin" too. Replacing the first match, or every match, would give a
    // path in a folder that does not exist. An image is also not added to the recent files.
    QTest::newRow("image: only the final suffix is replaced")
        << Setup([](const QString &d) {
               QVERIFY(QDir(d).mkpath(QStringLiteral("old.bin.d")));
               writeImageFile(d + "/old.bin.d/panel.BIN", QStringLiteral("From panel"));
           })
        << "old.bin.d/panel.BIN" << QStringList() << "old.bin.d/panel" + ext() << "From panel" << false;
    // The suffix is right but the content is not, so the error comes from loading. By then the
    // previous plant is given up: the name falls back to the default and the description is empty.
    QTest::newRow("corrupt plant file")
        << Setup([](const QString &d) { writeBytes(d + "/bad" + ext(), QByteArray(64, 'x')); }) << "bad" + ext()
        << QStringList{box("Critical", {}, getErrorText(259), {}, "Ok", "Ok")} << "*" << QString() << false;
    QTest::newRow("truncated image")
        << Setup([](const QString &d) {
               writeImageFile(d + "/short.bin", QStringLiteral("x"));
               QFile f(d + "/short.bin");
               // Cut to 20 bytes, the file still exists and has the right suffix, so the open gets
               // as far as reading it.
               QVERIFY(f.resize(20));
           })
        << "short.bin" << QStringList{box("Critical", {}, getErrorText(257), {}, "Ok", "Ok")} << "*" << QString()
        << false;
    QTest::newRow("image of a panel no preset allows")
        << Setup([](const QString &d) {
               int model = -1;
               const QVariantList allowed = Configuration::getAllowedConfigs();
               // Stops at the first model with no configuration among the allowed ones. A model
               // without any configuration counts as well, since covered then stays false.
               for (int m = 0; m < 18 && model < 0; ++m) {
                   bool covered = false;
                   for (const QVariant &c : Configuration::getConfigsForModel(m))
                       covered = covered || allowed.contains(c);
                   if (!covered)
                       model = m;
               }
               QVERIFY(model >= 0);
               KRConf *image = KRConf::instance();
               // KRConf is one shared object, so the model switched for this export is remembered
               // and put back; otherwise the following steps would work on the foreign panel.
               const int kept = image->model();
               QCOMPARE(image->init_model(model), 0);
               QCOMPARE(export_cfg(image, QFile::encodeName(d + "/foreign.bin").constData()), 0);
               QCOMPARE(image->init_model(kept), 0);
           })
        << "foreign.bin" << QStringList{box("Critical", {}, getErrorText(APP_ERR_FILE_VERSION), {}, "Ok", "Ok")} << "*"
        << QString() << false;
}

void TstFileCommands::openFile()
{
    QFETCH(Setup, setup);
    QFETCH(QString, name);
    QFETCH(QStringList, boxes);
    QFETCH(QString, fileName);
    QFETCH(QString, description);
    QFETCH(bool, recent);
    QTemporaryDir dir;
    // Runs before the description below is set, because the file writers replace the open plant
    // and clear its description.
    setup(dir.path());
    const QString path = name.isEmpty() ? QString() : dir.filePath(name);
    // Swaps the placeholder folder of the "missing file" row for the folder made for this run.
    if (!boxes.isEmpty() && boxes.first().contains(m_dir.path()))
        boxes.first().replace(m_dir.path(), dir.path());
    plant()->setDescription(QStringLiteral("Before"));
    // An edited plant would bring up the save question first, and the expected boxes do not
    // include it.
    plant()->clearModified(~0u);
    const QString before = app()->plantFileName();

    ScriptedPrompt prompt({PromptRequest::Ok});
    ScriptedFileDialogs dialogs;
    // Both spies are made after the setup, so they count the signals of openFile() alone.
    QSignalSpy names(app(), &ZDQkApp::fileNameChanged);
    QSignalSpy opened(app(), &ZDQkApp::newPlant);
    app()->openFile(path);

    QCOMPARE(prompt.asked, boxes);
    QCOMPARE(dialogs.asked, QStringList());
    const QString expectedName = fileName == QLatin1String("-") ? before
        : fileName == QLatin1String("*")                        ? app()->defaultFileName()
                                                                : dir.filePath(fileName);
    QCOMPARE(app()->plantFileName(), expectedName);
    const bool unchanged = fileName == QLatin1String("-");
    QCOMPARE(plant()->getDescription(), unchanged ? QStringLiteral("Before") : description);
    // For an image this looks for the image path itself, which must be absent even though the
    // import succeeded.
    QCOMPARE(storedRecentFiles().contains(path), recent);
    // The last folder moves along with the recent files: a plant file opened with success sets it,
    // while an image import or a failed open leaves it at the one from init().
    QCOMPARE(lastFolder(), recent ? QFileInfo(path).absolutePath() : m_dir.path());
    const bool success = !unchanged && fileName != QLatin1String("*");
    // The signal comes once for a plant file or an image that loads, and not at all after a
    // failure.
    QCOMPARE(opened.count(), success ? 1 : 0);
    // In the "*" rows the name is the default one both before and after, yet the signal must still
    // be seen, because the failed load did reset the name.
    QCOMPARE(names.isEmpty(), unchanged);
    if (success) {
        // Reported as modified (save enabled), but no save question until an edit.
        QCOMPARE(plant()->getModificationStat(), 0u);
        QVERIFY(plant()->isPlantDataModified());
    }
}

// Menu, import button, recent list and drop all end in the same open; the two dialogs differ.
void TstFileCommands::openPathsReachOpenFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("dialogs");
    const QString folder = m_dir.path();
    // The open dialogs write their filter without a space before the bracket, unlike the save
    // dialog's "File filter (*"; the lines are compared literally.
    QTest::newRow("menu") << "menu"
                          << QStringList{"open|Select a file|" + folder + "|File filter(*" + ext() + ')'};
    QTest::newRow("import button") << "import"
                                   << QStringList{"open|Select the .BIN file to import|" + folder
                                                  + "|.BIN file from Panel(*.bin)"};
    QTest::newRow("recent list") << "recent" << QStringList();
    QTest::newRow("menu cancelled") << "cancel"
                                    << QStringList{"open|Select a file|" + folder + "|File filter(*" + ext() + ')'};
    QTest::newRow("drop") << "drop" << QStringList();
}

void TstFileCommands::openPathsReachOpenFile()
{
    QFETCH(QString, path);
    QFETCH(QStringList, dialogs);
    // The name of the path also serves as the plant's description, so the check at the end shows
    // that the file written for this row was the one opened.
    const QString file = m_dir.filePath(QStringLiteral("paths") + (path == QLatin1String("import") ? QStringLiteral(".bin") : ext()));
    if (path == QLatin1String("import"))
        writeImageFile(file, path);
    else
        writePlantFile(file, path);

    ScriptedPrompt prompt;
    // An empty answer stands for a cancelled dialog. The recent and drop rows leave the answer
    // unused, as they expect no dialog.
    ScriptedFileDialogs scripted({path == QLatin1String("cancel") ? QString() : file});
    QObject *root = app()->rootWindow();
    if (path == QLatin1String("menu") || path == QLatin1String("cancel")) {
        // The function is called by its name on the QML root window. invokeMethod() returns false
        // when there is no such function, so a renamed handler fails the test.
        QVERIFY(QMetaObject::invokeMethod(root, "onOpenFileMenu"));
    } else if (path == QLatin1String("import")) {
        QVERIFY(QMetaObject::invokeMethod(root, "importBtnClicked"));
    } else if (path == QLatin1String("recent")) {
        // The stored list, then the model's row as the menu picks it.
        ZDParametersReference().addToRecentOpenFile(file);
        auto *model = app()->engine()->rootContext()->contextProperty(QStringLiteral("theRecentFilesModel"))
                          .value<ZDRecentFilesModel *>();
        QVERIFY(model);
        // The entry was added to the stored list directly, so the model has to read it again
        // before row 0 can be picked.
        model->resetModel();
        model->clicked(0);
    } else {
        // A drop delivers a URL as text, not a local path, so the file name is converted first.
        app()->fileDrop(QUrl::fromLocalFile(file).toString());
    }
    QCOMPARE(scripted.asked, dialogs);
    QCOMPARE(prompt.asked, QStringList());
    // writePlantFile() left an empty description, so after a cancel an empty one shows that
    // nothing was loaded.
    QCOMPARE(plant()->getDescription(), path == QLatin1String("cancel") ? QString() : path);
    if (path != QLatin1String("cancel"))
        QCOMPARE(app()->rootWindow()->property("workingAreaStat").toString(), QStringLiteral("PLANT_ACTIVE"));
}

// After a failed open nothing shows the previous plant and a plain save does not reach its file.
void TstFileCommands::failedOpenForgetsPreviousFile()
{
    const QString good = m_dir.filePath("good" + ext());
    const QString bad = m_dir.filePath("broken" + ext());
    writePlantFile(good, QStringLiteral("Good"));
    writeBytes(bad, "not a plant");
    ScriptedPrompt prompt({PromptRequest::Ok});
    ScriptedFileDialogs dialogs;
    app()->openFile(good);
    // Makes sure the good file really is the current one; without that the later checks would
    // prove nothing.
    QCOMPARE(app()->plantFileName(), good);
    const QByteArray goodBytes = fileBytes(good);

    app()->openFile(bad);
    QCOMPARE(prompt.asked.size(), 1);
    QCOMPARE(app()->plantFileName(), app()->defaultFileName());
    QCOMPARE(plant()->getDescription(), QString());

    // The failed open left the default name, so a plain save has no file to write to and has to
    // ask. A remembered name would write the now empty plant over the good file.
    app()->onSaveFileMenu();
    QCOMPARE(dialogs.asked, QStringList{saveDialog(app()->defaultFileName())});
    QCOMPARE(fileBytes(good), goodBytes);
}

// The name made from an image is only a proposal: an unrelated plant file of that name is not
// overwritten by the first plain save.
void TstFileCommands::imageImportSavesThroughDialog()
{
    const QString image = m_dir.filePath(QStringLiteral("beside.bin"));
    const QString unrelated = m_dir.filePath("beside" + ext());
    writeImageFile(image, QStringLiteral("Imported"));
    writePlantFile(unrelated, QStringLiteral("Unrelated"));
    const QByteArray unrelatedBytes = fileBytes(unrelated);

    ScriptedPrompt prompt;
    ScriptedFileDialogs dialogs;
    app()->openFile(image);
    // The current name already equals the path of an existing file, so the save cannot decide by
    // the file's existence alone whether it may write without asking.
    QCOMPARE(app()->plantFileName(), unrelated);
    app()->onSaveFileMenu();
    // The dialog proposes the description, "Imported", rather than "beside" from the image's name.
    QCOMPARE(dialogs.asked, QStringList{saveDialog(QStringLiteral("Imported"))});
    QCOMPARE(fileBytes(unrelated), unrelatedBytes);

    // Once saved somewhere, a plain save writes there without a dialog.
    const QString chosen = m_dir.filePath("imported" + ext());
    dialogs.script({chosen});
    app()->onSaveFileMenu();
    QVERIFY(QFile::exists(chosen));
    QCOMPARE(app()->plantFileName(), chosen);
    plant()->setDescription(QStringLiteral("Edited"));
    app()->onSaveFileMenu();
    // Two dialogs in all: the first save, which wrote nothing, and the one answered with the
    // chosen path. The third save added none.
    QCOMPARE(dialogs.asked.size(), 2);
    QCOMPARE(prompt.asked, QStringList());
    QCOMPARE(fileBytes(unrelated), unrelatedBytes);
}

// A new plant passes quit unasked but not an open (mask 1 with flag 0).
void TstFileCommands::openAfterNewAsks()
{
    // init() cleared the mask, so the plant is made anew here to get the bit of a new plant back.
    plant()->newPlant();
    ScriptedPrompt prompt({PromptRequest::Cancel});
    ScriptedFileDialogs dialogs;
    QVERIFY(app()->onQuitRequest());
    QCOMPARE(prompt.asked, QStringList());
    // This file is never created. The question comes before the file is looked up, and Cancel ends
    // the command there, so no "not found" box follows.
    app()->openFile(m_dir.filePath("any" + ext()));
    QCOMPARE(prompt.asked, QStringList{saveQuestion()});
}

// Save and save as: where they write, what they ask and what they leave.
void TstFileCommands::save_data()
{
    QTest::addColumn<QString>("command");  // "save" or "saveAs"
    QTest::addColumn<QString>("current");  // plantFileName: "own" an existing file, "deleted", "default"
    QTest::addColumn<QString>("chosen");   // dialog answer: "" cancel, "new", "dir" a folder
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("own file, no dialog") << "save" << "own" << "" << false << true << QStringList();
    // A current file that has disappeared is not quietly created again; the save asks for a place
    // as if there were none.
    QTest::newRow("own file deleted") << "save" << "deleted" << "new" << true << true << QStringList();
    QTest::newRow("default name") << "save" << "default" << "new" << true << true << QStringList();
    QTest::newRow("cancelled") << "save" << "default" << "" << true << false << QStringList();
    QTest::newRow("save fails") << "save" << "default" << "dir" << true << false << QStringList{writeErrorBox()};
    QTest::newRow("save as, own file") << "saveAs" << "own" << "new" << true << true << QStringList();
    QTest::newRow("save as cancelled") << "saveAs" << "own" << "" << true << false << QStringList();
    QTest::newRow("save as fails") << "saveAs" << "own" << "dir" << true << false << QStringList{writeErrorBox()};
}

void TstFileCommands::save()
{
    QFETCH(QString, command);
    QFETCH(QString, current);
    QFETCH(QString, chosen);
    QFETCH(bool, dialog);
    QFETCH(bool, saved);
    QFETCH(QStringList, boxes);
    QTemporaryDir dir;
    const QString own = dir.filePath("own" + ext());
    writePlantFile(own, QStringLiteral("Own"));
    // Removed after it was written, so the name set below points to a file that is gone.
    if (current == QLatin1String("deleted"))
        QVERIFY(QFile::remove(own));
    app()->setPlantFileName(current == QLatin1String("default") ? app()->defaultFileName() : own);
    plant()->setDescription(QStringLiteral("Edited"));
    // Guards the checks further down: they would mean little if the edit had not marked the plant
    // as modified.
    QVERIFY(plant()->getModificationStat() != 0);
    const QByteArray ownBefore = fileBytes(own);

    QString answer;
    if (chosen == QLatin1String("new"))
        answer = dir.filePath("new" + ext());
    else if (chosen == QLatin1String("dir"))
        QVERIFY(QDir(dir.path()).mkdir(answer = dir.filePath("folder" + ext())));
    ScriptedPrompt prompt;
    ScriptedFileDialogs dialogs({answer});
    QSignalSpy savedSpy(app(), &ZDQkApp::plantFileSaved);
    if (command == QLatin1String("save"))
        app()->onSaveFileMenu();
    else
        app()->onFileSaveAs();

    QCOMPARE(dialogs.asked.size(), dialog ? 1 : 0);
    QCOMPARE(prompt.asked, boxes);
    QCOMPARE(savedSpy.count(), saved ? 1 : 0);
    // Without a dialog the file written is the current one, otherwise the one picked.
    const QString target = dialog ? answer : own;
    if (saved) {
        QCOMPARE(app()->plantFileName(), target);
        QCOMPARE(plant()->getModificationStat(), 0u);
        QVERIFY(!plant()->isPlantDataModified());
        QCOMPARE(storedRecentFiles().value(0), target);
        QCOMPARE(lastFolder(), dir.path());
        // The file written holds the edited plant.
        Plant reader;
        // Read back into a second Plant, so the check rests on the file written and not on what
        // the open plant still holds.
        QCOMPARE(reader.loadFromFile(target), APP_ERR_NONE);
        QCOMPARE(reader.copyFrom(), APP_ERR_NONE);
        QCOMPARE(reader.getDescription(), QStringLiteral("Edited"));
    } else {
        QVERIFY(plant()->getModificationStat() != 0);
        // A cancelled dialog is not an error and leaves 0, while the failed write leaves 258; that
        // is how a caller can tell the two apart, as both keep the plant modified.
        QCOMPARE(app()->lastFileError(), chosen == QLatin1String("dir") ? 258 : 0);
        QCOMPARE(storedRecentFiles(), QStringList());
        if (current != QLatin1String("deleted"))
            QCOMPARE(fileBytes(own), ownBefore);
    }
}

// The save question: when it is asked and what each answer means.
void TstFileCommands::askToSave_data()
{
    QTest::addColumn<uint>("mask");
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("chosen"); // the save dialog's answer
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("error"); // lastFileError afterwards; -1 as it was
    QTest::newRow("unmodified") << 0u << 0 << 0 << QString() << false << true << -1;
    QTest::newRow("new plant, flag 1") << 1u << 1 << 0 << QString() << false << true << -1;
    // The same mask as the row above: flag 0 makes an untouched new plant count as unsaved, flag 1
    // lets it pass.
    QTest::newRow("new plant, flag 0") << 1u << 0 << int(PromptRequest::Discard) << QString() << true << true << -1;
    QTest::newRow("edited, discard") << 2u << 1 << int(PromptRequest::Discard) << QString() << true << true << -1;
    QTest::newRow("edited, cancel") << 2u << 1 << int(PromptRequest::Cancel) << QString() << true << false << -1;
    // Closing the box stops the command just as Cancel does, but it also changes the last file
    // error, which Cancel leaves as it was.
    QTest::newRow("edited, closed") << 2u << 1 << int(PromptClosed) << QString() << true << false << 0xF00;
    // Choosing Save and then cancelling the file dialog gives false, so the command that asked
    // stops and no edits are lost.
    QTest::newRow("edited, save cancelled") << 2u << 0 << int(PromptRequest::Save) << QString() << true << false << 0;
    // The mask is still 2 after this successful save, so the state cannot be used to tell whether
    // the question led to one.
    QTest::newRow("edited, saved") << 2u << 0 << int(PromptRequest::Save) << "asked" + ext() << true << true << 0;
}

void TstFileCommands::askToSave()
{
    QFETCH(uint, mask);
    QFETCH(int, flag);
    QFETCH(int, answer);
    QFETCH(QString, chosen);
    QFETCH(bool, asked);
    QFETCH(bool, result);
    QFETCH(int, error);
    plant()->clearModified(~0u);
    // Set after everything was cleared, so the mask holds exactly the row's bits.
    plant()->setModified(mask);
    ScriptedPrompt prompt({answer});
    ScriptedFileDialogs dialogs({chosen.isEmpty() ? QString() : m_dir.filePath(chosen)});
    // Taken just before the call, because the value may be left over from an earlier test; rows
    // with -1 compare against it.
    const int before = app()->lastFileError();
    QCOMPARE(app()->askToSave(flag), result);
    QCOMPARE(prompt.asked, asked ? QStringList{saveQuestion()} : QStringList());
    QCOMPARE(app()->lastFileError(), error < 0 ? before : error);
    // The question itself leaves the mask alone.
    QCOMPARE(plant()->getModificationStat(), mask);
    if (!chosen.isEmpty())
        QVERIFY(QFile::exists(m_dir.filePath(chosen)));
}

void TstFileCommands::quit_data()
{
    QTest::addColumn<uint>("mask");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("quits");
    QTest::newRow("new plant, not edited") << 1u << 0 << true;
    // 0x22 has two bits set, 0x02 and 0x20, and lacks the new-plant bit 0x01.
    QTest::newRow("edited, cancel keeps running") << 0x22u << int(PromptRequest::Cancel) << false;
    QTest::newRow("edited, discard") << 0x22u << int(PromptRequest::Discard) << true;
}

void TstFileCommands::quit()
{
    QFETCH(uint, mask);
    QFETCH(int, answer);
    QFETCH(bool, quits);
    plant()->clearModified(~0u);
    plant()->setModified(mask);
    ScriptedPrompt prompt({answer});
    QCOMPARE(app()->onQuitRequest(), quits);
    // With mask 1 the request passes unasked; both edited rows see exactly one question.
    QCOMPARE(prompt.asked.size(), mask == 1u ? 0 : 1);
}

// The new-plant box: one button per plant type of the preset, Cancel keeps the plant.
void TstFileCommands::newPlant_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("cancel") << int(PromptRequest::Cancel) << false;
    QTest::newRow("closed") << int(PromptClosed) << false;
    QTest::newRow("first type") << int(PromptChoice) << true;
}

void TstFileCommands::newPlant()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    Configuration *config = Configuration::instance();
    const QVariantList types = config->allowedPlantTypes();
    QVERIFY(types.size() > 1);
    // A name other than the default one, so that the checks can tell a kept plant from a replaced
    // one.
    app()->setPlantFileName(m_dir.filePath("kept" + ext()));
    plant()->setDescription(QStringLiteral("Kept"));
    plant()->clearModified(~0u);
    ScriptedPrompt prompt({answer});
    QSignalSpy news(app(), &ZDQkApp::newPlant);
    app()->onFileNewMenu();

    QStringList choices;
    for (const QVariant &t : types)
        choices << QLatin1Char('[') + t.toString() + QLatin1Char(']');
    // defaultPlantType() is used as an index into the list. With types X and Y and index 1 the
    // line ends in "[X],[Y],Cancel|default [Y]".
    QCOMPARE(prompt.asked, QStringList{QStringLiteral("Question||New System File||") + choices.join(QLatin1Char(','))
                                       + QStringLiteral(",Cancel|default [") + types.value(config->defaultPlantType()).toString()
                                       + QLatin1Char(']')});
    QCOMPARE(news.count(), replaced ? 1 : 0);
    QCOMPARE(plant()->getDescription(), replaced ? QString() : QStringLiteral("Kept"));
    QCOMPARE(app()->plantFileName(), replaced ? app()->defaultFileName() : m_dir.filePath("kept" + ext()));
    // A replaced plant carries the new-plant bit and no other, so quitting right away asks
    // nothing; a kept plant stays unmodified.
    QCOMPARE(plant()->getModificationStat(), replaced ? uint(Plant::MOD_NEW_PLANT) : 0u);
}

// The brand already chosen does nothing; a refusal keeps everything; otherwise the plant is new,
// under the brand the panel model keeps (the one chosen when the model offers it).
void TstFileCommands::brandChange()
{
    Configuration *config = Configuration::instance();
    const int brand = config->current_brand();
    // A fallback for when the choices hold no second brand: for 0 to 4 the sum modulo 5 always
    // differs from the current one, for example 4 gives 0. Otherwise the loop below replaces it
    // with the last choice that differs.
    int other = (brand + 1) % 5;
    for (const QVariant &b : config->brandChoices())
        if (b.toInt() != brand)
            other = b.toInt();
    const bool offered = config->brandChoices().contains(other);

    app()->setPlantFileName(m_dir.filePath("brand" + ext()));
    plant()->setDescription(QStringLiteral("Brand"));
    // One answer for each real change: Cancel for the first, Discard for the second. Choosing the
    // current brand must not use one up.
    ScriptedPrompt prompt({PromptRequest::Cancel, PromptRequest::Discard});
    QSignalSpy news(app(), &ZDQkApp::newPlant);
    app()->onCurrentBrandChanged(brand);
    QCOMPARE(prompt.asked, QStringList());
    QCOMPARE(news.count(), 0);

    app()->onCurrentBrandChanged(other);
    QCOMPARE(prompt.asked, QStringList{saveQuestion()});
    // The signal is sent on a refusal too, although the plant, its name and the brand all stay, so
    // it cannot be taken as proof that the plant was replaced.
    QCOMPARE(news.count(), 1);
    QCOMPARE(config->current_brand(), brand);
    QCOMPARE(plant()->getDescription(), QStringLiteral("Brand"));
    QCOMPARE(app()->plantFileName(), m_dir.filePath("brand" + ext()));

    app()->onCurrentBrandChanged(other);
    QCOMPARE(prompt.asked.size(), 2);
    QCOMPARE(news.count(), 2);
    QCOMPARE(config->current_brand(), offered ? other : brand);
    QCOMPARE(plant()->getDescription(), QString());
    QCOMPARE(plant()->getModificationStat(), uint(Plant::MOD_NEW_PLANT));
    QCOMPARE(app()->plantFileName(), app()->defaultFileName());
    QCOMPARE(app()->rootWindow()->property("workingAreaStat").toString(), QStringLiteral("PLANT_ACTIVE"));

    // The plant is new again and a brand change asks even then, so one more answer is needed to go
    // back.
    prompt.script({PromptRequest::Discard});
    // The configuration is shared by the whole run, so the first brand is put back for the tests
    // that follow.
    app()->onCurrentBrandChanged(brand);
    QCOMPARE(config->current_brand(), brand);
}

// Networked to stand-alone asks first (Cancel by default); the other way does not.
void TstFileCommands::plantTypeChange()
{
    Configuration *config = Configuration::instance();
    const int preset = config->configNumber();
    // Tries the allowed presets in turn; once one with a network type is set, the condition keeps
    // the remaining ones from replacing it.
    for (const QVariant &c : Configuration::getAllowedConfigs())
        if (!config->has_network_type())
            config->setConfig(c.toInt(), true);
    QVERIFY(config->has_network_type());
    plant()->newPlant();
    // Runs on every way out, also when a failed check returns early, so later tests get the former
    // preset and plant type back.
    auto restore = qScopeGuard([&] {
        config->setConfig(preset, true);
        plant()->newPlant();
        plant()->setPlantType(0, false);
    });
    ScriptedPrompt prompt({PromptRequest::Cancel, PromptRequest::Ok});
    plant()->setPlantType(0, false);
    app()->onPlantChangeTypeRqst(1);
    QCOMPARE(plant()->getPlantType(), 1);
    // Asking for the type already set changes nothing and shows no box.
    app()->onPlantChangeTypeRqst(1);
    QCOMPARE(prompt.asked, QStringList());
    // The first scripted answer, Cancel, applies here and the type stays 1; the same request below
    // gets Ok and goes through.
    app()->onPlantChangeTypeRqst(0);
    QCOMPARE(plant()->getPlantType(), 1);
    app()->onPlantChangeTypeRqst(0);
    QCOMPARE(plant()->getPlantType(), 0);
    // The text is looked up by its id at run time, so the comparison holds whichever translation
    // is loaded.
    const QString question = box("Warning", {}, qtTrId("USR_MSG_CONFIRM_PLANT_CHANGE_TYPE") + '?', {}, "Ok,Cancel", "Cancel");
    QCOMPARE(prompt.asked, (QStringList{question, question}));
}

// The question before a loop's protocol changes: only Yes goes on; silent asks nothing.
void TstFileCommands::loopTypeQuestion_data()
{
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");
    QTest::newRow("yes") << false << int(PromptRequest::Yes) << true;
    QTest::newRow("no") << false << int(PromptRequest::No) << false;
    QTest::newRow("escape") << false << int(PromptClosed) << false;
    // Silent returns false although Yes is scripted: the question is not put, and the silent call
    // does not count as consent.
    QTest::newRow("silent") << true << int(PromptRequest::Yes) << false;
}

void TstFileCommands::loopTypeQuestion()
{
    QFETCH(bool, silent);
    QFETCH(int, answer);
    QFETCH(bool, result);
    ScriptedPrompt prompt({answer});
    QCOMPARE(askChangeLoopType(silent), result);
    // This local string hides the box() helper, so the line is written out in full here.
    const QString box = QStringLiteral("Question||Change loop protocol|This operation will remove any points on the "
                                       "line.\nDo you want to continue?|Yes,No|default No");
    QCOMPARE(prompt.asked, silent ? QStringList() : QStringList{box});
}

// The CSV export: the folder's files, the question to open it, and the failures.
void TstFileCommands::csvExport_data()
{
    QTest::addColumn<QString>("folder");    // "ok" a folder, "missing" one that does not exist, "" cancelled
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("urlOpens");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("urlAsked");
    const QString title = QStringLiteral("CSV file creation");
    const QString ask = box("Question", title, QStringLiteral("Do you want to open the folder?"), {}, "Yes,No");
    QTest::newRow("cancelled") << "" << 0 << false << QStringList() << false;
    QTest::newRow("no") << "ok" << int(PromptRequest::No) << false << QStringList{ask} << false;
    QTest::newRow("yes, shown") << "ok" << int(PromptRequest::Yes) << true << QStringList{ask} << true;
    // When the folder cannot be shown, a second box reports that the files were made; the success
    // would otherwise go unseen.
    QTest::newRow("yes, not shown")
        << "ok" << int(PromptRequest::Yes) << false
        << QStringList{ask, box("Information", title, QStringLiteral("CSV files created correctly"), {}, "Ok", "Ok")}
        << true;
    QTest::newRow("folder fails") << "missing" << 0 << false << QStringList{writeErrorBox(title)} << false;
}

void TstFileCommands::csvExport()
{
    QFETCH(QString, folder);
    QFETCH(int, answer);
    QFETCH(bool, urlOpens);
    QFETCH(QStringList, boxes);
    QFETCH(bool, urlAsked);
    QTemporaryDir dir;
    const QString target = folder.isEmpty() ? QString() : folder == QLatin1String("ok") ? dir.path() : dir.filePath("missing");
    // The second answer is for the information box after a folder that did not open; the other
    // rows do not reach it.
    ScriptedPrompt prompt({answer, PromptRequest::Ok});
    ScriptedFileDialogs dialogs({target});
    dialogs.urlOpens = urlOpens;
    app()->onXlsExportBtnClicked();
    QCOMPARE(dialogs.asked.value(0), "folder|Select a folder to save the files|" + m_dir.path());
    QCOMPARE(prompt.asked, boxes);
    QCOMPARE(dialogs.asked.contains("url|" + QUrl::fromLocalFile(target).toString()), urlAsked);
    const QStringList written = QDir(dir.path()).entryList(QDir::Files);
    // In the "missing" row this lists the parent folder, so it also shows that no files ended up
    // beside the folder that does not exist.
    QCOMPARE(written.isEmpty(), folder != QLatin1String("ok"));
    // The CSV files, then the topology file read back from them.
    QCOMPARE(written.filter(QStringLiteral(".xml")).size(), folder == QLatin1String("ok") ? 1 : 0);
    QCOMPARE(written.filter(QStringLiteral(".csv")).size() >= 4, folder == QLatin1String("ok"));
}

// The PDF report: written and shown, or the box of a file it cannot write.
void TstFileCommands::pdfExport_data()
{
    QTest::addColumn<QString>("chosen");   // in a fresh folder; "" cancelled
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("urlOpens");
    QTest::addColumn<QStringList>("boxes");
    const QString title = QStringLiteral("PDF file creation");
    QTest::newRow("cancelled") << "" << "" << false << QStringList();
    QTest::newRow("shown") << "report.pdf" << "report.pdf" << true << QStringList();
    // Only the last suffix is exchanged, so the ".x" in the middle survives.
    QTest::newRow("plant extension becomes pdf") << "site.x" + ext() << "site.x.pdf" << true << QStringList();
    QTest::newRow("not shown") << "report.pdf" << "report.pdf" << false
                               << QStringList{box("Information", title, QStringLiteral("Pdf file created"), {}, "Ok", "Ok")};
    // The folder "nowhere" is never made, so the file cannot be created.
    QTest::newRow("not writable") << "nowhere/report.pdf" << "" << false
                                  << QStringList{box("Critical", title, QStringLiteral("File Write operation failed"), {},
                                                     "Ok", "Ok")};
}

void TstFileCommands::pdfExport()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(bool, urlOpens);
    QFETCH(QStringList, boxes);
    QTemporaryDir dir;
    plant()->setDescription(QStringLiteral("Report"));
    ScriptedPrompt prompt({PromptRequest::Ok});
    ScriptedFileDialogs dialogs({chosen.isEmpty() ? QString() : dir.filePath(chosen)});
    dialogs.urlOpens = urlOpens;
    app()->onPdfExportBtnClicked();
    // The proposal comes from the description set above, in the folder that init() stored.
    QCOMPARE(dialogs.asked.value(0), "save|Save As...|" + m_dir.path() + "/Report.pdf|Plant report (*.pdf)");
    QCOMPARE(prompt.asked, boxes);
    QStringList files = QDir(dir.path()).entryList(QDir::Files);
    // The whole listing is compared, so a leftover file or one under the plant's suffix would fail
    // the test as well.
    QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList{written});
    if (!written.isEmpty()) {
        // PDF files start with this signature, so a file that is empty or of another kind is
        // caught.
        QVERIFY(fileBytes(dir.filePath(written)).startsWith("%PDF"));
        QCOMPARE(dialogs.asked.value(1), "url|" + QUrl::fromLocalFile(dir.filePath(written)).toString());
    }
}

// Opened and saved plant files are listed newest first; clearing empties the list and the model.
void TstFileCommands::recentFiles()
{
    const QString a = m_dir.filePath("recent-a" + ext());
    const QString b = m_dir.filePath("recent-b" + ext());
    writePlantFile(a, QStringLiteral("A"));
    writePlantFile(b, QStringLiteral("B"));
    ScriptedPrompt prompt;
    ScriptedFileDialogs dialogs;
    // The two files were written through the plant itself, which does not touch the recent files,
    // so the list is still empty.
    QCOMPARE(app()->getRecentFileListSize(), 0);
    app()->openFile(a);
    app()->openFile(b);
    app()->openFile(a);
    // Opening a, b and then a again gives a, b: the repeated file moves to the front and is not
    // listed twice.
    QCOMPARE(storedRecentFiles(), (QStringList{a, b}));
    QCOMPARE(app()->getRecentFileListSize(), 2);
    app()->onClearRecentFileListSizeRqst();
    QCOMPARE(storedRecentFiles(), QStringList());
    QCOMPARE(app()->getRecentFileListSize(), 0);
    QCOMPARE(prompt.asked, QStringList());
}

// Written out instead of using QTEST_MAIN, because the tests need the ZDQkApp class as their
// application object.
int main(int argc, char **argv)
{
    // The application sees the program name alone, while qExec() gets the full command line, so
    // test options are not taken for application arguments. Qt keeps referring to both variables,
    // so they must outlive the application object.
    int appArgc = 1;
    char *appArgv[] = {argv[0], nullptr};
    ZDQkApp application(appArgc, appArgv);
    TstFileCommands tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_filecommands.moc"
