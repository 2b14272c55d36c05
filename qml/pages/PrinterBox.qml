import QtQuick 2.15
import "../controls"

// The printer of the plant: on or off, parity and rate; parity and rate only while it is on.
ParameterBox {
    id: root

    property QtObject plant: null
    readonly property bool printerOn: onOff.checkedStat

    function refresh() {
        onOff.checkedStat = plant ? plant.printerStat : false
        parity.show(plant ? plant.prnParity : -1)
        rate.show(plant ? plant.prnBaudRate : -1)
    }

    function parityChoices() {
        return [{ text: qsTrId("printerParityNone"), code: 0 },
                { text: qsTrId("printerParityOdd"), code: 1 },
                { text: qsTrId("printerParityEven"), code: 2 }]
    }

    function rateChoices() {
        return [0, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200].map(function(r) {
            return { text: String(r), code: r }
        })
    }

    lbText: qsTrId("PrinterParameters") + lang.empty()
    implicitWidth: 360
    height: getFrameHeight()

    onPlantChanged: refresh()
    Component.onCompleted: refresh()

    ZDLanguageWatch { id: lang }

    ZDPlantWatch {
        onNewPlant: root.refresh()
    }
    ZDLanguageWatch {
        onChangesChanged: {
            parity.choices = root.parityChoices()
            root.refresh()
        }
    }

    Row {
        spacing: 16

        ZDbtnCheckBox {
            id: onOff
            objectName: "printerOnOff"
            anchors.verticalCenter: parent.verticalCenter
            imageOn: config.getBrandedIcon("printerEnabled%1.png")
            imageOff: imageOn
            opacity: checkedStat ? 1 : 0.5
            cbTextOn: qsTrId("Stampante abilitata") + lang.empty()
            cbTextOff: qsTrId("Stampante disabilitata") + lang.empty()
            textScaleFactor: 0.9
            onCheckValueChanged: {
                if (root.plant)
                    root.plant.setPrinterStat(newValue)
                root.refresh()
            }
        }

        Column {
            spacing: 8
            width: root.width - onOff.width - 2 * root.frameMargin - 16

            ParameterComboBox {
                id: parity
                objectName: "printerParity"
                width: parent.width
                comboWidth: 100
                text: qsTrId("printerParity") + lang.empty()
                choices: root.parityChoices()
                enabled: root.printerOn
                onCodeChosen: {
                    if (root.plant)
                        root.plant.setPrinterParity(code)
                    root.refresh()
                }
            }

            ParameterComboBox {
                id: rate
                objectName: "printerBaudRate"
                width: parent.width
                comboWidth: 100
                text: qsTrId("printerBaudRate") + lang.empty()
                choices: root.rateChoices()
                enabled: root.printerOn
                onCodeChosen: {
                    if (root.plant)
                        root.plant.setPrinterBaudRate(code)
                    root.refresh()
                }
            }
        }
    }

    Connections {
        target: root.plant
        function onPrinterStatChanged() { root.refresh() }
        function onPrinterParityChanged() { root.refresh() }
        function onPrinterBaudRateChanged() { root.refresh() }
    }
}
