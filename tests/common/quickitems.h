// The items of a Qt Quick scene, found by object name or by a test, and drawn into an image.
#pragma once

#include <functional>

#include <QImage>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QString>

namespace testutil {

// The first item at or below `from` with that object name; null when there is none.
inline QQuickItem *findItem(QQuickItem *from, const QString &name)
{
    if (!from)
        return nullptr;
    if (from->objectName() == name)
        return from;
    for (QQuickItem *child : from->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

// Every item at or below `from` with that object name, in tree order.
inline QList<QQuickItem *> findItems(QQuickItem *from, const QString &name)
{
    QList<QQuickItem *> out;
    if (!from)
        return out;
    if (from->objectName() == name)
        out << from;
    for (QQuickItem *child : from->childItems())
        out << findItems(child, name);
    return out;
}

// The objects an item shows: the item, every item below it and the other objects each of them
// holds (themes, connections, the tables' per-cell state).
inline int objectsShown(QQuickItem *item)
{
    if (!item)
        return 0;
    int count = 1;
    for (QObject *held : item->children()) {
        if (!qobject_cast<QQuickItem *>(held))
            count += 1 + held->findChildren<QObject *>().size();
    }
    for (QQuickItem *child : item->childItems())
        count += objectsShown(child);
    return count;
}

// The item as drawn; a null image when the grab fails or takes more than five seconds.
inline QImage grabImage(QQuickItem *item)
{
    const QSharedPointer<QQuickItemGrabResult> result = item ? item->grabToImage() : nullptr;
    if (!result)
        return QImage();
    QSignalSpy ready(result.data(), &QQuickItemGrabResult::ready);
    return ready.wait(5000) ? result->image() : QImage();
}

// The first shown item at or below `from` that `match` takes; null when there is none.
inline QQuickItem *findShown(QQuickItem *from, const std::function<bool(QQuickItem *)> &match)
{
    if (!from || !from->isVisible())
        return nullptr;
    if (match(from))
        return from;
    for (QQuickItem *child : from->childItems())
        if (QQuickItem *found = findShown(child, match))
            return found;
    return nullptr;
}

// The text input a text field or box draws its text in.
inline QQuickItem *textInputOf(QQuickItem *editor)
{
    return findShown(editor, [](QQuickItem *i) { return i->inherits("QQuickTextInput"); });
}

} // namespace testutil
