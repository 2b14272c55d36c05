/*
 * Answers the fixed part of the model interface from the column names and flags given at
 * construction, leaving the row count and cell content to the subclass through rows() and cell().
 */
#include "tablemodel.h"

#include "zdquestions.h"

TableModel::TableModel(const QStringList &columns, Qt::ItemFlags itemFlags, QObject *parent)
    : QAbstractTableModel(parent), m_columns(columns), m_itemFlags(itemFlags)
{
}

int TableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children; answering rows() here would make each
    // cell look like another table.
    return parent.isValid() ? 0 : rows();
}

int TableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns.size();
}

Qt::ItemFlags TableModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? m_itemFlags : Qt::NoItemFlags;
}

int TableModel::role(const QString &name) const
{
    return roleNames().key(name.toUtf8(), -1);
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size())
        return m_columns.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

QVariant TableModel::data(const QModelIndex &index, int role) const
{
    // An index of another model, such as a proxy, is refused because its row numbers may mean
    // something else there.
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.row() >= rows() ||
        index.column() < 0 || index.column() >= m_columns.size())
        return QVariant();
    return cell(index.row(), index.column(), role);
}

bool TableModel::confirmRemove(int rows) const
{
    return askRemoveRows(rows);
}
