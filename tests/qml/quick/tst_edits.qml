import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/controls"

// The edit a command ends first (ZDEdits): each editor that takes typed text reports it while it
// differs from what is stored, and ends it as Return does, on the rows it was opened on whatever
// ends it; a text refused stays in its editor, which has the keys, and the information bar's word
// goes once its cause is gone. Escape puts the stored value back in every editor.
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

    Connections {
        target: ZDEdits
        function onRefused(message) { top.told.push(message) }
    }

    TestCase {
        name: "Edits"
        when: windowShown

        function init() {
            outside.forceActiveFocus()
            description.visible = true
            description.storedText = "Lobby"
            description.text = "Lobby"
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

        // An edit stores on the rows it was opened on, whatever ends it, also when another row is
        // selected by then (a click on another row's switch selects it before the focus goes).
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
