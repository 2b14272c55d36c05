// The QtQuickTest cases of annunciatorpage/: the annunciator and viewer page clicked and typed on
// over a real plant with the program's unit models, event-filter list and target picker, in
// English; the units the models report go into the plant as the application relays them. The
// cases read the plant back through "pageTest", answer the questions through the scripted prompt,
// check save, reopen and compile against the library, and render the page in both themes into
// <build>/gallery/annunciatorpage.
#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>

#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "KRData/interface.h"
#include "activeitemsmodel.h"
#include "configuration.h"
#include "englishtranslation.h"
#include "plant.h"
#include "plantbuilder.h"
#include "plantcontent.h"
#include "plantpagesetup.h"
#include "quickitems.h"
#include "scriptedprompt.h"
#include "zdannunciatorsmodel.h"

namespace {

// The configuration file the library writes from a plant.
QByteArray compiled(Plant &plant)
{
    KRConf *image = KRConf::instance();
    image->set_default_all(KRData::VERSION_2602);
    if (!plant.copyTo())
        return {};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("CFG_IN.BIN"));
    if (export_cfg(image, QFile::encodeName(path).constData()) != 0)
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class AnnunciatorPageSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        m_english.install();
        QDir().mkpath(QStringLiteral(TESSIVO_GALLERY_DIR "/annunciatorpage"));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_pages.install(engine);
        create();
        QQmlContext *root = engine->rootContext();
        const std::pair<const char *, QObject *> objects[] = {
            {"theAnnunciatorsMdl", m_annunciators.get()},
            {"theViewersMdl", m_viewers.get()},
            {"theDevicesMdl", m_devices.get()},
            {"pageTest", this},
        };
        for (const auto &o : objects) {
            QQmlEngine::setObjectOwnership(o.second, QQmlEngine::CppOwnership);
            root->setContextProperty(QLatin1String(o.first), o.second);
        }
        root->setContextProperty(QStringLiteral("galleryDir"),
                                 QStringLiteral(TESSIVO_GALLERY_DIR "/annunciatorpage"));
    }

    void cleanupTestCase()
    {
        m_warnings.stop();
        m_prompt.reset();
    }

    // A new plant of the preset with one detector (loop 1, point 3, zone 1) on CPU 1, both models
    // on CPU 1, no question scripted and the modification mask cleared. False for a preset that is
    // not allowed.
    bool resetPlant(int preset)
    {
        Plant *plant = m_pages.plant();
        if (!m_pages.usePreset(preset))
            return false;
        ZDLoop line = plant->cpuSystem.cpu(0)->getLoop(0);
        const bool typed = testutil::typePoint(line, ZD_FAMILY_SENSOR, 3, testutil::detectorType(ZD_PROTOCOL_ADV, 20),
                                               [](ZDGenericPoint &d) {
                                                   d.description = QStringLiteral("Office Smoke");
                                                   d.zone = 1;
                                               });
        if (!typed)
            qFatal("detector refused");
        plant->cpuSystem.cpu(0)->setLoop(line);
        // Zone 1 counts its detector, as the point table counts it when it gives a point its zone.
        plant->recountAreaUsage();
        m_annunciators->rebuildForCPU(0);
        m_viewers->rebuildForCPU(0);
        m_annunciators->setActiveCPU(0);
        m_viewers->setActiveCPU(0);
        m_prompt.reset();
        m_prompt = std::make_unique<testutil::ScriptedPrompt>();
        m_before = testutil::plantText(*plant);
        plant->clearModified(~0u);
        return true;
    }

    bool isVT() const { return Configuration::instance()->isVT(); }

    int objectsShown(QQuickItem *item) const { return testutil::objectsShown(item); }

    // The next answers of the questions (PromptRequest buttons).
    void script(const QVariantList &answers)
    {
        QList<int> list;
        for (const QVariant &a : answers)
            list << a.toInt();
        m_prompt->script(list);
    }

    // The questions asked since resetPlant, one line each.
    QString asked() const { return m_prompt ? m_prompt->asked.join(QLatin1Char('\n')) : QString(); }

    // The units of CPU 1, one line each.
    QString unitsText() const
    {
        const CPUDevice &cpu = *m_pages.plant()->cpuSystem.cpu(0);
        const QString a = testutil::unitsText("annunciator", cpu.annunciators());
        const QString v = testutil::unitsText("viewer", cpu.viewers());
        return (a + QLatin1Char('\n') + v).trimmed();
    }

    // The plant as text with the units of CPU 1 put back as they were at resetPlant: empty when
    // nothing but the units changed, else both texts.
    QString otherChanges() const
    {
        QStringList now = testutil::plantText(*m_pages.plant()).split(QLatin1Char('\n'));
        QStringList before = m_before.split(QLatin1Char('\n'));
        const auto unitLine = [](const QString &l) {
            return l.startsWith(QLatin1String("  annunciator ")) || l.startsWith(QLatin1String("  viewer "));
        };
        now.erase(std::remove_if(now.begin(), now.end(), unitLine), now.end());
        before.erase(std::remove_if(before.begin(), before.end(), unitLine), before.end());
        return now == before ? QString() : before.join('\n') + QStringLiteral("\n---\n") + now.join('\n');
    }

    // Saved, opened again into a plant of its own and compiled: "same" when that configuration
    // file equals the one the library writes from the plant, else what differed.
    QString saveReopenCompile()
    {
        Plant *plant = m_pages.plant();
        const QByteArray direct = compiled(*plant);
        if (direct.isEmpty())
            return QStringLiteral("no configuration file from the plant");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plant.vzd"));
        if (plant->saveToFile(path) != APP_ERR_NONE)
            return QStringLiteral("not saved");
        Plant reopened;
        if (reopened.loadFromFile(path) != APP_ERR_NONE || reopened.copyFrom() != APP_ERR_NONE)
            return QStringLiteral("not opened");
        const QString units = testutil::unitsText("annunciator", reopened.cpuSystem.cpu(0)->annunciators());
        const QByteArray again = compiled(reopened);
        // The image goes back to the open plant.
        compiled(*plant);
        if (again != direct)
            return QStringLiteral("differs: %1 against %2 bytes").arg(again.size()).arg(direct.size());
        return QStringLiteral("same|") + units;
    }

    uint modified() const { return m_pages.plant()->getModificationStat(); }

    // Collects from now on (QML warnings included); a case file calls it from its initTestCase.
    void watchWarnings()
    {
        m_warnings.start();
    }

    // The warnings and errors logged since the last call.
    QString takeWarnings()
    {
        return m_warnings.takeNew();
    }

private:
    void create()
    {
        if (m_annunciators)
            return;
        Plant *plant = m_pages.plant();
        m_annunciators = std::make_unique<ZDAnnunciatorsModel>(false);
        m_viewers = std::make_unique<ZDAnnunciatorsModel>(true);
        m_devices = std::make_unique<ActiveItemsModel>();
        m_annunciators->setPlant(plant);
        m_viewers->setPlant(plant);
        m_devices->setPlant(plant);
        // As the application relays the reports of the two models.
        connect(m_annunciators.get(), &ZDAnnunciatorsModel::devicesChanged, plant,
                [plant](const ZDAnnunciatorsSystem &s) { plant->mergeAnnunciators(s); });
        connect(m_annunciators.get(), &ZDAnnunciatorsModel::devicesRemove, plant,
                [plant](const ZDAnnunciatorsSystem &s) { plant->removeAnnunciators(s); });
        connect(m_viewers.get(), &ZDAnnunciatorsModel::devicesChanged, plant,
                [plant](const ZDAnnunciatorsSystem &s) { plant->mergeViewers(s); });
        connect(m_viewers.get(), &ZDAnnunciatorsModel::devicesRemove, plant,
                [plant](const ZDAnnunciatorsSystem &s) { plant->removeViewers(s); });
    }

    testutil::EnglishTranslation m_english;
    mutable PlantPageSetup m_pages;
    std::unique_ptr<ZDAnnunciatorsModel> m_annunciators;
    std::unique_ptr<ZDAnnunciatorsModel> m_viewers;
    std::unique_ptr<ActiveItemsModel> m_devices;
    std::unique_ptr<testutil::ScriptedPrompt> m_prompt;
    WarningWatch m_warnings;
    QString m_before;
};

QUICK_TEST_MAIN_WITH_SETUP(tessivo_annunciatorpage, AnnunciatorPageSetup)
#include "tst_qml_annunciatorpage.moc"
