// The CPU board types that the active preset allows, one row each, for the board-type choice.
#pragma once

#include <QString>
#include <QVector>

#include "tablemodel.h"

class Configuration;

class cpuTypeModel : public TableModel
{
    Q_OBJECT

public:
    enum Roles {
        name = Qt::UserRole + 1, // board type name (QString)
        code,                    // board code (int)
    };
    Q_ENUM(Roles)

    // Rows from `config` (Configuration::instance() when null), which must outlive the model.
    explicit cpuTypeModel(Configuration *config = nullptr, QObject *parent = nullptr);

    // Appends one row per entry of the preset's cpuTypeList.
    void fillModel();
    // Refills the rows from the preset.
    void resetModel();

    QHash<int, QByteArray> roleNames() const override;

public slots:
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // First row carrying the code; -1 when none does.
    int getIndexFromCode(int code);
    // Code of a row; -1 outside the rows.
    int getCodeFromIndex(int index);

protected:
    int rows() const override { return m_rows.size(); }
    QVariant cell(int row, int column, int role) const override;

private:
    struct Row {
        QString name;
        int code;
    };

    Configuration *m_config;
    QVector<Row> m_rows;
};
