import QtQuick 2.15
import "../controls"

// The SIB and gateway settings of a CPU in two tabs, loaded with the CPU's values and loaded
// again whenever the plant changes them or a new plant is made.
ParameterBox {
    id: root

    property QtObject plant: null
    property int cpuIndex: 0

    function refresh() {
        sib.refresh()
        gatewayTab.refresh()
    }

    multipleTabs: true
    lbText: qsTrId("ConfiguraSIB") + lang.empty()
    lbTextSecondaryTab: qsTrId("Configurazione Gateway") + lang.empty()
    implicitWidth: 500
    height: getFrameHeight()

    onCpuIndexChanged: refresh()
    onPlantChanged: refresh()

    ZDLanguageWatch { id: lang }

    SimTabConfiguration_Tab1 {
        id: sib
        objectName: "sibTab"
        width: root.width - 2 * root.frameMargin
        plant: root.plant
        cpuIndex: root.cpuIndex
    }

    secondaryContent: SimTabConfiguration_Tab2 {
        id: gatewayTab
        objectName: "gatewayTab"
        width: root.width - 2 * root.frameMargin
        plant: root.plant
        cpuIndex: root.cpuIndex
    }

    Connections {
        target: root.plant
        function onCpuSibDataChanged() { root.refresh() }
    }

    ZDPlantWatch {
        onNewPlant: root.refresh()
    }
}
