#include "annuncprog.h"

#include <cstring>

#include "OS/debuglog.h"
#include "OS/result.h"

namespace KRData {

namespace {

// Bounded copy of a 32-byte name: stops at the first zero and pads with zeros.
void copy_name(char *dst, const uint8_t *src)
{
    std::strncpy(dst, reinterpret_cast<const char *>(src), IF_AnnuncProg::NAME_SIZE);
}

std::string name_string(const uint8_t *src)
{
    return std::string(reinterpret_cast<const char *>(src), strnlen(reinterpret_cast<const char *>(src), 32));
}

} // namespace

int IF_AnnuncProg::is_viewer_present(uint8_t viewer) const
{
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
    copy_name(dst, image() + viewer_offset(viewer) + 1);
    return LIB_OK;
}

std::string IF_AnnuncProg::get_viewer_name(uint8_t viewer) const
{
    if (viewer >= COUNT) {
        OS_DBG_PRINT("viewerId = %d ( >= %d )\n", int(viewer), int(COUNT));
        return std::string();
    }
    return name_string(image() + viewer_offset(viewer) + 1);
}

int IF_AnnuncProg::get_annunc_name(uint8_t annunc, char *dst) const
{
    if (annunc >= COUNT) {
        OS_DBG_PRINT("annuncId = %d ( >= %d )\n", int(annunc), int(COUNT));
        dst[0] = '\0';
        return LIB_ERR_RANGE;
    }
    copy_name(dst, image() + annunc_offset(annunc) + ANNUNC_NAME);
    return LIB_OK;
}

std::string IF_AnnuncProg::get_annunc_name(uint8_t annunc) const
{
    if (annunc >= COUNT) {
        OS_DBG_PRINT("annuncId = %d ( >= %d )\n", int(annunc), int(COUNT));
        return std::string();
    }
    return name_string(image() + annunc_offset(annunc) + ANNUNC_NAME);
}

} // namespace KRData
