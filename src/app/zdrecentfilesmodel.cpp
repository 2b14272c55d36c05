/*
 * Serves the recent file names from its own copy of the settings' list, so a change there shows
 * only after the list is copied again, and turns a clicked row back into its name through
 * selectFile.
 */
#include "zdrecentfilesmodel.h"

#include <QDebug>

#include "zdparametersreference.h"

ZDRecentFilesModel::ZDRecentFilesModel(QObject *parent)
    : TableModel({QStringLiteral("file")}, Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren, parent)
{
    // No view can be attached yet, so a plain copy without a model reset is enough.
    reload();
}

void ZDRecentFilesModel::reload()
{
    m_files = ZDParametersReference::RecentFilesName();
}

void ZDRecentFilesModel::resetModel()
{
    resetRows([this] {
        reload();
        emit dataUpdated();
    });
}

QVariant ZDRecentFilesModel::cell(int row, int, int role) const
{
    switch (role) {
    case FileIndexRole:
        return row;
    case FileNameRole:
        return m_files.at(row);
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
    // An index outside the list is ignored, as at() must not be given one.
    if (i >= 0 && i < m_files.size())
        emit selectFile(m_files.at(i));
}
