import QtQuick 2.15
import "../controls"

// A sensitivity group of the group page: a check box that enables it and, while checked, a spin
// box of its group number that never takes the other group's number. A value equal to it moves on
// one step the way it came (up when the old value lay below the other number), or back to the old
// value at the end of the range. While both numbers are equal the box is in conflict: shown, it
// sends errorText for the information bar (infoMessage); a valid value is reported and clears the
// message (infoCleared).
Item {
    id: root

    property string textOn
    property string textOff
    property string errorText
    // The group's picture; its "_on" form while checked.
    property string pictureName
    property bool checked: false
    property int value: -1
    property int otherValue: -1
    property int minimumValue: 0
    property int maximumValue: 0
    readonly property bool conflict: checked && value === otherValue
    readonly property alias checkBox: check
    readonly property alias spinBox: spin

    signal enableClicked(bool enable)
    signal valueAccepted(int value)
    // For the information bar of the window: errorText while in conflict, cleared by a valid value.
    signal infoMessage(string message)
    signal infoCleared()

    function showInfo(message) {
        infoMessage(message)
    }

    function clearInfo() {
        infoCleared()
    }

    // Shows the model's state without reporting it.
    function show(isChecked, number, other, minimum, maximum) {
        spin.showing = true
        checked = isChecked
        check.ctrlChecked = isChecked
        otherValue = other
        minimumValue = minimum
        maximumValue = maximum
        value = number
        spin.showing = false
        spin.show(number)
        if (conflict && spin.visible)
            showInfo(errorText)
    }

    function edited(v) {
        if (v === otherValue) {
            let next = value < otherValue ? v + 1 : v - 1
            if (next < minimumValue || next > maximumValue)
                next = value
            spin.show(next)
            v = next
        }
        value = v
        if (v === otherValue) {
            showInfo(errorText)
        } else {
            clearInfo()
            valueAccepted(v)
        }
    }

    implicitWidth: 520
    implicitHeight: Math.max(check.implicitHeight, spin.implicitHeight)


    Image {
        id: picture
        objectName: "picture"
        // At the side the line begins at: the check box and the number follow it, mirrored with
        // the window in a right-to-left language.
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        fillMode: Image.PreserveAspectFit
        source: ZDTheme.resource(root.pictureName === "" ? "" : root.pictureName + (root.checked ? "_on.png" : ".png"))
    }

    ZDCheckBox {
        id: check
        objectName: "check"
        anchors.left: picture.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 364
        ctrlChecked: root.checked
        cbTextOn: root.textOn
        cbTextOff: root.textOff
        onCtrlClicked: {
            root.checked = checked
            root.enableClicked(checked)
        }
    }

    ParameterSpinBox {
        id: spin
        objectName: "spin"
        anchors.left: check.right
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: spinWidth
        spinWidth: 90
        visible: root.checked
        minimumValue: root.minimumValue
        maximumValue: Math.max(root.minimumValue, root.maximumValue)
        onValueEdited: root.edited(value)
        onVisibleChanged: {
            if (visible && root.conflict)
                root.showInfo(root.errorText)
        }
    }
}
