// Areas, groups, repeaters, annunciators and viewers: the containers the models hand back, and
// what the pages ask about them.
#include "plant.h"

#include "zdgenericpoint.h"

// ---- annunciators and viewers ----

int Plant::getViewersCount() const
{
    int n = 0;
    // A disabled CPU adds 0 even while it holds viewers: CPUs with 2, 3 and 4 viewers, the second
    // disabled, give 6.
    for (const CPUDevice &cpu : cpuSystem.cpus())
        n += cpu.isEnabled() ? cpu.viewers().count() : 0;
    return n;
}

int Plant::getAnnunciatorsCount() const
{
    int n = 0;
    for (const CPUDevice &cpu : cpuSystem.cpus())
        n += cpu.isEnabled() ? cpu.annunciators().count() : 0;
    return n;
}

// ---- repeaters ----

uint Plant::getRepeatersCount() const
{
    return uint(repeaters.count());
}

uint Plant::getRepeatersEnabledCount() const
{
    // Can be lower than getRepeatersCount; the folder export writes the repeater file only when
    // this is above 0.
    return repeaters.enabledCount();
}

bool Plant::getRepeaterStat(int index) const
{
    const KRRepeater *r = repeaters.repeater(index);
    // An index without a repeater reads as disabled, not as an error.
    return r && r->enabled;
}

QString Plant::getRepeaterDescription(int index) const
{
    const KRRepeater *r = repeaters.repeater(index);
    return r ? r->description : QString();
}

void Plant::enableRepeater(int idx, bool enable)
{
    repeaters.setEnabled(idx, enable, false);
    setModified(MOD_REPEATERS);
}

void Plant::setRepeaterDescription(int idx, const QString &v)
{
    // An index without a repeater changes no description, yet the plant is still marked modified.
    if (KRRepeater *r = repeaters.repeater(idx))
        r->description = v;
    setModified(MOD_REPEATERS);
}

// ---- containers handed back by the models ----

void Plant::setAreas(const ZDAreasSystem &other)
{
    areas = other;
    setModified(MOD_AREAS);
}

void Plant::setGroups(const ZDGroupsSystem &other)
{
    // A different number of direct groups is enough to flag the formulas: going from 10 to 12
    // skips the loop and sets MOD_CBE along with MOD_GROUPS.
    bool formulasChanged = other.directGroupsCount() != groups.directGroupsCount();
    // A group the other list lacks counts as one without formula.
    for (int i = 0; i < groups.count() && !formulasChanged; ++i) {
        const ZDGroup *g = other.group(i);
        formulasChanged = (g ? g->cbe() : QString()) != groups.group(i)->cbe();
    }
    // Must follow the comparison, which needs the old formulas this assignment overwrites.
    groups = other;
    setModified(formulasChanged ? MOD_GROUPS | MOD_CBE : MOD_GROUPS);
}

void Plant::mergeAnnunciators(const ZDAnnunciatorsSystem &set)
{
    cpuSystem.mergeAnnunciators(set);
    // The units belong to the CPUs, so the CPU system is what gets marked.
    setModified(MOD_CPU_SYSTEM);
}

void Plant::removeAnnunciators(const ZDAnnunciatorsSystem &set)
{
    cpuSystem.removeAnnunciators(set);
    setModified(MOD_CPU_SYSTEM);
}

// Viewers travel in the same type as annunciators, so the compiler will not notice a set passed to
// the wrong method.
void Plant::mergeViewers(const ZDAnnunciatorsSystem &set)
{
    cpuSystem.mergeViewers(set);
    setModified(MOD_CPU_SYSTEM);
}

void Plant::removeViewers(const ZDAnnunciatorsSystem &set)
{
    cpuSystem.removeViewers(set);
    setModified(MOD_CPU_SYSTEM);
}
