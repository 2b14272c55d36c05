/*
 * Gives a parameter table its four columns, flags and role names, while its cells answer with an
 * empty value.
 */
#include "zdplantparametermdl.h"

#include <QDebug>

ZDPlantParameterMdl::ZDPlantParameterMdl(QObject *parent)
    : TableModel({QStringLiteral("parameterID"), QStringLiteral("parameterName"), QStringLiteral("parameterType"),
                  QStringLiteral("parameterVald")},
                 Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren, parent)
{
}

QVariant ZDPlantParameterMdl::cell(int, int, int role) const
{
    // The range test relies on the four roles being consecutive in the enum; they return the empty
    // value silently, other roles are logged first.
    if (role < parameterID || role > parameterVald)
        qDebug() << "ZDPlantParameterMdl::data:Role: " << role << "\tNot Handled";
    return QVariant();
}

QHash<int, QByteArray> ZDPlantParameterMdl::roleNames() const
{
    QHash<int, QByteArray> roles = TableModel::roleNames();
    roles.insert(parameterID, "parameterID");
    roles.insert(parameterName, "parameterName");
    roles.insert(parameterType, "parameterType");
    roles.insert(parameterVald, "parameterVald");
    return roles;
}
