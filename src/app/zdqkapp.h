// The application object: start-up, the QML engine and its context objects, the one plant, the
// main window's title, language and labels, the mouse position and the window geometry.
#pragma once

#include <QApplication>
#include <QString>
#include <QVector>

#include <memory>

#include "cbeaccess.h"
#include "windowgeometry.h"
#include "zdannunciator.h"
#include "zdgenericpoint.h"
#include "zdmessageboxprompt.h"
#include "zdfiledialogs.h"

class ActiveItemsModel;
class CPUDevice;
namespace ZDQ7 {
class ZDCBEEditor;
}
class Plant;
class QQmlApplicationEngine;
class QQuickWindow;
class QTranslator;
class ZDLanguageModel;
class ZDParametersReference;
class ZDRecentFilesModel;
class SensorAllarmLevelModel;
class ZDAreaListModel;
class ZDAreaModel;
class ZDAnnunciatorsModel;
class ZDCPUModel;
class ZDEventFilterModel;
class ZDGroupsModel;
class ZDLibModel;
class ZDPlantTypeModel;
class ZDRepeaterModel;
class ZDPlantModel;
class ZDPointModel;
class ZDGenericPoint;
class ZDThemeMdl;
class WalkTestModel;
class cpuTypeModel;

class ZDQkApp : public QApplication
{
    Q_OBJECT

public:
    // Applies the first allowed preset, names the application after it, opens the log, reads the
    // parameters, the window geometry and the language. Arguments after the program name, joined
    // by blanks, name the plant file to open.
    ZDQkApp(int &argc, char **argv);
    ~ZDQkApp() override;

    // The running application object, or null.
    static ZDQkApp *instance();

    // Creates the window and enters the event loop; the loop's exit code, or 1 when the window
    // could not be created.
    int run();

    // Creates the early models and the engine, publishes the context objects and loads the main
    // window; the window, or null when it failed or an engine already exists.
    QQuickWindow *createGUI();
    // Creates the remaining models and makes the connections; false without a window.
    bool connectSignals();

    // Publishes object (application-owned) in the engine's root context; nothing without an engine.
    void setContextProperty(const QString &name, QObject *object);

    // The open plant, or null before the first new, open or brand change.
    Plant *plant() const { return m_plant; }
    // Creates the plant (no parent, owned by the application) and attaches it; nothing once it
    // exists. Does not publish it: refreshModels does.
    void ensurePlant();
    // Stores plant, connects its signals to the application and hands it to every model that
    // reads it; a plant attached before is disconnected first. Nothing for the plant already
    // attached.
    void attachPlant(Plant *plant);
    // Publishes the plant as "activePlant" after it changed as a whole and rebuilds the models
    // that show it.
    void refreshModels();
    // The CPU model rebuilt from the plant, or created when missing.
    void updateCpuModel();
    // The zone table and the zone choice list rebuilt from the open plant.
    void updateAreaModels();

    // The arguments after the program name, each read as UTF-8, joined by single blanks.
    static QString joinArguments(int argc, const char *const *argv);
    // "2.7": major and minor in decimal with a point between them.
    static QString versionToString(int major, int minor);
    // The program's version text, for the log banner, the labels and the files it writes.
    QString versionText() const;

    QString plantFileName() const { return m_plantFileName; }
    // Stores the name and emits fileNameChanged.
    void setPlantFileName(const QString &name);
    QString defaultFileName() const { return m_defaultFileName; }
    QQuickWindow *rootWindow() const { return m_rootWindow; }
    QQmlApplicationEngine *engine() const { return m_engine; }
    int pageCode() const { return m_pageCode; }
    const WindowGeometry &geometry() const { return m_geometry; }

    // Optional file part ("<file>: <description> - " or "<file> - "), then the application and
    // organisation names.
    QString buildWindowTitle() const;
    // Sets the window icon of the preset; whether a window exists.
    bool updateWindowIcon();

    // Keeps the last mouse position before passing the event on.
    bool notify(QObject *receiver, QEvent *event) override;

signals:
    void applicationLanguageChanged();
    void plantFileSaved();
    void fileNameChanged();
    void newPlant();

public slots:
    int getMouseXPosition() const { return m_mouseX; }
    int getMouseYPosition() const { return m_mouseY; }

    // Application name, a blank, organisation name: the producing program in written files.
    QString getApplicationFileName() const;
    // Both retitle the window.
    void onPlantDescriptionChange();
    void onPlantFileNameChanged();
    // Installs the translation file (e.g. "zdq7_it.qm") and stores its language.
    void onSelectLanguage(QString lang);
    void onApplicationLanguageChanged();
    QString getApplicationVersionLabel() const;
    QString getPanelDataVersionLabel() const;
    QString getCopyRightInfo() const;

    // Whether the program may end; saves the window geometry in every case.
    bool onQuitRequest();

    int getWndWidth() const { return m_geometry.width; }
    int getWndHeight() const { return m_geometry.height; }
    bool isWndMaximized() const { return m_geometry.maximized; }
    void setWndWidth(int val) { m_geometry.setWidth(val); }
    void setWndHeight(int val) { m_geometry.setHeight(val); }
    void setWndMaximized(bool val) { m_geometry.setMaximized(val); }

    // Whether a dragged file may be dropped on the window: a plant file, ".bin" or ".txt".
    bool isDragValid(QString fileUrl) const;

    void onAppNameChanged();
    void updateCpuTypeMdl();
    // Local date and time, "dd/MM/yyyy hh:mm:ss".
    QString getUpdatedTimeStr() const;

    // Relays between the plant and the models that show its CPUs; the tree and the CPU table
    // follow the plant's description, SIB, LIB count and power-alert changes themselves.
    // A changed CPU: its tree node, then the CPU table rebuilt from the plant.
    void onCPUDataChangedFromPlantData(const CPUDevice &dev);
    // Writes dev into the plant; roles says which values the CPU model changed.
    void onCPUDataChangedFromCPUModel(const CPUDevice &dev, const QVector<int> &roles);
    // The board-count list.
    void onCPULibCountChanged(const CPUDevice &dev);
    void onPlantTypeChanged();
    // Points edited in a point model go to the plant; the tree's error marks follow.
    void onPointsChanged(QList<const ZDGenericPoint *> pts);
    void onNewPointActivated(QList<const ZDGenericPoint *> pts);
    void onSensorChanged(const ZDGenericPoint &pt);
    // Units edited in the annunciator and viewer trees go to the plant; annunciators also refresh
    // the tree's error marks.
    void onAnnunciatorsChanged(const ZDAnnunciatorsSystem &sys);
    void onAnnunciatorsRemoved(const ZDAnnunciatorsSystem &sys);
    void onViewersChanged(const ZDAnnunciatorsSystem &sys);
    void onViewersRemoved(const ZDAnnunciatorsSystem &sys);
    // Compiles every formula of the plant under a wait cursor; the group icons follow.
    void checkCBE();

private:
    void initApplication();
    void loadLanguage();
    void createModels();
    void createCBEEditor();
    void createPointModels();
    // The three point models, those that exist.
    QList<ZDPointModel *> pointModels() const;
    // Loop loopIndex (0-based) of CPU cpuIndex of the plant into a point model; nothing without a plant.
    void loadLoop(ZDPointModel *model, int cpuIndex, int loopIndex);
    void createCpuModel();
    // The plant (or none) to every model that reads it.
    void handPlantToModels();
    void setWindowTitle(const QString &title);
    // Logs a failed connection the way the constructor and the wiring do.
    static void checkConnection(bool ok, const char *signal);

    WindowGeometry m_geometry;
    QString m_defaultFileName;
    QString m_plantFileName;
    QQuickWindow *m_rootWindow = nullptr;
    int m_pageCode = 0;
    Plant *m_plant = nullptr;
    ZDLanguageModel *m_languageModel = nullptr;
    ZDRecentFilesModel *m_recentFilesModel = nullptr;
    ZDThemeMdl *m_themeModel = nullptr;
    cpuTypeModel *m_cpuTypeModel = nullptr;
    ZDPlantTypeModel *m_plantTypeModel = nullptr;
    ZDLibModel *m_libModel = nullptr;
    ZDAreaListModel *m_areaListModel = nullptr;
    ZDCPUModel *m_cpuModel = nullptr;
    SensorAllarmLevelModel *m_alarmLevelModel = nullptr;
    ZDEventFilterModel *m_eventFilterModel = nullptr;
    ZDRepeaterModel *m_repeaterModel = nullptr;
    ZDGroupsModel *m_groupsModel = nullptr;
    ZDAreaModel *m_areaModel = nullptr;
    ZDQ7::ZDCBEEditor *m_cbeEditor = nullptr;
    // What the CBE editor checks against: the plant once it exists, the preset's brand.
    std::unique_ptr<PlantCBEAccess> m_plantCBE;
    std::unique_ptr<ConfigurationCBEAccess> m_brandCBE;
    WalkTestModel *m_walkTestModel = nullptr;
    ActiveItemsModel *m_devicesModel = nullptr;
    ZDPointModel *m_sensorModel = nullptr;
    ZDPointModel *m_moduleModel = nullptr;
    ZDPointModel *m_mixedModel = nullptr;
    ZDAnnunciatorsModel *m_annunciatorsModel = nullptr;
    ZDAnnunciatorsModel *m_viewersModel = nullptr;
    QQmlApplicationEngine *m_engine = nullptr;
    ZDParametersReference *m_parameters = nullptr;
    int m_mouseX = -1;
    int m_mouseY = -1;
    int m_versionMajor;
    int m_versionMinor;
    int m_versionPatch;
    QTranslator *m_translator = nullptr;
    ZDMessageBoxPrompt m_prompt;
    ZDPrompt *m_previousPrompt = nullptr;

    // ---- file commands, compile, quit and brand guards ----
public:
    // Opens a plant file or imports a ".bin" configuration image, after the save question: the
    // menu, the import button, the recent files, a dropped file and the command line end here.
    void openFile(const QString &fileName);
    // Writes the plant to plantFileName when it is the plant's own existing file and saveAs is
    // false, else to the file the save dialog gives; whether it was written (lastFileError says why
    // not: 0 cancelled, else the writer's code).
    bool saveFile(bool saveAs);
    // The save dialog: flags 1 (or 0) plant file, 2 PDF, 4 configuration file. Empty when cancelled.
    QString saveFileDialog(int flags);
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

signals:
    void fileDropped(QString fileUrl);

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
    void connectFileCommands();
    QString plantExtension() const;
    QString lastFolder() const;
    // The one file dialog of the open menu and the import button.
    void pickAndOpen(const char *captionId, const QString &filter, const char *slotName);
    // openFile after the save question.
    void openAsked(const QString &fileName);
    // Reads and checks a plant file or an image whole, changing nothing: 0 with the configuration
    // file in config, or the AppErrorCode that refuses it (260 for a panel model no preset serves).
    int readChecked(const QString &name, bool image, QByteArray &config);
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
    // The compile into the two outputs; the path that failed, or empty.
    QString compileInto(const QString &cfgPath, const QString &mapPath);

    int m_lastFileError = 0;
    bool m_compiling = false;
    // The file name an imported image proposed: while it stands, a save asks where to write.
    QString m_imageProposal;
    ZDWidgetFileDialogs m_fileDialogs;
    ZDFileDialogs *m_previousFileDialogs = nullptr;

    // ---- page state, navigation and search (zdqkapp_pages.cpp) ----
public:
    // The plant tree: created once with its page and selection connections, published as
    // "elementTreeViewModel"; rebuilt from the plant (or created when missing).
    void createPlantModel();
    void updatePlantModel();
    ZDPlantModel *plantModel() const { return m_plantModel; }

signals:
    void selectAreaIndex(int areaIndex);
    void selectGroupIndex(int groupIndex);
    void selectSensor(int cpuAddress, int lineIdx, int address);
    void selectModule(int cpuAddress, int lineIdx, int address);
    void voidAddressesFilterFlipped();
    void filterOnPointErrorFlipped();

public slots:
    // Each writes its state into the window's workingAreaStat and keeps its page code; CPU and
    // loop indexes are 0-based, a negative CPU index is ignored.
    void onPlantInfoPageSelected();
    void onGeneralParametersPageSelected();
    void onPwdMngPageSelected();
    void onGeneralAreasPageSelected();
    void onGeneralGroupsPageSelected();
    void onRepeatersPageSelected();
    void onGeneralCPUsPageSelected();
    void onCpuPageSelected(int cpuIndex);
    void onLoopPageSelected(int cpuIndex, int loopIndex);
    void onPointPageSelected(const ZDGenericPoint *pt);
    void onAnnunciatorPageSelected(int cpuIndex);
    void onLoopTypeChanged(uint cpuIndex, uint loopIndex, int newVal);
    void onLoopOpenFlagChanged(uint cpuIndex, uint loopIndex, bool newVal);
    void flipFilterOnVoidAddresses(bool emitSignal);
    void flipFilterOnPointError(bool emitSignal);
    // Selects an area (0), group (1), detector (2) or module (3) through the tree when it exists;
    // numbers 1-based.
    bool doSearch(int targetType, int cpuAddress, int loopIndex, int address);
    int getLastSearchTargetType() const { return m_lastSearchTargetType; }

private:
    void setPageState(const char *state, int code);
    // The window's clicks and the CPU model's selection requests to the tree.
    void connectPlantModel();
    // The plant's loop signals to the application.
    void connectPlantLoops();

    ZDPlantModel *m_plantModel = nullptr;
    int m_lastSearchTargetType = -1;
};

// Keeps an object handed to QML owned by the program; nothing without an application engine.
void setCppOwnership(QObject *object);
