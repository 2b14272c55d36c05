import QtQuick 2.15
import "../controls"

// The five general relays of the plant. Each entry of a list carries the code the plant stores
// for it (controlled relays: 0 no, 1 diode, 2 resistor; function relays: 0 none, 1 disablement,
// 2 fault, 3 evacuation, 4 alarm, 5 pre-alarm, 6 sounder), so the order of the labels is free.
ParameterBox {
    id: root

    property QtObject plant: null

    function controlledChoices() {
        return [{ text: qsTrId("ReleCONTROLLEDNO"), code: 0 },
                { text: qsTrId("ReleCONTROLLEDRESISTOR"), code: 2 },
                { text: qsTrId("ReleCONTROLLEDDIODE"), code: 1 }]
    }

    function functionChoices() {
        return [{ text: qsTrId("ReleFNessuno"), code: 0 },
                { text: qsTrId("ReleFSirena"), code: 6 },
                { text: qsTrId("ReleFPreAllarme"), code: 5 },
                { text: qsTrId("ReleFAllarme"), code: 4 },
                { text: qsTrId("ReleFEvac"), code: 3 },
                { text: qsTrId("ReleFGuasto"), code: 2 },
                { text: qsTrId("ReleFExclusion"), code: 1 }]
    }

    function fillChoices() {
        const controlled = controlledChoices()
        const functions = functionChoices()
        releAll.choices = controlled
        releU1.choices = controlled
        releU2.choices = controlled
        releFU1.choices = functions
        releFU2.choices = functions
        refresh()
    }

    function refresh() {
        releAll.show(plant ? plant.plantReleAll : 0)
        releU1.show(plant ? plant.plantReleU1 : 0)
        releU2.show(plant ? plant.plantReleU2 : 0)
        releFU1.show(plant ? plant.plantReleFU1 : 0)
        releFU2.show(plant ? plant.plantReleFU2 : 0)
    }

    lbText: qsTrId("PlantRele") + lang.empty()
    implicitWidth: 360
    height: getFrameHeight()

    onPlantChanged: refresh()
    Component.onCompleted: fillChoices()

    ZDLanguageWatch { id: lang }

    Column {
        width: parent.width
        spacing: 8

        ParameterComboBox {
            id: releAll
            objectName: "plantReleAll"
            width: parent.width
            text: qsTrId("RLALLEnabled") + lang.empty()
            onCodeChosen: {
                if (root.plant)
                    root.plant.plantReleAll = code
                root.refresh()
            }
        }
        ParameterComboBox {
            id: releU1
            objectName: "plantReleU1"
            width: parent.width
            text: qsTrId("RLU1Enabled") + lang.empty()
            onCodeChosen: {
                if (root.plant)
                    root.plant.plantReleU1 = code
                root.refresh()
            }
        }
        ParameterComboBox {
            id: releU2
            objectName: "plantReleU2"
            width: parent.width
            text: qsTrId("RLU2Enabled") + lang.empty()
            onCodeChosen: {
                if (root.plant)
                    root.plant.plantReleU2 = code
                root.refresh()
            }
        }
        ParameterComboBox {
            id: releFU1
            objectName: "plantReleFU1"
            width: parent.width
            text: qsTrId("RLFU1Enabled") + lang.empty()
            onCodeChosen: {
                if (root.plant)
                    root.plant.plantReleFU1 = code
                root.refresh()
            }
        }
        ParameterComboBox {
            id: releFU2
            objectName: "plantReleFU2"
            width: parent.width
            text: qsTrId("RLFU2Enabled") + lang.empty()
            onCodeChosen: {
                if (root.plant)
                    root.plant.plantReleFU2 = code
                root.refresh()
            }
        }
    }

    Connections {
        target: root.plant
        function onPlantReleAllChanged() { root.refresh() }
        function onPlantReleU1Changed() { root.refresh() }
        function onPlantReleU2Changed() { root.refresh() }
        function onPlantReleFU1Changed() { root.refresh() }
        function onPlantReleFU2Changed() { root.refresh() }
    }

    ZDPlantWatch {
        onNewPlant: root.refresh()
    }
    ZDLanguageWatch {
        onChangesChanged: root.fillChoices()
    }
}
