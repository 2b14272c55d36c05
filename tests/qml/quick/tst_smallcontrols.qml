import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/controls"

// The buttons, the information bar with its clock, a choice box bound to a value (its list opened
// under it in either layout direction) and the theme switch.
Item {
    id: appWnd


    width: 500
    height: 400

    OkCancelButton { id: ok; x: 10; y: 10 }
    OkCancelButton { id: cancel; x: 70; y: 10; okButton: false }
    ZDToolButton { id: tool; x: 130; y: 10; sourceDef: "openFile.png"; sourceOn: "openFileOn.png"; sourceOff: "openFileOff.png" }
    ZDInfoBar { id: info; x: 0; y: 80; width: 500 }
    // A choice box over a list of names showing a held value, which a choice stores.
    QtObject {
        id: held
        property int value: 2
        property var names: ["a", "b", "c"]
    }
    CComboBox {
        id: valueBox
        x: 250; y: 120; width: 200
        model: held.names
        valueIndex: held.value
        onActivated: held.value = index
    }
    ZDTimeInfo { id: clock; x: 10; y: 200 }
    ListView { id: list; x: 250; y: 200; width: 100; height: 100; model: 20; delegate: Item { width: 100; height: 20 } }
    ScrollBar { id: bar; x: 352; y: 200; height: 100; scrollArea: list }
    readonly property QtObject theme: ZDTheme

    SignalSpy { id: okSpy; target: ok.btnMouseAreaID; signalName: "clicked" }
    SignalSpy { id: toolSpy; target: tool; signalName: "zdButtonPressed" }
    SignalSpy { id: choiceSpy; target: valueBox; signalName: "activated" }
    SignalSpy { id: clockSpy; target: clock; signalName: "timeChanged" }
    SignalSpy { id: themeSpy; target: theThemeModel; signalName: "themeChanged" }

    TestCase {
        name: "SmallControls"
        when: windowShown

        function test_okCancelButton() {
            compare(ok.source.toString(), "qrc:/Resources/okBtn.png")
            compare(cancel.source.toString(), "qrc:/Resources/cancelBtn.png")
            mouseClick(ok)
            compare(okSpy.count, 1)
            ok.btnEnabled = false
            mouseClick(ok)
            compare(okSpy.count, 1)
            ok.btnEnabled = true
        }

        function test_toolButton() {
            mouseClick(tool)
            compare(toolSpy.count, 1)
            tool.btnDisabled = true
            mouseClick(tool)
            compare(toolSpy.count, 1)
            tool.btnDisabled = false
        }

        function test_infoBar() {
            const message = findChild(info, "message")
            info.showInfoMessage("hello")
            compare(message.text, "hello")
            info.clearInfoMsg()
            compare(message.text, "")
            compare(info.height, 24)
        }

        // Local date and time, read again every 500 ms.
        function test_clock() {
            clockSpy.clear()
            clockSpy.wait(1000)
            clockSpy.wait(1000)
            const match = /^(\d\d)\/(\d\d)\/(\d{4}) (\d\d):(\d\d):(\d\d)$/.exec(clock.timeString)
            verify(match !== null, clock.timeString)
            compare(Number(match[4]) * 3600 + Number(match[5]) * 60 + Number(match[6]),
                    clock.hours * 3600 + clock.minutes * 60 + clock.seconds)
            compare(clock.text, clock.timeString)
        }

        // The box shows the held value again wherever Qt's control moves its index itself (its list
        // made anew, an index written to it), and an entry taken where the control's index stood
        // already, which Qt's control does not report, is reported once when it is not the value,
        // or when the box edits a table's selection (whose other rows may hold another value).
        function test_choiceBoxShowsHeldValue_data() {
            return [{ tag: "list made anew", names: ["A", "B", "C"], moved: -1, taken: -1, value: 2, reports: 0 },
                    { tag: "list made anew on the first entry", start: 0, names: ["A", "B", "C"], moved: -1, taken: -1, value: 0, reports: 0 },
                    { tag: "list made anew, of another length", names: ["A", "B", "C", "D"], moved: -1, taken: -1, value: 2, reports: 0 },
                    { tag: "index moved to the first entry", names: null, moved: 0, taken: -1, value: 2, reports: 0 },
                    { tag: "first entry taken where the index stood", names: null, moved: 0, taken: 0, value: 0, reports: 1 },
                    { tag: "value's entry taken again", names: null, moved: -1, taken: 2, value: 2, reports: 0 },
                    { tag: "value's entry taken again, a selection's box", names: null, moved: -1, taken: 2, value: 2, reports: 1, ofSelection: true },
                    { tag: "another entry taken, a selection's box", names: null, moved: -1, taken: 1, value: 1, reports: 1, ofSelection: true }]
        }

        function test_choiceBoxShowsHeldValue(data) {
            valueBox.ofSelection = data.ofSelection === true
            held.names = ["a", "b", "c"]
            held.value = data.start === undefined ? 2 : data.start
            tryCompare(valueBox, "currentText", held.names[held.value])
            choiceSpy.clear()
            if (data.names)
                held.names = data.names
            if (data.moved >= 0)
                valueBox.currentIndex = data.moved
            if (data.taken >= 0)
                valueBox.__popup.items[data.taken].trigger()
            tryCompare(held, "value", data.value)
            tryCompare(valueBox, "currentIndex", data.value)
            tryCompare(valueBox, "currentText", held.names[data.value])
            wait(20)
            compare(choiceSpy.count, data.reports)
            valueBox.ofSelection = false
        }

        function test_listOpensUnderItsBox_data() {
            return [{ tag: "left to right", direction: Qt.LeftToRight },
                    { tag: "right to left", direction: Qt.RightToLeft }]
        }

        // The list opens under its box, from the box's start: its left edge at the box's left, or
        // in a mirrored layout its right edge at the box's right.
        function test_listOpensUnderItsBox(data) {
            controlsTest.setLayoutDirection(data.direction)
            try {
                mouseClick(valueBox)
                const popup = valueBox.__popup
                tryVerify(function() { return popup.__popupVisible && popup.__popupGeometry.width > 0 })
                const box = valueBox.mapToGlobal(0, 0)
                const shown = popup.__popupGeometry
                verify(shown.width >= valueBox.width, shown.width)
                compare(shown.y, Math.round(box.y + valueBox.height))
                if (data.direction === Qt.RightToLeft)
                    compare(shown.x + shown.width, Math.round(box.x + valueBox.width))
                else
                    compare(shown.x, Math.round(box.x))
            } finally {
                valueBox.__popup.__dismissAndDestroy()
                tryVerify(function() { return !valueBox.__popup.__popupVisible })
                controlsTest.setLayoutDirection(Qt.LeftToRight)
            }
        }

        // The bar shows the visible part of the list: 5 of 20 rows, from the top to the end.
        function test_scrollBar() {
            verify(bar.visible)
            compare(bar.size(), 0.25)
            compare(bar.position(), 0)
            list.positionViewAtEnd()
            compare(bar.position(), 0.75)
            list.model = 3
            verify(!bar.visible)
        }

        // The controls' values follow the theme switch.
        function test_themeSwitch() {
            verify(Qt.colorEqual(theme.boxFillColor, "#1a2129"))
            compare(theme.tabBgImage.toString(), "qrc:/Resources/tabPage.png")
            theThemeModel.clicked(1)
            compare(themeSpy.count, 1)
            verify(Qt.colorEqual(theme.boxFillColor, "#e4dbdb"))
            compare(theme.tabBgImage.toString(), "qrc:/Resources/lightTabPage.png")
            theThemeModel.clicked(0)
            verify(Qt.colorEqual(theme.boxFillColor, "#1a2129"))
        }
    }
}
