// Draws the theme pictures of the pages and the images of the shared controls.
//
//   themegen <output folder> <file name>...
//
// Bars, tool tip, tab and working-area backgrounds come in a dark form (the plain name) and a
// light form (the names the theme model gives with "light"); the control images, status marks,
// tool and keypad pictures and the language flags serve both themes. Every picture is vector-drawn on its own grid and scaled to its size; no text is drawn.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QtMath>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

namespace {

// One set of colours for the background painters; the control images do not take a Theme. Both
// sets below are filled by position and all eight fields have the same type, so a changed field
// order still compiles but swaps colours.
struct Theme {
    QColor barTop;
    QColor barBottom;
    QColor line;     // separators and outlines
    QColor fill;     // box fill, the theme model's boxFillColor
    QColor tipFill;
    QColor tipBorder;
    QColor area;     // working-area ground
    QColor grid;     // working-area grid lines
};

// themed() stores a reference to this object in the picture table, so it has to live as long as
// the program does, as a namespace constant does.
const Theme kDark = {QColor(0x33, 0x40, 0x4f), QColor(0x14, 0x1a, 0x21), QColor(0x5a, 0x6b, 0x7d),
                     QColor(0x1a, 0x21, 0x29), QColor(0x26, 0x31, 0x3e), QColor(0xe8, 0xe7, 0xe7),
                     QColor(0x1d, 0x27, 0x33), QColor(0x26, 0x33, 0x42)};
const Theme kLight = {QColor(0xfb, 0xf9, 0xf9), QColor(0xd8, 0xd0, 0xd0), QColor(0x9e, 0x94, 0x94),
                      QColor(0xe4, 0xdb, 0xdb), QColor(0xff, 0xfb, 0xe8), QColor(0x35, 0x33, 0x33),
                      QColor(0xf1, 0xed, 0xed), QColor(0xe3, 0xdc, 0xdc)};

const QColor kAccent(0x1e, 0x88, 0xe5);
const QColor kOk(0x43, 0xa0, 0x47);
const QColor kCancel(0xe5, 0x39, 0x35);
const QColor kGrey(0x9e, 0x9e, 0x9e);
const QColor kOutline(0x45, 0x5a, 0x64);

// Round caps lengthen an open line by half the width at each end, which the coordinates below have
// to allow for: a stroke of width 4 reaches 2 units past its end points.
QPen pen(const QColor &c, qreal width)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// ---- theme backgrounds, each on a grid of its own size ----

// A bar (tool bar, menu bar, information bar): vertical gradient with a light top edge and a
// dark bottom edge.
void bar(QPainter &p, const Theme &t, const QSizeF &grid)
{
    // The gradient is given in grid units and spans the full height, so stop 0.0 lies on the top
    // edge and stop 1.0 on the bottom edge.
    QLinearGradient g(0, 0, 0, grid.height());
    g.setColorAt(0.0, t.barTop);
    g.setColorAt(1.0, t.barBottom);
    p.fillRect(QRectF(QPointF(0, 0), grid), g);
    p.setPen(pen(t.barTop.lighter(130), 1));
    // A line of width 1 centred on 0.5 covers exactly the row from 0 to 1. On a whole number,
    // antialiasing would spread it over two rows at half strength.
    p.drawLine(QPointF(0, 0.5), QPointF(grid.width(), 0.5));
    p.setPen(pen(t.line, 1));
    // The same half-unit shift at the bottom: with a height of 48 the line lies at 47.5 and fills
    // the last row.
    p.drawLine(QPointF(0, grid.height() - 0.5), QPointF(grid.width(), grid.height() - 0.5));
}

// Tool tip ground: rounded box with a border, drawn as a nine-patch source.
void toolTip(QPainter &p, const Theme &t, const QSizeF &grid)
{
    p.setPen(pen(t.tipBorder, 2));
    p.setBrush(t.tipFill);
    // The pen is 2 wide and centred on the outline, so the box is inset by 1 to keep the whole
    // border inside. On the 64 x 32 grid the box runs from 1 to 63 and the stroke from 0 to 64.
    p.drawRoundedRect(QRectF(QPointF(1, 1), grid - QSizeF(2, 2)), 6, 6);
}

// Working-area tile: seamless ground with a faint grid.
void workingArea(QPainter &p, const Theme &t, const QSizeF &grid)
{
    p.fillRect(QRectF(QPointF(0, 0), grid), t.area);
    p.setPen(QPen(t.grid, 1));
    // On a 64 tile the lines fall at 0.5, 16.5, 32.5 and 48.5; the next one would be 64.5, which
    // is the first line of the neighbouring tile. The spacing carries on over the seam only while
    // the tile size is a multiple of 16.
    for (qreal x = 0.5; x < grid.width(); x += 16)
        p.drawLine(QPointF(x, 0), QPointF(x, grid.height()));
    for (qreal y = 0.5; y < grid.height(); y += 16)
        p.drawLine(QPointF(0, y), QPointF(grid.width(), y));
}

// Tab title ground: a tab with rounded top corners.
void tabPage(QPainter &p, const Theme &t, const QSizeF &grid)
{
    QPainterPath tab;
    const qreal r = 6;
    // The outline starts at the bottom left and runs clockwise. Each quadTo uses the corner itself
    // as control point, which rounds the two top corners; the bottom ones stay square.
    tab.moveTo(0, grid.height());
    tab.lineTo(0, r);
    tab.quadTo(0, 0, r, 0);
    tab.lineTo(grid.width() - r, 0);
    tab.quadTo(grid.width(), 0, grid.width(), r);
    tab.lineTo(grid.width(), grid.height());
    tab.closeSubpath();
    QLinearGradient g(0, 0, 0, grid.height());
    g.setColorAt(0.0, t.barTop);
    // Ends in the box fill colour and not in barBottom, unlike the gradient in bar().
    g.setColorAt(1.0, t.fill);
    p.setPen(pen(t.line, 1.5));
    p.setBrush(g);
    // The path runs along the picture's edge, so the outer half of the 1.5 wide stroke falls
    // outside the image and is cut off.
    p.drawPath(tab);
}

// ---- control images on a 32 x 32 grid ----

void tickBox(QPainter &p, bool ticked)
{
    p.setPen(pen(kOutline, 2.5));
    p.setBrush(Qt::white);
    // Drawn before the state is looked at, so both states share the same box and nothing shifts
    // when one image replaces the other.
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 4, 4);
    if (!ticked)
        return;
    QPainterPath tick;
    tick.moveTo(9, 16.5);
    tick.lineTo(14, 22);
    tick.lineTo(24, 9);
    p.setPen(pen(kAccent, 4));
    // drawPath() fills an open path as if it were closed, so the white brush of the box is dropped
    // to leave the tick a plain stroke.
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

// Ring first, then the dot for the "on" state. The ring's stroke reaches inwards to radius 11 -
// 1.25 = 9.75 and the dot ends at 6, which leaves 3.75 units of white between them.
void radio(QPainter &p, bool on)
{
    p.setPen(pen(kOutline, 2.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 16), 11, 11);
    if (!on)
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(16, 16), 6, 6);
}

// Round OK (tick) or Cancel (cross) badge.
void okCancel(QPainter &p, bool ok)
{
    p.setPen(pen(Qt::white, 2.5));
    p.setBrush(ok ? kOk : kCancel);
    // With the 2.5 wide rim the disc reaches radius 15.25, just inside the 16 available on the
    // grid.
    p.drawEllipse(QPointF(16, 16), 14, 14);
    p.setPen(pen(Qt::white, 4));
    if (ok) {
        QPainterPath tick;
        tick.moveTo(9, 16.5);
        tick.lineTo(14, 22);
        tick.lineTo(23, 10);
        // The brush still holds the badge's own colour, so the fill that drawPath() gives the open
        // tick cannot be seen.
        p.drawPath(tick);
    } else {
        p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
        p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
    }
}

// Two-state switch on a 64 x 32 grid: on (knob right, coloured), off (knob left), disabled.
enum class Switch { On, Off, Disabled };

void toggle(QPainter &p, Switch s)
{
    // Disabled has the knob on the left just as Off has, so only the colours of track, outline and
    // knob tell the two apart.
    const QColor track = s == Switch::On ? kOk : s == Switch::Off ? QColor(0x78, 0x90, 0x9c) : QColor(0xcf, 0xcf, 0xcf);
    p.setPen(pen(s == Switch::Disabled ? kGrey : kOutline, 2));
    p.setBrush(track);
    // The corner radius of 10 is half the track's height of 20, which makes both ends half
    // circles.
    p.drawRoundedRect(QRectF(3, 6, 58, 20), 10, 10);
    p.setBrush(s == Switch::Disabled ? QColor(0xee, 0xee, 0xee) : QColor(Qt::white));
    // The centres 16 and 48 lie equally far from the two ends of the 64 wide grid. The radius of
    // 12 lets the knob stand out 2 units above and below the track, whose middle is also at y =
    // 16.
    p.drawEllipse(QPointF(s == Switch::On ? 48 : 16, 16), 12, 12);
}

// Drop-down arrow of the combo box on a 16 x 16 grid.
void comboArrow(QPainter &p)
{
    QPainterPath arrow;
    arrow.moveTo(3, 5);
    arrow.lineTo(13, 5);
    arrow.lineTo(8, 11);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kGrey);
    p.drawPath(arrow);
}

// ---- status marks of the trees and tables on a 32 x 32 grid ----

const QColor kWarning(0xff, 0xb3, 0x00);
// Same value as kAccent but a constant of its own, so changing the accent colour leaves the input
// arrows as they are.
const QColor kInput(0x1e, 0x88, 0xe5);
const QColor kOutput(0xfb, 0x8c, 0x00);
const QColor kInk(0x26, 0x32, 0x38);

enum class Status { Error, Warning };

// Error: red disc with a white cross. Warning: amber triangle with an exclamation mark.
void statusMark(QPainter &p, Status s)
{
    // Same disc and cross as the Cancel badge of okCancel(), with a rim of 2 instead of 2.5; a
    // change to one shape does not carry over to the other.
    if (s == Status::Error) {
        p.setPen(pen(Qt::white, 2));
        p.setBrush(kCancel);
        p.drawEllipse(QPointF(16, 16), 14, 14);
        p.setPen(pen(Qt::white, 4));
        p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
        p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
        return;
    }
    QPainterPath triangle;
    triangle.moveTo(16, 2.5);
    triangle.lineTo(30, 28.5);
    triangle.lineTo(2, 28.5);
    triangle.closeSubpath();
    p.setPen(pen(Qt::white, 2));
    p.setBrush(kWarning);
    p.drawPath(triangle);
    p.setPen(pen(kInk, 3.5));
    // With its round caps the bar runs from 9.25 to 20.75. The dot below starts at 22, so a gap of
    // 1.25 keeps the two apart.
    p.drawLine(QPointF(16, 11), QPointF(16, 19));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(16, 24), 2, 2);
}

// Point channel type: an arrow into a terminal box (input) or out of it (output).
void channelType(QPainter &p, bool input)
{
    p.setPen(pen(kOutline, 2.5));
    p.setBrush(Qt::white);
    // The box stands at x 16 to 28 for an input and 4 to 16 for an output. It is painted first
    // because the arrow has to lie over its edge.
    p.drawRoundedRect(QRectF(input ? 16 : 4, 7, 12, 18), 2, 2);
    const QColor c = input ? kInput : kOutput;
    // An input arrow runs from 2 to 20 and ends 4 units inside its box; an output arrow starts at
    // 12, inside its box, and ends at 30.
    const qreal from = input ? 2 : 12;
    const qreal to = input ? 20 : 30;
    p.setPen(pen(c, 4));
    // The shaft stops 6 units before the tip. Its round cap adds 2, so it ends under the head,
    // which begins 8 units before the tip, and the point stays sharp.
    p.drawLine(QPointF(from, 16), QPointF(to - 6, 16));
    QPainterPath head;
    head.moveTo(to, 16);
    head.lineTo(to - 8, 9);
    head.lineTo(to - 8, 23);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(head);
}

// ---- tool and menu pictures on a 32 x 32 grid, drawn to be seen on both themes ----

enum class Tool { Cancel, Quit, Close, Copy, Paste };

// Each case sets its own pen and brush before its first shape, so the cases do not depend on each
// other. There is no default, so a new Tool value draws nothing until it gets a case here.
void toolPicture(QPainter &p, Tool t)
{
    switch (t) {
    case Tool::Cancel: // clear: a crossed ring
        p.setPen(pen(kCancel, 3.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 12, 12);
        // The cross ends about 8.8 units from the centre, caps included, and the ring's inner edge
        // is at 10.25, so they do not touch.
        p.drawLine(QPointF(11, 11), QPointF(21, 21));
        p.drawLine(QPointF(21, 11), QPointF(11, 21));
        break;
    case Tool::Quit: { // a door frame with an arrow leaving it
        // The frame is left open on its right side between y 9 and 23, and the arrow at y 16
        // passes through that gap.
        QPainterPath frame;
        frame.moveTo(17, 9);
        frame.lineTo(17, 4);
        frame.lineTo(4, 4);
        frame.lineTo(4, 28);
        frame.lineTo(17, 28);
        frame.lineTo(17, 23);
        p.setPen(pen(kAccent, 3.5));
        // Without this the open frame could be filled with whatever brush was set before.
        p.setBrush(Qt::NoBrush);
        p.drawPath(frame);
        p.drawLine(QPointF(11, 16), QPointF(24, 16));
        QPainterPath head;
        head.moveTo(30, 16);
        head.lineTo(22, 9);
        head.lineTo(22, 23);
        head.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawPath(head);
        break;
    }
    case Tool::Close: // leave the program: the power sign
        p.setPen(pen(kCancel, 4));
        p.setBrush(Qt::NoBrush);
        // drawArc() takes sixteenths of a degree, counter-clockwise from three o'clock. Starting
        // at 125 and sweeping 290 degrees ends at 415, which is 55, so the 70 degree gap is
        // centred on the top, where the upright bar goes.
        p.drawArc(QRectF(5, 6, 22, 22), 125 * 16, 290 * 16);
        p.drawLine(QPointF(16, 3), QPointF(16, 15));
        break;
    case Tool::Copy: // two pages
        p.setPen(pen(kOutline, 2));
        p.setBrush(QColor(0xcf, 0xd8, 0xdc));
        p.drawRoundedRect(QRectF(4, 3, 16, 20), 2, 2);
        p.setBrush(Qt::white);
        // The front page has an opaque fill and is drawn second, so it hides the overlapped part
        // of the back page.
        p.drawRoundedRect(QRectF(12, 9, 16, 20), 2, 2);
        p.setPen(pen(kAccent, 2));
        for (qreal y : {15.0, 19.0, 23.0})
            p.drawLine(QPointF(16, y), QPointF(24, y));
        break;
    case Tool::Paste: // a clipboard with a page on it
        p.setPen(pen(kOutline, 2));
        p.setBrush(QColor(0xa1, 0x88, 0x7f));
        p.drawRoundedRect(QRectF(4, 5, 20, 24), 2, 2);
        p.setBrush(kGrey);
        // The clip is drawn after the board and covers its top edge at y 5, reaching from 2 to 8.
        p.drawRoundedRect(QRectF(9, 2, 10, 6), 2, 2);
        p.setBrush(Qt::white);
        // The page reaches x 28 and y 30 while the board ends at 24 and 29, so it juts out to the
        // lower right.
        p.drawRoundedRect(QRectF(13, 12, 15, 18), 2, 2);
        p.setPen(pen(kAccent, 2));
        for (qreal y : {18.0, 22.0, 26.0})
            p.drawLine(QPointF(16.5, y), QPointF(24.5, y));
        break;
    }
}

// ---- keypad pictures on a 60 x 40 grid (a key's shape), dark on the key's colour ----

enum class Key { Clear, Left, Right };

// Clear has a shape of its own; Left and Right share one arrow that is mirrored by a sign.
void keyPicture(QPainter &p, Key k)
{
    p.setPen(pen(kInk, 3.5));
    p.setBrush(Qt::NoBrush);
    if (k == Key::Clear) {
        // a key pointing left with a cross in it: remove at the cursor
        QPainterPath key;
        key.moveTo(12, 20);
        key.lineTo(22, 9);
        key.lineTo(48, 9);
        key.lineTo(48, 31);
        key.lineTo(22, 31);
        key.closeSubpath();
        p.drawPath(key);
        p.drawLine(QPointF(29, 15), QPointF(39, 25));
        p.drawLine(QPointF(39, 15), QPointF(29, 25));
        return;
    }
    // The sign mirrors the arrow about x = 30, the middle of the key. For Left the shaft runs from
    // 46 to 14 and the barbs go back to 24; for Right it runs from 14 to 46 with the barbs at 36.
    const qreal dir = k == Key::Left ? -1 : 1;
    p.setPen(pen(kInk, 4.5));
    p.drawLine(QPointF(30 - 16 * dir, 20), QPointF(30 + 16 * dir, 20));
    p.drawLine(QPointF(30 + 16 * dir, 20), QPointF(30 + 6 * dir, 10));
    p.drawLine(QPointF(30 + 16 * dir, 20), QPointF(30 + 6 * dir, 30));
}

// Down arrow of the selector fields on a 16 x 16 grid: a chevron.
void downArrow(QPainter &p)
{
    p.setPen(pen(kGrey, 3));
    // The chevron is an open path, so a brush would turn it into a filled triangle.
    p.setBrush(Qt::NoBrush);
    QPainterPath chevron;
    chevron.moveTo(3, 6);
    chevron.lineTo(8, 11);
    chevron.lineTo(13, 6);
    p.drawPath(chevron);
}

// ---- language flags on a 60 x 40 grid ----

// Bands of equal size across (horizontal) or along (vertical) the flag.
void bands(QPainter &p, std::initializer_list<QColor> colours, bool horizontal)
{
    // An empty list is harmless: n is then 0, but the loop that divides by it does not run.
    const int n = int(colours.size());
    int i = 0;
    for (const QColor &c : colours) {
        // True stacks the bands from top to bottom, false sets them from left to right. The 60.0
        // and 40.0 keep the division in floating point: three stacked bands are 13.33 units high,
        // not 13.
        const QRectF r = horizontal ? QRectF(0, 40.0 * i / n, 60, 40.0 / n) : QRectF(60.0 * i / n, 0, 60.0 / n, 40);
        // Each band is made half a unit longer towards the next one, so that no see-through seam
        // shows where an edge falls between pixels. The next band paints over the surplus, and
        // that of the last band falls outside the picture.
        p.fillRect(r.adjusted(0, 0, horizontal ? 0 : 0.5, horizontal ? 0.5 : 0), c);
        ++i;
    }
}

// Nordic cross centred on the vertical line x and the horizontal line y.
void nordicCross(QPainter &p, const QColor &colour, qreal x, qreal y, qreal width)
{
    // The width is centred on the given line: x = 22 with width 10 covers 17 to 27.
    p.fillRect(QRectF(x - width / 2, 0, width, 40), colour);
    p.fillRect(QRectF(0, y - width / 2, 60, width), colour);
}

// Paints the flag for one language code, later shapes covering earlier ones. A code that matches
// no branch gets only the thin edge at the end, with no error.
void flag(QPainter &p, const QString &code)
{
    const QColor red(0xc8, 0x10, 0x2e);
    const QColor blue(0x00, 0x24, 0x7d);
    const QColor white(Qt::white);
    if (code == QLatin1String("en")) {
        p.fillRect(QRectF(0, 0, 60, 40), QColor(0x01, 0x21, 0x69));
        // The white diagonals go first and the narrower red ones on top, which leaves white on
        // both sides of the red. The lines run corner to corner and the image cuts off what sticks
        // out.
        p.setPen(QPen(white, 8));
        p.drawLine(QPointF(0, 0), QPointF(60, 40));
        p.drawLine(QPointF(60, 0), QPointF(0, 40));
        p.setPen(QPen(red, 2.7));
        p.drawLine(QPointF(0, 0), QPointF(60, 40));
        p.drawLine(QPointF(60, 0), QPointF(0, 40));
        // The upright cross covers the diagonals at the centre. Both white bars come before both
        // red ones, since a white bar drawn later would cut through the red. Widths 12 and 7 leave
        // a white border of 2.5 on each side.
        p.fillRect(QRectF(24, 0, 12, 40), white);
        p.fillRect(QRectF(0, 14, 60, 12), white);
        p.fillRect(QRectF(26.5, 0, 7, 40), red);
        p.fillRect(QRectF(0, 16.5, 60, 7), red);
    } else if (code == QLatin1String("es")) {
        // The middle band is twice as high as the outer ones (10, 20, 10), which bands() cannot do
        // as it splits evenly, so it is laid over a full ground.
        p.fillRect(QRectF(0, 0, 60, 40), QColor(0xaa, 0x15, 0x1b));
        p.fillRect(QRectF(0, 10, 60, 20), QColor(0xf1, 0xbf, 0x00));
    } else if (code == QLatin1String("fr")) {
        bands(p, {QColor(0x00, 0x23, 0x95), white, QColor(0xed, 0x29, 0x39)}, false);
    } else if (code == QLatin1String("it")) {
        bands(p, {QColor(0x00, 0x92, 0x46), white, QColor(0xce, 0x2b, 0x37)}, false);
    } else if (code == QLatin1String("nl")) {
        bands(p, {QColor(0xae, 0x1c, 0x28), white, QColor(0x21, 0x46, 0x8b)}, true);
    } else if (code == QLatin1String("pt")) {
        p.fillRect(QRectF(0, 0, 60, 40), QColor(0xff, 0x00, 0x00));
        // The green part takes 24 of the 60 units, and the ring and shield below are centred on
        // that seam at (24, 20).
        p.fillRect(QRectF(0, 0, 24, 40), QColor(0x00, 0x66, 0x00));
        p.setPen(QPen(QColor(0xff, 0xcc, 0x00), 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(24, 20), 8, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawRoundedRect(QRectF(20, 15, 8, 10), 2, 2);
    } else if (code == QLatin1String("ro")) {
        bands(p, {QColor(0x00, 0x2b, 0x7f), QColor(0xfc, 0xd1, 0x16), QColor(0xce, 0x11, 0x26)}, false);
    } else if (code == QLatin1String("hu")) {
        bands(p, {QColor(0xce, 0x29, 0x39), white, QColor(0x47, 0x70, 0x50)}, true);
    } else if (code == QLatin1String("no")) {
        p.fillRect(QRectF(0, 0, 60, 40), QColor(0xba, 0x0c, 0x2f));
        // The wide white cross must come first: the blue one, 5 wide on the same centre, then
        // leaves 2.5 of white on each side.
        nordicCross(p, white, 22, 20, 10);
        nordicCross(p, blue, 22, 20, 5);
    } else if (code == QLatin1String("iw")) {
        p.fillRect(QRectF(0, 0, 60, 40), white);
        const QColor star(0x00, 0x38, 0xb8);
        p.fillRect(QRectF(0, 4, 60, 6), star);
        p.fillRect(QRectF(0, 30, 60, 6), star);
        p.setPen(QPen(star, 1.8));
        p.setBrush(Qt::NoBrush);
        // Two triangles turned by half a circle form the star. As y grows downwards, -90 degrees
        // is the top: the first triangle has its corners at (30, 12), (36.9, 24) and (23.1, 24),
        // and the second one starts from (30, 28).
        for (qreal start : {-90.0, 90.0}) {
            QPainterPath triangle;
            for (int i = 0; i < 3; ++i) {
                const qreal a = qDegreesToRadians(start + 120.0 * i);
                const QPointF pt(30 + 8 * std::cos(a), 20 + 8 * std::sin(a));
                if (i == 0)
                    triangle.moveTo(pt);
                else
                    triangle.lineTo(pt);
            }
            triangle.closeSubpath();
            p.drawPath(triangle);
        }
    } else if (code == QLatin1String("ar")) {
        // the pan-Arab colours with the red band at the hoist
        bands(p, {QColor(0x00, 0x73, 0x2f), white, Qt::black}, true);
        // Painted after the bands because it covers their left quarter, 15 of 60 units.
        p.fillRect(QRectF(0, 0, 15, 40), QColor(0xff, 0x00, 0x00));
    }
    // a thin edge, so that a white band does not melt into a light menu
    p.setPen(QPen(QColor(0, 0, 0, 70), 1));
    // Needed after the "pt" branch, which leaves a white brush set: drawRect() would then fill the
    // whole flag and not just outline it.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 59, 39));
}

// One entry of the picture table. render() maps the grid onto the size, so both need the same
// aspect ratio or the drawing is stretched.
struct Picture {
    // Size of the written image in pixels.
    QSize size;
    // Extent of the coordinates that draw works in; equal to the size for pictures drawn one to
    // one.
    QSizeF grid;
    // Gets the painter already scaled to the grid; the second argument is that grid.
    std::function<void(QPainter &, const QSizeF &)> draw;
};

using ThemeDraw = void (*)(QPainter &, const Theme &, const QSizeF &);

// Turns a theme painter into the signature that Picture needs. The theme is captured by reference,
// so pass only objects that outlive the table, such as kDark and kLight; a temporary would leave
// the closure dangling.
std::function<void(QPainter &, const QSizeF &)> themed(ThemeDraw fn, const Theme &t)
{
    return [fn, &t](QPainter &p, const QSizeF &grid) { fn(p, t, grid); };
}

// Wraps a painter that has no use for the grid argument. Its coordinates are fixed numbers, so the
// table entry has to name the very grid the painter was written for.
std::function<void(QPainter &, const QSizeF &)> plain(std::function<void(QPainter &)> fn)
{
    return [fn](QPainter &p, const QSizeF &) { fn(p); };
}

// The QSize constants also serve as grids in the table, where they convert to QSizeF; such
// pictures are drawn at scale 1.
const QSize kBarSize(256, 48);
const QSize kMenuSize(256, 28);
const QSize kInfoSize(256, 24);
const QSize kTipSize(64, 32);
const QSize kTileSize(64, 64);
const QSize kTabSize(128, 32);
const QSize kIconSize(32, 32);
const QSize kKeySize(60, 40);
// Flags are drawn on the 60 x 40 grid and written at 36 x 24, a factor of 0.6 in both directions,
// so the 1 wide edge becomes 0.6 of a pixel.
const QSize kFlagSize(36, 24);
const QSizeF kFlagGrid(60, 40);

std::function<void(QPainter &, const QSizeF &)> tool(Tool t)
{
    return [t](QPainter &p, const QSizeF &) { toolPicture(p, t); };
}

std::function<void(QPainter &, const QSizeF &)> key(Key k)
{
    return [k](QPainter &p, const QSizeF &) { keyPicture(p, k); };
}

// The code is copied into a QString that the closure owns, so the character pointer is not needed
// after this call.
std::function<void(QPainter &, const QSizeF &)> flagOf(const char *code)
{
    const QString c = QLatin1String(code);
    return [c](QPainter &p, const QSizeF &) { flag(p, c); };
}

// Maps the exact file name, case included, to its picture. To add a picture, add an entry here;
// for a flag, the code given to flagOf() also needs a branch in flag().
const std::map<QString, Picture> &pictures()
{
    // Built once on the first call and then shared, so main() can compare iterators from separate
    // calls. If a name is listed twice, std::map keeps just one entry and gives no warning.
    static const std::map<QString, Picture> table = {
        {QStringLiteral("Toolbar.png"), {kBarSize, kBarSize, themed(bar, kDark)}},
        {QStringLiteral("lightToolbar.png"), {kBarSize, kBarSize, themed(bar, kLight)}},
        {QStringLiteral("menuBar.png"), {kMenuSize, kMenuSize, themed(bar, kDark)}},
        {QStringLiteral("lightMenuBar.png"), {kMenuSize, kMenuSize, themed(bar, kLight)}},
        {QStringLiteral("Infobar.png"), {kInfoSize, kInfoSize, themed(bar, kDark)}},
        {QStringLiteral("lightInfobar.png"), {kInfoSize, kInfoSize, themed(bar, kLight)}},
        {QStringLiteral("Fondo_2.png"), {kTipSize, kTipSize, themed(toolTip, kDark)}},
        {QStringLiteral("lightFondo_2.png"), {kTipSize, kTipSize, themed(toolTip, kLight)}},
        {QStringLiteral("WorkigArea_BLU.png"), {kTileSize, kTileSize, themed(workingArea, kDark)}},
        {QStringLiteral("lightWorkinAreaBg.png"), {kTileSize, kTileSize, themed(workingArea, kLight)}},
        {QStringLiteral("tabPage.png"), {kTabSize, kTabSize, themed(tabPage, kDark)}},
        {QStringLiteral("lightTabPage.png"), {kTabSize, kTabSize, themed(tabPage, kLight)}},
        {QStringLiteral("tickOn.png"), {kIconSize, kIconSize, plain([](QPainter &p) { tickBox(p, true); })}},
        {QStringLiteral("tickOff.png"), {kIconSize, kIconSize, plain([](QPainter &p) { tickBox(p, false); })}},
        {QStringLiteral("radioOn.png"), {kIconSize, kIconSize, plain([](QPainter &p) { radio(p, true); })}},
        {QStringLiteral("radioOff.png"), {kIconSize, kIconSize, plain([](QPainter &p) { radio(p, false); })}},
        {QStringLiteral("okBtn.png"), {QSize(48, 48), kIconSize, plain([](QPainter &p) { okCancel(p, true); })}},
        {QStringLiteral("cancelBtn.png"), {QSize(48, 48), kIconSize, plain([](QPainter &p) { okCancel(p, false); })}},
        {QStringLiteral("switchOn.png"), {QSize(64, 32), QSizeF(64, 32), plain([](QPainter &p) { toggle(p, Switch::On); })}},
        {QStringLiteral("switchOff.png"), {QSize(64, 32), QSizeF(64, 32), plain([](QPainter &p) { toggle(p, Switch::Off); })}},
        {QStringLiteral("switchDisabled.png"),
         {QSize(64, 32), QSizeF(64, 32), plain([](QPainter &p) { toggle(p, Switch::Disabled); })}},
        {QStringLiteral("comboArrow.png"), {QSize(16, 16), QSizeF(16, 16), plain(comboArrow)}},
        {QStringLiteral("null.png"), {QSize(16, 16), QSizeF(16, 16), plain([](QPainter &) {})}},
        {QStringLiteral("errors.png"), {kIconSize, kIconSize, plain([](QPainter &p) { statusMark(p, Status::Error); })}},
        {QStringLiteral("warning.png"), {kIconSize, kIconSize, plain([](QPainter &p) { statusMark(p, Status::Warning); })}},
        {QStringLiteral("ptTypeIn.png"), {kIconSize, kIconSize, plain([](QPainter &p) { channelType(p, true); })}},
        {QStringLiteral("ptTypeOut.png"), {kIconSize, kIconSize, plain([](QPainter &p) { channelType(p, false); })}},
        {QStringLiteral("cancel.png"), {kIconSize, kIconSize, tool(Tool::Cancel)}},
        {QStringLiteral("quit.png"), {kIconSize, kIconSize, tool(Tool::Quit)}},
        {QStringLiteral("close.png"), {kIconSize, kIconSize, tool(Tool::Close)}},
        {QStringLiteral("copy.png"), {kIconSize, kIconSize, tool(Tool::Copy)}},
        {QStringLiteral("paste.png"), {kIconSize, kIconSize, tool(Tool::Paste)}},
        {QStringLiteral("clear.png"), {kKeySize, kKeySize, key(Key::Clear)}},
        {QStringLiteral("leftArrow.png"), {kKeySize, kKeySize, key(Key::Left)}},
        {QStringLiteral("rightArrow.png"), {kKeySize, kKeySize, key(Key::Right)}},
        {QStringLiteral("downArrow.png"), {QSize(16, 16), QSizeF(16, 16), plain(downArrow)}},
        // the language menu's flags, "<language code>.png"
        {QStringLiteral("en.png"), {kFlagSize, kFlagGrid, flagOf("en")}},
        {QStringLiteral("es.png"), {kFlagSize, kFlagGrid, flagOf("es")}},
        {QStringLiteral("fr.png"), {kFlagSize, kFlagGrid, flagOf("fr")}},
        {QStringLiteral("it.png"), {kFlagSize, kFlagGrid, flagOf("it")}},
        {QStringLiteral("nl.png"), {kFlagSize, kFlagGrid, flagOf("nl")}},
        {QStringLiteral("pt.png"), {kFlagSize, kFlagGrid, flagOf("pt")}},
        {QStringLiteral("ro.png"), {kFlagSize, kFlagGrid, flagOf("ro")}},
        {QStringLiteral("hu.png"), {kFlagSize, kFlagGrid, flagOf("hu")}},
        {QStringLiteral("no.png"), {kFlagSize, kFlagGrid, flagOf("no")}},
        {QStringLiteral("ar.png"), {kFlagSize, kFlagGrid, flagOf("ar")}},
        {QStringLiteral("iw.png"), {kFlagSize, kFlagGrid, flagOf("iw")}},
    };
    return table;
}

QImage render(const Picture &pic)
{
    // An alpha channel is needed because many pictures do not cover their whole area, such as the
    // round badges and the arrows.
    QImage img(pic.size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before painting. null.png draws
    // nothing at all and consists of this fill alone.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on the painters work in grid units, and pen widths scale too: okBtn.png goes from
    // 32 units to 48 pixels, factor 1.5, so its 4 wide tick becomes 6 pixels wide. The grid is a
    // QSizeF, so the division is not cut to whole numbers.
    p.scale(pic.size.width() / pic.grid.width(), pic.size.height() / pic.grid.height());
    pic.draw(p, pic.grid);
    // Ends painting before the image is handed back; otherwise the painter would still be active
    // on it at the return.
    p.end();
    return img;
}

} // namespace

// Returns 0 when every named picture was written, 1 when a step failed and 2 for a wrong call. It
// stops at the first failure, and pictures written before that stay on disk.
int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: themegen <output folder> <file name>...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // mkpath() also creates missing parent folders and succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "themegen: cannot create %s\n", argv[1]);
        return 1;
    }
    // argv[1] is the folder, so the picture names start at 2.
    for (int i = 2; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        // The name has to be a key of the table, so an argument that is not listed ends the run
        // before anything is written for it.
        const auto it = pictures().find(name);
        if (it == pictures().end()) {
            std::fprintf(stderr, "themegen: no picture named %s\n", argv[i]);
            return 1;
        }
        // save() is given no format, so Qt picks it from the file name's suffix, which is .png for
        // all keys of the table.
        if (!render(it->second).save(folder + QLatin1Char('/') + name)) {
            std::fprintf(stderr, "themegen: cannot write %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
