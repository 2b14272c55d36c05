// Plants for the tests and the benchmarks: point types, points typed on a loop, the configuration
// image under a panel model, and the sample plants (a small stand-alone plant, one CPU with loops
// of every protocol, the largest networked plant with every CPU, LIB, loop and address used).
// Checked steps for QtTest live in plantcontent.h; the image-level full plant in full_plant.h.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "KRData/KRConf.h"
#include "KRData/krxprog.h"
#include "configuration.h"
#include "kreventfilter.h"
#include "plant.h"
#include "pointtype.h"
#include "zdloop.h"

namespace testutil {

// Sub-types of the point-type table.
constexpr int kPhot = 2;   // detector sub-type
constexpr int kCon = 21;   // output module
constexpr int kMon = 42;   // input module
constexpr int kZefaOut = 22;
constexpr int kZefaIn = 53;

constexpr int kModelQ7 = 0;      // networked family: 32 CPUs, two loops per board, ADV and ZEFA
constexpr int kSampleModel = 10; // the sample plants: 64 CPUs of 4 LIBs with 2 loops each when networked

inline PointType detectorType(int protocol, int hw, int subType = kPhot)
{
    return PointType(protocol, ZD_FAMILY_SENSOR, seriesOf(quint16(hw)), hw, subType, 1);
}

inline PointType moduleType(int protocol, int hw, int subType, int channels = 1)
{
    return PointType(protocol, ZD_FAMILY_MODULE, seriesOf(quint16(hw)), hw, subType, channels);
}

using PointEdit = std::function<void(ZDGenericPoint &)>;

// Types the entry at `address` of the family, lets `edit` change it and stores it back; false when
// the loop refuses it.
inline bool typePoint(ZDLoop &loop, int family, int address, const PointType &type, const PointEdit &edit = {})
{
    ZDGenericPoint p = *loop.point(address - 1, family);
    p.setPointType(type);
    if (edit)
        edit(p);
    return loop.setPoint(p);
}

inline ZDAnnunciator unit(const QString &description)
{
    ZDAnnunciator a;
    a.description = description;
    return a;
}

// The image reset to the model's defaults with the network byte of the panel-wide record set as
// asked; the image's network flag follows only where the model's family offers a network.
inline bool useModel(int model, bool network)
{
    KRConf *image = KRConf::instance();
    if (image->init_model(model) != 0)
        return false;
    const uint8_t flag = network ? 1 : 0;
    image->set_data(2, &flag, 1, KRData::krx::OFF_NETWORK);
    return true;
}

// The image under `model` as useModel gives it, then the preset of the same number read from it.
inline bool usePreset(int model, bool network = true)
{
    return useModel(model, network) && Configuration::instance()->setConfig(model, false);
}

// A new plant under the model of the samples, networked or not, with its description; null when the
// image refuses the model.
inline std::unique_ptr<Plant> samplePlant(bool network, const QString &description)
{
    if (!useModel(kSampleModel, network))
        return nullptr;
    auto plant = std::make_unique<Plant>();
    plant->setDescription(description);
    return plant;
}

// Stand-alone, one CPU with one LIB: printer on, one-point walk test, delayed sounders, a few areas
// and groups, one enabled repeater, a viewer and an annunciator with filters.
inline std::unique_ptr<Plant> smallPlant()
{
    std::unique_ptr<Plant> plant = samplePlant(false, QStringLiteral("Small Plant"));
    if (!plant)
        return nullptr;
    Plant &p = *plant;
    p.printerStat = true;
    p.printerParity = 2;
    p.printerBaudRate = 19200;
    p.walkTest = 2;
    p.walkTestCPUID = 1;
    p.walkTestLoopID = 2;
    p.walkTestModuleID = 7;
    p.walkTestSubID = 0;
    p.sirenInstantActivation = false;
    p.sirenDelayTime = 45;
    p.faultMaintenanceTime = 333;
    p.plantReleFU2 = 4;

    p.areas.area(0)->description = QStringLiteral("Hall");
    p.areas.area(0)->nightAndDay = true;
    p.areas.area(0)->correlation = 2;
    p.areas.area(2)->correlation = 5;      // correlation alone: no row
    p.areas.area(4)->sensorCount = 2;       // count alone: a row
    p.groups.setDirectGroupsCount(10);
    p.groups.setLowSensitivityGroupIndex(12);
    p.groups.setHighSensitivityGroupIndex(10); // not above the border: undefined
    p.groups.group(0)->setCBE(QStringLiteral("OR(Z1)"));
    p.groups.group(0)->setDoubleConsent(false);
    p.groups.group(14)->setCBE(QStringLiteral("AND(Z2 Z3)"));
    p.repeaters.setEnabled(1, true, true);

    CPUDevice &cpu = *p.cpuSystem.cpu(0);
    cpu.setDescription(QStringLiteral("Main Panel"));
    cpu.viewers().insert(1, unit(QStringLiteral("Lobby Viewer")));
    ZDAnnunciator a = unit(QStringLiteral("Guard Desk"));
    a.setFilter(0, *KREventFilter::create(3, 0, 0, 0, 0, 1));   // area 1 alarm
    a.setFilter(1, KREventFilter());                             // empty: no row, still counted
    a.setFilter(2, *KREventFilter::create(8, 1, 1, 3, 0, 0));   // a detector of loop 1
    cpu.annunciators().insert(2, a);

    ZDLoop loop1(1, 1, false, ZD_LOOP_ADV);
    typePoint(loop1, ZD_FAMILY_SENSOR, 3, detectorType(ZD_PROTOCOL_ADV, 20), [](ZDGenericPoint &d) {
        d.description = QStringLiteral("Office Smoke");
        d.zone = 1;
        d.sensLow = -1;
    });
    cpu.setLoop(loop1);
    ZDLoop loop2(1, 2, true, ZD_LOOP_ADV);
    typePoint(loop2, ZD_FAMILY_MODULE, 7, moduleType(ZD_PROTOCOL_ADV, 128, kCon), [](ZDGenericPoint &m) {
        m.description = QStringLiteral("Hall Sounder");
        m.zone = 1;
        m.silenceMod = true;
    });
    cpu.setLoop(loop2);
    return plant;
}

// Networked; CPU 1 with two LIBs: loop 1 ADVANCED, 2 ZEFA, 3 Apollo, 4 ADVANCED; CPU 2 disabled
// with a viewer, CPU 3 enabled with one LIB.
inline std::unique_ptr<Plant> fourLoopsPlant()
{
    std::unique_ptr<Plant> plant = samplePlant(true, QStringLiteral("Four Loops"));
    if (!plant)
        return nullptr;
    Plant &p = *plant;
    CPUDevice &cpu = *p.cpuSystem.cpu(0);
    cpu.setDescription(QStringLiteral("Panel One"));

    ZDLoop adv(1, 1, false, ZD_LOOP_ADV);
    typePoint(adv, ZD_FAMILY_SENSOR, 5, detectorType(ZD_PROTOCOL_ADV, 20), [](ZDGenericPoint &d) {
        d.description = QStringLiteral("Adv Smoke");
        d.tracking = true;
        d.alarmLevel = 3;
        d.sensLow = 1;
        d.sensNormal = 2;
        d.sensHigh = 4;
        d.zone = 12;
        d.setCBE(QStringLiteral("OR(Z1)"));
    });
    typePoint(adv, ZD_FAMILY_SENSOR, 6, detectorType(ZD_PROTOCOL_ADV, 51, 3));
    typePoint(adv, ZD_FAMILY_MODULE, 2, moduleType(ZD_PROTOCOL_ADV, 201, kCon, 2), [](ZDGenericPoint &m) {
        m.channels[0].description = QStringLiteral("Bell East");
        m.channels[1].description = QStringLiteral("Bell West");
        m.channels[1].zone = 4;
    });
    typePoint(adv, ZD_FAMILY_MODULE, 9, moduleType(ZD_PROTOCOL_ADV, 128, kMon), [](ZDGenericPoint &m) {
        m.description = QStringLiteral("Aspirator");
        m.fastInput1 = 5;
        m.fastInput2 = 6;
        m.fastInputLogic = true;
    });
    typePoint(adv, ZD_FAMILY_MODULE, 10, moduleType(ZD_PROTOCOL_ADV, 128, kMon), [](ZDGenericPoint &m) {
        m.description = QStringLiteral("Single Link");
        m.fastInput1 = 5;
    });
    cpu.setLoop(adv);

    ZDLoop zefa(1, 2, true, ZD_LOOP_ZEFA);
    typePoint(zefa, ZD_FAMILY_SENSOR, 1, detectorType(ZD_PROTOCOL_ZEFA, 0x4003), [](ZDGenericPoint &d) {
        d.description = QStringLiteral("Zefa Smoke");
    });
    typePoint(zefa, ZD_FAMILY_MODULE, 20, moduleType(ZD_PROTOCOL_ZEFA, 0x400F, kMon, 4), [](ZDGenericPoint &m) {
        m.channels[0].description = QStringLiteral("Door A");
        m.channels[3].description = QStringLiteral("Door D");
    });
    cpu.setLoop(zefa);

    ZDLoop apollo(1, 3, false, ZD_LOOP_APOLLO);
    typePoint(apollo, ZD_FAMILY_SENSOR, 4, detectorType(ZD_PROTOCOL_APOLLO, 0xB400), [](ZDGenericPoint &d) {
        d.description = QStringLiteral("Apollo Smoke");
    });
    typePoint(apollo, ZD_FAMILY_SENSOR, 8, detectorType(ZD_PROTOCOL_APOLLO, 0xB700, 4));
    typePoint(apollo, ZD_FAMILY_MODULE, 30, moduleType(ZD_PROTOCOL_APOLLO, 0xC600, kCon, 2), [](ZDGenericPoint &m) {
        m.channels[0].description = QStringLiteral("Apollo Bell");
    });
    cpu.setLoop(apollo);

    ZDLoop adv2(1, 4, true, ZD_LOOP_ADV);
    cpu.setLoop(adv2);

    p.cpuSystem.cpu(1)->setDescription(QStringLiteral("Disabled Panel"));
    p.cpuSystem.cpu(1)->viewers().insert(1, unit(QStringLiteral("Hidden Viewer")));
    CPUDevice &third = *p.cpuSystem.cpu(2);
    third.setEnabled(true);
    third.setDescription(QStringLiteral("Panel Three"));
    third.viewers().insert(3, unit(QStringLiteral("Third Viewer")));
    return plant;
}

// Networked, 64 enabled CPUs (the first cpuCount) with 4 LIBs each; every loop ADVANCED with a
// detector and a module at every address. The image keeps one LIB of each CPU unless `boardCode`
// (>= 0) gives each CPU a board of four LIBs first, as the CPU page does (its question answered
// by the prompt installed).
inline std::unique_ptr<Plant> largestPlant(int cpuCount = 64, int boardCode = -1)
{
    std::unique_ptr<Plant> plant = samplePlant(true, QStringLiteral("Largest Plant"));
    if (!plant)
        return nullptr;
    Plant &p = *plant;
    const PointType detector = detectorType(ZD_PROTOCOL_ADV, 20);
    const PointType module = moduleType(ZD_PROTOCOL_ADV, 128, kCon);
    const int perLib = ZDLib::loopsPerBoard();
    for (int c = 1; c <= qMin(cpuCount, p.cpuSystem.count()); ++c) {
        CPUDevice &cpu = *p.cpuSystem.cpu(c - 1);
        cpu.setEnabled(true);
        cpu.setDescription(QStringLiteral("CPU %1").arg(c));
        if (boardCode >= 0) {
            p.setCPUType(c - 1, boardCode);
            p.setCPULibCount(c - 1, CPUDevice::kMaxLibs);
        }
        for (int l = 1; l <= CPUDevice::kMaxLibs * perLib; ++l) {
            ZDLoop loop(c, l, false, ZD_LOOP_ADV);
            for (const auto &s : loop.sensors()) {
                ZDGenericPoint d = *s;
                d.setPointType(detector);
                d.zone = 1 + (d.address % 2000);
                loop.setPoint(d);
            }
            for (const auto &m : loop.modules()) {
                ZDGenericPoint o = *m;
                o.setPointType(module);
                loop.setPoint(o);
            }
            cpu.setLoop(loop);
        }
    }
    return plant;
}

} // namespace testutil
