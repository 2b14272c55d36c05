// The PDF report writer: page geometry, label rows, titles, footer, page breaks and the table
// frame, checked on the writer's state and on the PDF with poppler's pdfinfo and pdftotext.
#include <QtTest>

#include <QFontInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include "englishtranslation.h"
#include "zdpdfreport.h"

namespace {

const char kFooterTitle[] = "Tessivo Report-Org";

// A4 at 1200 dpi inside margins of 10 pt: 575 x 822 pt of paint rectangle.
constexpr int kPortraitW = 9583;
constexpr int kPortraitH = 13699;
constexpr int kLandscapeW = 13699;
constexpr int kLandscapeH = 9583;

// Device units to PDF points on a page with the 10 pt margin.
double toPoints(double units)
{
    return 10.0 + units * 72.0 / 1200.0;
}

QString today()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

struct Word {
    QString text;
    QRectF box; // points, y downwards
};
using Page = QVector<Word>;

// Output of a poppler tool, or a skip when the tool is not installed.
bool runTool(const QString &tool, const QStringList &args, QByteArray *out, QString *why)
{
    const QString exe = QStandardPaths::findExecutable(tool);
    if (exe.isEmpty()) {
        *why = tool + QStringLiteral(" is not installed (poppler-utils)");
        return false;
    }
    QProcess p;
    p.start(exe, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        *why = tool + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
        return false;
    }
    *out = p.readAllStandardOutput();
    return true;
}

// The words of every page from "pdftotext -bbox".
QVector<Page> parseBbox(const QByteArray &html)
{
    QVector<Page> pages;
    static const QRegularExpression tag(QStringLiteral(
        "<page |<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">([^<]*)</word>"));
    auto it = tag.globalMatch(QString::fromUtf8(html));
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.captured(0) == QLatin1String("<page ")) {
            pages.append(Page());
            continue;
        }
        QRectF box;
        box.setCoords(m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                      m.captured(4).toDouble());
        // Ligatures ("fi") read as their letters.
        pages.last().append({m.captured(5).normalized(QString::NormalizationForm_KC), box});
    }
    return pages;
}

// Position of the first word of a phrase (words in a row on the page), -1 when absent.
int findPhrase(const Page &page, const QString &phrase)
{
    const QStringList words = phrase.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i + words.size() <= page.size(); ++i) {
        int k = 0;
        while (k < words.size() && page[i + k].text == words[k])
            ++k;
        if (k == words.size())
            return i;
    }
    return -1;
}

// The report family resolves through the toolkit's substitution; the metrics worked out below
// are those of DejaVu Sans, which the scripts install and fontconfig picks for it.
bool scriptFonts(QString *why)
{
    const QString family = QFontInfo(QFont(QStringLiteral("OrlimarSansWebMedium"), 10)).family();
    *why = QStringLiteral("report font resolves to ") + family + QStringLiteral(", not DejaVu Sans");
    return family == QLatin1String("DejaVu Sans");
}

// Label row advance with the 10-point text font: 10 pt at 1200 dpi is 166.67 px, 167 px for the
// font engine; DejaVu Sans ascent 1901/2048 em -> 156 px, descent 483/2048 em -> 40 px: a label
// 196 px high, a row of trunc(196 * 1.8) = 352.
constexpr int kRowAdvance = 352;
// Title with the 18-point font: 300 px; ascent 279 + descent 71 = 350 px; 2 * 349 + 2 = 700.
constexpr int kTitleAdvance = 700;

QVector<ZDPdfReport::Table::Column> zoneColumns()
{
    return {{0, QStringLiteral("Index"), ZDPdfReport::TextCentredWrapped},
            {600, QStringLiteral("Name"), ZDPdfReport::TextCentredWrapped},
            {3400, QStringLiteral("Count"), ZDPdfReport::TextCentredWrapped}};
}

// The sample report (PDF page: footer):
//  1 cover: date only;  2 "Page 1": label rows;  3-4 "Page 2-3": a table of 70 rows with its
//  header repeated, the second column's header no longer centred;  5 "Page 4": landscape;  6-13 "Page 5-12": 260 label rows with page breaks.
bool writeSample(const QString &path)
{
    ZDPdfReport r(path, QLatin1String(kFooterTitle));
    r.printFooter(0);

    QRect c = r.newPage();
    r.beginContent();
    r.printText(c, QStringLiteral("General parameters"));
    QString description = QStringLiteral("Plant A");
    r.printLabelValue(c, QStringLiteral("Description"), description);
    QString installer;
    r.printLabelValue(c, QStringLiteral("Installer"), installer);
    r.printLabelNumber(c, QStringLiteral("Siren delay"), 42);
    r.printLabelFlag(c, QStringLiteral("Printer"), true, false);
    r.printLabelFlag(c, QStringLiteral("Serial check"), false, true);
    r.endContent();

    c = r.newPage();
    r.beginContent();
    QImage picture(479, 100, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    r.printSectionHeader(picture, c, QStringLiteral("Zones"));
    c.setLeft(c.left() + 50);
    ZDPdfReport::Table zones(r, c, zoneColumns());
    zones.setContinuation([](ZDPdfReport::Table &table, const QRect &) {
        table.setHeaderFlags(1, ZDPdfReport::TextJustifiedWrapped);
    });
    for (int i = 1; i <= 70; ++i) {
        zones.rowLines();
        const int x = zones.bounds().first();
        zones.cell(x, x + 599, ZDPdfReport::TextLeft, QString::number(i));
        zones.cell(x + 600, x + 3399, ZDPdfReport::TextLeft, QStringLiteral("Zone %1").arg(i));
        zones.cell(x + 3400, zones.right() - 1, ZDPdfReport::TextCentred, QString::number(i % 7));
        zones.endRow();
    }
    r.endContent();

    const QPageLayout portrait = r.beginLandscape();
    c = r.newPage();
    r.beginContent();
    r.printText(c, QStringLiteral("Detectors"));
    ZDPdfReport::Table detectors(r, c, zoneColumns());
    detectors.rowLines();
    detectors.cell(detectors.left(), detectors.left() + 599, ZDPdfReport::TextLeft, QStringLiteral("1.1.1"));
    detectors.cell(detectors.left() + 620, detectors.left() + 3399, ZDPdfReport::TextJustifiedWrapped,
                   QStringLiteral("Smoke detector"));
    detectors.endRow();
    r.endContent();
    r.endLandscape(portrait);

    c = r.newPage();
    r.beginContent();
    r.printText(c, QStringLiteral("Repeaters"));
    for (int i = 1; i <= 260; ++i)
        r.pageBreakAfterRow(c, r.printLabelNumber(c, QStringLiteral("Repeater %1").arg(i), i));
    r.endContent();
    return r.finish();
}

} // namespace

class TestPdfReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pageSizes_data();
    void pageSizes();
    void pageTexts_data();
    void pageTexts();
    void footerGeometry_data();
    void footerGeometry();
    void footerPageNumberPadding();
    void titleCentred();
    void tableHeaderInPdf();
    void labelRowsInPdf();

    void labelRow_data();
    void labelRow();
    void labelFlag_data();
    void labelFlag();
    void titles();
    void sectionPictureKeepsItsSize();
    void pageBreakAfterRow_data();
    void pageBreakAfterRow();
    void tableRows_data();
    void tableRows();
    void tableContinuation_data();
    void tableContinuation();
    void tableOnFullPage();

    void unwritableTarget_data();
    void unwritableTarget();
    void unfinishedReportLeavesNoFile();
    void cancelStopsAtTheNextPage_data();
    void cancelStopsAtTheNextPage();

private:
    // Skips the PDF checks when a poppler tool is missing.
    void requirePdf();

    testutil::EnglishTranslation m_english;
    QTemporaryDir m_dir;
    QString m_samplePath;
    QString m_toolProblem;
    QByteArray m_info;
    QVector<Page> m_pages;
};

void TestPdfReport::initTestCase()
{
    QVERIFY(m_english.install());
    QVERIFY(m_dir.isValid());

    // The sample and its first pages as PNG stay in the build folder, for a look by eye.
    const QString outDir = QCoreApplication::applicationDirPath() + QStringLiteral("/pdfreport_pages");
    QVERIFY(QDir().mkpath(outDir));
    m_samplePath = outDir + QStringLiteral("/sample.pdf");
    QVERIFY(writeSample(m_samplePath));

    QByteArray bbox;
    if (!runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                             QStringLiteral("99"), m_samplePath},
                 &m_info, &m_toolProblem)
        || !runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), m_samplePath, QStringLiteral("-")}, &bbox,
                    &m_toolProblem))
        return;
    m_pages = parseBbox(bbox);

    QByteArray ignored;
    QString why;
    if (!runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                              QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("6"), m_samplePath, outDir + QStringLiteral("/page")},
                 &ignored, &why))
        qWarning().noquote() << why;
}

void TestPdfReport::requirePdf()
{
    if (!m_toolProblem.isEmpty())
        QSKIP(qPrintable(m_toolProblem));
}

void TestPdfReport::pageSizes_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("size");
    const QString portrait = QStringLiteral("595 x 842 pts (A4)");
    const QString landscape = QStringLiteral("842 x 595 pts (A4)");
    for (int page = 1; page <= 13; ++page)
        QTest::addRow("page %d", page) << page << (page == 5 ? landscape : portrait);
}

void TestPdfReport::pageSizes()
{
    requirePdf();
    QFETCH(int, page);
    QFETCH(QString, size);
    const QString info = QString::fromUtf8(m_info);
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("\\nPages:\\s+13\\n"))), qPrintable(info));
    const QRegularExpression line(QStringLiteral("\\nPage\\s+%1 size:\\s+(.*)\\n").arg(page));
    QCOMPARE(line.match(info).captured(1).trimmed(), size);
}

void TestPdfReport::pageTexts_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    const QString title = QLatin1String(kFooterTitle);
    const QString date = today();
    QTest::newRow("cover: date, no number") << 1 << QStringList{title, date} << QStringList{"Page"};
    QTest::newRow("label rows") << 2
                                << QStringList{"General parameters", "Description", "Plant A", "Installer",
                                               "Undefined", "Siren delay", "42", "Printer", "Present",
                                               "Serial check", "Disabled", title, date, "Page 1"}
                                << QStringList{"STR_UNDEFINED", "Page 2"};
    QTest::newRow("table") << 3 << QStringList{"Zones", "Index", "Name", "Count", "Zone 1", "Zone 60", "Page 2"}
                           << QStringList{"Zone 61"};
    QTest::newRow("table continued") << 4 << QStringList{"Index", "Name", "Count", "Zone 61", "Zone 70", "Page 3"}
                                     << QStringList{"Zones", "Zone 60"};
    QTest::newRow("landscape") << 5 << QStringList{"Detectors", "Index", "1.1.1", "Smoke detector", date, "Page 4"}
                               << QStringList{};
    QTest::newRow("rows 1-35") << 6 << QStringList{"Repeaters", "Repeater 1", "Repeater 35", "Page 5"}
                               << QStringList{"Repeater 36"};
    QTest::newRow("rows 36-72") << 7 << QStringList{"Repeater 36", "Repeater 72", "Page 6"}
                                << QStringList{"Repeaters", "Repeater 35", "Repeater 73"};
    QTest::newRow("rows 73-109") << 8 << QStringList{"Repeater 73", "Repeater 109", "Page 7"}
                                 << QStringList{"Repeater 110"};
    QTest::newRow("rows 258-260") << 13 << QStringList{"Repeater 258", "Repeater 260", title, date, "Page 12"}
                                  << QStringList{"Repeater 257"};
}

void TestPdfReport::pageTexts()
{
    requirePdf();
    QFETCH(int, page);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QCOMPARE(m_pages.size(), 13);
    const Page &words = m_pages.at(page - 1);
    for (const QString &text : present)
        QVERIFY2(findPhrase(words, text) >= 0, qPrintable(text));
    for (const QString &text : absent)
        QVERIFY2(findPhrase(words, text) < 0, qPrintable(text));
}

void TestPdfReport::footerGeometry_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("number");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("right");
    // Footer band from H-400; the date and page number end at the right half's edge W/2 + W/2 - 1.
    QTest::newRow("portrait") << 2 << "1" << toPoints(kPortraitH - 400) << toPoints(kPortraitW / 2 * 2);
    QTest::newRow("landscape") << 5 << "4" << toPoints(kLandscapeH - 400) << toPoints(kLandscapeW / 2 * 2);
    QTest::newRow("two digits") << 12 << "11" << toPoints(kPortraitH - 400) << toPoints(kPortraitW / 2 * 2);
}

void TestPdfReport::footerGeometry()
{
    requirePdf();
    QFETCH(int, page);
    QFETCH(QString, number);
    QFETCH(double, top);
    QFETCH(double, right);
    const Page &words = m_pages.at(page - 1);
    const int title = findPhrase(words, QLatin1String(kFooterTitle));
    const int date = findPhrase(words, today());
    const int pageWord = findPhrase(words, QStringLiteral("Page ") + number);
    QVERIFY(title >= 0 && date >= 0 && pageWord >= 0);
    QVERIFY2(qAbs(words[title].box.left() - 10.0) < 0.5, qPrintable(QString::number(words[title].box.left())));
    QVERIFY2(qAbs(words[title].box.top() - top) < 0.5, qPrintable(QString::number(words[title].box.top())));
    QVERIFY2(qAbs(words[date].box.top() - top) < 0.5, qPrintable(QString::number(words[date].box.top())));
    QVERIFY2(qAbs(words[date].box.right() - right) < 0.5, qPrintable(QString::number(words[date].box.right())));
    QVERIFY2(qAbs(words[pageWord + 1].box.right() - right) < 0.5,
             qPrintable(QString::number(words[pageWord + 1].box.right())));
    // The number's line is below the date's.
    QVERIFY(words[pageWord].box.top() > words[date].box.bottom() - 0.5);
}

// "Page %1" with the number right-aligned in three characters: "Page   7", "Page  11".
void TestPdfReport::footerPageNumberPadding()
{
    requirePdf();
    auto gap = [this](int page, const QString &number) {
        const Page &words = m_pages.at(page - 1);
        const int i = findPhrase(words, QStringLiteral("Page ") + number);
        return i < 0 ? -1.0 : words[i + 1].box.left() - words[i].box.right();
    };
    const double oneDigit = gap(2, QStringLiteral("1"));
    const double twoDigits = gap(12, QStringLiteral("11"));
    QVERIFY(oneDigit > 0 && twoDigits > 0);
    // Three blanks against two.
    QVERIFY2(qAbs(oneDigit / twoDigits - 1.5) < 0.05, qPrintable(QStringLiteral("%1 %2").arg(oneDigit).arg(twoDigits)));
}

void TestPdfReport::titleCentred()
{
    requirePdf();
    const Page &words = m_pages.at(5);
    const int i = findPhrase(words, QStringLiteral("Repeaters"));
    QVERIFY(i >= 0);
    // Centred in the content rectangle 0 .. W-1.
    QVERIFY(qAbs(words[i].box.center().x() - toPoints(kPortraitW / 2.0)) < 0.5);
    QVERIFY(qAbs(words[i].box.top() - toPoints(0)) < 0.5);
}

// Header texts from their column's boundary + 20 to the next boundary - 1: the table at X = 50
// has its "Name" column from 670 to 3449; the repeated header keeps the columns.
void TestPdfReport::tableHeaderInPdf()
{
    requirePdf();
    const Page &first = m_pages.at(2);
    const Page &continued = m_pages.at(3);
    const int centred = findPhrase(first, QStringLiteral("Name"));
    const int justified = findPhrase(continued, QStringLiteral("Name"));
    QVERIFY(centred >= 0 && justified >= 0);
    QVERIFY(qAbs(first[centred].box.center().x() - toPoints((670 + 3450) / 2.0)) < 0.5);
    QVERIFY(qAbs(continued[justified].box.left() - toPoints(670)) < 0.5);
    // Vertically centred in the header band of the continued page, 0 to 599.
    QVERIFY(qAbs(continued[justified].box.center().y() - toPoints(300)) < 1.0);
}

void TestPdfReport::labelRowsInPdf()
{
    requirePdf();
    const Page &words = m_pages.at(1);
    const int description = findPhrase(words, QStringLiteral("Description"));
    const int installer = findPhrase(words, QStringLiteral("Installer"));
    const int plant = findPhrase(words, QStringLiteral("Plant A"));
    const int undefined = findPhrase(words, QStringLiteral("Undefined"));
    QVERIFY(description >= 0 && installer >= 0 && plant >= 0 && undefined >= 0);
    // Values end at the cursor's right edge W-1, on the line of their label.
    QVERIFY(qAbs(words[plant + 1].box.right() - toPoints(kPortraitW)) < 0.5);
    QVERIFY(qAbs(words[undefined].box.right() - toPoints(kPortraitW)) < 0.5);
    QCOMPARE(words[plant].box.top(), words[description].box.top());
    QCOMPARE(words[undefined].box.top(), words[installer].box.top());
    QString why;
    if (!scriptFonts(&why))
        QSKIP(qPrintable(why));
    // The first row starts below the title, the next one a row advance lower.
    QVERIFY(qAbs(words[description].box.top() - toPoints(kTitleAdvance)) < 0.5);
    QVERIFY(qAbs(words[installer].box.top() - toPoints(kTitleAdvance + kRowAdvance)) < 0.5);
}

void TestPdfReport::labelRow_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("text") << "Description" << "Plant A" << "Plant A";
    QTest::newRow("empty value") << "Installer" << "" << "Undefined";
    QTest::newRow("long label") << "Time before a fault of the supervision is reported" << "30" << "30";
    QTest::newRow("empty label") << "" << "x" << "x";
}

// Every row is 1.8 label heights, whatever the texts.
void TestPdfReport::labelRow()
{
    QFETCH(QString, label);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    QString why;
    if (!scriptFonts(&why))
        QSKIP(qPrintable(why));
    ZDPdfReport r(m_dir.filePath(QStringLiteral("row.pdf")), QLatin1String(kFooterTitle));
    QRect c = r.newPage();
    r.beginContent();
    c.setTop(1000);
    QCOMPARE(r.printLabelValue(c, label, value), kRowAdvance);
    QCOMPARE(value, shown);
    QCOMPARE(c, QRect(QPoint(0, 1000 + kRowAdvance), QPoint(kPortraitW - 1, kPortraitH - 401)));
    QCOMPARE(r.printLabelNumber(c, label, -7), kRowAdvance);
    QCOMPARE(c.top(), 1000 + 2 * kRowAdvance);
    r.endContent();
}

void TestPdfReport::labelFlag_data()
{
    QTest::addColumn<bool>("value");
    QTest::addColumn<bool>("enabledKind");
    QTest::addColumn<QString>("shown");
    QTest::newRow("enabled") << true << true << "Enabled";
    QTest::newRow("disabled") << false << true << "Disabled";
    QTest::newRow("present") << true << false << "Present";
    QTest::newRow("absent") << false << false << "Absent";
}

void TestPdfReport::labelFlag()
{
    requirePdf();
    QFETCH(bool, value);
    QFETCH(bool, enabledKind);
    QFETCH(QString, shown);
    const QString path = m_dir.filePath(QStringLiteral("flag.pdf"));
    {
        ZDPdfReport r(path, QLatin1String(kFooterTitle));
        QRect c = r.newPage();
        r.beginContent();
        r.printLabelFlag(c, QStringLiteral("Flag"), value, enabledKind);
        r.endContent();
        QVERIFY(r.finish());
    }
    QByteArray text;
    QString why;
    QVERIFY2(runTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("2"), path, QStringLiteral("-")},
                     &text, &why),
             qPrintable(why));
    const QStringList words = QString::fromUtf8(text).split(QRegularExpression(QStringLiteral("\\s+")),
                                                            Qt::SkipEmptyParts);
    QVERIFY2(words.contains(shown), qPrintable(words.join(' ')));
    for (const char *other : {"Enabled", "Disabled", "Present", "Absent"})
        QVERIFY(other == shown || !words.contains(other));
}

void TestPdfReport::titles()
{
    QString why;
    if (!scriptFonts(&why))
        QSKIP(qPrintable(why));
    ZDPdfReport r(m_dir.filePath(QStringLiteral("titles.pdf")), QLatin1String(kFooterTitle));
    QRect c = r.newPage();
    c.setTop(300);
    r.printText(c, QStringLiteral("Title"));
    QCOMPARE(c.top(), 300 + kTitleAdvance);

    // The picture is scaled to a quarter of the cursor: 9583 / 4 = 2395 wide, 479 x 100 -> 2395 x 500;
    // the cursor's top becomes 500 - 1 + 100 wherever it was.
    QImage picture(479, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    c = r.newPage();
    c.setTop(2000);
    r.printSectionHeader(picture, c, QStringLiteral("Section"));
    QCOMPARE(c, QRect(QPoint(0, 599), QPoint(kPortraitW - 1, kPortraitH - 401)));
}

// The picture goes into the file at its own size; the PDF scales it into its box.
void TestPdfReport::sectionPictureKeepsItsSize()
{
    const QString path = m_dir.filePath(QStringLiteral("picture.pdf"));
    {
        ZDPdfReport r(path, QLatin1String(kFooterTitle));
        QImage picture(479, 100, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QRect c = r.newPage();
        r.printSectionHeader(picture, c, QStringLiteral("Section"));
        QCOMPARE(c.top(), 599);
        QVERIFY(r.finish());
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    QVERIFY(pdf.contains("/Subtype /Image\n/Width 479\n/Height 100\n"));
    QVERIFY(!pdf.contains("/Width 2395"));
}

// The test after a row, and the one before a table's last rows (keep > 0), whose last row needs
// its text only: an advance of 352 holds a text of 352 / 1.8 = 195.
void TestPdfReport::pageBreakAfterRow_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("advance");
    QTest::addColumn<int>("keep");
    QTest::addColumn<bool>("breaks");
    // Content bottom H-401 = 13298: a cursor with top 12948 has 13298 - 12948 + 1 = 351 left.
    QTest::newRow("less left than the row") << 351 << 352 << 0 << true;
    QTest::newRow("exactly the row left") << 352 << 352 << 0 << false;
    QTest::newRow("more left") << 353 << 352 << 0 << false;
    QTest::newRow("nothing left") << 0 << 352 << 0 << true;
    QTest::newRow("last row: its text left") << 195 << 352 << 1 << false;
    QTest::newRow("last row: less than its text") << 194 << 352 << 1 << true;
    QTest::newRow("last two: a row and a text left") << 352 + 195 << 352 << 2 << false;
    QTest::newRow("last two: less") << 352 + 194 << 352 << 2 << true;
    QTest::newRow("last two: one row left") << 352 << 352 << 2 << true;
}

void TestPdfReport::pageBreakAfterRow()
{
    QFETCH(int, left);
    QFETCH(int, advance);
    QFETCH(int, keep);
    QFETCH(bool, breaks);
    ZDPdfReport r(m_dir.filePath(QStringLiteral("break.pdf")), QLatin1String(kFooterTitle));
    QRect c = r.newPage();
    c.setLeft(250);
    c.setTop(kPortraitH - 401 + 1 - left);
    const QRect before = c;
    if (keep > 0)
        r.keepLastRows(c, advance, keep);
    else
        r.pageBreakAfterRow(c, advance);
    QCOMPARE(r.pageCount(), breaks ? 2 : 1);
    // A new page starts at its content rectangle, indentation dropped.
    QCOMPARE(c, breaks ? QRect(0, 0, kPortraitW, kPortraitH - 400) : before);
}

void TestPdfReport::tableRows_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("rowTop");
    // Portrait content bottom 13298. From T = 0 the next row after m rows ends at 800 + 200m,
    // which passes 13298 at m = 63.
    QTest::newRow("62 rows fit") << false << 0 << 62 << 1 << 600 + 62 * 200;
    QTest::newRow("63rd row ends the page") << false << 0 << 63 << 2 << 600;
    QTest::newRow("continued page fills again") << false << 0 << 63 + 62 << 2 << 600 + 62 * 200;
    QTest::newRow("second continuation") << false << 0 << 63 + 63 << 3 << 600;
    // From T = 599: 1399 + 200m passes 13298 at m = 60.
    QTest::newRow("below a section header") << false << 599 << 59 << 1 << 1199 + 59 * 200;
    QTest::newRow("below a section header, full") << false << 599 << 60 << 2 << 600;
    // Landscape content bottom 9583 - 401 = 9182: 800 + 200m passes it at m = 42.
    QTest::newRow("landscape 41 rows") << true << 0 << 41 << 1 << 600 + 41 * 200;
    QTest::newRow("landscape 42 rows") << true << 0 << 42 << 2 << 600;
    QTest::newRow("header only") << false << 1000 << 0 << 1 << 1600;
}

void TestPdfReport::tableRows()
{
    QFETCH(bool, landscape);
    QFETCH(int, top);
    QFETCH(int, rows);
    QFETCH(int, pages);
    QFETCH(int, rowTop);
    ZDPdfReport r(m_dir.filePath(QStringLiteral("table.pdf")), QLatin1String(kFooterTitle));
    if (landscape)
        r.beginLandscape();
    QRect c = r.newPage();
    c.setTop(top);
    ZDPdfReport::Table t(r, c, zoneColumns());
    for (int i = 0; i < rows; ++i) {
        t.rowLines();
        t.endRow();
    }
    QCOMPARE(r.pageCount(), pages);
    QCOMPARE(t.rowTop(), rowTop);
    QCOMPARE(t.rowBottom(), rowTop + 200);
    if (pages > 1)
        QCOMPARE(c, QRect(0, 0, landscape ? kLandscapeW : kPortraitW, (landscape ? kLandscapeH : kPortraitH) - 400));
}

void TestPdfReport::tableContinuation_data()
{
    QTest::addColumn<bool>("narrow");
    QTest::addColumn<QVector<int>>("before");
    QTest::addColumn<QVector<int>>("after");
    // A table indented by 50 keeps its columns on the continued page, unless the page writer
    // moves them to the new page's left edge.
    QTest::newRow("columns kept") << false << QVector<int>{50, 650, 3450, 9582} << QVector<int>{50, 650, 3450, 9582};
    QTest::newRow("columns moved") << true << QVector<int>{50, 650, 3450, 9582} << QVector<int>{0, 600, 2000, 9582};
}

void TestPdfReport::tableContinuation()
{
    QFETCH(bool, narrow);
    QFETCH(QVector<int>, before);
    QFETCH(QVector<int>, after);
    ZDPdfReport r(m_dir.filePath(QStringLiteral("continued.pdf")), QLatin1String(kFooterTitle));
    QRect c = r.newPage();
    c.setLeft(50);
    ZDPdfReport::Table t(r, c, zoneColumns());
    QRect seen;
    if (narrow)
        t.setContinuation([&seen](ZDPdfReport::Table &table, const QRect &page) {
            seen = page;
            table.setBounds(page.left(), {0, 600, 2000}, page.right());
        });
    QCOMPARE(t.bounds(), before);
    for (int i = 0; i < 63; ++i)
        t.endRow();
    QCOMPARE(r.pageCount(), 2);
    QCOMPARE(t.bounds(), after);
    QCOMPARE(t.rowTop(), 600);
    if (narrow)
        QCOMPARE(seen, QRect(0, 0, kPortraitW, kPortraitH - 400));
}

// A table started where its first row does not fit still draws that row on the page; the next
// one goes to a new page.
void TestPdfReport::tableOnFullPage()
{
    ZDPdfReport r(m_dir.filePath(QStringLiteral("full.pdf")), QLatin1String(kFooterTitle));
    QRect c = r.newPage();
    c.setTop(13000);
    ZDPdfReport::Table t(r, c, zoneColumns());
    QCOMPARE(t.rowTop(), 13600);
    QCOMPARE(r.pageCount(), 1);
    t.endRow();
    QCOMPARE(r.pageCount(), 2);
    QCOMPARE(t.rowTop(), 600);
}

void TestPdfReport::unwritableTarget_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("folder does not exist") << "missing/folder/report.pdf";
    QTest::newRow("a folder") << "folder";
}

void TestPdfReport::unwritableTarget()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QString path = dir.filePath(name);
    {
        ZDPdfReport r(path, QLatin1String(kFooterTitle));
        QVERIFY(!r.isActive());
        QVERIFY(!r.finish());
    }
    QCOMPARE(QFileInfo(path).isFile(), false);
    // Nothing else left behind either.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"folder"});
    QVERIFY(QDir(dir.filePath(QStringLiteral("folder"))).isEmpty());
}

// A report that is not finished leaves neither a partial file nor a changed old one.
void TestPdfReport::unfinishedReportLeavesNoFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fresh = dir.filePath(QStringLiteral("new.pdf"));
    const QString old = dir.filePath(QStringLiteral("old.pdf"));
    QFile f(old);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("previous report");
    f.close();
    for (const QString &path : {fresh, old}) {
        ZDPdfReport r(path, QLatin1String(kFooterTitle));
        QVERIFY(r.isActive());
        QRect c = r.newPage();
        r.printText(c, QStringLiteral("Unfinished"));
    }
    QVERIFY(!QFile::exists(fresh));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("previous report"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.pdf"});
}

void TestPdfReport::cancelStopsAtTheNextPage_data()
{
    QTest::addColumn<int>("cancelAt");
    QTest::newRow("before the first page") << 0;
    QTest::newRow("after page 1") << 1;
    QTest::newRow("after page 4") << 4;
}

// A cancel request stops print() before the next page: false, no further progress, and the old
// file as it was.
void TestPdfReport::cancelStopsAtTheNextPage()
{
    QFETCH(int, cancelAt);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("old.pdf"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("previous report");
    f.close();
    std::atomic<bool> cancel{cancelAt == 0};
    QVector<int> seen;
    {
        ZDPdfReport r(path, QLatin1String(kFooterTitle));
        r.setCancelFlag(&cancel);
        QVERIFY(!r.print(nullptr, [&](int pages) {
            seen << pages;
            if (pages == cancelAt)
                cancel = true;
        }));
        QVERIFY(r.wasCancelled());
        QVERIFY(!r.isActive());
        QCOMPARE(r.pageCount(), cancelAt);
    }
    QVector<int> expected;
    for (int i = 1; i <= cancelAt; ++i)
        expected << i;
    QCOMPARE(seen, expected);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("previous report"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.pdf"});
}

QTEST_MAIN(TestPdfReport)
#include "tst_pdfreport.moc"
