// Draws the theme pictures of the pages and the images of the shared controls.
//
//   themegen <output folder> <file name>...
//
// Bars, tool tip, tab and working-area backgrounds come in a dark form (the plain name) and a
// light form (the names the theme model gives with "light"); the control images serve both
// themes. Every picture is vector-drawn on its own grid and scaled to its size; no text is drawn.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>
#include <functional>
#include <map>

namespace {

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

QPen pen(const QColor &c, qreal width)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// ---- theme backgrounds, each on a grid of its own size ----

// A bar (tool bar, menu bar, information bar): vertical gradient with a light top edge and a
// dark bottom edge.
void bar(QPainter &p, const Theme &t, const QSizeF &grid)
{
    QLinearGradient g(0, 0, 0, grid.height());
    g.setColorAt(0.0, t.barTop);
    g.setColorAt(1.0, t.barBottom);
    p.fillRect(QRectF(QPointF(0, 0), grid), g);
    p.setPen(pen(t.barTop.lighter(130), 1));
    p.drawLine(QPointF(0, 0.5), QPointF(grid.width(), 0.5));
    p.setPen(pen(t.line, 1));
    p.drawLine(QPointF(0, grid.height() - 0.5), QPointF(grid.width(), grid.height() - 0.5));
}

// Tool tip ground: rounded box with a border, drawn as a nine-patch source.
void toolTip(QPainter &p, const Theme &t, const QSizeF &grid)
{
    p.setPen(pen(t.tipBorder, 2));
    p.setBrush(t.tipFill);
    p.drawRoundedRect(QRectF(QPointF(1, 1), grid - QSizeF(2, 2)), 6, 6);
}

// Working-area tile: seamless ground with a faint grid.
void workingArea(QPainter &p, const Theme &t, const QSizeF &grid)
{
    p.fillRect(QRectF(QPointF(0, 0), grid), t.area);
    p.setPen(QPen(t.grid, 1));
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
    tab.moveTo(0, grid.height());
    tab.lineTo(0, r);
    tab.quadTo(0, 0, r, 0);
    tab.lineTo(grid.width() - r, 0);
    tab.quadTo(grid.width(), 0, grid.width(), r);
    tab.lineTo(grid.width(), grid.height());
    tab.closeSubpath();
    QLinearGradient g(0, 0, 0, grid.height());
    g.setColorAt(0.0, t.barTop);
    g.setColorAt(1.0, t.fill);
    p.setPen(pen(t.line, 1.5));
    p.setBrush(g);
    p.drawPath(tab);
}

// ---- control images on a 32 x 32 grid ----

void tickBox(QPainter &p, bool ticked)
{
    p.setPen(pen(kOutline, 2.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 4, 4);
    if (!ticked)
        return;
    QPainterPath tick;
    tick.moveTo(9, 16.5);
    tick.lineTo(14, 22);
    tick.lineTo(24, 9);
    p.setPen(pen(kAccent, 4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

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
    p.drawEllipse(QPointF(16, 16), 14, 14);
    p.setPen(pen(Qt::white, 4));
    if (ok) {
        QPainterPath tick;
        tick.moveTo(9, 16.5);
        tick.lineTo(14, 22);
        tick.lineTo(23, 10);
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
    const QColor track = s == Switch::On ? kOk : s == Switch::Off ? QColor(0x78, 0x90, 0x9c) : QColor(0xcf, 0xcf, 0xcf);
    p.setPen(pen(s == Switch::Disabled ? kGrey : kOutline, 2));
    p.setBrush(track);
    p.drawRoundedRect(QRectF(3, 6, 58, 20), 10, 10);
    p.setBrush(s == Switch::Disabled ? QColor(0xee, 0xee, 0xee) : QColor(Qt::white));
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

struct Picture {
    QSize size;
    QSizeF grid;
    std::function<void(QPainter &, const QSizeF &)> draw;
};

using ThemeDraw = void (*)(QPainter &, const Theme &, const QSizeF &);

std::function<void(QPainter &, const QSizeF &)> themed(ThemeDraw fn, const Theme &t)
{
    return [fn, &t](QPainter &p, const QSizeF &grid) { fn(p, t, grid); };
}

std::function<void(QPainter &, const QSizeF &)> plain(std::function<void(QPainter &)> fn)
{
    return [fn](QPainter &p, const QSizeF &) { fn(p); };
}

const QSize kBarSize(256, 48);
const QSize kMenuSize(256, 28);
const QSize kInfoSize(256, 24);
const QSize kTipSize(64, 32);
const QSize kTileSize(64, 64);
const QSize kTabSize(128, 32);
const QSize kIconSize(32, 32);

const std::map<QString, Picture> &pictures()
{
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
    };
    return table;
}

QImage render(const Picture &pic)
{
    QImage img(pic.size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(pic.size.width() / pic.grid.width(), pic.size.height() / pic.grid.height());
    pic.draw(p, pic.grid);
    p.end();
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: themegen <output folder> <file name>...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "themegen: cannot create %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        const auto it = pictures().find(name);
        if (it == pictures().end()) {
            std::fprintf(stderr, "themegen: no picture named %s\n", argv[i]);
            return 1;
        }
        if (!render(it->second).save(folder + QLatin1Char('/') + name)) {
            std::fprintf(stderr, "themegen: cannot write %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
