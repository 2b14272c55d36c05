#include "zdrecentfilesmodel.h"

#include <QDebug>

#include "zdparametersreference.h"

ZDRecentFilesModel::ZDRecentFilesModel(QObject *parent) : QAbstractTableModel(parent)
{
    reload();
}

void ZDRecentFilesModel::reload()
{
    m_files = ZDParametersReference::RecentFilesName();
}

void ZDRecentFilesModel::resetModel()
{
    beginResetModel();
    reload();
    emit dataUpdated();
    endResetModel();
}

int ZDRecentFilesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_files.size();
}

int ZDRecentFilesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

Qt::ItemFlags ZDRecentFilesModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

QVariant ZDRecentFilesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= m_files.size() || index.column() >= 1)
        return QVariant();
    switch (role) {
    case FileIndexRole:
        return index.row();
    case FileNameRole:
        return m_files.at(index.row());
    default:
        qDebug().noquote().nospace() << "ZDRecentFilesModel::data:Role: " << role << "\tNot Handled";
        return QVariant();
    }
}

QHash<int, QByteArray> ZDRecentFilesModel::roleNames() const
{
    return {
        {FileIndexRole, "itemFileIndex"},
        {FileNameRole, "itemFileName"},
    };
}

void ZDRecentFilesModel::clicked(int i)
{
    qDebug().noquote().nospace() << "\t\tclicked on index = " << i;
    if (i >= 0 && i < m_files.size())
        emit selectFile(m_files.at(i));
}
