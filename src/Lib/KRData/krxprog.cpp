/*
 * Reads and edits the panel's main configuration record as a raw byte image, through offsets,
 * masks and little-endian words. The free functions work on an image or on a CPU or LIB record and
 * report nothing; the IF_KrxProg setters call them or the store helpers and notify the block once
 * bytes have changed. Limits on CPUs, LIBs and lines are derived from the model byte through
 * family and board tables, so model and brand must be in the image before CPU records are built.
 * KrxProg converts 0x2601 images and fills in defaults.
 */
#include "KRData/krxprog.h"

#include <cstring>

#include "KRData/KRConf.h"
#include "KRData/KRConfBlock.h"
#include "KRData/blockaccess.h"
#include "KRData/namefield.h"
#include "OS/debuglog.h"
#include "OS/os.h"
#include "OS/result.h"
#include "OS/utils.h"

using namespace KRData::krx;
using KRData::NetSettings;

namespace {

constexpr uint8_t BRAND_PLATFORM_VTJ = 3; // default brand of the VTJx platform
constexpr uint8_t ZONE_POINTS_VTJ = 50;
constexpr uint8_t ZONE_POINTS = 32;

// shownMax changes only the logged text. The test itself is against CPU_COUNT whatever the caller
// passes, so an accepted index stays within the CPU records.
bool cpu_ok(uint32_t cpu, const char *func, int line, int shownMax = int(CPU_COUNT))
{
    if (cpu < CPU_COUNT)
        return true;
    os_DbgError(__FILE__, func, line, "cpuId = %d ( > %d)\n", int(cpu), shownMax);
    return false;
}

bool ll_ok(uint32_t ll, const char *func, int line)
{
    if (ll < LL_COUNT)
        return true;
    os_DbgError(__FILE__, func, line, "cpu_llId = %d ( > %d)\n", int(ll), int(LL_COUNT));
    return false;
}

// Limit for a line number within one CPU, checked before the number is split into LIB and side.
constexpr uint32_t MAX_LINES = 8;

bool line_ok(uint32_t lineNo, const char *func, int line)
{
    if (lineNo < MAX_LINES)
        return true;
    os_DbgError(__FILE__, func, line, "cpu_lineId = %d ( > %d)\n", int(lineNo), int(MAX_LINES));
    return false;
}

// These are macros so that __func__ and __LINE__ name the method that received the bad index, not
// the checking helper.
#define CPU_OK(cpu) cpu_ok((cpu), __func__, __LINE__)
#define LL_OK(ll) ll_ok((ll), __func__, __LINE__)
#define LINE_OK(l) line_ok((l), __func__, __LINE__)
#define KRX_ERROR(...) os_DbgError(__FILE__, __func__, __LINE__, __VA_ARGS__)

uint8_t family_of(const uint8_t *image)
{
    return model_family(image[OFF_MODEL]);
}

uint8_t lines_per_ll_of(const uint8_t *image)
{
    return family_lines_per_ll(family_of(image));
}

// Both conditions are needed: a non-zero network byte counts as off when the current family has no
// network. Limits that depend on the network therefore follow the model as well as the byte.
bool network_of(const uint8_t *image)
{
    return family_has_network(family_of(image)) && image[OFF_NETWORK] != 0;
}

// The board code fills the flags byte from CPU_BOARD_SHIFT to the top, so the shift alone isolates
// it and no mask is needed.
uint8_t board_of(const uint8_t *cpuRec)
{
    return uint8_t(cpuRec[CPU_OFF_FLAGS] >> CPU_BOARD_SHIFT);
}

bool cpu_installed(const uint8_t *cpuRec)
{
    return (cpuRec[CPU_OFF_FLAGS] & CPU_INSTALLED) != 0;
}

// Does no range check: ll must be below LL_COUNT, or the result points past the LIB records. The
// pointer passed in is the start of the CPU record, since CPU_OFF_LL is added here.
uint8_t *ll_record(uint8_t *cpuRec, uint32_t ll)
{
    return cpuRec + CPU_OFF_LL + LL_SIZE * ll;
}

const uint8_t *ll_record(const uint8_t *cpuRec, uint32_t ll)
{
    return cpuRec + CPU_OFF_LL + LL_SIZE * ll;
}

uint8_t board_lines_per_ll(uint32_t board)
{
    return family_lines_per_ll(board_family(board));
}

// LIBs of a board at `lines` lines.
uint8_t board_ll(uint32_t board, uint8_t lines)
{
    return lib_count(lines, board_lines_per_ll(board));
}

// LIBs the whole plant may install.
uint32_t plant_ll_capacity(const uint8_t *image)
{
    // The capacity depends on the network state, so the same set of CPUs may fit with the network
    // on and be refused with it off.
    return lib_count(family_max_plant_lines(family_of(image), network_of(image)), lines_per_ll_of(image));
}

// Index of a CPU record inside the image; -1 when the record is not one of them.
int cpu_index(const uint8_t *cpuRec, const uint8_t *image)
{
    // The addresses are compared as integers because cpuRec may point into a different buffer,
    // where ordering raw pointers has no defined meaning.
    const uintptr_t rec = reinterpret_cast<uintptr_t>(cpuRec);
    const uintptr_t first = reinterpret_cast<uintptr_t>(image) + OFF_CPU;
    if (rec < first)
        return -1;
    const uintptr_t d = rec - first;
    // Rejects a pointer into the middle of a record as well as one beyond the last record. A
    // distance of 2 * CPU_SIZE gives index 2, while 2 * CPU_SIZE + 1 gives -1.
    if (d % CPU_SIZE != 0 || d / CPU_SIZE >= CPU_COUNT)
        return -1;
    return int(d / CPU_SIZE);
}

// Installed LIBs of every CPU record but `skip`.
uint32_t other_ll(const uint8_t *image, int skip)
{
    // With skip = -1 no index matches, so the LIBs of each record are added up. CPUs that are not
    // installed add 0.
    uint32_t n = 0;
    for (uint32_t c = 0; c < CPU_COUNT; ++c)
        if (int(c) != skip)
            n += KRData::cpu_ll_count(image + cpu_offset(c));
    return n;
}

// Resets a LIB record to its defaults and leaves LL_INSTALLED clear; set_ll_count sets that bit
// afterwards when the LIB is wanted. Family and brand are read from the image, so both must
// already be stored there.
void build_ll(uint8_t *llRec, const uint8_t *image)
{
    std::memset(llRec, 0, LL_SIZE);
    llRec[LL_OFF_PARAM1] = LL_PARAM_DEFAULT;
    llRec[LL_OFF_PARAM2] = LL_PARAM_DEFAULT;
    const uint8_t family = family_of(image);
    uint8_t flags = 0;
    if (family_platform(family) == PLATFORM_VTJ)
        flags |= LL_STYLE_SIDE0 | LL_STYLE_SIDE1;
    // The brand is tested first: an Apollo panel gets PROTO_APOLLO even if its family also offers
    // the advanced protocol. PROTO_ZEFA is what remains for the other families.
    const uint8_t prot = image[OFF_BRAND] == BRAND_APOLLO ? PROTO_APOLLO
                         : family_has_proto_adv(family)   ? PROTO_ADV
                                                          : PROTO_ZEFA;
    flags |= uint8_t(prot << LL_PROT_SIDE0_SHIFT) | uint8_t(prot << LL_PROT_SIDE1_SHIFT);
    llRec[LL_OFF_FLAGS] = flags;
}

// Sets the LIB count of the CPU record `cpuRec`, which stands for CPU `index` of `image`
// (it may be a copy not yet in the image). Nothing changes unless the answer is 0.
int set_ll_count(uint8_t *cpuRec, const uint8_t *image, int index, uint8_t n)
{
    // The permitted range comes from the board code in cpuRec itself, so a caller that changes the
    // board must store the new code before it asks for a LIB count.
    const uint8_t board = board_of(cpuRec);
    if (cpu_installed(cpuRec)) {
        if (n < board_ll(board, board_min_lines(board)) || n > board_ll(board, board_max_lines(board)))
            return LIB_ERR_INVALID;
    } else if (n != 0) {
        // A CPU that is not installed may only hold 0 LIBs.
        return LIB_ERR_INVALID;
    }
    // The CPU's present LIBs are left out of the sum because n replaces them. With a capacity of 8
    // and 6 LIBs on the other CPUs, n = 2 passes and n = 3 gives LIB_ERR_FULL.
    if (other_ll(image, index) + n > plant_ll_capacity(image))
        return LIB_ERR_FULL;
    bool changed = false;
    for (uint32_t l = 0; l < LL_COUNT; ++l) {
        uint8_t *ll = ll_record(cpuRec, l);
        // Installed LIBs are packed from index 0: n = 2 wants LIBs 0 and 1 and clears those above.
        const bool want = l < n;
        // A LIB already in the wanted state is skipped, which preserves its protocols, styles and
        // parameters. Going from 1 to 2 LIBs builds LIB 1 and leaves LIB 0 untouched.
        if (bool(ll[LL_OFF_FLAGS] & LL_INSTALLED) == want)
            continue;
        // Both directions rebuild the record, so a removed LIB goes back to defaults and does not
        // bring old settings along when it is added again.
        build_ll(ll, image);
        if (want)
            ll[LL_OFF_FLAGS] |= LL_INSTALLED;
        changed = true;
    }
    return changed ? LIB_OK : LIB_NOCHANGE;
}

// Moves the LIB count to the nearest limit of the CPU's board and leaves a count within the limits
// alone. With limits of 1 and 2, a count of 0 becomes 1 and a count of 3 becomes 2. An error from
// set_ll_count, such as a full plant, is handed to the caller.
int fit_ll(uint8_t *cpuRec, const uint8_t *image, int index)
{
    if (!cpu_installed(cpuRec))
        return set_ll_count(cpuRec, image, index, 0);
    const uint8_t board = board_of(cpuRec);
    const uint8_t min = board_ll(board, board_min_lines(board));
    const uint8_t max = board_ll(board, board_max_lines(board));
    const uint8_t count = KRData::cpu_ll_count(cpuRec);
    if (count < min)
        return set_ll_count(cpuRec, image, index, min);
    if (count > max)
        return set_ll_count(cpuRec, image, index, max);
    return LIB_NOCHANGE;
}

// A fresh CPU record: installed when it is CPU 0, the family's first board, LIBs fitted.
void build_cpu(uint8_t *cpuRec, const uint8_t *image, int index)
{
    std::memset(cpuRec, 0, CPU_SIZE);
    if (index == 0)
        cpuRec[CPU_OFF_FLAGS] |= CPU_INSTALLED;
    const CodeList boards = family_boards(family_of(image));
    // A family without boards gets BOARD_UNDEFINED, so the list is never indexed while empty.
    const uint8_t board = boards.empty() ? uint8_t(BOARD_UNDEFINED) : boards[0];
    cpuRec[CPU_OFF_FLAGS] |= uint8_t((board & CPU_BOARD_MASK) << CPU_BOARD_SHIFT);
    // Must come last, because fit_ll reads the installed bit and the board code just written. For
    // an index other than 0 the installed bit is clear, and the record ends up with no LIBs.
    fit_ll(cpuRec, image, index);
}

// Builds the new record aside first, so that a refusal leaves the image as it was.
int set_installed_at(uint8_t *cpuRec, const uint8_t *image, int index, bool on)
{
    uint8_t fresh[CPU_SIZE];
    build_cpu(fresh, image, index);
    if (on) {
        // fresh carries LIBs only when build_cpu marked it as installed, which it does for CPU 0.
        // Another CPU enters with 0 LIBs and gets them through a later LIB count or board change.
        const uint32_t total = other_ll(image, index) + KRData::cpu_ll_count(fresh);
        const uint32_t capacity = plant_ll_capacity(image);
        if (total > capacity) {
            os_DbgError(__FILE__, "set_installed", __LINE__, "Superato numero massimo di linee (%d > %d)\n",
                        int(total), int(capacity));
            return LIB_ERR_FULL;
        }
        fresh[CPU_OFF_FLAGS] |= CPU_INSTALLED;
    } else {
        fresh[CPU_OFF_FLAGS] &= uint8_t(~CPU_INSTALLED);
    }
    // The whole record is replaced, so the old name, board and LIB settings are lost whether the
    // CPU is switched on or off. Callers that want to keep them must test the installed bit first.
    std::memcpy(cpuRec, fresh, CPU_SIZE);
    return LIB_OK;
}

// Stores the board code in the CPU record `cpuRec`, which stands for CPU `index` of `image` (it
// may be a copy), and fits its LIBs to the board (cpu_set_board).
int set_board_at(uint8_t *cpuRec, const uint8_t *image, int index, uint8_t board)
{
    const uint8_t code = board & CPU_BOARD_MASK;
    // Has to be read before the new code is stored, or the comparison would always find them
    // equal.
    const bool same = board_of(cpuRec) == code;
    // Only the board bits are exchanged; the installed bit and the other low flags survive. The
    // code was masked above so that it cannot spill out of its bits.
    cpuRec[CPU_OFF_FLAGS] = uint8_t((cpuRec[CPU_OFF_FLAGS] & ~(CPU_BOARD_MASK << CPU_BOARD_SHIFT)) |
                                    (code << CPU_BOARD_SHIFT));
    const int fit = fit_ll(cpuRec, image, index);
    // LIB_OK tells the caller that the record changed, either through a different board code or
    // through refitted LIBs. Storing the same code while the LIB count already fits gives
    // LIB_NOCHANGE, and the setters then send no notification.
    return same && fit != LIB_OK ? LIB_NOCHANGE : LIB_OK;
}

// Any side other than 0 selects the second protocol field, so callers must limit side themselves.
uint8_t prot_shift(uint32_t side)
{
    return side == 0 ? LL_PROT_SIDE0_SHIFT : LL_PROT_SIDE1_SHIFT;
}

uint8_t stored_prot(const uint8_t *llRec, uint32_t side)
{
    return (llRec[LL_OFF_FLAGS] >> prot_shift(side)) & 0x03;
}

// A protocol is stored in two bits, so larger values wrap: 5 is stored as 1. The value is masked
// before the comparison, so storing 5 over 1 counts as no change.
int store_prot(uint8_t *llRec, uint32_t side, uint8_t protocol)
{
    protocol &= 0x03;
    if (stored_prot(llRec, side) == protocol)
        return LIB_NOCHANGE;
    const uint8_t shift = prot_shift(side);
    llRec[LL_OFF_FLAGS] = uint8_t((llRec[LL_OFF_FLAGS] & ~(0x03 << shift)) | (protocol << shift));
    return LIB_OK;
}

// A network block is three consecutive 32-bit words, 12 bytes in all: address, netmask, gateway.
// write_net uses the same order, and the two must be kept in step.
NetSettings read_net(const uint8_t *p)
{
    NetSettings n;
    n.ip = get_u32_le(p);
    n.netmask = get_u32_le(p + 4);
    n.gateway = get_u32_le(p + 8);
    return n;
}

void write_net(uint8_t *p, const NetSettings &n)
{
    put_u32_le(p, n.ip);
    put_u32_le(p + 4, n.netmask);
    put_u32_le(p + 8, n.gateway);
}


} // namespace

namespace KRData {

// ---- Operations on a record image ----

uint8_t cpu_ll_count(const uint8_t *cpuRec)
{
    if (!cpu_installed(cpuRec))
        return 0;
    // The limit is taken from the family of this CPU's board, not from the panel model.
    const uint8_t family = board_family(board_of(cpuRec));
    // Only the low byte of the packed value is used as the LIB count.
    uint32_t n = lib_count_packed(family_max_lines(family), family_lines_per_ll(family)) & 0xFF;
    // Keeps the loop within the LIB records should the tables allow more than a CPU record can
    // hold.
    if (n > LL_COUNT)
        n = LL_COUNT;
    uint8_t count = 0;
    for (uint32_t l = 0; l < n; ++l)
        if (ll_record(cpuRec, l)[LL_OFF_FLAGS] & LL_INSTALLED)
            ++count;
    return count;
}

// cpuRec should point into image. For a copy elsewhere cpu_index gives -1, and the CPU's own LIBs
// in the image would then be counted on top of the new ones.
int cpu_fit_ll(uint8_t *cpuRec, uint8_t *image)
{
    return fit_ll(cpuRec, image, cpu_index(cpuRec, image));
}

int cpu_set_board(uint8_t *cpuRec, uint8_t *image, uint8_t board)
{
    return set_board_at(cpuRec, image, cpu_index(cpuRec, image), board);
}

int set_installed(uint8_t *cpuRec, uint8_t *image, bool on)
{
    return set_installed_at(cpuRec, image, cpu_index(cpuRec, image), on);
}

// set_installed rebuilds the record even if the state stays the same, so this test is what keeps
// the name and LIB settings of a CPU that is already in the wanted state.
int set_installed_if_changed(uint8_t *cpuRec, uint8_t *image, bool on)
{
    if (cpu_installed(cpuRec) == on)
        return LIB_NOCHANGE;
    return set_installed(cpuRec, image, on);
}

// Answers -1 both for a side the panel's LIBs do not have and for a protocol that was never set.
// The Apollo brand is not considered here; get_cpu_line_prot does that before it calls.
int ll_get_line_prot(const uint8_t *llRec, const uint8_t *image, uint32_t side)
{
    if (side >= lines_per_ll_of(image))
        return -1;
    const uint8_t prot = stored_prot(llRec, side);
    return prot == PROTO_NOT_SET ? -1 : prot;
}

// The image parameter is ignored, which is why ll_get_side_style can pass nullptr for it.
uint8_t ll_get_line_style(const uint8_t *llRec, const uint8_t *, uint32_t side)
{
    const uint8_t bit = side != 0 ? LL_STYLE_SIDE1 : LL_STYLE_SIDE0;
    return (llRec[LL_OFF_FLAGS] & bit) ? 1 : 0;
}

// llArray is handed to ll_record as a CPU record, so it must point to the start of one. The 255
// for a bad LIB index cannot be confused with the style values 0 and 1.
uint8_t ll_get_side_style(const uint8_t *llArray, uint32_t ll, uint32_t side)
{
    if (ll >= LL_COUNT)
        return 255;
    return ll_get_line_style(ll_record(llArray, ll), nullptr, side);
}

// The two failures differ: LIB_ERR_RANGE for a bad LIB index, LIB_ERR_INVALID for a side other
// than 0 or 1. The image parameter is unused.
int ll_set_line_prot(uint8_t *llArray, uint8_t *, uint32_t ll, uint32_t side, uint8_t protocol)
{
    if (ll >= LL_COUNT)
        return LIB_ERR_RANGE;
    if (side > 1)
        return LIB_ERR_INVALID;
    return store_prot(ll_record(llArray, ll), side, protocol);
}

uint8_t get_brand(const uint8_t *image)
{
    return image[OFF_BRAND];
}

int set_brand(uint8_t *image, uint8_t brand)
{
    if (image[OFF_BRAND] == brand)
        return LIB_NOCHANGE;
    image[OFF_BRAND] = brand;
    return LIB_OK;
}

uint8_t get_panel_option_raw(const uint8_t *image)
{
    return image[OFF_PANEL_OPTION];
}

int set_panel_option_raw(uint8_t *image, uint8_t value)
{
    if (image[OFF_PANEL_OPTION] == value)
        return LIB_NOCHANGE;
    image[OFF_PANEL_OPTION] = value;
    return LIB_OK;
}

int get_password_raw(const uint8_t *image, uint32_t level, uint32_t *out)
{
    // Only levels 2 to 4 have a stored password; the test must precede password_offset, which is
    // used to form the address.
    if (level < 2 || level > 4)
        return LIB_ERR_INVALID;
    // out may be null, in which case the call only checks the level. It is left untouched when the
    // level is refused.
    if (out)
        *out = get_u32_le(image + password_offset(level));
    return LIB_OK;
}

int set_password_raw(uint8_t *image, uint32_t level, uint32_t value)
{
    if (level < 2 || level > 4)
        return LIB_ERR_INVALID;
    uint8_t *p = image + password_offset(level);
    if (get_u32_le(p) == value)
        return LIB_NOCHANGE;
    put_u32_le(p, value);
    return LIB_OK;
}

// A width of 2 reads a little-endian word, any other width a single byte. With shift 4 and mask
// 0x0F, a stored byte 0xA7 yields 0x0A.
uint32_t get_field(const uint8_t *image, const Field &f)
{
    const uint8_t *p = image + f.offset;
    const uint32_t stored = f.width == 2 ? get_u16_le(p) : *p;
    return (stored >> f.shift) & f.mask;
}

int set_field_raw(uint8_t *image, const Field &f, uint32_t value)
{
    // The range is checked before masking, since with mask 0x0F a value of 17 would otherwise turn
    // into 1 and be accepted.
    if (value < f.lowest || value > f.highest)
        return LIB_ERR_RANGE;
    value &= f.mask;
    if (get_field(image, f) == value)
        return LIB_NOCHANGE;
    uint8_t *p = image + f.offset;
    // Clears just this field's bits and keeps its neighbours. Writing 3 into the upper half of
    // 0xA7 keeps 0x07 and stores 0x37.
    const uint32_t kept = (f.width == 2 ? get_u16_le(p) : *p) & ~(uint32_t(f.mask) << f.shift);
    const uint32_t stored = kept | value << f.shift;
    if (f.width == 2)
        put_u16_le(p, stored);
    else
        *p = uint8_t(stored);
    return LIB_OK;
}

// Maps an image offset, such as one from a change report, to the CPU whose record contains it.
// Offset OFF_CPU + CPU_SIZE gives CPU 1; offsets before the CPU records or from OFF_GW_SUPERVISOR
// on give -1.
int cpu_of_offset(uint32_t offset)
{
    if (offset < OFF_CPU || offset >= OFF_GW_SUPERVISOR)
        return -1;
    return int((offset - OFF_CPU) / CPU_SIZE);
}

int ll_of_offset(uint32_t offset)
{
    if (offset < OFF_CPU || offset > ll_offset(CPU_COUNT - 1, LL_COUNT - 1))
        return -1;
    // The remainder drops the preceding CPUs, so the result is a LIB number within one CPU and
    // says nothing about which CPU. cpu_of_offset supplies that part.
    return int(((offset - OFF_CPU) % CPU_SIZE) / LL_SIZE);
}

// Writes only what belongs to gw.type. Settings of the other types keep their old bytes in the
// block, and an unlisted type stores just the gateway board's network and the type byte.
void set_gw_supervisor(const GwSupervisor &gw, uint8_t *block)
{
    write_net(block + GW_OFF_IP, gw.gateway_board);
    block[GW_OFF_TYPE] = gw.type;
    switch (gw.type) {
    case SUPERVISOR_MODBUS_RTU:
        block[GW_OFF_MB_ADDRESS] = gw.modbus_rtu.address;
        block[GW_OFF_MB_RATE] = gw.modbus_rtu.rate_code;
        break;
    case SUPERVISOR_MODBUS_TCP:
        // Modbus TCP and BACnet share the same 12 bytes, so switching between them overwrites the
        // other's addresses.
        write_net(block + GW_OFF_SUP_IP, gw.modbus_tcp);
        break;
    case SUPERVISOR_BACNET:
        write_net(block + GW_OFF_SUP_IP, gw.bacnet);
        break;
    default:
        break;
    }
}

namespace gw_block {

NetSettings gateway_board(const uint8_t *block)
{
    return read_net(block + GW_OFF_IP);
}

// Like the other gw_block setters, this changes only the bytes it is given. A change made in a
// copy reaches the image, and is reported, through set_gw_supervisor_block.
void set_gateway_board(uint8_t *block, const NetSettings &net)
{
    write_net(block + GW_OFF_IP, net);
}

uint8_t type(const uint8_t *block)
{
    return block[GW_OFF_TYPE];
}

void set_type(uint8_t *block, uint8_t type)
{
    block[GW_OFF_TYPE] = type;
}

uint8_t modbus_address(const uint8_t *block)
{
    return block[GW_OFF_MB_ADDRESS];
}

uint8_t modbus_rate(const uint8_t *block)
{
    return block[GW_OFF_MB_RATE];
}

// Sets the type together with its two parameters, so that address and rate are not left under a
// type that does not use them.
void set_modbus_rtu(uint8_t *block, uint8_t address, uint8_t rate)
{
    block[GW_OFF_TYPE] = SUPERVISOR_MODBUS_RTU;
    block[GW_OFF_MB_ADDRESS] = address;
    block[GW_OFF_MB_RATE] = rate;
}

// These bytes hold a network for the Modbus TCP and BACnet types; the type is not checked here, so
// the caller has to look at it first.
NetSettings supervisor_network(const uint8_t *block)
{
    return read_net(block + GW_OFF_SUP_IP);
}

void set_supervisor_network(uint8_t *block, const NetSettings &net)
{
    write_net(block + GW_OFF_SUP_IP, net);
}

} // namespace gw_block

// ---- IF_KrxProg ----

IF_KrxProg::IF_KrxProg(KRConfBlock *block, uint32_t length, uint16_t version) : IFace(block, length, version)
{
    // The accessors index the image by fixed offsets without checking its length, so an object of
    // any other size must not come into being.
    if (length != LENGTH)
        os_FatalF("KrxProg length %u != %u\n", unsigned(length), unsigned(LENGTH));
}

// Reads the version word stored in the image, which is separate from the version() the object was
// created with.
uint16_t IF_KrxProg::get_version() const
{
    return get_u16_le(image() + OFF_VERSION);
}

uint8_t IF_KrxProg::get_model() const
{
    return image()[OFF_MODEL];
}

uint8_t IF_KrxProg::get_family() const
{
    return model_family(get_model());
}

uint8_t IF_KrxProg::get_platform() const
{
    return family_platform(get_family());
}

void IF_KrxProg::get_description(char *dst) const
{
    KRData::name_field::get_terminated(image() + OFF_DESCRIPTION, dst);
}

std::unique_ptr<char[]> IF_KrxProg::get_description() const
{
    return KRData::name_field::get_new(image() + OFF_DESCRIPTION);
}

uint8_t IF_KrxProg::get_brand() const
{
    return KRData::get_brand(image());
}

int IF_KrxProg::set_brand(uint8_t brand)
{
    // The raw setter fails in one way only, LIB_NOCHANGE, so folding the other results into it
    // loses nothing.
    if (KRData::set_brand(image(), brand) != LIB_OK)
        return LIB_NOCHANGE;
    // Reported as CHANGE_WRITTEN, unlike the other setters here, which use CHANGE_INSTALLED. The
    // block is marked dirty for both kinds.
    notify(CHANGE_WRITTEN, OFF_BRAND, 1);
    return LIB_OK;
}

uint8_t IF_KrxProg::get_panel_option() const
{
    return get_panel_option_raw(image());
}

int IF_KrxProg::set_panel_option(uint8_t value)
{
    if (set_panel_option_raw(image(), value) != LIB_OK)
        return LIB_NOCHANGE;
    notify(CHANGE_INSTALLED, OFF_PANEL_OPTION, 1);
    return LIB_OK;
}

uint8_t IF_KrxProg::has_sib() const
{
    return family_has_sib(get_family());
}

NetSettings IF_KrxProg::get_sib_network() const
{
    return read_net(image() + OFF_SIB_IP);
}

uint32_t IF_KrxProg::get_sib_ip() const
{
    return get_u32_le(image() + OFF_SIB_IP);
}

uint32_t IF_KrxProg::get_sib_netmask() const
{
    return get_u32_le(image() + OFF_SIB_NETMASK);
}

uint32_t IF_KrxProg::get_sib_gateway() const
{
    return get_u32_le(image() + OFF_SIB_GATEWAY);
}

uint8_t IF_KrxProg::has_network() const
{
    return family_has_network(get_family());
}

uint8_t IF_KrxProg::is_network() const
{
    return network_of(image()) ? 1 : 0;
}

// Switching on is refused for a family without a network, while switching off is accepted for any
// model. set_network_enable stores the byte without this check.
int IF_KrxProg::set_canloop_enable(bool on)
{
    if (on && !has_network()) {
        KRX_ERROR("can is not an option!\n");
        return LIB_ERR_INVALID;
    }
    // Any non-zero byte counts as on, so a stored 2 is not rewritten as 1 when the network is
    // switched on again.
    if ((image()[OFF_NETWORK] != 0) == on)
        return LIB_NOCHANGE;
    image()[OFF_NETWORK] = on ? 1 : 0;
    notify(CHANGE_INSTALLED, OFF_NETWORK, 1);
    return LIB_OK;
}

// Counterpart of the free set_gw_supervisor: the type byte decides which member is filled. Callers
// should read only the member that matches gw.type.
GwSupervisor IF_KrxProg::get_gw_supervisor() const
{
    const uint8_t *block = image() + OFF_GW_SUPERVISOR;
    GwSupervisor gw;
    gw.gateway_board = read_net(block + GW_OFF_IP);
    gw.type = block[GW_OFF_TYPE];
    switch (gw.type) {
    case SUPERVISOR_MODBUS_RTU:
        gw.modbus_rtu.address = block[GW_OFF_MB_ADDRESS];
        gw.modbus_rtu.rate_code = block[GW_OFF_MB_RATE];
        break;
    case SUPERVISOR_MODBUS_TCP:
        gw.modbus_tcp = read_net(block + GW_OFF_SUP_IP);
        break;
    case SUPERVISOR_BACNET:
        gw.bacnet = read_net(block + GW_OFF_SUP_IP);
        break;
    default:
        break;
    }
    return gw;
}

// The _net variants answer as if the network were switched on, whatever the network byte says;
// their plain counterparts use the present state.
uint8_t IF_KrxProg::get_max_cpus_net() const
{
    return family_max_cpus(get_family(), true);
}

uint8_t IF_KrxProg::get_max_cpus() const
{
    return family_max_cpus(get_family(), is_network());
}

// Gives -1 when the family table allows no CPU, so loops running up to this index do not start.
int IF_KrxProg::get_last_cpu() const
{
    return int(get_max_cpus()) - 1;
}

int IF_KrxProg::count_installed_cpus() const
{
    int n = 0;
    // Bounded twice: by the family's limit, so that CPUs beyond it are not counted, and by
    // CPU_COUNT, so that the loop stays within the image.
    for (int c = 0; c <= get_last_cpu() && c < int(CPU_COUNT); ++c)
        n += cpu_installed(cpu_record(uint32_t(c))) ? 1 : 0;
    return n;
}

int IF_KrxProg::get_first_cpu() const
{
    return 0;
}

// Searches downwards and stops before CPU 0. The answer 0 therefore covers both "only CPU 0" and
// "none installed".
int IF_KrxProg::get_highest_installed_cpu() const
{
    int last = get_last_cpu();
    if (last >= int(CPU_COUNT))
        last = int(CPU_COUNT) - 1;
    for (int c = last; c > 0; --c)
        if (cpu_installed(cpu_record(uint32_t(c))))
            return c;
    return 0;
}

uint8_t IF_KrxProg::is_cpu_installed(uint32_t cpu) const
{
    if (!CPU_OK(cpu))
        return 0;
    return cpu_installed(cpu_record(cpu)) ? 1 : 0;
}

int IF_KrxProg::set_cpu_installed(uint8_t cpu, bool on)
{
    if (!CPU_OK(cpu))
        return LIB_ERR_RANGE;
    uint8_t *rec = cpu_record(cpu);
    // set_installed_at would reset the record even without a change of state, so this early return
    // protects the CPU's settings.
    if (cpu_installed(rec) == on)
        return LIB_NOCHANGE;
    const int rc = set_installed_at(rec, image(), cpu, on);
    // The report covers the complete CPU record because name, flags and LIBs have all been
    // rewritten.
    if (rc == LIB_OK)
        notify(CHANGE_INSTALLED, cpu_offset(cpu), CPU_SIZE);
    return rc;
}

uint8_t IF_KrxProg::get_cpu_type(uint32_t cpu) const
{
    if (!CPU_OK(cpu))
        return 255;
    return board_of(cpu_record(cpu));
}

// Storing a board may also add or remove LIBs to suit its limits, hence the report for the whole
// CPU record. Codes wider than CPU_BOARD_MASK are cut to the mask.
int IF_KrxProg::set_cpu_type(uint8_t cpu, uint8_t board)
{
    if (!CPU_OK(cpu))
        return LIB_ERR_RANGE;
    if (cpu_set_board(cpu_record(cpu), image(), board) != LIB_OK)
        return LIB_NOCHANGE;
    notify(CHANGE_INSTALLED, cpu_offset(cpu), CPU_SIZE);
    return LIB_OK;
}

// Returns the packed form; code that needs the plain LIB count takes the low byte, as cpu_ll_count
// does.
uint16_t IF_KrxProg::get_family_ll_max() const
{
    const uint8_t family = get_family();
    return lib_count_packed(family_max_lines(family), family_lines_per_ll(family));
}

uint16_t IF_KrxProg::get_cpu_ll_min(uint32_t cpu) const
{
    if (!CPU_OK(cpu))
        return 0;
    return get_board_ll_min(board_of(cpu_record(cpu)));
}

uint16_t IF_KrxProg::get_cpu_ll_max(uint32_t cpu) const
{
    if (!CPU_OK(cpu))
        return 0;
    return get_board_ll_max(board_of(cpu_record(cpu)));
}

uint16_t IF_KrxProg::get_board_ll_min(uint32_t board) const
{
    return lib_count_packed(board_min_lines(board), board_lines_per_ll(board));
}

uint16_t IF_KrxProg::get_board_ll_max(uint32_t board) const
{
    return lib_count_packed(board_max_lines(board), board_lines_per_ll(board));
}

uint16_t IF_KrxProg::get_cpu_last_ll(uint32_t cpu) const
{
    if (!CPU_OK(cpu))
        return 0;
    const uint16_t max = get_board_ll_max(board_of(cpu_record(cpu)));
    // A maximum of 0 must not be decremented, since it would wrap to 65535. The result 0 thus
    // stands for one LIB as well as for none.
    return max ? uint16_t(max - 1) : 0;
}

uint8_t IF_KrxProg::get_cpu_ll_count(uint32_t cpu) const
{
    if (!CPU_OK(cpu))
        return 0;
    return cpu_ll_count(cpu_record(cpu));
}

// Answers "how many LIBs would this CPU have on that board" by making the change on a copy. The
// image is only read, so nothing is reported.
uint8_t IF_KrxProg::get_cpu_ll_count_on_board(uint32_t cpu, uint8_t board) const
{
    if (!CPU_OK(cpu))
        return 0;
    uint8_t copy[CPU_SIZE];
    std::memcpy(copy, cpu_record(cpu), CPU_SIZE);
    // The index is passed explicitly because cpu_index cannot locate a copy outside the image.
    // That way the CPU's present LIBs are left out of the plant total.
    set_board_at(copy, image(), int(cpu), board);
    return cpu_ll_count(copy);
}

// The count must suit the CPU's board and the plant's capacity; on refusal the error is returned,
// the record is unchanged and no report is sent.
int IF_KrxProg::set_cpu_ll_num(uint8_t cpu, uint8_t count)
{
    if (!CPU_OK(cpu))
        return LIB_ERR_RANGE;
    const int rc = set_ll_count(cpu_record(cpu), image(), cpu, count);
    if (rc == LIB_OK)
        notify(CHANGE_INSTALLED, cpu_offset(cpu), CPU_SIZE);
    return rc;
}

uint8_t IF_KrxProg::get_cpu_ll_installed(uint32_t cpu, uint32_t ll) const
{
    if (!CPU_OK(cpu))
        return 0;
    const uint8_t *rec = cpu_record(cpu);
    // get_cpu_last_ll returns a packed value, so only its low byte is compared. The test against
    // LL_COUNT then guards the record access independently of the board tables.
    if (ll > (get_cpu_last_ll(cpu) & 0xFFu) || ll >= LL_COUNT || !cpu_installed(rec))
        return 0;
    return (ll_record(rec, ll)[LL_OFF_FLAGS] & LL_INSTALLED) ? 1 : 0;
}

uint8_t IF_KrxProg::get_max_lines() const
{
    return family_max_lines(get_family());
}

uint8_t IF_KrxProg::get_cpu_min_lines(uint32_t cpu) const
{
    if (!CPU_OK(cpu))
        return 0;
    return board_min_lines(board_of(cpu_record(cpu)));
}

uint8_t IF_KrxProg::get_cpu_max_lines(uint32_t cpu) const
{
    if (!CPU_OK(cpu))
        return 0;
    return board_max_lines(board_of(cpu_record(cpu)));
}

uint8_t IF_KrxProg::get_board_min_lines(uint32_t board) const
{
    return board_min_lines(board);
}

uint8_t IF_KrxProg::get_board_max_lines(uint32_t board) const
{
    return board_max_lines(board);
}

int IF_KrxProg::get_cpu_last_line(uint32_t cpu) const
{
    if (!CPU_OK(cpu))
        return -1;
    // A board with no lines gives -1, the same answer as a bad CPU index.
    return int(board_max_lines(board_of(cpu_record(cpu)))) - 1;
}

int IF_KrxProg::get_cpu_line_count(uint32_t cpu) const
{
    if (!CPU_OK(cpu))
        return 0;
    // Lines are not counted one by one: each installed LIB contributes the panel family's full
    // number of lines.
    return int(cpu_ll_count(cpu_record(cpu))) * get_lines_per_ll();
}

int IF_KrxProg::set_cpu_line_num(uint8_t cpu, uint8_t lines)
{
    if (!CPU_OK(cpu))
        return LIB_ERR_RANGE;
    const uint8_t perLl = get_lines_per_ll();
    // The division rounds down: 5 lines at 2 per LIB ask for 2 LIBs, so the odd line is dropped. A
    // family with 0 lines per LIB asks for 0 instead of dividing by zero.
    const uint8_t n = perLl ? uint8_t(lines / perLl) : 0;
    const int rc = set_ll_count(cpu_record(cpu), image(), cpu, n);
    if (rc == LIB_OK)
        notify(CHANGE_INSTALLED, cpu_offset(cpu), CPU_SIZE);
    return rc;
}

// A line number that is too high answers 0 without a log entry, unlike the protocol and style
// getters, which check it with LINE_OK.
uint8_t IF_KrxProg::get_cpu_line_installed(uint32_t cpu, uint32_t line) const
{
    if (!CPU_OK(cpu))
        return 0;
    const uint8_t *rec = cpu_record(cpu);
    const uint8_t perLl = get_lines_per_ll();
    if (!cpu_installed(rec) || perLl == 0)
        return 0;
    const uint32_t ll = line / perLl;
    if (ll >= LL_COUNT)
        return 0;
    return (ll_record(rec, ll)[LL_OFF_FLAGS] & LL_INSTALLED) ? 1 : 0;
}

int IF_KrxProg::get_cpu_line_prot(uint32_t cpu, uint32_t line) const
{
    if (!CPU_OK(cpu) || !LINE_OK(line))
        return -1;
    // On an Apollo panel the brand settles the answer for each valid line, whatever protocol bits
    // the LIB holds. get_cpu_ll_prot has no such rule and returns the stored protocol.
    if (get_brand() == BRAND_APOLLO)
        return PROTO_APOLLO;
    const uint8_t perLl = get_lines_per_ll();
    if (perLl == 0)
        return -1;
    const uint32_t ll = line / perLl;
    if (!LL_OK(ll))
        return -1;
    return ll_get_line_prot(ll_record(cpu_record(cpu), ll), image(), line % perLl);
}

int IF_KrxProg::get_cpu_ll_prot(uint32_t cpu, uint32_t ll, uint32_t side) const
{
    if (!CPU_OK(cpu) || !LL_OK(ll))
        return -1;
    return ll_get_line_prot(ll_record(cpu_record(cpu), ll), image(), side);
}

int IF_KrxProg::set_cpu_line_prot(uint8_t cpu, uint8_t line, uint8_t protocol)
{
    if (!CPU_OK(cpu) || !LINE_OK(line))
        return LIB_ERR_RANGE;
    const uint8_t perLl = get_lines_per_ll();
    // Without lines per LIB the division below would be by zero, so no line number is valid.
    if (perLl == 0)
        return LIB_ERR_RANGE;
    const uint32_t ll = line / perLl;
    const uint32_t side = line % perLl;
    if (!LL_OK(ll))
        return LIB_ERR_RANGE;
    if (store_prot(ll_record(cpu_record(cpu), ll), side, protocol) != LIB_OK)
        return LIB_NOCHANGE;
    // Addressed by line, the change is reported for the whole CPU record; set_cpu_ll_prot reports
    // just the one LIB record.
    notify(CHANGE_INSTALLED, cpu_offset(cpu), CPU_SIZE);
    return LIB_OK;
}

int IF_KrxProg::set_cpu_ll_prot(uint8_t cpu, uint8_t ll, uint8_t side, uint8_t protocol)
{
    if (!CPU_OK(cpu) || !LL_OK(ll) || side >= get_lines_per_ll())
        return LIB_ERR_RANGE;
    // A LIB record has protocol bits for two sides only. This holds even if the family table were
    // to give more lines per LIB.
    if (side > 1)
        return LIB_ERR_INVALID;
    if (store_prot(ll_record(cpu_record(cpu), ll), side, protocol) != LIB_OK)
        return LIB_NOCHANGE;
    notify(CHANGE_INSTALLED, ll_offset(cpu, ll), LL_SIZE);
    return LIB_OK;
}

// Returns 1 or 0 for the style bit and 255 for each failure, so callers must test for 255 before
// using the result as a yes or no.
uint8_t IF_KrxProg::get_cpu_line_style(uint32_t cpu, uint32_t line) const
{
    if (!CPU_OK(cpu) || !LINE_OK(line))
        return 255;
    const uint8_t perLl = get_lines_per_ll();
    if (perLl == 0)
        return 255;
    const uint32_t ll = line / perLl;
    if (!LL_OK(ll))
        return 255;
    return ll_get_line_style(ll_record(cpu_record(cpu), ll), image(), line % perLl);
}

uint8_t IF_KrxProg::get_cpu_ll_style(uint32_t cpu, uint32_t ll, uint32_t side) const
{
    // The log shows the family's last CPU as the limit, while the check still accepts indexes up
    // to CPU_COUNT - 1.
    if (!cpu_ok(cpu, __func__, __LINE__, get_last_cpu()) || !LL_OK(ll))
        return 255;
    return ll_get_line_style(ll_record(cpu_record(cpu), ll), image(), side);
}

int IF_KrxProg::get_cpu_name(uint32_t cpu, char *dst) const
{
    // The limit here is the family's last CPU, which can change with the network state. The cast
    // keeps the comparison signed: with a last CPU of -1, an unsigned comparison would let each
    // index through.
    if (int64_t(cpu) > get_last_cpu()) {
        os_DbgError(__FILE__, __func__, __LINE__, "cpuId = %d ( > %d)\n", int(cpu), int(CPU_COUNT));
        // dst becomes an empty string on failure, so a caller that ignores the result still gets a
        // terminated text.
        dst[0] = '\0';
        return LIB_ERR_RANGE;
    }
    KRData::name_field::get(cpu_record(cpu) + CPU_OFF_NAME, dst);
    return LIB_OK;
}

std::unique_ptr<char[]> IF_KrxProg::get_cpu_name(uint32_t cpu) const
{
    if (int64_t(cpu) > get_last_cpu())
        return KRData::name_field::get_new(nullptr);
    return KRData::name_field::get_new(cpu_record(cpu) + CPU_OFF_NAME);
}

uint8_t IF_KrxProg::get_max_plant_lines_net() const
{
    return family_max_plant_lines(get_family(), true);
}

uint8_t IF_KrxProg::get_max_plant_lines() const
{
    return family_max_plant_lines(get_family(), is_network());
}

int IF_KrxProg::get_last_plant_line() const
{
    return int(get_max_plant_lines()) - 1;
}

int IF_KrxProg::get_installed_lines() const
{
    int lines = 0;
    // Walks all CPU records, whereas get_installed_ll stops at the family's last CPU. The two can
    // disagree if a CPU beyond that limit is marked as installed.
    for (uint32_t c = 0; c < CPU_COUNT; ++c)
        lines += cpu_ll_count(cpu_record(c));
    return lines * get_lines_per_ll();
}

uint16_t IF_KrxProg::get_max_plant_ll_net() const
{
    return lib_count_packed(get_max_plant_lines_net(), get_lines_per_ll());
}

uint16_t IF_KrxProg::get_max_plant_ll() const
{
    return lib_count_packed(get_max_plant_lines(), get_lines_per_ll());
}

uint16_t IF_KrxProg::get_last_plant_ll() const
{
    const uint16_t max = get_max_plant_ll();
    return max ? uint16_t(max - 1) : 0;
}

int IF_KrxProg::get_installed_ll() const
{
    int n = 0;
    for (int c = 0; c <= get_last_cpu() && c < int(CPU_COUNT); ++c)
        n += cpu_ll_count(cpu_record(uint32_t(c)));
    return n;
}

uint8_t IF_KrxProg::get_lines_per_ll() const
{
    return family_lines_per_ll(get_family());
}

uint8_t IF_KrxProg::is_repeater_enabled(uint32_t repeater) const
{
    if (repeater >= REPEATER_COUNT)
        return 0;
    // Any non-zero byte means enabled and is reduced to 1; get_repeater_present returns the byte
    // as stored.
    return image()[repeater_offset(repeater)] != 0 ? 1 : 0;
}

int IF_KrxProg::get_repeater_name(uint32_t repeater, char *dst) const
{
    if (repeater >= REPEATER_COUNT) {
        dst[0] = '\0';
        return LIB_ERR_RANGE;
    }
    // A repeater entry starts with its presence byte, so the name begins one byte later.
    KRData::name_field::get_terminated(image() + repeater_offset(repeater) + 1, dst);
    return LIB_OK;
}

std::unique_ptr<char[]> IF_KrxProg::get_repeater_name(uint32_t repeater) const
{
    if (repeater >= REPEATER_COUNT)
        return KRData::name_field::get_new(nullptr);
    return KRData::name_field::get_new(image() + repeater_offset(repeater) + 1);
}

uint16_t IF_KrxProg::get_max_zones_net() const
{
    return family_max_zones(get_family(), true);
}

uint16_t IF_KrxProg::get_max_zones() const
{
    return family_max_zones(get_family(), is_network());
}

int IF_KrxProg::get_last_zone() const
{
    return int(get_max_zones()) - 1;
}

uint8_t IF_KrxProg::get_max_zone_points() const
{
    return get_platform() == PLATFORM_VTJ ? ZONE_POINTS_VTJ : ZONE_POINTS;
}

uint8_t IF_KrxProg::get_max_zone_points_2() const
{
    return get_max_zone_points();
}

uint16_t IF_KrxProg::get_direct_groups() const
{
    return get_u16_le(image() + OFF_DIRECT_GROUPS);
}

uint16_t IF_KrxProg::get_low_sens_group() const
{
    return get_u16_le(image() + OFF_LOW_SENS_GROUP);
}

uint16_t IF_KrxProg::get_high_sens_group() const
{
    return get_u16_le(image() + OFF_HIGH_SENS_GROUP);
}

uint16_t IF_KrxProg::get_max_groups_net() const
{
    return family_max_groups(get_family(), true);
}

uint16_t IF_KrxProg::get_max_groups() const
{
    return family_max_groups(get_family(), is_network());
}

int IF_KrxProg::get_last_group() const
{
    return int(get_max_groups()) - 1;
}

uint8_t IF_KrxProg::has_proto_zefa() const
{
    return 1;
}

uint8_t IF_KrxProg::has_proto_adv() const
{
    return family_has_proto_adv(get_family());
}

uint8_t IF_KrxProg::has_proto_apollo() const
{
    return family_has_proto_apollo(get_family());
}

uint8_t IF_KrxProg::get_arch_disable() const
{
    return (image()[OFF_OPTIONS1] & OPT1_ARCH_DISABLE) ? 1 : 0;
}

uint32_t IF_KrxProg::get_password(uint32_t level) const
{
    uint32_t value = 0;
    // A bad level gives 0, which a caller cannot tell from a stored password of 0.
    return get_password_raw(image(), level, &value) == LIB_OK ? value : 0;
}

// Only a bad level is logged. Storing the value already present returns LIB_NOCHANGE without log
// or report.
int IF_KrxProg::set_password(uint8_t level, uint32_t value)
{
    const int rc = set_password_raw(image(), level, value);
    if (rc == LIB_ERR_INVALID)
        KRX_ERROR("wrong level = %d\n", int(level));
    if (rc == LIB_OK)
        notify(CHANGE_INSTALLED, password_offset(level), 4);
    return rc;
}

uint16_t IF_KrxProg::get_evac_sound() const
{
    // Tone and volume are stored counting from 1 and returned counting from 0, tone in the low
    // byte and volume in the high byte. Tone 3 and volume 2 give 0x0102. The inner casts limit
    // each to 8 bits, so a stored 0 becomes 255 and does not disturb the other byte.
    return uint16_t(uint8_t(image()[OFF_EVAC_TONE] - 1) | uint8_t(image()[OFF_EVAC_VOLUME] - 1) << 8);
}

uint16_t IF_KrxProg::get_siren_sound() const
{
    return uint16_t(uint8_t(image()[OFF_SIREN_TONE] - 1) | uint8_t(image()[OFF_SIREN_VOLUME] - 1) << 8);
}

uint16_t IF_KrxProg::get_zone_in_test() const
{
    return get_u16_le(image() + OFF_ZONE_IN_TEST);
}

int IF_KrxProg::set_zone_in_test(uint16_t zone)
{
    const int last = get_last_zone();
    // Compared as int because last is -1 when the family has no zones; zone 0 is then refused too.
    if (int(zone) > last) {
        KRX_ERROR("zoneNbr = %d ( > %d)\n", int(zone), last);
        return LIB_ERR_RANGE;
    }
    if (get_zone_in_test() == zone)
        return LIB_NOCHANGE;
    put_u16_le(image() + OFF_ZONE_IN_TEST, zone);
    notify(CHANGE_INSTALLED, OFF_ZONE_IN_TEST, 2);
    return LIB_OK;
}

uint8_t IF_KrxProg::is_sib_enabled() const
{
    // The SIB flag is read from CPU 0 alone. set_cpu_flags can set the same bit on other CPUs, but
    // that has no effect here.
    return (cpu_record(0)[CPU_OFF_FLAGS] & CPU_SIB) ? 1 : 0;
}

SerialRec IF_KrxProg::get_printer() const
{
    const uint8_t flags = image()[OFF_PRINTER_FLAGS];
    SerialRec rec{};
    rec.zero = 0;
    rec.enabled = flags & PRINTER_PRESENT;
    rec.parity = (flags >> PRINTER_PARITY_SHIFT) & PRINTER_PARITY_MASK;
    rec.rate_code = image()[OFF_PRINTER_RATE];
    return rec;
}

uint32_t IF_KrxProg::get_field(const Field &f) const
{
    return KRData::get_field(image(), f);
}

int IF_KrxProg::set_field(const Field &f, uint32_t value)
{
    const int rc = set_field_raw(image(), f, value);
    // The report has the position and width of the containing byte or word, not of the single bits
    // that changed.
    if (rc == LIB_OK)
        notify(CHANGE_INSTALLED, f.offset, f.width);
    return rc;
}

// ---- fields written by the plant ----

namespace {

// Stores n bytes of src at offset: 0 and a report when they differed, else -1.
int store_bytes(IF_KrxProg &record, uint32_t offset, const uint8_t *src, uint32_t n)
{
    uint8_t *p = record.image() + offset;
    // Comparing first keeps a repeated value from marking the block dirty or calling the change
    // handler. The copy comes before the report, so that a handler reading the image sees the new
    // bytes.
    if (std::memcmp(p, src, n) == 0)
        return LIB_NOCHANGE;
    std::memcpy(p, src, n);
    record.notify(CHANGE_INSTALLED, offset, n);
    return LIB_OK;
}

int store_byte(IF_KrxProg &record, uint32_t offset, uint8_t value)
{
    return store_bytes(record, offset, &value, 1);
}

int store_u16(IF_KrxProg &record, uint32_t offset, uint16_t value)
{
    uint8_t bytes[2];
    // The value is converted to its stored byte order before the comparison, so the result does
    // not depend on the processor's own order.
    put_u16_le(bytes, value);
    return store_bytes(record, offset, bytes, 2);
}

// Null text is refused with LIB_ERR_INVALID; any other outcome without a change becomes
// LIB_NOCHANGE. The report covers the full name field, not just the length of the text.
int store_name(IF_KrxProg &record, uint32_t offset, const char *text)
{
    if (!text)
        return LIB_ERR_INVALID;
    if (name_field::set(record.image() + offset, text) != LIB_OK)
        return LIB_NOCHANGE;
    record.notify(CHANGE_INSTALLED, offset, TEXT_SIZE);
    return LIB_OK;
}

} // namespace

// Changes the model byte only. Brand, boards and LIBs stay as they were, although the limits
// computed from the family shift at once; set_default is what rebuilds them to match a model.
int IF_KrxProg::set_model(uint8_t model)
{
    return store_byte(*this, OFF_MODEL, model);
}

int IF_KrxProg::set_version(uint16_t version)
{
    return store_u16(*this, OFF_VERSION, version);
}

uint16_t IF_KrxProg::get_reserved_word() const
{
    return get_u16_le(image() + OFF_RESERVED);
}

int IF_KrxProg::set_reserved_word(uint16_t word)
{
    return store_u16(*this, OFF_RESERVED, word);
}

int IF_KrxProg::set_description(const char *text)
{
    return store_name(*this, OFF_DESCRIPTION, text);
}

int IF_KrxProg::set_network_enable(bool on)
{
    return store_byte(*this, OFF_NETWORK, on ? 1 : 0);
}

// dst must have room for GW_SUPERVISOR_SIZE bytes. The block can be read and edited with the
// gw_block functions and then stored with set_gw_supervisor_block.
void IF_KrxProg::get_gw_supervisor_block(uint8_t *dst) const
{
    std::memcpy(dst, image() + OFF_GW_SUPERVISOR, GW_SUPERVISOR_SIZE);
}

int IF_KrxProg::set_gw_supervisor_block(const uint8_t *src)
{
    return store_bytes(*this, OFF_GW_SUPERVISOR, src, GW_SUPERVISOR_SIZE);
}

uint8_t IF_KrxProg::get_sib_address() const
{
    return image()[OFF_SIB_ADDRESS];
}

int IF_KrxProg::set_sib_address(uint8_t address)
{
    return store_byte(*this, OFF_SIB_ADDRESS, address);
}

// The three addresses are compared and stored as one 12-byte piece, so changing several of them
// produces a single report.
int IF_KrxProg::set_sib_network(const NetSettings &net)
{
    uint8_t bytes[12];
    write_net(bytes, net);
    return store_bytes(*this, OFF_SIB_IP, bytes, sizeof bytes);
}

// Accepts each CPU record and returns an empty string for a bad index, without the log entry or
// the family limit that get_cpu_name has.
std::string IF_KrxProg::get_cpu_record_name(uint32_t cpu) const
{
    return cpu < CPU_COUNT ? name_field::text(cpu_record(cpu) + CPU_OFF_NAME) : std::string();
}

int IF_KrxProg::set_cpu_name(uint8_t cpu, const char *text)
{
    if (!CPU_OK(cpu))
        return LIB_ERR_RANGE;
    return store_name(*this, cpu_offset(cpu) + CPU_OFF_NAME, text);
}

uint8_t IF_KrxProg::get_cpu_flags(uint32_t cpu) const
{
    return cpu < CPU_COUNT ? cpu_record(cpu)[CPU_OFF_FLAGS] : 0;
}

// Writes only the flags byte: LIBs are neither built nor fitted and the name stays, unlike
// set_cpu_installed, which replaces the record.
int IF_KrxProg::set_cpu_flags(uint8_t cpu, bool installed, bool sib, bool ups)
{
    if (!CPU_OK(cpu))
        return LIB_ERR_RANGE;
    constexpr uint8_t mask = CPU_INSTALLED | CPU_SIB | CPU_UPS;
    const uint8_t bits = uint8_t((installed ? CPU_INSTALLED : 0) | (sib ? CPU_SIB : 0) | (ups ? CPU_UPS : 0));
    const uint8_t flags = cpu_record(cpu)[CPU_OFF_FLAGS];
    // Bits outside the mask are taken over from the old byte, which preserves the board code.
    return store_byte(*this, cpu_offset(cpu) + CPU_OFF_FLAGS, uint8_t((flags & ~mask) | bits));
}

LlSettings IF_KrxProg::get_ll_settings(uint32_t cpu, uint32_t ll) const
{
    LlSettings s;
    // A bad index returns the settings as LlSettings initialises them, with no log entry.
    if (cpu >= CPU_COUNT || ll >= LL_COUNT)
        return s;
    const uint8_t b = ll_record(cpu_record(cpu), ll)[LL_OFF_FLAGS];
    s.installed = (b & LL_INSTALLED) != 0;
    s.closed[0] = (b & LL_STYLE_SIDE0) != 0;
    s.closed[1] = (b & LL_STYLE_SIDE1) != 0;
    s.protocol[0] = (b >> LL_PROT_SIDE0_SHIFT) & 0x03;
    s.protocol[1] = (b >> LL_PROT_SIDE1_SHIFT) & 0x03;
    return s;
}

// Stores the LIB byte as given, without the board and plant limits that set_cpu_ll_num applies. A
// caller using it to install LIBs has to respect them itself.
int IF_KrxProg::set_ll_settings(uint8_t cpu, uint8_t ll, const LlSettings &settings)
{
    if (!CPU_OK(cpu) || !LL_OK(ll))
        return LIB_ERR_RANGE;
    const uint32_t offset = ll_offset(cpu, ll) + LL_OFF_FLAGS;
    // The top bit is not part of LlSettings and is carried over unchanged. Protocols are cut to
    // two bits each, so a larger value cannot reach the neighbouring field.
    const uint8_t b = uint8_t((image()[offset] & 0x80) | (settings.installed ? LL_INSTALLED : 0) |
                              (settings.closed[0] ? LL_STYLE_SIDE0 : 0) | (settings.closed[1] ? LL_STYLE_SIDE1 : 0) |
                              (settings.protocol[0] & 0x03) << LL_PROT_SIDE0_SHIFT |
                              (settings.protocol[1] & 0x03) << LL_PROT_SIDE1_SHIFT);
    return store_byte(*this, offset, b);
}

uint8_t IF_KrxProg::get_repeater_present(uint32_t repeater) const
{
    return repeater < REPEATER_COUNT ? image()[repeater_offset(repeater)] : 0;
}

int IF_KrxProg::set_repeater_present(uint8_t repeater, bool on)
{
    if (repeater >= REPEATER_COUNT)
        return LIB_ERR_RANGE;
    return store_byte(*this, repeater_offset(repeater), on ? 1 : 0);
}

int IF_KrxProg::set_repeater_name(uint8_t repeater, const char *text)
{
    if (repeater >= REPEATER_COUNT)
        return LIB_ERR_RANGE;
    return store_name(*this, repeater_offset(repeater) + 1, text);
}

int IF_KrxProg::set_direct_groups(uint16_t count)
{
    return store_u16(*this, OFF_DIRECT_GROUPS, count);
}

int IF_KrxProg::set_low_sens_group(uint16_t group)
{
    return store_u16(*this, OFF_LOW_SENS_GROUP, group);
}

int IF_KrxProg::set_high_sens_group(uint16_t group)
{
    return store_u16(*this, OFF_HIGH_SENS_GROUP, group);
}

uint8_t IF_KrxProg::get_option_flags(uint32_t n) const
{
    // Option bytes are numbered from 1 and lie next to each other, so n = 1 reads OFF_OPTIONS1
    // itself. Other numbers give 0.
    return n >= 1 && n <= 3 ? image()[OFF_OPTIONS1 + n - 1] : 0;
}

WalkTestPoint IF_KrxProg::get_walk_test_point() const
{
    const uint8_t *w = image() + OFF_WALK_TEST1;
    WalkTestPoint p;
    p.cpu = w[0] & 0x3F;
    p.line = uint8_t((w[0] >> 6) | (w[1] & 0x01) << 2);
    p.sub = (w[1] >> 1) & 0x0F;
    p.address = w[2];
    return p;
}

int IF_KrxProg::set_walk_test_point(const WalkTestPoint &point)
{
    const uint8_t *w = image() + OFF_WALK_TEST1;
    const uint8_t bytes[3] = {uint8_t((point.cpu & 0x3F) | (point.line & 0x03) << 6),
                              uint8_t((w[1] & 0xE0) | ((point.line >> 2) & 0x01) | (point.sub & 0x0F) << 1),
                              point.address};
    return store_bytes(*this, OFF_WALK_TEST1, bytes, sizeof bytes);
}

} // namespace KRData

namespace KRData_v2602 {

int KrxProg::copy_from(const DataBlock::IFace &other)
{
    // An image of the same version is not copied at all; LIB_NOCHANGE means that this record still
    // has its own contents.
    if (other.version() == version())
        return LIB_NOCHANGE;
    // Conversion is defined from 0x2601 only. The source must hold at least LENGTH bytes, because
    // that many are copied below.
    if (other.version() != KRData::VERSION_2601 || other.length() < LENGTH)
        return LIB_ERR_INVALID;
    uint8_t *img = image();
    std::memcpy(img, other.image(), LENGTH);
    for (uint32_t c = 0; c < CPU_COUNT; ++c) {
        uint8_t *rec = img + cpu_offset(c);
        // 0x2601 has no board code: every CPU becomes board 1.
        rec[CPU_OFF_FLAGS] = uint8_t((rec[CPU_OFF_FLAGS] & 0x07) | (1 << CPU_BOARD_SHIFT));
        for (uint32_t l = 0; l < LL_COUNT; ++l) {
            // One protocol bit per side (bits 3 and 4) becomes the low bit of two (bits 3-4, 5-6).
            uint8_t &b = ll_record(rec, l)[LL_OFF_FLAGS];
            // Mask 0x8F clears bits 4 to 6 and keeps the rest, then the old bit 4 moves to bit 5.
            // For example 0x19, with both protocol bits set, becomes 0x09 | 0x20 = 0x29, which
            // reads as protocol 1 on both sides.
            b = uint8_t((b & 0x8F) | ((b & 0x10) << 1));
        }
    }
    // The copy brought the source's version word along, so it has to be replaced last.
    put_u16_le(img + OFF_VERSION, version());
    return LIB_OK;
}

int KrxProg::set_default()
{
    KRConfBlock *block = conf_block();
    if (!block)
        os_FatalF("block == nullptr\n");
    // Held from before the first write until the function returns, so that the image is filled and
    // marked dirty within a single write access.
    const KRData::BlockHold hold(block, KRData::Access::Write);

    uint8_t *img = image();
    std::memset(img, 0, LENGTH);
    put_u16_le(img + OFF_VERSION, KRData_curr::VERSION);
    put_u16_le(img + OFF_RESERVED, 0);

    // Without a configuration there is no model to ask for, and the record is built for
    // MODEL_NOT_SET.
    const int model = conf() ? conf()->model() : int(MODEL_NOT_SET);
    img[OFF_MODEL] = uint8_t(model);

    // Model and brand go in before the CPU records, because build_cpu takes the boards, the LIB
    // limits and the default protocol from these bytes.
    const uint8_t family = model_family(img[OFF_MODEL]);
    if (family_platform(family) == PLATFORM_VTJ) {
        img[OFF_BRAND] = BRAND_PLATFORM_VTJ;
    } else {
        const CodeList brands = model_brands(img[OFF_MODEL]);
        img[OFF_BRAND] = brands.empty() ? 0 : brands[0];
    }

    // The image was cleared above, so records not yet built count as 0 LIBs in the plant total,
    // and the network byte is 0, which selects the limits without a network. Only CPU 0 comes out
    // installed.
    for (uint32_t c = 0; c < CPU_COUNT; ++c)
        build_cpu(img + cpu_offset(c), img, int(c));

    for (uint32_t k = 0; k < SPARE_BLOCK_COUNT; ++k)
        img[spare_mark_offset(k)] = 1;

    img[OFF_OPTIONS1] |= OPT1_DEFAULT;
    // One value fewer than TIME_COUNT: the last time keeps the 0 from the clearing.
    static const uint8_t kTimes[TIME_COUNT - 1] = {5, 8, 10, 20, 216};
    std::memcpy(img + OFF_TIMES, kTimes, sizeof kTimes);
    img[OFF_WALK_TEST2] |= WALK_TEST2_DEFAULT;
    img[OFF_LEVEL] = 70;
    // Words are two bytes each, so the third one, index 2, starts 4 bytes in.
    put_u16_le(img + OFF_WORDS + 2 * 2, 1); // general word 3
    put_u16_le(img + OFF_DIRECT_GROUPS, 300);

    put_u32_le(img + password_offset(2), 61847);
    put_u32_le(img + password_offset(3), 39506);
    put_u32_le(img + password_offset(4), 47196);
    img[OFF_PANEL_OPTION] = 255;

    // Tones and volumes count from 1 in the image, so these four ones read back as 0 from
    // get_siren_sound and get_evac_sound.
    img[OFF_SIREN_TONE] = 1;
    img[OFF_SIREN_VOLUME] = 1;
    img[OFF_EVAC_TONE] = 1;
    img[OFF_EVAC_VOLUME] = 1;
    img[OFF_SIB_ADDRESS] = 1;
    img[OFF_PRINTER_FLAGS] &= uint8_t(~0x07);
    img[OFF_PRINTER_RATE] = 4; // 9600 baud

    // A single report after all fields are in place, with offset and length 0 instead of one
    // field's position. It also marks the block dirty, provided this object is the block's current
    // one.
    notify(CHANGE_INSTALLED, 0, 0);
    return LIB_OK;
}

} // namespace KRData_v2602
