// Older plant files of any content through the tagged-format reader: the header, the plant, and for
// a plant read whole the transfer into the image and the configuration file that the plant file
// reader makes of it. An input starting with 'F' is the file itself; any other input is a body of
// sections that goes into a file as it is packed, with the CRC of every section that fits in it
// written anew (inner sections first), so that mutations reach the section readers. The transfer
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
#include "OS/utils.h"
#include "plant.h"
#include "zdfilemng.h"

namespace {

// The panel model the reader works under: networked, 32 CPUs, ADV and ZEFA loops.
constexpr int kModel = 0;

struct Setup {
    QString path;
    Plant *plant = nullptr;
};

quint32 le32(const QByteArray &b, int pos)
{
    const auto *p = reinterpret_cast<const uchar *>(b.constData()) + pos;
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

// Start word, id, length L, L bytes, end word, id, CRC: the CRC of each section that lies whole in
// the body is made right, the last-starting first so that a parent covers its children's new CRCs.
void fixCrcs(QByteArray &body)
{
    for (int pos = body.size() - 16; pos >= 0; --pos) {
        if (le32(body, pos) != 0x91DEEB70u)
            continue;
        const qint64 length = qint32(le32(body, pos + 5));
        if (length < 0 || pos + 16 + length > body.size())
            continue;
        const quint16 crc = crc16(body.constData() + pos + 9, quint32(length));
        body[int(pos + 14 + length)] = char(crc & 0xFF);
        body[int(pos + 15 + length)] = char(crc >> 8);
    }
}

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
        QByteArray body(rest.constData(), rest.size());
        fixCrcs(body);
        const QByteArray packed = qCompress(body);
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
