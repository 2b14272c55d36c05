/*
 * Keeps two shared pointers, to the open plant and to the brand access. They are atomic but own
 * nothing, so an installed object must outlive its readers.
 */
#include "cbeplant.h"

#include <atomic>

namespace ZDQ7 {

namespace {
// Read by the compile task as well, hence atomic.
std::atomic<const CBEPlantAccess *> g_openPlant{nullptr};
std::atomic<const CBEBrandAccess *> g_brand{nullptr};
} // namespace

bool CBEPlantPoint::isValid(int channel) const
{
    if (channels.isEmpty())
        return channel == 0 && valid;
    return channel >= 0 && channel < channels.size() && channels.at(channel);
}

const CBEPlantAccess *openPlant()
{
    return g_openPlant.load();
}

void setOpenPlant(const CBEPlantAccess *plant)
{
    g_openPlant.store(plant);
}

const CBEBrandAccess *brandAccess()
{
    return g_brand.load();
}

void setBrandAccess(const CBEBrandAccess *brand)
{
    g_brand.store(brand);
}

int currentDeviceBrand()
{
    // Loaded once, so the null test and the call use the same pointer.
    const CBEBrandAccess *brand = brandAccess();
    return brand ? brand->currentBrand() : 0;
}

} // namespace ZDQ7
