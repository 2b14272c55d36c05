// The application's file commands over a real plant, with scripted boxes and file dialogs: new,
// open and import from every path, save and save as, the save question, quit, the CSV and PDF
// exports, the recent files, the brand and the plant-type change.
// The test functions are shared by two test programs, each running a part of them.
#pragma once

#include <QtTest>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QAbstractButton>
#include <QMessageBox>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <functional>
#include <vector>

#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "KRData/interface.h"
#include "plantcontent.h"
#include "apperrors.h"
#include "configuration.h"
#include "formulasinerror.h"
#include "modeltext.h"
#include "plant.h"
#include "zdrecentfilesmodel.h"
#include "scriptedfiledialogs.h"
#include "scriptedprompt.h"
#include "testutil.h"
#include "zdparametersreference.h"
#include "zdqkapp.h"
#include "zdthememdl.h"
#include "zdlog.h"
#include "zdquestions.h"

using testutil::ScriptedFileDialogs;
using testutil::ScriptedPrompt;

namespace {

ZDQkApp *app()
{
    return ZDQkApp::instance();
}

Plant *plant()
{
    return app()->plant();
}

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

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A plant file at path whose description is description; the open plant becomes a new one.
void writePlantFile(const QString &path, const QString &description)
{
    app()->ensurePlant();
    plant()->newPlant();
    plant()->setDescription(description);
    QCOMPARE(plant()->saveToFile(path), APP_ERR_NONE);
    plant()->newPlant();
    plant()->setDescription(QString());
    plant()->clearModified(~0u);
}

// The configuration image of a plant with that description, as the panel file reader takes it.
void writeImageFile(const QString &path, const QString &description)
{
    app()->ensurePlant();
    plant()->newPlant();
    plant()->setDescription(description);
    QVERIFY(plant()->copyTo());
    QCOMPARE(export_cfg(KRConf::instance(), QFile::encodeName(path).constData()), 0);
    plant()->newPlant();
    plant()->setDescription(QString());
    plant()->clearModified(~0u);
}

// The image of a panel model that no allowed preset serves.
void writeForeignImage(const QString &path)
{
    int model = -1;
    const QVariantList allowed = Configuration::getAllowedConfigs();
    for (int m = 0; m < 18 && model < 0; ++m) {
        bool covered = false;
        for (const QVariant &c : Configuration::getConfigsForModel(m))
            covered = covered || allowed.contains(c);
        if (!covered)
            model = m;
    }
    QVERIFY(model >= 0);
    KRConf *image = KRConf::instance();
    const int kept = image->model();
    QCOMPARE(image->init_model(model), 0);
    QCOMPARE(export_cfg(image, QFile::encodeName(path).constData()), 0);
    QCOMPARE(image->init_model(kept), 0);
}

// The box lines the commands show, in the prompt's own describe() form.
QString box(const char *icon, const QString &title, const QString &text, const QString &info, const char *buttons,
            const char *defaultButton = nullptr)
{
    QString line = QStringLiteral("%1|%2|%3|%4|%5").arg(QLatin1String(icon), title, text, info, QLatin1String(buttons));
    if (defaultButton)
        line += QStringLiteral("|default ") + QLatin1String(defaultButton);
    return line;
}

QString saveQuestion()
{
    return box("Question", QString(), QStringLiteral("Modified Data"), QStringLiteral("Do you want to save?"),
               "Save,Discard,Cancel", "Save");
}

// The box of a failed write; info names the file and what went wrong.
QString writeErrorBox(const QString &title = QString(), const QString &info = QString())
{
    return box("Critical", title, QStringLiteral("File writing error"), info, "Ok", "Ok");
}

// Why a file of another suffix is not opened.
QString otherSuffix()
{
    return "not a plant file: the name must end in " + ext() + " (plant) or .bin (panel image)";
}

// A brand other than the current one, offered by the panel model when it offers one.
int otherBrand()
{
    Configuration *config = Configuration::instance();
    const int brand = config->current_brand();
    int other = (brand + 1) % 5;
    for (const QVariant &b : config->brandChoices())
        if (b.toInt() != brand)
            other = b.toInt();
    return other;
}

// The models on the pages that show the open plant.
QList<QAbstractItemModel *> shownModels()
{
    QList<QAbstractItemModel *> models;
    QQmlContext *context = app()->engine()->rootContext();
    for (const char *name : {"cpusModelData", "zdAreaModel", "zdGroupModel", "zdRepeatersMdl", "theAreaListMdl",
                             "theLibMdl", "theCpuTypeMdl", "elementTreeViewModel", "theAnnunciatorsMdl"}) {
        auto *model = qobject_cast<QAbstractItemModel *>(context->contextProperty(QLatin1String(name)).value<QObject *>());
        if (model)
            models << model;
    }
    return models;
}

// Everything an open or a brand change could change, as one text: the plant, its file name and
// mask, the page, the recent files, the shown models and (withImage) the configuration image.
QString openState(bool withImage = true)
{
    QStringList out;
    out << testutil::plantText(*plant());
    out << QStringLiteral("file %1 mask %2 modified %3 page %4")
               .arg(app()->plantFileName())
               .arg(plant()->getModificationStat())
               .arg(plant()->isPlantDataModified())
               .arg(app()->rootWindow()->property("workingAreaStat").toString());
    out << QStringLiteral("recent ") + storedRecentFiles().join(QLatin1Char(','));
    for (QAbstractItemModel *model : shownModels())
        out << model->objectName() + QStringLiteral(" rows ") + QString::number(model->rowCount()) + QLatin1Char('\n')
                + testutil::modelText(*model);
    if (withImage) {
        KRConf *image = KRConf::instance();
        QStringList crcs;
        for (int t = 2; t < KRCONF_BLOCKS; ++t)
            crcs << QString::number(image->conf().crc(uint32_t(t)), 16);
        out << QStringLiteral("image model %1 network %2 crc %3").arg(image->model()).arg(image->network()).arg(crcs.join(' '));
    }
    return out.join(QLatin1Char('\n'));
}

// A networked plant with a description, a parameter, four CPUs and named zones, saved at path and
// opened; the preset in force is restored when the guard ends.
auto openSitePlant(const QString &path)
{
    Configuration *config = Configuration::instance();
    const int preset = config->configNumber();
    for (const QVariant &c : Configuration::getAllowedConfigs())
        if (!config->has_network_type())
            config->setConfig(c.toInt(), true);
    auto restore = qScopeGuard([config, preset] {
        config->setConfig(preset, true);
        plant()->newPlant();
        plant()->clearModified(~0u);
        app()->setPlantFileName(app()->defaultFileName());
    });
    plant()->newPlant();
    plant()->setPlantType(1, false);
    plant()->setDescription(QStringLiteral("Site"));
    plant()->setSirenDelayTime(300);
    for (int c = 0; c < 4; ++c) {
        CPUDevice *cpu = plant()->cpuSystem.cpu(c);
        if (!cpu)
            break;
        cpu->setEnabled(true);
        cpu->setDescription(QStringLiteral("CPU %1").arg(c + 1));
    }
    for (int i = 0; i < 3; ++i)
        plant()->areas.area(i)->description = QStringLiteral("Zone %1").arg(i + 1);
    if (plant()->saveToFile(path) == APP_ERR_NONE) {
        plant()->clearModified(~0u);
        ScriptedPrompt prompt;
        app()->openFile(path);
    }
    return restore;
}

using Setup = std::function<void(const QString &dir)>;

} // namespace

Q_DECLARE_METATYPE(Setup)

class TstFileCommands : public QObject
{
    Q_OBJECT

public:
    static QByteArray exportJob(const QString &job, const QStringList &args);

private slots:
    void initTestCase();
    void init();

    void cleanFileName_data();
    void cleanFileName();
    void saveFileDialogProposal_data();
    void saveFileDialogProposal();

    void openFile_data();
    void openFile();
    void openPathsReachOpenFile_data();
    void openPathsReachOpenFile();
    void failedOpenKeepsOpenPlant_data();
    void failedOpenKeepsOpenPlant();
    void damagedImageSaysWhy_data();
    void damagedImageSaysWhy();
    void failedBrandChangeKeepsOpenPlant();
    void imageImportSavesThroughDialog_data();
    void imageImportSavesThroughDialog();
    void openAfterNewAsks();

    void save_data();
    void save();
    void askToSave_data();
    void askToSave();
    void saveQuestionOnce_data();
    void saveQuestionOnce();
    void quit_data();
    void quit();
    void saveAsksBeforeFormulasGoEmpty_data();
    void saveAsksBeforeFormulasGoEmpty();
    void formulasQuestionNamesTenAtMost();

    void newPlant_data();
    void newPlant();
    void newFileBoxInTheTheme_data();
    void newFileBoxInTheTheme();
    void brandChange();
    void plantTypeChange();
    void loopTypeQuestion_data();
    void loopTypeQuestion();

    void csvExport_data();
    void csvExport();
    void pdfExport_data();
    void pdfExport();
    void pdfWriteFailureKeepsOldReport_data();
    void pdfWriteFailureKeepsOldReport();
    void csvWriteFailureKeepsOldFiles();
    void saveOnFullDiskSaysWhy();
    void startWithOtherSuffixSaysWhy();
    void defaultLogLevelStaysShort();
    void recentFiles();

private:
    QTemporaryDir m_dir;
};

// The window and every model exist and are wired, as after start-up; the loop is left at once.
void TstFileCommands::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(!ext().isEmpty());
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
    plant()->clearModified(~0u);
    plant()->modifyPlantData(false);
    app()->setPlantFileName(app()->defaultFileName());
    app()->onClearRecentFileListSizeRqst();
    ZDParametersReference().setLastFilePath(m_dir.path());
}

void TstFileCommands::cleanFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("clean");
    QTest::newRow("path part dropped, colon inside") << "A/B:C" << "B_C";
    QTest::newRow("backslash path") << "C:\\plants\\site" << "site";
    QTest::newRow("question mark at the end") << "Site?" << "Site";
    QTest::newRow("at both ends") << "*Site|" << "Site";
    QTest::newRow("run at the start") << "?\?<Site" << "Site";
    QTest::newRow("inside") << "a<b>c\"d|e*f?g" << "a_b_c_d_e_f_g";
    QTest::newRow("nothing left") << "?" << "";
    QTest::newRow("plain") << "North wing 2" << "North wing 2";
}

void TstFileCommands::cleanFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, clean);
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
    QTest::newRow("description") << 1 << "A/B:C" << "/x/old" + ext() << "B_C" + ext() << plantFilter;
    QTest::newRow("flags 0 as 1") << 0 << "Site?" << QString() << "Site" + ext() << plantFilter;
    QTest::newRow("file name") << 1 << QString() << "/x/site" + ext().toUpper() << "site" + ext() << plantFilter;
    QTest::newRow("default name") << 1 << QString() << QString() << app()->defaultFileName() + ext() << plantFilter;
    QTest::newRow("pdf") << 2 << QString() << "/x/site" + ext() << "site.pdf" << "Plant report (*.pdf)";
    QTest::newRow("image") << 4 << QString() << "/x/site.BIN" << "site.bin" << ".BIN file from Panel (*.bin)";
    QTest::newRow("pdf and image") << 6 << "Site" << QString() << "Site.pdf"
                                   << "Plant report (*.pdf);;.BIN file from Panel (*.bin)";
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
    QCOMPARE(app()->saveFileDialog(flags), QStringLiteral("/chosen"));
    QCOMPARE(dialogs.asked, QStringList{"save|Save As...|" + m_dir.path() + '/' + proposed + '|' + filters});
}

// What an open leaves: the boxes, the file name, the plant and the recent files.
void TstFileCommands::openFile_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("name");        // in the test folder; "" for an empty name
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("fileName");    // in the test folder; "-" unchanged
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("recent");

    const QString notFound = getErrorText(APP_ERR_FILE_NOT_FOUND);
    QTest::newRow("empty name") << Setup([](const QString &) {}) << QString()
                                << QStringList{box("Critical", {}, notFound, {}, "Ok", "Ok")} << "-" << QString() << false;
    QTest::newRow("missing file")
        << Setup([](const QString &) {}) << "gone" + ext()
        << QStringList{box("Critical", {}, notFound, m_dir.filePath("gone" + ext()), "Ok", "Ok")} << "-" << QString()
        << false;
    QTest::newRow("other suffix")
        << Setup([](const QString &d) { writeBytes(d + "/notes.txt", "text"); }) << "notes.txt"
        << QStringList{box("Critical", {}, getErrorText(APP_ERR_READ_FILE),
                           m_dir.filePath("notes.txt") + ": " + otherSuffix(), "Ok", "Ok")}
        << "-" << QString() << false;
    // A plant file under a name whose extension lost a letter is not guessed at.
    QTest::newRow("plant file, extension cut short")
        << Setup([](const QString &d) { writePlantFile(d + "/sample." + ext().mid(2), QStringLiteral("Cut")); })
        << "sample." + ext().mid(2)
        << QStringList{box("Critical", {}, getErrorText(APP_ERR_READ_FILE),
                           m_dir.filePath("sample." + ext().mid(2)) + ": " + otherSuffix(), "Ok", "Ok")}
        << "-" << QString() << false;
    QTest::newRow("plant file")
        << Setup([](const QString &d) { writePlantFile(d + "/site" + ext(), QStringLiteral("North wing")); })
        << "site" + ext() << QStringList() << "site" + ext() << "North wing" << true;
    QTest::newRow("plant file, suffix in capitals")
        << Setup([](const QString &d) { writePlantFile(d + "/SITE" + ext().toUpper(), QStringLiteral("Caps")); })
        << "SITE" + ext().toUpper() << QStringList() << "SITE" + ext().toUpper() << "Caps" << true;
    QTest::newRow("image: only the final suffix is replaced")
        << Setup([](const QString &d) {
               QVERIFY(QDir(d).mkpath(QStringLiteral("old.bin.d")));
               writeImageFile(d + "/old.bin.d/panel.BIN", QStringLiteral("From panel"));
           })
        << "old.bin.d/panel.BIN" << QStringList() << "old.bin.d/panel" + ext() << "From panel" << false;
    QTest::newRow("corrupt plant file")
        << Setup([](const QString &d) { writeBytes(d + "/bad" + ext(), QByteArray(64, 'x')); }) << "bad" + ext()
        << QStringList{box("Critical", {}, getErrorText(259), m_dir.filePath("bad" + ext()) + ": not a plant file", "Ok", "Ok")}
        << "-" << QString() << false;
    QTest::newRow("truncated image")
        << Setup([](const QString &d) {
               writeImageFile(d + "/short.bin", QStringLiteral("x"));
               QFile f(d + "/short.bin");
               QVERIFY(f.resize(20));
           })
        << "short.bin"
        << QStringList{box("Critical", {}, getErrorText(257), m_dir.filePath("short.bin") + ": damaged (incomplete or corrupt)",
                           "Ok", "Ok")}
        << "-" << QString() << false;
    QTest::newRow("image of a panel no preset allows")
        << Setup([](const QString &d) { writeForeignImage(d + "/foreign.bin"); })
        << "foreign.bin"
        << QStringList{box("Critical", {}, getErrorText(APP_ERR_FILE_VERSION),
                           m_dir.filePath("foreign.bin") + ": made for another panel model", "Ok", "Ok")}
        << "-" << QString() << false;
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
    setup(dir.path());
    const QString path = name.isEmpty() ? QString() : dir.filePath(name);
    if (!boxes.isEmpty() && boxes.first().contains(m_dir.path()))
        boxes.first().replace(m_dir.path(), dir.path());
    plant()->setDescription(QStringLiteral("Before"));
    plant()->clearModified(~0u);
    const QString before = app()->plantFileName();

    ScriptedPrompt prompt({PromptRequest::Ok});
    ScriptedFileDialogs dialogs;
    QSignalSpy names(app(), &ZDQkApp::fileNameChanged);
    QSignalSpy opened(app(), &ZDQkApp::newPlant);
    app()->openFile(path);

    QCOMPARE(prompt.asked, boxes);
    QCOMPARE(dialogs.asked, QStringList());
    const QString expectedName = fileName == QLatin1String("-") ? before : dir.filePath(fileName);
    QCOMPARE(app()->plantFileName(), expectedName);
    const bool unchanged = fileName == QLatin1String("-");
    QCOMPARE(plant()->getDescription(), unchanged ? QStringLiteral("Before") : description);
    QCOMPARE(storedRecentFiles().contains(path), recent);
    QCOMPARE(lastFolder(), recent ? QFileInfo(path).absolutePath() : m_dir.path());
    const bool success = !unchanged;
    QCOMPARE(opened.count(), success ? 1 : 0);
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
    const QString file = m_dir.filePath(QStringLiteral("paths") + (path == QLatin1String("import") ? QStringLiteral(".bin") : ext()));
    if (path == QLatin1String("import"))
        writeImageFile(file, path);
    else
        writePlantFile(file, path);

    ScriptedPrompt prompt;
    ScriptedFileDialogs scripted({path == QLatin1String("cancel") ? QString() : file});
    QObject *root = app()->rootWindow();
    if (path == QLatin1String("menu") || path == QLatin1String("cancel")) {
        QVERIFY(QMetaObject::invokeMethod(root, "onOpenFileMenu"));
    } else if (path == QLatin1String("import")) {
        QVERIFY(QMetaObject::invokeMethod(root, "importBtnClicked"));
    } else if (path == QLatin1String("recent")) {
        // The stored list, then the model's row as the menu picks it.
        ZDParametersReference().addToRecentOpenFile(file);
        auto *model = app()->engine()->rootContext()->contextProperty(QStringLiteral("theRecentFilesModel"))
                          .value<ZDRecentFilesModel *>();
        QVERIFY(model);
        model->resetModel();
        model->clicked(0);
    } else {
        app()->fileDrop(QUrl::fromLocalFile(file).toString());
    }
    QCOMPARE(scripted.asked, dialogs);
    QCOMPARE(prompt.asked, QStringList());
    QCOMPARE(plant()->getDescription(), path == QLatin1String("cancel") ? QString() : path);
    if (path != QLatin1String("cancel"))
        QCOMPARE(app()->rootWindow()->property("workingAreaStat").toString(), QStringLiteral("PLANT_ACTIVE"));
}

// A failed open or import changes nothing: the open plant, its file name, the image, the models,
// the page and the modification mask stay as they were, also after the question was answered
// Discard; a plain save still writes to the plant's own file.
void TstFileCommands::failedOpenKeepsOpenPlant_data()
{
    QTest::addColumn<QString>("name");        // opened through the menu; ".bin" through the import button
    // the file; "<folder>" a folder of that name, "<unreadable>" a plant file without read
    // permission, "<checksum>" an image with its last byte changed, "<foreign>" an image of a panel
    // model no preset serves
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("problem");     // the box's informative text after the file's name
    QTest::addColumn<bool>("edited");         // the open plant holds an edit (the question is answered Discard)

    const QByteArray random = QByteArray::fromHex("8d1e55a0c3f2771b9e04d6a8e3b5c1f0" "2a7c9e31d04f58b6a1c3e5f7091b2d4f");
    const QString notPlant = QStringLiteral("not a plant file");
    const QString damaged = QStringLiteral("damaged (incomplete or corrupt)");
    QTest::newRow("random plant file") << "random" + ext() << random << 259 << notPlant << false;
    QTest::newRow("random plant file, edited plant") << "random" + ext() << random << 259 << notPlant << true;
    QTest::newRow("empty plant file") << "empty" + ext() << QByteArray() << 259 << notPlant << false;
    QTest::newRow("unreadable plant file") << "folder" + ext() << QByteArray("<folder>") << 257
                                           << "cannot be read: it is a folder" << false;
    QTest::newRow("plant file without read permission") << "locked" + ext() << QByteArray("<unreadable>") << 257
                                                        << "cannot be read: permission denied" << false;
    QTest::newRow("plant file of a newer version") << "newer" + ext() << QByteArray::fromHex("75c4f013" "0102" "00000000")
                                                   << 260 << "file version not supported" << false;
    QTest::newRow("random image") << "random.bin" << random << 257 << damaged << false;
    QTest::newRow("random image, edited plant") << "random.bin" << random << 257 << damaged << true;
    QTest::newRow("empty image") << "empty.bin" << QByteArray() << 257 << damaged << false;
    QTest::newRow("image with a wrong checksum") << "checksum.bin" << QByteArray("<checksum>") << 264
                                                 << "damaged (checksum)" << false;
    QTest::newRow("image of another panel model") << "foreign.bin" << QByteArray("<foreign>") << 260
                                                  << "made for another panel model" << false;
}

void TstFileCommands::failedOpenKeepsOpenPlant()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QFETCH(QString, problem);
    QFETCH(bool, edited);
    if (bytes == "<unreadable>" && geteuid() == 0)
        QSKIP("run as root: a missing read permission does not stop root reading the file");
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (bytes == "<checksum>") {
        writeImageFile(path, QStringLiteral("Checked"));
        QByteArray image = fileBytes(path);
        QVERIFY(!image.isEmpty());
        image[image.size() - 1] = char(image.at(image.size() - 1) ^ 0x5a);
        writeBytes(path, image);
    } else if (bytes == "<foreign>") {
        writeForeignImage(path);
    }
    const QString good = dir.filePath("site" + ext());
    auto restore = openSitePlant(good);
    if (edited)
        plant()->setDescription(QStringLiteral("Edited"));
    if (bytes == "<folder>") {
        QVERIFY(QDir(dir.path()).mkdir(name));
    } else if (bytes == "<unreadable>") {
        writeBytes(path, "x");
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    } else if (!bytes.startsWith('<')) {
        writeBytes(path, bytes);
    }

    const QString before = openState();
    QObject *root = app()->rootWindow();
    ScriptedPrompt prompt({PromptRequest::Discard, PromptRequest::Ok});
    ScriptedFileDialogs dialogs({path});
    QList<QSignalSpy *> resets;
    for (QAbstractItemModel *model : shownModels())
        resets << new QSignalSpy(model, &QAbstractItemModel::modelReset);
    auto freeSpies = qScopeGuard([&] { qDeleteAll(resets); });
    QSignalSpy names(app(), &ZDQkApp::fileNameChanged);
    QSignalSpy news(app(), &ZDQkApp::newPlant);
    QVERIFY(QMetaObject::invokeMethod(root, name.endsWith(QLatin1String(".bin")) ? "importBtnClicked" : "onOpenFileMenu"));

    QStringList boxes;
    if (edited)
        boxes << saveQuestion();
    boxes << box("Critical", {}, getErrorText(code), path + QStringLiteral(": ") + problem, "Ok", "Ok");
    QCOMPARE(prompt.asked, boxes);
    testutil::compareLines(openState(), before);
    for (QSignalSpy *spy : resets)
        QCOMPARE(spy->count(), 0);
    QCOMPARE(names.count(), 0);
    QCOMPARE(news.count(), 0);

    // The plant's own file is where a plain save still goes, without a dialog.
    app()->onSaveFileMenu();
    QCOMPARE(dialogs.asked.size(), 1);
    QVERIFY(fileBytes(good) != QByteArray());
    Plant reader;
    QCOMPARE(reader.loadFromFile(good), APP_ERR_NONE);
    QCOMPARE(reader.copyFrom(), APP_ERR_NONE);
    QCOMPARE(reader.getDescription(), edited ? QStringLiteral("Edited") : QStringLiteral("Site"));
}

// A panel image damaged in one place, as the file's bytes: v3 header, then block records (dataType,
// image length, CRC, image), little-endian.
void TstFileCommands::damagedImageSaysWhy_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");    // the box's text: the code's text of the error table
    QTest::addColumn<QString>("problem"); // its informative text after the file's name

    const QByteArray v3 = QByteArray::fromHex("4f2a4b28" "0226" "01" "00");      // version 0x2602, 1 record
    const QByteArray v3Later = QByteArray::fromHex("4f2a4b28" "0326" "01" "00"); // version 0x2603
    const QByteArray zones(1500, '\0');                                           // block 3, zones
    const QByteArray zoneHead = QByteArray::fromHex("03" "dc050000");            // length 1500
    const QByteArray crc = QByteArray::fromHex("8f98");                           // CRC-16/MODBUS of 1500 zeros
    const QString format = QStringLiteral("Generic Error:265");
    const QString notValid = QStringLiteral("damaged (configuration not valid)");
    QTest::newRow("record length one short") << v3 + QByteArray::fromHex("03" "db050000") + crc + zones.left(1499)
                                             << format << notValid;
    QTest::newRow("record length one over") << v3 + QByteArray::fromHex("03" "dd050000") + crc + zones + '\0'
                                            << format << notValid;
    QTest::newRow("record length all ones") << v3 + QByteArray::fromHex("03" "ffffffff") + crc + zones << format
                                            << notValid;
    QTest::newRow("record version of a later program") << v3Later + zoneHead + crc + zones
                                                       << "File version unsupported" << "file version not supported";
    QTest::newRow("no block 220") << v3 + QByteArray::fromHex("dc" "dc050000") + crc + zones << format << notValid;
    QTest::newRow("two records counted, one there") << QByteArray::fromHex("4f2a4b28" "0226" "02" "00") + zoneHead + crc + zones
                                                    << format << notValid;
    QTest::newRow("image cut short") << v3 + zoneHead + crc + zones.left(700) << "Errors in reading the file"
                                     << "damaged (incomplete or corrupt)";
    QTest::newRow("header cut short") << v3.left(7) << "Errors in reading the file" << "damaged (incomplete or corrupt)";
    QTest::newRow("CRC of other bytes") << v3 + zoneHead + QByteArray::fromHex("0000") + zones << "Generic Error:264"
                                        << "damaged (checksum)";
}

// Each refusal of a damaged panel image is a code of the error table: the box shows its text and
// names the file and the reason.
void TstFileCommands::damagedImageSaysWhy()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, problem);
    QCOMPARE(testutil::crc16Modbus(QByteArray(1500, '\0')), uint16_t(0x988f));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("panel.bin"));
    writeBytes(path, bytes);

    ScriptedPrompt prompt({PromptRequest::Ok});
    app()->openFile(path);
    QCOMPARE(prompt.asked, QStringList{box("Critical", {}, text, path + QStringLiteral(": ") + problem, "Ok", "Ok")});
    QCOMPARE(app()->plantFileName(), app()->defaultFileName());
}

// A brand change whose new plant cannot be made from the image leaves the open plant, its file
// and the brand as they were.
void TstFileCommands::failedBrandChangeKeepsOpenPlant()
{
    QTemporaryDir dir;
    auto restore = openSitePlant(dir.filePath("site" + ext()));
    Configuration *config = Configuration::instance();
    const int brand = config->current_brand();
    const int other = otherBrand();
    QVERIFY(QFile::exists(app()->plantFileName()));

    // Zone programming left at an older record version: the image gives no plant.
    KRConfBlock *zones = KRConf::instance()->conf()[3];
    QCOMPARE(zones->set_iface(new_iface(zones, 0, 0x2601)), 0);
    const QString before = openState(false);
    ScriptedPrompt prompt;
    QSignalSpy news(app(), &ZDQkApp::newPlant);
    app()->onCurrentBrandChanged(other);

    QCOMPARE(prompt.asked, QStringList());
    QCOMPARE(news.count(), 1); // the chooser shows the brand that stays
    QCOMPARE(config->current_brand(), brand);
    testutil::compareLines(openState(false), before);
}

// The name made from an image is only a proposal: an unrelated plant file of that name is not
// overwritten by the first plain save, whose dialog proposes that name (the image's, whatever the
// plant's description) beside the image rather than in the last folder used.
void TstFileCommands::imageImportSavesThroughDialog_data()
{
    QTest::addColumn<QString>("imageName");
    QTest::addColumn<QString>("plantName"); // without the plant file's suffix
    QTest::newRow("lower-case suffix") << "beside.bin" << "beside";
    QTest::newRow("panel's CFG_IN.BIN") << "CFG_IN.BIN" << "CFG_IN";
}

void TstFileCommands::imageImportSavesThroughDialog()
{
    QFETCH(QString, imageName);
    QFETCH(QString, plantName);
    QTemporaryDir panelDir(m_dir.filePath(QStringLiteral("from-panel-XXXXXX")));
    QVERIFY(panelDir.isValid());
    const QString panelFolder = panelDir.path();
    const QString image = panelFolder + '/' + imageName;
    const QString unrelated = panelFolder + '/' + plantName + ext();
    writeImageFile(image, QStringLiteral("Imported"));
    writePlantFile(unrelated, QStringLiteral("Unrelated"));
    const QByteArray unrelatedBytes = fileBytes(unrelated);

    ScriptedPrompt prompt;
    ScriptedFileDialogs dialogs;
    app()->openFile(image);
    QCOMPARE(app()->plantFileName(), unrelated);
    app()->onSaveFileMenu();
    QCOMPARE(lastFolder(), m_dir.path());
    QCOMPARE(dialogs.asked, QStringList{"save|Save As...|" + unrelated + "|File filter (*" + ext() + ")"});
    QCOMPARE(fileBytes(unrelated), unrelatedBytes);

    // Once saved somewhere, a plain save writes there without a dialog.
    const QString chosen = panelFolder + "/imported" + ext();
    dialogs.script({chosen});
    app()->onSaveFileMenu();
    QVERIFY(QFile::exists(chosen));
    QCOMPARE(app()->plantFileName(), chosen);
    plant()->setDescription(QStringLiteral("Edited"));
    app()->onSaveFileMenu();
    QCOMPARE(dialogs.asked.size(), 2);
    QCOMPARE(prompt.asked, QStringList());
    QCOMPARE(fileBytes(unrelated), unrelatedBytes);
}

// A new plant passes quit unasked but not an open (mask 1 with flag 0).
void TstFileCommands::openAfterNewAsks()
{
    plant()->newPlant();
    ScriptedPrompt prompt({PromptRequest::Cancel});
    ScriptedFileDialogs dialogs;
    QVERIFY(app()->onQuitRequest());
    QCOMPARE(prompt.asked, QStringList());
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
    QTest::newRow("own file deleted") << "save" << "deleted" << "new" << true << true << QStringList();
    QTest::newRow("default name") << "save" << "default" << "new" << true << true << QStringList();
    QTest::newRow("cancelled") << "save" << "default" << "" << true << false << QStringList();
    const QString inTheWay = QStringLiteral("<dir>/folder") + ext() + QStringLiteral(": cannot be written: it is a folder");
    QTest::newRow("save fails") << "save" << "default" << "dir" << true << false
                                << QStringList{writeErrorBox({}, inTheWay)};
    QTest::newRow("save as, own file") << "saveAs" << "own" << "new" << true << true << QStringList();
    QTest::newRow("save as cancelled") << "saveAs" << "own" << "" << true << false << QStringList();
    QTest::newRow("save as fails") << "saveAs" << "own" << "dir" << true << false
                                   << QStringList{writeErrorBox({}, inTheWay)};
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
    if (current == QLatin1String("deleted"))
        QVERIFY(QFile::remove(own));
    app()->setPlantFileName(current == QLatin1String("default") ? app()->defaultFileName() : own);
    plant()->setDescription(QStringLiteral("Edited"));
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
    boxes.replaceInStrings(QStringLiteral("<dir>"), dir.path());
    QCOMPARE(prompt.asked, boxes);
    QCOMPARE(savedSpy.count(), saved ? 1 : 0);
    const QString target = dialog ? answer : own;
    if (saved) {
        QCOMPARE(app()->plantFileName(), target);
        QCOMPARE(plant()->getModificationStat(), 0u);
        QVERIFY(!plant()->isPlantDataModified());
        QCOMPARE(storedRecentFiles().value(0), target);
        QCOMPARE(lastFolder(), dir.path());
        // The file written holds the edited plant.
        Plant reader;
        QCOMPARE(reader.loadFromFile(target), APP_ERR_NONE);
        QCOMPARE(reader.copyFrom(), APP_ERR_NONE);
        QCOMPARE(reader.getDescription(), QStringLiteral("Edited"));
    } else {
        QVERIFY(plant()->getModificationStat() != 0);
        QCOMPARE(app()->lastFileError(), chosen == QLatin1String("dir") ? 258 : 0);
        QCOMPARE(storedRecentFiles(), QStringList());
        if (current != QLatin1String("deleted"))
            QCOMPARE(fileBytes(own), ownBefore);
    }
}

// The question before a save writes formulas with errors empty, naming them.
QString formulasQuestion(const QString &names)
{
    return box("Question", {}, "Formulas with errors are written empty and the panel will not run them: " + names
                                   + ".\nDo you want to proceed?",
               {}, "Yes,No");
}

// A formula the checks refuse: the save names its owner and asks; No leaves the plant's file as it
// was, Yes writes the formula empty as before. A plant without one asks nothing.
void TstFileCommands::saveAsksBeforeFormulasGoEmpty_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    for (const testutil::FormulaInError &c : testutil::formulasInError()) {
        QTest::addRow("%s, no", c.row) << c.owner << c.formula << int(PromptRequest::No) << true;
        QTest::addRow("%s, yes", c.row) << c.owner << c.formula << int(PromptRequest::Yes) << true;
    }
    QTest::newRow("fine group formula") << "group" << "OR(Z1 Z2)" << int(PromptRequest::No) << false;
    QTest::newRow("fine point formula") << "module" << "OR(Z1 Z2)" << int(PromptRequest::No) << false;
}

void TstFileCommands::saveAsksBeforeFormulasGoEmpty()
{
    QFETCH(QString, owner);
    QFETCH(QString, formula);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QTemporaryDir dir;
    const QString own = dir.filePath("own" + ext());
    writePlantFile(own, QStringLiteral("Own"));
    app()->setPlantFileName(own);
    const QString name = testutil::putFormula(*plant(), owner, formula);
    plant()->setDescription(QStringLiteral("Edited"));
    const uint mask = plant()->getModificationStat();
    const QByteArray before = fileBytes(own);

    ScriptedPrompt prompt({answer});
    QSignalSpy savedSpy(app(), &ZDQkApp::plantFileSaved);
    app()->onSaveFileMenu();

    QCOMPARE(prompt.asked, asked ? QStringList{formulasQuestion(name)} : QStringList());
    const bool saved = !asked || answer == PromptRequest::Yes;
    QCOMPARE(savedSpy.count(), saved ? 1 : 0);
    QCOMPARE(app()->lastFileError(), 0);
    if (!saved) {
        QCOMPARE(fileBytes(own), before);
        QCOMPARE(plant()->getModificationStat(), mask);
        QCOMPARE(testutil::formulaOf(*plant(), owner), formula);
        return;
    }
    Plant reader;
    QCOMPARE(reader.loadFromFile(own), APP_ERR_NONE);
    QCOMPARE(reader.copyFrom(), APP_ERR_NONE);
    QCOMPARE(reader.getDescription(), QStringLiteral("Edited"));
    QCOMPARE(testutil::formulaOf(reader, owner), asked ? QString() : formula);
}

// Twelve formulas with errors: the question names the first ten and counts the rest; the save
// question's Save leads to it, and No keeps the command from going on.
void TstFileCommands::formulasQuestionNamesTenAtMost()
{
    QStringList names;
    for (int i = 0; i < 12; ++i) {
        const int number = testutil::reverseGroup(*plant()) + i;
        plant()->groups.group(number - 1)->setCBE(QStringLiteral("OR(Z0)"));
        names << QStringLiteral("Group %1").arg(number);
    }
    QTemporaryDir dir;
    const QString own = dir.filePath("own" + ext());
    QCOMPARE(plant()->saveToFile(own), APP_ERR_NONE);
    app()->setPlantFileName(own);
    plant()->setDescription(QStringLiteral("Edited"));
    const QByteArray before = fileBytes(own);

    ScriptedPrompt prompt({PromptRequest::Save, PromptRequest::No});
    app()->onOpenFileMenu(dir.filePath("other" + ext()));
    QCOMPARE(prompt.asked, QStringList({saveQuestion(), formulasQuestion(names.mid(0, 10).join(", ") + ", and 2 more")}));
    QCOMPARE(fileBytes(own), before);
    QCOMPARE(app()->plantFileName(), own);
    QCOMPARE(plant()->getDescription(), QStringLiteral("Edited"));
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
    QTest::newRow("new plant, flag 0") << 1u << 0 << int(PromptRequest::Discard) << QString() << true << true << -1;
    QTest::newRow("edited, discard") << 2u << 1 << int(PromptRequest::Discard) << QString() << true << true << -1;
    QTest::newRow("edited, cancel") << 2u << 1 << int(PromptRequest::Cancel) << QString() << true << false << -1;
    QTest::newRow("edited, closed") << 2u << 1 << int(PromptClosed) << QString() << true << false << 0xF00;
    QTest::newRow("edited, save cancelled") << 2u << 0 << int(PromptRequest::Save) << QString() << true << false << 0;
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
    plant()->setModified(mask);
    ScriptedPrompt prompt({answer});
    ScriptedFileDialogs dialogs({chosen.isEmpty() ? QString() : m_dir.filePath(chosen)});
    const int before = app()->lastFileError();
    QSignalSpy saved(app(), &ZDQkApp::plantFileSaved);
    QCOMPARE(app()->askToSave(flag), result);
    QCOMPARE(prompt.asked, asked ? QStringList{saveQuestion()} : QStringList());
    QCOMPARE(app()->lastFileError(), error < 0 ? before : error);
    // The question itself leaves the mask alone; a Save that wrote the file clears it, as Ctrl+S
    // does, whatever the command that asked does next.
    const bool written = !chosen.isEmpty();
    QCOMPARE(plant()->getModificationStat(), written ? 0u : mask);
    QCOMPARE(saved.count(), written ? 1 : 0);
    if (written)
        QVERIFY(QFile::exists(m_dir.filePath(chosen)));
}

// Each command that replaces the plant or ends the program asks once, before its dialog, exactly
// when the mask holds more than the command lets pass (new and quit: an unedited new plant); Cancel
// ends the command, Discard and a successful Save let it go on.
void TstFileCommands::saveQuestionOnce_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<uint>("mask");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("journal"); // what was shown, in order
    QTest::addColumn<bool>("goesOn");
    const int save = PromptRequest::Save;
    const int discard = PromptRequest::Discard;
    const int cancel = PromptRequest::Cancel;
    struct Row {
        const char *command;
        uint mask;
        int answer;
        const char *journal;
        bool goesOn;
    };
    const Row rows[] = {
        {"new", 0, 0, "new box", true},
        {"new", 1, 0, "new box", true},
        {"new", 0x22, save, "ask,save dialog,new box", true},
        {"new", 0x22, discard, "ask,new box", true},
        {"new", 0x22, cancel, "ask", false},
        {"open", 0, 0, "open dialog", true},
        {"open", 1, save, "ask,save dialog,open dialog", true},
        {"open", 1, discard, "ask,open dialog", true},
        {"open", 1, cancel, "ask", false},
        {"open", 0x22, save, "ask,save dialog,open dialog", true},
        {"open", 0x22, discard, "ask,open dialog", true},
        {"open", 0x22, cancel, "ask", false},
        {"import", 0, 0, "import dialog", true},
        {"import", 1, save, "ask,save dialog,import dialog", true},
        {"import", 1, discard, "ask,import dialog", true},
        {"import", 1, cancel, "ask", false},
        {"import", 0x22, save, "ask,save dialog,import dialog", true},
        {"import", 0x22, discard, "ask,import dialog", true},
        {"import", 0x22, cancel, "ask", false},
        {"brand", 0, 0, "", true},
        {"brand", 1, save, "ask,save dialog", true},
        {"brand", 1, discard, "ask", true},
        {"brand", 1, cancel, "ask", false},
        {"brand", 0x22, save, "ask,save dialog", true},
        {"brand", 0x22, discard, "ask", true},
        {"brand", 0x22, cancel, "ask", false},
        {"quit", 0, 0, "", true},
        {"quit", 1, 0, "", true},
        {"quit", 0x22, save, "ask,save dialog", true},
        {"quit", 0x22, discard, "ask", true},
        {"quit", 0x22, cancel, "ask", false},
    };
    const char *answerNames[] = {"", "save", "discard", "cancel"};
    for (const Row &r : rows) {
        const int a = r.answer == save ? 1 : r.answer == discard ? 2 : r.answer == cancel ? 3 : 0;
        QTest::addRow("%s, mask %#x%s%s", r.command, r.mask, a ? ", " : "", answerNames[a])
            << QString::fromLatin1(r.command) << r.mask << r.answer << QString::fromLatin1(r.journal) << r.goesOn;
    }
}

void TstFileCommands::saveQuestionOnce()
{
    QFETCH(QString, command);
    QFETCH(uint, mask);
    QFETCH(int, answer);
    QFETCH(QString, journal);
    QFETCH(bool, goesOn);
    Configuration *config = Configuration::instance();
    const int brand = config->current_brand();
    auto restore = qScopeGuard([&] { config->set_current_brand(brand); });
    // The open and import dialogs choose a good file; a Save answer is saved first.
    const QString saved = m_dir.filePath("once" + ext());
    QFile::remove(saved);
    const QString plantFile = m_dir.filePath("chosen" + ext());
    const QString imageFile = m_dir.filePath(QStringLiteral("chosen.bin"));
    writePlantFile(plantFile, QStringLiteral("Chosen"));
    writeImageFile(imageFile, QStringLiteral("Chosen"));
    app()->setPlantFileName(m_dir.filePath("mine" + ext()));
    plant()->clearModified(~0u);
    plant()->setModified(mask);

    QStringList shown;
    ScriptedPrompt prompt({answer});
    QStringList chosen;
    if (answer == PromptRequest::Save)
        chosen << saved;
    chosen << (command == QLatin1String("import") ? imageFile : plantFile);
    ScriptedFileDialogs dialogs(chosen);
    prompt.journal = &shown;
    dialogs.journal = &shown;
    QObject *root = app()->rootWindow();
    bool wentOn = false;
    if (command == QLatin1String("new")) {
        app()->onFileNewMenu();
        wentOn = !shown.filter(QStringLiteral("Question||New System File")).isEmpty();
    } else if (command == QLatin1String("open") || command == QLatin1String("import")) {
        QVERIFY(QMetaObject::invokeMethod(root, command == QLatin1String("open") ? "onOpenFileMenu" : "importBtnClicked"));
        wentOn = plant()->getDescription() == QLatin1String("Chosen");
    } else if (command == QLatin1String("brand")) {
        // Gone on: a new plant, under the default name.
        app()->onCurrentBrandChanged(otherBrand());
        wentOn = app()->plantFileName() == app()->defaultFileName();
    } else {
        wentOn = app()->onQuitRequest();
    }

    QStringList tags;
    for (const QString &line : shown) {
        if (line == saveQuestion())
            tags << QStringLiteral("ask");
        else if (line.startsWith(QLatin1String("save|")))
            tags << QStringLiteral("save dialog");
        else if (line.startsWith(QLatin1String("open|Select a file|")))
            tags << QStringLiteral("open dialog");
        else if (line.startsWith(QLatin1String("open|Select the .BIN")))
            tags << QStringLiteral("import dialog");
        else if (line.startsWith(QLatin1String("Question||New System File")))
            tags << QStringLiteral("new box");
        else
            tags << line;
    }
    QCOMPARE(tags.join(QLatin1Char(',')), journal);
    QCOMPARE(wentOn, goesOn);
    QCOMPARE(QFile::exists(saved), answer == PromptRequest::Save);
}

void TstFileCommands::quit_data()
{
    QTest::addColumn<uint>("mask");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("quits");
    QTest::newRow("new plant, not edited") << 1u << 0 << true;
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
    app()->setPlantFileName(m_dir.filePath("kept" + ext()));
    plant()->setDescription(QStringLiteral("Kept"));
    plant()->clearModified(~0u);
    ScriptedPrompt prompt({answer});
    QSignalSpy news(app(), &ZDQkApp::newPlant);
    app()->onFileNewMenu();

    QStringList choices;
    for (const QVariant &t : types)
        choices << QLatin1Char('[') + t.toString() + QLatin1Char(']');
    QCOMPARE(prompt.asked, QStringList{QStringLiteral("Question||New System File||") + choices.join(QLatin1Char(','))
                                       + QStringLiteral(",Cancel|default [") + types.value(config->defaultPlantType()).toString()
                                       + QLatin1Char(']')});
    QCOMPARE(news.count(), replaced ? 1 : 0);
    QCOMPARE(plant()->getDescription(), replaced ? QString() : QStringLiteral("Kept"));
    QCOMPARE(app()->plantFileName(), replaced ? app()->defaultFileName() : m_dir.filePath("kept" + ext()));
    QCOMPARE(plant()->getModificationStat(), replaced ? uint(Plant::MOD_NEW_PLANT) : 0u);
}

void TstFileCommands::newFileBoxInTheTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("dark") << int(ZDThemeMdl::kDark);
    QTest::newRow("light") << int(ZDThemeMdl::kLight);
}

// The question of the New command, as the program shows it, in the colours of the window's theme:
// its ground the theme's box fill, its texts the theme's; rendered into
// <build>/gallery/new_file_box_<theme>.png.
void TstFileCommands::newFileBoxInTheTheme()
{
    QFETCH(int, theme);
    auto *themes = qobject_cast<ZDThemeMdl *>(
        app()->engine()->rootContext()->contextProperty(QStringLiteral("theThemeModel")).value<QObject *>());
    QVERIFY(themes);
    const int before = themes->activeTheme();
    themes->clicked(theme);
    auto restore = qScopeGuard([&] { themes->clicked(before); });
    plant()->clearModified(~0u);

    QImage shot;
    QString colours;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !shot.isNull())
            return;
        shot = box->grab().toImage();
        colours = QStringLiteral("ground %1 text %2 button text %3")
                      .arg(shot.pixelColor(2, shot.height() / 2).name(), box->palette().color(QPalette::WindowText).name(),
                           box->buttons().value(0)->palette().color(QPalette::ButtonText).name());
        box->reject();
    });
    poll.start();
    app()->onFileNewMenu();
    poll.stop();

    QVERIFY(!shot.isNull());
    const QString fill = QColor(themes->boxFillColor()).name();
    const QString text = QColor(themes->editTextColor(false)).name();
    QCOMPARE(colours, QStringLiteral("ground %1 text %2 button text %2").arg(fill, text));
    const QDir out(QStringLiteral(TESSIVO_GALLERY_DIR));
    QVERIFY(out.mkpath(QStringLiteral(".")));
    QVERIFY(shot.save(out.filePath(QStringLiteral("new_file_box_%1.png").arg(theme == ZDThemeMdl::kDark ? "dark" : "light"))));
    QCOMPARE(plant()->getModificationStat(), 0u);
}

// The brand already chosen does nothing; a refusal keeps everything; otherwise the plant is new,
// under the brand the panel model keeps (the one chosen when the model offers it).
void TstFileCommands::brandChange()
{
    Configuration *config = Configuration::instance();
    const int brand = config->current_brand();
    int other = (brand + 1) % 5;
    for (const QVariant &b : config->brandChoices())
        if (b.toInt() != brand)
            other = b.toInt();
    const bool offered = config->brandChoices().contains(other);

    app()->setPlantFileName(m_dir.filePath("brand" + ext()));
    plant()->setDescription(QStringLiteral("Brand"));
    ScriptedPrompt prompt({PromptRequest::Cancel, PromptRequest::Discard});
    QSignalSpy news(app(), &ZDQkApp::newPlant);
    app()->onCurrentBrandChanged(brand);
    QCOMPARE(prompt.asked, QStringList());
    QCOMPARE(news.count(), 0);

    app()->onCurrentBrandChanged(other);
    QCOMPARE(prompt.asked, QStringList{saveQuestion()});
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

    prompt.script({PromptRequest::Discard});
    app()->onCurrentBrandChanged(brand);
    QCOMPARE(config->current_brand(), brand);
}

// Networked to stand-alone asks first (Cancel by default); the other way does not.
void TstFileCommands::plantTypeChange()
{
    Configuration *config = Configuration::instance();
    const int preset = config->configNumber();
    for (const QVariant &c : Configuration::getAllowedConfigs())
        if (!config->has_network_type())
            config->setConfig(c.toInt(), true);
    QVERIFY(config->has_network_type());
    plant()->newPlant();
    auto restore = qScopeGuard([&] {
        config->setConfig(preset, true);
        plant()->newPlant();
        plant()->setPlantType(0, false);
    });
    ScriptedPrompt prompt({PromptRequest::Cancel, PromptRequest::Ok});
    plant()->setPlantType(0, false);
    app()->onPlantChangeTypeRqst(1);
    QCOMPARE(plant()->getPlantType(), 1);
    app()->onPlantChangeTypeRqst(1);
    QCOMPARE(prompt.asked, QStringList());
    app()->onPlantChangeTypeRqst(0);
    QCOMPARE(plant()->getPlantType(), 1);
    app()->onPlantChangeTypeRqst(0);
    QCOMPARE(plant()->getPlantType(), 0);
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
    QTest::newRow("silent") << true << int(PromptRequest::Yes) << false;
}

void TstFileCommands::loopTypeQuestion()
{
    QFETCH(bool, silent);
    QFETCH(int, answer);
    QFETCH(bool, result);
    ScriptedPrompt prompt({answer});
    QCOMPARE(askChangeLoopType(silent), result);
    const QString box = QStringLiteral("Question||Change loop protocol|This operation will remove any points on the "
                                       "line.\nDo you want to continue?|Yes,No|default No");
    QCOMPARE(prompt.asked, silent ? QStringList() : QStringList{box});
}

// The CSV export: the folder's files, the question to open it, and the failures.
void TstFileCommands::csvExport_data()
{
    // "ok" a folder, "xml" one where a folder stands in the topology file's way, "missing" one that
    // does not exist, "" cancelled
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("urlOpens");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("urlAsked");
    const QString title = QStringLiteral("CSV file creation");
    // "<target>" the folder chosen: the question and the closing box name it.
    const QString ask = box("Question", title, QStringLiteral("CSV files written in the folder <target>"),
                            QStringLiteral("Do you want to open the folder?"), "Yes,No");
    QTest::newRow("cancelled") << "" << 0 << false << QStringList() << false;
    QTest::newRow("no") << "ok" << int(PromptRequest::No) << false << QStringList{ask} << false;
    QTest::newRow("yes, shown") << "ok" << int(PromptRequest::Yes) << true << QStringList{ask} << true;
    QTest::newRow("yes, not shown")
        << "ok" << int(PromptRequest::Yes) << false
        << QStringList{ask, box("Information", title, QStringLiteral("CSV files created correctly"), "<target>", "Ok", "Ok")}
        << true;
    QTest::newRow("folder fails") << "missing" << 0 << false
                                  << QStringList{writeErrorBox(title, "<target>: cannot be written: the folder does not exist")}
                                  << false;
    QTest::newRow("topology file fails") << "xml" << 0 << false
                                         << QStringList{writeErrorBox(title, "<xml>: cannot be written: it is a folder")}
                                         << false;
}

void TstFileCommands::csvExport()
{
    QFETCH(QString, folder);
    QFETCH(int, answer);
    QFETCH(bool, urlOpens);
    QFETCH(QStringList, boxes);
    QFETCH(bool, urlAsked);
    QTemporaryDir dir;
    const bool made = folder == QLatin1String("ok") || folder == QLatin1String("xml");
    const QString target = folder.isEmpty() ? QString() : made ? dir.path() : dir.filePath("missing");
    const QString xml = dir.filePath(Configuration::instance()->appName() + QStringLiteral("Plant.xml"));
    if (folder == QLatin1String("xml"))
        QVERIFY(QDir().mkdir(xml));
    ScriptedPrompt prompt({answer, PromptRequest::Ok});
    ScriptedFileDialogs dialogs({target});
    dialogs.urlOpens = urlOpens;
    boxes.replaceInStrings(QStringLiteral("<target>"), target);
    boxes.replaceInStrings(QStringLiteral("<xml>"), xml);
    app()->onXlsExportBtnClicked();
    QCOMPARE(dialogs.asked.value(0), "folder|Select a folder to save the files|" + m_dir.path());
    QCOMPARE(prompt.asked, boxes);
    QCOMPARE(dialogs.asked.contains("url|" + QUrl::fromLocalFile(target).toString()), urlAsked);
    const QStringList written = QDir(dir.path()).entryList(QDir::Files);
    QCOMPARE(written.isEmpty(), !made);
    // The CSV files, then the topology file read back from them.
    QCOMPARE(written.filter(QStringLiteral(".xml")).size(), folder == QLatin1String("ok") ? 1 : 0);
    QCOMPARE(written.filter(QStringLiteral(".csv")).size() >= 4, made);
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
    QTest::newRow("plant extension becomes pdf") << "site.x" + ext() << "site.x.pdf" << true << QStringList();
    // "<file>" the report written: the closing box names it.
    QTest::newRow("not shown") << "report.pdf" << "report.pdf" << false
                               << QStringList{box("Information", title, QStringLiteral("Pdf file created"), "<file>", "Ok", "Ok")};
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
    boxes.replaceInStrings(QStringLiteral("<file>"), dir.filePath(written));
    app()->onPdfExportBtnClicked();
    QCOMPARE(dialogs.asked.value(0), "save|Save As...|" + m_dir.path() + "/Report.pdf|Plant report (*.pdf)");
    QCOMPARE(prompt.asked, boxes);
    QStringList files = QDir(dir.path()).entryList(QDir::Files);
    QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList{written});
    if (!written.isEmpty()) {
        QVERIFY(fileBytes(dir.filePath(written)).startsWith("%PDF"));
        QCOMPARE(dialogs.asked.value(1), "url|" + QUrl::fromLocalFile(dir.filePath(written)).toString());
    }
}

// A real write failure (files may not grow past the limit, as on a full disk): the box, and the old
// report stays byte for byte.
void TstFileCommands::pdfWriteFailureKeepsOldReport_data()
{
    QTest::addColumn<QString>("cut"); // limit = report size - cut, or half of it
    QTest::newRow("last byte") << "1";
    QTest::newRow("half") << "half";
}

void TstFileCommands::pdfWriteFailureKeepsOldReport()
{
    QFETCH(QString, cut);
    QTemporaryDir dir;
    const QString report = dir.filePath(QStringLiteral("report.pdf"));
    writeBytes(report, "the old report");

    const QByteArray text = testutil::runChildJob(QStringLiteral("pdf"), {report, cut});

    QCOMPARE(QString::fromUtf8(text), box("Critical", QStringLiteral("PDF file creation"),
                                          QStringLiteral("File Write operation failed"), {}, "Ok", "Ok"));
    QCOMPARE(fileBytes(report), QByteArray("the old report"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
}

// A real write failure in the CSV export: the box, and every file of the earlier export stays
// byte for byte; nothing is left beside them.
void TstFileCommands::csvWriteFailureKeepsOldFiles()
{
    QTemporaryDir dir;
    {
        ScriptedPrompt prompt({PromptRequest::No});
        ScriptedFileDialogs dialogs({dir.path()});
        app()->onXlsExportBtnClicked();
    }
    QMap<QString, QByteArray> before;
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        before.insert(name, fileBytes(dir.filePath(name)));
    QVERIFY(before.size() >= 5);

    const QByteArray text = testutil::runChildJob(QStringLiteral("csv"), {dir.path()});

    // The first file of the export that ran out of room, and why.
    QCOMPARE(QString::fromUtf8(text),
             writeErrorBox(QStringLiteral("CSV file creation"),
                           dir.filePath("Plant general parameters.csv") + ": cannot be written: file too large for the disk"));
    QMap<QString, QByteArray> after;
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        after.insert(name, fileBytes(dir.filePath(name)));
    QCOMPARE(after.keys(), before.keys());
    for (const QString &name : before.keys())
        QVERIFY2(after.value(name) == before.value(name), qPrintable(name));
}

// A save that runs out of room: the box names the file and says why, and the old file stays.
void TstFileCommands::saveOnFullDiskSaysWhy()
{
    QTemporaryDir dir;
    const QString target = dir.filePath("full" + ext());
    writeBytes(target, "the old plant");

    const QByteArray text = testutil::runChildJob(QStringLiteral("save"), {target});

    QCOMPARE(QString::fromUtf8(text), writeErrorBox({}, target + ": cannot be written: file too large for the disk"));
    QCOMPARE(fileBytes(target), QByteArray("the old plant"));
}

// Started with the name of a plant file whose extension lost a letter ("sample.zd" for ".vzd"): the
// box names the file and says why, and the start screen stays.
void TstFileCommands::startWithOtherSuffixSaysWhy()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sample." + ext().mid(2));
    writePlantFile(path, QStringLiteral("Sample"));

    const QByteArray text = testutil::runChildJob(QStringLiteral("start"), {path});

    QCOMPARE(QString::fromUtf8(text),
             box("Critical", {}, getErrorText(APP_ERR_READ_FILE), path + ": " + otherSuffix(), "Ok", "Ok")
                 + "\nJUST_OPEN");
}

// Every cell of every role of model, times times: what the window asks while it paints.
void readAllCells(const QAbstractItemModel &model, int times)
{
    const QList<int> roles = model.roleNames().keys();
    std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int r = 0; r < model.rowCount(parent); ++r) {
            for (int c = 0; c < model.columnCount(parent); ++c)
                for (int role : roles)
                    model.data(model.index(r, c, parent), role);
            walk(model.index(r, 0, parent));
        }
    };
    for (int k = 0; k < times; ++k)
        walk(QModelIndex());
}

// Lines of the log at the program's default level over an open, the pages' models read again and
// again and a save: only a few, and with debug lines switched on a picture lookup once per picture.
void TstFileCommands::defaultLogLevelStaysShort()
{
    const QString site = m_dir.filePath("logged" + ext());
    writePlantFile(site, QStringLiteral("Logged"));
    QTemporaryDir logHome;
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    auto restore = qScopeGuard([&] {
        closeLogFile();
        QLoggingCategory::setFilterRules(QString());
        if (dataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", dataHome);
        qInstallMessageHandler(previous);
    });
    qputenv("XDG_DATA_HOME", QFile::encodeName(logHome.path()));
    const QString log = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/zdq7.log");
    QVERIFY(log.startsWith(logHome.path()));
    auto typicalUse = [&] {
        ScriptedPrompt prompt;
        ScriptedFileDialogs dialogs;
        app()->openFile(site);
        for (QAbstractItemModel *model : shownModels())
            readAllCells(*model, 20);
        plant()->setDescription(QStringLiteral("Logged again"));
        app()->onSaveFileMenu();
        QCOMPARE(prompt.asked, QStringList());
    };
    auto lines = [&log] { return QString::fromLocal8Bit(fileBytes(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts); };

    applyDefaultLogRules();
    openLogFile(QStringLiteral("2.7"));
    const int before = lines().size();
    typicalUse();
    const QStringList atDefault = lines().mid(before);
    // The open writes its info lines, one per zone among them; reading the models writes nothing.
    const int zones = plant()->areas.count();
    QVERIFY2(atDefault.size() <= zones + 40,
             qPrintable(QString::number(atDefault.size()) + QLatin1Char('\n') + atDefault.join(QLatin1Char('\n'))));
    for (const QString &line : atDefault)
        QVERIFY2(!line.contains(QLatin1String(" - Debug: ")), qPrintable(line));

    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=true"));
    openLogFile(QStringLiteral("2.7"));
    const int withDebug = lines().size();
    typicalUse();
    QMap<QString, int> lookups;
    for (const QString &line : lines().mid(withDebug)) {
        const int at = line.indexOf(QLatin1String("IMAGE SET"));
        if (at >= 0)
            ++lookups[line.mid(at)];
    }
    QVERIFY(!lookups.isEmpty());
    for (auto it = lookups.cbegin(); it != lookups.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(it.key()));
}

// The exports of a child: "pdf" (report, cut) writes the report of a plant described "Report" once
// to measure it, then again under the limit; "csv" (folder) exports and "save" (plant file) saves as
// under a limit of 64 bytes. Answers the boxes (and for the PDF any dialog after the first). "start"
// (name) starts the program as if the name had been given on its command line.
QByteArray TstFileCommands::exportJob(const QString &job, const QStringList &args)
{
    if (job == QLatin1String("start")) {
        // The name the constructor keeps from the command line, opened by the start.
        app()->setPlantFileName(args.value(0));
        ScriptedPrompt prompt({PromptRequest::Ok});
        QTimer::singleShot(0, [] { app()->exit(0); });
        app()->run();
        prompt.asked << app()->rootWindow()->property("workingAreaStat").toString();
        return prompt.asked.join(QLatin1Char('\n')).toUtf8();
    }
    QTimer::singleShot(0, [] { app()->exit(0); });
    app()->run();
    app()->ensurePlant();
    plant()->newPlant();
    plant()->clearModified(~0u);
    if (job == QLatin1String("save")) {
        plant()->setDescription(QStringLiteral("Full"));
        if (!testutil::limitFileSize(64))
            return "no limit";
        ScriptedPrompt prompt({PromptRequest::Ok});
        ScriptedFileDialogs dialogs({args.value(0)});
        app()->onFileSaveAs();
        return prompt.asked.join(QLatin1Char('\n')).toUtf8();
    }
    if (job == QLatin1String("csv")) {
        if (!testutil::limitFileSize(64))
            return "no limit";
        ScriptedPrompt prompt({PromptRequest::No, PromptRequest::Ok});
        ScriptedFileDialogs dialogs({args.value(0)});
        app()->onXlsExportBtnClicked();
        return prompt.asked.join(QLatin1Char('\n')).toUtf8();
    }
    plant()->setDescription(QStringLiteral("Report"));
    QTemporaryDir sizing;
    const QString measured = sizing.filePath(QStringLiteral("sizing.pdf"));
    {
        ScriptedPrompt prompt;
        ScriptedFileDialogs dialogs({measured});
        dialogs.urlOpens = true;
        app()->onPdfExportBtnClicked();
    }
    const qint64 size = QFileInfo(measured).size();
    if (size < 2)
        return "not measured";
    if (!testutil::limitFileSize(rlim_t(args.value(1) == QLatin1String("half") ? size / 2 : size - args.value(1).toInt())))
        return "no limit";
    ScriptedPrompt prompt({PromptRequest::Ok});
    ScriptedFileDialogs dialogs({args.value(0)});
    dialogs.urlOpens = true;
    app()->onPdfExportBtnClicked();
    return (prompt.asked + dialogs.asked.mid(1)).join(QLatin1Char('\n')).toUtf8();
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
    QCOMPARE(app()->getRecentFileListSize(), 0);
    app()->openFile(a);
    app()->openFile(b);
    app()->openFile(a);
    QCOMPARE(storedRecentFiles(), (QStringList{a, b}));
    QCOMPARE(app()->getRecentFileListSize(), 2);
    app()->onClearRecentFileListSizeRqst();
    QCOMPARE(storedRecentFiles(), QStringList());
    QCOMPARE(app()->getRecentFileListSize(), 0);
    QCOMPARE(prompt.asked, QStringList());
}

// The test over `functions`, or over the functions named on the command line.
int runFileCommands(int argc, char **argv, const QStringList &functions)
{
    int appArgc = 1;
    char *appArgv[] = {argv[0], nullptr};
    ZDQkApp application(appArgc, appArgv);
    testutil::runIfChildJob(&TstFileCommands::exportJob);
    TstFileCommands tc;
    QStringList args;
    bool named = false;
    for (int i = 1; i < argc; ++i) {
        args << QString::fromLocal8Bit(argv[i]);
        const QByteArray name = QByteArray(argv[i]).split(':').value(0) + "()";
        named = named || tc.metaObject()->indexOfMethod(name.constData()) >= 0;
    }
    if (!named)
        args = functions + args;
    args.prepend(QString::fromLocal8Bit(argv[0]));
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, args);
}
