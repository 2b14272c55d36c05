import QtQuick 2.15
import "../controls"

// The page of one CPU: the CPU's information while no loop of it is selected. It follows the
// plant tree ("elementTreeViewModel"): a CPU node selects its CPU (the tree gives the CPU
// number) and clears the loop, a loop node selects both (0-based); a new plant clears both.
Item {
    id: root
    objectName: "cpuDataPage"

    // The open plant ("activePlant"); null while none is open.
    property QtObject plant: activePlant
    // 0-based; -1 none.
    property int cpuIndex: -1
    property int loopIndex: -1
    readonly property QtObject tree: elementTreeViewModel

    // For the window's information bar (the loop page's formula editing box).
    signal infoMessage(string message)
    signal infoCleared()

    // CPU number (1-based) of the tree; anything below 1 selects none.
    function selectCpu(cpuNumber) {
        cpuIndex = cpuNumber > 0 ? cpuNumber - 1 : -1
        loopIndex = -1
    }

    function selectLoop(cpu, loop) {
        // A loop is set before its CPU, and a CPU before no loop: else the CPU's information
        // would be made for a moment in between.
        if (loop >= 0) {
            loopIndex = loop
            cpuIndex = cpu
        } else {
            cpuIndex = cpu
            loopIndex = loop
        }
        if (loop >= 0)
            loopPage.updateData(cpu, loop)
    }

    implicitWidth: 800
    implicitHeight: 600

    Loader {
        id: info
        objectName: "cpuInfo"
        anchors.fill: parent
        active: root.cpuIndex >= 0 && root.loopIndex < 0
        sourceComponent: CPUInfoPage {
            plant: root.plant
            cpuIndex: root.cpuIndex
        }
    }

    LoopInfoPage {
        id: loopPage
        objectName: "loopPage"
        anchors.fill: parent
        visible: root.cpuIndex >= 0 && root.loopIndex >= 0
        onInfoMessage: root.infoMessage(message)
        onInfoCleared: root.infoCleared()
    }

    Connections {
        target: root.tree
        function onCpuPageSelected(cpu) { root.selectCpu(cpu) }
        function onLoopPageSelected(cpu, loop) { root.selectLoop(cpu, loop) }
    }

    ZDPlantWatch {
        onNewPlant: {
            root.cpuIndex = -1
            root.loopIndex = -1
        }
    }
}
