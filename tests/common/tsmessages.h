// The messages of a translation file of the source tree ("translations/zdq7_<code>.ts").
#pragma once

#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QXmlStreamReader>

namespace testutil {

// Id and translation of every message, in file order; *ok is false when the file cannot be read,
// is not well formed or holds no message.
inline QList<QPair<QString, QString>> tsMessages(const QString &sourceDir, const QString &code, bool *ok = nullptr)
{
    QList<QPair<QString, QString>> out;
    QFile f(sourceDir + QStringLiteral("/translations/zdq7_") + code + QStringLiteral(".ts"));
    const bool opened = f.open(QIODevice::ReadOnly);
    if (ok)
        *ok = opened;
    if (!opened)
        return out;
    QXmlStreamReader xml(&f);
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message"))
            id = xml.attributes().value(QLatin1String("id")).toString();
        else if (xml.name() == QLatin1String("translation"))
            out.append({id, xml.readElementText()});
    }
    if (ok)
        *ok = !xml.hasError() && !out.isEmpty();
    return out;
}

} // namespace testutil
