import QtQuick 2.15

// The description cell of a point-table row: its text, and in a selected row the description
// field, whose commit gives the whole selection the description; Return goes on to the next row's
// field.
PointCell {
    id: descriptionCell

    // From the table's item delegate: the flat row, whether it is selected, the row's index,
    // its value and model data.
    property int row: -1
    property bool selected: false
    property var cellIndex
    property var cellValue
    property var rowModel
    objectName: "descriptionCell" + descriptionCell.row
    readonly property string value: descriptionCell.cellValue !== undefined ? descriptionCell.cellValue : ""
    readonly property bool shown: descriptionCell.table !== null && descriptionCell.table.validRow(descriptionCell.rowModel) && descriptionCell.table.ask((m, i) => m.subCount(i), descriptionCell.cellIndex) === 0
    tabStop: descriptionCell.selected && shown
    editor: fieldLoader.item
    PointCellText {
        anchors.fill: parent
        table: descriptionCell.table
        visible: !descriptionCell.selected && parent.shown
        text: parent.value
    }
    // The field only in a selected row: a row of fields for every row shown would make
    // the first showing of the page slow.
    Loader {
        id: fieldLoader
        anchors.fill: parent
        anchors.margins: 2
        active: descriptionCell.selected && descriptionCell.shown
        sourceComponent: Component {
            ZDDescriptionField {
                id: field
                objectName: "descriptionField" + descriptionCell.row
                storedText: descriptionCell.value
                font.pixelSize: descriptionCell.table.textSize
                placeholderText: qsTrId("Descrizione") + (descriptionCell.table ? descriptionCell.table.cellLang.empty() : "")
                // The cell moves the focus along the row.
                activeFocusOnTab: false
                onActiveFocusChanged: {
                    if (activeFocus)
                        selectAll()
                }
                // Escape puts the stored text back (the field); once it is back, Escape goes to the
                // table.
                rowsOf: () => descriptionCell.table.selectedIndexes()
                onCommitted: {
                    if (descriptionCell.table.sensorModelData && rows)
                        descriptionCell.table.sensorModelData.setSensorDescription(rows, text)
                }
                onAccepted: Qt.callLater(descriptionCell.table.continueOnNextRow, descriptionCell.row, "description")
                Component.onCompleted: {
                    if (descriptionCell.row === descriptionCell.table.continueRow && descriptionCell.table.continueEditor === "description") {
                        descriptionCell.table.continueRow = -1
                        forceActiveFocus()
                    }
                }
            }
        }
    }
}
