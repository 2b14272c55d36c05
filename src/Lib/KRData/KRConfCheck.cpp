// Coherence checks of the panel-wide record and of the board blocks.
#include "KRConf.h"

#include <algorithm>
#include <bitset>
#include <cstring>

#include "KRData/blockaccess.h"
#include "KRData/krxprog.h"
#include "KRData/tables.h"
#include "OS/debuglog.h"
#include "OS/result.h"

using namespace KRData;
namespace K = KRData::krx;

namespace {

uint8_t *cpu_rec(uint8_t *img, uint32_t cpu)
{
    return img + K::cpu_offset(cpu);
}

// Takes a CPU record, not the whole image, so the live record and the snapshot can be read the
// same way.
uint8_t ll_flags(const uint8_t *cpuRec, uint32_t ll)
{
    return cpuRec[K::CPU_OFF_LL + K::LL_SIZE * ll + K::LL_OFF_FLAGS];
}

uint8_t side_prot(uint8_t llFlags, uint32_t side)
{
    // Each side's protocol is a two-bit field of the LIB's flag byte.
    return uint8_t((llFlags >> (side ? K::LL_PROT_SIDE1_SHIFT : K::LL_PROT_SIDE0_SHIFT)) & 3);
}

bool differs(const uint8_t *a, const uint8_t *b, uint32_t from, uint32_t to)
{
    // Both ends are included: from == to compares one byte, as for the panel option.
    return std::memcmp(a + from, b + from, to - from + 1) != 0;
}

bool listed(const CodeList &codes, uint8_t code)
{
    // An empty list gives false, so callers test the size before they fall back to entry 0.
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == code)
            return true;
    return false;
}

// Stand-alone: only CPU 0 may be installed.
void force_standalone(uint8_t *img)
{
    os_DbgMask(1, "Forzo a standalone\n");
    for (uint32_t c = 1; c < K::CPU_COUNT; ++c)
        set_installed_if_changed(cpu_rec(img, c), img, false);
}

// The signals of the record areas that differ from the snapshot.
void signal_record_changes(KRConf &conf, const uint8_t *img, const uint8_t *snap)
{
    // The snapshot is the reference. A first or forced check has just copied the record into it,
    // so edits made before such a check raise no signal here.
    if (differs(img, snap, K::OFF_PANEL_OPTION, K::OFF_PANEL_OPTION))
        conf.signal(SIG_PANEL_OPTION);
    if (differs(img, snap, K::OFF_SIREN_TONE, K::OFF_EVAC_VOLUME))
        conf.signal(SIG_SOUNDS);
    if (differs(img, snap, K::OFF_PASSWORDS, K::OFF_PANEL_OPTION - 1))
        conf.signal(SIG_PASSWORDS);
    if (differs(img, snap, K::OFF_SIB_IP, K::OFF_SIB_GATEWAY + 3))
        conf.signal(SIG_SIB_NETWORK);
}

// Brand: one of the model's brands (the first by name when not); the brand kept.
uint8_t keep_model_brand(uint32_t model, uint8_t *img)
{
    const CodeList brands = model_brands(model);
    // A model without a brand list keeps whatever brand is stored.
    if (brands.size() > 0 && !listed(brands, get_brand(img)))
        set_brand(img, brands[0]);
    return get_brand(img);
}

// The protocol of one LIB side under the brand: advance only where the family has it, Apollo
// exactly with the Apollo brand.
void fit_side_protocol(uint8_t *img, uint32_t c, uint32_t l, uint32_t side, uint8_t brand, uint8_t family)
{
    const bool adv = family_has_proto_adv(family) != 0;
    const uint8_t perLib = family_lines_per_ll(family);
    const uint8_t *llr = img + K::ll_offset(c, l);
    const bool installed = (llr[K::LL_OFF_FLAGS] & K::LL_INSTALLED) != 0;
    // Read once, before any correction. An advance line in a family without advance is first set
    // to Zefa and, under the Apollo brand, then to Apollo, because prot still holds the old value.
    const int prot = ll_get_line_prot(llr, img, side);
    if (!adv && prot == PROTO_ADV) {
        ll_set_line_prot(cpu_rec(img, c), img, l, side, PROTO_ZEFA);
        if (installed)
            os_DbgMask(1, "C%dL%d e' advance ma non e' supportato\n", int(c), int(l * perLib));
    }
    // With the Apollo brand every line becomes Apollo, whatever it held.
    if (brand == BRAND_APOLLO) {
        if (prot != PROTO_APOLLO && side < perLib) {
            ll_set_line_prot(cpu_rec(img, c), img, l, side, PROTO_APOLLO);
            if (installed)
                os_DbgMask(1, "C%dL%d cambia protocollo da %d ad Apollo\n", int(c), int(l * perLib + side), prot);
        }
    } else if (prot == PROTO_APOLLO) {
        // Leaving Apollo picks advance where the family has it, else Zefa. LIBs that aren't
        // installed are converted too, just without a log line.
        const uint8_t now = adv ? PROTO_ADV : PROTO_ZEFA;
        ll_set_line_prot(cpu_rec(img, c), img, l, side, now);
        if (installed)
            os_DbgMask(1, "C%dL%d cambia protocollo da Apollo a %d\n", int(c), int(l * perLib + side), int(now));
    }
}

// Every LIB side follows the brand; entering or leaving the Apollo brand resets the sounds.
void fit_line_protocols(uint8_t *img, uint8_t brand, uint8_t oldBrand, uint8_t family)
{
    for (uint32_t c = 0; c < K::CPU_COUNT; ++c)
        for (uint32_t l = 0; l < K::LL_COUNT; ++l)
            for (uint32_t side = 0; side < 2; ++side)
                fit_side_protocol(img, c, l, side, brand, family);
    // Compares Apollo against not Apollo, so a change between two other brands keeps the sounds.
    // The range runs from the siren tone through the evacuation volume, both included.
    if ((brand == BRAND_APOLLO) != (oldBrand == BRAND_APOLLO))
        std::memset(img + K::OFF_SIREN_TONE, 1, K::OFF_EVAC_VOLUME - K::OFF_SIREN_TONE + 1);
}

// A board the family allows and LIBs that fit it; true when the installed CPU or LIB set changed.
bool fit_cpu_board(uint32_t c, uint8_t *cr, const uint8_t *sr, uint8_t *img, const CodeList &boards)
{
    bool changed = false;
    const uint8_t board = uint8_t(cr[K::CPU_OFF_FLAGS] >> K::CPU_BOARD_SHIFT);
    if (boards.size() > 0 && !listed(boards, board)) {
        os_DbgMask(1, "C%d tipo %s non valido, imposto a %s\n", int(c), board_name(board), board_name(boards[0]));
        cpu_set_board(cr, img, boards[0]);
    }
    // LIB_OK from the fit counts as a changed LIB set. LIB_ERR_FULL takes the CPU out of the
    // installed set, which the comparison below reports if the snapshot had it installed.
    const int fit = cpu_fit_ll(cr, img);
    if (fit == LIB_OK) {
        changed = true;
    } else if (fit == LIB_ERR_FULL) {
        os_DbgMask(1, "Linee piene!\n");
        cr[K::CPU_OFF_FLAGS] &= uint8_t(~K::CPU_INSTALLED);
    }
    // XOR leaves the bits that differ and the mask keeps the installed bit, so a new board code or
    // protocol alone doesn't count as a change here.
    if ((cr[K::CPU_OFF_FLAGS] ^ sr[K::CPU_OFF_FLAGS]) & K::CPU_INSTALLED)
        changed = true;
    for (uint32_t l = 0; l < K::LL_COUNT; ++l)
        if ((ll_flags(cr, l) ^ ll_flags(sr, l)) & K::LL_INSTALLED)
            changed = true;
    return changed;
}

} // namespace

int KRConf::check_krxProg(bool force)
{
    if (!device_index_block()->iface())
        return LIB_ERR_NO_DEVICE_INDEX;
    WriteAccess<IF_KrxProg> krx(krx_block());
    // An older record version (a file still being read): nothing to check yet.
    if (!krx)
        return LIB_NOCHANGE;
    // Stays set until the record is released, so that the edits made here don't start the check
    // again.
    m_checking = true;
    uint8_t *img = krx->image();
    if (m_model == KRCONF_MODEL_UNSET)
        m_model = img[K::OFF_MODEL];
    set_network_from(img);

    const uint8_t family = model_family(uint32_t(m_model));
    // Must come before the steps below: it can switch force on, and they compare against the
    // snapshot it prepares. The copy is taken before force_standalone(), so CPUs removed there
    // still show up as differences.
    const bool checkNetwork = take_snapshot(img, force);
    if (checkNetwork && !krx->is_network())
        force_standalone(img);
    signal_record_changes(*this, img, m_snapshot.get());
    const uint8_t brand = keep_model_brand(uint32_t(m_model), img);
    const uint8_t oldBrand = m_snapshot[K::OFF_BRAND];
    if (brand != oldBrand || force)
        fit_line_protocols(img, brand, oldBrand, family);
    bool changed = false;
    bool cleared = false;
    {
        // The cleared lines' reactions run once, after every CPU is checked.
        const bool react = !hooks_suspended();
        const HooksSuspended held(this);
        for (uint32_t c = 0; c < K::CPU_COUNT; ++c)
            changed |= check_cpu(c, img, force, krx, cleared);
        cleared = cleared && react;
    }

    // Copied while the record is still locked, so the next check compares against exactly this
    // state. The edits went straight into the image bytes, hence the explicit dirty mark before
    // the release.
    std::memcpy(m_snapshot.get(), img, K::LENGTH);
    krx.block()->mark_dirty();
    krx.release();
    m_checking = false;
    // Runs with the record released and the hooks back at their earlier setting.
    if (cleared)
        follow_device_change();
    return finish_check(changed, force);
}

bool KRConf::take_snapshot(const uint8_t *img, bool &force)
{
    // True asks for the network check: on the first call, when forced, or when the network flag
    // went between zero and non-zero. In that last case the snapshot keeps its old content, so the
    // other differences remain visible to the later steps.
    if (!m_snapshot) {
        m_snapshot.reset(new uint8_t[K::LENGTH]);
        std::memcpy(m_snapshot.get(), img, K::LENGTH);
        force = true;
    } else if (force) {
        std::memcpy(m_snapshot.get(), img, K::LENGTH);
    } else if ((m_snapshot[K::OFF_NETWORK] != 0) == (img[K::OFF_NETWORK] != 0)) {
        return false;
    }
    return true;
}

bool KRConf::check_cpu(uint32_t c, uint8_t *img, bool force, BlockHold &krx, bool &cleared)
{
    uint8_t *cr = cpu_rec(img, c);
    const uint8_t *sr = m_snapshot.get() + K::cpu_offset(c);
    // A CPU record that equals its snapshot byte for byte is skipped unless the check is forced.
    if (!force && std::memcmp(cr, sr, K::CPU_SIZE) == 0)
        return false;
    const uint8_t family = model_family(uint32_t(m_model));
    const bool changed = fit_cpu_board(c, cr, sr, img, family_boards(family));
    // Follows the board fit so that it compares the final flags. In a forced check the snapshot is
    // fresh, so just the protocol changes made by this check clear devices.
    cleared |= clear_changed_lines(c, cr, sr, krx);
    return changed;
}

// A line whose protocol changed loses its devices; the record's lock is let go meanwhile. True
// when devices were cleared.
bool KRConf::clear_changed_lines(uint32_t c, const uint8_t *cr, const uint8_t *sr, BlockHold &krx)
{
    bool cleared = false;
    const uint8_t perLib = family_lines_per_ll(model_family(uint32_t(m_model)));
    for (uint32_t l = 0; l < K::LL_COUNT; ++l) {
        for (uint32_t side = 0; side < 2; ++side) {
            if (side_prot(ll_flags(cr, l), side) == side_prot(ll_flags(sr, l), side))
                continue;
            // A LIB without a board block has no devices to clear.
            const uint8_t b = get_device_prog_id(c, l);
            if (b >= BOARD_BLOCKS)
                continue;
            os_DbgMask(1, "Cambiato prot cpu%d line%d\n", int(c), int(l * perLib));
            krx.release();
            // LIB_OK from clear_side() is what counts as cleared; a block that can't be opened as
            // a device record yields LIB_ERR_NOT_FOUND instead. The record is taken again before
            // the next flags are read.
            cleared |= write_block<IF_DeviceProg>(device_block(b), int(LIB_ERR_NOT_FOUND), [&](IF_DeviceProg &dev) {
                return dev.clear_side(uint8_t(side));
            }) == LIB_OK;
            krx.take();
        }
    }
    return cleared;
}

int KRConf::finish_check(bool changed, bool force)
{
    // A forced check goes on to the boards even with nothing changed, and then still returns
    // LIB_NOCHANGE if they are in order.
    if (!changed && !force)
        return LIB_NOCHANGE;
    if (check_coeherence() > 0)
        return LIB_ERR_GENERAL;
    return changed ? LIB_OK : LIB_NOCHANGE;
}

namespace {

// The CPU and LIB a board block serves (HEADER_NONE both when it holds another record class).
void board_owner(KRConfBlock *block, uint8_t &cpu, uint8_t &ll)
{
    cpu = ll = HEADER_NONE;
    // The read lock ends with this function, so check_boards() can open the same block for writing
    // right after.
    const ReadAccess<IF_DeviceProg> dev(block);
    if (dev) {
        cpu = dev->get_cpu();
        ll = dev->get_ll();
    }
}

} // namespace

int KRConf::check_coeherence()
{
    // The boards' change reactions are held while the boards are assigned and run once at the end:
    // one device index for the whole check, not one per board.
    const bool outer = m_holding;
    // Calls can nest: an inner one finds the flag already set and leaves the reactions to the
    // outermost.
    m_holding = true;
    const int rc = check_boards();
    m_holding = outer;
    if (!outer) {
        // The flags are copied and cleared first, so the reaction starts with none pending. A
        // device change also covers the zone status, so the auxiliary case matters just on its
        // own. This runs even when check_boards() failed, since blocks may have been changed by
        // then.
        const bool devices = m_heldDevice, aux = m_heldAux;
        m_heldDevice = m_heldAux = false;
        if (devices)
            follow_device_change();
        else if (aux)
            m_zones.zone_status_update();
    }
    return rc;
}

int KRConf::check_boards()
{
    // handled marks blocks already decided in this pass; freeBlocks marks those that can be given
    // to a LIB without one.
    std::bitset<BOARD_BLOCKS> handled, freeBlocks;
    auto label = [&](uint32_t b, uint8_t cpu, uint8_t ll) {
        // The owner is kept in the device, name and auxiliary records. This writes the last two;
        // assign_device() writes the first.
        write_block<IF_NameProg>(name_block(b), int(LIB_ERR_NOT_FOUND), [&](IF_NameProg &n) { return n.assign(cpu, ll); });
        write_block<IF_DeviceAuxProg>(aux_block(), int(LIB_ERR_NOT_FOUND),
                                      [&](IF_DeviceAuxProg &a) { return a.set_cpu_llId(uint8_t(b), cpu, ll); });
        handled.set(b);
    };
    auto release = [&](uint32_t b) {
        label(b, HEADER_NONE, HEADER_NONE);
        freeBlocks.set(b);
    };
    auto assign_device = [&](uint32_t b, uint8_t cpu, uint8_t ll) {
        write_block<IF_DeviceProg>(device_block(b), int(LIB_ERR_NOT_FOUND), [&](IF_DeviceProg &d) { return d.assign(cpu, ll); });
    };

    for (uint8_t i = 0; i < K::CPU_COUNT; ++i) {
        for (uint8_t l = 0; l < K::LL_COUNT; ++l) {
            const bool installed = read_block<IF_KrxProg>(krx_block(), false, [&](const IF_KrxProg &krx) {
                return krx.get_cpu_ll_installed(i, l) != 0;
            });
            bool found = false;
            for (uint32_t b = 0; b < BOARD_BLOCKS; ++b) {
                // The scan goes on after a match, so that further blocks claiming the same LIB are
                // found.
                if (handled.test(b))
                    continue;
                uint8_t cpu, ll;
                board_owner(device_block(b), cpu, ll);
                const bool mine = cpu == i && ll == l;
                // A block without a valid CPU is freed whichever LIB is being looked at. The first
                // turn, CPU 0 and LIB 0, therefore collects all such blocks before any is given
                // out.
                if (!mine && cpu >= K::CPU_COUNT) {
                    release(b);
                } else if (!mine) {
                    continue;
                } else if (!installed || found) {
                    // If blocks 3 and 7 both claim CPU 0 LIB 2, block 3 keeps it and block 7 is
                    // freed; if that LIB isn't installed, both are freed.
                    assign_device(b, HEADER_NONE, HEADER_NONE);
                    release(b);
                } else {
                    label(b, i, l);
                    found = true;
                }
            }
            if (installed && !found) {
                uint32_t b = 0;
                // Takes the lowest free block.
                while (b < BOARD_BLOCKS && !freeBlocks.test(b))
                    ++b;
                if (b == BOARD_BLOCKS) {
                    os_DbgMask(1, "nessun DeviceProgType disponibile\n");
                    // Stops at the first LIB left without a block; the assignments made so far
                    // stay.
                    return LIB_ERR_NOT_FOUND;
                }
                assign_device(b, i, l);
                label(b, i, l);
                // No longer free; label() has already marked it handled, so later turns pass over
                // it.
                freeBlocks.reset(b);
            }
        }
    }
    return LIB_OK;
}
