import QtQuick 2.15

// A box rounded on one side only: the left side with leftCurve, else the right one. Filled with
// theHighLihtColor while isActive, else with theColor.
Item {
    id: root

    property bool leftCurve: true
    property color theColor: ZDTheme.boxFillColor
    property color theHighLihtColor: ZDTheme.editTextColor
    property color theBorderColor: ZDTheme.boxBorderColor
    property bool isActive: false
    property int borderWidth: 2

    implicitWidth: 80
    implicitHeight: 28
    clip: true


    Rectangle {
        readonly property real overlap: height / 2
        x: root.leftCurve ? 0 : -overlap
        width: root.width + overlap
        height: root.height
        radius: height / 2
        color: root.isActive ? root.theHighLihtColor : root.theColor
        border.color: root.theBorderColor
        border.width: root.borderWidth
    }

    // The border of the straight side.
    Rectangle {
        x: root.leftCurve ? root.width - root.borderWidth : 0
        width: root.borderWidth
        height: root.height
        color: root.theBorderColor
    }
}
