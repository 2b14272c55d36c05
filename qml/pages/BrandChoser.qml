import QtQuick 2.15
import "../controls"

// The device brand of the plant: one radio button per brand the preset offers (at most four).
// A choice is sent as changedBrandType, for the main window; the button of config.current_brand is
// checked again on every brand change and new plant, so a refused change shows the brand that
// stays.
ParameterBox {
    id: root

    // The brands offered, in the preset's order.
    readonly property var brands: config.brandChoices.slice(0, 4)

    signal changedBrandType(int chosenBrand)

    function select(row) {
        for (let i = 0; i < buttons.count; ++i) {
            const button = buttons.itemAt(i)
            if (button)
                button.ctrlChecked = i === row
        }
    }

    function showCurrentBrand() {
        select(brands.indexOf(config.current_brand))
    }

    lbText: qsTrId("Device Brand Chooser")
    implicitWidth: Math.max(220, choices.width + 2 * frameMargin)

    Column {
        id: choices
        spacing: 8

        Repeater {
            id: buttons
            model: root.brands

            ZDRadioBtn {
                objectName: "brand" + modelData
                infoText: config.getBrandString(modelData)
                ctrlChecked: modelData === config.current_brand
                onCtrlActivated: {
                    root.select(index)
                    root.changedBrandType(modelData)
                }
            }
        }
    }

    Connections {
        target: config
        function onCurrent_brandChanged() { root.showCurrentBrand() }
    }

    ZDPlantWatch {
        onNewPlant: root.showCurrentBrand()
    }
}
