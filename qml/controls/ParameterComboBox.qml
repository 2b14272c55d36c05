import QtQuick 2.15

// A labelled choice list. choices is an array of { text, code }; show(code) selects the entry
// of a code without reporting it (no entry: nothing selected); a choice made by the user is
// reported by codeChosen with the entry's code.
Item {
    id: root

    property string text
    property var choices: []
    property int comboWidth: 160
    property alias combo: combo
    readonly property int currentCode: combo.currentIndex >= 0 && combo.currentIndex < choices.length ? choices[combo.currentIndex].code : -1

    // The entry show() put; the user's choice replaces it.
    property int shownIndex: -1

    signal codeChosen(int code)

    function indexOfCode(code) {
        for (let i = 0; i < choices.length; ++i) {
            if (choices[i].code === code)
                return i
        }
        return -1
    }

    function show(code) {
        shownIndex = indexOfCode(code)
        combo.showValue()
    }

    implicitWidth: 340
    implicitHeight: Math.max(combo.implicitHeight, label.implicitHeight)
    opacity: enabled ? 1 : 0.45


    Text {
        id: label
        objectName: "label"
        anchors.left: parent.left
        anchors.right: combo.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        // A word longer than the room is broken rather than drawn under the box.
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: ZDTheme.editTextColor
        font.family: ZDTheme.fontFamily
        font.pixelSize: ZDTheme.fontSize
    }

    CComboBox {
        id: combo
        objectName: "combo"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: root.comboWidth
        model: root.choices
        textRole: "text"
        valueIndex: root.shownIndex
        // A choice from the list or by a key is seen by no guard: it is taken once the pending edit
        // has ended; the box shows the entry it showed when that edit's text is refused.
        onActivated: {
            ZDEdits.command(() => {
                root.shownIndex = index
                if (index >= 0 && index < root.choices.length)
                    root.codeChosen(root.choices[index].code)
            })
        }
    }
}
