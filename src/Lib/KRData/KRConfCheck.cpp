// Coherence checks of the panel-wide record and of the board blocks.
#include "KRConf.h"

#include <algorithm>
#include <bitset>
#include <cstring>

#include "KRData/krxprog.h"
#include "KRData/tables.h"
#include "OS/debuglog.h"
#include "OS/result.h"

using namespace KRData;
namespace K = KRData::krx;

namespace {

constexpr uint32_t FIRST_DEVICE = 70, FIRST_NAME = 134;

uint8_t *cpu_rec(uint8_t *img, uint32_t cpu)
{
    return img + K::OFF_CPU + K::CPU_SIZE * cpu;
}

uint8_t *ll_rec(uint8_t *img, uint32_t cpu, uint32_t ll)
{
    return cpu_rec(img, cpu) + K::CPU_OFF_LL + K::LL_SIZE * ll;
}

bool differs(const uint8_t *a, const uint8_t *b, uint32_t from, uint32_t to)
{
    return std::memcmp(a + from, b + from, to - from + 1) != 0;
}

// Runs `f` on the typed object of a block under its write lock.
template <class T, class F>
int with_block(KRConfBlock *block, F f)
{
    const bool held = block->wr_lock() == 0;
    int rc = LIB_ERR_NOT_FOUND;
    if (auto *obj = dynamic_cast<T *>(block->iface()))
        rc = f(*obj);
    if (held)
        block->unlock();
    return rc;
}

} // namespace

int KRConf::check_krxProg(bool force)
{
    if (!get_block(0, 199, 199)->iface())
        return LIB_ERR_NO_DEVICE_INDEX;

    KRConfBlock *block = get_block(0, 2, 2);
    const bool held = block->wr_lock() == 0;
    auto *krx = dynamic_cast<IF_KrxProg *>(block->iface());
    if (!krx) {
        // An older record version (a file still being read): nothing to check yet.
        if (held)
            block->unlock();
        return LIB_NOCHANGE;
    }
    m_checking = true;
    uint8_t *img = krx->image();

    if (m_model == KRCONF_MODEL_UNSET)
        m_model = img[K::OFF_MODEL];
    set_network_from(img);

    const uint32_t model = uint32_t(m_model);
    const uint8_t family = model_family(model);
    const uint8_t perLib = family_lines_per_ll(family);

    bool checkNetwork = true;
    if (!m_snapshot) {
        m_snapshot.reset(new uint8_t[K::LENGTH]);
        std::memcpy(m_snapshot.get(), img, K::LENGTH);
        force = true;
    } else if (force) {
        std::memcpy(m_snapshot.get(), img, K::LENGTH);
    } else if ((m_snapshot[K::OFF_NETWORK] != 0) == (img[K::OFF_NETWORK] != 0)) {
        checkNetwork = false;
    }
    const uint8_t *snap = m_snapshot.get();

    // Stand-alone: only CPU 0 may be installed.
    if (checkNetwork && !krx->is_network()) {
        os_DbgMask(1, "Forzo a standalone\n");
        for (uint32_t c = 1; c < K::CPU_COUNT; ++c)
            set_installed_if_changed(cpu_rec(img, c), img, false);
    }

    if (differs(img, snap, K::OFF_PANEL_OPTION, K::OFF_PANEL_OPTION))
        signal(SIG_PANEL_OPTION);
    if (differs(img, snap, K::OFF_SIREN_TONE, K::OFF_EVAC_VOLUME))
        signal(SIG_SOUNDS);
    if (differs(img, snap, K::OFF_PASSWORDS, K::OFF_PANEL_OPTION - 1))
        signal(SIG_PASSWORDS);
    if (differs(img, snap, K::OFF_SIB_IP, K::OFF_SIB_GATEWAY + 3))
        signal(SIG_SIB_NETWORK);

    // Brand: one of the model's brands (the first by name when not).
    const CodeList brands = model_brands(model);
    if (brands.size() > 0) {
        bool allowed = false;
        for (size_t i = 0; i < brands.size(); ++i)
            allowed |= brands[i] == KRData::get_brand(img);
        if (!allowed)
            KRData::set_brand(img, brands[0]);
    }
    const uint8_t brand = KRData::get_brand(img);
    const uint8_t oldBrand = snap[K::OFF_BRAND];

    if (brand != oldBrand || force) {
        const bool adv = family_has_proto_adv(family) != 0;
        for (uint32_t c = 0; c < K::CPU_COUNT; ++c) {
            for (uint32_t l = 0; l < K::LL_COUNT; ++l) {
                uint8_t *llr = ll_rec(img, c, l);
                const bool installed = (llr[0] & 0x01) != 0;
                for (uint32_t side = 0; side < 2; ++side) {
                    const int prot = ll_get_line_prot(llr, img, side);
                    if (!adv && prot == 0) {
                        ll_set_line_prot(cpu_rec(img, c), img, l, side, 1);
                        if (installed)
                            os_DbgMask(1, "C%dL%d e' advance ma non e' supportato\n", int(c), int(l * perLib));
                    }
                    // With brand 4 every line becomes Apollo, whatever it held.
                    if (brand == 4) {
                        if (prot != 2 && side < perLib) {
                            ll_set_line_prot(cpu_rec(img, c), img, l, side, 2);
                            if (installed)
                                os_DbgMask(1, "C%dL%d cambia protocollo da %d ad Apollo\n", int(c),
                                           int(l * perLib + side), prot);
                        }
                    } else if (prot == 2) {
                        const uint8_t now = adv ? 0 : 1;
                        ll_set_line_prot(cpu_rec(img, c), img, l, side, now);
                        if (installed)
                            os_DbgMask(1, "C%dL%d cambia protocollo da Apollo a %d\n", int(c),
                                       int(l * perLib + side), int(now));
                    }
                }
            }
        }
        if ((brand == 4) != (oldBrand == 4))
            std::memset(img + K::OFF_SIREN_TONE, 1, K::OFF_EVAC_VOLUME - K::OFF_SIREN_TONE + 1);
    }

    bool changed = false;
    const CodeList boards = family_boards(family);
    for (uint32_t c = 0; c < K::CPU_COUNT; ++c) {
        uint8_t *cr = cpu_rec(img, c);
        const uint8_t *sr = snap + K::OFF_CPU + K::CPU_SIZE * c;
        if (!force && std::memcmp(cr, sr, K::CPU_SIZE) == 0)
            continue;
        const uint8_t board = uint8_t(cr[K::CPU_OFF_FLAGS] >> K::CPU_BOARD_SHIFT);
        bool boardAllowed = boards.size() == 0;
        for (size_t i = 0; i < boards.size(); ++i)
            boardAllowed |= boards[i] == board;
        if (!boardAllowed) {
            os_DbgMask(1, "C%d tipo %s non valido, imposto a %s\n", int(c), board_name(board), board_name(boards[0]));
            cpu_set_board(cr, img, boards[0]);
        }
        const int fit = cpu_fit_ll(cr, img);
        if (fit == LIB_OK) {
            changed = true;
        } else if (fit == LIB_ERR_FULL) {
            os_DbgMask(1, "Linee piene!\n");
            cr[K::CPU_OFF_FLAGS] &= uint8_t(~K::CPU_INSTALLED);
        }
        if ((cr[K::CPU_OFF_FLAGS] ^ sr[K::CPU_OFF_FLAGS]) & K::CPU_INSTALLED)
            changed = true;
        for (uint32_t l = 0; l < K::LL_COUNT; ++l)
            if ((cr[K::CPU_OFF_LL + K::LL_SIZE * l] ^ sr[K::CPU_OFF_LL + K::LL_SIZE * l]) & 0x01)
                changed = true;

        // A line whose protocol changed loses its devices.
        for (uint32_t l = 0; l < K::LL_COUNT; ++l) {
            const uint8_t now = cr[K::CPU_OFF_LL + K::LL_SIZE * l];
            const uint8_t before = sr[K::CPU_OFF_LL + K::LL_SIZE * l];
            for (uint32_t side = 0; side < 2; ++side) {
                const uint8_t shift = uint8_t(3 + 2 * side);
                if (((now >> shift) & 3) == ((before >> shift) & 3))
                    continue;
                const uint8_t b = get_device_prog_id(c, l);
                if (b >= BOARD_BLOCKS)
                    continue;
                os_DbgMask(1, "Cambiato prot cpu%d line%d\n", int(c), int(l * perLib));
                if (held)
                    block->unlock();
                with_block<IF_DeviceProg>(get_block(b, FIRST_DEVICE, FIRST_DEVICE + 63),
                                          [&](IF_DeviceProg &dev) { return dev.clear_side(uint8_t(side)); });
                block->wr_lock();
            }
        }
    }

    std::memcpy(m_snapshot.get(), img, K::LENGTH);
    block->mark_dirty();
    block->unlock();
    m_checking = false;

    if (changed || force) {
        const int rc = check_coeherence();
        if (rc > 0)
            return LIB_ERR_GENERAL;
        return changed ? LIB_OK : LIB_NOCHANGE;
    }
    return LIB_NOCHANGE;
}

int KRConf::check_coeherence()
{
    std::bitset<BOARD_BLOCKS> handled, freeBlocks;
    KRConfBlock *krxBlock = get_block(0, 2, 2);
    KRConfBlock *aux = get_block(0, 198, 198);

    auto release = [&](uint32_t b) {
        with_block<IF_NameProg>(get_block(b, FIRST_NAME, FIRST_NAME + 63),
                                [](IF_NameProg &n) { return n.assign(HEADER_NONE, HEADER_NONE); });
        with_block<IF_DeviceAuxProg>(aux, [&](IF_DeviceAuxProg &a) {
            return a.set_cpu_llId(uint8_t(b), HEADER_NONE, HEADER_NONE);
        });
        freeBlocks.set(b);
        handled.set(b);
    };
    auto assign = [&](uint32_t b, uint8_t cpu, uint8_t ll) {
        with_block<IF_NameProg>(get_block(b, FIRST_NAME, FIRST_NAME + 63),
                                [&](IF_NameProg &n) { return n.assign(cpu, ll); });
        with_block<IF_DeviceAuxProg>(aux, [&](IF_DeviceAuxProg &a) { return a.set_cpu_llId(uint8_t(b), cpu, ll); });
        handled.set(b);
    };

    for (uint8_t i = 0; i < 64; ++i) {
        for (uint8_t l = 0; l < 4; ++l) {
            bool installed = false;
            if (krxBlock->rd_lock() == 0) {
                if (auto *krx = dynamic_cast<IF_KrxProg *>(krxBlock->iface()))
                    installed = krx->get_cpu_ll_installed(i, l) != 0;
                krxBlock->unlock();
            }
            bool found = false;
            for (uint32_t b = 0; b < BOARD_BLOCKS; ++b) {
                if (handled.test(b))
                    continue;
                KRConfBlock *devBlock = get_block(b, FIRST_DEVICE, FIRST_DEVICE + 63);
                uint8_t cpu = HEADER_NONE, ll = HEADER_NONE;
                if (devBlock->rd_lock() == 0) {
                    if (auto *dev = dynamic_cast<IF_DeviceProg *>(devBlock->iface())) {
                        cpu = dev->get_cpu();
                        ll = dev->get_ll();
                    }
                    devBlock->unlock();
                }
                const bool mine = cpu == i && ll == l;
                if (!mine && cpu >= 64) {
                    release(b);
                } else if (!mine) {
                    continue;
                } else if (!installed || found) {
                    with_block<IF_DeviceProg>(devBlock, [](IF_DeviceProg &d) { return d.assign(HEADER_NONE, HEADER_NONE); });
                    release(b);
                } else {
                    assign(b, i, l);
                    found = true;
                }
            }
            if (installed && !found) {
                uint32_t b = 0;
                while (b < BOARD_BLOCKS && !freeBlocks.test(b))
                    ++b;
                if (b == BOARD_BLOCKS) {
                    os_DbgMask(1, "nessun DeviceProgType disponibile\n");
                    return LIB_ERR_NOT_FOUND;
                }
                with_block<IF_DeviceProg>(get_block(b, FIRST_DEVICE, FIRST_DEVICE + 63),
                                          [&](IF_DeviceProg &d) { return d.assign(i, l); });
                assign(b, i, l);
                freeBlocks.reset(b);
            }
        }
    }
    return LIB_OK;
}
