/*
 * Edits and checks a TIM(...) list: a day part followed by a start and an end time. Child 0 is the
 * keyword, child 1 the opening parenthesis, the elements begin at 2 and the last child is the
 * closing parenthesis. The day part is a month, day and year at children 2, 4 and 6, a set of
 * weekdays, or two minus signs for any day. isEnabled decides whether a token fits at the cursor;
 * add offers it to the current child first and otherwise inserts new elements. Both work out what
 * may follow from the children and the cursor, without separate parse state.
 */
#include "cbetim.h"

#include "OS/os.h"

#include "cbedelay.h"
#include "cbeindex.h"
#include "cbeleaves.h"
#include "cbetokens.h"

namespace ZDQ7 {

namespace {

constexpr int kDayLimit = 1439;  // 23.59 in minutes

bool isWeekdayToken(int token)
{
    return token >= CBE_TK_MO && token <= CBE_TK_SU;
}

// Monday gives 1 and each following code doubles it, up to 64, so a full week adds up to 127.
int weekdayBit(int token)
{
    return 1 << (token - CBE_TK_MO);
}

bool isMinus(const CBEOperator *node)
{
    return CBEOperator::isOfType(node, tokenNodeType(CBE_TK_MINUS));
}

// Days of a month (1-12) of the year 2000 + yy; February of an unknown year (yy <= 0) has 29.
int daysOfMonth(int month, int yy)
{
    // The month indexes this table, so it must lie in 1 to 12; dateInvalid tests that before it
    // calls. For February, year 24 gives 29 days and year 23 gives 28.
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month != 2)
        return kDays[month - 1];
    return yy <= 0 || os_IsLeapYear(uint16_t(2000 + yy)) ? 29 : 28;
}

// Value of the first field of type T among children from..to (below the last child): a field
// without a number gives -1 at once, else the first non-zero value; 0 when none.
template <class T>
int fieldValue(const CBEOperator &node, int from, int to)
{
    for (int i = from; i <= to && i < node.childCount() - 1; ++i) {
        const auto *field = dynamic_cast<const T *>(node.child(i));
        if (!field)
            continue;
        const int value = field->getValue();
        if (value < 0)
            return -1;
        if (value != 0)
            return value;
    }
    return 0;
}

} // namespace

// ---- date fields ----

CBEDateField::CBEDateField(int top, AppErrorCode error)
    : m_top(top)
    , m_error(error)
{
}

// -1 marks a field without a number and keeps it apart from a typed 0.
int CBEDateField::getValue() const
{
    const auto *number = dynamic_cast<const CBEIndex *>(child(0));
    return number ? number->getValue() : -1;
}

bool CBEDateField::hasTwoDigits() const
{
    const CBEOperator *number = child(0);
    return number && number->childCount() == 2;
}

// A single 0 is no error yet, because a second digit can still make it 05, but 00 is one. A value
// above the limit counts as well, such as month 13.
int CBEDateField::getErrorCount() const
{
    const CBEOperator *number = child(0);
    if (!number)
        return 1;
    const int value = getValue();
    return (number->childCount() > 1 && value == 0) || value > m_top ? 1 : 0;
}

bool CBEDateField::isEnabled(int token) const
{
    return isDigitToken(token) && getErrorCount() == 0;
}

AppErrorCode CBEDateField::getErrorCode() const
{
    return getErrorCount() != 0 ? m_error : AppErrorCode(APP_ERR_NONE);
}

bool CBEDateField::add(int token)
{
    if (!isDigitToken(token))
        return false;
    // The first digit creates the number through the subclass's createNumber; later digits go into
    // that number.
    if (childCount() == 0) {
        appendChild(createNumber(token));
        setCursor(0);
        return true;
    }
    return cursor() == 0 && child(0)->add(token);
}

Month::Month()
    : CBEDateField(12, APP_ERR_CBE_INVALID_MONTH_INDEX)
{
}

QString Month::getName() const { return QStringLiteral("Month"); }
int Month::getType() const { return CBE_NODE_MONTH; }

// Both digits are required: 3 is in range but not complete, 03 is.
bool Month::isComplete() const
{
    const int value = getValue();
    return value >= 1 && value <= 12 && hasTwoDigits();
}

std::unique_ptr<CBEOperator> Month::createNumber(int token) const
{
    return std::make_unique<CBEIndex>(token, 1, 12u);
}

Day::Day()
    : CBEDateField(31, APP_ERR_CBE_INVALID_MONTH_INDEX)
{
}

QString Day::getName() const { return QStringLiteral("Day"); }
int Day::getType() const { return CBE_NODE_DAY; }

// getErrorCount already rules out 00 and values above 31, which leaves only the digit count to
// test.
bool Day::isComplete() const
{
    return getErrorCount() == 0 && hasTwoDigits();
}

std::unique_ptr<CBEOperator> Day::createNumber(int token) const
{
    return std::make_unique<CBEIndex>(token, 2);
}

Year::Year()
    : CBEDateField(99, APP_ERR_CBE_INVALID_YEAR_INDEX)
{
}

QString Year::getName() const { return QStringLiteral("Year"); }
int Year::getType() const { return CBE_NODE_YEAR; }

bool Year::isComplete() const
{
    return getErrorCount() == 0 && hasTwoDigits();
}

std::unique_ptr<CBEOperator> Year::createNumber(int token) const
{
    return std::make_unique<CBEIndex>(token, 2);
}

// ---- CBETIM ----

CBETIM::CBETIM(bool topLevel)
    : CBEListOperator(CBE_TK_TIM, 0)
{
    setTopLevel(topLevel);
}

QString CBETIM::getName() const
{
    return QStringLiteral("TIM(...)");
}

int CBETIM::getType() const
{
    return CBE_NODE_TIM;
}

// A minus typed right behind the parenthesis fills children 2 to 4 with two minus signs and a
// space, so looking at child 2 is enough.
bool CBETIM::isAnyDay() const
{
    return childCount() > 3 && isMinus(child(2));
}

int CBETIM::weekdayMask() const
{
    int mask = 0;
    for (int i = 2; i < childCount() - 1; ++i) {
        if (const auto *day = dynamic_cast<const WeekDay *>(child(i)))
            mask |= day->getValue();
    }
    return mask;
}

int CBETIM::monthValue() const
{
    const auto *month = dynamic_cast<const Month *>(child(2));
    return month ? month->getValue() : 0;
}

int CBETIM::dayValue() const
{
    return fieldValue<Day>(*this, 2, 4);
}

int CBETIM::yearValue() const
{
    return fieldValue<Year>(*this, 2, 6);
}

// pos is both input and output: the search starts there and leaves it on the slice found. Callers
// add 1 and search again for the end time. Without a hit pos becomes childCount(), so a repeated
// search finds nothing either.
const CBETimeSlice *CBETIM::findTimeSlice(int &pos) const
{
    for (int i = std::max(pos, 0); i <= childCount() - 2; ++i) {
        if (const auto *slice = dynamic_cast<const CBETimeSlice *>(child(i))) {
            pos = i;
            return slice;
        }
    }
    pos = childCount();
    return nullptr;
}

// Right behind the parenthesis, a month can start only while there is no other day part.
bool CBETIM::monthAllowed() const
{
    return cursor() == 1 && weekdayMask() == 0 && !isAnyDay() && monthValue() == 0;
}

// Cursor 3 is the separator behind the month at child 2, so the day lands at child 4, the last
// place dayValue searches. The year follows the same pattern with cursor 5 and child 6.
bool CBETIM::dayAllowed() const
{
    return cursor() == 3 && weekdayMask() == 0 && monthValue() > 0 && !isAnyDay() && dayValue() == 0;
}

bool CBETIM::yearAllowed() const
{
    return cursor() == 5 && weekdayMask() == 0 && monthValue() > 0 && !isAnyDay() && dayValue() > 0 &&
           yearValue() == 0;
}

// Allows a time while the list holds at most one, and only behind the whole day part: a date
// field, weekday or minus beyond the cursor refuses it.
bool CBETIM::timeSliceAllowed() const
{
    bool sliceMet = false;
    for (int i = 2; i <= childCount() - 2; ++i) {
        const CBEOperator *node = child(i);
        const int type = node->getType();
        if (type == CBE_NODE_YEAR || type == CBE_NODE_MONTH || type == CBE_NODE_DAY ||
            dynamic_cast<const WeekDay *>(node) || isMinus(node)) {
            if (i > cursor())
                return false;
        } else if (type == CBE_NODE_TIME_SLICE) {
            if (sliceMet)
                return false;
            sliceMet = true;
        } else if (type != CBE_NODE_SPACE) {
            return false;
        }
    }
    return true;
}

// Refuses a weekday next to a month or day, behind a time slice, or when it is already listed.
// With the bits 1 and 4 present the mask is 5, so bit 4 is refused and bit 2 is accepted.
bool CBETIM::weekdayAllowed(int bit) const
{
    bool result = true;
    int mask = 0;
    for (int i = 2; i <= childCount() - 2; ++i) {
        const CBEOperator *node = child(i);
        const int type = node->getType();
        if (type == CBE_NODE_MONTH || type == CBE_NODE_DAY) {
            result = false;
        } else if (const auto *day = dynamic_cast<const WeekDay *>(node)) {
            mask |= day->getValue();
        } else if (type != CBE_NODE_SPACE) {
            if (i <= cursor())
                result = false;
            break;
        }
    }
    if (mask > 0 && result)
        return (mask & bit) == 0;
    return result;
}

// A partial set of weekdays is not done, since another may still be typed; only all seven (127)
// are. isRangeDone therefore leaves a list with some weekdays and two times open for more days,
// while isComplete is content with one weekday.
bool CBETIM::dayPartDone() const
{
    return isAnyDay() || (monthValue() > 0 && dayValue() > 0 && yearValue() > 0) || weekdayMask() == 127;
}

bool CBETIM::isRangeDone() const
{
    int pos = 2;
    if (!dayPartDone() || !findTimeSlice(pos))
        return false;
    ++pos;
    return findTimeSlice(pos) != nullptr;
}

// A date with no month or day yet is not invalid. 04 31 is, as April has 30 days; 02 29 passes
// until a year such as 23 is typed.
bool CBETIM::dateInvalid() const
{
    const int month = monthValue(), day = dayValue();
    if (month < 1 || month > 12 || day < 1)
        return false;
    return day > daysOfMonth(month, yearValue());
}

bool CBETIM::startNotBeforeEnd() const
{
    int pos = cursor();
    const CBETimeSlice *start = findTimeSlice(pos);
    if (!start)
        return false;
    ++pos;
    const CBETimeSlice *end = findTimeSlice(pos);
    return end && start->getSeconds() >= end->getSeconds();
}

bool CBETIM::isComplete() const
{
    if (!CBEOperator::isComplete())
        return false;
    const bool dayPart = isAnyDay() || (monthValue() > 0 && dayValue() > 0 && yearValue() > 0) || weekdayMask() > 0;
    if (!dayPart || dateInvalid())
        return false;
    int pos = 2;
    const CBETimeSlice *start = findTimeSlice(pos);
    if (!start)
        return false;
    ++pos;
    const CBETimeSlice *end = findTimeSlice(pos);
    // The start must be strictly earlier, so equal times or a range across midnight, such as 22.00
    // to 06.00, do not complete the list.
    return end && start->getSeconds() < end->getSeconds();
}

int CBETIM::getErrorCount() const
{
    // Errors inside the children come first; the checks across several children add one error only
    // when there are none.
    if (const int count = CBEOperator::getErrorCount())
        return count;
    return dateInvalid() || startNotBeforeEnd() ? 1 : 0;
}

AppErrorCode CBETIM::getErrorCode() const
{
    // Same order as in getErrorCount, so the code names an error that was counted. The condition
    // takes a zero code for no error.
    if (const AppErrorCode code = CBEOperator::getErrorCode())
        return code;
    if (dateInvalid())
        return APP_ERR_CBE_INVALID_MONTH_INDEX;
    return startNotBeforeEnd() ? AppErrorCode(APP_ERR_CBE_STIME_GREATER_THAN_END) : AppErrorCode(APP_ERR_NONE);
}

bool CBETIM::isEnabled(int token) const
{
    const int c = cursor();
    const int n = childCount();
    if (c < 1 || c >= n)
        return false;
    const CBEOperator *current = currentChild();
    if (current->isEnabled(token))
        return true;
    // A token that the current child does not take may start a new element only behind a finished
    // child, and not once day part and both times are there.
    if (!CBEOperator::isFinished(current) || isRangeDone())
        return false;
    if (c == 1) {
        if (isDigitToken(token) || token == CBE_TK_MINUS)
            return monthAllowed();
        return isWeekdayToken(token) && weekdayAllowed(weekdayBit(token));
    }
    // Behind a field, weekday or time only a separator can follow, and no second space where one
    // already stands.
    if (!CBEOperator::isSpace(current) && !isMinus(current)) {
        if (token == CBE_TK_SPACE)
            return c == n - 1 || !CBEOperator::isSpace(child(c + 1));
        if (token == CBE_TK_MINUS)
            return CBEOperator::isOfType(current, CBE_NODE_DAY) || CBEOperator::isOfType(current, CBE_NODE_MONTH);
        return false;
    }
    // Only 0, 1 and 2 can begin an hour, so the digits 3 to 9 are left to a day or a year.
    if (token >= 0 && token <= 2)
        return dayAllowed() || timeSliceAllowed() || yearAllowed();
    if (isDigitToken(token))
        return dayAllowed() || yearAllowed();
    return isWeekdayToken(token) && weekdayAllowed(weekdayBit(token));
}

bool CBETIM::insertNodes(std::initializer_list<int> tokens, std::unique_ptr<CBEOperator> first)
{
    // When the first element is refused, none of the tokens is inserted.
    if (first && !insertElement(std::move(first), false))
        return false;
    for (int token : tokens)
        insertElement(createTokenNode(token), false);
    return true;
}

bool CBETIM::add(int token)
{
    const int c = cursor();
    if (c < 1 || c >= childCount())
        return false;
    CBEOperator *current = currentChild();
    // The current child comes first, so a second digit extends a month, day or time instead of
    // starting a new element.
    if (current->add(token))
        return true;
    if (!CBEOperator::isFinished(current))
        return false;
    if (c == 1) {
        if (isDigitToken(token)) {
            auto month = std::make_unique<Month>();
            month->add(token);
            return insertNodes({}, std::move(month));
        }
        // The space is inserted along with the weekday, because the next weekday or time is
        // accepted only behind a separator.
        if (isWeekdayToken(token))
            return insertNodes({token, CBE_TK_SPACE});
        if (token == CBE_TK_MINUS)
            return insertNodes({CBE_TK_MINUS, CBE_TK_MINUS, CBE_TK_SPACE});
        return false;
    }
    if (!CBEOperator::isSpace(current) && !isMinus(current)) {
        if (token == CBE_TK_SPACE || token == CBE_TK_MINUS)
            return insertNodes({token});
        return false;
    }
    if (isWeekdayToken(token))
        return insertNodes({token, CBE_TK_SPACE});
    if (!isDigitToken(token))
        return false;
    // The order matters: timeSliceAllowed does not look at the date positions, so if asked first
    // it would claim the digit behind a month that is meant for the day.
    std::unique_ptr<CBEOperator> element;
    if (dayAllowed())
        element = std::make_unique<Day>();
    else if (yearAllowed())
        element = std::make_unique<Year>();
    else if (timeSliceAllowed())
        element = std::make_unique<CBETimeSlice>(kDayLimit);
    else
        return false;
    element->add(token);
    return insertNodes({}, std::move(element));
}

// The cursor stops on the last element and does not move onto the closing parenthesis.
bool CBETIM::canMoveRight() const
{
    return cursorChildCanMoveRight() || cursor() < childCount() - 2;
}

} // namespace ZDQ7
