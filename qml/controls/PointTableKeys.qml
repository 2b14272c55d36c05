import QtQuick 2.15

// The keys of the point table (PointsTreeView) itself, not of an editor of one of its cells:
// Delete, Copy, Paste (Ctrl+Alt+V paste special), Escape, Select all, End, Tab into the current
// row, Page Down / Page Up; Ctrl and Alt followed for the wheel and the paste.
QtObject {
    id: keys

    property Item table: null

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
            // Into the current row: its first cell, or its last with Shift.
            const forward = event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier)
            keys.table.moveCellFocus(forward ? -1 : 1000000, forward)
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
