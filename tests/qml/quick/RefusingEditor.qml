import QtQuick 2.15

// An editor of the edit protocol (ZDEdits) holding typed text it refuses to store: made the
// pending editor, it stops every command.
Item {
    readonly property bool typed: true
    readonly property var parts: []
    function take() { return "refused" }
    function restore() {}
    function keepKeys() {}
}
