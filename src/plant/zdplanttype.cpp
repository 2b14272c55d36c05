// The plant type: stand-alone or networked, and the maxima it allows.
#include "zdplanttype.h"

#include "KRData/KRConf.h"
#include "KRData/tables.h"

namespace {

uint8_t imageFamily()
{
    return model_family(uint32_t(KRConf::instance()->model()));
}

bool imageNetwork()
{
    return KRConf::instance()->network() != 0;
}

// An 8-bit count of 0 stands for 256, a 16-bit one for 65536.
int count8(uint8_t value)
{
    return ((int(value) + 255) % 256) + 1;
}

int count16(uint16_t value)
{
    return ((int(value) + 65535) % 65536) + 1;
}

} // namespace

std::unique_ptr<ZDPlantType> ZDPlantType::create(int type)
{
    switch (type) {
    case STAND_ALONE:
        return std::make_unique<ZDPlantStandAloneType>();
    case NETWORKED:
        return std::make_unique<ZDPlantSuperType>();
    default:
        return nullptr;
    }
}

int ZDPlantType::getCpuMaxCount() const
{
    return count8(family_max_cpus(imageFamily(), imageNetwork()));
}

int ZDPlantType::getLoopMaxCount() const
{
    return count8(family_max_plant_lines(imageFamily(), imageNetwork()));
}

int ZDPlantType::getGroupsMaxCount() const
{
    return count16(family_max_groups(imageFamily(), imageNetwork()));
}

// The family's zone limit counts zone 0.
int ZDPlantType::getMaxAreasCount() const
{
    return (int(family_max_zones(imageFamily(), imageNetwork())) + 65535) % 65536;
}

int ZDPlantType::getRepeatersMaxCount() const
{
    return kRepeatersMaxCount;
}
