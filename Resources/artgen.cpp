// Draws the branded artwork of the program.
//
//   artgen <output folder> <file name>...
//
// A PNG name is an image base followed by a variant: "" (Sandeval colours), "_o" (Orlimar),
// "_v" (Vennick), "_KR" (Sandeval XE), "_v_VT-J1" / "_v_VT-J2" / "_v_VT-Q0" (Vennick with the
// board's cards) or "_KRJ1XE" / "_KRJ2XE" / "_KRJ6XE" (Sandeval XE with the board's cards).
// Pictures that are the same for every brand (plant-tree pages, loops, protocols, selectors, the
// group page, the export and check buttons) are listed under their plain name only and keep their
// own colours. An ICO name is "logo" followed by the brand word. Every picture is vector-drawn on a
// 100 x 100 grid (the banner on 400 x 100) and scaled to its size; no text is drawn.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

// Colours that one drawing needs, handed down to the shared parts so the same shape can come out
// in different colour sets. makePalette and disabled fill it by position, so adding or moving a
// field means changing both of them.
struct Palette {
    // Main colour: header bands, loop cards, the ring of a detector and the body of several
    // buttons.
    QColor primary;
    // Deep tone for cables, loop rings and strong edges; it is also the left end of the banner's
    // gradient.
    QColor dark;
    // Pale tone for the marks on the cards, the folded corner of a page and the glow behind a
    // button that is On.
    QColor light;
    // Middle tone, mainly for the strokes that stand for lines of text. It also fills the error
    // mark and the sensitivity mark when they are greyed out.
    QColor accent;
    // From here down the colours are neutral: makePalette gives the same three values to each set,
    // and only disabled replaces them.
    QColor outline;
    QColor body;
    QColor screen;
};

// The LED colours stand outside Palette, so a change of brand or a greyed-out palette does not
// alter them.
const QColor kLedGreen(0x43, 0xA0, 0x47);
const QColor kLedAmber(0xFF, 0xB3, 0x00);
const QColor kLedRed(0xE5, 0x39, 0x35);

Palette makePalette(QRgb primary, QRgb dark, QRgb light, QRgb accent)
{
    // QColor built from a QRgb ignores the alpha byte, so a plain 0xC62828, whose top byte is
    // zero, still gives an opaque colour.
    return {QColor(primary), QColor(dark), QColor(light), QColor(accent),
            QColor(0x37, 0x47, 0x4F), QColor(0xEC, 0xEF, 0xF1), QColor(0x26, 0x32, 0x38)};
}

// These palettes must stay objects that live as long as the program and stand above kVariants,
// because the table below keeps their addresses.
const Palette kSandeval = makePalette(0xC62828, 0x8E1B1B, 0xFFCDD2, 0xEF9A9A);
const Palette kOrlimar = makePalette(0xEF6C00, 0xA94700, 0xFFE0B2, 0xFFB74D);
const Palette kVennick = makePalette(0x1565C0, 0x0D3C7A, 0xBBDEFB, 0x64B5F6);
const Palette kSandevalXE = makePalette(0x8E2430, 0x4A1218, 0xE8D3D6, 0xB0BEC5);

// What a file name suffix selects: a colour set, not owned, and a number of loop cards. The count
// has to be at least 1, because centraleIntera divides by it; drawPanel alone would accept 0 and
// leave the cards out.
struct Variant {
    const Palette *palette;
    int cards; // loop cards shown on a panel
};

// Keyed by the whole remainder of the name after the image base, not by a prefix of it. "_v_VT-J2"
// therefore finds its own entry with 2 cards and is never taken for "_v" with 3. The empty key
// serves names that have no suffix.
const std::map<QString, Variant> kVariants = {
    {QString(), {&kSandeval, 3}},
    {QStringLiteral("_o"), {&kOrlimar, 3}},
    {QStringLiteral("_v"), {&kVennick, 3}},
    {QStringLiteral("_KR"), {&kSandevalXE, 3}},
    {QStringLiteral("_v_VT-J1"), {&kVennick, 1}},
    {QStringLiteral("_v_VT-J2"), {&kVennick, 2}},
    {QStringLiteral("_v_VT-Q0"), {&kVennick, 4}},
    {QStringLiteral("_KRJ1XE"), {&kSandevalXE, 1}},
    {QStringLiteral("_KRJ2XE"), {&kSandevalXE, 2}},
    {QStringLiteral("_KRJ6XE"), {&kSandevalXE, 6}},
};

// Tool-bar state of a button picture.
enum class State { Normal, On, Off };

// The argument is ignored: the greys are fixed, so a button in the Off state looks the same
// whichever palette it started from.
Palette disabled(const Palette &)
{
    return {QColor(0x9E, 0x9E, 0x9E), QColor(0x75, 0x75, 0x75), QColor(0xE0, 0xE0, 0xE0), QColor(0xBD, 0xBD, 0xBD),
            QColor(0x9E, 0x9E, 0x9E), QColor(0xF5, 0xF5, 0xF5), QColor(0xBD, 0xBD, 0xBD)};
}

// Pen for nearly every stroke. The round caps reach half the width past both end points, so a line
// of width 6 is 3 units longer at each end. The width is in grid units and is scaled together with
// the picture.
QPen line(const QColor &c, qreal width)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// ---- shared parts ----

// Front of a fire panel in the rectangle r: brand band, display, LEDs, loop cards.
void drawPanel(QPainter &p, const Palette &c, const QRectF &r, int cards)
{
    // Lengths below are multiples of u, so line widths and corners shrink with the panel: a
    // rectangle 64 wide gives u = 1, one 28 wide gives 0.4375. Heights also follow the width, and
    // a taller rectangle only makes the loop cards longer.
    const qreal u = r.width() / 64.0; // the panel is drawn on a 64-unit wide grid
    p.setPen(line(c.outline, 2.5 * u));
    p.setBrush(c.body);
    p.drawRoundedRect(r, 5 * u, 5 * u);

    // brand band, clipped to the cabinet's rounded outline
    QPainterPath cabinet;
    // The band is a plain rectangle with square corners; without this clip its top corners would
    // stick out of the rounded cabinet.
    cabinet.addRoundedRect(r, 5 * u, 5 * u);
    // save and restore keep the clip to the band alone. If it stayed on, it would also cut
    // whatever is drawn after this panel.
    p.save();
    p.setClipPath(cabinet);
    p.setPen(Qt::NoPen);
    p.setBrush(c.primary);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), 12 * u));
    p.restore();
    // The pen is centred on the edge, so the band has just covered the inner half of the outline.
    // The outline is drawn again, without a fill this time, to bring it back.
    p.setPen(line(c.outline, 2.5 * u));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 5 * u, 5 * u);
    p.setPen(Qt::NoPen);

    // display with two text lines
    const QRectF screen(r.left() + 8 * u, r.top() + 17 * u, r.width() - 16 * u, 18 * u);
    p.setBrush(c.screen);
    p.drawRoundedRect(screen, 2 * u, 2 * u);
    p.setPen(line(c.accent, 2 * u));
    // The two strokes end at different distances from the right edge, 10 and 18 units, so that
    // they read as text lines of unequal length.
    p.drawLine(QPointF(screen.left() + 4 * u, screen.top() + 6 * u), QPointF(screen.right() - 10 * u, screen.top() + 6 * u));
    p.drawLine(QPointF(screen.left() + 4 * u, screen.top() + 12 * u), QPointF(screen.right() - 18 * u, screen.top() + 12 * u));

    // status LEDs
    p.setPen(Qt::NoPen);
    const QColor leds[] = {kLedGreen, kLedAmber, kLedRed};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(leds[i]);
        // The centres lie 12, 20 and 28 units from the left edge, which leaves the right part of
        // the row to the keypad.
        p.drawEllipse(QPointF(r.left() + (12 + 8 * i) * u, r.top() + 42 * u), 2.6 * u, 2.6 * u);
    }
    // keypad
    p.setBrush(c.outline.lighter(170));
    // Two rows of three keys counted from the right edge: the columns start 26, 19 and 12 units
    // before it, and each key is 5 wide, so 2 units stay free between them.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRoundedRect(QRectF(r.right() - (26 - 7 * col) * u, r.top() + (38 + 6 * row) * u, 5 * u, 4 * u), u, u);

    // loop cards along the bottom
    const qreal top = r.top() + 52 * u;
    // The cards take what is left between 52 units from the top and 5 units from the bottom. With
    // the 64 x 88 rectangle of centrale that is 88 - 52 - 5 = 31 units.
    const qreal height = r.bottom() - 5 * u - top;
    // A panel no taller than 57 units has no room for cards, and a count of 0 would divide by zero
    // below. Both cases end with a panel that has none.
    if (height <= 0 || cards <= 0)
        return;
    const qreal gap = 2.5 * u;
    // The cards share the inner width after the gaps are taken off. With u = 1 and 3 cards: (64 -
    // 16 - 5) / 3 = 14.33 each; with 6 cards: (64 - 16 - 12.5) / 6 = 5.92.
    const qreal width = (r.width() - 16 * u - gap * (cards - 1)) / cards;
    for (int i = 0; i < cards; ++i) {
        const QRectF card(r.left() + 8 * u + i * (width + gap), top, width, height);
        p.setBrush(c.primary);
        p.drawRoundedRect(card, 1.5 * u, 1.5 * u);
        p.setBrush(c.light);
        p.drawEllipse(QPointF(card.center().x(), card.top() + 3.5 * u), 1.5 * u, 1.5 * u);
    }
}

// A point detector seen from below, centred on pt.
void drawDetector(QPainter &p, const Palette &c, const QPointF &pt, qreal radius)
{
    // The ring is a thick stroke centred on the radius, so the detector reaches 1.225 times the
    // radius from its centre. Keep that margin free near the edge of the grid: a radius of 8
    // covers 9.8 units.
    p.setPen(line(c.primary, radius * 0.45));
    p.setBrush(Qt::white);
    p.drawEllipse(pt, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(kLedRed);
    p.drawEllipse(pt, radius * 0.3, radius * 0.3);
}

// A closed loop cable leaving a small panel at the bottom, with devices on it.
void drawLoop(QPainter &p, const Palette &c, int devices, bool withPanel)
{
    // The ring is wider than it is high, so the device positions below use half the width for x
    // and half the height for y.
    const QRectF ring(16, 12, 68, 64);
    p.setPen(line(c.dark, 5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ring);
    const QPointF centre = ring.center();
    // devices spread over the ring, clear of the panel at the bottom
    for (int i = 0; i < devices; ++i) {
        // Angles grow clockwise because y points down, so -90 is the top. The devices run from
        // -220 (lower left) over the top to 40 (lower right): 5 of them stand at -220, -155, -90,
        // -25 and 40. A single device goes to the top, which also avoids dividing by devices - 1 =
        // 0.
        const qreal angle = qDegreesToRadians(devices > 1 ? -220.0 + 260.0 * i / (devices - 1) : -90.0);
        const QPointF pt(centre.x() + ring.width() / 2 * std::cos(angle), centre.y() + ring.height() / 2 * std::sin(angle));
        drawDetector(p, c, pt, 7);
    }
    // Drawn after the ring, so that the panel covers the cable where it passes behind it.
    if (withPanel) {
        p.setPen(line(c.outline, 2.5));
        p.setBrush(c.primary);
        p.drawRoundedRect(QRectF(36, 70, 28, 22), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(c.screen);
        p.drawRect(QRectF(41, 75, 18, 7));
        p.setBrush(kLedGreen);
        p.drawEllipse(QPointF(44, 87), 1.8, 1.8);
    }
}

// Badge disc with a white plus sign.
void drawPlusBadge(QPainter &p, const Palette &c, const QPointF &centre, qreal radius)
{
    // The white rim sets the badge apart from the picture it overlaps.
    p.setPen(line(Qt::white, 3));
    p.setBrush(c.primary);
    p.drawEllipse(centre, radius, radius);
    p.setPen(line(Qt::white, radius * 0.35));
    p.drawLine(QPointF(centre.x() - radius * 0.5, centre.y()), QPointF(centre.x() + radius * 0.5, centre.y()));
    p.drawLine(QPointF(centre.x(), centre.y() - radius * 0.5), QPointF(centre.x(), centre.y() + radius * 0.5));
}

// Arrow from `from` to `to` with a filled head.
void drawArrow(QPainter &p, const QColor &colour, const QPointF &from, const QPointF &to, qreal width)
{
    // The two points must differ: the direction is found by dividing by their distance.
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF unit = d / len;
    const QPointF normal(-unit.y(), unit.x());
    // The head grows with the shaft: a width of 5 gives a head 13 long and 20.8 across.
    const qreal head = width * 2.6;
    p.setPen(line(colour, width));
    // The shaft stops 0.8 of a head before the tip. Its round cap then stays under the filled
    // triangle; drawn right up to the end it would blunt the point.
    p.drawLine(from, to - unit * head * 0.8);
    QPainterPath tip;
    tip.moveTo(to);
    tip.lineTo(to - unit * head + normal * head * 0.8);
    tip.lineTo(to - unit * head - normal * head * 0.8);
    tip.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(tip);
}

// USB stick standing upright, connector at the bottom.
void drawUsbStick(QPainter &p, const Palette &c, const QRectF &r)
{
    // The plug takes the lowest 28 percent of the height and the body the upper 74 percent. The 2
    // percent they share is covered by the body, which is drawn later, so no gap shows between
    // them.
    const QRectF plug(r.left() + r.width() * 0.22, r.bottom() - r.height() * 0.28, r.width() * 0.56, r.height() * 0.28);
    p.setPen(line(c.outline, 2.5));
    p.setBrush(c.body);
    p.drawRect(plug);
    p.setPen(Qt::NoPen);
    p.setBrush(c.outline);
    p.drawRect(QRectF(plug.left() + plug.width() * 0.2, plug.top() + plug.height() * 0.35, plug.width() * 0.18, plug.height() * 0.25));
    p.drawRect(QRectF(plug.right() - plug.width() * 0.38, plug.top() + plug.height() * 0.35, plug.width() * 0.18, plug.height() * 0.25));
    p.setPen(line(c.outline, 2.5));
    p.setBrush(c.primary);
    p.drawRoundedRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.74), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(c.light);
    p.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.16), r.width() * 0.1, r.width() * 0.1);
}

// ---- pictures on the 100 x 100 grid ----

void centrale(QPainter &p, const Variant &v)
{
    // A width of 64 makes the unit of drawPanel exactly 1, so the numbers used there can be read
    // here as grid units.
    drawPanel(p, *v.palette, QRectF(18, 6, 64, 88), v.cards);
}

// Unlike the other panel pictures this one does not go through drawPanel. It shows the inside of
// the cabinet, so the card count is laid out here a second time.
void centraleIntera(QPainter &p, const Variant &v)
{
    const Palette &c = *v.palette;
    // open cabinet: interior with the loop cards, the power supply and the batteries
    const QRectF cab(8, 6, 60, 88);
    p.setPen(line(c.outline, 2.5));
    p.setBrush(c.body.darker(112));
    p.drawRoundedRect(cab, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(c.screen);
    p.drawRect(QRectF(14, 12, 48, 14));                // main board
    p.setBrush(kLedGreen);
    p.drawEllipse(QPointF(20, 19), 2, 2);
    const int cards = v.cards;
    const qreal gap = 2;
    // The cards and their gaps fill the 48 units of the main board's width: 1 card is 48 wide, 3
    // cards are 14.67 each and 6 cards are 6.33 each.
    const qreal width = (48 - gap * (cards - 1)) / cards;
    for (int i = 0; i < cards; ++i) {
        p.setBrush(c.primary);
        p.drawRoundedRect(QRectF(14 + i * (width + gap), 30, width, 28), 1.5, 1.5);
        p.setBrush(c.light);
        p.drawRect(QRectF(14 + i * (width + gap) + width * 0.25, 33, width * 0.5, 3));
    }
    p.setBrush(c.outline.lighter(150));
    p.drawRect(QRectF(14, 62, 48, 8));                 // power supply
    p.setBrush(c.dark);
    p.drawRoundedRect(QRectF(14, 74, 22, 15), 2, 2);   // batteries
    p.drawRoundedRect(QRectF(40, 74, 22, 15), 2, 2);
    // door swung open to the right
    QPainterPath door;
    // The door shares the cabinet's right edge at x = 68 and is shorter on its far side, 68 units
    // against 84, which makes it look turned towards the viewer. The band on it follows the same
    // slanted top edge.
    door.moveTo(68, 8);
    door.lineTo(92, 16);
    door.lineTo(92, 84);
    door.lineTo(68, 92);
    door.closeSubpath();
    p.setPen(line(c.outline, 2.5));
    p.setBrush(c.body);
    p.drawPath(door);
    p.setPen(Qt::NoPen);
    p.setBrush(c.primary);
    QPainterPath doorBand;
    doorBand.moveTo(68, 8);
    doorBand.lineTo(92, 16);
    doorBand.lineTo(92, 24);
    doorBand.lineTo(68, 18);
    doorBand.closeSubpath();
    p.drawPath(doorBand);
}

void centraleStandAlone(QPainter &p, const Variant &v)
{
    const Palette &c = *v.palette;
    drawPanel(p, c, QRectF(6, 8, 54, 74), v.cards);
    // the panel's own loop on the right
    p.setPen(line(c.dark, 3.5));
    p.setBrush(Qt::NoBrush);
    // The cable leaves the bottom of the panel at y = 82, drops to 90 and runs to x = 78, the
    // lowest point of the ellipse, so the loop and its feed meet there.
    p.drawLine(QPointF(40, 82), QPointF(40, 90));
    p.drawLine(QPointF(40, 90), QPointF(78, 90));
    p.drawEllipse(QRectF(64, 34, 28, 56));
    // The three detectors sit on the top, right and left ends of the ellipse, whose centre is at
    // (78, 62). Moving the ellipse means moving these points too.
    drawDetector(p, c, QPointF(78, 34), 6);
    drawDetector(p, c, QPointF(92, 62), 6);
    drawDetector(p, c, QPointF(64, 62), 6);
}

void centraleSuper(QPainter &p, const Variant &v)
{
    const Palette &c = *v.palette;
    // a main panel networked with two others
    p.setPen(line(c.dark, 3.5));
    // The network lines come before the panels and end a little inside them, so the panels hide
    // their ends: the main panel reaches down to y = 56 and the other two begin at 66.
    p.drawLine(QPointF(50, 50), QPointF(50, 62));
    p.drawLine(QPointF(20, 62), QPointF(80, 62));
    p.drawLine(QPointF(20, 62), QPointF(20, 68));
    p.drawLine(QPointF(80, 62), QPointF(80, 68));
    drawPanel(p, c, QRectF(30, 4, 40, 52), v.cards);
    drawPanel(p, c, QRectF(6, 66, 28, 32), v.cards);
    drawPanel(p, c, QRectF(66, 66, 28, 32), v.cards);
}

void centrali(QPainter &p, const Variant &v)
{
    const Palette &c = *v.palette;
    p.setPen(line(c.dark, 4));
    // The link starts and ends at y = 88, the bottom edge of both panels. It is drawn first, so
    // that their outlines cover its ends.
    p.drawLine(QPointF(30, 88), QPointF(30, 94));
    p.drawLine(QPointF(30, 94), QPointF(70, 94));
    p.drawLine(QPointF(70, 94), QPointF(70, 88));
    drawPanel(p, c, QRectF(4, 14, 44, 74), v.cards);
    drawPanel(p, c, QRectF(52, 14, 44, 74), v.cards);
}

void genParameters(QPainter &p, const Variant &v)
{
    const Palette &c = *v.palette;
    p.setPen(line(c.outline, 3));
    p.setBrush(c.body);
    p.drawRoundedRect(QRectF(8, 8, 84, 84), 10, 10);
    // Knob positions along the x axis, between the track's ends at 22 and 78; the part of the
    // track left of a knob is drawn in the main colour.
    const qreal knobs[] = {62, 34, 72};
    for (int i = 0; i < 3; ++i) {
        const qreal y = 28 + 22 * i;
        p.setPen(line(c.outline.lighter(160), 6));
        p.drawLine(QPointF(22, y), QPointF(78, y));
        p.setPen(line(c.primary, 6));
        // The coloured part goes over the grey track and under the knob, so this order of the
        // three has to stay.
        p.drawLine(QPointF(22, y), QPointF(knobs[i], y));
        p.setPen(line(c.dark, 3));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(knobs[i], y), 7, 7);
    }
}

// Tray with a document and an arrow between tray and stick.
void usbTransfer(QPainter &p, const Variant &v, bool toStick)
{
    const Palette &c = *v.palette;
    drawUsbStick(p, c, QRectF(14, 6, 30, 56));
    // document
    p.setPen(line(c.outline, 2.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(58, 50, 30, 40));
    p.setPen(line(c.accent, 2.5));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(63, 60 + 9 * i), QPointF(83, 60 + 9 * i));
    // The same two end points serve both directions. The arrow head is placed at the second one,
    // so swapping them turns a write to the stick into a read from it.
    if (toStick)
        drawArrow(p, c.dark, QPointF(72, 42), QPointF(50, 22), 5);
    else
        drawArrow(p, c.dark, QPointF(50, 22), QPointF(72, 42), 5);
}

void leggiUsb(QPainter &p, const Variant &v)
{
    usbTransfer(p, v, false);
}

void scriviUsb(QPainter &p, const Variant &v)
{
    usbTransfer(p, v, true);
}

void pwdManager(QPainter &p, const Variant &v)
{
    const Palette &c = *v.palette;
    p.setPen(line(c.outline, 7));
    p.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    shackle.moveTo(32, 46);
    shackle.lineTo(32, 30);
    // The arc starts at the left end of its box, (32, 30), where the line before it stopped, and
    // the negative sweep takes it clockwise over the top to (68, 30). A positive sweep would go
    // round underneath.
    shackle.arcTo(QRectF(32, 12, 36, 36), 180, -180);
    shackle.lineTo(68, 46);
    p.drawPath(shackle);
    p.setPen(line(c.dark, 3));
    p.setBrush(c.primary);
    // The body begins at y = 44 and is drawn later, so it hides the ends of the shackle, which
    // stop at 46.
    p.drawRoundedRect(QRectF(20, 44, 60, 46), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(c.light);
    p.drawEllipse(QPointF(50, 61), 6, 6);
    QPainterPath slot;
    slot.moveTo(47, 62);
    slot.lineTo(53, 62);
    slot.lineTo(55, 78);
    slot.lineTo(45, 78);
    slot.closeSubpath();
    p.drawPath(slot);
}

void annunciator(QPainter &p, const Variant &v)
{
    const Palette &c = *v.palette;
    // wall-mounted repeater: landscape box with display and LED column
    p.setPen(line(c.outline, 3));
    p.setBrush(c.body);
    p.drawRoundedRect(QRectF(6, 20, 88, 60), 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(c.primary);
    p.drawRoundedRect(QRectF(6, 20, 88, 10), 4, 4);
    // Squares off the lower corners of the band, so that only its top follows the rounded box.
    p.drawRect(QRectF(6, 25, 88, 5));
    p.setBrush(c.screen);
    p.drawRoundedRect(QRectF(14, 36, 50, 34), 3, 3);
    p.setPen(line(c.accent, 3));
    p.drawLine(QPointF(20, 46), QPointF(54, 46));
    p.drawLine(QPointF(20, 56), QPointF(46, 56));
    p.setPen(Qt::NoPen);
    const QColor leds[] = {kLedGreen, kLedAmber, kLedRed, kLedRed};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(leds[i]);
        p.drawEllipse(QPointF(80, 38 + 9.5 * i), 3.2, 3.2);
    }
}

void plantAreas(QPainter &p, const Variant &v)
{
    const Palette &c = *v.palette;
    // floor plan split into four areas
    const QColor fills[] = {c.light, c.accent, c.accent, c.light};
    // The four rectangles tile the square from 10 to 90 without a gap or an overlap. The walls
    // below run along their shared edges, so the two sets of numbers belong together.
    const QRectF rooms[] = {QRectF(10, 10, 44, 36), QRectF(54, 10, 36, 36), QRectF(10, 46, 32, 44), QRectF(42, 46, 48, 44)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(fills[i]);
        p.drawRect(rooms[i]);
    }
    p.setPen(line(c.dark, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(10, 10, 80, 80));
    // The inner walls stop short on purpose to leave doorways: this one ends at 30 while the room
    // goes on to 46, and the horizontal wall is open between 26 and 36.
    p.drawLine(QPointF(54, 10), QPointF(54, 30));
    p.drawLine(QPointF(10, 46), QPointF(26, 46));
    p.drawLine(QPointF(36, 46), QPointF(90, 46));
    p.drawLine(QPointF(42, 46), QPointF(42, 74));
    drawDetector(p, c, QPointF(32, 28), 5);
    drawDetector(p, c, QPointF(72, 28), 5);
    drawDetector(p, c, QPointF(26, 70), 5);
    drawDetector(p, c, QPointF(66, 68), 5);
}

void workingAreaLoop(QPainter &p, const Variant &v)
{
    drawLoop(p, *v.palette, 5, true);
}

void loopIcon(QPainter &p, const Variant &v)
{
    drawLoop(p, *v.palette, 3, true);
}

// Draws nothing: render has already filled the image with transparent pixels, so the result is an
// empty picture of button size.
void blank(QPainter &, const Variant &)
{
}

// Tool-bar pictures with their state.
void buttonBackground(QPainter &p, const Palette &c, State state)
{
    // Only the On state has a background; Normal and Off buttons stay transparent around their
    // picture.
    if (state != State::On)
        return;
    // The glow keeps an alpha of 230 out to 0.75 x 52 = 39 units from the centre and fades to
    // nothing at 52. The corners of the rounded square lie farther out and so stay clear.
    QRadialGradient glow(QPointF(50, 50), 52);
    QColor inner = c.light;
    inner.setAlpha(230);
    QColor outer = c.light;
    outer.setAlpha(0);
    glow.setColorAt(0.0, inner);
    glow.setColorAt(0.75, inner);
    glow.setColorAt(1.0, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawRoundedRect(QRectF(2, 2, 96, 96), 16, 16);
}

// Turns the state into colours, so that the drawing functions have one set of shapes for the three
// states. It returns a copy, which leaves the shared palettes untouched.
Palette buttonPalette(const Palette &c, State state)
{
    if (state == State::Off)
        return disabled(c);
    if (state == State::On) {
        Palette lit = c;
        // Only the main colour is brightened, by 15 percent. The glow behind the button uses the
        // light tone, which does not change.
        lit.primary = c.primary.lighter(115);
        return lit;
    }
    return c;
}

void fileNew(QPainter &p, const Variant &v, State state)
{
    // The copy holds the colours for the state, while the background below gets the palette
    // itself. buttonBackground must run first, because the glow would otherwise cover the page.
    const Palette c = buttonPalette(*v.palette, state);
    buttonBackground(p, *v.palette, state);
    QPainterPath page;
    page.moveTo(20, 8);
    page.lineTo(58, 8);
    page.lineTo(76, 26);
    page.lineTo(76, 92);
    page.lineTo(20, 92);
    page.closeSubpath();
    p.setPen(line(c.outline, 4));
    p.setBrush(Qt::white);
    p.drawPath(page);
    // The folded corner fills the triangle that the cut in the page outline leaves between (58, 8)
    // and (76, 26). It keeps the outline pen that is still set.
    p.setBrush(c.light);
    QPainterPath fold;
    fold.moveTo(58, 8);
    fold.lineTo(58, 26);
    fold.lineTo(76, 26);
    fold.closeSubpath();
    p.drawPath(fold);
    // Placed over the lower right of the page, with its right side past the page's edge at x = 76,
    // so it has to be drawn last.
    drawPlusBadge(p, c, QPointF(70, 72), 18);
}

void fileSave(QPainter &p, const Variant &v, State state)
{
    const Palette c = buttonPalette(*v.palette, state);
    buttonBackground(p, *v.palette, state);
    QPainterPath disk;
    disk.moveTo(12, 12);
    disk.lineTo(76, 12);
    disk.lineTo(88, 24);
    disk.lineTo(88, 88);
    disk.lineTo(12, 88);
    disk.closeSubpath();
    p.setPen(line(c.dark, 4));
    p.setBrush(c.primary);
    p.drawPath(disk);
    p.setPen(Qt::NoPen);
    p.setBrush(c.body);
    // The shutter, its dark slot and the label are laid one over the other on the finished disk,
    // from the larger shape to the smaller one.
    p.drawRect(QRectF(26, 14, 42, 24));
    p.setBrush(c.dark);
    p.drawRect(QRectF(54, 18, 8, 16));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(22, 52, 56, 32), 3, 3);
    p.setPen(line(c.accent, 3));
    p.drawLine(QPointF(30, 62), QPointF(70, 62));
    p.drawLine(QPointF(30, 72), QPointF(62, 72));
}

void openFile(QPainter &p, const Variant &v, State state)
{
    const Palette c = buttonPalette(*v.palette, state);
    buttonBackground(p, *v.palette, state);
    QPainterPath back;
    back.moveTo(8, 20);
    back.lineTo(38, 20);
    back.lineTo(46, 28);
    back.lineTo(84, 28);
    back.lineTo(84, 84);
    back.lineTo(8, 84);
    back.closeSubpath();
    p.setPen(line(c.dark, 4));
    // A lighter shade of the edge colour separates the back of the folder from its front, which is
    // drawn in the main colour.
    p.setBrush(c.dark.lighter(130));
    p.drawPath(back);
    p.setPen(line(c.outline, 2.5));
    p.setBrush(Qt::white);
    // The sheet reaches down to y = 62, but the front of the folder begins at 44 and is drawn over
    // it, so only the upper 12 units remain visible.
    p.drawRect(QRectF(20, 32, 52, 30));
    QPainterPath front;
    front.moveTo(16, 44);
    front.lineTo(94, 44);
    front.lineTo(84, 84);
    front.lineTo(8, 84);
    front.closeSubpath();
    p.setPen(line(c.dark, 4));
    p.setBrush(c.primary);
    p.drawPath(front);
}

void printerEnabled(QPainter &p, const Variant &v)
{
    const Palette &c = *v.palette;
    p.setPen(line(c.outline, 3));
    p.setBrush(Qt::white);
    // The feed paper is drawn before the housing, which covers its lower end from y = 34. The
    // printed sheet comes after the housing, so that it appears to come out in front.
    p.drawRect(QRectF(28, 8, 44, 30)); // paper in
    p.setBrush(c.outline.lighter(130));
    p.drawRoundedRect(QRectF(8, 34, 84, 40), 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(c.primary);
    p.drawRect(QRectF(8, 60, 84, 6));
    p.setBrush(kLedGreen);
    p.drawEllipse(QPointF(80, 46), 4, 4);
    p.setPen(line(c.outline, 3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(24, 66, 52, 26)); // paper out
    p.setPen(line(c.accent, 3));
    p.drawLine(QPointF(32, 76), QPointF(68, 76));
    p.drawLine(QPointF(32, 84), QPointF(58, 84));
}

// Banner behind the information bar, drawn on a 400 x 100 grid.
void infoBackground(QPainter &p, const Variant &v)
{
    const Palette &c = *v.palette;
    QLinearGradient g(0, 0, 400, 0);
    g.setColorAt(0.0, c.dark);
    g.setColorAt(1.0, c.primary);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(0, 0, 400, 100));
    QColor stripe = Qt::white;
    // An alpha of 18 out of 255 is about 7 percent, so the stripes only tint the gradient.
    stripe.setAlpha(18);
    p.setPen(line(stripe, 8));
    // Each stripe moves 100 units to the right on its way up, so the first one has to start at
    // -100 for the pattern to reach the top left corner. What falls outside the picture is cut off
    // by the image.
    for (int x = -100; x < 400; x += 28)
        p.drawLine(QPointF(x, 100), QPointF(x + 100, 0));
    QColor ring = Qt::white;
    ring.setAlpha(40);
    p.setPen(line(ring, 6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(350, 50), 34, 34);
    p.drawEllipse(QPointF(350, 50), 18, 18);
}

// The export buttons: a page with the export's colour band, rows of text for the report, a grid
// for the spreadsheet files. Not branded.
const Palette kPdfExport = makePalette(0xC62828, 0x8E1B1B, 0xFFCDD2, 0xEF9A9A);
const Palette kCsvExport = makePalette(0x2E7D32, 0x1B5E20, 0xC8E6C9, 0x81C784);

// Shared by both kinds of export button. The palette comes from the caller and not from the
// Variant, and so a brand suffix in the file name leaves these pictures as they are.
void exportPage(QPainter &p, const Palette &brand, State state, bool grid)
{
    const Palette c = buttonPalette(brand, state);
    buttonBackground(p, brand, state);
    QPainterPath page;
    page.moveTo(18, 6);
    page.lineTo(60, 6);
    page.lineTo(82, 28);
    page.lineTo(82, 94);
    page.lineTo(18, 94);
    page.closeSubpath();
    p.setPen(line(c.outline, 4));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setBrush(c.light);
    QPainterPath fold;
    fold.moveTo(60, 6);
    fold.lineTo(60, 28);
    fold.lineTo(82, 28);
    fold.closeSubpath();
    p.drawPath(fold);
    p.setPen(Qt::NoPen);
    p.setBrush(c.primary);
    // The band starts at x = 8, ten units left of the page, and ends at 68, so it looks like a
    // label wrapped round the sheet.
    p.drawRect(QRectF(8, 56, 60, 26));
    p.setPen(line(Qt::white, 3));
    if (grid) {
        // Two upright strokes and one across divide the band into three columns and two rows.
        for (qreal x : {28.0, 48.0})
            p.drawLine(QPointF(x, 60), QPointF(x, 78));
        p.drawLine(QPointF(12, 69), QPointF(64, 69));
    } else {
        p.drawLine(QPointF(16, 64), QPointF(58, 64));
        p.drawLine(QPointF(16, 74), QPointF(46, 74));
    }
    p.setPen(line(c.accent, 3));
    // The first line is shorter than the two below it, since the fold begins at x = 60 there.
    p.drawLine(QPointF(28, 22), QPointF(52, 22));
    p.drawLine(QPointF(28, 34), QPointF(72, 34));
    p.drawLine(QPointF(28, 44), QPointF(72, 44));
}

void exportPdf(QPainter &p, const Variant &, State state)
{
    exportPage(p, kPdfExport, state, false);
}

void exportCsv(QPainter &p, const Variant &, State state)
{
    exportPage(p, kCsvExport, state, true);
}

// ---- unbranded pictures: plant tree pages, selectors, group page, loops and protocols ----

// Pages and devices that are the same for every brand.
const Palette kPlant = makePalette(0x00897B, 0x00564D, 0xB2DFDB, 0x4DB6AC);
// The loop protocols: each has its colour and its mark.
const Palette kAdvanced = makePalette(0x3949AB, 0x1A237E, 0xC5CAE9, 0x7986CB);
// Each protocol palette goes with one Mark in the table of pictures. The open loop, the closed
// loop and the plain mark of a protocol use the same pair, so a change here reaches its three
// pictures.
const Palette kZefa = makePalette(0x43A047, 0x1B5E20, 0xC8E6C9, 0x81C784);
const Palette kApollo = makePalette(0x8E24AA, 0x4A148C, 0xE1BEE7, 0xBA68C8);
const Palette kWiring = makePalette(0x607D8B, 0x37474F, 0xCFD8DC, 0x90A4AE);
// Check of the cause-and-effect expressions.
const Palette kCheck = makePalette(0x1E88E5, 0x0D47A1, 0xBBDEFB, 0x64B5F6);
// Used for the arrow marks of the sensitivity boxes when they are set. They equal the amber and
// green LED colours today, but are separate values and can be changed without touching the LEDs.
const QColor kHighMark(0xFF, 0xB3, 0x00);
const QColor kLowMark(0x43, 0xA0, 0x47);

// None is for loops that belong to no protocol; their middle then stays empty.
enum class Mark { None, Diamond, Triangle, Disc };

// Protocol mark centred on o: the protocol's shape with a white rim and a white dot.
void drawProtocolMark(QPainter &p, const Palette &c, Mark mark, const QPointF &o, qreal r)
{
    QPainterPath shape;
    switch (mark) {
    case Mark::Diamond:
        shape.moveTo(o.x(), o.y() - r);
        shape.lineTo(o.x() + r, o.y());
        shape.lineTo(o.x(), o.y() + r);
        shape.lineTo(o.x() - r, o.y());
        shape.closeSubpath();
        break;
    case Mark::Triangle:
        for (int i = 0; i < 3; ++i) {
            // The corners are 120 degrees apart, starting at the top: -90, 30 (lower right) and
            // 150 (lower left).
            const qreal a = qDegreesToRadians(-90.0 + 120.0 * i);
            // The corners lie 1.15 r from the centre. With r = 40 the top is at 50 - 46 = 4, and
            // half the rim, 3.2, still fits inside the grid, so there is hardly room for a larger
            // factor.
            const QPointF pt(o.x() + 1.15 * r * std::cos(a), o.y() + 1.15 * r * std::sin(a));
            if (i == 0)
                shape.moveTo(pt);
            else
                shape.lineTo(pt);
        }
        shape.closeSubpath();
        break;
    case Mark::Disc:
        shape.addEllipse(o, 0.85 * r, 0.85 * r);
        break;
    case Mark::None:
        // Returns before the pen or the brush is touched, so no stray dot is left where the mark
        // would be.
        return;
    }
    p.setPen(line(Qt::white, 0.16 * r));
    p.setBrush(c.primary);
    p.drawPath(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(o, 0.28 * r, 0.28 * r);
}

// Round arrow on the circle (centre, radius) from startDeg over spanDeg (counter-clockwise
// positive, as QPainter::drawArc), with a filled head at its end.
void drawArcArrow(QPainter &p, const QColor &colour, const QPointF &centre, qreal radius, qreal startDeg,
                  qreal spanDeg, qreal width)
{
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Point on the circle for an angle in Qt's sense. The sine is subtracted because y points down
    // while the angles count counter-clockwise.
    auto at = [&](qreal deg) {
        const qreal a = qDegreesToRadians(deg);
        return QPointF(centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a));
    };
    // Angle given up to the head, with the sign of the span so that it works in both directions.
    // For width 8 and radius 36: 17.6 / 36 = 0.489 radians, about 28 degrees.
    const qreal headDeg = qRadiansToDegrees(width * 2.2 / radius) * (spanDeg < 0 ? -1 : 1);
    p.setPen(line(colour, width));
    p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree. The stroke ends short of the full span, 122 degrees
    // out of 150 in the example above, so that its round cap does not run past the head.
    p.drawArc(box, int(startDeg * 16), int((spanDeg - headDeg) * 16));
    const QPointF tip = at(startDeg + spanDeg);
    const QPointF back = at(startDeg + spanDeg - headDeg);
    // The head is straight while the path is curved, so it is lined up with the chord from the end
    // of the stroke to the end of the span. The span and the width must not be zero, or the chord
    // has no length.
    const QPointF d = (tip - back) / std::hypot(tip.x() - back.x(), tip.y() - back.y());
    const QPointF normal(-d.y(), d.x());
    const qreal head = width * 2.4;
    QPainterPath path;
    // The point goes 0.4 of a head beyond the end of the span and the base lies 0.6 behind it.
    // Leave that much room when another arrow follows on the same circle.
    path.moveTo(tip + d * head * 0.4);
    path.lineTo(tip - d * head * 0.6 + normal * head * 0.8);
    path.lineTo(tip - d * head * 0.6 - normal * head * 0.8);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

// Three detectors tied by a bar inside a rounded frame: a group, in the rectangle r.
void drawGroupFrame(QPainter &p, const Palette &c, const QRectF &r)
{
    const qreal u = r.width() / 84.0; // drawn on an 84-unit wide grid
    p.setPen(line(c.dark, 4 * u));
    p.setBrush(c.light);
    p.drawRoundedRect(r, 10 * u, 10 * u);
    const qreal y = r.center().y();
    p.setPen(line(c.dark, 4 * u));
    // The bar ends at 18 units from each side, the centres of the outer detectors. It is drawn
    // before them, so their white discs cover its ends.
    p.drawLine(QPointF(r.left() + 18 * u, y), QPointF(r.right() - 18 * u, y));
    for (qreal x : {18.0, 42.0, 66.0})
        drawDetector(p, c, QPointF(r.left() + x * u, y), 9 * u);
}

// Wall sounder: a speaker with two sound waves, facing right from (x, y) on its left side.
void drawSounder(QPainter &p, const Palette &c, const QPointF &o, qreal size)
{
    // The point o is the middle of the speaker's left edge. From there the outer wave reaches 46
    // units to the right, which is 46 x 46 / 40 = 52.9 on the grid when the size is 46.
    const qreal u = size / 40.0;
    QPainterPath speaker;
    speaker.moveTo(o.x(), o.y() - 6 * u);
    speaker.lineTo(o.x() + 8 * u, o.y() - 6 * u);
    speaker.lineTo(o.x() + 20 * u, o.y() - 15 * u);
    speaker.lineTo(o.x() + 20 * u, o.y() + 15 * u);
    speaker.lineTo(o.x() + 8 * u, o.y() + 6 * u);
    speaker.lineTo(o.x(), o.y() + 6 * u);
    speaker.closeSubpath();
    p.setPen(line(c.dark, 3 * u));
    p.setBrush(kLedRed);
    p.drawPath(speaker);
    p.setPen(line(c.dark, 3.5 * u));
    p.setBrush(Qt::NoBrush);
    // A quarter circle centred on the right-hand side, from 45 degrees below to 45 above. The two
    // boxes have radii of 12 and 20 units, and their centres are only 2 units apart.
    p.drawArc(QRectF(o.x() + 12 * u, o.y() - 12 * u, 24 * u, 24 * u), -45 * 16, 90 * 16);
    p.drawArc(QRectF(o.x() + 6 * u, o.y() - 20 * u, 40 * u, 40 * u), -45 * 16, 90 * 16);
}

void plantGroups(QPainter &p, const Variant &)
{
    drawGroupFrame(p, kPlant, QRectF(8, 6, 84, 40));
    p.setPen(line(kPlant.dark, 4));
    // The link leaves the middle of the group frame's bottom edge at y = 46 and steps left towards
    // the sounder.
    p.drawLine(QPointF(50, 46), QPointF(50, 56));
    p.drawLine(QPointF(50, 56), QPointF(40, 56));
    p.drawLine(QPointF(40, 56), QPointF(40, 62));
    drawSounder(p, kPlant, QPointF(30, 78), 46);
}

void repeater(QPainter &p, const Variant &)
{
    const Palette &c = kPlant;
    // the bus with the panels on it at both ends
    p.setPen(line(c.dark, 5));
    // The bus and the drop line to it come first. The two panels and the repeater box are drawn
    // over their ends, so no line crosses a box.
    p.drawLine(QPointF(8, 82), QPointF(92, 82));
    p.drawLine(QPointF(50, 60), QPointF(50, 82));
    p.setPen(line(c.outline, 2.5));
    p.setBrush(c.outline.lighter(150));
    p.drawRoundedRect(QRectF(4, 72, 14, 20), 2, 2);
    p.drawRoundedRect(QRectF(82, 72, 14, 20), 2, 2);
    // the repeater: a box with display and LEDs
    p.setPen(line(c.outline, 3));
    p.setBrush(c.body);
    p.drawRoundedRect(QRectF(16, 8, 68, 52), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(c.primary);
    p.drawRoundedRect(QRectF(16, 8, 68, 10), 4, 4);
    // Makes the lower edge of the band square, as the rounded rectangle above it has rounded
    // corners on four sides.
    p.drawRect(QRectF(16, 13, 68, 5));
    p.setBrush(c.screen);
    p.drawRoundedRect(QRectF(22, 24, 38, 28), 3, 3);
    p.setPen(line(c.accent, 3));
    p.drawLine(QPointF(27, 33), QPointF(54, 33));
    p.drawLine(QPointF(27, 43), QPointF(46, 43));
    p.setPen(Qt::NoPen);
    const QColor leds[] = {kLedGreen, kLedAmber, kLedRed};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(leds[i]);
        p.drawEllipse(QPointF(72, 27 + 10 * i), 3.5, 3.5);
    }
}

// A loop leaving a panel at the bottom, open (a gap at the top, the two ends shown) or closed,
// in its protocol's colour with the protocol mark in the middle.
void wiredLoop(QPainter &p, const Palette &c, Mark mark, bool open)
{
    const QRectF ring(12, 8, 76, 68);
    const QPointF centre = ring.center();
    p.setPen(line(c.primary, 6));
    p.setBrush(Qt::NoBrush);
    if (open) {
        const qreal gap = 28; // degrees either side of the top
        // Starts 28 degrees left of the top, at 118, and runs counter-clockwise under the ring for
        // 304 degrees, ending at 62 on the right of the top.
        p.drawArc(ring, int((90 + gap) * 16), int((360 - 2 * gap) * 16));
        // The same two angles, 62 and 118, mark the cut ends with short upright strokes, so the
        // gap and its marks move together when the value changes. The pen of the ring is still in
        // use here.
        for (qreal deg : {90 - gap, 90 + gap}) {
            const qreal a = qDegreesToRadians(deg);
            const QPointF end(centre.x() + ring.width() / 2 * std::cos(a), centre.y() - ring.height() / 2 * std::sin(a));
            p.drawLine(end - QPointF(0, 7), end + QPointF(0, 7));
        }
    } else {
        p.drawEllipse(ring);
    }
    drawDetector(p, c, QPointF(ring.left(), centre.y()), 8);
    drawDetector(p, c, QPointF(ring.right(), centre.y()), 8);
    p.setPen(line(c.outline, 2.5));
    p.setBrush(c.primary);
    // Covers the bottom of the ring, so the cable seems to enter the panel at its two sides; it
    // must stay after the ring.
    p.drawRoundedRect(QRectF(36, 68, 28, 24), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(c.screen);
    p.drawRect(QRectF(41, 73, 18, 7));
    p.setBrush(kLedGreen);
    p.drawEllipse(QPointF(44, 86), 1.8, 1.8);
    // Four units above the centre of the ring, which keeps the mark clear of the panel that begins
    // at y = 68.
    drawProtocolMark(p, c, mark, QPointF(centre.x(), centre.y() - 4), 15);
}

std::function<void(QPainter &, const Variant &)> loopPicture(const Palette &c, Mark mark, bool open)
{
    // The palette is captured by reference and used long after this call returns. Pass only
    // palettes that live as long as the program, never a temporary.
    return [&c, mark, open](QPainter &p, const Variant &) { wiredLoop(p, c, mark, open); };
}

std::function<void(QPainter &, const Variant &)> protocolPicture(const Palette &c, Mark mark)
{
    // Draws the mark alone at r = 40, nearly filling the grid; wiredLoop uses the same drawing at
    // 15. The palette is held by reference here as well.
    return [&c, mark](QPainter &p, const Variant &) { drawProtocolMark(p, c, mark, QPointF(50, 50), 40); };
}

// A detector seen from below, large.
void sensor(QPainter &p, const Variant &)
{
    const Palette &c = kPlant;
    p.setPen(line(c.outline, 3));
    p.setBrush(c.body);
    p.drawEllipse(QPointF(50, 50), 42, 42);
    drawDetector(p, c, QPointF(50, 50), 28);
}

// An input/output module: box with a band, an LED and its terminals.
void module(QPainter &p, const Variant &)
{
    const Palette &c = kPlant;
    p.setPen(line(c.outline, 3));
    p.setBrush(c.body);
    p.drawRoundedRect(QRectF(12, 18, 76, 64), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(c.primary);
    // The band runs from 13.5 to 86.5, exactly between the inner edges of the 3-wide outline
    // around 12 to 88, and so needs no clipping.
    p.drawRect(QRectF(13.5, 34, 73, 12));
    p.setBrush(kLedGreen);
    p.drawEllipse(QPointF(74, 27), 4, 4);
    p.setPen(line(c.outline, 2.5));
    p.setBrush(c.outline.lighter(160));
    for (int i = 0; i < 4; ++i) {
        const QPointF screw(26 + 16 * i, 66);
        p.drawEllipse(screw, 5, 5);
        p.drawLine(screw - QPointF(3, 3), screw + QPointF(3, 3));
    }
}

// Group page tabs: the group with an arrow going on (direct) or coming back (reverse).
void groupTab(QPainter &p, const Variant &, bool direct)
{
    drawGroupFrame(p, kPlant, QRectF(8, 8, 84, 40));
    // The second arrow is the first one mirrored about x = 50: 12 to 90 becomes 88 to 10. It has
    // its own colour besides the other direction.
    if (direct)
        drawArrow(p, kPlant.primary, QPointF(12, 74), QPointF(90, 74), 8);
    else
        drawArrow(p, kLedAmber.darker(110), QPointF(88, 74), QPointF(10, 74), 8);
}

// Sensitivity group boxes: a detector with an up (high) or down (low) mark, coloured when set.
void sensitivityGroup(QPainter &p, const Variant &, bool high, bool on)
{
    // An unset box takes the same greys as a disabled button.
    const Palette c = on ? kPlant : disabled(kPlant);
    drawDetector(p, c, QPointF(34, 64), 24);
    QPainterPath mark;
    if (high) {
        mark.moveTo(74, 4);
        mark.lineTo(98, 46);
        mark.lineTo(50, 46);
    } else {
        mark.moveTo(50, 6);
        mark.lineTo(98, 6);
        mark.lineTo(74, 48);
    }
    mark.closeSubpath();
    // The mark overlaps the upper right of the detector, and the white rim keeps the two shapes
    // apart.
    p.setPen(line(Qt::white, 3));
    p.setBrush(on ? (high ? kHighMark : kLowMark) : c.accent);
    p.drawPath(mark);
}

// Tool-bar button of the expression check: two round arrows around an error mark.
void checkExpressions(QPainter &p, const Variant &, State state)
{
    const Palette c = buttonPalette(kCheck, state);
    buttonBackground(p, kCheck, state);
    const QPointF centre(50, 50);
    // Two equal arrows half a turn apart: one goes from 110 to 260 degrees, the other from 290 to
    // 440, which is 80. That leaves 30 degrees between the end of one and the start of the next
    // for the heads to reach into.
    drawArcArrow(p, c.primary, centre, 36, 110, 150, 8);
    drawArcArrow(p, c.primary, centre, 36, 290, 150, 8);
    p.setPen(line(Qt::white, 3));
    // The red does not come from the palette, so the Off state has to replace it here by hand.
    p.setBrush(state == State::Off ? c.accent : kLedRed);
    p.drawEllipse(centre, 17, 17);
    p.setPen(line(Qt::white, 5));
    p.drawLine(QPointF(43, 43), QPointF(57, 57));
    p.drawLine(QPointF(57, 43), QPointF(43, 57));
}

// One entry of the table: the size in pixels, the coordinate area the function draws in, and the
// function. Both areas need the same proportions, or render stretches the picture: 512 x 128 on
// 400 x 100 gives 1.28 both ways.
struct Picture {
    QSize size;
    QSizeF grid;
    std::function<void(QPainter &, const Variant &)> draw;
};

// Fixes the state of a button function, so that it fits the two-argument form stored in Picture.
// One function thus serves several table entries that differ only in their state.
std::function<void(QPainter &, const Variant &)> button(void (*fn)(QPainter &, const Variant &, State), State s)
{
    return [fn, s](QPainter &p, const Variant &v) { fn(p, v, s); };
}

std::function<void(QPainter &, const Variant &)> groupTabPicture(bool direct)
{
    return [direct](QPainter &p, const Variant &v) { groupTab(p, v, direct); };
}

std::function<void(QPainter &, const Variant &)> sensitivityPicture(bool high, bool on)
{
    // Binds both flags, which gives the four sensitivity entries from one drawing function.
    return [high, on](QPainter &p, const Variant &v) { sensitivityGroup(p, v, high, on); };
}

const QSize kPanelSize(128, 128);
const QSize kPageSize(64, 64);
const QSize kButtonSize(48, 48);
const QSize kMarkSize(32, 32);
const QSizeF kGrid(100, 100);

const std::map<QString, Picture> &pictures()
{
    // Built on the first call and kept afterwards, so references into it stay valid. The keys are
    // compared with regard to case: "FileNew" and "fileNewOff" are spelt as the file names need
    // them, and a corrected capital would make a requested name unknown.
    static const std::map<QString, Picture> table = {
        {QStringLiteral("centrale"), {kPanelSize, kGrid, centrale}},
        {QStringLiteral("centraleIntera"), {kPanelSize, kGrid, centraleIntera}},
        {QStringLiteral("centraleStandAlone"), {kPanelSize, kGrid, centraleStandAlone}},
        {QStringLiteral("centraleSuper"), {kPanelSize, kGrid, centraleSuper}},
        {QStringLiteral("Centrali"), {kPanelSize, kGrid, centrali}},
        {QStringLiteral("GenParameters"), {kPageSize, kGrid, genParameters}},
        {QStringLiteral("Leggi_USB"), {kPageSize, kGrid, leggiUsb}},
        {QStringLiteral("Scrivi_USB"), {kPageSize, kGrid, scriviUsb}},
        {QStringLiteral("pwdManager"), {kPageSize, kGrid, pwdManager}},
        {QStringLiteral("annunciator"), {kPageSize, kGrid, annunciator}},
        {QStringLiteral("infoBGImage"), {QSize(512, 128), QSizeF(400, 100), infoBackground}},
        {QStringLiteral("PlantAreas"), {kPageSize, kGrid, plantAreas}},
        {QStringLiteral("WorkigArea_Anello"), {kPageSize, kGrid, workingAreaLoop}},
        {QStringLiteral("Blank"), {kButtonSize, kGrid, blank}},
        {QStringLiteral("FileNew"), {kButtonSize, kGrid, button(fileNew, State::Normal)}},
        {QStringLiteral("FileNewOn"), {kButtonSize, kGrid, button(fileNew, State::On)}},
        {QStringLiteral("fileNewOff"), {kButtonSize, kGrid, button(fileNew, State::Off)}},
        {QStringLiteral("fileSave"), {kButtonSize, kGrid, button(fileSave, State::Normal)}},
        {QStringLiteral("fileSaveOn"), {kButtonSize, kGrid, button(fileSave, State::On)}},
        {QStringLiteral("fileSaveOff"), {kButtonSize, kGrid, button(fileSave, State::Off)}},
        {QStringLiteral("openFile"), {kButtonSize, kGrid, button(openFile, State::Normal)}},
        {QStringLiteral("openFileOn"), {kButtonSize, kGrid, button(openFile, State::On)}},
        {QStringLiteral("openFileOff"), {kButtonSize, kGrid, button(openFile, State::Off)}},
        {QStringLiteral("printerEnabled"), {kButtonSize, kGrid, printerEnabled}},
        {QStringLiteral("loop"), {kPageSize, kGrid, loopIcon}},
        {QStringLiteral("Esp_PDF_1"), {kButtonSize, kGrid, button(exportPdf, State::On)}},
        {QStringLiteral("Esp_PDF_2"), {kButtonSize, kGrid, button(exportPdf, State::Normal)}},
        {QStringLiteral("Esp_PDF_3"), {kButtonSize, kGrid, button(exportPdf, State::Off)}},
        {QStringLiteral("Esp_XLS_1"), {kButtonSize, kGrid, button(exportCsv, State::On)}},
        {QStringLiteral("Esp_XLS_2"), {kButtonSize, kGrid, button(exportCsv, State::Normal)}},
        {QStringLiteral("Esp_XLS_3"), {kButtonSize, kGrid, button(exportCsv, State::Off)}},
        {QStringLiteral("refreshCBEErrOn"), {kButtonSize, kGrid, button(checkExpressions, State::Normal)}},
        {QStringLiteral("refreshCBEErrOff"), {kButtonSize, kGrid, button(checkExpressions, State::Off)}},
        {QStringLiteral("PlantGroups"), {kPageSize, kGrid, plantGroups}},
        {QStringLiteral("Ripetitore"), {kPageSize, kGrid, repeater}},
        {QStringLiteral("loopAdvancedOpen"), {kPageSize, kGrid, loopPicture(kAdvanced, Mark::Diamond, true)}},
        {QStringLiteral("loopAdvancedClose"), {kPageSize, kGrid, loopPicture(kAdvanced, Mark::Diamond, false)}},
        {QStringLiteral("loopZefaOpen"), {kPageSize, kGrid, loopPicture(kZefa, Mark::Triangle, true)}},
        {QStringLiteral("loopZefaClose"), {kPageSize, kGrid, loopPicture(kZefa, Mark::Triangle, false)}},
        {QStringLiteral("loopAplOpen"), {kPageSize, kGrid, loopPicture(kApollo, Mark::Disc, true)}},
        {QStringLiteral("loopAplClose"), {kPageSize, kGrid, loopPicture(kApollo, Mark::Disc, false)}},
        {QStringLiteral("loopOpen"), {kPageSize, kGrid, loopPicture(kWiring, Mark::None, true)}},
        {QStringLiteral("loopClosed"), {kPageSize, kGrid, loopPicture(kWiring, Mark::None, false)}},
        {QStringLiteral("adv"), {kMarkSize, kGrid, protocolPicture(kAdvanced, Mark::Diamond)}},
        {QStringLiteral("zefa"), {kMarkSize, kGrid, protocolPicture(kZefa, Mark::Triangle)}},
        {QStringLiteral("apl"), {kMarkSize, kGrid, protocolPicture(kApollo, Mark::Disc)}},
        {QStringLiteral("sensore"), {kPageSize, kGrid, sensor}},
        {QStringLiteral("Moduli"), {kPageSize, kGrid, module}},
        {QStringLiteral("DirectPlantGroup"), {kPageSize, kGrid, groupTabPicture(true)}},
        {QStringLiteral("InvertedPlantGroup"), {kPageSize, kGrid, groupTabPicture(false)}},
        {QStringLiteral("highSensibilityGroup"), {kButtonSize, kGrid, sensitivityPicture(true, false)}},
        {QStringLiteral("highSensibilityGroup_on"), {kButtonSize, kGrid, sensitivityPicture(true, true)}},
        {QStringLiteral("lowSensibilityGroup"), {kButtonSize, kGrid, sensitivityPicture(false, false)}},
        {QStringLiteral("lowSensibilityGroup_on"), {kButtonSize, kGrid, sensitivityPicture(false, true)}},
    };
    return table;
}

QImage render(const QSize &size, const QSizeF &grid, const std::function<void(QPainter &)> &draw)
{
    // The format with premultiplied alpha is the one QPainter blends into most efficiently;
    // writeIco converts it again for its own needs.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is drawn on it.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on the drawing works in grid units. For a 48-pixel button the factor is 0.48, and
    // a stroke of width 4 becomes 1.92 pixels.
    p.scale(size.width() / grid.width(), size.height() / grid.height());
    draw(p);
    // Painting has to be finished before the image is handed on; the painter must not remain
    // active on an image that is being returned.
    p.end();
    return img;
}

// ---- window icons ----

void logoMark(QPainter &p, const Palette &c, const QString &brand)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c.primary);
    // The same rounded tile lies behind each brand's white sign.
    p.drawRoundedRect(QRectF(4, 4, 92, 92), 20, 20);
    p.setBrush(Qt::white);
    if (brand == QLatin1String("Sandeval")) {
        // flame
        QPainterPath flame;
        // The outline goes down the right side, round the bottom and up the left side. The last
        // curve ends at the starting point, (50, 14).
        flame.moveTo(50, 14);
        flame.cubicTo(74, 38, 78, 56, 70, 72);
        flame.cubicTo(64, 84, 36, 84, 30, 72);
        flame.cubicTo(24, 60, 30, 46, 40, 38);
        flame.cubicTo(40, 50, 44, 56, 50, 58);
        flame.cubicTo(46, 44, 48, 28, 50, 14);
        flame.closeSubpath();
        p.drawPath(flame);
    } else if (brand == QLatin1String("Orlimar")) {
        // ring with a centre dot
        QPainterPath ring;
        // Both circles are in one path. QPainterPath fills by the odd-even rule, so the inner
        // circle becomes a hole that shows the tile; two separate drawEllipse calls would give a
        // solid disc.
        ring.addEllipse(QPointF(50, 50), 32, 32);
        ring.addEllipse(QPointF(50, 50), 20, 20);
        p.drawPath(ring);
        p.drawEllipse(QPointF(50, 50), 9, 9);
    } else {
        // chevron
        QPainterPath chevron;
        // This is the branch for any other brand word. makeIco has already turned away unknown
        // ones, so a new brand added there would get the chevron until it has its own branch here.
        chevron.moveTo(18, 22);
        chevron.lineTo(36, 22);
        chevron.lineTo(50, 56);
        chevron.lineTo(64, 22);
        chevron.lineTo(82, 22);
        chevron.lineTo(58, 80);
        chevron.lineTo(42, 80);
        chevron.closeSubpath();
        p.drawPath(chevron);
    }
}

// An ICO file of 32-bit BMP entries.
bool writeIco(const QString &path, const std::vector<QImage> &images)
{
    QByteArray out;
    // The three helpers append to the file in little-endian order whatever the machine's own byte
    // order is.
    auto u8 = [&out](int v) { out.append(char(v & 0xFF)); };
    auto u16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    auto u32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    std::vector<QByteArray> entries;
    for (const QImage &src : images) {
        // The icon stores colour values that are not multiplied by alpha, so the rendered format
        // has to be converted first, or half-transparent edges would come out too dark.
        const QImage img = src.convertToFormat(QImage::Format_ARGB32);
        const int w = img.width();
        const int h = img.height();
        // Bytes per row of the 1-bit mask, rounded up to a multiple of 4: a width of 16 or 32
        // gives 4, a width of 48 gives (79 / 32) x 4 = 8.
        const int maskStride = ((w + 31) / 32) * 4;
        QByteArray e;
        auto e32 = [&e](quint32 v) {
            char b[4];
            qToLittleEndian(v, b);
            e.append(b, 4);
        };
        auto e16 = [&e](quint16 v) {
            char b[2];
            qToLittleEndian(v, b);
            e.append(b, 2);
        };
        e32(40);
        e32(quint32(w));
        // An icon's bitmap header counts the colour rows and the mask rows together, hence twice
        // the height.
        e32(quint32(2 * h));
        e16(1);
        e16(32);
        e32(0);
        // Size of the pixels and the mask without the 40-byte header. For 16 x 16 that is 1024 +
        // 64 = 1088, so the whole entry has 1128 bytes.
        e32(quint32(w * h * 4 + maskStride * h));
        e32(0);
        e32(0);
        e32(0);
        e32(0);
        // Bitmap rows are stored from the bottom up; the mask below has to use the same order to
        // stay in line with the colours.
        for (int y = h - 1; y >= 0; --y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                // The bytes go out as blue, green, red, alpha, taken one by one so that the result
                // does not depend on how QRgb lies in memory.
                e.append(char(qBlue(row[x])));
                e.append(char(qGreen(row[x])));
                e.append(char(qRed(row[x])));
                e.append(char(qAlpha(row[x])));
            }
        }
        for (int y = h - 1; y >= 0; --y) {
            // Starts with zeros, meaning opaque, so the padding bits at the end of a row are
            // defined too.
            QByteArray mask(maskStride, '\0');
            const QRgb *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            for (int x = 0; x < w; ++x)
                if (qAlpha(row[x]) == 0)
                    mask[x / 8] = char(mask[x / 8] | (0x80 >> (x % 8)));
            e.append(mask);
        }
        entries.push_back(e);
    }
    u16(0);
    u16(1);
    u16(quint16(images.size()));
    // The data starts after the 6-byte header and one 16-byte directory record for each image.
    // With four images the first offset is 6 + 64 = 70, and the second is 70 + 1128 = 1198 if the
    // first image is 16 x 16.
    quint32 offset = quint32(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        // The directory has one byte for each dimension, and 0 stands for 256.
        u8(images[i].width() >= 256 ? 0 : images[i].width());
        u8(images[i].height() >= 256 ? 0 : images[i].height());
        u8(0);
        u8(0);
        u16(1);
        u16(32);
        u32(quint32(entries[i].size()));
        u32(offset);
        offset += quint32(entries[i].size());
    }
    // Written in the order of the directory records; the offsets above are only right as long as
    // both loops go the same way.
    for (const QByteArray &e : entries)
        out.append(e);
    QFile f(path);
    // True only if the file opens, takes all the bytes and can be flushed. QFile buffers its
    // output, so a write error may not show before the flush. Opening for writing replaces a file
    // that already exists.
    return f.open(QIODevice::WriteOnly) && f.write(out) == out.size() && f.flush();
}

bool makeIco(const QString &path, const QString &brand)
{
    const Palette *palette = brand == QLatin1String("Sandeval") ? &kSandeval
                             : brand == QLatin1String("Orlimar") ? &kOrlimar
                             : brand == QLatin1String("Vennick") ? &kVennick
                                                                 : nullptr;
    // An unknown brand word ends here, before anything is rendered or a file is created.
    if (!palette)
        return false;
    std::vector<QImage> images;
    for (int size : {16, 32, 48, 64})
        images.push_back(render(QSize(size, size), kGrid, [&](QPainter &p) { logoMark(p, *palette, brand); }));
    return writeIco(path, images);
}

bool makePng(const QString &path, const QString &fileName)
{
    // Takes off ".png"; the caller has checked that the name ends with it. A name that is nothing
    // but the extension leaves an empty stem, which matches no base.
    const QString stem = fileName.chopped(4);
    // longest base first: "centraleIntera" before "centrale", "FileNewOn" before "FileNew"
    std::vector<QString> bases;
    for (const auto &entry : pictures())
        bases.push_back(entry.first);
    std::sort(bases.begin(), bases.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    // The first base whose remainder is a known variant wins. "centrale_v_VT-J2" starts with
    // "centrale" and leaves "_v_VT-J2", so it is drawn in the Vennick colours with 2 cards. If a
    // base fits but the remainder is unknown, shorter bases still get their turn.
    for (const QString &base : bases) {
        if (!stem.startsWith(base))
            continue;
        const auto variant = kVariants.find(stem.mid(base.size()));
        if (variant == kVariants.end())
            continue;
        const Picture &pic = pictures().at(base);
        const QImage img = render(pic.size, pic.grid, [&](QPainter &p) { pic.draw(p, variant->second); });
        // The format is given explicitly, so it does not depend on the extension. The result of
        // save is passed on, and an unwritable path counts as a failure.
        return img.save(path, "PNG");
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    // At least one file name is required after the folder. Wrong usage returns 2, while a failure
    // during the work returns 1.
    if (argc < 3) {
        std::fprintf(stderr, "usage: artgen <output folder> <file name>...\n");
        return 2;
    }
    // No application object is created: QPainter can draw shapes on a QImage without one, but text
    // would need it.
    const QString dir = QString::fromLocal8Bit(argv[1]);
    // mkpath creates missing parent folders as well and also succeeds when the folder is already
    // there.
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "artgen: cannot create %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        const QString path = dir + QLatin1Char('/') + name;
        bool ok = false;
        if (name.endsWith(QLatin1String(".png")))
            ok = makePng(path, name);
        else if (name.startsWith(QLatin1String("logo")) && name.endsWith(QLatin1String(".ico")))
            ok = makeIco(path, name.mid(4).chopped(4));
        // ok is false for a name that fits neither pattern, for an unknown picture or brand, and
        // for a file that could not be written. The run stops at the first such name, and the
        // files made before it stay in the folder.
        if (!ok) {
            std::fprintf(stderr, "artgen: no picture for %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
