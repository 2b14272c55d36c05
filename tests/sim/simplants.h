// Plants for the simulator tests, built in code and compiled as the tool compiles them: the plant
// into the configuration image, the image written as "CFG_IN.BIN" and read back, as a panel gets it.
//
// Model 0, stand-alone: CPU 1 with one board of type 1, loop 1 ADVANCED; 400 groups, the first 200
// direct.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "KRData/krxprog.h"
#include "plantcontent.h"

namespace simplants {

constexpr int kModel = 0;
constexpr int kDirectGroups = 200;

struct Point {
    int family;      // ZD_FAMILY_SENSOR or ZD_FAMILY_MODULE
    int address;
    int subType;     // 2 PHOT smoke, 3 THER heat, 21 CON output, 42 MON input
    int zone;
    const char *cbe;
};

struct Group {
    int number;
    const char *cbe;
    int doubleConsent = -1;   // 0 or 1; -1 leaves the plant's default
};

struct Layout {
    std::vector<Point> points;
    std::vector<Group> groups;
};

constexpr int S = ZD_FAMILY_SENSOR;
constexpr int M = ZD_FAMILY_MODULE;
constexpr int kSmoke = 2, kHeat = 3, kOutput = 21, kInput = 42;

inline PointType typeOf(const Point &p)
{
    return p.family == S ? testutil::detectorType(ZD_PROTOCOL_ADV, p.subType == kHeat ? 51 : 20, p.subType)
                         : testutil::moduleType(ZD_PROTOCOL_ADV, 128, p.subType);
}

// The plant of a layout; every formula it holds must reach the image.
inline void build(Plant &plant, const Layout &layout)
{
    plant.groups.setDirectGroupsCount(kDirectGroups);
    CPUDevice &cpu = *plant.cpuSystem.cpu(0);
    cpu.setBoardType(1);
    QVERIFY(cpu.setLoopType(0, ZD_LOOP_ADV) || cpu.getLoop(0).type == ZD_LOOP_ADV);
    ZDLoop loop = cpu.getLoop(0);
    for (const Point &p : layout.points)
        testutil::putPoint(loop, p.family, p.address, typeOf(p), [&p](ZDGenericPoint &point) {
            point.zone = p.zone;
            point.setCBE(QString::fromLatin1(p.cbe));
        });
    cpu.setLoop(loop);
    for (const Group &g : layout.groups) {
        ZDGroup *group = plant.groups.group(g.number - 1);
        QVERIFY(group->setCBE(QString::fromLatin1(g.cbe)));
        if (g.doubleConsent >= 0)
            group->setDoubleConsent(g.doubleConsent != 0);
    }
}

inline int formulasIn(const Layout &layout)
{
    int n = 0;
    for (const Point &p : layout.points)
        n += *p.cbe ? 1 : 0;
    for (const Group &g : layout.groups)
        n += *g.cbe ? 1 : 0;
    return n;
}

// Compiled records in the image: device records of block 0 and group records.
inline int formulasInImage()
{
    KRConf *image = KRConf::instance();
    int n = 0;
    for (uint32_t i = 0; i < 700; ++i) {
        uint8_t first = 0;
        image->get_data(70, &first, 1, KRData::DeviceProgImage::record_offset(i) + 11);
        n += (first & 0xF0) == 0xA0 ? 1 : 0;
    }
    for (uint32_t g = 0; g < 1600; ++g) {
        uint8_t first = 0;
        image->get_data(5, &first, 1, g * 33);
        n += (first & 0xF0) == 0xA0 ? 1 : 0;
    }
    return n;
}

inline bool useModel()
{
    return testutil::useModel(kModel, false);
}

// The plant compiled into the image and through "CFG_IN.BIN" in `dir` back into it.
inline void compile(const Layout &layout, const QTemporaryDir &dir)
{
    QVERIFY(useModel());
    Plant plant;
    build(plant, layout);
    QVERIFY(plant.copyTo());
    QCOMPARE(formulasInImage(), formulasIn(layout));
    const QByteArray path = dir.filePath(QStringLiteral("CFG_IN.BIN")).toUtf8();
    QCOMPARE(export_cfg(KRConf::instance(), path.constData()), 0);
    KRConf::instance()->init_model(KRCONF_MODEL_UNSET);
    QVERIFY(import_cfg(KRConf::instance(), path.constData()) <= 0);
    QCOMPARE(formulasInImage(), formulasIn(layout));
}

// Smoke C1L1S1 and heat C1L1S2 activate G1 and G2; G1 writes output C1L1M3; C1L1M4 is on with G1 or
// G2, C1L1M6 with both, C1L1M7 while input C1L1M5 is off; C1L1M5 activates G3.
inline Layout groupsAndOutputs()
{
    return {{{S, 1, kSmoke, 1, "(G1)"},
             {S, 2, kHeat, 1, "(G2)"},
             {M, 3, kOutput, 2, ""},
             {M, 4, kOutput, 2, "OR(G1 G2)"},
             {M, 5, kInput, 2, "(G3)"},
             {M, 6, kOutput, 3, "AND(G1 G2)"},
             {M, 7, kOutput, 3, "NOT(C1L1M5)"}},
            {{1, "(C1L1M3)"}}};
}

// G1 from C1L1S1 drives three delayed outputs: DEL 5 s, SDEL 2 s for 4 s, DEL 3 s for 2 s.
inline Layout delays()
{
    return {{{S, 1, kSmoke, 1, "(G1)"},
             {M, 2, kOutput, 1, "DEL(00.05 (G1))"},
             {M, 3, kOutput, 1, "SDEL(00.02 00.04 (G1))"},
             {M, 4, kOutput, 1, "DEL(00.03 00.02 (G1))"}},
            {}};
}

// Time windows: Mondays 22:00 to 06:00; 31 December 2024 from 23:00 to 01:00 of that date.
inline Layout timeWindows()
{
    return {{{M, 2, kOutput, 1, "TIM(MO 22.00 06.00)"}, {M, 3, kOutput, 1, "TIM(12-31-24 23.00 01.00)"}}, {}};
}

// The cascade G1 -> G3, G5; G3 -> G7; G5 and G7 write outputs. Reverse groups: G201 follows G7, G202
// is XGRP of G1 (double consent: true with two activations), G210 needs G201 and G3; C1L1M4 follows G210 (a single operand in OR(: "(G210)" would read as a write list).
inline Layout cascade()
{
    return {{{S, 1, kSmoke, 1, "(G1)"},
             {S, 5, kHeat, 1, "(G1)"},
             {M, 2, kOutput, 1, ""},
             {M, 3, kOutput, 1, ""},
             {M, 4, kOutput, 1, "OR(G210)"}},
            {{1, "(G3 G5)", 1},
             {3, "(G7)"},
             {5, "(C1L1M2)"},
             {7, "(C1L1M3)"},
             {201, "OR(G7)"},
             {202, "XGRP(G1)"},
             {210, "AND(G201 G3)"}}};
}

// G1 (from C1L1S1) excludes zone 2 and output C1L1M3; G201 sounds tone 12 at volume 3 in zones 1 to
// 10 while G2 (from C1L1S2, zone 2) is active.
inline Layout exclusionsAndTones()
{
    return {{{S, 1, kSmoke, 1, "(G1)"}, {S, 2, kSmoke, 2, "(G2)"}, {M, 3, kOutput, 3, ""}},
            {{1, "(DIS(Z2) DIS(C1L1M3))"}, {201, "TONE(12 3 Z1:Z10 (G2))"}}};
}

} // namespace simplants
