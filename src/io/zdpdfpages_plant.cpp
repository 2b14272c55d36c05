// The report's print order and its plant pages: cover, general parameters, areas, groups, repeaters.
#include "zdpdfreport.h"

#include <QDebug>
#include <QImage>

#include "configuration.h"
#include "plant.h"

namespace {

using Table = ZDPdfReport::Table;

// The picture for a title or the cover. The result is null when the configuration names no icon or
// the resource does not load, and the callers then go on without a picture. 255 is what the cover
// passes when it has no board type.
QImage brandedPicture(const QString &pattern, int cpuType = 255)
{
    const QString name = Configuration::instance()->getBrandedIcon(pattern, cpuType);
    return name.isEmpty() ? QImage() : QImage(QStringLiteral(":/Resources/") + name);
}

// A row of the general parameters: its label, its value and whether the page-break test follows;
// its advance.
int textRow(ZDPdfReport &r, QRect &c, const QString &label, QString value, bool breakAfter)
{
    // The value is taken as a copy because printLabelValue writes its replacement for an empty
    // text back into the string it is given; the caller's own text stays as it was.
    const int advance = r.printLabelValue(c, label, value);
    if (breakAfter)
        r.pageBreakAfterRow(c, advance);
    return advance;
}

void numberRow(ZDPdfReport &r, QRect &c, const QString &label, int value, bool breakAfter)
{
    textRow(r, c, label, QString::number(value), breakAfter);
}

// A general parameter under the label of the table: a number, or Enabled or Disabled for a flag.
void parameterRow(ZDPdfReport &r, QRect &c, const Plant &p, GenParam::Id id, bool breakAfter)
{
    const GenParam::Parameter &param = GenParam::parameter(id);
    const int value = p.parameter(id);
    // The value is a number either way: a flag counts as on for every nonzero value, so 2 prints
    // Enabled.
    textRow(r, c, qtTrId(param.label), param.isBool ? ZDPdfReport::enabledText(value != 0) : QString::number(value), breakAfter);
}

// A flag of the table with texts of its own for on and off, under its own label or the table's.
void switchRow(ZDPdfReport &r, QRect &c, const Plant &p, GenParam::Id id, const char *label, const char *on,
               const char *off)
{
    // The texts arrive as untranslated ids, marked with QT_TRID_NOOP at the calls so that the
    // translation tools find them, and are looked up only here. A null label means the table's
    // own. No page-break test follows such a row.
    textRow(r, c, qtTrId(label ? label : GenParam::parameter(id).label), qtTrId(p.parameter(id) ? on : off), false);
}

bool areaHasRow(const ZDArea &a)
{
    // Correlation is not tested: an area whose only setting is its correlation gets no row.
    return !a.description.isEmpty() || a.sensorCount > 0 || a.moduleCount > 0 || a.nightAndDay || a.preAlarm;
}

} // namespace

// The page writers share one painter and run one after the other. The pages after the cover begin
// in newPage(), which also looks at the cancel flag and reports progress. Cancelling unwinds from
// there by exception, so the writers need no checks of their own.
bool ZDPdfReport::print(Plant *plant, Progress progress)
{
    if (!isActive())
        return false;
    m_progress = std::move(progress);
    try {
        // The cover goes on the page that painting opened with, so it must come first and calls no
        // newPage().
        printCover(plant);
        printGeneralParameters(plant);
        printAreas(plant);
        printGroups(plant);
        printRepeaters(plant);
        printCPUs(plant);
        printViewers(plant);
        printAnnunciators(plant);
        printLoops(plant);
        printSensors(plant);
        printModules(plant);
    } catch (const Cancelled &) {
        // The temporary file is dropped with the report; the target stays as it was.
        m_progress = Progress();
        // Lets the caller tell a cancelled run from a failed write, as both return false.
        m_cancelled = true;
        // Painting ends without finish(), so nothing is committed, and isActive() is false from
        // here on.
        m_painter.end();
        return false;
    }
    m_progress = Progress();
    return finish();
}

QRect ZDPdfReport::startTitledPage(const QString &title, const QString &pattern)
{
    return startTitledPage(title, brandedPicture(pattern));
}

QRect ZDPdfReport::startTitledPage(const QString &title, const QImage &picture)
{
    QRect cursor = newPage();
    if (picture.isNull())
        printText(cursor, title);
    else
        printSectionHeader(picture, cursor, title);
    return cursor;
}

void ZDPdfReport::printCover(Plant *plant)
{
    // Without a plant the first page stays blank: not even the footer is drawn.
    if (!plant)
        return;
    const int type = plant->getPlantType();
    QImage picture;
    if (type == ZDPlantType::NETWORKED || type == ZDPlantType::STAND_ALONE) {
        const QVariantList cpuTypes = Configuration::instance()->cpuTypeList();
        // An empty list has no board: the plain picture.
        const int cpuType = cpuTypes.isEmpty() ? 255 : cpuTypes.first().toInt();
        picture = brandedPicture(type == ZDPlantType::NETWORKED ? QStringLiteral("centraleSuper%1.png")
                                                                : QStringLiteral("centraleStandAlone%1.png"),
                                 cpuType);
    }
    const int w = pageWidth();
    const int h = pageHeight();
    if (!picture.isNull()) {
        // Three quarters of the page wide and centred both ways: on a page 9000 wide, a 400 by 200
        // picture becomes 6750 by 3375 with its left edge at 1125.
        const QSize size = scaledToWidth(picture.size(), int(w * 0.75));
        drawImage(QRect((w - size.width()) / 2, (h - size.height()) / 2, size.width(), size.height()), picture);
    }
    m_painter.setPen(Qt::blue);
    m_painter.setFont(m_coverFont);
    QRect box;
    // The box is the bottom quarter of the page, with the text at its top: for a height of 13000
    // it runs from 9750 to 12999.
    drawText(QRect(QPoint(0, h / 2 + h / 4), QPoint(w - 1, h / 2 + h / 4 + h / 4 - 1)), Qt::AlignHCenter,
             plant->getDescription(), &box);
    qInfo() << "boundingRect = " << box;
    printFooter(0);
}

void ZDPdfReport::printGeneralParameters(Plant *plant)
{
    // The title page comes before the test for a plant, so a null plant still gets it.
    QRect c = startTitledPage(qtTrId("CSV_PLANTGENPARAMETER"), QStringLiteral("GenParameters%1.png"));
    if (!plant)
        return;
    // The indent moves only the left edge: setLeft() keeps the right one, so values stay aligned
    // at the page's right edge while labels step in.
    c.setLeft(c.left() + 50);
    beginContent();
    const Plant &p = *plant;
    textRow(*this, c, qtTrId("CSV_DESCRIPTION"), p.getDescription(), false);
    parameterRow(*this, c, p, GenParam::PrinterStat, true);
    if (p.getPrinterStat()) {
        c.setLeft(c.left() + 200);
        textRow(*this, c, qtTrId(GenParam::parameter(GenParam::PrinterParity).label), p.getPrinterParityStr(), true);
        parameterRow(*this, c, p, GenParam::PrinterBaudRate, true);
        c.setLeft(c.left() - 200);
    }
    const int walkTest = p.getWalkTest();
    // 0 and 1 have texts of their own and any other value reads as the module; the four id rows
    // below appear for 2 alone.
    textRow(*this, c, qtTrId("WalkTest"),
            walkTest == 0 ? qtTrId("Nessuna") : walkTest == 1 ? qtTrId("Sirena") : qtTrId("Modulo"), false);
    if (walkTest == 2) {
        c.setLeft(c.left() + 200);
        numberRow(*this, c, qtTrId("CSV_WALKTESTCPUID"), p.getWalkTestCPUID(), false);
        numberRow(*this, c, qtTrId("CSV_WALKTESTLOOPID"), p.getWalkTestLoopID(), false);
        numberRow(*this, c, qtTrId("CSV_WALKTESTMODULEID"), p.getWalkTestModuleID(), false);
        numberRow(*this, c, qtTrId("CSV_WALKTESTSUBID"), p.getWalkTestSubID(), false);
        c.setLeft(c.left() - 200);
    }
    switchRow(*this, c, p, GenParam::FlashingStat, nullptr, QT_TRID_NOOP("LampeggioAbilitato"),
              QT_TRID_NOOP("LampeggioDisabilitato"));
    parameterRow(*this, c, p, GenParam::SirenInstantActivation, false);
    if (!p.getSirenInstantActivation()) {
        c.setLeft(c.left() + 200);
        parameterRow(*this, c, p, GenParam::SirenDelayTime, false);
        c.setLeft(c.left() - 200);
    }
    switchRow(*this, c, p, GenParam::DetectorsCheckStat, nullptr, QT_TRID_NOOP("Verifica rilevatori abilitata"),
              QT_TRID_NOOP("Verifica rilevatori disabilitata"));
    parameterRow(*this, c, p, GenParam::DetectorsCheckTime, true);
    parameterRow(*this, c, p, GenParam::AcknowledgementInhibitionTime, false);
    switchRow(*this, c, p, GenParam::AutoAcknowledgementStat, nullptr, QT_TRID_NOOP("Autotacitazione abilitata"),
              QT_TRID_NOOP("Autotacitazione disabilitata"));
    parameterRow(*this, c, p, GenParam::AutoAcknowledgementTime, false);
    parameterRow(*this, c, p, GenParam::FailureSystemTime, false);
    switchRow(*this, c, p, GenParam::DriftAllert, QT_TRID_NOOP("Deriva"), QT_TRID_NOOP("AvvisoDerivaAbilitato"),
              QT_TRID_NOOP("AvvisoDerivaDisabilitato"));
    parameterRow(*this, c, p, GenParam::SerialNumbersCheckStat, true);
    parameterRow(*this, c, p, GenParam::PreAlarmLvl, false);
    switchRow(*this, c, p, GenParam::StoragePrint, QT_TRID_NOOP("ModalitaNona"),
              QT_TRID_NOOP("Stampa-ArchiviazioneAbilitata"), QT_TRID_NOOP("Stampa-ArchiviazioneDisabilitata"));
    for (GenParam::Id id : {GenParam::FalseFailureTimeTypeID, GenParam::OpenCircuitsFailureTime,
                            GenParam::CameraLowValueTimeFailure, GenParam::FailureInvalidResponseTime,
                            GenParam::FaultMaintenanceTime})
        parameterRow(*this, c, p, id, true);
    parameterRow(*this, c, p, GenParam::SirenCorrelation, false);
    for (GenParam::Id id : {GenParam::SirenSoundType, GenParam::SirenVolume, GenParam::SirenPhaseStat,
                            GenParam::EvacSoundType, GenParam::EvacSoundVolume})
        parameterRow(*this, c, p, id, true);
    textRow(*this, c, qtTrId("RLALLEnabled"), p.getReleValue(0), true);
    textRow(*this, c, qtTrId("RLU1Enabled"), p.getReleValue(1), true);
    // The last two rows go together, and the last stays on the page while its text fits.
    keepLastRows(c, textRow(*this, c, qtTrId("RLU2Enabled"), p.getReleValue(2), false), 2);
    // One row remains, so only the height of its text must fit. textRow runs first, as the
    // argument, and has moved the cursor by the time the space is tested.
    keepLastRows(c, textRow(*this, c, qtTrId("RLFU1Enabled"), p.getReleValue(3), false), 1);
    textRow(*this, c, qtTrId("RLFU2Enabled"), p.getReleValue(4), false);
    endContent();
}

void ZDPdfReport::printAreas(Plant *plant)
{
    QRect c = startTitledPage(qtTrId("CSV_AREASSYSTEM"), QStringLiteral("PlantAreas%1.png"));
    if (!plant)
        return;
    c.setLeft(c.left() + 50);
    beginContent();
    const QVector<Table::Column> columns{
        {0, qtTrId("CSV_INDEX"), TextCentredWrapped},        {600, qtTrId("CSV_DESCRIPTION"), TextCentredWrapped},
        {3400, qtTrId("NIGHTANDDAYCHECK"), TextCentredWrapped}, {4900, qtTrId("PREALLARMENABLED"), TextCentredWrapped},
        {6400, qtTrId("AREA_CORRELATION"), TextCentredWrapped}, {7600, qtTrId("SENSORCOUNT"), TextCentredWrapped},
        {8600, qtTrId("MODULECOUNT"), TextCentredWrapped}};
    // Constructing the table already draws its header, so the continuation set next matters only
    // from the table's second page on.
    Table t(*this, c, columns);
    // The repeated header keeps the columns, its texts justified.
    t.setContinuation([](Table &table, const QRect &) {
        for (int i = 0; i < 7; ++i)
            table.setHeaderFlags(i, TextJustifiedWrapped);
    });
    const ZDAreasSystem &areas = plant->areas;
    for (int i = 0; i < areas.count(); ++i) {
        const ZDArea &a = *areas.area(i);
        // Skipped areas leave gaps: the index printed is the area's own place, not the number of
        // the row. With only areas 1 and 3 filled in, the rows read 1 and 3.
        if (!areaHasRow(a))
            continue;
        const int x = t.left();
        t.rowLines();
        // The cells repeat the column offsets as literals, each ending one unit before the next
        // boundary; a change to the columns above must be made here too.
        t.cell(x, x + 599, TextLeft, QString::number(i + 1));
        t.cell(x + 600, x + 3399, TextLeft, a.description);
        t.cell(x + 3400, x + 4899, TextLeft, enabledText(a.nightAndDay));
        t.cell(x + 4900, x + 6399, TextLeft, enabledText(a.preAlarm));
        // Stored from 0 and printed from 1.
        t.cell(x + 6400, x + 7599, TextLeft, QString::number(a.correlation + 1));
        t.cell(x + 7600, x + 8599, TextLeft, QString::number(a.sensorCount));
        t.cell(x + 8600, t.right() - 1, TextLeft, QString::number(a.moduleCount));
        t.endRow();
    }
    endContent();
}

void ZDPdfReport::printGroups(Plant *plant)
{
    QRect c = startTitledPage(qtTrId("CSV_GROUPSSYSTEM"), QImage(QStringLiteral(":/Resources/PlantGroups.png")));
    if (!plant)
        return;
    c.setLeft(c.left() + 50);
    beginContent();
    const ZDGroupsSystem &groups = plant->groups;
    const int direct = groups.directGroupsCount();
    printLabelNumber(c, qtTrId("NumeroGruppiDiretti"), direct);
    const int low = groups.lowSensitivityGroupIndex();
    // An index counts only above the number of direct groups; otherwise the empty text makes the
    // row read as undefined. With 10 direct groups, 10 prints as undefined and 11 prints as 11.
    textRow(*this, c, qtTrId("CSV_LOWSENSIBILITYGROUPINDEX"), low > direct ? QString::number(low) : QString(), false);
    const int high = groups.highSensitivityGroupIndex();
    textRow(*this, c, qtTrId("CSV_HIGHTSENSIBILITYGROUPINDEX"), high > direct ? QString::number(high) : QString(), false);

    const QVector<Table::Column> columns{{0, qtTrId("CSV_INDEX"), TextJustifiedWrapped},
                                         {600, qtTrId("CSV_GROUPTYPE"), TextJustifiedWrapped},
                                         {2600, qtTrId("CSV_DOUBLECONSENT"), TextJustifiedWrapped},
                                         {5600, qtTrId("CSV_CBE"), TextJustifiedWrapped}};
    Table t(*this, c, columns);
    // Continued at the page's left edge, the double-consent column narrowed.
    t.setContinuation([](Table &table, const QRect &page) {
        // The indent of 50 puts the first page's boundaries at 50, 650, 2650 and 5650; here they
        // become 0, 600, 2600 and 4600, so the last column gains 1050.
        table.setBounds(page.left(), {0, 600, 2600, 4600}, page.right());
    });
    for (int i = 0; i < groups.count(); ++i) {
        const ZDGroup &g = *groups.group(i);
        if (g.cbe().isEmpty() && !g.doubleConsent())
            continue;
        // Taken anew for each row, since endRow() may continue the table with other boundaries;
        // the cells follow whatever columns are in force. Do not rely on earlier values of b after
        // endRow().
        const QVector<int> &b = t.bounds();
        t.rowLines();
        t.cell(b[0], b[0] + 599, TextLeft, QString::number(i + 1));
        t.cell(b[1], b[2] - 1, TextLeft, g.isDirect() ? qtTrId("CSV_DIRECT") : qtTrId("CSV_REVERSE"));
        t.cell(b[2], b[3] - 1, TextLeft, enabledText(g.doubleConsent()));
        t.cell(b[3], b[4] - 1, TextLeft, g.cbe());
        t.endRow();
    }
    endContent();
}

void ZDPdfReport::printRepeaters(Plant *plant)
{
    // Unlike the pages before it, this one is left out altogether, title included, when there is
    // no plant or no enabled repeater.
    if (!plant || plant->repeaters.enabledCount() == 0)
        return;
    QRect c = startTitledPage(qtTrId("CSV_REPEATER"), QImage(QStringLiteral(":/Resources/Ripetitore.png")));
    c.setLeft(c.left() + 50);
    beginContent();
    const KRRepeatersSystem &repeaters = plant->repeaters;
    // Each row: the number, with the description as the CSV has it when there is one.
    for (int i = 0; i < repeaters.count(); ++i) {
        // Once one repeater is enabled, the disabled ones are listed too.
        const KRRepeater &repeater = *repeaters.repeater(i);
        QString label = QString::number(i + 1);
        if (!repeater.description.isEmpty())
            label += QStringLiteral(" - ") + repeater.description;
        QString value = enabledText(repeater.enabled);
        pageBreakAfterRow(c, printLabelValue(c, label, value));
    }
    endContent();
}
