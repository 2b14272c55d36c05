import QtQuick 2.15

// A thin scroll bar beside a Flickable (scrollArea); hidden while everything is visible. The handle
// can be dragged.
Item {
    id: root

    property Flickable scrollArea: null
    property int orientation: Qt.Vertical

    readonly property bool vertical: orientation === Qt.Vertical

    // Start of the visible part, 0 to 1 - size().
    function position() {
        if (!scrollArea)
            return 0
        const p = vertical ? scrollArea.visibleArea.yPosition : scrollArea.visibleArea.xPosition
        return Math.max(0, Math.min(p, 1 - size()))
    }

    // Visible part of the content, 0 to 1.
    function size() {
        if (!scrollArea)
            return 1
        const s = vertical ? scrollArea.visibleArea.heightRatio : scrollArea.visibleArea.widthRatio
        return Math.max(0, Math.min(s, 1))
    }

    implicitWidth: vertical ? 10 : 100
    implicitHeight: vertical ? 100 : 10
    visible: size() < 1


    Rectangle {
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        color: ZDTheme.boxFillColor
        border.color: ZDTheme.boxBorderColor
        opacity: 0.5
    }

    Rectangle {
        id: handle
        x: root.vertical ? 1 : root.position() * root.width
        y: root.vertical ? root.position() * root.height : 1
        width: root.vertical ? root.width - 2 : Math.max(8, root.size() * root.width)
        height: root.vertical ? Math.max(8, root.size() * root.height) : root.height - 2
        radius: Math.min(width, height) / 2
        color: ZDTheme.editTextColor
        opacity: 0.7
    }

    MouseArea {
        anchors.fill: handle
        drag.target: null
        property real grab: 0
        onPressed: grab = root.vertical ? mouse.y : mouse.x
        onPositionChanged: {
            if (!root.scrollArea)
                return
            const flick = root.scrollArea
            if (root.vertical) {
                const y = handle.y + mouse.y - grab
                flick.contentY = Math.max(0, Math.min(y / root.height * flick.contentHeight, flick.contentHeight - flick.height))
            } else {
                const x = handle.x + mouse.x - grab
                flick.contentX = Math.max(0, Math.min(x / root.width * flick.contentWidth, flick.contentWidth - flick.width))
            }
        }
    }
}
