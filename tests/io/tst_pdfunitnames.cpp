// How the plant report names the viewers, the annunciators and the loop protocols in each
// program: the phrases of golden/ (one file per program) looked up on the pages of two sample
// plants, read back with poppler's pdftotext.
#include <QtTest>

#include "configuration.h"
#include "csvreader.h"
#include "englishtranslation.h"
#include "pdftext.h"
#include "plantbuilder.h"
#include "zdpdfreport.h"

namespace {

#ifdef TESSIVO_EDITION_XE
const char kGolden[] = "pdf_unit_names_xe.txt";
#else
const char kGolden[] = "pdf_unit_names.txt";
#endif

} // namespace

class TstPdfUnitNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void phrases_data();
    void phrases();

private:
    testutil::EnglishTranslation m_english;
    QMap<QString, QString> m_reports;
    QString m_toolProblem;
};

void TstPdfUnitNames::initTestCase()
{
    Configuration::instance()->loadDefaultConfig();
    // The VT brand of the first preset.
    QCOMPARE(Configuration::instance()->central_brand(), 2);
    // A folder per program's test: both run at once.
    const QString dir = QCoreApplication::applicationFilePath() + QStringLiteral(".d");
    QVERIFY(QDir().mkpath(dir));
    // "ids": the small plant without a translation, so that the ids themselves are printed.
    const std::pair<QString, std::unique_ptr<Plant>> samples[] = {{QStringLiteral("ids"), testutil::smallPlant()},
                                                                  {QStringLiteral("small"), testutil::smallPlant()},
                                                                  {QStringLiteral("four"), testutil::fourLoopsPlant()}};
    for (const auto &s : samples) {
        QVERIFY(s.second);
        if (s.first == QLatin1String("small"))
            QVERIFY(m_english.install());
        const QString path = dir + QLatin1Char('/') + s.first + QStringLiteral(".pdf");
        ZDPdfReport report(path, QStringLiteral("Tessivo Report-Org"));
        QVERIFY(report.print(s.second.get(), [](int) {}));
        m_reports.insert(s.first, path);
    }
    QByteArray ignored;
    testutil::runTool(QStringLiteral("pdftotext"), {QStringLiteral("-v")}, &ignored, &m_toolProblem);
}

// "<sample> <page> has|lacks <phrase>" per line of the golden file.
void TstPdfUnitNames::phrases_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("phrase");
    const QString text =
        QString::fromUtf8(testutil::readAll(QStringLiteral(TESSIVO_IO_GOLDEN "/") + QLatin1String(kGolden)));
    QVERIFY(!text.isEmpty());
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char(' '));
        QVERIFY2(f.size() >= 4 && (f[2] == QLatin1String("has") || f[2] == QLatin1String("lacks")), qPrintable(line));
        QTest::newRow(qPrintable(line)) << f[0] << f[1].toInt() << (f[2] == QLatin1String("has"))
                                        << QStringList(f.mid(3)).join(QLatin1Char(' '));
    }
}

void TstPdfUnitNames::phrases()
{
    QFETCH(QString, sample);
    QFETCH(int, page);
    QFETCH(bool, present);
    QFETCH(QString, phrase);
    if (!m_toolProblem.isEmpty())
        QFAIL(qPrintable(m_toolProblem));
    QString why;
    const QStringList words = testutil::pageWords(m_reports.value(sample), page, &why);
    QVERIFY2(!words.isEmpty(), qPrintable(why));
    QVERIFY2(testutil::hasPhrase(words, phrase) == present, qPrintable(words.join(QLatin1Char(' '))));
}

QTEST_MAIN(TstPdfUnitNames)
#include "tst_pdfunitnames.moc"
