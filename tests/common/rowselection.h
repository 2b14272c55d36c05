// Rows of a page's table selected as the user selects them (a click on a row's number cell, with
// Ctrl or Shift held, Ctrl+A), the keys given to an editor of a row and text typed into it, and the
// plant's changed mark as the user meets it.
#pragma once

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTest>

#include "plant.h"
#include "programwindow.h"
#include "quickitems.h"
#include "sceneitems.h"

namespace testutil {

// A click at the middle of the item with the modifiers held, as the user presses them; false when
// the item is not in sight.
inline bool clickHolding(QQuickItem *item, Qt::KeyboardModifiers modifiers, qreal x = -1)
{
    if (!item || !inSight(item))
        return false;
    nextFrame(item->window());
    const QPointF at = item->mapToScene(QPointF(x < 0 ? item->width() / 2 : x, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, modifiers, at.toPoint());
    QCoreApplication::processEvents();
    return true;
}

// The row of the view (a table's or a tree's list of rows) brought into sight and the shown item of
// that name in it; null when the row does not show it.
inline QQuickItem *rowItemNamed(QQuickItem *view, int row, const QString &name)
{
    QQuickItem *rowItem = listRowInSight(listViewOf(view), row);
    if (!rowItem)
        return nullptr;
    // A table's cells lie in the row's item; a tree's too.
    QQuickItem *found = shownItem(name, rowItem);
    return found ? found : shownItem(name, view);
}

// The keys given to an editor (a text field, a spin box, a list box) as a click into its text
// gives them, clear of a box's arrows; a field made when its row was selected may take no focus
// from a click on the offscreen platform: it then gets it as the click would give it. The text
// input that has the keys; null when the editor takes none.
inline QQuickItem *keysIntoEditor(QQuickItem *editor)
{
    QQuickItem *input = textInputOf(editor);
    if (!input)
        return nullptr;
    if (!input->hasActiveFocus())
        clickHolding(input, Qt::NoModifier, qMin(input->width() / 2, 12.0));
    if (!QTest::qWaitFor([input] { return input->hasActiveFocus(); }, 300))
        input->forceActiveFocus(Qt::MouseFocusReason);
    return QTest::qWaitFor([input] { return input->hasActiveFocus(); }, 2000) ? input : nullptr;
}

// The text typed over what the editor that has the keys shows (Ctrl+A first), then Return.
inline void typeOverAndReturn(const QString &text)
{
    QWindow *keys = QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : window();
    QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text)
        QTest::keyClick(keys, c.toLatin1());
    QTest::keyClick(keys, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// The plant's changed mark as the user meets it: the "*" of the window's title, and whether Quit
// would ask to save.
inline QString changedMark()
{
    const Plant *plant = app()->plant();
    const bool title = window()->title().startsWith(QLatin1Char('*'));
    const bool quit = plant && plant->getModificationStat() != 0;
    return QStringLiteral("title %1, Quit %2")
        .arg(title ? QStringLiteral("'*'") : QStringLiteral("unmarked"), quit ? QStringLiteral("asks to save") : QStringLiteral("asks nothing"));
}

// The plant held as unchanged, as after a save: the title's "*" and the save question at Quit gone.
inline void clearChangedMark()
{
    app()->plant()->clearModified(~0u);
    app()->plant()->modifyPlantData(false);
    QCoreApplication::processEvents();
}

} // namespace testutil
