import QtQuick 2.15
import QtQuick.Controls 1.4
import "../controls"

// The areas of the plant over "zdAreaModel": number, description, day-and-night sensitivity,
// pre-alarm, correlation and the detector and module counts of each. The editors of a selected row
// act on the whole selection; Remove, Copy and Paste come from the menu or the keys. The
// application's selectAreaIndex(n) selects area n: at once when the page is visible, else when it
// next becomes visible.
Item {
    id: root
    objectName: "areasPage"

    readonly property QtObject areaModel: zdAreaModel
    // A row to select when the page becomes visible; -1 none.
    property int remoteSelIndex: -1
    // The row chosen with Copy; -1 none.
    property int indexForCopy: -1
    // 0x1 erase, 0x4 copy, 0x8 paste.
    property int menuBitmask: 0
    // The row whose description field takes the focus once shown; -1 none.
    property int focusDescriptionRow: -1
    readonly property alias table: table

    function selectedRows() {
        return table.selectedRows()
    }

    function updateMenu() {
        const rows = selectedRows()
        let mask = 0
        if (areaModel) {
            for (let i = 0; i < rows.length; ++i) {
                if (!areaModel.isNull(rows[i])) {
                    mask |= 0x1
                    break
                }
            }
            if (rows.length === 1 && !areaModel.isNull(rows[0]))
                mask |= 0x4
            if (indexForCopy >= 0 && rows.length > 0 && !(rows.length === 1 && rows[0] === indexForCopy))
                mask |= 0x8
        }
        menuBitmask = mask
    }

    // Asks first when more than one of the rows holds data.
    function remove() {
        updateMenu()
        const rows = selectedRows()
        if ((menuBitmask & 0x1) && areaModel.confirmRemove(rows.filter(row => !areaModel.isNull(row)).length))
            areaModel.reset(rows)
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
            areaModel.copy(indexForCopy, selectedRows())
    }

    // An edit of the selection forgets the copied row.
    function edited() {
        indexForCopy = -1
        updateMenu()
    }

    // areaIndex from 1.
    function selectArea(areaIndex) {
        if (!visible) {
            remoteSelIndex = areaIndex - 1
            return
        }
        remoteSelIndex = -1
        table.selectOnly(areaIndex - 1)
    }

    // Return in a description field: the next row becomes current and selected, its field open.
    function nextDescriptionRow(row) {
        if (row + 1 >= table.rowCount)
            return
        focusDescriptionRow = row + 1
        table.selectOnly(row + 1)
    }

    implicitWidth: 800
    implicitHeight: 600

    onVisibleChanged: {
        if (visible && remoteSelIndex >= 0)
            selectArea(remoteSelIndex + 1)
    }

    ZDLanguageWatch { id: lang }

    Text {
        id: title
        objectName: "title"
        anchors.left: parent.left
        anchors.leftMargin: 20
        y: 16
        text: qsTrId("AREAS_PAGE_DESCRIPTION") + lang.empty()
        color: ZDTheme.editTextColor
        font.family: ZDTheme.fontFamily
        font.pixelSize: ZDTheme.fontSizeTitle
        font.bold: true
    }

    ZDDataTable {
        id: table
        objectName: "areaTable"
        anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: parent.bottom }
        anchors.margins: 20
        model: root.areaModel
        rowHeight: 28

        onCurrentRowChanged: root.updateMenu()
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
            role: "areaIndex"
            title: "#"
            width: 50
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
            role: "areaDescription"
            title: qsTrId("Descrizione") + lang.empty()
            width: 260
            delegate: Item {
                objectName: "descriptionCell" + styleData.row
                readonly property string value: styleData.value !== undefined ? styleData.value : ""

                // At the side the language is read from, as the field's text.
                Text {
                    objectName: "descriptionText" + styleData.row
                    anchors.fill: parent
                    anchors.leftMargin: 6
                    anchors.rightMargin: 6
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Qt.application.layoutDirection === Qt.RightToLeft ? Text.AlignRight : Text.AlignLeft
                    visible: !styleData.selected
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
                    anchors.margins: 2
                    visible: styleData.selected
                    storedText: parent.value
                    placeholderText: qsTrId("Descrizione Zona") + lang.empty()
                    rowsOf: () => root.selectedRows()
                    onCommitted: {
                        if (root.areaModel && rows) {
                            root.areaModel.setAreaDescription(rows, text)
                            root.edited()
                        }
                    }
                    onAccepted: Qt.callLater(root.nextDescriptionRow, styleData.row)
                    onVisibleChanged: {
                        if (visible && styleData.row === root.focusDescriptionRow) {
                            root.focusDescriptionRow = -1
                            forceActiveFocus()
                        }
                    }
                }

                ZDCellMouse {
                    table: root.table
                    row: styleData.row
                    rowSelected: styleData.selected
                    editor: field
                }
            }
        }

        TableViewColumn {
            role: "areaNightAndDaySensibility"
            title: qsTrId("CheckSensibilitaGiornoNotte") + lang.empty()
            width: 180
            delegate: ZDTableSwitch {
                objectName: "nightAndDay" + styleData.row
                textOn: qsTrId("Enabled") + lang.empty()
                textOff: qsTrId("Disabled") + lang.empty()
                onSwitched: {
                    if (root.areaModel)
                        root.areaModel.setNightAndDayCheck(root.selectedRows(), on)
                    root.edited()
                }

                ZDCellMouse {
                    table: root.table
                    row: styleData.row
                    rowSelected: styleData.selected
                    editor: parent
                    onClicked: parent.flip()
                }
            }
        }

        TableViewColumn {
            role: "areaPreAllarm"
            title: qsTrId("AbilitazionePreallarme") + lang.empty()
            width: 180
            delegate: ZDTableSwitch {
                objectName: "preAlarm" + styleData.row
                textOn: qsTrId("PreAllarmeAbilitato") + lang.empty()
                textOff: qsTrId("PreAllarmeDisabilitato") + lang.empty()
                onSwitched: {
                    if (root.areaModel)
                        root.areaModel.enablePreAllarm(root.selectedRows(), on)
                    root.edited()
                }

                ZDCellMouse {
                    table: root.table
                    row: styleData.row
                    rowSelected: styleData.selected
                    editor: parent
                    onClicked: parent.flip()
                }
            }
        }

        TableViewColumn {
            role: "areaCorrelation"
            title: qsTrId("AREA_CORRELATION") + lang.empty()
            width: 120
            delegate: Item {
                objectName: "correlationCell" + styleData.row
                readonly property int value: styleData.value !== undefined ? styleData.value : 1

                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 6
                    verticalAlignment: Text.AlignVCenter
                    visible: !styleData.selected
                    text: parent.value
                    color: ZDTheme.editTextColor
                    font.family: ZDTheme.fontFamily
                    font.pixelSize: ZDTheme.fontSize
                }

                ParameterSpinBox {
                    id: spin
                    objectName: "correlation" + styleData.row
                    anchors.verticalCenter: parent.verticalCenter
                    x: 4
                    width: spinWidth
                    spinWidth: 70
                    visible: styleData.selected
                    minimumValue: 1
                    maximumValue: 10
                    Component.onCompleted: show(parent.value)
                    rowsOf: () => root.selectedRows()
                    onValueEdited: {
                        if (editRows && root.areaModel) {
                            root.areaModel.setCorrelation(editRows, value)
                            root.edited()
                        }
                    }
                    Connections {
                        target: spin.parent
                        function onValueChanged() { spin.show(spin.parent.value) }
                    }
                }

                ZDCellMouse {
                    table: root.table
                    row: styleData.row
                    rowSelected: styleData.selected
                    editor: spin.spin
                }
            }
        }

        TableViewColumn {
            role: "areaSensorCount"
            title: qsTrId("SensoriPresenti") + lang.empty()
            width: 110
            delegate: ZDCountCell {}
        }

        TableViewColumn {
            role: "areaModuleCount"
            title: qsTrId("ModuliPresenti") + lang.empty()
            width: 110
            delegate: ZDCountCell {}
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

    Connections {
        target: root.areaModel
        function onDataUpdated() { root.updateMenu() }
        function onDataChanged() { root.updateMenu() }
    }

    // The row chosen with Copy and a selection waiting for the page end with their plant.
    ZDPlantWatch {
        onSelectAreaIndex: root.selectArea(areaIndex)
        onNewPlant: {
            root.indexForCopy = -1
            root.remoteSelIndex = -1
            root.updateMenu()
        }
    }
}
