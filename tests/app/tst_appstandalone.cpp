// The application object's operations that start-up does not call: the window made from a
// "qrc:/main.qml" (here the test's own) in an engine of its own, and the version read from the
// executable's version resource.
#include <QtTest>

#include <QQuickWindow>

#include "appversion.h"
#include "zdqkapp.h"

class TstAppStandalone : public QObject
{
    Q_OBJECT

private slots:
    void standaloneWindowBecomesTheRootWindow();
    void executableVersion_data();
    void executableVersion();
};

// The engine goes, the window stays as the root window; a second call keeps the first window.
void TstAppStandalone::standaloneWindowBecomesTheRootWindow()
{
    auto *app = ZDQkApp::instance();
    QVERIFY(!app->rootWindow());
    const int before = QGuiApplication::topLevelWindows().size();
    QVERIFY(app->createGUIStandalone());
    QQuickWindow *window = app->rootWindow();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("standaloneWindow"));
    QVERIFY(!app->engine());
    QCOMPARE(QGuiApplication::topLevelWindows().size(), before + 1);
    QVERIFY(app->createGUIStandalone());
    QCOMPARE(app->rootWindow(), window);
    QCOMPARE(QGuiApplication::topLevelWindows().size(), before + 1);
}

void TstAppStandalone::executableVersion_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("version");
    QTest::newRow("file version") << "3.1.4.1" << true << "3.1.4";
    QTest::newRow("three numbers") << "2.8.5" << true << "2.8.5";
    QTest::newRow("none") << "" << false << "9.9.9";
    QTest::newRow("two numbers") << "2.7" << false << "9.9.9";
    QTest::newRow("not a number") << "2.x.0.0" << false << "9.9.9";
}

void TstAppStandalone::executableVersion()
{
    QFETCH(QString, resource);
    QFETCH(bool, read);
    QFETCH(QString, version);
    QCoreApplication::setApplicationVersion(resource);
    AppVersion v{9, 9, 9};
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^RRR %1 .*tst_appstandalone$").arg(resource.size())));
    QCOMPARE(readExecutableVersion(v), read);
    QCOMPARE(QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.patch), version);
}

int main(int argc, char **argv)
{
    ZDQkApp application(argc, argv);
    TstAppStandalone tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_appstandalone.moc"
