// The plant type: the switch between a stand-alone and a networked plant, and the maxima the
// current type answers.
#include "plant.h"

#include "KRData/KRConf.h"
#include "KRData/blockaccess.h"
#include "KRData/krxprog.h"
#include "KRData/tables.h"

#include <QDebug>

int Plant::setPlantType(uint type, bool notify)
{
    if (!plantType)
        return 1;
    std::unique_ptr<ZDPlantType> next = ZDPlantType::create(type > uint(ZDPlantType::NETWORKED) ? -1 : int(type));
    if (!next) {
        qWarning() << "Plant::setPlantType: no plant type" << type;
        return 0;
    }
    qDebug() << "PLANT TYPE" << type;
    KRConf *image = KRConf::instance();
    const bool network = type != ZDPlantType::STAND_ALONE;
    {
        // The image takes its network flag from the record when the lock is released.
        const KRData::WriteAccess<KRData::IF_KrxProg> record(image->krx_block());
        if (record)
            record->set_canloop_enable(network);
    }
    plantType = std::move(next);

    const uint32_t family = model_family(uint32_t(image->model()));
    cpuSystem.resize(family_max_cpus(family, network));
    groups.resize(family_max_groups(family, network));
    areas.setMaxCount(family_max_zones(family, network));
    if (!network)
        repeaters.resetAll();
    setModified(MOD_PLANT_TYPE);
    if (notify)
        emit plantTypeChanged();
    return 1;
}

int Plant::getPlantType() const
{
    return plantType ? plantType->getType() : ZDPlantType::STAND_ALONE;
}

int Plant::getMaxAreasCount() const
{
    return plantType ? plantType->getMaxAreasCount() : 0;
}

int Plant::getLoopMaxCount() const
{
    return plantType ? plantType->getLoopMaxCount() : -1;
}

int Plant::getCpuMaxCount() const
{
    return plantType ? plantType->getCpuMaxCount() : 1;
}
