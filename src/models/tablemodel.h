// Base of the list and table models: named columns, one set of item flags, the index guard of
// data() and the header from the column names. A model answers its row count and one cell.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class TableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // A list is a table of one column. Every valid index gets `itemFlags`.
    TableModel(const QStringList &columns, Qt::ItemFlags itemFlags, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const final;
    int columnCount(const QModelIndex &parent = QModelIndex()) const final;
    Qt::ItemFlags flags(const QModelIndex &index) const final;
    // The column name for the horizontal display role, else the default.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // cell() for an index of this model inside the rows and columns, else an invalid value.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    const QStringList &columns() const { return m_columns; }

    // The number of a role by its name (roleNames); -1 for a name the model does not have. The
    // pages reach a role by its name, never by its number.
    Q_INVOKABLE int role(const QString &name) const;
    // Asked before a page's Delete: whether `rows` rows that hold data may go (a question with
    // their count when they are more than one, see askRemoveRows).
    Q_INVOKABLE bool confirmRemove(int rows) const;

protected:
    virtual int rows() const = 0;
    virtual QVariant cell(int row, int column, int role) const = 0;

    // Runs `rebuild` inside a model reset.
    template <class F>
    void resetRows(F rebuild)
    {
        beginResetModel();
        rebuild();
        endResetModel();
    }

private:
    QStringList m_columns;
    Qt::ItemFlags m_itemFlags;
};
