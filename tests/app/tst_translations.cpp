// Every language but English is a full translation: each id of the English file has a text of its
// own in the compiled translation, with the English text's placeholders, line breaks and outer blanks.
#include <QtTest>

#include <QRegularExpression>
#include <QTranslator>

#include "tsmessages.h"

namespace {

// Checks the compiled translations against the English source, one data row per language. For each
// row the English ids and texts are read from the source tree, the language's .qm file is loaded
// from the resources, and every id is looked up in it. The two sets of exceptions decide whether a
// text equal to the English is accepted. placeholders() and outerBlanks() reduce a text to a value
// that can be compared. Faults are gathered over the whole language and reported together at the
// end.
const QStringList kLanguages = {"ar", "es", "fr", "hu", "it", "iw", "nl", "no", "pt", "ro"};

// Ids whose text is the same in every language: names of makers, products, protocols and
// operators of the cause-and-effect grammar, and abbreviations.
const QSet<QString> kSameEverywhere = {
    "Sandeval", "OrliMar", "Vennick", "Tamberline", "Apollo", "VIEWERVT", "VIEWER", "VIEWERKR", "CSV_CBE",
    "CSV_LOOP_PROTOCOL_ADV", "CSV_LOOP_PROTOCOL_ZEFA", "CSV_LOOP_PROTOCOL_APOLLO", "CSV_VIWER_FILE_PREFIX",
    "CSV_SIBTYPE", "FastAnd", "FastOr", "M/D", "TCP-IP", "ModBusRTU", "ModBusTCP", "Baud", "ID_ZD_INFO_COPYRIGHT_NAME",
    "Advanced", "Zefa",
};

// Words a commissioning engineer of that language uses as they are in English ("Gateway", "Loop",
// "Audit", "Module", "Zone", "Type", "Enter" on the keypad...).
const QMap<QString, QSet<QString>> kSameInLanguage = {
    {"es", {"CSV_PT_SENSOR", "ReleCONTROLLEDNO", "searchSensor"}},
    {"fr", {"AREAS_PAGE_DESCRIPTION", "Area", "CSV_AREASSYSTEM", "CSV_DIRECT", "CSV_PT_MODULE", "ID_ZD_VERSION_LBL",
            "MODULECOUNT", "Moduli", "ModuliPresenti", "Modulo", "Options", "PDF_MODULE_SYS", "ReleCONTROLLEDDIODE",
            "SHORT_LABEL_MODULE", "STR_ABSENT", "Tipo", "Type", "CSV_UNIT_TYPE", "areaIndex", "copyArea", "copyType",
            "searchModule", "searchZone"}},
    {"hu", {"Verifica", "checkAudit"}},
    {"it", {"CSV_SIBNETGATEWAY", "File", "Gateway", "Loop", "ReleCONTROLLEDNO", "Tracking", "Verifica", "checkAudit",
            "lineIndex"}},
    {"nl", {"AREAS_PAGE_DESCRIPTION", "Aperto", "Area", "CSV_AREASSYSTEM", "CSV_DIRECT", "CSV_LOOP_PROTOCOL",
            "CSV_LOOP_TYPE_OPEN", "CSV_PT_MODULE", "CSV_SIBNETGATEWAY", "Gateway", "LBL_EVT_FILTER_TEST_ZONE",
            "MODULECOUNT", "Moduli", "ModuliPresenti", "Modulo", "PDF_MODULE_SYS", "Protocollo",
            "ReleCONTROLLEDDIODE", "SHORT_LABEL_MODULE", "Tipo", "Tracking", "Type", "CSV_UNIT_TYPE", "Verifica", "areaIndex",
            "checkAudit", "copyArea", "copyParam", "copyType", "printerParityEven", "searchModule", "searchZone"}},
    {"no", {"CBE_BTN_ENTER", "CSV_SIBNETGATEWAY", "Gateway", "ReleCONTROLLEDDIODE"}},
    {"pt", {"CBE_BTN_ENTER", "CSV_SIBNETGATEWAY", "Gateway"}},
    {"ro", {"CBE_BTN_ENTER", "CSV_DIRECT", "CSV_LOOP_PROTOCOL", "CSV_PT_SENSOR", "CSV_SIBNETGATEWAY", "Gateway",
            "Protocollo", "STR_ABSENT", "Verifica", "checkAudit", "searchSensor"}},
};

QString sourceDir()
{
    // The macro has to expand to a quoted literal, because QStringLiteral builds its data at
    // compile time.
    return QStringLiteral(TESSIVO_SOURCE_DIR);
}

// Id and English text of every message of the English file.
QList<QPair<QString, QString>> englishMessages(bool *ok)
{
    return testutil::tsMessages(sourceDir(), QStringLiteral("en"), ok);
}

// Repeated markers stay in the list, so a translation may reorder them but not drop or double one:
// "%1 %1" does not match "%1".
QStringList placeholders(const QString &text)
{
    // The digits are taken greedily, so "%12" is one marker. "%L1" and "%1" count as different.
    static const QRegularExpression marker(QStringLiteral("%(?:L?\\d+|n)"));
    QStringList out;
    auto it = marker.globalMatch(text);
    while (it.hasNext())
        out << it.next().captured();
    out.sort();
    return out;
}

// Counts plain spaces only, as "lead/trail"; tabs, line breaks and no-break spaces end the run.
QString outerBlanks(const QString &text)
{
    int lead = 0;
    while (lead < text.size() && text.at(lead) == QLatin1Char(' '))
        ++lead;
    int trail = 0;
    // Subtracting lead keeps a text of spaces alone from being counted from both ends: "  " gives
    // 2/0, not 2/2.
    while (trail < text.size() - lead && text.at(text.size() - 1 - trail) == QLatin1Char(' '))
        ++trail;
    return QStringLiteral("%1/%2").arg(lead).arg(trail);
}

} // namespace

class TstTranslations : public QObject
{
    Q_OBJECT

private slots:
    void placeholderScan();
    void everyIdTranslated_data();
    void everyIdTranslated();
};

void TstTranslations::placeholderScan()
{
    // The expected list is in character code order: digits, then "L", then "n". The closing "%"
    // has nothing after it and gives no marker.
    QCOMPARE(placeholders(QStringLiteral("%2 of %1, %n, %L3 and 100%")),
             (QStringList{"%1", "%2", "%L3", "%n"}));
    QCOMPARE(outerBlanks(QStringLiteral(" a  ")), QStringLiteral("1/2"));
    QCOMPARE(outerBlanks(QStringLiteral("  ")), QStringLiteral("2/0"));
}

// Qt Test pairs this with everyIdTranslated() by its name. With a row per language, a failure in
// one does not stop the others.
void TstTranslations::everyIdTranslated_data()
{
    QTest::addColumn<QString>("lang");
    for (const QString &lang : kLanguages)
        QTest::newRow(qPrintable(lang)) << lang;
}

void TstTranslations::everyIdTranslated()
{
    QFETCH(QString, lang);
    bool ok = false;
    const QList<QPair<QString, QString>> english = englishMessages(&ok);
    // The loop below finds no fault in an empty list, so a failed read has to stop the row here.
    QVERIFY(ok);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translations/zdq7_") + lang + QStringLiteral(".qm")));
    // A language without an entry of its own, such as "ar" or "iw", gets an empty set here and
    // keeps only the common exceptions.
    const QSet<QString> same = kSameEverywhere + kSameInLanguage.value(lang);
    QStringList faults;
    for (const auto &m : english) {
        const QString &id = m.first;
        const QString &en = m.second;
        // The translator is asked directly, without being installed, so no other translation can
        // answer. Messages looked up by id have no context, hence the null.
        const QString text = translator.translate(nullptr, id.toUtf8().constData());
        // An id that is not found gives a null string and lands here too. At most one fault of
        // this chain is added per id, but the checks after it still run. Ids in kSameInLanguage
        // may equal the English or differ from it; those in kSameEverywhere must equal it.
        if (text.trimmed().isEmpty())
            faults << id + QStringLiteral(": no text");
        else if (text == en && !same.contains(id))
            faults << id + QStringLiteral(": the English text \"") + en + QLatin1Char('"');
        else if (text != en && kSameEverywhere.contains(id))
            faults << id + QStringLiteral(": \"") + text + QStringLiteral("\" in place of \"") + en + QLatin1Char('"');
        if (placeholders(text) != placeholders(en))
            faults << id + QStringLiteral(": placeholders ") + placeholders(text).join(QLatin1Char(' '));
        // Only the number of breaks is compared, so they may fall elsewhere in the sentence.
        if (text.count(QLatin1Char('\n')) != en.count(QLatin1Char('\n')))
            faults << id + QStringLiteral(": line breaks differ");
        if (outerBlanks(text) != outerBlanks(en))
            faults << id + QStringLiteral(": leading/trailing blanks ") + outerBlanks(text) + QStringLiteral(" for ")
                    + outerBlanks(en);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// No GUI application is needed: translators and resources work with QCoreApplication, so the test
// runs without a display.
QTEST_GUILESS_MAIN(TstTranslations)
#include "tst_translations.moc"
