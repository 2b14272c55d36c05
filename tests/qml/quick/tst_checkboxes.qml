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

    // The pictures of a state as the controls draw them, held against the theme's picture of that
    // state drawn beside them at the same size (drawnTicks).
    ZDCheckBox { id: drawnBox; x: 10; y: 200; cbTextOn: "on"; cbTextOff: "off" }
    ZDTableSwitch { id: drawnSwitch; x: 90; y: 200; width: 80; height: 26 }
    ZDRadioBtn { id: drawnRadio; x: 190; y: 200; infoText: "choice" }
    Image { id: reference; x: 320; y: 200 }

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

    TestCase {
        name: "DrawnTicks"
        when: windowShown

        function init() {
            below.forceActiveFocus()
        }

        // The picture file the control draws where its picture stands: "nothing" where the picture
        // is hidden, see-through, of no size, out of the control or not loaded.
        function drawnPicture(control, name) {
            const picture = findChild(control, name)
            if (!picture)
                return "no picture"
            for (let item = picture; item; item = item.parent) {
                if (!item.visible || item.opacity <= 0)
                    return "nothing"
                if (item === control)
                    break
            }
            const at = picture.mapToItem(control, 0, 0)
            if (picture.width < 1 || picture.height < 1 || picture.status !== Image.Ready || at.x < 0 || at.y < 0
                    || at.x + picture.width > control.width + 1 || at.y + picture.height > control.height + 1)
                return "nothing"
            return picture.source.toString().split("/").pop()
        }

        function test_pictureOfState_data() {
            return [
                { tag: "check box checked", control: "box", state: true, picture: "tick", file: "tickOn.png" },
                { tag: "check box unchecked", control: "box", state: false, picture: "tick", file: "tickOff.png" },
                { tag: "switch on", control: "switch", state: true, picture: "switch", file: "switchOn.png" },
                { tag: "switch off", control: "switch", state: false, picture: "switch", file: "switchOff.png" },
                { tag: "radio button chosen", control: "radio", state: true, picture: "mark", file: "radioOn.png" },
                { tag: "radio button not chosen", control: "radio", state: false, picture: "mark", file: "radioOff.png" },
            ]
        }

        // The control draws the theme's picture of its state, set either way and back, and by a
        // click where a click sets it: a picture of the other state, or none drawn, fails.
        function test_pictureOfState(data) {
            const control = data.control === "box" ? drawnBox : data.control === "switch" ? drawnSwitch : drawnRadio
            const set = function(on) {
                if (data.control === "switch")
                    control.cellValue = on
                else
                    control.ctrlChecked = on
            }
            set(!data.state)
            set(data.state)
            waitForRendering(appWnd)
            tryCompare(control, "visible", true)
            compare(drawnPicture(control, data.picture), data.file)
            if (data.control === "box") {
                // A click flips the state the box draws.
                mouseClick(control, 4, control.height / 2)
                compare(control.ctrlChecked, !data.state)
                mouseClick(control, 4, control.height / 2)
                compare(control.ctrlChecked, data.state)
                compare(drawnPicture(control, data.picture), data.file)
            }
        }
    }
}
