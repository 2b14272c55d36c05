import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// A labelled, themed spin box of whole numbers. show() puts a value without reporting it; a
// change made by the user (keys, arrows, typed text, the wheel once the box has the focus outside
// a table) is reported by valueEdited. A typed text that is no value of the box yet (out of range,
// empty) is taken or refused when a command ends the edit (ZDEdits): endEdit() stores a value of the
// range and refuses any other text, which stays, with a word for the information bar.
Item {
    id: root

    property string text
    property int minimumValue: 0
    property int maximumValue: 99
    property int spinWidth: 80
    property alias value: spin.value
    property alias spin: spin
    property bool invalid: false
    // The pixel size of the box's number; a table whose rows zoom sets it.
    property int textSize: ZDTheme.fontSize

    signal valueEdited(int value)

    property bool showing: false
    // Values clamped while the bindings are first set are not reported.
    property bool ready: false

    function show(v) {
        showing = true
        spin.value = v
        showing = false
    }

    // The typed text, when it is not the value shown.
    readonly property bool typed: spin.activeFocus && Number(spin.__text) !== spin.value
    // The last text typed while the box had the focus; null when none was.
    property var typedText: null

    // Whether a text is a value of the box.
    function takes(text) {
        const n = Number(text)
        return text !== "" && Number.isInteger(n) && n >= minimumValue && n <= maximumValue
    }

    function refuse(text) {
        ZDEdits.refused(qsTrId("VALUE_REFUSED").arg(text).arg(minimumValue).arg(maximumValue))
    }

    function endEdit() {
        if (!typed)
            return true
        const text = spin.__text.trim()
        if (takes(text)) {
            spin.value = Number(text)
            return true
        }
        refuse(text)
        spin.forceActiveFocus()
        return false
    }

    onTypedChanged: ZDEdits.track(root, typed)

    implicitWidth: 340
    implicitHeight: Math.max(spin.implicitHeight, label.implicitHeight)
    opacity: enabled ? 1 : 0.45

    Component.onCompleted: ready = true


    Text {
        id: label
        objectName: "label"
        anchors.left: parent.left
        anchors.right: spin.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: root.invalid ? "red" : ZDTheme.editTextColor
        font.family: ZDTheme.fontFamily
        font.pixelSize: ZDTheme.fontSize
    }

    SpinBox {
        id: spin
        objectName: "spin"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: root.spinWidth
        minimumValue: root.minimumValue
        maximumValue: root.maximumValue
        font.family: ZDTheme.fontFamily
        font.pixelSize: root.textSize
        onValueChanged: {
            if (root.ready && !root.showing)
                root.valueEdited(value)
        }
        on__TextChanged: {
            if (activeFocus)
                root.typedText = __text.trim()
        }
        // The framework puts the value back over a text that is none when the focus leaves (a click
        // elsewhere, the plant tree): the information bar says so.
        onActiveFocusChanged: {
            if (!activeFocus && root.typedText !== null && !(root.takes(root.typedText) && Number(root.typedText) === value))
                root.refuse(root.typedText)
            root.typedText = null
        }

        ZDWheelGuard {}

        style: SpinBoxStyle {
            textColor: ZDTheme.editTextColor
            selectionColor: ZDTheme.editTextColor
            selectedTextColor: ZDTheme.editTextColorSelected
            horizontalAlignment: Qt.AlignRight
            background: Rectangle {
                implicitWidth: 80
                implicitHeight: 26
                radius: 3
                color: ZDTheme.boxFillColor
                border.color: ZDTheme.boxBorderColor
                border.width: control.activeFocus ? 2 : 1
            }
            incrementControl: Item {
                implicitWidth: 16
                implicitHeight: 12
                Text {
                    anchors.fill: parent
                    text: "\u25B4"
                    color: ZDTheme.editTextColor
                    font.pixelSize: ZDTheme.fontSizeSmall
                    verticalAlignment: Text.AlignBottom
                    horizontalAlignment: Text.AlignHCenter
                    opacity: styleData.upEnabled ? 1 : 0.35
                }
            }
            decrementControl: Item {
                implicitWidth: 16
                implicitHeight: 12
                Text {
                    anchors.fill: parent
                    text: "\u25BE"
                    color: ZDTheme.editTextColor
                    font.pixelSize: ZDTheme.fontSizeSmall
                    verticalAlignment: Text.AlignTop
                    horizontalAlignment: Text.AlignHCenter
                    opacity: styleData.downEnabled ? 1 : 0.35
                }
            }
        }
    }
}
