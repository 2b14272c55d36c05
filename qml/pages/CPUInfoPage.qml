import QtQuick 2.15
import "../controls"

// The information of one CPU (0-based cpuIndex): its address, description, board type and LIB
// count, the SIB settings for the main CPU, and its loops.
Item {
    id: root

    property QtObject plant: activePlant
    property int cpuIndex: 0

    implicitWidth: content.implicitWidth + 40
    implicitHeight: content.implicitHeight + 40

    ZDLanguageWatch { id: lang }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            x: 20
            y: 20
            width: Math.max(560, parent.width - 40)
            spacing: 16

            // The header and the CPU's box at the side the language is read from.
            Text {
                objectName: "cpuHeader"
                anchors.left: parent.left
                text: qsTrId("Indice Centrale") + ": " + (root.cpuIndex + 1) + lang.empty()
                color: ZDTheme.editTextColor
                font.family: ZDTheme.fontFamily
                font.pixelSize: ZDTheme.fontSizeTitle
                font.bold: true
            }

            MainCPUBox {
                objectName: "cpuBox"
                anchors.left: parent.left
                width: Math.min(parent.width, 620)
                plant: root.plant
                cpuIndex: root.cpuIndex
            }

            CPUInfoPageLoopList {
                id: loops
                objectName: "loopList"
                width: parent.width
                height: implicitHeight
                plant: root.plant
                selectedCpuIndex: root.cpuIndex
            }
        }
    }
}
