#include "cputypemodel.h"

#include <QDebug>

#include "configuration.h"

cpuTypeModel::cpuTypeModel(Configuration *config, QObject *parent)
    : QAbstractListModel(parent), m_config(config ? config : Configuration::instance())
{
    fillModel();
}

void cpuTypeModel::fillModel()
{
    const QVariantList types = m_config->cpuTypeList();
    for (const QVariant &t : types) {
        const int c = t.toInt();
        names << Configuration::getCpuTypeName(c);
        codes << c;
    }
}

void cpuTypeModel::resetModel()
{
    beginResetModel();
    names.clear();
    codes.clear();
    fillModel();
    endResetModel();
}

int cpuTypeModel::rowCount(const QModelIndex &parent) const
{
    // a list: rows have no children
    return parent.isValid() ? 0 : names.size();
}

QVariant cpuTypeModel::data(const QModelIndex &index, int role) const
{
    qDebug() << "GET DATA CPU TYPE " << index.isValid() << index.row() << names;
    if (!index.isValid() || index.row() < 0 || index.row() >= names.size())
        return QVariant();
    switch (role) {
    case name: return names.at(index.row());
    case code: return codes.at(index.row());
    default: return QVariant();
    }
}

QHash<int, QByteArray> cpuTypeModel::roleNames() const
{
    QHash<int, QByteArray> roles = QAbstractListModel::roleNames();
    roles.insert(name, "name");
    roles.insert(code, "code");
    return roles;
}

int cpuTypeModel::getIndexFromCode(int c)
{
    qDebug() << "CPU TYPE CODES" << codes;
    return codes.indexOf(c);
}

int cpuTypeModel::getCodeFromIndex(int index)
{
    if (index < 0 || index >= codes.size())
        return -1;
    return codes.at(index);
}
