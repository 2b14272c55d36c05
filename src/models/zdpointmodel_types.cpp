// The device type of the selected rows: the type picker's choice with the free addresses a
// multi-channel type needs and the question whether the old settings stay.
#include "zdpointmodel.h"

#include <QDebug>
#include <QPersistentModelIndex>

#include "plant.h"
#include "pointtypes.h"
#include "zdprompt.h"

namespace {

// A point or channel given this sub-type starts with silenceMod set, unless the old settings were
// kept.
constexpr int kSilencedSubType = 57;

// The protocol class of the library's type lists.
uint32_t protocolClass(int protocol)
{
    switch (protocol) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
        return uint32_t(-1);
    case 4:
        return 2;
    default:
        return 255;
    }
}

// A point with channels counts as input type 3.
int formulaInputType(const ZDGenericPoint &p)
{
    return p.channels.empty() ? p.inputType : int(PointType::PT_IN_OUT);
}

// The fields of the capabilities both points have.
void carryCapabilities(const ZDGenericPoint &from, ZDGenericPoint &to)
{
    // A field whose table row names no capability is not carried here. askKeepParameters copies
    // the description, the zone and the formula itself, under rules of their own.
    auto both = [&](int bits) { return bits != 0 && from.hasCapability(bits) && to.hasCapability(bits); };
// Expands to one test and one assignment for each row of the field table, so a field added there
// with a capability is carried without a change here.
#define TESSIVO_DEVICE_FIELD_CARRY(member, type, cleared, item, scope, flags, role, editor, column, title, capability) \
    if (both(capability))                                                                                            \
        to.member = from.member;
    TESSIVO_DEVICE_FIELDS(TESSIVO_DEVICE_FIELD_CARRY)
#undef TESSIVO_DEVICE_FIELD_CARRY
}

} // namespace

// ---- type selection ----

bool ZDPointModel::askKeepParameters(const ZDGenericPoint *oldPoint, ZDGenericPoint *newPoint, bool first)
{
    // Asked at most once per selection, for its first usable row, and only if that row was
    // configured. The answer stays in m_keepParametersAnswer and serves the rows that follow.
    if (m_keepParametersPrompt && first && oldPoint->isValid()) {
        PromptRequest box;
        box.icon = PromptRequest::Question;
        box.textId = QStringLiteral(QT_TRID_NOOP("USR_INFO_COPY_PARAM"));
        box.questionMark = true;
        box.buttons = PromptRequest::Yes | PromptRequest::No;
        box.defaultAnswer = PromptRequest::Yes;
        box.checkBoxId = QStringLiteral(QT_TRID_NOOP("USR_MSG_DONT_SHOW_AGAIN"));
        const int answer = promptAsk(box);
        // The answer carries the tick box as an extra bit, which is masked off before the
        // comparison. A ticked box also turns off the prompt, so this answer then holds for later
        // selections too.
        m_keepParametersAnswer = (answer & ~PromptChecked) == PromptRequest::Yes ? 1 : 0;
        m_keepParametersPrompt = !(answer & PromptChecked);
    }
    // Before any answer the settings stay.
    if (m_keepParametersAnswer == 0 || !oldPoint->isValid())
        return false;
    newPoint->description = oldPoint->description;
    if (oldPoint->zone > 0 && newPoint->hasCapability(CAP_ZONE))
        newPoint->zone = oldPoint->zone;
    const bool bothChannels = !oldPoint->channels.empty() && !newPoint->channels.empty();
    // A formula moves only between points of the same input type, or between two points with
    // channels, and only if the new type has the capability.
    if (!oldPoint->cbeFormula.isEmpty() && newPoint->hasCapability(CAP_CBE)
        && (bothChannels || formulaInputType(*oldPoint) == formulaInputType(*newPoint))) {
        newPoint->setCBE(oldPoint->cbeFormula);
        // The status belongs to the new point with its formula, so it is worked out after setCBE
        // rather than copied.
        if (Plant *plant = this->plant())
            newPoint->cbeStatusCode = plant->checkPointCBE(newPoint);
    }
    carryCapabilities(*oldPoint, *newPoint);
    return true;
}

void ZDPointModel::addDefaultSubPoints(ZDGenericPoint *point)
{
    if (!point || point->series != ZD_SERIES_ZEFA || point->hwType != HW_ZEFA_MULTI_ADDRESS)
        return;
    for (uint32_t c = 0; c < 2; ++c) {
        const SubTypeList types = allowed_point_types(HW_ZEFA_MULTI_ADDRESS, protocolClass(point->protocol), c);
        // A channel is filled in only when the library leaves exactly one type for it; with none
        // or several it is left as it is. The library counts channels from 0 and the sub-points
        // from 1.
        if (types.size() != 1)
            continue;
        ZDGenericSubPoint sub(*point, int(c) + 1);
        sub.setSubType(types[0], true);
        point->setSubPoint(sub);
    }
}

bool ZDPointModel::checkFreeSiblingAddresses(TreeItem *item, const ZDGenericPoint *newPoint, bool &showMessage)
{
    const int n = int(newPoint->channels.size());
    // Nothing to test for a type with one channel or none, or when the row already shows at least
    // as many channels as the new type needs.
    if (!item || n <= 1 || item->childCount() >= n)
        return true;
    // Channels already shown hold their addresses, so the test begins after them: four channels at
    // address 10 with two rows shown test 12 and 13.
    for (int k = qMax(1, item->childCount()); k < n; ++k) {
        const int address = newPoint->address + k;
        const ZDPointMdlItem *row = findModuleItem(address, 0);
        const ZDGenericPoint *shown = row ? row->point() : nullptr;
        // A row the filter hides still holds its module.
        const ZDGenericPoint *module = moduleAt(address);
        if ((shown && shown->hwType != 0) || (module && module->hwType != 0)) {
            if (showMessage) {
                // Cleared through the reference, so a selection with several blocked rows shows
                // the message once.
                showMessage = false;
                showOkBox(PromptRequest::Critical, QStringLiteral(QT_TRID_NOOP("USR_ERR_NOT_EMPTY_SIBLING")));
            }
            return false;
        }
    }
    return true;
}

ZDPointMdlItem *ZDPointModel::typeOne(ZDPointMdlItem *item, const PointType &type, bool referenceIsChannel, bool first,
                                     LimitState &state, QList<const ZDGenericPoint *> &changed, bool &rebuild)
{
    ZDGenericPoint *p = item->point();
    qDebug() << "Acting on " << p->family;
    // Changing family in a mixed list swaps the row for one of the other kind, so both the item
    // and its point are read again before going on.
    if (m_kind == KIND_MIXED && type.family() != p->family) {
        item = swapMixedRowKind(item, type.family(), p->address);
        p = item ? item->point() : nullptr;
        if (!p)
            return nullptr;
    }
    if (p->isOfType(type))
        return nullptr;
    const bool moduleRule = p->family == ZD_FAMILY_SENSOR || !referenceIsChannel;
    const bool channel = item->type() == 2;
    // The reference row settles what is typed: channels when it is a channel, whole points
    // otherwise. Rows of the other sort are skipped, so a mixed selection does not give a channel
    // the type meant for a module. Detectors are always handled as whole points.
    if (channel == moduleRule)
        return nullptr;
    const bool stored = channel ? typeChannel(item, type, first, state, changed)
                                : typePoint(item, type, first, state, changed, rebuild);
    return stored ? item : nullptr;
}

bool ZDPointModel::typeChannel(ZDPointMdlItem *item, const PointType &type, bool first, LimitState &state,
                               QList<const ZDGenericPoint *> &changed)
{
    ZDGenericPoint *p = item->point();
    if (!p->acceptsPointType(type))
        return false;
    const ZDGenericSubPoint old(static_cast<const ZDGenericSubPoint &>(*p));
    // All checks run on a copy set against the old state, so a refusal leaves the row as it was.
    ZDGenericSubPoint copy(old);
    copy.setPointType(type);
    if (!checkLibDeviceLimit(&old, &copy, state.devices, state.showDevices)
        || !checkLibInputLimit(&old, &copy, state.inputs, state.showInputs) || !checkMixedLoop(&old, &copy, state))
        return false;
    // Asked only after the limits have passed, so the user is not questioned about a type that is
    // then refused.
    if (!askKeepParameters(&old, &copy, first) && copy.subType == kSilencedSubType)
        copy.silenceMod = true;
    if (!storeCopy(item, copy))
        return false;
    changed << p;
    // A channel of a module that holds following addresses takes its own address.
    const int s = copy.subIndex();
    // The first channel shares the module's own address and removes nothing; channel 3 of a module
    // at 10 takes over address 12, whose separate row goes.
    if (copy.family == ZD_FAMILY_MODULE && (m_loop.type == ZD_LOOP_ZEFA || copy.series == ZD_SERIES_ZEFA) && s > 1)
        removeAddressRow(copy.address + s - 1);
    const QModelIndex parentIndex = indexFromItem(item->parentItem());
    emit dataChanged(parentIndex, parentIndex);
    return true;
}

bool ZDPointModel::typePoint(ZDPointMdlItem *item, const PointType &type, bool first, LimitState &state,
                             QList<const ZDGenericPoint *> &changed, bool &rebuild)
{
    ZDGenericPoint *p = item->point();
    // Kept by value because the row's point changes when the copy is stored, and the addresses
    // held before and after are compared below.
    const ZDGenericPoint old(*p);
    ZDGenericPoint copy(old);
    const bool multiChannelZefa = p->family == ZD_FAMILY_MODULE && type.series() == ZD_SERIES_ZEFA;
    if (!multiChannelZefa) {
        if (checkMultiAddressType(p, type) < 0)
            return false;
        if (p->family == ZD_FAMILY_MODULE && type.series() == ZD_SERIES_ADV && m_loop.type == ZD_LOOP_ZEFA)
            copy.changePointType(type);
        else
            copy.setPointType(type);
    } else {
        copy.setPointType(type);
    }
    if (!checkLibDeviceLimit(&old, &copy, state.devices, state.showDevices)
        || !checkLibInputLimit(&old, &copy, state.inputs, state.showInputs) || !checkMixedLoop(&old, &copy, state))
        return false;
    // Uses the copy, since the number of channels, and so of addresses needed, comes from the new
    // type.
    if (multiChannelZefa && !checkFreeSiblingAddresses(item, &copy, state.showFreeAddresses))
        return false;
    if (!askKeepParameters(&old, &copy, first) && copy.subType == kSilencedSubType)
        copy.silenceMod = true;
    // Has to come before storeCopy, so that the default channels are stored together with their
    // module.
    if (multiChannelZefa && type.hwType == HW_ZEFA_MULTI_ADDRESS)
        addDefaultSubPoints(&copy);
    // Counted before the store and the rebuilding of the channel rows, to notice a type with fewer
    // channels than were shown.
    const int rows = item->childCount();
    if (!storeCopy(item, copy))
        return false;
    changed << p;
    removeClaimedRows(copy.address, heldAddresses(*p));
    // Addresses the old type held come back with the rows built anew.
    if ((multiChannelZefa && rows > int(copy.channels.size())) || heldAddresses(old) > heldAddresses(*p))
        rebuild = true;
    rebuildSubRows(indexFromItem(item));
    return true;
}

bool ZDPointModel::selectPointType(const QModelIndex &reference, const QModelIndexList &selection,
                                   const PointType &type)
{
    qDebug() << ">>>";
    const ZDPointMdlItem *referenceItem =
        reference.isValid() ? static_cast<ZDPointMdlItem *>(liveItem(reference)) : nullptr;
    if (selection.isEmpty() || !referenceItem)
        return true;
    const bool referenceIsChannel = referenceItem->type() == 2;
    // One state serves the whole selection: what earlier rows use up counts against later ones,
    // and the flags in it keep a message from being repeated.
    LimitState state = startLimits(false);
    qDebug() << "ZEFA COUNT " << state.zefaPoints;
    qDebug() << "ADV COUNT " << state.advancedPoints;

    const SelectionRows rows(*this, selection);
    QList<const ZDGenericPoint *> changed;
    QList<TreeItemRef> touched;
    bool rebuild = false;
    int handled = 0;
    for (int n = 0; n < rows.size(); ++n) {
        // Typing one row can remove others, such as those of addresses now taken by channels, so
        // each item is fetched when its turn comes and may be null.
        ZDPointMdlItem *item = rows.item(n);
        if (!item || !item->point())
            continue;
        // Counts rows that have a point, not positions in the selection, so skipped rows at the
        // start do not use up the question about the old settings.
        const bool first = handled++ == 0;
        if (ZDPointMdlItem *row = typeOne(item, type, referenceIsChannel, first, state, changed, rebuild))
            touched << TreeItemRef(row);
    }
    // Announced once after the loop, so a needed rebuild does not happen while rows are still
    // being typed.
    announceEdit(changed, touched, rebuild);
    return true;
}
