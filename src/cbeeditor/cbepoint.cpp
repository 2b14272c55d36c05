/*
 * Builds and checks device addresses one token at a time. An address is a row of index children in
 * fixed order: CPU at 0, loop at 1, sensor or module at 2, sub-address at 3. A prefix token adds
 * the next index and digits go into the index under the cursor; isEnabled has to be asked before
 * add, which does not check the order of the prefixes. The plant checks turn the typed numbers,
 * counted from 1, into positions from 0 and look the device up in the open plant. CBESub1 passes
 * tokens on to the output target it wraps.
 */
#include "cbepoint.h"

#include "cbeindex.h"
#include "cbeleaves.h"
#include "cbeplant.h"
#include "cbetokens.h"

namespace ZDQ7 {

namespace {

// The first child of type T, null when there is none.
template <class T>
const T *findChild(const CBEOperator &node)
{
    for (int i = 0; i < node.childCount(); ++i) {
        if (const auto *c = dynamic_cast<const T *>(node.child(i)))
            return c;
    }
    return nullptr;
}

// An index that exists but has no digits gives its own -1 and not the absent value, so callers
// have to expect both.
template <class T>
int valueOf(const CBEOperator &node, int absent)
{
    const T *index = findChild<T>(node);
    return index ? index->getValue() : absent;
}

// The index that a prefix token starts, holding its prefix; null for any other token.
std::unique_ptr<CBEOperator> createAddressIndex(int token)
{
    std::unique_ptr<CBEOperator> index;
    switch (token) {
    case CBE_TK_C: index = std::make_unique<CBECPUIndex>(); break;
    case CBE_TK_L: index = std::make_unique<CBELoopIndex>(); break;
    case CBE_TK_S: index = std::make_unique<CBESensorIndex>(); break;
    case CBE_TK_M: index = std::make_unique<CBEModuleIndex>(); break;
    case CBE_TK_DOT: index = std::make_unique<CBESubIndex>(); break;
    default: return nullptr;
    }
    // The prefix becomes child 0 of the new index. removeCurrent relies on this when it takes
    // cursor 0 inside an index for the prefix.
    index->add(token);
    return index;
}

// The child at position is complete and its cursor path ends at its end.
bool finishedAt(const CBEOperator &node, int position)
{
    const CBEOperator *c = node.child(position);
    return c && c->isComplete() && CBEOperator::isCursorAtEnd(c);
}

} // namespace

// ---- CBEDeviceAddress ----

bool CBEDeviceAddress::isComplete() const
{
    return CBEOperator::isComplete() && childCount() > 2;
}

// Each prefix is tied to one child count and one cursor, so it fits only at the end of the address
// typed so far: after C1 comes L, after C1L2 comes S or M.
bool CBEDeviceAddress::isEnabled(int token) const
{
    const int n = childCount();
    const int c = cursor();
    if (isDigitToken(token)) {
        const CBEOperator *current = currentChild();
        return current && current->isEnabled(token);
    }
    switch (token) {
    case CBE_TK_C:
        return isEmpty();
    case CBE_TK_L:
        return n == 1 && c == 0 && finishedAt(*this, 0);
    case CBE_TK_M:
        if (!modulesAllowed())
            return false;
        // M shares the position rule of S. Both need exactly two children, so an address takes a
        // sensor or a module index, not both.
        Q_FALLTHROUGH();
    case CBE_TK_S:
        return n == 2 && c == 1 && finishedAt(*this, 1);
    case CBE_TK_DOT:
        return n == 3 && c == 2 && finishedAt(*this, 2) && child(2)->getType() == CBE_NODE_MODULE_INDEX &&
               subAddressAllowed();
    default:
        return false;
    }
}

bool CBEDeviceAddress::add(int token)
{
    if (isDigitToken(token)) {
        CBEOperator *current = currentChild();
        return current && current->add(token);
    }
    std::unique_ptr<CBEOperator> index = createAddressIndex(token);
    if (!index)
        return false;
    // In an empty address the first index is appended, and cursor 0 then names it. Later ones go
    // behind the cursor, which moves onto them.
    if (cursor() < childCount())
        insertAfterCursor(std::move(index));
    else
        appendChild(std::move(index));
    return true;
}

// With C1L2S17 and the cursor on the L, the children go from the last down to the loop and the
// cursor returns to the CPU, leaving C1. Dropping the loop alone would shift the sensor into the
// loop's position.
bool CBEDeviceAddress::removeCurrent()
{
    const CBEOperator *current = currentChild();
    if (current && current->cursor() == 0) {
        if (cursor() == 0) {
            clearChildren();
            return true;
        }
        if (cursor() == 1) {
            while (childCount() > 1)
                deleteChild(childCount() - 1);
            setCursor(0);
            return true;
        }
    }
    return CBEOperator::removeCurrent();
}

int CBEDeviceAddress::getCpu() const
{
    return valueOf<CBECPUIndex>(*this, 0);
}

int CBEDeviceAddress::getLoop() const
{
    return valueOf<CBELoopIndex>(*this, 0);
}

int CBEDeviceAddress::getAddress() const
{
    if (hasModule())
        return valueOf<CBEModuleIndex>(*this, 0);
    return valueOf<CBESensorIndex>(*this, 0);
}

// An absent sub-address reads as 1, so C1L2M45 and C1L2M45.1 name the same channel.
int CBEDeviceAddress::getSub() const
{
    return valueOf<CBESubIndex>(*this, 1);
}

bool CBEDeviceAddress::hasModule() const
{
    return findChild<CBEModuleIndex>(*this) != nullptr;
}

bool CBEDeviceAddress::hasSensor() const
{
    return findChild<CBESensorIndex>(*this) != nullptr;
}

// ---- CBEPoint ----

CBEPoint::CBEPoint(bool modulesAllowed)
    : m_modulesAllowed(modulesAllowed)
{
    // The qualified call does not depend on virtual dispatch during construction, and add asks
    // neither of the pure virtual questions.
    CBEDeviceAddress::add(CBE_TK_C);
}

QString CBEPoint::getName() const
{
    return QStringLiteral("Point");
}

int CBEPoint::getType() const
{
    return CBE_NODE_POINT;
}

int CBEPoint::getFamily() const
{
    return hasModule() ? 2 : hasSensor() ? 1 : 0;
}

AppErrorCode CBEPoint::getPlantErrorCode(bool, int) const
{
    const CBEPlantAccess *plant = openPlant();
    if (!plant)
        return APP_ERR_NONE;
    // A missing index (0) or one without digits (-1) turns negative here, so a half-typed address
    // gives no plant error.
    const int c = getCpu() - 1, l = getLoop() - 1, a = getAddress() - 1;
    const int family = getFamily();
    if (c < 0 || l < 0 || a < 0 || family == 0)
        return APP_ERR_NONE;
    const std::optional<CBEPlantPoint> p = plant->getPoint(c, l, a, family);
    // On a device with sub-points C1L2M45.3 asks for channel 2.
    if (p && p->valid && (!p->hasSubPoints() || p->isValid(getSub() - 1)))
        return APP_ERR_NONE;
    return APP_ERR_CBE_INV_POINT;
}

// ---- CBEActivateOutput ----

CBEActivateOutput::CBEActivateOutput()
{
    CBEDeviceAddress::add(CBE_TK_C);
}

QString CBEActivateOutput::getName() const
{
    return QStringLiteral("OutputModule");
}

int CBEActivateOutput::getType() const
{
    return CBE_NODE_OUTPUT;
}

bool CBEActivateOutput::subAddressAllowed() const
{
    const int brand = currentDeviceBrand();
    return brand == 0 || brand == 1;
}

AppErrorCode CBEActivateOutput::getPlantErrorCode(bool, int) const
{
    const CBEPlantAccess *plant = openPlant();
    if (!plant)
        return APP_ERR_NONE;
    const int c = getCpu() - 1, l = getLoop() - 1, a = getAddress() - 1;
    if (c < 0 || l < 0 || a < 0)
        return APP_ERR_NONE;
    // The address is known to be present here, so without a module index it came from a sensor
    // index and family 1 fits.
    const std::optional<CBEPlantPoint> p = plant->getPoint(c, l, a, hasModule() ? 2 : 1);
    if (!p || !p->valid)
        return APP_ERR_CBE_DIRECT_INV_OUT_MODULE;
    bool drivable;
    // A module without sub-points accepts C1L2M45 and C1L2M45.1 but not C1L2M45.2. A detector has
    // to be of series 1 with protocol 1.
    if (p->family == 2)
        drivable = p->hasSubPoints() || getSub() == 1;
    else
        drivable = p->series == 1 && p->protocol == 1;
    return drivable ? AppErrorCode(APP_ERR_NONE) : AppErrorCode(APP_ERR_CBE_DIRECT_INV_OUT_SUB);
}

// ---- CBESub1 ----

CBESub1::CBESub1()
{
    appendChild(createTokenNode(CBE_TK_SUB1));
    appendChild(createTokenNode(CBE_TK_OPEN));
    appendChild(std::make_unique<CBEActivateOutput>());
    appendChild(createTokenNode(CBE_TK_CLOSE));
    // removeCurrent expects the target at this same position 2.
    setCursor(2);
}

QString CBESub1::getName() const
{
    return QStringLiteral("Sub1(...)");
}

int CBESub1::getType() const
{
    return CBE_NODE_SUB1;
}

// The count rules out an emptied element, which removeCurrent leaves without children.
bool CBESub1::isComplete() const
{
    return CBEOperator::isComplete() && childCount() == 4;
}

bool CBESub1::isEnabled(int token) const
{
    const CBEOperator *current = currentChild();
    return current && current->isEnabled(token);
}

bool CBESub1::add(int token)
{
    CBEOperator *current = currentChild();
    return current && current->add(token);
}

bool CBESub1::removeCurrent()
{
    const int c = cursor();
    if (c == 0 || c == 1 || (c >= 0 && c == childCount() - 1)) {
        clearChildren();
        return true;
    }
    CBEOperator *current = currentChild();
    if (c != 2 || !current)
        return false;
    if (!current->removeCurrent())
        return false;
    // Once the target has lost its last index, the keyword and parentheses have nothing to hold
    // and go too.
    if (current->isEmpty())
        clearChildren();
    return true;
}

} // namespace ZDQ7
