import QtQuick 2.15
import QtQuick.Layouts 1.15

// One key of the CBE keypad: button btnCode of the keypad object "cbeEditor". Only an enabled
// button takes a click, which calls add; a click that add does not take (ENTER) emits
// cbeBtnClicked. Without a picture, remove and the arrows draw their glyph.
Rectangle {
    id: root

    property int btnCode: 0xFF
    property int btnSpan: 1
    property string bgImage: ""
    property string bgColor: "grey"
    property string bgActiveColor: "green"
    // The keypad object; null while the program has none.
    readonly property QtObject editor: cbeEditor
    property bool enabledStat: false
    property string label

    signal cbeBtnClicked()

    function refresh() {
        enabledStat = editor ? editor.isEnabled(btnCode) : false
    }

    function refreshLabel() {
        label = editor ? editor.getBtnName(btnCode) : ""
    }

    Layout.columnSpan: btnSpan
    implicitWidth: 60 * btnSpan
    implicitHeight: 40
    color: enabledStat ? bgActiveColor : bgColor
    opacity: enabledStat && area.containsMouse ? 1.0 : 0.6
    radius: 3

    onEditorChanged: {
        refresh()
        refreshLabel()
    }
    onVisibleChanged: if (visible) refresh()
    Component.onCompleted: {
        refresh()
        refreshLabel()
    }

    Connections {
        target: root.editor
        function onEnableControls() {
            if (root.visible)
                root.refresh()
        }
        function onApplicationLanguageChanged() { root.refreshLabel() }
    }


    Text {
        anchors.fill: parent
        anchors.margins: 2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.label
        color: area.pressed && root.enabledStat ? "white" : "black"
        font.family: ZDTheme.fontFamily
        font.bold: true
        font.pixelSize: ZDTheme.fontSizeKey
        fontSizeMode: Text.Fit
        minimumPixelSize: 6
    }

    Image {
        anchors.fill: parent
        anchors.margins: 2
        visible: root.bgImage !== ""
        source: ZDTheme.resource(root.bgImage)
        fillMode: Image.PreserveAspectFit
    }

    CBEGlyph {
        anchors.fill: parent
        anchors.margins: 4
        visible: root.bgImage === "" && glyph !== ""
        glyph: root.btnCode === 43 ? "clear" : root.btnCode === 44 ? "left" : root.btnCode === 45 ? "right" : ""
        color: area.pressed && root.enabledStat ? "white" : "black"
    }

    // Always enabled, so that the hover follows the pointer also while the button is disabled;
    // a disabled button ignores the click.
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: root.enabledStat ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            if (!root.enabledStat)
                return
            if (!root.editor || !root.editor.add(root.btnCode))
                root.cbeBtnClicked()
        }
    }
}
