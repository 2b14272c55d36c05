// Reads CSV exports back into rows of fields.
#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include "elements/csvreader.h"

namespace testutil {

// The program's own reader: the writer's tests read its files back with it.
inline QList<QStringList> readCsv(const QString &text, const QString &separator = QStringLiteral(","))
{
    return CsvReader::parse(text, separator);
}

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QList<QStringList> readCsvFile(const QString &path, const QString &separator = QStringLiteral(","))
{
    return readCsv(QString::fromUtf8(readAll(path)), separator);
}

} // namespace testutil
