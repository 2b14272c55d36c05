// A detector or module on a loop (ZDGenericPoint) and one channel of a multi-channel device
// (ZDGenericSubPoint): deep-copying values with public members.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "devicefields.h"
#include "pointtype.h"

namespace KRData {
struct DeviceProgRec;
}

class ZDGenericSubPoint;

// The formulas of stored CBE bytes for the points read from one image, each decoded once: a plant
// repeats its formulas, and decoding through the editor's tree is the dearest step of reading a
// point. Valid while the image stays as it is (a module is decoded through its device record).
class ZDFormulaTexts
{
public:
    struct Formula {
        bool decoded = false; // the bytes give a text
        bool whole = false;   // the editor's tree takes that text whole
        QString stored;       // the text as decoded
        QString text;         // the point's formula
    };
    ZDFormulaTexts() = default;
    // Not copied: it keeps pointers into its own map.
    ZDFormulaTexts(const ZDFormulaTexts &) = delete;
    ZDFormulaTexts &operator=(const ZDFormulaTexts &) = delete;

    // In direct mode for an input, else in logic mode.
    const Formula &of(const uint8_t stored[32], bool direct);

private:
    // The 32 stored bytes and the mode.
    using Key = std::array<uint8_t, 33>;
    struct KeyHash {
        size_t operator()(const Key &key) const noexcept;
    };
    std::unordered_map<Key, Formula, KeyHash> m_known;
    // Keys asked before and their entries, one per hash value's low bits: most asks are answered
    // here without the map's bucket search.
    struct Recent {
        Key key{};
        const Formula *formula = nullptr;
    };
    static constexpr size_t kRecent = 1024;
    std::unique_ptr<Recent[]> m_recent;
};

// Loop types (the loop's protocol); a point read from the image is told its loop's type.
enum ZDLoopType : int {
    ZD_LOOP_ADV = 0,
    ZD_LOOP_ZEFA = 1,
    ZD_LOOP_APOLLO = 2,
    ZD_LOOP_UNDEFINED = 0xFFFF,
};

class ZDGenericPoint
{
public:
    // The CBE status of a formula not compiled yet.
    static constexpr int kCBENotCompiled = 0xFFFF;

    // CPU and loop -1, address 0, family 0, then clear().
    ZDGenericPoint();
    // An empty point of `family`, as clear() leaves it, at cpu, loop and address.
    ZDGenericPoint(int family, int cpu, int loop, int address);
    // This point made what that constructor makes, in place; only the storage of the channel
    // list and of the name (empty, not null) is kept.
    void renew(int family, int cpu, int loop, int address);
    // A point read back from one device record of the image, on loop `loop` of CPU `cpu`. The
    // protocol follows the loop's type where the record's mode code fits it, else the mode code
    // alone (recordProtocol).
    // `formulas` (optional) decodes the formulas of one image read.
    ZDGenericPoint(int cpu, int loop, const KRData::DeviceProgRec &record, int loopType = ZD_LOOP_UNDEFINED,
                   ZDFormulaTexts *formulas = nullptr);
    // Only the address, family, hardware type, series, protocol, sub-type and input type that
    // reading the record on a loop of `loopType` sets; nothing else changes.
    void readPlace(const KRData::DeviceProgRec &record, int loopType);
    // This point made what that constructor makes of the record, in place: every member it sets,
    // the channels emptied; the sub-index of a channel stays. `place` holds the CPU and loop and
    // what readPlace took from the record.
    void readFrom(const ZDGenericPoint &place, const KRData::DeviceProgRec &record, ZDFormulaTexts &formulas);
    ZDGenericPoint(const ZDGenericPoint &other);
    virtual ~ZDGenericPoint();

    // Every member, the CBE status and copies of the other's channels.
    ZDGenericPoint &operator=(const ZDGenericPoint &other);
    // As operator=, taking the other's texts and channels instead of copies; other is left to be
    // discarded.
    void moveFrom(ZDGenericPoint &&other);
    // Every member but the channel list, with the CBE status; between sub-points also the sub-index.
    void copyFields(const ZDGenericPoint &other);
    // As copyFields, keeping the address and the sub-index.
    void copySettings(const ZDGenericPoint &other);
    // As operator=, keeping CPU, loop and address, which are then written into every channel.
    void copyFrom(const ZDGenericPoint &other);
    // The configured data: every member but the channel list, the sub-index and the CBE status.
    void assignData(const ZDGenericPoint &other);
    // Takes the other's device type (with its channels' sub-types) unless it is already this one's;
    // a new type clears the point first.
    void copyType(const ZDGenericPoint &other);

    // 0 for a point, the 1-based channel number for a sub-point.
    virtual int subIndex() const;
    // One info log line.
    virtual void dump() const;
    // Configured and with its zones.
    virtual bool isComplete() const;
    virtual void reset();
    // Bytes 1 to 10 of a device record whose byte 0 and byte 1 bit 6 the loop has set.
    virtual void writeDeviceRecord(KRData::DeviceProgRec &record) const;
    // Any of `bits` among the capabilities of the sub-type.
    virtual bool hasCapability(int bits) const;
    // Compiles the formula into the 32 CBE bytes of a record; an empty or failing formula leaves
    // them as they are (a failure is logged).
    virtual void parseCBE(uint8_t destination[32]) const;
    // The same with the compiler's check context of the image (CBEExpr_CheckContext) read once by
    // a caller that compiles many points against an image it does not change meanwhile.
    void parseCBE(uint8_t destination[32], uint32_t context) const;
    // Whether parseCBE with that context leaves the bytes as they are for a formula: one that
    // does not compile (logged); false for no formula.
    bool formulaWrittenEmpty(uint32_t context) const;
    virtual bool areaAssigned() const;

    // Protocol, family, series and hardware type set; input type and sub-type set or channels present.
    bool isValid() const;
    // Channel i (0-based); i = 0 on a point without channels is the point itself.
    bool isValid(int i) const;
    // The point's input type without channels; channel i's; 3 for an index out of range.
    int subInputType(int i) const;
    int validCount() const;
    int inputCount() const;
    // Zone of channel i (i = 0 on a point without channels: the point's); -1 out of range.
    int areaIndex(int i) const;
    // The point's CBE status, else the first non-zero status of its channels.
    int cbeStatus() const;
    bool isOfType(const PointType &type) const;
    // Whether the other's sub-type may sit on this channel (same hardware type required).
    bool acceptsSubType(const ZDGenericPoint &other) const;
    bool acceptsPointType(const PointType &type) const;
    // Every configured member and the channels; not the CBE status nor the sub-index.
    bool operator==(const ZDGenericPoint &other) const;
    bool operator!=(const ZDGenericPoint &other) const { return !(*this == other); }
    // One configured field as a QVariant of its type.
    QVariant field(DeviceField::Id id) const;

    // Back to an untyped point of the same CPU, loop, address and family; channels deleted.
    void clear();
    bool setAreaIndex(int i, int zone);
    // A new formula marks the CBE status 0xFFFF (not compiled).
    bool setCBE(const QString &text);
    bool setSubType(int code, bool updateInputType);
    bool setCheckAudit(bool audit);
    // Another protocol clears the point first.
    bool setProtocol(int protocol);
    // Stored codes of older plant files: 1 and 2 are taken, anything else gives 0.
    void setFamilyCode(int value);
    void setProtocolCode(int value);
    void setInputTypeCode(int value);
    void setSeriesCode(int value);

    // Sensitivities for CAP_SENSITIVITY, alarm level for CAP_ALARM_LEVEL; nothing else.
    void applyDefaultSensitivities();
    // Clears and types the point; every channel carries the type's sub-type.
    void setPointType(const PointType &type);
    // As setPointType; channels 2 onwards are left without sub-type and input type.
    void changePointType(const PointType &type);
    // Stores one channel read from the image; true only when an existing channel took it. A
    // sub-index beyond channelLimit(sub) adds no channel: nothing changes. The channels added
    // besides it are unassigned (as ZDGenericSubPoint::reset leaves them) until their own
    // records fill them: the image holds no record of an unassigned channel.
    bool setSubPoint(const ZDGenericSubPoint &sub);
    // The same, taking the channel's texts where an existing channel takes it.
    bool setSubPoint(ZDGenericSubPoint &&sub);
    // The most channels a device has.
    static constexpr int kMaxChannels = 10;
    // Channels this point's device can hold: its hardware type's count (of sub's while this point
    // has none), kMaxChannels while neither is typed.
    int channelLimit(const ZDGenericPoint &sub) const;
    // Compiles the formula of a valid point (and of its channels) to set the CBE status.
    void compileCBE();
    // Compiles this point's formula against the image as it stands, only to log an error: 0 when
    // it compiles, else the AppErrorCode of the failure. Nothing of the point changes.
    int checkCBE() const;

    // A module of series 1 with a TORVA input's hardware type (is_torva_input_code).
    bool isTorvaInput() const;
    // Whether the point's record keeps the field: the field's scope holds the point.
    bool keepsField(DeviceField::Id id) const;
    // Protocol a record reads back as on a loop of `loopType` (ZDLoopType).
    static int recordProtocol(const KRData::DeviceProgRec &record, int loopType);
    // Mode code (byte 4 bits 6-7) a point (channel false) or a channel writes; -1 when it writes none.
    static int recordMode(int protocol, int series, bool channel);

    std::vector<ZDGenericSubPoint> channels;   // position i holds sub-index i + 1
    int cpu = -1;                              // 1 to 64
    int loop = -1;                             // 1-based within the CPU
    int address = 0;                           // 1-based on the loop
    quint16 hwType = 0;
    quint8 subType = 0;
    int inputType = PointType::PT_NO_IO;
    int family = ZD_FAMILY_NONE;
    int protocol = ZD_PROTOCOL_NONE;
    int series = ZD_SERIES_NONE;
    // The configured fields (devicefields.h): description, zone (1 to 2000; -1 none), flags,
    // sensitivities, the CBE formula in panel text form, the 1-based alarm level, the linked
    // detectors of a TORVA input (0 none) ...
#define TESSIVO_DEVICE_FIELD_MEMBER(member, type, cleared, ...) type member = cleared;
    TESSIVO_DEVICE_FIELDS(TESSIVO_DEVICE_FIELD_MEMBER)
#undef TESSIVO_DEVICE_FIELD_MEMBER
    int cbeStatusCode = 0;                     // 0 ok, 0xFFFF not compiled, else the error code

protected:
    // Head of the dump line, without the channel part.
    QString dumpHead() const;
    // The record as a point (channel false) or as a channel writes it.
    void writeRecord(KRData::DeviceProgRec &record, bool channel) const;
    // Runs the compiler on the formula: the stored length (1 to 32) with the bytes in `stored`, or
    // -1 with the AppErrorCode in `error`; the failure is logged. With `context` (the compiler's
    // check context of the current image), bytes that this point compiled before from the same
    // text alone are taken again while that context and the owner's kind are unchanged.
    int compileFormula(uint8_t stored[32], int &error, const uint32_t *context = nullptr) const;

private:
    // The last bytes compiled with reuse whose result followed from the text alone (length 0:
    // none); not copied with the point. Held in the point, so a compile of many points reads no
    // other memory for it.
    struct CompiledFormula {
        QString text;
        const void *image = nullptr;
        uint32_t context = 0;
        int ownerKind = 0;
        int length = 0;
        uint8_t stored[32] = {};
    };
    mutable CompiledFormula m_compiled;

    void readRecord(const KRData::DeviceProgRec &record, int loopType, ZDFormulaTexts &formulas);
    void readFormula(const KRData::DeviceProgRec &record, ZDFormulaTexts &formulas);
    // The formula and the fields the record holds, after readPlace.
    void readFields(const KRData::DeviceProgRec &record, ZDFormulaTexts &formulas);
    void copyMembers(const ZDGenericPoint &other);
    void moveMembers(ZDGenericPoint &other);
    // Every member but the channel list, the fields and the CBE status.
    void copyPlace(const ZDGenericPoint &other);
    bool holds(const ZDGenericSubPoint &sub) const;
    void takeSubIndex(const ZDGenericPoint &other);
    static void takeChannel(ZDGenericSubPoint &channel, const ZDGenericSubPoint &src);
    void takeAll(const ZDGenericPoint &other);
    void typeFrom(const PointType &type, bool firstChannelOnly);
    void appendChannels(int from, int to);
    // Channels `from` to `to` as a reset leaves them: the device's type, no sub-type, input type
    // or data.
    void appendUnassignedChannels(int from, int to);
    void splitInto(int count);
    bool equalMembers(const ZDGenericPoint &other) const;
    int allowedChannel() const;
};

class ZDGenericSubPoint : public ZDGenericPoint
{
public:
    // Every member of parent (not its channels), then the sub-index.
    ZDGenericSubPoint(const ZDGenericPoint &parent, int subIndex);
    // The channel a module's device record holds, read as ZDGenericPoint reads the record.
    ZDGenericSubPoint(int cpu, int loop, const KRData::DeviceProgRec &record, int loopType, ZDFormulaTexts *formulas);
    ZDGenericSubPoint(const ZDGenericSubPoint &other);
    ZDGenericSubPoint &operator=(const ZDGenericSubPoint &other);
    ~ZDGenericSubPoint() override;

    int subIndex() const override { return subIdx; }
    void dump() const override;
    // clear() keeping hardware type, protocol and series.
    void reset() override;
    void writeDeviceRecord(KRData::DeviceProgRec &record) const override;
    bool areaAssigned() const override;

    int subIdx = 0;   // 1-based channel number
};
