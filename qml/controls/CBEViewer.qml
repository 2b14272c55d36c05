import QtQuick 2.15
import QtQuick.Layouts 1.15

// The expression line of the CBE editing box: the keypad object's text, right-aligned, with the
// cursor mark as far from the right edge as the text after the cursor is wide; red while the
// expression has errors.
Rectangle {
    id: root

    property string bgColor: "lightgrey"
    property int btnSpan: 1
    property bool enabledStat: true
    readonly property QtObject editor: cbeEditor
    property string text
    property string ghostText
    property int errorCount: 0

    function refresh() {
        text = editor ? editor.getString() : ""
        ghostText = editor ? editor.getGhostString() : ""
        errorCount = editor ? editor.getErrorCount() : 0
    }

    Layout.columnSpan: btnSpan
    implicitWidth: 60 * btnSpan
    implicitHeight: 48
    color: errorCount > 0 ? "red" : bgColor
    clip: true

    onEditorChanged: refresh()
    onVisibleChanged: if (visible) refresh()
    Component.onCompleted: refresh()


    Connections {
        target: root.editor
        function onEnableControls() {
            if (root.visible)
                root.refresh()
        }
    }

    // A fixed family, so that the width of the ghost text places the cursor.
    Text {
        id: expression
        objectName: "expression"
        anchors.fill: parent
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideLeft
        text: root.text
        font.family: "verdana"
        font.bold: true
        font.pixelSize: ZDTheme.fontSizeDisplay
        font.letterSpacing: 1
    }

    TextMetrics {
        id: ghost
        font: expression.font
        text: root.ghostText
    }

    Rectangle {
        objectName: "cursorMark"
        x: Math.max(0, root.width - ghost.advanceWidth - 2)
        width: 1
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 4
        color: root.errorCount > 0 ? "darkgrey" : "red"
    }
}
