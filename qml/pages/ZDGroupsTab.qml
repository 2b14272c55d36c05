import QtQuick 2.15
import "../controls"

// One tab of the group page: the group table and, in its place while a formula is edited, the CBE
// editing box over "cbeEditor". The direct tab opens the box with init(g + 1, true, text), g the
// highest selected row; the reverse tab with init(d + r + 1, false, text), d the direct count and r
// the lowest selected row. Confirming stores the formula into the groups selected as the box opened;
// so does a press elsewhere or a command while a built formula waits (see ZDSensorCBEEditBox).
Item {
    id: root

    property bool directTab: true
    readonly property QtObject groupModel: zdGroupModel
    readonly property QtObject editor: cbeEditor
    readonly property alias list: list
    readonly property alias editBox: box
    readonly property bool editing: box.visible

    // For the information bar of the window (see ZDSensorCBEEditBox); cleared when the box closes.
    signal infoMessage(string message)
    signal infoCleared()

    function openEditor(text) {
        const rows = list.selectedRows()
        if (!groupModel || rows.length === 0)
            return
        box.selectedIndexes = groupModel.getSelectedIndexesStr(rows)
        box.cbeTextExpression = text
        // The keypad object takes the formula before the box shows it.
        if (editor && directTab)
            editor.init(Math.max.apply(null, rows) + 1, true, text)
        else if (editor)
            editor.init(groupModel.getDirectGrupsCount() + Math.min.apply(null, rows) + 1, false, text)
        list.visible = false
        box.visible = true
        box.forceActiveFocus()
    }

    function closeEditor() {
        box.visible = false
        list.visible = true
        list.table.forceActiveFocus()
    }

    ZDGroupsListPage {
        id: list
        objectName: "groupList"
        anchors.fill: parent
        directTab: root.directTab
        tabShown: root.visible
        onEditFormula: root.openEditor(cbe)
    }

    Item {
        anchors.fill: parent

        ZDSensorCBEEditBox {
            id: box
            objectName: "cbeEditBox"
            visible: false
            // Stored on the groups selected as it is confirmed.
            rowsOf: () => list.selectedRows()
            // A formula goes to none of them unless it is valid for each.
            refusalOf: (rows, cbe) => root.groupModel ? root.groupModel.cbeRefusal(rows, cbe) : ""
            onCbeBoxEnterClicked: {
                if (root.groupModel)
                    root.groupModel.setCBE(box.editRows, cbe)
                root.closeEditor()
            }
            onCbeBoxQuitClicked: root.closeEditor()
            onInfoMessage: root.infoMessage(message)
            onInfoCleared: root.infoCleared()
            onVisibleChanged: {
                if (!visible)
                    root.infoCleared()
            }
        }
    }
}
