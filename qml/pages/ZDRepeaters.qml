import QtQuick 2.15
import QtQuick.Controls 1.4
import "../controls"

// The repeaters of the plant ("zdRepeatersMdl"): number, state and description of each. The
// state box and the description field act on the whole selection (a click on them selects a row
// not selected); Enter enables the selection, Remove (menu or Delete) disables it. Disabled
// repeaters are dimmed and show no description.
Item {
    id: root
    objectName: "repeatersPage"

    readonly property QtObject rptModel: zdRepeatersMdl
    // The row chosen with Copy; never set, as repeaters are not copied.
    property int indexForCopy: -1
    // 0x1 remove, 0x4 copy, 0x8 paste.
    property int menuBitmask: 0
    readonly property alias table: table

    function selectedRows() {
        return table.selectedRows()
    }

    function anySelectedEnabled() {
        if (!rptModel)
            return false
        const rows = selectedRows()
        for (let i = 0; i < rows.length; ++i) {
            if (rptModel.isEnableRTP(rows[i]))
                return true
        }
        return false
    }

    function updateMenu() {
        menuBitmask = anySelectedEnabled() ? 0x1 : 0
    }

    function enableSelection(on) {
        if (rptModel)
            rptModel.enableRPT(selectedRows(), on)
    }

    // Asks first when more than one of the boosters is on.
    function remove() {
        updateMenu()
        if ((menuBitmask & 0x1) && rptModel.confirmRemove(selectedRows().filter(row => rptModel.isEnableRTP(row)).length))
            enableSelection(false)
    }

    // The rows of the edit: those selected as it is stored; rows that hold the text already keep it.
    function setDescription(rows, text) {
        if (rptModel)
            rptModel.setDescription(rows, text)
        indexForCopy = -1
    }

    implicitWidth: 800
    implicitHeight: 600

    ZDLanguageWatch { id: lang }

    Text {
        id: title
        objectName: "title"
        anchors.left: parent.left
        anchors.leftMargin: 20
        y: 16
        text: qsTrId("REPEATERS_PAGE_DESCRIPTION") + lang.empty()
        color: ZDTheme.editTextColor
        font.family: ZDTheme.fontFamily
        font.pixelSize: ZDTheme.fontSizeTitle
        font.bold: true
    }

    ZDDataTable {
        id: table
        objectName: "repeaterTable"
        anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: parent.bottom }
        anchors.margins: 20
        model: root.rptModel
        // Return on the rows turns the selected boosters on.
        returnEntersRow: false

        onCurrentRowChanged: root.updateMenu()
        Connections {
            target: table.selection
            function onSelectionChanged() { root.updateMenu() }
        }

        Keys.onPressed: {
            if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
                if (table.currentRow >= 0 && table.selection.contains(table.currentRow))
                    ZDEdits.command(() => root.enableSelection(true))
                event.accepted = true
            } else if (event.key === Qt.Key_Delete) {
                ZDEdits.command(() => root.remove())
                event.accepted = true
            }
        }

        TableViewColumn {
            role: "rptIndex"
            title: "#"
            width: 40 * table.zoomFactor
            horizontalAlignment: Text.AlignHCenter
            delegate: Text {
                objectName: "indexCell" + styleData.row
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                text: styleData.value !== undefined ? styleData.value : ""
                color: ZDTheme.editTextColor
                opacity: model && model.rptEnabledStat ? 1 : 0.45
                font.family: ZDTheme.fontFamily
                font.pixelSize: ZDTheme.fontSize
            }
        }

        TableViewColumn {
            role: "rptEnabledStat"
            title: qsTrId("Stato") + lang.empty()
            width: 150 * table.zoomFactor
            delegate: Item {
                ZDCheckBox {
                    id: stateBox
                    objectName: "stateBox" + styleData.row
                    anchors.verticalCenter: parent.verticalCenter
                    x: 8
                    enabled: styleData.selected
                    enableHighLightOnFocus: false
                    ctrlChecked: styleData.value === true
                    cbTextOn: qsTrId("Enabled") + lang.empty()
                    cbTextOff: qsTrId("Disabled") + lang.empty()
                    opacity: ctrlChecked ? 1 : 0.6
                    onCtrlClicked: {
                        root.indexForCopy = -1
                        root.enableSelection(checked)
                        // The model's value stands, whatever the click did.
                        ctrlChecked = Qt.binding(function() { return styleData.value === true })
                    }
                }

                ZDCellMouse {
                    table: root.table
                    row: styleData.row
                    rowSelected: styleData.selected
                    editor: stateBox
                    onClicked: stateBox.flip()
                }
            }
        }

        TableViewColumn {
            role: "rptDescription"
            title: qsTrId("repeaterDescription") + lang.empty()
            width: 200 * table.zoomFactor
            delegate: Item {
                objectName: "descriptionCell" + styleData.row
                readonly property bool shown: model !== undefined && model !== null && model.rptEnabledStat === true
                readonly property string value: styleData.value !== undefined ? styleData.value : ""

                // At the side the language is read from, as the field's text.
                Text {
                    objectName: "descriptionText" + styleData.row
                    anchors.fill: parent
                    anchors.leftMargin: 6
                    anchors.rightMargin: 6
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Qt.application.layoutDirection === Qt.RightToLeft ? Text.AlignRight : Text.AlignLeft
                    visible: parent.shown && !styleData.selected
                    text: parent.value
                    elide: Text.ElideRight
                    color: ZDTheme.editTextColor
                    font.family: ZDTheme.fontFamily
                    font.pixelSize: ZDTheme.fontSize
                }

                ZDDescriptionField {
                    id: field
                    objectName: "descriptionField" + styleData.row
                    anchors.fill: parent
                    anchors.margins: 3
                    visible: parent.shown && styleData.selected
                    storedText: parent.value
                    placeholderText: qsTrId("editRptDescription") + lang.empty()
                    rowsOf: () => root.selectedRows()
                    onCommitted: {
                        if (rows)
                            root.setDescription(rows, text)
                    }
                    // Return and Enter end the edit and stop here: the field lets them on, and the
                    // table's Return would turn every selected booster on.
                    Keys.onReturnPressed: endEdit()
                    Keys.onEnterPressed: endEdit()
                }

                ZDCellMouse {
                    table: root.table
                    row: styleData.row
                    rowSelected: styleData.selected
                    editor: field
                }
            }
        }
    }

    ZDRowMenu {
        view: table
        actions: root.menuBitmask
        onOpening: root.updateMenu()
        onRemoveTriggered: ZDEdits.command(() => root.remove())
    }

    Connections {
        target: root.rptModel
        function onDataUpdated() { root.updateMenu() }
        function onDataChanged() { root.updateMenu() }
        function onModelReset() { root.updateMenu() }
    }
}
