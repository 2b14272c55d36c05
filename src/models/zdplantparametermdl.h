// The frame of a table of plant parameters (identifier, name, type, value): one row of four
// columns that answers no role with a value. Nothing constructs it yet.
#pragma once

#include "tablemodel.h"

class ZDPlantParameterMdl : public TableModel
{
    Q_OBJECT

public:
    enum Roles { parameterID = Qt::UserRole + 1, parameterName, parameterType, parameterVald };
    Q_ENUM(Roles)

    explicit ZDPlantParameterMdl(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

signals:
    void dataUpdated();

protected:
    int rows() const override { return 1; }
    QVariant cell(int row, int column, int role) const override;
};
