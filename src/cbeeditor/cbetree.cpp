/*
 * Holds a formula as a row of top-level elements with one cursor, and passes typing, deleting and
 * moving on to the element at the cursor. Loading a text replays it through the same isEnabled and
 * add calls that typing uses, so a loaded formula obeys the same rules. The mode, direct or logic,
 * follows from the first token and limits what may come next. Edits mark the error count stale,
 * and getErrorCount recounts on demand. Normalising a panel text loads it into a temporary tree
 * and keeps the result in a table shared between callers.
 */
#include "cbetree.h"

#include "cbeelements.h"
#include "cbeoperator.h"
#include "cbeplant.h"
#include "cbetokens.h"

#include <QHash>

#include <array>
#include <mutex>
#include <utility>
#include <vector>

namespace ZDQ7 {

namespace {

const QLatin1String kUndefined("CBE_UNDEFINED");

// A time window whose text runs from "TIM(" straight to an hour 1 to 23 lacks its "--".
bool timeWindowNeedsRepair(const QString &text)
{
    // Offset 4 is the length of "TIM(". In "TIM(08.00 17.00)" the dot is at 6 and "08" gives hour
    // 8, so the window needs repair. In "TIM(-- 08.00 17.00)" the part before the dot is no
    // number, and hour 0 is left alone.
    const int dot = text.indexOf(QLatin1Char('.'));
    if (dot <= 4)
        return false;
    bool ok = false;
    const int hour = text.mid(4, dot - 4).toInt(&ok, 10);
    return ok && hour >= 1 && hour <= 23;
}

// The mode of an expression whose first element the token begins.
int modeStartedBy(int token)
{
    // A logic text that begins with a parenthesis would therefore count as direct, which is why
    // loading puts OR in front of it.
    return token == CBE_TK_OPEN ? CBETree::MODE_DIRECT : CBETree::MODE_LOGIC;
}

// What loading a text reads besides the text: the brand and its siren limits, the plant's group
// and zone counts. A normalised text holds only while these stay.
using LoadContext = std::array<int, 6>;

LoadContext loadContext()
{
    // Slots 0 to 2 belong to the brand and 3 to 5 to the plant; -1 marks the absence of either, so
    // opening or closing a plant also changes the context.
    LoadContext context{};
    if (const CBEBrandAccess *brand = brandAccess())
        context = {brand->currentBrand(), brand->sirenMaxTone(), brand->sirenMaxVolume(), -1, -1, -1};
    else
        context = {-1, -1, -1, -1, -1, -1};
    if (const CBEPlantAccess *plant = openPlant()) {
        context[3] = plant->groupCount();
        context[4] = plant->directGroupsCount();
        context[5] = plant->maxAreasCount();
    }
    return context;
}

// The normalised texts under one load context, shared by every caller (a plant repeats its
// formulas across points, CPUs and groups); emptied when the context changes or it grows large.
struct NormalisedTexts {
    struct Entry {
        QString text;
        // True when the load took in the full text. When false, the entry holds the input, with OR
        // in front where the mode needed it.
        bool whole = false;
    };
    static constexpr int kMaxEntries = 1 << 16;
    // Guards both the context and the table. It is not held while a tree is built.
    std::mutex lock;
    LoadContext context{};
    QHash<QString, Entry> known; // the mode ('D' direct, 'L' logic), then the panel text
};

NormalisedTexts &normalisedTexts()
{
    static NormalisedTexts texts;
    return texts;
}

} // namespace

// Sets the mode and adds no element, so even a direct tree starts without its opening parenthesis.
CBETree::CBETree(bool direct) : m_mode(direct ? MODE_DIRECT : MODE_LOGIC)
{
}

CBETree::CBETree(const QString &text)
{
    parse(text);
}

bool CBETree::isGivenText(const QString &text)
{
    return !text.isEmpty() && text != kUndefined;
}

CBETree::CBETree(bool direct, const QString &text)
{
    const bool given = !text.isEmpty();
    if (isGivenText(text))
        parse(text);
    const int required = direct ? MODE_DIRECT : MODE_LOGIC;
    // Parsing sets the mode from the first token. If that is not the required mode, the parsed
    // elements are dropped; a direct tree then gets its opening parenthesis back and a logic tree
    // stays without elements.
    if (!given || m_mode != required) {
        m_mode = required;
        clear(true);
    }
    // Plant checks stay off until getErrorCount asks for them; getErrorCode reads the same flag.
    m_logicalCtrl = false;
}

CBETree::~CBETree()
{
    for (auto &element : m_elements)
        element.reset();
}

// ---- edits ----

bool CBETree::add(int token)
{
    // The first token creates the root element and decides the mode. The current mode is not
    // consulted here, so a caller that cares asks isEnabled first.
    if (m_elements.empty()) {
        std::unique_ptr<CBEOperator> element = createTopLevelElement(token);
        if (!element)
            return false;
        m_elements.push_back(std::move(element));
        m_mode = modeStartedBy(token);
        m_cursor = 0;
        m_dirty = true;
        return true;
    }
    CBEOperator *element = current();
    if (!element)
        return false;
    bool accepted = element->add(token);
    // A refused token gets a second try at the end of a complete last element. In logic mode an
    // opening parenthesis is then offered as OR, the same reading that loading gives a leading
    // parenthesis.
    if (!accepted && canStartAfterLast()) {
        const int again = m_mode == MODE_LOGIC && token == CBE_TK_OPEN ? int(CBE_TK_OR) : token;
        accepted = element->add(again);
    }
    if (accepted)
        m_dirty = true;
    return accepted;
}

bool CBETree::removeCurrent()
{
    CBEOperator *element = current();
    if (!element)
        return false;
    // An element that is already empty goes as a whole. Otherwise it removes something inside
    // itself first, and goes too if that leaves it empty.
    if (element->isEmpty()) {
        removeElement(m_cursor);
        m_dirty = true;
        return true;
    }
    const bool removed = element->removeCurrent();
    if (element->isEmpty()) {
        removeElement(m_cursor);
        m_dirty = true;
    }
    if (removed)
        m_dirty = true;
    return removed;
}

// Takes the element out, the cursor one back; an emptied root reopens.
void CBETree::removeElement(int index)
{
    // Moved out before the erase, so its destructor runs when the row no longer contains it.
    std::unique_ptr<CBEOperator> doomed = std::move(m_elements[size_t(index)]);
    m_elements.erase(m_elements.begin() + index);
    doomed.reset();
    --m_cursor;
    if (m_elements.empty())
        clear(true);
}

void CBETree::clear(bool reopen)
{
    for (auto &element : m_elements)
        element.reset();
    m_elements.clear();
    m_cursor = -1;
    m_errorCount = -1;
    // Must follow the clearing, because add creates a root only in a row without elements. It
    // calls add directly, as isEnabled refuses an opening parenthesis in direct mode. The cursor
    // then ends at 0 instead of -1.
    if (m_mode == MODE_DIRECT && reopen)
        add(CBE_TK_OPEN);
    m_dirty = true;
}

bool CBETree::moveLeft()
{
    const int n = elementCount();
    // The cursor runs from -1, before the first element, to the element count, past the last one.
    // Both ends are valid resting places, so reaching them returns true and only a move beyond
    // them fails.
    if (m_cursor < 0)
        return false;
    if (n == 0) {
        m_cursor = -1;
        return true;
    }
    if (m_cursor >= n) {
        m_cursor = n - 1;
        return current()->moveToEnd();
    }
    // The element moves inside itself first; at its left edge the cursor enters the previous
    // element at its end.
    if (current()->moveLeft())
        return true;
    --m_cursor;
    if (m_cursor == -1)
        return true;
    return current()->moveToEnd();
}

bool CBETree::moveRight()
{
    const int n = elementCount();
    if (m_cursor >= n)
        return false;
    if (n == 0) {
        m_cursor = 0;
        return false;
    }
    if (m_cursor < 0) {
        m_cursor = 0;
        return current()->moveToStart();
    }
    // Mirrors moveLeft: when the element cannot move further, the next one is entered at its
    // start.
    if (current()->moveRight())
        return true;
    ++m_cursor;
    if (m_cursor == n)
        return true;
    return current()->moveToStart();
}

// ---- questions ----

CBEOperator *CBETree::current() const
{
    return m_cursor >= 0 && m_cursor < elementCount() ? m_elements[size_t(m_cursor)].get() : nullptr;
}

CBEOperator *CBETree::last() const
{
    return m_elements.empty() ? nullptr : m_elements.back().get();
}

// The cursor rests at the very end of a complete last element: a token may start what follows.
bool CBETree::canStartAfterLast() const
{
    const CBEOperator *element = current();
    return element && element == last() && element->isComplete() && CBEOperator::isCursorAtEnd(element);
}

bool CBETree::enabledWithoutElements(int token) const
{
    // An undecided tree passes both "not logic" and "not direct", so it may begin either way, but
    // C and G must wait for direct mode. The default case covers codes 30 to 40, which refuses
    // digits, EVAC (43) and CBE_TK_NONE.
    switch (token) {
    case CBE_TK_C:
    case CBE_TK_G: return m_mode == MODE_DIRECT;
    case CBE_TK_OPEN: return m_mode == MODE_UNDECIDED;
    case CBE_TK_DIS: return true;
    case CBE_TK_SUB1: return m_mode != MODE_LOGIC;
    case CBE_TK_TONE: return m_mode != MODE_DIRECT;
    default: return token >= CBE_TK_OR && token <= CBE_TK_TAC && m_mode != MODE_DIRECT;
    }
}

bool CBETree::enabledAfterSpace(int token) const
{
    // DIS does not mix with other operators: it may follow only DIS elements and spaces, and once
    // one is present the others are refused.
    const bool noDis = countOfType(CBE_NODE_DIS) == 0;
    switch (token) {
    case CBE_TK_C:
    case CBE_TK_G: return m_mode == MODE_DIRECT && noDis;
    case CBE_TK_SUB1: return m_mode != MODE_LOGIC && noDis;
    case CBE_TK_DIS: return onlyDisOperators();
    case CBE_TK_SDEL: return false;
    case CBE_TK_TAC:
    case CBE_TK_TONE: return m_mode != MODE_DIRECT && noDis;
    default: return token >= CBE_TK_OR && token <= CBE_TK_FLT && m_mode != MODE_DIRECT && noDis;
    }
}

bool CBETree::isEnabled(int token) const
{
    if (m_elements.empty())
        return enabledWithoutElements(token);
    const CBEOperator *element = current();
    if (!element)
        return false;
    if (element->isEnabled(token))
        return true;
    if (!canStartAfterLast())
        return false;
    // After a complete element that is not a space, only a space may come, and in direct mode not
    // even that. What may start the next operand is decided after the space.
    if (element->getType() != CBE_NODE_SPACE)
        return token == CBE_TK_SPACE && m_mode != MODE_DIRECT;
    return enabledAfterSpace(token);
}

bool CBETree::canRemove() const
{
    const CBEOperator *element = current();
    if (!element)
        return false;
    if (element->canRemove())
        return true;
    if (!element->isEmpty())
        return false;
    // In direct mode an empty direct element stays, since removing it would only make clear put a
    // new one in its place.
    return m_mode != MODE_DIRECT || element->getType() != CBE_NODE_DIRECT;
}

bool CBETree::canMoveRight() const
{
    if (m_elements.empty())
        return false;
    if (m_cursor <= -1)
        return true;
    const CBEOperator *element = current();
    return element && element->canMoveRight();
}

bool CBETree::canMoveLeft() const
{
    if (m_cursor < 0)
        return false;
    const CBEOperator *element = current();
    return element && element->canMoveLeft();
}

bool CBETree::isEmpty() const
{
    for (const auto &element : m_elements) {
        if (!element->isEmpty())
            return false;
    }
    return true;
}

bool CBETree::isComplete() const
{
    // A tree without elements is empty but not complete.
    if (m_elements.empty())
        return false;
    for (const auto &element : m_elements) {
        if (!element->isComplete())
            return false;
    }
    return true;
}

QString CBETree::getString() const
{
    QString text;
    for (const auto &element : m_elements)
        text += element->getString();
    return text;
}

QString CBETree::getStringBeforeCursor() const
{
    QString text;
    for (int i = 0; i < m_cursor && i < elementCount(); ++i)
        text += m_elements[size_t(i)]->getString();
    if (const CBEOperator *element = current())
        text += element->getStringBeforeCursor();
    return text;
}

int CBETree::stringSizeBeforeCursor() const
{
    // Must equal the length of getStringBeforeCursor, since both loaders use it as their position
    // in the text.
    int size = 0;
    for (int i = 0; i < m_cursor && i < elementCount(); ++i)
        size += m_elements[size_t(i)]->stringSize();
    if (const CBEOperator *element = current())
        size += element->stringSizeBeforeCursor();
    return size;
}

QString CBETree::getGhostString() const
{
    QString text;
    if (const CBEOperator *element = current())
        text = element->getGhostString();
    // With the cursor at -1 there is no current element and the loop starts at 0, so the result is
    // the complete text.
    for (int i = std::max(m_cursor + 1, 0); i < elementCount(); ++i)
        text += m_elements[size_t(i)]->getString();
    return text;
}

// ---- errors ----

int CBETree::countErrors(bool logicalCtrl, int gLimit) const
{
    // Returns the first count that is not zero, not a sum: elements with 0, 2 and 1 errors give 2.
    for (const auto &element : m_elements) {
        if (const int count = element->getErrorCount())
            return count;
    }
    if (!logicalCtrl)
        return 0;
    // Reached only when no element has an error of its own; a plant error counts as 1.
    return getPlantErrorCode(gLimit) != APP_ERR_NONE ? 1 : 0;
}

void CBETree::updateErrorCount()
{
    m_errorCount = countErrors(m_logicalCtrl, m_gLimit);
    m_complete = isComplete();
    m_dirty = false;
}

int CBETree::getErrorCount(bool logicalCtrl, int gLimit)
{
    // The count depends on both arguments, so a change in either makes the stored one stale, just
    // as an edit does.
    if (logicalCtrl != m_logicalCtrl || gLimit != m_gLimit) {
        m_logicalCtrl = logicalCtrl;
        m_gLimit = gLimit;
        m_dirty = true;
    }
    if (m_dirty)
        updateErrorCount();
    return m_errorCount;
}

AppErrorCode CBETree::getErrorCode(int gLimit) const
{
    for (const auto &element : m_elements) {
        if (const AppErrorCode code = element->getErrorCode())
            return code;
    }
    // The flag is the one from the last getErrorCount call, while the limit is the caller's own.
    // The code is looked up anew each time.
    return m_logicalCtrl ? getPlantErrorCode(gLimit) : APP_ERR_NONE;
}

AppErrorCode CBETree::getPlantErrorCode(int gLimit) const
{
    // Without an open plant there is nothing to compare with, so no plant error is reported.
    if (!openPlant())
        return APP_ERR_NONE;
    for (const auto &element : m_elements) {
        if (const AppErrorCode code = element->getPlantErrorCode(m_mode == MODE_DIRECT, gLimit))
            return code;
    }
    return APP_ERR_NONE;
}

int CBETree::countOfType(int type) const
{
    int count = 0;
    for (const auto &element : m_elements)
        count += element->getType() == type ? 1 : 0;
    return count;
}

bool CBETree::onlyDisOperators() const
{
    // Spaces are passed over as separators; a row without elements also answers true.
    for (const auto &element : m_elements) {
        const int type = element->getType();
        if (type != CBE_NODE_DIS && type != CBE_NODE_SPACE)
            return false;
    }
    return true;
}

int CBETree::currentType() const
{
    const CBEOperator *element = current();
    return element ? element->getType() : int(MODE_UNDECIDED);
}

// ---- texts ----

void CBETree::parse(const QString &text)
{
    // Positions are compared with the size of the tree's text from its start, so the tree must
    // have no elements when this begins.
    int position = 0;
    while (position < text.size()) {
        const int token = findEditorToken(QStringView(text).mid(position));
        if (isEnabled(token) && add(token)) {
            // Text the tree adds by itself is skipped in the input. A token taken without
            // moving on (a digit beyond an index's digits) ends the parse.
            const int before = position;
            position = stringSizeBeforeCursor();
            if (position <= before)
                return;
        } else if (token == CBE_TK_CLOSE) {
            // A closing parenthesis that is not taken as a token moves the cursor on instead, and
            // counts as one character of input.
            moveRight();
            ++position;
        } else {
            return;
        }
    }
}

// The text comes in as panel text and goes out in editor form, with OR in front where it was
// added. The tree must have no elements yet, since only the mode, cursor and error count are reset
// here.
bool CBETree::loadPanelText(bool direct, QString &text)
{
    if (!direct && text.startsWith(QLatin1Char('(')))
        text.prepend(QLatin1String("OR"));
    // On a tree without elements an opening parenthesis is enabled only while the mode is
    // undecided, so a direct text could not load its first token in direct mode.
    m_mode = MODE_UNDECIDED;
    m_cursor = -1;
    m_errorCount = -1;
    const QString panel = text;
    text = panelToEditorText(text);
    // The conversion drops everything from the first unknown character on. Converting back and
    // comparing shows whether anything was lost: "OR(x" comes back as "OR(".
    const bool converted = editorToPanelText(text) == panel;

    int position = 0;
    int extra = 0; // characters of the tree's text that the input lacks
    int blankAt = -1; // where a blank went in last
    std::vector<std::pair<int, int>> insertions; // where the tree's text has them: offset, size
    bool repair = false;
    bool stopped = false;
    while (!stopped && position >= extra && position < text.size()) {
        const int token = findEditorToken(QStringView(text).mid(position));
        if (token == CBE_TK_TIM && timeWindowNeedsRepair(text))
            repair = true;
        if (isEnabled(token) && add(token)) {
            if (repair) {
                // Supplies the missing "-- ", three characters with its blank. For "TIM(08.00
                // 17.00)" the tree's text before the cursor is then "TIM(-- ", size 7; less the 3
                // extra, loading goes on at input position 4, the hour.
                add(CBE_TK_MINUS);
                extra += 3;
                insertions.emplace_back(stringSizeBeforeCursor() - 3, 3);
            }
            repair = false;
            const int before = position;
            const int taken = stringSizeBeforeCursor();
            position = taken - extra;
            // A token taken without moving on ends the load, as in parse.
            stopped = taken == 0 || position <= before;
        } else if (token == CBE_TK_CLOSE) {
            moveRight();
            ++position;
        } else if (blankAt != position && current() && current() == last()
                   && last()->getType() != CBE_NODE_SPACE && isEnabled(CBE_TK_SPACE)) {
            // A blank between operands that the panel text runs together; the token is tried
            // again after it, once.
            const int at = stringSizeBeforeCursor();
            // The input position stays where it is. If DEL directly follows "OR(G1)", the blank
            // goes in at offset 6 and extra grows by 1, so later tree sizes less extra still count
            // input characters.
            stopped = !add(CBE_TK_SPACE);
            if (!stopped) {
                ++extra;
                insertions.emplace_back(at, 1);
            }
            blankAt = position;
        } else {
            stopped = true;
        }
    }
    m_logicalCtrl = false;
    m_gLimit = -1;
    if (!converted || stopped || position < text.size())
        return false;
    // Text that a node adds by itself (the blank after "--" or after a weekday) may be missing
    // from the input, whose next characters were then skipped: the tree's text, less what went
    // in above, must be the input. A blank before ")" is no difference ("TIM(MO)" is "TIM(MO )").
    QString taken = getString();
    // Removed from the back, so the earlier offsets stay valid. With insertions at 4 (size 3) and
    // 20 (size 1), removing the first one first would shift the second to 17.
    for (auto it = insertions.crbegin(); it != insertions.crend(); ++it)
        taken.remove(it->first, it->second);
    const QLatin1String blankClose(" )"), close(")");
    // The input is copied because replace works in place and the caller still receives the text.
    return taken.replace(blankClose, close) == QString(text).replace(blankClose, close);
}

QString CBETree::normalisePanelText(bool direct, const QString &text, bool *whole)
{
    const LoadContext context = loadContext();
    // The mode is part of the key because the same text can load differently as direct and as
    // logic.
    const QString key = (direct ? QLatin1Char('D') : QLatin1Char('L')) + text;
    NormalisedTexts &texts = normalisedTexts();
    {
        const std::lock_guard<std::mutex> hold(texts.lock);
        if (texts.context != context) {
            texts.known.clear();
            texts.context = context;
        }
        // The result is copied out while the lock is held, since another caller may empty the
        // table right after.
        const auto known = texts.known.constFind(key);
        if (known != texts.known.constEnd()) {
            if (whole)
                *whole = known->whole;
            return known->text;
        }
    }
    bool taken = false;
    // Runs without the lock, so a slow load does not hold up other callers. Two callers may load
    // the same text at once; the later insert then replaces the earlier entry.
    const QString normalised = normaliseThroughTree(direct, text, &taken);
    if (whole)
        *whole = taken;
    const std::lock_guard<std::mutex> hold(texts.lock);
    // Another caller may have moved the table to a new context during the load. The result then
    // belongs to the old one and is returned but not stored.
    if (texts.context == context) {
        if (texts.known.size() >= NormalisedTexts::kMaxEntries)
            texts.known.clear();
        texts.known.insert(key, {normalised, taken});
    }
    return normalised;
}

QString CBETree::normaliseThroughTree(bool direct, const QString &text, bool *whole)
{
    QString loaded = !direct && text.startsWith(QLatin1Char('(')) ? QLatin1String("OR") + text : text;
    // A separate copy, because loadPanelText overwrites its argument with the editor form, while a
    // failed load must return panel text.
    QString editor = loaded;
    CBETree tree(direct);
    const bool taken = tree.loadPanelText(direct, editor);
    if (whole)
        *whole = taken;
    return taken ? editorToPanelText(tree.getString()) : loaded;
}

// The first token the root would take decides the mode; closing parentheses before it are
// skipped. Nothing is built.
int CBETree::textMode(const QString &text)
{
    // Made from an empty text, the tree has no elements, so isEnabled answers for the root.
    const CBETree tree{QString()};
    for (int position = 0; position < text.size(); ++position) {
        const int token = findEditorToken(QStringView(text).mid(position));
        if (tree.isEnabled(token) && startsTopLevelElement(token))
            return modeStartedBy(token);
        // ")OR(" skips one character and gives logic, and "(G1)" gives direct at once. Any other
        // token that cannot start an element ends the search as undecided.
        if (token != CBE_TK_CLOSE)
            break;
    }
    return MODE_UNDECIDED;
}

} // namespace ZDQ7
