/*
 * Shows the plant's repeaters as table rows and writes edits straight back to them. Each read and
 * edit asks for the current plant again, so without one the table is empty and edits do nothing.
 * Both setters go through editSelection(), which applies a small change function to each row,
 * marks the plant and signals the views once at the end.
 */
#include "zdrepeatermodel.h"

#include <QDebug>

#include <algorithm>

#include "krrepeater.h"
#include "plant.h"

ZDRepeaterModel::ZDRepeaterModel(QObject *parent)
    : TableModel({QStringLiteral("rptIndex"), QStringLiteral("rptDescription"), QStringLiteral("rptEnabledStat")},
                 Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren, parent)
{
}

KRRepeatersSystem *ZDRepeaterModel::repeaters() const
{
    Plant *plant = this->plant();
    return plant ? &plant->repeaters : nullptr;
}

QHash<int, QByteArray> ZDRepeaterModel::roleNames() const
{
    QHash<int, QByteArray> roles = TableModel::roleNames();
    roles.insert(rptIndex, "rptIndex");
    roles.insert(rptDescription, "rptDescription");
    roles.insert(rptEnabledStat, "rptEnabledStat");
    return roles;
}

int ZDRepeaterModel::rows() const
{
    const KRRepeatersSystem *list = repeaters();
    return list ? list->count() : 0;
}

// The column is ignored, since the role alone picks the value. Row 4 shows \"#  5\"; a position
// without a repeater still gets its number, with an empty description and enabled false.
QVariant ZDRepeaterModel::cell(int row, int, int role) const
{
    const KRRepeatersSystem *list = repeaters();
    if (!list)
        return QVariant();
    const KRRepeater *repeater = list->repeater(row);
    switch (role) {
    case rptIndex:
        return QStringLiteral("#%1").arg(row + 1, 3, 10, QLatin1Char(' '));
    case rptDescription:
        return repeater ? repeater->description : QString();
    case rptEnabledStat:
        return repeater && repeater->enabled;
    default:
        qDebug().noquote() << QStringLiteral("ZDRepeaterModel::data:Role: %1\tNot Handled").arg(role);
        return QVariant();
    }
}

void ZDRepeaterModel::rebuildModel()
{
    qDebug(">>>");
    // There are no rows of its own to refill between the start and the end of the reset, hence the
    // empty function.
    resetRows([] {});
    qDebug("<<<");
}

// The signal spans the lowest to the highest changed row, whatever the order of the selection:
// changes in rows 7 and 2 signal 2 to 7, unchanged rows between them included. With no change
// nothing is signalled.
template <class F>
void ZDRepeaterModel::editSelection(const QList<int> &selection, int role, F change)
{
    Plant *plant = this->plant();
    if (!plant)
        return;
    int first = -1;
    int last = -1;
    for (int row : selection) {
        KRRepeater *repeater = plant->repeaters.repeater(row);
        if (!repeater || !change(row, *repeater))
            continue;
        plant->setModified(Plant::MOD_REPEATERS);
        first = first < 0 ? row : std::min(first, row);
        last = std::max(last, row);
    }
    if (first >= 0)
        emit dataChanged(index(first, 0), index(last, columnCount() - 1), {role});
}

void ZDRepeaterModel::enableRPT(QList<int> selection, bool enable)
{
    editSelection(selection, rptEnabledStat, [&](int row, KRRepeater &repeater) {
        if (repeater.enabled == enable)
            return false;
        // The answer of setEnabled() decides whether the row counts as changed, so a flag it does
        // not take neither marks the plant nor widens the span.
        return plant()->repeaters.setEnabled(row, enable, false);
    });
}

void ZDRepeaterModel::setDescription(QList<int> selection, QString val)
{
    editSelection(selection, rptDescription, [&](int, KRRepeater &repeater) {
        if (repeater.description == val)
            return false;
        repeater.description = val;
        return true;
    });
}

bool ZDRepeaterModel::isEnableRTP(int rowIndex)
{
    const KRRepeatersSystem *list = repeaters();
    const KRRepeater *repeater = list ? list->repeater(rowIndex) : nullptr;
    return repeater && repeater->enabled;
}
