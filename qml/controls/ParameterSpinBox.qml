import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// A labelled, themed spin box of whole numbers. show() puts the row's value without reporting it (a
// row never changes under digits typed: what changes it ends the edit first); a change made by the
// user is reported by valueEdited: at once for the arrows, the Up and Down keys and the wheel (once
// the box has the focus outside a table); for digits typed, when the edit ends, whatever ends it
// (ZDEdits). A box of a selection's rows reports on the rows selected then (editRows: asked as the
// digits typed turn pending, or as a step is reported), also a value typed equal to its own row's
// while other rows are selected with it.
// Escape puts the stored value back. A typed text that is no value of the box (out of range, empty) is never stored, nor clamped into the range: the
// information bar says why; a digit that would pass the maximum is refused as it is typed; a press
// elsewhere, a command or Return finds the text refused and the box keeps it; the focus leaving
// otherwise (another window, the box hidden or gone) puts the stored value back with the word.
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
    // The rows the box edits (a page's selection), asked as digits typed turn pending or a step is
    // reported; null for a box of one object.
    property var rowsOf: null
    property var editRows: null
    readonly property var parts: []
    // What takes the keys and the presses of the edit: the box, not its label.
    readonly property Item area: spin

    signal valueEdited(int value)

    property bool showing: false
    // A typed value is being stored: take() reports it once itself.
    property bool storing: false
    // Values clamped while the bindings are first set are not reported.
    property bool ready: false
    // The value the box stores: the last one shown or reported.
    property int storedValue: 0
    // A value shown is held as it is, also outside the range offered (a file may hold any value
    // its field keeps): the box's own range reaches it, while digits typed and the steps keep to
    // the range offered. Before a value is shown the range offered holds the box's value.
    property bool held: false
    readonly property int lowest: held ? Math.min(minimumValue, storedValue) : minimumValue
    readonly property int highest: held ? Math.max(Math.max(minimumValue, maximumValue), storedValue) : maximumValue
    // Digits typed and not stored yet, and their text (read as typed: the box's own fix-up may
    // change its text as the focus leaves).
    property bool typing: false
    property var typedText: null
    readonly property alias typed: edit.typed
    // The box's text input, whose selection a digit typed replaces.
    readonly property Item textInput: {
        for (let i = 0; i < spin.children.length; ++i) {
            if (spin.children[i].selectionStart !== undefined)
                return spin.children[i]
        }
        return null
    }

    function show(v) {
        showing = true
        held = true
        storedValue = v
        spin.value = v
        showing = false
    }

    function refusal(text) { return qsTrId("VALUE_REFUSED").arg(text).arg(minimumValue).arg(maximumValue) }

    // The edit protocol's calls (ZDEdits). A typed value is stored as the edit ends.
    function take() {
        const v = Number(typedText)
        if (typedText === "" || !Number.isInteger(v) || v < minimumValue || v > maximumValue)
            return refusal(typedText)
        typing = false
        typedText = null
        storing = true
        spin.value = v
        storing = false
        edit.changedByUser = false
        // A value equal to the stored one still goes to the other rows selected.
        if (storedValue !== v || ZDEdits.editsOthers(root)) {
            storedValue = v
            valueEdited(v)
        }
        return ""
    }
    function restore() {
        edit.changedByUser = false
        typing = false
        typedText = null
        show(storedValue)
        if (spin.__text.trim() !== String(storedValue))
            spin.__text = String(storedValue)
    }
    function keepKeys() {
        edit.keepKeys()
    }
    // Ends the edit as Return does; false, with the focus kept, for a text that is no value.
    function endEdit() {
        return edit.end()
    }

    // The edit protocol's side: the edit begins as the box takes the keys; the keys leaving store a
    // value typed, and a text that is none gives way to the stored value with the information bar's
    // word; out of sight (which keeps the keys) or gone, the edit ends too. The typed text counts
    // when it is not the value stored.
    ZDEditor {
        id: edit
        input: spin
        differs: root.typing && root.typedText !== null && root.typedText !== String(root.storedValue)
        onLeft: {
            root.typing = false
            root.typedText = null
        }
    }

    implicitWidth: 340
    implicitHeight: Math.max(spin.implicitHeight, label.implicitHeight)
    opacity: enabled ? 1 : 0.45

    // The value the box was made with is the stored one.
    Component.onCompleted: {
        storedValue = value
        spin.lastValue = value
        ready = true
    }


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
        anchors.verticalCenter: parent.verticalCenter
        width: root.spinWidth
        // The box lays its digits and arrows out as in a left-to-right language (mirrored, Qt's box
        // moves its text's margins and the arrows' click areas to the other side but draws the
        // arrows where they were, over the digits), and stands at the end of the row the page
        // reads it from.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        x: root.LayoutMirroring.enabled ? 0 : root.width - width
        minimumValue: root.lowest
        maximumValue: root.highest
        font.family: ZDTheme.fontFamily
        font.pixelSize: root.textSize
        // A value typed waits for the end of the edit: the box's text changed first. A step (the
        // arrows, the keys, the wheel) changes the value before the text, and is stored at once.
        property int lastValue: 0
        onValueChanged: {
            const stepped = __text.trim() === String(lastValue)
            lastValue = value
            if (root.storing || (root.typing && !stepped))
                return
            // A step from a value outside the range offered lands in it, at its nearer end.
            if (!root.showing && root.held && (value < root.minimumValue || value > root.maximumValue)) {
                root.storing = true
                value = value < root.minimumValue ? root.minimumValue : Math.max(root.minimumValue, root.maximumValue)
                root.storing = false
                lastValue = value
            }
            root.typing = false
            if (!root.showing)
                root.storedValue = value
            if (root.ready && !root.showing) {
                ZDEdits.aim(root)
                root.valueEdited(value)
            }
        }
        on__TextChanged: {
            if (activeFocus)
                root.typedText = __text.trim()
        }
        Keys.onPressed: {
            const ends = event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Tab
                || event.key === Qt.Key_Backtab
            if (event.key === Qt.Key_Escape) {
                if (root.typed) {
                    root.restore()
                    event.accepted = true
                }
                root.typing = false
            } else if (ends) {
                // A text that is no value stays, and the keys stay in the box.
                if (root.typing && !root.endEdit())
                    event.accepted = true
            } else if (event.text.length > 0 || event.key === Qt.Key_Backspace || event.key === Qt.Key_Delete) {
                root.typing = true
                // A digit that would pass the maximum is refused in sight, with a word.
                const input = root.textInput
                if (input && /^[0-9]$/.test(event.text)) {
                    const next = __text.slice(0, input.selectionStart) + event.text + __text.slice(input.selectionEnd)
                    if (Number(next) > root.maximumValue) {
                        ZDEdits.refuse(root, root.refusal(next))
                        event.accepted = true
                    }
                }
            }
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
