import QtQuick 2.15
import "../controls"

// The SIB board of a CPU: its RS-485 station address (1 to 16) and its network. Each change the
// user makes goes to the plant at once; the network only while it is valid.
ParameterBox {
    id: root

    property QtObject plant: null
    property int cpuIndex: 0

    function refresh() {
        const port = plant ? plant.getSIBRSPort(cpuIndex) : 1
        station.show(port >= 1 && port <= 16 ? port : 1)
        network.show(plant ? plant.getSIBIPAddr(cpuIndex) : "", plant ? plant.getSIBNetMask(cpuIndex) : "",
                     plant ? plant.getSIBGateway(cpuIndex) : "")
    }

    multipleTabs: true
    lbText: qsTrId("Configurazione RS-485") + lang.empty()
    lbTextSecondaryTab: qsTrId("Configurazione Network") + lang.empty()
    implicitWidth: 460
    height: getFrameHeight()

    Component.onCompleted: refresh()

    ZDLanguageWatch { id: lang }

    ParameterSpinBox {
        id: station
        objectName: "sibStation"
        width: 300
        text: qsTrId("Indirizzo Stazione") + lang.empty()
        minimumValue: 1
        maximumValue: 16
        onValueEdited: if (root.plant) root.plant.enableRSSIB(root.cpuIndex, value)
    }

    secondaryContent: NetworkAddressBox {
        id: network
        objectName: "sibNetwork"
        plant: root.plant
        onNetworkEdited: root.plant.enableNetworkSIB(root.cpuIndex, ip, mask, gw)
    }
}
