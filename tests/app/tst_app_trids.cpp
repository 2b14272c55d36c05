// Every translation id used by the sources must have a text, so that no raw id
// reaches the screen.
#include <QtTest>

#include <QDirIterator>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// Each entry names both a .ts source and a compiled .qm resource, so a new language is tested only
// once it is listed here.
const QStringList kLanguages = {"en", "es", "fr", "it", "nl", "pt", "ro", "hu", "no", "ar", "iw"};

struct TsEntry {
    QString source;
    QString translation;
    QString type; // the translation's type attribute ("unfinished", "vanished", ...)
};

QString sourceDir()
{
    // The build must define the macro as a quoted string holding the root of the sources.
    return QStringLiteral(TESSIVO_SOURCE_DIR);
}

// Literal ids of qtTrId, qsTrId and QT_TRID_NOOP under src/ and qml/, with the first file that uses each.
QMap<QString, QString> usedIds()
{
    // Group 1 takes an id in double quotes, group 2 one in single quotes, with \x27 standing for
    // the apostrophe. The literal must follow the parenthesis directly, so an id passed in a
    // variable is not collected. A backslash and the character after it are taken as a pair, which
    // keeps an escaped quote from ending the id.
    static const QRegularExpression call(QStringLiteral(
        "\\b(?:qtTrId|qsTrId|QT_TRID_NOOP)\\s*\\(\\s*"
        "(?:\"((?:[^\"\\\\\\n]|\\\\.)*)\"|\x27((?:[^\x27\\\\\\n]|\\\\.)*)\x27)"));
    QMap<QString, QString> ids;
    for (const char *top : {"src", "qml"}) {
        QDirIterator it(sourceDir() + QLatin1Char('/') + QLatin1String(top),
                        {"*.cpp", "*.h", "*.hpp", "*.qml", "*.js"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(f.readAll());
            auto m = call.globalMatch(text);
            while (m.hasNext()) {
                const QRegularExpressionMatch hit = m.next();
                // A null capture means that the group took no part in the match, so the id is in
                // the other one.
                const QString id = hit.captured(1).isNull() ? hit.captured(2) : hit.captured(1);
                // Keeps the first file found for an id; src is searched before qml. The path
                // serves only to make failure messages useful.
                if (!ids.contains(id))
                    ids.insert(id, QDir(sourceDir()).relativeFilePath(f.fileName()));
            }
        }
    }
    return ids;
}

// Messages of a .ts file by id; sets ok to false when the file does not parse.
QHash<QString, TsEntry> readTs(const QString &path, bool *ok)
{
    QHash<QString, TsEntry> out;
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    if (!*ok)
        return out;
    QXmlStreamReader xml(&f);
    QString id;
    TsEntry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("message")) {
                id = xml.attributes().value(QLatin1String("id")).toString();
                // Starts from an empty entry, or a message without a translation element would
                // inherit the text of the one before it.
                entry = TsEntry();
            } else if (xml.name() == QLatin1String("source")) {
                entry.source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                // The attribute must be read first, because readElementText() moves the reader on
                // to the closing tag.
                entry.type = xml.attributes().value(QLatin1String("type")).toString();
                // By default this raises a reader error on a nested element, so a translation with
                // child elements, such as plural forms, makes the file count as not parsed.
                entry.translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // Stored only at the closing tag, when source and translation have both been read.
            // Messages without an id are left out, and a repeated id keeps its last entry.
            if (!id.isEmpty())
                out.insert(id, entry);
        }
    }
    *ok = !xml.hasError();
    return out;
}

QString tsPath(const QString &lang)
{
    return sourceDir() + QStringLiteral("/translations/zdq7_") + lang + QStringLiteral(".ts");
}

} // namespace

class TstAppTrIds : public QObject
{
    Q_OBJECT

private slots:
    void scannerFindsIds();
    void englishTextForEveryId();
    void everyLanguageCoversEveryId_data();
    void everyLanguageCoversEveryId();
    void compiledTranslations_data();
    void compiledTranslations();
};

void TstAppTrIds::scannerFindsIds()
{
    const QMap<QString, QString> ids = usedIds();
    QVERIFY(ids.contains(QStringLiteral("ERROR_UNDEF")));
    QVERIFY(ids.contains(QStringLiteral("TORVA_DUPLICATED_INPUT")));
    // Shows that no call in the sources passes an empty literal as its id.
    QVERIFY(!ids.contains(QString()));
}

void TstAppTrIds::englishTextForEveryId()
{
    bool ok = false;
    const QHash<QString, TsEntry> en = readTs(tsPath(QStringLiteral("en")), &ok);
    QVERIFY(ok);
    // Problems are gathered and reported together, so one run lists each id that needs work.
    QStringList missing;
    const QMap<QString, QString> ids = usedIds();
    for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
        const auto e = en.constFind(it.key());
        if (e == en.cend())
            missing << it.key() + QStringLiteral(" (") + it.value() + QStringLiteral("): not in zdq7_en.ts");
        else if (e->translation.isEmpty() || !e->type.isEmpty())
            missing << it.key() + QStringLiteral(" (") + it.value() + QStringLiteral("): no finished English text");
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

// Another language shows its translation, or else the English source text:
// lrelease -idbased compiles an empty translation from its source.
void TstAppTrIds::everyLanguageCoversEveryId_data()
{
    QTest::addColumn<QString>("lang");
    for (const QString &lang : kLanguages)
        QTest::newRow(qPrintable(lang)) << lang;
}

void TstAppTrIds::everyLanguageCoversEveryId()
{
    QFETCH(QString, lang);
    bool ok = false;
    const QHash<QString, TsEntry> ts = readTs(tsPath(lang), &ok);
    QVERIFY(ok);
    QStringList missing;
    const QMap<QString, QString> ids = usedIds();
    for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
        const auto e = ts.constFind(it.key());
        // Weaker than the English check: an empty translation passes as long as the source text is
        // there, and the type is not looked at.
        if (e == ts.cend() || (e->translation.isEmpty() && e->source.isEmpty()))
            missing << it.key() + QStringLiteral(" (") + it.value() + QLatin1Char(')');
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

void TstAppTrIds::compiledTranslations_data()
{
    // Uses the same rows, one per language, so both tests cover the same list.
    everyLanguageCoversEveryId_data();
}

void TstAppTrIds::compiledTranslations()
{
    QFETCH(QString, lang);
    QTranslator translator;
    // Loads the compiled file from the program's resources, so this also covers the build step
    // that the .ts checks do not reach.
    QVERIFY(translator.load(QStringLiteral(":/translations/zdq7_") + lang + QStringLiteral(".qm")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // qtTrId() returns the id itself when no translator knows it, which is why the checks below
    // compare the text with the id.
    const QString undef = qtTrId("ERROR_UNDEF");
    const QString notFound = qtTrId("FILE_NOT_FOUND");
    // Taken out before the checks, so that the next language's row starts without this one.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(!undef.isEmpty() && undef != QLatin1String("ERROR_UNDEF"));
    QVERIFY(!notFound.isEmpty() && notFound != QLatin1String("FILE_NOT_FOUND"));
    if (lang == QLatin1String("en")) {
        // The generic text holds no number; getErrorText() adds the colon and the code after it.
        QCOMPARE(undef, QStringLiteral("Generic Error"));
        QCOMPARE(notFound, QStringLiteral("File not found"));
    }
}

// Provides the QCoreApplication that installing a translator needs, without requiring a display.
QTEST_GUILESS_MAIN(TstAppTrIds)
#include "tst_app_trids.moc"
