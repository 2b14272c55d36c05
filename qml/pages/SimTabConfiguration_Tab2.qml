import QtQuick 2.15
import "../controls"

// The gateway board of a CPU: its network, and the supervision protocol with its Modbus RTU
// station and rate or its network. Each change the user makes goes to the plant at once; the
// networks only while they are valid.
ParameterBox {
    id: root

    property QtObject plant: null
    property int cpuIndex: 0
    // Supervisor type shown: 0 not installed, 1 Modbus RTU, 2 Modbus TCP, 3 BACnet. A network
    // type the plant does not take yet (no valid network stored) stays chosen on the page until
    // its network is entered.
    property int supervisor: 0

    function refresh() {
        gateway.show(plant ? plant.getGWIPAddr(cpuIndex) : "", plant ? plant.getGWNetMask(cpuIndex) : "",
                     plant ? plant.getGWGateway(cpuIndex) : "")
        supervisor = plant ? plant.getSUPType(cpuIndex) : 0
        protocol.show(supervisor)
        const address = plant ? plant.getSUPmbAddr(cpuIndex) : 1
        rtuStation.show(address >= 1 && address <= 254 ? address : 1)
        baud.show(plant ? plant.getSUPmbBaud(cpuIndex) : 0)
        supNetwork.show(plant ? plant.getSUPIPAddr(cpuIndex) : "", plant ? plant.getSUPNetMask(cpuIndex) : "",
                        plant ? plant.getSUPGateway(cpuIndex) : "")
    }

    function protocolChoices() {
        return [{ text: qsTrId("NotInstalled"), code: 0 },
                { text: qsTrId("ModBusRTU"), code: 1 },
                { text: qsTrId("ModBusTCP"), code: 2 }]
    }

    function baudChoices() {
        return [1200, 2400, 4800, 9600, 19200, 38400, 57600, 76800, 115200].map(function(rate, code) {
            return { text: String(rate), code: code }
        })
    }

    // The chosen supervisor type with the values the page shows for it.
    function setSupervisor(type) {
        if (!plant)
            return
        const net = [supNetwork.pack(supNetwork.address), supNetwork.pack(supNetwork.netmask), supNetwork.pack(supNetwork.gateway)]
        if (type === 0)
            plant.setSupervisorNotInstalled(cpuIndex)
        else if (type === 1)
            plant.setSupervisorModbusRTU(cpuIndex, rtuStation.value, Math.max(0, baud.currentCode))
        else if (type === 2)
            plant.setSupervisorModbusTCP(cpuIndex, net[0], net[1], net[2])
        else if (type === 3)
            plant.setSupervisorBacnet(cpuIndex, net[0], net[1], net[2])
        refresh()
        if (type >= 2 && supervisor !== type) {
            supervisor = type
            protocol.show(type)
        }
    }

    multipleTabs: true
    lbText: qsTrId("Configurazione Network") + lang.empty()
    lbTextSecondaryTab: qsTrId("SuperVisione") + lang.empty()
    implicitWidth: 460
    height: getFrameHeight()

    Component.onCompleted: refresh()

    ZDLanguageWatch { id: lang }

    ZDLanguageWatch {
        onChangesChanged: {
            protocol.choices = root.protocolChoices()
            protocol.show(root.supervisor)
        }
    }

    NetworkAddressBox {
        id: gateway
        objectName: "gatewayNetwork"
        plant: root.plant
        onNetworkEdited: root.plant.enableNetworkGW(root.cpuIndex, ip, mask, gw)
    }

    secondaryContent: Column {
        spacing: 8
        width: parent ? parent.width : 0

        ParameterComboBox {
            id: protocol
            objectName: "supervisorProtocol"
            width: 320
            comboWidth: 140
            text: qsTrId("Protocollo") + lang.empty()
            choices: root.protocolChoices()
            onCodeChosen: root.setSupervisor(code)
        }

        Column {
            spacing: 8
            visible: root.supervisor === 1

            ParameterSpinBox {
                id: rtuStation
                objectName: "supervisorStation"
                width: 320
                spinWidth: 140
                text: qsTrId("Indirizzo Stazione") + lang.empty()
                minimumValue: 1
                maximumValue: 254
                onValueEdited: root.setSupervisor(1)
            }
            ParameterComboBox {
                id: baud
                objectName: "supervisorBaud"
                width: 320
                comboWidth: 140
                text: qsTrId("Baud") + lang.empty()
                choices: root.baudChoices()
                onCodeChosen: root.setSupervisor(1)
            }
        }

        NetworkAddressBox {
            id: supNetwork
            objectName: "supervisorNetwork"
            plant: root.plant
            visible: root.supervisor === 2 || root.supervisor === 3
            onNetworkEdited: root.plant.enableNetworkSUP(root.cpuIndex, root.supervisor, ip, mask, gw)
        }
    }
}
