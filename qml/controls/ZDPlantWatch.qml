import QtQuick 2.15

// The application's plant signals a page follows: another plant opened or made (newPlant), and a
// zone or group chosen elsewhere to be shown on its page.
QtObject {
    id: watch

    signal newPlant()
    signal selectAreaIndex(int areaIndex)
    signal selectGroupIndex(int groupIndex)

    property Connections watcher: Connections {
        target: theApp
        function onNewPlant() { watch.newPlant() }
        function onSelectAreaIndex(areaIndex) { watch.selectAreaIndex(areaIndex) }
        function onSelectGroupIndex(groupIndex) { watch.selectGroupIndex(groupIndex) }
    }
}
