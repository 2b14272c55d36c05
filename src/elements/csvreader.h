// The one reader of CSV texts, the counterpart of the writer in csvfile.h.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace CsvReader {

using Rows = QList<QStringList>;

// Rows of a CSV text: separator between fields, fields in double quotes may hold the separator,
// doubled quotes and line breaks; lines end with "\n" or "\r\n". Every row holds at least one field.
Rows parse(const QString &text, const QString &separator = QStringLiteral(","));
// parse() of a UTF-8 file; no rows when it cannot be read (error, when given, then tells why).
Rows readFile(const QString &path, const QString &separator = QStringLiteral(","), QString *error = nullptr);

// Column `answer` of the first row whose column 0 reads as the number key; empty when there is no
// such row or it has no such column.
QString lookup(const Rows &rows, int key, int answer);

} // namespace CsvReader
