/*
 * Reads presence flags and names of annunciators and viewers straight from the block image, at
 * offsets computed from the index. Indexes of 16 and above are refused before the image is
 * touched. The name getters log such an index and give an empty name, while the presence tests
 * just answer 0.
 */
#include "annuncprog.h"

#include <cstring>

#include "KRData/namefield.h"
#include "OS/debuglog.h"
#include "OS/result.h"

namespace KRData {

int IF_AnnuncProg::is_viewer_present(uint8_t viewer) const
{
    // Only bit 0 means present; the rest of the flags byte is masked off.
    return viewer < COUNT ? image()[viewer_offset(viewer)] & 0x01 : 0;
}

int IF_AnnuncProg::is_annunc_present(uint8_t annunc) const
{
    return annunc < COUNT && image()[annunc_offset(annunc) + ANNUNC_PRESENT] != 0 ? 1 : 0;
}

int IF_AnnuncProg::get_viewer_name(uint8_t viewer, char *dst) const
{
    if (viewer >= COUNT) {
        OS_DBG_PRINT("viewerId = %d ( >= %d )\n", int(viewer), int(COUNT));
        dst[0] = '\0';
        return LIB_ERR_RANGE;
    }
    // The name follows the flags byte. Viewer 15 starts at 4672 + 33 * 15 = 5167, so its record
    // ends exactly at 5200, the block length.
    name_field::get(image() + viewer_offset(viewer) + 1, dst);
    return LIB_OK;
}

std::string IF_AnnuncProg::get_viewer_name(uint8_t viewer) const
{
    if (viewer >= COUNT) {
        OS_DBG_PRINT("viewerId = %d ( >= %d )\n", int(viewer), int(COUNT));
        return std::string();
    }
    return name_field::text(image() + viewer_offset(viewer) + 1);
}

int IF_AnnuncProg::get_annunc_name(uint8_t annunc, char *dst) const
{
    if (annunc >= COUNT) {
        OS_DBG_PRINT("annuncId = %d ( >= %d )\n", int(annunc), int(COUNT));
        dst[0] = '\0';
        return LIB_ERR_RANGE;
    }
    name_field::get(image() + annunc_offset(annunc) + ANNUNC_NAME, dst);
    return LIB_OK;
}

std::string IF_AnnuncProg::get_annunc_name(uint8_t annunc) const
{
    if (annunc >= COUNT) {
        OS_DBG_PRINT("annuncId = %d ( >= %d )\n", int(annunc), int(COUNT));
        return std::string();
    }
    return name_field::text(image() + annunc_offset(annunc) + ANNUNC_NAME);
}

} // namespace KRData
