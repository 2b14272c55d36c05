import QtQuick 2.15

// What the search window asks of the application: the kind searched last, and the search itself,
// which selects what it finds.
QtObject {
    // 0 zone, 1 group, 2 detector, 3 module; -1 none.
    function lastTargetType() { return theApp.getLastSearchTargetType() }
    // 1 found, 0 not found, -1 not searched: the window's pending edit was refused (ZDEdits). A
    // number left empty is -1.
    function search(targetType, cpuAddress, loopIndex, address) {
        let found = false
        if (!ZDEdits.command(() => { found = theApp.doSearch(targetType, cpuAddress, loopIndex, address) }))
            return -1
        return found ? 1 : 0
    }
}
