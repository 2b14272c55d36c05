#include "zdqkapp.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>
#include <QUrl>

#include "cbeeditor/zdcbeeditor.h"
#include "configuration.h"
#include "generalparameters.h"
#include "legacyplantreader.h"
#include "plant.h"
#include "zdfilemng.h"
#include "zdlanguagemodel.h"
#include "zdlog.h"
#include "zdparametersreference.h"
#include "zdplantmodel.h"
#include "zdprompt.h"

namespace {

const char kMainQml[] = "qrc:/qml/main.qml";

// The window's guard of an open edit (ZDEditGuard in main.qml) asked before the window delivers a
// press: an edit stored as the press begins may rebuild the rows under it (a model reset), and the
// window then picks the press's items among the new rows, not among those going away. A press the
// guard refuses (the typed text refused) is not delivered at all.
class EditGuardFilter : public QObject
{
public:
    EditGuardFilter(QObject *guard, QObject *parent) : QObject(parent), m_guard(guard) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_guard && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
            const auto *press = static_cast<QMouseEvent *>(event);
            const QPointF at = press->localPos();
            QVariant allowed = true;
            QMetaObject::invokeMethod(m_guard, "allow", Q_RETURN_ARG(QVariant, allowed), Q_ARG(QVariant, at.x()),
                                      Q_ARG(QVariant, at.y()), Q_ARG(QVariant, int(press->button())));
            if (!allowed.toBool())
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QObject> m_guard;
};

} // namespace

ZDQkApp::ZDQkApp(int &argc, char **argv) : QApplication(argc, argv)
{
    setAttribute(Qt::AA_DisableShaderDiskCache);

    // The settings live under the preset's names, so they are fixed before anything reads them.
    Configuration *config = Configuration::instance();
    config->loadDefaultConfig();
    m_title = std::make_unique<ZDLanguageTitle>(this);
    setOrganizationName(config->orgName());
    setOrganizationDomain(config->orgDomain());
    setApplicationName(config->appName());
    ZDParameters::setSettingsNames(config->orgName(), config->appName());

    m_previousPrompt = ZDPrompt::install(&m_prompt);
    m_models = std::make_unique<ZDModelSet>(
        this, [this](const QString &name, QObject *object) { setContextProperty(name, object); });
    // Older plant files go to the tagged-format reader (only under presets 3 to 6).
    setLegacyPlantReaderFactory([](const QString &path) { return std::make_unique<ZDFileMng>(path, false); });

    initApplication();

    m_pages = std::make_unique<ZDPageState>(*m_models);
    m_files = std::make_unique<ZDFileCommands>(*m_models, *m_title, m_parameters);
    // The loop page and the title follow each plant before the models do.
    m_models->setFollowers({m_pages.get(), m_title.get()});
    forwardSignals();

    // argc and argv no longer hold the options the framework took.
    if (argc > 1) {
        qInfo().noquote() << QStringLiteral("Application argument: ") + QString::fromUtf8(argv[1]);
        m_title->storePlantFileName(joinArguments(argc, argv));
    }
}

ZDQkApp::~ZDQkApp()
{
    // The window goes first, while everything its bindings read is alive; then the engine, so that
    // no binding is left to see the models, the parameters or the plant go.
    delete m_rootWindow;
    m_rootWindow = nullptr;
    delete m_engine;
    m_engine = nullptr;
    m_files.reset();
    m_pages.reset();
    // The models, then the plant they point into.
    m_models.reset();
    m_title.reset();
    delete m_parameters;
    m_parameters = nullptr;
    ZDPrompt::install(m_previousPrompt);
    closeLogFile();
}

ZDQkApp *ZDQkApp::instance()
{
    return qobject_cast<ZDQkApp *>(QCoreApplication::instance());
}

void ZDQkApp::initApplication()
{
    addLibraryPath(applicationDirPath() + QStringLiteral("/plugins"));
    m_mouseX = -1;
    m_mouseY = -1;
    openLogFile(versionText());
    m_parameters = new ZDParametersReference;
    m_geometry.load();
    if (m_title->loadLanguage())
        onApplicationLanguageChanged();
    qDebug("<<<");
}

// Receivers inside the program (the tree, the CBE editor, the language list) connect to the
// application's signals as the pages do, so each keeps its place among the pages' handlers.
void ZDQkApp::forwardSignals()
{
    const auto forward = [this](auto *part, auto signal, auto own, const char *name) {
        checkConnection(connect(part, signal, this, own), name);
    };
    forward(m_title.get(), &ZDLanguageTitle::applicationLanguageChanged, &ZDQkApp::applicationLanguageChanged,
            "applicationLanguageChanged");
    forward(m_title.get(), &ZDLanguageTitle::fileNameChanged, &ZDQkApp::fileNameChanged, "fileNameChanged");
    forward(m_files.get(), &ZDFileCommands::plantFileSaved, &ZDQkApp::plantFileSaved, "plantFileSaved");
    // The filters go with the plant before the loop page turns its switches off.
    checkConnection(connect(m_files.get(), &ZDFileCommands::newPlant, m_pages.get(), &ZDPageState::clearFilters),
                    "newPlant");
    forward(m_files.get(), &ZDFileCommands::newPlant, &ZDQkApp::newPlant, "newPlant");
    forward(m_files.get(), &ZDFileCommands::fileDropped, &ZDQkApp::fileDropped, "fileDropped");
    forward(m_pages.get(), &ZDPageState::selectAreaIndex, &ZDQkApp::selectAreaIndex, "selectAreaIndex");
    forward(m_pages.get(), &ZDPageState::selectGroupIndex, &ZDQkApp::selectGroupIndex, "selectGroupIndex");
    forward(m_pages.get(), &ZDPageState::selectSensor, &ZDQkApp::selectSensor, "selectSensor");
    forward(m_pages.get(), &ZDPageState::selectModule, &ZDQkApp::selectModule, "selectModule");
    forward(m_pages.get(), &ZDPageState::voidAddressesFilterFlipped, &ZDQkApp::voidAddressesFilterFlipped,
            "voidAddressesFilterFlipped");
    forward(m_pages.get(), &ZDPageState::filterOnPointErrorFlipped, &ZDQkApp::filterOnPointErrorFlipped,
            "filterOnPointErrorFlipped");

    // The tree as it is created: its page requests to the page state, the search's selections to it.
    connect(m_models.get(), &ZDModelSet::treeCreated, this, [this](ZDPlantModel *tree) {
        m_pages->connectTree(tree);
        checkConnection(connect(this, &ZDQkApp::selectAreaIndex, tree, &ZDPlantModel::onSelectAreaIndex),
                        "selectAreaIndex(int)");
        checkConnection(connect(this, &ZDQkApp::selectGroupIndex, tree, &ZDPlantModel::onSelectGroupIndex),
                        "selectGroupIndex(int)");
        checkConnection(connect(this, &ZDQkApp::selectSensor, tree, &ZDPlantModel::onSelectSensor),
                        "selectSensor(int,int,int)");
        checkConnection(connect(this, &ZDQkApp::selectModule, tree, &ZDPlantModel::onSelectModule),
                        "selectModule(int,int,int)");
    });
}

QString ZDQkApp::joinArguments(int argc, const char *const *argv)
{
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << QString::fromUtf8(argv[i]);
    return words.join(QLatin1Char(' '));
}

// ---- start-up ----

int ZDQkApp::run()
{
    qDebug(">>>");
    m_rootWindow = createGUI();
    if (!m_rootWindow) {
        qCritical("Filed to create GUI components.");
        closeLogFile();
        return 1;
    }
    qDebug("GUI components created.");
    m_title->setWindow(m_rootWindow);
    m_pages->setWindow(m_rootWindow);
    m_files->setWindow(m_rootWindow);
    m_title->updateWindowIcon();
    m_title->showApplicationTitle();
    connectSignals();
    if (!plantFileName().isEmpty())
        openFile(plantFileName());
    qInfo("Start Main Loop.");
    return exec();
}

QQuickWindow *ZDQkApp::createGUI()
{
    if (m_engine)
        return nullptr;
    m_models->createEarlyModels();
    // The message boxes follow the theme of the window.
    m_prompt.setTheme(m_models->themeModel());

    qDebug();
    m_engine = new QQmlApplicationEngine;
    setContextProperty(QStringLiteral("theApp"), this);
    setContextProperty(QStringLiteral("theParameters"), m_parameters);
    m_models->publishEarlyModels();
    m_engine->rootContext()->setContextProperty(QStringLiteral("isQt57"), false);
    ConfigurationCommon::registerQmlType();
    GeneralParameterTable::registerQmlType();
    setContextProperty(QStringLiteral("config"), Configuration::instance());
    m_engine->rootContext()->setContextProperty(QStringLiteral("debugMode"), false);

    QQmlComponent component(m_engine, QUrl(QLatin1String(kMainQml)));
    QObject *root = component.create();
    QStringList errors;
    for (const QQmlError &e : component.errors())
        errors << e.toString();
    qDebug();
    qDebug().noquote() << QLatin1Char('(') + errors.join(QStringLiteral(", ")) + QLatin1Char(')');

    auto *window = qobject_cast<QQuickWindow *>(root);
    if (!window) {
        delete root;
        return nullptr;
    }
    if (QObject *guard = window->findChild<QObject *>(QStringLiteral("editGuard"))) {
        window->installEventFilter(new EditGuardFilter(guard, window));
        guard->setProperty("filtered", true);
    }
    return window;
}

bool ZDQkApp::createGUIStandalone()
{
    QQmlApplicationEngine engine;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/main.qml")));
    QObject *root = component.create();
    auto *window = qobject_cast<QQuickWindow *>(root);
    if (window && !m_rootWindow)
        m_rootWindow = window;
    else
        delete root;
    return m_rootWindow != nullptr;
}

// The CBE editor, the language list and the application follow a language switch in this order,
// after the window's handlers that were there first.
bool ZDQkApp::connectSignals()
{
    if (!m_rootWindow)
        return false;
    m_models->createModels();
    checkConnection(connect(this, &ZDQkApp::applicationLanguageChanged, m_models->cbeEditor(),
                            &ZDQ7::ZDCBEEditor::onApplicationLanguageChanged),
                    "applicationLanguageChanged");
    ZDLanguageModel *languages = m_models->languageModel();
    checkConnection(connect(languages, &ZDLanguageModel::selectLanguage, m_title.get(), &ZDLanguageTitle::onSelectLanguage),
                    "selectLanguage");
    checkConnection(connect(this, &ZDQkApp::applicationLanguageChanged, languages,
                            &ZDLanguageModel::onApplicationLanguageChanged),
                    "applicationLanguageChanged");
    checkConnection(connect(this, &ZDQkApp::applicationLanguageChanged, this, &ZDQkApp::onApplicationLanguageChanged),
                    "applicationLanguageChanged");
    setContextProperty(QStringLiteral("theApp"), this);
    m_pages->connectNavigation();
    m_files->connectFileCommands();
    return true;
}

void ZDQkApp::setContextProperty(const QString &name, QObject *object)
{
    if (!m_engine)
        return;
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    m_engine->rootContext()->setContextProperty(name, object);
}

void setCppOwnership(QObject *object)
{
    ZDQkApp *app = ZDQkApp::instance();
    if (object && app && app->engine())
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
}

// ---- language ----

void ZDQkApp::onApplicationLanguageChanged()
{
    m_title->retranslateDefaultName();
    m_models->retranslate();
}

void ZDQkApp::onLoopOpenFlagChanged(uint, uint, bool)
{
}

void ZDQkApp::checkProgrammingErrors()
{
    Plant *plant = this->plant();
    if (!plant || m_files->isCompiling())
        return;
    m_models->checkCBE();
    const Plant::CBEErrors errors = plant->findCBEErrors();
    qInfo().noquote() << QStringLiteral("Programming errors: %1").arg(errors.count);
    // The search's targets: 1 a group, 2 a detector, 3 a module.
    if (errors.group > 0)
        m_pages->doSearch(1, -1, -1, errors.group);
    else if (const ZDGenericPoint *p = errors.point)
        m_pages->doSearch(p->family == ZD_FAMILY_SENSOR ? 2 : 3, p->cpu, p->loop, p->address);
    PromptRequest box;
    box.icon = errors.count > 0 ? PromptRequest::Warning : PromptRequest::Information;
    box.titleId = QString::fromLatin1(QT_TRID_NOOP("checkCBE"));
    // A text that is no id reaches the box as it stands.
    box.textId = errors.count > 0 ? qtTrId("CBE_CHECK_ERRORS").arg(errors.count)
                                  : QString::fromLatin1(QT_TRID_NOOP("CBE_CHECK_NO_ERRORS"));
    box.defaultAnswer = PromptRequest::Ok;
    promptAsk(box);
}

// ---- window ----

bool ZDQkApp::onQuitRequest()
{
    // The compile's worker still writes the image.
    if (m_files->isCompiling())
        return false;
    qDebug(">>>");
    const bool quit = m_files->askToSave(1);
    m_geometry.save();
    qDebug("<<<");
    return quit;
}

bool ZDQkApp::notify(QObject *receiver, QEvent *event)
{
    // The window's own move, in its coordinates (the tool tip is placed there); the items it hands
    // the move on to get it in theirs.
    if (receiver && event && event->type() == QEvent::MouseMove && receiver->isWindowType()) {
        const QPointF pos = static_cast<QMouseEvent *>(event)->windowPos();
        m_mouseX = qRound(pos.x());
        m_mouseY = qRound(pos.y());
    }
    return QApplication::notify(receiver, event);
}
