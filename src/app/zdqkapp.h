// The application object: start-up, the QML engine and the main window, the mouse position and
// the window geometry, and the quit. It owns four parts, each with one job: the plant and its
// models (ZDModelSet), the language and title (ZDLanguageTitle), the page state and search
// (ZDPageState) and the file commands and compile (ZDFileCommands). QML sees it as "theApp"; its
// slots and signals pass on to and from the parts.
#pragma once

#include <QApplication>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVector>

#include <memory>

#include "windowgeometry.h"
#include "zdannunciator.h"
#include "zdfilecommands.h"
#include "zdgenericpoint.h"
#include "zdlanguagetitle.h"
#include "zdmessageboxprompt.h"
#include "zdmodelset.h"
#include "zdpagestate.h"
#include "zdtestfill.h"

class CPUDevice;
class Plant;
class QQmlApplicationEngine;
class QQuickWindow;
class ZDParametersReference;
class ZDPlantModel;

class ZDQkApp : public QApplication
{
    Q_OBJECT

public:
    // Applies the first allowed preset, names the application after it, opens the log, reads the
    // parameters, the window geometry and the language. Arguments after the program name, joined
    // by blanks, name the plant file to open.
    ZDQkApp(int &argc, char **argv);
    // The window, then the engine, then the parts: nothing the window binds to goes before it.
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
    // Loads "qrc:/main.qml" in an engine of its own, destroyed afterwards; the window it makes
    // becomes the root window when there is none yet. Whether a root window exists. Start-up
    // does not call it.
    bool createGUIStandalone();

    // Publishes object (application-owned) in the engine's root context; nothing without an engine.
    void setContextProperty(const QString &name, QObject *object);

    // The arguments after the program name, each read as UTF-8, joined by single blanks.
    static QString joinArguments(int argc, const char *const *argv);
    static QString versionToString(int major, int minor) { return ZDLanguageTitle::versionToString(major, minor); }
    QString versionText() const { return ZDLanguageTitle::versionText(); }

    QQuickWindow *rootWindow() const { return m_rootWindow; }
    QQmlApplicationEngine *engine() const { return m_engine; }
    const WindowGeometry &geometry() const { return m_geometry; }

    // The parts' members that the program's callers reach.
    Plant *plant() const { return m_models->plant(); }
    void ensurePlant() { m_models->ensurePlant(); }
    void attachPlant(Plant *plant) { m_models->attachPlant(plant); }
    void refreshModels() { m_models->refreshModels(); }
    ZDPlantModel *plantModel() const { return m_models->plantModel(); }
    QString plantFileName() const { return m_title->plantFileName(); }
    void setPlantFileName(const QString &name) { m_title->setPlantFileName(name); }
    QString defaultFileName() const { return m_title->defaultFileName(); }
    QString buildWindowTitle() const { return m_title->buildWindowTitle(); }
    int pageCode() const { return m_pages->pageCode(); }
    void openFile(const QString &fileName) { m_files->openFile(fileName); }
    QString saveFileDialog(int flags) { return m_files->saveFileDialog(flags); }
    static void cleanFileName(QString &name) { ZDFileCommands::cleanFileName(name); }
    bool askToSave(int flag) { return m_files->askToSave(flag); }
    int lastFileError() const { return m_files->lastFileError(); }
    bool isCompiling() const { return m_files->isCompiling(); }

    // Keeps the last mouse position before passing the event on.
    bool notify(QObject *receiver, QEvent *event) override;

    // What QML sees: the parts' signals come out here, and the slots pass on to the parts.
signals:
    void applicationLanguageChanged();
    void plantFileSaved();
    void fileNameChanged();
    void newPlant();
    void fileDropped(QString fileUrl);
    void selectAreaIndex(int areaIndex);
    void selectGroupIndex(int groupIndex);
    void selectSensor(int cpuAddress, int lineIdx, int address);
    void selectModule(int cpuAddress, int lineIdx, int address);
    void voidAddressesFilterFlipped();
    void filterOnPointErrorFlipped();
    // Declared for QML; never emitted.
    void urlsSelected(QUrl url);

public slots:
    int getMouseXPosition() const { return m_mouseX; }
    int getMouseYPosition() const { return m_mouseY; }
    int getWndWidth() const { return m_geometry.width; }
    int getWndHeight() const { return m_geometry.height; }
    bool isWndMaximized() const { return m_geometry.maximized; }
    void setWndWidth(int val) { m_geometry.setWidth(val); }
    void setWndHeight(int val) { m_geometry.setHeight(val); }
    void setWndMaximized(bool val) { m_geometry.setMaximized(val); }
    // Whether the program may end; saves the window geometry in every case. The window ends its
    // pending edit before it asks.
    bool onQuitRequest();
    // An editor of the window holds typed text not stored yet: the title counts it as a change.
    void setEditPending(bool pending) { m_title->setEditPending(pending); }
    // Whether a dragged file may be dropped on the window: a plant file, ".bin" or ".txt", or a
    // device list onto the empty loop of the loop page.
    bool isDragValid(QString fileUrl) const { return m_files->isDragValid(fileUrl, m_pages->emptyLoopShown()); }

    // Language, title and labels.
    QString getApplicationFileName() const { return ZDLanguageTitle::getApplicationFileName(); }
    void onPlantDescriptionChange() { m_title->onPlantDescriptionChange(); }
    void onPlantFileNameChanged() { m_title->onPlantFileNameChanged(); }
    void onSelectLanguage(QString lang) { m_title->onSelectLanguage(lang); }
    // The default file name, then the models, in the new language.
    void onApplicationLanguageChanged();
    QString getApplicationVersionLabel() const { return m_title->getApplicationVersionLabel(); }
    QString getPanelDataVersionLabel() const { return m_title->getPanelDataVersionLabel(); }
    QString getCopyRightInfo() const { return m_title->getCopyRightInfo(); }
    void onAppNameChanged() { m_title->onAppNameChanged(); }
    QString getUpdatedTimeStr() const { return ZDLanguageTitle::getUpdatedTimeStr(); }

    // The models and the relays between them and the plant.
    void updateCpuTypeMdl() { m_models->resetCpuTypes(); }
    void onCPUDataChangedFromPlantData(const CPUDevice &dev) { m_models->onCPUDataChangedFromPlantData(dev); }
    void onCPUDataChangedFromCPUModel(const CPUDevice &dev, const QVector<int> &roles)
    {
        m_models->onCPUDataChangedFromCPUModel(dev, roles);
    }
    void onCPULibCountChanged(const CPUDevice &dev) { m_models->onCPULibCountChanged(dev); }
    void onPlantTypeChanged() { m_models->onPlantTypeChanged(); }
    void onPointsChanged(QList<const ZDGenericPoint *> pts) { m_models->onPointsChanged(pts); }
    void onNewPointActivated(QList<const ZDGenericPoint *> pts) { m_models->onNewPointActivated(pts); }
    void onSensorChanged(const ZDGenericPoint &pt) { m_models->onSensorChanged(pt); }
    void onAnnunciatorsChanged(const ZDAnnunciatorsSystem &sys) { m_models->onAnnunciatorsChanged(sys); }
    void onAnnunciatorsRemoved(const ZDAnnunciatorsSystem &sys) { m_models->onAnnunciatorsRemoved(sys); }
    void onViewersChanged(const ZDAnnunciatorsSystem &sys) { m_models->onViewersChanged(sys); }
    void onViewersRemoved(const ZDAnnunciatorsSystem &sys) { m_models->onViewersRemoved(sys); }
    void checkCBE() { m_models->checkCBE(); }
    // Fills the open plant with random devices of every type; no page or menu calls it.
    void dbgTestMakeAll() { fillPlantForTest(plant()); }
    // The check button: checkCBE, then the first formula in error shown on its page and a box
    // with the number of errors, or that there are none.
    void checkProgrammingErrors();

    // File commands and compile.
    void onFileNewMenu() { m_files->onFileNewMenu(); }
    void onOpenFileMenu() { m_files->onOpenFileMenu(); }
    void onOpenFileMenu(QString fileName) { m_files->onOpenFileMenu(fileName); }
    void onImportBtnClicked() { m_files->onImportBtnClicked(); }
    void fileDrop(QString fileUrl) { m_files->fileDrop(fileUrl); }
    void onfileDropped(QString fileUrl) { m_files->onfileDropped(fileUrl); }
    void onSaveFileMenu() { m_files->onSaveFileMenu(); }
    void onFileSaveAs() { m_files->onFileSaveAs(); }
    void onXlsExportBtnClicked() { m_files->onXlsExportBtnClicked(); }
    void onPdfExportBtnClicked() { m_files->onPdfExportBtnClicked(); }
    int getRecentFileListSize() const { return m_files->getRecentFileListSize(); }
    void onClearRecentFileListSizeRqst() { m_files->onClearRecentFileListSizeRqst(); }
    void onCompileBtnClicked() { m_files->onCompileBtnClicked(); }
    void onCurrentBrandChanged(int newBrand) { m_files->onCurrentBrandChanged(newBrand); }
    void onPlantChangeTypeRqst(int typeIndex) { m_files->onPlantChangeTypeRqst(typeIndex); }

    // Page state and search.
    void onPlantInfoPageSelected() { m_pages->onPlantInfoPageSelected(); }
    void onGeneralParametersPageSelected() { m_pages->onGeneralParametersPageSelected(); }
    void onPwdMngPageSelected() { m_pages->onPwdMngPageSelected(); }
    void onGeneralAreasPageSelected() { m_pages->onGeneralAreasPageSelected(); }
    void onGeneralGroupsPageSelected() { m_pages->onGeneralGroupsPageSelected(); }
    void onRepeatersPageSelected() { m_pages->onRepeatersPageSelected(); }
    void onGeneralCPUsPageSelected() { m_pages->onGeneralCPUsPageSelected(); }
    void onCpuPageSelected(int cpuIndex) { m_pages->onCpuPageSelected(cpuIndex); }
    void onLoopPageSelected(int cpuIndex, int loopIndex) { m_pages->onLoopPageSelected(cpuIndex, loopIndex); }
    void onPointPageSelected(const ZDGenericPoint *pt) { m_pages->onPointPageSelected(pt); }
    void onAnnunciatorPageSelected(int cpuIndex) { m_pages->onAnnunciatorPageSelected(cpuIndex); }
    void onLoopTypeChanged(uint cpuIndex, uint loopIndex, int newVal)
    {
        m_pages->onLoopTypeChanged(cpuIndex, loopIndex, newVal);
    }
    // Nothing follows a loop's open flag here; the tree follows it from the plant.
    void onLoopOpenFlagChanged(uint cpuIndex, uint loopIndex, bool newVal);
    void flipFilterOnVoidAddresses(bool emitSignal) { m_pages->flipFilterOnVoidAddresses(emitSignal); }
    void flipFilterOnPointError(bool emitSignal) { m_pages->flipFilterOnPointError(emitSignal); }
    bool lendFirstLoop(bool lend) { return m_pages->lendFirstLoop(lend); }
    bool doSearch(int targetType, int cpuAddress, int loopIndex, int address)
    {
        return m_pages->doSearch(targetType, cpuAddress, loopIndex, address);
    }
    int getLastSearchTargetType() const { return m_pages->getLastSearchTargetType(); }

private:
    void initApplication();
    // The parts' signals out through the application's.
    void forwardSignals();

    WindowGeometry m_geometry;
    QQuickWindow *m_rootWindow = nullptr;
    QQmlApplicationEngine *m_engine = nullptr;
    ZDParametersReference *m_parameters = nullptr;
    int m_mouseX = -1;
    int m_mouseY = -1;
    ZDMessageBoxPrompt m_prompt;
    ZDPrompt *m_previousPrompt = nullptr;
    std::unique_ptr<ZDLanguageTitle> m_title;
    std::unique_ptr<ZDModelSet> m_models;
    std::unique_ptr<ZDPageState> m_pages;
    std::unique_ptr<ZDFileCommands> m_files;
};

// A QObject with nothing of its own; nothing creates it.
class QmlProperty : public QObject
{
    Q_OBJECT
};

// Keeps an object handed to QML owned by the program; nothing without an application engine.
void setCppOwnership(QObject *object);
