// The rules ARCHITECTURE.md states for the QML, held over every file of the source folder: the
// theme is the one shared object (no ZDTheme made anywhere), a model is called by its invokables'
// names (no call by a name in a string), a page takes the application's interface as properties
// and through the controls' watches and links (no theApp in pages/), a
// control never uses a page, no page or control reaches the window's id, a name the program
// publishes is used without a guard (typeof tests only what a view's delegate may lack), and a
// connection ignores unknown signals only in main.qml, over the page it loads. Each rule is shown
// refusing a bad line and letting its good form pass.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The names of the pages' qmldir: the types a control must not use.
QStringList pageTypes(const QString &qmldir)
{
    QStringList names;
    const QRegularExpression entry(QStringLiteral("^(\\w+) \\d+\\.\\d+ \\w+\\.qml$"));
    for (const QString &line : qmldir.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = entry.match(line.trimmed());
        if (m.hasMatch())
            names << m.captured(1);
    }
    return names;
}

// The rules a file breaks, one "<path>:<line>: <rule>" each; path is relative to the QML folder
// ("main.qml", "controls/<name>.qml", "pages/<name>.qml"). Comments are not read.
QStringList breaches(const QString &path, const QString &text, const QStringList &pages)
{
    const bool inPages = path.startsWith(QLatin1String("pages/"));
    const bool inControls = path.startsWith(QLatin1String("controls/"));
    static const QRegularExpression stringCall(QStringLiteral("\\w\\s*\\[[^\\]]+\\]\\s*\\("));
    static const QRegularExpression themeMade(QStringLiteral("\\bZDTheme\\s*\\{"));
    static const QRegularExpression app(QStringLiteral("\\btheApp\\b"));
    static const QRegularExpression window(QStringLiteral("\\bappWnd\\b"));
    static const QRegularExpression pagesImport(QStringLiteral("^\\s*import\\s+\"[./]*pages\""));
    static const QRegularExpression guard(QStringLiteral("\\btypeof\\s+(\\w+)\\s*[!=]==?\\s*\"undefined\""));
    static const QRegularExpression ignoring(QStringLiteral("\\bignoreUnknownSignals\\s*:\\s*true\\b"));
    QStringList found;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        const int comment = line.indexOf(QLatin1String("//"));
        if (comment >= 0)
            line.truncate(comment);
        const QString at = QStringLiteral("%1:%2: ").arg(path).arg(i + 1);
        if (stringCall.match(line).hasMatch())
            found << at + QStringLiteral("a model called by a name in a string");
        if (themeMade.match(line).hasMatch())
            found << at + QStringLiteral("a theme of its own instead of the shared ZDTheme");
        if (inPages && app.match(line).hasMatch())
            found << at + QStringLiteral("a page reaching theApp");
        if ((inPages || inControls) && window.match(line).hasMatch())
            found << at + QStringLiteral("the window's id outside main.qml");
        const QString guarded = guard.match(line).captured(1);
        if (!guarded.isEmpty() && guarded != QLatin1String("styleData") && guarded != QLatin1String("model"))
            found << at + QStringLiteral("a guard over a published name");
        if ((inPages || inControls) && ignoring.match(line).hasMatch())
            found << at + QStringLiteral("a connection ignoring unknown signals outside main.qml");
        if (inControls) {
            bool usesPage = pagesImport.match(line).hasMatch();
            for (const QString &page : pages)
                usesPage = usesPage || QRegularExpression(QStringLiteral("\\b%1\\s*\\{").arg(page)).match(line).hasMatch();
            if (usesPage)
                found << at + QStringLiteral("a control using a page");
        }
    }
    return found;
}

QString readFile(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TestQmlRules : public QObject
{
    Q_OBJECT

private slots:
    void everySourceFileKeepsTheRules()
    {
        const QDir dir(QStringLiteral(TESSIVO_QML_SOURCE_DIR));
        const QStringList pages = pageTypes(readFile(dir.filePath(QStringLiteral("pages/qmldir"))));
        QVERIFY(pages.contains(QStringLiteral("PointsTreeView")));
        QStringList found;
        QStringList files;
        QDirIterator it(dir.path(), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = dir.relativeFilePath(it.next());
            files << path;
            found << breaches(path, readFile(dir.filePath(path)), pages);
        }
        QVERIFY(files.contains(QStringLiteral("pages/PointsTreeView.qml")));
        found.sort();
        QCOMPARE(found.join(QLatin1Char('\n')), QString());
    }

    void eachRuleRefusesItsBadLine_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");

        QTest::newRow("call by name") << "pages/PointsTreeView.qml" << "    return sensorModelData[query](index)"
                                      << "pages/PointsTreeView.qml:1: a model called by a name in a string";
        QTest::newRow("call by a literal name") << "controls/PointTableColumns.qml" << "shown: m[\"isValidLSens\"](i)"
                                                << "controls/PointTableColumns.qml:1: a model called by a name in a string";
        QTest::newRow("typed call") << "pages/PointsTreeView.qml" << "    return call(sensorModelData, index)" << "";
        QTest::newRow("element of a list") << "pages/PointsTreeView.qml" << "    stops[i].enterCell()" << "";

        QTest::newRow("own theme") << "pages/WalkBox.qml" << "    ZDTheme { id: theme }"
                                   << "pages/WalkBox.qml:1: a theme of its own instead of the shared ZDTheme";
        QTest::newRow("theme as a property") << "controls/ZDCountCell.qml" << "    property QtObject cellTheme: ZDTheme {}"
                                             << "controls/ZDCountCell.qml:1: a theme of its own instead of the shared ZDTheme";
        QTest::newRow("shared theme") << "pages/WalkBox.qml" << "    color: ZDTheme.editTextColor" << "";

        QTest::newRow("page reaching theApp") << "pages/StartPage.qml" << "    onClicked: theApp.newPlant()"
                                              << "pages/StartPage.qml:1: a page reaching theApp";
        QTest::newRow("page with a property") << "pages/StartPage.qml" << "    onClicked: root.newRequested()" << "";
        QTest::newRow("theApp in main.qml") << "main.qml" << "        target: theApp" << "";
        QTest::newRow("theApp in a comment") << "pages/StartPage.qml" << "    // theApp asks the user" << "";

        QTest::newRow("window id in a page") << "pages/StartPage.qml" << "    width: appWnd.width"
                                             << "pages/StartPage.qml:1: the window's id outside main.qml";
        QTest::newRow("window id in a control") << "controls/ZDInfoBar.qml" << "    width: appWnd.width"
                                                << "controls/ZDInfoBar.qml:1: the window's id outside main.qml";

        QTest::newRow("guard over a model") << "pages/WalkBox.qml"
                                            << "    readonly property QtObject tree: typeof wtModel !== \"undefined\" ? wtModel : null"
                                            << "pages/WalkBox.qml:1: a guard over a published name";
        QTest::newRow("guard the other way round") << "controls/CBEViewer.qml"
                                                   << "    property QtObject editor: typeof cbeEditor === \"undefined\" ? null : cbeEditor"
                                                   << "controls/CBEViewer.qml:1: a guard over a published name";
        QTest::newRow("guard in main.qml") << "main.qml" << "    property var m: typeof theMixedModel != \"undefined\""
                                           << "main.qml:1: a guard over a published name";
        QTest::newRow("published name unguarded") << "pages/WalkBox.qml" << "    readonly property QtObject tree: wtModel" << "";
        QTest::newRow("cell outside a view") << "controls/ZDCountCell.qml"
                                             << "    property var cellValue: typeof styleData === \"undefined\" ? \"\" : styleData.value"
                                             << "";
        QTest::newRow("row outside a view") << "controls/PointCellText.qml" << "    readonly property bool v: typeof model !== \"undefined\""
                                            << "";

        QTest::newRow("page ignoring unknown signals") << "pages/ZDRepeaters.qml" << "        ignoreUnknownSignals: true"
                                                       << "pages/ZDRepeaters.qml:1: a connection ignoring unknown signals outside main.qml";
        QTest::newRow("control ignoring unknown signals") << "controls/ZDLanguageWatch.qml" << "    ignoreUnknownSignals: true"
                                                          << "controls/ZDLanguageWatch.qml:1: a connection ignoring unknown signals outside main.qml";
        QTest::newRow("main.qml over the loaded page") << "main.qml" << "        ignoreUnknownSignals: true" << "";

        QTest::newRow("control importing the pages") << "controls/PointTableMenu.qml" << "import \"../pages\""
                                                     << "controls/PointTableMenu.qml:1: a control using a page";
        QTest::newRow("control making a page") << "controls/PointTableColumns.qml" << "    SelectivePasteDlg { }"
                                               << "controls/PointTableColumns.qml:1: a control using a page";
        QTest::newRow("page making a page") << "pages/PointsTreeView.qml" << "    SelectivePasteDlg { }" << "";
    }

    void eachRuleRefusesItsBadLine()
    {
        QFETCH(QString, path);
        QFETCH(QString, line);
        QFETCH(QString, expected);
        const QStringList pages = {QStringLiteral("SelectivePasteDlg"), QStringLiteral("StartPage")};
        QCOMPARE(breaches(path, line, pages).join(QLatin1Char('\n')), expected);
    }
};

QTEST_GUILESS_MAIN(TestQmlRules)
#include "tst_qml_rules.moc"
