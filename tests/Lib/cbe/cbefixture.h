// Configuration images for the CBE runtime tests, built into the program's image
// (KRConf::instance(), which the runtime reads): model 0, device records written byte by byte,
// formulas either compiled by the CBE compiler or written nibble by nibble.
#pragma once

#include <QByteArray>
#include <QtTest>

#include <vector>

#include "KRData/KRConf.h"
#include "KRData/deviceprog.h"
#include "KRData/krxprog.h"
#include "cbe/cbeexpr.h"

namespace cbefix {

constexpr uint8_t DET = 0x00, MOD = 0x80, SIDE1 = 0x40;
// Point types: ION and PHOT smoke, THER heat, MON input module, APND output module.
constexpr uint8_t ION = 1, PHOT = 2, THER = 3, APND = 13, MON = 42;

struct Device {
    uint8_t address;   // from 0
    uint8_t flags;     // DET or MOD, SIDE1
    uint8_t type;
    uint16_t zone;
};

inline QByteArray record(const Device &d)
{
    QByteArray r(43, '\0');
    r[0] = char(d.address);
    r[1] = char(d.flags);
    r[4] = char(d.type);
    r[5] = char(d.zone & 0xFF);
    r[6] = char(d.zone >> 8);
    r[11] = char(0xF0);
    return r;
}

// Model 0 with `direct` direct groups; every group record empty with double consent.
inline bool useImage(uint16_t direct)
{
    KRConf *conf = KRConf::instance();
    if (conf->init_model(0) != 0)
        return false;
    const uint8_t bytes[2] = {uint8_t(direct & 0xFF), uint8_t(direct >> 8)};
    return conf->set_data(2, bytes, 2, KRData::krx::OFF_DIRECT_GROUPS) <= 0;
}

// The device records of board block `block` (dataType 70 + block), assigned to a CPU and LIB.
inline void putBoard(uint32_t block, uint8_t cpu, uint8_t ll, const std::vector<Device> &devices)
{
    QByteArray b;
    b += char(cpu);
    b += char(ll);
    for (const Device &d : devices)
        b += record(d);
    QVERIFY(KRConf::instance()->set_data(70 + block, b.constData(), uint32_t(b.size()), 0) <= 0);
}

// A record written nibble by nibble: hex digits, blanks ignored, zero nibbles up to 32 bytes.
inline QByteArray nibbles(const char *text)
{
    QByteArray hex = QByteArray(text).replace(' ', "");
    if (hex.size() % 2)
        hex += '0';
    QByteArray r = QByteArray::fromHex(hex);
    r.append(QByteArray(32 - r.size(), '\0'));
    return r;
}

// A text compiled as the tool compiles it; empty (and a failure) when the compiler refuses it.
inline QByteArray compile(const char *text, uint8_t ownerKind, const KRData::PointRef &owner, bool direct)
{
    QByteArray buffer(256, '\0');
    qstrcpy(buffer.data(), text);
    CBEExpr e;
    e.text = buffer.data();
    e.textSize = size_t(buffer.size());
    e.ownerKind = ownerKind;
    std::memcpy(e.owner, owner.b, 3);
    e.direct = direct ? 1 : 0;
    const int16_t n = CBEExpr_Parse(&e);
    if (n < 1) {
        qWarning("not compiled: %s (error %d at %d)", text, e.errorCode, e.errorPos);
        return QByteArray();
    }
    QByteArray stored = buffer.left(32);
    return stored;
}

inline KRData::PointRef groupOwner(int number)
{
    KRData::PointRef r;
    r.b[0] = uint8_t((number - 1) & 0xFF);
    r.b[1] = uint8_t((number - 1) >> 8);
    r.b[2] = 0;
    return r;
}

inline QByteArray compileGroup(const char *text, int number, bool direct)
{
    return compile(text, CBE_OWNER_GROUP, groupOwner(number), direct);
}

// The formula bytes of device record `index` of a board block.
inline void setDeviceFormula(uint32_t block, uint32_t index, const QByteArray &stored)
{
    QVERIFY(stored.size() == 32);
    QVERIFY(KRConf::instance()->set_data(70 + block, stored.constData(), 32,
                                         KRData::DeviceProgImage::record_offset(index) + 11) <= 0);
}

inline void setDeviceOption(uint32_t block, uint32_t index, uint8_t option)
{
    QVERIFY(KRConf::instance()->set_data(70 + block, &option, 1, KRData::DeviceProgImage::record_offset(index) + 7) <=
            0);
}

// Group `number` (from 1): its 32 formula bytes and its double-consent flag.
inline void setGroup(int number, const QByteArray &stored, bool doubleConsent = true)
{
    QVERIFY(stored.size() == 32);
    QByteArray r = stored;
    r += char(doubleConsent ? 1 : 0);
    QVERIFY(KRConf::instance()->set_data(5, r.constData(), 33, uint32_t(number - 1) * 33) <= 0);
}

inline void setExcluded(uint32_t block, uint32_t index, bool on)
{
    KRConf *conf = KRConf::instance();
    uint8_t byte = 0;
    const uint32_t offset = 90 * block + 2 + index / 8;
    conf->get_data(198, &byte, 1, offset);
    byte = on ? uint8_t(byte | (1u << (index % 8))) : uint8_t(byte & ~(1u << (index % 8)));
    QVERIFY(conf->set_data(198, &byte, 1, offset) <= 0);
}

inline KRData::PointRef detector(int cpu, int line, int address)
{
    return KRData::PointRef::make(uint8_t(cpu - 1), uint8_t(line - 1), 0, 0, uint8_t(address - 1));
}

inline KRData::PointRef module(int cpu, int line, int address, int sub = 0)
{
    return KRData::PointRef::make(uint8_t(cpu - 1), uint8_t(line - 1), 1, uint8_t(sub), uint8_t(address - 1));
}

} // namespace cbefix
