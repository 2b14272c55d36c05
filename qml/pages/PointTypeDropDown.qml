import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQml.Models 2.15
import "../controls"

// The device-type drop-down of the point table: the detector or module type tree (a switch
// between the two on a mixed table, unless a channel row is current). A click or Return on a type
// that can be chosen gives it to the table's selection; on any other row it opens or closes it.
Rectangle {
    id: root

    property Item table: null
    // The row whose type cell opened the drop-down.
    property var reference: null
    property bool modulesShown: false
    property bool channelCurrent: false
    readonly property QtObject typeModel: table && table.sensorModelData
        ? (modulesShown ? table.sensorModelData.getModuleTypeTreeModel() : table.sensorModelData.getSensorTypeTreeModel())
        : null
    readonly property real itemHeight: 28
    readonly property alias tree: tree

    // A click on a row chose its type and closed the drop-down.
    signal chosenByClick()

    function openAt(x0, y0, cellWidth, cellHeight, typeText, index) {
        reference = index
        if (table.pointType === 3)
            modulesShown = !table.isDetectorRow(index)
        else
            modulesShown = table.pointType === 2
        const rows = typeModel ? Math.max(1, typeModel.rowCount()) : 1
        const shown = Math.min(12, rows)
        height = shown * itemHeight + (shown === 1 ? 4 : 2) + (switchRow.visible ? switchRow.height : 0) + 30
        width = 2 * cellWidth
        x = Math.max(0, x0 + cellWidth - width / 2)
        y = y0 + cellHeight
        if (y + height > table.height)
            y = Math.max(0, table.height - height)
        visible = true
        reset(typeText)
        tree.forceActiveFocus()
    }

    function reset(typeText) {
        selectionModel.clear()
        tree.__listView.positionViewAtBeginning()
        if (!typeModel)
            return
        const first = typeModel.getFirstIndex(typeText)
        if (first.valid)
            makeCurrent(first)
    }

    // The row of index shown (its parents expanded), current and selected.
    function makeCurrent(index) {
        expandTo(index)
        const row = table.rowOf(tree, index)
        tree.__listView.currentIndex = row
        if (row >= 0)
            tree.__listView.positionViewAtIndex(row, ListView.Contain)
        selectionModel.setCurrentIndex(index, ItemSelectionModel.ClearAndSelect)
    }

    function expandTo(index) {
        const chain = []
        for (let p = index.parent; p.valid; p = p.parent)
            chain.unshift(p)
        for (let i = 0; i < chain.length; ++i)
            tree.expand(chain[i])
    }

    function close() {
        if (!visible)
            return
        visible = false
        reference = null
        if (table)
            table.focusTable()
    }

    // Stores the type of a row that can be chosen; opens or closes any other.
    function activate(index) {
        if (!visible || !typeModel || !index || !index.valid)
            return
        if (typeModel.canBeSelected(index)) {
            const reference = root.reference
            const selection = table.selectedIndexes()
            const type = typeModel.getPointType(index)
            close()
            table.sensorModelData.selectPointType(reference, selection, type)
        } else if (tree.isExpanded(index)) {
            tree.collapse(index)
        } else {
            tree.expand(index)
        }
    }

    color: ZDTheme.boxFillColor
    border.color: ZDTheme.boxBorderColor
    radius: 3
    z: 10

    ZDLanguageWatch { id: lang }

    Row {
        id: switchRow
        objectName: "typeTreeSwitch"
        x: 6
        y: 4
        height: visible ? 28 : 0
        spacing: 12
        visible: root.table !== null && root.table.pointType === 3 && !root.channelCurrent

        Repeater {
            model: [qsTrId("Sensori") + lang.empty(), qsTrId("Moduli") + lang.empty()]
            Text {
                objectName: "typeTree" + index
                height: switchRow.height
                verticalAlignment: Text.AlignVCenter
                text: modelData
                color: ZDTheme.editTextColor
                font.family: ZDTheme.fontFamily
                font.pixelSize: ZDTheme.fontSize
                font.bold: (index === 1) === root.modulesShown
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        root.modulesShown = index === 1
                        root.reset("")
                    }
                }
            }
        }
    }

    ItemSelectionModel {
        id: selectionModel
        model: root.typeModel
    }

    TreeView {
        id: tree
        objectName: "typeTree"
        anchors.fill: parent
        anchors.topMargin: switchRow.height + 2
        anchors.margins: 1
        model: root.typeModel
        selection: selectionModel
        headerVisible: false
        frameVisible: false
        backgroundVisible: false
        alternatingRowColors: false

        Binding {
            target: tree.__listView
            property: "cacheBuffer"
            value: 0
        }

        // The group the click being handled opened or closed by its arrow.
        property var toggledByArrow: null

        function noteToggle(index) {
            toggledByArrow = index
            Qt.callLater(function() { tree.toggledByArrow = null })
        }

        onExpanded: noteToggle(index)
        onCollapsed: noteToggle(index)
        // One click chooses a type, as Return does, or opens or closes a group (once, also on its arrow).
        onClicked: {
            if (root.typeModel && root.typeModel.canBeSelected(index)) {
                root.activate(index)
                root.chosenByClick()
            } else if (toggledByArrow !== index) {
                isExpanded(index) ? collapse(index) : expand(index)
            }
        }

        Keys.onPressed: {
            if (event.key === Qt.Key_Escape) {
                root.close()
            } else if (event.key >= Qt.Key_A && event.key <= Qt.Key_Z && root.typeModel) {
                const found = root.typeModel.keyPressed(tree.currentIndex, event.key)
                if (found.valid) {
                    tree.expand(found)
                    root.makeCurrent(found)
                }
            } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                ZDEdits.command(() => root.activate(tree.currentIndex))
            } else {
                // Up and Down are the tree's own; Home, End, Page Up and Page Down move the highlight
                // (ZDListKeys; the letters are the type model's above).
                const row = ZDListKeys.target(event, tree.__listView.count, tree.__listView.currentIndex,
                                              tree.__listView.height / root.itemHeight, null)
                if (row < 0)
                    return
                root.makeCurrent(tree.__model.mapRowToModelIndex(row))
            }
            event.accepted = true
        }

        style: ZDTreeStyle {
            indentation: 14
            branchDelegate: Text {
                width: 14
                text: styleData.isExpanded ? "\u25BE" : "\u25B8"
                color: ZDTheme.editTextColor
            }
        }

        rowDelegate: Rectangle {
            height: root.itemHeight
            color: styleData.selected ? ZDTheme.boxBorderColor : "transparent"
            opacity: 0.4
        }

        TableViewColumn {
            role: "pointItemName"
            // The two columns fit beside the scroll bar (12): no sideways scrolling.
            width: Math.max(120, tree.width - 92)
            delegate: Text {
                objectName: "typeName_" + styleData.value
                leftPadding: 4
                verticalAlignment: Text.AlignVCenter
                text: styleData.value !== undefined ? styleData.value : ""
                elide: Text.ElideRight
                color: ZDTheme.editTextColor
                font.family: ZDTheme.fontFamily
                font.pixelSize: ZDTheme.fontSize
            }
        }

        TableViewColumn {
            role: "pointItemIconName"
            width: 80
            delegate: Image {
                fillMode: Image.PreserveAspectFit
                source: styleData.value ? ZDTheme.resource(styleData.value) : ""
            }
        }
    }
}
