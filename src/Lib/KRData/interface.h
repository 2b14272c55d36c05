// Base of every versioned record object of the configuration image.
#pragma once

#include <cstdint>

#include "DataBlock/DataBlock.h"

class KRConf;
class KRConfBlock;

namespace KRData {

constexpr uint16_t VERSION_2600 = 0x2600;
constexpr uint16_t VERSION_2601 = 0x2601;
constexpr uint16_t VERSION_2602 = 0x2602;

class IFace : public DataBlock::IFace
{
public:
    IFace(KRConfBlock *block, uint32_t length, uint16_t version);

    KRConf *conf() const { return m_conf; }
    KRConfBlock *conf_block() const { return m_confBlock; }

    // The owning block's DataBlock::get_data; LIB_ERR_GENERAL without a block.
    int get_data(void *dst, uint32_t length, uint32_t offset);
    // Reports a change of the image to the block, when this object is the block's current one.
    // Kinds 1 and 2 also mark the block dirty, so its CRC is recomputed at the next unlock.
    void notify(uint32_t kind, uint32_t offset, uint32_t length);

protected:
    void move_to(DataBlock *block) override;
    // Stops the program when a record's length is not its layout's; what names the layout.
    static void check_length(uint32_t length, uint32_t expected, const char *what);

private:
    KRConf *m_conf;
    KRConfBlock *m_confBlock;
};

} // namespace KRData

namespace KRData_curr {
constexpr uint16_t VERSION = KRData::VERSION_2602;
}
