// Valid-looking but hostile configuration files: edits of a valid, complete v3 file of a plant, with
// the CRCs of the edited records made right, so that every edit passes the checks and reaches the
// records, the device index, the zone status and the panel check.
//
// Input: a list of edits, each
//   block  u8       record n % 198 (0 = dataType 2), or the file header when n % 199 == 198
//   offset u24 LE   into that record's image (modulo its length)
//   count  u8       count + 1 bytes follow (fewer when the input ends)
//   bytes
// The edited file is imported from memory into one image. After a successful import every block
// 2-199 holds a current record of its full length and the CRC list agrees with the edited blocks.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "OS/debuglog.h"
#include "full_plant.h"

namespace {

using namespace KRData;

struct Span {
    size_t image;  // file offset of the image
    size_t length; // image length
    size_t crc;    // file offset of the CRC in the record header
};

class Target
{
public:
    Target()
    {
        os_DbgLog().setConsole(false);
        std::string error;
        // Two CPUs with eight boards of 64 devices: a complete file whose post_load stays cheap;
        // the edits fill the rest.
        const std::unique_ptr<KRConf> plant = full_plant::image(&error, full_plant::Size{2, 64});
        if (!plant)
            die(error);
        char name[] = "/tmp/fuzz_import_edits-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0)
            die("no temporary file");
        close(fd);
        if (export_cfg(plant.get(), name) != 0)
            die("export failed");
        m_base = full_plant::read_all(name);
        std::remove(name);
        m_file = m_base;
        index_records();
        m_conf.init_model(KRCONF_MODEL_UNSET);
        if (import_cfg_data(&m_conf, m_file.data(), m_file.size()) > 0)
            die("the base file does not import");
    }

    void run(const uint8_t *data, size_t size)
    {
        apply(data, size);
        const int rc = import_cfg_data(&m_conf, m_file.data(), m_file.size());
        if (rc <= 0)
            check_current();
        restore();
        // A failed import leaves the blocks read so far: start the next input from the base.
        if (rc > 0 && import_cfg_data(&m_conf, m_file.data(), m_file.size()) > 0)
            die("the base file does not import");
    }

private:
    [[noreturn]] static void die(const std::string &why)
    {
        std::fprintf(stderr, "fuzz_import_edits: %s\n", why.c_str());
        std::abort();
    }

    void index_records()
    {
        for (size_t pos = CFG_V3_HEADER_SIZE; pos + CFG_RECORD_HEADER_SIZE <= m_base.size();) {
            const size_t len = get_u32_le(&m_base[pos + 1]);
            m_spans.push_back({pos + CFG_RECORD_HEADER_SIZE, len, pos + 5});
            pos += CFG_RECORD_HEADER_SIZE + len;
        }
        if (m_spans.size() != CFG_V3_RECORDS)
            die("unexpected record count");
    }

    void apply(const uint8_t *data, size_t size)
    {
        m_touched.clear();
        m_header = false;
        for (size_t at = 0; at + 5 <= size;) {
            const uint32_t which = data[at] % (CFG_V3_RECORDS + 1);
            const uint32_t offset = uint32_t(data[at + 1]) | uint32_t(data[at + 2]) << 8 | uint32_t(data[at + 3]) << 16;
            size_t n = std::min<size_t>(size_t(data[at + 4]) + 1, size - at - 5);
            const uint8_t *bytes = data + at + 5;
            at += 5 + n;
            const Span whole{0, CFG_V3_HEADER_SIZE, 0};
            const Span &span = which == CFG_V3_RECORDS ? whole : m_spans[which];
            const size_t start = offset % span.length;
            n = std::min(n, span.length - start);
            std::memcpy(&m_file[span.image + start], bytes, n);
            if (which == CFG_V3_RECORDS)
                m_header = true;
            else if (std::find(m_touched.begin(), m_touched.end(), which) == m_touched.end())
                m_touched.push_back(which);
        }
        for (uint32_t r : m_touched) {
            const Span &s = m_spans[r];
            put_u16_le(&m_file[s.crc], crc16(&m_file[s.image], uint32_t(s.length)));
        }
    }

    void restore()
    {
        for (uint32_t r : m_touched) {
            const Span &s = m_spans[r];
            std::memcpy(&m_file[s.image], &m_base[s.image], s.length);
            std::memcpy(&m_file[s.crc], &m_base[s.crc], 2);
        }
        if (m_header)
            std::memcpy(m_file.data(), m_base.data(), CFG_V3_HEADER_SIZE);
    }

    void check_current()
    {
        for (uint32_t t = 2; t < KRCONF_BLOCKS; ++t) {
            KRConfBlock *b = m_conf.conf()[t];
            if (b->get_version() != VERSION_2602 || b->get_length() != record_length(uint8_t(t), VERSION_2602))
                die("block " + std::to_string(t) + " not current after a successful import");
        }
        // The CRC kept for an edited block is its image's.
        for (uint32_t r : m_touched) {
            const uint32_t t = r + 2;
            const ReadAccess<DataBlock::IFace> obj(m_conf.conf()[t]);
            if (!obj || crc16(obj->image(), obj->length()) != m_conf.conf().crc(t))
                die("CRC list wrong for block " + std::to_string(t));
        }
    }

    std::vector<uint8_t> m_base;
    std::vector<uint8_t> m_file;
    std::vector<Span> m_spans;
    std::vector<uint32_t> m_touched;
    bool m_header = false;
    KRConf m_conf;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Target target;
    target.run(data, size);
    return 0;
}
