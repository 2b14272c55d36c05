// The real window of a program under test, driven as the user drives it: the objects it publishes,
// its shown items, clicks where an item stands, and the bytes of the files it writes.
#pragma once

#include <QFile>
#include <QGuiApplication>
#include <QModelIndex>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

#include "cpudevice.h"
#include "plant.h"
#include "quickitems.h"
#include "configuration.h"
#include "scriptedprompt.h"
#include "zdplantmodel.h"
#include "zdqkapp.h"

namespace testutil {

inline ZDQkApp *app()
{
    return ZDQkApp::instance();
}

inline QQuickWindow *window()
{
    return app()->rootWindow();
}

// An object the program publishes to QML under that name; null when there is none yet.
inline QObject *published(const char *name)
{
    return app()->engine()->rootContext()->contextProperty(QLatin1String(name)).value<QObject *>();
}

// The file's bytes; empty when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The shown item of that name in the window or within `scope` (a hidden page may hold another):
// the first in tree order. Whatever lies in a hidden item is hidden too, so the search leaves it.
inline QQuickItem *shownItem(const QString &name, QQuickItem *scope = nullptr)
{
    QQuickItem *from = scope ? scope : window()->contentItem();
    if (!from || !from->isVisible())
        return nullptr;
    if (from->objectName() == name)
        return from;
    for (QQuickItem *child : from->childItems())
        if (QQuickItem *found = shownItem(name, child))
            return found;
    return nullptr;
}

// The page that scrolls as a whole moved, as its scroll bar would, to show the item.
inline void scrollIntoView(QQuickItem *item)
{
    QQuickItem *flick = item->parentItem();
    while (flick && !flick->inherits("QQuickFlickable"))
        flick = flick->parentItem();
    if (!flick)
        return;
    const qreal shown = flick->height();
    const qreal y = item->mapToItem(flick, QPointF(0, 0)).y() + flick->property("contentY").toReal();
    const qreal most = qMax(0.0, flick->property("contentHeight").toReal() - shown);
    flick->setProperty("contentY", qBound(0.0, y - (shown - item->height()) / 2, most));
}

// A frame drawn: the layouts pending before it are done, so items stand where a click finds them.
inline void nextFrame(QQuickWindow *in = nullptr)
{
    QQuickWindow *w = in ? in : window();
    QSignalSpy frames(w, &QQuickWindow::frameSwapped);
    w->update();
    frames.wait(2000);
}

// A click at the item's middle, or at x from its left edge, in the window that shows it.
inline void clickOn(QQuickItem *item, qreal x = -1)
{
    nextFrame(item->window());
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier,
                      item->mapToScene(QPointF(x < 0 ? item->width() / 2 : x, item->height() / 2)).toPoint());
}

// The plant tree's view (the tree shown) and the item that lays it out, which knows its rows.
inline QQuickItem *plantTreeView()
{
    return findItem(window()->contentItem(), QStringLiteral("plantTree"));
}

inline QQuickItem *plantElementsView()
{
    return findItem(window()->contentItem(), QStringLiteral("plantElementsView"));
}

// The tree view's row of a node; -1 while its branch is closed or the node is not in the tree.
inline int plantTreeRow(const QModelIndex &node)
{
    QQuickItem *view = plantElementsView();
    QVariant row;
    if (!view || !node.isValid()
        || !QMetaObject::invokeMethod(view, "rowOf", Q_RETURN_ARG(QVariant, row), Q_ARG(QVariant, QVariant::fromValue(node))))
        return -1;
    return row.toInt();
}

// The tree view's row item of a node; null while the node is not shown.
inline QQuickItem *plantTreeRowItem(const QModelIndex &node)
{
    QQuickItem *tree = plantTreeView();
    auto *list = tree ? tree->property("__listView").value<QQuickItem *>() : nullptr;
    const int row = plantTreeRow(node);
    QQuickItem *rowItem = nullptr;
    if (list && row >= 0)
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, rowItem), Q_ARG(int, row));
    return rowItem;
}

// The branches above the node opened in the tree view, the topmost first.
inline void expandPlantTreeTo(const QModelIndex &node)
{
    QQuickItem *tree = plantTreeView();
    QList<QModelIndex> path;
    for (QModelIndex at = node.parent(); at.isValid(); at = at.parent())
        path.prepend(at);
    for (const QModelIndex &at : path)
        QMetaObject::invokeMethod(tree, "expand", Q_ARG(QVariant, QVariant::fromValue(at)));
}

// A click on the plant tree's row of that node, in the middle of the tree's width, as the user
// clicks it; false when the node is not shown.
inline bool clickPlantTreeNode(const QModelIndex &node)
{
    QQuickItem *tree = plantTreeView();
    QQuickItem *rowItem = plantTreeRowItem(node);
    if (!tree || !rowItem)
        return false;
    nextFrame();
    const QPointF middle = rowItem->mapToScene(QPointF(0, rowItem->height() / 2));
    const qreal x = tree->mapToScene(QPointF(tree->width() / 2, 0)).x();
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, QPointF(x, middle.y()).toPoint());
    return true;
}

// The window made active, so that its shortcuts answer; whether it is within the wait.
inline bool activate(QWindow *w)
{
    w->requestActivate();
    return QTest::qWaitForWindowActive(w);
}

// The plant tree's model.
inline ZDPlantModel *plantModel()
{
    return qobject_cast<ZDPlantModel *>(published("elementTreeViewModel"));
}

// The node of the plant tree clicked as the user clicks it, the branches above it opened first;
// false when it is not shown.
inline bool clickTreeNode(const TreeItem *node)
{
    ZDPlantModel *model = plantModel();
    if (!model || !node || !shownItem(QStringLiteral("plantTree")))
        return false;
    const QModelIndex index = model->indexFromItem(node);
    expandPlantTreeTo(index);
    nextFrame();
    return clickPlantTreeNode(index);
}

// The first child of that type (ZDModelItem::type()) of a node of the plant tree; null when it has
// none.
inline const TreeItem *childOfType(const TreeItem *parent, int type)
{
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (static_cast<const ZDModelItem *>(parent->child(i))->type() == type)
            return parent->child(i);
    return nullptr;
}

// The search window (Ctrl+F), while it is open.
inline QQuickWindow *searchWindow()
{
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (w != window() && w->isVisible() && w->title() == qtTrId("SearchDlg"))
            return qobject_cast<QQuickWindow *>(w);
    return nullptr;
}

// Digits typed over the text of a field of that name in another window (the search window), after
// a click into it; whether the field shows them.
inline bool typeInto(QQuickWindow *in, const QString &name, const QString &digits)
{
    QQuickItem *field = findItem(in->contentItem(), name);
    if (!field || !field->isVisible())
        return false;
    clickOn(field, 12);
    if (!field->hasActiveFocus())
        field->forceActiveFocus(Qt::MouseFocusReason);
    QTest::keyClick(in, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : digits)
        QTest::keyClick(in, c.toLatin1());
    return field->property("text").toString() == digits;
}

// The plant a plant file holds; false when it cannot be read.
inline bool readPlantFile(const QString &path, Plant &plant)
{
    return plant.loadFromFile(path) == APP_ERR_NONE && plant.copyFrom() == APP_ERR_NONE;
}

// Another window (a message box, another program) shown and made active: it takes the keys from
// the window while `meanwhile` runs, and gives them back as it closes.
inline void keysTakenByAnotherWindow(const std::function<void()> &meanwhile)
{
    QWindow other;
    other.resize(240, 120);
    other.show();
    activate(&other);
    meanwhile();
    other.close();
    activate(window());
}

// A prompt that takes the keys from the window while it asks, as the program's message box does,
// and gives them back once it has its answer.
class BoxPrompt : public ScriptedPrompt
{
public:
    using ScriptedPrompt::ScriptedPrompt;

    int ask(const PromptRequest &request) override
    {
        int answer = PromptClosed;
        keysTakenByAnotherWindow([&] { answer = ScriptedPrompt::ask(request); });
        return answer;
    }
};

// Qt.quit() of the window counted instead of ending the program's loop, so that a case may quit and
// the next one go on.
inline std::unique_ptr<QSignalSpy> countQuits()
{
    QObject::disconnect(app()->engine(), &QQmlEngine::quit, app(), nullptr);
    return std::make_unique<QSignalSpy>(app()->engine(), &QQmlEngine::quit);
}

// The window ready for cases that drive it: the panel preset applied, a quit counted rather than
// ending the program, the window at that size and active; whether all of it took.
inline bool readyWindow(int preset, int width = 1400, int height = 1000)
{
    if (!window() || !Configuration::instance()->setConfig(preset, true))
        return false;
    countQuits();
    window()->resize(width, height);
    return activate(window());
}

// The plant file opened as the user opens it (a plant held before dropped unasked); whether the
// window holds it and shows its plant tree.
inline bool openPlantFile(const QString &path)
{
    ScriptedPrompt discard({PromptRequest::Discard});
    app()->openFile(path);
    return app()->plantFileName() == path && QTest::qWaitFor([] { return shownItem(QStringLiteral("plantTree")) != nullptr; });
}

// CPU 1 of the plant enabled with a loop board and the description "Main"; null when it has no loop.
inline CPUDevice *mainCpuWithLoop(Plant &plant)
{
    CPUDevice *cpu = plant.cpuSystem.cpu(0);
    if (!cpu)
        return nullptr;
    cpu->setEnabled(true);
    if (!cpu->loop(0))
        cpu->setLibCount(1);
    cpu->setDescription(QStringLiteral("Main"));
    return cpu->loop(0) ? cpu : nullptr;
}

} // namespace testutil
