import QtQuick 2.15

// The state cell of a group row: the picture the model names ("null.png" when none). Its tool tip
// is the row's error text, read again when the row's data change.
Item {
    id: root

    property string name
    property int row: -1
    property QtObject groupModel: null
    property string toolTipText

    function refreshToolTip() {
        const text = groupModel && row >= 0 ? groupModel.getIconToolTip(row) : ""
        if (text !== toolTipText) {
            toolTipText = text
            tip.updateText(text)
        }
    }

    onNameChanged: refreshToolTip()
    onRowChanged: refreshToolTip()
    Component.onCompleted: refreshToolTip()

    Image {
        objectName: "picture"
        anchors.centerIn: parent
        width: Math.max(1, Math.min(parent.width, parent.height) - 6)
        height: width
        fillMode: Image.PreserveAspectFit
        source: ZDTheme.icon(root.name)
    }

    Connections {
        target: root.groupModel
        function onDataChanged(topLeft, bottomRight) {
            if (root.row >= topLeft.row && root.row <= bottomRight.row)
                root.refreshToolTip()
        }
    }


    ZDToolTipHandler {
        id: tip
        enablePointing: false
    }
}
