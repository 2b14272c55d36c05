import QtQuick 2.15
import QtQuick.Window 2.15

// The keys of the point table (PointsTreeView) itself, not of an editor of one of its cells:
// Delete, Copy, Paste (Ctrl+Alt+V paste special), Escape, Select all, End, Tab or Return into the
// current row (Tab goes on past the table where the row offers no cell, Shift+Tab always; F2 is
// the loop page's filter of the used addresses), Page Down / Page Up; Ctrl and Alt followed for the wheel
// and the paste.
QtObject {
    id: keys

    property Item table: null

    // Whether the rows hold the keys (the view, its list or its current row), not a cell or its
    // editor.
    function fromRows() {
        const view = keys.table.view
        let f = keys.table.Window.activeFocusItem
        if (f === view || f === view.__mouseArea)
            return true
        for (; f && f !== view.__listView; f = f.parent) {
            if (f.tabStop !== undefined || f.activeFocusOnTab)
                return false
        }
        return f === view.__listView
    }

    function pressed(event) {
        keys.table.ctrlOn = (event.modifiers & Qt.ControlModifier) !== 0
        keys.table.altOn = (event.modifiers & Qt.AltModifier) !== 0
        if (event.key === Qt.Key_Delete) {
            ZDEdits.command(() => keys.table.remove())
        } else if (event.matches(StandardKey.Copy)) {
            keys.table.copy()
        } else if (event.matches(StandardKey.Paste) || (event.key === Qt.Key_V && keys.table.ctrlOn)) {
            if (keys.table.ctrlOn && keys.table.altOn)
                ZDEdits.command(() => keys.table.pasteSpecial())
            else
                ZDEdits.command(() => keys.table.paste())
        } else if (event.key === Qt.Key_Escape) {
            keys.table.escapePressed()
        } else if (event.matches(StandardKey.SelectAll)) {
            keys.table.selectAllRows()
        } else if (event.matches(StandardKey.MoveToEndOfDocument) || event.key === Qt.Key_End) {
            keys.table.view.__listView.positionViewAtEnd()
        } else if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
            // Into the current row's first cell; Shift+Tab goes back past the table.
            const forward = event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier)
            if (!forward || !keys.table.moveCellFocus(-1, true))
                return
        } else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                   && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier))) {
            // From the rows into the current row's first cell.
            if (!keys.fromRows() || !keys.table.moveCellFocus(-1, true))
                return
        } else if (event.key === Qt.Key_PageDown || event.key === Qt.Key_PageUp) {
            const page = Math.min(50, Math.max(1, Math.floor(keys.table.view.__listView.height / keys.table.rowHeight)))
            keys.table.moveCurrentBy(event.key === Qt.Key_PageDown ? page : -page)
        } else {
            return
        }
        event.accepted = true
    }

    function released(event) {
        keys.table.ctrlOn = (event.modifiers & Qt.ControlModifier) !== 0
        keys.table.altOn = (event.modifiers & Qt.AltModifier) !== 0
    }
}
