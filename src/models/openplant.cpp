#include "openplant.h"

namespace {

Plant *g_plant = nullptr; // GUI thread only

} // namespace

Plant *openPlant()
{
    return g_plant;
}

void setOpenPlant(Plant *plant)
{
    g_plant = plant;
}
