// Formulas the checks refuse, each put on a group or a point of a plant: the cases of the question
// a save or a compile asks before it writes them empty.
#pragma once

#include <QString>
#include <QtTest>

#include <vector>

#include "plantcontent.h"

namespace testutil {

struct FormulaInError {
    const char *row;
    const char *owner; // "group" (the first reverse group), "direct" (group 1), "detector", "module", "channel"
    const char *formula;
};

inline const std::vector<FormulaInError> &formulasInError()
{
    static const std::vector<FormulaInError> cases = {
        {"group: zone 0", "group", "OR(Z0 Z1)"},
        {"group: a group past the list", "group", "OR(G1601)"},
        {"group: delay past its range", "group", "DEL(99.99 (Z1))"},
        {"group: hours past the day", "group", "TIM(MO 25.00 26.61)"},
        {"group: direct, an absent CPU", "direct", "(C3L1M1.1)"},
        {"group: malformed", "group", "OR(Z1"},
        {"detector: zone 0", "detector", "OR(Z0 Z1)"},
        {"module: a group past the list", "module", "OR(G1601)"},
        {"module: delay past its range", "module", "DEL(99.99 (Z1))"},
        {"module: hours past the day", "module", "TIM(MO 25.00 26.61)"},
        {"module: an absent CPU", "module", "(C3L1M1.1)"},
        {"module: malformed", "module", "OR(Z1"},
        {"channel: zone 0", "channel", "OR(Z0 Z1)"},
    };
    return cases;
}

// The first reverse group of the plant.
inline int reverseGroup(const Plant &plant)
{
    return plant.groups.directGroupsCount() + 1;
}

// On CPU 1's first loop, of the protocol it has, a detector at 1, an output module at 4 and a
// multi-channel output module at 5, all in zone 1, the owner's formula set; the name the question
// gives the owner.
inline QString putFormula(Plant &plant, const QString &owner, const QString &formula)
{
    if (owner == QLatin1String("group") || owner == QLatin1String("direct")) {
        const int number = owner == QLatin1String("group") ? reverseGroup(plant) : 1;
        plant.groups.group(number - 1)->setCBE(formula);
        return QStringLiteral("Group %1").arg(number);
    }
    const bool zefa = plant.getCPULoopType(0, 0) == ZD_LOOP_ZEFA;
    const auto zoned = [&](const QString &on) {
        return [&, on](ZDGenericPoint &p) {
            p.zone = 1;
            for (ZDGenericSubPoint &ch : p.channels)
                ch.zone = 1;
            if (owner == on)
                (on == QLatin1String("channel") ? p.channels[1] : p).setCBE(formula);
        };
    };
    putPoint(plant, 0, 0, ZD_FAMILY_SENSOR, 1,
             zefa ? detectorType(ZD_PROTOCOL_ZEFA, 0x4003) : detectorType(ZD_PROTOCOL_ADV, 20),
             zoned(QStringLiteral("detector")));
    putPoint(plant, 0, 0, ZD_FAMILY_MODULE, 4,
             zefa ? moduleType(ZD_PROTOCOL_ZEFA, 0x400B, kZefaOut) : moduleType(ZD_PROTOCOL_ADV, 128, kCon),
             zoned(QStringLiteral("module")));
    putPoint(plant, 0, 0, ZD_FAMILY_MODULE, 5,
             zefa ? moduleType(ZD_PROTOCOL_ZEFA, 0x4010, kCon, 10) : moduleType(ZD_PROTOCOL_ADV, 202, kCon, 4),
             zoned(QStringLiteral("channel")));
    if (owner == QLatin1String("detector"))
        return QStringLiteral("C1 L1 S1");
    return owner == QLatin1String("module") ? QStringLiteral("C1 L1 M4") : QStringLiteral("C1 L1 M5.2");
}

// The formula of the owner in a plant read back: empty when it was written empty, "no device"
// when the point was not read back at all.
inline QString formulaOf(Plant &plant, const QString &owner)
{
    if (owner == QLatin1String("group") || owner == QLatin1String("direct"))
        return plant.groups.group(owner == QLatin1String("group") ? reverseGroup(plant) - 1 : 0)->cbe();
    const bool detector = owner == QLatin1String("detector");
    const ZDGenericPoint *p = plant.getPoint(0, 0, detector ? 0 : owner == QLatin1String("module") ? 3 : 4,
                                             detector ? ZD_FAMILY_SENSOR : ZD_FAMILY_MODULE);
    if (!p || p->hwType == 0)
        return QStringLiteral("no device");
    return owner == QLatin1String("channel") ? (p->channels.size() > 1 ? p->channels[1].cbeFormula : QString())
                                             : p->cbeFormula;
}

} // namespace testutil
