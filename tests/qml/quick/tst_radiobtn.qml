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

    TestCase {
        name: "ZDRadioBtn"
        when: windowShown

        function init() {
            radio.ctrlChecked = false
            spy.clear()
            elsewhere.forceActiveFocus()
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
            return [{ tag: "space", key: Qt.Key_Space }, { tag: "return", key: Qt.Key_Return }, { tag: "enter", key: Qt.Key_Enter }]
        }

        function test_keys(data) {
            radio.forceActiveFocus()
            keyClick(data.key)
            compare(radio.ctrlChecked, true)
            compare(spy.count, 1)
            keyClick(data.key)
            compare(spy.count, 1)
        }
    }
}
