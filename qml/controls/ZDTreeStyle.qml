import QtQuick 2.15
import QtQuick.Controls.Styles 1.4

// The style of the drop-down trees: the theme's text colours on the ground of what they lie on,
// thin scroll bar handles in the theme's border colour without arrows or track, the branch marks
// in the text colour.
TreeViewStyle {
    backgroundColor: "transparent"
    alternateBackgroundColor: "transparent"
    textColor: ZDTheme.editTextColor
    highlightedTextColor: ZDTheme.editTextColorSelected
    transientScrollBars: false
    scrollBarBackground: Item {
        implicitWidth: 12
        implicitHeight: 12
    }
    handle: Item {
        implicitWidth: 12
        implicitHeight: 12
        Rectangle {
            objectName: "scrollHandle"
            anchors.fill: parent
            anchors.margins: 2
            radius: 4
            color: ZDTheme.boxBorderColor
            opacity: 0.7
        }
    }
    incrementControl: Item {}
    decrementControl: Item {}
    corner: Item {}

}
