import QtQuick 2.15

// An image button with two states: a click, or Space while it has the keys (Tab reaches it while
// it takes clicks), flips checkedStat and emits checkValueChanged with the new state; a frame shows
// while it has the keys. The image follows the state, or shows imageDisable while enableStat is false (the
// button then ignores clicks). Images are names in the resources folder; the tool tip shows
// toolTipText, or else the text of the state.
Item {
    id: root

    property bool checkedStat: false
    property bool enableStat: true
    // The click also reaches the mouse areas below.
    property bool ignoreMouseEvent: true
    property bool enableToolTip: true
    property bool toolTipAlignLeft: true
    property string toolTipText
    property string cbTextOn: qsTrId("On")
    property string cbTextOff: qsTrId("Off")
    property string imageOn: "switchOn.png"
    property string imageOff: "switchOff.png"
    property string imageDisable: "switchDisabled.png"
    property real textScaleFactor: 1
    // A round picture (the loop's ring): a click flips the state on its disc alone; on the corners of
    // its square, where nothing is drawn, the click passes on as on the ground beside it.
    property bool round: false

    signal checkValueChanged(var newValue)

    function flip() {
        checkedStat = !checkedStat
        checkValueChanged(checkedStat)
    }

    function getImageName() {
        if (!enableStat)
            return imageDisable
        return checkedStat ? imageOn : imageOff
    }

    function updateToolTip() {
        tip.updateText(toolTipText !== "" ? toolTipText : (checkedStat ? cbTextOn : cbTextOff))
    }

    implicitWidth: Math.max(image.implicitWidth, label.implicitWidth)
    implicitHeight: image.implicitHeight + (label.text !== "" ? label.implicitHeight + 2 : 0)

    activeFocusOnTab: enableStat || activeFocus
    // A key is seen by no guard: the flip runs once the pending edit has ended.
    Keys.onSpacePressed: ZDEdits.command(flip)

    onCheckedStatChanged: updateToolTip()
    onToolTipTextChanged: updateToolTip()
    Component.onCompleted: updateToolTip()


    Image {
        id: image
        objectName: "image"
        anchors.horizontalCenter: parent.horizontalCenter
        source: ZDTheme.resource(root.getImageName())
    }

    Text {
        id: label
        objectName: "label"
        anchors.top: image.bottom
        anchors.topMargin: 2
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.checkedStat ? root.cbTextOn : root.cbTextOff
        color: root.enableStat ? ZDTheme.editTextColor : ZDTheme.placeholderTextColor
        font.family: ZDTheme.fontFamily
        font.pixelSize: Math.max(1, Math.round(ZDTheme.fontSizeSmall * root.textScaleFactor))
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.enableStat
        propagateComposedEvents: root.ignoreMouseEvent
        onPressed: {
            if (root.round) {
                const dx = mouse.x - (image.x + image.width / 2)
                const dy = mouse.y - (image.y + image.height / 2)
                const r = Math.min(image.width, image.height) / 2
                mouse.accepted = dx * dx + dy * dy <= r * r
            }
        }
        onClicked: {
            root.flip()
            mouse.accepted = !root.ignoreMouseEvent
        }
    }

    Rectangle {
        objectName: "focusFrame"
        anchors.fill: parent
        anchors.margins: -2
        visible: root.activeFocus
        color: "transparent"
        border.color: ZDTheme.boxBorderColor
        radius: 3
    }

    ZDToolTipHandler {
        id: tip
        enabled: root.enableToolTip
        leftAlign: root.toolTipAlignLeft
    }
}
