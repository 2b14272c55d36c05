import QtQuick 2.15
import "../controls"

// The page of all CPUs: the main CPU with its SIB settings, then the other CPUs of the plant.
Item {
    id: root
    objectName: "cpuGenInfo"

    // The open plant ("activePlant"); null while none is open.
    property QtObject plant: activePlant

    implicitWidth: 1000
    implicitHeight: 700

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            x: 20
            y: 20
            width: Math.max(620, flick.width - 40)
            spacing: 20

            MainCPUBox {
                objectName: "mainCpuBox"
                width: 620
                plant: root.plant
                cpuIndex: 0
            }

            CPUList {
                objectName: "cpuList"
                width: parent.width
                plant: root.plant
            }
        }
    }
}
