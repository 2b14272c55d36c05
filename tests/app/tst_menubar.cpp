// The menu helpers of the window tests (tests/common/menubar.h) on a window of their own with a
// Qt Quick Controls 1 menu bar: every menu and submenu opened with clicks and closed with Escape.
// Escape's press closes a menu, whose window is deleted as soon as events are processed: the key's
// release must not go to that window.
#include <QtTest>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

#include "menubar.h"
#include "qmlwarnings.h"

namespace {

const char kWindow[] = R"(
import QtQuick 2.15
import QtQuick.Controls 1.4
ApplicationWindow {
    width: 480
    height: 320
    visible: true
    menuBar: MenuBar {
        Menu {
            title: "File"
            MenuItem { text: "Open" }
            MenuItem { text: "Exit" }
        }
        Menu {
            title: "Options"
            Menu {
                title: "Language"
                MenuItem { text: "English" }
                MenuItem { text: "Italiano" }
            }
            Menu {
                title: "Theme"
                MenuItem { text: "Light" }
            }
        }
        Menu {
            title: "Tools"
            enabled: false
            MenuItem { text: "Compile" }
        }
    }
}
)";

} // namespace

class TstMenuBar : public QObject
{
    Q_OBJECT

private slots:
    // A QML warning of the window fails the test function that shows it.
    void initTestCase() { m_qmlWarnings = std::make_unique<testutil::FailOnQmlWarnings>(); }
    void cleanupTestCase() { m_qmlWarnings.reset(); }
    void everyMenuOpensAndCloses();

private:
    std::unique_ptr<testutil::FailOnQmlWarnings> m_qmlWarnings;
};

void TstMenuBar::everyMenuOpensAndCloses()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kWindow, QUrl());
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    QVERIFY2(window, qPrintable(component.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    for (int round = 0; round < 3; ++round)
        QCOMPARE(testutil::openEveryMenu(window.get()),
                 QStringLiteral("File: shown\nOptions: shown\nOptions/Language: shown\nOptions/Theme: shown\nTools: disabled"));
    // No menu stays open.
    for (QWindow *w : QGuiApplication::topLevelWindows())
        QVERIFY2(w == window.get() || !w->isVisible(), qPrintable(w->objectName()));
}

QTEST_MAIN(TstMenuBar)
#include "tst_menubar.moc"
