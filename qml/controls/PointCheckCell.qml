import QtQuick 2.15

// A check box (no texts) or a switch (textOn / textOff) of a point-table cell, shown when `shown`;
// a click in a selected row, or Space or Return on the cell, reports the new state for the selection.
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
    property string textOn
    property string textOff
    readonly property bool checkedStat: root.cellValue === true
    readonly property bool isSwitch: textOn !== "" || textOff !== ""

    signal switched(bool on)

    objectName: name + root.cellRow
    tabStop: root.shown && root.cellSelected
    onTriggered: root.switched(!root.checkedStat)
    opacity: table && inTable && table.validRow(model) ? 1 : 0.4


    Image {
        id: picture
        objectName: "mark"
        visible: root.shown
        x: root.isSwitch ? 6 : (root.width - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        height: Math.max(8, Math.min(24, root.height - 8))
        width: root.isSwitch ? (sourceSize.height > 0 ? height * sourceSize.width / sourceSize.height : height * 2) : height
        fillMode: Image.PreserveAspectFit
        source: root.table ? ZDTheme.resource(root.isSwitch ? (root.checkedStat ? "switchOn.png" : "switchOff.png")
                                                                        : (root.checkedStat ? "tickOn.png" : "tickOff.png"))
                           : ""
    }

    Text {
        visible: root.shown && root.isSwitch
        anchors.left: picture.right
        anchors.leftMargin: 6
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.checkedStat ? root.textOn : root.textOff
        elide: Text.ElideRight
        color: root.table ? ZDTheme.editTextColor : "white"
        font.family: root.table ? ZDTheme.fontFamily : ""
        font.pixelSize: root.table ? Math.max(10, Math.round(root.table.textSize * ZDTheme.fontSizeCell / ZDTheme.fontSize)) : 13
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.shown && root.cellSelected
        cursorShape: Qt.PointingHandCursor
        onClicked: root.switched(!root.checkedStat)
    }
}
