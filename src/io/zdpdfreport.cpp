/*
 * Draws a PDF report through one painter on a writer whose file is put in place only when
 * everything has succeeded. Painting begins in the constructor, newPage() adds pages, and finish()
 * ends the painter before it commits the file. Callers hold a cursor, the rectangle still free on
 * the page, and pass it by reference to the row and title calls, which move its top down or swap
 * it for a new page. All drawing goes through three small functions that also feed the recorder.
 * Tables share that cursor but keep their own row position.
 */
#include "zdpdfreport.h"

#include <QDate>
#include <QDebug>
#include <QImage>

namespace {

// Fonts are made as "Arial" and then carry the report family; the toolkit substitutes an
// installed family when it is missing.
const char kReportFamily[] = "OrlimarSansWebMedium";

QFont reportFont(int pointSize, bool italic)
{
    QFont font(QStringLiteral("Arial"), pointSize, -1, italic);
    font.setFamily(QLatin1String(kReportFamily));
    return font;
}

// Distance between the bottom of the content rectangle and the bottom of the page.
constexpr int kFooterHeight = 400;
// A label row is this many label heights tall.
constexpr double kRowFactor = 1.8;

QRect rectFromCoords(int left, int top, int right, int bottom)
{
    QRect r;
    r.setCoords(left, top, right, bottom);
    return r;
}

} // namespace

// The writer is built on the file's device, so m_file must stay declared before it. The date is
// read once, which gives every footer the same day even when printing runs past midnight.
ZDPdfReport::ZDPdfReport(const QString &fileName, const QString &footerTitle, const QString &documentTitle,
                         const QString &creator)
    : m_file(fileName),
      m_writer(m_file.device()),
      m_footerTitle(footerTitle),
      m_dateText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))),
      m_coverFont(reportFont(32, false)),
      m_footerFont(reportFont(8, true)),
      m_textFont(reportFont(10, false)),
      m_titleFont(reportFont(18, false))
{
    m_writer.setPageSize(QPageSize(QPageSize::A4));
    // The document properties are written when painting begins.
    m_writer.setTitle(documentTitle);
    m_writer.setCreator(creator);
    // The writer does not open a device of its own: painting starts only on an open file.
    if (m_file.open())
        m_painter.begin(&m_writer);
    else
        qWarning().noquote() << "ZDPdfReport: cannot write " + fileName + ": " + m_file.errorString();
    qInfo() << "XR = " << m_writer.logicalDpiX();
    qInfo() << "YR = " << m_writer.logicalDpiY();
    qInfo() << "PAGE WITH = " << m_writer.width();
    qInfo() << "PAGE HEIGHT = " << m_writer.height();
    qInfo() << "PAGE WITH[mm] = " << m_writer.widthMM();
    qInfo() << "PAGE HEIGHT[mm] = " << m_writer.heightMM();
}

// Members go in reverse order: the painter first, then the writer, then the file, so nothing
// outlives the device it draws on.
ZDPdfReport::~ZDPdfReport() = default;

bool ZDPdfReport::finish()
{
    if (!m_painter.isActive())
        return false;
    // Ending the painter makes the writer complete the PDF, so it must come before commit(); if it
    // fails, commit() is not tried.
    if (!m_painter.end() || !m_file.commit()) {
        qWarning().noquote() << "ZDPdfReport: writing " + m_file.fileName() + " failed: " + m_file.errorString();
        return false;
    }
    return true;
}

void ZDPdfReport::setRecorder(std::vector<PaintOp> *ops)
{
    m_ops = ops;
    // The current page was started before recording, so its entry is added here and a replay has a
    // page to draw on from the first step. What was painted earlier is not recorded.
    if (m_ops)
        m_ops->push_back({PaintOp::Page, m_writer.pageLayout(), {}, {}, {}, 0, {}, {}});
}

void ZDPdfReport::drawText(const QRect &box, int flags, const QString &text, QRect *bounds)
{
    m_painter.drawText(box, flags, text, bounds);
    if (m_ops)
        m_ops->push_back({PaintOp::Text, {}, m_painter.font(), m_painter.pen(), box, flags, text, {}});
}

void ZDPdfReport::drawLine(int x1, int y1, int x2, int y2)
{
    m_painter.drawLine(x1, y1, x2, y2);
    if (m_ops)
        m_ops->push_back({PaintOp::Line, {}, {}, m_painter.pen(), QRect(QPoint(x1, y1), QPoint(x2, y2)), 0, {}, {}});
}

void ZDPdfReport::drawImage(const QRect &target, const QImage &image)
{
    m_painter.drawImage(target, image);
    if (m_ops)
        m_ops->push_back({PaintOp::Image, {}, {}, {}, target, 0, {}, image});
}

QRect ZDPdfReport::contentRect() const
{
    return QRect(0, 0, pageWidth(), pageHeight() - kFooterHeight);
}

QRect ZDPdfReport::newPage()
{
    if (m_cancel && m_cancel->load())
        throw Cancelled();
    m_writer.newPage();
    // Recorded before the footer, whose steps belong to this page.
    if (m_ops)
        m_ops->push_back({PaintOp::Page, m_writer.pageLayout(), {}, {}, {}, 0, {}, {}});
    ++m_pageCount;
    printFooter(m_pageCount);
    if (m_progress)
        m_progress(m_pageCount);
    return contentRect();
}

void ZDPdfReport::beginContent()
{
    // There is one place to save in, so these pairs cannot be nested: a second call would
    // overwrite what the first had saved.
    m_savedFont = m_painter.font();
    m_savedPen = m_painter.pen();
    m_painter.setPen(Qt::black);
    m_painter.setFont(m_textFont);
}

void ZDPdfReport::endContent()
{
    m_painter.setFont(m_savedFont);
    m_painter.setPen(m_savedPen);
}

int ZDPdfReport::printLabelValue(QRect &cursor, const QString &label, QString &value)
{
    QRect labelBox;
    drawText(cursor, Qt::AlignLeft | Qt::AlignTop, QLatin1Char('\t') + label, &labelBox);
    if (value.isEmpty())
        value = qtTrId("STR_UNDEFINED");
    QRect valueBox;
    drawText(cursor, Qt::AlignRight | Qt::AlignTop, value, &valueBox);
    if (valueBox.width() == 0 && valueBox.height() == 0)
        qInfo() << "x0 = " << labelBox << "\tx1 = " << valueBox;
    else
        drawLine(labelBox.left(), labelBox.bottom(), valueBox.right(), valueBox.bottom());
    // Only the label's height counts: 200 gives an advance of 360, of which 160 is the space below
    // the text.
    const double advance = (labelBox.bottom() - labelBox.top() + 1) * kRowFactor;
    cursor.setTop(int(cursor.top() + advance));
    return int(advance);
}

int ZDPdfReport::printLabelNumber(QRect &cursor, const QString &label, int value)
{
    QString text = QString::number(value);
    return printLabelValue(cursor, label, text);
}

QString ZDPdfReport::enabledText(bool on)
{
    return on ? qtTrId("STR_ENABLED") : qtTrId("STR_DISABLED");
}

int ZDPdfReport::printLabelFlag(QRect &cursor, const QString &label, bool value, bool enabledKind)
{
    QString text;
    if (enabledKind)
        text = enabledText(value);
    else
        text = value ? qtTrId("STR_PRESENT") : qtTrId("STR_ABSENT");
    return printLabelValue(cursor, label, text);
}

void ZDPdfReport::pageBreakAfterRow(QRect &cursor, int advance)
{
    // With an advance of 360, 359 units left start a new page and 360 do not. The cursor becomes
    // the whole content rectangle, without the caller's indent.
    if (cursor.bottom() - cursor.top() + 1 < advance)
        cursor = newPage();
}

void ZDPdfReport::keepLastRows(QRect &cursor, int advance, int rows)
{
    // A row's text is its advance without the spacing below it.
    const int lastText = int(advance / kRowFactor);
    // For two more rows of 360, 360 + 200 = 560 units must be left; for one, 200 are enough.
    if (cursor.bottom() - cursor.top() + 1 < (rows - 1) * advance + lastText)
        cursor = newPage();
}

void ZDPdfReport::printText(QRect &cursor, const QString &text)
{
    const QFont font = m_painter.font();
    const QPen pen = m_painter.pen();
    m_painter.setPen(Qt::darkBlue);
    m_painter.setFont(m_titleFont);
    QRect box;
    drawText(cursor, Qt::AlignHCenter | Qt::AlignTop, text, &box);
    m_painter.setFont(font);
    m_painter.setPen(pen);
    // bottom() is top plus height minus 1, so this is exactly twice the height: a title from 0 to
    // 299 moves the cursor by 598 + 2 = 600.
    cursor.setTop(cursor.top() + 2 * (box.bottom() - box.top()) + 2);
}

QSize ZDPdfReport::scaledToWidth(const QSize &size, int width)
{
    if (size.isEmpty())
        return QSize();
    const qreal factor = qreal(width) / size.width();
    return QSize(qRound(factor * size.width()), qRound(factor * size.height()));
}

void ZDPdfReport::printSectionHeader(const QImage &picture, QRect &cursor, const QString &title)
{
    const QFont font = m_painter.font();
    const QPen pen = m_painter.pen();
    m_painter.setPen(Qt::darkBlue);
    m_painter.setFont(m_titleFont);
    const int pictureWidth = cursor.width() / 4;
    // On a cursor 9000 wide, a 400 by 200 picture is drawn 2250 by 1125, the title begins at 2350
    // and the cursor goes on at 1224.
    const QSize size = scaledToWidth(picture.size(), pictureWidth);
    if (!picture.isNull())
        drawImage(QRect(QPoint(0, 0), size), picture);
    const QRect titleBox = rectFromCoords(cursor.left() + pictureWidth + 100, cursor.top(), cursor.right(),
                                          size.height() - 1);
    drawText(titleBox, Qt::AlignJustify | Qt::AlignVCenter, title);
    // An absolute position, as the picture hangs from the page's top and not from the cursor: call
    // this only on a fresh page.
    cursor.setTop(size.height() - 1 + 100);
    m_painter.setFont(font);
    m_painter.setPen(pen);
}

// The footer draws with the pen in force but sets its own font, and puts the old one back because
// a page may turn in the middle of a table.
void ZDPdfReport::printFooter(int page)
{
    const int w = pageWidth();
    const int h = pageHeight();
    const int top = h - kFooterHeight;
    drawLine(0, top, w, top);
    const QFont font = m_painter.font();
    m_painter.setFont(m_footerFont);
    drawText(rectFromCoords(0, top, w / 2 - 1, h - 1), Qt::AlignLeft | Qt::AlignTop, m_footerTitle);
    QString right = m_dateText + QLatin1Char('\n');
    if (page != 0)
        right += QStringLiteral("Page %1").arg(page, 3);
    drawText(rectFromCoords(w / 2, top, w / 2 + w / 2 - 1, h - 1), Qt::AlignRight | Qt::AlignTop, right);
    m_painter.setFont(font);
}

QPageLayout ZDPdfReport::beginLandscape()
{
    const QPageLayout previous = m_writer.pageLayout();
    m_writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                       QPageLayout::Point, QMarginsF(0, 0, 0, 0)));
    return previous;
}

void ZDPdfReport::endLandscape(const QPageLayout &previous)
{
    m_writer.setPageLayout(previous);
}

// The table keeps references to the report and the cursor, so both must outlive it. The boundaries
// are set first because the header is drawn from them.
ZDPdfReport::Table::Table(ZDPdfReport &report, QRect &cursor, const QVector<Column> &columns,
                          const QVector<int> &omittedHeaderLines)
    : m_report(report), m_cursor(cursor), m_columns(columns), m_omittedHeaderLines(omittedHeaderLines)
{
    QVector<int> offsets;
    for (const Column &c : columns)
        offsets << c.offset;
    setBounds(cursor.left(), offsets, cursor.right());
    drawHeader(cursor.top());
}

void ZDPdfReport::Table::setBounds(int x, const QVector<int> &offsets, int r)
{
    m_bounds.clear();
    for (int offset : offsets)
        m_bounds << x + offset;
    m_bounds << r;
}

void ZDPdfReport::Table::drawHeader(int top)
{
    const int bottom = top + kHeaderHeight;
    for (int i = 0; i < m_bounds.size(); ++i)
        if (!m_omittedHeaderLines.contains(i))
            m_report.drawLine(m_bounds[i], top, m_bounds[i], bottom);
    m_report.drawLine(left(), top, right(), top);
    // Each column needs a boundary on both sides; with too few boundaries for the columns, the
    // surplus headers are left out.
    const int n = qMin(m_columns.size(), m_bounds.size() - 1);
    for (int i = 0; i < n; ++i) {
        const QRect box = rectFromCoords(m_bounds[i] + kHeaderInset, top, m_bounds[i + 1] - 1, bottom - 1);
        m_report.drawText(box, m_columns[i].flags, m_columns[i].header);
    }
    m_report.drawLine(left(), bottom, right(), bottom);
    m_rowTop = bottom;
}

void ZDPdfReport::Table::rowLines()
{
    for (int x : qAsConst(m_bounds))
        m_report.drawLine(x, rowTop(), x, rowBottom());
}

void ZDPdfReport::Table::rowLine(int x)
{
    m_report.drawLine(x, rowTop(), x, rowBottom());
}

void ZDPdfReport::Table::cell(int left, int right, int flags, const QString &text)
{
    m_report.drawText(rectFromCoords(left, rowTop(), right, rowBottom() - 1), flags, text);
}

void ZDPdfReport::Table::endRow()
{
    m_report.drawLine(left(), rowBottom(), right(), rowBottom());
    m_rowTop += kRowHeight;
    // With the cursor's bottom at 12599, a next row from 12399 to 12599 stays; one starting at
    // 12400 goes to a new page.
    if (rowBottom() <= m_cursor.bottom())
        return;
    m_cursor = m_report.newPage();
    // Called between the new page and the header, so changed boundaries or flags already hold for
    // the repeated header.
    if (m_continuation)
        m_continuation(*this, m_cursor);
    drawHeader(m_cursor.top());
}
