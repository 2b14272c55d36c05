/*
 * Serves one of two tabs over a single list of groups: m_directFilter decides which part the rows
 * stand for, and position() turns a row into a list position. Reads go through cell(), while
 * setters look groups up by row, alter m_groups and hand the result to commit(). Edits over a
 * selection share editSelection(), whose span of changed rows decides whether anything is
 * committed and which rows signalRows() announces. Changes that can move rows between tabs or move
 * a sensitivity mark go through a full reset instead.
 */
#include "zdgroupsmodel.h"

#include <QDebug>

#include <algorithm>

#include "apperrors.h"
#include "cbetokens.h"
#include "plant.h"
#include "zdquestions.h"

namespace {

// Matches the six headings passed to the constructor; the dataChanged ranges use it for their last
// column, so both must change together.
constexpr int kGroupColumns = 6;

} // namespace

ZDGroupsModel::ZDGroupsModel(QObject *parent)
    : TableModel({QStringLiteral("groupType"), QStringLiteral("groupIconName"), QStringLiteral("groupDescription"),
                  QStringLiteral("groupCBE"), QStringLiteral("groupDoubleConsent"), QStringLiteral("groupIndex")},
                 Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren, parent)
{
}

QHash<int, QByteArray> ZDGroupsModel::roleNames() const
{
    // Starts from the base class's names so that its roles stay usable next to the ones added
    // here.
    QHash<int, QByteArray> roles = TableModel::roleNames();
    roles.insert(groupType, "groupType");
    roles.insert(groupIconName, "groupIconName");
    roles.insert(groupDescription, "groupDescription");
    roles.insert(groupCBE, "groupCBE");
    roles.insert(groupDoubleConsent, "groupDoubleConsent");
    roles.insert(groupIndex, "groupIndex");
    return roles;
}

// ---- rows ----

int ZDGroupsModel::rows() const
{
    // A negative direct count is taken as 0, which puts every group in the inverse tab. With 10
    // groups of which 4 are direct, the tabs have 4 and 6 rows.
    const int direct = std::max(m_groups.directGroupsCount(), 0);
    return m_directFilter ? direct : std::max(m_groups.count() - direct, 0);
}

int ZDGroupsModel::position(int row) const
{
    // Direct groups come first in the list, so with 4 of them row 2 of the inverse tab is list
    // position 6.
    return m_directFilter ? row : row + std::max(m_groups.directGroupsCount(), 0);
}

ZDGroup *ZDGroupsModel::groupAtRow(int row)
{
    // Negative rows must be stopped before the offset is added: with 4 direct groups, row -1 of
    // the inverse tab would otherwise become position 3, a direct group.
    return row < 0 ? nullptr : m_groups.group(position(row));
}

const ZDGroup *ZDGroupsModel::groupAtRow(int row) const
{
    return row < 0 ? nullptr : m_groups.group(position(row));
}

QVariant ZDGroupsModel::cell(int row, int, int role) const
{
    const ZDGroup *stored = groupAtRow(row);
    // A default group stands in when the row has none, so each role still answers with a value of
    // its usual type.
    const ZDGroup group = stored ? *stored : ZDGroup();
    switch (role) {
    case groupType:
        return 0;
    case groupIconName:
        return iconName(group);
    case groupDescription:
        return group.description();
    case groupCBE:
        // Groups hold the formula in panel form and it is converted at each read, which is why a
        // language change needs a signal but no new data.
        return group.cbe().isEmpty() ? QString() : ZDQ7::panelToEditorText(group.cbe());
    case groupDoubleConsent:
        return group.doubleConsent();
    case groupIndex:
        // The number is padded with spaces to width 3, so group 7 reads "#  7" and the column
        // lines up.
        return QStringLiteral("#%1").arg(uint(group.index()), 3, 10, QLatin1Char(' '));
    default:
        qDebug().noquote() << QStringLiteral("ZDGroupsModel::data:Role: %1\tNot Handled").arg(role);
        return QVariant();
    }
}

// An unchecked formula is checked for this answer only, so the check repeats until a status is
// stored.
QString ZDGroupsModel::iconName(const ZDGroup &group) const
{
    int status = group.cbeStatus();
    if (status == ZDGroup::kCBEUnchecked) {
        Plant *plant = this->plant();
        // Without a plant an unchecked formula cannot be checked, and it is shown as an error
        // rather than as valid.
        if (!plant)
            return QStringLiteral("errors.png");
        status = plant->checkGroupCBE(&group);
    }
    // An error outranks the sensitivity marks: a high or low sensitivity group with a failed check
    // shows only the error image.
    if (status != 0)
        return QStringLiteral("errors.png");
    // The sensitivity settings hold group numbers, so they are compared with index() and not with
    // a row or list position.
    if (group.index() == m_groups.highSensitivityGroupIndex())
        return QStringLiteral("highSensibilityGroup_on.png");
    if (group.index() == m_groups.lowSensitivityGroupIndex())
        return QStringLiteral("lowSensibilityGroup_on.png");
    return QStringLiteral("null.png");
}

// ---- the copy and the plant ----

void ZDGroupsModel::rebuildModel()
{
    qDebug();
    resetRows([this] {
        const Plant *plant = this->plant();
        if (plant)
            m_groups = plant->groups;
        else
            m_groups.clear();
        // Sent from within the reset callback: the new copy is already in m_groups, but
        // resetRows() has not returned yet.
        emit dataUpdated();
    });
    qDebug();
}

bool ZDGroupsModel::commit()
{
    Plant *plant = this->plant();
    if (!plant)
        return false;
    // The whole list is handed over, including groups of the tab that is not shown.
    plant->setGroups(m_groups);
    return true;
}

void ZDGroupsModel::commitAndRebuild()
{
    // Rebuilding without a plant would clear the copy, so a failed commit leaves the edited groups
    // in place.
    if (commit())
        rebuildModel();
}

void ZDGroupsModel::updateErrorFlags()
{
    if (const Plant *plant = this->plant()) {
        // Walks list positions, not rows, so the hidden tab's groups are brought up to date as
        // well.
        for (int p = 0; p < m_groups.count(); ++p) {
            const ZDGroup *source = plant->groups.group(p);
            // A position the plant does not have gets status 0, which iconName() treats as no
            // error.
            m_groups.group(p)->setCBEStatus(source ? source->cbeStatus() : 0);
        }
    }
    // An empty tab has no valid first and last index to signal.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, kGroupColumns - 1), {groupIconName});
}

void ZDGroupsModel::onApplicationLanguageChanged()
{
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, kGroupColumns - 1), {groupCBE});
}

// ---- counts and sensitivity groups ----

int ZDGroupsModel::getGroupsCount()
{
    return m_groups.count();
}

int ZDGroupsModel::getDirectGrupsCount()
{
    return m_groups.directGroupsCount();
}

int ZDGroupsModel::getHighSensibilityGroupIndex()
{
    return m_groups.highSensitivityGroupIndex();
}

int ZDGroupsModel::getLowSensibilityGroupIndex()
{
    return m_groups.lowSensitivityGroupIndex();
}

void ZDGroupsModel::setHighSensibilityGroupIndex(int val)
{
    // Setting the same value again returns here and spares the views a full reset.
    if (val == m_groups.highSensitivityGroupIndex())
        return;
    m_groups.setHighSensitivityGroupIndex(val);
    commitAndRebuild();
}

void ZDGroupsModel::setLowSensibilityGroupIndex(int val)
{
    if (val == m_groups.lowSensitivityGroupIndex())
        return;
    m_groups.setLowSensitivityGroupIndex(val);
    commitAndRebuild();
}

int ZDGroupsModel::sensitivityIndex(bool enable, int current, int other) const
{
    // A negative index means the role is off. The test is true only when the request changes that
    // state, so enabling a role that is already on keeps its present group.
    if (enable != (current < 0))
        return current;
    if (!enable)
        return -1;
    const int direct = m_groups.directGroupsCount();
    const int first = direct + 1;
    // Group numbers start at 1, so with 4 direct groups the first inverse one is 5. If the other
    // role holds 5, 10 groups in all give 6, while 6 groups leave only two inverse ones and the
    // answer stays 5.
    return first == other && m_groups.count() - direct >= 3 ? first + 1 : first;
}

void ZDGroupsModel::enableHighSensibilityGroup(bool enable)
{
    const int current = m_groups.highSensitivityGroupIndex();
    const int next = sensitivityIndex(enable, current, m_groups.lowSensitivityGroupIndex());
    // The plant is tested before the copy is touched, so without one the role keeps its old value
    // here too.
    if (next == current || !plant())
        return;
    m_groups.setHighSensitivityGroupIndex(next);
    commitAndRebuild();
}

void ZDGroupsModel::enableLowSensibilityGroup(bool enable)
{
    const int current = m_groups.lowSensitivityGroupIndex();
    const int next = sensitivityIndex(enable, current, m_groups.highSensitivityGroupIndex());
    if (next == current || !plant())
        return;
    m_groups.setLowSensitivityGroupIndex(next);
    commitAndRebuild();
}

void ZDGroupsModel::setDirectGroupsFilter(bool setOn)
{
    if (setOn == m_directFilter)
        return;
    // Set before the rebuild because rows() and position() depend on it; the reset makes the views
    // drop rows that belonged to the other tab.
    m_directFilter = setOn;
    rebuildModel();
}

bool ZDGroupsModel::getDirectGroupsFilter()
{
    return m_directFilter;
}

// The groups that change kind are cleared: what goes is named, and asked for first.
void ZDGroupsModel::setDirectGrupsCount(int count)
{
    // Both ends are allowed: 0 makes every group inverse, and the full count makes every group
    // direct.
    if (count < 0 || count > m_groups.count() || count == m_groups.directGroupsCount())
        return;
    QStringList what;
    // Asked of the copy while it still has the old count, so the losses are known before anything
    // changes.
    for (const ZDGroupsSystem::Loss &loss : m_groups.directGroupsCountLosses(count)) {
        QStringList parts;
        if (loss.formula)
            parts << qtTrId("FormulaCBE");
        if (loss.doubleConsent)
            parts << qtTrId("CSV_DOUBLECONSENT");
        if (loss.lowSensitivity)
            parts << qtTrId("CSV_LOWSENSIBILITYGROUPINDEX");
        if (loss.highSensitivity)
            parts << qtTrId("CSV_HIGHTSENSIBILITYGROUPINDEX");
        what << QStringLiteral("%1 %2: %3").arg(qtTrId("searchGroup")).arg(loss.index).arg(parts.join(QStringLiteral(", ")));
    }
    // With nothing to lose the question is skipped and the count changes at once.
    if (!what.isEmpty() && !askConfirmPlantDataLoss(what))
        return;
    m_groups.setDirectGroupsCount(count);
    commitAndRebuild();
}

// ---- single groups ----

template <class F>
QPair<int, int> ZDGroupsModel::editSelection(const QList<int> &selection, F change)
{
    // The callback returns whether it changed the group, and only those rows widen the span. For
    // rows 2, 7 and 4 where 7 already had the value, the span is 2 to 4; row 3 lies inside it
    // though it was not touched.
    QPair<int, int> span(-1, -1);
    for (int row : selection) {
        ZDGroup *group = groupAtRow(row);
        if (!group || !change(*group))
            continue;
        span.first = span.first < 0 ? row : std::min(span.first, row);
        span.second = std::max(span.second, row);
    }
    return span;
}

void ZDGroupsModel::signalRows(QPair<int, int> span, const QVector<int> &roles)
{
    // A span starting at -1 means no row took part. An empty role list tells Qt's views that any
    // role may have changed.
    if (span.first >= 0)
        emit dataChanged(index(span.first, 0), index(span.second, kGroupColumns - 1), roles);
}

void ZDGroupsModel::setGroupDescription(int rowIndex, QString desc)
{
    ZDGroup *group = groupAtRow(rowIndex);
    if (!group || group->description() == desc)
        return;
    group->setDescription(desc);
    // Without a plant the copy keeps the new text but no signal is sent.
    if (commit())
        signalRows({rowIndex, rowIndex}, {});
}

void ZDGroupsModel::setGroupDescription(QList<int> selection, QString desc)
{
    const auto span = editSelection(selection, [&](ZDGroup &group) {
        // Groups that already have the text are left out, as are those for which setDescription()
        // returns false, so neither causes a commit.
        return group.description() != desc && group.setDescription(desc);
    });
    if (span.first >= 0 && commit())
        signalRows(span, {groupDescription});
}

void ZDGroupsModel::setDoubleConsentFlag(QList<int> selection, bool on)
{
    const auto span = editSelection(selection, [&](ZDGroup &group) {
        return group.doubleConsent() != on && group.setDoubleConsent(on);
    });
    if (span.first >= 0 && commit())
        signalRows(span, {groupDoubleConsent});
}

void ZDGroupsModel::setCBE(QList<int> selection, QString cbe)
{
    // Converted once, because the stored formulas are in panel form and have to be compared in
    // that form.
    const QString panelText = cbe.isEmpty() ? QString() : ZDQ7::editorToPanelText(cbe);
    Plant *plant = this->plant();
    const auto span = editSelection(selection, [&](ZDGroup &group) {
        if (group.cbe() == panelText)
            return false;
        group.setCBE(panelText);
        // The check runs after the formula is stored, since it reads it from the group; the
        // resulting status is committed along with the formula.
        if (plant)
            group.setCBEStatus(plant->checkGroupCBE(&group));
        return true;
    });
    if (span.first < 0)
        return;
    commit();
    // The icon is signalled with the formula because the status just stored decides which image is
    // shown.
    signalRows(span, {groupCBE, groupIconName});
}

QString ZDGroupsModel::cbeRefusal(QList<int> selection, QString cbe)
{
    // One group alone is stored with the plant's answer, marked where it is in error, as before.
    Plant *plant = this->plant();
    if (cbe.isEmpty() || !plant || selection.size() < 2)
        return QString();
    const QString panelText = ZDQ7::editorToPanelText(cbe);
    QStringList refused;
    for (int row : selection) {
        const ZDGroup *stored = groupAtRow(row);
        // Groups that already hold this formula are passed over, just as setCBE() leaves them
        // alone.
        if (!stored || stored->cbe() == panelText)
            continue;
        // The formula is tried on a local copy, so asking never alters m_groups or the plant.
        ZDGroup group = *stored;
        group.setCBE(panelText);
        if (plant->checkGroupCBE(&group) != APP_ERR_NONE)
            refused << QString::number(group.index());
    }
    if (refused.isEmpty())
        return QString();
    return qtTrId("GROUP_CBE_REFUSED").arg(refused.join(QStringLiteral(", ")));
}

void ZDGroupsModel::copy(int rowIndexFrom, QList<int> selection)
{
    const ZDGroup *found = groupAtRow(rowIndexFrom);
    if (!found)
        return;
    // Held by value so that writing to the selected groups cannot alter what is being copied.
    const ZDGroup source = *found;
    const int from = position(rowIndexFrom);
    const auto span = editSelection(selection, [&](ZDGroup &group) {
        // The source row may be part of the selection; it is skipped and does not widen the span.
        if (&group == m_groups.group(from))
            return false;
        group.setCBE(source.cbe());
        // The source's status goes with its formula, so no new check is run. The group number is
        // not copied, and sensitivity roles go by number, so they stay where they were.
        group.setCBEStatus(source.cbeStatus());
        group.setDescription(source.description());
        group.setDoubleConsent(source.doubleConsent());
        return true;
    });
    if (span.first < 0)
        return;
    commit();
    signalRows(span, {});
}

void ZDGroupsModel::resetGroups(QList<int> selection)
{
    // An empty selection has to leave here: the minimum and maximum below would be end iterators,
    // which must not be dereferenced.
    if (selection.isEmpty())
        return;
    for (int row : selection)
        if (ZDGroup *group = groupAtRow(row))
            group->clear();
    commit();
    // Rows outside the tab count for the span but cannot be signalled.
    const auto [low, high] = std::minmax_element(selection.cbegin(), selection.cend());
    const int last = rowCount() - 1;
    // The span is cut to the tab: in a tab of 10 rows, a selection from -1 to 12 signals rows 0 to
    // 9.
    if (*high >= 0 && *low <= last)
        signalRows({std::max(*low, 0), std::min(*high, last)}, {});
}

bool ZDGroupsModel::isEmpty(int rowIndex)
{
    const ZDGroup *group = groupAtRow(rowIndex);
    return !group || (group->description().isEmpty() && group->cbe().isEmpty() && !group->doubleConsent());
}

bool ZDGroupsModel::getDoubleConsentFlag(int rowIndex)
{
    const ZDGroup *group = groupAtRow(rowIndex);
    return group && group->doubleConsent();
}

QString ZDGroupsModel::getIconToolTip(int rowIndex)
{
    const ZDGroup *group = groupAtRow(rowIndex);
    // Neither 0 nor the unchecked mark is an error code, so there is no text to look up for them.
    if (!group || group->cbeStatus() == 0 || group->cbeStatus() == ZDGroup::kCBEUnchecked)
        return QString();
    return getErrorText(group->cbeStatus());
}

QString ZDGroupsModel::getSelectedIndexesStr(QList<int> selection)
{
    QString text = qtTrId("GROUP_INDEX") + QStringLiteral(": ");
    const int offset = m_directFilter ? 0 : std::max(m_groups.directGroupsCount(), 0);
    int runFirst = 0;
    int runLast = 0;
    // Ends the open run, whose first number is already written: one number adds nothing, two add
    // "; 2" as in "1; 2", and three or more add the dash and the last number.
    const auto closeRun = [&] {
        if (runLast - runFirst >= 2)
            text += QStringLiteral(" - ") + QString::number(runLast);
        else if (runLast - runFirst == 1)
            text += QStringLiteral("; ") + QString::number(runLast);
    };
    for (int i = 0; i < selection.size(); ++i) {
        const int number = selection.at(i) + 1 + offset;
        // Only a number one above the previous continues a run, so 3, 2, 1 stays "3; 2; 1". The
        // test on i matters at the start: runLast is 0 then, and number 1 would otherwise pass for
        // a continuation and never be written.
        if (i > 0 && number == runLast + 1) {
            runLast = number;
            continue;
        }
        if (i > 0) {
            closeRun();
            text += QStringLiteral("; ");
        }
        text += QString::number(number);
        runFirst = runLast = number;
    }
    // The loop closes a run only when the next one starts, so the last run is still open here.
    if (!selection.isEmpty())
        closeRun();
    return text;
}

void ZDGroupsModel::select(int groupIdx)
{
    if (groupIdx < 0 || groupIdx >= m_groups.count())
        return;
    const int direct = m_groups.directGroupsCount();
    // groupIdx counts from 0 over the whole list. With 4 direct groups, 5 becomes row 1 and is
    // sent only while the inverse tab is shown; the tab itself is never switched here.
    if (groupIdx < direct) {
        if (m_directFilter)
            emit remoteSelect(groupIdx);
    } else if (!m_directFilter) {
        emit remoteSelect(groupIdx - direct);
    }
}
