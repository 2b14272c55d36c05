import QtQuick 2.15

// The information bar at the bottom of the main window: a message and the clock.
Item {
    id: root

    property int areaHeight: 24

    function showInfoMessage(message) {
        msg.text = message
    }

    function clearInfoMsg() {
        msg.text = ""
    }

    height: areaHeight
    implicitWidth: 400

    ZDTheme { id: theme }

    Image {
        anchors.fill: parent
        source: theme.infoBarBgImage
    }

    Text {
        id: msg
        objectName: "message"
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.right: clock.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        color: theme.toolTipTextColor
        font.family: theme.fontFamily
        font.pixelSize: theme.fontSizeCell
    }

    ZDTimeInfo {
        id: clock
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
    }
}
