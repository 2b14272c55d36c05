// Configuration files of any content through import_cfg.
//
// The input is written to a temporary file of this process and imported into an image reset to the
// state the application imports into (init_model with model 255). After a successful import every
// block 2-199 must hold a current record of its full length, so that the image can be exported.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "OS/debuglog.h"

namespace {

class Target
{
public:
    Target()
    {
        os_DbgLog().setConsole(false);
        char name[] = "/tmp/fuzz_import_cfg-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0)
            std::abort();
        close(fd);
        m_path = name;
        m_conf.init_model(KRCONF_MODEL_UNSET);
        reset();
        m_fresh = fingerprint();
    }
    ~Target() { std::remove(m_path.c_str()); }

    void run(const uint8_t *data, size_t size)
    {
        FILE *f = std::fopen(m_path.c_str(), "wb");
        if (!f || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0)
            std::abort();
        const int rc = import_cfg(&m_conf, m_path.c_str());
        if (rc <= 0)
            check_current();
        if (fingerprint() != m_fresh)
            reset();
    }

private:
    // Model, record versions and CRCs: what an import can change.
    std::string fingerprint()
    {
        std::string s(1, char(m_conf.model()));
        for (uint32_t t = 0; t < KRCONF_BLOCKS; ++t) {
            const uint16_t v = m_conf.conf()[t]->get_version();
            const uint16_t c = m_conf.conf().crc(t);
            s += {char(v), char(v >> 8), char(c), char(c >> 8)};
        }
        return s;
    }

    // Back to the defaults of init_model(255): the blocks that changed get their defaults with the
    // change reactions held back, then post_load runs once; a full reset when that is not enough.
    void reset()
    {
        const std::string now = fingerprint();
        m_conf.set_model(KRCONF_MODEL_UNSET);
        HooksSuspended held(&m_conf);
        int rc = 0;
        for (uint32_t t = 2; t <= 198 && rc == 0; ++t)
            if (m_fresh.empty() || m_fresh.compare(1 + 4 * t, 4, now, 1 + 4 * t, 4) != 0)
                rc = m_conf.set_default(t, 0x2602);
        held.resume();
        if (rc != 0 || m_conf.post_load() > 0)
            std::abort();
        if (!m_fresh.empty() && fingerprint() != m_fresh) {
            m_fresh.clear();
            reset();
            m_fresh = fingerprint();
        }
    }

    void check_current()
    {
        for (uint32_t t = 2; t < KRCONF_BLOCKS; ++t) {
            KRConfBlock *b = m_conf.conf()[t];
            if (b->get_version() != 0x2602 || b->get_length() != record_length(uint8_t(t), 0x2602))
                std::abort();
        }
    }

    std::string m_path;
    KRConf m_conf;
    std::string m_fresh;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Target target;
    target.run(data, size);
    return 0;
}
