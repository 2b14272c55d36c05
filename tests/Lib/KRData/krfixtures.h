// Fixtures shared by the tests of the configuration image.
#pragma once

#include <QByteArray>
#include <QtTest>

#include <vector>

#include "KRData/KRConf.h"
#include "testutil.h"

// A configuration block that records its change events.
class RecordingBlock : public KRConfBlock
{
public:
    using KRConfBlock::KRConfBlock;
    void on_change(const ChangeEvent &e) override
    {
        events.push_back(e);
        KRConfBlock::on_change(e);
    }
    std::vector<ChangeEvent> events;
};

// The bytes of one block of an image.
inline QByteArray blockBytes(KRConf &conf, uint32_t type)
{
    KRConfBlock *b = conf.conf()[type];
    return QByteArray(reinterpret_cast<const char *>(b->data()), int(b->get_length()));
}

// Installs the defaults of a block at the current version and compares its bytes, their CRC and
// the CRC the image lists for it.
inline void compareDefaults(KRConf &conf, int dataType, const QByteArray &expected, uint crc)
{
    QCOMPARE(conf.set_default(uint32_t(dataType), 0x2602), 0);
    QCOMPARE(blockBytes(conf, uint32_t(dataType)), expected);
    QCOMPARE(uint(testutil::crc16Modbus(expected)), crc);
    QCOMPARE(uint(conf.conf().crcList[dataType - 2]), crc);
}
