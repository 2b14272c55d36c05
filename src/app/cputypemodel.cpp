/*
 * Lists the CPU types of a configuration as rows of name and code, and converts between a row
 * index and a code. The rows are a copy made by fillModel(), so a changed configuration shows only
 * after resetModel().
 */
#include "cputypemodel.h"

#include <QDebug>

#include "configuration.h"

cpuTypeModel::cpuTypeModel(Configuration *config, QObject *parent)
    : TableModel({QStringLiteral("name")}, Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren, parent),
      m_config(config ? config : Configuration::instance())
{
    fillModel();
}

// Appends without clearing, so a refill must empty m_rows first, as resetModel() does.
void cpuTypeModel::fillModel()
{
    const QVariantList types = m_config->cpuTypeList();
    for (const QVariant &t : types) {
        const int c = t.toInt();
        m_rows.append({Configuration::getCpuTypeName(c), c});
    }
}

void cpuTypeModel::resetModel()
{
    resetRows([this] {
        m_rows.clear();
        fillModel();
    });
}

QVariant cpuTypeModel::data(const QModelIndex &index, int role) const
{
    // Gathered only for the trace line; the result comes from the base class.
    QStringList names;
    for (const Row &r : m_rows)
        names << r.name;
    qDebug() << "GET DATA CPU TYPE " << index.isValid() << index.row() << names;
    return TableModel::data(index, role);
}

QVariant cpuTypeModel::cell(int row, int, int role) const
{
    switch (role) {
    case name: return m_rows.at(row).name;
    case code: return m_rows.at(row).code;
    default: return QVariant();
    }
}

QHash<int, QByteArray> cpuTypeModel::roleNames() const
{
    QHash<int, QByteArray> roles = TableModel::roleNames();
    roles.insert(name, "name");
    roles.insert(code, "code");
    return roles;
}

// Gives the first row with this code, or -1 if there is none.
int cpuTypeModel::getIndexFromCode(int c)
{
    QList<int> codes;
    for (const Row &r : m_rows)
        codes << r.code;
    qDebug() << "CPU TYPE CODES" << codes;
    return codes.indexOf(c);
}

int cpuTypeModel::getCodeFromIndex(int index)
{
    // Index -1, as returned for an unknown code, gives -1 here too.
    if (index < 0 || index >= m_rows.size())
        return -1;
    return m_rows.at(index).code;
}
