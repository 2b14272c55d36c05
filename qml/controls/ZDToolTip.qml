import QtQuick 2.15

// The one tool tip of the main window; the window places it, sets its text and shows it on the
// requests of ZDToolTips.
BorderImage {
    id: root

    property alias text: label.text

    visible: false
    z: 1000
    width: label.implicitWidth + 20
    height: label.implicitHeight + 12
    border { left: 8; top: 8; right: 8; bottom: 8 }
    source: ZDTheme.toolTipBgImage


    Text {
        id: label
        anchors.centerIn: parent
        color: ZDTheme.toolTipTextColor
        font.family: ZDTheme.fontFamily
        font.pixelSize: ZDTheme.fontSizeCell
    }
}
