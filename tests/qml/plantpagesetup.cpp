/*
 * Builds a plant with its models for QML page tests, publishes them to the engine and offers calls
 * that change the plant or send key events. Everything is created once, by whichever call needs it
 * first, and works on the single program configuration, so a preset chosen in one test stays
 * active for later ones. After a new plant the lists are rebuilt first and the application
 * object's signal follows.
 */
#include "plantpagesetup.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "choicelistmodels.h"
#include "configuration.h"
#include "cputypemodel.h"
#include "plant.h"
#include "plantbuilder.h"
#include "walktestmodel.h"
#include "zdloop.h"
#include "zdcpumodel.h"

PlantPageSetup::PlantPageSetup() = default;

// A plant exists only if create() ran, so without one no prompt was installed and there is nothing
// to put back. The restore happens while m_prompt is still alive, so the installed prompt never
// dangles.
PlantPageSetup::~PlantPageSetup()
{
    if (!m_plant)
        return;
    ZDPrompt::install(m_previousPrompt);
}

void PlantPageSetup::create()
{
    // A second pass would also store our own prompt as the previous one, and the destructor could
    // no longer restore the real one.
    if (m_plant)
        return;
    // The configuration is loaded before the plant and the models that work from it are built.
    Configuration::instance()->loadDefaultConfig();
    m_previousPrompt = ZDPrompt::install(&m_prompt);
    m_plant = std::make_unique<Plant>();
    m_walkTest = std::make_unique<WalkTestModel>(m_plant.get());
    m_cpuTypes = std::make_unique<cpuTypeModel>(Configuration::instance());
    m_plantTypes = std::make_unique<ZDPlantTypeModel>(Configuration::instance());
    m_libs = std::make_unique<ZDLibModel>();
    m_libs->fill();
    ZDCPUModel *cpus = m_context.cpuModel();
    Plant *plant = m_plant.get();
    // As the application object relays them: an edited row into the plant, a CPU the plant
    // changed into the table. The table follows the plant's other CPU signals itself once
    // install hands it the plant.
    connect(cpus, &ZDCPUModel::cpuDeviceModified, plant,
            [plant](const CPUDevice &dev, const QVector<int> &) { plant->updateCPU(dev); });
    // The signal is overloaded, so the CPUDevice form is picked by type. The device it carries is
    // ignored and the whole table is rebuilt from the plant.
    connect(plant, QOverload<CPUDevice>::of(&Plant::cpuDataChanged), cpus,
            [cpus, plant](const CPUDevice &) { cpus->rebuildModel(plant); });
}

Plant *PlantPageSetup::plant()
{
    create();
    return m_plant.get();
}

void PlantPageSetup::install(QQmlEngine *engine)
{
    create();
    m_context.setPlant(m_plant.get());
    m_context.install(engine);
    QQmlContext *root = engine->rootContext();
    // The plant lives on the program's image, so the pages see the program's configuration.
    root->setContextProperty(QStringLiteral("config"), Configuration::instance());
    const std::pair<const char *, QObject *> objects[] = {
        {"wtModel", m_walkTest.get()},     {"theCpuTypeMdl", m_cpuTypes.get()},
        {"thePlantTypeMdl", m_plantTypes.get()}, {"theLibMdl", m_libs.get()},
        {"pageTest", this},
    };
    for (const auto &o : objects) {
        // These objects belong to this class or to its creator. Explicit C++ ownership keeps the
        // QML garbage collector from deleting them.
        QQmlEngine::setObjectOwnership(o.second, QQmlEngine::CppOwnership);
        root->setContextProperty(QLatin1String(o.first), o.second);
    }
}

void PlantPageSetup::newPlant(bool networked)
{
    create();
    m_plant->newPlant();
    // Without a network type in the configuration, the networked argument has no effect.
    if (Configuration::instance()->has_network_type())
        m_plant->setPlantType(networked ? 1 : 0, false);
    m_context.cpuModel()->rebuildModel(m_plant.get());
    // The zones of the new plant, as the program rebuilds its lists for a new plant.
    m_context.areaList()->rebuildModel();
    m_walkTest->rebuildModel();
    emit m_context.app()->newPlant();
}

bool PlantPageSetup::usePreset(int configNumber)
{
    create();
    Configuration *config = Configuration::instance();
    // A preset that is already active is not loaded again, but the plant is still replaced. If
    // loading fails, the function returns before it touches the lists or the plant.
    if (config->configNumber() != configNumber && !config->setConfig(configNumber, true))
        return false;
    m_cpuTypes->resetModel();
    m_libs->rebuildModel();
    newPlant(config->has_network_type());
    return true;
}

bool PlantPageSetup::setOutput(int address, const QString &description)
{
    create();
    CPUDevice *cpu = m_plant->cpuSystem.cpu(0);
    if (!cpu)
        return false;
    // Without a first loop, one is created so that there is a line to place the module on.
    if (!cpu->loop(0))
        cpu->setLibCount(1);
    ZDLoop line = cpu->getLoop(0);
    // Addresses count from 1 and points from 0, so address 1 is point 0.
    ZDGenericPoint *module = line.point(address - 1, ZD_FAMILY_MODULE);
    if (!module)
        return false;
    // An empty description removes the module at this address instead of leaving one without a
    // name.
    if (description.isEmpty()) {
        module->clear();
    } else {
        const auto named = [&description](ZDGenericPoint &m) { m.description = description; };
        // The ZEFA module type is tried first, and the ADV type only if the line does not take it.
        // If both fail, the function returns before setLoop.
        if (!testutil::typePoint(line, ZD_FAMILY_MODULE, address, testutil::moduleType(ZD_PROTOCOL_ZEFA, 0x400B, testutil::kZefaOut), named)
            && !testutil::typePoint(line, ZD_FAMILY_MODULE, address, testutil::moduleType(ZD_PROTOCOL_ADV, 128, testutil::kCon), named))
            return false;
    }
    // The edits were made on the local loop and are handed to the plant only here.
    m_plant->setLoop(line);
    return true;
}

// The item serves only to find the window, which passes the keys on to whatever has the focus, so
// the field must be focused beforehand. Nothing happens if the object is no item or is in no
// window.
void PlantPageSetup::typeText(QObject *item, const QString &text)
{
    auto *quickItem = qobject_cast<QQuickItem *>(item);
    QQuickWindow *window = quickItem ? quickItem->window() : nullptr;
    if (!window)
        return;
    for (const QChar c : text) {
        // The key code is 0 and only the text is set, so text fields take the character while
        // handlers that look for a certain key do not react. sendEvent delivers before it returns,
        // which is why the events can live on the stack.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QGuiApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QGuiApplication::sendEvent(window, &release);
    }
}
