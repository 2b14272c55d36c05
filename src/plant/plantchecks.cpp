// CBE checks of the plant: one group's or one point's formula against the current plant, and the
// compile of every formula after a load or before a compile. None runs while a compile writes
// the configuration image.
#include "plant.h"

#include "zdgenericpoint.h"
#include "zdgroup.h"

#include <QDebug>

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
