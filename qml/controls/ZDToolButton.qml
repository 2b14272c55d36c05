import QtQuick 2.15

// A 48-pixel button of the tool bar: sourceDef normally, sourceOn while pressed, sourceOff while
// btnDisabled (names in the resources folder). A click emits zdButtonPressed unless disabled.
Item {
    id: root

    property string sourceDef
    property string sourceOn
    property string sourceOff
    property bool btnDisabled: false
    property string toolTipText
    property bool toolTipAlignLeft: true

    signal zdButtonPressed()

    width: 48
    height: 48


    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        source: ZDTheme.resource(root.btnDisabled ? root.sourceOff : area.pressed ? root.sourceOn : root.sourceDef)
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: !root.btnDisabled
        onClicked: root.zdButtonPressed()
    }

    ZDToolTipHandler {
        locToolTipText: root.toolTipText
        leftAlign: root.toolTipAlignLeft
    }
}
