import QtQuick 2.15
import QtQuick.Controls 1.4
import "../controls"

// The group table of one tab of the group page over "zdGroupModel" (the model shows the tab's
// groups): number, state picture, double consent (direct tab only) and formula. A click on the
// check box of a row selects the row when it is not and acts on the whole selection, as does a
// click on the formula of a selected row; Remove, Copy and Paste come from the menu or the keys.
Item {
    id: root

    property bool directTab: true
    // The tab of the table is the one shown.
    property bool tabShown: true
    readonly property QtObject groupModel: zdGroupModel
    // The row chosen with Copy; -1 none.
    property int indexForCopy: -1
    // 0x1 remove, 0x4 copy, 0x8 paste.
    property int menuBitmask: 0
    readonly property alias table: table

    // The formula cell of a selected row was clicked: the tab opens its editing box.
    signal editFormula(string cbe)

    function selectedRows() {
        return table.selectedRows()
    }

    function updateMenu() {
        const rows = selectedRows()
        let mask = 0
        if (groupModel) {
            for (let i = 0; i < rows.length; ++i) {
                if (!groupModel.isEmpty(rows[i])) {
                    mask |= 0x1
                    break
                }
            }
            const current = table.currentRow
            if (rows.length === 1 && rows[0] !== indexForCopy && !groupModel.isEmpty(rows[0]))
                mask |= 0x4
            if (indexForCopy >= 0 && rows.length > 0 && (rows.length > 1 || current !== indexForCopy))
                mask |= 0x8
        }
        menuBitmask = mask
    }

    // Asks first when more than one of the rows holds data.
    function remove() {
        updateMenu()
        const rows = selectedRows()
        if ((menuBitmask & 0x1) && groupModel.confirmRemove(rows.filter(row => !groupModel.isEmpty(row)).length))
            groupModel.resetGroups(rows)
    }

    function copy() {
        updateMenu()
        if (menuBitmask & 0x4) {
            indexForCopy = table.currentRow
            updateMenu()
        }
    }

    function paste() {
        updateMenu()
        if (menuBitmask & 0x8)
            groupModel.copy(indexForCopy, selectedRows())
    }

    function remoteSelect(row) {
        if (visible)
            table.selectOnly(row)
    }

    ZDLanguageWatch { id: lang }

    ZDDataTable {
        id: table
        objectName: "groupTable"
        anchors.fill: parent
        // Only the shown tab's table follows the model: the other one would show the same rows.
        model: root.tabShown ? root.groupModel : null
        // A change of the direct groups' count shows other groups in the same rows.
        elementRole: "groupIndex"

        onCurrentRowChanged: root.updateMenu()
        onZoomed: formula.width = formula.width * step
        Connections {
            target: table.selection
            function onSelectionChanged() { root.updateMenu() }
        }

        Keys.onPressed: {
            if (event.key === Qt.Key_Delete) {
                ZDEdits.command(() => root.remove())
                event.accepted = true
            } else if (event.matches(StandardKey.Copy)) {
                ZDEdits.command(() => root.copy())
                event.accepted = true
            } else if (event.matches(StandardKey.Paste)) {
                ZDEdits.command(() => root.paste())
                event.accepted = true
            }
        }

        TableViewColumn {
            role: "groupIndex"
            title: "#"
            width: 40 * table.zoomFactor
            horizontalAlignment: Text.AlignHCenter
            delegate: Text {
                objectName: "indexCell" + styleData.row
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                text: styleData.value !== undefined ? styleData.value : ""
                color: ZDTheme.editTextColor
                font.family: ZDTheme.fontFamily
                font.pixelSize: ZDTheme.fontSize
            }
        }

        TableViewColumn {
            role: "groupIconName"
            width: 32 * table.zoomFactor
            delegate: ZDGroupStateMark {
                objectName: "stateMark" + styleData.row
                name: styleData.value !== undefined ? styleData.value : ""
                row: styleData.row
                groupModel: root.groupModel
            }
        }

        TableViewColumn {
            role: "groupDoubleConsent"
            title: qsTrId("groupDoubleConsent") + lang.empty()
            width: 150 * table.zoomFactor
            visible: root.directTab
            delegate: Item {
                ZDCheckBox {
                    id: consent
                    objectName: "consentBox" + styleData.row
                    anchors.verticalCenter: parent.verticalCenter
                    x: 8
                    enabled: styleData.selected
                    enableHighLightOnFocus: false
                    ctrlChecked: styleData.value === true
                    cbTextOn: qsTrId("Enabled") + lang.empty()
                    cbTextOff: qsTrId("Disabled") + lang.empty()
                    onCtrlClicked: {
                        root.indexForCopy = -1
                        if (root.groupModel)
                            root.groupModel.setDoubleConsentFlag(root.selectedRows(), checked)
                        ctrlChecked = Qt.binding(function() { return styleData.value === true })
                    }
                }

                ZDCellMouse {
                    table: root.table
                    row: styleData.row
                    rowSelected: styleData.selected
                    editor: consent
                    onClicked: consent.flip()
                }
            }
        }

        TableViewColumn {
            id: formula
            role: "groupCBE"
            title: qsTrId("FormulaCBE") + lang.empty()
            width: Math.max(160, table.viewport.width - 40 - 32 - (root.directTab ? 150 : 0) - 4)
            delegate: ZDSensorCBEBox {
                objectName: "formulaCell" + styleData.row
                ignoreMouseEvent: !styleData.selected
                toolTipText: qsTrId("ApriEditorCBE") + lang.empty()
                onCbeClicked: root.editFormula(cbe)
            }
        }
    }

    ZDRowMenu {
        view: table
        actions: root.menuBitmask
        onOpening: root.updateMenu()
        onRemoveTriggered: ZDEdits.command(() => root.remove())
        onCopyTriggered: ZDEdits.command(() => root.copy())
        onPasteTriggered: ZDEdits.command(() => root.paste())
    }

    // The row chosen with Copy ends with its plant.
    ZDPlantWatch {
        onNewPlant: {
            root.indexForCopy = -1
            root.updateMenu()
        }
    }

    Connections {
        target: root.groupModel
        function onDataChanged() { root.updateMenu() }
        function onModelReset() { root.updateMenu() }
        function onRemoteSelect(gIndex) { root.remoteSelect(gIndex) }
    }
}
