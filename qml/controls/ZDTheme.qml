pragma Singleton
import QtQuick 2.15

// The active theme's colours, images and font as properties to bind to: one object the pages and
// controls share. The theme model's
// getters are calls, so they are read again here on every themeChanged.
QtObject {
    id: theme

    property url toolBarImage
    property url toolTipBgImage
    property color toolTipTextColor
    property url menuBgImage
    property color menuTextColor
    property color menuTextColorDisabled
    property url waBgImage
    property int waBgFillMode
    property color editTextColor
    property color editTextColorSelected
    property url infoBarBgImage
    property color placeholderTextColor
    property color warningTextColor
    property color boxBorderColor
    property color boxFillColor
    property url tabBgImage
    readonly property string fontFamily: theThemeModel.fontFamily

    // Font sizes in pixels: the text of controls and menus, table and tree cells, the tool tip and
    // the information bar, the spin box arrows, the group tabs, numbers and marks set apart, page
    // titles, the CBE expression line and the CBE keypad.
    readonly property int fontSize: 14
    readonly property int fontSizeCell: 13
    readonly property int fontSizeSmall: 12
    readonly property int fontSizeTab: 15
    readonly property int fontSizeLarge: 16
    readonly property int fontSizeTitle: 18
    readonly property int fontSizeDisplay: 24
    readonly property int fontSizeKey: 32
    // The title of a framed box, in points.
    readonly property int framePointSize: 12

    // The one way to name a picture: its file name in the artwork, "" for no picture (so that no
    // folder is loaded as an image).
    function resource(name) {
        return name === "" ? "" : "qrc:/Resources/" + name
    }

    // A picture a model names by its path from the window's folder ("../Resources/<name>").
    function modelPicture(path) {
        const prefix = "../Resources/"
        return path.startsWith(prefix) ? resource(path.substring(prefix.length)) : path
    }

    // The picture a model names for a row; the empty picture when it names none.
    function icon(name) {
        return resource(name ? name : "null.png")
    }

    function refresh() {
        toolBarImage = resource(theThemeModel.getToolBarName())
        toolTipBgImage = resource(theThemeModel.toolTipBgImage())
        toolTipTextColor = theThemeModel.toolTipTextColor()
        menuBgImage = resource(theThemeModel.menuBgImage())
        menuTextColor = theThemeModel.menuTextColor(true)
        menuTextColorDisabled = theThemeModel.menuTextColor(false)
        waBgImage = resource(theThemeModel.waBgImage())
        waBgFillMode = theThemeModel.waBgFillMode()
        editTextColor = theThemeModel.editTextColor(false)
        editTextColorSelected = theThemeModel.editTextColor(true)
        infoBarBgImage = resource(theThemeModel.infoBarBgImage())
        placeholderTextColor = theThemeModel.placeholderTextColor(false)
        warningTextColor = theThemeModel.warningTextColor()
        boxBorderColor = theThemeModel.boxBorderColor()
        boxFillColor = theThemeModel.boxFillColor()
        tabBgImage = resource(theThemeModel.tabBgImage())
    }

    property Connections watcher: Connections {
        target: theThemeModel
        function onThemeChanged() { theme.refresh() }
    }

    Component.onCompleted: refresh()
}
