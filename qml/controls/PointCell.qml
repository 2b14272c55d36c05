import QtQuick 2.15
import QtQuick.Window 2.15

// A cell of the point table that the keyboard reaches: Tab and Shift+Tab, from the cell or from
// its editor, move to the next or previous such cell of the row (Shift+Tab on the first back to
// the rows); Space, Return, F4 and Alt+Down on
// the cell itself (a cell without a text editor) trigger it, as they open the other lists. The cell shows a frame while it has the focus.
FocusScope {
    id: cell

    property Item table: null
    // The row offers the cell's editor: a selected row whose point has it.
    property bool tabStop: false
    // The editor that takes the keys when the cell is entered; the cell itself when null.
    property Item editor: null
    readonly property int cellColumn: typeof styleData !== "undefined" ? styleData.column : -1

    signal triggered()

    function enterCell() {
        if (table)
            table.revealCell(cell)
        if (editor)
            editor.forceActiveFocus()
        else
            forceActiveFocus()
    }

    // A cell whose row is no longer selected lets its focus go: the row would hand it the keys
    // again when it next becomes current.
    onTabStopChanged: {
        if (!tabStop) {
            if (editor)
                editor.focus = false
            focus = false
        }
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
            // Shift+Tab on the row's first cell gives the keys back to the rows.
            const forward = event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier)
            if (table && !table.moveCellFocus(cellColumn, forward) && !forward)
                table.focusTable()
            event.accepted = true
        } else if ((event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                    || event.key === Qt.Key_F4 || (event.key === Qt.Key_Down && (event.modifiers & Qt.AltModifier)))
                   && cell.Window.activeFocusItem === cell && tabStop) {
            // A key is seen by no guard: the cell acts once the pending edit has ended.
            ZDEdits.command(() => cell.triggered())
            event.accepted = true
        }
    }

    Rectangle {
        objectName: "focusFrame"
        z: 10
        anchors.fill: parent
        anchors.margins: 1
        color: "transparent"
        border.width: 2
        border.color: cell.table ? ZDTheme.editTextColor : "white"
        visible: cell.activeFocus
    }
}
