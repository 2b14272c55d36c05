import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../controls"

// The CBE editing box: a header, the expression line with its clear and close buttons and the
// keypad of the keypad object "cbeEditor". The page shows it, gives it the focus and calls the
// keypad object's init; Enter and Return confirm the expression, Escape closes the box, every
// other key goes to the keypad object. The first error, and why Return or a key was refused, are
// shown in the window's information bar until the next edit. While the keypad object shows the
// stored text it could not take and the user has edited nothing, Return and ENTER close the box
// as Escape does: the stored formula stays.
// The box is an editor of the window's edit protocol (ZDEdits), on its core (ZDEditor): while its
// formula differs from the one it opened on, a press elsewhere, a command or the box going out of
// sight ends the edit as ENTER would (the formula stored on the rows selected then, which closes
// it), or is refused with the keypad's word while ENTER is off (the box stays open with the formula
// and the keys); a formula built equal to the one it opened on counts too while other rows are
// selected. Escape and the close button drop the formula.
Item {
    id: root

    property string cbeTextExpression
    property string selectedIndexes
    property bool errorStat: false
    readonly property QtObject editor: cbeEditor

    // The formula the keypad showed as the box opened; what it shows now differs from it (and is
    // no stored text on show): a formula built and not confirmed.
    property string openedText: ""
    // The formula the keypad showed last: a change of it is the user's edit.
    property string seenText: ""
    readonly property alias typed: edit.typed
    // The rows the formula is stored on (the page's selection), asked as it turns pending and as
    // ENTER stores it.
    property var rowsOf: null
    property var editRows: null
    // The page's word on a formula for the rows it would go to: why it may not go to some of
    // them, "" when it may (null: no word). A formula refused so stays in the box with the word.
    property var refusalOf: null
    // No items of its own outside the box.
    readonly property var parts: []

    // The keypad, row by row: button index and columns spanned (button 22, SUB1, has no key).
    readonly property var keys: [
        [0, 1], [1, 1], [2, 1], [3, 1], [4, 1], [5, 1], [6, 1], [7, 1], [8, 1], [9, 1],
        [10, 1], [11, 1], [12, 1], [13, 1], [14, 1], [15, 1], [16, 1], [17, 1], [18, 1], [19, 1],
        [20, 1], [21, 1], [47, 1], [23, 1], [24, 1], [25, 1], [26, 1], [31, 1], [33, 1], [32, 1],
        [34, 1], [35, 1], [36, 1], [37, 1], [27, 1], [28, 1], [29, 1], [30, 1], [38, 1], [39, 1],
        [40, 1], [41, 1], [42, 3], [43, 1], [44, 1], [45, 1], [46, 2]
    ]

    // Ten equal columns; the keypad rows share the height the header and the line leave.
    readonly property real cellWidth: Math.max(1, (grid.width - 9 * grid.columnSpacing) / 10)
    readonly property real lineHeight: 56
    readonly property real keyHeight: Math.max(1, (grid.height - 28 - lineHeight - 6 * grid.rowSpacing) / 5)

    signal cbeBoxEnterClicked(string cbe)
    signal cbeBoxQuitClicked()
    // For the information bar of the window: the first error of the expression, or none left.
    signal infoMessage(string message)
    signal infoCleared()

    // Width of n columns with the spacing between them.
    function span(n) {
        return cellWidth * n + grid.columnSpacing * (n - 1)
    }

    function expressionText() {
        return editor ? editor.getString() : ""
    }

    function showInfo(message) {
        infoMessage(message)
    }

    function clearInfo() {
        infoCleared()
    }

    function refreshError() {
        const count = editor ? editor.getErrorCount() : 0
        if (count > 0) {
            showInfo(editor.getFirstErrorMsg())
            errorStat = true
        } else if (errorStat) {
            clearInfo()
            errorStat = false
        }
        // The edit protocol's word on this formula (ENTER off as a press or a command ended the
        // edit) goes as soon as ENTER takes the formula, however it became so.
        if (ZDEdits.refusedEditor === root && enterRefusal() === "")
            ZDEdits.clearRefusal()
    }

    function refreshTyped() {
        const now = expressionText()
        if (now !== seenText) {
            seenText = now
            edit.changedByUser = true
        }
        edit.differs = editor !== null && !editor.showsStoredText() && expressionText() !== openedText
    }

    // The edit ends (stored or dropped) before the page closes the box: what the keypad shows is
    // no longer a formula to store.
    function settle() {
        openedText = expressionText()
        seenText = openedText
        edit.differs = false
        edit.changedByUser = false
    }

    // Closes the box without storing: the stored formula stays.
    function quit() {
        settle()
        cbeBoxQuitClicked()
    }

    anchors.fill: parent

    // The page inits the keypad object before it shows the box: its error is shown with it, and
    // the edit begins on the page's rows.
    onVisibleChanged: {
        if (visible) {
            openedText = expressionText()
            seenText = openedText
            edit.changedByUser = false
            refreshError()
            refreshTyped()
        }
    }

    // The edit protocol's side: the edit lasts while the box is in sight (the keypad is pressed as
    // well as typed on); out of sight or gone, a formula built is stored as ENTER would, or refused
    // with a word and dropped.
    ZDEditor {
        id: edit
        whileInSight: true
    }

    // What ENTER confirms: the edited expression, or nothing while the stored text is on show;
    // "" when it went, else the page's word on it, which the information bar shows while the
    // formula stays in the box.
    function confirm() {
        if (editor && editor.showsStoredText()) {
            quit()
            return ""
        }
        const text = expressionText()
        const refusal = refusalOf && rowsOf ? refusalOf(rowsOf(), text) : ""
        if (refusal !== "") {
            showInfo(refusal)
            errorStat = true
            return refusal
        }
        settle()
        ZDEdits.aim(root)
        cbeBoxEnterClicked(text)
        return ""
    }

    // Why the keypad's ENTER is off (an unfinished expression, an error); "" while it is on.
    function enterRefusal() {
        if (!editor || editor.isEnabled(46))
            return ""
        return editor.getErrorCount() > 0 ? editor.getFirstErrorMsg() : qsTrId("CBE_INCOMPLETE")
    }

    // The edit protocol's calls (ZDEdits). take: the formula confirmed as ENTER confirms it,
    // answering ""; or why ENTER is off, which the window's edit protocol shows while the formula
    // waits.
    function take() {
        const refusal = enterRefusal()
        if (refusal !== "")
            return refusal
        if (editor)
            editor.add(46)
        return confirm()
    }
    function restore() {
        quit()
    }
    function keepKeys() {
        edit.keepKeys()
    }
    // Ends the edit as ENTER does; false, with the formula and the keys kept, while ENTER is off.
    function endEdit() {
        return edit.end()
    }

    // Enter and Return do what the keypad's ENTER does: while it is disabled (an unfinished
    // expression) nothing is stored and the information bar says why; an empty expression is
    // confirmed as no formula. The word goes with the next edit.
    function confirmFromKeys() {
        const refusal = take()
        if (refusal !== "") {
            showInfo(refusal)
            errorStat = true
        }
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_Enter || event.key === Qt.Key_Return) {
            root.confirmFromKeys()
            event.accepted = true
        } else if (event.key === Qt.Key_Escape) {
            root.quit()
            event.accepted = true
        } else {
            event.accepted = root.editor ? root.editor.handleKey(event.key) : false
        }
    }

    Connections {
        target: root.editor
        function onEnableControls() {
            if (root.visible) {
                root.refreshError()
                root.refreshTyped()
            }
        }
        function onKeyRefused(why) {
            if (root.visible) {
                root.showInfo(why)
                root.errorStat = true
            }
        }
    }

    ZDLanguageWatch { id: watch }

    GridLayout {
        id: grid
        anchors.fill: parent
        anchors.margins: 20
        columns: 10
        rowSpacing: 4
        columnSpacing: 4

        Rectangle {
            Layout.columnSpan: 10
            Layout.preferredWidth: grid.width
            Layout.preferredHeight: 28
            color: "lightgrey"

            Text {
                objectName: "header"
                anchors.fill: parent
                anchors.leftMargin: 6
                anchors.rightMargin: 6
                verticalAlignment: Text.AlignVCenter
                text: root.selectedIndexes
                elide: Text.ElideRight
                font.family: ZDTheme.fontFamily
                font.pixelSize: ZDTheme.fontSizeDisplay
                font.bold: true
                font.letterSpacing: 1
            }
        }

        CBEViewer {
            id: viewer
            objectName: "cbeViewer"
            btnSpan: 8
            Layout.preferredWidth: root.span(8)
            Layout.preferredHeight: root.lineHeight
        }

        ZDToolButton {
            objectName: "clearButton"
            Layout.alignment: Qt.AlignCenter
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            toolTipText: qsTrId("clearCBE") + watch.empty()
            onZdButtonPressed: {
                if (root.editor)
                    root.editor.clear()
            }

            CBEGlyph {
                anchors.fill: parent
                anchors.margins: 6
                glyph: "cancel"
                color: ZDTheme.editTextColor
            }
        }

        ZDToolButton {
            objectName: "quitButton"
            Layout.alignment: Qt.AlignCenter
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            toolTipText: qsTrId("closeCBEEditBox") + watch.empty()
            toolTipAlignLeft: false
            onZdButtonPressed: root.quit()

            CBEGlyph {
                anchors.fill: parent
                anchors.margins: 6
                glyph: "quit"
                color: ZDTheme.editTextColor
            }
        }

        Repeater {
            model: root.keys

            CBEButton {
                objectName: "cbeButton" + btnCode
                btnCode: modelData[0]
                btnSpan: modelData[1]
                Layout.preferredWidth: root.span(btnSpan)
                Layout.preferredHeight: root.keyHeight
                onCbeBtnClicked: {
                    if (btnCode === 46)
                        root.confirm()
                }
            }
        }
    }
}
