import QtQuick 2.15

// What the loop page asks of the application: the point filters (commands: see ZDEdits), the first
// loop lent while rows are made ahead, and the signals that flip a filter, choose a point elsewhere
// or bring a plant.
QtObject {
    id: link

    signal voidAddressesFilterFlipped()
    signal filterOnPointErrorFlipped()
    signal selectSensor(int cpuIndex, int loopIndex, int ptAddress)
    signal selectModule(int cpuIndex, int loopIndex, int ptAddress)
    signal newPlant()

    // False when no loop could be lent (no plant, no first CPU); lend false gives it back.
    function lendFirstLoop(lend) { return theApp.lendFirstLoop(lend) }
    // A filter flips once the window's pending edit has ended; false when it was refused.
    function flipFilterOnVoidAddresses(announce) { return ZDEdits.command(() => theApp.flipFilterOnVoidAddresses(announce)) }
    function flipFilterOnPointError(announce) { return ZDEdits.command(() => theApp.flipFilterOnPointError(announce)) }

    property Connections watcher: Connections {
        target: theApp
        function onVoidAddressesFilterFlipped() { link.voidAddressesFilterFlipped() }
        function onFilterOnPointErrorFlipped() { link.filterOnPointErrorFlipped() }
        function onSelectSensor(cpuAddress, lineIdx, address) { link.selectSensor(cpuAddress, lineIdx, address) }
        function onSelectModule(cpuAddress, lineIdx, address) { link.selectModule(cpuAddress, lineIdx, address) }
        function onNewPlant() { link.newPlant() }
    }
}
