import QtQuick 2.15
import QtQuick.Window 2.15
import "../controls"

// The selective paste window: seven switches choose what a paste takes over (the filter bits
// 1 type, 16 parameters, 2 description, 4 add the address, 8 address before it, 32 formula,
// 64 zone). Parameters follow the type switch, the two address switches the description switch.
// The tick button reports applyFilter and closes the window; cancel closes it.
Window {
    id: root

    property int filter: 0

    signal applyFilter(int filter)

    function has(bit) {
        return (filter & bit) !== 0
    }

    function flip(bit) {
        filter = filter ^ bit
    }

    function enabledBit(bit) {
        if (bit === 16)
            return has(1)
        if (bit === 4 || bit === 8)
            return has(2)
        return true
    }

    title: qsTrId("PasteSpecial") + lang.empty()
    modality: Qt.ApplicationModal
    flags: Qt.Dialog
    width: 360
    height: content.height + 24
    color: ZDTheme.boxFillColor

    onClosing: destroy()

    ZDLanguageWatch { id: lang }

    Column {
        id: content
        x: 16
        y: 12
        width: root.width - 32
        spacing: 6

        Repeater {
            model: [
                { id: QT_TRID_NOOP("copyType"), bit: 1, indent: 0 },
                { id: QT_TRID_NOOP("copyParam"), bit: 16, indent: 24 },
                { id: QT_TRID_NOOP("copyDescription"), bit: 2, indent: 0 },
                { id: QT_TRID_NOOP("AddAddress"), bit: 4, indent: 24 },
                { id: QT_TRID_NOOP("PrefixAddress"), bit: 8, indent: 24 },
                { id: QT_TRID_NOOP("copyCBE"), bit: 32, indent: 0 },
                { id: QT_TRID_NOOP("copyArea"), bit: 64, indent: 0 }
            ]

            ZDCheckBox {
                objectName: modelData.id
                x: modelData.indent
                width: content.width - modelData.indent
                height: 30
                enabled: root.enabledBit(modelData.bit)
                opacity: enabled ? 1 : 0.4
                ctrlChecked: root.has(modelData.bit)
                cbTextOn: qsTrId(modelData.id) + lang.empty()
                cbTextOff: cbTextOn
                onCtrlClicked: {
                    if (root.has(modelData.bit) !== checked)
                        root.flip(modelData.bit)
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24

            OkCancelButton {
                objectName: "okButton"
                okButton: true
                btnMouseAreaID.onClicked: {
                    root.applyFilter(root.filter)
                    root.close()
                }
            }
            OkCancelButton {
                objectName: "cancelButton"
                okButton: false
                btnMouseAreaID.onClicked: root.close()
            }
        }
    }
}
