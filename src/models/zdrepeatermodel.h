// The repeaters page's table: reads and edits the repeaters of its plant in place (no copy).
// Row r is the repeater at position r; every changed repeater marks the plant MOD_REPEATERS.
#pragma once

#include <QList>

#include "plantlink.h"
#include "tablemodel.h"

class KRRepeatersSystem;

class ZDRepeaterModel : public TableModel, public PlantLink
{
    Q_OBJECT

public:
    enum Roles {
        rptIndex = Qt::UserRole + 1, // "#%1", row + 1 right-aligned in 3
        rptDescription,              // QString
        rptEnabledStat,              // bool
    };
    Q_ENUM(Roles)

    explicit ZDRepeaterModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    // The views read everything again.
    void rebuildModel();

signals:
    // For the page's menu state; never emitted.
    void dataUpdated();

public slots:
    // Sets the enabled flag of each selected repeater that differs; one dataChanged over the rows
    // changed.
    void enableRPT(QList<int> selection, bool enable);
    // Replaces each selected repeater's description that differs; one dataChanged likewise.
    void setDescription(QList<int> selection, QString val);
    // The enabled flag of a row; false without a plant or outside the list.
    bool isEnableRTP(int rowIndex);

protected:
    int rows() const override;
    QVariant cell(int row, int column, int role) const override;

private:
    // Runs change(position) on each selected position of the plant's repeaters; change
    // answers whether it changed something. Marks the plant per change and signals the span.
    template <class F>
    void editSelection(const QList<int> &selection, int role, F change);
    KRRepeatersSystem *repeaters() const;
};
