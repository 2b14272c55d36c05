import QtQuick 2.15
import QtQuick.Window 2.15

// An editable box over a long list (an item model, one text per row in the role `textRole`): a
// text field and an arrow that opens the list under the box, in the window itself, which makes
// only the rows in sight. The list opens on currentIndex, and the row under the pointer becomes
// its current row once the pointer moves. A row chosen in the list (a click, or Return) is
// reported by activated(index), the one storing handler of the box's user, on the rows selected as
// it is taken (editRows, asked then). A text edited in the field is stored the same way when the
// edit ends, on the rows selected as it turned pending (also a text equal to the stored choice,
// once edited while other rows are selected),
// whatever ends it (ZDEdits): the row it names (rowOfText: by default a row's number or its text)
// is reported by activated; a text that names none is refused with refusalOf(text). A refused text
// keeps the keys; it gives way to the stored text when the focus goes elsewhere inside `home`, and
// stays when the focus leaves for outside `home` (another window), so that the command that
// follows finds it. Return then reports accepted(text). The field shows the stored choice and
// follows it while nothing is typed; Escape puts it back. Entering the field selects its text. The
// wheel steps the choice only while the box has the focus, and never in a table; a click outside
// the open list closes it and does nothing else. In a language read from right to left the box is
// mirrored wherever it stands, as its field is: the arrow stands at the left.
FocusScope {
    id: root

    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    property QtObject model: null
    property int textRole: Qt.DisplayRole
    // The stored choice; the field shows its text until the user edits it.
    property int currentIndex: -1
    property alias editText: field.text
    property alias validator: field.validator
    property alias font: field.font
    readonly property alias field: field
    readonly property alias listShown: popup.visible
    readonly property alias list: list
    readonly property int count: model ? model.rowCount() + revision * 0 : 0
    readonly property real rowHeight: 26
    // Rises when the model's rows change.
    property int revision: 0
    // The open list stays inside this item (a table); inside the window when null.
    property Item bounds: null
    // Where a refused text gives way when the focus goes there (a table); everywhere when null.
    property alias home: edit.home
    readonly property alias typed: edit.typed
    // The rows the box edits (a page's selection), asked as a choice is taken or a text typed turns
    // pending; null for a box of one object.
    property var rowsOf: null
    property var editRows: null
    // The open list and what stops presses around it are the box's own.
    readonly property var parts: [popup, blocker]
    // The row a typed text names; -1 for none.
    property var rowOfText: text => root.rowNamed(text)
    // The information bar's word on a typed text that names no row.
    property var refusalOf: text => qsTrId("LIST_VALUE_REFUSED").arg(String(text).trim()).arg(Math.max(0, count - 1))

    signal activated(int index)
    signal accepted(string text)

    // A row's number, or a row's text; -1 for none.
    function rowNamed(text) {
        const typed = String(text).trim()
        const number = parseInt(typed, 10)
        if (String(number) === typed)
            return number < count ? number : -1
        for (let row = 0; row < count; ++row) {
            const shown = textAt(row)
            if (shown === text || shown === typed)
                return row
        }
        return -1
    }

    function textAt(row) {
        if (!model || row < 0 || row >= model.rowCount())
            return ""
        const value = model.data(model.index(row, 0), textRole)
        return value === undefined || value === null ? "" : String(value)
    }

    // The edit protocol's calls (ZDEdits).
    function take() {
        const row = rowOfText(field.text)
        if (row < 0 || row >= count)
            return refusalOf(field.text)
        activated(row)
        restore()
        return ""
    }
    function restore() {
        edit.changedByUser = false
        edit.shown = textAt(currentIndex)
        field.text = edit.shown
    }
    function keepKeys() {
        edit.keepKeys()
    }
    // Stores the typed text as Return does; false when it is refused and stays.
    function endEdit() {
        return edit.end()
    }
    // The stored choice shown, unless a text is typed over it.
    function follow() {
        if (edit.follows(field.text))
            restore()
    }

    function openList() {
        if (popup.visible || !model)
            return
        const host = root.Window.contentItem
        if (!host)
            return
        popup.parent = host
        const rows = Math.max(1, Math.min(12, count))
        popup.width = Math.max(root.width, 180)
        const below = root.mapToItem(host, 0, root.height)
        const above = root.mapToItem(host, 0, 0)
        const top = bounds ? bounds.mapToItem(host, 0, 0).y : 0
        const bottom = bounds ? top + bounds.height : host.height
        // Under the box when its rows fit there, else on the side with more room, with the rows
        // that fit.
        const wanted = rows * rowHeight + 2
        const downward = below.y + wanted <= bottom || bottom - below.y >= above.y - top
        const room = downward ? bottom - below.y : above.y - top
        popup.height = Math.max(1, Math.min(rows, Math.floor((room - 2) / rowHeight))) * rowHeight + 2
        popup.x = Math.max(0, Math.min(below.x, host.width - popup.width))
        popup.y = downward ? below.y : above.y - popup.height
        list.currentIndex = Math.max(0, Math.min(currentIndex, count - 1))
        list.positionViewAtIndex(list.currentIndex, ListView.Center)
        pointer.restAt = null
        blocker.parent = host
        blocker.visible = true
        popup.visible = true
        list.forceActiveFocus()
    }

    // focusBack: the field takes the keys again.
    function closeList(focusBack) {
        if (!popup.visible)
            return
        popup.visible = false
        blocker.visible = false
        popup.parent = root
        blocker.parent = root
        if (focusBack)
            field.forceActiveFocus()
    }

    function choose(row) {
        closeList(true)
        if (row >= 0 && row < count) {
            ZDEdits.aim(root)
            activated(row)
            edit.changedByUser = false
            field.text = textAt(row)
            field.selectWhole()
        }
    }

    function step(by) {
        const row = Math.max(0, Math.min(count - 1, currentIndex + by))
        if (row !== currentIndex && row >= 0) {
            ZDEdits.aim(root)
            activated(row)
            edit.changedByUser = false
            field.text = textAt(row)
        }
    }

    implicitWidth: 140
    implicitHeight: 26

    onCurrentIndexChanged: follow()
    onModelChanged: {
        revision++
        restore()
    }
    // The edit protocol's side: the edit begins as the field takes the keys; it ends as they leave
    // (not into the open list), and, the list closed, as the box goes out of sight (its row, its tab
    // or its page) or away.
    ZDEditor {
        id: edit
        input: field
        differs: field.text !== root.textAt(root.currentIndex + root.revision * 0)
        onAway: root.closeList(false)
    }

    Connections {
        target: root.model
        function onModelReset() { root.revision++; root.follow() }
        function onRowsInserted() { root.revision++ }
        function onRowsRemoved() { root.revision++ }
        function onDataChanged() { root.follow() }
    }


    CTextField {
        id: field
        objectName: "listBoxField"
        anchors.fill: parent
        focus: true
        // Tab goes to the box's parents, which move the focus (a table along its row).
        activeFocusOnTab: false
        trailingRoom: arrow.width
        font.pixelSize: ZDTheme.fontSize
        onActiveFocusChanged: {
            if (activeFocus)
                selectWhole()
        }
        onAccepted: {
            root.endEdit()
            root.accepted(text)
        }
        Keys.onPressed: {
            if (event.key === Qt.Key_Escape && (text !== root.textAt(root.currentIndex) || root.typed)) {
                root.restore()
                selectWhole()
                event.accepted = true
            } else if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
                // The parents move the focus on once the text is stored.
                if (!root.endEdit()) {
                    selectWhole()
                    event.accepted = true
                }
            } else if ((event.key === Qt.Key_Down && (event.modifiers & Qt.AltModifier)) || event.key === Qt.Key_F4) {
                root.openList()
                event.accepted = true
            } else if (event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
                root.step(event.key === Qt.Key_Up ? -1 : 1)
                event.accepted = true
            }
        }
    }

    // The wheel steps the choice; ZDWheelGuard above lets it through only while the box has the focus
    // outside a table.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: {
            if (wheel.angleDelta.y !== 0)
                root.step(wheel.angleDelta.y > 0 ? -1 : 1)
        }
    }

    ZDWheelGuard {}

    Image {
        id: arrow
        objectName: "listBoxArrow"
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        source: ZDTheme.resource("comboArrow.png")
    }

    // The button of the arrow: the box's end, its whole height.
    MouseArea {
        objectName: "listBoxButton"
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: arrow.width + 12
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (popup.visible)
                root.closeList(true)
            else
                root.openList()
        }
    }

    // Under the open list: a click anywhere else closes it.
    MouseArea {
        id: blocker
        objectName: "listBoxBlocker"
        visible: false
        x: 0
        y: 0
        z: 1000
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        acceptedButtons: Qt.AllButtons
        onPressed: root.closeList(true)
        onWheel: {}
    }

    Rectangle {
        id: popup
        objectName: "listBoxPopup"
        visible: false
        z: 1001
        color: ZDTheme.boxFillColor
        border.color: ZDTheme.boxBorderColor

        ListView {
            id: list
            objectName: "listBoxList"
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            model: root.model
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationWraps: false

            delegate: Rectangle {
                objectName: "listBoxRow" + index
                width: ListView.view.width
                height: root.rowHeight
                color: ListView.isCurrentItem ? ZDTheme.boxBorderColor : "transparent"
                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 6
                    anchors.rightMargin: 6
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: root.revision >= 0 ? root.textAt(index) : ""
                    color: parent.ListView.isCurrentItem ? ZDTheme.editTextColorSelected : ZDTheme.editTextColor
                    font.family: ZDTheme.fontFamily
                    font.pixelSize: ZDTheme.fontSize
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.choose(index)
                }
            }

            Keys.onPressed: {
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    root.choose(currentIndex)
                } else if (event.key === Qt.Key_Escape || event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
                    root.closeList(true)
                } else {
                    // Page Up and Down, Home and End, a first character.
                    const row = ZDListKeys.target(event, count, currentIndex, height / root.rowHeight, root.textAt)
                    if (row < 0)
                        return
                    currentIndex = row
                }
                event.accepted = true
            }
        }

        // The pointer over the rows in sight makes the row under it current once it moves there: a
        // row's own hover would also answer the pointer above or below the list, and a list opened
        // under the pointer keeps its current row until the pointer moves.
        MouseArea {
            id: pointer
            anchors.fill: list
            acceptedButtons: Qt.NoButton
            hoverEnabled: true
            // Where the pointer came over the list, until it moves.
            property var restAt: null
            onEntered: restAt = Qt.point(mouseX, mouseY)
            onPositionChanged: {
                if (restAt !== null && restAt.x === mouse.x && restAt.y === mouse.y)
                    return
                restAt = null
                const p = mapToItem(list.contentItem, mouse.x, mouse.y)
                const row = list.indexAt(p.x, p.y)
                if (row >= 0)
                    list.currentIndex = row
            }
        }

        ScrollBar {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: 1
            scrollArea: list
        }
    }
}
