import QtQuick 2.15
import "../controls"

// The about box of the main window: the program's names, its brand picture, the version label and
// the copyright line. The close button asks closeRequested.
Rectangle {
    id: root

    // Set by the window, again on every language change.
    property string versionLabel
    property string copyright

    signal closeRequested()

    visible: false
    width: 460
    height: 340
    color: ZDTheme.boxFillColor
    border.color: ZDTheme.boxBorderColor
    border.width: 2
    radius: 4

    // Keeps the clicks away from what lies under the box.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    Rectangle {
        id: topBar
        width: parent.width
        height: 32
        color: ZDTheme.boxBorderColor
        radius: root.radius

        Text {
            objectName: "aboutTitle"
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: config.appName + " " + config.orgName
            color: ZDTheme.editTextColorSelected
            font.family: ZDTheme.fontFamily
            font.pixelSize: ZDTheme.fontSize
            font.bold: true
        }

        Text {
            id: closeButton
            objectName: "aboutClose"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2715"
            color: ZDTheme.editTextColorSelected
            font.pixelSize: ZDTheme.fontSizeLarge

            MouseArea {
                anchors.fill: parent
                anchors.margins: -6
                cursorShape: Qt.PointingHandCursor
                onClicked: root.closeRequested()
            }

            ZDToolTipHandler {
                anchors.margins: -6
                locToolTipText: qsTrId("closeInfoBtn")
                leftAlign: false
            }
        }
    }

    Image {
        id: picture
        anchors.top: topBar.bottom
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 40
        height: 160
        fillMode: Image.PreserveAspectFit
        source: ZDTheme.resource(config.getBrandedIcon("infoBGImage%1.png"))
    }

    Column {
        anchors.top: picture.bottom
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6

        Repeater {
            model: [config.appName, root.versionLabel, root.copyright]

            Text {
                objectName: "aboutLine" + index
                anchors.horizontalCenter: parent.horizontalCenter
                text: modelData
                color: ZDTheme.editTextColor
                font.family: ZDTheme.fontFamily
                font.pixelSize: index === 0 ? ZDTheme.fontSizeTitle : ZDTheme.fontSize
                font.bold: index === 0
            }
        }
    }
}
