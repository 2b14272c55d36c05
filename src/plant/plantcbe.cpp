// The plant's formulas (CBE): one group's or one point's formula checked against the current plant,
// the compile of every formula after a load or before a compile, the formulas in error and those a
// copy into the image wrote empty. No check runs while a compile writes the configuration image.
#include "plant.h"

#include "KRData/KRConf.h"
#include "cbe/cbeexpr.h"
#include "zdgenericpoint.h"
#include "zdgroup.h"

#include <QDebug>

#include <algorithm>

void Plant::setCompiling(bool on)
{
    compiling = on;
}

bool Plant::isCompiling() const
{
    return compiling;
}

int Plant::checkGroupCBE(const ZDGroup *group)
{
    if (!group)
        return kCBENoOwner;
    if (group->cbe().isEmpty())
        return APP_ERR_NONE;
    if (compiling) {
        qWarning() << "Plant::checkGroupCBE: the image is being compiled, group" << group->index() << "not checked";
        return group->cbeStatus();
    }
    copyTo();
    return group->checkCBE();
}

int Plant::checkPointCBE(const ZDGenericPoint *point)
{
    if (!point)
        return kCBENoOwner;
    if (point->cbeFormula.isEmpty())
        return APP_ERR_NONE;
    if (compiling) {
        qWarning() << "Plant::checkPointCBE: the image is being compiled, point" << point->address << "not checked";
        return point->cbeStatusCode;
    }
    copyTo();
    return point->checkCBE();
}

void Plant::checkCBE()
{
    if (compiling) {
        qWarning() << "Plant::checkCBE: the image is being compiled, formulas not checked";
        return;
    }
    copyTo();
    cpuSystem.compileCBE();
    for (int i = 0; i < groups.count(); ++i) {
        ZDGroup *g = groups.group(i);
        g->setCBEStatus(g->checkCBE());
    }
    // The formulas are compiled; the plant stays modified.
    if (modificationStat & MOD_CBE) {
        modificationStat &= ~uint(MOD_CBE);
        emit plantDataModified();
    }
}

// ---- formulas in error ----

QStringList Plant::formulasWrittenEmpty()
{
    KRConf *image = KRConf::instance();
    QStringList names;
    const int written = std::min(groups.count(), ZDGroupsSystem::kImageGroups);
    for (int i = 0; i < written; ++i)
        if (groups.group(i)->formulaWrittenEmpty(*image))
            names << qtTrId("searchGroup") + QLatin1Char(' ') + QString::number(i + 1);
    // The points as the copy compiled them, with the context it compiled them in.
    const uint32_t context = CBEExpr_CheckContext(image);
    const auto pointName = [](const ZDGenericPoint &p) {
        return QStringLiteral("C%1 L%2 %3%4")
            .arg(p.cpu)
            .arg(p.loop)
            .arg(p.family == ZD_FAMILY_SENSOR ? QLatin1Char('S') : QLatin1Char('M'))
            .arg(p.address);
    };
    for (const ZDGenericPoint *p = nextPoint(nullptr, 0); p; p = nextPoint(p, 0)) {
        // A device with channels is written as its channels.
        if (p->channels.empty()) {
            if (p->formulaWrittenEmpty(context))
                names << pointName(*p);
            continue;
        }
        for (const ZDGenericSubPoint &ch : p->channels)
            if (ch.isValid() && ch.formulaWrittenEmpty(context))
                names << pointName(*p) + QLatin1Char('.') + QString::number(ch.subIndex());
    }
    return names;
}

int Plant::getGroupsCBEErrorCount() const
{
    int n = 0;
    for (int i = 0; i < groups.count(); ++i) {
        const int status = groups.group(i)->cbeStatus();
        n += status != 0 && status != ZDGroup::kCBEUnchecked ? 1 : 0;
    }
    return n;
}

Plant::CBEErrors Plant::findCBEErrors()
{
    const auto failed = [](int status) { return status != 0 && status != ZDGroup::kCBEUnchecked; };
    CBEErrors out;
    for (int i = 0; i < groups.count(); ++i) {
        if (failed(groups.group(i)->cbeStatus())) {
            ++out.count;
            if (out.group == 0)
                out.group = i + 1;
        }
    }
    for (const ZDGenericPoint *p = nextPoint(nullptr, 0); p; p = nextPoint(p, 0)) {
        if (failed(p->cbeStatus())) {
            ++out.count;
            if (out.group == 0 && !out.point)
                out.point = p;
        }
    }
    return out;
}
