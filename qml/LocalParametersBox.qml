import QtQuick 2.15

// The local parameters of the plant: the blinking of the LEDs.
ParameterBox {
    id: root

    property QtObject plant: null

    function refresh() {
        flashing.ctrlChecked = plant ? plant.flashingStat : false
    }

    lbText: qsTrId("ParametriLocali") + lang.empty()
    implicitWidth: 360
    height: getFrameHeight()

    onPlantChanged: refresh()
    Component.onCompleted: refresh()

    ZDLanguageWatch { id: lang }

    ZDCheckBox {
        id: flashing
        objectName: "flashing"
        cbTextOn: qsTrId("LampeggioAbilitato") + lang.empty()
        cbTextOff: qsTrId("LampeggioDisabilitato") + lang.empty()
        onCtrlClicked: {
            if (root.plant)
                root.plant.setFlashingStat(checked)
            root.refresh()
        }
    }

    Connections {
        target: root.plant
        ignoreUnknownSignals: true
        function onFlashingStatChanged() { root.refresh() }
    }

    Connections {
        target: theApp
        function onNewPlant() { root.refresh() }
    }
}
