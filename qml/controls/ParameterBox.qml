import QtQuick 2.15

// A titled frame around a group of controls. The children go into the frame; with multipleTabs
// the titles lbText and lbTextSecondaryTab are two tabs, a click on a title selects it, and
// activeTab shows the children (0) or secondaryContent (1). Any other activeTab shows the
// children.
Item {
    id: root

    property string lbText
    property int textPointSize: ZDTheme.framePointSize
    property bool multipleTabs: false
    property int activeTab: 0
    property string lbTextSecondaryTab
    // Opacity of the title of the tab that is not shown.
    property real notHighlightOpacity: 0.5

    default property alias content: firstContent.data
    property alias secondaryContent: secondContent.data

    readonly property int frameMargin: 10
    readonly property bool secondaryShown: multipleTabs && activeTab === 1

    // The height the box needs: titles and the frame around the content shown.
    function getFrameHeight() {
        return titles.height + (secondaryShown ? secondContent.height : firstContent.height) + 2 * frameMargin
    }

    implicitWidth: Math.max(titles.width + 8, (secondaryShown ? secondContent : firstContent).childrenRect.width + 2 * frameMargin)
    implicitHeight: getFrameHeight()


    // The tabs start at the side the language is read from.
    Row {
        id: titles
        anchors.left: parent.left
        anchors.leftMargin: 8
        spacing: 2

        Repeater {
            model: 2

            BorderImage {
                id: tab
                objectName: "tab" + index
                readonly property bool active: !root.multipleTabs || (index === 1) === root.secondaryShown
                visible: index === 0 || root.multipleTabs
                width: title.implicitWidth + 24
                height: title.implicitHeight + 8
                border { left: 8; top: 8; right: 8; bottom: 2 }
                source: ZDTheme.tabBgImage
                opacity: active ? 1 : root.notHighlightOpacity

                Text {
                    id: title
                    anchors.centerIn: parent
                    text: index === 0 ? root.lbText : root.lbTextSecondaryTab
                    color: ZDTheme.editTextColor
                    font.family: ZDTheme.fontFamily
                    font.pointSize: root.textPointSize
                    font.bold: tab.active
                }

                MouseArea {
                    anchors.fill: parent
                    enabled: root.multipleTabs
                    onClicked: root.activeTab = index
                }
            }
        }
    }

    Rectangle {
        id: frame
        y: titles.height
        width: root.width
        height: Math.max(0, root.height - titles.height)
        color: ZDTheme.boxFillColor
        border.color: ZDTheme.boxBorderColor
        border.width: 1
        radius: 4
    }

    // The content boxes take the frame's width and the height of their children.
    Item {
        id: firstContent
        objectName: "content"
        x: root.frameMargin
        y: frame.y + root.frameMargin
        width: Math.max(0, root.width - 2 * root.frameMargin)
        height: childrenRect.height
        visible: !root.secondaryShown
    }

    Item {
        id: secondContent
        objectName: "secondaryContent"
        x: root.frameMargin
        y: frame.y + root.frameMargin
        width: Math.max(0, root.width - 2 * root.frameMargin)
        height: childrenRect.height
        visible: root.secondaryShown
    }
}
