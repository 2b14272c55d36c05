// The menus of a window's menu bar, opened as the user opens them: a click on a title in the bar,
// then a click on each submenu's entry in the menu shown.
#pragma once

#include <QCoreApplication>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

namespace testutil {

// A menu of a right-to-left window places itself anew, leftwards, at every expose until the
// screen's edge holds it. The offscreen platform sends an expose after every move and gives a
// window that is not frameless a frame of 2 pixels, which keeps the menu from ever resting at the
// edge. While this lives, every popup window is made frameless as it shows.
class FramelessPopups : public QObject
{
public:
    FramelessPopups() { QCoreApplication::instance()->installEventFilter(this); }
    ~FramelessPopups() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *window = qobject_cast<QWindow *>(object);
            if (window && window->type() == Qt::Popup)
                window->setFlags(window->flags() | Qt::FramelessWindowHint);
        }
        return false;
    }
};

// The titles of the menu bar, in the bar's order (each with its menu as "__menuItem").
inline QList<QQuickItem *> menuBarTitles(QQuickItem *from)
{
    QList<QQuickItem *> out;
    if (!from)
        return out;
    if (from->property("__menuItemIndex").isValid() && from->property("__menuItem").value<QObject *>())
        out << from;
    for (QQuickItem *child : from->childItems())
        out << menuBarTitles(child);
    return out;
}

inline void clickMiddle(QQuickItem *item)
{
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier,
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

// Whether the menu shows, within a second.
inline bool menuShown(QObject *menu)
{
    return QTest::qWaitFor([menu] { return menu->property("__popupVisible").toBool(); }, 1000);
}

// The menu's entries that are submenus, enabled.
inline QList<QObject *> submenus(QObject *menu)
{
    QList<QObject *> out;
    const QQmlListReference items(menu, "items");
    for (int i = 0; i < items.count(); ++i) {
        QObject *entry = items.at(i);
        if (entry->inherits("QQuickMenu1") && entry->property("enabled").toBool() && entry->property("visible").toBool())
            out << entry;
    }
    return out;
}

// The menu closed with Escape on the window it shows in; whether it closed within a second. The
// press closes the menu, and the menu deletes the window it showed in once the events are
// processed, which QTest does after each key: the release goes to the window the menu shows in
// after the press, looked up again (`fallback` once the menu shows in none).
inline bool closeMenu(QObject *menu, QQuickWindow *fallback)
{
    const auto shownIn = [menu, fallback]() -> QWindow * {
        auto *content = menu->property("__contentItem").value<QQuickItem *>();
        return content && content->window() ? content->window() : fallback;
    };
    QTest::keyPress(shownIn(), Qt::Key_Escape);
    QTest::keyRelease(shownIn(), Qt::Key_Escape);
    return QTest::qWaitFor([menu] { return !menu->property("__popupVisible").toBool(); }, 1000);
}

// Each menu of the bar opened with a click on its title, and each enabled submenu of it with a
// click on its entry in the menu opened anew: one line per menu, "<path>: shown" or
// "<path>: not shown" (a disabled menu of the bar: "<path>: disabled"), each closed again with
// Escape.
inline QString openEveryMenu(QQuickWindow *window)
{
    const FramelessPopups frameless;
    QStringList out;
    const auto titleOf = [](QObject *menu) { return menu->property("title").toString().remove(QLatin1Char('&')); };
    for (QQuickItem *title : menuBarTitles(window->contentItem())) {
        QObject *menu = title->property("__menuItem").value<QObject *>();
        const QString path = titleOf(menu);
        if (!menu->property("enabled").toBool()) {
            out << path + QStringLiteral(": disabled");
            continue;
        }
        clickMiddle(title);
        const bool shown = menuShown(menu);
        out << path + (shown ? QStringLiteral(": shown") : QStringLiteral(": not shown"));
        if (!shown)
            continue;
        const QList<QObject *> subs = submenus(menu);
        if (!closeMenu(menu, window))
            out << path + QStringLiteral(": stays shown");
        for (QObject *sub : subs) {
            const QString subPath = path + QLatin1Char('/') + titleOf(sub);
            clickMiddle(title);
            auto *entry = sub->property("__visualItem").value<QQuickItem *>();
            if (!menuShown(menu) || !entry || !entry->window()) {
                out << subPath + QStringLiteral(": no entry");
                continue;
            }
            clickMiddle(entry);
            out << subPath + (menuShown(sub) ? QStringLiteral(": shown") : QStringLiteral(": not shown"));
            closeMenu(sub, window);
            if (menu->property("__popupVisible").toBool() && !closeMenu(menu, window))
                out << path + QStringLiteral(": stays shown");
        }
    }
    return out.join(QLatin1Char('\n'));
}

// Chooses an entry as the user does: a click on the title of the bar's menu path[0], then on the
// entry of each submenu named next and on the entry named last (texts without '&'). Whether each
// step was there to click.
inline bool chooseMenuEntry(QQuickWindow *window, const QStringList &path)
{
    const FramelessPopups frameless;
    const auto textOf = [](QObject *entry) {
        return entry->property(entry->inherits("QQuickMenu1") ? "title" : "text").toString().remove(QLatin1Char('&'));
    };
    QObject *menu = nullptr;
    for (QQuickItem *title : menuBarTitles(window->contentItem())) {
        QObject *m = title->property("__menuItem").value<QObject *>();
        if (!path.isEmpty() && textOf(m) == path.first()) {
            clickMiddle(title);
            menu = m;
            break;
        }
    }
    for (int step = 1; step < path.size(); ++step) {
        if (!menu || !menuShown(menu))
            return false;
        const QQmlListReference items(menu, "items");
        QObject *next = nullptr;
        for (int i = 0; i < items.count() && !next; ++i)
            if (textOf(items.at(i)) == path.at(step))
                next = items.at(i);
        auto *entry = next ? next->property("__visualItem").value<QQuickItem *>() : nullptr;
        if (!entry || !entry->window())
            return false;
        clickMiddle(entry);
        menu = next;
    }
    return path.size() > 1 && menu;
}

} // namespace testutil
