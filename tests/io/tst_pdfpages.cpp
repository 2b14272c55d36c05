// The plant report: print order, page sizes and page texts of three sample plants, read back with
// poppler's pdfinfo and pdftotext; progress, a null plant and an unwritable target.
#include <QtTest>

#include <QProcess>
#include <QRegularExpression>

#include "configuration.h"
#include "csvfile.h"
#include "csvreader.h"
#include "englishtranslation.h"
#include "pdftext.h"
#include "plantbuilder.h"
#include "zdpdfreport.h"

namespace {

// Passed to the report as its footer title. The text checks expect it on the cover as well as on
// numbered pages.
const char kFooterTitle[] = "Tessivo Report-Org";

// The date as the pages print it. pageTexts_data compares it as one word, so the format has to
// match the report's own, zero padding included.
QString today()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

using testutil::hasPhrase;
using testutil::pageWords;
using testutil::runTool;

// Left edge in points of the first word with this text on a page, -1 when absent.
double wordLeft(const QString &path, int page, const QString &text, QString *why)
{
    // The path, page and text go to pdftotext with -f and -l set to the same page, so a match
    // can't come from another page. The trailing "-" sends the output to stdout, which ends up in
    // html.
    QByteArray html;
    const QString n = QString::number(page);
    if (!runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                                               path, QStringLiteral("-")},
                 &html, why))
        return -1;
    // With -bbox each word is an element of its own with its coordinates. The first capture is the
    // left edge and the second the word's text. The text is compared as it stands in the markup,
    // so callers should look for words without characters that HTML escapes.
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([-\\d.]+)\"[^>]*>([^<]*)</word>"));
    auto it = word.globalMatch(QString::fromUtf8(html));
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.captured(2) == text)
            return m.captured(1).toDouble();
    }
    // An absent word returns the same -1 as a failed tool run, but leaves why as it was. No word
    // printed inside the page has a negative edge, so callers test for >= 0.
    return -1;
}

// Device units of a page with the 10-point margin to points.
double toPoints(int units)
{
    // There are 1200 device units and 72 points to the inch. For example, 5650 units are 339
    // points, which gives 349 with the margin. The 72.0 keeps the division in floating point.
    return 10.0 + units * 72.0 / 1200.0;
}

// What is left of one print once the ZDPdfReport and the plant are gone. It holds only values, so
// the test functions can read it long after initTestCase has freed the plants.
struct Report {
    QString path;
    bool printed = false;
    int pageCount = 0;          // pages after the cover
    QVector<int> progress;      // what the callback saw
    QString info;               // pdfinfo of every page
};

} // namespace

// Qt Test runs the private slots in declaration order, with initTestCase first, and calls a slot
// ending in _data to fill the table for the slot of the same name. The three sample reports are
// printed once in initTestCase and shared through m_reports. Tests that need an altered plant
// print their own file. Helpers belong in the plain private section, or they would run as tests.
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
    void groupRows_data();
    void groupRows();
    void repeaterRowsShowTheCsvDescription();
    void cpuTableHeaderNamesTheModelsOfItsRows_data();
    void cpuTableHeaderNamesTheModelsOfItsRows();
    void generalParametersKeepTheirLastRows();
    void nullPlant();
    void unwritableTarget();

private:
    void requirePdf();
    Report write(const QString &name, Plant *plant);

    // A member, so that the translation object lasts as long as the test object. The expected page
    // texts are English.
    testutil::EnglishTranslation m_english;
    QString m_outDir;
    // Empty while pdfinfo works. The first failure is kept here, and write() then makes no further
    // pdfinfo calls.
    QString m_toolProblem;
    // Keyed by the sample names "small", "four" and "largest", which the data tables repeat. The
    // tests use operator[], which gives an empty Report for a misspelt name instead of an error.
    QMap<QString, Report> m_reports;
};

// Prints the plant to name.pdf in the output folder and collects what the tests compare. A
// repeated name would point two reports at the same file, so each caller picks its own.
Report TestPdfPages::write(const QString &name, Plant *plant)
{
    Report r;
    r.path = m_outDir + QLatin1Char('/') + name + QStringLiteral(".pdf");
    {
        // The inner block ends the report object's life before pdfinfo opens the file, so the page
        // count has to be copied out within it.
        ZDPdfReport report(r.path, QLatin1String(kFooterTitle));
        r.printed = report.print(plant, [&r](int pages) { r.progress << pages; });
        r.pageCount = report.pageCount();
    }
    QByteArray info;
    // The cover is not in pageCount, hence the + 1 for the last page. Given a page range, pdfinfo
    // prints one numbered size line per page, and pageSizes depends on those lines. If printing or
    // the tool fails, info stays empty.
    if (r.printed && m_toolProblem.isEmpty()
        && runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                               QString::number(r.pageCount + 1), r.path},
                   &info, &m_toolProblem))
        r.info = QString::fromUtf8(info);
    return r;
}

// Prints the three sample reports that most tests read. A failed check here ends the run, as Qt
// Test runs no test function after a failed initTestCase.
void TestPdfPages::initTestCase()
{
    // The translation and the default configuration have to be in place before the first plant is
    // built and printed, since the expected texts are those of English pages.
    QVERIFY(m_english.install());
    Configuration::instance()->loadDefaultConfig();

    // The reports and their first pages as PNG stay in the build folder, for a look by eye.
    m_outDir = QCoreApplication::applicationDirPath() + QStringLiteral("/pdfpages");
    // mkpath also succeeds when the folder is already there, so files from an earlier run don't
    // get in the way.
    QVERIFY(QDir().mkpath(m_outDir));

    std::unique_ptr<Plant> small = testutil::smallPlant();
    QVERIFY(small);
    m_reports.insert(QStringLiteral("small"), write(QStringLiteral("small"), small.get()));
    // The stored Report has no pointer into the plant, so each plant can be freed before the next
    // one is built.
    small.reset();
    std::unique_ptr<Plant> four = testutil::fourLoopsPlant();
    QVERIFY(four);
    m_reports.insert(QStringLiteral("four"), write(QStringLiteral("four"), four.get()));
    four.reset();
    // The largest plant's CPUs and loops, with devices on its first and last loop only: every
    // table still runs over pages, at a few pages each (a page costs Qt's PDF engine two fresh
    // 10 MB buffers, which the sanitizers make slow).
    std::unique_ptr<Plant> largest = testutil::largestPlant();
    QVERIFY(largest);
    const int loopsPerCpu = CPUDevice::kMaxLibs * ZDLib::loopsPerBoard();
    // The page numbers expected for the "largest" report rest on these two sizes: 64 CPUs with 8
    // loops each make the 512 loop rows. If a limit changes, the run stops here rather than in
    // many page checks.
    QCOMPARE(largest->cpuSystem.count(), 64);
    QCOMPARE(loopsPerCpu, 8);
    // CPU and loop numbers count from 1, while cpu() takes an index from 0. All loops but 1.1 and
    // 64.8 are replaced by new ones, 510 in all, which the loops page then lists with 0 detectors
    // and 0 modules.
    for (int c = 1; c <= 64; ++c)
        for (int l = 1; l <= loopsPerCpu; ++l)
            if (!(c == 1 && l == 1) && !(c == 64 && l == loopsPerCpu))
                largest->cpuSystem.cpu(c - 1)->setLoop(ZDLoop(c, l, false, ZD_LOOP_ADV));
    m_reports.insert(QStringLiteral("largest"), write(QStringLiteral("largest"), largest.get()));
    // qAsConst keeps the range loop from detaching the map.
    for (const Report &r : qAsConst(m_reports))
        QVERIFY2(r.printed, qPrintable(r.path));

    // Returning without a failure still lets the checks that don't read a PDF back run, such as
    // those on progress and on the unwritable target.
    if (!m_toolProblem.isEmpty())
        return;
    // Draws at most the first 12 pages of each report, at a low resolution, with the sample name
    // as file prefix. The images are only for viewing, so an error goes to the local why and is
    // logged; m_toolProblem stays untouched.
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
    // The sample names are keys of m_reports. The page numbers here include the cover, unlike
    // Report::pageCount.
    QTest::addColumn<QString>("sample");
    QTest::addColumn<int>("pages");
    // small: cover, parameters (2 pages), areas, groups, repeaters, CPUs, viewers, annunciators,
    // loops, detectors, modules.
    QTest::newRow("small") << "small" << 12;
    // four: the parameters on one page, their last row kept with the rest; no repeaters page, and
    // no annunciators page as no enabled CPU has one.
    QTest::newRow("four") << "four" << 9;
    // largest: cover, parameters, areas, groups, CPUs (2), 512 loops (9 pages); 2 x 159 = 318
    // detector rows and as many module rows: a landscape table takes 39 rows below its title and
    // 42 on each later page, 1 + ceil(279 / 42) = 8 pages.
    QTest::newRow("largest") << "largest" << 1 + 1 + 1 + 1 + 2 + 9 + 8 + 8;
}

void TestPdfPages::pageCount()
{
    QFETCH(QString, sample);
    QFETCH(int, pages);
    const Report &r = m_reports[sample];
    // Compares the report's own count and so needs no tool. It stands before requirePdf for that
    // reason.
    QCOMPARE(r.pageCount + 1, pages);
    requirePdf();
    // The line breaks on both sides make the number match as a whole, so 12 is not found in 120.
    // The failure message shows only the start of the output, because the largest report adds a
    // size line for each of its 31 pages.
    QVERIFY2(r.info.contains(QRegularExpression(QStringLiteral("\\nPages:\\s+%1\\n").arg(pages))), qPrintable(r.info.left(400)));
}

void TestPdfPages::pageSizes_data()
{
    QTest::addColumn<QString>("sample");
    // The PDF page of the first detector table, with the cover as page 1. For "largest" that is 1
    // + 1 + 1 + 1 + 2 + 9 = 15 portrait pages, so 16.
    QTest::addColumn<int>("firstLandscape");
    QTest::newRow("small") << "small" << 11;
    QTest::newRow("four") << "four" << 8;
    QTest::newRow("largest") << "largest" << 16;
}

// Portrait pages up to the loops, landscape from the detectors on.
void TestPdfPages::pageSizes()
{
    requirePdf();
    QFETCH(QString, sample);
    QFETCH(int, firstLandscape);
    const Report &r = m_reports[sample];
    // Finds lines such as "Page 1 size: 595 x 842 pts (A4)". The closing line break is left out of
    // the match because the next match has to begin with it.
    static const QRegularExpression line(QStringLiteral("\\nPage\\s+(\\d+) size:\\s+([^\\n]*)"));
    int portrait = 0;
    int landscape = 0;
    auto it = line.globalMatch(r.info);
    while (it.hasNext()) {
        const auto m = it.next();
        const bool isLandscape = m.captured(2).trimmed() == QLatin1String("842 x 595 pts (A4)");
        // A page must be exactly A4 in one of the two directions; any other size fails here with
        // its line in the message.
        QVERIFY2(isLandscape || m.captured(2).trimmed() == QLatin1String("595 x 842 pts (A4)"),
                 qPrintable(m.captured(0)));
        // Checks both directions at once: in "small", page 10 has to be portrait and page 11
        // landscape. A stray landscape page among the portrait ones fails just like the reverse.
        QCOMPARE(isLandscape, m.captured(1).toInt() >= firstLandscape);
        (isLandscape ? landscape : portrait) += 1;
    }
    // Without this, output with no size lines would skip the loop and leave the orientation
    // untested.
    QCOMPARE(portrait + landscape, r.pageCount + 1);
    QCOMPARE(portrait, firstLandscape - 1);
}

void TestPdfPages::pageTexts_data()
{
    QTest::addColumn<QString>("sample");
    // The page in the PDF, with the cover as 1. The printed number is one lower, so page 2 carries
    // "Page 1".
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("present");
    // Most of these texts belong to a neighbouring page or to a row that has to be left out, so
    // they pin the page breaks and the filtering of rows.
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
    // The parameters break before "Sounder synchronisation". The section title is not printed
    // again on the continuation page, so it is listed as absent.
    QTest::newRow("small parameters continued")
        << "small" << 3
        << QStringList{"Page 2", "Sounder synchronisation Disabled", "Controlled alarm relay No",
                       "Function relay User 2 Alarm"}
        << QStringList{"Plant general parameters", "Description"};
    // The last phrase starts with "Modules", the final header word, which shows that the row of
    // zone 1 comes straight after the header.
    QTest::newRow("small areas") << "small" << 4
                                 << QStringList{"Page 3", "Zones",
                                                "Index Description Day/Night Pre-alarm Correlation Detectors Modules",
                                                "Modules 1 Hall Enabled Disabled 3 0 0 5 Disabled Disabled 1 2 0"}
                                 << QStringList{"3 Disabled"};
    // The last phrase runs from the header word "CBE" through group 1 directly to group 15. It
    // fails if one of the groups between them takes a row.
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
                                                         "Loops count VT-LCD7 Filterable VT- LCD7"}
                                << QStringList{"SIB Address"};
    QTest::newRow("small viewers") << "small" << 8 << QStringList{"Page 7", "VT-LCD7", "1.1 Lobby Viewer"}
                                   << QStringList{};
    // The empty filter at position 1 takes no row but is counted.
    QTest::newRow("small annunciators")
        << "small" << 9
        << QStringList{"Page 8", "Filterable VT-LCD7 Address Description Filter type Filter target 1.2 Guard Desk "
                                 "Hall 0 Zone Alarms 1 Office Smoke 2 Detector Alarms"}
        << QStringList{};
    // The last two numbers of a loop row are its detectors and its modules. Loop 1.1 has the
    // detector 1.1.3 and loop 1.2 the module 1.2.7, hence "1 0" and "0 1".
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
    QTest::newRow("four parameters") << "four" << 2
                                     << QStringList{"Page 1", "Function relay User 2 None"} << QStringList{"Zones"};
    // The row of CPU 3 gives its loops, viewers and annunciators: 2, 1 and 0. The loops page
    // accordingly lists 3.1 and 3.2, and the viewers page 3.3.
    QTest::newRow("four CPUs") << "four" << 5
                               << QStringList{"Description Panel One", "Loops count 4", "3 Panel Three 2 1 0"}
                               << QStringList{"Disabled Panel"};
    QTest::newRow("four viewers") << "four" << 6 << QStringList{"3.3 Third Viewer"}
                                  << QStringList{"Hidden Viewer"};
    // Apollo points are counted too.
    QTest::newRow("four loops") << "four" << 7
                                << QStringList{"1.1 Closed ADVANCED 2 4", "1.2 Open ZEFA 1 4",
                                               "1.3 Closed Apollo 2 2", "1.4 Open ADVANCED 0 0", "3.1", "3.2"}
                                << QStringList{"2.1"};
    QTest::newRow("four detectors") << "four" << 8
                                    << QStringList{"1.1.5 Adv Smoke D020 (PHOT) - PHOT Enabled Disabled 3 1 2 4 OR(Z1) 12",
                                                   "1.1.6", "1.2.1 Zefa Smoke", "1.3.4 Apollo Smoke", "1.3.8"}
                                    << QStringList{"Bell East"};
    QTest::newRow("four modules") << "four" << 9
                                  << QStringList{"1.1.2", ".1 Bell East", ".2 Bell West", "1.1.9 Aspirator",
                                                 "1.1.5 1.1.6 AND", "1.1.10 Single Link", "1.2.20 Door A", "1.2.21",
                                                 "1.2.23 Door D", "1.3.30 Apollo Bell", "1.3.31"}
                                  << QStringList{"OR"};

    // The largest plant: first and last pages of the long tables; the rows of loop 1.1 end on
    // the fourth detector page, whose rows go on with loop 64.8.
    QTest::newRow("largest CPUs") << "largest" << 5
                                  << QStringList{"Description CPU 1", "Loops count 8", "2 CPU 2 8 0 0",
                                                 "42 CPU 42 8 0 0"}
                                  << QStringList{"43 CPU 43"};
    // The first CPU page ends with row 42, so this one holds rows 43 to 64. The column header is
    // repeated, but the block about CPU 1 above the table is not.
    QTest::newRow("largest CPUs continued") << "largest" << 6
                                            << QStringList{"Address Description", "43 CPU 43 8 0 0", "64 CPU 64 8 0 0"}
                                            << QStringList{"42 CPU 42", "Description CPU 1"};
    QTest::newRow("largest loops") << "largest" << 7
                                   << QStringList{"Loops", "1.1 Closed ADVANCED 159 159", "1.2 Closed ADVANCED 0 0", "1.8"}
                                   << QStringList{};
    QTest::newRow("largest loops end") << "largest" << 15 << QStringList{"64.8 Closed ADVANCED 159 159"}
                                       << QStringList{"Detectors 1.1.1"};
    QTest::newRow("largest detectors") << "largest" << 16
                                       << QStringList{"Detectors", "1.1.1 D020 (PHOT) - PHOT", "1.1.39", "Page 15"}
                                       << QStringList{"1.1.40"};
    // The first page ends at 1.1.39 and a continuation page holds 42 rows, so this one runs from
    // 1.1.40 to 1.1.81. The title is gone, while the column header is there again.
    QTest::newRow("largest detectors 2") << "largest" << 17 << QStringList{"Index", "1.1.40", "1.1.81"}
                                         << QStringList{"Detectors", "1.1.39", "1.1.82"};
    // After rows 82 to 123 on page 18, this page has 124 to 159, which are 36 rows, and 6 more
    // from loop 64.8. The emptied loops between the two add no rows, so neither 1.2.1 nor 64.7.1
    // may appear.
    QTest::newRow("largest detectors loop turn") << "largest" << 19
                                                 << QStringList{"1.1.124", "1.1.159 D020 (PHOT) - PHOT", "64.8.1",
                                                                "64.8.6", "Page 18"}
                                                 << QStringList{"1.1.123", "1.2.1", "64.7.1", "64.8.7"};
    // Loop 64.8 starts with 6 rows on page 19, and three full pages of 42 take it to 132. The last
    // 27 rows, 133 to 159, are left for this page.
    QTest::newRow("largest detectors end") << "largest" << 23 << QStringList{"64.8.133", "64.8.159", "Page 22"}
                                           << QStringList{"Modules", "64.8.132"};
    QTest::newRow("largest modules") << "largest" << 24 << QStringList{"Modules", "1.1.1 CON", "1.1.39"}
                                     << QStringList{"1.1.40"};
    QTest::newRow("largest modules end") << "largest" << 31 << QStringList{"64.8.133", "64.8.159", title, date}
                                         << QStringList{"64.8.132"};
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
    // An empty word list has to fail first, because every absent text would count as missing on a
    // page that could not be read.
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
    // With equal sizes and the values 1, 2, 3 and so on, no page can be reported twice or left
    // out.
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
    // A formula in each of 80 groups gives each of them a row, which is more than one page holds.
    // Group n gets OR(Zn), so a single word identifies its row.
    for (int i = 0; i < 80; ++i)
        plant.groups.group(i)->setCBE(QStringLiteral("OR(Z%1)").arg(i + 1));
    const QString path = m_outDir + QStringLiteral("/groups.pdf");
    ZDPdfReport report(path, QLatin1String(kFooterTitle));
    QVERIFY(report.print(&plant));
    requirePdf();
    QString why;
    // Page 4 holds the groups (the parameters take one page), page 5 their continuation.
    QVERIFY2(hasPhrase(pageWords(path, 4, &why), QStringLiteral("Groups")), qPrintable(why));
    // wordLeft compares whole words, so OR(Z10) can't be taken for OR(Z1).
    const double first = wordLeft(path, 4, QStringLiteral("OR(Z1)"), &why);
    // No reverse group row on page 4 ("Reverse" alone is in the direct-count label).
    const bool reverseRow = hasPhrase(pageWords(path, 4, &why), QStringLiteral("Reverse Disabled"));
    const double continued = wordLeft(path, 5, QStringLiteral("OR(Z80)"), &why);
    QVERIFY2(first >= 0 && continued >= 0 && !reverseRow, qPrintable(why));
    // Column starts at 5650 and 4600 units are expected at 349 and 286 points. Half a point of
    // tolerance allows for rounding, yet is far below the 63 points between the two layouts.
    QVERIFY2(qAbs(first - toPoints(50 + 5600)) < 0.5, qPrintable(QString::number(first)));
    QVERIFY2(qAbs(continued - toPoints(4600)) < 0.5, qPrintable(QString::number(continued)));
    QVERIFY2(qAbs(wordLeft(path, 5, QStringLiteral("Direct"), &why) - toPoints(600)) < 0.5, qPrintable(why));
}

void TestPdfPages::groupRows_data()
{
    // Names the change groupRows makes to group 2. A word it doesn't know, such as "none", leaves
    // the group alone. An empty present or absent text means there is nothing to check on that
    // side.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("present");
    QTest::addColumn<QString>("absent");
    // The small plant's groups 2 to 10 are direct with double consent off and no formula.
    QTest::newRow("direct group with a formula, double consent off")
        << "formula" << "2 Direct Disabled OR(Z2)" << "";
    QTest::newRow("direct group with double consent on") << "double consent" << "2 Direct Enabled" << "";
    // Neither a formula nor double consent: the group takes no row, also with a description.
    QTest::newRow("direct group with only a description") << "description" << "" << "2 Direct";
    QTest::newRow("direct group left as it is") << "none" << "" << "2 Direct";
}

// A group is listed when it has a formula or double consent, whatever its type.
void TestPdfPages::groupRows()
{
    QFETCH(QString, edit);
    QFETCH(QString, present);
    QFETCH(QString, absent);
    std::unique_ptr<Plant> plant = testutil::smallPlant();
    QVERIFY(plant);
    // The index counts from 0, so this is the group printed as number 2.
    ZDGroup &g = *plant->groups.group(1);
    // Makes sure the group starts without anything that would list it, so that a row can only come
    // from the edit below.
    QVERIFY(g.isDirect() && !g.doubleConsent() && g.cbe().isEmpty());
    if (edit == QLatin1String("formula"))
        g.setCBE(QStringLiteral("OR(Z2)"));
    else if (edit == QLatin1String("double consent"))
        g.setDoubleConsent(true);
    else if (edit == QLatin1String("description"))
        g.setDescription(QStringLiteral("Stairs"));
    // replace() changes edit itself, turning "double consent" into "double-consent" for the file
    // name. It must therefore come after the comparisons above.
    const Report r = write(QStringLiteral("groups-") + edit.replace(' ', '-'), plant.get());
    QVERIFY(r.printed);
    requirePdf();
    QString why;
    const QStringList words = pageWords(r.path, 5, &why);
    QVERIFY2(hasPhrase(words, QStringLiteral("Groups")), qPrintable(why + words.join(' ')));
    // Group 1 is in the table in every case. Finding its row proves that the table was read, which
    // gives the check for an absent group 2 its meaning.
    QVERIFY2(hasPhrase(words, QStringLiteral("1 Direct Disabled OR(Z1)")), qPrintable(words.join(' ')));
    if (!present.isEmpty())
        QVERIFY2(hasPhrase(words, present), qPrintable(present + QStringLiteral(" | ") + words.join(' ')));
    if (!absent.isEmpty())
        QVERIFY2(!hasPhrase(words, absent), qPrintable(absent + QStringLiteral(" | ") + words.join(' ')));
}

// Each repeater row names the repeater as the CSV export does: its number and description.
void TestPdfPages::repeaterRowsShowTheCsvDescription()
{
    std::unique_ptr<Plant> plant = testutil::smallPlant();
    QVERIFY(plant);
    plant->repeaters.repeater(0)->description = QStringLiteral("Stair Booster");
    plant->repeaters.repeater(1)->description = QStringLiteral("Roof Booster");
    const QString csvPath = m_outDir + QStringLiteral("/repeaters.csv");
    QVERIFY(plant->repeaters.exportCSV(csvPath, CsvFrame()));
    QFile csvFile(csvPath);
    QVERIFY(csvFile.open(QIODevice::ReadOnly));
    QStringList csvNames;
    // Keeps the data rows: three fields with a positive number first. A heading is dropped,
    // because toInt() gives 0 for text that is not a number.
    for (const QStringList &row : testutil::readCsv(QString::fromUtf8(csvFile.readAll())))
        if (row.size() == 3 && row[0].toInt() > 0)
            csvNames << row[0] + QLatin1Char(' ') + row[1];
    QStringList expected{"1 Stair Booster", "2 Roof Booster"};
    // Repeaters 3 to 8 have no description, so number and blank are followed by nothing. The
    // trailing space in the expected text is intended.
    for (int i = 3; i <= 8; ++i)
        expected << QStringLiteral("%1 ").arg(i);
    QCOMPARE(csvNames, expected);

    const Report r = write(QStringLiteral("repeaters"), plant.get());
    QVERIFY(r.printed);
    requirePdf();
    QString why;
    const QStringList words = pageWords(r.path, 6, &why);
    // In print, " - " joins number and description. Repeater 3 has no description and shows its
    // number alone, without the dash.
    QVERIFY2(hasPhrase(words, QStringLiteral("Can Bus Repeater 1 - Stair Booster Disabled 2 - Roof Booster Enabled "
                                             "3 Disabled")),
             qPrintable(why + words.join(' ')));
}

void TestPdfPages::cpuTableHeaderNamesTheModelsOfItsRows_data()
{
    QTest::addColumn<int>("brand");
    QTest::addColumn<QString>("viewer");
    QTest::addColumn<QString>("annunciator");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("header");
    // The header's narrow last column wraps "Filterable VT-LCD7" at its hyphen.
    QTest::newRow("brand 2") << 2 << "VT-LCD7" << "Filterable VT-LCD7" << "KR-LCD" << "VT-LCD7 Filterable VT- LCD7";
    QTest::newRow("brand 0") << 0 << "KR-LCD" << "Filterable KR-LCD" << "VT-LCD7" << "KR-LCD Filterable KR-LCD";
}

// The CPU page's rows about CPU 1 and the table header below them name the same panel models.
void TestPdfPages::cpuTableHeaderNamesTheModelsOfItsRows()
{
    QFETCH(int, brand);
    QFETCH(QString, viewer);
    QFETCH(QString, annunciator);
    QFETCH(QString, other);
    QFETCH(QString, header);
    Configuration *config = Configuration::instance();
    // The configuration is shared by all tests, so the brand is noted here and put back as soon as
    // the report is written. The checks after that can return early without leaving the changed
    // brand behind.
    const int before = config->central_brand();
    config->set_central_brand(brand);
    std::unique_ptr<Plant> plant = testutil::smallPlant();
    QVERIFY(plant);
    const Report r = write(QStringLiteral("cpus-brand%1").arg(brand), plant.get());
    config->set_central_brand(before);
    QVERIFY(r.printed);
    requirePdf();
    QString why;
    const QStringList words = pageWords(r.path, 7, &why);
    // Runs from the rows about CPU 1 into the table header in one phrase, so both have to name the
    // same models. The arg() call with three texts fills all the places in one pass.
    const QString phrase = QStringLiteral("Loops count 2 %1 1 %2 1 SIB Absent Address Description Loops count %3")
                               .arg(viewer, annunciator, header);
    QVERIFY2(hasPhrase(words, phrase), qPrintable(phrase + QStringLiteral(" | ") + why + words.join(' ')));
    QVERIFY2(!hasPhrase(words, other), qPrintable(words.join(' ')));
}

// A networked plant of eight CPUs fills the general parameters page to its last relay row: that
// row stays on the page, and the zones begin the next one.
void TestPdfPages::generalParametersKeepTheirLastRows()
{
    std::unique_ptr<Plant> plant = testutil::samplePlant(true, QStringLiteral("Eight Panels"));
    QVERIFY(plant);
    // All eight CPUs are enabled and named; their number is what fills the parameters page to its
    // end.
    for (int c = 1; c <= 8; ++c) {
        CPUDevice &cpu = *plant->cpuSystem.cpu(c - 1);
        cpu.setEnabled(true);
        cpu.setDescription(QStringLiteral("CPU %1").arg(c));
    }
    const Report r = write(QStringLiteral("eight"), plant.get());
    QVERIFY(r.printed);
    requirePdf();
    QString why;
    const QStringList first = pageWords(r.path, 2, &why);
    QVERIFY2(hasPhrase(first, QStringLiteral("Function relay User 1 None Function relay User 2 None")),
             qPrintable(first.join(' ')));
    const QStringList next = pageWords(r.path, 3, &why);
    // The printed number is directly followed by the zones title, so no parameter row has slipped
    // onto this page. In the small plant the parameters take two pages and the zones come on "Page
    // 3".
    QVERIFY2(hasPhrase(next, QStringLiteral("Page 2 Zones")), qPrintable(next.join(' ')));
}

// Without a plant: a blank cover and the title pages that do not depend on the plant.
void TestPdfPages::nullPlant()
{
    const QString path = m_outDir + QStringLiteral("/none.pdf");
    ZDPdfReport report(path, QLatin1String(kFooterTitle));
    QVERIFY(report.print(nullptr));
    // Seven title pages follow the cover, which is not counted. The repeaters, viewers and
    // annunciators have no page here.
    QCOMPARE(report.pageCount(), 7);
    requirePdf();
    const QStringList expected{"Plant general parameters", "Zones", "Groups", "Panels",
                               "Loops", "Detectors", "Modules"};
    QString why;
    QCOMPARE(pageWords(path, 1, &why), QStringList());
    for (int i = 0; i < expected.size(); ++i) {
        // Index 0 is the first page after the cover, which is page 2 of the PDF.
        const QStringList words = pageWords(path, i + 2, &why);
        QVERIFY2(hasPhrase(words, expected[i]), qPrintable(words.join(' ')));
        // Only the titles may appear: no column header, and no "Undefined", which the groups page
        // of a real plant prints for a sensitivity group that is not set.
        QVERIFY2(!hasPhrase(words, QStringLiteral("Index")), qPrintable(words.join(' ')));
        QVERIFY2(!hasPhrase(words, QStringLiteral("Undefined")), qPrintable(words.join(' ')));
    }
}

void TestPdfPages::unwritableTarget()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder "missing" is not created, so the file can't be opened even though the temporary
    // folder itself is writable.
    const QString path = dir.filePath(QStringLiteral("missing/report.pdf"));
    std::unique_ptr<Plant> plant = testutil::smallPlant();
    QVERIFY(plant);
    int calls = 0;
    ZDPdfReport report(path, QLatin1String(kFooterTitle));
    // A real plant is passed, so the target is what makes print() return false. It has to fail
    // before the first page: no progress call, a page count of 0 and no file left behind.
    QVERIFY(!report.print(plant.get(), [&calls](int) { ++calls; }));
    QCOMPARE(calls, 0);
    QCOMPARE(report.pageCount(), 0);
    QVERIFY(!QFile::exists(path));
}

// Creates the Qt application object before the tests run. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPdfPages)
#include "tst_pdfpages.moc"
