import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Window 2.15
import "controls"
import "pages"

// The main window: menu bar, tool bar, the working area whose page follows workingAreaStat, the
// information bar, the one tool tip, the about box and the search dialog. A command is offered
// only when the application object has the slot it ends in.
ApplicationWindow {
    id: appWnd
    objectName: "appWnd"

    // Page of the working area, written by the application object.
    property string workingAreaStat: "JUST_OPEN"
    // The open plant ("activePlant"); null while none is open.
    property QtObject plant: activePlant
    property int originalWidth: 0
    property int originalHeight: 0
    property real hScaleFactor: 1.0
    property real vScaleFactor: 1.0
    readonly property bool aboutShown: about.visible
    readonly property bool barEnabled: !aboutShown
    property int languageChanges: 0
    // Arabic and Hebrew: the bars and the working area are mirrored.
    readonly property bool rightToLeft: Qt.application.layoutDirection === Qt.RightToLeft
    // An editor holds typed text not stored yet: the title and Save count it as a change.
    readonly property bool editPending: ZDEdits.pending !== null

    signal onOpenFileMenu()
    signal onFileNewMenu()
    signal clickedOnFileSaveBtn()
    signal clickedOnFileSaveAs()
    signal qmlSignal(var anObject)
    signal onPlantElementsClicked(var idx)
    signal compileBtnClicked()
    signal xlsExportBtnClicked()
    signal importBtnClicked()
    signal plantChangeTypeRqst(int typeIndex)
    signal clearRecentFileListSizeRqst()
    signal pdfExportBtnClicked()
    signal changedBrandType(int chosenBrand)

    // Whether the application object has the slot.
    function canDo(slot) {
        return typeof theApp[slot] === "function"
    }

    // Every command that reads, writes or replaces the plant runs here: the edit an editor holds
    // is ended first, as Return ends it, so that the command sees what the window shows. A text
    // the editor's page refuses stays in its editor, the information bar says why, and the command
    // does not run (false).
    function command(run) {
        return ZDEdits.command(run)
    }

    // Quit, from the menu, its key or the window's closing: the edit an editor holds is ended
    // first, as for any command. A text the editor refuses stops Quit before the application asks
    // anything, as it stops Save: the text stays with the keys and the information bar says why
    // (a question's box would take the keys, and an editor that loses them gives its text up).
    function quitAllowed() {
        return ZDEdits.end() && theApp.onQuitRequest()
    }

    // Appended to translated texts so that their bindings follow a language change: always empty,
    // but read again after each one.
    function emptyString() {
        return languageChanges < 0 ? "-" : ""
    }

    // The variant of a "%1" picture for the brand; "" when there is none.
    function art(pattern) {
        return config.getBrandedIcon(pattern)
    }

    // The about box's version label and copyright line, in the current language.
    function refreshAbout() {
        about.versionLabel = theApp.getApplicationVersionLabel()
        about.copyright = theApp.getCopyRightInfo()
    }

    // Save, once the edit has ended: a plant without changes is not written.
    function saveIfModified() {
        if (appWnd.plant.isModified())
            appWnd.clickedOnFileSaveBtn()
    }

    function showAboutDlg() {
        refreshAbout()
        about.visible = true
    }

    function closeAboutDlg() {
        about.visible = false
    }

    function showInfoMsg(message) {
        infoBar.showInfoMessage(message)
    }

    function clearInfoMsg() {
        infoPage = null
        infoBar.clearInfoMsg()
    }

    // The page (its loader) whose word the information bar shows; it goes when the page does.
    property Item infoPage: null

    function showToolTip(message, show, leftAlign) {
        toolTip.text = message
        updateToolTipXPos(leftAlign)
        updateToolTipYPos()
        toolTip.visible = show
    }

    // Left edge (leftAlign) or right edge at the pointer, inside the window.
    function updateToolTipXPos(leftAlign) {
        const p = toolTipLayer.mapFromItem(null, theApp.getMouseXPosition(), theApp.getMouseYPosition())
        const x = leftAlign ? p.x : p.x - toolTip.width
        toolTip.x = Math.max(0, Math.min(x, toolTipLayer.width - toolTip.width))
    }

    // Below the pointer, or above it when there is no room below.
    function updateToolTipYPos() {
        const p = toolTipLayer.mapFromItem(null, theApp.getMouseXPosition(), theApp.getMouseYPosition())
        const below = p.y + 20
        toolTip.y = below + toolTip.height <= toolTipLayer.height ? below : Math.max(0, p.y - toolTip.height - 4)
    }

    // The page file (in pages/) of each working-area state; the loop page is the CPU data page.
    readonly property var pageFiles: ({
        "PLANT_ACTIVE_GEN_INFO": "PlantGeneralInfoPage.qml",
        "PLANT_GEN_PARAMETER": "PlantGeneralParameters.qml",
        "PLANT_PWD_MNG": "PlantPasswordMng.qml",
        "PLANT_ACTIVE_AREAS_DATA_PAGE_SELECTED": "ZDAreasDataPage.qml",
        "PLANT_ACTIVE_GROUPS_DATA_PAGE_SELECTED": "ZDGroupsDataPage.qml",
        "PLANT_REPEATERS_DATA_PAGE_SELECTED": "ZDRepeaters.qml",
        "PLANT_ACTIVE_CPU_GEN_PAGE": "CPUGenInfo.qml",
        "PLANT_ACTIVE_CPU_DATA_PAGE": "CPUDataPage.qml",
        "PLANT_ANNUNCIATOR_DATA_PAGE_SELECTED": "AnnunciatorsInfoPage.qml"
    })

    // The page of a state; null for a state without a page or a page the program does not have.
    // A page that is there but does not compile is an error.
    function pageComponent(state) {
        const file = pageFiles[state]
        if (file === undefined)
            return null
        const component = Qt.createComponent("pages/" + file)
        if (component.status === Component.Ready)
            return component
        if (component.status === Component.Error && component.errorString().indexOf("No such file") < 0)
            console.error(component.errorString())
        return null
    }

    function openSearchDlg() {
        const component = Qt.createComponent("pages/SearchDlg.qml")
        const dlg = component.createObject(appWnd)
        if (dlg)
            dlg.show()
        else
            console.error(component.errorString())
    }

    visible: true
    width: theApp.getWndWidth()
    height: theApp.getWndHeight()
    minimumWidth: 750
    minimumHeight: 650
    color: "black"

    onWidthChanged: {
        theApp.setWndWidth(width)
        if (originalWidth > 0)
            hScaleFactor = 1 + (width - originalWidth) / originalWidth
    }
    onHeightChanged: {
        theApp.setWndHeight(height)
        if (originalHeight > 0)
            vScaleFactor = 1 + (height - originalHeight) / originalHeight
    }
    onVisibilityChanged: theApp.setWndMaximized(visibility === Window.Maximized)
    onClosing: close.accepted = theApp ? appWnd.quitAllowed() : true
    onEditPendingChanged: {
        if (appWnd.canDo("setEditPending"))
            theApp.setEditPending(editPending)
    }

    Component.onCompleted: {
        originalWidth = width
        originalHeight = height
        refreshAbout()
    }


    Connections {
        target: theApp
        function onApplicationLanguageChanged() {
            ++appWnd.languageChanges
            appWnd.refreshAbout()
        }
    }

    // What the information bar says of a typed text refused; it goes once its cause is gone.
    property string refusal: ""
    Connections {
        target: ZDEdits
        function onRefused(message) {
            appWnd.clearInfoMsg()
            appWnd.showInfoMsg(message)
            appWnd.refusal = message
        }
        function onRefusalGone() {
            if (appWnd.refusal !== "" && infoBar.message === appWnd.refusal)
                appWnd.clearInfoMsg()
            appWnd.refusal = ""
        }
    }

    Action {
        id: exitAction
        text: qsTrId("Exit") + appWnd.emptyString()
        shortcut: "Ctrl+Q"
        onTriggered: {
            if (appWnd.quitAllowed())
                Qt.quit()
        }
    }

    menuBar: MenuBar {
        style: MenuBarStyle {
            // No size of its own, so that the bar spans the window.
            background: Item {
                Image {
                    anchors.fill: parent
                    source: ZDTheme.menuBgImage
                }
            }
            // A title's loader is its parent, the bar's row of titles its parent's parent. The row
            // mirrors by the application's direction, and a mirrored row opens no menu (the bar
            // then reads an id out of its reach): the titles keep their left-to-right order, the
            // menus themselves read right to left. A menu of a mirrored window opens leftwards
            // from the left end of its title: the offset takes that to the title's right end.
            itemDelegate: Item {
                id: titleItem
                implicitWidth: menuTitle.implicitWidth + 24
                implicitHeight: menuTitle.implicitHeight + 10
                Component.onCompleted: parent.parent.LayoutMirroring.enabled = false
                Binding {
                    target: __menuItem
                    property: "__xOffset"
                    value: appWnd.rightToLeft ? titleItem.width : 0
                }
                Rectangle {
                    anchors.fill: parent
                    visible: styleData.open || styleData.selected
                    color: ZDTheme.boxBorderColor
                    opacity: 0.5
                }
                Text {
                    id: menuTitle
                    anchors.centerIn: parent
                    text: formatMnemonic(styleData.text, styleData.underlineMnemonic)
                    color: styleData.enabled ? ZDTheme.menuTextColor : ZDTheme.menuTextColorDisabled
                    font.family: ZDTheme.fontFamily
                    font.pixelSize: ZDTheme.fontSize
                }
            }
            menuStyle: MenuStyle {
                font.family: ZDTheme.fontFamily
                frame: Rectangle {
                    color: ZDTheme.boxFillColor
                    border.color: ZDTheme.boxBorderColor
                }
                itemDelegate.background: Rectangle {
                    color: styleData.selected && styleData.enabled ? ZDTheme.boxBorderColor : "transparent"
                }
                // Shortcuts and submenu arrows take these; the highlight is the border colour.
                __labelColor: ZDTheme.editTextColor
                __selectedLabelColor: ZDTheme.editTextColorSelected
                __disabledLabelColor: ZDTheme.menuTextColorDisabled
                itemDelegate.label: Text {
                    text: formatMnemonic(styleData.text, styleData.underlineMnemonic)
                    color: !styleData.enabled ? ZDTheme.menuTextColorDisabled
                                              : styleData.selected ? ZDTheme.editTextColorSelected : ZDTheme.editTextColor
                    font.family: ZDTheme.fontFamily
                    font.pixelSize: ZDTheme.fontSize
                }
            }
        }

        Menu {
            id: fileMenu
            objectName: "fileMenu"
            title: qsTrId("File") + appWnd.emptyString()
            enabled: appWnd.barEnabled

            MenuItem {
                text: qsTrId("NuovoFile") + appWnd.emptyString()
                iconSource: ZDTheme.resource(appWnd.art("FileNewOn%1.png"))
                shortcut: StandardKey.New
                enabled: appWnd.canDo("onFileNewMenu")
                onTriggered: appWnd.command(appWnd.onFileNewMenu)
            }
            MenuItem {
                text: qsTrId("Apri") + appWnd.emptyString()
                iconSource: ZDTheme.resource(appWnd.art("openFile%1.png"))
                shortcut: StandardKey.Open
                enabled: appWnd.canDo("onOpenFileMenu")
                onTriggered: appWnd.command(appWnd.onOpenFileMenu)
            }
            Menu {
                id: recentMenu
                title: qsTrId("openRecentFile") + appWnd.emptyString()
                enabled: recentMenu.listed && appWnd.canDo("onOpenFileMenu")

                // Follows the list itself: the model is published after the window is made, and
                // its rows change with every open and clear.
                readonly property bool listed: recentFiles.count > 0

                Instantiator {
                    id: recentFiles
                    model: theRecentFilesModel
                    MenuItem {
                        text: model.itemFileIndex + " " + model.itemFileName
                        onTriggered: appWnd.command(() => theRecentFilesModel.clicked(index))
                    }
                    onObjectAdded: recentMenu.insertItem(index, object)
                    onObjectRemoved: recentMenu.removeItem(object)
                }
                MenuSeparator {}
                MenuItem {
                    text: qsTrId("clearRecentFilesList") + appWnd.emptyString()
                    enabled: recentMenu.listed && appWnd.canDo("onClearRecentFileListSizeRqst")
                    onTriggered: appWnd.clearRecentFileListSizeRqst()
                }
            }
            MenuItem {
                text: qsTrId("Salva") + appWnd.emptyString()
                iconSource: ZDTheme.resource(appWnd.art("fileSave%1.png"))
                shortcut: StandardKey.Save
                enabled: appWnd.plant !== null && (appWnd.plant.dataModified || appWnd.editPending) && appWnd.canDo("onSaveFileMenu")
                onTriggered: appWnd.command(appWnd.clickedOnFileSaveBtn)
            }
            MenuItem {
                text: qsTrId("SalvaConNome") + appWnd.emptyString()
                shortcut: "Ctrl+Shift+s"
                enabled: appWnd.plant !== null && appWnd.canDo("onFileSaveAs")
                onTriggered: appWnd.command(appWnd.clickedOnFileSaveAs)
            }
            MenuSeparator {}
            MenuItem {
                text: qsTrId("EsportaPDF") + appWnd.emptyString()
                enabled: appWnd.plant !== null && appWnd.canDo("onPdfExportBtnClicked")
                iconSource: enabled ? ZDTheme.resource("Esp_PDF_2.png") : ""
                onTriggered: appWnd.command(appWnd.pdfExportBtnClicked)
            }
            MenuItem {
                text: qsTrId("EsportaCSV") + appWnd.emptyString()
                enabled: appWnd.plant !== null && appWnd.canDo("onXlsExportBtnClicked")
                iconSource: enabled ? ZDTheme.resource("Esp_XLS_2.png") : ""
                onTriggered: appWnd.command(appWnd.xlsExportBtnClicked)
            }
            MenuSeparator {}
            MenuItem {
                text: qsTrId("CompilaPerCentrale") + appWnd.emptyString()
                iconSource: ZDTheme.resource(appWnd.art("Scrivi_USB%1.png"))
                enabled: appWnd.plant !== null && appWnd.canDo("onCompileBtnClicked")
                onTriggered: appWnd.command(appWnd.compileBtnClicked)
            }
            MenuItem {
                text: qsTrId("ImportaFileCentrale") + appWnd.emptyString()
                iconSource: ZDTheme.resource(appWnd.art("Leggi_USB%1.png"))
                enabled: appWnd.canDo("onImportBtnClicked")
                onTriggered: appWnd.command(appWnd.importBtnClicked)
            }
            MenuSeparator {}
            MenuItem {
                objectName: "exitItem"
                action: exitAction
            }
        }

        Menu {
            title: qsTrId("Options") + appWnd.emptyString()
            enabled: appWnd.barEnabled

            Menu {
                id: languageMenu
                title: qsTrId("Language") + appWnd.emptyString()
                Instantiator {
                    model: theLanguageModel
                    MenuItem {
                        text: model.lgDescription
                        enabled: !model.lgActive
                        onTriggered: appWnd.command(() => theLanguageModel.clicked(index))
                    }
                    onObjectAdded: languageMenu.insertItem(index, object)
                    onObjectRemoved: languageMenu.removeItem(object)
                }
            }
            Menu {
                id: themeMenu
                title: qsTrId("ColorTheme") + appWnd.emptyString()
                Instantiator {
                    model: theThemeModel
                    MenuItem {
                        text: qsTrId(model.themeDescription) + appWnd.emptyString()
                        iconSource: ZDTheme.modelPicture(model.themeIconName)
                        enabled: !model.themeActive
                        onTriggered: theThemeModel.clicked(index)
                    }
                    onObjectAdded: themeMenu.insertItem(index, object)
                    onObjectRemoved: themeMenu.removeItem(object)
                }
            }
            MenuItem {
                text: qsTrId("searchItem") + appWnd.emptyString()
                shortcut: "Ctrl+F"
                enabled: appWnd.canDo("doSearch")
                onTriggered: appWnd.command(appWnd.openSearchDlg)
            }
        }

        Menu {
            title: qsTrId("Info") + appWnd.emptyString()
            enabled: appWnd.barEnabled

            MenuItem {
                text: qsTrId("ID_ZD_VERSION_LBL") + " " + config.appName + appWnd.emptyString()
                onTriggered: appWnd.showAboutDlg()
            }
        }
    }

    toolBar: Item {
        objectName: "toolBar"
        implicitHeight: 56
        width: appWnd.width
        LayoutMirroring.enabled: appWnd.rightToLeft
        LayoutMirroring.childrenInherit: true

        Image {
            anchors.fill: parent
            source: ZDTheme.toolBarImage
        }

        Row {
            id: tools
            anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
            spacing: 8
            enabled: appWnd.barEnabled

            ZDToolButton {
                objectName: "openButton"
                sourceDef: appWnd.art("openFile%1.png")
                sourceOn: appWnd.art("openFileOn%1.png")
                sourceOff: appWnd.art("openFileOff%1.png")
                toolTipText: qsTrId("OpenFile") + appWnd.emptyString()
                btnDisabled: !tools.enabled || !appWnd.canDo("onOpenFileMenu")
                onZdButtonPressed: appWnd.command(appWnd.onOpenFileMenu)
            }
            ZDToolButton {
                objectName: "newButton"
                sourceDef: appWnd.art("FileNew%1.png")
                sourceOn: appWnd.art("FileNewOn%1.png")
                sourceOff: appWnd.art("fileNewOff%1.png")
                toolTipText: qsTrId("Crea un nuovo file") + appWnd.emptyString()
                btnDisabled: !tools.enabled || !appWnd.canDo("onFileNewMenu")
                onZdButtonPressed: appWnd.command(appWnd.onFileNewMenu)
            }
            ZDToolButton {
                id: saveButton
                objectName: "saveButton"
                property bool modified: false
                sourceDef: appWnd.art("fileSave%1.png")
                sourceOn: appWnd.art("fileSaveOn%1.png")
                sourceOff: appWnd.art("fileSaveOff%1.png")
                toolTipText: qsTrId("Salva modifiche") + appWnd.emptyString()
                btnDisabled: !tools.enabled || appWnd.plant === null || !(modified || appWnd.editPending) || !appWnd.canDo("onSaveFileMenu")
                onZdButtonPressed: appWnd.command(appWnd.saveIfModified)
            }
            // The export pictures are not branded; they are loaded once the commands exist.
            ZDToolButton {
                objectName: "pdfButton"
                readonly property bool offered: appWnd.canDo("onPdfExportBtnClicked")
                sourceDef: offered ? "Esp_PDF_2.png" : ""
                sourceOn: offered ? "Esp_PDF_1.png" : ""
                sourceOff: offered ? "Esp_PDF_3.png" : ""
                toolTipText: qsTrId("Exporta dati in formato PDF") + appWnd.emptyString()
                btnDisabled: !tools.enabled || appWnd.plant === null || !offered
                onZdButtonPressed: appWnd.command(appWnd.pdfExportBtnClicked)
            }
            ZDToolButton {
                objectName: "csvButton"
                readonly property bool offered: appWnd.canDo("onXlsExportBtnClicked")
                sourceDef: offered ? "Esp_XLS_2.png" : ""
                sourceOn: offered ? "Esp_XLS_1.png" : ""
                sourceOff: offered ? "Esp_XLS_3.png" : ""
                toolTipText: qsTrId("Exporta dati in formato CSV") + appWnd.emptyString()
                btnDisabled: !tools.enabled || appWnd.plant === null || !offered
                onZdButtonPressed: appWnd.command(appWnd.xlsExportBtnClicked)
            }
            ZDToolButton {
                objectName: "compileButton"
                sourceDef: appWnd.art("Scrivi_USB%1.png")
                sourceOn: sourceDef
                sourceOff: sourceDef
                toolTipText: qsTrId("Compila per centrale") + appWnd.emptyString()
                btnDisabled: !tools.enabled || appWnd.plant === null || !appWnd.canDo("onCompileBtnClicked")
                onZdButtonPressed: appWnd.command(appWnd.compileBtnClicked)
            }
            ZDToolButton {
                objectName: "importButton"
                sourceDef: appWnd.art("Leggi_USB%1.png")
                sourceOn: sourceDef
                sourceOff: sourceDef
                toolTipText: qsTrId("Importa file da centrale") + appWnd.emptyString()
                btnDisabled: !tools.enabled || !appWnd.canDo("onImportBtnClicked")
                onZdButtonPressed: appWnd.command(appWnd.importBtnClicked)
            }
            ZDToolButton {
                id: checkButton
                objectName: "checkButton"
                readonly property bool offered: appWnd.canDo("checkProgrammingErrors")
                property bool cbeModified: false
                sourceDef: offered ? "refreshCBEErrOn.png" : ""
                sourceOn: offered ? "refreshCBEErrOff.png" : ""
                sourceOff: offered ? "refreshCBEErrOff.png" : ""
                toolTipText: qsTrId("checkCBE") + appWnd.emptyString()
                btnDisabled: !tools.enabled || appWnd.plant === null || !cbeModified || !offered
                onZdButtonPressed: appWnd.command(theApp.checkProgrammingErrors)
            }
        }

        Connections {
            target: appWnd.plant
            function onPlantDataChanged() {
                saveButton.modified = appWnd.plant.isModified()
                checkButton.cbeModified = appWnd.plant.isCBESystemModified()
            }
            function onPlantDataModified() {
                checkButton.cbeModified = appWnd.plant.isCBESystemModified()
            }
        }
        Connections {
            target: theApp
            function onPlantFileSaved() {
                saveButton.modified = appWnd.plant !== null && appWnd.plant.isModified()
            }
        }
    }

    statusBar: ZDInfoBar {
        id: infoBar
        objectName: "infoBar"
        width: appWnd.width
        LayoutMirroring.enabled: appWnd.rightToLeft
        LayoutMirroring.childrenInherit: true
    }

    // The working area: the background, and the page that workingAreaStat names.
    Item {
        id: workingArea
        objectName: "workingArea"
        anchors.fill: parent
        focus: true
        LayoutMirroring.enabled: appWnd.rightToLeft
        LayoutMirroring.childrenInherit: true

        Image {
            anchors.fill: parent
            source: ZDTheme.waBgImage
            fillMode: ZDTheme.waBgFillMode
        }

        // The start, while no plant is open: new, open and the recent files.
        Loader {
            id: startPane
            objectName: "startPane"
            anchors.fill: parent
            active: appWnd.workingAreaStat === "JUST_OPEN"
            sourceComponent: Component {
                StartPage {
                    recentFiles: theRecentFilesModel
                    canCreate: appWnd.canDo("onFileNewMenu")
                    canOpen: appWnd.canDo("onOpenFileMenu")
                    newPicture: appWnd.art("FileNewOn%1.png")
                    openPicture: appWnd.art("openFile%1.png")
                    onNewRequested: appWnd.command(appWnd.onFileNewMenu)
                    onOpenRequested: appWnd.command(appWnd.onOpenFileMenu)
                    onRecentChosen: appWnd.command(() => theRecentFilesModel.clicked(index))
                }
            }
        }

        // The plant tree, in every state but the start.
        Loader {
            id: plantTreePane
            objectName: "plantTreePane"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: active ? Math.min(360, parent.width / 3) : 0
            active: appWnd.workingAreaStat !== "JUST_OPEN"
            sourceComponent: Component {
                ZDPlantElementsView {
                    objectName: "plantElementsView"
                    // A refused edit keeps its page, and the tree its node.
                    onElementClicked: {
                        if (appWnd.command(() => appWnd.onPlantElementsClicked(index)))
                            pageIndex = index
                        else
                            keepPage()
                    }
                }
            }
        }

        // One page per state, from its file when the program has it, shown while its state is. The
        // pages live as long as the tree, so that those that follow the tree's page signals
        // already listen when a click selects them.
        Item {
            id: pageArea
            objectName: "pageArea"
            anchors { left: plantTreePane.right; right: parent.right; top: parent.top; bottom: parent.bottom }

            Repeater {
                model: Object.keys(appWnd.pageFiles)
                Loader {
                    id: pageLoader
                    objectName: "page_" + modelData
                    anchors.fill: parent
                    active: plantTreePane.active
                    visible: appWnd.workingAreaStat === modelData
                    sourceComponent: active ? appWnd.pageComponent(modelData) : null
                    // Its words go with it, and so does a refusal.
                    onVisibleChanged: {
                        if (!visible && appWnd.infoPage === pageLoader)
                            appWnd.clearInfoMsg()
                        if (!visible)
                            ZDEdits.clearRefusal()
                    }

                    // What a page asks of the window.
                    Connections {
                        target: pageLoader.item
                        ignoreUnknownSignals: true
                        function onPlantChangeTypeRqst(typeIndex) { appWnd.command(() => appWnd.plantChangeTypeRqst(typeIndex)) }
                        function onChangedBrandType(chosenBrand) { appWnd.command(() => appWnd.changedBrandType(chosenBrand)) }
                        function onInfoMessage(message) {
                            appWnd.showInfoMsg(message)
                            appWnd.infoPage = pageLoader
                        }
                        function onInfoCleared() { appWnd.clearInfoMsg() }
                    }
                }
            }
        }

        Keys.onPressed: {
            if (event.matches(StandardKey.Save)) {
                if (appWnd.plant !== null && (appWnd.plant.isModified() || appWnd.editPending) && appWnd.canDo("onSaveFileMenu")) {
                    appWnd.command(appWnd.saveIfModified)
                    event.accepted = true
                }
            } else if (event.matches(StandardKey.New)) {
                if (appWnd.canDo("onFileNewMenu")) {
                    appWnd.command(appWnd.onFileNewMenu)
                    event.accepted = true
                }
            }
        }
    }

    DropArea {
        anchors.fill: parent
        enabled: appWnd.barEnabled && appWnd.canDo("fileDrop")
        onEntered: drag.accepted = drag.urls.length === 1 && theApp.isDragValid(drag.urls[0])
        onDropped: appWnd.command(() => theApp.fileDrop(drop.text))
    }

    AboutBox {
        id: about
        objectName: "aboutBox"
        anchors.centerIn: parent
        onCloseRequested: appWnd.closeAboutDlg()
    }

    // Ends an open edit before a press reaches any other item of the window.
    ZDEditGuard {}

    // The item that takes the keys scrolled into sight on whatever page holds it.
    ZDFocusInSight {}

    // The layer of the tool tip: the whole window, over the bars as well.
    Item {
        id: toolTipLayer
        parent: Window.contentItem
        anchors.fill: parent
        z: 1000

        ZDToolTip {
            id: toolTip
            objectName: "toolTip"
        }

        Connections {
            target: ZDToolTips
            function onRequested(text, show, leftAlign) { appWnd.showToolTip(text, show, leftAlign) }
        }
    }
}
