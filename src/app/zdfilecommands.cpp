// The file commands: new, open and import, save, the CSV and PDF exports, the recent files, the
// compile, the save question, the brand and the plant-type change.
#include "zdfilecommands.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QUrl>

#include "KRData/KRConf.h"
#include "OS/os.h"
#include "configuration.h"
#include "csvfile.h"
#include "plant.h"
#include "plantcompile.h"
#include "zdcompile.h"
#include "zdlanguagetitle.h"
#include "zdmodelset.h"
#include "zdparametersreference.h"
#include "zdprintjob.h"
#include "zdprompt.h"
#include "zdrecentfilesmodel.h"
#include "zdtopologyxml.h"

#include <cerrno>


namespace {

// Without the dot, as QFileInfo::suffix() gives it; openSucceeded puts the dot in front before it
// cuts the suffix off a name.
const char kBinSuffix[] = "bin";

// The busy cursor for the life of the object.
class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { restore(); }
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. m_active sees
    // to that when a command restores early, to show a box under the normal cursor, and the
    // destructor runs afterwards.
    void restore()
    {
        if (m_active)
            QGuiApplication::restoreOverrideCursor();
        m_active = false;
    }

private:
    bool m_active = true;
};

// Gives the id itself, not its translation. Texts that need arguments filled in go through qtTrId
// instead and are passed on already translated.
QString id(const char *trId)
{
    return QString::fromLatin1(trId);
}

// A box with one Ok button, Ok as default; infoText as it stands.
void showOkBox(PromptRequest::Icon icon, const QString &titleId, const QString &textId, const QString &infoText = {})
{
    PromptRequest box;
    box.icon = icon;
    box.titleId = titleId;
    box.textId = textId;
    box.infoText = infoText;
    box.buttons = PromptRequest::Ok;
    box.defaultAnswer = PromptRequest::Ok;
    promptAsk(box);
}

// The critical box of a failed write, naming the file in its text when inText; info, the file and
// what went wrong, as its informative text.
void showWriteError(const QString &titleId, const QString &info = {}, const QString &inText = {})
{
    const QString text = id(QT_TRID_NOOP("FILE_WR_ERROR"));
    // A text that is no id reaches the box as it stands.
    showOkBox(PromptRequest::Critical, titleId,
              inText.isEmpty() ? text : qtTrId("FILE_WR_ERROR") + QLatin1Char(' ') + inText, info);
}

// What is wrong with a file that the plant's reader refused with code.
QString readProblem(const QString &path, int code)
{
    // The system's reason comes before the reader's code. A folder is tested first; then the file
    // is opened once more just to learn why that fails, with errno set to 0 so that an older error
    // is not reported. Only a file that opens is explained by its code.
    const QFileInfo info(path);
    if (info.isDir())
        return cannotReadText(systemErrorText(EISDIR, QString()));
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return cannotReadText(systemErrorText(errno, file.errorString()));
    switch (code) {
    case 259: return fileProblemText(FileProblem::NotPlantFile);
    case 264: return fileProblemText(FileProblem::Checksum);
    case 265: return fileProblemText(FileProblem::BadContent);
    case APP_ERR_FILE_VERSION: return fileProblemText(FileProblem::Version);
    default: return fileProblemText(FileProblem::Damaged);
    }
}

// Whether an allowed preset serves the panel model.
bool presetCovers(int model)
{
    // One configuration found in both lists is enough: with 2 and 5 for the model and 5 and 7
    // allowed, the 5 gives true. A model without configurations gives false.
    const QVariantList allowed = Configuration::getAllowedConfigs();
    for (const QVariant &config : Configuration::getConfigsForModel(model))
        if (allowed.contains(config))
            return true;
    return false;
}

// name without its final suffix when it ends in suffix (ignoring case), else unchanged.
QString withoutSuffix(const QString &name, const QString &suffix)
{
    // The suffix is passed with its dot: "site.BIN" without ".bin" is "site".
    return name.endsWith(suffix, Qt::CaseInsensitive) ? name.left(name.size() - suffix.size()) : name;
}

// text cut at the last occurrence of what (ignoring case) when it lies past the first character.
QString cutAtLast(const QString &text, const QString &what)
{
    // Unlike withoutSuffix, whatever follows the match goes too: "site.bin.old" cut at ".bin" is
    // "site". A match at position 0 is left alone, so a name such as ".bin" does not become empty.
    const int at = what.isEmpty() ? -1 : text.lastIndexOf(what, -1, Qt::CaseInsensitive);
    return at > 0 ? text.left(at) : text;
}

} // namespace

ZDFileCommands::ZDFileCommands(ZDModelSet &models, ZDLanguageTitle &title, ZDParametersReference *parameters)
    : m_models(models), m_title(title), m_parameters(parameters)
{
    // From here on ZDFileDialogs::current() serves this object's dialogs. The ones installed
    // before are kept and put back by the destructor, so objects whose lives nest must end in the
    // reverse order of their creation.
    m_previousFileDialogs = ZDFileDialogs::install(&m_fileDialogs);
}

ZDFileCommands::~ZDFileCommands()
{
    ZDFileDialogs::install(m_previousFileDialogs);
}

Plant *ZDFileCommands::plant() const
{
    // Asked of the model set at each call and not kept, since ensurePlant and the commands around
    // it work on the set's plant. The result can be null, which is why most commands test it
    // first.
    return m_models.plant();
}

void ZDFileCommands::setWindow(QQuickWindow *window)
{
    m_window = window;
}

// ---- wiring ----

void ZDFileCommands::connectFileCommands()
{
    // The window is the sender of the signals in the table, so setWindow must have been called
    // before this.
    QObject *root = m_window;
    // These signals are not members of QQuickWindow, so they are connected by their text. A wrong
    // name or argument list still compiles and shows up only at run time, when checkConnection
    // gets the failed connection along with the name in the third column.
    const struct {
        const char *signal;
        const char *slot;
        const char *name;
    } table[] = {
        {SIGNAL(onOpenFileMenu()), SLOT(onOpenFileMenu()), "onOpenFileMenu"},
        {SIGNAL(plantChangeTypeRqst(int)), SLOT(onPlantChangeTypeRqst(int)), "plantChangeTypeRqst"},
        {SIGNAL(clickedOnFileSaveBtn()), SLOT(onSaveFileMenu()), "clickedOnFileSaveBtn"},
        {SIGNAL(clickedOnFileSaveAs()), SLOT(onFileSaveAs()), "clickedOnFileSaveAs"},
        {SIGNAL(onFileNewMenu()), SLOT(onFileNewMenu()), "onFileNewMenu"},
        {SIGNAL(compileBtnClicked()), SLOT(onCompileBtnClicked()), "compileBtnClicked"},
        {SIGNAL(importBtnClicked()), SLOT(onImportBtnClicked()), "importBtnClicked"},
        {SIGNAL(xlsExportBtnClicked()), SLOT(onXlsExportBtnClicked()), "xlsExportBtnClicked"},
        {SIGNAL(clearRecentFileListSizeRqst()), SLOT(onClearRecentFileListSizeRqst()), "clearRecentFileListSizeRqst"},
        {SIGNAL(pdfExportBtnClicked()), SLOT(onPdfExportBtnClicked()), "pdfExportBtnClicked"},
        {SIGNAL(changedBrandType(int)), SLOT(onCurrentBrandChanged(int)), "changedBrandType"},
    };
    for (const auto &c : table)
        checkConnection(connect(root, c.signal, this, c.slot), c.name);
    checkConnection(connect(this, &ZDFileCommands::fileDropped, this, &ZDFileCommands::onfileDropped), "fileDropped");
    // onOpenFileMenu has two overloads; the one taking a QString opens the chosen entry without a
    // file dialog.
    if (ZDRecentFilesModel *files = m_models.recentFilesModel())
        checkConnection(connect(files, &ZDRecentFilesModel::selectFile, this,
                                qOverload<QString>(&ZDFileCommands::onOpenFileMenu)),
                        "selectFile");
}

// ---- helpers ----

QString ZDFileCommands::plantExtension() const
{
    // The extension carries its own dot: callers put "*" before it in filters and compare it with
    // a dot plus the file's suffix.
    return m_parameters ? m_parameters->getDefaultFileExtensione() : Configuration::instance()->getFileExtension();
}

QString ZDFileCommands::lastFolder() const
{
    return m_parameters ? m_parameters->getLastFilePath() : QString();
}

void ZDFileCommands::refusalLog() const
{
    if (m_lastFileError != 0)
        qCritical("%d", m_lastFileError);
    else
        qInfo("Operazione annullata");
}

void ZDFileCommands::showPlantActive()
{
    if (m_window)
        m_window->setProperty("workingAreaStat", QStringLiteral("PLANT_ACTIVE"));
}

void ZDFileCommands::cleanFileName(QString &name)
{
    static const QString forbidden = QStringLiteral("\\/:?\"<>|*");
    const int separator = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    name = name.mid(separator + 1);
    int i = 0;
    while (i < name.size()) {
        if (!forbidden.contains(name.at(i))) {
            ++i;
        } else if (i == 0 || i == name.size() - 1) {
            name.remove(i, 1);
        } else {
            name[i] = QLatin1Char('_');
            ++i;
        }
    }
}

QString ZDFileCommands::saveFileDialog(int flags, const QString &proposed)
{
    // flags is a set of bits: 1 for a plant file, 2 for PDF, 4 for the image, and 0 counts as 1.
    // The filters add up, but a single suffix is proposed, the first that applies: 6 offers both
    // PDF and bin and proposes ".pdf".
    const bool plantFile = flags == 0 || (flags & 1);
    const QString extension = plantExtension();
    QStringList filters;
    if (plantFile)
        filters << qtTrId("USR_MSG_FILE_FILTER") + QStringLiteral(" (*") + extension + QLatin1Char(')');
    if (flags & 2)
        filters << qtTrId("USR_PDF_FILE_FILTER") + QStringLiteral(" (*.pdf)");
    if (flags & 4)
        filters << qtTrId("USR_MSG_FILE_BIN_FILTER") + QStringLiteral(" (*.bin)");
    const QString suffix = plantFile ? extension : (flags & 2) ? QStringLiteral(".pdf") : QStringLiteral(".bin");
    // A given proposal is a full path and is used as it stands, without the naming and cleaning
    // below.
    if (!proposed.isEmpty())
        return ZDFileDialogs::current().saveFileName(qtTrId("USR_MSG_SAVE_AS"), proposed,
                                                     filters.join(QStringLiteral(";;")));

    // The name comes from the plant's description, else from the title's file name, else from the
    // default name. The title's name loses the wanted suffix and then the plant extension, so that
    // a PDF of a saved plant is not proposed with both.
    QString base;
    if (plant() && !plant()->getDescription().isEmpty())
        base = plant()->getDescription();
    else if (!m_title.plantFileName().isEmpty())
        base = cutAtLast(cutAtLast(m_title.plantFileName(), suffix), extension);
    else
        base = m_title.defaultFileName();
    // A description is free text and may hold characters that a file name cannot; for the title's
    // file name this also takes the folder off, as one is put in front below.
    cleanFileName(base);
    // Save As of an imported image that was not saved yet proposes beside the image too.
    const bool besideImage = plantFile && !m_imageProposal.isEmpty() && m_title.plantFileName() == m_imageProposal;
    const QString folder = besideImage ? QFileInfo(m_imageProposal).absolutePath() : lastFolder();
    return ZDFileDialogs::current().saveFileName(qtTrId("USR_MSG_SAVE_AS"),
                                                 folder + QLatin1Char('/') + base + suffix,
                                                 filters.join(QStringLiteral(";;")));
}

bool ZDFileCommands::isDragValid(const QString &fileUrl, bool emptyLoopShown) const
{
    if (fileUrl.isEmpty())
        return false;
    // A URL that is not a local file gives an empty path and so an empty suffix, which none of the
    // suffixes named below matches.
    const QString suffix = QFileInfo(QUrl(fileUrl).toLocalFile()).suffix();
    const QString plantExtension = m_parameters ? m_parameters->parameters()->defaultFileExtension : QString();
    if (!plantExtension.isEmpty() && (QLatin1Char('.') + suffix).compare(plantExtension, Qt::CaseInsensitive) == 0)
        return true;
    if (suffix.compare(QLatin1String(kBinSuffix), Qt::CaseInsensitive) == 0
        || suffix.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0)
        return true;
    // A device list only onto the empty loop shown on the loop page.
    return suffix.compare(QLatin1String("MNT"), Qt::CaseInsensitive) == 0 && emptyLoopShown;
}

QString ZDFileCommands::selectFolderDialog()
{
    return ZDFileDialogs::current().folderName(qtTrId("USR_MSG_SELECTFOLDERTOEXPORT"), lastFolder());
}

// ---- the save question ----

bool ZDFileCommands::askToSave(int flag)
{
    if (!plant())
        return true;
    // The result tells whether the caller may go on. flag is a mask value that needs no question:
    // New passes 1, so a mask of 1 goes on unasked while 3 still asks. Callers passing 0 are asked
    // about any change.
    const uint mask = plant()->getModificationStat();
    if (mask == 0 || mask == uint(flag))
        return true;
    PromptRequest box;
    box.icon = PromptRequest::Question;
    box.textId = id(QT_TRID_NOOP("USR_MSG_DATIMODIFICATI"));
    box.infoId = id(QT_TRID_NOOP("USR_MSG_ASK_FOR_SAVE"));
    box.questionMark = true;
    box.buttons = PromptRequest::Save | PromptRequest::Discard | PromptRequest::Cancel;
    box.defaultAnswer = PromptRequest::Save;
    switch (promptAsk(box)) {
    // The caller goes on only when the file was really written. A file dialog that the user
    // cancelled leaves m_lastFileError at 0, and then no error box is shown.
    case PromptRequest::Save: {
        const bool saved = saveFile(false);
        if (!saved && m_lastFileError != 0)
            showWriteError(QString(), m_lastWriteInfo);
        return saved;
    }
    case PromptRequest::Discard:
        return true;
    case PromptRequest::Cancel:
        return false;
    default:
        // An answer that is none of the three buttons counts as a refusal. The code set here makes
        // refusalLog report it as an error rather than as a cancelled operation.
        m_lastFileError = APP_ERR_SAVE_ABORTED;
        return false;
    }
}

// ---- open ----

void ZDFileCommands::pickAndOpen(const char *captionId, const QString &filter, const char *slotName)
{
    // Asked before the file dialog, so a user who wants to keep the open plant does not pick a
    // file in vain.
    if (!askToSave(0)) {
        refusalLog();
        return;
    }
    const QString name = ZDFileDialogs::current().openFileName(qtTrId(captionId), lastFolder(), filter);
    if (name.isEmpty()) {
        qDebug().noquote() << QLatin1String(slotName) << QStringLiteral("Nessun file selezionato.");
        return;
    }
    // Not openFile, which would put the save question a second time.
    openAsked(name);
}

void ZDFileCommands::onOpenFileMenu()
{
    // A compile keeps an event loop running on this thread, so a slot can be called in the middle
    // of it. The commands that replace, save or export the plant therefore return while
    // m_compiling is set.
    if (m_compiling)
        return;
    pickAndOpen(QT_TRID_NOOP("USR_MSG_PICK_UP_PLANT_FILE"),
                qtTrId("USR_MSG_FILE_FILTER") + QStringLiteral("(*") + plantExtension() + QLatin1Char(')'),
                "onOpenFileMenu");
}

void ZDFileCommands::onImportBtnClicked()
{
    if (m_compiling)
        return;
    qDebug(">>>");
    pickAndOpen(QT_TRID_NOOP("USR_MSG_PICK_UP_PLANT_BIN_FILE"),
                qtTrId("USR_MSG_FILE_BIN_FILTER") + QStringLiteral("(*.bin)"), "onImportBtnClicked");
    qDebug("<<<");
}

void ZDFileCommands::onOpenFileMenu(QString fileName)
{
    if (!m_compiling)
        openFile(fileName);
}

void ZDFileCommands::fileDrop(QString fileUrl)
{
    emit fileDropped(fileUrl);
}

void ZDFileCommands::onfileDropped(QString fileUrl)
{
    // The drop brings a URL, while the readers need a local path. A URL that is not a local file
    // becomes an empty path, which openAsked answers with its not-found box.
    if (!fileUrl.isEmpty() && !m_compiling)
        openFile(QUrl(fileUrl).toLocalFile());
}

void ZDFileCommands::openFile(const QString &fileName)
{
    if (!m_compiling && askToSave(0))
        openAsked(fileName);
}

// The file is read and checked whole before anything changes: a file that is refused leaves the
// open plant, its file name, the image, the models and the modification mask as they were.
void ZDFileCommands::openAsked(const QString &fileName)
{
    // Callers have already put the save question; from here on the user is only told about
    // failures.
    if (fileName.isEmpty() || !QFileInfo::exists(fileName)) {
        showOkBox(PromptRequest::Critical, QString(), getErrorText(APP_ERR_FILE_NOT_FOUND),
                  QDir::toNativeSeparators(fileName));
        return;
    }
    const QString suffix = QFileInfo(fileName).suffix();
    const bool plantFile = (QLatin1Char('.') + suffix).compare(plantExtension(), Qt::CaseInsensitive) == 0;
    // The plant extension is compared first and wins, so a name is never taken for both kinds.
    const bool image = !plantFile && suffix.compare(QLatin1String(kBinSuffix), Qt::CaseInsensitive) == 0;
    if (!plantFile && !image) {
        // Neither reader takes it: said, rather than nothing happening at all.
        qWarning().noquote() << QStringLiteral("Not opened, no reader for the name: ") + fileName;
        showOkBox(PromptRequest::Critical, QString(), getErrorText(APP_ERR_READ_FILE),
                  fileErrorInfo(fileName, unknownSuffixText(plantExtension())));
        return;
    }

    // Shown during the reading, which may take a while; each failure below restores the cursor
    // before its box opens.
    WaitCursor wait;
    qDebug().noquote() << QStringLiteral("openFile") << QStringLiteral("File selezionato:") << fileName;
    CheckedConfig config;
    QString problem;
    // The content goes into config and not yet into the open plant; loadConfig further down is the
    // step that applies it.
    int code = readChecked(fileName, image, config, problem);
    if (code != APP_ERR_NONE) {
        qCritical().noquote() << QStringLiteral("Open failed: ") + QString::number(code);
        wait.restore();
        showOkBox(PromptRequest::Critical, QString(), getErrorText(code), fileErrorInfo(fileName, problem));
        return;
    }

    // Only a file found good replaces the open plant.
    const int model = KRConf::instance()->model();
    // model was taken just above because loadConfig can change the image's model, and openFailed
    // needs the earlier one to set the image up again.
    if (plant())
        plant()->reset();
    // There may have been no plant so far. openFailed and openSucceeded both use plant() without a
    // test and rely on this call.
    m_models.ensurePlant();
    code = Plant::loadConfig(config);
    // The preset can be selected only after the load, as it is looked up by the model that the
    // image now holds. When none fits, the open fails like one with a wrong version, but the box
    // names the other panel model as the problem.
    if (code == APP_ERR_NONE && !Configuration::instance()->selectConfigForModel(KRConf::instance()->model()))
        code = APP_ERR_FILE_VERSION;
    if (code != APP_ERR_NONE) {
        openFailed(code, model);
        wait.restore();
        showOkBox(PromptRequest::Critical, QString(), getErrorText(code),
                  fileErrorInfo(fileName, code == APP_ERR_FILE_VERSION ? fileProblemText(FileProblem::OtherPanelModel)
                                                                       : readProblem(fileName, code)));
        return;
    }
    openSucceeded(fileName, image);
}

int ZDFileCommands::readChecked(const QString &name, bool image, CheckedConfig &config, QString &problem)
{
    const uint32_t start = os_GetMsTick();
    // Filled in by the reader and used only when the read succeeded, to check that an allowed
    // preset serves the file's panel model.
    int model = KRCONF_MODEL_UNSET;
    int code = Plant::readConfigFile(name, !image, config, &model);
    if (image) {
        qDebug().noquote() << QStringLiteral("TEST2") << model;
        qDebug().noquote() << QStringLiteral("IMPORTATO IL BIN ") + QString::number(os_GetMsTick() - start)
                + QStringLiteral("ms");
    }
    if (code != APP_ERR_NONE) {
        problem = readProblem(name, code);
    } else if (!presetCovers(model)) {
        code = APP_ERR_FILE_VERSION;
        problem = fileProblemText(FileProblem::OtherPanelModel);
    }
    return code;
}

// The image refused a file that was checked good: the reset plant goes back into the image and on
// every view, and the old file name goes, so that a plain save cannot put the empty plant over it.
// As after an open, no page of the plant that went stays shown (the tree holds no node of it).
void ZDFileCommands::openFailed(int code, int model)
{
    qCritical().noquote() << QStringLiteral("Open failed: ") + QString::number(code);
    KRConf *image = KRConf::instance();
    // The model goes back first, so that copyTo writes the emptied plant into an image set up for
    // the model in use before the open.
    image->init_model(model);
    plant()->copyTo();
    m_models.refreshModels();
    showPlantActive();
    // saveFile takes the default name to mean that there is no file yet and asks for one.
    m_title.setPlantFileName(m_title.defaultFileName());
}

void ZDFileCommands::openSucceeded(const QString &name, bool image)
{
    // The order matters: the plant is read from the image, then the zone usage is counted and the
    // formulas are checked, and only then are the models refreshed, so that the views show the
    // results of the check.
    plant()->copyFrom();
    m_models.resetPresetLists();
    m_models.resetRecentFiles();
    recheckTask(plant());
    m_models.refreshModels();
    showPlantActive();
    if (image) {
        // A plant file beside the image; the first save asks where, so no plant file of the
        // same name is replaced unasked.
        m_title.storePlantFileName(withoutSuffix(name, QLatin1Char('.') + QLatin1String(kBinSuffix)) + plantExtension());
        // For "/x/site.bin" this is "/x/site" with the plant extension. It is taken back from the
        // title because saveFile and saveFileDialog compare the two names to tell an imported
        // image that has not been saved.
        m_imageProposal = m_title.plantFileName();
    } else {
        m_title.storePlantFileName(name);
        m_parameters->setLastFilePath(QFileInfo(name).absolutePath());
        m_parameters->addToRecentOpenFile(name);
        m_models.resetRecentFiles();
    }
    // Left until after the loading steps, so that any change flags they raised go as well. With
    // every bit cleared, askToSave(0) lets the next command pass until there is a real edit.
    plant()->modifyPlantData(false);
    plant()->clearModified(~0u);
    plant()->notifyModified(0);
    m_title.announceFileName();
    emit newPlant();
}

// ---- new ----

bool ZDFileCommands::copyNewPlant()
{
    plant()->newPlant();
    // Both the result and lastError must be clear. On failure the modification mask is left as it
    // is, and onFileNewMenu then keeps the file name and does not refresh the models.
    if (plant()->copyFrom() != APP_ERR_NONE || plant()->lastError != APP_ERR_NONE)
        return false;
    // The defaults just read are no edit: the new plant passes the quit question until one.
    plant()->clearModified(~uint(Plant::MOD_NEW_PLANT));
    return true;
}

void ZDFileCommands::onFileNewMenu()
{
    if (m_compiling)
        return;
    qDebug(">>>");
    if (!askToSave(1)) {
        refusalLog();
        qDebug("<<<");
        return;
    }
    Configuration *config = Configuration::instance();
    const QVariantList types = config->allowedPlantTypes();
    // With exactly one allowed type there is nothing to choose and the new plant is made directly.
    if (types.size() != 1) {
        PromptRequest box;
        box.icon = PromptRequest::Question;
        box.textId = id(QT_TRID_NOOP("NEW_PLANT_FILE"));
        // At most three types are offered, in list order, so the position of a choice is also the
        // index of its type.
        for (int k = 0; k < types.size() && k < 3; ++k)
            box.choices << types.at(k).toString();
        box.buttons = PromptRequest::Cancel;
        if (config->defaultPlantType() >= 0 && config->defaultPlantType() < box.choices.size())
            box.defaultAnswer = PromptChoice + config->defaultPlantType();
        // Choices are answered as PromptChoice plus their position: PromptChoice + 1 gives type 1.
        // Cancel falls outside the range of choices and leaves the open plant untouched, since
        // reset() comes only after this test.
        const int type = promptAsk(box) - PromptChoice;
        if (type < 0 || type >= box.choices.size()) {
            qDebug("<<<");
            return;
        }
        if (plant())
            plant()->reset();
        config->newPlantTypeChosen(type);
    }
    {
        WaitCursor wait;
        m_models.ensurePlant();
        if (copyNewPlant()) {
            m_models.resetPresetLists();
            m_title.storePlantFileName(m_title.defaultFileName());
            m_models.refreshModels();
            showPlantActive();
            m_title.announceFileName();
            emit newPlant();
        }
    }
    qDebug("<<<");
}

// ---- save ----

bool ZDFileCommands::saveFile(bool saveAs)
{
    // Cleared first so that callers can tell the two kinds of false apart: with an error code the
    // write failed, with APP_ERR_NONE the user stopped it or there was no plant.
    m_lastFileError = APP_ERR_NONE;
    m_lastWriteInfo.clear();
    if (!plant())
        return false;
    // A plain save writes without asking only if the title's name is a real file: not the default
    // name, not the proposal of an unsaved import, and still on disk. A file deleted since the
    // last save therefore leads back to the dialog.
    const bool ownFile = !saveAs && m_title.plantFileName() != m_imageProposal && !m_title.plantFileName().isEmpty()
        && m_title.plantFileName() != m_title.defaultFileName() && QFileInfo::exists(m_title.plantFileName());
    // The first save of an imported image proposes the name the title shows, beside the image.
    const bool imageName = !saveAs && !m_imageProposal.isEmpty() && m_title.plantFileName() == m_imageProposal;
    const QString target = ownFile ? m_title.plantFileName() : saveFileDialog(1, imageName ? m_imageProposal : QString());
    if (target.isEmpty())
        return false;

    WaitCursor wait;
    m_parameters->setLastFilePath(QFileInfo(target).absolutePath());
    QString reason;
    // The function passed in can put the question about formulas that would be written empty, so
    // it takes the busy cursor away first. It holds wait by reference, which is valid only during
    // this call.
    const AppErrorCode code = plant()->saveToFile(target, &reason, [this, &wait] {
        wait.restore();
        return formulasMayGoEmpty(QString());
    });
    // Not a failure: m_lastFileError stays at APP_ERR_NONE, so no write error is shown.
    if (code == APP_ERR_SAVE_ABORTED)
        return false;
    if (code != APP_ERR_NONE) {
        m_lastFileError = code;
        m_lastWriteInfo = reason.isEmpty() ? QDir::toNativeSeparators(target) : fileErrorInfo(target, cannotWriteText(reason));
        return false;
    }
    m_parameters->addToRecentOpenFile(target);
    m_models.resetRecentFiles();
    // The import now has a plant file of its own, and later plain saves write to it without the
    // dialog.
    m_imageProposal.clear();
    if (m_title.plantFileName() != target)
        m_title.setPlantFileName(target);
    // The plant is the file now, whichever command asked for the save and whatever it does next:
    // the title loses its "*" and the Save button goes out.
    plant()->modifyPlantData(false);
    // Cleared before plantFileSaved is emitted, so that whoever listens finds the plant already
    // unmodified.
    plant()->clearModified(~0u);
    emit plantFileSaved();
    return true;
}

void ZDFileCommands::reportSaveResult(bool saved)
{
    // Only a real error opens a box; a save that the user stopped is just logged.
    if (saved) {
        qInfo("File Salvato correttamente.");
    } else if (m_lastFileError != APP_ERR_NONE) {
        qCritical("Non sono riuscito a salvare il file.");
        showWriteError(QString(), m_lastWriteInfo);
    } else {
        qInfo("Operazione annullata dall'utente.");
    }
}

void ZDFileCommands::onSaveFileMenu()
{
    if (!m_compiling)
        reportSaveResult(saveFile(false));
}

void ZDFileCommands::onFileSaveAs()
{
    if (!m_compiling)
        reportSaveResult(saveFile(true));
}

// ---- formulas written empty ----

bool ZDFileCommands::formulasMayGoEmpty(const QString &titleId)
{
    constexpr int kNamed = 10;
    const QStringList names = plant()->formulasWrittenEmpty();
    if (names.isEmpty())
        return true;
    // The box names at most ten formulas: with 12 of them it lists the first ten and says that 2
    // more follow. The log line below gets all the names.
    QString list = names.mid(0, kNamed).join(QStringLiteral(", "));
    if (names.size() > kNamed)
        list += QStringLiteral(", ") + qtTrId("USR_MSG_FORMULAS_MORE").arg(names.size() - kNamed);
    // A text that is no id reaches the box as it stands.
    if (!promptYesNo(titleId, qtTrId("USR_MSG_FORMULAS_WRITTEN_EMPTY").arg(list)))
        return false;
    qWarning().noquote() << QStringLiteral("Formulas with errors written empty: ") + names.join(QStringLiteral(", "));
    return true;
}

// ---- exports ----

void ZDFileCommands::onXlsExportBtnClicked()
{
    if (!plant() || m_compiling)
        return;
    const QString folder = selectFolderDialog();
    if (folder.isEmpty())
        return;
    const QString title = id(QT_TRID_NOOP("USR_MSG_EXPORT_TO_CSV_FILE"));
    bool exported = false;
    CsvFrame frame;
    {
        WaitCursor wait;
        qDebug().noquote() << QStringLiteral("Export To = ") + folder;
        frame.separator = m_parameters->getCSVToken();
        frame.programName = ZDLanguageTitle::getApplicationFileName();
        frame.version = ZDLanguageTitle::versionText();
        frame.failure = std::make_shared<CsvFailure>();
        // The topology export gets the same failure record that the frame carries, so whichever
        // part fails, the reason is read from one place after the block.
        const std::shared_ptr<CsvFailure> failure = frame.failure;
        exported = plant()->exportToFolder(folder, frame, [failure](const QString &to) {
            return XMLmodifier::exportTopology(to, failure.get());
        });
    }
    if (!exported) {
        const CsvFailure &failure = *frame.failure;
        showWriteError(title, failure.reason.isEmpty() ? QDir::toNativeSeparators(failure.fileName)
                                                       : fileErrorInfo(failure.fileName, cannotWriteText(failure.reason)));
        return;
    }
    // The question names the folder, as the compile's does; a text that is no id reaches the box
    // as it stands.
    const QString where = QDir::toNativeSeparators(folder);
    // The tests run left to right: the folder is opened only after a Yes, and the box naming it
    // appears only when opening fails.
    if (promptYesNo(title, qtTrId("USR_MSG_CSV_WRITTEN_IN").arg(where), id(QT_TRID_NOOP("USR_MSG_ASK_FOR_OPEN_FOLDER")))
        && !ZDFileDialogs::current().openUrl(QUrl::fromLocalFile(folder)))
        showOkBox(PromptRequest::Information, title, id(QT_TRID_NOOP("USR_MSG_EXPORT_TO_CSV_DONE")), where);
}

void ZDFileCommands::onPdfExportBtnClicked()
{
    if (!plant() || m_compiling)
        return;
    QString name = saveFileDialog(2);
    const QString extension = plantExtension();
    // The bare default name gets the last folder and ".pdf"; a name ending in the plant extension
    // has that replaced by ".pdf". Other names stay as entered.
    if (name == m_title.defaultFileName())
        name = lastFolder() + QLatin1Char('/') + m_title.defaultFileName() + QStringLiteral(".pdf");
    else if (!extension.isEmpty() && name.endsWith(extension))
        name = name.left(name.size() - extension.size()) + QStringLiteral(".pdf");
    if (name.isEmpty())
        return;
    const QString title = id(QT_TRID_NOOP("USR_MSG_EXPORT_TO_PDF_FILE"));
    const QString notWritten = id(QT_TRID_NOOP("USR_MSG_ENABLE_TO_WRITE_ON_FILE"));
    const QFileInfo target(name);
    // An existing file that cannot be written is refused before the print job starts. A file that
    // does not exist yet passes, and a failure to create it shows in the job's result.
    if (target.exists() && !target.isWritable()) {
        showOkBox(PromptRequest::Critical, title, notWritten);
        return;
    }
    // Written on a worker with its progress box; the plant stays as it is meanwhile.
    ZDPrintJob job;
    const ZDPrintJob::Result printed = job.print(plant(), name, ZDLanguageTitle::getApplicationFileName(), m_window);
    if (printed == ZDPrintJob::Cancelled)
        return;
    if (printed != ZDPrintJob::Written) {
        showOkBox(PromptRequest::Critical, title, notWritten);
        return;
    }
    WaitCursor wait;
    const bool shown = ZDFileDialogs::current().openUrl(QUrl::fromLocalFile(name));
    wait.restore();
    // The viewer opening the document is confirmation enough; the box with the path is for when it
    // could not be opened.
    if (!shown)
        showOkBox(PromptRequest::Information, title, id(QT_TRID_NOOP("USR_MSG_EXPORT_TO_PDF_DONE")),
                  QDir::toNativeSeparators(name));
}

// ---- recent files ----

int ZDFileCommands::getRecentFileListSize() const
{
    const ZDRecentFilesModel *files = m_models.recentFilesModel();
    return files ? files->rowCount() : 0;
}

void ZDFileCommands::onClearRecentFileListSizeRqst()
{
    // The stored list is emptied first, as the model is then refreshed from it.
    ZDParametersReference::ClearRecentOpenFile();
    m_models.resetRecentFiles();
}

// ---- compile ----

void ZDFileCommands::onCompileBtnClicked()
{
    if (!plant() || m_compiling)
        return;
    const QString title = id(QT_TRID_NOOP("USR_MSG_EXPORT_TO_BIN_FILE"));
    // The questions come before any work: a No to either of them, or an empty folder name, ends
    // the command with nothing written.
    if (!plant()->cpuSystem.areAreasAssigned()
        && !promptYesNo(title, id(QT_TRID_NOOP("USR_MSG_ASK_PLANT_NOT_ASSIGNED"))))
        return;
    const QString folder = selectFolderDialog();
    if (folder.isEmpty())
        return;
    const QString cfgPath = PlantCompile::cfgPath(folder);
    if (QFileInfo::exists(cfgPath) && !promptYesNo(title, id(QT_TRID_NOOP("USR_MSG_ASK_FOR_FILE_OVER_W"))))
        return;

    PlantCompile::Result result;
    {
        // The copy into the image runs on the pool while the window keeps painting, closed to input.
        WaitCursor wait;
        // Blocking input does not stop other events, such as timers, from reaching the commands
        // during the compile. The flag makes those that would change the plant return, and it is
        // lifted before any result box opens.
        m_compiling = true;
        result = PlantCompile::compile(
            *plant(), folder, [](const std::function<void()> &task) { runWithInputBlocked(task); },
            [this, &wait, &title] {
                wait.restore();
                return formulasMayGoEmpty(title);
            });
        m_compiling = false;
    }
    // The user's own stop, so it ends without a message.
    if (result.stopped)
        return;
    if (!result.ok()) {
        qCritical().noquote() << QStringLiteral("Errore scrittura file: ") + result.failed;
        // The failed file is named in the text in either case; the informative text is added only
        // when a reason is known.
        showWriteError(QString(),
                       result.reason.isEmpty() ? QString() : fileErrorInfo(result.failed, cannotWriteText(result.reason)),
                       result.failed);
        return;
    }
    // The question names the folder and the files written there; a text that is no id reaches
    // the box as it stands.
    QStringList written;
    for (const QString &file : result.written)
        written << QFileInfo(file).fileName();
    PromptRequest done;
    done.icon = PromptRequest::Question;
    done.titleId = title;
    done.textId = qtTrId("USR_MSG_COMPILE_WRITTEN_IN").arg(QDir::toNativeSeparators(folder)) + QLatin1Char('\n')
        + written.join(QLatin1Char('\n'));
    done.infoId = id(QT_TRID_NOOP("USR_MSG_ASK_FOR_OPEN_FOLDER"));
    done.questionMark = true;
    done.buttons = PromptRequest::Yes | PromptRequest::No;
    // The folder opened is the one that holds the cfg file, taken from its path rather than from
    // the folder picked. The warning appears only after a Yes whose opening failed.
    if (promptAsk(done) == PromptRequest::Yes
        && !ZDFileDialogs::current().openUrl(QUrl::fromLocalFile(QFileInfo(cfgPath).absolutePath())))
        showOkBox(PromptRequest::Warning, title, id(QT_TRID_NOOP("USR_MSG_UNABLE_TO_OPEN_FOLDER")));
    qInfo().noquote() << QStringLiteral("Download completato: ") + cfgPath;
}

// ---- brand and plant type ----

void ZDFileCommands::onCurrentBrandChanged(int newBrand)
{
    Configuration *config = Configuration::instance();
    if (m_compiling || newBrand == config->current_brand())
        return;
    // Asked while the old brand is still set, so that a save made from the question belongs to the
    // plant as it was.
    if (!askToSave(0)) {
        // newPlant is emitted here and on the failed trial too, although the plant and the brand
        // stay. Its receivers must not take it as proof that the plant was replaced.
        emit newPlant();
        return;
    }
    // The new brand is set before the trial so that the trial is made under it; previous is what
    // goes back when the trial fails.
    const int previous = config->current_brand();
    if (newBrand != previous)
        config->set_current_brand(newBrand);
    qDebug("CURRENT BRAND CHANGED!!!");
    WaitCursor wait;
    // The new plant is made on a plant of its own first: when the image does not give one, the
    // open plant, its file and the brand stay as they were.
    {
        Plant trial;
        trial.newPlant();
        if (trial.copyFrom() != APP_ERR_NONE || trial.lastError != APP_ERR_NONE) {
            qCritical("Brand not changed: no new plant from the image");
            config->set_current_brand(previous);
            emit newPlant();
            return;
        }
    }
    m_models.ensurePlant();
    copyNewPlant();
    m_title.storePlantFileName(m_title.defaultFileName());
    m_models.refreshModels();
    showPlantActive();
    m_models.checkCBE();
    emit newPlant();
    m_title.announceFileName();
}

void ZDFileCommands::onPlantChangeTypeRqst(int typeIndex)
{
    qDebug(">>>");
    if (plant() && !m_compiling) {
        const int current = plant()->getPlantType();
        // A higher index is applied at once, a lower one only after an Ok, with Cancel as the
        // default, and the same index does nothing. From type 1, a request for 2 is set directly
        // and a request for 0 asks first.
        if (typeIndex > current) {
            plant()->setPlantType(uint(typeIndex), true);
        } else if (typeIndex < current) {
            PromptRequest box;
            box.icon = PromptRequest::Warning;
            box.textId = id(QT_TRID_NOOP("USR_MSG_CONFIRM_PLANT_CHANGE_TYPE"));
            box.questionMark = true;
            box.buttons = PromptRequest::Ok | PromptRequest::Cancel;
            box.defaultAnswer = PromptRequest::Cancel;
            if (promptAsk(box) == PromptRequest::Ok)
                plant()->setPlantType(uint(typeIndex), true);
        }
    }
    qDebug("<<<");
}
