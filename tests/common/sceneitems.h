// The items of the real window as the walks over its pages find them: which items are shown and in
// sight, which of them take a press at a spot (in the order the window offers it), the table row an
// item stands in, a short name of an item, a list's row brought into sight, and the menus (their
// entries clicked) and other windows shown, closed as the user closes them.
#pragma once

#include <QGuiApplication>
#include <QPointF>
#include <QPointer>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>

#include "menubar.h"
#include "programwindow.h"

namespace testutil {

// The QML type of an object without the engine's suffix ("ZDCheckBox", "QQuickMouseArea").
inline QString typeStem(const QObject *object)
{
    QString name = QString::fromLatin1(object->metaObject()->className());
    const int cut = name.indexOf(QLatin1String("_QML"));
    if (cut >= 0)
        name.truncate(cut);
    return name;
}

inline bool within(const QQuickItem *item, const QQuickItem *ancestor)
{
    for (const QQuickItem *i = item; i; i = i->parentItem())
        if (i == ancestor)
            return true;
    return false;
}

// The object names from `root` (excluded) down to the item, joined by '/'.
inline QString namePath(const QQuickItem *item, const QQuickItem *root)
{
    QStringList names;
    for (const QQuickItem *i = item; i && i != root; i = i->parentItem())
        if (!i->objectName().isEmpty())
            names.prepend(i->objectName());
    return names.join(QLatin1Char('/'));
}

// The item is shown: visible, with a size, and its middle inside every item that clips it and
// inside the window.
inline bool inSight(const QQuickItem *item)
{
    if (!item || !item->isVisible() || item->width() < 2 || item->height() < 2 || !item->window())
        return false;
    const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QSizeF size = item->window()->size();
    if (middle.x() < 0 || middle.y() < 0 || middle.x() >= size.width() || middle.y() >= size.height())
        return false;
    for (const QQuickItem *i = item->parentItem(); i; i = i->parentItem())
        if (i->clip() && !i->contains(i->mapFromScene(middle)))
            return false;
    return true;
}

// Every shown item at or below `from`, in tree order.
inline void shownItems(QQuickItem *from, QList<QQuickItem *> &out)
{
    if (!from || !from->isVisible())
        return;
    out << from;
    for (QQuickItem *child : from->childItems())
        shownItems(child, out);
}

inline QList<QQuickItem *> shownItems(QQuickItem *from)
{
    QList<QQuickItem *> out;
    shownItems(from, out);
    return out;
}

// The window's guard of an open edit, over every item.
inline bool isEditGuard(const QQuickItem *item)
{
    return item->objectName() == QLatin1String("editGuard");
}

// The items that take a press of `button` at the scene point, in the order the window offers it to
// them: children before their parent, the later painted first; a clipping item takes in only what
// lies inside it. The guard, which sees every press first and lets it on to these, is left out.
inline void pressTakers(QQuickItem *item, const QPointF &at, Qt::MouseButton button, QList<QQuickItem *> &out)
{
    if (!item->isVisible() || isEditGuard(item))
        return;
    const QPointF local = item->mapFromScene(at);
    if (item->clip() && !item->contains(local))
        return;
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
    for (int i = children.size() - 1; i >= 0; --i)
        pressTakers(children.at(i), at, button, out);
    // A text takes a press only on a link it shows; no page shows one. A mouse area's own `enabled`
    // (which hides the item's) off lets the press on.
    if (item->isEnabled() && item->property("enabled").toBool() && (item->acceptedMouseButtons() & button) && item->contains(local)
        && !item->inherits("QQuickText"))
        out << item;
}

inline QList<QQuickItem *> pressTakersAt(QQuickWindow *in, const QPointF &at, Qt::MouseButton button)
{
    QList<QQuickItem *> out;
    pressTakers(in->contentItem(), at, button, out);
    return out;
}

// A scroll bar (the pages' own or a view's) moves the view alone.
inline bool inScrollBar(const QQuickItem *item)
{
    for (const QQuickItem *i = item; i; i = i->parentItem())
        if (typeStem(i).startsWith(QLatin1String("ScrollBar")) || i->objectName().contains(QLatin1String("ScrollBar")))
            return true;
    return false;
}

// The item that keeps a press among the takers at a point (pressTakersAt), as the window's guard
// of an edit sees it: past the areas laid over a table that let a left press pass on to what lies
// below (`passesLeftPress`, the table's mouse area over its cells and scroll bars); null when none.
inline QQuickItem *pressKeeper(const QList<QQuickItem *> &takers, Qt::MouseButton button)
{
    for (QQuickItem *item : takers)
        if (button != Qt::LeftButton || !item->property("passesLeftPress").toBool())
            return item;
    return nullptr;
}

// The window point of the middle of a scroll bar's handle: a view's (Controls) from its style, a
// page's thin one from its mouse area.
inline QPointF scrollBarHandleMiddle(QQuickItem *bar)
{
    if (QObject *panel = bar->property("__panel").value<QObject *>()) {
        QVariant rect;
        QMetaObject::invokeMethod(panel, "subControlRect", Q_RETURN_ARG(QVariant, rect), Q_ARG(QVariant, QStringLiteral("handle")));
        return bar->mapToScene(rect.toRectF().center());
    }
    for (QQuickItem *child : bar->childItems())
        if (child->inherits("QQuickMouseArea"))
            return child->mapToScene(QPointF(child->width() / 2, child->height() / 2));
    return bar->mapToScene(QPointF(bar->width() / 2, bar->height() / 2));
}

// A Controls 1 table or tree: it has a list view of rows.
inline QQuickItem *listViewOf(const QQuickItem *view)
{
    return view ? view->property("__listView").value<QQuickItem *>() : nullptr;
}

// The table or tree whose rows hold the item, and the row; null when none does.
inline QQuickItem *rowViewOf(const QQuickItem *item, int *row)
{
    for (const QQuickItem *i = item; i && i->parentItem(); i = i->parentItem()) {
        const QQuickItem *container = i->parentItem();
        QQuickItem *list = container->parentItem();
        if (!list || list->property("contentItem").value<QQuickItem *>() != container || !list->inherits("QQuickListView"))
            continue;
        for (QQuickItem *v = list->parentItem(); v; v = v->parentItem()) {
            if (listViewOf(v) == list) {
                const QPointF p = i->mapToItem(container, QPointF(i->width() / 2, i->height() / 2));
                int index = -1;
                QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, p.x()), Q_ARG(qreal, p.y()));
                if (row)
                    *row = index;
                return v;
            }
        }
    }
    return nullptr;
}

// The spot of a row's first column: a press there selects the row as a press on the row does;
// false when the row is not in sight.
inline bool rowSpot(QQuickItem *view, int row, QPointF *at)
{
    QQuickItem *list = listViewOf(view);
    if (!list)
        return false;
    QQuickItem *rowItem = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, rowItem), Q_ARG(int, row));
    if (!rowItem)
        return false;
    QVariant column;
    QMetaObject::invokeMethod(view, "getColumn", Q_RETURN_ARG(QVariant, column), Q_ARG(QVariant, 0));
    QObject *first = column.value<QObject *>();
    const qreal width = first ? first->property("width").toReal() : 40;
    *at = rowItem->mapToScene(QPointF(qMax(8.0, width / 2), rowItem->height() / 2));
    return view->contains(view->mapFromScene(*at)) && rowItem->isVisible();
}

// A short name of one item: its type and object name, and the nearest two named or QML-typed items
// it lies in; `rowNumbered` drops the row numbers of the names.
inline QString itemToken(const QQuickItem *item, bool rowNumbered)
{
    const auto named = [rowNumbered](const QQuickItem *i) {
        QString name = i->objectName();
        if (rowNumbered)
            name.remove(QRegularExpression(QStringLiteral("_?\\d+$")));
        return name;
    };
    QString token = typeStem(item);
    if (!item->objectName().isEmpty())
        token += QLatin1Char('#') + named(item);
    int context = 0;
    for (const QQuickItem *i = item->parentItem(); i && context < 2; i = i->parentItem()) {
        const bool qmlType = QString::fromLatin1(i->metaObject()->className()).contains(QLatin1String("_QML"));
        if (!i->objectName().isEmpty() || qmlType) {
            token += QLatin1Char('<') + typeStem(i) + (i->objectName().isEmpty() ? QString() : QLatin1Char('#') + named(i));
            ++context;
        }
    }
    return token;
}

// A Controls 1 menu shown (a row menu, a combo box's list, a menu of the bar); null for none.
inline QObject *shownMenuOf(QQuickItem *item)
{
    if (!item->isVisible())
        return nullptr;
    for (QObject *held : item->children())
        if (held->inherits("QQuickMenu1") && held->property("__popupVisible").toBool())
            return held;
    for (QQuickItem *child : item->childItems())
        if (QObject *menu = shownMenuOf(child))
            return menu;
    return nullptr;
}

inline QObject *shownMenu(QQuickWindow *in)
{
    for (QObject *m : in->findChildren<QObject *>())
        if (m->inherits("QQuickMenu1") && m->property("__popupVisible").toBool())
            return m;
    return shownMenuOf(in->contentItem());
}

// The menu a text field opens on its own text (cut, copy, paste): the framework's, not a row menu.
inline bool isEditMenu(const QObject *menu)
{
    for (const QObject *o = menu; o; o = o->parent())
        if (typeStem(o).startsWith(QLatin1String("EditMenu")))
            return true;
    return false;
}

// The entries of a menu that are shown and enabled, in the menu's order.
inline QList<QObject *> usableEntries(QObject *menu)
{
    QList<QObject *> out;
    const QQmlListReference entries(menu, "items");
    for (int i = 0; i < entries.count(); ++i)
        if (entries.at(i)->property("visible").toBool() && entries.at(i)->property("enabled").toBool())
            out << entries.at(i);
    return out;
}

// The text of a menu entry, without its mnemonic's '&'.
inline QString entryText(const QObject *entry)
{
    return entry->property("text").toString().remove(QLatin1Char('&'));
}

// The texts of the entries a menu offers (shown, enabled, with a text), in the menu's order.
inline QStringList entryTexts(QObject *menu)
{
    QStringList out;
    for (QObject *entry : usableEntries(menu))
        if (!entryText(entry).isEmpty())
            out << entryText(entry);
    return out;
}

// A click on the entry's item in the window the menu shows it in; false when it shows nowhere.
inline bool clickMenuEntry(QObject *entry)
{
    QQuickItem *visual = entry ? entry->property("__visualItem").value<QQuickItem *>() : nullptr;
    auto *shownIn = visual ? qobject_cast<QQuickWindow *>(visual->window()) : nullptr;
    if (!shownIn)
        return false;
    nextFrame(shownIn);
    QTest::mouseClick(shownIn, Qt::LeftButton, Qt::NoModifier,
                      visual->mapToScene(QPointF(visual->width() / 2, visual->height() / 2)).toPoint());
    return true;
}

// The row of a list view (a table's, a list box's) scrolled into sight as its scroll bar would show
// it; null when it is not in sight even so.
inline QQuickItem *listRowInSight(QQuickItem *list, int row)
{
    if (!list || row < 0)
        return nullptr;
    // ListView.Contain
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 4));
    if (auto *in = qobject_cast<QQuickWindow *>(list->window()))
        nextFrame(in);
    QQuickItem *rowItem = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, rowItem), Q_ARG(int, row));
    return rowItem && inSight(rowItem) ? rowItem : nullptr;
}

// The windows besides `main` that are shown: a menu, the search window.
inline QList<QWindow *> otherWindows(QWindow *main)
{
    QList<QWindow *> out;
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (w != main && w->isVisible())
            out << w;
    return out;
}

// The windows besides `main` closed with Escape, as the user closes them, and closed outright when
// they stay; the menu shown closed first (it deletes the window it shows in as it closes).
inline void closeOtherWindows(QQuickWindow *main)
{
    if (QObject *menu = shownMenu(main))
        closeMenu(menu, main);
    for (QWindow *w : otherWindows(main)) {
        QPointer<QWindow> shown(w);
        QTest::keyPress(w, Qt::Key_Escape);
        if (shown)
            QTest::keyRelease(shown, Qt::Key_Escape);
        if (shown && shown->isVisible())
            shown->close();
    }
    QCoreApplication::processEvents();
}

// What a case leaves undone: other windows closed, the window active on the plant's page, the
// plant unmarked, so that the next case starts as the first did.
inline void endCase()
{
    closeOtherWindows(window());
    activate(window());
    app()->onPlantInfoPageSelected();
    app()->plant()->clearModified(~0u);
    app()->plant()->modifyPlantData(false);
}

} // namespace testutil
