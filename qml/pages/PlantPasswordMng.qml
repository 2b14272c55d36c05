import QtQuick 2.15
import "../controls"

// The password page: one box per password level of the plant (shown as levels 2, 3 and 3A).
Item {
    id: root
    objectName: "plantPasswordMng"

    // The open plant ("activePlant"); null while none is open.
    property QtObject plant: activePlant

    implicitWidth: boxes.implicitWidth + 40
    implicitHeight: boxes.implicitHeight + 40

    ZDLanguageWatch { id: lang }

    // Scrolls when the window is smaller than the boxes.
    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: Math.max(width, boxes.width + 40)
        contentHeight: boxes.height + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: boxes
            // At the side the language is read from.
            anchors.left: parent.left
            anchors.leftMargin: 20
            y: 20
            spacing: 16

            PwdEditBox {
                objectName: "pwdLevel0"
                level: 0
                plant: root.plant
                lbText: qsTrId("pwdLevel2") + lang.empty()
            }
            PwdEditBox {
                objectName: "pwdLevel1"
                level: 1
                plant: root.plant
                lbText: qsTrId("pwdLevel3") + lang.empty()
            }
            PwdEditBox {
                objectName: "pwdLevel2"
                level: 2
                plant: root.plant
                lbText: qsTrId("pwdLevel3A") + lang.empty()
            }
        }
    }

    ScrollBar {
        objectName: "pageScrollBar"
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: 2 }
        scrollArea: flick
    }
}
