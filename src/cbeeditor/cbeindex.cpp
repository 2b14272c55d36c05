/*
 * Holds the numbers of an expression as digit nodes and works out each value from them when asked,
 * so nothing has to be kept in step after an edit. The simpler indices have a prefix followed
 * directly by digits; sensor, group and zone have the prefix at 0 and a CBEIndex at 1, made when
 * the first digit arrives. An index above its fixed maximum reports an error and enables no
 * further digit. Group and zone also ask the open plant, both for the limits of a new number and
 * later in getPlantErrorCode.
 */
#include "cbeindex.h"

#include <QDebug>

#include <algorithm>
#include <climits>

#include "cbeleaves.h"
#include "cbeplant.h"
#include "cbetokens.h"
#include "zdlog.h"

namespace ZDQ7 {

namespace {

constexpr int kNumberCap = 99999;
constexpr int kMaxCpu = 64;
constexpr int kMaxLoop = 8;
constexpr int kMaxAddress = 159;
constexpr int kMaxSub = 15;
constexpr int kMaxGroup = 1600;
constexpr int kMaxArea = 2000;

int digitOf(const CBEOperator *node)
{
    // A node that is no digit counts as 0 but still takes up a decimal place.
    const auto *digit = dynamic_cast<const CBEDecDigit *>(node);
    return digit ? digit->getValue() : 0;
}

// value * 10 + digit, saturated at INT_MAX.
int appendDigit(int value, int digit)
{
    // Worked out in 64 bits because INT_MAX times 10 does not fit an int. A long row of digits so
    // stays above the maximum instead of wrapping round to a small value.
    const qint64 next = qint64(value) * 10 + digit;
    return next > INT_MAX ? INT_MAX : int(next);
}

// Value of the digit children from `first` on; -1 when there are none.
int digitsValue(const CBEOperator &node, int first)
{
    if (node.childCount() <= first)
        return -1;
    int value = 0;
    for (int i = first; i < node.childCount(); ++i)
        value = appendDigit(value, digitOf(node.child(i)));
    return value;
}

int decimalDigits(unsigned value)
{
    int digits = 1;
    for (; value >= 10; value /= 10)
        ++digits;
    return digits;
}

bool inRange(int value, int max)
{
    // Refuses 0 as well as the -1 of an index that has no digits yet.
    return value >= 1 && value <= max;
}

// The number of a nested-number index: its second child.
CBEIndex *numberOf(const CBEOperator &node)
{
    return dynamic_cast<CBEIndex *>(node.child(1));
}

int numberValue(const CBEOperator &node)
{
    const CBEIndex *number = numberOf(node);
    return number ? number->getValue() : -1;
}

// Removal of a prefixed index: on the prefix it empties the index (its holder then removes
// it); elsewhere the default removal of the current child.
bool removeFromIndex(CBEOperator &node)
{
    // The call must name the base class: a plain removeCurrent() is virtual and would come
    // straight back here without end.
    if (node.cursor() != 0)
        return node.CBEOperator::removeCurrent();
    node.clearChildren();
    return true;
}

} // namespace

// ---- CBEIndex ----

CBEIndex::CBEIndex(int firstToken, int minValue, unsigned maximum)
{
    CBEIndex::add(firstToken);  // before any limit applies
    m_minValue = minValue;
    m_maxValue = int(std::min(maximum, unsigned(kNumberCap)));
    // A maximum of 150 allows three digits. When the maximum does not exceed the minimum, as with
    // 1 and 1, the 0 switches the length limit off, and only isComplete judges the value.
    m_maxDigits = m_minValue >= m_maxValue ? 0 : decimalDigits(maximum);
}

CBEIndex::CBEIndex(int firstToken, int digitCount)
{
    CBEIndex::add(firstToken);  // before any limit applies
    m_maxDigits = digitCount;
    m_minValue = 0;
    int max = 0;
    // Two digits give 9, then 99. Stopping at the cap keeps a large digit count from overflowing.
    for (int i = 0; i < digitCount && max < kNumberCap; ++i)
        max = max * 10 + 9;
    m_maxValue = std::min(max, kNumberCap);
}

CBEIndex::CBEIndex(int firstToken, int minValue, int maxValue, int maxDigits)
{
    CBEIndex::add(firstToken);  // before any limit applies
    m_minValue = minValue;
    m_maxValue = maxValue;
    m_maxDigits = maxDigits;
}

QString CBEIndex::getName() const
{
    return QStringLiteral("Index");
}

int CBEIndex::getType() const
{
    return CBE_NODE_INDEX;
}

bool CBEIndex::isComplete() const
{
    // An empty number has the value -1 and so fails even with a minimum of 0.
    const int value = getValue();
    return m_minValue <= value && value <= m_maxValue;
}

bool CBEIndex::isEnabled(int token) const
{
    if (!isDigitToken(token))
        return false;
    // No length limit means no value check either; the holder of the number has to judge it.
    if (m_maxDigits <= 0)
        return true;
    const int n = childCount();
    // A full number refuses a digit only at its end. Further left the digit may still fit, as add
    // then drops the one behind it.
    if (isCursorAtEnd(this) && n >= m_maxDigits)
        return false;
    if (n == 0)
        return true;
    // The loop works out the value as if the digit were already inserted after the cursor, with
    // none dropped. With a maximum of 150, a 1 typed at the end of 15 gives 151 and is refused. A
    // cursor of -1 means the front.
    const int at = std::clamp(cursor() + 1, 0, n);
    int value = 0;
    for (int i = 0; i <= n; ++i) {
        if (i == at)
            value = appendDigit(value, token);
        if (i < n)
            value = appendDigit(value, digitOf(child(i)));
    }
    return value <= m_maxValue;
}

bool CBEIndex::add(int token)
{
    if (!isDigitToken(token) || !insertAfterCursor(createTokenNode(token)))
        return false;
    // Keeps the length by dropping a digit: in a two-digit 12 with the cursor on the 1, a 3 gives
    // 132 and then 13. At the end the new digit itself goes, so 12 stays 12 and the result is
    // still true. The value is not tested here, only in isEnabled.
    if (m_maxDigits > 0 && childCount() > m_maxDigits) {
        if (cursor() + 1 < childCount()) {
            deleteChild(cursor() + 1);
        } else {
            deleteChild(cursor());
            setCursor(childCount() - 1);
        }
    }
    return true;
}

int CBEIndex::getValue() const
{
    return digitsValue(*this, 0);
}

// ---- indices of a prefix and digits ----

#define ZDQ7_DIGIT_INDEX(Class, Name, Type, Prefix, Max, Error)                       \
    QString Class::getName() const { return QStringLiteral(Name); }                    \
    int Class::getType() const { return Type; }                                        \
    int Class::getValue() const { return digitsValue(*this, 1); }                      \
    bool Class::isComplete() const { return inRange(getValue(), Max); }                \
    int Class::getErrorCount() const { return getValue() > (Max) ? 1 : 0; }            \
    bool Class::isEnabled(int token) const                                             \
    {                                                                                  \
        return isDigitToken(token) && getErrorCount() == 0;                            \
    }                                                                                  \
    AppErrorCode Class::getErrorCode() const                                           \
    {                                                                                  \
        return getErrorCount() ? AppErrorCode(Error) : AppErrorCode(APP_ERR_NONE);                               \
    }                                                                                  \
    bool Class::removeCurrent() { return removeFromIndex(*this); }                     \
    bool Class::add(int token)                                                         \
    {                                                                                  \
        if (token == (Prefix))                                                         \
            return addFirstToken(token);                                               \
        return isDigitToken(token) && insertAfterCursor(createTokenNode(token));       \
    }

// In these four the digits are direct children from position 1 on, with no limit on their count.
// C6 may grow to C65, which is above 64: it becomes an error, and no digit is enabled until one is
// removed. C0 is incomplete but no error, so C01 can still be typed.
ZDQ7_DIGIT_INDEX(CBECPUIndex, "C...", CBE_NODE_CPU_INDEX, CBE_TK_C, kMaxCpu, APP_ERR_CBE_C_VAL_TOO_BIG)
ZDQ7_DIGIT_INDEX(CBELoopIndex, "L...", CBE_NODE_LOOP_INDEX, CBE_TK_L, kMaxLoop, APP_ERR_CBE_L_VAL_TOO_BIG)
ZDQ7_DIGIT_INDEX(CBEModuleIndex, "M...", CBE_NODE_MODULE_INDEX, CBE_TK_M, kMaxAddress,
                 APP_ERR_CBE_PT_IDX_TOO_BIG)
ZDQ7_DIGIT_INDEX(CBESubIndex, "SubIdx...", CBE_NODE_SUB_INDEX, CBE_TK_DOT, kMaxSub,
                 APP_ERR_CBE_SUB_IDX_TOO_BIG)

#undef ZDQ7_DIGIT_INDEX

// ---- indices of a prefix and a number ----

// Sensor.

QString CBESensorIndex::getName() const
{
    return QStringLiteral("S...");
}

int CBESensorIndex::getType() const
{
    return CBE_NODE_SENSOR_INDEX;
}

int CBESensorIndex::getValue() const
{
    return numberValue(*this);
}

bool CBESensorIndex::isComplete() const
{
    return inRange(getValue(), kMaxAddress);
}

int CBESensorIndex::getErrorCount() const
{
    return getValue() > kMaxAddress ? 1 : 0;
}

bool CBESensorIndex::isEnabled(int token) const
{
    return isDigitToken(token) && getErrorCount() == 0;
}

AppErrorCode CBESensorIndex::getErrorCode() const
{
    return getErrorCount() ? AppErrorCode(APP_ERR_CBE_PT_IDX_TOO_BIG) : AppErrorCode(APP_ERR_NONE);
}

bool CBESensorIndex::removeCurrent()
{
    return removeFromIndex(*this);
}

bool CBESensorIndex::add(int token)
{
    if (token == CBE_TK_S)
        return addFirstToken(token);
    if (!isDigitToken(token))
        return false;
    if (childCount() == 1) {
        // The number gets no length limit and a wide range, so that S160 can be typed and reported
        // here instead of being cut short by the number.
        appendChild(std::unique_ptr<CBEIndex>(new CBEIndex(token, 0, kNumberCap, -1)));
        setCursor(1);
        return true;
    }
    CBEIndex *number = numberOf(*this);
    // With the cursor on the prefix a digit is refused once the number exists.
    return cursor() == 1 && number && number->add(token);
}

// Group.

CBEGroupIndex::CBEGroupIndex()
{
    // Starts with its prefix in place, so the holder only has to pass on digits.
    addFirstToken(CBE_TK_G);
}

QString CBEGroupIndex::getName() const
{
    return QStringLiteral("G...");
}

int CBEGroupIndex::getType() const
{
    return CBE_NODE_GROUP_INDEX;
}

int CBEGroupIndex::getValue() const
{
    return numberValue(*this);
}

bool CBEGroupIndex::isComplete() const
{
    return inRange(getValue(), kMaxGroup);
}

int CBEGroupIndex::getErrorCount() const
{
    return getValue() > kMaxGroup ? 1 : 0;
}

bool CBEGroupIndex::isEnabled(int token) const
{
    // The number's own limits are not asked, so a value above the plant's group count can be
    // typed; getPlantErrorCode reports it.
    return isDigitToken(token) && getErrorCount() == 0;
}

AppErrorCode CBEGroupIndex::getErrorCode() const
{
    return getErrorCount() ? AppErrorCode(APP_ERR_CBE_G_VAL_TOO_BIG) : AppErrorCode(APP_ERR_NONE);
}

AppErrorCode CBEGroupIndex::getPlantErrorCode(bool direct, int gLimit) const
{
    const CBEPlantAccess *plant = openPlant();
    // Without an open plant there is nothing to compare with, which counts as no error.
    if (!plant)
        return APP_ERR_NONE;
    const int value = getValue();
    const int groups = plant->groupCount();
    if (direct) {
        // Tested before the plant's total: with 100 direct groups out of 120, G130 reports the
        // direct error and not the size.
        if (value > plant->directGroupsCount())
            return APP_ERR_CBE_DIRECT_INV_GROUP_IDX;
        if (value > groups)
            return APP_ERR_CBE_G_VAL_TOO_BIG;
        // In a direct expression the group must come after gLimit: with 5, G5 is refused and G6
        // passes. A missing number counts as 0, so it passes only when gLimit is negative.
        if (std::max(value, 0) <= gLimit)
            return APP_ERR_CBE_DIRECT_INV_GROUP_IDX_1;
        return APP_ERR_NONE;
    }
    if (value > groups)
        return APP_ERR_CBE_G_VAL_TOO_BIG;
    // Here the group must come before gLimit: with 5, G4 passes and G5 is refused. A negative
    // gLimit turns the test off.
    if (gLimit >= 0 && value >= gLimit)
        return APP_ERR_CBE_REVERSE_INV_GROUP_IDX_1;
    return APP_ERR_NONE;
}

bool CBEGroupIndex::removeCurrent()
{
    return removeFromIndex(*this);
}

bool CBEGroupIndex::add(int token)
{
    if (token == CBE_TK_G)
        return addFirstToken(token);
    if (!isDigitToken(token))
        return false;
    if (childCount() == 1) {
        const CBEPlantAccess *plant = openPlant();
        const unsigned max = plant ? unsigned(plant->groupCount()) : unsigned(kMaxGroup);
        // The group count limits mainly the length: 150 groups give three digits, so G999 can be
        // typed although the plant has no such group.
        appendChild(std::make_unique<CBEIndex>(token, 1, max));
        setCursor(1);
        return true;
    }
    CBEIndex *number = numberOf(*this);
    return cursor() == 1 && number && number->add(token);
}

// Zone.

CBEAreaIndex::CBEAreaIndex()
{
    addFirstToken(CBE_TK_Z);
}

QString CBEAreaIndex::getName() const
{
    return QStringLiteral("Z...");
}

int CBEAreaIndex::getType() const
{
    return CBE_NODE_AREA_INDEX;
}

int CBEAreaIndex::getValue() const
{
    return numberValue(*this);
}

bool CBEAreaIndex::isComplete() const
{
    // There is no range test here as in the group index; the range comes from the limits given to
    // the number in add.
    return CBEOperator::isComplete() && numberOf(*this);
}

int CBEAreaIndex::getErrorCount() const
{
    const int value = getValue();
    const bool tooBig = value > kMaxArea;
    // isEnabled comes through here as well, so merely asking whether a digit fits can write a log
    // line.
    qCDebug(zdLog) << "1 " << value << kMaxArea << (tooBig ? "1" : "0");
    return tooBig ? 1 : 0;
}

bool CBEAreaIndex::isEnabled(int token) const
{
    if (!isDigitToken(token))
        return false;
    // Unlike the group index this asks the number too, so with 150 zones a 1 after Z15 is refused
    // at once, as 151 is too big.
    const CBEIndex *number = numberOf(*this);
    if (number && !number->isEnabled(token))
        return false;
    return getErrorCount() == 0;
}

AppErrorCode CBEAreaIndex::getErrorCode() const
{
    // Compares for itself instead of calling getErrorCount, so asking for the code logs nothing.
    return getValue() > kMaxArea ? AppErrorCode(APP_ERR_CBE_Z_VAL_TOO_BIG) : AppErrorCode(APP_ERR_NONE);
}

AppErrorCode CBEAreaIndex::getPlantErrorCode(bool, int) const
{
    const CBEPlantAccess *plant = openPlant();
    if (!plant)
        return APP_ERR_NONE;
    // Catches a zone the number accepted under other limits, for example one typed before this
    // plant was open. Both parameters are unused, as zones have no order to keep.
    return getValue() > plant->maxAreasCount() ? AppErrorCode(APP_ERR_CBE_Z_VAL_TOO_BIG) : AppErrorCode(APP_ERR_NONE);
}

bool CBEAreaIndex::removeCurrent()
{
    return removeFromIndex(*this);
}

bool CBEAreaIndex::add(int token)
{
    if (token == CBE_TK_Z)
        return addFirstToken(token);
    if (!isDigitToken(token))
        return false;
    if (childCount() == 1) {
        const CBEPlantAccess *plant = openPlant();
        // Read once, at the first digit, and then kept by the number; a later change of the plant
        // does not alter it.
        const unsigned max = plant ? unsigned(plant->maxAreasCount()) : unsigned(kMaxArea);
        appendChild(std::make_unique<CBEIndex>(token, 1, max));
        setCursor(1);
        return true;
    }
    CBEIndex *number = numberOf(*this);
    return cursor() == 1 && number && number->add(token);
}

} // namespace ZDQ7
