// The application object: start-up, the QML engine and its context objects, the one plant, the
// main window's title, language and labels, the mouse position and the window geometry.
#pragma once

#include <QApplication>
#include <QString>
#include <QVector>

#include "windowgeometry.h"
#include "zdmessageboxprompt.h"

class CPUDevice;
class Plant;
class QQmlApplicationEngine;
class QQuickWindow;
class QTranslator;
class ZDLanguageModel;
class ZDParametersReference;
class ZDRecentFilesModel;
class SensorAllarmLevelModel;
class ZDAreaListModel;
class ZDCPUModel;
class ZDEventFilterModel;
class ZDLibModel;
class ZDPlantTypeModel;
class ZDThemeMdl;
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
    // Stores plant and connects its signals to the application; a plant attached before is
    // disconnected first. Nothing for the plant already attached.
    void attachPlant(Plant *plant);
    // Publishes the plant as "activePlant" after it changed as a whole and rebuilds the models
    // that show it.
    void refreshModels();
    // The CPU model rebuilt from the plant, or created when missing.
    void updateCpuModel();
    // The zone choice list rebuilt from the open plant.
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

    // Relays between the plant and the models that show its CPUs.
    void onCPUDataChangedFromPlantData(const CPUDevice &dev);
    // Writes dev into the plant; roles says which values the CPU model changed.
    void onCPUDataChangedFromCPUModel(const CPUDevice &dev, const QVector<int> &roles);
    void onCPUDescriptionChanged(const CPUDevice &dev);
    void onCPUSibDataChanged(const CPUDevice &dev);
    void onCPULibCountChanged(const CPUDevice &dev);
    void onCpuExtensionFlagChanged(const CPUDevice &dev);
    void onPlantTypeChanged();

private:
    void initApplication();
    void loadLanguage();
    void createModels();
    void createCpuModel();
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
};

// Keeps an object handed to QML owned by the program; nothing without an application engine.
void setCppOwnership(QObject *object);
