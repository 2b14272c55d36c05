import QtQml 2.15

// The columns of a table or tree view (view) made after a plan: a list of [column component,
// shown] in the order of the columns. Only the columns shown are made: the view makes the cell
// of every column in every row, also of a column it hides. A tree keeps its first column, so the
// first column of the plan is always shown.
QtObject {
    id: plan

    property QtObject view: null
    property var columns: []
    // The shown columns of the plan the view has, as their numbers ("" before any).
    property string placed: ""
    property bool ready: false

    function place() {
        if (!ready || !view)
            return
        const shown = []
        for (let i = 0; i < columns.length; ++i) {
            if (columns[i][1])
                shown.push(i)
        }
        const key = shown.join(",")
        if (key === placed)
            return
        placed = key
        while (view.columnCount > 1)
            view.removeColumn(view.columnCount - 1)
        for (let i = view.columnCount; i < shown.length; ++i)
            view.addColumn(columns[shown[i]][0])
    }

    onColumnsChanged: place()
    // Once the view has taken in the columns declared in it (none, or the first).
    Component.onCompleted: Qt.callLater(function() {
        plan.ready = true
        plan.place()
    })
}
