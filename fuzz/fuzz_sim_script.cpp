// Scripts of any content played by the CBE simulator on a virtual clock against a small image with
// formulas: every run must end, complete (result 0), whatever the lines say.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "KRData/KRConf.h"
#include "KRData/krxprog.h"
#include "OS/debuglog.h"
#include "cbe/cbeclock.h"
#include "cbe/cberuntime.h"
#include "cbe/cbeexpr.h"
#include "cbe/cbesim.h"

namespace {

void put_record(uint8_t *block, int index, uint8_t address, uint8_t flags, uint8_t type, uint16_t zone)
{
    uint8_t *r = block + 2 + 43 * index;
    std::memset(r, 0, 43);
    r[0] = address;
    r[1] = flags;
    r[4] = type;
    r[5] = uint8_t(zone & 0xFF);
    r[6] = uint8_t(zone >> 8);
    r[11] = 0xF0;
}

void compile(KRConf *conf, const char *text, uint8_t ownerKind, const KRData::PointRef &owner, bool direct,
             uint32_t dataType, uint32_t offset)
{
    char buf[128] = {};
    std::strncpy(buf, text, sizeof buf - 1);
    CBEExpr e;
    e.text = buf;
    e.textSize = sizeof buf;
    e.ownerKind = ownerKind;
    std::memcpy(e.owner, owner.b, 3);
    e.direct = direct ? 1 : 0;
    e.conf = conf;
    if (CBEExpr_Parse(&e) < 1)
        std::abort();
    conf->set_data(dataType, buf, 32, offset);
}

// CPU 1 board 1: C1L1S1 smoke -> G1, C1L1M2 output on DEL 2 s of G1, C1L1M3 input -> G3, C1L1M4
// output, C1L1S5 heat -> G2; G1 writes C1L1M4 and G7, G2 excludes zone 1; G1596 sounds a tone while
// G2 is active. 1595 direct groups.
KRConf *image()
{
    static KRConf *conf = [] {
        os_DbgLog().setConsole(false);
        KRConf *c = KRConf::instance();
        if (c->init_model(0) != 0)
            std::abort();
        const uint8_t direct[2] = {uint8_t(1595 & 0xFF), uint8_t(1595 >> 8)};
        c->set_data(2, direct, 2, KRData::krx::OFF_DIRECT_GROUPS);
        uint8_t b[2 + 43 * 5] = {0, 0};
        put_record(b, 0, 0, 0x00, 2, 1);
        put_record(b, 1, 1, 0x80, 13, 1);
        put_record(b, 2, 2, 0x80, 42, 1);
        put_record(b, 3, 3, 0x80, 13, 2);
        put_record(b, 4, 4, 0x00, 3, 1);
        c->set_data(70, b, sizeof b, 0);
        using KRData::PointRef;
        const auto rec = [](int i) { return 2 + 43 * uint32_t(i) + 11; };
        compile(c, "(G1)", CBE_OWNER_DETECTOR, PointRef::make(0, 0, 0, 0, 0), true, 70, rec(0));
        compile(c, "DEL(00.02 (G1))", CBE_OWNER_MODULE, PointRef::make(0, 0, 1, 0, 1), false, 70, rec(1));
        compile(c, "(G3)", CBE_OWNER_MODULE, PointRef::make(0, 0, 1, 0, 2), true, 70, rec(2));
        compile(c, "(G2)", CBE_OWNER_DETECTOR, PointRef::make(0, 0, 0, 0, 4), true, 70, rec(4));
        PointRef g;
        g.b[0] = 0;
        g.b[1] = 0;
        g.b[2] = 0;
        compile(c, "(C1L1M4 G7)", CBE_OWNER_GROUP, g, true, 5, 0);
        g.b[0] = 1;
        compile(c, "(DIS(Z1))", CBE_OWNER_GROUP, g, true, 5, 33);
        g.b[0] = uint8_t(1595 & 0xFF);
        g.b[1] = uint8_t(1595 >> 8);
        compile(c, "TONE(01 1 Z1:Z2 (G2))", CBE_OWNER_GROUP, g, false, 5, 1595 * 33);
        // Standard output carries the report lines: not wanted here.
        if (!std::freopen("/dev/null", "w", stdout))
            std::abort();
        return c;
    }();
    return conf;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    image();
    static const std::string report = "/tmp/fuzz_sim_script_" + std::to_string(getpid()) + ".txt";
    // fmemopen refuses an empty buffer: one byte that is past the script's end.
    std::string script(reinterpret_cast<const char *>(data), size);
    script.push_back('\0');
    FILE *f = fmemopen(&script[0], size ? size : 1, "r");
    if (!f)
        std::abort();
    CBE_ResetState();
    CBEVirtualClock clock(1709539200);
    CBE_SetClock(&clock);
    const int rc = CBE_Simulate(f, report.c_str());
    CBE_SetClock(nullptr);
    std::fclose(f);
    if (rc != 0)
        std::abort();
    return 0;
}
