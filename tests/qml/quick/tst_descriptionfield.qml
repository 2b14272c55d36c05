import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/controls"

// The one description editor of every page: the count it shows while it has the focus, a character
// typed or pasted past 32 refused in sight (count and border in the warning colour) until an edit
// that fits, and the edit committed when it finishes.
Item {
    width: 400
    height: 200

    ZDDescriptionField { id: field; x: 10; y: 10; width: 300 }
    TextInput { id: clip; x: 10; y: 100; width: 100 }
    readonly property QtObject theme: ZDTheme
    SignalSpy { id: committedSpy; target: field; signalName: "committed" }

    TestCase {
        name: "DescriptionField"
        when: windowShown

        function toClipboard(text) {
            clip.text = text
            clip.selectAll()
            clip.copy()
        }

        function keys(text) {
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        // "<text> <count> refused|fitting": what the field shows after the edit.
        function shown() {
            const count = findChild(field, "descriptionCount")
            const warned = field.refused && field.warning && Qt.colorEqual(count.color, theme.warningTextColor)
            const plain = !field.refused && !field.warning && Qt.colorEqual(count.color, theme.placeholderTextColor)
            return field.text + " " + count.text + " " + (warned ? "refused" : plain ? "fitting" : "mixed")
        }

        function init() {
            field.forceActiveFocus()
            field.text = ""
            field.refused = false
            committedSpy.clear()
        }

        function test_limit_data() {
            const a31 = "A".repeat(31)
            const a32 = "A".repeat(32)
            return [
                { tag: "31 characters and one more", start: a31, edit: "b", paste: "", shown: a31 + "b 32/32 fitting" },
                { tag: "the 33rd character refused", start: a32, edit: "b", paste: "", shown: a32 + " 32/32 refused" },
                { tag: "refused, then one deleted", start: a32, edit: "b<", paste: "", shown: "A".repeat(31) + " 31/32 fitting" },
                { tag: "a selection replaced at the limit", start: a32, edit: "*b", paste: "", shown: "b 1/32 fitting" },
                { tag: "a paste that fits", start: "A".repeat(30), edit: "v", paste: "bc", shown: "A".repeat(30) + "bc 32/32 fitting" },
                { tag: "a paste past the limit refused whole", start: "A".repeat(30), edit: "v", paste: "bcd",
                  shown: "A".repeat(30) + " 30/32 refused" },
                { tag: "an empty field", start: "", edit: "", paste: "", shown: " 0/32 fitting" },
            ]
        }

        // edit: letters typed; "<" Backspace, "*" select all, "v" paste the clipboard.
        function test_limit(data) {
            field.text = data.start
            field.cursorPosition = field.length
            toClipboard(data.paste)
            field.forceActiveFocus()
            for (let i = 0; i < data.edit.length; ++i) {
                const c = data.edit[i]
                if (c === "<")
                    keyClick(Qt.Key_Backspace)
                else if (c === "*")
                    keyClick(Qt.Key_A, Qt.ControlModifier)
                else if (c === "v")
                    keyClick(Qt.Key_V, Qt.ControlModifier)
                else
                    keys(c)
            }
            compare(shown(), data.shown)
        }

        function test_countOnlyWhileEditing() {
            const count = findChild(field, "descriptionCount")
            verify(count.visible)
            keys("Hall")
            keyClick(Qt.Key_Return)
            compare(committedSpy.count, 1)
            compare(committedSpy.signalArguments[0][0], "Hall")
            clip.forceActiveFocus()
            verify(!count.visible)
            verify(!field.refused)
        }
    }
}
