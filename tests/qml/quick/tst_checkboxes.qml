import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/controls"

// ZDCheckBox and ZDbtnCheckBox clicked with the mouse and the keyboard.
Item {
    id: appWnd

    property var tips: []
    function showToolTip(message, show, leftAlign) {
        tips.push(message + "|" + show + "|" + leftAlign)
    }

    width: 400
    height: 300

    Connections {
        target: ZDToolTips
        function onRequested(text, show, leftAlign) { appWnd.showToolTip(text, show, leftAlign) }
    }

    // Counts the clicks that a control lets through.
    MouseArea {
        id: below
        property int clicks: 0
        anchors.fill: parent
        onClicked: ++clicks
    }

    ZDCheckBox {
        id: box
        x: 10
        y: 10
        cbTextOn: "checked text"
        cbTextOff: "unchecked text"
    }

    ZDbtnCheckBox {
        id: btn
        x: 10
        y: 100
    }

    SignalSpy { id: boxSpy; target: box; signalName: "ctrlClicked" }

    RefusingEditor { id: refusing }
    SignalSpy { id: btnSpy; target: btn; signalName: "checkValueChanged" }

    TestCase {
        name: "ZDCheckBox"
        when: windowShown

        function init() {
            box.ctrlChecked = false
            box.ignoreMouseEvent = false
            boxSpy.clear()
            below.clicks = 0
            below.forceActiveFocus()
        }

        function cleanup() {
            ZDEdits.pending = null
            ZDEdits.clearRefusal()
        }

        function state() {
            const label = findChild(box, "label")
            const tick = findChild(box, "tick")
            return box.ctrlChecked + " " + label.text + " " + tick.source.toString().split("/").pop()
        }

        function test_clickFlipsAndSignals() {
            compare(state(), "false unchecked text tickOff.png")
            mouseClick(box)
            compare(state(), "true checked text tickOn.png")
            verify(box.activeFocus)
            mouseClick(box)
            compare(state(), "false unchecked text tickOff.png")
            compare(boxSpy.count, 2)
            compare(boxSpy.signalArguments[0][0], true)
            compare(boxSpy.signalArguments[1][0], false)
        }

        function test_spaceKeyWhileFocused_data() {
            return [{ tag: "no edit pending", refused: false }, { tag: "an edit refused", refused: true }]
        }

        // Space flips the focused box once the pending edit has ended; a text refused there leaves
        // the box as it was.
        function test_spaceKeyWhileFocused(data) {
            keyClick(Qt.Key_Space)
            compare(boxSpy.count, 0)
            box.forceActiveFocus()
            if (data.refused)
                ZDEdits.pending = refusing
            keyClick(Qt.Key_Space)
            compare(box.ctrlChecked, !data.refused)
            compare(boxSpy.count, data.refused ? 0 : 1)
            if (!data.refused)
                compare(boxSpy.signalArguments[0][0], true)
        }

        function test_ignoreMouseEvent_data() {
            return [
                { tag: "kept", ignore: false, below: 0 },
                { tag: "passed on", ignore: true, below: 1 },
            ]
        }

        function test_ignoreMouseEvent(data) {
            box.ignoreMouseEvent = data.ignore
            mouseClick(box)
            compare(box.ctrlChecked, true)
            compare(boxSpy.count, 1)
            compare(below.clicks, data.below)
        }

        function test_contentWidth() {
            const label = findChild(box, "label")
            compare(box.ctrlContentWidth(), box.checkBoxSize + 10 + box.tickOffSet + label.implicitWidth)
            box.ctrlImgVisible = false
            compare(box.ctrlContentWidth(), label.implicitWidth)
            box.ctrlImgVisible = true
        }
    }

    TestCase {
        name: "ZDbtnCheckBox"
        when: windowShown

        function init() {
            btn.checkedStat = false
            btn.enableStat = true
            btn.ignoreMouseEvent = true
            btn.toolTipText = ""
            btnSpy.clear()
            below.clicks = 0
            appWnd.tips = []
        }

        function test_clickFlipsImageAndSignals() {
            compare(btn.getImageName(), "switchOff.png")
            mouseClick(btn)
            compare(btn.checkedStat, true)
            compare(btn.getImageName(), "switchOn.png")
            compare(findChild(btn, "image").source.toString(), "qrc:/Resources/switchOn.png")
            mouseClick(btn)
            compare(btn.checkedStat, false)
            compare(btnSpy.count, 2)
            compare(btnSpy.signalArguments[0][0], true)
            compare(btnSpy.signalArguments[1][0], false)
        }

        function test_disabledIgnoresClicks() {
            btn.enableStat = false
            compare(btn.getImageName(), "switchDisabled.png")
            mouseClick(btn)
            compare(btn.checkedStat, false)
            compare(btnSpy.count, 0)
            btn.enableStat = true
            compare(btn.getImageName(), "switchOff.png")
        }

        function test_ignoreMouseEvent_data() {
            return [
                { tag: "passed on (default)", ignore: true, below: 1 },
                { tag: "kept", ignore: false, below: 0 },
            ]
        }

        function test_ignoreMouseEvent(data) {
            btn.ignoreMouseEvent = data.ignore
            mouseClick(btn)
            compare(btn.checkedStat, true)
            compare(below.clicks, data.below)
        }

        // The tool tip shows the text of the state, and follows a click while the pointer stays.
        function test_toolTipFollowsState() {
            mouseMove(appWnd, 390, 290)
            appWnd.tips = []
            mouseMove(btn, 5, 5)
            compare(appWnd.tips, ["Off|true|true"])
            mouseClick(btn, 5, 5)
            compare(appWnd.tips, ["Off|true|true", "On|true|true"])
            btn.toolTipText = "fixed"
            compare(appWnd.tips[appWnd.tips.length - 1], "fixed|true|true")
            mouseMove(appWnd, 390, 290)
            compare(appWnd.tips[appWnd.tips.length - 1], "|false|true")
        }
    }
}
