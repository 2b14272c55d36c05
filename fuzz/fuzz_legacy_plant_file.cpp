// Older plant files of any content through the tagged-format reader: the header, the plant, and for
// a plant read whole the transfer into the image and the configuration file that the plant file
// reader makes of it. An input starting with 'F' is the file itself; any other input is a body of
// sections that goes into a file as it is packed, so that the sections are reached. The transfer
// into the image (slow beside the reader) runs for inputs starting with 'C'.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QString>

#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "KRData/krxprog.h"
#include "OS/debuglog.h"
#include "plant.h"
#include "zdfilemng.h"

namespace {

// The panel model the reader works under: networked, 32 CPUs, ADV and ZEFA loops.
constexpr int kModel = 0;

struct Setup {
    QString path;
    Plant *plant = nullptr;
};

Setup &setup()
{
    static Setup s = [] {
        static int argc = 1;
        static char name[] = "fuzz_legacy_plant_file";
        static char *argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        os_DbgLog().setConsole(false);
        std::fclose(stdout);
        KRConf *image = KRConf::instance();
        image->init_model(kModel);
        const uint8_t network = 1;
        image->set_data(2, &network, 1, KRData::krx::OFF_NETWORK);
        Setup made;
        made.path = QString("/tmp/fuzz_legacy_%1.zd").arg(QCoreApplication::applicationPid());
        made.plant = new Plant(nullptr);
        return made;
    }();
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Setup &s = setup();
    if (size == 0)
        return 0;
    const QByteArray rest = QByteArray::fromRawData(reinterpret_cast<const char *>(data) + 1, int(size - 1));
    QByteArray bytes;
    if (data[0] == 'F') {
        bytes = rest;
    } else {
        const QByteArray packed = qCompress(rest);
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out << qint32(0x13F0C475) << qint16(0x0100) << packed;
    }
    {
        QFile file(s.path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            std::abort();
    }
    Plant &plant = *s.plant;
    plant.newPlant();
    plant.setPlantType(1, false);
    ZDFileMng reader(s.path, false);
    if (reader.readHeader() != 0)
        return 0;
    if (reader.body().size() > 16 * 1024 * 1024)
        std::abort();
    if (reader.readPlant(plant) != 0)
        return 0;
    if (data[0] == 'C' && plant.copyTo()) {
        std::vector<uint8_t> bytes;
        export_cfg_data(KRConf::instance(), bytes);
    }
    return 0;
}
