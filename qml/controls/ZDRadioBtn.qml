import QtQuick 2.15

// One choice of a group: a click, or the space or return key while focused, checks an unchecked
// button and emits ctrlActivated. A checked button ignores both; the page unchecks the others.
Item {
    id: root

    property string infoText
    property bool ctrlChecked: false

    signal ctrlActivated()

    function activate() {
        root.forceActiveFocus()
        if (ctrlChecked)
            return
        ctrlChecked = true
        ctrlActivated()
    }

    implicitWidth: label.x + label.implicitWidth
    implicitHeight: Math.max(mark.height, label.implicitHeight)
    activeFocusOnTab: true
    // A key is seen by no guard: the choice runs once the pending edit has ended.
    Keys.onSpacePressed: ZDEdits.command(activate)
    Keys.onReturnPressed: ZDEdits.command(activate)
    Keys.onEnterPressed: ZDEdits.command(activate)


    Image {
        id: mark
        objectName: "mark"
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        source: ZDTheme.resource(root.ctrlChecked ? "radioOn.png" : "radioOff.png")
    }

    Text {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        x: mark.width + 6
        text: root.infoText
        color: ZDTheme.editTextColor
        font.family: ZDTheme.fontFamily
        font.pixelSize: ZDTheme.fontSize
        font.underline: root.activeFocus
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.activate()
    }
}
