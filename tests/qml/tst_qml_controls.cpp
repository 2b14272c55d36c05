// The QtQuickTest cases of quick/, run on engines with the program's context objects, in English.
// A case file reads the warnings logged while it runs through "controlsTest".
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include "englishtranslation.h"
#include "qmltestcontext.h"

class ControlsSetup : public QObject
{
    Q_OBJECT

public:
    // Collects from now on, over the handler the test log installs for each test file (which it
    // passes every message on to); a case file calls it from its initTestCase and stops it in its
    // cleanupTestCase, before the log puts its handler back.
    Q_INVOKABLE void watchWarnings() { m_warnings.start(); }
    Q_INVOKABLE void stopWarnings() { m_warnings.stop(); }
    // The warnings and errors logged since the last call (QML warnings included).
    Q_INVOKABLE QString takeWarnings() { return m_warnings.takeNew(); }
    // The application's layout direction, as a language read from right to left sets it.
    Q_INVOKABLE void setLayoutDirection(int direction) { QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction)); }

public slots:
    void applicationAvailable()
    {
        if (!m_english.install())
            qFatal("The English texts are not loaded");
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_context.install(engine);
        QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
        engine->rootContext()->setContextProperty(QStringLiteral("controlsTest"), this);
    }
    void cleanupTestCase() { m_warnings.stop(); }

private:
    testutil::EnglishTranslation m_english;
    WarningWatch m_warnings;
    QmlTestContext m_context;
};

QUICK_TEST_MAIN_WITH_SETUP(tessivo_controls, ControlsSetup)
#include "tst_qml_controls.moc"
