/*
 * Builds and checks the tone command one token at a time, as a list of children with a cursor. The
 * child at the cursor is offered a token first; if it refuses and is finished, the command creates
 * the next element itself. The tone and volume are read at fixed child positions, the zones by
 * their place around the colon. Callers ask isEnabled before add, because add repeats only part of
 * its tests. The range of a number field is set from the brand's limits when the field is made.
 */
#include "cbetone.h"

#include <algorithm>

#include "cbeindex.h"
#include "cbeleaves.h"
#include "cbeplant.h"
#include "cbetokens.h"

namespace ZDQ7 {

namespace {

constexpr int kMaxTone = 33;
constexpr int kMaxVolume = 4;

bool isColon(const CBEOperator *node)
{
    return CBEOperator::isOfType(node, tokenNodeType(CBE_TK_COLON));
}

// The fixed limit, lowered to the brand's limit when one is known.
int underBrand(int fixed, int brandLimit)
{
    // With a fixed limit of 33, a brand limit of 10 gives 10 and one of 40 still gives 33. Zero or
    // less counts as unknown.
    return brandLimit > 0 ? std::min(fixed, brandLimit) : fixed;
}

// Value of the zone index at child i, -1 without a number or when it is no zone index.
int zoneValue(const CBEOperator *node)
{
    // The cast also gives null for a null node, so a missing child needs no test of its own.
    const auto *zone = dynamic_cast<const CBEAreaIndex *>(node);
    return zone ? zone->getValue() : -1;
}

} // namespace

int maxToneIndex()
{
    const CBEBrandAccess *brand = brandAccess();
    return brand ? underBrand(kMaxTone, brand->sirenMaxTone()) : kMaxTone;
}

int maxVolumeIndex()
{
    const CBEBrandAccess *brand = brandAccess();
    return brand ? underBrand(kMaxVolume, brand->sirenMaxVolume()) : kMaxVolume;
}

// ---- number fields ----

CBESirenField::CBESirenField(int maximum, AppErrorCode error)
    : m_maximum(maximum)
    , m_error(error)
{
}

int CBESirenField::getValue() const
{
    const auto *n = dynamic_cast<const CBEIndex *>(number());
    return n ? n->getValue() : -1;
}

int CBESirenField::getErrorCount() const
{
    const int value = getValue();
    // A missing number is tested first, though getValue would also give -1 for it. With a maximum
    // of 33, both 0 and 34 count as one error.
    return !number() || value <= 0 || value > m_maximum ? 1 : 0;
}

AppErrorCode CBESirenField::getErrorCode() const
{
    return getErrorCount() != 0 ? m_error : AppErrorCode(APP_ERR_NONE);
}

bool CBESirenField::add(int token)
{
    if (!isDigitToken(token))
        return false;
    if (childCount() == 0) {
        appendChild(std::make_unique<CBEIndex>(token, 1, unsigned(m_maximum)));
        setCursor(0);
        return true;
    }
    // Later digits go to the number itself, which may refuse them, and only while the cursor is on
    // it.
    return cursor() == 0 && child(0)->add(token);
}

ToneIndex::ToneIndex()
    : CBESirenField(maxToneIndex(), APP_ERR_CBE_INVALID_TONE_INDEX)
{
}

QString ToneIndex::getName() const { return QStringLiteral("ToneIndex"); }
int ToneIndex::getType() const { return CBE_NODE_TONE_INDEX; }

bool ToneIndex::isEnabled(int token) const
{
    // An empty field takes any digit, 0 included; after that the number decides.
    return isDigitToken(token) && (!number() || number()->isEnabled(token));
}

VolumeIndex::VolumeIndex()
    : CBESirenField(maxVolumeIndex(), APP_ERR_CBE_INVALID_VOLUME_INDEX)
{
}

QString VolumeIndex::getName() const { return QStringLiteral("VolumeIndex"); }
int VolumeIndex::getType() const { return CBE_NODE_VOLUME_INDEX; }

bool VolumeIndex::isEnabled(int token) const
{
    // An empty field enables nothing here. The first digit is let in by CBETONE::isEnabled, and
    // CBETONE::add creates the field together with it.
    return isDigitToken(token) && number() && number()->isEnabled(token) && getErrorCount() == 0;
}

// ---- CBETONE ----

CBETONE::CBETONE()
    : CBEListOperator(CBE_TK_TONE, 0)
{
    setTopLevel(true);
}

QString CBETONE::getName() const
{
    return QStringLiteral("TONE(...)");
}

int CBETONE::getType() const
{
    return CBE_NODE_TONE;
}

int CBETONE::toneValue() const
{
    // Child 2 directly follows child 1, where the cursor must be for add to create the tone.
    const auto *tone = dynamic_cast<const ToneIndex *>(child(2));
    return tone ? tone->getValue() : 0;
}

int CBETONE::volumeValue() const
{
    // Child 4 follows the space at child 3, the one place where add creates the volume.
    const auto *volume = dynamic_cast<const VolumeIndex *>(child(4));
    return volume ? volume->getValue() : 0;
}

int CBETONE::zonePosition(bool first) const
{
    // A single zone counts as the first and leaves the last at -1. isEnabled relies on this to
    // tell whether the second zone is present.
    int firstAt = -1;
    int lastAt = -1;
    for (int i = 0; i < childCount(); ++i) {
        if (!CBEOperator::isOfType(child(i), CBE_NODE_AREA_INDEX))
            continue;
        if (firstAt < 0)
            firstAt = i;
        else
            lastAt = i;
    }
    return first ? firstAt : lastAt;
}

int CBETONE::firstZone() const
{
    // The search stops at the colon, so in ":Z5" the 5 is not mistaken for the first zone. A zone
    // index without a number is passed over.
    for (int i = 0; i < childCount() && !isColon(child(i)); ++i) {
        const int value = zoneValue(child(i));
        if (value >= 0)
            return value;
    }
    return -1;
}

int CBETONE::secondZone() const
{
    bool after = false;
    for (int i = 0; i < childCount(); ++i) {
        const CBEOperator *node = child(i);
        const int value = zoneValue(node);
        // Tested before the flag is set, so the zone that sets it is not returned as the second.
        // "Z1:Z5" gives 5, and ":Z5" gives 5 as well because the colon sets the flag.
        if (after && value >= 0)
            return value;
        if (isColon(node) || CBEOperator::isOfType(node, CBE_NODE_AREA_INDEX))
            after = true;
    }
    return -1;
}

bool CBETONE::firstZoneAllowed() const
{
    return toneValue() > 0 && volumeValue() > 0 && firstZone() < 0;
}

bool CBETONE::secondZoneAllowed() const
{
    // The first zone must be above 0, so neither a missing number nor zone 0 opens the way to the
    // second.
    return toneValue() > 0 && volumeValue() > 0 && firstZone() > 0 && secondZone() < 0;
}

bool CBETONE::conditionAllowed() const
{
    if (toneValue() <= 0 || volumeValue() <= 0 || firstZone() <= 0 || secondZone() <= 0)
        return false;
    // One condition is the limit, whether or not it is complete.
    for (int i = 0; i < childCount(); ++i) {
        if (CBEOperator::isOfType(child(i), CBE_NODE_LOGIC))
            return false;
    }
    return true;
}

bool CBETONE::isDone() const
{
    // Leaves out the order of the zones, unlike isComplete: a command with reversed zones is done,
    // and takes no new element, but is not complete.
    return toneValue() > 0 && volumeValue() > 0 && firstZone() > 0 && secondZone() > 0 &&
           hasOneCompleteCondition(*this);
}

bool CBETONE::zonesReversed() const
{
    const int first = firstZone(), second = secondZone();
    // Equal zones are in order, so "Z3:Z3" passes and "Z5:Z3" is reversed. A missing zone gives -1
    // and is never reported as reversed.
    return first > 0 && second > 0 && second < first;
}

bool CBETONE::isComplete() const
{
    return CBEOperator::isComplete() && toneValue() > 0 && volumeValue() > 0 && firstZone() > 0 &&
           secondZone() > 0 && !zonesReversed() && hasOneCompleteCondition(*this);
}

int CBETONE::getErrorCount() const
{
    // Errors found by the base class come first; reversed zones count only when it reports none.
    // getErrorCode keeps the same order, so count and code agree.
    if (const int count = CBEOperator::getErrorCount())
        return count;
    return zonesReversed() ? 1 : 0;
}

AppErrorCode CBETONE::getErrorCode() const
{
    if (const AppErrorCode code = CBEOperator::getErrorCode())
        return code;
    return zonesReversed() ? AppErrorCode(APP_ERR_CBE_INVALID_AREA_INTERVAL) : AppErrorCode(APP_ERR_NONE);
}

bool CBETONE::isEnabled(int token) const
{
    const int c = cursor();
    const int n = childCount();
    if (c < 1 || c >= n)
        return false;
    const CBEOperator *current = currentChild();
    if (current->isEnabled(token))
        return true;
    // Past this point the token would start a new element, which needs a finished child at the
    // cursor and a command that is not done.
    if (!CBEOperator::isFinished(current) || isDone())
        return false;
    if (c == 1)
        return isDigitToken(token) && toneValue() == 0;
    if (CBEOperator::isSpace(current)) {
        // The volume is a single digit, so its limit is tested on the first one; 0 is refused at
        // once, unlike for the tone.
        if (isDigitToken(token))
            return token >= 1 && token <= maxVolumeIndex() && c == 3 && volumeValue() == 0;
        if (token == CBE_TK_Z)
            return firstZoneAllowed();
        if (token == CBE_TK_OPEN)
            return conditionAllowed();
        return false;
    }
    const bool onZone = CBEOperator::isOfType(current, CBE_NODE_AREA_INDEX);
    if (token == CBE_TK_COLON)
        return onZone && secondZoneAllowed();
    if (token == CBE_TK_Z)
        return isColon(current) && secondZoneAllowed();
    if (token == CBE_TK_SPACE) {
        // No space after the colon, nor after the first zone, where the colon has to follow. With
        // one zone present zonePosition(false) is -1, so the cursor cannot equal it and the space
        // is refused.
        if (isColon(current) || (onZone && c != zonePosition(false)))
            return false;
        return c == n - 1 || !CBEOperator::isSpace(child(c + 1));
    }
    return false;
}

bool CBETONE::add(int token)
{
    const int c = cursor();
    if (c < 1 || c >= childCount())
        return false;
    CBEOperator *current = currentChild();
    // The child comes first, so the second digit of a tone goes into the existing field instead of
    // making another element.
    if (current->add(token))
        return true;
    if (!CBEOperator::isFinished(current))
        return false;
    std::unique_ptr<CBEOperator> element;
    if (c == 1) {
        if (!isDigitToken(token))
            return false;
        element = std::make_unique<ToneIndex>();
        element->add(token);
    } else if (!CBEOperator::isSpace(current)) {
        const bool onZone = CBEOperator::isOfType(current, CBE_NODE_AREA_INDEX);
        if (token == CBE_TK_Z && isColon(current))
            element = std::make_unique<CBEAreaIndex>();
        else if ((token == CBE_TK_COLON && onZone) || token == CBE_TK_SPACE)
            element = createTokenNode(token);
        else
            return false;
    } else if (isDigitToken(token)) {
        if (c != 3 || volumeValue() != 0)
            return false;
        element = std::make_unique<VolumeIndex>();
        element->add(token);
    } else if (token == CBE_TK_Z) {
        element = std::make_unique<CBEAreaIndex>();
    } else if (token == CBE_TK_OPEN) {
        element = std::make_unique<CBELogicExp>();
    } else {
        return false;
    }
    return insertElement(std::move(element), false);
}

bool CBETONE::canMoveRight() const
{
    // The cursor's last index is childCount() - 2, so with 12 children it stops at 10 and can then
    // move only inside that child.
    return cursorChildCanMoveRight() || cursor() < childCount() - 2;
}

} // namespace ZDQ7
