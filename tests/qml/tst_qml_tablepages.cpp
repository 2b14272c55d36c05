// The QtQuickTest cases of tablepages/: the group, repeater and area pages clicked and typed on
// over a real plant of preset and model 10 with the program's table models and keypad object, in
// English; the cases read the plant back through "pageTest" and render the pages in both themes
// into <build>/gallery/tablepages.
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QtQuickTest>

#include <memory>

#include "cbeeditor/cbeplant.h"
#include "cbeeditor/zdcbeeditor.h"
#include "configuration.h"
#include "englishtranslation.h"
#include "plant.h"
#include "plantbuilder.h"
#include "qmltestcontext.h"
#include "scriptedprompt.h"
#include "zdareamodel.h"
#include "zdgroupsmodel.h"
#include "zdrepeatermodel.h"

// The groups and zones of the plant as the keypad object's plant checks read them; no devices.
class PlantGroupsAccess : public ZDQ7::CBEPlantAccess
{
public:
    explicit PlantGroupsAccess(const Plant &plant) : m_plant(plant) {}

    int groupCount() const override { return m_plant.groups.count(); }
    int directGroupsCount() const override { return m_plant.groups.directGroupsCount(); }
    int maxAreasCount() const override { return m_plant.areas.count(); }
    std::optional<ZDQ7::CBEPlantPoint> getPoint(int, int, int, int) const override { return std::nullopt; }

private:
    const Plant &m_plant;
};

// Gives no time to objects made in steps: they wait until the window's controller is back.
class HeldIncubation : public QQmlIncubationController
{
};

class TablePageSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        m_english.install();
        QDir().mkpath(QStringLiteral(TESSIVO_GALLERY_DIR "/tablepages"));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_engine = engine;
        create();
        m_context.install(engine);
        QQmlContext *root = engine->rootContext();
        const std::pair<const char *, QObject *> objects[] = {
            {"zdGroupModel", m_groups.get()}, {"zdRepeatersMdl", m_repeaters.get()},
            {"zdAreaModel", m_areas.get()},   {"cbeEditor", m_editor.get()},
            {"theApp", &m_app},              {"pageTest", this},
        };
        for (const auto &o : objects) {
            QQmlEngine::setObjectOwnership(o.second, QQmlEngine::CppOwnership);
            root->setContextProperty(QLatin1String(o.first), o.second);
        }
        root->setContextProperty(QStringLiteral("galleryDir"), QStringLiteral(TESSIVO_GALLERY_DIR "/tablepages"));
    }

    void cleanupTestCase()
    {
        ZDQ7::setOpenPlant(nullptr);
        m_warnings.stop();
    }

    // A fresh plant content: count groups, the first direct of them, every formula checked fine;
    // repeaters and areas reset; the models rebuilt and the modification mask cleared.
    void resetPlant(int count, int direct)
    {
        Plant *plant = m_plant.get();
        plant->groups.init(count);
        plant->groups.setDirectGroupsCount(direct);
        for (int p = 0; p < count; ++p)
            plant->groups.group(p)->setCBEStatus(0);
        plant->repeaters.resetAll();
        plant->areas.clearAll();
        m_groups->setDirectGroupsFilter(true);
        m_groups->rebuildModel();
        m_repeaters->rebuildModel();
        m_areas->rebuildModel();
        plant->clearModified(~0u);
    }

    // "count direct low high" of the plant's groups.
    QString groupsText() const
    {
        const ZDGroupsSystem &g = m_plant->groups;
        return QStringLiteral("%1 %2 %3 %4")
            .arg(g.count())
            .arg(g.directGroupsCount())
            .arg(g.lowSensitivityGroupIndex())
            .arg(g.highSensitivityGroupIndex());
    }

    // "formula|double consent|status" of the plant's group at a list position.
    QString groupText(int position) const
    {
        const ZDGroup *g = m_plant->groups.group(position);
        if (!g)
            return QStringLiteral("none");
        return QStringLiteral("%1|%2|%3").arg(g->cbe()).arg(g->doubleConsent()).arg(g->cbeStatus());
    }

    // "enabled|description" of the plant's repeater at a position.
    QString repeaterText(int position) const
    {
        const KRRepeater *r = m_plant->repeaters.repeater(position);
        return r ? QStringLiteral("%1|%2").arg(r->enabled).arg(r->description) : QStringLiteral("none");
    }

    // "description|night and day|pre-alarm|stored correlation" of the plant's area at a position.
    QString areaText(int position) const
    {
        const ZDArea *a = m_plant->areas.area(position);
        if (!a)
            return QStringLiteral("none");
        return QStringLiteral("%1|%2|%3|%4").arg(a->description).arg(a->nightAndDay).arg(a->preAlarm).arg(a->correlation);
    }

    // The sensitivity group numbers straight into the plant, the group table rebuilt.
    void setSensitivity(int low, int high)
    {
        m_plant->groups.setLowSensitivityGroupIndex(low);
        m_plant->groups.setHighSensitivityGroupIndex(high);
        m_groups->rebuildModel();
        m_plant->clearModified(~0u);
    }

    // A description and a correlation straight into the plant, the area table rebuilt.
    void setArea(int position, const QString &description, int correlation)
    {
        ZDArea *a = m_plant->areas.area(position);
        a->description = description;
        a->correlation = correlation;
        m_areas->rebuildModel();
    }

    // Collects from now on, over the handler the test log installs for each test file (which it
    // passes every message on to); a case file calls it from its initTestCase.
    void watchWarnings()
    {
        m_warnings.start();
    }

    // The warnings and errors logged since the last call (QML warnings included).
    QString takeWarnings()
    {
        return m_warnings.takeNew();
    }

    // Holds (true) the objects the engine makes in steps between frames, such as the rows a list
    // makes ahead of its view, or lets the window's controller go on with them (false).
    void holdIncubation(bool hold)
    {
        if (hold && m_engine->incubationController() != &m_held) {
            m_windowIncubation = m_engine->incubationController();
            m_engine->setIncubationController(&m_held);
        } else if (!hold && m_engine->incubationController() == &m_held) {
            m_engine->setIncubationController(m_windowIncubation);
        }
    }

    // While held: the objects in steps go on for a moment (without a time budget each is only
    // begun or taken one step further).
    void stepIncubation(int times)
    {
        for (int i = 0; i < times; ++i)
            m_held.incubateFor(0);
    }

    // The objects held in steps.
    int incubating() const { return m_held.incubatingObjectCount(); }
    uint modified() const { return m_plant->getModificationStat(); }
    int areaCount() const { return m_plant->areas.count(); }
    void selectGroup(int n) { emit m_app.selectGroupIndex(n); }
    void selectArea(int n) { emit m_app.selectAreaIndex(n); }
    // The boxes asked since the last call, one line each; the next answers (OK when none is set).
    QString takeAsked()
    {
        const QString asked = m_prompt.asked.join(QLatin1Char('\n'));
        m_prompt.asked.clear();
        return asked;
    }
    void answer(const QList<int> &answers) { m_prompt.script(answers); }

private:
    void create()
    {
        if (m_plant)
            return;
        if (!testutil::usePreset(10))
            qFatal("preset and model 10 not available");
        m_plant = std::make_unique<Plant>();
        m_access = std::make_unique<PlantGroupsAccess>(*m_plant);
        ZDQ7::setOpenPlant(m_access.get());
        m_groups = std::make_unique<ZDGroupsModel>();
        m_groups->setPlant(m_plant.get());
        m_repeaters = std::make_unique<ZDRepeaterModel>();
        m_repeaters->setPlant(m_plant.get());
        m_areas = std::make_unique<ZDAreaModel>();
        m_areas->setPlant(m_plant.get());
        m_editor = std::make_unique<ZDQ7::ZDCBEEditor>();
        resetPlant(400, 300);
    }

    testutil::EnglishTranslation m_english;
    QQmlEngine *m_engine = nullptr;
    HeldIncubation m_held;
    QQmlIncubationController *m_windowIncubation = nullptr;
    WarningWatch m_warnings;
    // Answers OK to a question no case scripted.
    class OkPrompt : public testutil::ScriptedPrompt
    {
    public:
        int ask(const PromptRequest &request) override
        {
            const int answer = ScriptedPrompt::ask(request);
            return answer == PromptClosed ? int(PromptRequest::Ok) : answer;
        }
    } m_prompt;
    QmlTestContext m_context;
    AppStandIn m_app;
    std::unique_ptr<Plant> m_plant;
    std::unique_ptr<PlantGroupsAccess> m_access;
    std::unique_ptr<ZDGroupsModel> m_groups;
    std::unique_ptr<ZDRepeaterModel> m_repeaters;
    std::unique_ptr<ZDAreaModel> m_areas;
    std::unique_ptr<ZDQ7::ZDCBEEditor> m_editor;
};

QUICK_TEST_MAIN_WITH_SETUP(tessivo_tablepages, TablePageSetup)
#include "tst_qml_tablepages.moc"
