// The report's CPU pages: the CPU system, the viewers and the annunciators with their filters.
#include "zdpdfreport.h"

#include <QImage>

#include "configuration.h"
#include "plant.h"

namespace {

using Table = ZDPdfReport::Table;

// The brand is read from the configuration on each call, so the titles follow the setting in force
// when a page is printed.
bool vtBrand()
{
    return Configuration::instance()->central_brand() == 2;
}

#ifdef TESSIVO_EDITION_XE
// The earlier edition names the VT brand's units by their KR titles.
QString viewerTitle()
{
    return vtBrand() ? qtTrId("VIEWERKR") : qtTrId("VIEWER");
}

// Used for both the page title and the column on the CPU page, so the two show the same wording.
QString annunciatorTitle()
{
    return vtBrand() ? qtTrId("ANNUNCIATORKR") : qtTrId("ANNUNCIATOR");
}
#else
QString viewerTitle()
{
    return vtBrand() ? qtTrId("VIEWERVT") : qtTrId("VIEWER");
}

QString annunciatorTitle()
{
    return vtBrand() ? qtTrId("ANNUNCIATORVT") : qtTrId("ANNUNCIATOR");
}
#endif

// The description of what a filter watches; empty when it cannot be resolved.
QString targetDescription(Plant &plant, const KREventFilter &filter)
{
    // The type number alone decides which subclass the static_cast assumes, and nothing checks the
    // cast. A new filter type has to go into the range that matches its real class.
    const int type = filter.filterType();
    if (type == 1 || type == 2) {
        // Filters count from 1 and the lookup from 0, so CPU 3 reads cpu(2). Zero or a negative
        // number means no target and skips the lookup.
        const int n = static_cast<const KRCPUEventFilter &>(filter).cpu();
        const CPUDevice *cpu = n >= 1 ? plant.cpuSystem.cpu(n - 1) : nullptr;
        return cpu ? cpu->description() : QString();
    }
    if (type >= 3 && type <= 7) {
        const int n = static_cast<const KRAreaEventFilter &>(filter).area();
        const ZDArea *area = n >= 1 ? plant.areas.area(n - 1) : nullptr;
        return area ? area->description : QString();
    }
    if (type >= 8 && type <= 15) {
        const auto &f = static_cast<const KRPointEventFilter &>(filter);
        // A point needs its whole address before the lookup: one part below 1, or a family other
        // than 1 or 2, gives an empty description.
        if (f.cpu() < 1 || f.loop() < 1 || f.address() < 1 || (f.family() != 1 && f.family() != 2))
            return QString();
        const ZDGenericPoint *point = plant.getPoint(f.cpu() - 1, f.loop() - 1, f.address() - 1, f.family());
        if (!point)
            return QString();
        // Sub-addresses 0 and 1 mean the point itself. From 2 on, the channel at s - 1 is read:
        // with three channels, 3 gives channels[2], while 4 is out of range and gives an empty
        // text.
        const int s = f.subAddress();
        if (s < 2)
            return point->description;
        return size_t(s - 1) < point->channels.size() ? point->channels[size_t(s - 1)].description : QString();
    }
    // Reached by type 0, negative types and types above 15.
    return QString();
}

} // namespace

// Prints the CPU at index 0 as labelled rows and the enabled others as a table below them. Without
// a plant the titled page still appears, and the return comes before beginContent, so no content
// block is left open.
void ZDPdfReport::printCPUs(Plant *plant)
{
    QRect c = startTitledPage(qtTrId("CSV_CPUSSYSTEM"), QStringLiteral("Centrali%1.png"));
    if (!plant)
        return;
    // The label rows are indented by 350. The table later moves back by 300, which leaves it 50 in
    // from the page's left edge, like the tables on the other pages.
    c.setLeft(c.left() + 350);
    beginContent();
    const CPUSystem &cpus = plant->cpuSystem;
    // The CPU may be absent, so each row below has its own fallback: empty text, 0 lines, or -1
    // for the unit counts.
    const CPUDevice *first = cpus.cpu(0);
    QString description = first ? first->description() : QString();
    printLabelValue(c, qtTrId("CSV_CPUDESCRIPTION"), description);
    // Each active board counts as two lines, so three boards print 6.
    printLabelNumber(c, qtTrId("CSV_CPULINECOUNT"), first ? 2 * first->getActiveLibCount() : 0);
    printLabelNumber(c, viewerTitle(), first ? first->viewers().count() : -1);
    printLabelNumber(c, annunciatorTitle(), first ? first->annunciators().count() : -1);
    // The address rows are printed only when the SIB is enabled; otherwise the flag row stands
    // alone.
    const bool sib = cpus.isSIBEnabled(0);
    printLabelFlag(c, qtTrId("CSV_SIBTYPE"), sib, false);
    if (sib) {
        printLabelNumber(c, qtTrId("CSV_SIBRSADDRESS"), cpus.getSIBRSPort(0));
        QString ip = cpus.getSIBIPAddr(0);
        printLabelValue(c, qtTrId("CSV_SIBADDRESS"), ip);
        QString mask = cpus.getSIBNetMask(0);
        printLabelValue(c, qtTrId("CSV_SIBNETMASK"), mask);
        QString gateway = cpus.getSIBGateway(0);
        printLabelValue(c, qtTrId("CSV_SIBNETGATEWAY"), gateway);
    }

    // The table's header band lies 200 below the cursor, on every page; its viewer and
    // annunciator columns name the same models as the rows above.
    const int x = c.left();
    // Both edges are taken before c moves, and the column offsets and cells below are worked out
    // from them. Offsets count from the new left edge, x - 300: with x 1000 and r 10000, r - 4200
    // - (x - 300) is 5100, which from 700 lands on 5800, that is r - 4200.
    const int r = c.right();
    c.setLeft(x - 300);
    c.setTop(c.top() + 200);
    const QVector<Table::Column> columns{{0, qtTrId("CSV_ADDRESS"), TextJustifiedWrapped},
                                         {900, qtTrId("CSV_DESCRIPTION"), TextJustifiedWrapped},
                                         {r - 4200 - (x - 300), qtTrId("CSV_CPULINECOUNT"), TextCentredWrapped},
                                         {r - 3000 - (x - 300), viewerTitle(), TextCentredWrapped},
                                         {r - 1500 - (x - 300), annunciatorTitle(), TextCentredWrapped}};
    Table t(*this, c, columns);
    // The lambda changes c itself, so c must outlive the table. Its 200 is the same gap as above
    // the first header, and the two must change together.
    t.setContinuation([&c](Table &, const QRect &) { c.setTop(c.top() + 200); });
    // Starts at 1 because the CPU at index 0 is already described by the label rows.
    for (size_t i = 1; i < cpus.cpus().size(); ++i) {
        const CPUDevice &cpu = cpus.cpus()[i];
        if (!cpu.isEnabled())
            continue;
        t.rowLines();
        // A cell starts 20 right of its column line and ends 1 before the next cell starts: the
        // second column lies at x + 600, so this cell ends at x + 619 and the next starts at x +
        // 620. Moving a column means moving both cells beside it.
        t.cell(x - 280, x + 619, TextLeft, QString::number(cpu.number()));
        t.cell(x + 620, r - 4181, TextLeft, cpu.description());
        t.cell(r - 4180, r - 2981, TextLeft, QString::number(2 * cpu.libs().size()));
        t.cell(r - 2980, r - 1481, TextJustifiedWrapped, QString::number(cpu.viewers().count()));
        t.cell(r - 1480, r + 19, TextJustifiedWrapped, QString::number(cpu.annunciators().count()));
        t.endRow();
    }
    endContent();
}

// Prints one row per viewer of the enabled CPUs. With no viewers it returns before starting a
// page, so the report gets no empty section.
void ZDPdfReport::printViewers(Plant *plant)
{
    if (!plant || plant->getViewersCount() <= 0)
        return;
    QRect c = startTitledPage(viewerTitle(), QStringLiteral("annunciator%1.png"));
    c.setLeft(c.left() + 50);
    beginContent();
    Table t(*this, c,
            {{0, qtTrId("CSV_ADDRESS"), TextJustifiedWrapped}, {1000, qtTrId("CSV_DESCRIPTION"), TextJustifiedWrapped}});
    const int x = t.left();
    // The search starts before the first CPU; nextEnabledCPU moves the position on and ends the
    // loop with null.
    int position = -1;
    while (const CPUDevice *cpu = plant->cpuSystem.nextEnabledCPU(position)) {
        const ZDAnnunciatorsSystem &viewers = cpu->viewers();
        // The unit is dereferenced without a test, so indexes() must list only places that hold
        // one.
        for (int index : viewers.indexes()) {
            t.rowLines();
            t.cell(x + 20, x + 1019, TextLeft, QStringLiteral("%1.%2").arg(cpu->number()).arg(index));
            t.cell(x + 1020, t.right() + 19, TextLeft, viewers.unit(index)->description);
            t.endRow();
        }
    }
    endContent();
}

// Prints a row for each unit, followed by one row for each of its filters in use. As with the
// viewers, a count of zero means no page at all.
void ZDPdfReport::printAnnunciators(Plant *plant)
{
    if (!plant || plant->getAnnunciatorsCount() <= 0)
        return;
    QRect c = startTitledPage(annunciatorTitle(), QStringLiteral("annunciator%1.png"));
    c.setLeft(c.left() + 50);
    beginContent();
    // No header line between the numbering column and the filter type.
    Table t(*this, c,
            {{0, qtTrId("CSV_ADDRESS"), TextJustifiedWrapped},
             {900, qtTrId("CSV_DESCRIPTION"), TextJustifiedWrapped},
             {3900, QString(), TextJustifiedWrapped},
             {4400, qtTrId("CSV_FILTER_TYPE"), TextJustifiedWrapped},
             {7400, qtTrId("CSV_FILTER_TARGET"), TextJustifiedWrapped}},
            {3});
    const int x = t.left();
    const int r = t.right();
    int position = -1;
    while (const CPUDevice *cpu = plant->cpuSystem.nextEnabledCPU(position)) {
        const ZDAnnunciatorsSystem &units = cpu->annunciators();
        for (int index : units.indexes()) {
            const ZDAnnunciator &unit = *units.unit(index);
            // A unit row leaves out the lines at 4400 and 7400, because only filter rows fill the
            // columns they separate.
            for (int line : {x, x + 900, x + 3900, r})
                t.rowLine(line);
            t.cell(x + 20, x + 919, TextLeft, QStringLiteral("%1.%2").arg(cpu->number()).arg(index));
            t.cell(x + 920, x + 3919, TextLeft, unit.description);
            t.endRow();
            // k is printed as it is, from 0, and skipped filters keep their number: if filter 1
            // has type 0, the rows read 0 and 2.
            for (int k = 0; k < unit.filterCount(); ++k) {
                const KREventFilter *filter = unit.filter(k);
                if (!filter || filter->filterType() == 0)
                    continue;
                // The line at 900 is left out here, since a filter row has no address of its own.
                for (int line : {x, x + 3900, x + 4400, x + 7400, r})
                    t.rowLine(line);
                // The resolved name goes under the unit's description, while the filter's own
                // target text fills the last column. A filter whose target cannot be resolved
                // therefore still gets its row.
                const QString target = targetDescription(*plant, *filter);
                if (!target.isEmpty())
                    t.cell(x + 920, x + 3919, TextLeft, target);
                t.cell(x + 3920, x + 4419, TextLeft, QString::number(k));
                t.cell(x + 4420, x + 7419, TextLeft, eventFilterTypeLabel(filter->filterType()));
                t.cell(x + 7420, r + 19, TextLeft, filter->targetText());
                t.endRow();
            }
        }
    }
    endContent();
}
