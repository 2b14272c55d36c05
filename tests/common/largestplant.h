// The largest plant the image holds, built through the plant: the image's 64 device slots
// (16 CPUs with 4 LIBs) filled with ZEFA loops, the protocol of the panel family, every record of
// every slot used; every device and channel has a name and a formula, every group a formula and
// every zone a name. Sanitizer builds use 4 CPUs.
#pragma once

#include <memory>

#include "KRData/KRConf.h"
#include "configuration.h"
#include "plantbuilder.h"

namespace largest_plant {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kCpus = 4;
#else
constexpr int kCpus = 16;
#endif
constexpr int kLibs = 4;
constexpr uint8_t kBoardOf4Libs = 8; // "VT-Q0": 2 to 4 LIBs

// A formula of its own for every zone number.
inline QString formula(int zone)
{
    return QStringLiteral("OR(AND(Z%1 Z2) NOT(Z3) PRE(Z4))").arg(zone);
}

// Channels of ZEFA module k of a loop: with 99 detectors the loop's modules take the 251 records
// left of its half of the slot's 700.
inline int channelsOf(int k)
{
    return k < 16 ? 10 : k < 18 ? 4 : k < 20 ? 2 : 1;
}

inline PointType zefaModule(int channels)
{
    switch (channels) {
    case 10:
        return testutil::moduleType(ZD_PROTOCOL_ZEFA, 0x4010, testutil::kCon, 10);
    case 4:
        return testutil::moduleType(ZD_PROTOCOL_ZEFA, 0x400F, testutil::kMon, 4);
    case 2:
        return testutil::moduleType(ZD_PROTOCOL_ZEFA, 0x400E, testutil::kMon, 2);
    default:
        return testutil::moduleType(ZD_PROTOCOL_ZEFA, 0x400A, testutil::kMon);
    }
}

inline void name(ZDGenericPoint &p, const QString &text, int zone)
{
    p.description = text;
    p.setCBE(formula(zone));
}

inline ZDLoop fullLoop(int cpu, int index)
{
    ZDLoop loop(cpu, index, false, ZD_LOOP_ZEFA);
    const QString prefix = QStringLiteral("C%1 L%2 ").arg(cpu).arg(index);
    for (const auto &s : loop.sensors()) {
        ZDGenericPoint d = *s;
        d.setPointType(testutil::detectorType(ZD_PROTOCOL_ZEFA, 0x4003));
        d.zone = 1 + (cpu * 16 + d.address) % 2000;
        name(d, prefix + QStringLiteral("detector %1").arg(d.address), d.zone);
        loop.setPoint(d);
    }
    int k = 0;
    for (const auto &m : loop.modules()) {
        ZDGenericPoint o = *m;
        o.setPointType(zefaModule(channelsOf(k++)));
        const int zone = 1 + (cpu * 16 + o.address) % 2000;
        name(o, prefix + QStringLiteral("module %1").arg(o.address), zone);
        for (size_t c = 0; c < o.channels.size(); ++c)
            name(o.channels[c], prefix + QStringLiteral("module %1.%2").arg(o.address).arg(c + 1), zone + int(c));
        loop.setPoint(o);
    }
    return loop;
}

inline std::unique_ptr<Plant> largestPlant()
{
    std::unique_ptr<Plant> plant = testutil::samplePlant(true, QStringLiteral("Largest Plant"));
    if (!plant)
        return nullptr;
    for (int c = 1; c <= kCpus; ++c) {
        CPUDevice &cpu = *plant->cpuSystem.cpu(c - 1);
        cpu.setEnabled(true);
        cpu.setBoardType(kBoardOf4Libs);
        cpu.setDescription(QStringLiteral("CPU %1").arg(c));
        for (int l = 1; l <= kLibs * ZDLib::loopsPerBoard(); ++l)
            cpu.setLoop(fullLoop(c, l));
    }
    for (int g = 0; g < plant->groups.count(); ++g)
        plant->groups.group(g)->setCBE(formula(1 + g));
    for (int a = 0; a < plant->areas.count(); ++a)
        plant->areas.area(a)->description = QStringLiteral("Zone %1").arg(a + 1);
    return plant;
}

// Every slot of the plant's boards holds all its records after copyTo (a loop of a protocol the
// panel family lacks would lose its devices there).
inline bool imageFull()
{
    KRConf *image = KRConf::instance();
    for (int c = 0; c < kCpus; ++c)
        for (int l = 0; l < kLibs; ++l) {
            const uint8_t slot = image->get_device_prog_id(uint32_t(c), uint32_t(l));
            if (slot >= KRData::BOARD_BLOCKS || image->count_devices(slot) != int(KRData::DEVICE_RECORDS))
                return false;
        }
    return true;
}

} // namespace largest_plant
