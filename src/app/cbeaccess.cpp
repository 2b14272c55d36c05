/*
 * Adapts the program's plant and configuration to the interfaces the CBE editor reads. Each call
 * is forwarded to an object held by reference, so answers follow its current state and it must
 * outlive the adapter.
 */
#include "cbeaccess.h"

#include "configuration.h"
#include "plant.h"
#include "zdgenericpoint.h"

int PlantCBEAccess::groupCount() const
{
    return m_plant.groups.count();
}

int PlantCBEAccess::directGroupsCount() const
{
    return m_plant.groups.directGroupsCount();
}

int PlantCBEAccess::maxAreasCount() const
{
    return m_plant.getMaxAreasCount();
}

std::optional<ZDQ7::CBEPlantPoint> PlantCBEAccess::getPoint(int cpu, int loop, int address, int family) const
{
    const ZDGenericPoint *point = m_plant.getPoint(cpu, loop, address, family);
    // No point at this address gives nullopt, which differs from a point that exists but has valid
    // set to false.
    if (!point)
        return std::nullopt;
    ZDQ7::CBEPlantPoint seen;
    seen.valid = point->isValid();
    seen.family = point->family;
    seen.series = point->series;
    seen.protocol = point->protocol;
    // Invalid channels are kept as false, so positions match the point's own channels.
    for (const ZDGenericSubPoint &channel : point->channels)
        seen.channels << channel.isValid();
    return seen;
}

int ConfigurationCBEAccess::currentBrand() const
{
    return m_config.current_brand();
}

int ConfigurationCBEAccess::sirenMaxTone() const
{
    return m_config.sirenMaxType();
}

int ConfigurationCBEAccess::sirenMaxVolume() const
{
    return m_config.sirenMaxVolume();
}
