// Reads CSV exports back into rows of fields, honouring quoted fields (RFC 4180).
#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace testutil {

// Rows of fields; a quoted field may hold the separator, doubled quotes and line breaks.
// Rows end with "\n"; an empty line is a row of one empty field.
inline QList<QStringList> readCsv(const QString &text, const QString &separator = QStringLiteral(","))
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool pending = false; // a row has begun
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        pending = true;
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                i += 2;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
                ++i;
            } else {
                field += c;
                ++i;
            }
        } else if (c == QLatin1Char('"') && field.isEmpty()) {
            quoted = true;
            ++i;
        } else if (!separator.isEmpty() && text.midRef(i).startsWith(separator)) {
            row << field;
            field.clear();
            i += separator.size();
        } else if (c == QLatin1Char('\n')) {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            pending = false;
            ++i;
        } else {
            field += c;
            ++i;
        }
    }
    if (pending) {
        row << field;
        rows << row;
    }
    return rows;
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
