import QtQuick 2.15

// A sensitivity level of a point-table cell (1 to 9): the number, and a spin box in a selected
// row reporting the level the user sets for the selection.
PointCell {
    id: root

    // As a table's item delegate it takes these from styleData.
    readonly property bool inTable: typeof styleData !== "undefined"
    readonly property var cellIndex: inTable ? styleData.index : undefined
    readonly property var cellValue: inTable ? styleData.value : undefined
    readonly property bool cellSelected: inTable && styleData.selected
    readonly property int cellRow: inTable ? styleData.row : -1

    property string name
    property bool shown: false
    readonly property int value: root.cellValue !== undefined ? root.cellValue : 0

    // rows: those of the edit.
    signal levelEdited(int level, var rows)

    objectName: name + root.cellRow
    tabStop: root.shown && root.cellSelected
    editor: spinLoader.item ? spinLoader.item.spin : null

    PointCellText {
        anchors.fill: parent
        table: root.table
        visible: root.shown && !root.cellSelected
        text: root.value
    }

    // The spin box only in a selected row.
    Loader {
        id: spinLoader
        anchors.verticalCenter: parent.verticalCenter
        x: 4
        active: root.shown && root.cellSelected
        sourceComponent: Component {
            ParameterSpinBox {
                id: spin
                objectName: "spin"
                width: spinWidth
                spinWidth: Math.min(80, root.width - 8)
                textSize: root.table.textSize
                minimumValue: 1
                maximumValue: 9
                Component.onCompleted: {
                    show(root.value)
                    // The cell moves the focus along the row.
                    spin.activeFocusOnTab = false
                }
                rowsOf: () => root.table.selectedIndexes()
                onValueEdited: {
                    if (editRows)
                        root.levelEdited(value, editRows)
                }
                Connections {
                    target: root
                    function onValueChanged() { spin.show(root.value) }
                }
            }
        }
    }
}
