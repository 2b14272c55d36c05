// Qt Core only, so that the fuzz target can build it alone.
#include "csvreader.h"

#include <QFile>

namespace CsvReader {

Rows parse(const QString &text, const QString &separator)
{
    Rows rows;
    QStringList row;
    QString field;
    bool quoted = false;
    // True once a character was read since the last row ended: a last line without "\n" still
    // makes a row, while a final "\n" adds no empty one.
    bool pending = false;
    const auto endRow = [&] {
        row << field;
        rows << row;
        row.clear();
        field.clear();
        pending = false;
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        pending = true;
        if (quoted) {
            if (c != QLatin1Char('"'))
                field += c;
            else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"'))
                field += text.at(++i);
            else
                quoted = false;
        } else if (c == QLatin1Char('"') && field.isEmpty()) {
            // A quote opens a quoted field only at its start; in a"b it is kept as text.
            quoted = true;
        } else if (!separator.isEmpty() && text.midRef(i).startsWith(separator)) {
            row << field;
            field.clear();
            // The loop's own step passes the separator's last character.
            i += separator.size() - 1;
        } else if (c == QLatin1Char('\n')) {
            // A blank line gives a row of one empty field.
            endRow();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            // Only the "\r" of "\r\n" is dropped; the "\n" then ends the row. A lone "\r" stays in
            // the field.
            continue;
        } else {
            field += c;
        }
    }
    if (pending)
        endRow();
    return rows;
}

Rows readFile(const QString &path, const QString &separator, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return Rows();
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got even after an error, so only this check tells a partial read
    // from a whole one.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return Rows();
    }
    if (error)
        error->clear();
    return parse(QString::fromUtf8(bytes), separator);
}

QString lookup(const Rows &rows, int key, int answer)
{
    for (const QStringList &row : rows) {
        bool ok = false;
        // A text that is no number converts to 0, so without ok a title row would match key 0. The
        // first match ends the search, even when it lacks the answer column.
        if (!row.isEmpty() && row.first().trimmed().toInt(&ok) == key && ok)
            return row.value(answer);
    }
    return QString();
}

} // namespace CsvReader
