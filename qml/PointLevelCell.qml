import QtQuick 2.15

// A sensitivity level of a point-table cell (1 to 9): the number, and a spin box in a selected
// row reporting the level the user sets for the selection.
Item {
    id: root

    property Item table: null
    property string name
    property bool shown: false
    readonly property int value: styleData.value !== undefined ? styleData.value : 0

    signal levelEdited(int level)

    objectName: name + styleData.row

    PointCellText {
        anchors.fill: parent
        table: root.table
        visible: root.shown && !styleData.selected
        text: root.value
    }

    ParameterSpinBox {
        id: spin
        objectName: "spin"
        anchors.verticalCenter: parent.verticalCenter
        x: 4
        width: spinWidth
        spinWidth: Math.min(80, root.width - 8)
        visible: root.shown && styleData.selected
        minimumValue: 1
        maximumValue: 9
        Component.onCompleted: show(root.value)
        onValueEdited: {
            if (styleData.selected)
                root.levelEdited(value)
        }
        Connections {
            target: root
            function onValueChanged() { spin.show(root.value) }
        }
    }
}
