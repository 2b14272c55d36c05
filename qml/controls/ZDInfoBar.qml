import QtQuick 2.15

// The information bar at the bottom of the main window: a message and the clock.
Item {
    id: root

    property int areaHeight: 24
    readonly property alias message: msg.text

    function showInfoMessage(message) {
        msg.text = message
    }

    function clearInfoMsg() {
        msg.text = ""
    }

    height: areaHeight
    implicitWidth: 400


    Image {
        anchors.fill: parent
        source: ZDTheme.infoBarBgImage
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
        color: ZDTheme.toolTipTextColor
        font.family: ZDTheme.fontFamily
        font.pixelSize: ZDTheme.fontSizeCell
    }

    ZDTimeInfo {
        id: clock
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
    }
}
