import QtQuick 2.15
import "../controls"

// The CPUs after the main one, one box per row of the CPU table ("cpusModelData"), read again
// when the plant changes a CPU and for a new plant.
Flow {
    id: root

    property QtObject plant: null

    function refresh() {
        for (let i = 0; i < boxes.count; ++i) {
            const box = boxes.itemAt(i)
            if (box)
                box.refresh()
        }
    }

    spacing: 12

    Repeater {
        id: boxes
        model: cpusModelData

        CPUBoxInfo {
            objectName: "cpuRow" + index
            width: 300
            row: index
            cpuModel: model
            plant: root.plant
        }
    }

    Connections {
        target: root.plant
        function onCpuDataChanged() { root.refresh() }
        function onCpuExtensionFlagChanged() { root.refresh() }
    }

    ZDPlantWatch {
        onNewPlant: root.refresh()
    }
}
