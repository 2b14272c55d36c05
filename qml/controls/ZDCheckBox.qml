import QtQuick 2.15

// A check box: tick image and the label of its state. A click, or the space key while focused,
// takes the focus, flips ctrlChecked and emits ctrlClicked with the new state.
Item {
    id: root

    property string cbTextOn
    property string cbTextOff
    property bool ctrlChecked: false
    property bool ctrlImgVisible: true
    // The click also reaches the mouse areas below.
    property bool ignoreMouseEvent: false
    property bool enableHighLightOnFocus: true
    property int checkBoxSize: 24
    // Shifts the label towards the tick image.
    property int tickOffSet: -5
    property int itemWrapMode: Text.NoWrap

    signal ctrlClicked(var checked)

    function ctrlContentWidth() {
        return label.x + label.implicitWidth
    }

    function flip() {
        root.forceActiveFocus()
        ctrlChecked = !ctrlChecked
        ctrlClicked(ctrlChecked)
    }

    implicitWidth: ctrlContentWidth()
    implicitHeight: Math.max(ctrlImgVisible ? checkBoxSize : 0, label.implicitHeight)
    activeFocusOnTab: true
    // A key is seen by no guard: the flip runs once the pending edit has ended.
    Keys.onSpacePressed: ZDEdits.command(flip)


    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        visible: root.enableHighLightOnFocus && root.activeFocus
        color: "transparent"
        border.color: ZDTheme.boxBorderColor
        radius: 3
    }

    Image {
        id: tick
        objectName: "tick"
        anchors.verticalCenter: parent.verticalCenter
        width: root.checkBoxSize
        height: root.checkBoxSize
        visible: root.ctrlImgVisible
        source: ZDTheme.resource(root.ctrlChecked ? "tickOn.png" : "tickOff.png")
    }

    Text {
        id: label
        objectName: "label"
        anchors.verticalCenter: parent.verticalCenter
        x: root.ctrlImgVisible ? tick.width + 10 + root.tickOffSet : 0
        width: root.itemWrapMode === Text.NoWrap ? implicitWidth : Math.max(0, root.width - x)
        text: root.ctrlChecked ? root.cbTextOn : root.cbTextOff
        wrapMode: root.itemWrapMode
        color: ZDTheme.editTextColor
        font.family: ZDTheme.fontFamily
        font.pixelSize: ZDTheme.fontSize
    }

    MouseArea {
        anchors.fill: parent
        propagateComposedEvents: root.ignoreMouseEvent
        onClicked: {
            root.flip()
            mouse.accepted = !root.ignoreMouseEvent
        }
    }
}
