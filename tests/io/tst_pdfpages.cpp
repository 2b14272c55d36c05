// The plant report: print order, page sizes and page texts of three sample plants, read back with
// poppler's pdfinfo and pdftotext; progress, a null plant and an unwritable target.
#include <QtTest>

#include <QProcess>
#include <QRegularExpression>

#include "configuration.h"
#include "englishtranslation.h"
#include "plantbuilder.h"
#include "zdpdfreport.h"

namespace {

const char kFooterTitle[] = "Tessivo Report-Org";

QString today()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

// Output of a poppler tool, or the reason it could not run.
bool runTool(const QString &tool, const QStringList &args, QByteArray *out, QString *why)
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
QStringList pageWords(const QString &path, int page, QString *why)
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

// Left edge in points of the first word with this text on a page, -1 when absent.
double wordLeft(const QString &path, int page, const QString &text, QString *why)
{
    QByteArray html;
    const QString n = QString::number(page);
    if (!runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                                               path, QStringLiteral("-")},
                 &html, why))
        return -1;
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([-\\d.]+)\"[^>]*>([^<]*)</word>"));
    auto it = word.globalMatch(QString::fromUtf8(html));
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.captured(2) == text)
            return m.captured(1).toDouble();
    }
    return -1;
}

// Device units of a page with the 10-point margin to points.
double toPoints(int units)
{
    return 10.0 + units * 72.0 / 1200.0;
}

bool hasPhrase(const QStringList &words, const QString &phrase)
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

struct Report {
    QString path;
    bool printed = false;
    int pageCount = 0;          // pages after the cover
    QVector<int> progress;      // what the callback saw
    QString info;               // pdfinfo of every page
};

} // namespace

class TestPdfPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pageCount_data();
    void pageCount();
    void pageSizes_data();
    void pageSizes();
    void pageTexts_data();
    void pageTexts();
    void progress_data();
    void progress();

    void groupsContinued();
    void nullPlant();
    void unwritableTarget();

private:
    void requirePdf();
    Report write(const QString &name, Plant *plant);

    testutil::EnglishTranslation m_english;
    QString m_outDir;
    QString m_toolProblem;
    QMap<QString, Report> m_reports;
};

Report TestPdfPages::write(const QString &name, Plant *plant)
{
    Report r;
    r.path = m_outDir + QLatin1Char('/') + name + QStringLiteral(".pdf");
    {
        ZDPdfReport report(r.path, QLatin1String(kFooterTitle));
        r.printed = report.print(plant, [&r](int pages) { r.progress << pages; });
        r.pageCount = report.pageCount();
    }
    QByteArray info;
    if (r.printed && m_toolProblem.isEmpty()
        && runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                               QString::number(r.pageCount + 1), r.path},
                   &info, &m_toolProblem))
        r.info = QString::fromUtf8(info);
    return r;
}

void TestPdfPages::initTestCase()
{
    QVERIFY(m_english.install());
    Configuration::instance()->loadDefaultConfig();

    // The reports and their first pages as PNG stay in the build folder, for a look by eye.
    m_outDir = QCoreApplication::applicationDirPath() + QStringLiteral("/pdfpages");
    QVERIFY(QDir().mkpath(m_outDir));

    std::unique_ptr<Plant> small = testutil::smallPlant();
    QVERIFY(small);
    m_reports.insert(QStringLiteral("small"), write(QStringLiteral("small"), small.get()));
    small.reset();
    std::unique_ptr<Plant> four = testutil::fourLoopsPlant();
    QVERIFY(four);
    m_reports.insert(QStringLiteral("four"), write(QStringLiteral("four"), four.get()));
    four.reset();
    std::unique_ptr<Plant> largest = testutil::largestPlant();
    QVERIFY(largest);
    m_reports.insert(QStringLiteral("largest"), write(QStringLiteral("largest"), largest.get()));
    for (const Report &r : qAsConst(m_reports))
        QVERIFY2(r.printed, qPrintable(r.path));

    if (!m_toolProblem.isEmpty())
        return;
    for (auto it = m_reports.cbegin(); it != m_reports.cend(); ++it) {
        QByteArray ignored;
        QString why;
        if (!runTool(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-f"),
                      QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("12"), it->path,
                      m_outDir + QLatin1Char('/') + it.key()},
                     &ignored, &why))
            qWarning().noquote() << why;
    }
}

void TestPdfPages::requirePdf()
{
    if (!m_toolProblem.isEmpty())
        QSKIP(qPrintable(m_toolProblem));
}

void TestPdfPages::pageCount_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<int>("pages");
    // small: cover, parameters (2 pages), areas, groups, repeaters, CPUs, viewers, annunciators,
    // loops, detectors, modules.
    QTest::newRow("small") << "small" << 12;
    // four: the parameters' last row goes to a page of its own; no repeaters page, and no
    // annunciators page as no enabled CPU has one.
    QTest::newRow("four") << "four" << 10;
    // largest: cover, parameters (2), areas, groups, CPUs (2), 512 loops (9 pages); 64 x 8 x 159 =
    // 81408 detector rows and as many module rows: a landscape table takes 39 rows below its
    // title and 42 on each later page, 1 + ceil(81369 / 42) = 1939 pages.
    QTest::newRow("largest") << "largest" << 1 + 2 + 1 + 1 + 2 + 9 + 1939 + 1939;
}

void TestPdfPages::pageCount()
{
    QFETCH(QString, sample);
    QFETCH(int, pages);
    const Report &r = m_reports[sample];
    QCOMPARE(r.pageCount + 1, pages);
    requirePdf();
    QVERIFY2(r.info.contains(QRegularExpression(QStringLiteral("\\nPages:\\s+%1\\n").arg(pages))), qPrintable(r.info.left(400)));
}

void TestPdfPages::pageSizes_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<int>("firstLandscape");
    QTest::newRow("small") << "small" << 11;
    QTest::newRow("four") << "four" << 9;
    QTest::newRow("largest") << "largest" << 17;
}

// Portrait pages up to the loops, landscape from the detectors on.
void TestPdfPages::pageSizes()
{
    requirePdf();
    QFETCH(QString, sample);
    QFETCH(int, firstLandscape);
    const Report &r = m_reports[sample];
    static const QRegularExpression line(QStringLiteral("\\nPage\\s+(\\d+) size:\\s+([^\\n]*)"));
    int portrait = 0;
    int landscape = 0;
    auto it = line.globalMatch(r.info);
    while (it.hasNext()) {
        const auto m = it.next();
        const bool isLandscape = m.captured(2).trimmed() == QLatin1String("842 x 595 pts (A4)");
        QVERIFY2(isLandscape || m.captured(2).trimmed() == QLatin1String("595 x 842 pts (A4)"),
                 qPrintable(m.captured(0)));
        QCOMPARE(isLandscape, m.captured(1).toInt() >= firstLandscape);
        (isLandscape ? landscape : portrait) += 1;
    }
    QCOMPARE(portrait + landscape, r.pageCount + 1);
    QCOMPARE(portrait, firstLandscape - 1);
}

void TestPdfPages::pageTexts_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    const QString date = today();
    const QString title = QLatin1String(kFooterTitle);

    // Small plant.
    QTest::newRow("small cover") << "small" << 1 << QStringList{"Small Plant", date, title} << QStringList{"Page"};
    QTest::newRow("small parameters")
        << "small" << 2
        << QStringList{"Page 1", "Plant general parameters", "Description Small Plant", "Printer Enabled",
                       "Parity Even", "Baud Rate 19200", "Zone Walk Test Module", "Panel address 1",
                       "Loop Index 2", "Module address 7", "Sub address 0", "Blink enabled Blink Disabled",
                       "Instant sounders activation Disabled", "Sounders delay time 45",
                       "Maintenance fault 333", "Sounders volume 1", date, title}
        << QStringList{"Page 2", "Sounder synchronisation"};
    QTest::newRow("small parameters continued")
        << "small" << 3
        << QStringList{"Page 2", "Sounder synchronisation Disabled", "Controlled alarm relay No",
                       "Function relay User 2 Alarm"}
        << QStringList{"Plant general parameters", "Description"};
    QTest::newRow("small areas") << "small" << 4
                                 << QStringList{"Page 3", "Zones",
                                                "Index Description Day/Night Pre-alarm Correlation Detectors Modules",
                                                "Modules 1 Hall Enabled Disabled 3 0 0 5 Disabled Disabled 1 2 0"}
                                 << QStringList{"3 Disabled"};
    QTest::newRow("small groups") << "small" << 5
                                  << QStringList{"Page 4", "Groups", "Limit between Direct and Reverse Groups 10",
                                                 "Low sensitivity group 12", "High sensitivity group Undefined",
                                                 "CBE 1 Direct Disabled OR(Z1) 15 Reverse Disabled AND(Z2 Z3)"}
                                  << QStringList{"2 Direct"};
    QTest::newRow("small repeaters") << "small" << 6
                                     << QStringList{"Page 5", "Can Bus Repeater 1 Disabled 2 Enabled 3 Disabled",
                                                    "8 Disabled"}
                                     << QStringList{"9"};
    QTest::newRow("small CPUs") << "small" << 7
                                << QStringList{"Page 6", "Panels Description Main Panel Loops count 2 VT-LCD7 1 "
                                                         "Filterable VT-LCD7 1 SIB Absent Address Description "
                                                         "Loops count KR-LCD Filterable KR-LCD"}
                                << QStringList{"SIB Address"};
    QTest::newRow("small viewers") << "small" << 8 << QStringList{"Page 7", "VT-LCD7", "1.1 Lobby Viewer"}
                                   << QStringList{};
    // The empty filter at position 1 takes no row but is counted.
    QTest::newRow("small annunciators")
        << "small" << 9
        << QStringList{"Page 8", "Filterable VT-LCD7 Address Description Filter type Filter target 1.2 Guard Desk "
                                 "Hall 0 Zone Alarms 1 Office Smoke 2 Detector Alarms"}
        << QStringList{};
    QTest::newRow("small loops") << "small" << 10
                                 << QStringList{"Page 9", "Loops", "1.1 Closed ADVANCED 1 0", "1.2 Open ADVANCED 0 1"}
                                 << QStringList{"1.3"};
    QTest::newRow("small detectors") << "small" << 11
                                     << QStringList{"Page 10", "Detectors", "1.1.3 Office Smoke"}
                                     << QStringList{"1.2.7"};
    QTest::newRow("small modules") << "small" << 12
                                   << QStringList{"Page 11", "Modules", "1.2.7 Hall Sounder"}
                                   << QStringList{"1.1.3"};

    // One CPU with loops of every protocol; CPU 2 disabled, CPU 3 enabled with one LIB.
    QTest::newRow("four CPUs") << "four" << 6
                               << QStringList{"Description Panel One", "Loops count 4", "3 Panel Three 2 1 0"}
                               << QStringList{"Disabled Panel"};
    QTest::newRow("four viewers") << "four" << 7 << QStringList{"3.3 Third Viewer"}
                                  << QStringList{"Hidden Viewer"};
    // Apollo points are counted too.
    QTest::newRow("four loops") << "four" << 8
                                << QStringList{"1.1 Closed ADVANCED 2 4", "1.2 Open ZEFA 1 4",
                                               "1.3 Closed Apollo 2 2", "1.4 Open ADVANCED 0 0", "3.1", "3.2"}
                                << QStringList{"2.1"};
    QTest::newRow("four detectors") << "four" << 9
                                    << QStringList{"1.1.5 Adv Smoke D020 (PHOT) - PHOT Enabled Disabled 3 1 2 4 OR(Z1) 12",
                                                   "1.1.6", "1.2.1 Zefa Smoke", "1.3.4 Apollo Smoke", "1.3.8"}
                                    << QStringList{"Bell East"};
    QTest::newRow("four modules") << "four" << 10
                                  << QStringList{"1.1.2", ".1 Bell East", ".2 Bell West", "1.1.9 Aspirator",
                                                 "1.1.5 1.1.6 AND", "1.1.10 Single Link", "1.2.20 Door A", "1.2.21",
                                                 "1.2.23 Door D", "1.3.30 Apollo Bell", "1.3.31"}
                                  << QStringList{"OR"};

    // The largest plant: first and last pages of the long tables.
    QTest::newRow("largest CPUs") << "largest" << 6
                                  << QStringList{"Description CPU 1", "Loops count 8", "2 CPU 2 8 0 0",
                                                 "42 CPU 42 8 0 0"}
                                  << QStringList{"43 CPU 43"};
    QTest::newRow("largest CPUs continued") << "largest" << 7
                                            << QStringList{"Address Description", "43 CPU 43 8 0 0", "64 CPU 64 8 0 0"}
                                            << QStringList{"42 CPU 42", "Description CPU 1"};
    QTest::newRow("largest loops") << "largest" << 8 << QStringList{"Loops", "1.1 Closed ADVANCED 159 159", "1.8"}
                                   << QStringList{};
    QTest::newRow("largest loops end") << "largest" << 16 << QStringList{"64.8 Closed ADVANCED 159 159"}
                                       << QStringList{"Detectors 1.1.1"};
    QTest::newRow("largest detectors") << "largest" << 17
                                       << QStringList{"Detectors", "1.1.1 D020 (PHOT) - PHOT", "1.1.39", "Page 16"}
                                       << QStringList{"1.1.40"};
    QTest::newRow("largest detectors 2") << "largest" << 18 << QStringList{"Index", "1.1.40", "1.1.81"}
                                         << QStringList{"Detectors", "1.1.39", "1.1.82"};
    QTest::newRow("largest detectors end") << "largest" << 1955 << QStringList{"64.8.145", "64.8.159", "Page 1954"}
                                           << QStringList{"Modules"};
    QTest::newRow("largest modules") << "largest" << 1956 << QStringList{"Modules", "1.1.1 CON", "1.1.39"}
                                     << QStringList{"1.1.40"};
    QTest::newRow("largest modules end") << "largest" << 3894 << QStringList{"64.8.145", "64.8.159", title, date}
                                         << QStringList{};
}

void TestPdfPages::pageTexts()
{
    requirePdf();
    QFETCH(QString, sample);
    QFETCH(int, page);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QString why;
    const QStringList words = pageWords(m_reports[sample].path, page, &why);
    QVERIFY2(!words.isEmpty(), qPrintable(why));
    for (const QString &text : present)
        QVERIFY2(hasPhrase(words, text), qPrintable(text + QStringLiteral(" | ") + words.join(' ')));
    for (const QString &text : absent)
        QVERIFY2(!hasPhrase(words, text), qPrintable(text + QStringLiteral(" | ") + words.join(' ')));
}

void TestPdfPages::progress_data()
{
    QTest::addColumn<QString>("sample");
    QTest::newRow("small") << "small";
    QTest::newRow("largest") << "largest";
}

// One call per page after the cover, counting up.
void TestPdfPages::progress()
{
    QFETCH(QString, sample);
    const Report &r = m_reports[sample];
    QCOMPARE(r.progress.size(), r.pageCount);
    for (int i = 0; i < r.progress.size(); ++i)
        QCOMPARE(r.progress[i], i + 1);
}

// A groups table continued on a new page moves to the page's left edge with a narrower
// double-consent column: the formula column starts at X + 5600 with X = 50, then at 4600.
void TestPdfPages::groupsContinued()
{
    QVERIFY(testutil::useModel(testutil::kSampleModel, true));
    Plant plant;
    for (int i = 0; i < 80; ++i)
        plant.groups.group(i)->setCBE(QStringLiteral("OR(Z%1)").arg(i + 1));
    const QString path = m_outDir + QStringLiteral("/groups.pdf");
    ZDPdfReport report(path, QLatin1String(kFooterTitle));
    QVERIFY(report.print(&plant));
    requirePdf();
    QString why;
    // Page 5 holds the groups, page 6 their continuation.
    QVERIFY2(hasPhrase(pageWords(path, 5, &why), QStringLiteral("Groups")), qPrintable(why));
    const double first = wordLeft(path, 5, QStringLiteral("OR(Z1)"), &why);
    // No reverse group row on page 5 ("Reverse" alone is in the direct-count label).
    const bool reverseRow = hasPhrase(pageWords(path, 5, &why), QStringLiteral("Reverse Disabled"));
    const double continued = wordLeft(path, 6, QStringLiteral("OR(Z80)"), &why);
    QVERIFY2(first >= 0 && continued >= 0 && !reverseRow, qPrintable(why));
    QVERIFY2(qAbs(first - toPoints(50 + 5600)) < 0.5, qPrintable(QString::number(first)));
    QVERIFY2(qAbs(continued - toPoints(4600)) < 0.5, qPrintable(QString::number(continued)));
    QVERIFY2(qAbs(wordLeft(path, 6, QStringLiteral("Direct"), &why) - toPoints(600)) < 0.5, qPrintable(why));
}

// Without a plant: a blank cover and the title pages that do not depend on the plant.
void TestPdfPages::nullPlant()
{
    const QString path = m_outDir + QStringLiteral("/none.pdf");
    ZDPdfReport report(path, QLatin1String(kFooterTitle));
    QVERIFY(report.print(nullptr));
    QCOMPARE(report.pageCount(), 7);
    requirePdf();
    const QStringList expected{"Plant general parameters", "Zones", "Groups", "Panels",
                               "Loops", "Detectors", "Modules"};
    QString why;
    QCOMPARE(pageWords(path, 1, &why), QStringList());
    for (int i = 0; i < expected.size(); ++i) {
        const QStringList words = pageWords(path, i + 2, &why);
        QVERIFY2(hasPhrase(words, expected[i]), qPrintable(words.join(' ')));
        QVERIFY2(!hasPhrase(words, QStringLiteral("Index")), qPrintable(words.join(' ')));
        QVERIFY2(!hasPhrase(words, QStringLiteral("Undefined")), qPrintable(words.join(' ')));
    }
}

void TestPdfPages::unwritableTarget()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("missing/report.pdf"));
    std::unique_ptr<Plant> plant = testutil::smallPlant();
    QVERIFY(plant);
    int calls = 0;
    ZDPdfReport report(path, QLatin1String(kFooterTitle));
    QVERIFY(!report.print(plant.get(), [&calls](int) { ++calls; }));
    QCOMPARE(calls, 0);
    QCOMPARE(report.pageCount(), 0);
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestPdfPages)
#include "tst_pdfpages.moc"
