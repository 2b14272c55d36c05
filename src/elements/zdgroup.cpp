/*
 * Holds the groups' formulas, double-consent flags and types in memory and moves formulas and
 * flags between that list and the group block of a configuration image. A formula lives as text:
 * writing compiles it into a record's stored bytes, reading decodes those bytes and normalises the
 * text. The list's border splits it in two, with positions below m_directCount made direct and the
 * rest reverse; init, resize, setDefaults and setDirectGroupsCount keep border and group types in
 * step. The overloads without an image work on KRConf::instance().
 */
#include "zdgroup.h"

#include <QByteArray>
#include <QDebug>

#include <algorithm>
#include <cstring>

#include "KRData/KRConf.h"
#include "KRData/blockaccess.h"
#include "KRData/zoneprog.h"
#include "OS/result.h"
#include "apperrors.h"
#include "cbe/cbeexpr.h"
#include "cbecompile.h"
#include "cbeeditor/cbetree.h"
#include "csvfile.h"

using KRData::IF_GroupProg;

void ZDGroup::clear()
{
    m_description.clear();
    m_direct = false;
    m_cbe.clear();
    m_doubleConsent = false;
    // m_cbe is emptied directly here and not through setCBE, so the status has to be reset by
    // hand.
    m_cbeStatus = kCBEUnchecked;
}

bool ZDGroup::setDescription(const QString &text)
{
    m_description = text;
    return true;
}

bool ZDGroup::setDoubleConsent(bool on)
{
    m_doubleConsent = on;
    return true;
}

bool ZDGroup::setCBE(const QString &text)
{
    // Setting the same text again keeps the status, so an answer already stored for this formula
    // is not lost.
    if (text != m_cbe) {
        m_cbe = text;
        m_cbeStatus = kCBEUnchecked;
    }
    return true;
}

void ZDGroup::writeConf(KRData::GroupProgRec &record) const
{
    writeConf(*KRConf::instance(), record);
}

namespace {

// A group's formula as its record takes it: in the form its text is written in.
CBECompiled compiledForRecord(const QString &formula, int index, KRConf &image)
{
    // The text alone decides the form here; the group's own m_direct plays no part, whereas
    // checkCBE compiles with m_direct.
    const bool direct = ZDQ7::CBETree::textMode(formula) == ZDQ7::CBETree::MODE_DIRECT;
    return compileCBEFormula(formula, CBEFormulaOwner::ofGroup(index), direct, &image);
}

} // namespace

// The record should arrive already read from the block: fields that are not set here go back into
// the image as they came.
void ZDGroup::writeConf(KRConf &image, KRData::GroupProgRec &record) const
{
    if (!m_cbe.isEmpty()) {
        const CBECompiled compiled = compiledForRecord(m_cbe, m_index, image);
        if (compiled.ok())
            std::memcpy(record.cbe(), compiled.stored, size_t(compiled.length));
    }
    record.set_double_consent(m_doubleConsent);
}

bool ZDGroup::formulaWrittenEmpty(KRConf &image) const
{
    // Uses the same helper as writeConf, so both reach the same verdict for the same image; the
    // compiled bytes are dropped.
    return !m_cbe.isEmpty() && !compiledForRecord(m_cbe, m_index, image).ok();
}

void ZDGroup::readFormula(KRConf &image, const uint8_t *record, bool direct)
{
    // Decoding happens in place: the stored bytes go to the front of a buffer sized for the text,
    // and the text replaces them. request keeps a raw pointer into buffer, so buffer must outlive
    // the call.
    QByteArray buffer(int(CBE_TEXT_SIZE), '\0');
    std::memcpy(buffer.data(), record, CBE_STORED_SIZE);
    CBEExpr request;
    request.text = buffer.data();
    request.textSize = size_t(buffer.size());
    request.conf = &image;
    // Leaving here touches neither formula nor status, so an empty record does not erase a formula
    // the group already has.
    if (CBEExpr_ToText(&request) != 0 || request.textLength == 0)
        return;
    const QString text = QString::fromLatin1(buffer.constData());
    bool whole = false;
    setCBE(ZDQ7::CBETree::normalisePanelText(direct, text, &whole));
    if (!whole)
        qWarning().noquote() << "CBE formula of group" << m_index << "kept as stored, the editor does not take it:"
                             << text;
}

int ZDGroup::checkCBE() const
{
    return checkCBE(*KRConf::instance());
}

int ZDGroup::checkCBE(KRConf &image) const
{
    if (m_cbe.isEmpty())
        return APP_ERR_NONE;
    const CBECompiled compiled = compileCBEFormula(m_cbe, CBEFormulaOwner::ofGroup(m_index), m_direct, &image);
    return compiled.ok() ? APP_ERR_NONE : compiled.appError;
}

// The range is tested before the cast, so a negative position cannot turn into a huge index. The
// pointer leads into m_groups and dangles once init, resize or clear changes the list.
ZDGroup *ZDGroupsSystem::group(int position)
{
    return position >= 0 && position < count() ? &m_groups[size_t(position)] : nullptr;
}

const ZDGroup *ZDGroupsSystem::group(int position) const
{
    return position >= 0 && position < count() ? &m_groups[size_t(position)] : nullptr;
}

void ZDGroupsSystem::init(int count)
{
    m_groups.clear();
    m_lowSensitivity = -1;
    m_highSensitivity = -1;
    count = std::max(count, 0);
    // Must be set before resize, which reads it to type each new group: count 5 gives 2, so groups
    // 1 and 2 are direct and 3 to 5 reverse.
    m_directCount = count / 2;
    resize(count);
}

void ZDGroupsSystem::resize(int count)
{
    while (this->count() < count) {
        ZDGroup g(this->count() + 1);
        // count() is still the position of the group being made, its number minus one. With a
        // border of -1 the new groups are all reverse.
        g.setDirect(this->count() < m_directCount);
        m_groups.push_back(g);
    }
    if (this->count() <= std::max(count, 0))
        return;
    // Reached just when the list shrinks, so the vector never has to add default groups with index
    // 0.
    m_groups.resize(size_t(std::max(count, 0)));
    const int length = this->count();
    m_directCount = std::min(m_directCount, length);
    // The roles are 1-based numbers, so one equal to length is still in the list: cut to 10
    // groups, role 10 stays and role 11 becomes -1.
    if (m_lowSensitivity > length)
        m_lowSensitivity = -1;
    if (m_highSensitivity > length)
        m_highSensitivity = -1;
}

void ZDGroupsSystem::setDefaults(unsigned n)
{
    // With 10 groups, n = 3 is kept, while 0, 10 and 12 all become 5.
    if (n == 0 || n >= unsigned(count()))
        n = unsigned(count() / 2);
    m_directCount = int(n);
    for (int p = 0; p < count(); ++p) {
        ZDGroup &g = m_groups[size_t(p)];
        const bool direct = p < m_directCount;
        // clear makes the group reverse without double consent, so it has to come before the two
        // setters. It also empties the description.
        g.clear();
        g.setDirect(direct);
        g.setDoubleConsent(direct);
    }
}

void ZDGroupsSystem::setDirectGroupsCount(int count)
{
    if (count == m_directCount || count < 0 || count > this->count())
        return;
    const int before = m_directCount;
    m_directCount = count;
    if (m_highSensitivity < count)
        m_highSensitivity = -1;
    if (m_lowSensitivity < count)
        m_lowSensitivity = -1;
    for (int p = 0; p < this->count(); ++p) {
        ZDGroup &g = m_groups[size_t(p)];
        const bool direct = p < count;
        // Moving the border from 4 to 6 clears groups 5 and 6, descriptions included; the others
        // keep their formulas.
        if (g.isDirect() != direct) {
            g.clear();
            g.setDirect(direct);
        }
    }
    // From the lower of the two borders on, double consent marks exactly the direct groups.
    const int from = std::max(std::min(before, count), 0);
    // Going from 4 to 6 starts at position 4: groups 5 and 6 get consent, later ones lose it, and
    // groups 1 to 4 keep their own setting. The clamp to 0 covers a former border of -1.
    for (int p = from; p < this->count(); ++p)
        m_groups[size_t(p)].setDoubleConsent(p < count);
}

std::vector<ZDGroupsSystem::Loss> ZDGroupsSystem::directGroupsCountLosses(int count) const
{
    // The change is played through on a copy and compared by position, so its rules stay in
    // setDirectGroupsCount alone and this list is untouched.
    ZDGroupsSystem after(*this);
    after.setDirectGroupsCount(count);
    std::vector<Loss> losses;
    for (int p = 0; p < this->count(); ++p) {
        const ZDGroup &was = m_groups[size_t(p)];
        const ZDGroup &is = after.m_groups[size_t(p)];
        Loss loss;
        loss.index = p + 1;
        loss.formula = !was.cbe().isEmpty() && is.cbe().isEmpty();
        loss.doubleConsent = !was.isDirect() && was.doubleConsent() && !is.doubleConsent();
        loss.lowSensitivity = m_lowSensitivity == loss.index && after.m_lowSensitivity != loss.index;
        loss.highSensitivity = m_highSensitivity == loss.index && after.m_highSensitivity != loss.index;
        if (loss.formula || loss.doubleConsent || loss.lowSensitivity || loss.highSensitivity)
            losses.push_back(loss);
    }
    return losses;
}

bool ZDGroupsSystem::setLowSensitivityGroupIndex(int index)
{
    m_lowSensitivity = index;
    return true;
}

bool ZDGroupsSystem::setHighSensitivityGroupIndex(int index)
{
    m_highSensitivity = index;
    return true;
}

void ZDGroupsSystem::clear()
{
    m_groups.clear();
    m_directCount = -1;
    m_lowSensitivity = -1;
    m_highSensitivity = -1;
}

void ZDGroupsSystem::writeConf() const
{
    writeConf(*KRConf::instance());
}

void ZDGroupsSystem::writeConf(KRConf &image) const
{
    // A list shorter than kImageGroups leaves the later records of the block alone; groups beyond
    // that number are not written.
    std::vector<KRData::GroupProgRec> records(size_t(std::min(count(), kImageGroups)));
    {
        const KRData::ReadAccess<IF_GroupProg> block(image.kind_block(KRData::KIND_GROUP));
        if (!block) {
            qWarning() << "ZDGroupsSystem::writeConf: group block not at the current version";
            return;
        }
        // The present records are loaded first so that whatever ZDGroup does not set survives
        // writing them back. The enclosing scope ends the read access before the formulas are
        // compiled and the write access is taken.
        for (size_t p = 0; p < records.size(); ++p)
            block->get_record(uint16_t(p), records[p]);
    }
    for (size_t p = 0; p < records.size(); ++p)
        m_groups[p].writeConf(image, records[p]);
    const KRData::WriteAccess<IF_GroupProg> block(image.kind_block(KRData::KIND_GROUP));
    if (!block)
        return;
    for (size_t p = 0; p < records.size(); ++p)
        block->set_record(uint16_t(p), records[p]);
}

bool ZDGroupsSystem::readConf(KRConf &image, int direct)
{
    std::vector<KRData::GroupProgRec> records(static_cast<size_t>(kImageGroups));
    {
        const KRData::ReadAccess<IF_GroupProg> block(image.kind_block(KRData::KIND_GROUP));
        if (!block)
            return false;
        for (size_t p = 0; p < records.size(); ++p)
            if (block->get_record(uint16_t(p), records[p]) != LIB_OK) {
                // The first record that fails ends the reading; those before it are still applied
                // and the result is still true.
                records.resize(p);
                break;
            }
    }
    for (int p = 0; p < int(records.size()); ++p) {
        ZDGroup *g = group(p);
        if (!g)
            break;
        const KRData::GroupProgRec &rec = records[size_t(p)];
        g->setDoubleConsent(rec.get_double_consent());
        // The border passed in picks just the editor mode for the text; the group's own type is
        // not changed.
        g->readFormula(image, rec.cbe(), p < direct);
    }
    return true;
}

int ZDGroupsSystem::checkCBE() const
{
    return checkCBE(*KRConf::instance());
}

int ZDGroupsSystem::checkCBE(KRConf &image) const
{
    int failed = 0;
    // Goes on after a failure, so one run covers the whole list.
    for (const ZDGroup &g : m_groups) {
        if (g.checkCBE(image) != APP_ERR_NONE)
            ++failed;
    }
    return failed;
}

bool ZDGroupsSystem::exportCSV(const QString &path, const CsvFrame &frame) const
{
    CsvFile csv(frame);
    if (!csv.open(path))
        return false;
    // The roles are written as stored, so a missing one appears as -1.
    csv.writeRow({qtTrId("CSV_LOWSENSIBILITYGROUPINDEX"), QString::number(m_lowSensitivity)});
    csv.writeRow({qtTrId("CSV_HIGHTSENSIBILITYGROUPINDEX"), QString::number(m_highSensitivity)});
    csv.writeRow({});
    csv.writeRow({qtTrId("CSV_INDEX"), qtTrId("CSV_DESCRIPTION"), qtTrId("CSV_GROUPTYPE"), qtTrId("CSV_DOUBLECONSENT"),
                  qtTrId("CSV_CBE")},
                 CsvFile::Separator);
    for (const ZDGroup &g : m_groups) {
        const QString type = g.isDirect() ? qtTrId("CSV_DIRECT") : qtTrId("CSV_REVERSE");
        // The order of these fields must match the title row above.
        csv.writeRow({QString::number(g.index()), g.description(), type, QString::number(g.doubleConsent() ? 1 : 0),
                      g.cbe()},
                     CsvFile::Separator);
    }
    return csv.close();
}
