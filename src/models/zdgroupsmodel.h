// The group pages' table: a copy of the plant's groups shown as the direct or the inverse tab.
// Every change to the copy is written back whole into the plant (commit); the direct count
// and the sensitivity groups then reload the copy, single-group edits signal their rows.
#pragma once

#include <QList>

#include "plantlink.h"
#include "tablemodel.h"
#include "zdgroup.h"

class ZDGroupsModel : public TableModel, public PlantLink
{
    Q_OBJECT

public:
    enum Roles {
        groupType = Qt::UserRole + 1, // 0 for every row
        groupIconName,                // state image: "errors.png", a sensitivity mark or "null.png"
        groupDescription,
        groupCBE,                     // editor form
        groupDoubleConsent,
        groupIndex,                   // "#%1", the group number right-aligned in 3
    };
    Q_ENUM(Roles)

    explicit ZDGroupsModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    // A new copy of the plant's groups (cleared without a plant), inside a model reset.
    void rebuildModel();
    // The CBE statuses of the plant's groups into the copy; the icons are signalled.
    void updateErrorFlags();
    // The formulas are signalled so the views read them in the new language.
    void onApplicationLanguageChanged();

    const ZDGroupsSystem &groups() const { return m_groups; }

signals:
    void dataUpdated();
    void remoteSelect(int gIndex);

public slots:
    int getGroupsCount();
    int getDirectGrupsCount();
    int getHighSensibilityGroupIndex();
    int getLowSensibilityGroupIndex();
    void setHighSensibilityGroupIndex(int val);
    void setLowSensibilityGroupIndex(int val);
    // The first inverse group (the second when the other sensitivity group holds the first and
    // there are three or more inverse groups), or none.
    void enableHighSensibilityGroup(bool enable);
    void enableLowSensibilityGroup(bool enable);
    // true shows the direct groups, false the inverse ones.
    void setDirectGroupsFilter(bool setOn);
    bool getDirectGroupsFilter();
    // Nothing for a negative count, one above the group count or the current one. Where the change
    // takes a formula, a reverse group's double consent or a sensitivity role, the plant's data
    // question names the groups first, and Cancel changes nothing.
    void setDirectGrupsCount(int count);
    void setGroupDescription(int rowIndex, QString desc);
    void setGroupDescription(QList<int> selection, QString desc);
    // cbe in editor form; each changed group is checked against the plant.
    void setCBE(QList<int> selection, QString cbe);
    // Why the formula (in editor form) may not go to the selected groups: the word that names
    // the groups it is not valid for; empty when it is valid for each of them, when it is empty
    // and for one group alone (stored with its check's answer).
    QString cbeRefusal(QList<int> selection, QString cbe);
    // No description, no formula and no double consent; true outside the list.
    bool isEmpty(int rowIndex);
    // Formula, status, description and double consent of one row onto the others selected.
    void copy(int rowIndexFrom, QList<int> selection);
    bool getDoubleConsentFlag(int rowIndex);
    void setDoubleConsentFlag(QList<int> selection, bool on);
    // The error text of a stored failed check; empty otherwise. Never checks.
    QString getIconToolTip(int rowIndex);
    void resetGroups(QList<int> selection);
    // "Group Number: " and the selected numbers in the given order, runs of three or more as
    // "a - b": rows of numbers 1, 2, 3, 5 give "1 - 3; 5".
    QString getSelectedIndexesStr(QList<int> selection);
    // remoteSelect with the row of list position groupIdx when the tab shown holds it.
    void select(int groupIdx);

protected:
    int rows() const override;
    QVariant cell(int row, int column, int role) const override;

private:
    // The list position of a row of the tab shown.
    int position(int row) const;
    ZDGroup *groupAtRow(int row);
    const ZDGroup *groupAtRow(int row) const;
    QString iconName(const ZDGroup &group) const;
    // The copy into the plant; false without one.
    bool commit();
    // commit, then rebuildModel, both only with a plant.
    void commitAndRebuild();
    // The new index of one sensitivity group when enabled or disabled; current when unchanged.
    int sensitivityIndex(bool enable, int current, int other) const;
    // Runs change on each selected group in the list; the span of rows that took part, or
    // {-1, -1}.
    template <class F>
    QPair<int, int> editSelection(const QList<int> &selection, F change);
    void signalRows(QPair<int, int> span, const QVector<int> &roles);

    bool m_directFilter = true;
    ZDGroupsSystem m_groups;
};
