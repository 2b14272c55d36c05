import QtQuick 2.15
import QtQuick.Window 2.15

// Laid over an editable cell of a ZDDataTable row. A press on a row that is not selected selects it
// as a press on the row would (Ctrl adds or removes it, Shift extends the selection) and gives the
// focus to editor when it is shown; a press on a selected row goes through to the editor. An
// editor that lost the focus to another item forgets it: the table recycles its rows, and a row
// made current again must not hand the keys to an editor the user did not click.
MouseArea {
    id: root

    property ZDDataTable table: null
    property int row: -1
    property bool rowSelected: false
    property Item editor: null

    anchors.fill: parent

    onPressed: {
        if (rowSelected || !table || row < 0) {
            mouse.accepted = false
            return
        }
        table.pressRow(row, mouse.modifiers)
        if (editor && editor.visible && table.selection.contains(row))
            editor.forceActiveFocus()
    }

    Connections {
        target: root.editor
        function onActiveFocusChanged() {
            if (!root.editor.activeFocus && root.editor.Window.active)
                root.editor.focus = false
        }
    }
}
