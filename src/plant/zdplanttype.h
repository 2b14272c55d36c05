// Stand-alone or networked plant, with the maxima the image's panel family and network flag allow.
#pragma once

#include <memory>

class ZDPlantType
{
public:
    enum Type { STAND_ALONE = 0, NETWORKED = 1 };
    static constexpr int kRepeatersMaxCount = 8;

    virtual ~ZDPlantType() = default;

    // A new object of type 0 or 1; null for any other code.
    static std::unique_ptr<ZDPlantType> create(int type);

    virtual int getType() const = 0;
    // Read from the configuration image at each call, whatever the kind of the object.
    virtual int getCpuMaxCount() const;
    virtual int getLoopMaxCount() const;
    virtual int getGroupsMaxCount() const;
    virtual int getMaxAreasCount() const;
    virtual int getRepeatersMaxCount() const;
};

class ZDPlantStandAloneType : public ZDPlantType
{
public:
    int getType() const override { return STAND_ALONE; }
};

class ZDPlantSuperType : public ZDPlantType
{
public:
    int getType() const override { return NETWORKED; }
};
