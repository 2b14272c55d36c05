.pragma library

// Whether every part of a page can be reached: whatever does not fit the page lies in a view that
// scrolls and shows a scroll bar.

function isView(item) {
    return item.flickableDirection !== undefined
}

// The views under item, and the shown items outside any view that reach past page.
function survey(item, page, views, outside) {
    if (!item || !item.visible)
        return
    if (isView(item)) {
        views.push(item)
        return
    }
    const r = item.mapToItem(page, 0, 0, item.width, item.height)
    if (item.width > 0 && item.height > 0 && (r.x + r.width > page.width + 1 || r.y + r.height > page.height + 1))
        outside.push((item.objectName || String(item)) + " ends at " + Math.round(r.x + r.width) + "," + Math.round(r.y + r.height))
    for (let i = 0; i < item.children.length; ++i)
        survey(item.children[i], page, views, outside)
}

// The page's scroll bars that are shown, by the view they move.
function barsOf(item, bars) {
    if (!item)
        return bars
    if (item.scrollArea !== undefined && item.visible)
        bars.push(item.scrollArea)
    for (let i = 0; i < item.children.length; ++i)
        barsOf(item.children[i], bars)
    return bars
}

// What keeps a part of the page out of reach, one line each ("" when everything can be reached),
// and whether a view of it is longer than the page. A table's view with scroll bars of its own
// (hasOwnBars) needs none of the page's.
function check(page) {
    const views = []
    const outside = []
    for (let i = 0; i < page.children.length; ++i)
        survey(page.children[i], page, views, outside)
    const problems = outside.slice()
    if (views.length === 0)
        problems.push("the page has no view that scrolls")
    const bars = barsOf(page, [])
    let scrolls = false
    for (let v of views) {
        const taller = v.contentHeight > v.height + 1
        const wider = v.contentWidth > v.width + 1
        const longer = taller || wider
        scrolls = scrolls || longer
        if (longer && bars.indexOf(v) < 0 && !hasOwnBars(v, taller, wider))
            problems.push((v.objectName || String(v)) + " is longer than the page and shows no scroll bar")
        // The view takes the page's room, no more.
        const r = v.mapToItem(page, 0, 0, v.width, v.height)
        if (r.y + r.height > page.height + 1 || r.x + r.width > page.width + 1)
            problems.push((v.objectName || String(v)) + " reaches past the page")
    }
    return { problems: problems.join("; "), scrolls: scrolls }
}

// A view of a table of Quick Controls 1 (a ScrollView) that shows its own scroll bar in each
// direction it is longer in.
function hasOwnBars(view, taller, wider) {
    for (let p = view.parent; p; p = p.parent)
        if (p.__verticalScrollBar !== undefined)
            return (!taller || p.__verticalScrollBar.visible) && (!wider || p.__horizontalScrollBar.visible)
    return false
}
