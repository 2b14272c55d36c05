#include "KRConfIO.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "KRData/KRConf.h"
#include "KRData/blockaccess.h"
#include "KRData/deviceprog.h"
#include "KRData/krxprog.h"
#include "OS/debuglog.h"
#include "OS/result.h"
#include "OS/utils.h"

#define IO_LOG(...) os_DbgPrint(__FILE__, __func__, __LINE__, __VA_ARGS__)
// Logs the failure and yields its result code.
#define IO_FAIL(rc, ...) (IO_LOG(__VA_ARGS__), (rc))

using namespace KRData;

namespace {

constexpr uint32_t FIRST_TYPE = KIND_KRX;
constexpr uint32_t LAST_TYPE = KIND_DEVICE_STATUS;
constexpr uint32_t LAST_V1_TYPE = KIND_DEVICE_AUX;

struct FileCloser {
    void operator()(FILE *f) const
    {
        if (f)
            std::fclose(f);
    }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

bool read_exact(FILE *file, void *dst, size_t n)
{
    return n == 0 || std::fread(dst, 1, n, file) == n;
}

// The bytes of a file being read, front to back.
class ByteSource
{
public:
    ByteSource(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    // Copies the next n bytes: false, and nothing consumed, when fewer are left.
    bool read(void *dst, size_t n)
    {
        if (n > m_size - m_pos)
            return false;
        if (n)
            std::memcpy(dst, m_data + m_pos, n);
        m_pos += n;
        return true;
    }
    bool seek(size_t pos)
    {
        if (pos > m_size)
            return false;
        m_pos = pos;
        return true;
    }
    size_t remaining() const { return m_size - m_pos; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// More than any reader consumes: a v3 header and 255 records of the longest image (the device
// index). A file is read up to this length; a longer v2 or v3 file has bytes after its records,
// which refuse it, and a v1 reader stops after block 198.
constexpr size_t CFG_MAX_READ = CFG_V3_HEADER_SIZE + 255 * (CFG_RECORD_HEADER_SIZE + IF_DeviceStatusProg::LENGTH);

// Reads a file from its position to its end, or to CFG_MAX_READ bytes: 0, or 1015 read error.
int read_rest(FILE *file, std::vector<uint8_t> &bytes)
{
    bytes.clear();
    const long pos = std::ftell(file);
    long end = -1;
    if (pos >= 0 && std::fseek(file, 0, SEEK_END) == 0) {
        end = std::ftell(file);
        std::fseek(file, pos, SEEK_SET);
    }
    if (end > pos)
        bytes.reserve(std::min(size_t(end - pos), CFG_MAX_READ));
    uint8_t chunk[1 << 16];
    while (bytes.size() < CFG_MAX_READ) {
        const size_t n = std::fread(chunk, 1, std::min(sizeof chunk, CFG_MAX_READ - bytes.size()), file);
        bytes.insert(bytes.end(), chunk, chunk + n);
        if (n == 0)
            break;
    }
    return std::ferror(file) ? LIB_ERR_READ : LIB_OK;
}

// Carries the caller's import progress into KRConf::post_load.
struct ProcessForward {
    CfgImportProgressFn fn;
    void *context;

    static void call(void *self, uint8_t value)
    {
        auto *p = static_cast<ProcessForward *>(self);
        p->fn(p->context, "Process", value);
    }
};

// Which kinds of block an import replaced.
struct Installed {
    bool devices = false; // device blocks
    bool aux = false;     // board assignment

    // Installs `obj`, whose image was checked against `crc`, as the content of its block; the block
    // takes ownership and keeps that CRC.
    void install(KRConfBlock *block, std::unique_ptr<KRData::IFace> obj, uint16_t crc)
    {
        const uint8_t type = block->dataType();
        os_DbgMask(1, "L_ImportCfg dataType=%d crc=%04X size=%d\n", int(type), unsigned(crc), int(obj->length()));
        block->set_iface(obj.release(), crc);
        devices |= record_kind(type) == KIND_DEVICE;
        aux |= record_kind(type) == KIND_DEVICE_AUX;
    }
};

// The write locks of blocks 2-199 for the whole of an import, released in order.
class ImageHeld
{
public:
    explicit ImageHeld(KRConf *conf)
    {
        for (uint32_t t = FIRST_TYPE; t <= LAST_TYPE; ++t)
            m_holds[t - FIRST_TYPE].emplace(conf->conf()[t], Access::Write);
    }
    ~ImageHeld()
    {
        for (auto &h : m_holds)
            h->release();
    }
    ImageHeld(const ImageHeld &) = delete;
    ImageHeld &operator=(const ImageHeld &) = delete;

private:
    std::optional<BlockHold> m_holds[LAST_TYPE - FIRST_TYPE + 1];
};

// Where a writer puts the bytes of a configuration file: collected in memory, so that a file takes
// them in one write.
class CfgOut
{
public:
    explicit CfgOut(std::vector<uint8_t> &bytes) : m_bytes(bytes) { m_bytes.clear(); }
    virtual ~CfgOut() = default;
    CfgOut(const CfgOut &) = delete;
    CfgOut &operator=(const CfgOut &) = delete;

    // Room for n more bytes, so that the file is copied once.
    void reserve(size_t n) { m_bytes.reserve(m_bytes.size() + n); }
    void write(const void *src, size_t n)
    {
        const auto *p = static_cast<const uint8_t *>(src);
        m_bytes.insert(m_bytes.end(), p, p + n);
    }
    // True when every byte written reached its place.
    virtual bool close() { return true; }

protected:
    std::vector<uint8_t> &m_bytes;
};

// A file opened for writing, which takes the bytes collected in `buffer` in one write at close();
// removed again unless close() succeeds.
class OutFile : public CfgOut
{
public:
    OutFile(const char *path, std::vector<uint8_t> &buffer) : CfgOut(buffer), m_path(path ? path : "")
    {
        if (!m_path.empty())
            m_file = std::fopen(m_path.c_str(), "wb");
        if (m_file) {
            std::error_code ec;
            // A failed write removes what it left behind, but only a plain file.
            m_regular = std::filesystem::is_regular_file(std::filesystem::u8path(m_path), ec);
            // One write of the whole file: no buffer of the stream's own.
            std::setvbuf(m_file, nullptr, _IONBF, 0);
        }
    }
    ~OutFile() override
    {
        if (m_file) {
            std::fclose(m_file);
            m_file = nullptr;
            discard();
        }
    }

    bool is_open() const { return m_file != nullptr; }
    bool close() override
    {
        bool ok = m_bytes.empty() || std::fwrite(m_bytes.data(), 1, m_bytes.size(), m_file) == m_bytes.size();
        if (!ok)
            IO_LOG("write failed!\n");
        ok = std::fclose(m_file) == 0 && ok;
        m_file = nullptr;
        if (!ok)
            discard();
        return ok;
    }

private:
    void discard()
    {
        if (m_regular)
            std::remove(m_path.c_str());
    }

    std::string m_path;
    FILE *m_file = nullptr;
    bool m_regular = false;
};

// The two file layouts: v2/v3 records (a header before each image) and v1 (a CRC after each image).
enum class Layout { Records, V1 };

// Writes one block in `layout` from its image under its read lock.
void write_block(KRConfBlock *block, CfgOut &out, Layout layout)
{
    const ReadAccess<DataBlock::IFace> obj(block);
    const uint32_t type = block->dataType();
    const uint32_t length = obj ? obj->length() : 0;
    const uint8_t *image = obj ? obj->image() : nullptr;
    const uint16_t crc = crc16(image, length);
    os_DbgMask(1, "Write dataType = %d (%lu bytes)\n", int(type), static_cast<unsigned long>(length));
    uint8_t rec[CFG_RECORD_HEADER_SIZE];
    rec[0] = uint8_t(type);
    put_u32_le(rec + 1, length);
    put_u16_le(rec + 5, crc);
    if (layout == Layout::Records)
        out.write(rec, sizeof rec);
    for (uint32_t offset = 0; layout == Layout::V1 && offset < length; offset += CFG_CHUNK_SIZE)
        os_DbgMask(1, "L_ExportCfg dataType=%d offset=%d\n", int(type), int(offset));
    if (length)
        out.write(image, length);
    os_DbgMask(1, "L_ExportCfg dataType=%d crc=%04X\n", int(type), unsigned(crc));
    if (layout == Layout::V1)
        out.write(rec + 5, 2);
}

// Writes blocks 2-199 in `layout` and closes the file; 0 or 1000 (a write or the close failed).
int write_blocks(KRConf *conf, CfgOut &out, Layout layout, CfgExportProgressFn progress, void *context)
{
    size_t size = 0;
    for (uint32_t t = FIRST_TYPE; t <= LAST_TYPE; ++t)
        size += (layout == Layout::Records ? CFG_RECORD_HEADER_SIZE : 2) + conf->conf()[t]->get_length();
    out.reserve(size);
    for (uint32_t t = FIRST_TYPE; t <= LAST_TYPE; ++t) {
        if (progress)
            progress(context, t);
        write_block(conf->conf()[t], out, layout);
    }
    if (!out.close())
        return IO_FAIL(LIB_ERR_GENERAL, "close failed!\n");
    os_DbgMask(1, "Write cfg ok\n");
    return LIB_OK;
}

// Reads the blocks of a file into the image, one data object each, and updates them to the current
// version: `count` records at `version`, or for v1 blocks 2-198 at the version word of the first.
class BlockReader
{
public:
    BlockReader(KRConf *conf, ByteSource &in, CfgImportProgressFn progress, void *context, Installed &installed)
        : m_conf(conf), m_in(in), m_progress(progress), m_context(context), m_installed(installed)
    {
    }

    int read(Layout layout, uint16_t version, uint32_t count)
    {
        m_version = version;
        for (uint32_t n = 0; n < count; ++n) {
            const int rc = layout == Layout::V1 ? read_v1_block(uint8_t(FIRST_TYPE + n)) : read_record(n, count);
            if (rc != LIB_OK)
                return rc;
        }
        // A count or a dataType that was damaged would drop or overwrite blocks: bytes after the
        // records counted, or a block read twice, refuse the file. A v1 file may go on after
        // block 198 (its writer adds block 199).
        if (layout == Layout::Records && m_in.remaining() != 0)
            return IO_FAIL(LIB_ERR_BAD_VALUE, "%lu bytes after %u blocks\n", static_cast<unsigned long>(m_in.remaining()),
                           unsigned(count));
        return m_conf->update_all(KRData_curr::VERSION);
    }

private:
    // A v2/v3 record: dataType u8, image length u32, CRC u16, image.
    int read_record(uint32_t n, uint32_t count)
    {
        uint8_t rec[CFG_RECORD_HEADER_SIZE];
        if (!m_in.read(rec, sizeof rec))
            return IO_FAIL(LIB_ERR_BAD_VALUE, "too few blocks (%u < %u)\n", n, unsigned(count));
        const uint8_t type = rec[0];
        const uint32_t size = get_u32_le(rec + 1);
        const uint16_t crc = get_u16_le(rec + 5);
        os_DbgMask(1, "Read dataType=%d size=%d crc=%04X\n", int(type), int(size), unsigned(crc));
        if (m_progress)
            m_progress(m_context, "Read", type);
        if (type >= KRCONF_BLOCKS)
            return IO_FAIL(LIB_ERR_BAD_VALUE, "invalid datatype (%u)\n", unsigned(type));
        if (m_read[type])
            return IO_FAIL(LIB_ERR_BAD_VALUE, "dataType %u twice\n", unsigned(type));
        m_read[type] = true;
        std::unique_ptr<IFace> obj;
        int rc = new_object(type, obj);
        if (rc == LIB_OK && obj->length() != size)
            rc = IO_FAIL(LIB_ERR_GENERAL, "Size mismatch (%d != %d)\n", int(obj->length()), int(size));
        if (rc == LIB_OK)
            rc = read_image(*obj);
        return rc == LIB_OK ? install(type, std::move(obj), crc) : rc;
    }

    // A v1 block: image, CRC u16. The first block's version word fixes the version of all.
    int read_v1_block(uint8_t type)
    {
        if (m_progress)
            m_progress(m_context, "Read", type);
        std::unique_ptr<IFace> obj;
        int rc = new_object(type, obj);
        if (rc == LIB_OK)
            rc = read_image(*obj);
        if (rc == LIB_OK && type == FIRST_TYPE)
            rc = take_v1_version(type, obj);
        uint8_t crcBytes[2];
        if (rc == LIB_OK && !m_in.read(crcBytes, sizeof crcBytes))
            rc = IO_FAIL(LIB_ERR_READ, "Can't read\n");
        return rc == LIB_OK ? install(type, std::move(obj), get_u16_le(crcBytes)) : rc;
    }

    // LIB_ERR_INVALID for a record version without layouts (a file of a later program).
    int new_object(uint8_t type, std::unique_ptr<IFace> &obj)
    {
        obj.reset(new_iface(m_conf->conf()[type], 0, m_version));
        if (obj)
            return LIB_OK;
        return IO_FAIL(record_length(type, m_version) == 0 ? LIB_ERR_INVALID : LIB_ERR_GENERAL,
                       "KRData::new_iface FAIL\n");
    }

    int read_image(IFace &obj)
    {
        return m_in.read(obj.image(), obj.length()) ? LIB_OK : IO_FAIL(LIB_ERR_READ, "Can't read\n");
    }

    // The version word of a v1 panel-wide record: 0x2600, or 0x2601 (the object is remade at it).
    int take_v1_version(uint8_t type, std::unique_ptr<IFace> &obj)
    {
        const uint16_t word = get_u16_le(obj->image() + krx::OFF_VERSION);
        if (word != VERSION_2600 && word != VERSION_2601)
            return IO_FAIL(LIB_ERR_BAD_VALUE, "KRData VERSION 0x%.4X invalid for bin v1\n", unsigned(word));
        if (word == VERSION_2600) {
            os_DbgMask(1, "Check KRData_curr::VERSION OK\n");
            return LIB_OK;
        }
        os_DbgMask(1, "Check KRData_curr::VERSION already 0x2601\n");
        m_version = VERSION_2601;
        std::unique_ptr<IFace> moved;
        const int rc = new_object(type, moved);
        if (rc != LIB_OK)
            return rc;
        std::memcpy(moved->image(), obj->image(), obj->length());
        obj = std::move(moved);
        return LIB_OK;
    }

    int install(uint8_t type, std::unique_ptr<IFace> obj, uint16_t crc)
    {
        const uint16_t computed = crc16(obj->image(), obj->length());
        if (computed != crc)
            return IO_FAIL(LIB_ERR_CRC, "Crc err (%04X != %04X)\n", unsigned(computed), unsigned(crc));
        m_installed.install(m_conf->conf()[type], std::move(obj), crc);
        return LIB_OK;
    }

    KRConf *m_conf;
    ByteSource &m_in;
    CfgImportProgressFn m_progress;
    void *m_context;
    Installed &m_installed;
    uint16_t m_version = 0;
    bool m_read[KRCONF_BLOCKS] = {}; // the dataTypes of the records met so far
};

int read_records(KRConf *conf, ByteSource &in, const CfgHeader &header, CfgImportProgressFn progress, void *context,
                 Installed &installed)
{
    return BlockReader(conf, in, progress, context, installed).read(Layout::Records, header.version, header.count);
}

int read_v1(KRConf *conf, ByteSource &in, CfgImportProgressFn progress, void *context, Installed &installed)
{
    os_DbgMask(1, "Import Cfg\n");
    if (!in.seek(0))
        return IO_FAIL(LIB_ERR_READ, "Can't read\n");
    const int rc = BlockReader(conf, in, progress, context, installed)
                       .read(Layout::V1, VERSION_2600, LAST_V1_TYPE - FIRST_TYPE + 1);
    if (rc == LIB_OK)
        os_DbgMask(1, "Import Cfg ok\n");
    return rc;
}

// Reads the file after its 8 header bytes: v3, v2 or else v1.
int read_file(KRConf *conf, ByteSource &file, const uint8_t *head, CfgImportProgressFn progress, void *context,
              Installed &installed)
{
    CfgHeader header;
    header.magic = get_u32_le(head);
    header.version = get_u16_le(head + 4);
    header.count = head[6];
    if (header.magic == CFG_V3_MAGIC) {
        header.model = head[7];
        os_DbgMask(1, "Import v3 Cfg %04X\n", unsigned(header.version));
        return read_records(conf, file, header, progress, context, installed);
    }
    if (header.magic == CFG_V2_MAGIC) {
        os_DbgMask(1, "Import v2 Cfg %04X\n", unsigned(header.version));
        return file.seek(CFG_V2_HEADER_SIZE)
                   ? read_records(conf, file, header, progress, context, installed)
                   : LIB_ERR_READ;
    }
    return read_v1(conf, file, progress, context, installed);
}

// After a file was read: the model and valid bits, then post_load; after a failure, the index and
// zone status the held-back reactions would have derived from the blocks read.
int finish_import(KRConf *conf, int rc, const Installed &installed, CfgImportProgressFn progress, void *context)
{
    if (rc != LIB_OK) {
        if (installed.devices)
            conf->rebuild_device_status(false);
        if (installed.devices || installed.aux)
            conf->zones().zone_status_update();
        return rc;
    }
    {
        const ReadAccess<DataBlock::IFace> record(conf->krx_block());
        if (record && record->length() > krx::OFF_MODEL)
            conf->set_model(record->image()[krx::OFF_MODEL]);
    }
    conf->conf().set_valid_all_if_changed(true);
    ProcessForward forward{progress, context};
    return conf->post_load(progress ? &ProcessForward::call : nullptr, progress ? &forward : nullptr);
}

// Opens a file for reading: 0, or 1008 no file.
int open_in(const char *path, FilePtr &file)
{
    file.reset(path && *path ? std::fopen(path, "rb") : nullptr);
    return file ? LIB_OK : IO_FAIL(LIB_ERR_NOT_FOUND, "Import Cfg file <%s> non found\n", path ? path : "");
}

// Opens a file and reads its first 8 bytes: 0, 1008 no file, 1015 shorter.
int open_cfg(const char *path, FilePtr &file, uint8_t *head)
{
    if (open_in(path, file) != LIB_OK)
        return LIB_ERR_NOT_FOUND;
    if (!read_exact(file.get(), head, CFG_V3_HEADER_SIZE))
        return IO_FAIL(LIB_ERR_READ, "file <%s> errore lettura\n", path);
    return LIB_OK;
}

// The record version of the image for a v3 header; 1003 when a block is at another version or
// length.
int image_version(KRConf *conf, uint16_t *version)
{
    // The header carries the version of the data objects, which fixes the record lengths a reader
    // expects; every block has to be at that version.
    uint16_t word = 0;
    *version = 0;
    {
        const ReadAccess<DataBlock::IFace> record(conf->krx_block());
        if (record) {
            *version = record->version();
            if (record->length() >= 2)
                word = get_u16_le(record->image() + krx::OFF_VERSION);
        }
    }
    if (word != *version)
        os_DbgMask(1, "KRData version word 0x%04X, header 0x%04X\n", unsigned(word), unsigned(*version));
    for (uint32_t t = FIRST_TYPE; t <= LAST_TYPE; ++t) {
        const uint16_t v = conf->conf()[t]->get_version();
        if (v != *version || record_length(uint8_t(t), v) != conf->conf()[t]->get_length())
            return IO_FAIL(LIB_ERR_INVALID, "dataType=%d version 0x%04X, header 0x%04X\n", int(t), unsigned(v),
                           unsigned(*version));
    }
    return LIB_OK;
}

// The one import of a file's bytes, named `name` in the log.
int import_bytes(KRConf *conf, const uint8_t *data, size_t size, const char *name, CfgImportProgressFn progress,
                 void *context)
{
    uint8_t head[CFG_V3_HEADER_SIZE];
    ByteSource file(data, size);
    if (!file.read(head, sizeof head))
        return IO_FAIL(LIB_ERR_READ, "file <%s> errore lettura\n", name);
    int rc;
    {
        const ImageHeld locks(conf);
        Installed installed;
        {
            // Blocks are installed one by one and may pass through older versions: the change
            // reactions wait for post_load, which rebuilds everything they would derive.
            const HooksSuspended held(conf);
            rc = read_file(conf, file, head, progress, context, installed);
        }
        rc = finish_import(conf, rc, installed, progress, context);
    }
    os_DbgMask(1, "Import Config completed\n");
    return rc;
}

// The v3 header of an image at `version`, then its records.
int write_v3(KRConf *conf, uint16_t version, CfgOut &out, CfgExportProgressFn progress, void *context)
{
    uint8_t head[CFG_V3_HEADER_SIZE];
    put_u32_le(head, CFG_V3_MAGIC);
    put_u16_le(head + 4, version);
    head[6] = CFG_V3_RECORDS;
    head[7] = uint8_t(conf->model());
    out.write(head, sizeof head);
    return write_blocks(conf, out, Layout::Records, progress, context);
}

} // namespace

int import_bin_v3(KRConf *conf, FILE *file, const CfgHeader &header, CfgImportProgressFn progress, void *context)
{
    if (!conf || !file)
        return LIB_ERR_INVALID;
    std::vector<uint8_t> bytes;
    if (read_rest(file, bytes) != LIB_OK)
        return IO_FAIL(LIB_ERR_READ, "Can't read\n");
    ByteSource in(bytes.data(), bytes.size());
    Installed installed;
    return read_records(conf, in, header, progress, context, installed);
}

int import_bin_v1(KRConf *conf, FILE *file, CfgImportProgressFn progress, void *context)
{
    if (!conf || !file)
        return LIB_ERR_INVALID;
    std::vector<uint8_t> bytes;
    if (std::fseek(file, 0, SEEK_SET) != 0 || read_rest(file, bytes) != LIB_OK)
        return IO_FAIL(LIB_ERR_READ, "Can't read\n");
    ByteSource in(bytes.data(), bytes.size());
    Installed installed;
    return read_v1(conf, in, progress, context, installed);
}

int import_cfg(KRConf *conf, const char *path, CfgImportProgressFn progress, void *context)
{
    if (!conf)
        return LIB_ERR_INVALID;
    conf->conf().set_valid_all_if_changed(false);
    os_DbgMask(1, "Import Config %s started\n", path ? path : "");
    FilePtr file;
    if (open_in(path, file) != LIB_OK)
        return LIB_ERR_NOT_FOUND;
    std::vector<uint8_t> bytes;
    if (read_rest(file.get(), bytes) != LIB_OK)
        return IO_FAIL(LIB_ERR_READ, "file <%s> errore lettura\n", path);
    return import_bytes(conf, bytes.data(), bytes.size(), path, progress, context);
}

int import_cfg_data(KRConf *conf, const uint8_t *data, size_t size, CfgImportProgressFn progress, void *context)
{
    if (!conf || (!data && size))
        return LIB_ERR_INVALID;
    conf->conf().set_valid_all_if_changed(false);
    os_DbgMask(1, "Import Config (memory) started\n");
    return import_bytes(conf, data, size, "(memory)", progress, context);
}

int read_cfg_model(KRConf *, const char *path)
{
    FilePtr file;
    uint8_t head[CFG_V3_HEADER_SIZE];
    if (open_cfg(path, file, head) != LIB_OK)
        return KRCONF_MODEL_UNSET;
    return get_u32_le(head) == CFG_V3_MAGIC ? head[7] : KRCONF_MODEL_UNSET;
}

int export_bin_v3(KRConf *conf, const char *path, CfgExportProgressFn progress, void *context)
{
    os_DbgMask(1, "Export Cfg v3\n");
    if (!conf)
        return LIB_ERR_INVALID;
    if (!path || !*path)
        return IO_FAIL(LIB_ERR_NOT_FOUND, "Can't open file\n");
    uint16_t version = 0;
    const int rc = image_version(conf, &version);
    if (rc != LIB_OK)
        return rc;
    std::vector<uint8_t> bytes;
    OutFile out(path, bytes);
    if (!out.is_open())
        return IO_FAIL(LIB_ERR_NOT_FOUND, "Can't open file\n");
    return write_v3(conf, version, out, progress, context);
}

int export_cfg_data(KRConf *conf, std::vector<uint8_t> &bytes, CfgExportProgressFn progress, void *context)
{
    os_DbgMask(1, "Export Cfg v3\n");
    bytes.clear();
    if (!conf)
        return LIB_ERR_INVALID;
    uint16_t version = 0;
    const int rc = image_version(conf, &version);
    if (rc != LIB_OK)
        return rc;
    CfgOut out(bytes);
    const int written = write_v3(conf, version, out, progress, context);
    if (written != LIB_OK)
        bytes.clear();
    return written;
}

int export_cfg(KRConf *conf, const char *path, CfgExportProgressFn progress, void *context)
{
    return export_bin_v3(conf, path, progress, context);
}

int export_bin_v1(KRConf *conf, const char *path, CfgExportProgressFn progress, void *context)
{
    os_DbgMask(1, "Export Cfg\n");
    if (!conf)
        return LIB_ERR_INVALID;
    std::vector<uint8_t> bytes;
    OutFile out(path, bytes);
    if (!out.is_open())
        return IO_FAIL(LIB_ERR_NOT_FOUND, "Can't open file\n");
    return write_blocks(conf, out, Layout::V1, progress, context);
}
