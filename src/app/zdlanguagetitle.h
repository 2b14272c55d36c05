// The program's language and the texts that follow it: the installed translation, the default
// file name, the plant's file name, the main window's title and icon, and the labels of the about
// box. Follows the plant's description for the title.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "plantlink.h"

class QQuickWindow;
class QTranslator;

class ZDLanguageTitle : public QObject, public PlantLink
{
    Q_OBJECT

public:
    // The translator becomes a child of owner, the object that installs it (the application).
    explicit ZDLanguageTitle(QObject *owner);

    // "2.7": major and minor in decimal with a point between them.
    static QString versionToString(int major, int minor);
    // The program's version text, for the log banner, the labels and the files it writes.
    static QString versionText();

    // The window retitled and given the icon; none before it exists.
    void setWindow(QQuickWindow *window);

    QString plantFileName() const { return m_plantFileName; }
    // Stores the name and emits fileNameChanged.
    void setPlantFileName(const QString &name);
    // Stores the name; fileNameChanged comes with announceFileName.
    void storePlantFileName(const QString &name) { m_plantFileName = name; }
    void announceFileName() { emit fileNameChanged(); }
    QString defaultFileName() const { return m_defaultFileName; }

    // Optional file part ("<file>: <description> - " or "<file> - ", with a leading "*" while the
    // plant has unsaved changes), then the application and
    // organisation names.
    QString buildWindowTitle() const;
    // The application and organisation names as the title.
    void showApplicationTitle();
    // Sets the window icon of the preset; whether a window exists.
    bool updateWindowIcon();

    // Loads the stored language; whether a translation was installed.
    bool loadLanguage();
    // Installs the translation file (e.g. "zdq7_it.qm") and stores its language; emits
    // applicationLanguageChanged when it loads.
    void onSelectLanguage(const QString &lang);
    // The default file name in the new language; a plant still under the old default takes it.
    void retranslateDefaultName();

    // Application name, a blank, organisation name: the producing program in written files.
    static QString getApplicationFileName();
    QString getApplicationVersionLabel() const;
    QString getPanelDataVersionLabel() const;
    QString getCopyRightInfo() const;
    // Local date and time, "dd/MM/yyyy hh:mm:ss".
    static QString getUpdatedTimeStr();

signals:
    void applicationLanguageChanged();
    void fileNameChanged();

public slots:
    // Both retitle the window.
    void onPlantDescriptionChange();
    void onPlantFileNameChanged();
    // Retitles the window for the unsaved mark; nothing while no file part is shown.
    void onPlantModificationChange();
    // An editor holds typed text not stored yet, which the unsaved mark counts.
    void setEditPending(bool pending);
    void onAppNameChanged();

protected:
    void connectPlant(Plant &plant) override;

private:
    void setWindowTitle(const QString &title);
    // The application's layout direction from the stored language: the window mirrors for a
    // language written from right to left.
    static void followLanguageDirection();

    QObject *m_owner;
    QPointer<QQuickWindow> m_window;
    QTranslator *m_translator = nullptr;
    QString m_defaultFileName;
    QString m_plantFileName;
    bool m_editPending = false;
};
