// Annunciators and viewers of one CPU (dataType 6 + CPU index).
#pragma once

#include <string>

#include "KRData/interface.h"
#include "KRData/namefield.h"

namespace KRData {

#pragma pack(push, 1)

// One annunciator record: 64 event-filter entries of 4 bytes, the name, 2 spare bytes, present.
struct AnnuncRec {
    static constexpr uint32_t SIZE = 291;
    static constexpr uint32_t FILTER_SIZE = 4;
    static constexpr uint32_t OFF_NAME = 256;
    static constexpr uint32_t OFF_PRESENT = 290;

    uint8_t b[SIZE];

    const uint8_t *filter(uint32_t f) const { return b + FILTER_SIZE * f; }
    uint8_t *filter(uint32_t f) { return b + FILTER_SIZE * f; }
    const uint8_t *name() const { return b + OFF_NAME; }
    uint8_t *name() { return b + OFF_NAME; }
    bool is_present() const { return b[OFF_PRESENT] != 0; }
    void set_present() { b[OFF_PRESENT] = 1; }
};
static_assert(sizeof(AnnuncRec) == 291, "AnnuncRec must be 291 bytes");

// One viewer record: flags (bit 0 present) and the name.
struct ViewerRec {
    static constexpr uint32_t SIZE = 33;

    uint8_t b[SIZE];

    const uint8_t *name() const { return b + 1; }
    uint8_t *name() { return b + 1; }
    bool is_present() const { return (b[0] & 0x01) != 0; }
    // Bit 0 alone.
    void set_present() { b[0] |= 0x01; }
};
static_assert(sizeof(ViewerRec) == 33, "ViewerRec must be 33 bytes");

#pragma pack(pop)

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

    // The 16 annunciator and the 16 viewer records of the block.
    const AnnuncRec *annunc_records() const { return reinterpret_cast<const AnnuncRec *>(image()); }
    AnnuncRec *annunc_records() { return reinterpret_cast<AnnuncRec *>(image()); }
    const ViewerRec *viewer_records() const { return reinterpret_cast<const ViewerRec *>(image() + VIEWER_BASE); }
    ViewerRec *viewer_records() { return reinterpret_cast<ViewerRec *>(image() + VIEWER_BASE); }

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
