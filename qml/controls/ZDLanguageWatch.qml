import QtQuick 2.15

// Follows the application's language changes: a binding that adds watch.empty() (always "") to
// its translated text is read again, in the new language, after each change.
QtObject {
    id: watch

    property int changes: 0

    function empty() {
        return changes < 0 ? "-" : ""
    }

    property Connections watcher: Connections {
        target: theApp
        function onApplicationLanguageChanged() { ++watch.changes }
    }
}
