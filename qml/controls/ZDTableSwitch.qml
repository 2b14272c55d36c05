import QtQuick 2.15

// A switch cell of a table: the row's value as a switch picture with the text of its state beside
// it. A click on a selected row, Space while it has the keys (Tab reaches it on a selected row), or
// flip(), takes the focus and reports the new state; the cell then shows the model's value again
// and a frame while it has the keys. In a language read from right to left the cell is mirrored
// (also in a table, which keeps its columns from the left): the picture stands at the right and
// the text beside it.
Item {
    id: root

    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    property string textOn
    property string textOff
    // The pixel size of the text; a table whose rows zoom sets it.
    property int textSize: ZDTheme.fontSizeCell
    // As a table's item delegate it takes these from styleData.
    property var cellValue: typeof styleData === "undefined" ? false : styleData.value
    property bool selected: typeof styleData === "undefined" ? false : styleData.selected
    readonly property bool checkedStat: cellValue === true

    signal switched(bool on)

    function flip() {
        forceActiveFocus()
        switched(!checkedStat)
    }

    activeFocusOnTab: selected || activeFocus
    // A key is seen by no guard: the flip runs once the pending edit has ended.
    Keys.onSpacePressed: ZDEdits.command(flip)


    Image {
        id: picture
        objectName: "switch"
        anchors.left: parent.left
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        height: Math.max(8, Math.min(24, root.height - 8))
        width: sourceSize.height > 0 ? height * sourceSize.width / sourceSize.height : height * 2
        fillMode: Image.PreserveAspectFit
        source: ZDTheme.resource(root.checkedStat ? "switchOn.png" : "switchOff.png")
    }

    Text {
        objectName: "label"
        anchors.left: picture.right
        anchors.leftMargin: 6
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        // Set, so that it is mirrored with the cell whatever the script of the text.
        horizontalAlignment: Text.AlignLeft
        text: root.checkedStat ? root.textOn : root.textOff
        elide: Text.ElideRight
        color: ZDTheme.editTextColor
        opacity: root.checkedStat ? 1 : 0.7
        font.family: ZDTheme.fontFamily
        font.pixelSize: root.textSize
    }

    Rectangle {
        objectName: "focusFrame"
        anchors.fill: parent
        anchors.margins: 1
        visible: root.activeFocus
        color: "transparent"
        border.width: 2
        border.color: ZDTheme.editTextColor
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.selected
        cursorShape: Qt.PointingHandCursor
        onClicked: root.flip()
    }
}
