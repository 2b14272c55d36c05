import QtQuick 2.15

// Laid over a spin box or a combo box (its parent): the wheel changes the control only while it has
// the keyboard focus, and never in a table (a cell's editor). Otherwise the wheel changes nothing and
// scrolls the nearest view around the control that can move that way.
MouseArea {
    id: root

    readonly property Item control: parent

    // The view an item scrolls: a table's or a scroll view's list, or a Flickable the user moves.
    function viewOf(item) {
        if (item.flickableItem !== undefined && item.flickableItem !== null)
            return item.flickableItem
        if (item.contentY !== undefined && item.interactive === true)
            return item
        return null
    }

    // Whether the control is in a table (TableView or TreeView).
    function inTable() {
        for (let p = control.parent; p; p = p.parent) {
            if (p.__listView !== undefined)
                return true
        }
        return false
    }

    // Pixels for a step of 120: the speed of the scroll view that item belongs to, else 20 for each
    // wheel line.
    function speedOf(item) {
        if (item.flickableItem !== undefined) {
            for (let p = item; p; p = p.parent) {
                if (p.__wheelAreaScrollSpeed !== undefined)
                    return p.__wheelAreaScrollSpeed
            }
        }
        return Qt.styleHints.wheelScrollLines * 20
    }

    // The new position of one axis, within the content.
    function moved(pos, origin, content, size, delta) {
        return Math.max(origin, Math.min(pos - delta, origin + Math.max(0, content - size)))
    }

    function scroll(wheel) {
        for (let p = control.parent; p; p = p.parent) {
            const view = viewOf(p)
            if (!view)
                continue
            const speed = speedOf(p)
            const dx = wheel.pixelDelta.x !== 0 ? wheel.pixelDelta.x : wheel.angleDelta.x * speed / 120
            const dy = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : wheel.angleDelta.y * speed / 120
            const x = moved(view.contentX, view.originX, view.contentWidth, view.width, dx)
            const y = moved(view.contentY, view.originY, view.contentHeight, view.height, dy)
            if (x !== view.contentX || y !== view.contentY) {
                view.contentX = x
                view.contentY = y
                return
            }
        }
    }

    anchors.fill: parent
    acceptedButtons: Qt.NoButton
    onWheel: {
        if (control.activeFocus && !inTable()) {
            // The control's own handler steps it.
            wheel.accepted = false
            return
        }
        scroll(wheel)
    }
}
