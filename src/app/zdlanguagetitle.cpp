#include "zdlanguagetitle.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>

#include "KRData/interface.h"
#include "appversion.h"
#include "configuration.h"
#include "plant.h"
#include "zdlanguagemodel.h"
#include "zdmodelset.h"
#include "zdparametersreference.h"

namespace {

// Shown by the panel-data label: the record version the program writes.
const quint16 kPanelDataVersion = KRData::VERSION_2602;

} // namespace

// qtTrId returns the id itself while no translation is installed, so an object built before
// loadLanguage holds the bare id as default name until retranslateDefaultName looks it up again.
ZDLanguageTitle::ZDLanguageTitle(QObject *owner) : m_owner(owner), m_defaultFileName(qtTrId("NEW_PLANT_FILE"))
{
    checkConnection(connect(Configuration::instance(), &Configuration::appNameChanged, this,
                            &ZDLanguageTitle::onAppNameChanged),
                    "appNameChanged");
    checkConnection(connect(this, &ZDLanguageTitle::fileNameChanged, this, &ZDLanguageTitle::onPlantFileNameChanged),
                    "fileNameChanged");
}

QString ZDLanguageTitle::versionToString(int major, int minor)
{
    // The minor number is not padded: 2 and 5 give "2.5", 2 and 10 give "2.10".
    return QStringLiteral("%1.%2").arg(major).arg(minor);
}

QString ZDLanguageTitle::versionText()
{
    const AppVersion version = appVersion();
    return versionToString(version.major, version.minor);
}

void ZDLanguageTitle::setPlantFileName(const QString &name)
{
    // The signal goes out even when the name is the same, so setting it always rebuilds the title.
    m_plantFileName = name;
    emit fileNameChanged();
}

void ZDLanguageTitle::connectPlant(Plant &plant)
{
    keep(connect(&plant, &Plant::descriptionChanged, this, &ZDLanguageTitle::onPlantDescriptionChange),
         "descriptionChanged");
    // The unsaved mark follows the modification mask, which both signals report.
    keep(connect(&plant, &Plant::plantDataChanged, this, &ZDLanguageTitle::onPlantModificationChange),
         "plantDataChanged");
    keep(connect(&plant, &Plant::plantDataModified, this, &ZDLanguageTitle::onPlantModificationChange),
         "plantDataModified");
}

void ZDLanguageTitle::setWindow(QQuickWindow *window)
{
    m_window = window;
}

// ---- language ----

bool ZDLanguageTitle::loadLanguage()
{
    const bool loaded = ZDLanguageModel::loadStoredLanguage(m_translator, m_owner);
    // Must follow the load, which may have changed the stored code: after a fall back to English
    // the direction is that of English. It runs after a failed load too, and then follows the code
    // still stored.
    followLanguageDirection();
    return loaded;
}

void ZDLanguageTitle::onSelectLanguage(const QString &lang)
{
    // lang is a translation file name such as "zdq7_fr.qm", not a bare code. If it does not load,
    // direction and texts stay and no signal is sent; if it does, the signal comes last so that
    // receivers find translator, stored code and direction already changed.
    if (ZDLanguageModel::switchTranslation(m_translator, lang, m_owner)) {
        followLanguageDirection();
        emit applicationLanguageChanged();
    }
}

void ZDLanguageTitle::followLanguageDirection()
{
    const bool rightToLeft = ZDLanguageModel::isRightToLeft(ZDParametersReference::GetActualLanguage());
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

void ZDLanguageTitle::retranslateDefaultName()
{
    // Compared before the next line overwrites the old default text. Only a plant still under the
    // default name is renamed into the new language; a name from a real file stays.
    const bool defaultName = m_plantFileName == m_defaultFileName;
    m_defaultFileName = qtTrId("NEW_PLANT_FILE");
    if (defaultName)
        setPlantFileName(m_defaultFileName);
}

// ---- title ----

void ZDLanguageTitle::onAppNameChanged()
{
    const Configuration *config = Configuration::instance();
    setWindowTitle(getApplicationFileName());
    QCoreApplication::setApplicationName(config->appName());
    qDebug().noquote() << QStringLiteral("NEW APPLICATION NAME ") + config->appName();
}

void ZDLanguageTitle::onPlantDescriptionChange()
{
    setWindowTitle(buildWindowTitle());
}

void ZDLanguageTitle::onPlantModificationChange()
{
    // Without a file name there is nothing to mark, so the present title, such as the plain
    // application title, is left alone.
    if (!m_plantFileName.isEmpty())
        setWindowTitle(buildWindowTitle());
}

void ZDLanguageTitle::setEditPending(bool pending)
{
    // Counts as a modification for the title only; the plant's own mask is not touched.
    m_editPending = pending;
    onPlantModificationChange();
}

void ZDLanguageTitle::onPlantFileNameChanged()
{
    setWindowTitle(buildWindowTitle());
}

void ZDLanguageTitle::showApplicationTitle()
{
    setWindowTitle(getApplicationFileName());
}

void ZDLanguageTitle::setWindowTitle(const QString &title)
{
    // Without a window the text is dropped, not kept: a window set later gets its title at the
    // next change.
    if (m_window)
        m_window->setTitle(title);
}

QString ZDLanguageTitle::buildWindowTitle() const
{
    const QString description = plant() ? plant()->getDescription() : QString();
    QString filePart;
    // For a modified plant in "a.dat" described as "Hall" this gives "*a.dat: Hall - ", and
    // "*a.dat - " without a description. With no file name the part stays empty and even a
    // description is not shown, leaving the application name alone.
    if (!m_plantFileName.isEmpty())
        filePart = (plant() && (plant()->isModified() || m_editPending) ? QStringLiteral("*") : QString())
                   + (description.isEmpty() ? m_plantFileName + QStringLiteral(" - ")
                                         : m_plantFileName + QStringLiteral(": ") + description + QStringLiteral(" - "));
    qDebug().noquote() << QStringLiteral("TITLE = ") + filePart;
    return filePart + getApplicationFileName();
}

bool ZDLanguageTitle::updateWindowIcon()
{
    if (!m_window)
        return false;
    // The icon is set for the whole application; the window is only the condition for doing so,
    // and false tells the caller that none was there.
    QGuiApplication::setWindowIcon(QIcon(Configuration::instance()->windowIcon()));
    return true;
}

// ---- labels ----

QString ZDLanguageTitle::getApplicationFileName()
{
    const Configuration *config = Configuration::instance();
    return config->appName() + QLatin1Char(' ') + config->orgName();
}

QString ZDLanguageTitle::getApplicationVersionLabel() const
{
    return qtTrId("ID_ZD_VERSION_LBL") + QLatin1Char(' ') + versionText();
}

QString ZDLanguageTitle::getPanelDataVersionLabel() const
{
    // Only the digits are put in upper case, so the prefix keeps its small x: 0x2a0b would read
    // "0x2A0B".
    return qtTrId("PANEL_DATA_VERSION") + QStringLiteral(" 0x") + QString::number(kPanelDataVersion, 16).toUpper();
}

QString ZDLanguageTitle::getCopyRightInfo() const
{
    return QStringLiteral("\u00A9 2026 ") + qtTrId("ID_ZD_INFO_COPYRIGHT_NAME") + QLatin1Char(' ')
        + qtTrId("ID_ZD_INFO_COPYRIGHT_SUFFIX");
}

QString ZDLanguageTitle::getUpdatedTimeStr()
{
    // Local time at the moment of the call, on the 24-hour clock since the format has no AM/PM
    // mark; the text does not advance by itself, so a running clock has to ask again.
    return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}
