// The plant's life: construction, reset to an empty plant, and the modification mask.
#include "plant.h"

#include "KRData/KRConf.h"
#include "KRData/tables.h"
#include "zdparametersreference.h"

#include <algorithm>
#include <iterator>

Plant::Plant() : Plant(std::make_unique<ZDParametersReference>()) {}

Plant::Plant(std::unique_ptr<ZDParametersReference> params)
    : QObject(nullptr),
      parameters(std::move(params)),
      plantType(ZDPlantType::create(KRConf::instance()->network() ? ZDPlantType::NETWORKED
                                                                  : ZDPlantType::STAND_ALONE))
{
    // Signal arguments that travel by value, also through queued connections.
    static const int argumentTypes[] = {qRegisterMetaType<CPUDevice>("CPUDevice"), qRegisterMetaType<QVector<int>>()};
    Q_UNUSED(argumentTypes);

    reset();
    initContainers();
}

Plant::~Plant() = default;

void Plant::reset()
{
    lastError = 0;
    description.clear();
    resetParameters();
    resetContainers();
    modificationStat = 0;
}

bool Plant::newPlant()
{
    lastError = 0;
    reset();
    modificationStat = MOD_NEW_PLANT;
    return lastError == 0;
}

void Plant::resetElements()
{
    cpuSystem.clearElements();
    groups.setDefaults(unsigned(parameters ? parameters->getDirectGroupDefCount() : kDefaultDirectGroups));
    areas.clearAll();
}

void Plant::resetParameters()
{
    const ZDParameters *stored = parameters ? parameters->parameters() : nullptr;

    plantReleAll = plantReleU1 = plantReleU2 = plantReleFU1 = plantReleFU2 = 0;
    // The stored defaults where there are any and the table does not fix the value.
    for (const GenParam::Parameter &p : GenParam::kParameters)
        assignParameter(p.id, stored && !(p.flags & GenParam::FixedDefault) ? stored->storedDefault(p.id)
                                                                            : GenParam::defaultValue(p.id));
    walkTestCPUID = walkTestLoopID = walkTestModuleID = walkTestSubID = -1;
    std::fill(std::begin(passwords), std::end(passwords), kUndefinedPassword);
}

void Plant::resetContainers()
{
    // Sizes follow the image's panel family and network flag, not the plant-type object.
    const KRConf *image = KRConf::instance();
    const uint32_t family = model_family(uint32_t(image->model()));
    const bool network = image->network() != 0;
    cpuSystem.resize(family_max_cpus(family, network));
    groups.resize(family_max_groups(family, network));
    areas.setMaxCount(family_max_zones(family, network));

    cpuSystem.reset();
    groups.setDefaults(unsigned(parameters ? parameters->getDirectGroupDefCount() : kDefaultDirectGroups));
    areas.clearAll();
    repeaters.resetAll();
}

void Plant::initContainers()
{
    // Groups built here have no double consent: a fresh plant differs from a reset one.
    cpuSystem.init(plantType->getCpuMaxCount());
    groups.init(plantType->getGroupsMaxCount());
    areas.init(plantType->getMaxAreasCount());
    repeaters.init(plantType->getRepeatersMaxCount());
}

void Plant::setModified(uint mask)
{
    const uint before = modificationStat;
    modificationStat |= mask;
    if ((mask & ~before) != 0)
        notifyModified(mask);
}

void Plant::notifyModified(uint mask)
{
    if (!dataModified) {
        dataModified = true;
        emit plantDataModified();
    }
    emit plantDataChanged(mask);
}

void Plant::clearModified(uint mask)
{
    if ((mask & modificationStat) == 0)
        return;
    modificationStat &= ~mask;
    emit plantDataModified();
}

void Plant::modifyPlantData(bool val)
{
    if (val == dataModified)
        return;
    dataModified = val;
    emit plantDataModified();
}
