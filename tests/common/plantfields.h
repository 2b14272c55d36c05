// The plant as named fields, one value each ("zone 2 description" = "Cellar"): what the pages edit,
// so that two plants compare field by field and a difference names the field. A part left at its
// cleared state (a zone without name or settings, a group without formula, a point not
// configured) has no fields; a field missing on one side reads as "<none>".
#pragma once

#include <QMap>
#include <QMetaProperty>
#include <QSet>
#include <QString>
#include <QStringList>

#include "cpudevice.h"
#include "plant.h"
#include "pointtype.h"
#include "zdannunciator.h"
#include "zdloop.h"

namespace testutil {

using PlantFields = QMap<QString, QString>;

inline const QString &noField()
{
    static const QString none = QStringLiteral("<none>");
    return none;
}

// The value of a field, "<none>" when the plant has no such field.
inline QString fieldValue(const PlantFields &fields, const QString &key)
{
    return fields.value(key, noField());
}

// Every field of a configured point (a channel's with its number after a dot).
inline void addPointFields(PlantFields &out, const QString &prefix, const ZDGenericPoint &p)
{
    if (!p.channels.empty()) {
        out[prefix + QStringLiteral(" type")] = QString::number(p.hwType);
        for (const ZDGenericSubPoint &ch : p.channels)
            if (ch.isValid())
                addPointFields(out, prefix + QStringLiteral(".%1").arg(ch.subIndex()), ch);
        return;
    }
    out[prefix + QStringLiteral(" type")] = QStringLiteral("%1/%2/%3").arg(p.hwType).arg(p.subType).arg(p.inputType);
    for (int id = 0; id < DeviceField::Count; ++id)
        out[prefix + QLatin1Char(' ') + QLatin1String(DeviceField::rows[id].member)] = p.field(DeviceField::Id(id)).toString();
}

inline void addUnitFields(PlantFields &out, const QString &prefix, const ZDAnnunciatorsSystem &units)
{
    for (int index : units.indexes()) {
        const ZDAnnunciator *u = units.unit(index);
        const QString unit = prefix + QStringLiteral(" %1 ").arg(index);
        out[unit + QStringLiteral("description")] = u->description;
        out[unit + QStringLiteral("starting zone")] = QString::number(u->startingZone);
        out[unit + QStringLiteral("type")] = QString::number(u->viewerType);
        for (int f = 0; f < u->filterCount(); ++f)
            out[unit + QStringLiteral("filter %1").arg(f + 1)] =
                QStringLiteral("%1:%2").arg(u->filter(f)->filterType()).arg(u->filter(f)->targetText());
    }
}

// The fields of the plant: its properties (description, general parameters, relays), passwords,
// CPUs with SIB and gateway, loops, points, viewers and annunciators, zones, groups and repeaters.
inline PlantFields plantFields(const Plant &p)
{
    PlantFields out;
    const QMetaObject *meta = p.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // The modification flag is no field of the plant.
        if (QLatin1String(property.name()) != QLatin1String("dataModified"))
            out[QStringLiteral("plant ") + QLatin1String(property.name())] = property.read(&p).toString();
    }
    out[QStringLiteral("plant type")] = QString::number(p.getPlantType());
    for (int level = 0; level < 3; ++level)
        out[QStringLiteral("password %1").arg(level)] = QString::number(p.passwords[level]);
    for (const CPUDevice &cpu : p.cpuSystem.cpus()) {
        if (!cpu.isEnabled() && cpu.description().isEmpty())
            continue;
        const QString c = QStringLiteral("CPU %1 ").arg(cpu.number());
        const SIBConfiguration &sib = cpu.sib();
        out[c + QStringLiteral("enabled")] = QString::number(int(cpu.isEnabled()));
        out[c + QStringLiteral("description")] = cpu.description();
        out[c + QStringLiteral("ups")] = QString::number(int(cpu.ups()));
        out[c + QStringLiteral("board")] = QString::number(cpu.boardType());
        out[c + QStringLiteral("libs")] = QString::number(cpu.getActiveLibCount());
        out[c + QStringLiteral("sib")] = QStringLiteral("%1 rs%2 %3/%4/%5")
                                             .arg(int(sib.sibEnabled()))
                                             .arg(sib.rsAddress())
                                             .arg(sib.ipAddress())
                                             .arg(sib.netMask())
                                             .arg(sib.gateway());
        // The gateway tab of the SIB settings: its network, and the supervisor it serves.
        out[c + QStringLiteral("gateway")] =
            QStringLiteral("%1/%2/%3").arg(sib.gwIpAddress()).arg(sib.gwNetMask()).arg(sib.gwGateway());
        out[c + QStringLiteral("supervisor")] = QStringLiteral("%1 modbus %2 baud %3 %4/%5/%6")
                                                    .arg(sib.supervisorType())
                                                    .arg(sib.mbAddress())
                                                    .arg(sib.mbBaud())
                                                    .arg(sib.supIpAddress())
                                                    .arg(sib.supNetMask())
                                                    .arg(sib.supGateway());
        for (const ZDLib &lib : cpu.libs()) {
            if (!lib.isEnabled())
                continue;
            for (int l = 0; l < lib.loopCount(); ++l) {
                const ZDLoop *loop = lib.loop(l);
                const QString line = c + QStringLiteral("loop %1").arg(loop->loopIndex);
                out[line + QStringLiteral(" type")] = QString::number(loop->type);
                out[line + QStringLiteral(" open")] = QString::number(int(loop->open));
                for (const ZDLoop::PointList *list : {&loop->sensors(), &loop->modules()})
                    for (const auto &pt : *list)
                        if (pt->isValid())
                            addPointFields(out, line + (pt->family == ZD_FAMILY_SENSOR ? QStringLiteral(" detector %1")
                                                                                         : QStringLiteral(" module %1"))
                                                        .arg(pt->address),
                                           *pt);
            }
        }
        addUnitFields(out, c + QStringLiteral("annunciator"), cpu.annunciators());
        addUnitFields(out, c + QStringLiteral("viewer"), cpu.viewers());
    }
    for (int i = 0; i < p.areas.count(); ++i) {
        const ZDArea *a = p.areas.area(i);
        if (a->description.isEmpty() && !a->nightAndDay && !a->preAlarm && a->correlation <= 1)
            continue;
        const QString zone = QStringLiteral("zone %1 ").arg(a->index);
        out[zone + QStringLiteral("description")] = a->description;
        out[zone + QStringLiteral("day/night")] = QString::number(int(a->nightAndDay));
        out[zone + QStringLiteral("pre-alarm")] = QString::number(int(a->preAlarm));
        out[zone + QStringLiteral("correlation")] = QString::number(a->correlation);
    }
    out[QStringLiteral("groups")] = QString::number(p.groups.count());
    out[QStringLiteral("groups direct")] = QString::number(p.groups.directGroupsCount());
    out[QStringLiteral("groups low sensitivity")] = QString::number(p.groups.lowSensitivityGroupIndex());
    out[QStringLiteral("groups high sensitivity")] = QString::number(p.groups.highSensitivityGroupIndex());
    for (int g = 0; g < p.groups.count(); ++g) {
        const ZDGroup *group = p.groups.group(g);
        if (group->cbe().isEmpty() && group->doubleConsent() == group->isDirect())
            continue;
        const QString name = QStringLiteral("group %1 ").arg(group->index());
        out[name + QStringLiteral("direct")] = QString::number(int(group->isDirect()));
        out[name + QStringLiteral("double consent")] = QString::number(int(group->doubleConsent()));
        out[name + QStringLiteral("formula")] = group->cbe();
    }
    for (int r = 0; r < p.repeaters.count(); ++r) {
        const KRRepeater *booster = p.repeaters.repeater(r);
        if (!booster->enabled && booster->description.isEmpty())
            continue;
        out[QStringLiteral("booster %1 enabled").arg(r + 1)] = QString::number(int(booster->enabled));
        out[QStringLiteral("booster %1 description").arg(r + 1)] = booster->description;
    }
    return out;
}

// The output the plant's walk-test point names as the walk-test picker shows it ("CPU.loop.address"
// or "CPU.loop.address.channel", then a blank and the output's description), and the box's message:
// with walk test 2 (one output module) and output modules in the plant, a point that names no
// configured output shows the address it names (an unset point the picker's word) and "Invalid
// output module"; with no output module the box says so. Empty texts where the box shows neither (walk test 0 or 1).
inline void addWalkTestFields(PlantFields &out, const Plant &p)
{
    QString output, message;
    if (p.walkTest == 2) {
        const CPUDevice *cpu = p.walkTestCPUID > 0 ? p.cpuSystem.cpu(p.walkTestCPUID - 1) : nullptr;
        const ZDLoop *loop = cpu && p.walkTestLoopID > 0 ? cpu->loop(p.walkTestLoopID - 1) : nullptr;
        const ZDGenericPoint *m = loop && p.walkTestModuleID > 0 ? loop->point(p.walkTestModuleID - 1, ZD_FAMILY_MODULE) : nullptr;
        // The image keeps a module's own output and its first channel alike (as channel 1): a module
        // without channels names itself with either.
        const int sub = m && m->channels.empty() && p.walkTestSubID <= 1 ? 0 : p.walkTestSubID;
        const bool names = m && m->isValid()
            && (sub <= 0 ? m->channels.empty() && m->inputType == PointType::PT_OUTPUT
                         : sub <= int(m->channels.size()) && m->isValid(sub - 1) && m->subInputType(sub - 1) == PointType::PT_OUTPUT);
        if (p.getActiveOutputModuleCount() == 0) {
            message = qtTrId("NonCiSonoModuliDiUscitaAttivi");
        } else if (names) {
            const QString description = sub <= 0 ? m->description : m->channels[size_t(sub - 1)].description;
            output = QStringLiteral("%1.%2.%3").arg(p.walkTestCPUID).arg(p.walkTestLoopID).arg(p.walkTestModuleID)
                + (sub > 0 ? QStringLiteral(".%1").arg(sub) : QString());
            if (!description.isEmpty())
                output += QLatin1Char(' ') + description;
        } else {
            // A point that names an address the picker shows it, with the name of a module that
            // lies there (of another kind now); only an unset point shows the picker's word.
            const int cpuId = p.walkTestCPUID, loopId = p.walkTestLoopID, moduleId = p.walkTestModuleID;
            const int channel = qMax(p.walkTestSubID, 1) - 1;
            if (cpuId > 0 && loopId > 0 && moduleId > 0) {
                QString description;
                output = QStringLiteral("%1.%2.%3").arg(cpuId).arg(loopId).arg(moduleId);
                if (m && m->isValid() && m->channels.empty() && channel == 0) {
                    description = m->description;
                } else if (m && m->isValid() && channel < int(m->channels.size())) {
                    output += QStringLiteral(".%1").arg(channel + 1);
                    description = m->channels[size_t(channel)].description;
                } else if (p.walkTestSubID > 0) {
                    output += QStringLiteral(".%1").arg(p.walkTestSubID);
                }
                if (!description.isEmpty())
                    output += QLatin1Char(' ') + description;
            } else {
                output = qtTrId("WALK_TEST_OUTPUT_SELECTION");
            }
            message = qtTrId("InvalidOutputModule");
        }
    }
    out[QStringLiteral("walk test output")] = output;
    out[QStringLiteral("walk test message")] = message;
}

// The fields as the pages show them: plantFields() with the parts left at their cleared state (every
// zone, group and booster a page lists has its row), the values a page shows in its own form (a
// point's type by its name, a zone's correlation as the count of alarms), the SIB's switch and the
// walk-test picker's output and message.
inline PlantFields shownFields(const Plant &p)
{
    PlantFields out = plantFields(p);
    for (const CPUDevice &cpu : p.cpuSystem.cpus()) {
        const QString c = QStringLiteral("CPU %1 ").arg(cpu.number());
        out[c + QStringLiteral("sib enabled")] = QString::number(int(cpu.sib().sibEnabled()));
        // The SIB box's boxes: the station, each network's three addresses (a box an octet), the
        // supervisor's protocol, Modbus station and rate.
        const SIBConfiguration &sib = cpu.sib();
        out[c + QStringLiteral("sib station")] = QString::number(sib.rsAddress());
        out[c + QStringLiteral("sib address")] = QString::number(sib.ipAddress());
        out[c + QStringLiteral("sib netmask")] = QString::number(sib.netMask());
        out[c + QStringLiteral("sib gateway")] = QString::number(sib.gateway());
        out[c + QStringLiteral("gateway address")] = QString::number(sib.gwIpAddress());
        out[c + QStringLiteral("gateway netmask")] = QString::number(sib.gwNetMask());
        out[c + QStringLiteral("gateway gateway")] = QString::number(sib.gwGateway());
        out[c + QStringLiteral("supervisor type")] = QString::number(sib.supervisorType());
        out[c + QStringLiteral("supervisor station")] = QString::number(sib.mbAddress());
        out[c + QStringLiteral("supervisor baud")] = QString::number(sib.mbBaud());
        out[c + QStringLiteral("supervisor address")] = QString::number(sib.supIpAddress());
        out[c + QStringLiteral("supervisor netmask")] = QString::number(sib.supNetMask());
        out[c + QStringLiteral("supervisor gateway")] = QString::number(sib.supGateway());
        for (const ZDLib &lib : cpu.libs()) {
            if (!lib.isEnabled())
                continue;
            for (int l = 0; l < lib.loopCount(); ++l) {
                const ZDLoop *loop = lib.loop(l);
                for (const ZDLoop::PointList *list : {&loop->sensors(), &loop->modules()})
                    for (const auto &pt : *list)
                        if (pt->isValid() && pt->channels.empty())
                            out[c + QStringLiteral("loop %1 %2 %3 type name")
                                        .arg(loop->loopIndex)
                                        .arg(pt->family == ZD_FAMILY_SENSOR ? QStringLiteral("detector") : QStringLiteral("module"))
                                        .arg(pt->address)] = pointTypeName(pt->family, pt->protocol, pt->series, pt->hwType, pt->subType);
            }
        }
    }
    for (int i = 0; i < p.areas.count(); ++i) {
        const ZDArea *a = p.areas.area(i);
        const QString zone = QStringLiteral("zone %1 ").arg(a->index);
        out[zone + QStringLiteral("description")] = a->description;
        out[zone + QStringLiteral("day/night")] = QString::number(int(a->nightAndDay));
        out[zone + QStringLiteral("pre-alarm")] = QString::number(int(a->preAlarm));
        out[zone + QStringLiteral("alarms")] = QString::number(a->correlation + 1);
    }
    for (int g = 0; g < p.groups.count(); ++g) {
        const ZDGroup *group = p.groups.group(g);
        const QString name = QStringLiteral("group %1 ").arg(group->index());
        out[name + QStringLiteral("direct")] = QString::number(int(group->isDirect()));
        out[name + QStringLiteral("double consent")] = QString::number(int(group->doubleConsent()));
        out[name + QStringLiteral("formula")] = group->cbe();
    }
    out[QStringLiteral("groups high sensitivity on")] = QString::number(int(p.groups.highSensitivityGroupIndex() > 0));
    out[QStringLiteral("groups low sensitivity on")] = QString::number(int(p.groups.lowSensitivityGroupIndex() > 0));
    for (int r = 0; r < p.repeaters.count(); ++r) {
        const KRRepeater *booster = p.repeaters.repeater(r);
        out[QStringLiteral("booster %1 enabled").arg(r + 1)] = QString::number(int(booster->enabled));
        out[QStringLiteral("booster %1 description").arg(r + 1)] = booster->description;
    }
    // A filter's type, which a unit's filter row shows by its name.
    for (const CPUDevice &cpu : p.cpuSystem.cpus())
        for (const auto &units : {qMakePair(QStringLiteral("annunciator"), &cpu.annunciators()), qMakePair(QStringLiteral("viewer"), &cpu.viewers())})
            for (int index : units.second->indexes()) {
                const ZDAnnunciator *u = units.second->unit(index);
                for (int f = 0; f < u->filterCount(); ++f) {
                    const QString filter = QStringLiteral("CPU %1 %2 %3 filter %4 ").arg(cpu.number()).arg(units.first).arg(index).arg(f + 1);
                    out[filter + QStringLiteral("type")] = QString::number(u->filter(f)->filterType());
                    out[filter + QStringLiteral("target")] = u->filter(f)->targetText();
                }
            }
    addWalkTestFields(out, p);
    return out;
}

// The fields whose values differ, in key order.
inline QStringList differingFields(const PlantFields &a, const PlantFields &b)
{
    QSet<QString> keys;
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        keys.insert(it.key());
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        keys.insert(it.key());
    QStringList out;
    for (const QString &key : keys)
        if (fieldValue(a, key) != fieldValue(b, key))
            out << key;
    out.sort();
    return out;
}

// "key: 'a' -> 'b'" for each field that differs, at most `most` of them.
inline QString fieldChanges(const PlantFields &from, const PlantFields &to, int most = 4)
{
    const QStringList keys = differingFields(from, to);
    QStringList out;
    for (const QString &key : keys.mid(0, most))
        out << QStringLiteral("%1: '%2' -> '%3'").arg(key, fieldValue(from, key), fieldValue(to, key));
    if (keys.size() > most)
        out << QStringLiteral("%1 more").arg(keys.size() - most);
    return out.join(QStringLiteral("; "));
}

} // namespace testutil
