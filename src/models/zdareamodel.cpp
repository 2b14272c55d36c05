/*
 * Serves the zones to views by role and applies their edits to a local list, m_areas. Selection
 * edits pass through editSelection, which changes that list, gives it whole to the plant and then
 * signals the rows. Changes made by the plant arrive the other way, through rebuildModel for the
 * full list or updateAreas for named positions. Both lists are addressed by the same row
 * positions.
 */
#include "zdareamodel.h"

#include <QDebug>

#include <algorithm>

#include "plant.h"

namespace {

// Must equal the number of names given to the constructor; the dataChanged ranges end at column
// kAreaColumns - 1, here 7.
constexpr int kAreaColumns = 8;
constexpr int kMaxCorrelation = 10;

// Pads to at least three characters: 7 gives two spaces and "7", while 1234 is kept whole.
QString countText(unsigned count)
{
    return QStringLiteral("%1").arg(count, 3, 10, QLatin1Char(' '));
}

// Correlation and counts are ignored, so a zone that differs only in those still counts as empty.
bool isEmptyArea(const ZDArea &area)
{
    return area.description.isEmpty() && !area.nightAndDay && !area.preAlarm;
}

} // namespace

ZDAreaModel::ZDAreaModel(QObject *parent)
    : TableModel({QStringLiteral("areaIconName"), QStringLiteral("areaDescription"),
                  QStringLiteral("areaNightAndDaySensibility"), QStringLiteral("areaPreAllarm"),
                  QStringLiteral("areaCorrelation"), QStringLiteral("areaSensorCount"),
                  QStringLiteral("areaModuleCount"), QStringLiteral("areaIndex")},
                 Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren, parent)
{
}

QHash<int, QByteArray> ZDAreaModel::roleNames() const
{
    QHash<int, QByteArray> roles = TableModel::roleNames();
    // Names are paired with roles by offset, areaDescription being offset 1. The Roles enum must
    // therefore stay contiguous and in the order of the constructor's list.
    for (int role = areaIconName; role <= areaIndex; ++role)
        roles.insert(role, columns().at(role - areaIconName).toLatin1());
    return roles;
}

QVariant ZDAreaModel::cell(int row, int, int role) const
{
    const ZDArea *stored = m_areas.area(row);
    // A row without a zone shows a default-constructed one, so the cases below need no null check.
    const ZDArea area = stored ? *stored : ZDArea();
    switch (role) {
    case areaIconName:
        return QStringLiteral("null.png");
    case areaDescription:
        return area.description;
    case areaNightAndDaySensibility:
        return area.nightAndDay;
    case areaPreAllarm:
        return area.preAlarm;
    case areaCorrelation:
        // Stored from 0, shown from 1; setCorrelation does the reverse.
        return int(area.correlation) + 1;
    case areaSensorCount:
        return countText(area.sensorCount);
    case areaModuleCount:
        return countText(area.moduleCount);
    case areaIndex:
        return area.index;
    default:
        qDebug().noquote() << QStringLiteral("ZDAreaModel::data:Role: %1\tNot Handled").arg(role);
        return QVariant();
    }
}

// ---- the copy and the plant ----

void ZDAreaModel::rebuildModel()
{
    const Plant *plant = this->plant();
    if (plant)
        qDebug().noquote() << QStringLiteral("ZDAreaModel::rebuildModel() %1").arg(plant->areas.count());
    // The list is replaced inside the callback because rows() counts m_areas, and the row count
    // may change only within the reset.
    resetRows([&] {
        if (plant)
            m_areas = plant->areas;
        else
            m_areas.clearAll();
        emit dataUpdated();
    });
}

void ZDAreaModel::updateAreas(QVector<int> rows)
{
    if (rows.isEmpty())
        return;
    if (const Plant *plant = this->plant()) {
        // A point edit names one or two zones: those rows are taken again, not the whole list.
        if (plant->areas.count() == m_areas.count()) {
            // Positions that the plant's list does not hold are skipped.
            for (int row : qAsConst(rows))
                if (const ZDArea *area = plant->areas.area(row))
                    m_areas.setArea(*area);
        } else {
            m_areas = plant->areas;
        }
    }
    // The early return on an empty list makes both iterators valid. Rows {5, 2} give the span 2 to
    // 5, which also covers the untouched rows 3 and 4.
    const auto [low, high] = std::minmax_element(rows.cbegin(), rows.cend());
    const int first = std::max(*low, 0);
    // Clamped to existing rows: with 3 rows, {-1, 4} signals 0 to 2, while {7} gives first 7 and
    // last 2, so nothing is signalled.
    const int last = std::min(*high, rowCount() - 1);
    if (last >= first)
        emit dataChanged(index(first, 0), index(last, kAreaColumns - 1));
}

void ZDAreaModel::connectPlant(Plant &plant)
{
    // The signal carries positions only; updateAreas reads the zones from the plant itself.
    keep(connect(&plant, &Plant::updateAreasModelRqst, this, &ZDAreaModel::updateAreas), "updateAreasModelRqst");
}

void ZDAreaModel::handBack()
{
    // Without a plant the edit stays in m_areas alone.
    if (Plant *plant = this->plant())
        plant->setAreas(m_areas);
}

template <class F>
QList<int> ZDAreaModel::editSelection(const QList<int> &selection, const QVector<int> &roles, F change)
{
    QList<int> changed;
    for (int row : selection) {
        const ZDArea *stored = m_areas.area(row);
        if (!stored)
            continue;
        // Edited as a separate value so that the stored zone is still there to compare with; an
        // edit that alters nothing is dropped. A row selected twice is listed once when the second
        // pass changes nothing more.
        ZDArea area = *stored;
        change(area);
        if (area == *stored)
            continue;
        m_areas.setArea(area);
        changed << row;
    }
    if (changed.isEmpty())
        return changed;
    // The plant is updated before dataChanged, so a slot reacting to the signal finds the new
    // values there too.
    handBack();
    const auto [low, high] = std::minmax_element(changed.cbegin(), changed.cend());
    emit dataChanged(index(*low, 0), index(*high, kAreaColumns - 1), roles);
    return changed;
}

// ---- edits ----

void ZDAreaModel::setAreaDescription(int rowIndex, QString desc)
{
    ZDArea *area = m_areas.area(rowIndex);
    if (!area || area->description == desc)
        return;
    area->description = desc;
    // Without a plant the new text is kept in the copy, but neither signal is sent.
    if (!plant())
        return;
    handBack();
    emit dataChanged(index(rowIndex, 0), index(rowIndex, kAreaColumns - 1));
    emit descritionModified({rowIndex}, desc);
}

void ZDAreaModel::setAreaDescription(QList<int> selection, QString desc)
{
    const QList<int> changed =
        editSelection(selection, {areaDescription}, [&](ZDArea &area) { area.description = desc; });
    // Carries the selection as given, including rows that already had this text; one changed row
    // is enough to send it.
    if (!changed.isEmpty())
        emit descritionModified(selection, desc);
}

void ZDAreaModel::setCorrelation(QList<int> selection, int val)
{
    // Checked before the narrowing cast: 1 is stored as 0 and 10 as 9, whereas 0 would wrap to
    // 255.
    if (val < 1 || val > kMaxCorrelation)
        return;
    editSelection(selection, {areaCorrelation}, [&](ZDArea &area) { area.correlation = uint8_t(val - 1); });
}

void ZDAreaModel::setNightAndDayCheck(QList<int> selection, bool enable)
{
    // Zones already in the requested state count as unchanged; if that holds for the whole
    // selection, the plant is not written.
    editSelection(selection, {areaNightAndDaySensibility}, [&](ZDArea &area) { area.nightAndDay = enable; });
}

void ZDAreaModel::enablePreAllarm(QList<int> selection, bool enable)
{
    editSelection(selection, {areaPreAllarm}, [&](ZDArea &area) { area.preAlarm = enable; });
}

void ZDAreaModel::reset(QList<int> selection)
{
    const QList<int> changed = editSelection(selection, {areaDescription, areaNightAndDaySensibility, areaPreAllarm},
                                             [](ZDArea &area) {
                                                 area.description.clear();
                                                 area.nightAndDay = false;
                                                 area.preAlarm = false;
                                             });
    // Also sent when only an option was cleared, since a change in one of the three fields counts.
    if (!changed.isEmpty())
        emit descritionModified(selection, QString());
}

void ZDAreaModel::copy(int rowIndexFrom, QList<int> selection)
{
    const ZDArea *stored = m_areas.area(rowIndexFrom);
    if (!stored)
        return;
    // Taken by value because editSelection writes into m_areas, where the pointer leads.
    const ZDArea source = *stored;
    // The empty role list tells views that every role may have changed.
    const QList<int> changed = editSelection(selection, {}, [&](ZDArea &area) {
        // The source zone may be part of the selection; left untouched, it drops out of the
        // changed rows.
        if (area.index == source.index)
            return;
        area.description = source.description;
        area.nightAndDay = source.nightAndDay;
        area.preAlarm = source.preAlarm;
        area.correlation = source.correlation;
    });
    if (!changed.isEmpty())
        emit descritionModified(changed, source.description);
}

// ---- queries ----

bool ZDAreaModel::isNull(int rowIndex)
{
    const ZDArea *area = m_areas.area(rowIndex);
    return !area || isEmptyArea(*area);
}

bool ZDAreaModel::getNightAndDayCheck(int rowIndex)
{
    const ZDArea *area = m_areas.area(rowIndex);
    // A row without a zone answers false.
    return area && area->nightAndDay;
}

bool ZDAreaModel::getPreAllarmCheck(int rowIndex)
{
    const ZDArea *area = m_areas.area(rowIndex);
    return area && area->preAlarm;
}
