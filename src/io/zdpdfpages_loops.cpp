// The report's loop pages: the loops, then the detectors and the modules on landscape pages.
#include "zdpdfreport.h"

#include <QImage>

#include "configuration.h"
#include "plant.h"
#include "zdlib.h"

namespace {

using Table = ZDPdfReport::Table;

// Every protocol a loop may hold: an Apollo loop counts its own points too.
constexpr int kAllProtocols = ZD_PROTOCOL_ADV | ZD_PROTOCOL_ZEFA | ZD_PROTOCOL_APOLLO;

// ADV is also the fallback, so a loop type not matched above it prints as ADV rather than blank.
QString protocolText(int loopType)
{
    if (loopType == ZD_LOOP_ZEFA)
        return qtTrId("CSV_LOOP_PROTOCOL_ZEFA");
#ifndef TESSIVO_EDITION_XE
    // The earlier edition knows no Apollo loops: they read as ADV.
    if (loopType == ZD_LOOP_APOLLO)
        return qtTrId("CSV_LOOP_PROTOCOL_APOLLO");
#endif
    return qtTrId("CSV_LOOP_PROTOCOL_ADV");
}

// The bound itself is excluded. With above 0, a zone of 0 stays blank; with above -1, a level of 0
// is printed and -1 stays blank.
QString numberOrEmpty(int value, int above)
{
    return value > above ? QString::number(value) : QString();
}

// The small size lets twelve columns fit across a landscape page.
QFont tableFont()
{
    return QFont(QStringLiteral("Arial"), 6);
}

// Offsets are counted from the table's left edge and must agree with the cells in printSensors:
// the column at 2600 is filled by the cell from 2620 to 4399.
QVector<Table::Column> sensorColumns()
{
    using R = ZDPdfReport;
    return {{0, qtTrId("CSV_INDEX"), R::TextJustifiedWrapped},
            {600, qtTrId("CSV_DESCRIPTION"), R::TextJustifiedWrapped},
            {2600, qtTrId("Type"), R::TextJustifiedWrapped},
            {4400, qtTrId("Tracking"), R::TextCentredWrapped},
            {5500, qtTrId("checkFlashing"), R::TextCentredWrapped},
            {6500, qtTrId("AlertLevel"), R::TextCentredWrapped},
            {7500, qtTrId("lowSensibility"), R::TextCentredWrapped},
            {8500, qtTrId("normalSensibility"), R::TextCentredWrapped},
            {9500, qtTrId("highSensibility"), R::TextCentredWrapped},
            {10500, qtTrId("FormulaCBE"), R::TextCentredWrapped},
            {12000, qtTrId("areaIndex"), R::TextCentredWrapped},
            {12800, qtTrId("checkOmniSCtrlDisa"), R::TextCentredWrapped}};
}

// These offsets are tied to the cells of moduleRow and also to the device row that printModules
// draws itself, so a moved column has to be changed in both places.
QVector<Table::Column> moduleColumns()
{
    using R = ZDPdfReport;
    return {{0, qtTrId("CSV_INDEX"), R::TextJustifiedWrapped},
            {500, qtTrId("CSV_DESCRIPTION"), R::TextJustifiedWrapped},
            {2700, qtTrId("Type"), R::TextJustifiedWrapped},
            {3900, qtTrId("Tracking"), R::TextCentredWrapped},
            {4800, qtTrId("checkFlashing"), R::TextCentredWrapped},
            {5700, qtTrId("Tacitazione"), R::TextCentredWrapped},
            {7000, qtTrId("Auto-Tacitazione"), R::TextCentredWrapped},
            {8300, qtTrId("FormulaCBE"), R::TextCentredWrapped},
            {9800, qtTrId("areaIndex"), R::TextCentredWrapped},
            {10500, qtTrId("CSV_TORVA_INPUT_DEV1"), R::TextCentredWrapped},
            {11700, qtTrId("CSV_TORVA_INPUT_DEV2"), R::TextCentredWrapped},
            {12900, qtTrId("CSV_TORVA_INPUT_LGC"), R::TextCentredWrapped}};
}

// Names a point from its family, protocol, series, hardware type and subtype together; used where
// a row stands for a single point or channel.
QString typeName(const ZDGenericPoint &p)
{
    return pointTypeName(p.family, p.protocol, p.series, p.hwType, p.subType);
}

// Uses the hardware type alone, for a device with channels, where the row names the device as a
// whole rather than one of its channels.
QString modelName(const ZDGenericPoint &p)
{
    return hardwareTypeName(p.hwType);
}

// One module row: the index and type cells as given, the rest from the point.
void moduleRow(Table &t, const QString &prefix, const ZDGenericPoint &p, const QString &index, bool channelIndent,
               const QString &type)
{
    using R = ZDPdfReport;
    // The cells below are placed from the table's left edge. A channel row moves its index from 20
    // to 200, so that it reads as belonging to the device row above it.
    const int x = t.left();
    t.rowLines();
    if (channelIndent)
        t.cell(x + 200, x + 699, R::TextLeft, index);
    else
        t.cell(x + 20, x + 519, R::TextLeft, index);
    t.cell(x + 520, x + 2699, R::TextJustifiedWrapped, p.description);
    t.cell(x + 2720, x + 3899, R::TextJustifiedWrapped, type);
    t.cell(x + 3920, x + 4799, R::TextJustifiedWrapped, R::enabledText(p.tracking));
    t.cell(x + 4820, x + 5699, R::TextJustifiedWrapped, R::enabledText(p.flashing));
    t.cell(x + 5720, x + 6999, R::TextJustifiedWrapped, R::enabledText(p.silenceMod));
    t.cell(x + 7020, x + 8299, R::TextJustifiedWrapped, R::enabledText(p.autoSilenceMod));
    t.cell(x + 8320, x + 9799, R::TextJustifiedWrapped, p.cbeFormula);
    // Zone 0 means no zone and leaves the cell blank.
    t.cell(x + 9820, x + 10499, R::TextCentredWrapped, numberOrEmpty(p.zone, 0));
    // The fast input is stored as a number only; the prefix adds the CPU and loop, so 7 on loop 3
    // of CPU 1 prints as 1.3.7. Zero or less leaves the cell blank.
    t.cell(x + 10520, x + 11699, R::TextCentredWrapped,
           p.fastInput1 > 0 ? prefix + QString::number(p.fastInput1) : QString());
    t.cell(x + 11720, x + 12899, R::TextCentredWrapped,
           p.fastInput2 > 0 ? prefix + QString::number(p.fastInput2) : QString());
    // AND or OR has a meaning only between two inputs, so with one or none set the cell stays
    // empty, whatever the flag holds.
    QString logic;
    if (p.fastInput1 > 0 && p.fastInput2 > 0)
        logic = p.fastInputLogic ? qtTrId("FastAnd") : qtTrId("FastOr");
    t.cell(x + 12920, t.right() - 1, R::TextCentredWrapped, logic);
    t.endRow();
}

} // namespace

// Walks the enabled CPUs, their enabled boards and each board's loops, in that order, and calls
// visit once per existing loop. The loop number e runs from 0 across the whole CPU, so callers
// print e + 1. The loop pages share this walk, which keeps their numbering the same.
void ZDPdfReport::forEachLoop(Plant *plant, const std::function<void(int cpu, int e, const ZDLoop &loop)> &visit)
{
    int position = -1;
    while (const CPUDevice *cpu = plant->cpuSystem.nextEnabledCPU(position)) {
        const std::vector<ZDLib> &libs = cpu->libs();
        for (size_t i = 0; i < libs.size(); ++i) {
            if (!libs[i].isEnabled())
                continue;
            // Board i covers loops 2i and 2i + 1. A disabled board still uses up its two numbers:
            // if board 0 is off, the first loop visited on board 1 is e 2, printed as 3.
            for (int e = int(2 * i); e <= int(2 * i + 1); ++e) {
                // Turns e back into a board and a loop on it: with two loops per board, e 5 is
                // board 2, loop 1. The test prevents a division by zero and an index past the last
                // board.
                const int lines = ZDLib::loopsPerBoard();
                if (lines <= 0 || size_t(e / lines) >= libs.size())
                    continue;
                const ZDLoop *loop = libs[size_t(e / lines)].loop(e % lines);
                // A missing loop is skipped here, so visit can take a reference and need not test
                // for null.
                if (loop)
                    visit(cpu->number(), e, *loop);
            }
        }
    }
}

// Prints one row per loop with its type, protocol and point counts. The titled page is started
// before the plant is tested, so without a plant it holds the title alone.
void ZDPdfReport::printLoops(Plant *plant)
{
    // When no icon name comes back, an empty image is passed on instead of loading a bare resource
    // folder path.
    const QString name = Configuration::instance()->getBrandedIcon(QStringLiteral("loop%1.png"), 255);
    QRect c = startTitledPage(qtTrId("PDF_LOOP_SYS"),
                              name.isEmpty() ? QImage() : QImage(QStringLiteral(":/Resources/") + name));
    if (!plant)
        return;
    c.setLeft(c.left() + 50);
    beginContent();
    Table t(*this, c,
            {{0, qtTrId("CSV_INDEX"), TextJustifiedWrapped},
             {600, qtTrId("CSV_LOOP_TYPE"), TextJustifiedWrapped},
             {2600, qtTrId("CSV_LOOP_PROTOCOL"), TextJustifiedWrapped},
             {4600, qtTrId("SENSORCOUNT"), TextJustifiedWrapped},
             {6600, qtTrId("MODULECOUNT"), TextJustifiedWrapped}});
    const int x = t.left();
    // The lambda captures by reference, which works because forEachLoop calls it before returning
    // and keeps no copy.
    forEachLoop(plant, [&](int cpu, int e, const ZDLoop &loop) {
        t.rowLines();
        t.cell(x + 20, x + 619, TextLeft, QStringLiteral("%1.%2").arg(cpu).arg(e + 1));
        t.cell(x + 620, x + 2619, TextLeft, loop.open ? qtTrId("CSV_LOOP_TYPE_OPEN") : qtTrId("CSV_LOOP_TYPE_CLOSE"));
        t.cell(x + 2620, x + 4619, TextLeft, protocolText(loop.type));
        t.cell(x + 4600, x + 6599, TextCentred, QString::number(loop.countPoints(kAllProtocols, 1, 1)));
        t.cell(x + 6600, t.right() - 1, TextCentred, QString::number(loop.countPoints(kAllProtocols, 2, 3)));
        t.endRow();
    });
    endContent();
}

// Prints the valid sensors of the visited loops on landscape pages. The layout that beginLandscape
// returns must go back through endLandscape, so a missing plant skips the table instead of
// returning early; otherwise the following pages would stay landscape.
void ZDPdfReport::printSensors(Plant *plant)
{
    const QPageLayout previous = beginLandscape();
    QRect c = newPage();
    printText(c, qtTrId("PDF_SENSOR_SYS"));
    if (plant) {
        c.setLeft(c.left() + 50);
        beginContent();
        Table t(*this, c, sensorColumns());
        m_painter.setFont(tableFont());
        const int x = t.left();
        forEachLoop(plant, [&](int cpu, int e, const ZDLoop &loop) {
            const ZDLoop::PointList &sensors = loop.sensors();
            // p counts invalid places too, so the printed number is the place on the loop: with
            // only places 0 and 2 valid, loop 3 of CPU 1 lists 1.3.1 and 1.3.3.
            for (size_t p = 0; p < sensors.size(); ++p) {
                const ZDGenericPoint &s = *sensors[p];
                if (!s.isValid())
                    continue;
                t.rowLines();
                t.cell(x, x + 599, TextLeft, QStringLiteral("%1.%2.%3").arg(cpu).arg(e + 1).arg(p + 1));
                t.cell(x + 620, x + 2599, TextJustifiedWrapped, s.description);
                // A sensor with channels shows its hardware model, one without shows its full type
                // name.
                t.cell(x + 2620, x + 4399, TextJustifiedWrapped, s.channels.empty() ? typeName(s) : modelName(s));
                t.cell(x + 4420, x + 5499, TextJustifiedWrapped, enabledText(s.tracking));
                t.cell(x + 5520, x + 6499, TextJustifiedWrapped, enabledText(s.flashing));
                // For the level and the three sensitivities 0 is a real value and is printed; only
                // negative numbers leave the cell blank. The zone below differs, as 0 is blank
                // there.
                t.cell(x + 6520, x + 7499, TextCentredWrapped, numberOrEmpty(s.alarmLevel, -1));
                t.cell(x + 7520, x + 8499, TextCentredWrapped, numberOrEmpty(s.sensLow, -1));
                t.cell(x + 8520, x + 9499, TextCentredWrapped, numberOrEmpty(s.sensNormal, -1));
                t.cell(x + 9520, x + 10499, TextCentredWrapped, numberOrEmpty(s.sensHigh, -1));
                t.cell(x + 10520, x + 11999, TextJustifiedWrapped, s.cbeFormula);
                t.cell(x + 12020, x + 12799, TextCentredWrapped, numberOrEmpty(s.zone, 0));
                t.cell(x + 12820, t.right() - 1, TextJustifiedWrapped, enabledText(s.omniRadio));
                t.endRow();
            }
        });
        endContent();
    }
    endLandscape(previous);
}

// Prints the modules like the sensors, but a module can take several rows. One without channels
// takes a single row, an ADV device takes its own row plus one per channel, and any other device
// takes one row per channel and none for itself.
void ZDPdfReport::printModules(Plant *plant)
{
    const QPageLayout previous = beginLandscape();
    QRect c = newPage();
    printText(c, qtTrId("PDF_MODULE_SYS"));
    if (plant) {
        c.setLeft(c.left() + 50);
        beginContent();
        m_painter.setFont(tableFont());
        Table t(*this, c, moduleColumns());
        forEachLoop(plant, [&](int cpu, int e, const ZDLoop &loop) {
            // Shared by the row numbers and by the fast input cells, which name points on the same
            // loop.
            const QString prefix = QStringLiteral("%1.%2.").arg(cpu).arg(e + 1);
            const ZDLoop::PointList &modules = loop.modules();
            for (size_t p = 0; p < modules.size(); ++p) {
                const ZDGenericPoint &m = *modules[p];
                if (!m.isValid())
                    continue;
                const QString index = prefix + QString::number(p + 1);
                if (m.channels.empty()) {
                    moduleRow(t, prefix, m, index, false, typeName(m));
                } else if (m.series == ZD_SERIES_ADV && m.protocol == ZD_PROTOCOL_ADV) {
                    // The device itself, then its channels by sub-index.
                    const int x = t.left();
                    // Only the number and the model are filled in; tracking, formula, zone and the
                    // rest are printed from each channel in the rows below.
                    t.rowLines();
                    t.cell(x + 20, x + 519, TextLeft, index);
                    t.cell(x + 2720, x + 3899, TextJustifiedWrapped, modelName(m));
                    t.endRow();
                    // Channels are numbered by their own sub-index rather than by their place in
                    // the list, so sub-index 2 prints as .2 under the device.
                    for (const ZDGenericSubPoint &ch : m.channels)
                        moduleRow(t, prefix, ch, QStringLiteral(".%1").arg(ch.subIndex()), true,
                                  subTypeRow(ch.subType).name);
                } else {
                    // Here the channels take consecutive numbers starting at the device's own:
                    // with p 4 and three channels, the rows end in 5, 6 and 7.
                    for (size_t k = 0; k < m.channels.size(); ++k)
                        moduleRow(t, prefix, m.channels[k], prefix + QString::number(p + k + 1), false,
                                  typeName(m.channels[k]));
                }
            }
        });
        endContent();
    }
    // Runs with or without a plant, and after endContent, so the table is closed before the page
    // layout changes back.
    endLandscape(previous);
}
