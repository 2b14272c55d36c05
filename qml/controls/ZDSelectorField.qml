import QtQuick 2.15

// The one-line field of a selector: its text and the drop-down arrow, framed thicker while the
// selector has the focus (focused). A click is the selector's (clicked, which may refuse the
// event); with ignoreMouseEvent it may also reach what lies below. In a language read from right
// to left the field is mirrored wherever it stands (also in a table, which keeps its columns from
// the left): its text starts at the right, its arrow stands at the left.
Rectangle {
    id: root

    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    property string text
    property bool focused: false
    property bool ignoreMouseEvent: false
    // The pixel size of the text.
    property int textSize: ZDTheme.fontSize

    signal clicked(var mouse)

    radius: 3
    color: ZDTheme.boxFillColor
    border.color: ZDTheme.boxBorderColor
    border.width: focused ? 2 : 1


    Text {
        objectName: "fieldText"
        anchors.left: parent.left
        anchors.right: arrow.left
        anchors.leftMargin: 6
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        // Set, so that it is mirrored with the field whatever the script of the text.
        horizontalAlignment: Text.AlignLeft
        text: root.text
        elide: Text.ElideRight
        color: ZDTheme.editTextColor
        font.family: ZDTheme.fontFamily
        font.pixelSize: root.textSize
    }

    Image {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        source: ZDTheme.resource("comboArrow.png")
    }

    MouseArea {
        anchors.fill: parent
        propagateComposedEvents: root.ignoreMouseEvent
        onClicked: root.clicked(mouse)
    }
}
