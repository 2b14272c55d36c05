// The rules ARCHITECTURE.md states for the QML, held over every file of the source folder: the
// theme is the one shared object (no ZDTheme made anywhere), a model is called by its invokables'
// names (no call by a name in a string) and a role is reached by its name (no role number written
// out or kept under another name), a page reaches the application only through the controls' watches and links (no theApp in
// pages/), a control never uses a page, no page or control reaches the window's id, a name the
// program publishes is used without a guard (typeof, in any spelling, tests only what a view's
// delegate may lack; no published name is compared with undefined), and a connection ignores
// unknown signals only in main.qml, over the page it loads, and a command that reads, writes or
// replaces the plant runs through command() (main.qml's, or ZDEdits.command), which ends the edit
// first: a call of one named below, or a handler of main.qml's menus, shortcuts, tool buttons or
// drops that calls none of them, outside it is refused. Each rule is shown refusing a bad line and
// letting its good form pass.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include "qmltestcontext.h"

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

// A role written as a number: a literal, or one counted from Qt.UserRole.
const QString kRoleNumber = QStringLiteral("(?:Qt\\.UserRole\\s*\\+\\s*)?(?:0[xX][0-9a-fA-F]+|\\d+)");

// The calls that take a role, with the argument that holds it (-1 the last): data(index, role)
// and the other *data / *Data calls (setData(index, value, role), a page's rowData(index, role)),
// and the field calls of the point model.
struct RoleCall {
    QString name;
    int argument;
};
const RoleCall kRoleCalls[] = {
    {QStringLiteral("\\w*[dD]ata"), -1},
    {QStringLiteral("setField"), 1},
    {QStringLiteral("offersField"), 1},
    {QStringLiteral("showsField"), 0},
};

// The names text gives a role's number: a variable (var, let, const) or a property set to one,
// or a name one is assigned to. A role's number is Qt.UserRole (256) or more: a name given a
// smaller number (an index, a count) is not one.
QStringList roleNumberNames(const QString &text)
{
    static const QRegularExpression given(
        QStringLiteral("(?:\\b(?:var|let|const)\\s+|\\bproperty\\s+[\\w.<>]+\\s+|(?<![\\w$.])(?=[A-Za-z_$]))"
                       "(?<name>[A-Za-z_$][\\w$]*)\\s*(?::|=(?!=))\\s*(?<number>")
        + kRoleNumber + QStringLiteral(")\\s*(?:$|[;,)}])"),
        QRegularExpression::MultilineOption);
    QStringList names;
    auto it = given.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString number = m.captured(QStringLiteral("number"));
        bool ok = false;
        const int value = number.toInt(&ok, 0);
        if (number.contains(QLatin1String("UserRole")) || (ok && value >= 256))
            names << m.captured(QStringLiteral("name"));
    }
    return names;
}

// The lines (0-based) of text where a call that takes a role gets it as a number: written out, or
// a name (itself or a member, `root.name`) that the file gives a role's number. The arguments are split
// at the commas outside brackets and strings, across lines.
QList<int> roleNumberLines(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*") + kRoleNumber + QStringLiteral("\\s*$"));
    static const QRegularExpression name(QStringLiteral("^\\s*(?:[\\w$]+\\s*\\.\\s*)*(?<name>[A-Za-z_$][\\w$]*)\\s*$"));
    const QStringList numbers = roleNumberNames(text);
    const auto givenNumber = [&](const QString &written) {
        const QRegularExpressionMatch m = name.match(written);
        return m.hasMatch() && numbers.contains(m.captured(QStringLiteral("name")));
    };
    QList<int> lines;
    for (const RoleCall &call : kRoleCalls) {
        const QRegularExpression start(QStringLiteral("(?<![\\w$])") + call.name + QStringLiteral("\\s*\\("));
        auto it = start.globalMatch(text);
        while (it.hasNext()) {
            // Each argument as [from, to) of text.
            QList<QPair<int, int>> args{{it.next().capturedEnd(), -1}};
            int depth = 0;
            QChar quote;
            for (int at = args.last().first; at < text.size() && args.last().second < 0; ++at) {
                const QChar c = text.at(at);
                if (!quote.isNull()) {
                    if (c == QLatin1Char('\\'))
                        ++at;
                    else if (c == quote)
                        quote = QChar();
                } else if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`')) {
                    quote = c;
                } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
                    ++depth;
                } else if ((c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) && depth-- == 0) {
                    args.last().second = at;
                } else if (c == QLatin1Char(',') && depth == 0) {
                    args.last().second = at;
                    args.append({at + 1, -1});
                }
            }
            if (args.last().second < 0 || (call.argument < 0 && args.size() < 2))
                continue;
            const QPair<int, int> arg = args.value(call.argument < 0 ? args.size() - 1 : call.argument, {0, -1});
            const QString written = text.mid(arg.first, arg.second - arg.first);
            if (arg.second >= 0 && (number.match(written).hasMatch() || givenNumber(written))) {
                const int first = arg.first + int(written.indexOf(QRegularExpression(QStringLiteral("\\S"))));
                lines << int(text.leftRef(first).count(QLatin1Char('\n')));
            }
        }
    }
    return lines;
}

// The plant's commands as the QML calls them: the window's signals and functions that run one, the
// application's slots, and the choices of a recent file and of a language.
const QString kPlantCommand = QStringLiteral(
    "\\b(?:appWnd\\.(?:onOpenFileMenu|onFileNewMenu|clickedOnFileSaveBtn|clickedOnFileSaveAs|onPlantElementsClicked"
    "|compileBtnClicked|xlsExportBtnClicked|importBtnClicked|plantChangeTypeRqst|pdfExportBtnClicked|changedBrandType"
    "|saveIfModified|openSearchDlg)"
    "|theApp\\.(?:fileDrop|checkProgrammingErrors|flipFilterOnVoidAddresses|flipFilterOnPointError|doSearch|openFile"
    "|onSelectLanguage)"
    "|(?:theRecentFilesModel|theLanguageModel)\\.clicked)\\s*\\(");

// The window's functions that are commands themselves, run through command(): their bodies send
// the window's signals.
const QString kCommandFunction = QStringLiteral("\\bfunction\\s+(?:saveIfModified|openSearchDlg)\\s*\\(");

// What a handler of main.qml's menus, shortcuts, tool buttons and drops may run outside command():
// the window's own boxes and looks, which leave the plant alone.
const QString kWindowOnly = QStringLiteral(
    "\\b(?:command|quitAllowed|showAboutDlg|closeAboutDlg|clearRecentFileListSizeRqst)\\s*\\(|\\btheThemeModel\\.clicked\\b");

// The lines (0-based) of text where a plant command runs past command(): a call of one of
// kPlantCommand with no command( before it on its line (but in the body of a function of
// kCommandFunction), and in main.qml a handler of a menu entry, a shortcut, a tool button or a drop
// (the rest of its line, or its block) that calls neither command() nor one of kWindowOnly.
QList<int> pastCommandLines(const QString &text, bool mainWindow)
{
    static const QRegularExpression named(kPlantCommand);
    static const QRegularExpression commandFunction(kCommandFunction);
    static const QRegularExpression through(QStringLiteral("\\bcommand\\s*\\("));
    static const QRegularExpression windowOnly(kWindowOnly);
    static const QRegularExpression handler(QStringLiteral("\\bon(?:Triggered|Activated|ZdButtonPressed|Dropped)\\s*:"));
    QList<int> lines;
    const QStringList split = text.split(QLatin1Char('\n'));
    // The braces still open of the command function being read; 0 outside one.
    int inCommand = 0;
    for (int i = 0; i < split.size(); ++i) {
        const QString &line = split.at(i);
        const int braces = int(line.count(QLatin1Char('{')) - line.count(QLatin1Char('}')));
        if (inCommand > 0 || commandFunction.match(line).hasMatch()) {
            inCommand += braces;
            continue;
        }
        auto it = named.globalMatch(line);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            if (!through.match(line.left(m.capturedStart())).hasMatch() && !lines.contains(i))
                lines << i;
        }
        const QRegularExpressionMatch h = handler.match(line);
        if (!mainWindow || !h.hasMatch())
            continue;
        // The handler's statement: the rest of its line, or its block to the brace that closes it.
        QString body = line.mid(h.capturedEnd());
        if (body.trimmed().startsWith(QLatin1Char('{'))) {
            int depth = int(body.count(QLatin1Char('{')) - body.count(QLatin1Char('}')));
            for (int j = i + 1; j < split.size() && depth > 0; ++j) {
                body += QLatin1Char('\n') + split.at(j);
                depth += int(split.at(j).count(QLatin1Char('{')) - split.at(j).count(QLatin1Char('}')));
            }
        }
        if (!windowOnly.match(body).hasMatch() && !lines.contains(i))
            lines << i;
    }
    return lines;
}

// The rules a file breaks, one "<path>:<line>: <rule>" each; path is relative to the QML folder
// ("main.qml", "controls/<name>.qml", "pages/<name>.qml"). Comments are not read. `published` are
// the names the program publishes to QML.
QStringList breaches(const QString &path, const QString &text, const QStringList &pages, const QStringList &published)
{
    const bool inPages = path.startsWith(QLatin1String("pages/"));
    const bool inControls = path.startsWith(QLatin1String("controls/"));
    static const QRegularExpression stringCall(QStringLiteral("\\w\\s*\\[[^\\]]+\\]\\s*\\("));
    static const QRegularExpression themeMade(QStringLiteral("\\bZDTheme\\s*\\{"));
    static const QRegularExpression app(QStringLiteral("\\btheApp\\b"));
    static const QRegularExpression window(QStringLiteral("\\bappWnd\\b"));
    static const QRegularExpression pagesImport(QStringLiteral("^\\s*import\\s+\"[./]*pages\""));
    // typeof x, typeof(x) or typeof x.y against "undefined" or 'undefined', either way round: the
    // name x (capture "name").
    static const QRegularExpression typeofGuard(QStringLiteral(
        "\\btypeof\\s*\\(?\\s*(?<name>[A-Za-z_$][\\w$]*)(?:\\s*\\.\\s*[\\w$]+)*\\s*\\)?\\s*[!=]==?\\s*([\"'])undefined\\2"
        "|([\"'])undefined\\3\\s*[!=]==?\\s*typeof\\s*\\(?\\s*(?<other>[A-Za-z_$][\\w$]*)"));
    // A name itself compared with undefined, either way round.
    static const QRegularExpression undefinedGuard(QStringLiteral(
        "(?<![\\w$.])(?<name>[A-Za-z_$][\\w$]*)\\s*[!=]==?\\s*undefined\\b"
        "|\\bundefined\\s*[!=]==?\\s*(?<other>[A-Za-z_$][\\w$]*)(?![\\w$]|\\s*[.\\[(])"));
    static const QRegularExpression roleProperty(QStringLiteral("\\b\\w*[rR]ole\\s*(?::|=(?!=))\\s*") + kRoleNumber
                                                 + QStringLiteral("(?![\\w.])"));
    static const QRegularExpression userRole(QStringLiteral("\\bQt\\.UserRole\\s*\\+\\s*\\d"));
    static const QRegularExpression ignoring(QStringLiteral("\\bignoreUnknownSignals\\s*:\\s*true\\b"));
    const auto guardedNames = [](const QRegularExpression &guard, const QString &line) {
        QStringList names;
        auto it = guard.globalMatch(line);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            names << (m.captured(QStringLiteral("name")).isEmpty() ? m.captured(QStringLiteral("other"))
                                                                   : m.captured(QStringLiteral("name")));
        }
        return names;
    };
    QStringList found;
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        const int comment = line.indexOf(QLatin1String("//"));
        if (comment >= 0)
            line.truncate(comment);
    }
    const QList<int> roleNumbers = roleNumberLines(lines.join(QLatin1Char('\n')));
    const QList<int> pastCommand = pastCommandLines(lines.join(QLatin1Char('\n')), path == QLatin1String("main.qml"));
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const QString at = QStringLiteral("%1:%2: ").arg(path).arg(i + 1);
        if (stringCall.match(line).hasMatch())
            found << at + QStringLiteral("a model called by a name in a string");
        if (themeMade.match(line).hasMatch())
            found << at + QStringLiteral("a theme of its own instead of the shared ZDTheme");
        if (inPages && app.match(line).hasMatch())
            found << at + QStringLiteral("a page reaching theApp");
        if ((inPages || inControls) && window.match(line).hasMatch())
            found << at + QStringLiteral("the window's id outside main.qml");
        if (roleNumbers.contains(i) || roleProperty.match(line).hasMatch() || userRole.match(line).hasMatch())
            found << at + QStringLiteral("a role by its number");
        bool guarded = false;
        for (const QString &name : guardedNames(typeofGuard, line))
            guarded = guarded || (name != QLatin1String("styleData") && name != QLatin1String("model"));
        for (const QString &name : guardedNames(undefinedGuard, line))
            guarded = guarded || published.contains(name);
        if (guarded)
            found << at + QStringLiteral("a guard over a published name");
        if (pastCommand.contains(i))
            found << at + QStringLiteral("a plant command past command()");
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
            found << breaches(path, readFile(dir.filePath(path)), pages, QmlTestContext::publishedNames());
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

        const QString roleNumber = QStringLiteral("pages/PointsTreeView.qml:1: a role by its number");
        QTest::newRow("role number of a row") << "pages/PointsTreeView.qml"
                                              << "            && sensorModelData.data(index, 261) === 2" << roleNumber;
        QTest::newRow("role number beside an index of a row")
            << "pages/PointsTreeView.qml" << "        return theLibMdl.data(theLibMdl.index(count - 1, 0), 257)" << roleNumber;
        QTest::newRow("role number in hex") << "pages/PointsTreeView.qml" << "    const t = m.data(i, 0x102)" << roleNumber;
        QTest::newRow("role counted from UserRole")
            << "pages/PointsTreeView.qml" << "    code: theCpuTypeMdl.data(index, Qt.UserRole + 2)" << roleNumber;
        QTest::newRow("UserRole kept aside") << "pages/PointsTreeView.qml" << "    readonly property int codeRole: Qt.UserRole + 2"
                                             << roleNumber;
        QTest::newRow("role number of a page's rowData")
            << "pages/PointsTreeView.qml" << "    readonly property bool filterRow: root.rowData(styleData.index, 262) === true"
            << roleNumber;
        QTest::newRow("role number of setData") << "pages/PointsTreeView.qml" << "    m.setData(i, \"x\", 260)" << roleNumber;
        QTest::newRow("role number of a field") << "pages/PointsTreeView.qml" << "    m.setField(table.selectedIndexes(), 281, on)"
                                                << roleNumber;
        QTest::newRow("role number of a field on the next line")
            << "pages/PointsTreeView.qml" << "    m.setField(table.selectedIndexes(), // the trial\n        281, on)"
            << "pages/PointsTreeView.qml:2: a role by its number";
        QTest::newRow("role number of a field's query")
            << "pages/PointsTreeView.qml" << "    shown: table.ask((m, i) => m.offersField(i, 281), styleData.index)" << roleNumber;
        QTest::newRow("role number of a column") << "pages/PointsTreeView.qml" << "    [trialColumn, m.showsField(281)]"
                                                 << roleNumber;
        QTest::newRow("role number as a text role") << "pages/PointsTreeView.qml" << "                textRole: 257"
                                                    << roleNumber;
        QTest::newRow("role number kept aside") << "pages/PointsTreeView.qml" << "    const role = 261" << roleNumber;
        QTest::newRow("role number in a variable")
            << "pages/PointsTreeView.qml" << "    var led = 281\n    m.setField(table.selectedIndexes(), led, on)"
            << "pages/PointsTreeView.qml:2: a role by its number";
        QTest::newRow("role number in a variable set later")
            << "pages/PointsTreeView.qml" << "    let led\n    led = 281\n    return m.offersField(i, led)"
            << "pages/PointsTreeView.qml:3: a role by its number";
        QTest::newRow("role number in a property")
            << "controls/PointTableColumns.qml"
            << "    property int ledField: 281\n    shown: table.ask((m, i) => m.offersField(i, ledField), styleData.index)"
            << "controls/PointTableColumns.qml:2: a role by its number";
        QTest::newRow("role number in a member")
            << "controls/PointTableColumns.qml"
            << "    readonly property int ledField: 0x119\n    onSwitched: m.setField(sel, columns.ledField, on)"
            << "controls/PointTableColumns.qml:2: a role by its number";
        QTest::newRow("role number in a property read by data")
            << "pages/PointsTreeView.qml" << "    property int typeField: 261\n    t = m.data(i, typeField)"
            << "pages/PointsTreeView.qml:2: a role by its number";
        QTest::newRow("index in a property")
            << "pages/LoopInfoPage.qml" << "    property int localLoopIndex: 0\n    updateData(localCPUIndex, localLoopIndex)"
            << "";
        QTest::newRow("role by its name in a variable")
            << "pages/PointsTreeView.qml" << "    const led = m.role(\"led\")\n    m.setField(sel, led, on)" << "";
        QTest::newRow("number in a variable as a field's value")
            << "pages/PointsTreeView.qml" << "    const level = 3\n    m.setField(sel, m.role(\"sensLow\"), level)" << "";
        QTest::newRow("role by its name")
            << "pages/PointsTreeView.qml" << "            && sensorModelData.data(index, sensorModelData.role(\"sensorType\")) === 2"
            << "";
        QTest::newRow("row and column of an index") << "pages/PointsTreeView.qml" << "    const i = list.index(r, 0)" << "";
        QTest::newRow("named Qt role") << "pages/PointsTreeView.qml"
                                       << "    const value = model.data(model.index(row, 0), Qt.DisplayRole)" << "";
        QTest::newRow("number as a field's value") << "pages/PointsTreeView.qml"
                                                   << "    m.setField(sel, m.role(\"sensLow\"), 3)" << "";
        QTest::newRow("text role by name") << "pages/PointsTreeView.qml" << "    textRole: \"levelName\"" << "";
        QTest::newRow("number in a text") << "pages/PointsTreeView.qml" << "    text: m.data(i, \"a, 257\")" << "";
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
        QTest::newRow("guard with brackets") << "pages/WalkBox.qml"
                                             << "    readonly property QtObject tree: typeof(wtModel) !== \"undefined\" ? wtModel : null"
                                             << "pages/WalkBox.qml:1: a guard over a published name";
        QTest::newRow("guard with a blank before the brackets")
            << "pages/WalkBox.qml" << "    readonly property bool made: typeof (wtModel) === \"undefined\""
            << "pages/WalkBox.qml:1: a guard over a published name";
        QTest::newRow("guard in single quotes") << "pages/WalkBox.qml"
                                                << "    readonly property QtObject tree: typeof wtModel !== 'undefined' ? wtModel : null"
                                                << "pages/WalkBox.qml:1: a guard over a published name";
        QTest::newRow("guard written backwards") << "pages/WalkBox.qml" << "    if ('undefined' != typeof(wtModel))"
                                                 << "pages/WalkBox.qml:1: a guard over a published name";
        QTest::newRow("guard over a member") << "main.qml" << "    if (typeof theApp.doSearch === \"undefined\")"
                                             << "main.qml:1: a guard over a published name";
        QTest::newRow("guard after another test") << "pages/WalkBox.qml"
                                                  << "    visible: typeof index === \"number\" && typeof wtModel !== \"undefined\""
                                                  << "pages/WalkBox.qml:1: a guard over a published name";
        QTest::newRow("published name against undefined")
            << "pages/WalkBox.qml" << "    readonly property QtObject tree: wtModel !== undefined ? wtModel : null"
            << "pages/WalkBox.qml:1: a guard over a published name";
        QTest::newRow("published name loosely against undefined") << "controls/PointZoneCell.qml"
                                                                  << "    enabled: theAreaListMdl != undefined"
                                                                  << "controls/PointZoneCell.qml:1: a guard over a published name";
        QTest::newRow("undefined against a published name") << "main.qml" << "    if (undefined === activePlant)"
                                                            << "main.qml:1: a guard over a published name";
        QTest::newRow("typeof testing a type") << "main.qml" << "        return typeof theApp[slot] === \"function\"" << "";
        QTest::newRow("own name against undefined") << "pages/PointsTreeView.qml"
                                                    << "        return rowModel !== undefined && rowModel !== null" << "";
        QTest::newRow("member against undefined") << "pages/ZDRepeaters.qml"
                                                  << "    text: styleData.value !== undefined ? styleData.value : \"\"" << "";
        QTest::newRow("published member against undefined") << "pages/WalkBox.qml"
                                                            << "    visible: wtModel.rowCount !== undefined" << "";
        QTest::newRow("published name against null") << "pages/WalkBox.qml" << "    visible: wtModel !== null" << "";
        QTest::newRow("cell outside a view in single quotes")
            << "controls/ZDCountCell.qml" << "    property var cellValue: typeof(styleData) === 'undefined' ? \"\" : styleData.value"
            << "";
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

        const QString pastCommand = QStringLiteral("main.qml:1: a plant command past command()");
        QTest::newRow("menu entry calling the application") << "main.qml"
                                                           << "                onTriggered: theApp.flipFilterOnVoidAddresses(true)"
                                                           << pastCommand;
        QTest::newRow("menu entry sending the window's command") << "main.qml" << "    onTriggered: appWnd.compileBtnClicked()"
                                                                 << pastCommand;
        QTest::newRow("new shortcut") << "main.qml" << "    Shortcut { sequence: \"F5\"; onActivated: appWnd.importBtnClicked() }"
                                      << pastCommand;
        QTest::newRow("new shortcut calling a slot not named")
            << "main.qml" << "    Shortcut {\n        sequence: \"F6\"\n        onActivated: theApp.onPlantInfoPageSelected()\n    }"
            << "main.qml:3: a plant command past command()";
        QTest::newRow("handler block past command()")
            << "main.qml" << "    onTriggered: {\n        theApp.newPlant()\n    }" << pastCommand;
        QTest::newRow("language chosen past command()") << "main.qml" << "    onTriggered: theLanguageModel.clicked(index)"
                                                        << pastCommand;
        QTest::newRow("filter flipped by a link past command()")
            << "controls/ZDLoopPageLink.qml" << "    function flip(announce) { theApp.flipFilterOnPointError(announce) }"
            << "controls/ZDLoopPageLink.qml:1: a plant command past command()";
        QTest::newRow("search past command()") << "controls/ZDSearchLink.qml" << "        return theApp.doSearch(t, c, l, a)"
                                              << "controls/ZDSearchLink.qml:1: a plant command past command()";
        QTest::newRow("menu entry through command()")
            << "main.qml" << "                onTriggered: appWnd.command(() => theApp.flipFilterOnVoidAddresses(true))" << "";
        QTest::newRow("command handed to command()") << "main.qml" << "    onZdButtonPressed: appWnd.command(appWnd.compileBtnClicked)"
                                                     << "";
        QTest::newRow("link through ZDEdits.command()")
            << "controls/ZDSearchLink.qml" << "        if (!ZDEdits.command(() => { found = theApp.doSearch(t, c, l, a) }))" << "";
        QTest::newRow("quit") << "main.qml" << "    onTriggered: {\n        if (appWnd.quitAllowed())\n            Qt.quit()\n    }"
                              << "";
        QTest::newRow("about box") << "main.qml" << "    onTriggered: appWnd.showAboutDlg()" << "";
        QTest::newRow("theme") << "main.qml" << "    onTriggered: theThemeModel.clicked(index)" << "";
        QTest::newRow("signal declared") << "main.qml" << "    signal compileBtnClicked()" << "";
        QTest::newRow("slot offered") << "main.qml" << "    enabled: appWnd.canDo(\"doSearch\")" << "";
        QTest::newRow("body of a command function")
            << "main.qml" << "    function saveIfModified() {\n        if (appWnd.plant.isModified())\n            appWnd.clickedOnFileSaveBtn()\n    }"
            << "";
        QTest::newRow("after a command function")
            << "main.qml" << "    function saveIfModified() {\n        appWnd.clickedOnFileSaveBtn()\n    }\n    onTriggered: appWnd.compileBtnClicked()"
            << "main.qml:4: a plant command past command()";
    }

    void eachRuleRefusesItsBadLine()
    {
        QFETCH(QString, path);
        QFETCH(QString, line);
        QFETCH(QString, expected);
        const QStringList pages = {QStringLiteral("SelectivePasteDlg"), QStringLiteral("StartPage")};
        QCOMPARE(breaches(path, line, pages, QmlTestContext::publishedNames()).join(QLatin1Char('\n')), expected);
    }
};

QTEST_GUILESS_MAIN(TestQmlRules)
#include "tst_qml_rules.moc"
