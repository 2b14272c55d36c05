// The context the program gives its QML pages, for tests: the type "Config" and the context
// properties "theThemeModel", "config" (first allowed preset on an image of its own),
// "theParameters" and "theApp" (a stand-in with the application signals the controls follow).
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class Configuration;
class KRConf;
class QQmlEngine;
class QQuickItem;
class ZDParametersReference;
class ZDThemeMdl;

// Stands in for the application object: the pages follow its newPlant signal.
class AppStandIn : public QObject
{
    Q_OBJECT

signals:
    void newPlant();
};

// Also the QtQuickTest setup: qmlEngineAvailable installs the context on each test's engine.
// The objects are created on first use, once the application object exists.
class QmlTestContext : public QObject
{
    Q_OBJECT

public:
    QmlTestContext();
    ~QmlTestContext() override;

    void install(QQmlEngine *engine);

    ZDThemeMdl *themeModel();
    Configuration *config();
    AppStandIn *app();

public slots:
    void qmlEngineAvailable(QQmlEngine *engine) { install(engine); }

private:
    void create();

    std::unique_ptr<KRConf> m_image;
    std::unique_ptr<Configuration> m_config;
    std::unique_ptr<ZDThemeMdl> m_theme;
    std::unique_ptr<ZDParametersReference> m_parameters;
    std::unique_ptr<AppStandIn> m_app;
};

// Collects the warnings and errors logged while it lives (QML warnings included) and passes every
// message on to the handler it replaced.
class WarningCollector
{
public:
    WarningCollector();
    ~WarningCollector();
    WarningCollector(const WarningCollector &) = delete;
    WarningCollector &operator=(const WarningCollector &) = delete;

    QString text() const;

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &msg);
};
