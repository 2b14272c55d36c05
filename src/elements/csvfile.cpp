/*
 * Turns each row into one line of UTF-8 text and hands it to a WholeFile, which close() commits to
 * its path. One of the two open calls comes first; rows written while no file is held are dropped.
 * A failure to open or to commit is logged and noted in the frame's shared failure.
 */
#include "csvfile.h"

#include <QDebug>

CsvFile::CsvFile(const CsvFrame &frame) : m_frame(frame)
{
}

bool CsvFile::openWithoutFrame(const QString &path)
{
    m_file = std::make_unique<WholeFile>(path);
    if (!m_file->open()) {
        qWarning() << "CSV: cannot open" << path << m_file->errorString();
        // Must come before the reset, since noteFailure() reads the name and reason from m_file.
        noteFailure();
        m_file.reset();
        return false;
    }
    return true;
}

bool CsvFile::open(const QString &path)
{
    if (!openWithoutFrame(path))
        return false;
    const QDateTime created = m_frame.createdOn.isNull() ? QDateTime::currentDateTime() : m_frame.createdOn;
    writeRow({qtTrId("CSV_FILENAME"), path});
    writeRow({m_frame.programName, qtTrId("ID_ZD_VERSION_LBL"), m_frame.version});
    writeRow({qtTrId("CSV_CREATEDON"), created.toString(QStringLiteral("yyyyMMdd hh:mm"))});
    writeRow({});
    return true;
}

void CsvFile::writeRow(const QStringList &fields, RowEnd end)
{
    QString line;
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += m_frame.separator;
        line += field(fields.at(i), m_frame.separator, m_quoting);
    }
    // With "," the fields a and b end as "a,b,".
    if (end == Separator)
        line += m_frame.separator;
    line += QLatin1Char('\n');
    writeBytes(line.toUtf8());
}

void CsvFile::writeBytes(const QByteArray &bytes)
{
    if (m_file)
        m_file->write(bytes);
}

bool CsvFile::close()
{
    if (!m_file)
        return false;
    const bool ok = m_file->commit();
    if (!ok) {
        qWarning() << "CSV: cannot write" << m_file->fileName() << m_file->errorString();
        noteFailure();
    }
    // m_file is kept after the commit, so errorString() can still tell the reason.
    return ok;
}

void CsvFile::noteFailure()
{
    if (m_frame.failure)
        m_frame.failure->note(m_file->fileName(), m_file->reason());
}

QString CsvFile::field(const QString &text, const QString &separator, Quoting quoting)
{
    // The empty separator is ruled out first because every text contains an empty string, which
    // would quote every field.
    const bool quote = quoting == Always || (!separator.isEmpty() && text.contains(separator)) || text.contains(QLatin1Char('"'))
                       || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quote)
        return text;
    QString out = text;
    // The text a"b becomes "a""b".
    out.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}
