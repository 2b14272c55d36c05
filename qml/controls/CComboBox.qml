import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// The themed editable combo box of the tables. Enter ends the edit, Tab ends it and asks to go
// on editing: endEditing emits textAccepted and gives the focus back to theParent, when set. The
// wheel changes the choice only while the box has the focus, and never in a table. In a language
// read from right to left the box is mirrored wherever it stands (also in a table, which keeps its
// columns from the left): its text starts at the right, its arrow stands at the left.
ComboBox {
    id: root

    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    property Item theParent: null
    property color fillcolor: ZDTheme.boxFillColor
    // The pixel size of the box's text; a table whose rows zoom sets it.
    property int textSize: ZDTheme.fontSize

    signal textAccepted(bool contEdit)

    function endEditing(contEdit) {
        textAccepted(contEdit)
        if (theParent)
            theParent.forceActiveFocus()
    }

    editable: true
    onAccepted: endEditing(false)
    Keys.onTabPressed: endEditing(true)

    // ---- The value shown and the choice reported ----
    //
    // The box shows the value the plant holds: its users bind `valueIndex` (the entry of that value,
    // -1 for none) and never `currentIndex`. Qt's control writes its index itself: to the first
    // entry as it completes on none (a row's box made before the row's new value reached it) and as
    // its list is made anew (a list of texts in another language), and to the entry a key or the
    // list takes. Such a write ends a binding of currentIndex for good: the box would go on showing
    // an entry the plant does not hold, and a choice of that entry would change no index and be
    // reported to nobody. Here the entry of the value is put back after every such write, once the
    // handlers of a choice have run: a list made anew, a value that came after the box was made, a
    // choice refused or answered Cancel all show the plant's value again. A box that takes typed
    // text (editable) is left to its text.
    property int valueIndex: -1
    // While the box itself puts the value back.
    property bool showingValue: false
    // The list was made anew: Qt's control may keep the text of the list it replaced.
    property bool listReplaced: false

    function showValue() {
        // A choice not yet forgotten is reported first; forgetTakenEntry shows the value after it.
        if (editable || __popup.triggeredIndex >= 0)
            return
        if (currentIndex === valueIndex && !listReplaced)
            return
        // Through no entry, so that the text of a list replaced goes too.
        listReplaced = false
        showingValue = true
        currentIndex = -1
        currentIndex = valueIndex
        showingValue = false
    }

    function showValueLater(replaced) {
        if (replaced)
            listReplaced = true
        Qt.callLater(showValue)
    }

    onValueIndexChanged: showValue()
    onCurrentIndexChanged: {
        if (!showingValue && currentIndex !== valueIndex)
            showValueLater(false)
    }
    onModelChanged: showValueLater(true)
    onCountChanged: showValueLater(true)
    Component.onCompleted: showValueLater(false)

    // A choice is reported once. Qt's control reports an entry taken from its list when its index
    // next becomes that entry's, and forgets the entry (`__popup.triggeredIndex`, a private
    // property of Qt's ComboBox, frozen with Qt Quick Controls 1 in Qt 5.15) only then. The box
    // forgets it as the report begins (this handler runs before those of the box's users): a
    // handler that shows the plant again (a list made anew, the index put back after a question
    // answered Cancel) would have its own change of the index reported as the user's choice once
    // more, and again from there. An entry taken that changed no index is forgotten once the list
    // has closed; when it is not the entry of the value held (the control's index stood on it
    // already), the box reports it itself, once. Without that property a choice is reported again
    // or not at all, and tst_qml_controls (SmallControls::test_choiceBoxShowsHeldValue),
    // tst_cpuquestions(_xe), tst_shownchoices(_xe) and tst_presswalk(_xe) fail.
    onActivated: __popup.triggeredIndex = -1

    Connections {
        target: root.__popup
        function onTriggeredIndexChanged() {
            if (root.__popup.triggeredIndex >= 0)
                Qt.callLater(root.forgetTakenEntry)
        }
    }

    function forgetTakenEntry() {
        const taken = __popup.triggeredIndex
        __popup.triggeredIndex = -1
        if (taken >= 0 && taken !== valueIndex && !editable)
            activated(taken)
        showValue()
    }

    ZDWheelGuard {}

    // The keys. A click gives the box the keys, as Tab does: its list, shown in a window of its own,
    // takes every key while it is open, and once Escape (or a choice) has closed it the keys are
    // back with the box, never with what had them before the click (the plant tree, a table). In the
    // open list Up and Down move the highlight, Return and Enter take the highlighted entry as a
    // click does, Escape closes it with nothing taken; the list's frame adds Page Up and Page Down,
    // Home and End and a first letter (listKey).
    activeFocusOnPress: true

    // A key the open list does not know itself, the list `shownHeight` high; whether it moved the
    // highlight.
    function listKey(key, text, shownHeight) {
        const menu = __popup
        const count = menu.items.length
        if (count <= 0)
            return false
        const at = Math.max(0, Math.min(count - 1, menu.__currentIndex))
        let to = -1
        if (key === Qt.Key_Home) {
            to = 0
        } else if (key === Qt.Key_End) {
            to = count - 1
        } else if (key === Qt.Key_PageUp || key === Qt.Key_PageDown) {
            const shown = menu.items[at].__visualItem
            const rowHeight = shown && shown.height > 0 ? shown.height : 23
            const page = Math.max(1, Math.floor(shownHeight / rowHeight) - 1)
            to = Math.max(0, Math.min(count - 1, at + (key === Qt.Key_PageDown ? page : -page)))
        } else if (text.length === 1 && text.trim() !== "") {
            // The next entry after the highlighted one that starts with the letter, from the top
            // again after the last.
            const letter = text.toLowerCase()
            for (let step = 1; step <= count && to < 0; ++step) {
                const i = (at + step) % count
                if (String(menu.items[i].text).toLowerCase().indexOf(letter) === 0)
                    to = i
            }
        }
        if (to < 0)
            return false
        menu.__currentIndex = to
        return true
    }


    style: ComboBoxStyle {
        textColor: ZDTheme.editTextColor
        selectionColor: ZDTheme.editTextColor
        selectedTextColor: ZDTheme.editTextColorSelected
        font.family: ZDTheme.fontFamily
        font.pixelSize: root.textSize
        dropDownButtonWidth: 22
        background: Rectangle {
            implicitWidth: 140
            implicitHeight: 26
            radius: 3
            color: root.fillcolor
            border.color: ZDTheme.boxBorderColor
            border.width: control.activeFocus ? 2 : 1

            Image {
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                source: ZDTheme.resource("comboArrow.png")
            }
        }
        // The chosen text, clear of the arrow; its alignment is set, so it is mirrored with the box.
        label: Item {
            implicitWidth: labelText.implicitWidth + 24
            baselineOffset: labelText.y + labelText.baselineOffset
            Text {
                id: labelText
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 2
                // The label's own end is 6 from the box's: the arrow's 4, its 16 and a gap of 2.
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignLeft
                text: control.currentText
                elide: Text.ElideRight
                color: ZDTheme.editTextColor
                font.family: ZDTheme.fontFamily
                font.pixelSize: root.textSize
            }
        }
        // The drop-down list in the theme's box colours (the style's own ground is light grey).
        __dropDownStyle: MenuStyle {
            font.family: ZDTheme.fontFamily
            font.pixelSize: ZDTheme.fontSize
            __labelColor: ZDTheme.editTextColor
            __selectedLabelColor: ZDTheme.editTextColorSelected
            __selectedBackgroundColor: ZDTheme.boxBorderColor
            __maxPopupHeight: 600
            __menuItemType: "comboboxitem"
            frame: Rectangle {
                color: ZDTheme.boxFillColor
                border.color: ZDTheme.boxBorderColor
                // The open list's keys come here first; what listKey does not take goes on to the
                // list's own (Up, Down, Return, Enter, Escape).
                focus: true
                Keys.onPressed: event.accepted = root.listKey(event.key, event.text, height)
            }
        }
        // The ground of the edited text (the style's own is white in both themes).
        __editor: Rectangle {
            implicitWidth: 100
            implicitHeight: 26
            color: root.fillcolor
            border.color: ZDTheme.boxBorderColor
            border.width: control.activeFocus ? 2 : 1
            radius: 3
        }
    }
}
