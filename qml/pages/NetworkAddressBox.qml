import QtQuick 2.15
import "../controls"

// Address, netmask and gateway of a network board as three rows of four octets, first octet
// first. A row's label turns red while the plant finds it invalid. After each octet the user
// changes, networkEdited reports the three values, each packed as (a << 24) | (b << 16) |
// (c << 8) | d, when address and netmask are valid and the gateway is 0 or on the address's
// subnet; otherwise nothing is reported.
Column {
    id: root

    property QtObject plant: null
    property var address: [0, 0, 0, 0]
    property var netmask: [0, 0, 0, 0]
    property var gateway: [0, 0, 0, 0]
    property int labelWidth: 110

    readonly property bool addressValid: plant !== null && plant.isValidNetworkIP(address[0], address[1], address[2], address[3])
    readonly property bool netmaskValid: plant !== null && plant.isValidNetworkMask(netmask[0], netmask[1], netmask[2], netmask[3])
    readonly property bool gatewayValid: plant !== null && plant.isValidNetworkIP(gateway[0], gateway[1], gateway[2], gateway[3])
                                         && plant.isValidNetworkGatway(pack(address), pack(netmask), pack(gateway))

    signal networkEdited(var ip, var mask, var gw)

    function pack(octets) {
        return ((octets[0] << 24) | (octets[1] << 16) | (octets[2] << 8) | octets[3]) >>> 0
    }

    // The octets of a dotted text; zeros for anything else.
    function octets(text) {
        const parts = String(text).split(".")
        if (parts.length !== 4)
            return [0, 0, 0, 0]
        return parts.map(function(p) {
            const n = parseInt(p, 10)
            return isNaN(n) || n < 0 || n > 255 ? 0 : n
        })
    }

    // Shows the three dotted texts without reporting them.
    function show(addressText, netmaskText, gatewayText) {
        address = octets(addressText)
        netmask = octets(netmaskText)
        gateway = octets(gatewayText)
        addressRow.showValues()
        netmaskRow.showValues()
        gatewayRow.showValues()
    }

    // The values to write, or null when the rule above does not hold.
    function writable() {
        if (!plant || !addressValid || !netmaskValid)
            return null
        const values = [pack(address), pack(netmask), pack(gateway)]
        return plant.optionalNetworkGatway(values[0], values[1], values[2]) ? values : null
    }

    function octetEdited(row, i, value) {
        const list = row === 0 ? address.slice() : row === 1 ? netmask.slice() : gateway.slice()
        list[i] = value
        if (row === 0)
            address = list
        else if (row === 1)
            netmask = list
        else
            gateway = list
        const values = writable()
        if (values)
            networkEdited(values[0], values[1], values[2])
    }

    spacing: 6

    ZDLanguageWatch { id: lang }

    component AddressRow: Row {
        id: row
        property string text
        property string name
        property int rowIndex: 0
        property bool valid: true
        property var values: [0, 0, 0, 0]

        // The octets of values in the spin boxes made so far (the others take them when made).
        function showValues() {
            for (var k = 0; k < octetRepeater.count; ++k) {
                var octet = octetRepeater.itemAt(k)
                if (octet)
                    octet.show(values[k])
            }
        }

        spacing: 4

        Text {
            objectName: row.name + "Label"
            width: root.labelWidth
            anchors.verticalCenter: parent.verticalCenter
            text: row.text
            color: row.valid ? ZDTheme.editTextColor : "red"
            font.family: ZDTheme.fontFamily
            font.pixelSize: ZDTheme.fontSize
        }

        Repeater {
            id: octetRepeater
            model: 4
            ParameterSpinBox {
                objectName: row.name + index
                width: spinWidth
                spinWidth: 62
                minimumValue: 0
                maximumValue: 255
                onValueEdited: root.octetEdited(row.rowIndex, index, value)
                Component.onCompleted: show(row.values[index])
            }
        }
    }

    AddressRow {
        id: addressRow
        values: root.address
        name: "address"
        rowIndex: 0
        text: qsTrId("TCP-IP") + lang.empty()
        valid: root.addressValid
    }
    AddressRow {
        id: netmaskRow
        values: root.netmask
        name: "netmask"
        rowIndex: 1
        text: qsTrId("NetMask") + lang.empty()
        valid: root.netmaskValid
    }
    AddressRow {
        id: gatewayRow
        values: root.gateway
        name: "gateway"
        rowIndex: 2
        text: qsTrId("Gateway") + lang.empty()
        valid: root.gatewayValid
    }
}
