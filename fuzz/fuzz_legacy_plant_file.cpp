// Older plant files of any content through the tagged-format reader: the header, the plant, and for
// a plant read whole the transfer into the image and the configuration file that the plant file
// reader makes of it. An input starting with 'F' is the file itself; any other input is a body of
// sections that goes into a file as it stands, so that mutations reach the section readers. The
// transfer into the image (slow beside the reader) runs for inputs starting with 'C'.
//
// The mutator knows the layout: it reads a body as a tree of whole sections (start word, id,
// length, body, end word, id, CRC) around runs of tagged items, edits tags, values, items and
// sections, and writes the tree back with every length and CRC made right. Now and then it breaks
// one length or CRC, or hands a run of items to libFuzzer's own byte mutations.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QString>

#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "KRData/krxprog.h"
#include "OS/debuglog.h"
#include "OS/utils.h"
#include "plant.h"
#include "zdfilemng.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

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
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
        os_DbgLog().setConsole(false);
        std::fclose(stdout);
        KRConf *image = KRConf::instance();
        image->init_model(kModel);
        const uint8_t network = 1;
        image->set_data(2, &network, 1, KRData::krx::OFF_NETWORK);
        Setup made;
        // The reader takes a path: the file is written anew for every input, in memory where there is room.
        const QString folder = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm")
                                                                                 : QStringLiteral("/tmp");
        made.path = QString("%1/fuzz_legacy_%2.zd").arg(folder).arg(QCoreApplication::applicationPid());
        made.plant = new Plant(nullptr);
        return made;
    }();
    return s;
}

// ---- the mutator ----

constexpr uint32_t kStartWord = 0x91DEEB70u;
constexpr uint32_t kEndWord = 0xFFFFEB70u;
constexpr size_t kFrame = 16; // start word, id, length; end word, id, CRC
constexpr int kMaxDepth = 8;

// Every tag the readers know, and the start and end tags.
constexpr uint16_t kTags[] = {
    1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,
    21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  40,  41,  42,
    43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  58,  59,  60,  61,  62,
    63,  64,  65,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,  78,  79,  80,  81,  82,
    83,  84,  85,  86,  87,  88,  89,  90,  91,  92,  93,  94,  95,  96,  97,  98,  99,  100, 101, 102,
    103, 109, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 0x91DE, 0xFFFF};
// Section ids of the format.
constexpr uint8_t kIds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
constexpr int64_t kValues[] = {0,          1,          2,          3,          4,          5,
                               7,          9,          10,         11,         15,         16,
                               32,         63,         64,         65,         127,        128,
                               255,        256,        999,        2000,       2001,       65535,
                               65536,      99999,      100000,     0x4003,     202,        10000000,
                               0x7FFFFFFF, -1,         -2,         INT32_MIN,  0xC0A8010A, 0xFFFFFF00,
                               0x0A000001, 0xFF00FF00, 0xFFFFFFFF, 0x0FFFFF,   0x100000,   0x9FFFFF};

uint32_t le32(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void put(std::string &out, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(char(value >> (8 * i)));
}

std::string tagWord(uint16_t tag)
{
    std::string w;
    put(w, (uint32_t(tag) << 16) | 0xEB70u, 4);
    return w;
}

// A whole section with its children, or a run of bytes (items) between sections.
struct Node {
    bool section = false;
    uint8_t id = 0;
    uint8_t endId = 0;
    std::string bytes;
    std::vector<Node> children;
};

void parse(const uint8_t *p, size_t from, size_t to, std::vector<Node> &out, int depth)
{
    size_t run = from;
    const auto flush = [&](size_t end) {
        if (end > run) {
            Node n;
            n.bytes.assign(reinterpret_cast<const char *>(p + run), end - run);
            out.push_back(std::move(n));
        }
    };
    size_t i = from;
    while (i + kFrame <= to) {
        if (le32(p + i) == kStartWord) {
            const int64_t length = int32_t(le32(p + i + 5));
            if (length >= 0 && i + kFrame + size_t(length) <= to && le32(p + i + 9 + length) == kEndWord) {
                flush(i);
                Node s;
                s.section = true;
                s.id = p[i + 4];
                s.endId = p[i + 13 + length];
                if (depth < kMaxDepth)
                    parse(p, i + 9, i + 9 + size_t(length), s.children, depth + 1);
                else
                    s.children.push_back(Node{false, 0, 0, std::string(reinterpret_cast<const char *>(p + i + 9), size_t(length)), {}});
                out.push_back(std::move(s));
                i += kFrame + size_t(length);
                run = i;
                continue;
            }
        }
        ++i;
    }
    flush(to);
}

void write(const std::vector<Node> &nodes, std::string &out)
{
    for (const Node &n : nodes) {
        if (!n.section) {
            out += n.bytes;
            continue;
        }
        std::string body;
        write(n.children, body);
        put(out, kStartWord, 4);
        out.push_back(char(n.id));
        put(out, body.size(), 4);
        out += body;
        put(out, kEndWord, 4);
        out.push_back(char(n.endId));
        put(out, crc16(body.data(), uint32_t(body.size())), 2);
    }
}

// Every list of nodes (the body's and each section's), and every node, in tree order.
void collect(std::vector<Node> &list, std::vector<std::vector<Node> *> &lists, std::vector<Node *> &nodes)
{
    lists.push_back(&list);
    for (Node &n : list) {
        nodes.push_back(&n);
        if (n.section)
            collect(n.children, lists, nodes);
    }
}

// Positions of the tag words in a run of items.
std::vector<size_t> tagsIn(const std::string &run)
{
    std::vector<size_t> at;
    for (size_t k = 0; k + 4 <= run.size(); ++k)
        if (uint8_t(run[k]) == 0x70 && uint8_t(run[k + 1]) == 0xEB && (run[k + 2] || run[k + 3]))
            at.push_back(k);
    return at;
}

class Mutator
{
public:
    explicit Mutator(unsigned seed) : m_random(seed) {}

    size_t below(size_t n) { return n == 0 ? 0 : size_t(m_random() % n); }
    bool chance(int outOf) { return below(size_t(outOf)) == 0; }
    uint16_t tag() { return kTags[below(std::size(kTags))]; }
    uint8_t id() { return kIds[below(std::size(kIds))]; }
    int64_t value() { return chance(4) ? int64_t(m_random()) : kValues[below(std::size(kValues))]; }

    // A tagged item: the tag word and a value of one of the widths the readers take.
    std::string item()
    {
        std::string s = tagWord(tag());
        switch (below(5)) {
        case 0: put(s, uint64_t(value()), 1); break;
        case 1: put(s, uint64_t(value()), 8); break;
        case 2: {
            // A text: byte count and UTF-16 units.
            const size_t units = below(6);
            put(s, chance(8) ? uint64_t(value()) : units * 2, 4);
            for (size_t k = 0; k < units; ++k)
                put(s, 'A' + below(26), 2);
            break;
        }
        default: put(s, uint64_t(value()), 4); break;
        }
        return s;
    }

    // One edit inside a run of items; false when the run offers none.
    bool editRun(std::string &run, size_t maxSize)
    {
        const std::vector<size_t> tags = tagsIn(run);
        switch (below(6)) {
        case 0: // another tag
            if (tags.empty())
                return false;
            {
                const size_t at = tags[below(tags.size())];
                const std::string w = tagWord(tag());
                run.replace(at, 4, w);
            }
            return true;
        case 1: // another value after a tag
            if (tags.empty())
                return false;
            {
                const size_t at = tags[below(tags.size())] + 4;
                const int width = int(1u << below(4));
                std::string v;
                put(v, uint64_t(value()), width);
                run.replace(std::min(at, run.size()), size_t(width), v);
            }
            return true;
        case 2: { // a new item before a tag or at the end
            const size_t at = tags.empty() || chance(4) ? run.size() : tags[below(tags.size())];
            const std::string s = item();
            if (run.size() + s.size() > maxSize)
                return false;
            run.insert(at, s);
            return true;
        }
        case 3: // an item removed, up to the next tag
            if (tags.empty())
                return false;
            {
                const size_t k = below(tags.size());
                const size_t end = k + 1 < tags.size() ? tags[k + 1] : run.size();
                run.erase(tags[k], end - tags[k]);
            }
            return true;
        case 4: { // an item copied before another
            if (tags.size() < 2)
                return false;
            const size_t k = below(tags.size());
            const size_t end = k + 1 < tags.size() ? tags[k + 1] : run.size();
            const std::string copy = run.substr(tags[k], end - tags[k]);
            if (run.size() + copy.size() > maxSize)
                return false;
            run.insert(tags[below(tags.size())], copy);
            return true;
        }
        default: { // libFuzzer's byte mutations on the run
            if (run.empty())
                return false;
            std::string buffer = run;
            buffer.resize(run.size() + 64);
            buffer.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t *>(&buffer[0]), run.size(), buffer.size()));
            run.swap(buffer);
            return true;
        }
        }
    }

    // One edit of the tree; false when nothing was done.
    bool edit(std::vector<Node> &body, size_t maxSize)
    {
        std::vector<std::vector<Node> *> lists;
        std::vector<Node *> nodes;
        collect(body, lists, nodes);
        std::vector<Node *> runs, sections;
        for (Node *n : nodes)
            (n->section ? sections : runs).push_back(n);
        switch (below(10)) {
        case 0: { // a section's id (both words, now and then the end word alone)
            if (sections.empty())
                return false;
            Node *s = sections[below(sections.size())];
            const uint8_t to = id();
            s->endId = to;
            if (!chance(8))
                s->id = to;
            return true;
        }
        case 1: { // a section copied into a list
            if (sections.empty())
                return false;
            const Node copy = *sections[below(sections.size())];
            std::vector<Node> *list = lists[below(lists.size())];
            list->insert(list->begin() + std::ptrdiff_t(below(list->size() + 1)), copy);
            return true;
        }
        case 2: { // a section removed
            if (sections.empty())
                return false;
            Node *s = sections[below(sections.size())];
            for (std::vector<Node> *list : lists)
                for (auto it = list->begin(); it != list->end(); ++it)
                    if (&*it == s) {
                        list->erase(it);
                        return true;
                    }
            return false;
        }
        case 3: { // a new section of a few items
            Node s;
            s.section = true;
            s.id = s.endId = id();
            Node run;
            for (size_t k = 0, n = 1 + below(3); k < n; ++k)
                run.bytes += item();
            s.children.push_back(std::move(run));
            std::vector<Node> *list = lists[below(lists.size())];
            list->insert(list->begin() + std::ptrdiff_t(below(list->size() + 1)), std::move(s));
            return true;
        }
        default: { // inside a run of items; an empty section gets one
            if (runs.empty() || chance(8)) {
                std::vector<Node> *list = lists[below(lists.size())];
                Node run;
                run.bytes = item();
                list->insert(list->begin() + std::ptrdiff_t(below(list->size() + 1)), std::move(run));
                return true;
            }
            return editRun(runs[below(runs.size())]->bytes, maxSize);
        }
        }
    }

    // A length or CRC of one section made wrong in the written body.
    void breakOne(std::string &body)
    {
        std::vector<size_t> starts;
        for (size_t i = 0; i + kFrame <= body.size(); ++i)
            if (le32(reinterpret_cast<const uint8_t *>(body.data()) + i) == kStartWord)
                starts.push_back(i);
        if (starts.empty())
            return;
        const size_t at = starts[below(starts.size())];
        const int64_t length = int32_t(le32(reinterpret_cast<const uint8_t *>(body.data()) + at + 5));
        if (chance(2) && length >= 0 && at + kFrame + size_t(length) <= body.size()) {
            body[at + 14 + size_t(length)] = char(body[at + 14 + size_t(length)] ^ (1 + below(255)));
        } else {
            std::string v;
            put(v, uint64_t(chance(2) ? value() : length + int64_t(below(9)) - 4), 4);
            body.replace(at + 5, 4, v);
        }
    }

private:
    std::minstd_rand m_random;
};

// The body as qCompress lays it out (its length, big-endian, then a zlib stream), in stored blocks:
// no deflate state to set up for every input.
QByteArray packStored(const QByteArray &body)
{
    std::string out;
    const uint32_t size = uint32_t(body.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(char(size >> shift));
    out += "\x78\x01";
    const auto *p = reinterpret_cast<const uint8_t *>(body.constData());
    uint32_t a = 1, b = 0;
    for (uint32_t i = 0; i < size; ++i) {
        a = (a + p[i]) % 65521;
        b = (b + a) % 65521;
    }
    uint32_t at = 0;
    do {
        const uint32_t n = std::min<uint32_t>(size - at, 65535);
        out.push_back(char(at + n == size ? 1 : 0));
        put(out, n, 2);
        put(out, uint16_t(~n), 2);
        out.append(body.constData() + at, n);
        at += n;
    } while (at < size);
    const uint32_t adler = b << 16 | a;
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(char(adler >> shift));
    return QByteArray(out.data(), int(out.size()));
}

} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize, unsigned int seed)
{
    Mutator m(seed);
    if (size == 0 || maxSize < 2) {
        if (maxSize == 0)
            return 0;
        data[0] = 'B';
        return 1;
    }
    // The file itself, or now and then another mode: byte mutations only.
    if (data[0] == 'F' || m.chance(64)) {
        if (data[0] != 'F' && m.chance(2)) {
            static const char kModes[] = {'B', 'C', 'F'};
            data[0] = uint8_t(kModes[m.below(3)]);
            return size;
        }
        return 1 + LLVMFuzzerMutate(data + 1, size - 1, maxSize - 1);
    }
    // The transfer into the image is slow: most children of a 'C' input only read.
    if (data[0] == 'C' && !m.chance(8))
        data[0] = 'B';
    std::vector<Node> body;
    parse(data, 1, size, body, 0);
    bool edited = false;
    for (size_t k = 0, n = 1 + m.below(3); k < n; ++k)
        edited = m.edit(body, maxSize) || edited;
    std::string out;
    write(body, out);
    if (m.chance(32))
        m.breakOne(out);
    if (!edited || out.size() + 1 > maxSize)
        return 1 + LLVMFuzzerMutate(data + 1, size - 1, maxSize - 1);
    std::memcpy(data + 1, out.data(), out.size());
    return out.size() + 1;
}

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
        const QByteArray packed = packStored(rest);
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
        // Kept between inputs: the configuration file is megabytes long.
        static std::vector<uint8_t> config;
        export_cfg_data(KRConf::instance(), config);
    }
    return 0;
}
