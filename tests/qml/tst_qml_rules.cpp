// The rules ARCHITECTURE.md states for the QML, held over every file of the source folder: the
// theme is the one shared object (no ZDTheme made anywhere), a model is called by its invokables'
// names (no call by a name in a string) and a role is reached by its name (no role number written
// out or kept under another name), a page reaches the application only through the controls' watches and links (no theApp in
// pages/), a control never uses a page, no page or control reaches the window's id, a name the
// program publishes is used without a guard (typeof, in any spelling, tests only what a view's
// delegate may lack; no published name is compared with undefined), and a connection ignores
// unknown signals only in main.qml, over the page it loads, and a command that reads, writes or
// replaces the plant or changes the page runs through command() (main.qml's, or ZDEdits.command),
// which ends the edit first (the commands are read from the program's meta-objects and the
// declarations of their headers; what the rule refuses is listed at "Commands past command()"), and
// an editor of the plant keeps its typed text in the edit core, ZDEditor ("Editors on the core"),
// and every choice box is the one of controls/CComboBox (no Qt ComboBox elsewhere), shown a value
// through valueIndex (no choice box bound by currentIndex).
// Each rule is shown refusing a bad line and letting its good form pass; the command and editor
// rules also over commands and editors planted in copies of real files.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

#include "plant.h"
#include "plantlink.h"
#include "qmltestcontext.h"
#include "zdqkapp.h"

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

QString readFile(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// ---- Commands past command() -----------------------------------------------------------------
//
// A command that reads, writes or replaces the plant, or changes the page, runs through
// ZDEdits.command() (in main.qml through its command()), which ends the pending edit first. The
// window's guard ends that edit before any press reaches an item, so a click is covered wherever it
// lands; the rule holds what reaches a command otherwise:
// - the application's commands (the public slots and invokables of its meta-object that its header
//   does not declare const), the window's (main.qml's signals and the functions that send them) and
//   the choice of a recent file or a language, in any file and on any path, called or handed on
//   past command(), also through a name bound to theApp or to the window ("const app = theApp;
//   app.doSearch(...)");
// - the writers of the plant and of the published models that hold it (the public slots and
//   invokables of their meta-objects that their headers do not declare const, whatever their names,
//   but the few that change the model alone: kModelOnly; and their properties QML may write, an
//   assignment being its writer's call, also through a name bound to the plant), and the QML
//   functions that run one, in every handler that no press goes before and that is no editor's
//   store (pressOrStore): keys (Keys, a Shortcut's activation), menu entries and actions (a menu is a
//   window of its own), timers, Connections, the mouse hovering, a property that changed, the
//   object made or going (Component.onCompleted, Component.onDestruction), a choice of a combo box,
//   the handlers of a signal of ours that is sent on such a path (the row menu's entries, a check
//   box flipped by a key), and every binding, which runs whenever what it reads changes.
//   A press on a mouse area or a button, a Connections to a mouse area and a signal of ours sent only
//   from those or inside command() are seen by the window's guard first; an editor's store (a signal
//   sent from its take(), which the edit protocol runs) is the edit's end itself; a handler of the
//   application's signals (a Connections to theApp, and what the links and watches pass on) follows
//   the command that sent them. A call is followed by what its receiver is (calleeOf);
// - in main.qml, a handler of a menu, shortcut, tool button or drop that calls neither command()
//   nor one of the window's own looks (kWindowOnly);
// - the loop page's tab switch (showTab, or its tab written) in a handler, but one that follows a
//   property, the page's making or the application.

// What a handler of main.qml's menus, shortcuts, tool buttons and drops may run outside command():
// the window's own boxes and looks, which leave the plant alone.
const QString kWindowOnly = QStringLiteral(
    "\\b(?:command|quitAllowed|showAboutDlg|closeAboutDlg|clearRecentFileListSizeRqst)\\s*\\(|\\btheThemeModel\\.clicked\\b");

// The application's slots that change nothing of the plant or the page: the window's size and
// state, the pending edit told for the title, the quit (run through quitAllowed(), which ends the
// edit itself) and the loop the loop page borrows to make its rows while out of sight. Its other
// public slots and invokables are commands, but those that only answer (answers()).
const QStringList kWindowSlots = {QStringLiteral("setWndWidth"),    QStringLiteral("setWndHeight"),
                                  QStringLiteral("setWndMaximized"), QStringLiteral("setEditPending"),
                                  QStringLiteral("onQuitRequest"),   QStringLiteral("lendFirstLoop")};

// The window's function that opens the search window over the plant: a command though it sends
// no signal.
const QString kSearchWindow = QStringLiteral("openSearchDlg");

// The methods of the models that hold the plant that are not declared const but leave the plant as
// it was (read in their definitions): answers that could be const, the row the page chose or shows
// (select() of the point and group models; the walk-test model's select() writes the plant's
// walk-test point and is no such method), the direct groups shown, and the lists of types made on
// first use. Every other method not declared const is a writer of the plant.
const QStringList kModelOnly = {
    QStringLiteral("ZDGroupsModel::getGroupsCount"),
    QStringLiteral("ZDGroupsModel::getDirectGrupsCount"),
    QStringLiteral("ZDGroupsModel::getHighSensibilityGroupIndex"),
    QStringLiteral("ZDGroupsModel::getLowSensibilityGroupIndex"),
    QStringLiteral("ZDGroupsModel::isEmpty"),
    QStringLiteral("ZDGroupsModel::getIconToolTip"),
    QStringLiteral("ZDGroupsModel::getSelectedIndexesStr"),
    QStringLiteral("ZDGroupsModel::setDirectGroupsFilter"),
    QStringLiteral("ZDGroupsModel::select"),
    QStringLiteral("ZDAreaModel::isNull"),
    QStringLiteral("ZDRepeaterModel::isEnableRTP"),
    QStringLiteral("WalkTestModel::takePlantPoint"),
    QStringLiteral("ZDAnnunciatorsModel::test"),
    QStringLiteral("ZDPointModel::getTorvPtModel"),
    QStringLiteral("ZDPointModel::getSensorTypeTreeModel"),
    QStringLiteral("ZDPointModel::getModuleTypeTreeModel"),
    QStringLiteral("ZDPointModel::canOpenTypeSelection"),
    QStringLiteral("ZDPointModel::onCurrentIndexChanged"),
    QStringLiteral("ZDPointModel::select"),
};

// The text with its comments and the insides of its strings and regular expressions blanked (lines
// and columns kept), so that brackets and names are read from the code alone. A '/' where a value
// begins (after a bracket, an operator or a binding's ':') opens a regular expression.
QString codeOf(const QString &text)
{
    QString code = text;
    enum { Code, LineComment, BlockComment, Text, RegExp } state = Code;
    QChar quote;
    // Inside a class of a regular expression ("[/]"), where '/' ends nothing.
    bool inClass = false;
    // The last character of the code that is not blank.
    QChar last;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        const QChar next = i + 1 < code.size() ? code.at(i + 1) : QChar();
        switch (state) {
        case Code:
            if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
                state = LineComment;
                code[i] = QLatin1Char(' ');
            } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
                state = BlockComment;
                code[i] = QLatin1Char(' ');
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`')) {
                state = Text;
                quote = c;
            } else if (c == QLatin1Char('/') && (last.isNull() || QStringLiteral("(,=:[!&|?{};").contains(last))) {
                state = RegExp;
                inClass = false;
            }
            if (state == Code && !c.isSpace())
                last = c;
            break;
        case RegExp:
            if (c == QLatin1Char('\\') && i + 1 < code.size() && next != QLatin1Char('\n')) {
                code[i] = code[i + 1] = QLatin1Char(' ');
                ++i;
            } else if (c == QLatin1Char('\n')) {
                state = Code;
            } else if (c == QLatin1Char('/') && !inClass) {
                state = Code;
                last = c;
            } else {
                if (c == QLatin1Char('['))
                    inClass = true;
                else if (c == QLatin1Char(']'))
                    inClass = false;
                code[i] = QLatin1Char(' ');
            }
            break;
        case LineComment:
            if (c == QLatin1Char('\n'))
                state = Code;
            else
                code[i] = QLatin1Char(' ');
            break;
        case BlockComment:
            if (c == QLatin1Char('*') && next == QLatin1Char('/')) {
                code[i] = code[i + 1] = QLatin1Char(' ');
                ++i;
                state = Code;
            } else if (c != QLatin1Char('\n')) {
                code[i] = QLatin1Char(' ');
            }
            break;
        case Text:
            if (c == QLatin1Char('\\') && i + 1 < code.size()) {
                code[i] = QLatin1Char(' ');
                if (next != QLatin1Char('\n'))
                    code[i + 1] = QLatin1Char(' ');
                ++i;
            } else if (c == quote || (c == QLatin1Char('\n') && quote != QLatin1Char('`'))) {
                state = Code;
                last = c;
            } else if (c != QLatin1Char('\n')) {
                code[i] = QLatin1Char(' ');
            }
            break;
        }
    }
    return code;
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// A chain of names read backwards from a position: "root.table.remove" gives {"root", "table",
// "remove"}, outermost first; a chain broken by a call or an index ("a().b") starts with "?".
struct Chain {
    QStringList names;
    int start = 0;
};

Chain chainBefore(const QString &code, int end)
{
    Chain chain;
    int at = end;
    chain.start = end;
    while (true) {
        while (at > 0 && code.at(at - 1).isSpace())
            --at;
        const int nameEnd = at;
        while (at > 0 && isNameChar(code.at(at - 1)))
            --at;
        if (at == nameEnd) {
            if (!chain.names.isEmpty())
                chain.names.prepend(QStringLiteral("?"));
            break;
        }
        chain.names.prepend(code.mid(at, nameEnd - at));
        chain.start = at;
        int dot = at;
        while (dot > 0 && code.at(dot - 1).isSpace())
            --dot;
        if (dot == 0 || code.at(dot - 1) != QLatin1Char('.'))
            break;
        at = dot - 1;
    }
    return chain;
}

// A bracket of the code and its partner.
struct Frame {
    int open = 0;
    // The partner's position; the end of the code when there is none.
    int close = 0;
    int parent = -1;
    QChar bracket;
    // For a '{' that opens a QML object, its type's last name ("MenuItem"); empty for a block.
    QString type;
    // A '(' of command(...): what it holds runs once the pending edit has ended.
    bool command = false;
};

// A handler of a QML object ("onX: ...", "Keys.onX: ...", a function of a Connections) and what it
// runs: [from, to) of the code; `object` is the frame of the object it belongs to. A binding
// ("text: ...", "property int n: ...") is read as a handler too: its expression runs whenever what
// it reads changes, with no press before it.
struct Handler {
    QString name;
    QString objectType;
    int object = -1;
    int line = 0;
    int from = 0;
    int to = 0;
    bool binding = false;
};

// A function and its body, [from, to) of the code; `object` is the frame of the object that
// declares it (-1 for a function of a script).
struct Function {
    QString name;
    int from = 0;
    int to = 0;
    int object = -1;
};

// A name called ("f(", "root.f(") or a member named without a call ("theApp.checkCBE"); a member
// written ("activePlant.description = t", "n.count++") is `assigned`.
struct Use {
    QString name;
    QStringList receiver;
    int at = 0;
    int line = 0;
    bool called = true;
    bool assigned = false;
};

const QStringList kNotCalls = {QStringLiteral("if"),       QStringLiteral("for"),    QStringLiteral("while"),
                               QStringLiteral("switch"),   QStringLiteral("catch"),  QStringLiteral("function"),
                               QStringLiteral("return"),   QStringLiteral("typeof"), QStringLiteral("signal"),
                               QStringLiteral("property"), QStringLiteral("new"),    QStringLiteral("readonly")};
// The words after which a name is declared or only looked at, not called ("function f(", "signal
// s(", "typeof theApp.doSearch").
const QStringList kDeclaring = {QStringLiteral("function"), QStringLiteral("signal"), QStringLiteral("property"),
                                QStringLiteral("readonly"), QStringLiteral("typeof"), QStringLiteral("new")};

// One QML file as the command rule reads it.
struct QmlCode {
    QString path;
    // The type the file makes ("ZDRowMenu"), and the type of its root object ("ZDTableMouse").
    QString type;
    QString rootType;
    QString code;
    QVector<int> lineAt;
    QVector<Frame> frames;
    // The innermost frame of each position; -1 outside every bracket.
    QVector<int> inside;
    QList<Handler> handlers;
    QList<Function> functions;
    QList<Use> uses;
    // For each use, the innermost function whose body holds it (an index of functions); -1 for none.
    QVector<int> useFunction;
    // The ids of the file, each with the frame of the object it names.
    QHash<QString, int> ids;
    QStringList declaredSignals;
    // The properties the file declares, with their types ("QtObject", "Item", "alias", "ZDDataTable").
    QHash<QString, QString> properties;
    // The names the file binds to a name or a member ("const app = theApp", "property QtObject m:
    // zdGroupModel"): the bound name and the last name of what it is bound to.
    QHash<QString, QString> bound;
    // The names bound to one of two names ("const model = sensor ? theSensorModel : theModuleModel").
    QHash<QString, QStringList> either;
    // The names bound to a canvas's drawing context ("const ctx = getContext(\"2d\")").
    QSet<QString> drawing;
    // The target of each Connections, by its frame: the names it is bound to ("appWnd", "plant").
    QHash<int, QStringList> targets;
    // The inline components of the file ("component PwdField: CTextField"), with the type each is
    // made from and the frame of its object.
    QHash<QString, QString> inlineTypes;
    QHash<QString, int> inlineFrames;
    // The frame of the file's root object; -1 for none.
    int rootFrame = -1;

    bool mainWindow() const { return path == QLatin1String("main.qml"); }

    // Whether what lies at `at` runs inside command(...).
    bool guarded(int at) const
    {
        for (int f = inside.value(at, -1); f >= 0; f = frames.at(f).parent) {
            if (frames.at(f).command)
                return true;
        }
        return false;
    }
};

QmlCode readQml(const QString &path, const QString &text)
{
    QmlCode q;
    q.path = path;
    q.type = QFileInfo(path).completeBaseName();
    q.code = codeOf(text);
    const QString &code = q.code;
    q.lineAt.resize(code.size() + 1);
    for (int i = 0, line = 0; i <= code.size(); ++i) {
        q.lineAt[i] = line;
        if (i < code.size() && code.at(i) == QLatin1Char('\n'))
            ++line;
    }

    // The brackets: a '{' after a type's name opens an object, a '(' after command a command.
    q.inside.fill(-1, code.size() + 1);
    QHash<int, int> frameAt;
    QVector<int> open;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('{') || c == QLatin1Char('(') || c == QLatin1Char('[')) {
            Frame f;
            f.open = i;
            f.close = code.size();
            f.parent = open.isEmpty() ? -1 : open.last();
            f.bracket = c;
            const QStringList chain = chainBefore(code, i).names;
            const QString last = chain.value(chain.size() - 1);
            if (c == QLatin1Char('{') && !last.isEmpty() && last.at(0).isUpper())
                f.type = last;
            if (c == QLatin1Char('(') && last == QLatin1String("command")) {
                const QString receiver = chain.value(chain.size() - 2);
                f.command = receiver == QLatin1String("ZDEdits")
                            || (q.mainWindow() && (chain.size() == 1 || receiver == QLatin1String("appWnd")));
            }
            frameAt.insert(i, q.frames.size());
            q.frames << f;
            open << q.frames.size() - 1;
        } else if ((c == QLatin1Char('}') || c == QLatin1Char(')') || c == QLatin1Char(']')) && !open.isEmpty()) {
            q.inside[i] = open.last();
            q.frames[open.last()].close = i;
            open.removeLast();
            continue;
        }
        q.inside[i] = open.isEmpty() ? -1 : open.last();
    }
    for (int f = 0; f < q.frames.size(); ++f) {
        if (!q.frames.at(f).type.isEmpty()) {
            q.rootType = q.frames.at(f).type;
            q.rootFrame = f;
            break;
        }
    }
    // The type of the object whose bindings hold `at`: "" at the top of a part of a file, "{" in a
    // block, "(" in brackets.
    const auto objectAt = [&q](int at) {
        const int f = q.inside.value(at, -1);
        if (f < 0)
            return QString();
        const Frame &frame = q.frames.at(f);
        return frame.bracket != QLatin1Char('{') ? QStringLiteral("(") : frame.type.isEmpty() ? QStringLiteral("{") : frame.type;
    };
    // A handler's statement: its block, or what follows to the end of its line or its ';' (brackets
    // still open carry it on).
    const auto statementEnd = [&q, &frameAt](int from) {
        const QString &code = q.code;
        if (from < code.size() && code.at(from) == QLatin1Char('{'))
            return q.frames.at(frameAt.value(from)).close;
        int depth = 0;
        for (int at = from; at < code.size(); ++at) {
            const QChar c = code.at(at);
            if (c == QLatin1Char('{') || c == QLatin1Char('(') || c == QLatin1Char('[')) {
                ++depth;
            } else if (c == QLatin1Char('}') || c == QLatin1Char(')') || c == QLatin1Char(']')) {
                if (depth-- == 0)
                    return at;
            } else if (depth == 0 && (c == QLatin1Char('\n') || c == QLatin1Char(';'))) {
                return at;
            }
        }
        return int(code.size());
    };

    static const QRegularExpression handler(QStringLiteral("(?<![\\w$.])((?:[A-Za-z_$][\\w$]*\\.)?on[A-Z][\\w$]*)\\s*:(?!:)"));
    auto h = handler.globalMatch(code);
    while (h.hasNext()) {
        const QRegularExpressionMatch m = h.next();
        const QString object = objectAt(int(m.capturedStart()));
        if (object == QLatin1String("(") || object == QLatin1String("{"))
            continue;
        int from = int(m.capturedEnd());
        while (from < code.size() && (code.at(from) == QLatin1Char(' ') || code.at(from) == QLatin1Char('\t')))
            ++from;
        q.handlers << Handler{m.captured(1), object, q.inside.at(m.capturedStart()), q.lineAt.at(m.capturedStart()), from,
                              statementEnd(from)};
    }
    // The bindings: a property's name (or a declared property) where a statement of an object begins,
    // but an id, a handler, an object given as the value ("delegate: Item {") and a function given
    // as the value ("rowsOf: () => ...", which runs when it is called, not as the binding is read).
    static const QRegularExpression bindingStart(QStringLiteral(
        "(?<![\\w$.])(?:(?:readonly|default)\\s+)*(?:property\\s+[\\w$.]+(?:<[\\w$.]+>)?\\s+)?"
        "((?:[A-Za-z_$][\\w$]*\\.)*[a-z_$][\\w$]*)\\s*:(?!:)"));
    static const QRegularExpression notRun(QStringLiteral(
        "^(?:function\\b|\\([^()]*\\)\\s*=>|[A-Za-z_$][\\w$]*\\s*=>|(?:[A-Z][\\w$]*\\.)*[A-Z][\\w$]*\\s*\\{)"));
    auto bd = bindingStart.globalMatch(code);
    while (bd.hasNext()) {
        const QRegularExpressionMatch m = bd.next();
        const QString name = m.captured(1);
        const QString last = name.mid(name.lastIndexOf(QLatin1Char('.')) + 1);
        const QString object = objectAt(int(m.capturedStart()));
        if (object.isEmpty() || object == QLatin1String("(") || object == QLatin1String("{") || name == QLatin1String("id")
            || QRegularExpression(QStringLiteral("^on[A-Z]")).match(last).hasMatch())
            continue;
        // Where a statement of the object begins: after a line's start, its '{' or a ';'.
        int before = int(m.capturedStart());
        while (before > 0 && (code.at(before - 1) == QLatin1Char(' ') || code.at(before - 1) == QLatin1Char('\t')))
            --before;
        if (before > 0 && code.at(before - 1) != QLatin1Char('\n') && code.at(before - 1) != QLatin1Char('{')
            && code.at(before - 1) != QLatin1Char(';'))
            continue;
        int from = int(m.capturedEnd());
        while (from < code.size() && (code.at(from) == QLatin1Char(' ') || code.at(from) == QLatin1Char('\t')))
            ++from;
        if (notRun.match(code.midRef(from)).hasMatch())
            continue;
        Handler h{name, object, q.inside.at(m.capturedStart()), q.lineAt.at(m.capturedStart()), from, statementEnd(from)};
        h.binding = true;
        q.handlers << h;
    }
    static const QRegularExpression inlineComponent(
        QStringLiteral("(?<![\\w$.])component\\s+([A-Z][\\w$]*)\\s*:\\s*((?:[A-Za-z_$][\\w$]*\\.)*[A-Z][\\w$]*)\\s*\\{"));
    auto ic = inlineComponent.globalMatch(code);
    while (ic.hasNext()) {
        const QRegularExpressionMatch m = ic.next();
        const QString made = m.captured(2);
        q.inlineTypes.insert(m.captured(1), made.mid(made.lastIndexOf(QLatin1Char('.')) + 1));
        q.inlineFrames.insert(m.captured(1), frameAt.value(int(m.capturedEnd()) - 1, -1));
    }
    static const QRegularExpression function(QStringLiteral("(?<![\\w$.])function\\s+([A-Za-z_$][\\w$]*)\\s*\\("));
    auto fn = function.globalMatch(code);
    while (fn.hasNext()) {
        const QRegularExpressionMatch m = fn.next();
        const int parameters = int(m.capturedEnd()) - 1;
        int body = q.frames.at(frameAt.value(parameters)).close + 1;
        while (body < code.size() && code.at(body).isSpace())
            ++body;
        if (body >= code.size() || code.at(body) != QLatin1Char('{'))
            continue;
        const QString object = objectAt(int(m.capturedStart()));
        const bool ofObject = object != QLatin1String("(") && object != QLatin1String("{") && !object.isEmpty();
        const Function f{m.captured(1), body, q.frames.at(frameAt.value(body)).close,
                         ofObject ? q.inside.at(m.capturedStart()) : -1};
        q.functions << f;
        if (object == QLatin1String("Connections"))
            q.handlers << Handler{f.name, object, f.object, q.lineAt.at(m.capturedStart()), f.from, f.to};
    }

    // Each name called that is no keyword, not declared ("function f(", "signal s(") and not only
    // looked at ("typeof theApp.f"), and each member named.
    static const QRegularExpression name(QStringLiteral("(?<![\\w$])[A-Za-z_$][\\w$]*"));
    auto n = name.globalMatch(code);
    while (n.hasNext()) {
        const QRegularExpressionMatch m = n.next();
        if (kNotCalls.contains(m.captured()) || m.captured().at(0).isDigit())
            continue;
        int after = int(m.capturedEnd());
        while (after < code.size() && code.at(after).isSpace())
            ++after;
        const bool called = after < code.size() && code.at(after) == QLatin1Char('(');
        const Chain chain = chainBefore(code, int(m.capturedEnd()));
        QStringList receiver = chain.names;
        receiver.removeLast();
        const QStringList before = chainBefore(code, chain.start).names;
        if (!before.isEmpty() && kDeclaring.contains(before.last()))
            continue;
        // Written: "=" (not "==" or "=>"), a compound assignment, or a step before or after it.
        static const QRegularExpression writes(
            QStringLiteral("^(?:=(?![=>])|(?:\\+|-|\\*\\*?|/|%|&&?|\\|\\|?|\\^|<<|>>>?|\\?\\?)=|\\+\\+|--)"));
        int ahead = chain.start;
        while (ahead > 0 && code.at(ahead - 1).isSpace())
            --ahead;
        const bool stepped = ahead >= 2 && (code.midRef(ahead - 2, 2) == QLatin1String("++") || code.midRef(ahead - 2, 2) == QLatin1String("--"));
        const bool assigned = !called && (writes.match(code.midRef(after)).hasMatch() || stepped);
        if (called || !receiver.isEmpty())
            q.uses << Use{m.captured(), receiver, int(m.capturedStart()), q.lineAt.at(m.capturedStart()), called, assigned};
    }
    for (const Use &use : qAsConst(q.uses)) {
        int innermost = -1;
        for (int f = 0; f < q.functions.size(); ++f) {
            const Function &fn = q.functions.at(f);
            if (use.at > fn.from && use.at < fn.to && (innermost < 0 || fn.from > q.functions.at(innermost).from))
                innermost = f;
        }
        q.useFunction << innermost;
    }

    static const QRegularExpression id(QStringLiteral("(?<![\\w$.])id\\s*:\\s*([A-Za-z_$][\\w$]*)"));
    auto i = id.globalMatch(code);
    while (i.hasNext()) {
        const QRegularExpressionMatch m = i.next();
        q.ids.insert(m.captured(1), q.inside.at(m.capturedStart()));
    }
    static const QRegularExpression property(
        QStringLiteral("(?<![\\w$.])property\\s+([\\w$.]+(?:<[\\w$.]+>)?)\\s+([A-Za-z_$][\\w$]*)"));
    auto p = property.globalMatch(code);
    while (p.hasNext()) {
        const QRegularExpressionMatch m = p.next();
        q.properties.insert(m.captured(2), m.captured(1));
    }
    static const QRegularExpression target(
        QStringLiteral("(?<![\\w$.])target\\s*:\\s*((?:[A-Za-z_$][\\w$]*\\s*\\.\\s*)*[A-Za-z_$][\\w$]*)"));
    auto t = target.globalMatch(code);
    while (t.hasNext()) {
        const QRegularExpressionMatch m = t.next();
        if (objectAt(int(m.capturedStart())) == QLatin1String("Connections"))
            q.targets.insert(q.inside.at(m.capturedStart()),
                             m.captured(1).remove(QRegularExpression(QStringLiteral("\\s"))).split(QLatin1Char('.')));
    }
    static const QRegularExpression signal(QStringLiteral("(?<![\\w$.])signal\\s+([A-Za-z_$][\\w$]*)"));
    auto s = signal.globalMatch(code);
    while (s.hasNext())
        q.declaredSignals << s.next().captured(1);
    // "name = value", or "property T name: value", where value is a name or a member.
    static const QRegularExpression binding(QStringLiteral(
        "(?:(?<![\\w$.])(?<var>[A-Za-z_$][\\w$]*)\\s*=(?![=>])|\\bproperty\\s+[\\w$.<>]+\\s+(?<property>[A-Za-z_$][\\w$]*)\\s*:)"
        "\\s*(?<value>(?:[A-Za-z_$][\\w$]*\\s*\\.\\s*)*[A-Za-z_$][\\w$]*)\\s*(?=$|[;,)}\\n])"));
    auto b = binding.globalMatch(code);
    while (b.hasNext()) {
        const QRegularExpressionMatch m = b.next();
        const QString bound = m.captured(QStringLiteral("var")).isEmpty() ? m.captured(QStringLiteral("property"))
                                                                           : m.captured(QStringLiteral("var"));
        const QString value = m.captured(QStringLiteral("value"));
        q.bound.insert(bound, value.mid(value.lastIndexOf(QLatin1Char('.')) + 1).trimmed());
    }
    static const QRegularExpression choice(QStringLiteral(
        "(?<![\\w$.])([A-Za-z_$][\\w$]*)\\s*=(?![=>])[^=;\\n?]*\\?\\s*([A-Za-z_$][\\w$]*)\\s*:\\s*([A-Za-z_$][\\w$]*)\\s*(?=$|[;,)}\\n])"));
    auto c = choice.globalMatch(code);
    while (c.hasNext()) {
        const QRegularExpressionMatch m = c.next();
        q.either.insert(m.captured(1), {m.captured(2), m.captured(3)});
    }
    static const QRegularExpression context(QStringLiteral("(?<![\\w$.])([A-Za-z_$][\\w$]*)\\s*=\\s*getContext\\s*\\("));
    auto d = context.globalMatch(code);
    while (d.hasNext())
        q.drawing << d.next().captured(1);
    return q;
}

// The commands the program has, as the rule knows them.
struct CommandNames {
    // theApp's slots and invokables that change something.
    QSet<QString> application;
    // main.qml's signals and the functions that send them (called on appWnd, or by name in main.qml).
    QSet<QString> window;
    // The writers of the plant and of the published models that hold it, of any of them and by the
    // name each is published under.
    QSet<QString> writers;
    QHash<QString, QSet<QString>> writersOf;
    // Their properties QML may write (a Q_PROPERTY with WRITE): an assignment is a writer's call.
    QSet<QString> writable;
    QHash<QString, QSet<QString>> writableOf;
    // The entries of kModelOnly found among those methods.
    QSet<QString> modelOnly;
    // The names a command is reached through: theApp, appWnd and every published name.
    QSet<QString> roots;
};

// The methods QML may call on an object of `meta`: its public slots and invokables from `from` on.
QList<QMetaMethod> callables(const QMetaObject &meta, int from)
{
    QList<QMetaMethod> methods;
    for (int i = from; i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.access() == QMetaMethod::Public
            && (method.methodType() == QMetaMethod::Slot || method.methodType() == QMetaMethod::Method))
            methods << method;
    }
    return methods;
}

// The body of the class `name` (its last name: "ZDPointModel" of "ZDQ7::ZDPointModel") as its
// header declares it, comments and texts blanked, without its outer braces: one of ours under src,
// or one of Qt's (its header named after it in lower case); empty when none is found.
QString classBody(QString name)
{
    name = name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
    // The bodies found so far, by name, and the headers read, by path.
    static QHash<QString, QString> bodies;
    static QHash<QString, QString> headers;
    if (bodies.contains(name))
        return bodies.value(name);
    QString &body = bodies[name];
    static const QStringList sources = [] {
        QStringList found;
        QDirIterator it(QStringLiteral(TESSIVO_QML_SOURCE_DIR "/../src"), {QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }();
    QStringList paths = sources;
    const QString qt = QLibraryInfo::location(QLibraryInfo::HeadersPath);
    for (const char *module : {"QtCore", "QtGui", "QtWidgets", "QtQml", "QtQuick"})
        paths << QStringLiteral("%1/%2/%3.h").arg(qt, QLatin1String(module), name.toLower());
    // "class NAME", after an export macro or none, and before its bases and its body.
    const QRegularExpression declared(QStringLiteral("\\bclass\\s+(?:[A-Z_][A-Z0-9_]*\\s+)?%1\\b[^;{]*\\{").arg(name));
    for (const QString &path : qAsConst(paths)) {
        auto header = headers.find(path);
        if (header == headers.end())
            header = headers.insert(path, codeOf(readFile(path)));
        const QRegularExpressionMatch m = declared.match(*header);
        if (!m.hasMatch())
            continue;
        int depth = 0;
        for (int at = int(m.capturedEnd()); at < header->size(); ++at) {
            if (header->at(at) == QLatin1Char('{'))
                ++depth;
            else if (header->at(at) == QLatin1Char('}') && depth-- == 0)
                return body = header->mid(m.capturedEnd(), at - m.capturedEnd());
        }
    }
    return body;
}

// Whether the class `body` declares the method `name` and every declaration of it ends in const: a
// name followed by its parameters at the class's own level (not in an inline body or a nested type)
// is a declaration.
bool declaredConst(const QString &body, const QString &name)
{
    const QRegularExpression named(QStringLiteral("(?<![\\w$.>:~])%1\\s*\\(").arg(name));
    int found = 0;
    auto it = named.globalMatch(body);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QStringRef before = body.leftRef(m.capturedStart());
        if (before.count(QLatin1Char('{')) != before.count(QLatin1Char('}')))
            continue;
        int at = int(m.capturedEnd());
        for (int depth = 0; at < body.size() && (body.at(at) != QLatin1Char(')') || depth-- > 0); ++at) {
            if (body.at(at) == QLatin1Char('('))
                ++depth;
        }
        static const QRegularExpression isConst(QStringLiteral("^\\)\\s*const\\b"));
        if (!isConst.match(body.midRef(at)).hasMatch())
            return false;
        ++found;
    }
    return found > 0;
}

// The class that declares `method` of `meta`: the one of `meta` or one of its bases (its last name).
QString declaringClass(const QMetaObject &meta, const QMetaMethod &method)
{
    const QMetaObject *declaring = &meta;
    while (method.methodIndex() < declaring->methodOffset())
        declaring = declaring->superClass();
    const QString name = QString::fromLatin1(declaring->className());
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

// Whether QML's call of `method` on an object of `meta` leaves that object as it was: the class
// that declares it declares it const. moc keeps no mark of it (QMetaMethod has none), so the
// declaration is read from the header. A method whose declaration is not found changes its object.
bool onlyReads(const QMetaObject &meta, const QMetaMethod &method)
{
    return declaredConst(classBody(declaringClass(meta, method)), QString::fromLatin1(method.name()));
}

// From the program itself: the application object's meta-object (the one the program publishes as
// theApp; the test context holds a stand-in), main.qml, and the meta-objects of the other objects the
// program publishes, as the test context makes them.
CommandNames deriveCommandNames()
{
    CommandNames names;
    const QMetaObject &app = ZDQkApp::staticMetaObject;
    for (const QMetaMethod &method : callables(app, app.methodOffset())) {
        const QString name = QString::fromLatin1(method.name());
        if (!onlyReads(app, method) && !kWindowSlots.contains(name))
            names.application << name;
    }

    const QDir source(QStringLiteral(TESSIVO_QML_SOURCE_DIR));
    const QmlCode window = readQml(QStringLiteral("main.qml"), readFile(source.filePath(QStringLiteral("main.qml"))));
    static const QRegularExpression windowOnly(kWindowOnly);
    for (const QString &signal : window.declaredSignals) {
        if (!windowOnly.match(signal + QLatin1Char('(')).hasMatch())
            names.window << signal;
    }
    for (const Function &f : window.functions) {
        for (const Use &use : window.uses) {
            const bool onWindow = use.receiver.isEmpty() || use.receiver == QStringList{QStringLiteral("appWnd")};
            if (use.called && use.at > f.from && use.at < f.to && onWindow && names.window.contains(use.name))
                names.window << f.name;
        }
    }
    names.window << kSearchWindow;

    QmlTestContext context;
    QQmlEngine engine;
    context.install(&engine);
    for (const QString &published : QmlTestContext::publishedNames()) {
        names.roots << published;
        if (published == QLatin1String("theApp"))
            continue;
        QObject *object = engine.rootContext()->contextProperty(published).value<QObject *>();
        // The open plant is null until a plant is open.
        const QMetaObject *meta = published == QLatin1String("activePlant") ? &Plant::staticMetaObject
                                  : object ? object->metaObject() : nullptr;
        const bool holdsPlant = meta == &Plant::staticMetaObject || dynamic_cast<PlantLink *>(object) != nullptr;
        if (!holdsPlant)
            continue;
        for (const QMetaMethod &method : callables(*meta, QObject::staticMetaObject.methodCount())) {
            const QString name = QString::fromLatin1(method.name());
            const QString qualified = declaringClass(*meta, method) + QStringLiteral("::") + name;
            if (onlyReads(*meta, method)) {
                continue;
            } else if (kModelOnly.contains(qualified)) {
                names.modelOnly << qualified;
            } else {
                names.writers << name;
                names.writersOf[published] << name;
            }
        }
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.isWritable()) {
                names.writable << QString::fromLatin1(property.name());
                names.writableOf[published] << QString::fromLatin1(property.name());
            }
        }
    }
    names.roots << QStringLiteral("theApp") << QStringLiteral("appWnd");
    return names;
}

const CommandNames &commandNames()
{
    static const CommandNames names = deriveCommandNames();
    return names;
}

// The published name a receiver reaches, following the names the file binds ("app" bound to
// theApp); empty for none.
QString rootOf(const QmlCode &q, const QStringList &receiver)
{
    QString name = receiver.value(receiver.size() - 1);
    for (int step = 0; step < 8 && !name.isEmpty(); ++step) {
        if (commandNames().roots.contains(name))
            return name;
        name = q.bound.value(name);
    }
    return QString();
}

// Whether the use is a command of the application, of the window or a choice of a recent file or a
// language.
bool isAppCommand(const QmlCode &q, const Use &use)
{
    const CommandNames &names = commandNames();
    const QString root = rootOf(q, use.receiver);
    if (root == QLatin1String("theApp"))
        return names.application.contains(use.name);
    if (root == QLatin1String("appWnd") || (q.mainWindow() && use.receiver.isEmpty() && use.called))
        return names.window.contains(use.name);
    if (root == QLatin1String("theLanguageModel") || root == QLatin1String("theRecentFilesModel"))
        return use.name == QLatin1String("clicked");
    return false;
}

// A function of the files read together: the index of its file and its index there.
using FunctionRef = QPair<int, int>;

// The QML files read together, and the file that makes each type of ours.
struct QmlTree {
    QList<QmlCode> files;
    QHash<QString, int> fileOfType;

    // The functions named `name` of the file `f`, or, when it has none, of the type of ours its root
    // object is ("root.remove()" in a file whose root object is a ZDDataTable).
    QList<FunctionRef> functionsOf(int f, const QString &name) const
    {
        QList<FunctionRef> found;
        for (int step = 0; step < 8 && f >= 0 && found.isEmpty(); ++step) {
            for (int i = 0; i < files.at(f).functions.size(); ++i) {
                if (files.at(f).functions.at(i).name == name)
                    found << FunctionRef(f, i);
            }
            f = fileOfType.value(files.at(f).rootType, -1);
        }
        return found;
    }

    // Whether `type` is `base`, or one of ours made from it.
    bool isA(QString type, const QString &base) const
    {
        for (int step = 0; step < 8 && !type.isEmpty(); ++step) {
            if (type == base)
                return true;
            const int f = fileOfType.value(type, -1);
            type = f >= 0 ? files.at(f).rootType : QString();
        }
        return false;
    }

    // The type of the object a chain of names of file `f` reaches ("okButton.btnMouseAreaID": an id,
    // then a property of its type, an alias of an id there or a property of a type); empty when not
    // known.
    QString typeOf(int f, const QStringList &chain) const
    {
        QString type;
        for (int i = 0; i < chain.size(); ++i) {
            const QmlCode &q = files.at(f);
            const QString &name = chain.at(i);
            if (i == 0) {
                if (!q.ids.contains(name) || q.ids.value(name) < 0)
                    return QString();
                type = q.frames.at(q.ids.value(name)).type;
            } else {
                f = fileOfType.value(type, -1);
                if (f < 0)
                    return QString();
                const QmlCode &of = files.at(f);
                const QString declared = of.properties.value(name);
                if (declared == QLatin1String("alias") && of.ids.value(of.bound.value(name), -1) >= 0)
                    type = of.frames.at(of.ids.value(of.bound.value(name))).type;
                else if (!declared.isEmpty() && declared.at(0).isUpper())
                    type = declared;
                else
                    return QString();
            }
        }
        return type;
    }

    // The functions named `name` of every file.
    QList<FunctionRef> functionsNamed(const QString &name) const
    {
        QList<FunctionRef> found;
        for (int f = 0; f < files.size(); ++f) {
            for (int i = 0; i < files.at(f).functions.size(); ++i) {
                if (files.at(f).functions.at(i).name == name)
                    found << FunctionRef(f, i);
            }
        }
        return found;
    }
};

// What a call may run: a writer of the plant or of a model that holds it, or QML functions.
struct Callee {
    bool writer = false;
    QList<FunctionRef> functions;
};

// What the call `use` of file `f` reaches, by its receiver (for a member written, `use.assigned`, a
// writable property of the plant or a model that holds it stands for a writer, and no function is
// run):
// - none: a function of the file (or of its root object's type), else a method of the object it
//   lies in (a text field's selectAll()): no writer;
// - a published name, or a name bound to one: a writer by its name;
// - an id: the functions that object declares here, or those of its type when it is one of ours; a
//   type of Qt's (an ItemSelectionModel) runs no writer;
// - a property held as a QtObject or var (a model handed in): a writer by its name; one held as an
//   item: the functions of its type, or, for any item, those of that name in every file;
// - anything else: either.
Callee calleeOf(const QmlTree &tree, int f, const Use &use)
{
    const QmlCode &q = tree.files.at(f);
    const CommandNames &names = commandNames();
    const bool writerName = use.assigned ? names.writable.contains(use.name) : names.writers.contains(use.name);
    const auto writerOf = [&names, &use](const QString &root) {
        return (use.assigned ? names.writableOf : names.writersOf).value(root).contains(use.name);
    };
    Callee callee;
    if (use.receiver.isEmpty()) {
        if (!use.assigned)
            callee.functions = tree.functionsOf(f, use.name);
        return callee;
    }
    const QString root = rootOf(q, use.receiver);
    if (!root.isEmpty()) {
        callee.writer = writerOf(root);
        return callee;
    }
    QString last = use.receiver.last();
    // One of two published names: a writer of either.
    const QStringList either = use.receiver.size() == 1 ? q.either.value(last) : QStringList();
    if (!either.isEmpty() && !rootOf(q, {either.first()}).isEmpty() && !rootOf(q, {either.last()}).isEmpty()) {
        for (const QString &name : either)
            callee.writer = callee.writer || writerOf(rootOf(q, {name}));
        return callee;
    }
    // A canvas's drawing context, and a view's own selection (TableView.selection, whose select()
    // chooses rows of the view): neither holds the plant.
    const bool declared = q.ids.contains(last) || q.properties.contains(last) || q.bound.contains(last);
    if (use.receiver.size() == 1 && (q.drawing.contains(last) || (last == QLatin1String("selection") && !declared)))
        return callee;
    if (q.properties.value(last) == QLatin1String("alias") && q.ids.contains(q.bound.value(last)))
        last = q.bound.value(last);
    // A property of one of our objects written: no writer.
    if (use.assigned && (q.ids.contains(last) || tree.fileOfType.contains(q.properties.value(last))))
        return callee;
    if (q.ids.contains(last)) {
        const int object = q.ids.value(last);
        for (int i = 0; i < q.functions.size(); ++i) {
            if (q.functions.at(i).name == use.name && q.functions.at(i).object == object)
                callee.functions << FunctionRef(f, i);
        }
        const int typeFile = object >= 0 ? tree.fileOfType.value(q.frames.at(object).type, -1) : -1;
        if (callee.functions.isEmpty() && typeFile >= 0)
            callee.functions = tree.functionsOf(typeFile, use.name);
        return callee;
    }
    const QString type = q.properties.value(last);
    if (type == QLatin1String("QtObject") || type == QLatin1String("var")) {
        callee.writer = writerName;
    } else if (use.assigned) {
        callee.writer = writerName && (type.isEmpty() || !type.at(0).isUpper());
    } else if (tree.fileOfType.contains(type)) {
        callee.functions = tree.functionsOf(tree.fileOfType.value(type), use.name);
    } else if (!type.isEmpty() && type.at(0).isUpper()) {
        callee.functions = tree.functionsNamed(use.name);
    } else {
        callee.writer = writerName;
        callee.functions = tree.functionsNamed(use.name);
    }
    return callee;
}

// The QML files read together, with what each call (or member written) reaches, by file and use.
struct ReadTree {
    QmlTree tree;
    QVector<QVector<Callee>> callees;
};

ReadTree readTogether(const QMap<QString, QString> &files)
{
    // The files read before, by path, with their text: a copy of the tree with one file changed
    // reads that file alone.
    static QHash<QString, QPair<QString, QmlCode>> read;
    ReadTree r;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        auto known = read.find(it.key());
        if (known == read.end() || known->first != it.value())
            known = read.insert(it.key(), {it.value(), readQml(it.key(), it.value())});
        r.tree.files << known->second;
        r.tree.fileOfType.insert(r.tree.files.last().type, r.tree.files.size() - 1);
    }
    r.callees.resize(r.tree.files.size());
    for (int f = 0; f < r.tree.files.size(); ++f) {
        for (const Use &use : r.tree.files.at(f).uses)
            r.callees[f] << (use.called || use.assigned ? calleeOf(r.tree, f, use) : Callee());
    }
    return r;
}

// The lines (0-based) of each file where a command runs past command(), by path. The files are read
// together: a function that runs a writer, and a signal sent only on a path no press goes before,
// are followed across them.
QHash<QString, QList<int>> pastCommandLines(const QMap<QString, QString> &files)
{
    const ReadTree read = readTogether(files);
    const QmlTree &tree = read.tree;
    const QList<QmlCode> &code = tree.files;
    const QVector<QVector<Callee>> &callees = read.callees;
    // The functions that run a writer past command(), through one another.
    QSet<FunctionRef> running;
    const auto runs = [&running](const Callee &callee) {
        if (callee.writer)
            return true;
        for (const FunctionRef &fn : callee.functions) {
            if (running.contains(fn))
                return true;
        }
        return false;
    };
    for (bool grown = true; grown;) {
        grown = false;
        for (int f = 0; f < code.size(); ++f) {
            const QmlCode &q = code.at(f);
            for (int u = 0; u < q.uses.size(); ++u) {
                const FunctionRef owner(f, q.useFunction.at(u));
                if (owner.second < 0 || running.contains(owner) || q.guarded(q.uses.at(u).at) || !runs(callees.at(f).at(u)))
                    continue;
                running << owner;
                grown = true;
            }
        }
    }

    // The handlers that follow the application: a Connections to theApp, and the handlers of the
    // signals a type of ours sends only from those (the links and watches pass the application's
    // signals on). The application sends its signals from its slots, which run through command():
    // a handler of one runs once the edit has ended.
    QHash<QString, QSet<QString>> followingApp;
    const auto sentOnly = [&tree](const QHash<QString, QSet<QString>> &signalsOf, const Handler &h) {
        if (h.name.contains(QLatin1Char('.')) || h.objectType == QLatin1String("Connections"))
            return false;
        const QString signal = h.name.at(2).toLower() + h.name.mid(3);
        QString type = h.objectType;
        for (int step = 0; step < 8 && !type.isEmpty(); ++step) {
            if (signalsOf.value(type).contains(signal))
                return true;
            const int file = tree.fileOfType.value(type, -1);
            type = file >= 0 ? tree.files.at(file).rootType : QString();
        }
        return false;
    };
    const auto followsApp = [&](const QmlCode &q, const Handler &h) {
        if (h.binding)
            return false;
        if (h.objectType == QLatin1String("Connections"))
            return rootOf(q, q.targets.value(h.object)) == QLatin1String("theApp");
        return sentOnly(followingApp, h);
    };
    // A Connections to a mouse area follows its presses, which the window's guard sees first.
    const auto followsPress = [&](const QmlCode &q, const Handler &h) {
        const int f = tree.fileOfType.value(q.type, -1);
        return !h.binding && h.objectType == QLatin1String("Connections") && f >= 0
               && tree.isA(tree.typeOf(f, q.targets.value(h.object)), QStringLiteral("MouseArea"));
    };
    // Grows the signals of each type of ours whose every send lies where `accepted` (a file, a
    // position) says, or one send where `enough` says; whether it found any.
    const auto sentFrom = [&code](QHash<QString, QSet<QString>> &signalsOf, const auto &accepted, const auto &enough) {
        bool found = false;
        for (bool grown = true; grown;) {
            grown = false;
            for (int f = 0; f < code.size(); ++f) {
                const QmlCode &q = code.at(f);
                for (const QString &signal : q.declaredSignals) {
                    if (signalsOf.value(q.type).contains(signal))
                        continue;
                    int sent = 0;
                    bool all = true;
                    bool one = false;
                    for (const Use &use : q.uses) {
                        if (use.name != signal || !use.called
                            || !(use.receiver.isEmpty() || (use.receiver.size() == 1 && q.ids.contains(use.receiver.first()))))
                            continue;
                        ++sent;
                        all = all && accepted(f, use.at);
                        one = one || enough(f, use.at);
                    }
                    if ((sent > 0 && all) || one) {
                        signalsOf[q.type] << signal;
                        grown = found = true;
                    }
                }
            }
        }
        return found;
    };
    // Whether a position of a file lies in a handler that `only` accepts.
    const auto inHandler = [&code](int f, int at, const auto &only) {
        const QmlCode &q = code.at(f);
        for (const Handler &h : q.handlers) {
            if (at >= h.from && at < h.to && only(q, h))
                return true;
        }
        return false;
    };
    const auto nowhere = [](int, int) { return false; };
    sentFrom(followingApp, [&](int f, int at) { return !code.at(f).guarded(at) && inHandler(f, at, followsApp); }, nowhere);

    // The handlers that run once the edit has ended, with or without command():
    // - a press (kPresses) on a mouse area or a button: the window's guard ends the edit before the
    //   press reaches any item;
    // - what follows a press or the application (above);
    // - the handlers of a signal of ours that is sent only from those, inside command(), or from an
    //   editor's store: take(), which the edit protocol (ZDEdits.finish) runs as it ends an edit, so
    //   that what an editor reports there (a description committed, a value edited, a row chosen) is
    //   the edit's end itself.
    // Every other handler runs with no press before it, and a plant command there runs past
    // command(): the keys, a shortcut, a menu entry or an action (a menu is a window of its own), a
    // timer, a Connections to anything else, the mouse hovering or its wheel, a property that
    // changed, an object made or going (Component.onCompleted, Component.onDestruction) and the
    // signals of Qt's items that are no press (a combo box's choice, a text accepted).
    static const QStringList kPresses = {QStringLiteral("onClicked"), QStringLiteral("onPressed"),
                                         QStringLiteral("onReleased"), QStringLiteral("onDoubleClicked"),
                                         QStringLiteral("onPressAndHold")};
    QHash<QString, QSet<QString>> afterEdit;
    // Whether the signal of `h` is one of ours: declared by its object's type or a type of ours that
    // type is made from.
    const auto oursSignal = [&tree](const Handler &h) {
        const QString signal = h.name.at(2).toLower() + h.name.mid(3);
        QString type = h.objectType;
        for (int step = 0; step < 8 && !type.isEmpty(); ++step) {
            const int file = tree.fileOfType.value(type, -1);
            if (file < 0)
                return false;
            if (tree.files.at(file).declaredSignals.contains(signal))
                return true;
            type = tree.files.at(file).rootType;
        }
        return false;
    };
    // The type of a member of the object of `h` (an alias of a mouse area, "btnMouseAreaID.onClicked").
    const auto memberType = [&tree](const Handler &h, const QString &member) {
        const int f = tree.fileOfType.value(h.objectType, -1);
        if (f < 0)
            return QString();
        const QmlCode &of = tree.files.at(f);
        const QString declared = of.properties.value(member);
        if (declared == QLatin1String("alias"))
            return of.ids.value(of.bound.value(member), -1) >= 0 ? of.frames.at(of.ids.value(of.bound.value(member))).type : QString();
        return declared;
    };
    const auto pressOrStore = [&](const QmlCode &q, const Handler &h) {
        if (h.binding)
            return false;
        if (followsApp(q, h) || followsPress(q, h))
            return true;
        const int dot = int(h.name.indexOf(QLatin1Char('.')));
        // A line read alone, outside any object: its signal's sender is not known.
        if (h.objectType.isEmpty() && dot < 0)
            return true;
        if (dot >= 0)
            return kPresses.contains(h.name.mid(dot + 1)) && tree.isA(memberType(h, h.name.left(dot)), QStringLiteral("MouseArea"));
        if (h.objectType == QLatin1String("Connections"))
            return false;
        return oursSignal(h) ? sentOnly(afterEdit, h) : kPresses.contains(h.name);
    };
    // The places each function is called at, by what the call reaches, or named at as a member
    // without a call ("ZDEdits.command(box.flip)", any function of that name), in every file: (file,
    // position).
    QHash<FunctionRef, QList<QPair<int, int>>> namedAt;
    QHash<QString, QList<QPair<int, int>>> memberAt;
    for (int f = 0; f < code.size(); ++f) {
        for (int u = 0; u < code.at(f).uses.size(); ++u) {
            const Use &use = code.at(f).uses.at(u);
            for (const FunctionRef &fn : callees.at(f).at(u).functions)
                namedAt[fn] << qMakePair(f, use.at);
            // A property of the file's own read ("root.edited" where the file declares it) names no
            // function.
            const QmlCode &q = code.at(f);
            const bool property = use.receiver.size() == 1 && q.ids.contains(use.receiver.first())
                                  && q.properties.contains(use.name)
                                  && std::none_of(q.functions.cbegin(), q.functions.cend(),
                                                  [&use](const Function &fn) { return fn.name == use.name; });
            if (!use.called && !property)
                memberAt[use.name] << qMakePair(f, use.at);
        }
    }
    // Where each function of ours is named: its calls, every member of its name named without a
    // call, and its name in its own file, called or handed on ("ZDEdits.command(flip)"), but where it
    // is declared.
    QHash<FunctionRef, QList<QPair<int, int>>> places;
    for (int f = 0; f < code.size(); ++f) {
        const QmlCode &q = code.at(f);
        for (int i = 0; i < q.functions.size(); ++i) {
            const QString &name = q.functions.at(i).name;
            QList<QPair<int, int>> &at = places[FunctionRef(f, i)];
            at = namedAt.value(FunctionRef(f, i)) + memberAt.value(name);
            auto it = QRegularExpression(QStringLiteral("(?<![\\w$.])%1(?![\\w$])").arg(name)).globalMatch(q.code);
            while (it.hasNext()) {
                const int named = int(it.next().capturedStart());
                const QStringList before = chainBefore(q.code, named).names;
                if ((before.isEmpty() || before.last() != QLatin1String("function")) && !at.contains(qMakePair(f, named)))
                    at << qMakePair(f, named);
            }
        }
    }
    // The functions of ours that run only once the edit has ended: every place that names them
    // does; and what runs there. An editor's store (take(), which the edit protocol runs as it ends
    // an edit) is such a place, and a signal it sends is the edit's end, wherever else it is sent.
    QSet<FunctionRef> calledAfterEdit;
    const auto inStore = [&code](int f, int at) {
        for (const Function &fn : code.at(f).functions) {
            if (fn.name == QLatin1String("take") && at > fn.from && at < fn.to)
                return true;
        }
        return false;
    };
    const auto afterEditAt = [&](int f, int at) {
        const QmlCode &q = code.at(f);
        if (q.guarded(at) || inStore(f, at) || inHandler(f, at, pressOrStore))
            return true;
        for (int i = 0; i < q.functions.size(); ++i) {
            const Function &fn = q.functions.at(i);
            if (at > fn.from && at < fn.to && calledAfterEdit.contains(FunctionRef(f, i)))
                return true;
        }
        return false;
    };
    for (bool grown = true; grown;) {
        grown = sentFrom(afterEdit, afterEditAt, inStore);
        for (auto it = places.cbegin(); it != places.cend(); ++it) {
            if (calledAfterEdit.contains(it.key()) || it.value().isEmpty())
                continue;
            bool after = true;
            for (const auto &place : it.value())
                after = after && afterEditAt(place.first, place.second);
            if (after) {
                calledAfterEdit << it.key();
                grown = true;
            }
        }
    }
    const auto presslessPath = [&](const QmlCode &q, const Handler &h) { return !pressOrStore(q, h); };
    // A use within a binding's statement that lies in an object given as its value (a list of
    // states) is that object's own.
    const auto ownStatement = [](const QmlCode &q, const Handler &h, int at) {
        if (!h.binding)
            return true;
        for (int frame = q.inside.value(at, -1); frame >= 0; frame = q.frames.at(frame).parent) {
            if (!q.frames.at(frame).type.isEmpty())
                return frame == h.object;
        }
        return false;
    };

    const CommandNames &names = commandNames();
    static const QRegularExpression windowOnly(kWindowOnly);
    static const QRegularExpression windowHandler(QStringLiteral("^on(?:Triggered|Activated|ZdButtonPressed|Dropped)$"));
    // A handler that follows a property, or the object's making and going.
    static const QRegularExpression follows(QStringLiteral("^(?:on\\w+Changed|Component\\.on\\w+)$"));
    static const QRegularExpression tabWritten(QStringLiteral("(?<![\\w$])remoteTab\\s*=(?![=>])"));
    QHash<QString, QList<int>> lines;
    for (int f = 0; f < code.size(); ++f) {
        const QmlCode &q = code.at(f);
        QSet<int> found;
        // The bodies of the window's own commands run only through command().
        QList<Function> commandBodies;
        for (const Function &fn : q.functions) {
            if (q.mainWindow() && names.window.contains(fn.name))
                commandBodies << fn;
        }
        for (const Use &use : q.uses) {
            if (!isAppCommand(q, use) || q.guarded(use.at))
                continue;
            bool inBody = false;
            for (const Function &fn : qAsConst(commandBodies))
                inBody = inBody || (use.at > fn.from && use.at < fn.to);
            if (!inBody)
                found << use.line;
        }
        for (const Handler &h : q.handlers) {
            const bool runsCommands = presslessPath(q, h);
            const bool tabSwitches = q.path == QLatin1String("pages/LoopInfoPage.qml") && !follows.match(h.name).hasMatch()
                                     && !followsApp(q, h);
            for (int u = 0; u < q.uses.size() && (runsCommands || tabSwitches); ++u) {
                const Use &use = q.uses.at(u);
                if ((!use.called && !use.assigned) || use.at < h.from || use.at >= h.to || q.guarded(use.at)
                    || !ownStatement(q, h, use.at))
                    continue;
                if ((runsCommands && runs(callees.at(f).at(u))) || (tabSwitches && use.name == QLatin1String("showTab")))
                    found << use.line;
            }
            if (tabSwitches) {
                auto it = tabWritten.globalMatch(q.code.mid(h.from, h.to - h.from));
                while (it.hasNext()) {
                    const int at = h.from + int(it.next().capturedStart());
                    if (!q.guarded(at))
                        found << q.lineAt.at(at);
                }
            }
            if (q.mainWindow() && windowHandler.match(h.name).hasMatch()
                && !windowOnly.match(q.code.mid(h.from, h.to - h.from)).hasMatch())
                found << h.line;
        }
        QList<int> sorted = found.values();
        std::sort(sorted.begin(), sorted.end());
        lines.insert(q.path, sorted);
    }
    return lines;
}

// ---- Editors on the core ------------------------------------------------------------------------
//
// An editor of the plant keeps its typed text in the edit protocol's core: a ZDEditor declared in
// it, in an object it lies in, or in the type of ours it is made from. An editor of the plant is an
// object that takes typed text (a TextInput, TextField, TextEdit, TextArea, SpinBox or editable
// ComboBox, or a type of ours made from one) or joins the edit protocol with a take() of its own,
// and whose text reaches a writer of the plant, inside command() or not, from its take() or from a
// handler of its but those of Return and Enter: a text stored only by Return is taken by an OK of
// its own (a password), which no press elsewhere ends. What reaches a writer is followed through
// functions and through the signals of ours sent to the handlers of the files that make the type.

const QStringList kTextTakers = {QStringLiteral("TextInput"), QStringLiteral("TextField"), QStringLiteral("TextEdit"),
                                 QStringLiteral("TextArea"), QStringLiteral("SpinBox")};
const QStringList kReturnHandlers = {QStringLiteral("onAccepted"), QStringLiteral("Keys.onReturnPressed"),
                                     QStringLiteral("Keys.onEnterPressed")};

// The lines (0-based) of each file where an editor of the plant without the core begins, by path.
QHash<QString, QList<int>> editorsOffTheCore(const QMap<QString, QString> &files)
{
    const ReadTree read = readTogether(files);
    const QmlTree &tree = read.tree;
    const QList<QmlCode> &code = tree.files;
    // A type of file f: an inline component stands for the type it is made from.
    const auto isA = [&](int f, const QString &type, const QString &base) {
        return tree.isA(code.at(f).inlineTypes.value(type, type), base);
    };
    // The object a frame lies in (itself for an object's own); -1 for none.
    const auto objectOf = [&code](int f, int frame) {
        while (frame >= 0 && code.at(f).frames.at(frame).type.isEmpty())
            frame = code.at(f).frames.at(frame).parent;
        return frame;
    };

    // What reaches a writer of the plant: functions, and the signals of each type of ours.
    QSet<FunctionRef> reaching;
    QHash<QString, QSet<QString>> reachingSignals;
    const auto rangeReaches = [&](int f, int from, int to) {
        const QmlCode &q = code.at(f);
        for (int u = 0; u < q.uses.size(); ++u) {
            const Use &use = q.uses.at(u);
            if (use.at < from || use.at >= to)
                continue;
            const Callee &callee = read.callees.at(f).at(u);
            if (callee.writer)
                return true;
            for (const FunctionRef &fn : callee.functions) {
                if (reaching.contains(fn))
                    return true;
            }
            const bool sent = use.called && q.declaredSignals.contains(use.name)
                              && (use.receiver.isEmpty() || (use.receiver.size() == 1 && q.ids.contains(use.receiver.first())));
            if (sent && reachingSignals.value(q.type).contains(use.name))
                return true;
        }
        return false;
    };
    for (bool grown = true; grown;) {
        grown = false;
        for (int f = 0; f < code.size(); ++f) {
            const QmlCode &q = code.at(f);
            for (int i = 0; i < q.functions.size(); ++i) {
                const Function &fn = q.functions.at(i);
                if (!reaching.contains(FunctionRef(f, i)) && rangeReaches(f, fn.from, fn.to)) {
                    reaching << FunctionRef(f, i);
                    grown = true;
                }
            }
            for (const Handler &h : q.handlers) {
                if (h.binding || h.name.contains(QLatin1Char('.')) || h.objectType == QLatin1String("Connections"))
                    continue;
                const QString signal = h.name.at(2).toLower() + h.name.mid(3);
                QString type = q.inlineTypes.value(h.objectType, h.objectType);
                for (int step = 0; step < 8 && tree.fileOfType.contains(type); ++step) {
                    const QmlCode &of = code.at(tree.fileOfType.value(type));
                    if (of.declaredSignals.contains(signal)) {
                        if (!reachingSignals.value(type).contains(signal) && rangeReaches(f, h.from, h.to)) {
                            reachingSignals[type] << signal;
                            grown = true;
                        }
                        break;
                    }
                    type = of.rootType;
                }
            }
        }
    }

    // Whether the object `frame` of file f declares a ZDEditor itself.
    const auto holdsCore = [&](int f, int frame) {
        const QmlCode &q = code.at(f);
        for (int z = 0; z < q.frames.size(); ++z) {
            if (!q.frames.at(z).type.isEmpty() && isA(f, q.frames.at(z).type, QStringLiteral("ZDEditor"))
                && objectOf(f, q.frames.at(z).parent) == frame)
                return true;
        }
        return false;
    };
    // Whether the object `frame` of file f lies on a core: its own, one of an object it lies in, or
    // one of the type it is made from.
    const auto onCore = [&](int f, int frame) {
        for (int object = frame; object >= 0; object = objectOf(f, code.at(f).frames.at(object).parent)) {
            if (holdsCore(f, object))
                return true;
        }
        QString type = code.at(f).frames.at(frame).type;
        if (code.at(f).inlineFrames.contains(type) && holdsCore(f, code.at(f).inlineFrames.value(type)))
            return true;
        type = code.at(f).inlineTypes.value(type, type);
        for (int step = 0; step < 8 && tree.fileOfType.contains(type); ++step) {
            const int of = tree.fileOfType.value(type);
            if (code.at(of).rootFrame >= 0 && holdsCore(of, code.at(of).rootFrame))
                return true;
            type = code.at(of).rootType;
        }
        return false;
    };
    // Whether a combo box object is editable: as it says, else as the type of ours it is made from
    // says; Qt's is not.
    const auto editable = [&](int f, int frame) {
        static const QRegularExpression said(QStringLiteral("(?<![\\w$.])editable\\s*:\\s*(true|false)\\b"));
        for (int step = 0; step < 8 && f >= 0 && frame >= 0; ++step) {
            const QmlCode &q = code.at(f);
            auto it = said.globalMatch(q.code);
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                if (q.inside.value(int(m.capturedStart()), -1) == frame)
                    return m.captured(1) == QLatin1String("true");
            }
            const QString type = q.inlineTypes.value(q.frames.at(frame).type, q.frames.at(frame).type);
            if (q.inlineFrames.contains(q.frames.at(frame).type)) {
                frame = q.inlineFrames.value(q.frames.at(frame).type);
                continue;
            }
            f = tree.fileOfType.value(type, -1);
            frame = f >= 0 ? code.at(f).rootFrame : -1;
        }
        return false;
    };

    QHash<QString, QList<int>> lines;
    for (int f = 0; f < code.size(); ++f) {
        const QmlCode &q = code.at(f);
        QList<int> found;
        for (int x = 0; x < q.frames.size(); ++x) {
            const QString &type = q.frames.at(x).type;
            if (type.isEmpty())
                continue;
            bool stores = false;
            bool joins = false;
            for (int i = 0; i < q.functions.size(); ++i) {
                if (q.functions.at(i).object == x && q.functions.at(i).name == QLatin1String("take")) {
                    joins = true;
                    stores = stores || reaching.contains(FunctionRef(f, i));
                }
            }
            const bool takesText = std::any_of(kTextTakers.cbegin(), kTextTakers.cend(), [&](const QString &base) { return isA(f, type, base); })
                                   || (isA(f, type, QStringLiteral("ComboBox")) && editable(f, x));
            if (!takesText && !joins)
                continue;
            for (const Handler &h : q.handlers) {
                if (h.object == x && !h.binding && !kReturnHandlers.contains(h.name) && rangeReaches(f, h.from, h.to))
                    stores = true;
            }
            if (stores && !onCore(f, x))
                found << q.lineAt.at(q.frames.at(x).open);
        }
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        lines.insert(q.path, found);
    }
    return lines;
}

// The lines (0-based; comments already cut) where a choice box (CComboBox, ParameterComboBox) is
// given `currentIndex` as a property of its own, or by a `Binding` whose target is the id of a
// choice box of the file: a choice box shows its user's value through valueIndex. The object a
// binding belongs to is the innermost one opened before it (a type's name before a '{'); a '{'
// after anything else (a handler's or a function's block, a group) opens no object, and a name
// inside it is no binding of one.
QList<int> choiceIndexLines(const QStringList &lines)
{
    static const QRegularExpression typeBefore(QStringLiteral("(?<![\\w$])([A-Z][\\w$]*)\\s*$"));
    static const QRegularExpression binding(QStringLiteral("^currentIndex\\s*:"));
    static const QRegularExpression idOf(QStringLiteral("^id\\s*:\\s*([A-Za-z_$][\\w$]*)"));
    static const QRegularExpression targetOf(QStringLiteral("^target\\s*:\\s*([A-Za-z_$][\\w$]*)\\s*(?:$|;|\\})"));
    static const QRegularExpression indexProperty(QStringLiteral("^property\\s*:\\s*([\"'])currentIndex\\1"));
    static const QStringList choiceBoxes = {QStringLiteral("CComboBox"), QStringLiteral("ParameterComboBox")};
    // A Binding object of the file: the id it targets and the line that names currentIndex.
    struct BindingObject {
        QString target;
        int indexLine = -1;
    };
    QList<BindingObject> bindingObjects;
    QHash<QString, QString> typeOfId;
    QStringList objects;
    QList<int> bindingOf; // per object opened: its place in bindingObjects, -1 for other objects
    QList<int> found;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        QChar quote;
        int from = 0;
        for (int at = 0; at < line.size(); ++at) {
            const QChar c = line.at(at);
            if (!quote.isNull()) {
                if (c == QLatin1Char('\\'))
                    ++at;
                else if (c == quote)
                    quote = QChar();
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`')) {
                quote = c;
            } else if (c == QLatin1Char('{')) {
                const QRegularExpressionMatch type = typeBefore.match(line.mid(from, at - from));
                objects << (type.hasMatch() ? type.captured(1) : QString());
                if (objects.last() == QLatin1String("Binding")) {
                    bindingOf << int(bindingObjects.size());
                    bindingObjects << BindingObject();
                } else {
                    bindingOf << -1;
                }
                from = at + 1;
            } else if (c == QLatin1Char('}')) {
                if (!objects.isEmpty()) {
                    objects.removeLast();
                    bindingOf.removeLast();
                }
                from = at + 1;
            } else if (c == QLatin1Char(';')) {
                from = at + 1;
            } else if ((at == 0 || !(line.at(at - 1).isLetterOrNumber() || line.at(at - 1) == QLatin1Char('_')
                                     || line.at(at - 1) == QLatin1Char('.') || line.at(at - 1) == QLatin1Char('$')))
                       && !objects.isEmpty()) {
                const QString rest = line.mid(at);
                if (binding.match(rest).hasMatch() && choiceBoxes.contains(objects.last()) && !found.contains(i))
                    found << i;
                const QRegularExpressionMatch id = idOf.match(rest);
                if (id.hasMatch())
                    typeOfId.insert(id.captured(1), objects.last());
                if (bindingOf.last() >= 0) {
                    BindingObject &b = bindingObjects[bindingOf.last()];
                    const QRegularExpressionMatch target = targetOf.match(rest);
                    if (target.hasMatch())
                        b.target = target.captured(1);
                    if (indexProperty.match(rest).hasMatch())
                        b.indexLine = i;
                }
            }
        }
    }
    // An id is known once the whole file is read: a Binding may come before the box it targets.
    for (const BindingObject &b : bindingObjects)
        if (b.indexLine >= 0 && choiceBoxes.contains(typeOfId.value(b.target)) && !found.contains(b.indexLine))
            found << b.indexLine;
    std::sort(found.begin(), found.end());
    return found;
}

// The rules a file breaks, one "<path>:<line>: <rule>" each; path is relative to the QML folder
// ("main.qml", "controls/<name>.qml", "pages/<name>.qml"). Comments are not read. `published` are
// the names the program publishes to QML; `pastCommand` the lines of the file where a command runs
// past command(), as pastCommandLines finds them over the files read with it, and `offCore` those
// where an editor of the plant without the edit core begins (editorsOffTheCore).
QStringList breaches(const QString &path, const QString &text, const QStringList &pages, const QStringList &published,
                     const QList<int> &pastCommand, const QList<int> &offCore = {})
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
    // Qt's ComboBox made (also by its module's name): only the choice box is one.
    static const QRegularExpression bareComboBox(QStringLiteral("(?<![\\w$])ComboBox\\s*\\{"));
    const bool choiceBoxFile = path == QLatin1String("controls/CComboBox.qml");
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
    // A page made: one of its names before a '{'.
    const QRegularExpression pageMade(QStringLiteral("\\b(?:%1)\\s*\\{").arg(pages.join(QLatin1Char('|'))));
    QStringList found;
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        const int comment = line.indexOf(QLatin1String("//"));
        if (comment >= 0)
            line.truncate(comment);
    }
    const QList<int> roleNumbers = roleNumberLines(lines.join(QLatin1Char('\n')));
    const QList<int> choiceIndexes = choiceIndexLines(lines);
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
        if (offCore.contains(i))
            found << at + QStringLiteral("an editor of the plant outside the edit core (ZDEditor)");
        if (!choiceBoxFile && bareComboBox.match(line).hasMatch())
            found << at + QStringLiteral("Qt's ComboBox outside the choice box (controls/CComboBox)");
        if (choiceIndexes.contains(i))
            found << at + QStringLiteral("a choice box bound by currentIndex, not valueIndex");
        if ((inPages || inControls) && ignoring.match(line).hasMatch())
            found << at + QStringLiteral("a connection ignoring unknown signals outside main.qml");
        if (inControls) {
            if (pagesImport.match(line).hasMatch() || (!pages.isEmpty() && pageMade.match(line).hasMatch()))
                found << at + QStringLiteral("a control using a page");
        }
    }
    return found;
}

// Every rule over one file read alone.
QStringList breaches(const QString &path, const QString &text, const QStringList &pages, const QStringList &published)
{
    return breaches(path, text, pages, published, pastCommandLines({{path, text}}).value(path),
                    editorsOffTheCore({{path, text}}).value(path));
}

// The QML files of a folder and its subfolders, by path relative to it.
QMap<QString, QString> readTree(const QDir &dir)
{
    QMap<QString, QString> files;
    QDirIterator it(dir.path(), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = dir.relativeFilePath(it.next());
        files.insert(path, readFile(dir.filePath(path)));
    }
    return files;
}

// Every rule over the files read together, sorted.
QStringList treeBreaches(const QMap<QString, QString> &files, const QStringList &pages)
{
    const QHash<QString, QList<int>> pastCommand = pastCommandLines(files);
    const QHash<QString, QList<int>> offCore = editorsOffTheCore(files);
    QStringList found;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        found << breaches(it.key(), it.value(), pages, QmlTestContext::publishedNames(), pastCommand.value(it.key()),
                          offCore.value(it.key()));
    found.sort();
    return found;
}

} // namespace

class TestQmlRules : public QObject
{
    Q_OBJECT

private slots:
    void everySourceFileKeepsTheRules()
    {
        const QDir dir(qEnvironmentVariable("TST_QML_RULES_DIR", QStringLiteral(TESSIVO_QML_SOURCE_DIR)));
        const QStringList pages = pageTypes(readFile(dir.filePath(QStringLiteral("pages/qmldir"))));
        QVERIFY(pages.contains(QStringLiteral("PointsTreeView")));
        const QMap<QString, QString> files = readTree(dir);
        QVERIFY(files.contains(QStringLiteral("pages/PointsTreeView.qml")));
        // Every breach told, one a line (a failure's message holds only so much).
        const QStringList found = treeBreaches(files, pages);
        for (const QString &breach : found)
            qWarning().noquote() << breach;
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 breaches, told above").arg(found.size())));
    }

    // What the rule takes for a command or a writer of the plant, as the headers declare the methods
    // (const or not), whatever their names.
    void commandsFromTheDeclarations_data()
    {
        QTest::addColumn<QString>("published");
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("command");

        QTest::newRow("plant's setter") << "activePlant" << "setPassword" << true;
        QTest::newRow("plant's writer named for no change") << "activePlant" << "disableSIB" << true;
        QTest::newRow("plant's mark of a change") << "activePlant" << "modifyPlantData" << true;
        QTest::newRow("plant's answer") << "activePlant" << "isModified" << false;
        QTest::newRow("plant's answer with arguments") << "activePlant" << "getCPUType" << false;
        QTest::newRow("point model's field") << "theSensorModel" << "setField" << true;
        QTest::newRow("point model's row chosen") << "theSensorModel" << "select" << false;
        QTest::newRow("walk-test point chosen") << "wtModel" << "select" << true;
        QTest::newRow("role of a model base") << "theSensorModel" << "role" << false;
        QTest::newRow("Qt's answer") << "zdAreaModel" << "rowCount" << false;
        QTest::newRow("Qt's setter") << "zdAreaModel" << "setData" << true;
        QTest::newRow("application's command") << "theApp" << "doSearch" << true;
        QTest::newRow("application's answer") << "theApp" << "getWndWidth" << false;
        QTest::newRow("application's window") << "theApp" << "setWndWidth" << false;
    }

    void commandsFromTheDeclarations()
    {
        QFETCH(QString, published);
        QFETCH(QString, method);
        QFETCH(bool, command);
        const CommandNames &names = commandNames();
        const bool found = published == QLatin1String("theApp") ? names.application.contains(method)
                                                                 : names.writersOf.value(published).contains(method);
        QCOMPARE(found, command);
    }

    // The properties of the plant and of the models that hold it that an assignment writes: those
    // QML may write (a WRITE of their Q_PROPERTY), but QObject's own.
    void writablePropertiesFromTheMetaObjects_data()
    {
        QTest::addColumn<QString>("published");
        QTest::addColumn<QString>("property");
        QTest::addColumn<bool>("writer");

        QTest::newRow("plant's description") << "activePlant" << "description" << true;
        QTest::newRow("plant's property declared over two lines") << "activePlant" << "sirenInstantActivation" << true;
        QTest::newRow("plant's mark of a change") << "activePlant" << "dataModified" << true;
        QTest::newRow("plant's object name") << "activePlant" << "objectName" << false;
        QTest::newRow("plant tree's description, read only") << "elementTreeViewModel" << "plantDescription" << false;
    }

    void writablePropertiesFromTheMetaObjects()
    {
        QFETCH(QString, published);
        QFETCH(QString, property);
        QFETCH(bool, writer);
        QCOMPARE(commandNames().writableOf.value(published).contains(property), writer);
    }

    // Each method kModelOnly names is one of the models' methods not declared const.
    void modelOnlyMethodsExist()
    {
        QStringList missing = kModelOnly;
        for (const QString &found : commandNames().modelOnly)
            missing.removeAll(found);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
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

        QTest::newRow("choice box bound by currentIndex")
            << "pages/MainCPUBox.qml" << "    CComboBox {\n        model: [\"a\", \"b\"]\n        currentIndex: 1\n    }"
            << "pages/MainCPUBox.qml:3: a choice box bound by currentIndex, not valueIndex";
        QTest::newRow("labelled choice box bound by currentIndex")
            << "pages/PrinterBox.qml" << "    sourceComponent: ParameterComboBox { objectName: \"x\"; currentIndex: 1 }"
            << "pages/PrinterBox.qml:1: a choice box bound by currentIndex, not valueIndex";
        QTest::newRow("choice box bound by valueIndex")
            << "pages/MainCPUBox.qml" << "    CComboBox {\n        valueIndex: 1\n        onActivated: { const currentIndex = index }\n    }" << "";
        QTest::newRow("currentIndex of an object inside a choice box")
            << "controls/PointAlertCell.qml" << "    CComboBox {\n        ListView {\n            currentIndex: 1\n        }\n    }" << "";
        QTest::newRow("choice box bound by a Binding of its currentIndex")
            << "pages/MainCPUBox.qml"
            << "    Binding {\n        target: box\n        property: \"currentIndex\"\n        value: 1\n    }\n"
               "    CComboBox {\n        id: box\n        model: [\"a\", \"b\"]\n    }"
            << "pages/MainCPUBox.qml:3: a choice box bound by currentIndex, not valueIndex";
        QTest::newRow("Binding of a list view's currentIndex")
            << "pages/AnnunciatorsTreeView.qml"
            << "    ListView {\n        id: view\n    }\n    Binding { target: view; property: \"currentIndex\"; value: 1 }" << "";
        QTest::newRow("list box bound by currentIndex") << "pages/AnnunciatorsTreeView.qml" << "    ZDListBox { currentIndex: 2 }" << "";
        QTest::newRow("Qt's ComboBox in a page") << "pages/MainCPUBox.qml" << "    ComboBox { model: 2 }"
                                                  << "pages/MainCPUBox.qml:1: Qt's ComboBox outside the choice box (controls/CComboBox)";
        QTest::newRow("Qt's ComboBox by its module's name")
            << "controls/ParameterComboBox.qml" << "    Controls.ComboBox {\n    }"
            << "controls/ParameterComboBox.qml:1: Qt's ComboBox outside the choice box (controls/CComboBox)";
        QTest::newRow("Qt's ComboBox in the choice box") << "controls/CComboBox.qml" << "ComboBox {\n    id: root\n}" << "";
        QTest::newRow("the choice box's style") << "controls/ParameterComboBox.qml" << "    style: ComboBoxStyle {}" << "";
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

    // A command planted in a copy of a real file, at the end of its root object, read with the rest
    // of the tree: the lines of what was planted (0-based) that run a command past command().
    void commandPlantedInAFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("planted");
        QTest::addColumn<QList<int>>("expected");
        const QList<int> none;

        // Through a name bound to the application or the window.
        QTest::newRow("alias of theApp")
            << "controls/ZDSearchLink.qml"
            << "    function searchAgain(t, c, l, a) {\n        const app = theApp\n        return app.doSearch(t, c, l, a)\n    }"
            << QList<int>{2};
        QTest::newRow("alias of theApp set later")
            << "controls/ZDLoopPageLink.qml"
            << "    function check() {\n        let app\n        app = theApp\n        app.checkProgrammingErrors()\n    }"
            << QList<int>{3};
        QTest::newRow("alias of theApp in a property")
            << "controls/ZDLoopPageLink.qml"
            << "    readonly property QtObject app: theApp\n    function importAgain() { link.app.onImportBtnClicked() }"
            << QList<int>{1};
        QTest::newRow("alias of the window") << "main.qml"
                                             << "    function compileNow() {\n        const w = appWnd\n        w.compileBtnClicked()\n    }"
                                             << QList<int>{2};
        QTest::newRow("alias of theApp through command()")
            << "controls/ZDSearchLink.qml"
            << "    function searchAgain(t, c, l, a) {\n        const app = theApp\n        let found = false\n"
               "        ZDEdits.command(() => {\n            found = app.doSearch(t, c, l, a)\n        })\n        return found\n    }"
            << none;

        // The application's commands as its meta-object has them, and the writers of the models and
        // of the plant.
        QTest::newRow("page chosen") << "controls/ZDLoopPageLink.qml" << "    function showZones() { theApp.onGeneralAreasPageSelected() }"
                                     << QList<int>{0};
        QTest::newRow("CPU page chosen") << "main.qml" << "    onActiveChanged: theApp.onCpuPageSelected(0)" << QList<int>{0};
        QTest::newRow("brand changed") << "main.qml" << "    onAfterRendering: theApp.onCurrentBrandChanged(1)" << QList<int>{0};
        QTest::newRow("plant filled for a trial") << "controls/ZDLoopPageLink.qml" << "    function fill() { theApp.dbgTestMakeAll() }"
                                                  << QList<int>{0};
        QTest::newRow("formula check handed on") << "controls/ZDLoopPageLink.qml" << "    property var check: theApp.checkCBE"
                                                 << QList<int>{0};
        QTest::newRow("CPU page chosen through command()")
            << "main.qml" << "    Shortcut { sequence: \"F7\"; onActivated: appWnd.command(() => theApp.onCpuPageSelected(0)) }" << none;
        QTest::newRow("answers of the application")
            << "main.qml" << "    onActiveChanged: console.log(theApp.getWndWidth(), theApp.isDragValid(\"\"), theApp.getLastSearchTargetType())"
            << none;
        QTest::newRow("window's own slots") << "main.qml" << "    onActiveChanged: {\n        theApp.setWndWidth(width)\n        theApp.setEditPending(false)\n    }"
                                            << none;
        QTest::newRow("description written by a key")
            << "pages/PointsTreeView.qml" << "    Keys.onReturnPressed: root.sensorModelData.setSensorDescription(root.selectedIndexes(), \"\")"
            << QList<int>{0};
        QTest::newRow("password written by a shortcut")
            << "pages/PwdEditBox.qml" << "    Shortcut { sequence: \"Ctrl+0\"; onActivated: root.plant.setPassword(root.level, 0) }" << QList<int>{0};

        // Key handlers.
        QTest::newRow("Delete key") << "pages/ZDAreasDataPage.qml" << "    Keys.onDeletePressed: root.areaModel.reset(root.selectedRows())"
                                    << QList<int>{0};
        QTest::newRow("key running a function of the page")
            << "pages/ZDGroupsListPage.qml" << "    function clearRows() {\n        groupModel.resetGroups(selectedRows())\n    }\n    Keys.onDeletePressed: clearRows()"
            << QList<int>{3};
        QTest::newRow("key running a function of an object of the page")
            << "pages/LoopInfoPage.qml"
            << "    Item {\n        id: wiper\n        function wipe() { theSensorModel.resetSensor([]) }\n    }\n    Keys.onDeletePressed: wiper.wipe()"
            << QList<int>{4};
        QTest::newRow("key handler over several lines")
            << "pages/ZDAreasDataPage.qml"
            << "    Keys.onPressed: {\n        if (event.key === Qt.Key_Delete)\n            ZDEdits.command(() => {\n"
               "                root.areaModel.reset(root.selectedRows())\n            })\n        else if (event.key === Qt.Key_Insert)\n"
               "            root.areaModel.copy(root.indexForCopy, root.selectedRows())\n    }"
            << QList<int>{6};
        QTest::newRow("Delete key through command()")
            << "pages/ZDAreasDataPage.qml" << "    Keys.onDeletePressed: ZDEdits.command(() => root.areaModel.reset(root.selectedRows()))" << none;
        QTest::newRow("selection reset by a key") << "pages/PointsTreeView.qml" << "    Keys.onEscapePressed: selectionModel.reset()" << none;
        QTest::newRow("object of the page copying by a key")
            << "pages/ZDAreasDataPage.qml" << "    Item {\n        id: rows\n        function copy() { console.log(\"kept\") }\n    }\n    Keys.onPressed: rows.copy()"
            << none;

        // Connections.
        QTest::newRow("Connections to the model")
            << "pages/PointsTreeView.qml"
            << "    Connections {\n        target: root.sensorModelData\n        function onModelReset() {\n"
               "            root.sensorModelData.resetSensor(root.selectedIndexes())\n        }\n    }"
            << QList<int>{3};
        QTest::newRow("Connections to the plant")
            << "pages/PwdEditBox.qml"
            << "    Connections {\n        target: root.plant\n        function onPlantDataChanged() { root.plant.setPassword(root.level, 0) }\n    }"
            << QList<int>{2};
        QTest::newRow("Connections to a button's mouse area")
            << "pages/PwdEditBox.qml"
            << "    Connections {\n        target: okButton.btnMouseAreaID\n        function onDoubleClicked() { root.plant.setPassword(root.level, 0) }\n    }"
            << none;
        QTest::newRow("Connections to the application")
            << "controls/ZDLoopPageLink.qml"
            << "    property Connections planted: Connections {\n        target: theApp\n        function onNewPlant() { theSensorModel.resetSensor([]) }\n    }"
            << none;

        // Menus, actions and timers.
        QTest::newRow("menu entry of a page")
            << "pages/ZDAreasDataPage.qml"
            << "    Menu {\n        MenuItem {\n            text: \"Reset\"\n            onTriggered: root.areaModel.reset(root.selectedRows())\n        }\n    }"
            << QList<int>{3};
        QTest::newRow("row menu's entry")
            << "pages/ZDGroupsListPage.qml"
            << "    ZDRowMenu {\n        view: table\n        onRemoveTriggered: root.groupModel.resetGroups(root.selectedRows())\n    }"
            << QList<int>{2};
        QTest::newRow("row menu's entry through command()")
            << "pages/ZDGroupsListPage.qml"
            << "    ZDRowMenu {\n        view: table\n        onRemoveTriggered: ZDEdits.command(() => root.groupModel.resetGroups(root.selectedRows()))\n    }"
            << none;
        QTest::newRow("row menu opening on a press")
            << "pages/ZDGroupsListPage.qml" << "    ZDRowMenu {\n        view: table\n        onOpening: root.groupModel.resetGroups([])\n    }" << none;
        QTest::newRow("timer") << "pages/ZDAreasDataPage.qml" << "    Timer { interval: 10; onTriggered: root.areaModel.reset([]) }"
                               << QList<int>{0};

        // The mouse hovering, a property changed, the object made or going: no press before them.
        QTest::newRow("mouse entering")
            << "pages/PwdEditBox.qml"
            << "    MouseArea {\n        anchors.fill: parent\n        hoverEnabled: true\n        onEntered: root.plant.setPassword(root.level, 0)\n    }"
            << QList<int>{3};
        QTest::newRow("mouse moving without a press")
            << "pages/PwdEditBox.qml"
            << "    MouseArea {\n        hoverEnabled: true\n        onPositionChanged: {\n            if (!pressed)\n"
               "                root.plant.setPassword(root.level, 0)\n        }\n    }"
            << QList<int>{4};
        QTest::newRow("mouse pressing") << "pages/PwdEditBox.qml"
                                        << "    MouseArea { onPressed: root.plant.setPassword(root.level, 0) }" << none;
        QTest::newRow("shown") << "pages/PwdEditBox.qml" << "    onVisibleChanged: root.plant.setPassword(root.level, 0)"
                               << QList<int>{0};
        QTest::newRow("property changed") << "pages/PwdEditBox.qml" << "    onLevelChanged: root.plant.setPassword(root.level, 0)"
                                          << QList<int>{0};
        QTest::newRow("property changed, through a function of the page")
            << "pages/ZDGroupsListPage.qml"
            << "    function clearAll() {\n        groupModel.resetGroups([0])\n    }\n    onWidthChanged: clearAll()"
            << QList<int>{3};
        QTest::newRow("made") << "pages/ZDAreasDataPage.qml" << "    Component.onCompleted: root.areaModel.reset([])" << QList<int>{0};
        QTest::newRow("going") << "pages/ZDAreasDataPage.qml"
                               << "    Component.onDestruction: {\n        root.areaModel.setCorrelation([0], 1)\n    }"
                               << QList<int>{1};
        QTest::newRow("made, through command()")
            << "pages/ZDAreasDataPage.qml" << "    Component.onCompleted: ZDEdits.command(() => root.areaModel.reset([]))" << none;
        // An editor's store runs as its edit ends; its text changing is no end of an edit.
        QTest::newRow("description stored as its edit ends")
            << "pages/PlantDescriptionBox.qml" << "    ZDDescriptionField { onCommitted: root.plant.setDescription(text) }" << none;
        QTest::newRow("description stored on every change")
            << "pages/PlantDescriptionBox.qml" << "    ZDDescriptionField { onTextChanged: root.plant.setDescription(text) }"
            << QList<int>{0};

        // A writable property of the plant written: the writer it names runs, as a call would run it.
        QTest::newRow("plant's description written by a key")
            << "pages/PlantDescriptionBox.qml" << "    Keys.onReturnPressed: activePlant.description = field.text" << QList<int>{0};
        QTest::newRow("plant's relay written through a property holding the plant, by a timer")
            << "pages/PlantReleEditBox.qml" << "    Timer { interval: 10; onTriggered: root.plant.plantReleAll = 0 }" << QList<int>{0};
        QTest::newRow("plant's volume stepped as a property changes")
            << "pages/PlantReleEditBox.qml" << "    onWidthChanged: root.plant.sirenVolume++" << QList<int>{0};
        QTest::newRow("plant's volume added to by a key")
            << "pages/PlantReleEditBox.qml" << "    Keys.onUpPressed: root.plant.sirenVolume += 1" << QList<int>{0};
        QTest::newRow("plant's walk test written through a name bound to the plant, in a function a key runs")
            << "pages/PwdEditBox.qml"
            << "    function clearWalk() {\n        const p = activePlant\n        p.walkTest = 0\n    }\n    Keys.onDeletePressed: clearWalk()"
            << QList<int>{4};
        QTest::newRow("plant marked changed through a property bound to the plant, as the object is made")
            << "pages/WalkBox.qml" << "    readonly property QtObject held: activePlant\n    Component.onCompleted: held.dataModified = true"
            << QList<int>{1};
        QTest::newRow("plant's description written by a press")
            << "pages/PlantDescriptionBox.qml" << "    MouseArea { anchors.fill: parent; onClicked: activePlant.description = \"\" }" << none;
        QTest::newRow("plant's description written by a key through command()")
            << "pages/PlantDescriptionBox.qml" << "    Keys.onReturnPressed: ZDEdits.command(() => { activePlant.description = field.text })"
            << none;
        QTest::newRow("plant's description compared by a key")
            << "pages/PlantDescriptionBox.qml" << "    Keys.onReturnPressed: console.log(activePlant.description === field.text, activePlant.walkTest <= 1)"
            << none;
        QTest::newRow("property of the page written by a key")
            << "pages/PwdEditBox.qml" << "    Keys.onReturnPressed: root.level = 2" << none;
        QTest::newRow("property of an object of the page named as the plant's, written by a key")
            << "pages/PlantDescriptionBox.qml" << "    Keys.onReturnPressed: field.storedText = activePlant.description" << none;

        // A binding runs whenever what it reads changes, with no press before it.
        QTest::newRow("writer called by a binding")
            << "pages/PlantDescriptionBox.qml" << "    readonly property bool cleared: activePlant.setDescription(\"\")" << QList<int>{0};
        QTest::newRow("writer called by a binding of an object of the page")
            << "pages/PwdEditBox.qml" << "    Text {\n        text: root.plant.setPassword(root.level, 0) ? \"set\" : \"\"\n    }" << QList<int>{1};
        QTest::newRow("binding over several lines")
            << "pages/PwdEditBox.qml" << "    visible: {\n        root.plant.setPassword(root.level, 0)\n        return true\n    }" << QList<int>{1};
        QTest::newRow("function that writes, run by a binding")
            << "pages/ZDGroupsListPage.qml"
            << "    function clearRows() {\n        groupModel.resetGroups(selectedRows())\n        return 0\n    }\n    readonly property int cleared: clearRows()"
            << QList<int>{4};
        QTest::newRow("signal of ours sent by a binding, whose handler writes")
            << "pages/PlantDescriptionBox.qml"
            << "    signal emptied()\n    readonly property bool empty: field.text === \"\" && (emptied() || true)\n    onEmptied: root.plant.setDescription(\"\")"
            << QList<int>{2};
        QTest::newRow("plant's property written by a binding")
            << "pages/PlantDescriptionBox.qml" << "    width: (activePlant.walkTest = 0) + 420" << QList<int>{0};
        QTest::newRow("binding reading the plant")
            << "pages/PlantDescriptionBox.qml" << "    readonly property bool changed: activePlant.isModified() && activePlant.description !== \"\"" << none;
        QTest::newRow("object given as a binding's value, its writer run by a press")
            << "pages/PlantDescriptionBox.qml" << "    property Item wiper: MouseArea {\n        onClicked: activePlant.setDescription(\"\")\n    }" << none;
        QTest::newRow("regular expression given as a binding's value")
            << "pages/PlantDescriptionBox.qml" << "    property var allowed: /[(:;'\\[]*/\n    onWidthChanged: console.log(allowed)" << none;

        // Writers whose names say no change: what the models and the plant declare other than
        // const, whatever its name.
        QTest::newRow("network board turned off by a key")
            << "pages/MainCPUBox.qml" << "    Keys.onDeletePressed: root.plant.disableSIB(root.cpuIndex)" << QList<int>{0};
        QTest::newRow("plant marked changed by a shortcut")
            << "pages/PlantDescriptionBox.qml" << "    Shortcut { sequence: \"Ctrl+M\"; onActivated: activePlant.modifyPlantData(true) }"
            << QList<int>{0};
        QTest::newRow("walk-test point chosen by a key")
            << "pages/WalkBox.qml" << "    Keys.onReturnPressed: wtModel.select(wtModel.getFirstIndex())" << QList<int>{0};
        QTest::newRow("point's row chosen by a key")
            << "pages/PointsTreeView.qml" << "    Keys.onReturnPressed: theSensorModel.select(0)" << none;
        QTest::newRow("const readers by a key")
            << "pages/MainCPUBox.qml"
            << "    Keys.onReturnPressed: console.log(activePlant.isModified(), activePlant.getCPUType(0), theSensorModel.role(\"led\"))"
            << none;

        // The loop page's tab.
        QTest::newRow("tab switched by a key") << "pages/LoopInfoPage.qml" << "    Keys.onTabPressed: root.showTab(1)" << QList<int>{0};
        QTest::newRow("tab written by a shortcut")
            << "pages/LoopInfoPage.qml" << "    Shortcut { sequence: \"Ctrl+2\"; onActivated: tabs.remoteTab = 1 }" << QList<int>{0};
        QTest::newRow("tab switched by a click") << "pages/LoopInfoPage.qml" << "    MouseArea { onClicked: showTab(0) }" << QList<int>{0};
        QTest::newRow("tab switched through command()")
            << "pages/LoopInfoPage.qml" << "    Keys.onTabPressed: ZDEdits.command(() => root.showTab(1))" << none;
        QTest::newRow("tab following a property") << "pages/LoopInfoPage.qml" << "    onLocalLoopIndexChanged: tabs.remoteTab = 0" << none;
        QTest::newRow("tab following a search") << "pages/LoopInfoPage.qml" << "    ZDLoopPageLink { onSelectModule: root.showTab(1) }"
                                                << none;
        QTest::newRow("tab read") << "pages/LoopInfoPage.qml" << "    Keys.onTabPressed: console.log(tabs.remoteTab === 1)" << none;

        // command() written over several lines, and what is not command().
        QTest::newRow("window's command() over several lines")
            << "main.qml"
            << "    Shortcut {\n        sequence: \"F9\"\n        onActivated: command(function() {\n            theApp.onFileNewMenu()\n        })\n    }"
            << none;
        QTest::newRow("call after command()")
            << "controls/ZDSearchLink.qml"
            << "    function searchTwice(t, c, l, a) {\n        ZDEdits.command(() => {\n            theApp.doSearch(t, c, l, a)\n        })\n"
               "        return theApp.doSearch(t, c, l, a)\n    }"
            << QList<int>{4};
        QTest::newRow("command() of another object")
            << "controls/ZDSearchLink.qml" << "    function again(t, c, l, a) { return other.command(() => theApp.doSearch(t, c, l, a)) }"
            << QList<int>{0};
        QTest::newRow("command() of a control's own")
            << "controls/ZDSearchLink.qml"
            << "    function command(run) { run() }\n    function again(t, c, l, a) { command(() => theApp.doSearch(t, c, l, a)) }"
            << QList<int>{1};
    }

    // A control of ours that sends `flipped`, made in another file whose handler of it writes the
    // plant: the lines (0-based) of that file that run it past command(), by how the control sends it.
    void signalOfOursFollowsItsSending_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QList<int>>("expected");
        const QString press = QStringLiteral("    MouseArea { anchors.fill: parent; onClicked: root.flipped() }\n");

        QTest::newRow("by a press") << press << QList<int>{};
        QTest::newRow("by a press and a key") << press + "    Keys.onSpacePressed: flipped()\n" << QList<int>{3};
        QTest::newRow("by a press and a key through command()")
            << press + "    Keys.onSpacePressed: ZDEdits.command(() => flipped())\n" << QList<int>{};
        QTest::newRow("by a function a press and a key run")
            << "    function flip() { flipped() }\n    MouseArea { anchors.fill: parent; onClicked: root.flip() }\n"
               "    Keys.onSpacePressed: flip()\n"
            << QList<int>{3};
        QTest::newRow("by a function handed to command() by a key")
            << "    function flip() { flipped() }\n    MouseArea { anchors.fill: parent; onClicked: root.flip() }\n"
               "    Keys.onSpacePressed: ZDEdits.command(flip)\n"
            << QList<int>{};
        QTest::newRow("as its size changes") << press + "    onWidthChanged: flipped()\n" << QList<int>{3};
        QTest::newRow("from its store too")
            << "    function take() {\n        flipped()\n        return \"\"\n    }\n    onWidthChanged: flipped()\n" << QList<int>{};
    }

    void signalOfOursFollowsItsSending()
    {
        QFETCH(QString, control);
        QFETCH(QList<int>, expected);
        const QMap<QString, QString> files = {
            {QStringLiteral("controls/ZDFlag.qml"), "Item {\n    id: root\n    signal flipped()\n" + control + "}\n"},
            {QStringLiteral("pages/FlagUser.qml"),
             QStringLiteral("Item {\n    id: root\n    ZDFlag {\n        onFlipped: activePlant.setPassword(0, 0)\n    }\n}\n")},
        };
        QCOMPARE(pastCommandLines(files).value(QStringLiteral("pages/FlagUser.qml")), expected);
    }

    void commandPlantedInAFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, planted);
        QFETCH(QList<int>, expected);
        static const QHash<QString, QList<int>> before = pastCommandLines(sourceTree());
        comparePlanted(path, planted, expected, pastCommandLines, before);
    }

    // An editor planted in a copy of a real file, at the end of its root object, read with the rest
    // of the tree: the lines of what was planted (0-based) where an editor of the plant without the
    // edit core begins.
    void editorPlantedInAFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("planted");
        QTest::addColumn<QList<int>>("expected");
        const QList<int> none;

        QTest::newRow("text field storing as its edit ends, through command()")
            << "pages/PlantDescriptionBox.qml" << "    CTextField {\n        onEditingFinished: ZDEdits.command(() => root.store(text))\n    }"
            << QList<int>{0};
        QTest::newRow("text input storing on every change")
            << "pages/PlantDescriptionBox.qml" << "    TextInput { onTextChanged: ZDEdits.command(() => activePlant.setDescription(text)) }"
            << QList<int>{0};
        QTest::newRow("text input storing as the keys leave, by a property written")
            << "pages/PlantDescriptionBox.qml"
            << "    Item {\n        TextInput {\n            onActiveFocusChanged: ZDEdits.command(() => { activePlant.description = text })\n        }\n    }"
            << QList<int>{1};
        QTest::newRow("spin box storing its value")
            << "pages/ZDAreasDataPage.qml" << "    SpinBox { onValueChanged: ZDEdits.command(() => root.areaModel.setCorrelation([0], value)) }"
            << QList<int>{0};
        QTest::newRow("editable combo box storing its text")
            << "pages/PlantDescriptionBox.qml"
            << "    CComboBox {\n        model: []\n        editable: true\n        onEditTextChanged: ZDEdits.command(() => activePlant.setDescription(editText))\n    }"
            << QList<int>{0};
        QTest::newRow("editor joining the edit protocol by hand")
            << "pages/PlantDescriptionBox.qml"
            << "    Item {\n        id: keypad\n        property bool typed: false\n        property var editRows: null\n"
               "        function take() {\n            root.store(\"\")\n            return \"\"\n        }\n"
               "        onTypedChanged: ZDEdits.track(keypad, typed)\n    }"
            << QList<int>{0};
        QTest::newRow("text field in an editor on the core")
            << "pages/PlantDescriptionBox.qml"
            << "    Item {\n        CTextField { onEditingFinished: ZDEdits.command(() => root.store(text)) }\n        ZDEditor { differs: false }\n    }"
            << none;
        QTest::newRow("description field, on the core of its type")
            << "pages/PlantDescriptionBox.qml" << "    ZDDescriptionField { onCommitted: root.store(text) }" << none;
        QTest::newRow("text stored by Return alone, an OK of its own")
            << "pages/PlantDescriptionBox.qml" << "    CTextField { onAccepted: ZDEdits.command(() => root.store(text)) }" << none;
        QTest::newRow("text field whose text reaches no writer")
            << "pages/PlantDescriptionBox.qml" << "    CTextField { onEditingFinished: console.log(text, activePlant.description) }" << none;
        QTest::newRow("combo box that takes no typed text")
            << "pages/PlantDescriptionBox.qml"
            << "    CComboBox {\n        editable: false\n        onActivated: ZDEdits.command(() => activePlant.setDescription(currentText))\n    }"
            << none;
    }

    void editorPlantedInAFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, planted);
        QFETCH(QList<int>, expected);
        static const QHash<QString, QList<int>> before = editorsOffTheCore(sourceTree());
        comparePlanted(path, planted, expected, editorsOffTheCore, before);
    }

    // A control of ours holding a text field whose edit ends by sending `noted`, made in another
    // file whose handler of it writes the plant (itself, or through a function of the file) or not:
    // the lines (0-based) of the control where an editor of the plant without the core begins.
    void editorFollowsItsSignals_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QList<int>>("expected");
        const QString field = QStringLiteral("    TextField { onEditingFinished: root.noted(text) }\n");

        QTest::newRow("the user stores the text") << field << "activePlant.setDescription(text)" << QList<int>{3};
        QTest::newRow("the user stores it through a function of its own")
            << field << "root.keep(text)" << QList<int>{3};
        QTest::newRow("the user only shows the text") << field << "console.log(text)" << QList<int>{};
        QTest::newRow("the control on the core")
            << field + "    ZDEditor { input: root; differs: false }\n" << "activePlant.setDescription(text)" << QList<int>{};
    }

    void editorFollowsItsSignals()
    {
        QFETCH(QString, control);
        QFETCH(QString, handler);
        QFETCH(QList<int>, expected);
        const QMap<QString, QString> files = {
            {QStringLiteral("controls/ZDNote.qml"), "Item {\n    id: root\n    signal noted(string text)\n" + control + "}\n"},
            {QStringLiteral("pages/NoteUser.qml"),
             "Item {\n    id: root\n    function keep(t) { activePlant.description = t }\n    ZDNote { onNoted: " + handler + " }\n}\n"},
        };
        QCOMPARE(editorsOffTheCore(files).value(QStringLiteral("controls/ZDNote.qml")), expected);
    }

private:
    static const QMap<QString, QString> &sourceTree()
    {
        static const QMap<QString, QString> tree = readTree(QDir(QStringLiteral(TESSIVO_QML_SOURCE_DIR)));
        return tree;
    }

    // `planted` put at the end of the root object of a copy of the real file `path`, read with the
    // rest of the tree: what `find` reports in the lines planted (0-based) is `expected`, and
    // elsewhere what it reported before.
    static void comparePlanted(const QString &path, const QString &planted, const QList<int> &expected,
                               QHash<QString, QList<int>> (*find)(const QMap<QString, QString> &),
                               const QHash<QString, QList<int>> &before)
    {
        const QMap<QString, QString> &tree = sourceTree();
        QVERIFY2(tree.contains(path), qPrintable(path));
        const QString text = tree.value(path);
        const int end = int(text.lastIndexOf(QLatin1Char('}')));
        QVERIFY(end > 0);
        const int lineStart = int(text.lastIndexOf(QLatin1Char('\n'), end)) + 1;
        const int first = int(text.leftRef(lineStart).count(QLatin1Char('\n')));
        const int count = int(planted.count(QLatin1Char('\n'))) + 1;
        QMap<QString, QString> copy = tree;
        copy.insert(path, text.left(lineStart) + planted + QLatin1Char('\n') + text.mid(lineStart));

        QHash<QString, QList<int>> after = find(copy);
        // The lines of the file outside what was planted, as they were before.
        QList<int> inPlanted;
        QList<int> outside;
        for (const int line : after.take(path)) {
            if (line < first)
                outside << line;
            else if (line < first + count)
                inPlanted << line - first;
            else
                outside << line - count;
        }
        QCOMPARE(inPlanted, expected);
        QCOMPARE(outside, before.value(path));
        QHash<QString, QList<int>> others = before;
        others.remove(path);
        QCOMPARE(after, others);
    }
};

QTEST_MAIN(TestQmlRules)
#include "tst_qml_rules.moc"
