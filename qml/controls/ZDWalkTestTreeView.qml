import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQml.Models 2.15

// The walk-test output selector: a one-line field with the chosen output that opens the
// walk-test tree ("wtModel") below it, rebuilt each time it opens. Only outputs are taken; a
// click on a CPU, loop or module row opens or closes it. The field shows the model's selection
// text, which is the plant's walk-test point at every moment, in the language of the moment.
FocusScope {
    id: root

    property var wtMdl: wtModel
    // The click on the field also reaches what lies below.
    property bool ignoreMouseEvent: true
    property string currentState: "base"
    property string textValue: qsTrId("ScegliUnaUscita") + lang.empty()
    // The text the field shows: the model's selection text, or textValue without a model.
    readonly property string fieldText: wtMdl ? wtMdl.selectionText + lang.empty() : textValue

    signal selectedItem()
    signal expandSubMenu(real x, real y)
    signal clickToActive()
    signal comboClicked()

    function getWTCPUIndex() { return wtMdl ? wtMdl.getCPUIndex() : -1 }
    function getWTLoopIndex() { return wtMdl ? wtMdl.getLoopIndex() : -1 }
    function getWTModuleIndex() { return wtMdl ? wtMdl.getModuleIndex() : -1 }
    function getWTSubIndex() { return wtMdl ? wtMdl.getSubIndex() : -1 }

    function choose(index) {
        if (!wtMdl || !index.valid)
            return
        if (wtMdl.canBeSelected(index)) {
            wtMdl.select(index)
            currentState = "base"
            selectedItem()
        } else if (tree.isExpanded(index)) {
            tree.collapse(index)
        } else {
            tree.expand(index)
            expandSubMenu(popup.x, popup.y)
        }
    }

    // The tree opened as a click on the field opens it: rebuilt, with the keys.
    function open() {
        if (currentState === "dropDown")
            return
        if (wtMdl)
            wtMdl.rebuildModel()
        currentState = "dropDown"
        clickToActive()
    }

    width: 240
    height: 26
    onActiveFocusChanged: if (!activeFocus) currentState = "base"
    // The keys go to the open tree, and come back to the picker as it closes (Escape, a choice), so
    // that the next key is the picker's, never the page's or the plant tree's.
    onCurrentStateChanged: {
        if (currentState === "dropDown")
            tree.forceActiveFocus()
        else if (tree.activeFocus)
            forceActiveFocus()
    }

    // While open, every key stays with the picker (its tree takes Up, Down, Page Up and Down, Home,
    // End, a first character, Return and Escape); closed, Down, Space and F4 open it.
    Keys.onPressed: {
        if (currentState === "dropDown") {
            if (event.key === Qt.Key_Escape)
                currentState = "base"
            event.accepted = true
        } else if (event.key === Qt.Key_Down || event.key === Qt.Key_Space || event.key === Qt.Key_F4) {
            // A key is seen by no guard: the tree is rebuilt once the pending edit has ended.
            ZDEdits.command(() => open())
            event.accepted = true
        }
    }

    ZDLanguageWatch { id: lang }

    ZDSelectorField {
        id: field
        objectName: "field"
        anchors.fill: parent
        text: root.fieldText
        focused: root.activeFocus
        ignoreMouseEvent: root.ignoreMouseEvent
        onClicked: {
            root.forceActiveFocus()
            root.comboClicked()
            if (root.currentState === "base")
                root.open()
            else
                root.currentState = "base"
            mouse.accepted = !root.ignoreMouseEvent
        }
    }

    Rectangle {
        id: popup
        objectName: "popup"
        anchors.top: field.bottom
        anchors.left: field.left
        width: Math.max(root.width, 320)
        height: 240
        z: 100
        visible: root.currentState === "dropDown"
        color: ZDTheme.boxFillColor
        border.color: ZDTheme.boxBorderColor

        ZDSelectorTree {
            id: tree
            objectName: "tree"
            anchors.fill: parent
            anchors.margins: 1
            model: root.wtMdl
            selection: ItemSelectionModel { id: selectionModel; model: root.wtMdl }

            // Opens with every CPU open on its first row, highlighted and current: the keys move on
            // from there.
            onVisibleChanged: {
                if (!visible || !root.wtMdl)
                    return
                for (let row = 0; row < root.wtMdl.rowCount(); ++row)
                    expand(root.wtMdl.index(row, 0))
                __listView.currentIndex = 0
                __listView.positionViewAtBeginning()
                selectionModel.setCurrentIndex(root.wtMdl.getFirstIndex(), ItemSelectionModel.ClearAndSelect)
            }
            onClicked: root.choose(index)
            // A key is seen by no guard: the choice runs once the pending edit has ended.
            Keys.onReturnPressed: ZDEdits.command(() => root.choose(currentIndex))
            Keys.onEnterPressed: ZDEdits.command(() => root.choose(currentIndex))
            Keys.onEscapePressed: root.currentState = "base"
        }
    }
}
