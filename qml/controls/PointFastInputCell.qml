import QtQuick 2.15

// A fast-input partner of a module row (device 0 or 1), shown when `shown`: the detector address
// or "ID_PT_NONE", and in a selected row a choice over the loop's fast-input detectors, given as
// `chosen` (0 none).
PointCell {
    id: root

    // As a table's item delegate it takes these from styleData.
    readonly property bool inTable: typeof styleData !== "undefined"
    readonly property var cellIndex: inTable ? styleData.index : undefined
    readonly property var cellValue: inTable ? styleData.value : undefined
    readonly property bool cellSelected: inTable && styleData.selected
    readonly property int cellRow: inTable ? styleData.row : -1

    property int device: 0
    readonly property QtObject pointModel: table ? table.sensorModelData : null
    property bool shown: false
    readonly property int address: root.cellValue !== undefined ? root.cellValue : 0
    property var choices: []

    signal chosen(int address)

    // The detector addresses the loop offers, "ID_PT_NONE" first.
    function fill() {
        const list = pointModel ? pointModel.getTorvPtModel() : null
        const texts = []
        const rows = list ? list.rowCount() : 0
        for (let r = 0; r < rows; ++r)
            texts.push(String(list.data(list.index(r, 0), list.role("deviceAddress"))))
        choices = texts
    }

    objectName: "fastInput" + device + "_" + root.cellRow
    tabStop: root.shown && root.cellSelected
    editor: comboLoader.item

    PointCellText {
        anchors.fill: parent
        table: root.table
        visible: root.shown && !root.cellSelected
        text: root.address > 0 ? String(root.address) : qsTrId("ID_PT_NONE") + (root.table ? root.table.cellLang.empty() : "")
    }

    // The list only in a selected row.
    Loader {
        id: comboLoader
        anchors.fill: parent
        anchors.margins: 2
        active: root.shown && root.cellSelected
        onLoaded: root.fill()
        sourceComponent: Component {
            CComboBox {
                objectName: "combo"
                ofSelection: true
                textSize: root.table.textSize
                activeFocusOnTab: false
                // The box takes Tab itself: the cell moves on from here.
                Keys.onTabPressed: root.table.moveCellFocus(root.cellColumn, true)
                model: root.choices
                // No partner is the first entry; an address the list does not hold (no fast-input
                // detector of the loop) is no entry, so that each entry, the first too, is a choice.
                valueIndex: root.address > 0 ? root.choices.indexOf(String(root.address)) : Math.min(0, root.choices.length - 1)
                // Seen by no guard (a choice from the list or by a key): taken once the pending edit
                // has ended; the stored address is shown again when that edit's text is refused.
                onActivated: {
                    if (root.cellSelected && index >= 0) {
                        const n = parseInt(root.choices[index], 10)
                        ZDEdits.command(() => root.chosen(isNaN(n) ? 0 : n))
                    }
                }
            }
        }
    }
}
