import QtQuick 2.15
import "../controls"

// The plant information page: the plant type and the description of the open plant.
Item {
    id: root
    objectName: "plantGeneralInfoPage"

    // The open plant ("activePlant"); null while none is open.
    property QtObject plant: activePlant

    // A click on another plant type, for the main window.
    signal plantChangeTypeRqst(int typeIndex)

    implicitWidth: content.implicitWidth + 40
    implicitHeight: content.implicitHeight + 40

    // Scrolls when the window is smaller than the boxes.
    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: Math.max(width, content.width + 40)
        contentHeight: content.height + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            // At the side the language is read from.
            anchors.left: parent.left
            anchors.leftMargin: 20
            y: 20
            spacing: 20

            PlantTypeBox {
                id: typeBox
                objectName: "plantTypeBox"
                plant: root.plant
                onPlantChangeTypeRqst: root.plantChangeTypeRqst(typeIndex)
            }

            PlantDescriptionBox {
                id: descriptionBox
                objectName: "plantDescriptionBox"
                width: Math.max(implicitWidth, typeBox.width)
                plant: root.plant
            }
        }
    }

    ScrollBar {
        objectName: "pageScrollBar"
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: 2 }
        scrollArea: flick
    }
}
