// The QtQuickTest cases of looppage/: the loop page and its point tables clicked and typed on over
// a real plant of the default preset on panel model 0 (ADV and ZEFA loops), or on a panel model
// with the Apollo brand for the mixed tab, with the program's three point models, alarm-level list,
// keypad object and CBE plant access, in English. The models' edits reach the plant
// as the application object relays them; the cases read the plant's loops back through "loopTest"
// as one text each (also after saving and reading the plant file, whose compiled configuration
// file is compared with the plant's own), answer the models' questions through the one prompt
// interface and render the page in both themes into <build>/gallery/looppage.
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>
#include <vector>

#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "cbeaccess.h"
#include "cbeeditor/zdcbeeditor.h"
#include "choicelistmodels.h"
#include "configuration.h"
#include "englishtranslation.h"
#include "largestplant.h"
#include "plant.h"
#include "plantcontent.h"
#include "qmltestcontext.h"
#include "quickitems.h"
#include "zdpointmodel.h"
#include "zdprompt.h"

// Every configured point of a loop of a plant, one line each.
static QString loopTextOf(const Plant &plant, int cpuIndex, int loop)
{
    const ZDLoop l = plant.cpuSystem.cpu(cpuIndex)->getLoop(loop);
    QStringList out;
    for (const ZDLoop::PointList *list : {&l.sensors(), &l.modules()})
        for (const auto &pt : *list)
            if (pt->isValid())
                out << testutil::pointText(*pt);
    return out.join(QLatin1Char('\n'));
}

// The application object's part the loop page uses: the filters over the three point models.
class LoopApp : public AppStandIn
{
    Q_OBJECT

public:
    QList<ZDPointModel *> models;

public slots:
    void flipFilterOnVoidAddresses(bool emitSignal)
    {
        for (ZDPointModel *m : models)
            m->flipFilterOnVoidAddresses();
        if (emitSignal)
            emit voidAddressesFilterFlipped();
    }
    void flipFilterOnPointError(bool emitSignal)
    {
        for (ZDPointModel *m : models)
            m->flipFilterOnPointError();
        if (emitSignal)
            emit filterOnPointErrorFlipped();
    }
};

// Answers from a list set by the case (then Yes, else OK) and keeps one line per question.
class ListPrompt : public ZDPrompt
{
public:
    QList<int> answers;
    QStringList asked;

    int ask(const PromptRequest &request) override
    {
        asked << request.textId;
        if (!answers.isEmpty())
            return answers.takeFirst();
        return (request.buttons & PromptRequest::Yes) ? PromptRequest::Yes : PromptRequest::Ok;
    }
};

class LoopPageSetup : public QObject
{
    Q_OBJECT

public:
    ~LoopPageSetup() override
    {
        if (m_plant)
            ZDPrompt::install(m_previousPrompt);
    }

public slots:
    void applicationAvailable()
    {
        m_english.install();
        QDir().mkpath(QStringLiteral(TESSIVO_GALLERY_DIR "/looppage"));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        create();
        m_context.setPlant(m_plant.get());
        m_context.install(engine);
        QQmlContext *root = engine->rootContext();
        root->setContextProperty(QStringLiteral("config"), Configuration::instance());
        const std::pair<const char *, QObject *> objects[] = {
            {"theSensorModel", m_models[0].get()}, {"theModuleModel", m_models[1].get()},
            {"theMixedModel", m_models[2].get()},  {"cbeEditor", m_editor.get()},
            {"theApp", &m_app},                    {"activePlant", m_plant.get()},
            {"sensorAllarmLevelModel", m_levels.get()}, {"loopTest", this},
        };
        for (const auto &o : objects) {
            QQmlEngine::setObjectOwnership(o.second, QQmlEngine::CppOwnership);
            root->setContextProperty(QLatin1String(o.first), o.second);
        }
        root->setContextProperty(QStringLiteral("galleryDir"), QStringLiteral(TESSIVO_GALLERY_DIR "/looppage"));
    }

    void cleanupTestCase()
    {
        ZDQ7::setOpenPlant(nullptr);
        m_warnings.stop();
    }

    // A new plant: CPU 1 with loop 1 ADV and loop 2 ZEFA, both empty; the models show `loop`. The
    // loops are made anew: a new plant keeps the address lists of a loop whose protocol a case
    // switched (the new-file command reads the image into the plant afterwards).
    void resetPlant(int loop)
    {
        m_plant->newPlant();
        CPUDevice *cpu = m_plant->cpuSystem.cpu(0);
        cpu->setLoop(ZDLoop(1, 1, false, ZD_LOOP_ADV));
        cpu->setLoop(ZDLoop(1, 2, false, ZD_LOOP_ZEFA));
        m_plant->clearModified(~0u);
        m_prompt.answers.clear();
        m_prompt.asked.clear();
        m_context.areaList()->rebuildModel();
        showLoop(0, loop);
    }

    // Zone `zone` of the plant named `name`, as the zone list shows it.
    void nameZone(int zone, const QString &name)
    {
        m_plant->areas.area(zone - 1)->description = name;
        m_context.areaList()->rebuildModel();
    }

    // The three models load the loop as the application does for a loop page.
    void showLoop(int cpuIndex, int loop)
    {
        const CPUDevice *cpu = m_plant->cpuSystem.cpu(cpuIndex);
        for (const auto &m : m_models)
            m->setLoop(cpu->getLoop(loop));
    }

    // Loop 2 (ZEFA) of CPU 1 as a loop of the largest plant: every detector and module address
    // used, with names and formulas; the models show it.
    void showFullLoop()
    {
        m_plant->cpuSystem.cpu(0)->setLoop(largest_plant::fullLoop(1, 2));
        showLoop(0, 1);
    }

    int objectsShown(QQuickItem *item) const { return testutil::objectsShown(item); }

    // Every configured point of a loop of the plant, one line each.
    QString loopText(int cpuIndex, int loop) const { return loopTextOf(*m_plant, cpuIndex, loop); }

    // The plant saved to a plant file and read back into a second plant: that plant's loop text
    // ("not saved" or "not read" when a step fails).
    QString reopenedLoopText(int cpuIndex, int loop)
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("loop.zdq"));
        if (!dir.isValid() || m_plant->saveToFile(path) != 0)
            return QStringLiteral("not saved");
        Plant reopened;
        if (reopened.loadFromFile(path) != 0 || reopened.copyFrom() != 0)
            return QStringLiteral("not read");
        return loopTextOf(reopened, cpuIndex, loop);
    }

    // The configuration file the library writes from the plant, beside the one compiled from the
    // plant saved to a plant file and read back, as the compile command makes it: "" when they are
    // the same bytes, else where they part.
    QString reopenedConfigDifference()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("loop.zdq"));
        const QByteArray before = compiled(*m_plant);
        if (before.isEmpty())
            return QStringLiteral("not compiled");
        if (!dir.isValid() || m_plant->saveToFile(path) != 0)
            return QStringLiteral("not saved");
        Plant reopened;
        if (reopened.loadFromFile(path) != 0 || reopened.copyFrom() != 0)
            return QStringLiteral("not read");
        const QByteArray after = compiled(reopened);
        if (after == before)
            return QString();
        int at = 0;
        while (at < before.size() && at < after.size() && before.at(at) == after.at(at))
            ++at;
        return QStringLiteral("%1 and %2 bytes, first difference at %3").arg(before.size()).arg(after.size()).arg(at);
    }

    // A point straight into the plant (type by hardware code and sub-type), the models reloaded.
    void putPoint(int loop, bool detector, int address, int protocol, int hw, int subType, int channels,
                  const QString &description)
    {
        const PointType type = detector ? testutil::detectorType(protocol, hw, subType)
                                        : testutil::moduleType(protocol, hw, subType, channels);
        testutil::putPoint(*m_plant, 0, loop, detector ? ZD_FAMILY_SENSOR : ZD_FAMILY_MODULE, address, type,
                           [&](ZDGenericPoint &p) { p.description = description; });
        showLoop(0, loop);
    }

    // The fast-input partners of a module (or of its channel) of the plant: "first/second/AND|OR".
    QString fastInputs(int loop, int address, int channel) const
    {
        const ZDLoop l = m_plant->cpuSystem.cpu(0)->getLoop(loop);
        const ZDGenericPoint *p = l.point(address - 1, ZD_FAMILY_MODULE);
        if (p && channel > 0)
            p = size_t(channel) <= p->channels.size() ? &p->channels[size_t(channel - 1)] : nullptr;
        if (!p)
            return QStringLiteral("no module");
        return QStringLiteral("%1/%2/%3").arg(p->fastInput1).arg(p->fastInput2).arg(p->fastInputLogic ? "AND" : "OR");
    }

    // The image under a panel model that offers the Apollo brand, the brand set as the program
    // sets a chosen brand, a new plant with CPU 1's loop 1 of the Apollo protocol shown; off: panel
    // model 0 back with the brand it keeps, and the plant of resetPlant (loop 1).
    bool useApolloBrand(bool on)
    {
        Configuration *config = Configuration::instance();
        if (!testutil::useModel(on ? kApolloModel : testutil::kModelQ7, true))
            return false;
        config->set_current_brand(on ? int(ConfigurationCommon::Apollo) : int(KRConf::instance()->brand()));
        if (!on) {
            resetPlant(0);
            return config->current_brand() == int(KRConf::instance()->brand());
        }
        m_plant->newPlant();
        CPUDevice *cpu = m_plant->cpuSystem.cpu(0);
        if (cpu->getLoop(0).type != ZD_LOOP_APOLLO)
            cpu->setLoopType(0, ZD_LOOP_APOLLO);
        m_plant->clearModified(~0u);
        m_prompt.answers.clear();
        m_prompt.asked.clear();
        showLoop(0, 0);
        return config->current_brand() == ConfigurationCommon::Apollo && cpu->getLoop(0).type == ZD_LOOP_APOLLO;
    }

    // The plant as just saved: no change since.
    void clearModified() { m_plant->clearModified(~0u); }
    bool isModified() const { return m_plant->isModified(); }
    int loopType(int loop) const { return m_plant->getCPULoopType(0, uint(loop)); }
    void answer(const QList<int> &answers) { m_prompt.answers = answers; }
    QStringList asked() const { return m_prompt.asked; }
    void selectSensor(int address) { emit m_app.selectSensor(1, 1, address); }
    void selectModule(int address) { emit m_app.selectModule(1, 1, address); }
    void flipVoidFilterFromMenu() { m_app.flipFilterOnVoidAddresses(true); }
    // CPU 1's name set in the plant as an open sets it: no signal of the plant.
    void nameCpuAsOpen(const QString &name) { m_plant->cpuSystem.cpu(0)->setDescription(name); }

    // The system's pointer put over (x, y) of item, as the user moves the mouse there: unlike the
    // test's mouse events this moves the pointer that a mouse area asks for when it appears.
    void movePointer(QQuickItem *item, qreal x, qreal y)
    {
        if (!item || !item->window())
            return;
        QCursor::setPos(item->window()->screen(), item->mapToGlobal(QPointF(x, y)).toPoint());
        QCoreApplication::processEvents();
    }

    // The colours of the item as drawn down its column x, top to bottom; empty when the grab fails.
    QVariantList coloursDown(QQuickItem *item, int x)
    {
        const QImage image = testutil::grabImage(item);
        QVariantList out;
        if (x < 0 || x >= image.width())
            return out;
        for (int y = 0; y < image.height(); ++y)
            out << QColor(image.pixel(x, y));
        return out;
    }

    void watchWarnings()
    {
        m_warnings.start();
    }

    QString takeWarnings()
    {
        return m_warnings.takeNew();
    }

private:
    // "VTJ1_03": its brands are Apollo, Tamberline and Vennick.
    static constexpr int kApolloModel = 5;

    // "CFG_IN.BIN" of a plant as the compile command writes it; empty when it fails.
    static QByteArray compiled(Plant &plant)
    {
        KRConf *image = KRConf::instance();
        image->set_default_all(KRData::VERSION_2602);
        std::vector<uint8_t> bytes;
        if (!plant.copyTo() || export_cfg_data(image, bytes) > 0)
            return QByteArray();
        return QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
    }

    void create()
    {
        if (m_plant)
            return;
        Configuration::instance()->loadDefaultConfig();
        if (!testutil::useModel(testutil::kModelQ7, true))
            qFatal("model %d not available", testutil::kModelQ7);
        m_previousPrompt = ZDPrompt::install(&m_prompt);
        m_plant = std::make_unique<Plant>();
        m_access = std::make_unique<PlantCBEAccess>(*m_plant);
        ZDQ7::setOpenPlant(m_access.get());
        m_editor = std::make_unique<ZDQ7::ZDCBEEditor>();
        m_levels = std::make_unique<SensorAllarmLevelModel>();
        Plant *plant = m_plant.get();
        for (int kind = 0; kind < 3; ++kind) {
            m_models[size_t(kind)] = std::make_unique<ZDPointModel>(kind);
            ZDPointModel *m = m_models[size_t(kind)].get();
            m->setPlant(plant);
            m_app.models << m;
            // As the application object relays them.
            connect(m, &ZDPointModel::pointsChanged, plant,
                    [plant](QList<const ZDGenericPoint *> points) { plant->applyPointsChange(points); });
        }
        resetPlant(0);
    }

    testutil::EnglishTranslation m_english;
    WarningWatch m_warnings;
    QmlTestContext m_context;
    LoopApp m_app;
    ListPrompt m_prompt;
    ZDPrompt *m_previousPrompt = nullptr;
    std::unique_ptr<Plant> m_plant;
    std::unique_ptr<PlantCBEAccess> m_access;
    std::unique_ptr<ZDQ7::ZDCBEEditor> m_editor;
    std::array<std::unique_ptr<ZDPointModel>, 3> m_models;
    std::unique_ptr<SensorAllarmLevelModel> m_levels;
};

QUICK_TEST_MAIN_WITH_SETUP(tessivo_looppage, LoopPageSetup)
#include "tst_qml_looppage.moc"
