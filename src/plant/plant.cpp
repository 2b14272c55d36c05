#include "plant.h"

#include "KRData/KRConf.h"
#include "KRData/tables.h"
#include "zdparametersreference.h"

#include <algorithm>
#include <iterator>

namespace {

// The stored default of a parameter, or its constant without stored defaults.
template <typename T>
T pick(const ZDParameters *stored, T ZDParameters::*member, T constant)
{
    return stored ? stored->*member : constant;
}

} // namespace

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
    const ZDParameters *p = parameters ? parameters->parameters() : nullptr;

    plantReleAll = plantReleU1 = plantReleU2 = plantReleFU1 = plantReleFU2 = 0;
    driftAllert = pick(p, &ZDParameters::driftAllertDefVal, false);
    storagePrint = pick(p, &ZDParameters::storagePrintDefVal, false);
    walkTest = pick(p, &ZDParameters::walkTestDefVal, 0);
    walkTestCPUID = walkTestLoopID = walkTestModuleID = walkTestSubID = -1;
    flashingStat = pick(p, &ZDParameters::flashingStatDefVal, false);
    sirenDelayTime = pick(p, &ZDParameters::sirenDelayTimeDefVal, 0);
    sirenInstantActivation = pick(p, &ZDParameters::sirenInstantActivationDefVal, true);
    allarmsTxDelayTime = pick(p, &ZDParameters::allarmsTxDelayTimeDefVal, 0);
    evacuationChecks = pick(p, &ZDParameters::evacuationChecksDefVal, false);
    acknowledgementInhibitionTime = pick(p, &ZDParameters::acknowledgementInhibitionTimeDefVal, 0);
    autoAcknowledgementStat = pick(p, &ZDParameters::autoAcknowledgementStatDefVal, false);
    autoAcknowledgementTime = pick(p, &ZDParameters::autoAcknowledgementTimeDefVal, 0);
    failureSystemTime = pick(p, &ZDParameters::failureSystemTimeDefVal, 0);
    failureTxTime = pick(p, &ZDParameters::failureTxTimeDefVal, 0);
    detectorsCheckStat = pick(p, &ZDParameters::detectorsCheckStatDefVal, false);
    detectorsCheckTime = pick(p, &ZDParameters::detectorsCheckTimeDefVal, 0);
    falseFailureTimeTypeID = pick(p, &ZDParameters::falseFailureTimeTypeIDDefVal, 8);
    openCircuitsFailureTime = pick(p, &ZDParameters::openCircuitsFailureTimeDefVal, 10);
    cameraLowValueTimeFailure = pick(p, &ZDParameters::cameraLowValueTimeFailureDefVal, 20);
    sirenSoundType = pick(p, &ZDParameters::sirenSoundTypeDefVal, 1);
    sirenVolume = pick(p, &ZDParameters::sirenVolumeDefVal, 1);
    printerStat = pick(p, &ZDParameters::printerStatDefVal, false);
    printerParity = pick(p, &ZDParameters::printerParityDefVal, 0);
    printerBaudRate = pick(p, &ZDParameters::printerBaudDefVal, 9600);
    sirenPhaseStat = pick(p, &ZDParameters::sirenPhaseStatDefVal, false);
    serialNumbersCheckStat = pick(p, &ZDParameters::serialNumbersCheckStatDefVal, false);
    failureIvalidResponseTime = pick(p, &ZDParameters::failureIvalidResponseTimeDefVal, 5);
    faultMaintenanceTime = pick(p, &ZDParameters::faultMaintenanceTimeDefVal, 216);
    // The evacuation sounder starts from the sounder's own defaults.
    evacSoundType = pick(p, &ZDParameters::sirenSoundTypeDefVal, 1);
    evacSoundVolume = pick(p, &ZDParameters::sirenVolumeDefVal, 1);
    sirenReactMode = true;
    sirenCorrelation = pick(p, &ZDParameters::sirenCorrelationDefVal, false);
    std::fill(std::begin(passwords), std::end(passwords), kUndefinedPassword);
    // The stored pre-alarm default is for the settings page only.
    preAlarmLvl = kDefaultPreAlarmLvl;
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
