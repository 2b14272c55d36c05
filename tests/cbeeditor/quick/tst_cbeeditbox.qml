import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/controls"
import "qrc:/qml/pages"

// The editing box over the program's keypad object: clicks on the keypad buttons and keys change
// the expression line; ENTER, Enter, Escape and the two tool buttons; the error colours and the
// information message, also the word on an unfinished formula that a press outside the box refused;
// the table cell; the edit of a built formula, which lasts while the box is in sight. The box is
// also rendered to PNGs.
Rectangle {
    id: appWnd

    property string infoMsg: "-"

    function showInfoMsg(message) { infoMsg = message }
    function clearInfoMsg() { infoMsg = "" }

    width: 900
    height: 560
    color: "#1d2733"

    Item {
        id: frame
        width: 900
        height: 500

        ZDSensorCBEEditBox {
            id: box
            selectedIndexes: "CPU 1 - Loop 2: S5, S6"
            onInfoMessage: appWnd.showInfoMsg(message)
            onInfoCleared: appWnd.clearInfoMsg()
        }
    }

    // A press outside the box ends its edit as the window's guard ends it (over this whole area,
    // which stands for the window); the word of a refusal is said as the window's information bar
    // says it, and goes with its cause.
    ZDEditGuard { parent: appWnd }
    property string refusal: ""
    Connections {
        target: ZDEdits
        function onRefused(message) {
            appWnd.refusal = message
            appWnd.showInfoMsg(message)
        }
        function onRefusalGone() {
            if (appWnd.infoMsg === appWnd.refusal)
                appWnd.clearInfoMsg()
            appWnd.refusal = ""
        }
    }
    MouseArea {
        id: elsewhere
        x: 300
        y: 510
        width: 200
        height: 40
    }

    Text {
        id: info
        y: 510
        x: 10
        color: "white"
        font.pixelSize: 16
        text: appWnd.infoMsg
    }

    ZDSensorCBEBox {
        id: cell
        x: 600
        y: 510
        width: 280
        height: 40
    }

    SignalSpy { id: enterSpy; target: box; signalName: "cbeBoxEnterClicked" }
    SignalSpy { id: quitSpy; target: box; signalName: "cbeBoxQuitClicked" }
    SignalSpy { id: cellSpy; target: cell; signalName: "cbeClicked" }
    SignalSpy { id: refusedSpy; target: ZDEdits; signalName: "refused" }
    SignalSpy { id: elsewhereSpy; target: elsewhere; signalName: "pressed" }

    TestCase {
        name: "CbeEditBox"
        when: windowShown

        readonly property var viewer: findChild(box, "cbeViewer")
        readonly property var expression: findChild(viewer, "expression")
        readonly property var cursorMark: findChild(viewer, "cursorMark")

        function button(code) {
            const b = findChild(box, "cbeButton" + code)
            verify(b, "button " + code)
            return b
        }

        // The pointer moves onto the item and clicks, as a mouse does (so that it also leaves it).
        function tap(item) {
            mouseMove(item, item.width / 2, item.height / 2)
            mouseClick(item)
        }

        // Clicks the buttons of the codes in turn.
        function clickAll(codes) {
            for (let i = 0; i < codes.length; ++i)
                tap(button(codes[i]))
        }

        function colour(c) {
            return c.toString()
        }

        function open(direct, text) {
            box.forceActiveFocus()
            appWnd.infoMsg = "-"
            cbeEditor.init(direct, text)
        }

        // The box shown anew on a stored formula, as its page shows it: the keypad object init
        // first, the edit before it ended.
        function show(direct, text) {
            box.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            box.visible = false
            cbeEditor.init(direct, text)
            box.visible = true
            box.forceActiveFocus()
            appWnd.infoMsg = "-"
            enterSpy.clear()
            quitSpy.clear()
        }

        function init() {
            elsewhereSpy.clear()
            enterSpy.clear()
            quitSpy.clear()
            cellSpy.clear()
            refusedSpy.clear()
            mouseMove(appWnd, 5, 555)
        }

        // Rendered into galleryDir/<name>.png.
        function render(name) {
            mouseMove(appWnd, 5, 555)
            let saved = false
            let done = false
            appWnd.grabToImage(function(result) {
                saved = result.saveToFile(galleryDir + "/" + name + ".png")
                done = true
            })
            tryVerify(function() { return done }, 5000)
            verify(saved, name)
        }

        function test_keypadLayout() {
            // 47 keys: every button but 22 (SUB1), in rows of ten columns.
            for (let code = 0; code < 48; ++code) {
                if (code === 22)
                    compare(findChild(box, "cbeButton22"), null)
                else
                    compare(button(code).label, cbeEditor.getBtnName(code))
            }
            compare(button(42).label, "Space ")
            compare(button(46).label, "Enter")
            compare(button(42).btnSpan, 3)
            compare(button(46).btnSpan, 2)
            // Row 3 starts with 1, row 5 holds EVAC third, row 7 starts with G.
            compare(button(0).x, button(10).x)
            compare(button(47).x, button(12).x)
            compare(button(40).x, button(0).x)
            verify(button(47).y > button(12).y)
            // Space spans three columns: the remove key follows in the sixth.
            compare(button(43).x, button(15).x)
        }

        function test_directEmptyAndEnter() {
            open(true, "")
            compare(expression.text, "()")
            // The cursor mark stands before the ")".
            verify(cursorMark.x < viewer.width - 2 && cursorMark.x > viewer.width - 40, cursorMark.x)
            compare(colour(cursorMark.color), "#ff0000")
            compare(colour(viewer.color), "#d3d3d3")
            verify(button(46).enabledStat)
            compare(colour(button(46).color), "#008000")
            verify(!button(41).enabledStat) // Z: no zone in a direct expression
            compare(colour(button(41).color), "#808080")
            render("direct_empty")
            tap(button(46))
            compare(enterSpy.count, 1)
            compare(enterSpy.signalArguments[0][0], "")
        }

        function test_clicksEditTheLine() {
            open(true, "")
            clickAll([34, 0, 35, 1, 36, 4]) // C1L2S5
            compare(expression.text, "(C1L2S5)")
            tap(button(41)) // Z is disabled: nothing happens
            compare(expression.text, "(C1L2S5)")
            tap(button(42))
            clickAll([40, 4]) // G5
            compare(expression.text, "(C1L2S5 G5)")
            render("direct_typed")
            tap(button(43)) // remove
            compare(expression.text, "(C1L2S5 G)")
            const atEnd = cursorMark.x
            tap(button(44)) // left
            verify(cursorMark.x < atEnd)
            tap(button(45)) // right
            compare(cursorMark.x, atEnd)
            clickAll([6])
            compare(expression.text, "(C1L2S5 G7)")
            tap(button(46))
            compare(enterSpy.count, 1)
            compare(enterSpy.signalArguments[0][0], "(C1L2S5 G7)")
        }

        function test_keysAndTools() {
            open(false, "")
            keyClick(Qt.Key_N)
            keyClick(Qt.Key_G)
            keyClick(Qt.Key_3)
            compare(expression.text, "NOT(G3)")
            keyClick(Qt.Key_Backspace)
            compare(expression.text, "NOT(G)")
            keyClick(Qt.Key_4)
            keyClick(Qt.Key_Return)
            compare(enterSpy.count, 1)
            compare(enterSpy.signalArguments[0][0], "NOT(G4)")
            keyClick(Qt.Key_Escape)
            compare(quitSpy.count, 1)
            tap(findChild(box, "clearButton"))
            compare(expression.text, "")
            verify(button(12).enabledStat)
            tap(findChild(box, "quitButton"))
            compare(quitSpy.count, 2)
            // The keyboard's Enter does what ENTER does: the empty direct expression is no formula.
            open(true, "")
            keyClick(Qt.Key_Enter)
            compare(enterSpy.signalArguments[1][0], "")
        }

        // Return on an unfinished expression and a refused key change nothing and say why; the
        // next edit takes the word away.
        function test_refusalsSaid() {
            open(false, "")
            keyClick(Qt.Key_X) // XGRP: incomplete, ENTER off
            compare(appWnd.infoMsg, "-")
            keyClick(Qt.Key_Return)
            compare(enterSpy.count, 0)
            compare(appWnd.infoMsg, "The formula is not complete: it cannot be stored yet.")
            keyClick(Qt.Key_Q)
            compare(appWnd.infoMsg, "Q is not allowed at this point of the formula.")
            keyClick(Qt.Key_ParenRight)
            compare(appWnd.infoMsg, ") is not allowed at this point of the formula.")
            compare(expression.text, "XGRP()")
            keyClick(Qt.Key_G)
            compare(expression.text, "XGRP(G)")
            compare(appWnd.infoMsg, "")
        }

        function test_errorShown() {
            open(false, "AND(G1601)")
            compare(colour(viewer.color), "#ff0000")
            compare(colour(cursorMark.color), "#a9a9a9")
            compare(appWnd.infoMsg, "Group index too large")
            verify(box.errorStat)
            render("error")
            tap(button(44))
            tap(button(43)) // G160: no error any more
            compare(expression.text, "AND(G160)")
            compare(colour(viewer.color), "#d3d3d3")
            compare(appWnd.infoMsg, "")
            verify(!box.errorStat)
        }

        // A button disabled under the mouse turns grey at 0.6 and takes no click.
        function test_disabledUnderTheMouse() {
            open(false, "")
            const enter = button(46)
            mouseMove(enter, enter.width / 2, enter.height / 2)
            verify(enter.enabledStat)
            compare(enter.opacity, 1.0)
            keyClick(Qt.Key_X) // XGRP: incomplete, ENTER off
            compare(expression.text, "XGRP()")
            verify(!enter.enabledStat)
            compare(colour(enter.color), "#808080")
            compare(enter.opacity, 0.6)
            tap(enter)
            compare(enterSpy.count, 0)
        }

        function test_editLastsWhileInSight_data() {
            return [
                { tag: "a formula built", keys: [Qt.Key_G, Qt.Key_1], entered: ["(G1)"], quits: 0, word: [] },
                { tag: "an unfinished formula", keys: [Qt.Key_G], entered: [], quits: 1,
                  word: ["The formula is not complete: it cannot be stored yet."] },
            ]
        }

        // A formula built is the window's pending edit while the box is in sight, wherever the keys
        // go; the box going out of sight stores it as ENTER does, or drops it with the keypad's word
        // while ENTER is off.
        function test_editLastsWhileInSight(data) {
            open(true, "")
            for (const key of data.keys)
                keyClick(key)
            const built = expression.text
            compare(ZDEdits.pending, box)
            cell.forceActiveFocus()
            verify(!box.activeFocus)
            wait(0)
            compare(ZDEdits.pending, box)
            compare(expression.text, built)
            compare(enterSpy.count, 0)
            compare(quitSpy.count, 0)
            frame.visible = false
            wait(0)
            frame.visible = true
            compare(enterSpy.count, data.entered.length)
            if (data.entered.length > 0)
                compare(enterSpy.signalArguments[0][0], data.entered[0])
            compare(quitSpy.count, data.quits)
            compare(refusedSpy.count, data.word.length)
            if (data.word.length > 0)
                compare(refusedSpy.signalArguments[0][0], data.word[0])
            compare(ZDEdits.pending, null)
            ZDEdits.clearRefusal()
        }

        function test_cell() {
            cell.cellValue = ""
            const text = findChild(cell, "cellText")
            compare(text.text, "Undefined")
            cell.cellValue = "AND(G1 G2)"
            compare(text.text, "AND(G1 G2)")
            // As large as the other cells' texts, whatever the cell's height.
            compare(text.font.pixelSize, 14)
            tap(cell)
            compare(cellSpy.count, 0)
            cell.ignoreMouseEvent = false
            tap(cell)
            compare(cellSpy.count, 1)
            compare(cellSpy.signalArguments[0][0], "AND(G1 G2)")
            cell.enableStat = false
            tap(cell)
            compare(cellSpy.count, 1)
        }

        // Also in the light theme: the window ground and the tool-button glyphs follow it.
        function test_renderLogic() {
            open(false, "AND(G1 C1L2S34) OR(Z4")
            tap(button(44))
            tap(button(44))
            render("logic")
            theThemeModel.clicked(1)
            appWnd.color = "#f1eded"
            render("logic_light")
            theThemeModel.clicked(0)
            appWnd.color = "#1d2733"
        }

        function test_unfinishedWordGoesWithItsCause_data() {
            return [
                // Refused by a press outside the box, which the refusal stops.
                { tag: "press; cut short, then cleared", direct: true, stored: "(G1)", keys: [Qt.Key_Left, Qt.Key_Backspace],
                  built: "(G)", then: ["clear"], shown: "()", gone: true },
                { tag: "press; the number typed", direct: true, stored: "", keys: [Qt.Key_G],
                  built: "(G)", then: [Qt.Key_4], shown: "(G4)", gone: true },
                { tag: "press; the unfinished part removed", direct: false, stored: "AND(G1)", keys: [Qt.Key_Space, Qt.Key_O],
                  built: "AND(G1) OR()", then: [Qt.Key_Backspace], shown: "AND(G1) ", gone: true },
                { tag: "press; a key that leaves it unfinished", direct: false, stored: "", keys: [Qt.Key_X],
                  built: "XGRP()", then: [Qt.Key_G], shown: "XGRP(G)", gone: false },
                { tag: "press; the cursor moved", direct: true, stored: "", keys: [Qt.Key_G],
                  built: "(G)", then: [Qt.Key_Left], shown: "(G)", gone: false },
                // Refused by Return.
                { tag: "Return; cut short, then cleared", direct: true, stored: "(G1)", keys: [Qt.Key_Left, Qt.Key_Backspace],
                  built: "(G)", then: ["clear"], shown: "()", gone: true, byReturn: true },
                { tag: "Return; the number typed", direct: true, stored: "", keys: [Qt.Key_G],
                  built: "(G)", then: [Qt.Key_4], shown: "(G4)", gone: true, byReturn: true },
            ]
        }

        // An unfinished formula refused (a press outside the box, Return) is said in the
        // information bar; the word goes at once when the formula is complete again, whatever makes
        // it so (the clear button, a key, a removal), and stays while it is not.
        function test_unfinishedWordGoesWithItsCause(data) {
            const word = "The formula is not complete: it cannot be stored yet."
            show(data.direct, data.stored)
            for (const key of data.keys)
                keyClick(key)
            compare(expression.text, data.built)
            verify(!button(46).enabledStat)
            if (data.byReturn) {
                keyClick(Qt.Key_Return)
            } else {
                tap(elsewhere)
                compare(elsewhereSpy.count, 0)
            }
            compare(appWnd.infoMsg, word)
            compare(enterSpy.count, 0)
            for (const step of data.then) {
                if (step === "clear")
                    tap(findChild(box, "clearButton"))
                else
                    keyClick(step)
            }
            compare(expression.text, data.shown)
            compare(button(46).enabledStat, data.gone)
            compare(appWnd.infoMsg, data.gone ? "" : word)
            // Escape drops the formula, and any word left with it.
            keyClick(Qt.Key_Escape)
            compare(quitSpy.count, 1)
            compare(appWnd.infoMsg, "")
            compare(enterSpy.count, 0)
        }
    }
}
