import QtQuick 2.15
import "qrc:/qml/controls"

// What the main window gives the pages: the information bar's message (a test wires its page's
// messages to it) and the working-area ground of the active theme; renders of the frame go to
// galleryDir.
Rectangle {
    id: root

    property string infoMsg: ""

    function showInfoMsg(message) { root.infoMsg = message }
    function clearInfoMsg() { root.infoMsg = "" }

    width: 1100
    height: 760
    color: "black"

    readonly property QtObject frameTheme: ZDTheme

    Image {
        anchors.fill: parent
        source: frameTheme.waBgImage
        fillMode: frameTheme.waBgFillMode
    }
}
