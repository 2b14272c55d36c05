// Annunciators and viewers of one CPU (dataType 6 + CPU index).
#pragma once

#include <string>

#include "KRData/interface.h"
#include "KRData/namefield.h"

namespace KRData {

#pragma pack(push, 1)

// One event-filter entry of an annunciator record. Byte 0 the filter type (0 empty entry); then
// by type: 1 and 2 (CPU) the CPU index in byte 1 bits 0-5; 3 to 7 (area) the area number as u16
// at bytes 1-2; 8 to 15 (detector, module) a PointRef at bytes 1-3. Setters leave bits outside
// their field as they are.
struct EventFilterEntry {
    static constexpr uint32_t SIZE = 4;
    static constexpr uint8_t CPU_MASK = 0x3F;
    static constexpr uint16_t AREA_ALL = 2001;  // every area
    static constexpr uint8_t ADDRESS_ALL = 159; // every address of the line
    static constexpr uint8_t SUB_ALL = 15;      // every sub-address
    static constexpr uint8_t SUB_MASK = 0x0F;
    static constexpr uint8_t POINT_SPARE = 0xC0; // byte 2 bits 6-7, outside the PointRef fields

    uint8_t b[SIZE];

    uint8_t type() const { return b[0]; }
    void set_type(uint8_t type) { b[0] = type; }

    uint8_t cpu() const { return b[1] & CPU_MASK; }
    void set_cpu(uint8_t cpu) { b[1] = uint8_t((b[1] & ~CPU_MASK) | (cpu & CPU_MASK)); }

    uint16_t area() const { return uint16_t(b[1] | (b[2] << 8)); }
    void set_area(uint16_t area)
    {
        b[1] = uint8_t(area & 0xFF);
        b[2] = uint8_t(area >> 8);
    }

    // The PointRef fields: CPU index, line (0..7), sub-address (0..15), kind (1 module), address.
    uint8_t point_cpu() const { return b[1] & CPU_MASK; }
    uint8_t point_line() const { return uint8_t((b[1] >> 6) | ((b[2] & 0x01) << 2)); }
    uint8_t point_sub() const { return (b[2] >> 1) & SUB_MASK; }
    uint8_t point_kind() const { return (b[2] >> 5) & 0x01; }
    uint8_t point_address() const { return b[3]; }
    // The whole PointRef; bits 6-7 of byte 2 keep their value.
    void set_point(uint8_t cpu, uint8_t line, uint8_t kind, uint8_t sub, uint8_t address)
    {
        b[1] = uint8_t((cpu & CPU_MASK) | ((line & 0x03) << 6));
        b[2] = uint8_t((b[2] & POINT_SPARE) | ((line >> 2) & 0x01) | ((sub & SUB_MASK) << 1) | ((kind & 0x01) << 5));
        b[3] = address;
    }
};
static_assert(sizeof(EventFilterEntry) == 4, "EventFilterEntry must be 4 bytes");

// One annunciator record: 64 event-filter entries of 4 bytes, the name, 2 spare bytes, present.
struct AnnuncRec {
    static constexpr uint32_t SIZE = 291;
    static constexpr uint32_t FILTERS = 64;
    static constexpr uint32_t FILTER_SIZE = EventFilterEntry::SIZE;
    static constexpr uint32_t OFF_NAME = 256;
    static constexpr uint32_t OFF_PRESENT = 290;

    uint8_t b[SIZE];

    // Entry f (0..63).
    const EventFilterEntry &filter(uint32_t f) const { return reinterpret_cast<const EventFilterEntry *>(b)[f]; }
    EventFilterEntry &filter(uint32_t f) { return reinterpret_cast<EventFilterEntry *>(b)[f]; }
    const uint8_t *name() const { return b + OFF_NAME; }
    uint8_t *name() { return b + OFF_NAME; }
    bool is_present() const { return b[OFF_PRESENT] != 0; }
    void set_present() { b[OFF_PRESENT] = 1; }
};
static_assert(sizeof(AnnuncRec) == 291, "AnnuncRec must be 291 bytes");
static_assert(AnnuncRec::FILTERS * AnnuncRec::FILTER_SIZE == AnnuncRec::OFF_NAME, "the entries end at the name");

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
    static constexpr uint32_t FILTERS = AnnuncRec::FILTERS; // event-filter entries of an annunciator
    static constexpr uint32_t FILTER_SIZE = AnnuncRec::FILTER_SIZE;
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
