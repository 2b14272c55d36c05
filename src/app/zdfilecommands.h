// The file commands of the window: new, open and import, save, the CSV and PDF exports, the recent
// files, the compile, the save question, the brand and the plant-type change. Installs the widget
// file dialogs for its life.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "zdfiledialogs.h"

class CheckedConfig;
class Plant;
class QQuickWindow;
class ZDLanguageTitle;
class ZDModelSet;
class ZDParametersReference;

class ZDFileCommands : public QObject
{
    Q_OBJECT

public:
    // The plant and its models, the file name and the parameters; all outlive the commands.
    ZDFileCommands(ZDModelSet &models, ZDLanguageTitle &title, ZDParametersReference *parameters);
    ~ZDFileCommands() override;

    // The window whose commands come here and whose state shows the open plant.
    void setWindow(QQuickWindow *window);
    // The window's commands and the recent-file choice to the slots.
    void connectFileCommands();

    // Opens a plant file or imports a ".bin" configuration image, after the save question: the
    // menu, the import button, the recent files, a dropped file and the command line end here.
    void openFile(const QString &fileName);
    // Writes the plant to plantFileName when it is the plant's own existing file and saveAs is
    // false, else to the file the save dialog gives; whether it was written (lastFileError says why
    // not: 0 cancelled, else the writer's code). A plant written counts as unmodified from then on
    // (plantFileSaved), whatever command asked for the save.
    bool saveFile(bool saveAs);
    // The save dialog: flags 1 (or 0) plant file, 2 PDF, 4 configuration file; it proposes
    // `proposed` when given, else a name made from the plant. Empty when cancelled.
    QString saveFileDialog(int flags, const QString &proposed = QString());
    // The folder of the CSV export and the compile; empty when cancelled.
    QString selectFolderDialog();
    // Only the file-name part, without the characters no file name may hold.
    static void cleanFileName(QString &name);
    // Whether a command that replaces the plant may go on; asks to save a modified plant. flag 1
    // lets a new plant that was not edited pass without a question.
    bool askToSave(int flag);
    int lastFileError() const { return m_lastFileError; }
    // True while the compile writes the image: the window refuses input, commands and closing.
    bool isCompiling() const { return m_compiling; }
    // Whether a dragged file may be dropped on the window: a plant file, ".bin" or ".txt", or a
    // device list (".MNT") when the loop page shows an empty loop.
    bool isDragValid(const QString &fileUrl, bool emptyLoopShown) const;

signals:
    void fileDropped(QString fileUrl);
    void plantFileSaved();
    void newPlant();

public slots:
    void onFileNewMenu();
    void onOpenFileMenu();
    void onOpenFileMenu(QString fileName);
    void onImportBtnClicked();
    // QML hands the dropped URL text; fileDropped takes it to onfileDropped.
    void fileDrop(QString fileUrl);
    void onfileDropped(QString fileUrl);
    void onSaveFileMenu();
    void onFileSaveAs();
    void onXlsExportBtnClicked();
    void onPdfExportBtnClicked();
    int getRecentFileListSize() const;
    void onClearRecentFileListSizeRqst();
    // "CFG_IN.BIN" and, with the SIB of CPU 1 on, "ModbusMap.csv" in a folder the user picks.
    void onCompileBtnClicked();
    void onCurrentBrandChanged(int newBrand);
    void onPlantChangeTypeRqst(int typeIndex);

private:
    Plant *plant() const;
    QString plantExtension() const;
    QString lastFolder() const;
    // The one file dialog of the open menu and the import button.
    void pickAndOpen(const char *captionId, const QString &filter, const char *slotName);
    // openFile after the save question.
    void openAsked(const QString &fileName);
    // Reads and checks a plant file or an image whole, changing nothing: 0 with the checked
    // configuration file in config, or the AppErrorCode that refuses it (260 for a panel model no
    // preset serves). problem: what is wrong with a refused file, in words.
    int readChecked(const QString &name, bool image, CheckedConfig &config, QString &problem);
    void openSucceeded(const QString &name, bool image);
    // Back to the reset plant in an image of model, on every view, under the default name.
    void openFailed(int code, int model);
    // newPlant filled from the image's defaults; false when the copy failed. The mask stays at
    // MOD_NEW_PLANT.
    bool copyNewPlant();
    void showPlantActive();
    void refusalLog() const;
    // The log line and, for a failed write, the box after a save command.
    void reportSaveResult(bool saved);
    // Asked by a save or the compile once the plant is in the image, before anything is written:
    // the formulas written empty, named; true when there are none or the user goes on.
    bool formulasMayGoEmpty(const QString &titleId);

    ZDModelSet &m_models;
    ZDLanguageTitle &m_title;
    ZDParametersReference *m_parameters;
    QPointer<QQuickWindow> m_window;
    int m_lastFileError = 0;
    // The informative text of the last failed save: the file and why.
    QString m_lastWriteInfo;
    bool m_compiling = false;
    // The file name an imported image proposed: while it stands, a save asks where to write.
    QString m_imageProposal;
    ZDWidgetFileDialogs m_fileDialogs;
    ZDFileDialogs *m_previousFileDialogs = nullptr;
};
