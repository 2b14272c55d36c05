// The areas page's table: a copy of the plant's zones, edited row by row or by selection and
// handed back whole to the plant after every change. Follows the plant's zone-count changes.
#pragma once

#include <QList>
#include <QVector>

#include "plantlink.h"
#include "tablemodel.h"
#include "zdarea.h"

class ZDAreaModel : public TableModel, public PlantLink
{
    Q_OBJECT

public:
    enum Roles {
        areaIconName = Qt::UserRole + 1, // "null.png"
        areaDescription,
        areaNightAndDaySensibility,
        areaPreAllarm,
        areaCorrelation,                 // stored correlation + 1
        areaSensorCount,                 // "%1" right-aligned in 3
        areaModuleCount,
        areaIndex,                       // zone number
    };
    Q_ENUM(Roles)

    explicit ZDAreaModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    // A new copy of the plant's zones inside a model reset; without a plant the rows stay
    // with their contents cleared.
    void rebuildModel();
    // Zone positions whose counts the plant changed (its updateAreasModelRqst): those zones are
    // taken again (the whole copy when the plant's list has another size) and the span of rows
    // signalled.
    void updateAreas(QVector<int> rows);

    const ZDAreasSystem &areas() const { return m_areas; }

signals:
    void dataUpdated();
    // The zone list follows the descriptions: the rows edited and their new text.
    void descritionModified(QList<int> indexes, QString newVal);

public slots:
    void setAreaDescription(int rowIndex, QString desc);
    void setAreaDescription(QList<int> selection, QString desc);
    // val 1 to 10; anything else changes nothing.
    void setCorrelation(QList<int> selection, int val);
    // Description, options and correlation of one row onto the selected ones; numbers and counts
    // stay.
    void copy(int rowIndexFrom, QList<int> selection);
    // No description and both options off; true outside the list.
    bool isNull(int rowIndex);
    bool getNightAndDayCheck(int rowIndex);
    bool getPreAllarmCheck(int rowIndex);
    // Description and options cleared; correlation and counts stay.
    void reset(QList<int> selection);
    void setNightAndDayCheck(QList<int> selection, bool enable);
    void enablePreAllarm(QList<int> selection, bool enable);

protected:
    int rows() const override { return m_areas.count(); }
    QVariant cell(int row, int column, int role) const override;
    void connectPlant(Plant &plant) override;

private:
    // Runs change on a copy of each selected area; a changed area is stored back. With a change:
    // the copy goes to the plant, then the span of rows is signalled with roles. The rows changed.
    template <class F>
    QList<int> editSelection(const QList<int> &selection, const QVector<int> &roles, F change);
    void handBack();

    ZDAreasSystem m_areas;
};
