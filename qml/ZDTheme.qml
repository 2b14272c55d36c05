import QtQuick 2.15

// The active theme's colours, images and font as properties to bind to. The theme model's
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
    property color boxBorderColor
    property color boxFillColor
    property url tabBgImage
    readonly property string fontFamily: theThemeModel.fontFamily

    // "../Resources/" and the name; "" for no name, so that no folder is loaded as an image.
    function resource(name) {
        return name === "" ? "" : "../Resources/" + name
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
