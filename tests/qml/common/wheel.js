.pragma library

// The spin boxes and combo boxes under item that are shown and enabled: the SpinBox and ComboBox
// items that ParameterSpinBox and ParameterComboBox name "spin" and "combo".
function controls(item) {
    const found = []
    collect(item, found)
    return found
}

// Whether item or something under it was found; of nested controls of one name (a labelled box
// and the control in it) only the innermost counts.
function collect(item, found) {
    if (!item || !item.visible)
        return false
    let below = false
    for (let i = 0; i < item.children.length; ++i)
        below = collect(item.children[i], found) || below
    if (below)
        return true
    if ((item.objectName === "spin" || item.objectName === "combo") && item.enabled) {
        found.push(item)
        return true
    }
    return false
}

// What each control shows: a spin box's number, a combo box's entry.
function values(list) {
    return list.map(function(c) { return c.objectName === "spin" ? c.value : c.currentIndex })
}

// The first Flickable under item, or null.
function firstView(item) {
    if (!item)
        return null
    if (item.flickableDirection !== undefined)
        return item
    for (let i = 0; i < item.children.length; ++i) {
        const view = firstView(item.children[i])
        if (view)
            return view
    }
    return null
}

// Scrolls view so that item is near its top, as far as the content allows.
function showNearTop(view, item) {
    const y = item.mapToItem(view.contentItem, 0, 0).y - 20
    view.contentY = Math.max(view.originY, Math.min(y, view.originY + view.contentHeight - view.height))
}
