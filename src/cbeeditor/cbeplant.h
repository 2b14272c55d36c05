// What the CBE editor nodes read of the open plant and of the active configuration preset.
#pragma once

#include <QVector>

#include <optional>

namespace ZDQ7 {

// One loop device of the plant as the plant checks see it.
struct CBEPlantPoint {
    bool valid = false;       // configured
    int family = 0;           // 1 detector, 2 module
    int series = 0;
    int protocol = 0;         // 1 ADVANCED
    QVector<bool> channels;   // whether each sub-point is configured; empty without sub-points

    bool hasSubPoints() const { return !channels.isEmpty(); }
    // Channel from 0: channel 0 of a device without sub-points is the device itself;
    // otherwise that sub-point, false outside the list.
    bool isValid(int channel) const;
};

// The plant facts the range and plant checks of the nodes use. The application installs the
// open plant with setOpenPlant; without one the nodes use their fixed limits and report no
// plant errors.
class CBEPlantAccess
{
public:
    virtual ~CBEPlantAccess() = default;
    // Groups in the plant's group list.
    virtual int groupCount() const = 0;
    // Groups numbered 1 up to this count are direct groups.
    virtual int directGroupsCount() const = 0;
    // Zones that the plant type allows; 0 when the plant has no plant type.
    virtual int maxAreasCount() const = 0;
    // The device at CPU, loop and address (each from 0) of a family (1 detector, 2 module);
    // none when the CPU, the loop or the address lies outside the configured lists.
    virtual std::optional<CBEPlantPoint> getPoint(int cpu, int loop, int address, int family) const = 0;
};

// The open plant, null when none is open. Not owned.
const CBEPlantAccess *openPlant();
void setOpenPlant(const CBEPlantAccess *plant);

// The device brand of the active preset and its siren limits. The application installs its
// configuration with setBrandAccess; without one the nodes take brand 0 and the fixed limits.
class CBEBrandAccess
{
public:
    virtual ~CBEBrandAccess() = default;
    virtual int currentBrand() const = 0;
    // Highest tone and volume the brand's sirens play.
    virtual int sirenMaxTone() const = 0;
    virtual int sirenMaxVolume() const = 0;
};

const CBEBrandAccess *brandAccess();
void setBrandAccess(const CBEBrandAccess *brand);

// Brand of the installed access, 0 without one.
int currentDeviceBrand();

} // namespace ZDQ7
