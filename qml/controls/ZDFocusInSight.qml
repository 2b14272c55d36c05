import QtQuick 2.15
import QtQuick.Window 2.15

// The item that takes the keys is brought into sight: every area that scrolls as a whole between it
// and the window (a page's Flickable, a scroll view's; not a list's, whose rows the list keeps in
// sight itself) moves the least that shows the item, its top and start where it is larger than the
// area. One in the window serves every page, whatever gives the focus (Tab, Shift+Tab, a key of a
// page, a click). The control's own focus mark shows where the keys went.
Item {
    id: root

    readonly property Item focused: Window.activeFocusItem
    // Room left around the item where the area has it.
    property real margin: 8

    // Whether the item scrolls its content as a whole: a Flickable that is no list.
    function scrollsAsWhole(item) {
        return item.contentY !== undefined && item.flickableDirection !== undefined
            && item.contentItem !== undefined && item.currentIndex === undefined
    }

    // The new place of an area's content along one axis: at, the item's start in the content;
    // size, its extent; shown, the area's start; view, the area's extent; origin and content, the
    // content's start and extent.
    function placed(at, size, shown, view, origin, content) {
        let to = shown
        if (at - margin < shown || size + 2 * margin > view)
            to = at - margin
        else if (at + size + margin > shown + view)
            to = at + size + margin - view
        return Math.max(origin, Math.min(to, origin + Math.max(0, content - view)))
    }

    function reveal(item) {
        if (!item || !item.visible)
            return
        for (let area = item.parent; area; area = area.parent) {
            if (!scrollsAsWhole(area) || area.width <= 0 || area.height <= 0)
                continue
            const p = item.mapToItem(area.contentItem, 0, 0)
            area.contentY = placed(p.y, item.height, area.contentY, area.height, area.originY, area.contentHeight)
            area.contentX = placed(p.x, item.width, area.contentX, area.width, area.originX, area.contentWidth)
        }
    }

    onFocusedChanged: reveal(focused)
}
