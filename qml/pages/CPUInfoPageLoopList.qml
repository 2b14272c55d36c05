import QtQuick 2.15
import "../controls"

// The loops of one CPU (0-based selectedCpuIndex), one LoopInfoBox each, filled from the plant.
// The counts follow the point models' pointActivated, type and wiring the plant's signals. The
// CPU is its user's binding alone: nothing here assigns it, so the boxes act on the CPU the page
// shows, also when the page goes from one CPU straight to another.
Item {
    id: root

    property QtObject plant: activePlant
    property int selectedCpuIndex: 0
    property int loopCount: 0

    // The boxes are made again only when the number of loops changes; each shows the plant anew, so
    // that a press that follows (a store of the CPU's description, say) finds boxes that show it.
    function updateData() {
        const count = plant ? plant.getCPULoopCount(selectedCpuIndex) : 0
        if (count !== boxes.count || count !== loopCount) {
            loopCount = count
            boxes.model = 0
            boxes.model = loopCount
        }
        for (let i = 0; i < boxes.count; ++i)
            refreshLoop(i, 3, true)
    }

    // `made`: the box itself, as it is made (the repeater does not hand it out yet).
    function refreshLoop(loop, counts, wiring, made) {
        const box = made ? made : boxes.itemAt(loop)
        if (!box || !plant)
            return
        if (wiring) {
            box.loopType = plant.getCPULoopType(selectedCpuIndex, loop)
            box.isLoopOpen = plant.isCPULoopOpen(selectedCpuIndex, loop)
        }
        if (counts & 1)
            box.loopSensorCount = plant.getActiveSensorCount(selectedCpuIndex, loop)
        if (counts & 2)
            box.loopModuleCount = plant.getActiveModuleCount(selectedCpuIndex, loop)
    }

    function refreshCounts(counts) {
        for (let i = 0; i < boxes.count; ++i)
            refreshLoop(i, counts, false)
    }

    implicitWidth: 640
    implicitHeight: flow.height

    onPlantChanged: updateData()
    onSelectedCpuIndexChanged: updateData()
    Component.onCompleted: updateData()

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: flow.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Flow {
            id: flow
            width: parent.width
            spacing: 12

            Repeater {
                id: boxes
                model: 0

                LoopInfoBox {
                    objectName: "loopBox" + index
                    width: 300
                    loopNumber: index + 1
                    Component.onCompleted: root.refreshLoop(index, 3, true, this)
                    onSetLoopType: {
                        if (root.plant && !root.plant.setCPULoopType(root.selectedCpuIndex, index, value))
                            loopType = root.plant.getCPULoopType(root.selectedCpuIndex, index)
                    }
                    onSetLoopOpenFlag: {
                        if (root.plant)
                            root.plant.setCPULoopOpenFlag(root.selectedCpuIndex, index, open)
                    }
                }
            }
        }
    }

    Connections {
        target: root.plant
        function onLoopTypeChanged(cpuIndex, loopIndex, newVal) {
            if (cpuIndex === root.selectedCpuIndex)
                root.refreshLoop(loopIndex, 3, true)
        }
        function onLoopOpenFlagChanged(cpuIndex, loopIndex, newVal) {
            if (cpuIndex === root.selectedCpuIndex)
                root.refreshLoop(loopIndex, 3, true)
        }
        function onCpuDataChanged() { root.updateData() }
    }

    Connections {
        target: theSensorModel
        function onPointActivated() { root.refreshCounts(1) }
    }
    Connections {
        target: theModuleModel
        function onPointActivated() { root.refreshCounts(2) }
    }
    Connections {
        target: theMixedModel
        function onPointActivated() { root.refreshCounts(3) }
    }
    ZDPlantWatch {
        onNewPlant: root.updateData()
    }
}
