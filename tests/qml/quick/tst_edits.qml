import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/controls"

// The edit a command ends first (ZDEdits): each editor that takes typed text reports it while it
// differs from what its row stores now (or, with other rows selected, once the user edited it), and
// ends it as Return does, on the rows selected as it turned pending whatever ends it, also when a
// Loader destroys it; a text refused stays in its editor, which has
// the keys, the information bar's word names it, and the word goes once its cause is gone. Escape
// puts the stored value back in every editor.
// The text fields lay their text out for a new reading side at once, and show the start of a text
// wider than they are.
Item {
    id: top
    width: 600
    height: 300

    // What the editors' users stored, in order, and on which rows.
    property var stored: []
    property var told: []
    // The rows selected now.
    property var selection: ["row 1"]

    ZDDescriptionField {
        id: description
        x: 10; y: 10; width: 200
        storedText: "Lobby"
        rowsOf: () => top.selection
        onCommitted: {
            top.stored.push("description " + text + (rows ? " on " + rows.join(",") : ""))
            storedText = text
        }
    }

    // Zones 0 to 3; a number of the list or its text is taken, anything else refused.
    ListModel {
        id: zones
        ListElement { text: "0: none" }
        ListElement { text: "1: Hall" }
        ListElement { text: "2: Stairs" }
        ListElement { text: "3: Roof" }
    }
    ZDListBox {
        id: zoneBox
        x: 10; y: 50; width: 200
        model: zones
        currentIndex: 1
        home: zoneHome
        rowsOf: () => top.selection
        onActivated: {
            currentIndex = index
            top.stored.push("zone " + index + " on " + editRows.join(","))
        }
    }
    // Inside the zone box's home, and outside it.
    Item {
        id: zoneHome
        x: 300; y: 50; width: 100; height: 30
        Rectangle { id: inside; anchors.fill: parent; activeFocusOnTab: true }
        // A field a click gives the keys to.
        CTextField { id: insideField; x: 60; width: 40; height: parent.height }
    }
    Rectangle { id: outside; x: 420; y: 50; width: 100; height: 30; activeFocusOnTab: true }

    ParameterSpinBox {
        id: spinBox
        x: 10; y: 90; width: 300
        minimumValue: 10
        maximumValue: 60
        rowsOf: () => top.selection
        onValueEdited: top.stored.push("spin " + value + " on " + editRows.join(","))
    }

    // A box given its value as it is made, never changed since.
    ParameterSpinBox {
        id: madeWithValue
        x: 320; y: 90; width: 250
        minimumValue: 1
        maximumValue: 30
        value: 5
        onValueEdited: top.stored.push("made " + value)
    }

    CTextField {
        id: wide
        x: 10; y: 140; width: 90
        text: "Non assegnato a una zona"
    }
    CTextField {
        id: mirrored
        x: 10; y: 180; width: 300
        text: "Door"
    }

    // The values of a row whose editors a Loader makes and destroys (a table's selected row, a
    // tab's page), and what their users store. Reached by this id: an item's own anchor line
    // "top" hides the root's id inside the editors.
    QtObject {
        id: cellRow
        property string description: "Lobby"
        property int value: 20
        property int zone: 1
        property var selection: ["row 1"]
        function store(what) { top.stored.push(what) }
    }
    Loader {
        id: cellLoader
        x: 10; y: 220; width: 300; height: 30
        active: false
    }
    // The editors as the pages load them: each shows the row's value and stores through a handler
    // that reads the row's value again.
    Component {
        id: descriptionCell
        ZDDescriptionField {
            storedText: cellRow.description
            rowsOf: () => cellRow.selection
            onCommitted: {
                if (rows && text !== cellRow.description) {
                    cellRow.store("description " + text + " on " + rows.join(","))
                    cellRow.description = text
                }
            }
        }
    }
    Component {
        id: spinCell
        ParameterSpinBox {
            minimumValue: 10
            maximumValue: 60
            Component.onCompleted: show(cellRow.value)
            rowsOf: () => cellRow.selection
            onValueEdited: {
                if (editRows && value !== cellRow.value) {
                    cellRow.store("spin " + value + " on " + editRows.join(","))
                    cellRow.value = value
                }
            }
        }
    }
    Component {
        id: zoneCell
        ZDListBox {
            model: zones
            currentIndex: cellRow.zone
            rowsOf: () => cellRow.selection
            onActivated: {
                if (editRows && index !== cellRow.zone) {
                    cellRow.store("zone " + index + " on " + editRows.join(","))
                    cellRow.zone = index
                }
            }
        }
    }
    Component {
        id: emptyCell
        Item {}
    }

    Connections {
        target: ZDEdits
        function onRefused(message) { top.told.push(message) }
    }

    TestCase {
        name: "Edits"
        when: windowShown

        function initTestCase() {
            controlsTest.watchWarnings()
        }

        function cleanupTestCase() {
            controlsTest.stopWarnings()
        }

        // No case logs a warning (a QML error included).
        function cleanup() {
            compare(controlsTest.takeWarnings(), "")
        }

        function init() {
            outside.forceActiveFocus()
            cellLoader.active = false
            cellLoader.sourceComponent = null
            cellRow.description = "Lobby"
            cellRow.value = 20
            cellRow.zone = 1
            cellRow.selection = ["row 1"]
            description.visible = true
            zoneBox.visible = true
            spinBox.visible = true
            description.storedText = "Lobby"
            description.text = "Lobby"
            zones.setProperty(1, "text", "1: Hall")
            zoneBox.currentIndex = 1
            zoneBox.restore()
            spinBox.show(20)
            top.selection = ["row 1"]
            ZDEdits.clearRefusal()
            top.stored = []
            top.told = []
        }

        function editorOf(name) {
            return { description: description, zone: zoneBox, spin: spinBox }[name]
        }

        function enter(name) {
            if (name === "description")
                description.forceActiveFocus()
            else if (name === "zone")
                zoneBox.field.forceActiveFocus()
            else
                spinBox.spin.forceActiveFocus()
            keyClick(Qt.Key_A, Qt.ControlModifier)
        }

        function shownText(name) {
            return name === "description" ? description.text : name === "zone" ? zoneBox.editText : spinBox.spin.__text
        }

        function typeKeys(text) {
            for (const c of text)
                keyClick(c)
        }

        // Every word told names the text it refused.
        function compareWords(typed, least) {
            verify(top.told.length >= least, "words told: " + JSON.stringify(top.told))
            for (const word of top.told)
                verify(word !== "" && word.indexOf(typed) >= 0, "the word \"" + word + "\" does not name \"" + typed + "\"")
        }

        function test_endedAsReturn_data() {
            // typed: keys typed without Return; pending: the editor reports typed text; ended: what
            // end() answers; stored: what the users stored; shown: the editor's text afterwards.
            return [
                { tag: "description typed", editor: "description", typed: "Atrium", pending: true, ended: true,
                  stored: ["description Atrium on row 1"], shown: "Atrium", told: 0 },
                { tag: "description entered, nothing typed", editor: "description", typed: "", pending: false, ended: true,
                  stored: [], shown: "Lobby", told: 0 },
                { tag: "description typed as stored", editor: "description", typed: "Lobby", pending: false, ended: true,
                  stored: [], shown: "Lobby", told: 0 },
                { tag: "zone number typed", editor: "zone", typed: "2", pending: true, ended: true,
                  stored: ["zone 2 on row 1"], shown: "2: Stairs", told: 0 },
                { tag: "zone's text typed", editor: "zone", typed: "3: Roof", pending: true, ended: true,
                  stored: ["zone 3 on row 1"], shown: "3: Roof", told: 0 },
                { tag: "zone past the list", editor: "zone", typed: "4", pending: true, ended: false,
                  stored: [], shown: "4", told: 1 },
                { tag: "zone refused", editor: "zone", typed: "Nowhere", pending: true, ended: false,
                  stored: [], shown: "Nowhere", told: 1 },
                // A value typed is stored as the edit ends, never clamped into the range.
                { tag: "spin value in range", editor: "spin", typed: "45", pending: true, ended: true,
                  stored: ["spin 45 on row 1"], shown: "45", told: 0 },
                { tag: "spin value typed as stored", editor: "spin", typed: "20", pending: false, ended: true,
                  stored: [], shown: "20", told: 0 },
                { tag: "spin value below the range", editor: "spin", typed: "5", pending: true, ended: false,
                  stored: [], shown: "5", told: 1 },
                { tag: "spin emptied", editor: "spin", typed: "\b", pending: true, ended: false,
                  stored: [], shown: "", told: 1 },
            ]
        }

        // A command ends the pending edit: what Return would store is stored; a refused text stays
        // in its editor, which keeps the keys, and the command is told not to run.
        function test_endedAsReturn(data) {
            enter(data.editor)
            for (const c of data.typed) {
                if (c === "\b")
                    keyClick(Qt.Key_Backspace)
                else
                    keyClick(c)
            }
            compare(ZDEdits.pending === editorOf(data.editor), data.pending, "pending")
            compare(ZDEdits.end(), data.ended)
            compare(top.stored, data.stored)
            compare(shownText(data.editor), data.shown)
            compare(top.told.length, data.told)
            compare(ZDEdits.refusalShown, !data.ended)
            if (!data.ended) {
                compare(ZDEdits.pending, editorOf(data.editor))
                verify(data.editor === "zone" ? zoneBox.field.activeFocus : spinBox.spin.activeFocus, "the editor keeps the keys")
                // Escape puts the stored value back, and the refusal goes.
                keyClick(Qt.Key_Escape)
                compare(shownText(data.editor), data.editor === "zone" ? "1: Hall" : "20")
                compare(ZDEdits.pending, null)
                verify(!ZDEdits.refusalShown, "the refusal stays after Escape")
                compare(top.stored, data.stored)
            } else {
                compare(ZDEdits.pending, null)
            }
        }

        function test_ownRows_data() {
            return [
                { tag: "description, the focus gone", editor: "description", typed: "Atrium", end: "focus",
                  stored: ["description Atrium on row 1"] },
                { tag: "description, out of sight", editor: "description", typed: "Atrium", end: "hidden",
                  stored: ["description Atrium on row 1"] },
                { tag: "description, Return", editor: "description", typed: "Atrium", end: "return",
                  stored: ["description Atrium on row 1"] },
                { tag: "zone, the focus gone", editor: "zone", typed: "2", end: "focus", stored: ["zone 2 on row 1"] },
                { tag: "zone, Tab", editor: "zone", typed: "2", end: "tab", stored: ["zone 2 on row 1"] },
                { tag: "spin, the focus gone", editor: "spin", typed: "45", end: "focus", stored: ["spin 45 on row 1"] },
                { tag: "spin, Return", editor: "spin", typed: "45", end: "return", stored: ["spin 45 on row 1"] },
            ]
        }

        // A pending edit stores on the rows selected as it turned pending, whatever ends it, also when
        // another row is selected by then (a selection changed past the window's guard).
        function test_ownRows(data) {
            enter(data.editor)
            for (const c of data.typed)
                keyClick(c)
            top.selection = ["row 3"]
            if (data.end === "focus")
                outside.forceActiveFocus()
            else if (data.end === "hidden")
                description.visible = false
            else if (data.end === "tab")
                keyClick(Qt.Key_Tab)
            else
                keyClick(Qt.Key_Return)
            compare(top.stored, data.stored)
            compare(ZDEdits.pending, null)
        }

        function test_rowsAtPending_data() {
            // typed: what is typed over the row's value after the selection changed to row 3 with
            // the keys kept and nothing pending; stored: what the users stored.
            return [
                { tag: "description", editor: "description", typed: "Atrium", stored: ["description Atrium on row 3"] },
                { tag: "zone", editor: "zone", typed: "2", stored: ["zone 2 on row 3"] },
                { tag: "spin", editor: "spin", typed: "45", stored: ["spin 45 on row 3"] },
            ]
        }

        // The rows are asked as the edit turns pending, not as the editor takes the keys: a
        // selection changed while the editor keeps the keys with nothing typed (a click on a row's
        // number) is the one the next text goes to.
        function test_rowsAtPending(data) {
            top.selection = ["row 1", "row 2"]
            enter(data.editor)
            compare(ZDEdits.pending, null)
            top.selection = ["row 3"]
            typeKeys(data.typed)
            keyClick(Qt.Key_Return)
            compare(top.stored, data.stored)
            compare(ZDEdits.pending, null)
        }

        function test_ownValueOnOtherRows_data() {
            // typed: the row's own value typed over it (after the whole text selected); rows: those
            // selected; pending: the edit reports typed text; stored: what the users stored.
            return [
                { tag: "description, two rows", editor: "description", typed: "Lobby", rows: ["row 1", "row 2"],
                  pending: true, stored: ["description Lobby on row 1,row 2"] },
                { tag: "description, its row alone", editor: "description", typed: "Lobby", rows: ["row 1"],
                  pending: false, stored: [] },
                { tag: "zone's text, two rows", editor: "zone", typed: "1: Hall", rows: ["row 1", "row 2"],
                  pending: true, stored: ["zone 1 on row 1,row 2"] },
                { tag: "zone's text, its row alone", editor: "zone", typed: "1: Hall", rows: ["row 1"],
                  pending: false, stored: [] },
                { tag: "spin, two rows", editor: "spin", typed: "20", rows: ["row 1", "row 2"],
                  pending: true, stored: ["spin 20 on row 1,row 2"] },
                { tag: "spin, its row alone", editor: "spin", typed: "20", rows: ["row 1"],
                  pending: false, stored: [] },
            ]
        }

        // A value equal to the edited row's own, typed while other rows are selected with it, is
        // pending and goes to every selected row (the users' models skip those that hold it); with
        // its row alone selected it is nothing to store. Entering and leaving stores nothing.
        function test_ownValueOnOtherRows(data) {
            top.selection = data.rows
            enter(data.editor)
            outside.forceActiveFocus()
            compare(top.stored, [])
            enter(data.editor)
            typeKeys(data.typed)
            compare(shownText(data.editor), data.typed)
            compare(ZDEdits.pending === editorOf(data.editor), data.pending, "pending")
            keyClick(Qt.Key_Return)
            compare(top.stored, data.stored)
            compare(ZDEdits.pending, null)
            // Stored: the next Return finds nothing pending.
            keyClick(Qt.Key_Return)
            compare(top.stored, data.stored)
        }

        function test_escapeRestores_data() {
            return [
                { tag: "description", editor: "description", typed: "Atrium", shown: "Lobby" },
                { tag: "zone", editor: "zone", typed: "3", shown: "1: Hall" },
                { tag: "spin value of the range", editor: "spin", typed: "45", shown: "20" },
                { tag: "spin value below the range", editor: "spin", typed: "5", shown: "20" },
            ]
        }

        // "0" in a box of 1 to 30 that holds the value it was made with: a number typed, not a step
        // of the box, however the box clamps it meanwhile; Escape gives the value back.
        function test_typedBelowTheRangeOfANewBox() {
            madeWithValue.spin.forceActiveFocus()
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick("0")
            compare(ZDEdits.pending, madeWithValue)
            keyClick(Qt.Key_Escape)
            compare(madeWithValue.spin.__text, "5")
            compare(top.stored, [])
        }

        // A value shown outside the box's range (a file's) is drawn as it is; a step from it lands
        // on the range's nearer end, and a value typed within the range is stored, also the one a
        // box that clamps would have drawn; Escape gives the shown value back.
        function test_valueOutsideTheRange_data() {
            return [
                { tag: "75, Down", shown: 75, typed: "", key: Qt.Key_Down, stored: ["spin 60 on row 1"], text: "60" },
                { tag: "75, Up", shown: 75, typed: "", key: Qt.Key_Up, stored: [], text: "75" },
                { tag: "3, Up", shown: 3, typed: "", key: Qt.Key_Up, stored: ["spin 10 on row 1"], text: "10" },
                { tag: "3, Down", shown: 3, typed: "", key: Qt.Key_Down, stored: [], text: "3" },
                { tag: "75, 60 typed", shown: 75, typed: "60", key: Qt.Key_Return, stored: ["spin 60 on row 1"], text: "60" },
                { tag: "3, 10 typed", shown: 3, typed: "10", key: Qt.Key_Return, stored: ["spin 10 on row 1"], text: "10" },
                { tag: "75, 40 typed, Escape", shown: 75, typed: "40", key: Qt.Key_Escape, stored: [], text: "75" }
            ]
        }

        function test_valueOutsideTheRange(data) {
            spinBox.show(data.shown)
            compare(spinBox.spin.__text, String(data.shown))
            compare(spinBox.storedValue, data.shown)
            enter("spin")
            typeKeys(data.typed)
            keyClick(data.key)
            compare(top.stored, data.stored)
            compare(spinBox.spin.__text, data.text)
            compare(spinBox.storedValue, Number(data.text))
        }

        // A digit that would pass the maximum is refused as it is typed, with a word: the box keeps
        // the digits before it.
        function test_digitPastTheMaximum() {
            enter("spin")
            keyClick("7")
            compare(top.told.length, 0)
            keyClick("5")
            compare(spinBox.spin.__text, "7")
            compare(top.told.length, 1)
            compare(ZDEdits.pending, spinBox)
            keyClick(Qt.Key_Escape)
            compare(spinBox.spin.__text, "20")
            verify(!ZDEdits.refusalShown, "the word stays after Escape")
        }

        // Escape puts the stored value back: nothing is pending, and leaving stores nothing.
        function test_escapeRestores(data) {
            enter(data.editor)
            for (const c of data.typed)
                keyClick(c)
            keyClick(Qt.Key_Escape)
            compare(shownText(data.editor), data.shown)
            compare(ZDEdits.pending, null)
            outside.forceActiveFocus()
            verify(ZDEdits.end())
            compare(top.stored, [])
            compare(shownText(data.editor), data.shown)
        }

        // A text typed again as its row stores it is no change; a text that differs is, also after
        // an edit dropped with Escape.
        function test_changeReadAfresh() {
            enter("description")
            for (const c of "Atrium")
                keyClick(c)
            keyClick(Qt.Key_Escape)
            compare(ZDEdits.pending, null)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            for (const c of "Atrium")
                keyClick(c)
            compare(ZDEdits.pending, description)
            keyClick(Qt.Key_Return)
            compare(top.stored, ["description Atrium on row 1"])
            keyClick(Qt.Key_A, Qt.ControlModifier)
            for (const c of "Atrium")
                keyClick(c)
            compare(ZDEdits.pending, null)
        }

        function test_refusedZoneLeftFocus_data() {
            return [
                { tag: "a click inside home: the stored zone again, with a word", to: "inside", shown: "1: Hall", pending: false },
                { tag: "the focus gone outside home: the text stays for the command", to: "outside", shown: "Nowhere", pending: true },
            ]
        }

        // A refused zone gives way to the stored one when the focus stays inside the box's home,
        // and stays, pending, when it goes elsewhere; a command then finds it and refuses to run.
        function test_refusedZoneLeftFocus(data) {
            enter("zone")
            for (const c of "Nowhere")
                keyClick(c)
            const target = data.to === "inside" ? inside : outside
            target.forceActiveFocus()
            compare(zoneBox.editText, data.shown)
            compare(ZDEdits.pending === zoneBox, data.pending)
            compare(top.told.length, 1)
            compare(ZDEdits.end(), !data.pending)
            compare(top.stored, [])
            if (data.pending) {
                verify(zoneBox.field.activeFocus, "the box has the keys again")
                keyClick(Qt.Key_Escape)
                compare(zoneBox.editText, "1: Hall")
                compare(ZDEdits.pending, null)
            }
        }

        function test_spinLeft_data() {
            return [
                { tag: "a value of the range", typed: "45", told: 0, stored: ["spin 45 on row 1"], shown: "45" },
                { tag: "below the range, the stored value put back", typed: "5", told: 1, stored: [], shown: "20" },
                { tag: "emptied, the stored value put back", typed: "\b", told: 1, stored: [], shown: "20" },
            ]
        }

        // The focus leaving a spin box (a click elsewhere, the plant tree) stores a value typed; a
        // text that is no value gives way to the stored value, never clamped, and the information
        // bar is told; its word stays until a command ends no edit.
        function test_spinLeft(data) {
            enter("spin")
            for (const c of data.typed)
                keyClick(c === "\b" ? Qt.Key_Backspace : c)
            outside.forceActiveFocus()
            compare(top.told.length, data.told)
            compare(top.stored, data.stored)
            compare(shownText("spin"), data.shown)
            compare(ZDEdits.pending, null)
            compare(ZDEdits.refusalShown, data.told > 0)
            verify(ZDEdits.end())
            verify(!ZDEdits.refusalShown, "the refusal stays after a command")
        }

        // Escape drops the typed zone: nothing is pending and nothing stored.
        function test_escapeDropsTheZone() {
            enter("zone")
            keyClick("3")
            keyClick(Qt.Key_Escape)
            compare(ZDEdits.pending, null)
            verify(ZDEdits.end())
            compare(top.stored, [])
            compare(zoneBox.currentIndex, 1)
        }

        function test_changeAgainstTheRowNow_data() {
            // The row's value changes from the model side once the edit began (row), before a key
            // or over a text typed (over); then the row's new value or the value the edit began
            // with is typed. pending: the editor counts a change; stored: what ending the edit
            // stores.
            return [
                { tag: "description, the row's new text", editor: "description", over: "", row: "Hall", typed: "Hall",
                  pending: false, stored: [] },
                { tag: "description, the first text", editor: "description", over: "", row: "Hall", typed: "Lobby",
                  pending: true, stored: ["description Lobby on row 1"] },
                { tag: "description, the row's new text over a text typed", editor: "description", over: "Atr", row: "Hall",
                  typed: "Hall", pending: false, stored: [] },
                { tag: "description, the first text over a text typed", editor: "description", over: "Atr", row: "Hall",
                  typed: "Lobby", pending: true, stored: ["description Lobby on row 1"] },
                { tag: "zone, the row's new entry", editor: "zone", over: "", row: 2, typed: "2: Stairs",
                  pending: false, stored: [] },
                { tag: "zone, the first entry", editor: "zone", over: "", row: 2, typed: "1: Hall",
                  pending: true, stored: ["zone 1 on row 1"] },
                { tag: "zone, the first entry over a text typed", editor: "zone", over: "3", row: 2, typed: "1: Hall",
                  pending: true, stored: ["zone 1 on row 1"] },
                { tag: "spin, the row's new value", editor: "spin", over: "", row: 30, typed: "30",
                  pending: false, stored: [] },
                { tag: "spin, the first value", editor: "spin", over: "", row: 30, typed: "20",
                  pending: true, stored: ["spin 20 on row 1"] },
                { tag: "spin, the row's new value over digits typed", editor: "spin", over: "4", row: 30, typed: "30",
                  pending: false, stored: [] },
                { tag: "spin, the first value over digits typed", editor: "spin", over: "4", row: 30, typed: "20",
                  pending: true, stored: ["spin 20 on row 1"] },
            ]
        }

        // What counts as a change is the typed text against the row's value now, never against
        // the value the edit began with.
        function test_changeAgainstTheRowNow(data) {
            enter(data.editor)
            typeKeys(data.over)
            if (data.editor === "description")
                description.storedText = data.row
            else if (data.editor === "zone")
                zoneBox.currentIndex = data.row
            else
                spinBox.show(data.row)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            typeKeys(data.typed)
            compare(shownText(data.editor), data.typed)
            compare(ZDEdits.pending === editorOf(data.editor), data.pending, "a change counted")
            verify(ZDEdits.end(), "the edit is refused")
            compare(top.stored, data.stored)
            compare(top.told, [])
        }

        function test_untouchedEditorFollowsItsRow_data() {
            // keys: the editor has the keys, nothing typed; change: what the row's value becomes
            // under it (a row menu's Paste gives the row another zone, its Remove none; a zone's
            // text changed in the list's model); shown: the editor's text afterwards.
            const rows = []
            for (const keys of [false, true]) {
                const given = keys ? ", the keys given" : ""
                rows.push({ tag: "description" + given, editor: "description", keys: keys, change: "Hall", shown: "Hall" },
                          { tag: "zone, another zone" + given, editor: "zone", keys: keys, change: 2, shown: "2: Stairs" },
                          { tag: "zone, none" + given, editor: "zone", keys: keys, change: 0, shown: "0: none" },
                          { tag: "zone, its text changed" + given, editor: "zone", keys: keys, renamed: "1: Lobby", shown: "1: Lobby" },
                          { tag: "spin" + given, editor: "spin", keys: keys, change: 30, shown: "30" })
            }
            return rows
        }

        // An editor with nothing typed shows what its row holds once the row's value changes
        // under it, and leaving it stores nothing.
        function test_untouchedEditorFollowsItsRow(data) {
            if (data.keys)
                enter(data.editor)
            if (data.editor === "description")
                description.storedText = data.change
            else if (data.editor === "spin")
                spinBox.show(data.change)
            else if (data.renamed)
                zones.setProperty(1, "text", data.renamed)
            else
                zoneBox.currentIndex = data.change
            compare(shownText(data.editor), data.shown)
            compare(ZDEdits.pending, null)
            outside.forceActiveFocus()
            verify(ZDEdits.end())
            compare(top.stored, [])
            compare(shownText(data.editor), data.shown)
        }

        function test_refusalNamesTheText_data() {
            // end: Return, Tab, a click on a field inside the box's home, the focus gone (outside
            // the box's home, then a command), the editor hidden, a command.
            return [
                { tag: "zone no zone has, Return", editor: "zone", typed: "Nowhere", end: "return" },
                { tag: "zone no zone has, Tab", editor: "zone", typed: "Nowhere", end: "tab" },
                { tag: "zone no zone has, a click inside its home", editor: "zone", typed: "Nowhere", end: "click" },
                { tag: "zone no zone has, the focus outside its home, a command", editor: "zone", typed: "Nowhere", end: "outside" },
                { tag: "zone no zone has, a command", editor: "zone", typed: "Nowhere", end: "command" },
                { tag: "zone past the list, Return", editor: "zone", typed: "9", end: "return" },
                { tag: "zone past the list, a click inside its home", editor: "zone", typed: "9", end: "click" },
                { tag: "zone no zone has, hidden", editor: "zone", typed: "Nowhere", end: "hidden" },
                { tag: "spin below the range, Return", editor: "spin", typed: "7", end: "return" },
                { tag: "spin below the range, the focus gone", editor: "spin", typed: "7", end: "outside" },
                { tag: "spin below the range, hidden", editor: "spin", typed: "7", end: "hidden" },
            ]
        }

        // A text refused is told with a word that names it, whatever ends its edit; nothing is
        // stored.
        function test_refusalNamesTheText(data) {
            enter(data.editor)
            typeKeys(data.typed)
            if (data.end === "return")
                keyClick(Qt.Key_Return)
            else if (data.end === "tab")
                keyClick(Qt.Key_Tab)
            else if (data.end === "click")
                mouseClick(insideField)
            else if (data.end === "outside")
                outside.forceActiveFocus()
            else if (data.end === "hidden")
                editorOf(data.editor).visible = false
            if (data.end === "outside" || data.end === "command")
                ZDEdits.end()
            compareWords(data.typed, 1)
            compare(top.stored, [])
        }

        function test_destroyedByItsLoader_data() {
            // cell: the editor the Loader makes; end: the Loader made inactive, or given another
            // component; stored: what the editor's user stored; refused: the text the word names
            // ("" for no word).
            return [
                { tag: "description, Loader inactive", cell: "description", typed: "Atrium", end: "inactive",
                  stored: ["description Atrium on row 1"], refused: "" },
                { tag: "description, another component", cell: "description", typed: "Atrium", end: "replaced",
                  stored: ["description Atrium on row 1"], refused: "" },
                { tag: "spin value of the range, Loader inactive", cell: "spin", typed: "45", end: "inactive",
                  stored: ["spin 45 on row 1"], refused: "" },
                { tag: "spin value of the range, another component", cell: "spin", typed: "45", end: "replaced",
                  stored: ["spin 45 on row 1"], refused: "" },
                { tag: "spin value below the range, Loader inactive", cell: "spin", typed: "7", end: "inactive",
                  stored: [], refused: "7" },
                { tag: "zone number, Loader inactive", cell: "zone", typed: "2", end: "inactive",
                  stored: ["zone 2 on row 1"], refused: "" },
                { tag: "zone number, another component", cell: "zone", typed: "2", end: "replaced",
                  stored: ["zone 2 on row 1"], refused: "" },
                { tag: "zone no zone has, Loader inactive", cell: "zone", typed: "Nowhere", end: "inactive",
                  stored: [], refused: "Nowhere" },
            ]
        }

        // An editor its Loader destroys with digits or text typed: the user's handler stores the
        // text on the rows of the edit, or the information bar's word names the text refused; never
        // lost without a word, with no warning, and no edit is left for the next command.
        function test_destroyedByItsLoader(data) {
            cellLoader.sourceComponent = { description: descriptionCell, spin: spinCell, zone: zoneCell }[data.cell]
            cellLoader.active = true
            const editor = cellLoader.item
            const input = data.cell === "spin" ? editor.spin : data.cell === "zone" ? editor.field : editor
            input.forceActiveFocus()
            keyClick(Qt.Key_A, Qt.ControlModifier)
            typeKeys(data.typed)
            compare(ZDEdits.pending, editor)
            // Another row selected first, as a click on it selects it before its editor goes.
            cellRow.selection = ["row 3"]
            controlsTest.takeWarnings()
            if (data.end === "inactive")
                cellLoader.active = false
            else
                cellLoader.sourceComponent = emptyCell
            wait(0)
            compare(controlsTest.takeWarnings(), "")
            compare(top.stored, data.stored)
            if (data.refused === "")
                compare(top.told, [])
            else
                compareWords(data.refused, 1)
            compare(ZDEdits.pending, null)
            verify(ZDEdits.end(), "a command does not run after the editor is gone")
            compare(top.stored, data.stored)
        }

        function test_editorOnTheCore_data() {
            // lacks: the duty the planted editor leaves out ("" for none).
            return ["", "take()", "restore()", "keepKeys()", "endEdit()", "typed", "rowsOf", "editRows", "parts"]
                .map(duty => ({ tag: duty === "" ? "every duty given" : "no " + duty, lacks: duty }))
        }

        // An editor joins the edits by its core (ZDEditor) alone: with every duty given, a text
        // typed in it is pending and stored on the rows of its edit as its Loader destroys it; an
        // editor that leaves a duty out is named in a warning as it is made.
        function test_editorOnTheCore(data) {
            const duties = {
                "take()": "function take() { cellRow.store('planted ' + text + ' on ' + editRows.join(',')); return '' }",
                "restore()": "function restore() { text = '' }",
                "keepKeys()": "function keepKeys() { edit.keepKeys() }",
                "endEdit()": "function endEdit() { return edit.end() }",
                "typed": "readonly property alias typed: edit.typed",
                "rowsOf": "property var rowsOf: () => cellRow.selection",
                "editRows": "property var editRows: null",
                "parts": "readonly property var parts: []",
            }
            const given = Object.keys(duties).filter(duty => duty !== data.lacks).map(duty => "    " + duties[duty])
            const editor = Qt.createQmlObject(["import QtQuick 2.15", "import \"qrc:/qml/controls\"",
                                               "TextInput {", "    id: field", "    width: 100; height: 20"].concat(given,
                                              ["    ZDEditor { id: edit; differs: field.text !== '' }", "}"]).join("\n"),
                                              cellLoader, "plantedEditor")
            const warned = controlsTest.takeWarnings()
            if (data.lacks !== "") {
                verify(warned.indexOf(" lacks " + data.lacks + "\n") >= 0 || warned.endsWith(" lacks " + data.lacks),
                       "no warning names the missing " + data.lacks + ": \"" + warned + "\"")
                editor.destroy()
                wait(0)
                controlsTest.takeWarnings()
                return
            }
            compare(warned, "")
            editor.forceActiveFocus()
            typeKeys("Atrium")
            compare(ZDEdits.pending, editor)
            cellRow.selection = ["row 3"]
            editor.destroy()
            wait(0)
            compare(top.stored, ["planted Atrium on row 1"])
            compare(ZDEdits.pending, null)
        }

        // A text wider than its field shows its start when the field is not edited, also once it
        // was left with the cursor at the end, and with its whole text selected on entering.
        function test_wideTextShowsItsStart() {
            wide.text = "Nessuna zona assegnata"
            wide.text = "Non assegnato a una zona"
            compare(wide.cursorPosition, 0)
            wide.forceActiveFocus()
            wide.cursorPosition = wide.length
            outside.forceActiveFocus()
            compare(wide.cursorPosition, 0)
            zoneBox.field.forceActiveFocus()
            compare(zoneBox.field.cursorPosition, 0)
            compare(zoneBox.field.selectedText, zoneBox.editText)
        }

        // A field mirrored or not by the reading side lays its text out at once: its start at the
        // left, then at the right edge, then at the left again.
        function test_sideFollowedAtOnce() {
            mirrored.cursorPosition = 0
            const left = mirrored.cursorRectangle.x
            verify(left < mirrored.width / 2, "left: " + left)
            mirrored.LayoutMirroring.enabled = true
            wait(0)
            mirrored.cursorPosition = mirrored.length
            mirrored.cursorPosition = 0
            const right = mirrored.cursorRectangle.x
            verify(right > mirrored.width / 2, "mirrored: " + right)
            mirrored.LayoutMirroring.enabled = false
            wait(0)
            mirrored.cursorPosition = mirrored.length
            mirrored.cursorPosition = 0
            compare(mirrored.cursorRectangle.x, left)
        }
    }
}
