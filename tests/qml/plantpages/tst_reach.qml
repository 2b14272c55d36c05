import QtQuick 2.15
import QtTest 1.15

// The pages in the page area of the window at its default 960x720: whatever does not fit lies in a
// view that scrolls and shows a scroll bar, so that every part of a page can be reached.
Item {
    id: appWnd

    signal plantChangeTypeRqst(int typeIndex)
    signal changedBrandType(int chosenBrand)

    // The window less the plant tree (a third of it), the menu, tool and information bars.
    width: 640
    height: 560

    Loader {
        id: loader
        anchors.fill: parent
    }

    TestCase {
        name: "Reach"
        when: windowShown

        function initTestCase() {
            // The networked preset: the CPU pages show all their boxes.
            verify(pageTest.usePreset(10))
        }

        function init() {
            pageTest.newPlant(true)
        }

        function cleanup() {
            loader.source = ""
        }

        function test_reach_data() {
            return [
                { tag: "plant information", page: "PlantGeneralInfoPage.qml", scrolls: false },
                { tag: "general parameters", page: "PlantGeneralParameters.qml", scrolls: true },
                { tag: "passwords", page: "PlantPasswordMng.qml", scrolls: true },
                { tag: "CPUs", page: "CPUGenInfo.qml", scrolls: true },
            ]
        }

        function isView(item) {
            return item.flickableDirection !== undefined
        }

        // The views under item, and the shown items outside any view that reach past the page.
        function survey(item, views, outside) {
            if (!item || !item.visible)
                return
            if (isView(item)) {
                views.push(item)
                return
            }
            const r = item.mapToItem(loader.item, 0, 0, item.width, item.height)
            if (item.width > 0 && item.height > 0 && (r.x + r.width > loader.width + 1 || r.y + r.height > loader.height + 1))
                outside.push((item.objectName || String(item)) + " ends at " + Math.round(r.x + r.width) + "," + Math.round(r.y + r.height))
            for (let i = 0; i < item.children.length; ++i)
                survey(item.children[i], views, outside)
        }

        // The page's scroll bars that are shown, by the view they move.
        function barsOf(item, bars) {
            if (!item)
                return bars
            if (item.scrollArea !== undefined && item.visible)
                bars.push(item.scrollArea)
            for (let i = 0; i < item.children.length; ++i)
                barsOf(item.children[i], bars)
            return bars
        }

        function test_reach(data) {
            loader.source = "qrc:/qml/pages/" + data.page
            tryCompare(loader, "status", Loader.Ready)
            waitForRendering(loader.item)
            const views = []
            const outside = []
            for (let i = 0; i < loader.item.children.length; ++i)
                survey(loader.item.children[i], views, outside)
            compare(outside.join("; "), "")
            verify(views.length > 0, "the page has a view that scrolls")
            const bars = barsOf(loader.item, [])
            let scrolls = false
            for (let v of views) {
                const longer = v.contentHeight > v.height + 1 || v.contentWidth > v.width + 1
                scrolls = scrolls || longer
                if (longer)
                    verify(bars.indexOf(v) >= 0, "a view longer than the page shows a scroll bar")
                // The view takes the page's room, no more.
                const r = v.mapToItem(loader.item, 0, 0, v.width, v.height)
                verify(r.y + r.height <= loader.height + 1 && r.x + r.width <= loader.width + 1)
            }
            compare(scrolls, data.scrolls)
        }
    }
}
