import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/controls"

// The edit a command ends first (ZDEdits): each editor that takes typed text reports it while it
// is not stored, and ends it as Return does; a text refused stays in its editor, which has the keys.
// The text fields lay their text out for a new reading side at once, and show the start of a text
// wider than they are.
Item {
    id: top
    width: 600
    height: 300

    // What the editors' users stored, in order.
    property var stored: []
    property var told: []

    ZDDescriptionField {
        id: description
        x: 10; y: 10; width: 200
        storedText: "Lobby"
        onCommitted: top.stored.push("description " + text)
    }

    // Zones 0 to 3; a number of the list is taken, anything else refused.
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
        onCommitted: {
            const zone = Number(text)
            if (text.trim() !== "" && Number.isInteger(zone) && zone >= 0 && zone < count) {
                currentIndex = zone
                top.stored.push("zone " + zone)
                restore()
            }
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
        onValueEdited: top.stored.push("spin " + value)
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
            description.storedText = "Lobby"
            description.text = "Lobby"
            zoneBox.currentIndex = 1
            zoneBox.restore()
            spinBox.show(20)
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
                  stored: ["description Atrium"], shown: "Atrium", told: 0 },
                { tag: "description entered, nothing typed", editor: "description", typed: "", pending: false, ended: true,
                  stored: [], shown: "Lobby", told: 0 },
                { tag: "zone number typed", editor: "zone", typed: "2", pending: true, ended: true,
                  stored: ["zone 2"], shown: "2: Stairs", told: 0 },
                { tag: "zone refused", editor: "zone", typed: "Nowhere", pending: true, ended: false,
                  stored: [], shown: "Nowhere", told: 0 },
                // The spin box takes a typed value as it goes, its first digit clamped into the range.
                { tag: "spin value in range", editor: "spin", typed: "45", pending: false, ended: true,
                  stored: ["spin 10", "spin 45"], shown: "45", told: 0 },
                { tag: "spin value below the range", editor: "spin", typed: "5", pending: true, ended: false,
                  stored: ["spin 10"], shown: "5", told: 1 },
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
            if (!data.ended) {
                compare(ZDEdits.pending, editorOf(data.editor))
                verify(data.editor === "zone" ? zoneBox.field.activeFocus : spinBox.spin.activeFocus, "the editor keeps the keys")
            } else {
                compare(ZDEdits.pending, null)
            }
        }

        function test_refusedZoneLeftFocus_data() {
            return [
                { tag: "a click inside home: the stored zone again", to: "inside", shown: "1: Hall", pending: false },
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
                { tag: "a value of the range", typed: "45", told: 0 },
                { tag: "below the range, put back by the box", typed: "5", told: 1 },
                { tag: "emptied", typed: "\b", told: 1 },
            ]
        }

        // The focus leaving a spin box whose text is no value (a click elsewhere, the plant tree):
        // the box puts a value back, and the information bar is told.
        function test_spinLeft(data) {
            enter("spin")
            for (const c of data.typed)
                keyClick(c === "\b" ? Qt.Key_Backspace : c)
            outside.forceActiveFocus()
            compare(top.told.length, data.told)
            compare(ZDEdits.pending, null)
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
