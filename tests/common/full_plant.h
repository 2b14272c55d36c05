// The full plant of the largest family, for the benchmarks and the structure-aware import fuzzer:
// every board block assigned, every address of the boards' ZEFA lines used with devices the family
// offers, every name used, every zone named, an expression on every device and group,
// annunciators, viewers, repeaters and passwords set.
#pragma once

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "KRData/annuncprog.h"
#include "KRData/blockaccess.h"
#include "KRData/deviceprog.h"
#include "KRData/krxprog.h"
#include "KRData/pointtypes.h"
#include "KRData/tables.h"
#include "KRData/zoneprog.h"
#include "OS/utils.h"
#include "cbe/cbeexpr.h"

namespace full_plant {

using namespace KRData;

constexpr int kModel = 6; // a networked family with 64 CPUs and 128 lines
constexpr int kLibs = 4;

// The lines of this family speak ZEFA: 99 detector and 99 module addresses each. A ZEFA module's
// channels take consecutive addresses of their own.
constexpr uint8_t kProtocol = PROTO_ZEFA;
constexpr uint16_t kLineAddresses = 99;
constexpr uint16_t kLineRecords = 2 * kLineAddresses;
// Codes of the family's ZEFA devices: a detector, a two-channel and a one-channel module.
constexpr uint16_t kDetectorCode = 0x4003;
constexpr uint16_t kPairCode = 154;
constexpr uint16_t kSingleCode = 153;

// How much of the plant is used: 16 CPUs with 4 LIBs each fill all 64 board blocks.
struct Size {
    int cpus = 16;
    uint16_t devices = 2 * kLineRecords; // per board
};
// The expression of every device and group: zones only, so any owner accepts it.
constexpr const char *kExpression = "OR(AND(Z1 Z2) NOT(Z3) PRE(Z4))";

inline uint8_t platform()
{
    return family_platform(model_family(kModel));
}

// The first point type the code accepts on a ZEFA line on that channel; 0 for none.
inline uint8_t point_type(uint16_t code, uint8_t channel)
{
    const SubTypeList types = allowed_point_types(code, kProtocol, channel, platform());
    return types.empty() ? 0 : types[0];
}

// Records as the plant writes a ZEFA line: on each side its detectors at addresses 1-99, then its
// modules, two-channel ones at 1, 3, ... 97 and a one-channel one at 99.
inline DeviceProgRec device(uint16_t i, uint32_t serial, const uint8_t *cbe)
{
    DeviceProgRec r = DeviceProgRec::empty();
    const uint8_t side = uint8_t(i / kLineRecords);
    const uint16_t j = uint16_t(i % kLineRecords);
    uint16_t code = kDetectorCode;
    uint8_t channel = 0;
    if (j < kLineAddresses) {
        r.b[DeviceProgRec::OFF_ADDRESS] = uint8_t(j);
        r.b[DeviceProgRec::OFF_FLAGS] = side ? DeviceProgRec::FLAG_SIDE : 0;
    } else {
        const uint16_t k = uint16_t(j - kLineAddresses);
        const bool pair = k + 1 < kLineAddresses;
        code = pair ? kPairCode : kSingleCode;
        channel = pair ? uint8_t(k & 1) : 0;
        r.b[DeviceProgRec::OFF_ADDRESS] = uint8_t(pair ? k & ~1 : k);
        r.b[DeviceProgRec::OFF_FLAGS] = uint8_t(DeviceProgRec::FLAG_MODULE | (side ? DeviceProgRec::FLAG_SIDE : 0));
    }
    r.set_code(code);
    r.set_point_type(point_type(code, channel));
    r.set_mode(1);
    if (code_is_module(code))
        r.b[DeviceProgRec::OFF_PARAM1] = channel;
    put_u16_le(r.b + DeviceProgRec::OFF_ZONE, 1 + serial % 2000);
    std::memcpy(r.b + DeviceProgRec::OFF_CBE, cbe, CBE_STORED_SIZE);
    return r;
}

// Edits the typed object of a block in place; the CRC follows at release.
template <class T, class F>
void edit(KRConfBlock *block, F f)
{
    WriteAccess<T> obj(block);
    if (obj)
        f(*obj);
    block->mark_dirty();
}

// A name field of 32 bytes, blank-padded.
inline void put_name(uint8_t *dst, const char *text)
{
    std::memset(dst, ' ', 32);
    std::memcpy(dst, text, std::min<size_t>(std::strlen(text), 32));
}

inline bool compile(KRConf *conf, const char *text, uint8_t *stored)
{
    char buf[CBE_TEXT_SIZE] = {};
    std::snprintf(buf, sizeof buf, "%s", text);
    CBEExpr e;
    e.text = buf;
    e.textSize = sizeof buf;
    e.ownerKind = CBE_OWNER_GROUP;
    e.conf = conf;
    if (CBEExpr_Parse(&e) < 0)
        return false;
    std::memcpy(stored, buf, CBE_STORED_SIZE);
    return true;
}

inline void set_panel(KRConf *conf, Size size)
{
    edit<IF_KrxProg>(conf->krx_block(), [size](IF_KrxProg &krx) {
        krx.set_canloop_enable(true);
        for (int c = 0; c < size.cpus; ++c) {
            krx.set_cpu_installed(c, true);
            krx.set_cpu_type(c, 8);
            krx.set_cpu_ll_num(c, kLibs);
            for (int l = 0; l < kLibs; ++l)
                for (int side = 0; side < 2; ++side)
                    krx.set_cpu_ll_prot(c, l, side, kProtocol);
        }
        for (uint8_t level = 2; level <= 4; ++level)
            krx.set_password(level, 1000u * level + 234u);
        char text[40];
        for (uint32_t r = 0; r < krx::REPEATER_COUNT; ++r) {
            uint8_t *rep = krx.image() + krx::repeater_offset(r);
            rep[0] = 1;
            std::snprintf(text, sizeof text, "Repeater %u", unsigned(r + 1));
            put_name(rep + 1, text);
        }
    });
}

inline void set_annunciators(KRConf *conf, Size size)
{
    char text[40];
    for (int c = 0; c < size.cpus; ++c)
        edit<IF_AnnuncProg>(conf->annunc_block(uint32_t(c)), [&](IF_AnnuncProg &a) {
            for (uint8_t k = 0; k < IF_AnnuncProg::COUNT; ++k) {
                uint8_t *rec = a.image() + IF_AnnuncProg::annunc_offset(k);
                rec[IF_AnnuncProg::ANNUNC_PRESENT] = 1;
                std::snprintf(text, sizeof text, "CPU %02d annunciator %02u", c + 1, unsigned(k + 1));
                put_name(rec + IF_AnnuncProg::ANNUNC_NAME, text);
                uint8_t *viewer = a.image() + IF_AnnuncProg::viewer_offset(k);
                viewer[0] = 1;
                std::snprintf(text, sizeof text, "CPU %02d viewer %02u", c + 1, unsigned(k + 1));
                put_name(viewer + 1, text);
            }
        });
}

// The boards of the CPUs' LIBs; 255 for a LIB without one.
inline std::vector<uint8_t> boards(KRConf *conf, Size size)
{
    std::vector<uint8_t> out;
    for (int c = 0; c < size.cpus; ++c)
        for (int l = 0; l < kLibs; ++l)
            out.push_back(conf->get_device_prog_id(uint32_t(c), uint32_t(l)));
    return out;
}

inline void set_boards(KRConf *conf, Size size, const uint8_t *cbe)
{
    for (uint8_t b : boards(conf, size)) {
        if (b >= BOARD_BLOCKS)
            continue;
        edit<IF_DeviceProg>(conf->device_block(b), [b, cbe, size](IF_DeviceProg &dev) {
            for (uint16_t i = 0; i < size.devices; ++i)
                dev.prog().rec[i] = device(i, b * DEVICE_RECORDS + i, cbe);
        });
        edit<IF_NameProg>(conf->name_block(b), [b, size](IF_NameProg &names) {
            char text[40];
            for (uint16_t i = 0; i < size.devices; ++i) {
                std::snprintf(text, sizeof text, "Board %02u device %03u", unsigned(b), unsigned(i));
                names.set_name(i, text);
            }
        });
    }
}

inline void set_zones_and_groups(KRConf *conf, const uint8_t *cbe)
{
    edit<DataBlock::IFace>(conf->zone_name_block(), [](DataBlock::IFace &names) {
        for (uint32_t z = 0; z < ZONE_COUNT; ++z)
            std::snprintf(reinterpret_cast<char *>(names.image()) + 32 * z, 32, "Zone %04u", unsigned(z + 1));
    });
    for (uint32_t t = KIND_GROUP; t < KIND_ANNUNC; ++t)
        edit<IF_GroupProg>(conf->conf()[t], [cbe](IF_GroupProg &groups) {
            for (uint32_t g = 0; g < IF_GroupProg::GROUP_COUNT; ++g)
                std::memcpy(groups.image() + IF_GroupProg::group_offset(g), cbe, CBE_STORED_SIZE);
        });
}

// Empty when every used record of the boards is a device the panel family offers on its line:
// the line's protocol, the code for that protocol and kind, the point type for the code and
// channel. Otherwise the first record that is not.
inline std::string misfit(KRConf *conf, Size size)
{
    const uint8_t family = model_family(uint32_t(conf->model()));
    const uint8_t plat = family_platform(family);
    const ReadAccess<IF_KrxProg> krx(conf->krx_block());
    if (!krx)
        return "no panel-wide record";
    for (int c = 0; c < size.cpus; ++c)
        for (int l = 0; l < kLibs; ++l) {
            const uint8_t b = conf->get_device_prog_id(uint32_t(c), uint32_t(l));
            if (b >= BOARD_BLOCKS)
                continue;
            for (uint16_t i = 0; i < DEVICE_RECORDS; ++i) {
                DeviceProgRec r;
                if (conf->get_device(b, i, &r) != 0 || !r.is_used())
                    continue;
                const int protocol = krx->get_cpu_ll_prot(uint32_t(c), uint32_t(l), r.get_side());
                const bool offered = protocol == PROTO_ADV      ? family_has_proto_adv(family)
                                     : protocol == PROTO_ZEFA   ? family_has_proto_zefa(family)
                                     : protocol == PROTO_APOLLO ? family_has_proto_apollo(family)
                                                                : false;
                const uint16_t code = r.get_code();
                const uint8_t channel = r.get_sub_address();
                const bool fits = offered && code_is_module(code) == (r.get_kind() == DEVICE_KIND_MODULE) &&
                                  allowed_device_codes(plat, uint32_t(protocol), r.get_kind()).contains(code) &&
                                  channel < code_sub_count(code) &&
                                  allowed_point_types(code, uint32_t(protocol), channel, plat).contains(r.get_point_type());
                if (!fits) {
                    char text[160];
                    std::snprintf(text, sizeof text,
                                  "board %u record %u (line protocol %d, code 0x%04X, point type %u, channel %u) is "
                                  "no device of the panel family",
                                  unsigned(b), unsigned(i), protocol, unsigned(code), unsigned(r.get_point_type()),
                                  unsigned(channel));
                    return text;
                }
            }
        }
    return std::string();
}

// The image of `size` (the full plant by default), its device lists feeding its Modbus map; null
// with *error set when a board is not filled, a record is no device of the panel family or the
// expression is refused.
inline std::unique_ptr<KRConf> image(std::string *error, Size size = Size())
{
    auto conf = std::make_unique<KRConf>();
    conf->init_model(kModel);
    conf->set_modbus_sink(conf->modbus().sink());
    {
        const HooksSuspended held(conf.get());
        set_panel(conf.get(), size);
    }
    conf->post_load();

    uint8_t cbe[CBE_STORED_SIZE];
    if (!compile(conf.get(), kExpression, cbe)) {
        *error = "expression refused";
        return nullptr;
    }
    HooksSuspended held(conf.get());
    set_annunciators(conf.get(), size);
    set_boards(conf.get(), size, cbe);
    set_zones_and_groups(conf.get(), cbe);
    held.resume();
    conf->post_load();

    const std::vector<uint8_t> used = boards(conf.get(), size);
    for (size_t k = 0; k < used.size(); ++k)
        if (used[k] >= BOARD_BLOCKS || conf->count_devices(used[k]) != size.devices) {
            *error = "CPU " + std::to_string(k / kLibs) + " LIB " + std::to_string(k % kLibs) + ": board " +
                     std::to_string(used[k]) + " not filled";
            return nullptr;
        }
    *error = misfit(conf.get(), size);
    if (!error->empty())
        return nullptr;
    return conf;
}

// The bytes of a file; empty when it cannot be read.
inline std::vector<uint8_t> read_all(const std::string &path)
{
    std::vector<uint8_t> buf;
    FILE *in = std::fopen(path.c_str(), "rb");
    if (!in)
        return buf;
    std::fseek(in, 0, SEEK_END);
    buf.resize(size_t(std::ftell(in)));
    std::fseek(in, 0, SEEK_SET);
    buf.resize(std::fread(buf.data(), 1, buf.size(), in));
    std::fclose(in);
    return buf;
}

// One block record of a v2 or v3 file.
struct Record {
    uint8_t type;
    std::vector<uint8_t> image;
};

inline std::vector<Record> records(const std::vector<uint8_t> &v3)
{
    std::vector<Record> out;
    for (size_t pos = CFG_V3_HEADER_SIZE; pos + CFG_RECORD_HEADER_SIZE <= v3.size();) {
        const uint32_t len = get_u32_le(&v3[pos + 1]);
        const size_t start = pos + CFG_RECORD_HEADER_SIZE;
        if (start + len > v3.size())
            break;
        out.push_back({v3[pos], std::vector<uint8_t>(v3.begin() + long(start), v3.begin() + long(start + len))});
        pos = start + len;
    }
    return out;
}

// A current device block as its 0x2601 image (42-byte records: the hardware code's high bit and the
// protocol mode's bit ride in the type byte).
inline std::vector<uint8_t> device_block_2601(const std::vector<uint8_t> &cur)
{
    constexpr uint32_t OLD = 42;
    std::vector<uint8_t> old(DeviceProgImage::HEADER + DEVICE_RECORDS * OLD, 0);
    old[0] = cur[0];
    old[1] = cur[1];
    for (uint32_t i = 0; i < DEVICE_RECORDS; ++i) {
        const uint8_t *n = &cur[DeviceProgImage::record_offset(i)];
        uint8_t *o = &old[DeviceProgImage::HEADER + OLD * i];
        const uint16_t code = get_u16_le(n + 2);
        o[0] = n[0];
        o[1] = n[1];
        o[2] = uint8_t(code);
        o[3] = uint8_t((n[4] & 0x3F) | ((code & 0x4000) ? 0x40 : 0) | ((n[4] & 0x40) ? 0x80 : 0));
        std::memcpy(o + 4, n + 5, OLD - 4);
    }
    return old;
}

// A current panel-wide record as its 0x2601 image: no board code, one protocol bit per side.
inline void panel_2601(uint8_t *img)
{
    for (uint32_t c = 0; c < krx::CPU_COUNT; ++c) {
        img[krx::cpu_offset(c) + krx::CPU_OFF_FLAGS] &= 0x07;
        for (uint32_t l = 0; l < krx::LL_COUNT; ++l) {
            uint8_t &b = img[krx::ll_offset(c, l) + krx::LL_OFF_FLAGS];
            b = uint8_t((b & 0x8F) | ((b & 0x20) >> 1));
        }
    }
    put_u16_le(img + krx::OFF_VERSION, VERSION_2601);
}

inline std::vector<Record> records_2601(const std::vector<uint8_t> &v3)
{
    std::vector<Record> recs = records(v3);
    for (Record &r : recs) {
        if (record_kind(r.type) == KIND_DEVICE)
            r.image = device_block_2601(r.image);
        if (r.type == KIND_KRX)
            panel_2601(r.image.data());
    }
    return recs;
}

inline void append(std::vector<uint8_t> &out, const uint8_t *p, size_t n)
{
    out.insert(out.end(), p, p + n);
}

// The same plant as a v2 file at 0x2601.
inline std::vector<uint8_t> v2_file(const std::vector<uint8_t> &v3)
{
    const std::vector<Record> recs = records_2601(v3);
    std::vector<uint8_t> out(CFG_V2_HEADER_SIZE);
    put_u32_le(out.data(), CFG_V2_MAGIC);
    put_u16_le(out.data() + 4, VERSION_2601);
    out[6] = uint8_t(recs.size());
    for (const Record &r : recs) {
        uint8_t head[CFG_RECORD_HEADER_SIZE];
        head[0] = r.type;
        put_u32_le(head + 1, uint32_t(r.image.size()));
        put_u16_le(head + 5, crc16(r.image.data(), uint32_t(r.image.size())));
        append(out, head, sizeof head);
        append(out, r.image.data(), r.image.size());
    }
    return out;
}

// The same plant as a v1 file at 0x2601: blocks 2-198, each image followed by its CRC.
inline std::vector<uint8_t> v1_file(const std::vector<uint8_t> &v3)
{
    std::vector<uint8_t> out;
    for (const Record &r : records_2601(v3)) {
        if (r.type > KIND_DEVICE_AUX)
            continue;
        append(out, r.image.data(), r.image.size());
        uint8_t crc[2];
        put_u16_le(crc, crc16(r.image.data(), uint32_t(r.image.size())));
        append(out, crc, 2);
    }
    return out;
}

} // namespace full_plant
