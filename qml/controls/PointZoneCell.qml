import QtQuick 2.15

// The zone cell of a point-table row: the zone's text, and in a selected row the list of the
// plant's zones (a zone number, a zone's text or its name typed), whose choice gives the whole
// selection the zone. A zone typed is stored when the box is left by Return, Tab, Shift+Tab or a
// click elsewhere; Return goes on to the next row's list. A text that names no zone keeps Return and
// Tab in the box, and the information bar says what to type.
PointCell {
    id: areaCell

    // From the table's item delegate: the flat row, whether it is selected, the row's index
    // and model data.
    property int row: -1
    property bool selected: false
    property var cellIndex
    property var rowModel
    objectName: "areaCell" + areaCell.row
    // Whether the row offers the zone; the column asks the table's model.
    property bool shown: false
    tabStop: areaCell.selected && shown
    editor: zoneLoader.item
    readonly property int zone: areaCell.table !== null && areaCell.table.validRow(areaCell.rowModel) ? areaCell.table.ask((m, i) => m.getPointAreaIndex(i), areaCell.cellIndex) || 0 : 0
    PointCellText {
        anchors.fill: parent
        table: areaCell.table
        visible: parent.shown && !areaCell.selected
        text: parent.zone > 0
            ? String(areaCell.table.ask((m, i) => m.getPointAreaIndexStr(i), areaCell.cellIndex))
            : qsTrId("PT_NOT_ASSIGNED") + (areaCell.table ? areaCell.table.cellLang.empty() : "")
    }
    Loader {
        id: zoneLoader
        anchors.fill: parent
        anchors.margins: 2
        active: areaCell.shown && areaCell.selected
        sourceComponent: Component {
            ZDListBox {
                id: zoneBox
                objectName: "areaCombo" + areaCell.row
                // The list makes only the rows in sight: a plant may hold 2000 zones.
                model: theAreaListMdl
                // A refused text gives way to a click inside the table, and stays for a command.
                home: areaCell.table
                textRole: zoneBox.model ? zoneBox.model.role("areaDescription") : Qt.DisplayRole
                currentIndex: Math.max(0, areaCell.zone)
                font.pixelSize: areaCell.table.textSize
                onActiveFocusChanged: areaCell.table.zoneEditing = activeFocus
                rowsOf: () => areaCell.table.selectedIndexes()
                // A zone number, the text of a row of the list or a zone's name; else the
                // information bar says what to type.
                rowOfText: text => areaCell.table.zoneOfText(text)
                refusalOf: text => areaCell.table.zoneRefusal(text)
                onActivated: {
                    if (areaCell.table.sensorModelData && editRows && index >= 0 && index < count)
                        areaCell.table.sensorModelData.setPointAreaIndex(editRows, index)
                }
                onAccepted: {
                    // A text that names no zone stays on this row.
                    if (editText === textAt(currentIndex))
                        Qt.callLater(areaCell.table.continueOnNextRow, areaCell.row, "zone")
                    else
                        field.selectWhole()
                }
                Component.onCompleted: {
                    if (areaCell.row === areaCell.table.continueRow && areaCell.table.continueEditor === "zone") {
                        areaCell.table.continueRow = -1
                        forceActiveFocus()
                    }
                }
            }
        }
    }
}
