// Every QML file of the resources compiles, is created (a singleton through an import of its
// folder, a style as the style of its control) and runs for a moment in a window without a single QML error or warning, the main window
// also over a plant that changes while it runs; every .qml file of the source folder is among the
// resources.
#include <QtTest>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <memory>

#include "configuration.h"
#include "plant.h"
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

// A singleton is made by the engine on its first use, never by a component of its own file.
bool isSingleton(const QString &file)
{
    QFile f(QStringLiteral(":/qml/") + file);
    return f.open(QIODevice::ReadOnly) && f.readLine().trimmed() == "pragma Singleton";
}

// The control a style file is made for ("TreeView" for a file whose root is a TreeViewStyle);
// empty for any other file. A style is created as the style of such a control.
QString styledControl(const QString &file)
{
    QFile f(QStringLiteral(":/qml/") + file);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    const QRegularExpression root(QStringLiteral("^([A-Z]\\w*)Style \\{$"));
    while (!f.atEnd()) {
        const QRegularExpressionMatch m = root.match(QString::fromUtf8(f.readLine()).trimmed());
        if (m.hasMatch())
            return m.captured(1);
    }
    return QString();
}

} // namespace

class TstQmlLoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everySourceFileIsEmbedded();
    void loadsWithoutWarning_data();
    void loadsWithoutWarning();
    void collectorSeesQmlWarnings();

private:
    QmlTestContext m_context;
};

// The plant is built on the image of the program's first preset, as the program builds it.
void TstQmlLoad::initTestCase()
{
    Configuration::instance()->loadDefaultConfig();
}

void TstQmlLoad::everySourceFileIsEmbedded()
{
    QVERIFY(!sourceFiles().isEmpty());
    QCOMPARE(embeddedFiles(), sourceFiles());
}

void TstQmlLoad::loadsWithoutWarning_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("withPlant");
    for (const QString &name : embeddedFiles())
        QTest::newRow(qPrintable(name)) << name << false;
    QTest::newRow("main.qml over a plant") << QStringLiteral("main.qml") << true;
}

void TstQmlLoad::loadsWithoutWarning()
{
    QFETCH(QString, file);
    QFETCH(bool, withPlant);
    std::unique_ptr<Plant> plant(withPlant ? new Plant : nullptr);
    m_context.setPlant(plant.get());
    QQmlEngine engine;
    m_context.install(&engine);
    m_context.setPlant(nullptr);
    QQuickWindow window;
    window.resize(640, 480);
    WarningCollector warnings;

    QQmlComponent component(&engine);
    const QFileInfo info(file);
    const QString styled = styledControl(file);
    if (!styled.isEmpty())
        component.setData(QStringLiteral("import QtQuick.Controls 1.4\nimport \"%1\"\n%2 { style: %3 {} }")
                              .arg(info.path(), styled, info.baseName())
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/qml/styleuse.qml")));
    else if (isSingleton(file))
        component.setData(QStringLiteral("import QtQuick 2.15\nimport \"%1\"\nQtObject { property QtObject instance: %2 }")
                              .arg(info.path(), info.baseName())
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/qml/singletonuse.qml")));
    else
        component.loadUrl(QUrl(QStringLiteral("qrc:/qml/") + file));
    QVERIFY2(!component.isError(), qPrintable(component.errorString()));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    if (isSingleton(file))
        QVERIFY(object->property("instance").value<QObject *>());
    if (auto *item = qobject_cast<QQuickItem *>(object.get()))
        item->setParentItem(window.contentItem());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    if (plant) {
        QCOMPARE(object->property("plant").value<QObject *>(), plant.get());
        plant->setDescription(QStringLiteral("Site A"));
        plant->setModified(Plant::MOD_CBE);
        QTest::qWait(50);
    }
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
