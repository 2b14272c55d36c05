import QtQuick 2.15
import "../controls"

// The working area while no plant is open: what can be done, as buttons for a new plant and for
// opening a file, and the recent files (recentFiles, rows with itemFileIndex and itemFileName).
Item {
    id: root
    objectName: "startPage"

    property var recentFiles: null
    property bool canCreate: true
    property bool canOpen: true
    // The picture names of the two buttons.
    property string newPicture
    property string openPicture

    signal newRequested()
    signal openRequested()
    signal recentChosen(int index)

    implicitWidth: 520
    implicitHeight: content.implicitHeight + 80

    ZDLanguageWatch { id: lang }

    component ActionButton: Rectangle {
        id: button
        property string text
        property string picture
        property bool available: true
        signal chosen()

        width: 240
        height: 64
        radius: 6
        color: area.containsMouse && available ? ZDTheme.boxBorderColor : ZDTheme.boxFillColor
        border.color: ZDTheme.boxBorderColor
        opacity: available ? 1 : 0.45

        Row {
            anchors.centerIn: parent
            spacing: 12
            Image {
                width: 40
                height: 40
                fillMode: Image.PreserveAspectFit
                source: ZDTheme.resource(button.picture)
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                color: area.containsMouse && button.available ? ZDTheme.editTextColorSelected : ZDTheme.editTextColor
                font.family: ZDTheme.fontFamily
                font.pixelSize: ZDTheme.fontSizeLarge
            }
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            enabled: button.available
            cursorShape: Qt.PointingHandCursor
            onClicked: button.chosen()
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + 80
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            x: Math.max(20, (flick.width - width) / 2)
            y: 40
            width: Math.min(560, flick.width - 40)
            spacing: 20

            Text {
                objectName: "startHint"
                width: parent.width
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("START_NO_PLANT") + lang.empty()
                color: ZDTheme.editTextColor
                font.family: ZDTheme.fontFamily
                font.pixelSize: ZDTheme.fontSizeTitle
            }

            Flow {
                width: parent.width
                spacing: 20
                ActionButton {
                    objectName: "startNew"
                    text: qsTrId("NuovoFile") + lang.empty()
                    picture: root.newPicture
                    available: root.canCreate
                    onChosen: root.newRequested()
                }
                ActionButton {
                    objectName: "startOpen"
                    text: qsTrId("Apri") + lang.empty()
                    picture: root.openPicture
                    available: root.canOpen
                    onChosen: root.openRequested()
                }
            }

            // The title and the files start at the side the language is read from: the explicit
            // alignment is mirrored with the window.
            Text {
                objectName: "recentTitle"
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                visible: recentList.count > 0
                text: qsTrId("openRecentFile") + lang.empty()
                color: ZDTheme.editTextColor
                font.family: ZDTheme.fontFamily
                font.pixelSize: ZDTheme.fontSizeLarge
                font.bold: true
            }

            Column {
                width: parent.width
                spacing: 4
                Repeater {
                    id: recentList
                    model: root.recentFiles
                    Rectangle {
                        objectName: "recentFile"
                        width: parent.width
                        height: fileText.implicitHeight + 12
                        radius: 3
                        color: fileArea.containsMouse && root.canOpen ? ZDTheme.boxBorderColor : ZDTheme.boxFillColor
                        Text {
                            id: fileText
                            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 8 }
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideMiddle
                            // The model counts rows from 0; the user from 1.
                            text: (model.itemFileIndex + 1) + "  " + model.itemFileName
                            color: fileArea.containsMouse && root.canOpen ? ZDTheme.editTextColorSelected : ZDTheme.editTextColor
                            font.family: ZDTheme.fontFamily
                            font.pixelSize: ZDTheme.fontSize
                        }
                        MouseArea {
                            id: fileArea
                            anchors.fill: parent
                            hoverEnabled: true
                            enabled: root.canOpen
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.recentChosen(index)
                        }
                    }
                }
            }
        }
    }

    ScrollBar {
        objectName: "pageScrollBar"
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: 2 }
        scrollArea: flick
    }
}
