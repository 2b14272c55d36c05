import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/controls"

// ZDRadioBtn: only an unchecked button reacts.
Item {
    width: 300
    height: 200

    ZDRadioBtn { id: radio; x: 10; y: 10; infoText: "choice" }
    Item { id: elsewhere; focus: true }
    SignalSpy { id: spy; target: radio; signalName: "ctrlActivated" }

    RefusingEditor { id: refusing }

    TestCase {
        name: "ZDRadioBtn"
        when: windowShown

        function init() {
            radio.ctrlChecked = false
            spy.clear()
            elsewhere.forceActiveFocus()
        }

        function cleanup() {
            ZDEdits.pending = null
            ZDEdits.clearRefusal()
        }

        function image() {
            return findChild(radio, "mark").source.toString().split("/").pop()
        }

        function test_clickChecksOnce() {
            compare(image(), "radioOff.png")
            mouseClick(radio)
            compare(radio.ctrlChecked, true)
            compare(image(), "radioOn.png")
            compare(spy.count, 1)
            mouseClick(radio)
            compare(radio.ctrlChecked, true)
            compare(spy.count, 1)
        }

        // The page unchecks it; the next click activates it again.
        function test_uncheckedByPage() {
            mouseClick(radio)
            radio.ctrlChecked = false
            mouseClick(radio)
            compare(spy.count, 2)
        }

        function test_keys_data() {
            return [{ tag: "space", key: Qt.Key_Space, refused: false }, { tag: "return", key: Qt.Key_Return, refused: false },
                    { tag: "enter", key: Qt.Key_Enter, refused: false },
                    { tag: "space, an edit refused", key: Qt.Key_Space, refused: true },
                    { tag: "return, an edit refused", key: Qt.Key_Return, refused: true }]
        }

        // A key activates the focused button once the pending edit has ended; a text refused there
        // leaves the button as it was.
        function test_keys(data) {
            radio.forceActiveFocus()
            if (data.refused)
                ZDEdits.pending = refusing
            keyClick(data.key)
            compare(radio.ctrlChecked, !data.refused)
            compare(spy.count, data.refused ? 0 : 1)
            keyClick(data.key)
            compare(spy.count, data.refused ? 0 : 1)
        }
    }
}
