// Plant files of any content through the plant file's container reader and, for a container that
// unpacks, the configuration-file reader that opening a plant file runs on its contents.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>

#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "OS/debuglog.h"
#include "plantcontainer.h"

namespace {

KRConf &image()
{
    static KRConf *conf = [] {
        os_DbgLog().setConsole(false);
        return new KRConf();
    }();
    return *conf;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const plantfile::Contents contents =
        plantfile::unpack(QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)));
    if (contents.status != plantfile::Status::Ok) {
        if (!contents.config.isEmpty())
            std::abort();
        return 0;
    }
    if (quint32(contents.config.size()) > plantfile::kMaxConfigSize)
        std::abort();
    KRConf &conf = image();
    conf.init_model(KRCONF_MODEL_UNSET);
    import_cfg_data(&conf, reinterpret_cast<const uint8_t *>(contents.config.constData()),
                    size_t(contents.config.size()));
    return 0;
}
