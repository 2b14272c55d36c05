// Fixtures shared by the tests of the configuration image.
#pragma once

#include <QByteArray>

#include <vector>

#include "KRData/KRConf.h"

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
