// Every QML file of the resources compiles, is created and runs for a moment in a window without
// a single QML error or warning; every .qml file of the source folder is among the resources.
#include <QtTest>

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <memory>

#include "qmltestcontext.h"

namespace {

QStringList embeddedFiles()
{
    QStringList names;
    QDirIterator it(QStringLiteral(":/qml"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << it.next().mid(QStringLiteral(":/qml/").size());
    names.sort();
    return names;
}

QStringList sourceFiles()
{
    QStringList names;
    const QDir dir(QStringLiteral(TESSIVO_QML_SOURCE_DIR));
    QDirIterator it(dir.path(), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << dir.relativeFilePath(it.next());
    names.sort();
    return names;
}

} // namespace

class TstQmlLoad : public QObject
{
    Q_OBJECT

private slots:
    void everySourceFileIsEmbedded();
    void loadsWithoutWarning_data();
    void loadsWithoutWarning();
    void collectorSeesQmlWarnings();

private:
    QmlTestContext m_context;
};

void TstQmlLoad::everySourceFileIsEmbedded()
{
    QVERIFY(!sourceFiles().isEmpty());
    QCOMPARE(embeddedFiles(), sourceFiles());
}

void TstQmlLoad::loadsWithoutWarning_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &name : embeddedFiles())
        QTest::newRow(qPrintable(name)) << name;
}

void TstQmlLoad::loadsWithoutWarning()
{
    QFETCH(QString, file);
    QQmlEngine engine;
    m_context.install(&engine);
    QQuickWindow window;
    window.resize(640, 480);
    WarningCollector warnings;

    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/") + file));
    QVERIFY2(!component.isError(), qPrintable(component.errorString()));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    if (auto *item = qobject_cast<QQuickItem *>(object.get()))
        item->setParentItem(window.contentItem());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    object.reset();
    QCoreApplication::processEvents();
    QVERIFY2(warnings.text().isEmpty(), qPrintable(warnings.text()));
}

// A broken file is caught: the check above is not blind.
void TstQmlLoad::collectorSeesQmlWarnings()
{
    QQmlEngine engine;
    m_context.install(&engine);
    WarningCollector warnings;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("noSuchGetter")));
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nItem { width: theThemeModel.noSuchGetter() }", QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY(object);
    QVERIFY2(warnings.text().contains(QLatin1String("noSuchGetter")), qPrintable(warnings.text()));
}

QTEST_MAIN(TstQmlLoad)
#include "tst_qml_load.moc"
