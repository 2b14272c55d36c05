// Reference checks of the expression compiler against the configuration image.
#include "cbe/cbeexpr.h"

#include "KRData/KRConf.h"
#include "KRData/krxprog.h"
#include "KRData/pointtypes.h"
#include "KRData/tables.h"
#include "OS/utils.h"

using KRData::DeviceProgRec;
using KRData::PointRef;

namespace {

constexpr int32_t MAX_GROUP = 1600;
constexpr int32_t MAX_ZONE = 2000;

KRConf *image_of(const CBEExpr *expr)
{
    return expr->conf ? expr->conf : KRConf::instance();
}

// Reads the count as two little-endian bytes. A failed read gives 0, and then no group is direct:
// CBE_CHECK_DIRECT_GROUP refuses every number and every group owner is treated as reverse.
uint16_t direct_groups(KRConf *conf)
{
    uint8_t b[2] = {0, 0};
    if (conf->get_data(2, b, 2, KRData::krx::OFF_DIRECT_GROUPS) != 0)
        return 0;
    return get_u16_le(b);
}

// The low byte is the highest tone and the high byte the highest volume. A failed read gives 0,
// which refuses every tone and volume.
uint16_t siren_limits(KRConf *conf)
{
    uint8_t brand = 0;
    if (conf->get_data(2, &brand, 1, KRData::krx::OFF_BRAND) != 0)
        return 0;
    return brand_siren_limits(brand);
}

// The device record named by ref, when one with a point type is there.
bool present(KRConf *conf, const PointRef &ref, DeviceProgRec &rec)
{
    return conf->find_device(&rec, ref.cpu(), ref.line(), ref.kind(), ref.address(), ref.sub()) == 0 &&
           rec.get_point_type() != 0;
}

bool same_device(const PointRef &a, const PointRef &o)
{
    return a.cpu() == o.cpu() && a.line() == o.line() && a.kind() == o.kind() && a.address() == o.address() &&
           a.sub() == o.sub();
}

int accept(bool ok)
{
    return ok ? 0 : -1;
}

} // namespace

// Packs both image-dependent limits into one word: 16 direct groups with siren limits 0x0320 give
// 0x00100320.
uint32_t CBEExpr_CheckContext(KRConf *conf)
{
    return uint32_t(direct_groups(conf)) << 16 | siren_limits(conf);
}

// Returns 0 to accept and -1 to refuse; a null expression or an unknown check kind is refused.
// Detector and module checks use ref, the others n.
int CBEExpr_Check(const CBEExpr *expr, uint8_t checkKind, int32_t n, const PointRef &ref, uint8_t scanFlags)
{
    if (!expr)
        return -1;
    KRConf *conf = image_of(expr);
    const bool direct = expr->direct != 0;
    const bool insideDis = (scanFlags & CBE_SCAN_INSIDE_DIS) != 0;
    const bool insideFlt = (scanFlags & CBE_SCAN_INSIDE_FLT) != 0;
    // Counted from 0, while n counts from 1, hence the comparisons with n - 1.
    const int32_t ownerGroup = expr->group_owner();

    switch (checkKind) {
    case CBE_CHECK_GROUP: {
        if (n < 1 || n > MAX_GROUP)
            return -1;
        const int32_t dc = direct_groups(conf);
        switch (expr->ownerKind) {
        case CBE_OWNER_GROUP:
            // With 10 direct groups, owner 3 (group 4) may name groups 5 to 10, and owner 12
            // (group 13) groups 1 to 12. No group can name itself, and references between groups
            // cannot form a cycle.
            if (ownerGroup < dc)
                return accept(ownerGroup < n - 1 && n - 1 < dc); // a direct group names later direct groups
            return accept(n - 1 < ownerGroup);                    // a reverse group names earlier groups
        case CBE_OWNER_DETECTOR:
            return accept(n <= dc);
        case CBE_OWNER_MODULE:
            return accept(!direct || n <= dc);
        default:
            return -1;
        }
    }
    case CBE_CHECK_CPU:
        return accept(n >= 1 && n <= 64);
    case CBE_CHECK_LOOP:
        return accept(n >= 1 && n <= 8);
    case CBE_CHECK_DETECTOR: {
        DeviceProgRec rec;
        if (!present(conf, ref, rec))
            return -1;
        // Inside DIS, or in a reverse expression, presence is enough; otherwise the detector's
        // mode must be 0.
        if (insideDis || !direct)
            return 0;
        return accept(rec.get_mode() == 0);
    }
    case CBE_CHECK_MODULE: {
        DeviceProgRec rec;
        if (!present(conf, ref, rec))
            return -1;
        // Inside DIS the point kind does not matter, and a module may even name itself.
        if (insideDis)
            return 0;
        const uint8_t kind = point_type_raw_kind(rec.get_point_type());
        switch (expr->ownerKind) {
        case CBE_OWNER_MODULE:
            if (same_device(ref, expr->point_owner()))
                return -1;
            // Direct expressions refuse inputs; reverse ones take inputs only, except inside FLT,
            // where each kind passes.
            if (direct)
                return accept(kind != PT_KIND_INPUT);
            return accept(kind == PT_KIND_INPUT || insideFlt);
        case CBE_OWNER_GROUP:
            if (ownerGroup < direct_groups(conf))
                return accept(kind != PT_KIND_INPUT);
            // Looser than for a module owner: outside FLT only outputs are refused.
            return accept(kind != PT_KIND_OUTPUT || insideFlt);
        case CBE_OWNER_DETECTOR:
            return 0;
        default:
            return -1;
        }
    }
    case CBE_CHECK_DIRECT_GROUP:
        // A direct group must exist: 1 up to the direct-group count, and no group above 1600.
        return accept(n >= 1 && n <= MAX_GROUP && n <= direct_groups(conf));
    case CBE_CHECK_ZONE:
        return accept(n >= 1 && n <= MAX_ZONE);
    case CBE_CHECK_TONE:
        return accept(n >= 1 && n <= (siren_limits(conf) & 0xFF));
    case CBE_CHECK_VOLUME:
        return accept(n >= 1 && n <= (siren_limits(conf) >> 8));
    default:
        return -1;
    }
}
