// Annunciators and viewers of one CPU (dataType 6 + CPU index).
#pragma once

#include <string>

#include "KRData/interface.h"
#include "KRData/namefield.h"

namespace KRData {

class IF_AnnuncProg : public IFace
{
public:
    static constexpr uint32_t LENGTH = 5200;
    static constexpr uint8_t COUNT = 16;        // annunciators, and viewers, per CPU
    static constexpr uint32_t ANNUNC_SIZE = 291;
    static constexpr uint32_t FILTERS = 64;     // event-filter entries of an annunciator
    static constexpr uint32_t FILTER_SIZE = 4;
    static constexpr uint32_t ANNUNC_NAME = 256;
    static constexpr uint32_t ANNUNC_PRESENT = 290;
    static constexpr uint32_t VIEWER_BASE = 4672;
    static constexpr uint32_t VIEWER_SIZE = 33;
    static constexpr uint32_t NAME_SIZE = name_field::SIZE;

    using IFace::IFace;

    // The CPU index this block serves.
    uint8_t cpu() const { return uint8_t(block() ? block()->dataType() - 6 : 0); }

    static constexpr uint32_t annunc_offset(uint8_t a) { return ANNUNC_SIZE * a; }
    static constexpr uint32_t viewer_offset(uint8_t v) { return VIEWER_BASE + VIEWER_SIZE * v; }

    int is_viewer_present(uint8_t viewer) const;
    int is_annunc_present(uint8_t annunc) const;
    // Copies the 32 name bytes (no terminator added); LIB_ERR_RANGE and an empty destination above 15.
    int get_viewer_name(uint8_t viewer, char *dst) const;
    std::string get_viewer_name(uint8_t viewer) const;
    int get_annunc_name(uint8_t annunc, char *dst) const;
    std::string get_annunc_name(uint8_t annunc) const;
};

} // namespace KRData

namespace KRData_v2602 {
class AnnuncProg final : public KRData::IF_AnnuncProg
{
public:
    using IF_AnnuncProg::IF_AnnuncProg;
};
} // namespace KRData_v2602
