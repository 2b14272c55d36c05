import QtQuick 2.15
import com.config 0.1
import "../controls"

// The local parameters of the plant: the blinking of the LEDs.
ParameterBox {
    id: root

    property QtObject plant: null

    // The plant's value of a general parameter, or its default without a plant.
    function current(name) {
        return plant ? plant[name] : GeneralParameters.defaultValue(name)
    }

    function refresh() {
        flashing.ctrlChecked = current("flashingStat")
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
        function onFlashingStatChanged() { root.refresh() }
    }

    ZDPlantWatch {
        onNewPlant: root.refresh()
    }
}
