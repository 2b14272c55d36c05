/*
 * Guards a block's byte image with a read/write lock and reports changes to derived classes
 * through two virtual hooks. Edits mark the block dirty, and unlock turns that mark into one CRC
 * pass however many edits came before. Change events go out after the lock is released, while a
 * CRC is reported with the lock still held. The load functions parse a file header and pass the
 * rest of the file to load_file, which takes no lock itself, so exclusive access is up to the
 * caller.
 */
#include "DataBlock.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "OS/debuglog.h"
#include "OS/result.h"
#include "OS/utils.h"

#define DB_LOG(...) os_DbgPrint(__FILE__, __func__, __LINE__, __VA_ARGS__)

// A zero-length object has a null image, so code that touches the bytes tests the length first.
// Otherwise the trailing () zero-fills the new array.
DataBlock::IFace::IFace(DataBlock *block, uint32_t length, uint16_t version)
    : m_length(length), m_version(version),
      m_image(length ? new uint8_t[length]() : nullptr), m_block(block)
{
}

DataBlock::IFace::~IFace() = default;

int DataBlock::IFace::copy_from(const IFace &other)
{
    // The shorter of the two lengths bounds the copy; a longer destination keeps its own bytes
    // past that point.
    const uint32_t n = std::min(m_length, other.m_length);
    if (n)
        std::memcpy(m_image.get(), other.m_image.get(), n);
    return -1;
}

int DataBlock::IFace::set_default()
{
    if (m_length)
        std::memset(m_image.get(), 0, m_length);
    return 0;
}

DataBlock::DataBlock(uint8_t dataType) : m_dataType(dataType)
{
    m_lock = os_RWLockCreate();
}

DataBlock::~DataBlock()
{
    os_RWLockFree(m_lock);
}

DataBlock::IFace *DataBlock::create_iface(uint32_t length, uint16_t version)
{
    return new IFace(this, length, version);
}

void DataBlock::on_change(const ChangeEvent &) {}

void DataBlock::on_crc_change(uint16_t) {}

int DataBlock::rd_lock(int32_t timeoutMs)
{
    return os_RWLockRead(m_lock, timeoutMs) == 0 ? 0 : 1;
}

int DataBlock::wr_lock(int32_t timeoutMs)
{
    return os_RWLockWrite(m_lock, timeoutMs) == 0 ? 0 : 1;
}

void DataBlock::unlock()
{
    // Runs for readers too, so a read lock followed by unlock is enough to settle a waiting CRC.
    // The mark is cleared before the hook is called, and the CRC is taken while the lock still
    // keeps writers out.
    if (m_dirty && !crc_deferred()) {
        m_dirty = false;
        if (m_iface)
            on_crc_change(crc16(m_iface->image(), m_iface->length()));
    }
    os_RWLockUnlock(m_lock);
}

uint16_t DataBlock::get_version()
{
    uint16_t v = 0;
    const bool locked = rd_lock() == 0;
    if (m_iface)
        v = m_iface->version();
    if (locked)
        unlock();
    return v;
}

uint32_t DataBlock::get_length() const
{
    return m_iface ? m_iface->length() : 0;
}

uint8_t *DataBlock::data()
{
    return m_iface ? m_iface->image() : nullptr;
}

int DataBlock::check_range(uint32_t offset, uint32_t length) const
{
    // 64-bit sum: offset + length must not wrap.
    return uint64_t(offset) + length > get_length() ? LIB_ERR_RANGE : LIB_OK;
}

int DataBlock::get_data(void *dst, uint32_t length, uint32_t offset, uint32_t *lengthOut)
{
    const bool locked = rd_lock() == 0;
    int rc = LIB_OK;
    uint32_t copied = 0;
    if (!m_iface) {
        DB_LOG("dataType:%d - Dati non validi all'indice 0\n", m_dataType);
        // Length 0 means "to the end" and may start exactly at the end, giving 0 bytes with
        // LIB_OK; an explicit length must start inside the image. With a 10-byte image, offset 10
        // passes for length 0 and fails for length 1.
        rc = LIB_ERR_NOT_FOUND;
    } else if (length == 0 ? offset > m_iface->length() : offset >= m_iface->length()) {
        DB_LOG("dataType:%d - sforamento su dati richiesti a indice 0 (%d >= %d)\n", m_dataType, int(offset),
               int(m_iface->length()));
        rc = LIB_ERR_RANGE;
    } else {
        const uint32_t avail = m_iface->length() - offset;
        // A request reaching past the end is shortened, not refused: 5 bytes asked at offset 8 of
        // a 10-byte image copy 2. The count is reported even when dst is null.
        copied = length == 0 ? avail : std::min(length, avail);
        if (copied && dst)
            std::memcpy(dst, m_iface->image() + offset, copied);
    }
    if (rc == LIB_OK && lengthOut)
        *lengthOut = copied;
    if (locked)
        unlock();
    return rc;
}

int DataBlock::set_data(const void *src, uint32_t length, uint32_t offset)
{
    const bool locked = wr_lock() == 0;
    if (!m_iface) {
        DB_LOG("dataType:%d - Dati non validi all'indice 0\n", m_dataType);
        if (locked)
            unlock();
        return LIB_ERR_NOT_FOUND;
    }
    // Only both zeros stand for the whole image, and src must then hold that many bytes. Length 0
    // at another offset writes nothing, yet still marks the block dirty and raises the event.
    if (length == 0 && offset == 0)
        length = m_iface->length();
    if (uint64_t(offset) + length > m_iface->length()) {
        DB_LOG("dataType:%d - sforamento su dati richiesti a indice 0 (%d + %d > %d)\n", m_dataType, int(offset),
               int(length), int(m_iface->length()));
        if (locked)
            unlock();
        return LIB_ERR_RANGE;
    }
    if (length)
        std::memcpy(m_iface->image() + offset, src, length);
    m_dirty = true;
    if (locked)
        unlock();
    // Sent after the unlock, so a handler can lock this block again.
    on_change(ChangeEvent{CHANGE_WRITTEN, m_dataType, offset, length});
    return LIB_OK;
}

int DataBlock::set_iface(IFace *obj)
{
    return install(obj, nullptr);
}

int DataBlock::set_iface(IFace *obj, uint16_t crc)
{
    return install(obj, &crc);
}

// On LIB_OK the block owns obj and the previous object is destroyed, so pointers got earlier from
// data() or iface() no longer hold. With any other result the block has taken nothing new.
int DataBlock::install(IFace *obj, const uint16_t *crc)
{
    if (!obj)
        return LIB_ERR_INVALID;
    const bool locked = wr_lock() == 0;
    if (obj == m_iface.get()) {
        if (locked)
            unlock();
        return LIB_NOCHANGE;
    }
    m_iface.reset(obj);
    // The whole image is new: a known CRC stands for it, earlier edits included.
    m_dirty = crc == nullptr;
    // With m_dirty false, the unlock below does not compute the CRC a second time.
    if (crc)
        on_crc_change(*crc);
    if (locked)
        unlock();
    on_change(ChangeEvent{CHANGE_INSTALLED, m_dataType, 0, obj->length()});
    return LIB_OK;
}

void DataBlock::swap_iface(DataBlock &other)
{
    std::swap(m_iface, other.m_iface);
    std::swap(m_dirty, other.m_dirty);
    // Each object keeps a pointer to its block, which has to follow the swap. Locks, data types
    // and file names stay where they are.
    if (m_iface)
        m_iface->move_to(this);
    if (other.m_iface)
        other.m_iface->move_to(&other);
}

void DataBlock::set_file_name(const char *name)
{
    m_fileName = name ? name : "";
}

// Expects the file to be positioned just after its header: everything from there to the end is the
// image. The new object replaces the old one only after its bytes are read and their CRC matches,
// so a failure leaves the current image in place.
int DataBlock::load_file(FILE *file, uint16_t version, uint16_t crc)
{
    if (m_fileName.empty()) {
        DB_LOG("dataType:%d non e' salvato su file\n", m_dataType);
        return LIB_ERR_NOT_FOUND;
    }
    const long pos = std::ftell(file);
    const long size = long(os_FileSize(file));
    const uint32_t left = pos >= 0 && size > pos ? uint32_t(size - pos) : 0;
    std::unique_ptr<IFace> obj(create_iface(left, version));
    if (!obj) {
        DB_LOG("Fallita creazione iface %d\n", m_dataType);
        return LIB_ERR_NO_OBJECT;
    }
    // The length is read back from the object because create_iface is virtual and need not use the
    // length passed in.
    if (obj->length() && std::fread(obj->image(), 1, obj->length(), file) != obj->length()) {
        DB_LOG("Errore lettura %s\n", m_fileName.c_str());
        return LIB_ERR_READ;
    }
    if (crc16(obj->image(), obj->length()) != crc) {
        DB_LOG("Crc fallito: %s\n", m_fileName.c_str());
        return LIB_ERR_CRC;
    }
    m_iface = std::move(obj);
    on_crc_change(crc);
    return LIB_OK;
}

namespace {
bool read_exact(FILE *file, uint8_t *buf, size_t n)
{
    return std::fread(buf, 1, n, file) == n;
}
} // namespace

int DataBlock::load_v1_nolock(FILE *file)
{
    uint8_t hdr[7];
    if (std::fseek(file, 0, SEEK_SET) != 0 || !read_exact(file, hdr, sizeof hdr))
        return LIB_ERR_READ;
    // Header layout: byte 0 is not used here, bytes 1 to 4 hold the image length and bytes 5 and 6
    // its CRC, both little-endian. The length must equal the file size less these 7 bytes: 100 for
    // a file of 107.
    const uint32_t len = get_u32_le(hdr + 1);
    const long size = long(os_FileSize(file));
    if (size < 7 || uint32_t(size - 7) != len) {
        DB_LOG("check header %s: len=%d, fileSize=%d\n", m_fileName.c_str(), int(len), int(size));
        return LIB_ERR_BAD_VALUE;
    }
    return load_file(file, 0, get_u16_le(hdr + 5));
}

// Same header as load_v1_nolock, but the stored length is not compared with the file size; the CRC
// still decides.
int DataBlock::load_v1_nocheck(FILE *file)
{
    uint8_t hdr[7];
    if (std::fseek(file, 0, SEEK_SET) != 0 || !read_exact(file, hdr, sizeof hdr))
        return LIB_ERR_READ;
    return load_file(file, 0, get_u16_le(hdr + 5));
}

int DataBlock::load_versioned(FILE *file)
{
    // Here the version is in bytes 4 and 5 and the CRC in bytes 6 and 7; the first four bytes are
    // not used.
    uint8_t hdr[8];
    if (std::fseek(file, 0, SEEK_SET) != 0 || !read_exact(file, hdr, sizeof hdr))
        return LIB_ERR_READ;
    return load_file(file, get_u16_le(hdr + 4), get_u16_le(hdr + 6));
}
