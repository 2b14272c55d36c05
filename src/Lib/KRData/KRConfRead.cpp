// Typed readers of the configuration image and its device and point-type checks.
#include "KRConf.h"

#include <cstring>

#include "KRData/annuncprog.h"
#include "KRData/blockaccess.h"
#include "KRData/krxprog.h"
#include "KRData/namefield.h"
#include "KRData/pointtypes.h"
#include "KRData/tables.h"
#include "KRData/zoneprog.h"
#include "OS/debuglog.h"
#include "OS/result.h"

using namespace KRData;

namespace {

// The text a name reader puts into a buffer; "" when it fails.
template <class F>
std::string name_text(F read)
{
    // The extra byte, zeroed here, ends the text even when a reader fills all SIZE bytes of the
    // field.
    char buf[name_field::SIZE + 1] = {};
    return read(buf) == LIB_OK ? name_field::text(buf) : std::string();
}

// Callers test the full 32-bit index here before casting it to uint16_t; without that, index 65536
// would wrap to 0 and read another device's record.
bool device_in_range(uint32_t board, uint32_t index)
{
    return board < BOARD_BLOCKS && index < DEVICE_RECORDS;
}

} // namespace

// ---- device and point-type checks ----

int KRConf::is_sounder_type(uint8_t pointType) const
{
    // The limit of 60 also keeps the shift below 64, where it would be undefined.
    if (platform() == 0 || pointType >= 60)
        return 0;
    // The mask has bits 25, 57, 58 and 59 set, so exactly these four point types count. Type 58,
    // for example, shifts bit 58 down to bit 0 and gives 1.
    return ((0x0E00000002000000ull >> pointType) & 1) ? 1 : 0;
}

// There is one restriction: on a platform other than 0, a module in mode 1 must have a sounder
// type. Every other combination passes with 1.
int KRConf::check_device_mode(const DeviceProgRec &rec) const
{
    if (rec.get_kind() != DEVICE_KIND_MODULE || platform() == 0 || rec.get_mode() != 1)
        return 1;
    return is_sounder_type(rec.get_point_type());
}

// Builds a scratch record of the given kind and type and puts it through check_device_mode, so
// both checks follow the same rule. A kind other than 0 or 1 leaves the module flag as the empty
// record has it.
int KRConf::is_point_type_allowed(uint8_t kind, uint8_t pointType) const
{
    DeviceProgRec rec = DeviceProgRec::empty();
    rec.set_point_type(pointType);
    if (kind == 1)
        rec.b[DeviceProgRec::OFF_FLAGS] |= DeviceProgRec::FLAG_MODULE;
    else if (kind == 0)
        rec.b[DeviceProgRec::OFF_FLAGS] &= uint8_t(~DeviceProgRec::FLAG_MODULE);
    // The mode comes from the type's default code, so the answer holds for the type in its default
    // setting and not for a mode chosen later.
    rec.set_mode(code_class(point_type_default_code(pointType)));
    return check_device_mode(rec);
}

// ---- panel-wide record ----

namespace {

// Callers dereference the access right after this check, and their return values have no room for
// an error, so an unreadable record goes to os_FatalF.
template <class Access>
void require_record(const Access &krx)
{
    if (!krx)
        os_FatalF("panel-wide record not readable\n");
}

} // namespace

uint8_t KRConf::brand()
{
    const ReadAccess<IF_KrxProg> krx(krx_block());
    require_record(krx);
    return krx->get_brand();
}

int KRConf::set_brand(int brand)
{
    const WriteAccess<IF_KrxProg> krx(krx_block());
    require_record(krx);
    return krx->set_brand(brand);
}

uint8_t KRConf::cpu_type(uint32_t cpu)
{
    const ReadAccess<IF_KrxProg> krx(krx_block());
    require_record(krx);
    return krx->get_cpu_type(cpu);
}

// ---- lookups ----

DevSlot KRConf::locate(uint8_t cpu, uint8_t line, uint8_t kind, uint8_t address, uint8_t sub)
{
    const ReadAccess<IF_DeviceStatusProg> index(device_index_block());
    // An unreadable index gives the same empty slot as an absent device; callers test found() and
    // cannot tell the two apart.
    return index ? index->find_device(cpu, line, kind, address, sub) : DevSlot();
}

int KRConf::get_device_name(uint32_t board, uint32_t index, char *dst)
{
    // Emptied first, so that the error returns below leave a valid empty string.
    dst[0] = '\0';
    if (board >= BOARD_BLOCKS)
        return LIB_ERR_RANGE;
    // The second argument is the result when the block cannot be accessed as this record class;
    // the same pattern serves the other readers here.
    return read_block<IF_NameProg>(name_block(board), int(LIB_ERR_NOT_FOUND), [&](const IF_NameProg &n) {
        // Clamped rather than truncated: a plain cast would turn 65536 into 0 and return the name
        // of record 0.
        return n.get_name(uint16_t(index > 0xFFFF ? 0xFFFF : index), dst);
    });
}

// The status is dropped, so a failed read and an empty name both give "".
std::string KRConf::get_device_name(uint32_t board, uint32_t index)
{
    return name_text([&](char *buf) { return get_device_name(board, index, buf); });
}

int KRConf::set_device_name(uint32_t board, uint32_t index, const char *text)
{
    if (board >= BOARD_BLOCKS)
        return LIB_ERR_RANGE;
    return write_block<IF_NameProg>(name_block(board), int(LIB_ERR_NOT_FOUND),
                                   [&](IF_NameProg &n) { return n.set_name(index, text); });
}

// Returns the lowest board block that is readable and unassigned, or -1. Nothing is reserved: the
// access has ended when the caller gets the number.
int KRConf::get_free_device_prog()
{
    for (uint32_t b = 0; b < BOARD_BLOCKS; ++b) {
        const ReadAccess<IF_DeviceProg> dev(device_block(b));
        if (dev && !dev->is_assigned())
            return int(b);
    }
    return -1;
}

// -1 also stands for a board out of range or a block that cannot be read.
int KRConf::get_first_free_device(uint32_t board)
{
    if (board >= BOARD_BLOCKS)
        return -1;
    return read_block<IF_DeviceProg>(device_block(board), -1,
                                     [](const IF_DeviceProg &d) { return d.first_free(); });
}

// Zone 0 and zones above 2000 get fixed texts with LIB_OK, so success does not prove that the zone
// exists. dst needs at least 19 bytes for the longest fixed text and its terminator.
int KRConf::get_zone_name(uint32_t zone, char *dst)
{
    if (zone == 0) {
        std::strcpy(dst, platform() == PLATFORM_VTJ ? "unassigned" : "default");
        return LIB_OK;
    }
    if (zone > 2000) {
        std::strcpy(dst, "Zone not available");
        return LIB_OK;
    }
    const ReadAccess<IF_ZoneName> names(zone_name_block());
    if (!names) {
        dst[0] = '\0';
        return LIB_ERR_NOT_FOUND;
    }
    return names->get_name(uint16_t(zone), dst);
}

namespace {

using AnnuncNameFn = int (IF_AnnuncProg::*)(uint8_t, char *) const;

// A name of the annunciator block of a CPU: LIB_ERR_RANGE for a CPU above 63, LIB_ERR_NOT_FOUND for
// another record class.
int annunc_block_name(KRConf &conf, uint32_t cpu, uint32_t index, char *dst, AnnuncNameFn get)
{
    dst[0] = '\0';
    if (cpu >= krx::CPU_COUNT)
        return LIB_ERR_RANGE;
    return read_block<IF_AnnuncProg>(conf.annunc_block(cpu), int(LIB_ERR_NOT_FOUND), [&](const IF_AnnuncProg &a) {
        // The selected member function reads either viewer or annunciator names. The index is
        // clamped because 256 cast to uint8_t would become 0 and fetch the wrong name.
        return (a.*get)(uint8_t(index > 255 ? 255 : index), dst);
    });
}

} // namespace

int KRConf::get_viewer_name(uint32_t cpu, uint32_t viewer, char *dst)
{
    return annunc_block_name(*this, cpu, viewer, dst, &IF_AnnuncProg::get_viewer_name);
}

std::string KRConf::get_viewer_name(uint32_t cpu, uint32_t viewer)
{
    return name_text([&](char *buf) { return get_viewer_name(cpu, viewer, buf); });
}

int KRConf::get_annunc_name(uint32_t cpu, uint32_t annunc, char *dst)
{
    return annunc_block_name(*this, cpu, annunc, dst, &IF_AnnuncProg::get_annunc_name);
}

std::string KRConf::get_annunc_name(uint32_t cpu, uint32_t annunc)
{
    return name_text([&](char *buf) { return get_annunc_name(cpu, annunc, buf); });
}

// A board out of range or an unreadable block yields a default DeviceEntry, with no separate
// error.
DeviceEntry KRConf::get_device_ref(uint32_t board, uint32_t index)
{
    DeviceEntry e;
    if (board >= BOARD_BLOCKS)
        return e;
    const ReadAccess<IF_DeviceProg> dev(device_block(board));
    if (dev)
        e = dev->get_device_entry(uint16_t(index > 0xFFFF ? 0xFFFF : index));
    return e;
}

DeviceEntry KRConf::find_device_ref(uint8_t cpu, uint8_t line, uint8_t kind, uint8_t address, uint8_t sub)
{
    // An address at or above the limit skips the index lookup but still gets a reference built
    // below.
    const DevSlot slot = address < DEVICE_ADDRESS_LIMIT ? locate(cpu, line, kind, address, sub) : DevSlot();
    if (slot.found())
        return get_device_ref(slot.block, slot.record);
    // Not in the index: a reference built from the coordinates.
    DeviceEntry e;
    e.ref[0] = uint8_t(((line & 0x01) << 7) | (cpu & 0x7F));
    e.ref[1] = uint8_t(0x80 | ((line / 2) & 0x03) | ((sub & 0x0F) << 2) | ((kind & 0x01) << 6));
    e.ref[2] = 0xC0;
    e.ref[3] = 0;
    e.ref[4] = 0;
    e.ref[5] = address;
    e.ref[9] = 0;
    e.ref[10] = 0;
    // Ties the built entry to this image, as it did not come from a device block.
    e.conf = this;
    return e;
}

int KRConf::count_devices(uint32_t board)
{
    if (board >= BOARD_BLOCKS)
        return 0;
    return read_block<IF_DeviceProg>(device_block(board), 0,
                                     [](const IF_DeviceProg &d) { return d.count_devices(2); });
}

int KRConf::is_device_present(uint32_t board, uint32_t index)
{
    if (!device_in_range(board, index))
        return 0;
    return read_block<IF_DeviceProg>(device_block(board), 0,
                                     [&](const IF_DeviceProg &d) { return d.is_used(uint16_t(index)); });
}

// The value is the record's mode. Failure is -1 here, while the code, type and zone readers below
// return 0, which their callers cannot tell from a stored 0.
int KRConf::get_device_protocol(uint32_t board, uint32_t index)
{
    if (!device_in_range(board, index))
        return -1;
    return read_block<IF_DeviceProg>(device_block(board), -1,
                                     [&](const IF_DeviceProg &d) { return d.get_mode(uint16_t(index)); });
}

int KRConf::get_device_code(uint32_t board, uint32_t index)
{
    if (!device_in_range(board, index))
        return 0;
    return read_block<IF_DeviceProg>(device_block(board), 0,
                                     [&](const IF_DeviceProg &d) { return d.get_code(uint16_t(index)); });
}

int KRConf::get_device_type(uint32_t board, uint32_t index)
{
    if (!device_in_range(board, index))
        return 0;
    return read_block<IF_DeviceProg>(device_block(board), 0,
                                     [&](const IF_DeviceProg &d) { return d.get_point_type(uint16_t(index)); });
}

int KRConf::get_device_zone(uint32_t board, uint32_t index)
{
    if (!device_in_range(board, index))
        return 0;
    return read_block<IF_DeviceProg>(device_block(board), 0,
                                     [&](const IF_DeviceProg &d) { return d.get_zone(uint16_t(index)); });
}

int KRConf::get_device(uint32_t board, uint32_t index, DeviceProgRec *out)
{
    // Cleared before any check, so a failure to reach the block leaves a zeroed record; out must
    // not be null.
    std::memset(out->b, 0, sizeof out->b);
    if (board >= BOARD_BLOCKS)
        return LIB_ERR_NOT_FOUND;
    const ReadAccess<IF_DeviceProg> dev(device_block(board));
    if (!dev)
        return LIB_ERR_NOT_FOUND;
    return dev->get_record(uint16_t(index > 0xFFFF ? 0xFFFF : index), *out);
}

int KRConf::find_device(DeviceProgRec *out, uint8_t cpu, uint8_t line, uint8_t kind, uint8_t address, uint8_t sub)
{
    const DevSlot slot = locate(cpu, line, kind, address, sub);
    if (!slot.found()) {
        // get_device is not reached on this path, so the record is zeroed here to give callers the
        // same result.
        std::memset(out->b, 0, sizeof out->b);
        return LIB_ERR_NOT_FOUND;
    }
    return get_device(slot.block, slot.record, out);
}

int KRConf::find_point(const PointRef &ref, DeviceProgRec *out)
{
    return find_device(out, ref.cpu(), ref.line(), ref.kind(), ref.address(), ref.sub());
}

int KRConf::clear_device(DevSlot slot)
{
    if (slot.block >= BOARD_BLOCKS)
        return LIB_ERR_NOT_FOUND;
    return write_block<IF_DeviceProg>(device_block(slot.block), int(LIB_ERR_NOT_FOUND),
                                     [&](IF_DeviceProg &d) { return d.clear_record(slot.record); });
}

PointRef KRConf::get_point_ref(uint8_t cpu, uint8_t line, uint8_t kind, uint8_t address, uint8_t sub)
{
    const DevSlot slot = locate(cpu, line, kind, address, sub);
    if (!slot.found())
        return PointRef();
    // The index lookup and this read are separate accesses, so the block may have become
    // unreadable in between; that also gives an empty reference.
    const ReadAccess<IF_DeviceProg> dev(device_block(slot.block));
    return dev ? dev->get_point_ref(slot.record) : PointRef();
}

uint16_t KRConf::get_point_zone(PointRef ref)
{
    if (ref.is_none())
        return 0;
    // A device not in the index has no zone.
    const DevSlot slot = locate(ref.cpu(), ref.line(), ref.kind(), ref.address(), ref.sub());
    if (!slot.found())
        return 0;
    return uint16_t(get_device_zone(slot.block, slot.record));
}

uint8_t KRConf::get_device_prog_id(uint32_t cpu, uint32_t ll)
{
    if (cpu > 63 || ll > 3)
        return BOARD_BLOCKS;
    const ReadAccess<IF_DeviceStatusProg> index(device_index_block());
    if (!index)
        return BOARD_BLOCKS;
    const uint8_t b = index->get_block_of(uint8_t(cpu), uint8_t(ll));
    // Any out-of-range index entry is folded into the single value BOARD_BLOCKS.
    return b < BOARD_BLOCKS ? b : BOARD_BLOCKS;
}

int KRConf::get_device_num(uint32_t cpu, uint32_t line)
{
    const uint8_t b = get_device_prog_id(cpu, line / 2);
    if (b >= BOARD_BLOCKS) {
        OS_DBG_PRINT("devProg cpu%d line%d non trovato\n", int(cpu), int(line));
        return 0;
    }
    return read_block<IF_DeviceProg>(device_block(b), 0,
                                     [&](const IF_DeviceProg &d) { return d.count_devices(uint8_t(line % 2)); });
}

int KRConf::get_device_num(uint32_t cpu, uint32_t ll, uint32_t side)
{
    const uint8_t b = get_device_prog_id(cpu, ll);
    if (b >= BOARD_BLOCKS) {
        OS_DBG_PRINT("devProg cpu%d ll%d non trovato\n", int(cpu), int(ll));
        return 0;
    }
    // A side above 1 becomes selector 2, the one count_devices(board) uses. Clamping before the
    // cast keeps 256 from turning into side 0.
    return read_block<IF_DeviceProg>(device_block(b), 0,
                                     [&](const IF_DeviceProg &d) { return d.count_devices(uint8_t(side > 1 ? 2 : side)); });
}

int KRConf::clear_line_devices(uint32_t cpu, uint32_t line)
{
    if (cpu >= 64)
        return LIB_ERR_RANGE;
    const uint8_t b = get_device_prog_id(cpu, line / 2);
    if (b >= BOARD_BLOCKS)
        return LIB_ERR_RANGE;
    return write_block<IF_DeviceProg>(device_block(b), int(LIB_ERR_RANGE),
                                     [&](IF_DeviceProg &d) { return d.clear_side(uint8_t(line % 2)); });
}

// ---- BlockLock ----

BlockLock::BlockLock(KRConf *conf) : m_access(std::make_unique<ReadAccess<IF_KrxProg>>(conf->krx_block())) {}

// Defined here because unique_ptr needs the complete ReadAccess type to delete it; destruction
// also ends an access that was not released.
BlockLock::~BlockLock() = default;

void BlockLock::release()
{
    m_access->release();
}

bool BlockLock::held() const
{
    return m_access->held();
}

// The pointer comes from the access this object owns, so it must not be used after release() or
// after the BlockLock is destroyed.
const IF_KrxProg *BlockLock::krx() const
{
    return m_access->get();
}
