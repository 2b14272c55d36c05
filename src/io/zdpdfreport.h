// The PDF plant report: one object per export, drawing A4 pages at fixed device coordinates.
#pragma once

#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRect>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <vector>

#include "wholefile.h"

class Plant;
class ZDLoop;

// Coordinates are device units of the writer at its default resolution (1200 dpi). W and H are
// the writer's width and height, read anew each time. A page's content rectangle runs from (0, 0)
// to (W-1, H-401); the footer band below it from H-400 to H-1.
//
// The target file is written through a temporary file and moved into place by finish(): a report
// that could not be written whole, or that is destroyed before finish(), leaves the target as it was.
//
// A report draws pictures as images only, so that it may be made and printed on a worker thread.
class ZDPdfReport
{
public:
    // Alignment flags of the page texts.
    enum TextFlags : int {
        TextLeft = Qt::AlignLeft | Qt::AlignVCenter,
        TextCentred = Qt::AlignHCenter | Qt::AlignVCenter,
        TextCentredWrapped = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap,
        TextJustifiedWrapped = Qt::AlignJustify | Qt::AlignVCenter | Qt::TextWordWrap,
    };

    class Table;

    // Starts painting on the first page of fileName. footerTitle is the application title that
    // every footer shows (application name, a blank, organisation name); documentTitle and
    // creator go into the file's document properties (the plant's description, the program with
    // its version). A file that cannot be created leaves the report inactive.
    ZDPdfReport(const QString &fileName, const QString &footerTitle, const QString &documentTitle = QString(),
                const QString &creator = QString());
    ~ZDPdfReport();
    ZDPdfReport(const ZDPdfReport &) = delete;
    ZDPdfReport &operator=(const ZDPdfReport &) = delete;

    // True while painting: from a successful construction until finish().
    bool isActive() const { return m_painter.isActive(); }
    // Pages started by newPage(); the first page (the cover) is not counted.
    int pageCount() const { return m_pageCount; }

    // Called with the number of pages done after each page is started.
    using Progress = std::function<void(int pages)>;

    // One step of what the report paints: the start of a page with its layout (the first page
    // included), or a text, line or picture with the font and pen in force.
    struct PaintOp {
        enum Kind { Page, Text, Line, Image };
        Kind kind = Page;
        QPageLayout layout; // Page
        QFont font;         // Text
        QPen pen;           // Text, Line
        QRect rect;         // Text: its box; Line: from topLeft() to bottomRight(); Image: the target
        int flags = 0;      // Text
        QString text;       // Text
        QImage image;       // Image
    };
    // Appends every step painted from now on to `ops`, so that the same pages can be drawn
    // again elsewhere; null stops it.
    void setRecorder(std::vector<PaintOp> *ops);

    // The whole plant: cover, general parameters, areas, groups, repeaters, CPUs, viewers,
    // annunciators, loops, detectors and modules, then finish(). False, with nothing drawn, when
    // the report is inactive; false when the file could not be written. A null plant gives the
    // title pages only.
    bool print(Plant *plant, Progress progress = Progress());

    // A flag that another thread may set while print() runs: print() then stops at the next page
    // and returns false, leaving the target as it was. Null for none.
    void setCancelFlag(const std::atomic<bool> *cancel) { m_cancel = cancel; }
    bool wasCancelled() const { return m_cancelled; }

    // Ends painting and moves the file into place. False when the report was inactive or the
    // file could not be written completely; then no file is left.
    bool finish();

    // Starts a page with its footer (numbered from 1) and returns its content rectangle.
    QRect newPage();

    // The black pen and the 10-point text font for a page's content; endContent() sets back
    // the font and pen that were in force.
    void beginContent();
    void endContent();

    // A label row: the label at the left, the value at the right, a rule under both. An empty
    // value becomes "STR_UNDEFINED" in the caller's string. The cursor's top moves down by 1.8
    // label heights; the advance is returned.
    int printLabelValue(QRect &cursor, const QString &label, QString &value);
    int printLabelNumber(QRect &cursor, const QString &label, int value);
    // enabledKind: "STR_ENABLED"/"STR_DISABLED", else "STR_PRESENT"/"STR_ABSENT".
    int printLabelFlag(QRect &cursor, const QString &label, bool value, bool enabledKind);
    // A flag as the report prints it: "STR_ENABLED" or "STR_DISABLED".
    static QString enabledText(bool on);
    // After a row that returned advance: a new page when less than advance is left.
    void pageBreakAfterRow(QRect &cursor, int advance);
    // The test after a row when `rows` more rows of advance close the table: the last of them
    // needs room for its text only. A new page when less is left, so that a table's last rows
    // never go alone onto a new page.
    void keepLastRows(QRect &cursor, int advance, int rows);

    // A page title, centred, in dark blue; the cursor moves down by twice its height.
    void printText(QRect &cursor, const QString &text);
    // A page title beside its picture, which is drawn at the page's top-left corner a quarter
    // of the cursor wide; the cursor's top moves to 100 below the picture.
    void printSectionHeader(const QImage &picture, QRect &cursor, const QString &title);
    // The footer of the current page: title at the left, date and "Page %1" at the right;
    // page 0 shows the date only.
    void printFooter(int page);

    // Switches the pages started from now on to A4 landscape and returns the layout in force.
    QPageLayout beginLandscape();
    // Sets back the layout that beginLandscape() returned; pages already started keep theirs.
    void endLandscape(const QPageLayout &previous);

private:
    // Thrown by newPage() once the cancel flag is set; caught by print().
    struct Cancelled {
    };

    // Page writers, in print order.
    void printCover(Plant *plant);
    void printGeneralParameters(Plant *plant);
    void printAreas(Plant *plant);
    void printGroups(Plant *plant);
    void printRepeaters(Plant *plant);
    void printCPUs(Plant *plant);
    void printViewers(Plant *plant);
    void printAnnunciators(Plant *plant);
    void printLoops(Plant *plant);
    void printSensors(Plant *plant);
    void printModules(Plant *plant);

    // A new page with its title, beside the branded picture of pattern when it loads; the cursor.
    // The size a picture of `size` has scaled to `width` as the fast transformation sizes it; the
    // picture itself is drawn unscaled into that box and the PDF scales it.
    static QSize scaledToWidth(const QSize &size, int width);
    QRect startTitledPage(const QString &title, const QString &pattern);
    QRect startTitledPage(const QString &title, const QImage &picture);
    // Every loop that the loop pages list, in order, with its CPU number and 0-based loop number E.
    void forEachLoop(Plant *plant, const std::function<void(int cpu, int e, const ZDLoop &loop)> &visit);

    // Painting on the page, passed on to the recorder when there is one.
    void drawText(const QRect &box, int flags, const QString &text, QRect *bounds = nullptr);
    void drawLine(int x1, int y1, int x2, int y2);
    void drawImage(const QRect &target, const QImage &image);

    int pageWidth() const { return m_writer.width(); }
    int pageHeight() const { return m_writer.height(); }
    QRect contentRect() const;

    WholeFile m_file;
    QPdfWriter m_writer;
    QPainter m_painter;
    QString m_footerTitle;
    QString m_dateText;
    QFont m_coverFont;
    QFont m_footerFont;
    QFont m_textFont;
    QFont m_titleFont;
    int m_pageCount = 0;
    Progress m_progress;
    const std::atomic<bool> *m_cancel = nullptr;
    bool m_cancelled = false;
    QFont m_savedFont;
    QPen m_savedPen;
    std::vector<PaintOp> *m_ops = nullptr;
};

// One table of a page: a header band 600 high, then rows 200 high, continued on a new page with
// its header repeated when the next row would end below the cursor. Column boundaries run from
// the table's left edge X to its right edge R.
class ZDPdfReport::Table
{
public:
    struct Column {
        int offset;     // left boundary, from X
        QString header; // translated text
        int flags;      // header alignment
    };
    // Called on a continued page before the header is drawn again; may change the columns.
    using Continuation = std::function<void(Table &table, const QRect &page)>;

    // Draws the header at the cursor's top: X = cursor left, R = cursor right. The cursor is the
    // page writer's; a continuation replaces it by the new page's content rectangle. The header
    // has no vertical line at the boundaries numbered in omittedHeaderLines (0 for X).
    Table(ZDPdfReport &report, QRect &cursor, const QVector<Column> &columns,
          const QVector<int> &omittedHeaderLines = QVector<int>());

    void setContinuation(Continuation continuation) { m_continuation = std::move(continuation); }
    // New boundaries for the following header and rows: x + each offset, then r.
    void setBounds(int x, const QVector<int> &offsets, int r);
    void setHeaderFlags(int column, int flags) { m_columns[column].flags = flags; }

    int left() const { return m_bounds.first(); }
    int right() const { return m_bounds.last(); }
    int rowTop() const { return m_rowTop; }
    int rowBottom() const { return m_rowTop + kRowHeight; }
    // The boundaries, X first and R last.
    const QVector<int> &bounds() const { return m_bounds; }

    // Vertical lines of the current row at every boundary, or at the given x only.
    void rowLines();
    void rowLine(int x);

    // A cell text from left to right (inclusive), row top to row bottom - 1.
    void cell(int left, int right, int flags, const QString &text);
    // The current row's bottom line; the next row below it, on a new page when it does not fit.
    void endRow();

    static constexpr int kHeaderHeight = 600;
    static constexpr int kRowHeight = 200;
    static constexpr int kHeaderInset = 20;

private:
    void drawHeader(int top);

    ZDPdfReport &m_report;
    QRect &m_cursor;
    QVector<Column> m_columns;
    QVector<int> m_bounds;
    QVector<int> m_omittedHeaderLines;
    int m_rowTop = 0;
    Continuation m_continuation;
};
