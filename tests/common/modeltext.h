// A model row, or the history of a signal spy, as one text that a test compares whole.
#pragma once

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QSignalSpy>
#include <QStringList>
#include <QVector>

#include <algorithm>

namespace testutil {

// One value: an index as "row,column" (or "-" when invalid), a list as "[a, b]", else its text.
inline QString valueText(const QVariant &v)
{
    if (v.userType() == qMetaTypeId<QModelIndex>()) {
        const QModelIndex i = v.value<QModelIndex>();
        return i.isValid() ? QStringLiteral("%1,%2").arg(i.row()).arg(i.column()) : QStringLiteral("-");
    }
    if (v.userType() == qMetaTypeId<QVector<int>>() || v.userType() == qMetaTypeId<QList<int>>()) {
        const QVector<int> items = v.userType() == qMetaTypeId<QVector<int>>() ? v.value<QVector<int>>()
                                                                               : v.value<QList<int>>().toVector();
        QStringList parts;
        for (int item : items)
            parts << QString::number(item);
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    if (v.userType() == QMetaType::QVariantList) {
        QStringList parts;
        for (const QVariant &item : v.toList())
            parts << valueText(item);
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    if (!v.isValid())
        return QStringLiteral("<invalid>");
    return v.toString();
}

// The roles of a row that hold a value, by role name in role order: "name=KRQ7 code=1".
inline QString rowText(const QAbstractItemModel &model, int row, int column = 0)
{
    const QModelIndex index = model.index(row, column);
    const QHash<int, QByteArray> names = model.roleNames();
    QList<int> roles = names.keys();
    std::sort(roles.begin(), roles.end());
    QStringList parts;
    for (int role : roles) {
        const QVariant v = model.data(index, role);
        if (v.isValid())
            parts << QString::fromLatin1(names.value(role)) + QLatin1Char('=') + valueText(v);
    }
    return parts.join(QLatin1Char(' '));
}

// Every row of a model, one line each.
inline QString modelText(const QAbstractItemModel &model, int column = 0)
{
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row)
        lines << rowText(model, row, column);
    return lines.join(QLatin1Char('\n'));
}

// The emissions a spy recorded, with their arguments: "dataChanged(0,0 0,3 []) dataChanged(...)".
inline QString signalText(const QSignalSpy &spy)
{
    QString name = QString::fromLatin1(spy.signal());
    name.truncate(name.indexOf(QLatin1Char('(')));
    QStringList calls;
    for (const QList<QVariant> &args : spy) {
        QStringList parts;
        for (const QVariant &a : args)
            parts << valueText(a);
        calls << name + QLatin1Char('(') + parts.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return calls.join(QLatin1Char(' '));
}

} // namespace testutil
