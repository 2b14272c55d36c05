import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// The choice box: a list of entries of which the box shows the one of the value its user holds,
// and each entry the user takes from the list (a click, Return, or a key on the closed box) is
// reported once by `activated`. Every choice list of the pages is this box (tst_qml_rules refuses
// Qt's ComboBox elsewhere); it is never editable. The wheel changes the choice only while the box
// has the focus, and never in a table. In a language read from right to left the box is mirrored
// wherever it stands (also in a table, which keeps its columns from the left): its text starts at
// the right, its arrow stands at the left, and its list opens under it.
//
// It reaches into Qt's ComboBox (Qt Quick Controls 1, frozen in Qt 5.15) through these private
// members: `__popup` (the list, a Menu) with its `triggeredIndex` (the entry taken, until Qt
// reports it), `__currentIndex` (the highlighted entry of the open list), `__popupVisible`,
// `__contentItem` (the list's rows, for its width), `__xOffset` (where the list opens) and
// `items[i].__visualItem` (an entry's row); of the style, `__dropDownStyle` (the list's MenuStyle,
// with its `__labelColor`, `__selectedLabelColor`, `__selectedBackgroundColor`, `__maxPopupHeight`
// and `__menuItemType`).
ComboBox {
    id: root

    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    // The closed box opens its list by Space (Qt's own), F4 and Alt+Down, as the other lists open.
    Keys.onPressed: {
        if (event.key === Qt.Key_F4 || (event.key === Qt.Key_Down && (event.modifiers & Qt.AltModifier))) {
            __popup.toggleShow()
            event.accepted = true
        }
    }

    property color fillcolor: ZDTheme.boxFillColor
    // The pixel size of the box's text; a table whose rows zoom sets it.
    property int textSize: ZDTheme.fontSize

    // ---- The value shown and the choice reported ----
    //
    // The box shows the value the plant holds: its users bind `valueIndex` (the entry of that value,
    // -1 for none: the box then shows no entry) and never `currentIndex`. Qt's control writes its
    // index itself: to the first entry as it completes on none (a row's box made before the row's
    // new value reached it) and as its list is made anew (a list of texts in another language), and
    // to the entry a key or the list takes. Such a write ends a binding of currentIndex for good:
    // the box would go on showing an entry the plant does not hold, and a choice of that entry would
    // change no index and be reported to nobody. Here every write of the index away from the value's
    // entry is undone, once the handlers of a choice have run: a list made anew, a value that came
    // after the box was made, a choice refused or answered Cancel all show the plant's value again.
    // Qt's control names the shown entry by its list's new texts itself: the box puts back no text
    // (tst_qml_controls holds a list made anew, on its first entry too, and one of another length).
    property int valueIndex: -1
    // The text the box shows: its entry's. A box whose list is named for more than its own value (a
    // table's selection of rows that name their values each by its own scale) names its own value
    // here.
    property string valueText: currentText
    // A box of a table's selection (a cell of a selected row) reports every entry taken, its own
    // row's value too: the other selected rows may hold another, and the model stores the entry on
    // those that differ only. A box that edits one object reports the entry it shows, taken again,
    // never: a choice of nothing asks no question.
    property bool ofSelection: false

    function showValue() {
        // A choice not yet forgotten is reported first; forgetTakenEntry shows the value after it.
        if (__popup.triggeredIndex < 0 && currentIndex !== valueIndex)
            currentIndex = valueIndex
    }

    onValueIndexChanged: showValue()
    onCurrentIndexChanged: {
        if (currentIndex !== valueIndex)
            Qt.callLater(showValue)
    }

    // A choice is reported once. Qt's control reports an entry taken from its list when its index
    // next becomes that entry's, and forgets the entry (`__popup.triggeredIndex`) only then. The box
    // forgets it as the report begins (this handler runs before those of the box's users): a
    // handler that shows the plant again (a list made anew, the index put back after a question
    // answered Cancel) would have its own change of the index reported as the user's choice once
    // more, and again from there. An entry taken that changed no index is forgotten once the list
    // has closed; the box reports it itself, once, when it is not the entry of the value held (the
    // control's index stood on it already) or when the box edits a selection. Without that
    // property a choice is reported again or not at all, and tst_qml_controls
    // (SmallControls::test_choiceBoxShowsHeldValue), tst_cpuquestions(_xe), tst_shownchoices(_xe)
    // and tst_presswalk(_xe) fail.
    onActivated: __popup.triggeredIndex = -1

    Connections {
        target: root.__popup
        function onTriggeredIndexChanged() {
            if (root.__popup.triggeredIndex >= 0)
                Qt.callLater(root.forgetTakenEntry)
        }
        // In a mirrored layout Qt's control opens the list at the box's right end, the list's left
        // edge there, outside the box (and a click under the box then closes it, taking nothing).
        // The list is moved back by its width, so that it opens under the box, its right edge at
        // the box's. The list's rows are made as it begins to show, before its window is placed
        // (`__popupVisible` rises first), so its width is known here.
        function onPopupVisibleChanged() {
            const menu = root.__popup
            if (menu.__popupVisible) {
                menu.__xOffset = Qt.application.layoutDirection === Qt.RightToLeft && menu.__contentItem
                    ? -menu.__contentItem.width : 0
                if (Qt.application.layoutDirection === Qt.RightToLeft)
                    Qt.callLater(root.placeListUnderBox)
            }
        }
    }

    // Where the platform shows the list's window and then moves it back by its width once more (X11:
    // Qt's popup window takes its shown place as its first one on each expose), the list would end
    // at the window's left edge: while it is shown, its window is kept under the box, its right
    // edge at the box's.
    property QtObject listWindow: null
    function placeListUnderBox() {
        const menu = __popup
        const list = menu.__popupVisible && menu.__contentItem ? menu.__contentItem.Window.window : null
        if (!list || list === root.Window.window)
            return
        listWindow = list
        const right = root.mapToGlobal(root.width, 0).x
        if (Math.abs(list.x + list.width - right) > 1)
            list.x = Math.round(right - list.width)
    }
    Connections {
        target: root.listWindow
        function onXChanged() { Qt.callLater(root.placeListUnderBox) }
        function onWidthChanged() { Qt.callLater(root.placeListUnderBox) }
    }

    function forgetTakenEntry() {
        const taken = __popup.triggeredIndex
        __popup.triggeredIndex = -1
        if (taken >= 0 && (ofSelection || taken !== valueIndex))
            activated(taken)
        showValue()
    }

    ZDWheelGuard {}

    // The keys. A click gives the box the keys, as Tab does: its list, shown in a window of its own,
    // takes every key while it is open, and once Escape (or a choice) has closed it the keys are
    // back with the box, never with what had them before the click (the plant tree, a table). On the
    // closed box Up and Down take the entry before or after the shown one, and a first letter the
    // next entry with it (Qt's own keys). In the open list Up and Down move the highlight, Return and
    // Enter take the highlighted entry as a click does, Escape closes it with nothing taken; the
    // list's frame adds Page Up and Page Down, Home and End and a first letter (ZDListKeys).
    activeFocusOnPress: true

    // A key the open list does not know itself, the list `shownHeight` high; whether it moved the
    // highlight.
    function listKey(event, shownHeight) {
        const menu = __popup
        const count = menu.items.length
        const at = menu.__currentIndex
        const shown = count > 0 ? menu.items[Math.max(0, Math.min(count - 1, at))].__visualItem : null
        const rowHeight = shown && shown.height > 0 ? shown.height : 23
        const to = ZDListKeys.target(event, count, at, shownHeight / rowHeight, (i) => menu.items[i].text)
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
                objectName: "shownText"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 2
                // The label's own end is 6 from the box's: the arrow's 4, its 16 and a gap of 2.
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignLeft
                text: root.valueText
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
                Keys.onPressed: event.accepted = root.listKey(event, height)
            }
        }
    }
}
