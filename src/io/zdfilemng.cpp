/*
 * Reads a plant configuration from a file of an older format and fills a Plant with it. The file
 * starts with a magic number, a version and a packed body; readHeader() checks these, unpacks the
 * body into m_body and takes the header section, so it has to run before readPlant(). The body is
 * a chain of sections: start marker, id byte, length, tagged values, then end word, id byte and
 * CRC. One position runs forward through the body, and each section reader cuts out its slice,
 * checks it and turns tag numbers into fields. A section that is absent or fails its check is
 * passed over with result 0, while a wrong id after an end word is mostly reported as an error.
 */
#include "zdfilemng.h"

#include "OS/utils.h"
#include "appversion.h"
#include "cpudevice.h"
#include "kreventfilter.h"
#include "plant.h"
#include "plantcontainer.h"
#include "zdannunciator.h"
#include "zdgenericpoint.h"
#include "zdloop.h"

#include <QCursor>
#include <QDebug>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>

namespace {

// The bits that must be set in the low half of a tag word; the high half carries the tag number.
// The bytes 70 EB 23 00 read as 0x0023EB70, which is tag 35.
constexpr quint16 kTagMask = 0xEB70;
// Longest child slice the readers take: most children, and loops, viewers and annunciators.
constexpr qint32 kChildLimit = 0xFFFFF;
constexpr qint32 kLargeChildLimit = 0x9FFFFF;
// The trailer after a body: end word, id byte, CRC.
constexpr int kTrailer = 7;

// Checks nothing itself: the caller must know from hasBytes() that four bytes lie at pos. Building
// the number byte by byte makes it independent of the machine's byte order and of alignment.
quint32 le32(const QByteArray &b, quint32 pos)
{
    const auto *p = reinterpret_cast<const uchar *>(b.constData()) + pos;
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

bool hasBytes(const QByteArray &b, quint32 pos, quint32 count)
{
    // The sum is taken in 64 bits because in 32 bits position 0xFFFFFFFE plus 4 would wrap to 2
    // and look like a place inside the buffer.
    return quint64(pos) + count <= quint64(b.size());
}

// A little-endian data stream over a slice.
class SectionStream : public QDataStream
{
public:
    // The window scan and the value readers count on this order; a QDataStream starts out
    // big-endian.
    explicit SectionStream(const QByteArray &slice) : QDataStream(slice) { setByteOrder(LittleEndian); }

    bool ok() const { return status() == Ok; }
    // A read that fails gives 0 here and in the readers below. Callers need not test each value:
    // the bad status stays on the stream, so their next tag scan returns 0 and ends their loop.
    qint8 i8()
    {
        qint8 v = 0;
        *this >> v;
        return v;
    }
    qint16 i16()
    {
        qint16 v = 0;
        *this >> v;
        return v;
    }
    qint32 i32()
    {
        qint32 v = 0;
        *this >> v;
        return v;
    }
    bool flag()
    {
        bool v = false;
        *this >> v;
        return v;
    }
    QString text()
    {
        QString v;
        *this >> v;
        return v;
    }
    // The id byte after a start or end word; 0 when the stream is no longer good.
    quint8 id() { return ok() ? quint8(i8()) : 0; }

    // A nested section after its id byte: the child's slice when its length lies in 1 to limit
    // and all L + 7 bytes are there. A length out of range leaves the stream after the length
    // field; a child cut short is consumed and dropped.
    bool child(qint32 limit, QByteArray &slice)
    {
        const qint32 length = i32();
        if (!ok() || length < 1 || length > limit)
            return false;
        // The slice takes the child's trailer with it: a length of 100 consumes 107 bytes. The
        // parent's stream then stands behind the child's CRC, so the parent does not see the end
        // word of a child it took.
        const qint64 size = qint64(length) + kTrailer;
        const qint64 available = device()->bytesAvailable();
        if (available < size) {
            skipRawData(int(available));
            return false;
        }
        slice.resize(int(size));
        return readRawData(slice.data(), int(size)) == int(size);
    }
};

void unknownTag(quint32 tag)
{
    qDebug().noquote() << "Unknown TAG: " << tag;
}

// A 32-bit window slid one byte at a time, over a buffer from a position or over a stream. Every
// scan of the reader (start marker, tag words) is `slide` over one of the two.
class BufferWindow
{
public:
    // Works on the caller's own position, which therefore tells where the scan ended. stepLog is a
    // printf format and must take exactly one 32-bit value.
    BufferWindow(const QByteArray &buffer, quint32 &position, const char *stepLog)
        : m_buffer(buffer), m_position(position), m_stepLog(stepLog)
    {
    }
    bool valid() const { return hasBytes(m_buffer, m_position, 4); }
    quint32 word() const { return le32(m_buffer, m_position); }
    // One byte on; false, the position kept, when no whole word lies there.
    bool step()
    {
        // A step needs four bytes at the next position too. In a buffer of 10 bytes the window can
        // reach position 6 and no further.
        if (quint64(m_position) + 4 >= quint64(m_buffer.size()))
            return false;
        ++m_position;
        qInfo(m_stepLog, word());
        return true;
    }
    // Past the word found.
    void consume() { m_position += 4; }

private:
    const QByteArray &m_buffer;
    quint32 &m_position;
    const char *m_stepLog;
};

// The window is the last four bytes read; a step shifts the next byte in at the top.
class StreamWindow
{
public:
    // The stream must be little-endian, so that the first byte read lies in the low eight bits,
    // where step() drops it.
    StreamWindow(QDataStream &stream, const char *stepLog) : m_stream(stream), m_stepLog(stepLog)
    {
        m_stream >> m_word;
    }
    bool valid() const { return m_stream.status() == QDataStream::Ok; }
    quint32 word() const { return m_word; }
    bool step()
    {
        if (m_stream.status() != QDataStream::Ok)
            return false;
        qInfo(m_stepLog, m_word);
        // The oldest byte leaves at the bottom and the next one enters at the top. From the bytes
        // 00 70 EB 23 00 the first word is 0x23EB7000; one step turns it into 0x0023EB70, which is
        // tag 35.
        m_word >>= 8;
        qInfo("ShiftedTAG\t0x%04x", m_word);
        char byte = 0;
        if (m_stream.readRawData(&byte, 1) != 1)
            return false;
        m_word |= quint32(quint8(byte)) << 24;
        return true;
    }
    // Nothing to move: the four bytes of the word have already been read, so the stream stands
    // right behind them.
    void consume() {}

private:
    QDataStream &m_stream;
    const char *m_stepLog;
    quint32 m_word = 0;
};

enum class Slide { Found, Stopped, Ended };

// Slides until a word that `accept` takes (the window left past it, the word in *found) or one
// that `stop` takes (the window left on it), or until the source ends.
template <class Window, class Accept, class Stop>
Slide slide(Window &window, Accept accept, Stop stop, quint32 *found = nullptr)
{
    if (!window.valid())
        return Slide::Ended;
    for (;;) {
        const quint32 word = window.word();
        // accept is asked before stop, so a word that both would take counts as found.
        if (accept(word)) {
            if (found)
                *found = word;
            window.consume();
            return Slide::Found;
        }
        if (stop(word))
            return Slide::Stopped;
        if (!window.step())
            return Slide::Ended;
    }
}

bool isStartWord(quint32 word)
{
    return word == ZDFileMng::kStartWord;
}

// As the stop test of the buffer search, this ends a search for a sub-section at the end word of
// the enclosing slice, before the id byte and CRC behind it are scanned.
bool isEndWord(quint32 word)
{
    return ZDFileMng::isTagWord(word) && (word >> 16) == ZDFileMng::kEndTag;
}

bool never(quint32)
{
    return false;
}

// The section search over either source: past each start marker the id byte; a section of
// another id is passed over by its length field, so the search never goes back.
template <class Source>
AppErrorCode searchSection(Source &source, quint8 id)
{
    if (id == 0)
        return ZDFileMng::kNotFound;
    for (;;) {
        quint8 seen = 0;
        // After findStart() the source stands on the id byte, and after readId() on the length
        // field. That is where a successful search leaves the caller.
        if (source.findStart() != 0 || !source.readId(seen))
            return ZDFileMng::kNotFound;
        if (seen == id)
            return 0;
        qint32 length = 0;
        if (!source.peekLength(length))
            return ZDFileMng::kNotFound;
        // A length below 1 moves past the length field (a negative one) or not at all (0): the
        // next search starts on it.
        quint64 next = source.position();
        // position() still stands on the length field here, hence the 4. With the field at 20 and
        // a length of 10 the next search starts at 20 + 4 + 10 + 7 = 41. A length that points past
        // the end is cut to the size, where the search finds nothing more.
        if (length > 0)
            next = std::min<quint64>(next + 4 + quint64(length) + kTrailer, source.size());
        else if (length < 0)
            next += 4;
        source.moveTo(next);
    }
}

// The body or a slice in memory.
class BufferSource
{
public:
    BufferSource(const QByteArray &buffer, quint32 &position) : m_buffer(buffer), m_position(position) {}
    AppErrorCode findStart() { return ZDFileMng::findStartMarker(m_buffer, m_position); }
    bool readId(quint8 &id)
    {
        if (m_position >= quint32(m_buffer.size()))
            return false;
        id = quint8(m_buffer.at(int(m_position)));
        ++m_position;
        return true;
    }
    bool peekLength(qint32 &length) const
    {
        if (!hasBytes(m_buffer, m_position, 4))
            return false;
        length = qint32(le32(m_buffer, m_position));
        return true;
    }
    quint64 position() const { return m_position; }
    quint64 size() const { return quint64(m_buffer.size()); }
    void moveTo(quint64 position) { m_position = quint32(position); }

private:
    const QByteArray &m_buffer;
    quint32 &m_position;
};

// CRC-16/MODBUS of a slice's body against the CRC stored in its last two bytes.
bool storedCrcMatches(const QByteArray &slice)
{
    // A slice with n body bytes is n + 7 long: the end word lies at n, the id byte at n + 4 and
    // the CRC, low byte first, at n + 5. The CRC covers the n body bytes alone, not the end word
    // or the id.
    const int size = slice.size();
    if (size < kTrailer)
        return false;
    const auto *p = reinterpret_cast<const uchar *>(slice.constData());
    const quint16 stored = quint16(p[size - 2] | p[size - 1] << 8);
    return crc16(p, quint32(size - kTrailer)) == stored;
}

// Only the three listed codes get through; another number from the file becomes ZD_LOOP_UNDEFINED
// instead of being stored as a type.
int loopType(int code)
{
    switch (code) {
    case ZD_LOOP_ADV:
    case ZD_LOOP_ZEFA:
    case ZD_LOOP_APOLLO:
        return code;
    default:
        return ZD_LOOP_UNDEFINED;
    }
}

// The tags a point and a sub-point share; false for a tag that is not one of them.
bool pointTag(SectionStream &s, quint16 tag, ZDGenericPoint &p)
{
    // A tag carries no length, so each case must read exactly the width its value has in the file;
    // otherwise the next scan starts in the wrong place. On false nothing has been read, and the
    // caller can still handle its own, start and end tags from the same spot.
    switch (tag) {
    case 40: p.cpu = s.i32(); break;
    case 48: p.loop = s.i32(); break;
    case 49: p.address = s.i32(); break;
    case 51: p.hwType = quint16(s.i32()); break;
    case 52: p.setSubType(s.i32(), false); break;
    // The value is read and dropped, so that the stream stands on the next tag word.
    case 53: s.i32(); break;
    case 54: p.setInputTypeCode(s.i8()); break;
    case 55: p.setFamilyCode(s.i8()); break;
    case 56: p.setProtocolCode(s.i8()); break;
    case 57: p.setSeriesCode(s.i8()); break;
    case 58: p.description = s.text(); break;
    case 59: p.zone = s.i32(); break;
    case 60: p.audit = s.flag(); break;
    case 61: p.flashing = s.flag(); break;
    case 62: p.spareFlag1 = s.flag(); break;
    case 63: p.tracking = s.flag(); break;
    case 64: p.omniRadio = s.flag(); break;
    case 65: p.trackingMod = s.flag(); break;
    case 66: p.flashingMod = s.flag(); break;
    case 67: p.autoSilenceMod = s.flag(); break;
    case 68: p.spareFlag2 = s.flag(); break;
    case 69: p.silenceMod = s.flag(); break;
    case 70: p.sensNormal = s.i32(); break;
    case 71: p.sensLow = s.i32(); break;
    case 72: p.sensHigh = s.i32(); break;
    case 73: p.spareText1 = s.text(); break;
    case 74: p.spareText2 = s.text(); break;
    case 75: p.cbeFormula = s.text(); break;
    case 76: p.spareText3 = s.text(); break;
    case 77: p.alarmLevel = s.i32(); break;
    case 92: p.fastInput1 = s.i32(); break;
    case 93: p.fastInput2 = s.i32(); break;
    case 94: p.fastInputLogic = s.flag(); break;
    default: return false;
    }
    return true;
}

// Fills the empty point lists of a loop (nothing while its type or CPU is not set).
void fillEmpty(ZDLoop &loop)
{
    // Filling only empty lists makes it possible to call this before each point without losing the
    // points already stored. The loop's type and CPU tags must have been read by then.
    if (loop.sensors().empty())
        loop.fillSensors();
    if (loop.modules().empty())
        loop.fillModules();
}

} // namespace

// Opens nothing yet: the file is opened by the first read. The writer version starts as that of
// the running application and stays so when the header section has no tag 37.
ZDFileMng::ZDFileMng(const QString &path, bool write)
    : m_file(path), m_stream(&m_file), m_write(write),
      m_writerVersion{appVersion().major, appVersion().minor, appVersion().patch}
{
    m_stream.setByteOrder(QDataStream::LittleEndian);
}

ZDFileMng::~ZDFileMng()
{
    close();
}

// Nothing is written in either mode; write mode only logs that it is not supported. The destructor
// comes here as well, and closing a QFile twice does no harm.
void ZDFileMng::close()
{
    if (m_write && m_stream.status() == QDataStream::Ok)
        qDebug().noquote() << "Not supported option, this is legacy import used only for import";
    m_file.close();
}

AppErrorCode ZDFileMng::readHeader()
{
    // Write mode reads nothing and leaves m_body as it is, yet returns 0.
    if (m_write) {
        qDebug().noquote() << "Not supported option, this is legacy import used only for import";
        return 0;
    }
    if (!seekFile(0))
        return kOpenFailed;
    m_stream >> m_magic >> m_version;
    if (m_magic != kMagic)
        return kBadMagic;
    // Only the low 16 bits of the version are compared; 511 is the highest number taken.
    if (quint16(m_version) >= 512)
        return kBadVersion;
    // The body is checked before it is allocated: a cut file or a body that does not unpack is
    // refused rather than read as an empty plant.
    quint32 size = 0;
    m_stream >> size;
    // The status has to be tested along with the size: a read that fails leaves size at 0, which
    // would pass the other two tests.
    if (m_stream.status() != QDataStream::Ok || qint64(size) > m_file.bytesAvailable() ||
        size > plantfile::kMaxConfigSize)
        return kOpenFailed;
    QByteArray packed(int(size), Qt::Uninitialized);
    if (m_stream.readRawData(packed.data(), int(size)) != int(size) || !plantfile::inflate(packed, m_body)) {
        // With an empty body each later takeSection() returns Absent, so a readPlant() call after
        // this failure takes no sections.
        m_body.clear();
        return kOpenFailed;
    }
    // m_position is shared by the header section and the readers that readPlant() calls, each of
    // which moves it past its own section.
    m_position = 0;
    return readHeaderSection();
}

AppErrorCode ZDFileMng::readParametersAndDump(Plant &plant)
{
    // The plant is dumped even when the read failed; the dump does not change the result.
    const AppErrorCode rc = readPlantParameters(plant, m_body, m_position);
    plant.dump();
    return rc;
}

void ZDFileMng::reportImported()
{
    // The cast gives null in a program without a QGuiApplication, and the override cursor is then
    // not asked for at all.
    const bool busy = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) &&
                      QGuiApplication::overrideCursor() != nullptr;
    // The base call runs without the override cursor on top. Afterwards the wait cursor is set
    // again, so the caller's own restore still has one to take off the stack.
    if (busy)
        QGuiApplication::restoreOverrideCursor();
    LegacyPlantReader::reportImported();
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

AppErrorCode ZDFileMng::readPlant(Plant &plant)
{
    // The calls must keep the order in which the sections lie in the body: 2, 3, 12, 10, 15, 5. A
    // search passes over sections with other ids and does not go back, so a section passed over
    // can no longer be found. The first error ends the chain, and what was read up to then stays
    // in the plant.
    AppErrorCode rc = readParametersAndDump(plant);
    if (rc == 0)
        rc = readSection3(m_body, m_position);
    if (rc == 0)
        rc = readAreas(plant, m_body, m_position);
    if (rc == 0)
        rc = readGroups(plant, m_body, m_position);
    if (rc == 0)
        rc = readRepeaters(plant, m_body, m_position);
    if (rc == 0)
        rc = readCPUs(plant, m_body, m_position);
    return rc;
}

// ---- framing ----

bool ZDFileMng::isTagWord(quint32 word)
{
    // The low half must have all bits of the mask set; further bits do not matter. A high half of
    // 0 is refused, which lets the scan functions return 0 for "no tag".
    return (word & kTagMask) == kTagMask && (word >> 16) != 0;
}

// On success position lies behind the marker, on the id byte. When an end word comes first it
// stays on that word, and a further search from there stops again at once.
AppErrorCode ZDFileMng::findStartMarker(const QByteArray &buffer, quint32 &position)
{
    BufferWindow window(buffer, position, "----- TAG\t0x%04x");
    return slide(window, isStartWord, isEndWord) == Slide::Found ? 0 : kNotFound;
}

// On success position lies on the length field, behind the id byte.
AppErrorCode ZDFileMng::findSection(const QByteArray &buffer, quint8 id, quint32 &position)
{
    BufferSource source(buffer, position);
    return searchSection(source, id);
}

// Hands out the body together with its 7 trailer bytes, as checkSection() needs them. Taken and
// Failed both leave position further on than before, so a caller may loop until Absent. After
// Failed the slice may hold damaged bytes and must not be read.
ZDFileMng::Take ZDFileMng::takeSection(const QByteArray &buffer, quint8 id, quint32 &position, QByteArray &slice)
{
    slice.clear();
    if (findSection(buffer, id, position) != 0)
        return Take::Absent;
    const quint64 size = quint64(buffer.size());
    if (!hasBytes(buffer, position, 4)) {
        // Moved to the end, so that the next search in this buffer finds nothing either.
        position = quint32(size);
        return Take::Absent;
    }
    const qint32 length = qint32(le32(buffer, position));
    const quint64 start = quint64(position) + 4;
    // A negative length gives no end to jump to; only the length field is passed, and the next
    // search starts right behind it.
    if (length < 0) {
        position = quint32(start);
        return Take::Failed;
    }
    // With the length field at 5 and a length of 20 the slice runs from 9 to 9 + 20 + 7 = 36. In a
    // shorter buffer it is cut at the end, and the check below then looks for id and CRC in
    // whatever bytes come last.
    const quint64 end = std::min<quint64>(start + quint64(length) + kTrailer, size);
    slice = buffer.mid(int(start), int(end - start));
    position = quint32(end);
    return checkSection(id, slice) ? Take::Taken : Take::Failed;
}

bool ZDFileMng::checkSection(quint8 id, const QByteArray &slice)
{
    const int size = slice.size();
    // At least one body byte is needed, so a section of length 0 fails. The id behind the end word
    // must repeat the id behind the start marker; the end word itself is not compared here.
    return size > kTrailer && quint8(slice.at(size - 3)) == id && storedCrcMatches(slice);
}

// Moves position behind the tag word, on the first byte of its value. Bytes that belong to no tag
// word, such as the value of an unknown tag, are slid over one at a time.
quint16 ZDFileMng::readTagWord(const QByteArray &slice, quint32 &position)
{
    BufferWindow window(slice, position, ".... TAG\t0x%04x");
    quint32 word = 0;
    return slide(window, isTagWord, never, &word) == Slide::Found ? quint16(word >> 16) : 0;
}

// The stream counterpart of readTagWord(): the value of the tag is the next thing to read. 0 means
// that the stream ended or had gone bad.
quint16 ZDFileMng::nextTag(QDataStream &stream)
{
    return scanTag(stream, "----TAG\t0x%04x");
}

quint16 ZDFileMng::scanTag(QDataStream &stream, const char *stepLog)
{
    StreamWindow window(stream, stepLog);
    quint32 word = 0;
    return slide(window, isTagWord, never, &word) == Slide::Found ? quint16(word >> 16) : 0;
}

// ---- section 1 ----

AppErrorCode ZDFileMng::readHeaderSection()
{
    QByteArray slice;
    // The section is optional: when it is absent or damaged, creation time, creator and writer
    // version keep the values they had, and the import goes on.
    if (takeSection(m_body, 1, m_position, slice) != Take::Taken)
        return 0;
    // Section 1 is scanned over its raw bytes.
    SectionStream s(slice);
    // The scan runs over the slice while the values come from the stream, so the two positions are
    // brought together at each tag. This works because a QDataStream does not read further ahead
    // than it is asked to.
    return readHeaderItems(s, [&s, &slice] {
        quint32 pos = quint32(s.device()->pos());
        const quint16 tag = readTagWord(slice, pos);
        s.device()->seek(pos);
        return tag;
    });
}

// A value that runs past the section ends it; what came before stays.
AppErrorCode ZDFileMng::readHeaderItems(QDataStream &s, const std::function<quint16()> &nextTag)
{
    // Unlike the other section readers this one tests the status after each value, so a value cut
    // short is not stored as 0.
    const auto ok = [&s] { return s.status() == QDataStream::Ok; };
    for (;;) {
        const quint16 tag = nextTag();
        if (tag == 0)
            return 0;
        if (tag == 35) {
            qint64 value = 0;
            s >> value;
            if (!ok())
                return 0;
            m_creationTime = value;
            // The parts are packed with the seconds lowest: 0x010203040506 splits into 1, 2, 3 for
            // the date and 4, 5, 6 for the time. The unsigned copy keeps a negative value from
            // filling the top part with sign bits.
            const quint64 v = quint64(value);
            qInfo().noquote() << "File created on: " << (v >> 40) << "-" << ((v >> 32) & 0xFF) << "-"
                              << ((v >> 24) & 0xFF) << " " << ((v >> 16) & 0xFF) << "." << ((v >> 8) & 0xFF)
                              << "." << (v & 0xFF);
        } else if (tag == 36) {
            quint8 n = 0;
            s >> n;
            // The text is preceded by one length byte, so it has at most 255 bytes. It ends at its
            // first zero byte if it has one, since the field may be padded.
            QByteArray raw(n, Qt::Uninitialized);
            if (!ok() || s.readRawData(raw.data(), n) != n)
                return 0;
            const int zero = raw.indexOf('\0');
            m_creator = QString::fromLatin1(zero < 0 ? raw : raw.left(zero));
            qInfo().noquote() << "File created by " << m_creator;
        } else if (tag == 37) {
            // Read into a local array first, so that a version cut short does not replace part of
            // m_writerVersion.
            qint32 version[3] = {0, 0, 0};
            s >> version[0] >> version[1] >> version[2];
            if (!ok())
                return 0;
            std::copy(version, version + 3, m_writerVersion);
            qInfo().noquote() << "APP_VERSION " << "= "
                              << QString("%1.%2.%3").arg(m_writerVersion[0]).arg(m_writerVersion[1]).arg(
                                     m_writerVersion[2]);
        } else if (tag == kEndTag) {
            // The id behind the end word must be 1, the id of this section; a missing id byte is
            // an error as well.
            quint8 id = 0;
            s >> id;
            return ok() && id == 1 ? 0 : kBadEnd;
        } else {
            unknownTag(tag);
        }
    }
}

void ZDFileMng::reportSuccess(AppErrorCode &result)
{
    result = 0;
}

// ---- the same framing on the file itself ----

namespace {

// The opened file, through the reader's stream.
class FileSource
{
public:
    FileSource(ZDFileMng &reader, QDataStream &stream, qint64 &position)
        : m_reader(reader), m_stream(stream), m_position(position)
    {
    }
    AppErrorCode findStart() { return m_reader.findFileStartMarker(m_position); }
    bool readId(quint8 &id)
    {
        m_stream >> id;
        if (m_stream.status() != QDataStream::Ok)
            return false;
        ++m_position;
        return true;
    }
    // Reads the length from the stream but leaves m_position on the length field, as
    // searchSection() expects. Stream and position differ from here until the next seek.
    bool peekLength(qint32 &length)
    {
        m_stream >> length;
        return m_stream.status() == QDataStream::Ok;
    }
    quint64 position() const { return quint64(m_position); }
    quint64 size() const { return quint64(m_stream.device()->size()); }
    // Only the number changes; the seek follows in the next findStart().
    void moveTo(quint64 position) { m_position = qint64(position); }

private:
    ZDFileMng &m_reader;
    QDataStream &m_stream;
    qint64 &m_position;
};

} // namespace

bool ZDFileMng::openForReading()
{
    return m_file.isOpen() || m_file.open(QIODevice::ReadOnly);
}

bool ZDFileMng::seekFile(qint64 position)
{
    if (!openForReading() || position < 0 || !m_file.seek(position))
        return false;
    // A QDataStream keeps its error status after a read past the end. Without the reset each read
    // after a scan that reached the end of the file would count as failed, even from a good
    // position.
    m_stream.resetStatus();
    return true;
}

quint32 ZDFileMng::fileRangeCrc(qint64 from, qint64 to)
{
    // The range includes from and excludes to. A range that is negative, too long for an int or
    // not fully readable gives 0xFFFFFFFF, which no 16-bit CRC can equal.
    const qint64 count = to - from;
    QByteArray bytes;
    int read = 0;
    if (count >= 0 && count <= INT_MAX && seekFile(from)) {
        bytes.resize(int(count));
        read = m_stream.readRawData(bytes.data(), int(count));
    }
    if (count < 0 || read != count) {
        qDebug().noquote() << "readRawData FAILED: " << read;
        return 0xFFFFFFFF;
    }
    return crc16(bytes.constData(), quint32(count));
}

AppErrorCode ZDFileMng::findFileStartMarker(qint64 &position)
{
    if (!seekFile(position))
        return kNotFound;
    StreamWindow window(m_stream, "TAG\t0x%04x");
    // Unlike the search in a buffer, this one does not stop at end words and runs on to the end of
    // the file.
    const Slide found = slide(window, isStartWord, never);
    // Set in both cases: behind the marker when it was found, otherwise where the scan ran out.
    // Only a failed seek leaves the caller's position alone.
    position = m_file.pos();
    return found == Slide::Found ? 0 : kNotFound;
}

AppErrorCode ZDFileMng::findFileSection(quint8 id, qint64 &position)
{
    FileSource source(*this, m_stream, position);
    const AppErrorCode result = searchSection(source, id);
    // Leaves the stream on the length field, so that the caller can read the length straight away.
    if (result == 0)
        seekFile(position);
    return result;
}

bool ZDFileMng::checkFileSection(quint32 size)
{
    // Must be called with the file right behind the length field. The section is read from here,
    // and the file is then put back so that the caller can scan the same bytes for tags.
    const qint64 start = m_file.pos();
    QByteArray slice;
    int read = 0;
    // Tested in 64 bits before the cast, since size + 7 must still fit in the int that sizes the
    // array.
    if (openForReading() && quint64(size) + kTrailer <= quint64(INT_MAX)) {
        slice.resize(int(size) + kTrailer);
        read = m_stream.readRawData(slice.data(), slice.size());
    }
    // Also clears the error status that a short read may have set.
    seekFile(start);
    if (slice.isEmpty() || read != slice.size()) {
        qDebug().noquote() << "readRawData FAILED: " << read;
        return false;
    }
    // These values are only logged; the result rests on the CRC alone. For a size of 20 the end
    // word lies at 20, the id at 24 and the CRC at 25 and 26.
    const auto *trailer = reinterpret_cast<const uchar *>(slice.constData()) + size;
    const quint32 endWord = quint32(trailer[0]) | quint32(trailer[1]) << 8 | quint32(trailer[2]) << 16
        | quint32(trailer[3]) << 24;
    const quint16 stored = quint16(trailer[5] | trailer[6] << 8);
    const quint16 computed = crc16(slice.constData(), size);
    qInfo().noquote() << "f1 = " << QString::number(endWord, 16) << "\tf2= " << trailer[4] << "\tf3 = "
                      << QString::number(stored, 16) << "\tCRC = " << QString::number(computed, 16);
    return storedCrcMatches(slice);
}

quint16 ZDFileMng::nextFileTag()
{
    return openForReading() ? scanTag(m_stream, "TAG\t0x%04x") : 0;
}

AppErrorCode ZDFileMng::readFileHeaderSection()
{
    // Only a file that cannot be opened is an error. A missing section, or one with a bad length
    // or CRC, gives 0 with the header values unchanged.
    if (!openForReading())
        return kOpenFailed;
    qint64 position = 0;
    if (findFileSection(1, position) != 0)
        return 0;
    qint32 length = 0;
    m_stream >> length;
    if (m_stream.status() != QDataStream::Ok || length < 1 || !checkFileSection(quint32(length)))
        return 0;
    // The items are read from the file itself, starting at the first body byte, where
    // checkFileSection() has put it back.
    return readHeaderItems(m_stream, [this] { return nextFileTag(); });
}

// ---- plant-level sections ----

AppErrorCode ZDFileMng::readPlantParameters(Plant &plant, const QByteArray &body, quint32 &position)
{
    QByteArray slice;
    if (takeSection(body, 2, position, slice) != Take::Taken)
        return 0;
    SectionStream s(slice);
    for (;;) {
        // A tag that the file lacks leaves the plant's present value in place. Running out of tags
        // without an end word is no error: what was read stays, and the result is 0.
        const quint16 tag = nextTag(s);
        switch (tag) {
        case 0: return 0;
        case 1: plant.setPlantType(uint(s.i32()), false); break;
        case 2: plant.driftAllert = s.flag(); break;
        case 3: plant.storagePrint = s.flag(); break;
        case 4: plant.description = s.text(); break;
        case 5: plant.walkTest = s.i32(); break;
        case 6: plant.walkTestCPUID = s.i32(); break;
        case 7: plant.walkTestLoopID = s.i32(); break;
        case 8: plant.walkTestModuleID = s.i32(); break;
        case 9: plant.walkTestSubID = s.i32(); break;
        case 10: plant.flashingStat = s.flag(); break;
        case 11: plant.sirenDelayTime = s.i32(); break;
        case 12: plant.allarmsTxDelayTime = s.i32(); break;
        case 13: plant.evacuationChecks = s.flag(); break;
        case 14: plant.acknowledgementInhibitionTime = s.i32(); break;
        case 15: plant.autoAcknowledgementStat = s.flag(); break;
        case 16: plant.autoAcknowledgementTime = s.i32(); break;
        case 17: plant.failureSystemTime = s.i32(); break;
        case 18: plant.failureTxTime = s.i32(); break;
        case 19: plant.detectorsCheckStat = s.flag(); break;
        case 20: plant.detectorsCheckTime = s.i32(); break;
        case 21: plant.falseFailureTimeTypeID = s.i32(); break;
        case 22: plant.openCircuitsFailureTime = s.i32(); break;
        case 23: plant.cameraLowValueTimeFailure = s.i32(); break;
        case 24: plant.sirenSoundType = s.i32(); break;
        case 25: plant.sirenVolume = s.i32(); break;
        case 26: plant.printerStat = s.flag(); break;
        case 27: plant.printerParity = s.i32(); break;
        case 28: plant.printerBaudRate = s.i32(); break;
        case 29: plant.sirenPhaseStat = s.flag(); break;
        case 30: plant.serialNumbersCheckStat = s.flag(); break;
        case 31: plant.failureIvalidResponseTime = s.i32(); break;
        case 32: plant.faultMaintenanceTime = s.i32(); break;
        case 33: plant.evacSoundType = s.i32(); break;
        case 34: plant.evacSoundVolume = s.i32(); break;
        case 91: {
            // Both values are read before either is judged, so that a refused entry still leaves
            // the stream behind it. The unsigned types cover negative numbers: -1 becomes
            // 4294967295 and fails the test against 99999.
            const quint8 level = quint8(s.i8());
            const quint32 value = quint32(s.i32());
            if (level < Plant::kPasswordLevels && value <= 99999)
                plant.passwords[level] = int(value);
            break;
        }
        case 100: plant.preAlarmLvl = s.i32(); break;
        case 101: plant.sirenReactMode = s.flag(); break;
        case 102: plant.sirenCorrelation = s.flag(); break;
        case 109: plant.sirenInstantActivation = s.flag(); break;
        case 111: {
            const int value = s.i32();
            // The field is written directly, so the change signal has to be sent here, and only
            // when the value differs.
            if (value != plant.plantReleAll) {
                plant.plantReleAll = value;
                emit plant.plantReleAllChanged(value);
            }
            break;
        }
        case kEndTag: return s.id() == 2 ? 0 : kBadEnd;
        default: unknownTag(tag); break;
        }
    }
}

AppErrorCode ZDFileMng::readSection3(const QByteArray &body, quint32 &position)
{
    QByteArray slice;
    if (takeSection(body, 3, position, slice) != Take::Taken)
        return 0;
    // Its sub-sections 4 are only tested; what they hold is not used.
    quint32 pos = 0;
    QByteArray sub;
    // Ends because each Taken or Failed moves pos forward. The call for section 3 itself has
    // already moved the body position behind it.
    while (takeSection(slice, 4, pos, sub) != Take::Absent) {
    }
    return 0;
}

AppErrorCode ZDFileMng::readAreas(Plant &plant, const QByteArray &body, quint32 &position)
{
    QByteArray slice;
    if (takeSection(body, 12, position, slice) != Take::Taken)
        return 0;
    SectionStream s(slice);
    // -1 stands for no area. Tag 90 chooses the area that the tags after it write to.
    qint64 selected = -1;
    const auto area = [&]() { return selected < 0 ? nullptr : plant.areas.area(int(std::min<qint64>(selected, INT_MAX))); };
    for (;;) {
        const quint16 tag = nextTag(s);
        switch (tag) {
        case 0: return 0;
        case 90: selected = s.i32(); break;
        case 87: {
            // The value is read even when no area is chosen or the number matches none; otherwise
            // the scan would have to slide through it.
            const QString text = s.text();
            if (ZDArea *a = area())
                a->description = text;
            break;
        }
        case 88: {
            const bool on = s.flag();
            if (ZDArea *a = area())
                a->nightAndDay = on;
            break;
        }
        case 89: {
            const bool on = s.flag();
            if (ZDArea *a = area())
                a->preAlarm = on;
            break;
        }
        case 99: {
            const quint8 v = quint8(s.i8());
            // Only the low four bits count: 0x35 gives 5.
            if (ZDArea *a = area())
                a->correlation = v & 0x0F;
            break;
        }
        case kStartTag:
            // Sub-sections 13 are read in the same stream, not as slices of their own. Only the
            // length is skipped here, and their tags come up in this same loop.
            if (s.id() != 13)
                return kBadSubSection;
            s.i32();
            break;
        case kEndTag:
            switch (s.id()) {
            case 13:
                // Skips the sub-section's CRC, which is not compared: the CRC of section 12 covers
                // these bytes too. Clearing the choice keeps later tags from writing to the area
                // just closed.
                s.i16();
                selected = -1;
                break;
            case 12: return 0;
            default: return kBadEnd;
            }
            break;
        default: unknownTag(tag); break;
        }
    }
}

AppErrorCode ZDFileMng::readGroups(Plant &plant, const QByteArray &body, quint32 &position)
{
    QByteArray slice;
    if (takeSection(body, 10, position, slice) != Take::Taken)
        return 0;
    SectionStream s(slice);
    // The working group is not reset between groups: a missing tag keeps the value before.
    QString description;
    bool direct = false;
    QString cbe;
    bool doubleConsent = false;
    // 0 stands for no group number read yet; the numbers kept here start at 1.
    qint64 index = 0;
    for (;;) {
        const quint16 tag = nextTag(s);
        switch (tag) {
        case 0: return 0;
        case 78: s.i32(); break;
        // The group numbers go through the list's own checks: a number the list cannot hold is
        // refused instead of being stored as it stands.
        case 79: plant.groups.setDirectGroupsCount(s.i32()); break;
        case 80: plant.groups.setLowSensitivityGroupIndex(s.i32()); break;
        case 81: plant.groups.setHighSensitivityGroupIndex(s.i32()); break;
        case 82: description = s.text(); break;
        case 83: direct = s.flag(); break;
        case 84: cbe = s.text(); break;
        case 85: doubleConsent = s.flag(); break;
        // The file counts from 0. Widening before adding 1 keeps the largest 32-bit number from
        // overflowing.
        case 86: index = qint64(s.i32()) + 1; break;
        case kStartTag:
            if (s.id() != 11)
                return kBadSubSection;
            s.i32();
            break;
        case kEndTag:
            switch (s.id()) {
            case 11:
                s.i16();
                // The group is stored only once its end word is reached, and only when the number
                // lies in 1 to count. The pointer taken from the list below is used without a null
                // test, so it depends on this range.
                if (index > 0 && index <= plant.groups.count()) {
                    ZDGroup group{int(index)};
                    group.setDescription(description);
                    group.setDirect(direct);
                    group.setCBE(cbe);
                    group.setDoubleConsent(doubleConsent);
                    // Set after the formula, so that the group is stored as unchecked whatever the
                    // setters before it do to the status.
                    group.setCBEStatus(ZDGroup::kCBEUnchecked);
                    *plant.groups.group(int(index - 1)) = group;
                }
                break;
            case 10: return 0;
            default: return kBadEnd;
            }
            break;
        default: unknownTag(tag); break;
        }
    }
}

AppErrorCode ZDFileMng::readRepeaters(Plant &plant, const QByteArray &body, quint32 &position)
{
    QByteArray slice;
    if (takeSection(body, 15, position, slice) != Take::Taken)
        return 0;
    // The repeaters are slices with their own CRC, unlike areas and groups: a damaged one is left
    // out and the next one is still read.
    quint32 pos = 0;
    QByteArray sub;
    for (;;) {
        const Take taken = takeSection(slice, 16, pos, sub);
        if (taken == Take::Absent)
            return 0;
        if (taken == Take::Failed)
            continue;
        SectionStream s(sub);
        // Declared inside the loop, so that number and text do not carry over from the repeater
        // before.
        int number = -1;
        QString text;
        // The id behind the end word needs no test here: takeSection() has already compared it.
        for (bool more = true; more;) {
            const quint16 tag = nextTag(s);
            switch (tag) {
            case 0:
            case kEndTag: more = false; break;
            case 95: number = s.i32(); break;
            case 103: text = s.text(); break;
            default: unknownTag(tag); break;
            }
        }
        // The file counts from 1: number 3 enables the entry with index 2. A repeater without tag
        // 95 keeps -1 and is ignored.
        if (number > 0) {
            plant.repeaters.setEnabled(number - 1, true, true);
            if (KRRepeater *r = plant.repeaters.repeater(number - 1))
                r->description = text;
        }
    }
}

// ---- CPU sections ----

AppErrorCode ZDFileMng::readCPUs(Plant &plant, const QByteArray &body, quint32 &position)
{
    QByteArray slice;
    if (takeSection(body, 5, position, slice) != Take::Taken)
        return 0;
    SectionStream s(slice);
    AppErrorCode result = 0;
    while (result == 0) {
        const quint16 tag = nextTag(s);
        // The CPU children are taken together with their trailers, so after them the next end word
        // is the one of section 5.
        if (tag == 0 || tag == kEndTag)
            break;
        if (tag != kStartTag) {
            unknownTag(tag);
            continue;
        }
        QByteArray child;
        if (s.id() != 6)
            unknownTag(kStartTag);
        else if (s.child(kChildLimit, child) && checkSection(6, child))
            result = readCPU(plant, child);
    }
    return result;
}

AppErrorCode ZDFileMng::readCPU(Plant &plant, const QByteArray &slice)
{
    // Works on a copy of the CPU, which reaches the plant only at the end word. When a child
    // reports an error the loop ends before that, and the plant keeps its CPU as it was.
    SectionStream s(slice);
    CPUDevice cpu;
    // Only a CPU the plant has is taken: one numbered outside it is read and dropped.
    bool known = false;
    AppErrorCode result = 0;
    while (result == 0) {
        const quint16 tag = nextTag(s);
        switch (tag) {
        case 0: return result;
        case 4: cpu.setDescription(s.text()); break;
        case 40: {
            qDebug().noquote() << "CPU_INDEX ";
            const qint32 number = s.i32();
            // The file counts from 1, while cpu() below takes an index from 0.
            known = number >= 1 && number <= plant.cpuSystem.count();
            if (known) {
                // Starting from the plant's own CPU keeps the settings that the file does not
                // mention. The assignment also replaces whatever was read before it, so this tag
                // has to come ahead of the others.
                cpu = *plant.cpuSystem.cpu(number - 1);
                cpu.setEnabled(true);
            }
            break;
        }
        case 41: cpu.setUPS(s.flag()); break;
        case kStartTag: {
            qDebug().noquote() << "START_SECTION";
            const quint8 id = s.id();
            QByteArray child;
            switch (id) {
            case 7:
                qDebug().noquote() << "SIB_DATA";
                // Each child reader tests id and CRC itself and returns 0 for a damaged slice, so
                // the rest of the CPU is still read.
                if (s.child(kChildLimit, child))
                    result = readSIBData(cpu, child);
                break;
            case 8:
                qDebug().noquote() << "LOOP_DATA";
                if (s.child(kLargeChildLimit, child))
                    result = readLoop(cpu, child);
                break;
            case 17:
                qDebug().noquote() << "VIEWER_SYSTEM";
                if (s.child(kLargeChildLimit, child))
                    result = readViewerSystem(cpu, child);
                break;
            case 19:
                qDebug().noquote() << "ANNUN_SYSTEM";
                if (s.child(kLargeChildLimit, child))
                    result = readAnnunciatorSystem(cpu, child);
                break;
            // Only the id byte of an unknown child has been read; the scan goes on inside it.
            default: unknownTag(id); break;
            }
            break;
        }
        case kEndTag:
            // An end word with another id, such as that of an unknown child, is passed over
            // instead of ending the CPU.
            if (s.id() == 6) {
                if (known)
                    plant.updateCPU(cpu);
                return result;
            }
            break;
        default: unknownTag(tag); break;
        }
    }
    return result;
}

AppErrorCode ZDFileMng::readSIBData(CPUDevice &cpu, const QByteArray &slice)
{
    if (!checkSection(7, slice))
        return 0;
    SectionStream s(slice);
    // The values are gathered first and applied together at the end word, because the supervisor
    // kind decides which of them are used. A section without an end word changes nothing on the
    // CPU.
    quint8 rsAddress = 0;
    quint32 sib[3] = {};
    quint32 gateway[3] = {};
    quint8 supervisor = 0;
    quint8 baud = 0;
    quint8 modbusAddress = 0;
    quint32 net[3] = {};
    for (;;) {
        const quint16 tag = nextTag(s);
        switch (tag) {
        case 0: return 0;
        case 42: rsAddress = quint8(s.i8()); break;
        case 43: sib[0] = quint32(s.i32()); break;
        case 44: sib[1] = quint32(s.i32()); break;
        case 45: sib[2] = quint32(s.i32()); break;
        case 112: gateway[0] = quint32(s.i32()); break;
        case 113: gateway[1] = quint32(s.i32()); break;
        case 114: gateway[2] = quint32(s.i32()); break;
        case 115: supervisor = quint8(s.i8()); break;
        case 116: baud = quint8(s.i8()); break;
        case 117: modbusAddress = quint8(s.i8()); break;
        case 118: net[0] = quint32(s.i32()); break;
        case 119: net[1] = quint32(s.i32()); break;
        case 120: net[2] = quint32(s.i32()); break;
        case kEndTag: {
            std::fputs("END SECTION\n", stdout);
            if (s.id() != 7)
                return kBadEnd;
            std::printf("OK%d\n", supervisor);
            // The file's values as they stand, whatever the pages would take from the user.
            const QString where = QStringLiteral("CPU %1: the file's ").arg(cpu.number());
            SIBConfiguration::noteStoredNetwork(where + QStringLiteral("SIB"), sib[0], sib[1], sib[2]);
            SIBConfiguration::noteStoredNetwork(where + QStringLiteral("gateway board"), gateway[0], gateway[1],
                                                gateway[2]);
            cpu.enableRSSIB(rsAddress);
            cpu.enableNetworkSIB(sib[0], sib[1], sib[2]);
            cpu.setNetworkGW(gateway[0], gateway[1], gateway[2]);
            // Kind 1 uses the address and baud byte, kinds 2 and 3 the three network values. With
            // a number above 3 no supervisor setter is called.
            switch (supervisor) {
            case 0: cpu.setSupervisorNotInstalled(); break;
            case 1: cpu.setSupervisorModbusRTU(modbusAddress, baud); break;
            case 2:
            case 3:
                SIBConfiguration::noteStoredNetwork(where + QStringLiteral("supervisor"), net[0], net[1], net[2]);
                if (supervisor == 2)
                    cpu.setSupervisorModbusTCP(net[0], net[1], net[2]);
                else
                    cpu.setSupervisorBacnet(net[0], net[1], net[2]);
                break;
            default: break;
            }
            return 0;
        }
        default: unknownTag(tag); break;
        }
    }
}

AppErrorCode ZDFileMng::readLoop(CPUDevice &cpu, const QByteArray &slice)
{
    if (!checkSection(8, slice))
        return 0;
    SectionStream s(slice);
    ZDLoop loop;
    AppErrorCode result = 0;
    while (result == 0) {
        const quint16 tag = nextTag(s);
        switch (tag) {
        case 0: return result;
        // The tags for CPU, type and loop number have to come before the first point, since the
        // point lists are built from the loop as it stands then.
        case 40: loop.cpuIndex = s.i32(); break;
        case 46: loop.open = s.flag(); break;
        case 47: loop.setType(loopType(s.i8()), false); break;
        case 48: loop.loopIndex = s.i32(); break;
        case kStartTag:
            if (s.id() == 9) {
                // The lists must exist before a point is put into the loop. The second point finds
                // them filled, and they are left alone.
                fillEmpty(loop);
                QByteArray child;
                if (s.child(kChildLimit, child))
                    result = readPoint(loop, child);
            }
            break;
        case kEndTag:
            if (s.id() != 8)
                return kBadEnd;
            // A loop without points gets its lists here. In the test below the unsigned cast takes
            // loop numbers 0 to 4 and turns a negative one into a large number, so that it is
            // refused as well.
            fillEmpty(loop);
            // A CPU not numbered yet (tag 40) is never stored: its loops build no boards.
            if (quint32(loop.loopIndex) <= 4 && cpu.number() >= 1)
                cpu.setLoop(loop);
            return 0;
        default: unknownTag(tag); break;
        }
    }
    return result;
}

AppErrorCode ZDFileMng::readPoint(ZDLoop &loop, const QByteArray &slice)
{
    if (!checkSection(9, slice))
        return 0;
    SectionStream s(slice);
    ZDGenericPoint point;
    AppErrorCode result = 0;
    while (result == 0) {
        const quint16 tag = nextTag(s);
        if (tag == 0)
            return result;
        // Tag 50 has a meaning only in a sub-point. Its value is not read here, so the next scan
        // slides over it.
        if (tag == 50) {
            unknownTag(tag);
        } else if (pointTag(s, tag, point)) {
            // For protocol 2 the upper byte of the hardware type is replaced: 0x1234 becomes
            // 0x4034. This relies on tag 51 coming before tag 56, since a later tag 51 would write
            // the plain value again.
            if (tag == 56 && point.protocol == 2)
                point.hwType = quint16(0x4000 | (point.hwType & 0xFF));
        } else if (tag == kStartTag) {
            const quint8 id = s.id();
            QByteArray child;
            if (id != 14)
                unknownTag(id);
            else if (s.child(kChildLimit, child))
                result = readSubPoint(point, child);
        } else if (tag == kEndTag) {
            if (s.id() != 9)
                return kBadEnd;
            // The point enters the loop only here, with its sub-points already attached; one
            // without an end word is dropped.
            loop.setPoint(point);
            return 0;
        } else {
            unknownTag(tag);
        }
    }
    return result;
}

AppErrorCode ZDFileMng::readSubPoint(ZDGenericPoint &parent, const QByteArray &slice)
{
    if (!checkSection(14, slice))
        return 0;
    SectionStream s(slice);
    // Starts from a default point and not from the parent, so tags missing in the sub-point do not
    // take over the parent's values.
    ZDGenericSubPoint sub(ZDGenericPoint(), 0);
    for (;;) {
        const quint16 tag = nextTag(s);
        if (tag == 0)
            return 0;
        if (tag == 50) {
            sub.subIdx = s.i32();
        } else if (pointTag(s, tag, sub)) {
        } else if (tag == kEndTag) {
            if (s.id() != 14)
                return kBadEnd;
            // The file counts sub-points from 1 and channels start at 0. The 64-bit type keeps the
            // subtraction from overflowing for the lowest 32-bit number.
            const qint64 i = qint64(sub.subIdx) - 1;
            const qint64 count = qint64(parent.channels.size());
            // Tested before the list grows, so a large number in the file cannot create channels
            // without bound. An index the list already holds is taken even when it lies above the
            // limit.
            if (i >= count && i >= parent.channelLimit(sub)) {
                // More channels than the device has: skipped, as other bad values are.
                qWarning().noquote() << "Sub-point" << sub.subIdx << "of point" << parent.address
                                     << "skipped: its device has" << parent.channelLimit(sub) << "channels";
                return 0;
            }
            if (i >= 0 && i < count) {
                parent.channels[size_t(i)].copyFields(sub);
            } else if (i >= count) {
                // Fills the gap so that channel k stays at place k - 1. With one channel present
                // and sub-point 4, channels 2 and 3 are created first, and the sub-point then
                // becomes the fourth.
                for (qint64 k = count + 1; k <= i; ++k)
                    parent.channels.emplace_back(parent, int(k));
                parent.channels.push_back(sub);
            }
            // Also reached with a sub-point number below 1, for which no channel was touched
            // above.
            parent.setSubPoint(sub);
            return 0;
        } else {
            unknownTag(tag);
        }
    }
}

AppErrorCode ZDFileMng::readViewerSystem(CPUDevice &cpu, const QByteArray &slice)
{
    return readUnits(cpu, slice, 17);
}

AppErrorCode ZDFileMng::readAnnunciatorSystem(CPUDevice &cpu, const QByteArray &slice)
{
    return readUnits(cpu, slice, 19);
}

AppErrorCode ZDFileMng::readUnits(CPUDevice &cpu, const QByteArray &slice, quint8 id)
{
    if (!checkSection(id, slice))
        return 0;
    // A reference into the working copy of the CPU: units go straight into it and reach the plant
    // when readCPU() stores that copy.
    ZDAnnunciatorsSystem &units = id == 17 ? cpu.viewers() : cpu.annunciators();
    SectionStream s(slice);
    // One object serves all units of the section, which is why its fields are reset at each start
    // word.
    ZDAnnunciator unit;
    AppErrorCode result = 0;
    while (result == 0) {
        const quint16 tag = nextTag(s);
        switch (tag) {
        case 0: return result;
        case kStartTag: {
            if (s.id() != 18)
                break;
            // The name stays as the unit before left it.
            unit.cpuNumber = -1;
            unit.index = -1;
            unit.startingZone = 1;
            unit.viewerType = ZDAnnunciator::VIEWER_PLAIN;
            unit.clearFilters();
            unit.cpuNumber = cpu.number();
            QByteArray child;
            if (s.child(kChildLimit, child)) {
                result = readAnnunciatorUnit(unit, child);
                // A unit whose slice failed its check comes back with result 0 and its index still
                // at -1, as does one without tag 96; neither is inserted.
                if (result == 0 && unit.index > 0)
                    units.insert(unit.index, unit);
            }
            break;
        }
        case kEndTag: return s.id() == id ? 0 : kBadEnd;
        default: unknownTag(tag); break;
        }
    }
    return result;
}

AppErrorCode ZDFileMng::readAnnunciatorUnit(ZDAnnunciator &unit, const QByteArray &slice)
{
    if (!checkSection(18, slice))
        return 0;
    SectionStream s(slice);
    AppErrorCode result = 0;
    while (result == 0) {
        const quint16 tag = nextTag(s);
        switch (tag) {
        case 0: return result;
        case 96: unit.index = s.i32(); break;
        case 97: unit.description = s.text(); break;
        case kStartTag: {
            if (s.id() != 20)
                break;
            QByteArray child;
            // Filters are added to the unit as they are read, so they stay in the order of the
            // file.
            if (s.child(kChildLimit, child))
                result = readEventFilter(unit, child);
            break;
        }
        case kEndTag: return s.id() == 18 ? 0 : kBadEnd;
        default: unknownTag(tag); break;
        }
    }
    return result;
}

AppErrorCode ZDFileMng::readEventFilter(ZDAnnunciator &unit, const QByteArray &slice)
{
    if (!checkSection(20, slice))
        return 0;
    SectionStream s(slice);
    // -1 stands for a tag that the file does not have and is passed on to create() as it is.
    int type = -1, cpuNumber = -1, loop = -1, address = -1, subAddress = -1, area = -1;
    for (;;) {
        const quint16 tag = nextTag(s);
        switch (tag) {
        case 0: return 0;
        case 98: type = s.i32(); break;
        case 40: cpuNumber = s.i32(); break;
        case 48: loop = s.i32(); break;
        case 49: address = s.i32(); break;
        case 50: subAddress = s.i32(); break;
        case 90: area = s.i32(); break;
        // Read and dropped, to bring the stream to the next tag word.
        case 55: s.i32(); break;
        case kEndTag: {
            if (s.id() != 20)
                return kBadEnd;
            // Created only at the end word, when all parts are known. Using the present count as
            // the index puts the filter behind those already there. The object is destroyed on
            // return, so setFilter() must not hold on to the reference.
            const std::unique_ptr<KREventFilter> filter =
                KREventFilter::create(type, cpuNumber, loop, address, subAddress, area);
            unit.setFilter(unit.filterCount(), *filter);
            return 0;
        }
        default: unknownTag(tag); break;
        }
    }
}
