import QtQuick 2.15
import QtQuick.Controls 1.4

// The tree of a selector's drop-down: each row's icon and description in the theme's colours, one
// row selected at a time. Rows are made when they come into view, never in steps ahead of it, so
// that a rebuild of the model cannot cut a row short (see ZDDataTable).
TreeView {
    id: tree

    headerVisible: false
    frameVisible: false
    selectionMode: SelectionMode.SingleSelection

    Binding {
        target: tree.__listView
        property: "cacheBuffer"
        value: 0
    }


    style: ZDTreeStyle {
        backgroundColor: ZDTheme.boxFillColor
        alternateBackgroundColor: ZDTheme.boxFillColor
        indentation: 16
        // Drawn beside the row's icon, so that a click anywhere on the row is one click.
        branchDelegate: Item {
            Text {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: styleData.isExpanded ? "\u25BE" : "\u25B8"
                color: ZDTheme.editTextColor
            }
        }
    }

    rowDelegate: Rectangle {
        height: 24
        color: styleData.selected ? ZDTheme.boxBorderColor : "transparent"
        opacity: styleData.selected ? 0.5 : 1
    }

    TableViewColumn {
        role: "itemIconName"
        width: 100
        delegate: Item {
            Image {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                fillMode: Image.PreserveAspectFit
                source: ZDTheme.icon(styleData.value)
            }
        }
    }

    TableViewColumn {
        role: "itemDescription"
        width: tree.width - 102
        delegate: Text {
            verticalAlignment: Text.AlignVCenter
            text: styleData.value !== undefined ? styleData.value : ""
            elide: Text.ElideRight
            color: ZDTheme.editTextColor
            font.family: ZDTheme.fontFamily
            font.pixelSize: ZDTheme.fontSizeCell
        }
    }
}
