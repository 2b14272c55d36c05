// What the CBE editor reads of the open plant and of the active preset, over the program's
// plant and configuration.
#pragma once

#include "cbeeditor/cbeplant.h"

class Configuration;
class Plant;

class PlantCBEAccess : public ZDQ7::CBEPlantAccess
{
public:
    explicit PlantCBEAccess(Plant &plant) : m_plant(plant) {}

    int groupCount() const override;
    int directGroupsCount() const override;
    int maxAreasCount() const override;
    std::optional<ZDQ7::CBEPlantPoint> getPoint(int cpu, int loop, int address, int family) const override;

private:
    Plant &m_plant;
};

class ConfigurationCBEAccess : public ZDQ7::CBEBrandAccess
{
public:
    explicit ConfigurationCBEAccess(const Configuration &config) : m_config(config) {}

    int currentBrand() const override;
    int sirenMaxTone() const override;
    int sirenMaxVolume() const override;

private:
    const Configuration &m_config;
};
