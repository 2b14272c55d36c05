// Groups of the plant's cause-and-effect logic: the list with its direct-group border and
// sensitivity groups, the group records of the configuration image and their CSV.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace KRData {
struct GroupProgRec;
}

class KRConf;
struct CsvFrame;

// One group with its CBE formula (panel form).
class ZDGroup
{
public:
    // The CBE status of a formula that has not been checked since it last changed.
    static constexpr int kCBEUnchecked = 0xFFFF;

    ZDGroup() = default;
    explicit ZDGroup(int index) : m_index(index) {}
    ZDGroup(const ZDGroup &) = default;
    ZDGroup &operator=(const ZDGroup &) = default;
    virtual ~ZDGroup() = default;

    const QString &description() const { return m_description; }
    bool isDirect() const { return m_direct; }
    const QString &cbe() const { return m_cbe; }
    bool doubleConsent() const { return m_doubleConsent; }
    int index() const { return m_index; } // 1-based; 0 when default-constructed
    int cbeStatus() const { return m_cbeStatus; }

    // Empty texts, reverse, no double consent, status unchecked; the index stays.
    void clear();
    bool setDescription(const QString &text);
    bool setDoubleConsent(bool on);
    // A new text marks the status unchecked.
    bool setCBE(const QString &text);
    void setDirect(bool direct) { m_direct = direct; }
    // The answer of the plant's check of the formula (0 fine, else an AppErrorCode).
    void setCBEStatus(int status) { m_cbeStatus = status; }

    // Compiles the formula into the expression of the group record (direct form as the text
    // reads) and sets its double-consent flag. A formula that does not compile
    // leaves the formula bytes as they were and is logged.
    void writeConf(KRData::GroupProgRec &record) const;
    void writeConf(KRConf &image, KRData::GroupProgRec &record) const;
    // Whether writeConf into image leaves the formula empty: a formula that does not compile
    // there (logged); false for no formula.
    bool formulaWrittenEmpty(KRConf &image) const;
    // Takes over the formula of the first 32 bytes of a group record: decoded, then normalised
    // by the CBE editor in direct or logic mode. A record that does not decode, or an empty one, leaves the formula as it was;
    // a text the editor does not take whole is kept as decoded, with one warning.
    void readFormula(KRConf &image, const uint8_t *record, bool direct);
    // Compiles the formula as a group of this type, only to log an error: the AppErrorCode of
    // the failure, 0 when it compiles or is empty. The status is not changed.
    int checkCBE() const;
    int checkCBE(KRConf &image) const;

private:
    QString m_description;
    bool m_direct = false;
    QString m_cbe;
    bool m_doubleConsent = false;
    int m_index = 0;
    int m_cbeStatus = kCBEUnchecked;
};

// The plant's groups: list position p holds group p + 1; the first directGroupsCount are direct.
class ZDGroupsSystem
{
public:
    // Groups the group block of the image holds.
    static constexpr int kImageGroups = 1600;

    ZDGroupsSystem() = default;
    ZDGroupsSystem(const ZDGroupsSystem &) = default;
    ZDGroupsSystem &operator=(const ZDGroupsSystem &) = default;

    int count() const { return int(m_groups.size()); }
    // The group at a 0-based position; null outside the list.
    ZDGroup *group(int position);
    const ZDGroup *group(int position) const;
    int directGroupsCount() const { return m_directCount; }   // -1 before init
    int lowSensitivityGroupIndex() const { return m_lowSensitivity; }   // 1-based, -1 none
    int highSensitivityGroupIndex() const { return m_highSensitivity; } // 1-based, -1 none

    // A fresh list of count empty groups, the first count / 2 direct; no sensitivity groups.
    void init(int count);
    // Appends empty groups or drops groups from the end; the border and the sensitivity
    // groups are pulled inside a shorter list.
    void resize(int count);
    // Clears every group; n direct groups (count / 2 for 0 or n not below the count), which get
    // double consent.
    void setDefaults(unsigned n);
    // Moves the border between direct and reverse groups; nothing for the current count, a
    // negative one or one above the number of groups. Groups that change type are cleared;
    // sensitivity groups below the new border are dropped; from the lower of the two borders
    // on, exactly the direct groups have double consent.
    void setDirectGroupsCount(int count);
    // What setDirectGroupsCount(count) would take from the groups, by group number in order: the
    // formula, a double consent no direct group gets back as it is made direct (that of a reverse
    // group) and the sensitivity role. Empty when it takes nothing.
    struct Loss {
        int index = 0; // 1-based
        bool formula = false;
        bool doubleConsent = false;
        bool lowSensitivity = false;
        bool highSensitivity = false;
    };
    std::vector<Loss> directGroupsCountLosses(int count) const;
    bool setLowSensitivityGroupIndex(int index);
    bool setHighSensitivityGroupIndex(int index);
    // No groups, every number -1.
    void clear();

    // Writes the first kImageGroups groups into the group block of the image, as the plant's
    // transfer left it.
    void writeConf() const;
    void writeConf(KRConf &image) const;
    // Double consent and formula of the first kImageGroups groups read from the group block, the
    // first `direct` as direct groups; groups the block does not answer stay as they are. False
    // (nothing read) when the block is not at the current record version.
    bool readConf(KRConf &image, int direct);
    // checkCBE of every group in order: the number of formulas that do not compile.
    int checkCBE() const;
    int checkCBE(KRConf &image) const;

    // The groups CSV; false (logged) when the file cannot be opened or written.
    bool exportCSV(const QString &path, const CsvFrame &frame) const;

private:
    std::vector<ZDGroup> m_groups;
    int m_directCount = -1;
    int m_lowSensitivity = -1;
    int m_highSensitivity = -1;
};
