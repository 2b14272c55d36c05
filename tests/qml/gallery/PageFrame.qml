import QtQuick 2.15
import "qrc:/qml/controls"

// One page of the working area ("galleryPage", a file name) on the working-area ground of the
// active theme, as the main window shows it.
Item {
    id: appWnd

    property alias page: loader.item

    width: 1100
    height: 800

    readonly property QtObject theme: ZDTheme

    Image {
        anchors.fill: parent
        source: theme.waBgImage
        fillMode: theme.waBgFillMode
    }

    Loader {
        id: loader
        anchors.fill: parent
        source: "qrc:/qml/pages/" + galleryPage
    }
}
