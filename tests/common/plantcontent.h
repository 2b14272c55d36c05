// A plant with content in every part the image holds, and the plant as one text to compare.
#pragma once

#include <QStringList>
#include <QtTest>

#include "kreventfilter.h"
#include "plantbuilder.h"

namespace testutil {

// Types the point at `address` of the loop and stores it back; the loop must take it.
inline void putPoint(ZDLoop &loop, int family, int address, const PointType &type, const PointEdit &edit = {})
{
    // QVERIFY returns from this helper only. The test is marked as failed, but the calling code
    // carries on, so a caller that depends on the point must check for the failure itself.
    QVERIFY(typePoint(loop, family, address, type, edit));
}

// Types the point at `address` of a loop of the plant and stores it back.
inline void putPoint(Plant &plant, int cpuIndex, int loop0, int family, int address, const PointType &type,
                     const PointEdit &edit = {})
{
    // The point is typed into a local ZDLoop, and the plant receives it only through the setLoop()
    // call at the end.
    ZDLoop line = plant.cpuSystem.cpu(cpuIndex)->getLoop(loop0);
    // A refused point returns here, before setLoop(), so this helper has stored nothing in the
    // plant.
    QVERIFY(typePoint(line, family, address, type, edit));
    plant.cpuSystem.cpu(cpuIndex)->setLoop(line);
}

// Every member of a point, valid or not: CPU, loop, address, family, protocol, series, hardware
// type, sub-type, input type, CBE status and sub-index, then the fields in the order of their
// table; each channel's in braces after them.
inline QString membersText(const ZDGenericPoint &p)
{
    // The numbers carry no labels, so a value is known by its position alone. A new member shifts
    // all that follow it.
    QStringList parts;
    for (int value : {p.cpu, p.loop, p.address, p.family, p.protocol, p.series, int(p.hwType), int(p.subType),
                      p.inputType, p.cbeStatusCode, p.subIndex()})
        parts << QString::number(value);
    // The quotes keep an empty field visible as '' and mark where a text with blanks in it starts
    // and ends.
    for (int id = 0; id < DeviceField::Count; ++id)
        parts << QLatin1Char('\'') + p.field(DeviceField::Id(id)).toString() + QLatin1Char('\'');
    // The recursion ends at a channel that has no channels of its own. Channels that are not valid
    // are written too, unlike in pointText().
    for (const ZDGenericSubPoint &ch : p.channels)
        parts << QStringLiteral("{") + membersText(ch) + QLatin1Char('}');
    return parts.join(QLatin1Char(' '));
}

// A point with channels lists its channels, not its own settings: the image holds only those.
inline QString pointText(const ZDGenericPoint &p)
{
    // The module's own description, zone and formula are left out of this form, so a difference in
    // them alone does not show. Channels that are not valid are skipped.
    if (!p.channels.empty()) {
        QString t = QStringLiteral("%1%2 hw%3").arg(p.family == ZD_FAMILY_SENSOR ? "S" : "M").arg(p.address).arg(p.hwType);
        for (const ZDGenericSubPoint &ch : p.channels)
            if (ch.isValid())
                t += QStringLiteral(" [ch%1 %2]").arg(ch.subIndex()).arg(pointText(ch));
        return t;
    }
    // Each arg() call fills the lowest marker still open, so the calls must stay in the order of
    // the numbers. A channel passes through here as well, called from the branch above.
    return QStringLiteral("%1%2 hw%3 st%4 in%5 '%6' z%7 sens%8/%9/%10 al%11 cbe'%12'")
                    .arg(p.family == ZD_FAMILY_SENSOR ? "S" : "M")
                    .arg(p.address)
                    .arg(p.hwType)
                    .arg(p.subType)
                    .arg(p.inputType)
                    .arg(p.description)
                    .arg(p.zone)
                    .arg(p.sensNormal)
                    .arg(p.sensLow)
                    .arg(p.sensHigh)
                    .arg(p.alarmLevel)
                    .arg(p.cbeFormula);
}

// Gives one line per unit, indented by two blanks, with its filters as type:target pairs in
// braces; a unit without filters ends in {}. With no units the result is an empty text, which
// plantText() removes at its end.
inline QString unitsText(const char *kind, const ZDAnnunciatorsSystem &units)
{
    QStringList out;
    for (int index : units.indexes()) {
        // The index comes from indexes() of the same system, and the pointer is used without a
        // null check. The filter slots below filterCount() are read in the same way.
        const ZDAnnunciator *u = units.unit(index);
        QStringList filters;
        for (int f = 0; f < u->filterCount(); ++f)
            filters << QStringLiteral("%1:%2").arg(u->filter(f)->filterType()).arg(u->filter(f)->targetText());
        out << QStringLiteral("  %1 %2 '%3' zone%4 type%5 {%6}")
                   .arg(kind)
                   .arg(index)
                   .arg(u->description)
                   .arg(u->startingZone)
                   .arg(u->viewerType)
                   .arg(filters.join(' '));
    }
    // The units come back as one text with line breaks inside. It enters the caller's list as a
    // single entry and falls into separate lines when that list is joined.
    return out.join('\n');
}

// Everything of the plant that travels through the image, one line per item.
inline QString plantText(const Plant &p)
{
    QStringList out;
    out << QStringLiteral("type %1 '%2' relays %3 %4 %5 %6 %7 passwords %8 %9 %10")
               .arg(p.getPlantType())
               .arg(p.description)
               .arg(p.plantReleAll)
               .arg(p.plantReleU1)
               .arg(p.plantReleU2)
               .arg(p.plantReleFU1)
               .arg(p.plantReleFU2)
               .arg(p.passwords[0])
               .arg(p.passwords[1])
               .arg(p.passwords[2]);
    // QVariant lets switches and numbers share one list; a bool reads as "true" or "false".
    const QList<QVariant> flags{p.driftAllert,     p.storagePrint,           p.flashingStat,   p.sirenInstantActivation,
                                p.autoAcknowledgementStat, p.detectorsCheckStat, p.printerStat, p.sirenPhaseStat,
                                p.serialNumbersCheckStat,  p.sirenReactMode,     p.sirenCorrelation};
    // These 22 values follow the 11 flags on the parameters line, so walkTest is entry 12 and
    // preAlarmLvl entry 33. After fillPlant() those two read 2 and 55.
    const QList<QVariant> values{p.walkTest,          p.walkTestCPUID,     p.walkTestLoopID,
                                 p.walkTestModuleID,  p.walkTestSubID,     p.sirenDelayTime,
                                 p.acknowledgementInhibitionTime,          p.autoAcknowledgementTime,
                                 p.failureSystemTime, p.detectorsCheckTime, p.falseFailureTimeTypeID,
                                 p.openCircuitsFailureTime,                p.cameraLowValueTimeFailure,
                                 p.sirenSoundType,    p.sirenVolume,       p.printerParity,
                                 p.printerBaudRate,   p.failureIvalidResponseTime,
                                 p.faultMaintenanceTime,                   p.evacSoundType,
                                 p.evacSoundVolume,   p.preAlarmLvl};
    QStringList parts;
    for (const QVariant &v : flags + values)
        parts << v.toString();
    // All the parameters share one line, so a failed comparison shows the whole list and the
    // position has to be counted.
    out << QStringLiteral("parameters ") + parts.join(',');
    for (const CPUDevice &cpu : p.cpuSystem.cpus()) {
        // A CPU is left out only when it is both off and unnamed. One that is off but has a
        // description still gets its lines, with on0.
        if (!cpu.isEnabled() && cpu.description().isEmpty())
            continue;
        const SIBConfiguration &sib = cpu.sib();
        // The supervisor block is raw bytes, so it is written as hex, two digits a byte, which
        // keeps zero and unprintable bytes comparable. The switches go through int() to print as 1
        // or 0.
        out << QStringLiteral("CPU %1 on%2 ups%3 '%4' board%5 sib%6 rs%7 %8/%9/%10 gw%11 libs%12")
                   .arg(cpu.number())
                   .arg(int(cpu.isEnabled()))
                   .arg(int(cpu.ups()))
                   .arg(cpu.description())
                   .arg(cpu.boardType())
                   .arg(int(sib.sibEnabled()))
                   .arg(sib.rsAddress())
                   .arg(sib.ipAddress())
                   .arg(sib.netMask())
                   .arg(sib.gateway())
                   .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(sib.gwSupervisorBlock().data()),
                                                       int(sib.gwSupervisorBlock().size()))
                                                .toHex()))
                   .arg(cpu.getActiveLibCount());
        for (const ZDLib &lib : cpu.libs()) {
            // Loops of a lib that is not enabled do not appear at all, whatever points they hold.
            if (!lib.isEnabled())
                continue;
            for (int l = 0; l < lib.loopCount(); ++l) {
                const ZDLoop *loop = lib.loop(l);
                out << QStringLiteral(" loop %1 type%2 open%3").arg(loop->loopIndex).arg(loop->type).arg(int(loop->open));
                // Sensors come before modules, each in the order of its list, so two plants match
                // only if their lists run in the same order.
                for (const ZDLoop::PointList *list : {&loop->sensors(), &loop->modules()})
                    for (const auto &pt : *list)
                        if (pt->isValid())
                            out << QStringLiteral("  ") + pointText(*pt);
            }
        }
        // Either text may be empty; the blank entries are removed before the final join.
        out << unitsText("annunciator", cpu.annunciators()) << unitsText("viewer", cpu.viewers());
    }
    for (int i = 0; i < p.areas.count(); ++i) {
        const ZDArea *a = p.areas.area(i);
        // An area with none of these set gets no line. Any correlation other than 0 is enough for
        // one.
        if (!a->description.isEmpty() || a->nightAndDay || a->preAlarm || a->correlation)
            out << QStringLiteral("area %1 '%2' nd%3 pre%4 corr%5")
                       .arg(a->index)
                       .arg(a->description)
                       .arg(int(a->nightAndDay))
                       .arg(int(a->preAlarm))
                       .arg(a->correlation);
    }
    out << QStringLiteral("groups %1 direct %2 low %3 high %4")
               .arg(p.groups.count())
               .arg(p.groups.directGroupsCount())
               .arg(p.groups.lowSensitivityGroupIndex())
               .arg(p.groups.highSensitivityGroupIndex());
    for (int g = 0; g < p.groups.count(); ++g) {
        const ZDGroup *group = p.groups.group(g);
        // Double consent equal to isDirect() counts as the untouched state: on for a direct group,
        // off for another. A group without a formula is written only when it departs from that.
        if (!group->cbe().isEmpty() || group->doubleConsent() != group->isDirect())
            out << QStringLiteral("group %1 direct%2 dc%3 '%4'")
                       .arg(group->index())
                       .arg(int(group->isDirect()))
                       .arg(int(group->doubleConsent()))
                       .arg(group->cbe());
    }
    // Every repeater gets a line, even one that is off and unnamed, and the numbers start at 1.
    for (int r = 0; r < p.repeaters.count(); ++r)
        out << QStringLiteral("repeater %1 on%2 '%3'")
                   .arg(r + 1)
                   .arg(int(p.repeaters.repeater(r)->enabled))
                   .arg(p.repeaters.repeater(r)->description);
    // Only unitsText() can add an empty entry, since the other entries begin with fixed text.
    // Without this step a CPU without units would leave blank lines.
    out.removeAll(QString());
    return out.join('\n');
}

// Two plant texts line by line, so a failure names the first differing line.
inline void compareLines(const QString &actual, const QString &expected)
{
    const QStringList a = actual.split('\n');
    const QStringList e = expected.split('\n');
    // The loop stops at the shorter text, so at() stays in range. QCOMPARE returns at the first
    // difference, so later lines are not reported.
    for (int i = 0; i < qMin(a.size(), e.size()); ++i)
        QCOMPARE(a.at(i), e.at(i));
    // Checked last, so that a line missing in the middle is reported by its content. The count
    // decides only when one text is the beginning of the other.
    QCOMPARE(a.size(), e.size());
}

// Content in every part: parameters, passwords, three CPUs with SIB, boards and loops of both
// protocols, detectors and modules (one with channels) with formulas, areas, groups with formulas,
// repeaters, annunciators with filters and viewers.
inline void fillPlant(Plant &p)
{
    // The letter outside ASCII shows whether the description survives a change of text encoding.
    // Written as an escape, it does not depend on the encoding of the source.
    p.description = QStringLiteral("Plant \u00e9 north wing");
    p.plantReleAll = 2;
    p.plantReleU1 = 1;
    p.plantReleU2 = 2;
    p.plantReleFU1 = 4;
    p.plantReleFU2 = 6;
    p.passwords[0] = 12345;
    p.passwords[1] = 0;
    p.passwords[2] = 99999;
    p.driftAllert = true;
    p.storagePrint = true;
    // The walk-test numbers count from 1: CPU 2, loop 3, module 17, channel 2. No module is put on
    // that CPU below, so the point names no configured output.
    p.walkTest = 2;
    p.walkTestCPUID = 2;
    p.walkTestLoopID = 3;
    p.walkTestModuleID = 17;
    p.walkTestSubID = 2;
    p.flashingStat = true;
    p.sirenInstantActivation = false;
    p.sirenDelayTime = 300;
    p.acknowledgementInhibitionTime = 45;
    p.autoAcknowledgementStat = true;
    p.autoAcknowledgementTime = 600;
    p.failureSystemTime = 1200;
    p.detectorsCheckStat = true;
    p.detectorsCheckTime = 90;
    p.falseFailureTimeTypeID = 9;
    p.openCircuitsFailureTime = 11;
    p.cameraLowValueTimeFailure = 21;
    p.sirenSoundType = 3;
    p.sirenVolume = 2;
    p.printerStat = true;
    p.printerParity = 2;
    p.printerBaudRate = 19200;
    p.sirenPhaseStat = true;
    p.serialNumbersCheckStat = true;
    p.failureIvalidResponseTime = 6;
    p.faultMaintenanceTime = 200;
    p.evacSoundType = 4;
    p.evacSoundVolume = 3;
    p.sirenReactMode = false;
    p.sirenCorrelation = true;
    p.preAlarmLvl = 55;

    CPUSystem &cpus = p.cpuSystem;
    CPUDevice *first = cpus.cpu(0);
    first->setDescription(QStringLiteral("Main hall"));
    first->setUPS(true);
    first->setLibCount(2);
    // A failed check here or further down leaves fillPlant() at once with the plant partly filled.
    // The caller can ask QTest::currentTestFailed() before it goes on.
    QVERIFY(cpus.enableNetworkSIB(0, 0xC0A80164, 0xFFFFFF00, 0xC0A80101));
    cpus.enableRSSIB(0, 7);
    QVERIFY(cpus.setSupervisorModbusTCP(0, 0xC0A80165, 0xFFFFFF00, 0xC0A80101));
    cpus.cpu(1)->setEnabled(true);
    cpus.cpu(1)->setDescription(QStringLiteral("Car park"));
    // Index 2 is passed over, so the CPUs in use are not consecutive and a mix-up of position and
    // number can show.
    cpus.cpu(3)->setEnabled(true);
    cpus.cpu(3)->setDescription(QStringLiteral("Offices"));
    // The image holds one set of SIB network values and one supervisor block, which every CPU takes.
    for (int c : {1, 3}) {
        QVERIFY(cpus.enableNetworkSIB(c, 0xC0A80164, 0xFFFFFF00, 0xC0A80101));
        // Copies the block of the first CPU, so setSupervisorModbusTCP() must have run on that one
        // before this loop.
        cpus.setGWSupervisorBlock(c, first->sib().gwSupervisorBlock().data());
        // Must stay after enableNetworkSIB(); the other way round, the enabling call would have
        // the last word.
        cpus.disableSIB(c);
    }
    for (int c : {0, 1, 3})
        cpus.cpu(c)->setBoardType(1);

    // A loop of the type asked for already refuses the change.
    first->setLoopType(0, ZD_LOOP_ZEFA);
    // The loop types are set before any point is placed: the points below use the protocol of
    // their loop, ZEFA on loops 0 and 2 and ADV on loop 1.
    first->setLoopType(1, ZD_LOOP_ADV);
    QVERIFY(first->setLoopOpen(1, true));
    first->setLoopType(2, ZD_LOOP_ZEFA);
    cpus.cpu(1)->setLoopType(0, ZD_LOOP_ADV);
    // The resulting type is checked instead of the call's result, so a loop that had the type from
    // the start passes as well. int() gives both sides of QCOMPARE the same type.
    QCOMPARE(first->getLoop(0).type, int(ZD_LOOP_ZEFA));
    QCOMPARE(first->getLoop(1).type, int(ZD_LOOP_ADV));
    putPoint(p, 0, 0, ZD_FAMILY_SENSOR, 1, detectorType(ZD_PROTOCOL_ZEFA, 0x4003), [](ZDGenericPoint &d) {
        d.description = QStringLiteral("Lobby smoke");
        d.zone = 1;
        d.sensNormal = 2;
    });
    putPoint(p, 0, 0, ZD_FAMILY_SENSOR, 12, detectorType(ZD_PROTOCOL_ZEFA, 0x4003), [](ZDGenericPoint &d) {
        d.description = QStringLiteral("Store");
        d.zone = 2;
    });
    putPoint(p, 0, 0, ZD_FAMILY_MODULE, 3, moduleType(ZD_PROTOCOL_ZEFA, 0x400B, kZefaOut), [](ZDGenericPoint &m) {
        m.description = QStringLiteral("Sounder hall");
        m.zone = 1;
        m.setCBE(QStringLiteral("OR(Z1)"));
    });
    putPoint(p, 0, 1, ZD_FAMILY_SENSOR, 5, detectorType(ZD_PROTOCOL_ADV, 20), [](ZDGenericPoint &d) {
        d.description = QStringLiteral("Corridor");
        d.zone = 3;
    });
    putPoint(p, 0, 1, ZD_FAMILY_MODULE, 20, moduleType(ZD_PROTOCOL_ADV, 202, kCon, 4), [](ZDGenericPoint &m) {
        // This text does not reach pointText(), which lists only the channels of such a module;
        // the channel descriptions set below do.
        m.description = QStringLiteral("Relays");
        for (ZDGenericSubPoint &ch : m.channels) {
            ch.zone = 3;
            ch.description = QStringLiteral("Relay %1").arg(ch.subIndex());
        }
        // The index counts from 0, so the module must have at least two channels. Only this one
        // gets a formula, which makes a shift between channels visible.
        m.channels[1].setCBE(QStringLiteral("OR(Z3)"));
    });
    putPoint(p, 0, 2, ZD_FAMILY_MODULE, 9, moduleType(ZD_PROTOCOL_ZEFA, 0x400A, kZefaIn), [](ZDGenericPoint &m) {
        m.description = QStringLiteral("Door contact");
        m.zone = 4;
    });
    // The second argument is the CPU index and the third the loop, both counted from 0: this is
    // the first loop of the "Car park" CPU.
    putPoint(p, 1, 0, ZD_FAMILY_SENSOR, 2, detectorType(ZD_PROTOCOL_ADV, 20), [](ZDGenericPoint &d) {
        d.description = QStringLiteral("Ramp");
        d.zone = 5;
    });

    ZDAreasSystem &areas = p.areas;
    // Index 0 is named "Zone 1", and the five names cover zones 1 to 5 used by the points above.
    for (int i = 0; i < 5; ++i)
        areas.area(i)->description = QStringLiteral("Zone %1").arg(i + 1);
    areas.area(0)->nightAndDay = true;
    areas.area(1)->preAlarm = true;
    // In the page form of the fields the correlation is shown plus one, so 3 reads as 4 alarms and
    // 15 as 16.
    areas.area(2)->correlation = 3;
    areas.area(3)->correlation = 15;

    p.groups.setDirectGroupsCount(10);
    // The two sensitivity groups get different numbers, so swapping them changes the groups line.
    p.groups.setLowSensitivityGroupIndex(4);
    p.groups.setHighSensitivityGroupIndex(5);
    p.groups.group(0)->setCBE(QStringLiteral("OR(Z1)"));
    // With ten direct groups at indexes 0 to 9, index 11 lies beyond them, while the formula above
    // goes to a direct one.
    p.groups.group(11)->setCBE(QStringLiteral("AND(Z1 Z2)"));
    p.groups.group(11)->setDoubleConsent(true);
    // This group has no formula. Its line in plantText() comes only from double consent being off
    // on a direct group.
    p.groups.group(2)->setDoubleConsent(false);

    QVERIFY(p.repeaters.setEnabled(0, true, false));
    p.repeaters.repeater(0)->description = QStringLiteral("Gatehouse");
    // Switched on without a name, and with the one before it left alone; plantText() writes it as
    // repeater 3.
    QVERIFY(p.repeaters.setEnabled(2, true, false));

    ZDAnnunciator a;
    a.description = QStringLiteral("Reception panel");
    a.setFilter(0, KRAreaAlarmFilter(2));
    a.setFilter(1, KRCPUFailEvent(2));
    // The unit is completed before it is inserted, and the local object is not touched afterwards.
    // Indexes 1 and 3 leave a gap, which unitsText() handles by walking indexes().
    first->annunciators().insert(1, a);
    ZDAnnunciator b;
    b.description = QStringLiteral("Guard room");
    b.setFilter(0, KRAreaFailFilter(4));
    first->annunciators().insert(3, b);
    ZDAnnunciator v;
    v.description = QStringLiteral("Viewer east");
    // Viewers are held apart from the annunciators of a CPU, and this one goes to the second CPU,
    // so a mix-up of kind or CPU changes the text.
    cpus.cpu(1)->viewers().insert(2, v);
}

} // namespace testutil
