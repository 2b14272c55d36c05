// The frame of the plant's CSV files in the tests, and the golden files with their path filled in.
#pragma once

#include <QDateTime>
#include <QString>

#include "csvfile.h"
#include "csvreader.h"

namespace testutil {

inline CsvFrame exportFrame(const QString &separator = QStringLiteral(","))
{
    CsvFrame frame;
    frame.separator = separator;
    frame.programName = QStringLiteral("Tessivo Acme");
    frame.version = QStringLiteral("2.7");
    frame.createdOn = QDateTime(QDate(2026, 3, 9), QTime(7, 5));
    return frame;
}

inline QString plantGolden(const QString &name, const QString &path)
{
    const QString text = QString::fromUtf8(readAll(QStringLiteral(TESSIVO_PLANT_GOLDEN "/") + name));
    return QString(text).replace(QLatin1String("@PATH@"), path);
}

} // namespace testutil
