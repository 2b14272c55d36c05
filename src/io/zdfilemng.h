// The reader of plant files of the older tagged format (container version below 512): sections
// of tagged items, read once into a plant.
//
// Body layout: sections of start word 0x91DEEB70, id byte, i32 length L, L body bytes, end word
// 0xFFFFEB70, id byte, u16 CRC-16/MODBUS of the body. A section's slice is the L + 7 bytes after
// its length field. Items are a tag word ((tag << 16) | 0xEB70) and a value.
#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QString>

#include <functional>

#include "apperrors.h"
#include "legacyplantreader.h"

class CPUDevice;
class Plant;
class ZDAnnunciator;
class ZDGenericPoint;
class ZDLoop;

class ZDFileMng : public LegacyPlantReader
{
public:
    static constexpr qint32 kMagic = 0x13F0C475;
    static constexpr quint32 kStartWord = 0x91DEEB70;
    static constexpr quint16 kStartTag = 0x91DE;
    static constexpr quint16 kEndTag = 0xFFFF;
    static constexpr AppErrorCode kOpenFailed = 257;
    static constexpr AppErrorCode kBadMagic = 259;
    static constexpr AppErrorCode kBadVersion = 260;
    static constexpr AppErrorCode kNotFound = 263;
    static constexpr AppErrorCode kBadEnd = 264;
    static constexpr AppErrorCode kBadSubSection = 265;

    // Nothing is opened yet.
    ZDFileMng(const QString &path, bool write);
    ~ZDFileMng() override;

    // Opens the file, checks magic and version, unpacks the body and reads section 1: 0; 257 the
    // file does not open, is cut short or its body does not unpack; 259 wrong magic; 260 version
    // 512 or above; 264 from section 1. With the write flag: 0, nothing opened.
    AppErrorCode readHeader() override;
    // Sections 2, 3, 12, 10, 15 and 5, in that order: 0, 264 or 265.
    AppErrorCode readPlant(Plant &plant) override;
    // The box with the normal cursor: an override cursor (the busy cursor of the open) is restored
    // before it and the busy cursor set again after it.
    void reportImported() override;
    void close();

    qint64 creationTime() const { return m_creationTime; }
    QString creator() const { return m_creator; }
    int writerMajor() const { return m_writerVersion[0]; }
    int writerMinor() const { return m_writerVersion[1]; }
    int writerBuild() const { return m_writerVersion[2]; }

    // Framing, on a buffer (the body or a slice) and a position into it.
    // Only the bits of 0xEB70 are tested, and the tag (the high half) must not be 0.
    static bool isTagWord(quint32 word);
    // 0 with the position past the next start word; 263 at an end word or the end of the buffer.
    static AppErrorCode findStartMarker(const QByteArray &buffer, quint32 &position);
    // 0 with the position on the length field of the next section of that id; else 263.
    static AppErrorCode findSection(const QByteArray &buffer, quint8 id, quint32 &position);
    // Section 1's tag scan over raw bytes: the next tag, 0 at the end of the slice.
    static quint16 readTagWord(const QByteArray &slice, quint32 &position);
    // The tag scan of every other section: the next tag, 0 when the stream ends first.
    static quint16 nextTag(QDataStream &stream);
    // Trailer id and CRC of a slice.
    static bool checkSection(quint8 id, const QByteArray &slice);
    // Sets a result to 0.
    static void reportSuccess(AppErrorCode &result);

    // The same framing on the file itself, through the file stream and file positions; the file is
    // opened on first use. No command reads a file this way.
    // CRC-16/MODBUS of the bytes from `from` to `to` (exclusive); 0xFFFFFFFF when they cannot be read.
    quint32 fileRangeCrc(qint64 from, qint64 to);
    // 0 with the position past the next start word; 263 when the seek fails or the file ends.
    // End words do not stop this search.
    AppErrorCode findFileStartMarker(qint64 &position);
    // 0 with the position (and the stream) on the length field of the next section of that id.
    AppErrorCode findFileSection(quint8 id, qint64 &position);
    // Whether the CRC behind the next `size` bytes is theirs; the stream is left where it was.
    bool checkFileSection(quint32 size);
    // The tag scan of nextTag on the file stream.
    quint16 nextFileTag();
    // Section 1 found from the start of the file and read with the scans above: 0, 257 when the
    // file does not open, 264.
    AppErrorCode readFileHeaderSection();

    enum class Take { Absent, Failed, Taken };
    // The section of that id from the position on: its slice, the position past it; Failed when
    // the slice does not pass checkSection.
    static Take takeSection(const QByteArray &buffer, quint8 id, quint32 &position, QByteArray &slice);

    // Section readers; each returns 0, 264 or 265.
    AppErrorCode readHeaderSection();
    static AppErrorCode readPlantParameters(Plant &plant, const QByteArray &body, quint32 &position);
    // Section 2 from the reader's position, then the plant's dump whatever the result: the first
    // step of readPlant.
    AppErrorCode readParametersAndDump(Plant &plant);
    static AppErrorCode readSection3(const QByteArray &body, quint32 &position);
    static AppErrorCode readAreas(Plant &plant, const QByteArray &body, quint32 &position);
    static AppErrorCode readGroups(Plant &plant, const QByteArray &body, quint32 &position);
    static AppErrorCode readRepeaters(Plant &plant, const QByteArray &body, quint32 &position);
    static AppErrorCode readCPUs(Plant &plant, const QByteArray &body, quint32 &position);
    static AppErrorCode readCPU(Plant &plant, const QByteArray &slice);
    static AppErrorCode readSIBData(CPUDevice &cpu, const QByteArray &slice);
    static AppErrorCode readLoop(CPUDevice &cpu, const QByteArray &slice);
    static AppErrorCode readPoint(ZDLoop &loop, const QByteArray &slice);
    static AppErrorCode readSubPoint(ZDGenericPoint &parent, const QByteArray &slice);
    static AppErrorCode readViewerSystem(CPUDevice &cpu, const QByteArray &slice);
    static AppErrorCode readAnnunciatorSystem(CPUDevice &cpu, const QByteArray &slice);
    static AppErrorCode readAnnunciatorUnit(ZDAnnunciator &unit, const QByteArray &slice);
    static AppErrorCode readEventFilter(ZDAnnunciator &unit, const QByteArray &slice);

    // The unpacked body, after readHeader.
    const QByteArray &body() const { return m_body; }

private:
    static quint16 scanTag(QDataStream &stream, const char *stepLog);
    // Section 1's items from a stream over them, each tag from nextTag.
    AppErrorCode readHeaderItems(QDataStream &stream, const std::function<quint16()> &nextTag);
    bool openForReading();
    // The file and its stream at position.
    bool seekFile(qint64 position);
    static AppErrorCode readUnits(CPUDevice &cpu, const QByteArray &slice, quint8 id);

    QFile m_file;
    QDataStream m_stream;
    bool m_write;
    qint32 m_magic = 0;
    qint16 m_version = 0;
    QByteArray m_body;
    quint32 m_position = 0;
    qint64 m_creationTime = 0;
    QString m_creator;
    int m_writerVersion[3]; // the program's own version until the file names its writer
};
