/*
 * Links a record object to its configuration block: reads go through the block, and image changes
 * are reported back to it. Both cached pointers are replaced together when the object moves.
 */
#include "interface.h"

#include "KRConfBlock.h"
#include "OS/debuglog.h"
#include "OS/os.h"
#include "OS/result.h"

namespace KRData {

IFace::IFace(KRConfBlock *block, uint32_t length, uint16_t version)
    : DataBlock::IFace(block, length, version),
      m_conf(block ? block->conf() : nullptr), m_confBlock(block)
{
}

int IFace::get_data(void *dst, uint32_t length, uint32_t offset)
{
    if (!m_confBlock) {
        os_DbgPrint(__FILE__, __func__, __LINE__, "block not found\n");
        return LIB_ERR_GENERAL;
    }
    return m_confBlock->get_data(dst, length, offset);
}

void IFace::move_to(DataBlock *block)
{
    DataBlock::IFace::move_to(block);
    // The cast gives null for a null block or another block type; get_data then fails and notify
    // does nothing.
    m_confBlock = dynamic_cast<KRConfBlock *>(block);
    m_conf = m_confBlock ? m_confBlock->conf() : nullptr;
}

void IFace::notify(uint32_t kind, uint32_t offset, uint32_t length)
{
    // An object the block no longer uses as its current one must not report changes.
    if (!m_confBlock || m_confBlock->iface() != this)
        return;
    m_confBlock->on_change(ChangeEvent{kind, m_confBlock->dataType(), offset, length});
    if (kind == CHANGE_INSTALLED || kind == CHANGE_WRITTEN)
        m_confBlock->mark_dirty();
}

void IFace::check_length(uint32_t length, uint32_t expected, const char *what)
{
    if (length != expected)
        os_FatalF("%s: length %u != %u\n", what, unsigned(length), unsigned(expected));
}

} // namespace KRData
