// The texts of a PDF file read back with poppler's tools.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

namespace testutil {

// Output of a poppler tool, or the reason it could not run.
inline bool runTool(const QString &tool, const QStringList &args, QByteArray *out, QString *why)
{
    const QString exe = QStandardPaths::findExecutable(tool);
    if (exe.isEmpty()) {
        *why = tool + QStringLiteral(" is not installed (poppler-utils)");
        return false;
    }
    QProcess p;
    p.start(exe, args);
    if (!p.waitForFinished(600000) || p.exitCode() != 0) {
        *why = tool + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
        return false;
    }
    *out = p.readAllStandardOutput();
    return true;
}

// The words of one page in drawing order ("pdftotext -raw"), so that a table row reads as one
// phrase; ligatures read as their letters.
inline QStringList pageWords(const QString &path, int page, QString *why)
{
    QByteArray text;
    const QString n = QString::number(page);
    if (!runTool(QStringLiteral("pdftotext"),
                 {QStringLiteral("-raw"), QStringLiteral("-f"), n, QStringLiteral("-l"), n, path, QStringLiteral("-")},
                 &text, why))
        return {};
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return QString::fromUtf8(text).normalized(QString::NormalizationForm_KC).split(blanks, Qt::SkipEmptyParts);
}

// The words of the phrase follow each other somewhere in words.
inline bool hasPhrase(const QStringList &words, const QString &phrase)
{
    const QStringList wanted = phrase.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i + wanted.size() <= words.size(); ++i) {
        int k = 0;
        while (k < wanted.size() && words[i + k] == wanted[k])
            ++k;
        if (k == wanted.size())
            return true;
    }
    return false;
}

} // namespace testutil
