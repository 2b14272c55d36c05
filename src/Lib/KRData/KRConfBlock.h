// The block kind of the configuration image.
#pragma once

#include "DataBlock/DataBlock.h"
#include "KRData/interface.h"

class KRConf;
struct Conf;

namespace KRData {
// How a block is held: shared for reading, alone for writing.
enum class Access { Read, Write };
} // namespace KRData

class KRConfBlock : public DataBlock
{
public:
    // Creates its data object at the current record version at once.
    KRConfBlock(KRConf *conf, Conf *table, uint8_t dataType);

    KRConf *conf() const { return m_conf; }
    Conf *table() const { return m_table; }

    // The factory new_iface for this block's dataType.
    IFace *create_iface(uint32_t length, uint16_t version) override;
    void on_change(const ChangeEvent &event) override;
    void on_crc_change(uint16_t crc) override;

    // Brings the block to `target` through the version chain: 0, or LIB_ERR_INVALID.
    int update(uint16_t target);

    KRData::IFace *kr_iface() { return static_cast<KRData::IFace *>(iface()); }

protected:
    // While the image defers CRCs (hooks suspended too): it computes them once at the end.
    bool crc_deferred() const override;

private:
    KRConf *m_conf;
    Conf *m_table;
};

// A new data object for the block's dataType at `version` (0 counts as 0x2600), owned by the caller;
// null for an unknown version or dataType, or when `expectedLength` is not 0 and differs.
KRData::IFace *new_iface(KRConfBlock *block, uint32_t expectedLength, uint16_t version);

// The image length of a dataType at a version; 0 when there is none.
uint32_t record_length(uint8_t dataType, uint16_t version);

// The version chain 0x2600, 0x2601, 0x2602 ended by 0xFFFF.
const uint16_t *version_chain();
