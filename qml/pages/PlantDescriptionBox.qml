import QtQuick 2.15
import "../controls"

// The plant's description: at most 32 characters of 0x20-0x7E and 0xA1-0xFF, written to the
// plant when the field's edit ends (Return, the focus leaving, a press elsewhere or a command: see
// ZDEdits).
ParameterBox {
    id: root

    property QtObject plant: null

    function refresh() {
        field.storedText = plant ? plant.description : ""
    }

    function store(text) {
        if (plant)
            plant.setDescription(text)
        refresh()
    }

    lbText: qsTrId("PlantDescriprion") + lang.empty()
    implicitWidth: 420
    height: getFrameHeight()

    onPlantChanged: refresh()
    Component.onCompleted: refresh()

    ZDLanguageWatch { id: lang }

    ZDDescriptionField {
        id: field
        objectName: "descriptionField"
        width: parent.width
        placeholderText: qsTrId("Inserisci la descrizione della centrale") + lang.empty()
        onCommitted: root.store(text)
    }

    Connections {
        target: root.plant
        function onDescriptionChanged() { root.refresh() }
    }

    ZDPlantWatch {
        onNewPlant: root.refresh()
    }
}
