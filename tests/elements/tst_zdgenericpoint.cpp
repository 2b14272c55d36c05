// Points and their channels: the copy family, typing, validity, zones and storing channels.
#include <QtTest>

#include <functional>

#include "zdgenericpoint.h"

namespace {

// ---- text of a point ----

QString flagsText(const ZDGenericPoint &p)
{
    QString s;
    // The order fixes the position of each digit. A cleared point reads 1000000000, because audit
    // is the only flag that is on by default.
    for (bool f : {p.audit, p.flashing, p.spareFlag1, p.tracking, p.omniRadio, p.trackingMod, p.flashingMod,
                   p.autoSilenceMod, p.spareFlag2, p.silenceMod})
        s += f ? '1' : '0';
    return s;
}

// Sub-type and input type of every channel.
QString channelTypes(const ZDGenericPoint &p)
{
    QStringList out;
    for (const ZDGenericSubPoint &ch : p.channels)
        out << QStringLiteral("%1/%2").arg(ch.subType).arg(ch.inputType);
    return out.join(' ');
}

// The data of a point in one line, its channels' data after " | ".
QString text(const ZDGenericPoint &p)
{
    // Expected results all over this file are written in this format, so a change to it changes
    // them too. Optional parts are added only when they hold something.
    QString s = QStringLiteral("C%1L%2A%3 hw=%4 st=%5 in=%6 fam=%7 prot=%8 ser=%9")
                    .arg(p.cpu)
                    .arg(p.loop)
                    .arg(p.address)
                    .arg(p.hwType)
                    .arg(p.subType)
                    .arg(p.inputType)
                    .arg(p.family)
                    .arg(p.protocol)
                    .arg(p.series);
    s += QStringLiteral(" '%1' z=%2 f=%3 sens=%4/%5/%6 al=%7")
             .arg(p.description)
             .arg(p.zone)
             .arg(flagsText(p))
             .arg(p.sensNormal)
             .arg(p.sensLow)
             .arg(p.sensHigh)
             .arg(p.alarmLevel);
    // Left out for a point without formula and with status 0, which keeps the expected texts of
    // plain points short.
    if (!p.cbeFormula.isEmpty() || p.cbeStatusCode != 0)
        s += QStringLiteral(" cbe='%1'/%2").arg(p.cbeFormula).arg(p.cbeStatusCode);
    // Only channels have a sub-index above 0, so "sub=" marks a channel's text.
    if (p.subIndex() > 0)
        s += QStringLiteral(" sub=%1").arg(p.subIndex());
    // Calls itself once per channel and goes no deeper, because channels have no channels of their
    // own.
    for (const ZDGenericSubPoint &ch : p.channels)
        s += QStringLiteral(" | ") + text(ch);
    return s;
}

// ---- fixtures ----

PointType type(int protocol, int family, int series, int hw, int sub, int channels)
{
    // Shorthand with the arguments in the order protocol, family, series, hardware type, sub-type
    // and channel count.
    return PointType(protocol, family, series, hw, sub, channels);
}

// Every member set, and set apart from target() in each one.
ZDGenericPoint source()
{
    // The arguments are family, cpu, loop and address, so this is a module at C5L4A20.
    ZDGenericPoint p(2, 5, 4, 20);
    p.hwType = 202;
    p.subType = 42;
    p.inputType = 3;
    p.protocol = 1;
    p.series = 1;
    p.description = QStringLiteral("source");
    p.zone = 22;
    p.audit = true;
    p.flashing = false;
    p.spareFlag1 = true;
    p.tracking = false;
    p.omniRadio = true;
    p.trackingMod = false;
    p.flashingMod = true;
    p.autoSilenceMod = false;
    p.spareFlag2 = true;
    p.silenceMod = false;
    p.sensNormal = 3;
    p.sensLow = 2;
    p.sensHigh = 4;
    p.spareText1 = QStringLiteral("s1");
    p.spareText2 = QStringLiteral("s2");
    p.cbeFormula = QStringLiteral("S-CBE");
    p.spareText3 = QStringLiteral("s3");
    p.alarmLevel = 6;
    p.fastInput1 = 30;
    p.fastInput2 = 31;
    p.fastInputLogic = false;
    p.cbeStatusCode = 0xFFFF;
    // Each channel starts as a copy of the point as filled so far and then gets its own sub-type,
    // input type and zone. The zones become 40 + 44 = 84 and 40 + 58 = 98.
    for (int sub : {44, 58}) {
        p.channels.emplace_back(p, int(p.channels.size()) + 1);
        p.channels.back().subType = quint8(sub);
        p.channels.back().inputType = inputTypeOf(2, 1, 202, sub);
        p.channels.back().zone = 40 + sub;
    }
    return p;
}

// A sensor at C3L2A10 whose flags are the opposite of those in source(). It has three channels
// instead of two, so a copied channel list differs from a kept one in length as well.
ZDGenericPoint target()
{
    ZDGenericPoint p(1, 3, 2, 10);
    p.hwType = 0x4003;
    p.subType = 2;
    p.inputType = 1;
    p.protocol = 2;
    p.series = 2;
    p.description = QStringLiteral("target");
    p.zone = 11;
    p.audit = false;
    p.flashing = true;
    p.spareFlag1 = false;
    p.tracking = true;
    p.omniRadio = false;
    p.trackingMod = true;
    p.flashingMod = false;
    p.autoSilenceMod = true;
    p.spareFlag2 = false;
    p.silenceMod = true;
    p.sensNormal = 7;
    p.sensLow = 8;
    p.sensHigh = 9;
    p.spareText1 = QStringLiteral("t1");
    p.spareText2 = QStringLiteral("t2");
    p.cbeFormula = QStringLiteral("T-CBE");
    p.spareText3 = QStringLiteral("t3");
    p.alarmLevel = 5;
    p.fastInput1 = 12;
    p.fastInput2 = 13;
    p.fastInputLogic = true;
    p.cbeStatusCode = 520;
    for (int sub : {13, 14, 15}) {
        p.channels.emplace_back(p, int(p.channels.size()) + 1);
        p.channels.back().subType = quint8(sub);
        p.channels.back().inputType = 2;
    }
    return p;
}

// Takes the point by value, so the caller's channels stay. Sub-points for the tests are made from
// the result.
ZDGenericPoint withoutChannels(ZDGenericPoint p)
{
    p.channels.clear();
    return p;
}

// ---- the fields compared by the copy-family table ----

struct Field {
    // The name used in the "keeps" and "clears" columns of copyFamily_data(); the two spellings
    // must match.
    const char *name;
    std::function<QString(const ZDGenericPoint &)> get;
};

// Lists each distinct place once. When all channels sit at the same place, the result is that one
// place whatever their number, so lists of two and three channels can be compared.
QString places(const ZDGenericPoint &p)
{
    QStringList out;
    for (const ZDGenericSubPoint &ch : p.channels) {
        const QString place = QStringLiteral("C%1L%2A%3").arg(ch.cpu).arg(ch.loop).arg(ch.address);
        if (!out.contains(place))
            out << place;
    }
    return out.join(' ');
}

// A channel's data apart from where it sits.
QString channelData(const ZDGenericPoint &p)
{
    QStringList out;
    // Loops over copies, because the place is set to zero for the text and the point itself is
    // const.
    for (ZDGenericSubPoint ch : p.channels) {
        ch.cpu = ch.loop = ch.address = 0;
        // The status is added separately, since text() leaves it out when it is 0 and there is no
        // formula.
        out << text(ch) + QStringLiteral(" status=%1").arg(ch.cbeStatusCode);
    }
    return out.join(" ; ");
}

// Uses the member's own name as the text label, and QVariant to bring numbers, flags and strings
// into one comparable text form.
#define FIELD(member) Field{#member, [](const ZDGenericPoint &p) { return QVariant(p.member).toString(); }}

// Every member of the point; the device fields come from their table, so that a field added there
// is copied, compared and cleared in every case below.
#define DEVICE_FIELD(member, ...) FIELD(member),
// Built once, on the first call. The status is written out to give it the name "cbeStatus", and
// the sub-index because it comes from a method; the two channel rows separate what a channel holds
// from where it sits.
const QVector<Field> &fields()
{
    static const QVector<Field> list = {
        FIELD(cpu), FIELD(loop), FIELD(address), FIELD(hwType), FIELD(subType), FIELD(inputType),
        FIELD(family), FIELD(protocol), FIELD(series),
        TESSIVO_DEVICE_FIELDS(DEVICE_FIELD)
        Field{"cbeStatus", [](const ZDGenericPoint &p) { return QString::number(p.cbeStatusCode); }},
        Field{"subIndex", [](const ZDGenericPoint &p) { return QString::number(p.subIndex()); }},
        Field{"channels", channelData},
        Field{"channelPlace", places},
    };
    return list;
}

#undef DEVICE_FIELD
#undef FIELD

// What a new device type clears: every device field and the formula's status.
#define DEVICE_FIELD_NAME(member, ...) #member " "
// The preprocessor joins the names into one string. Each ends in a blank, so copyFamily() can
// split it again and look up single names.
const char *const kClearedData = TESSIVO_DEVICE_FIELDS(DEVICE_FIELD_NAME) "cbeStatus";
#undef DEVICE_FIELD_NAME

// The device fields written out by hand, in the table's order: each member, what a new or cleared
// point holds, and another value. The cases above take the members from the table itself, so
// this list alone notices a row of the table that is missing, added, moved or wrong.
struct HandField {
    const char *name;
    std::function<QString(const ZDGenericPoint &)> get;
    // The expected text after construction or clear(), in the same QVariant form that get()
    // returns.
    QString cleared;
    // Sets a value that must differ from the cleared one; deviceFieldsWrittenOut() checks this
    // before it relies on it.
    std::function<void(ZDGenericPoint &)> change;
};

// The stringified member name is what gets compared with the table's names. The lambdas capture
// nothing; get() reads the member and change() assigns the other value.
#define HAND(member, cleared, other)                                                                                  \
    HandField{#member, [](const ZDGenericPoint &p) { return QVariant(p.member).toString(); },                         \
              QVariant(cleared).toString(), [](ZDGenericPoint &p) { p.member = other; }}

// The order counts, because the names are compared as one joined string. Not all defaults are
// zero: the zone is -1, audit is true and the three sensitivities are 1.
const QVector<HandField> &handFields()
{
    static const QVector<HandField> list = {
        HAND(description, QString(), QStringLiteral("Lobby")),
        HAND(zone, -1, 7),
        HAND(audit, true, false),
        HAND(flashing, false, true),
        HAND(spareFlag1, false, true),
        HAND(tracking, false, true),
        HAND(omniRadio, false, true),
        HAND(trackingMod, false, true),
        HAND(flashingMod, false, true),
        HAND(autoSilenceMod, false, true),
        HAND(spareFlag2, false, true),
        HAND(silenceMod, false, true),
        HAND(sensNormal, 1, 5),
        HAND(sensLow, 1, 2),
        HAND(sensHigh, 1, 9),
        HAND(spareText1, QString(), QStringLiteral("a")),
        HAND(spareText2, QString(), QStringLiteral("b")),
        HAND(cbeFormula, QString(), QStringLiteral("(G1)")),
        HAND(spareText3, QString(), QStringLiteral("c")),
        HAND(alarmLevel, 0, 3),
        HAND(fastInput1, 0, 4),
        HAND(fastInput2, 0, 6),
        HAND(fastInputLogic, false, true),
    };
    return list;
}

#undef HAND

// ---- channel fixtures for the zone checks ----

// A module of hardware type 202 with one channel per entry: "-" an invalid channel, else
// "<sub-type>@<zone>".
ZDGenericPoint moduleWith(const QStringList &layout)
{
    ZDGenericPoint p(2, 1, 1, 5);
    // All channels start with sub-type 53 on protocol 1, and the loop then adapts them. The layout
    // needs at least two entries, since a one-channel type creates no channels to index.
    p.setPointType(type(1, 2, 1, 202, 53, int(layout.size())));
    for (int i = 0; i < layout.size(); ++i) {
        ZDGenericSubPoint &ch = p.channels[size_t(i)];
        if (layout[i] == QLatin1String("-")) {
            // Taking away the protocol is enough to make a channel invalid, while it keeps its
            // position in the list.
            ch.protocol = 0;
            continue;
        }
        // "13@4" becomes sub-type 13 in zone 4. A negative zone such as "27@-1" works too, because
        // the split is made at the @ only.
        const QStringList parts = layout[i].split('@');
        ch.setSubType(parts[0].toInt(), true);
        ch.zone = parts[1].toInt();
    }
    return p;
}

// Holds only info messages; dump() empties it before its own handler is installed.
QStringList g_messages;

// Drops other message types, so a stray warning or debug line does not upset the comparison of the
// dumped text.
void collect(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type == QtInfoMsg)
        g_messages << msg;
}

} // namespace

// The tests build their points from the fixtures above and compare them mostly as one-line texts.
// They keep no state in the class, so their order does not matter.
class TstZDGenericPoint : public QObject
{
    Q_OBJECT

private slots:
    void deviceFieldsWrittenOut();
    void copyFamily_data();
    void copyFamily();
    void copiesAreDeep();
    void copyFromOwnChannel();
    void copyTypeFromChannels();
    void equalityIgnoresStatusAndSubIndex_data();
    void equalityIgnoresStatusAndSubIndex();

    void construction();
    void channelsHaveNoChannels();
    void clearAndReset();
    void setProtocol();
    void setCBE();
    void storedCodes_data();
    void storedCodes();

    void defaultSensitivities_data();
    void defaultSensitivities();
    void typing_data();
    void typing();
    void isOfType();

    void isValid_data();
    void isValid();
    void areaAssigned_data();
    void areaAssigned();
    void channelQueries();
    void cbeStatus_data();
    void cbeStatus();
    void accepts_data();
    void accepts();

    void setSubPoint_data();
    void setSubPoint();
    void setSubPointRecordByRecord();

    void dump();
};

// The table of the device fields against the list written out by hand: the same members in the
// same order; each is cleared to its value, and compared, copied and cleared by the point.
void TstZDGenericPoint::deviceFieldsWrittenOut()
{
    QStringList table;
    for (const DeviceField::Row &row : DeviceField::rows)
        table << QString::fromLatin1(row.member);
    QStringList hand;
    for (const HandField &f : handFields())
        hand << QString::fromLatin1(f.name);
    // Comparing joined names shows both lists in full when a row of the table is missing, added or
    // moved.
    QCOMPARE(table.join(' '), hand.join(' '));

    const ZDGenericPoint made(1, 2, 3, 4);
    // Starts from a point whose members were all set, so a member that clear() forgets keeps its
    // old value and is found.
    ZDGenericPoint cleared = source();
    cleared.clear();
    for (const HandField &f : handFields()) {
        // The name is part of both texts, so a failure tells which field it was.
        QCOMPARE(QStringLiteral("%1=%2").arg(f.name, f.get(made)), QStringLiteral("%1=%2").arg(f.name, f.cleared));
        QCOMPARE(QStringLiteral("%1=%2").arg(f.name, f.get(cleared)), QStringLiteral("%1=%2").arg(f.name, f.cleared));
        ZDGenericPoint changed = made;
        f.change(changed);
        // Guards the hand-written list itself: if the other value equalled the cleared one, the
        // checks below would prove nothing.
        QVERIFY2(f.get(changed) != f.cleared, f.name);
        // Only this one field differs from the fresh point here, so the comparison fails if
        // operator== leaves it out.
        QVERIFY2(!(changed == made), f.name);
        const ZDGenericPoint copy = changed;
        // Equality alone could hide a field missed by both the copy and the comparison, so the
        // field is read as well.
        QVERIFY2(copy == changed && f.get(copy) == f.get(changed), f.name);
        changed.clear();
        QCOMPARE(QStringLiteral("%1=%2").arg(f.name, f.get(changed)), QStringLiteral("%1=%2").arg(f.name, f.cleared));
    }
}

// One row per copy operation: the fields it keeps from the point it works on, the fields it
// clears, and its channels' types; every other field comes from the other point.
void TstZDGenericPoint::copyFamily_data()
{
    QTest::addColumn<bool>("subPoints");
    QTest::addColumn<bool>("sameType");   // the other point has this one's device type
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("keeps");
    QTest::addColumn<QString>("clears");
    QTest::addColumn<QString>("types");   // channel types afterwards

    // A star stands for all fields: an operation that finds nothing to do must leave everything in
    // place.
    const QString all = QStringLiteral("*");
    const QString cleared = QString::fromLatin1(kClearedData);
    // Sub-types and input types of the channels made by target() and, on the next line, by
    // source().
    const QString own = QStringLiteral("13/2 14/2 15/2");
    const QString other = QStringLiteral("44/1 58/2");

    QTest::newRow("point operator=") << false << false << "operator=" << "" << "" << other;
    // Takes over cpu, loop and address as well, but leaves the channels alone, so these keep the
    // place they had.
    QTest::newRow("point copyFields") << false << false << "copyFields" << "channels channelPlace" << "" << own;
    // Differs from copyFields in keeping the address too; cpu and loop still come from the other
    // point.
    QTest::newRow("point copySettings") << false << false << "copySettings" << "address channels channelPlace"
                                        << "" << own;
    // Brings the other point's channels but not its place: the new channels must sit at C3L2A10,
    // where the point itself stays.
    QTest::newRow("point copyFrom") << false << false << "copyFrom" << "cpu loop address channelPlace" << ""
                                    << other;
    // Keeps the formula's status along with the channels, while the formula itself comes from the
    // other point.
    QTest::newRow("point assignData") << false << false << "assignData" << "cbeStatus channels channelPlace"
                                      << "" << own;
    // The channels are new: copies of the cleared point with the other's channel sub-types.
    QTest::newRow("point copyType") << false << false << "copyType" << "cpu loop address channelPlace"
                                    << cleared + " channels" << other;
    // When the types already agree, copyType() must not clear anything, so description, zone and
    // channels survive.
    QTest::newRow("point copyType same type") << false << true << "copyType" << all << "" << own;

    // The sub-point rows expect no channel types, because both sub-points are made without
    // channels. Here the sub-index is copied, as it is by copyFields and copyFrom.
    QTest::newRow("sub operator=") << true << false << "operator=" << "" << "" << "";
    QTest::newRow("sub copyFields") << true << false << "copyFields" << "" << "" << "";
    // Keeps the sub-index together with the address, so a channel stays the same channel of its
    // point. assignData and copyType keep the sub-index as well.
    QTest::newRow("sub copySettings") << true << false << "copySettings" << "address subIndex" << "" << "";
    QTest::newRow("sub copyFrom") << true << false << "copyFrom" << "cpu loop address" << "" << "";
    QTest::newRow("sub assignData") << true << false << "assignData" << "subIndex cbeStatus" << "" << "";
    QTest::newRow("sub copyType") << true << false << "copyType" << "cpu loop address subIndex" << cleared << "";
    QTest::newRow("sub copyType same type") << true << true << "copyType" << all << "" << "";
}

// Runs one operation and then checks each field against one of three origins: the point before the
// call, that point cleared, or the source.
void TstZDGenericPoint::copyFamily()
{
    QFETCH(bool, subPoints);
    QFETCH(bool, sameType);
    QFETCH(QString, op);
    QFETCH(QString, keeps);
    QFETCH(QString, clears);
    QFETCH(QString, types);

    ZDGenericPoint srcPoint = source();
    ZDGenericPoint dstPoint = target();
    // Aligns family, protocol, series, hardware type and sub-type, while the remaining data stay
    // different. That way an unwanted copy or clear would still be seen.
    if (sameType) {
        srcPoint.family = dstPoint.family;
        srcPoint.protocol = dstPoint.protocol;
        srcPoint.series = dstPoint.series;
        srcPoint.hwType = dstPoint.hwType;
        srcPoint.subType = dstPoint.subType;
    }
    // Made after the types have been aligned, so both variants see the same data. The sub-indexes
    // 3 and 2 differ so that a copied index can be told from a kept one.
    ZDGenericSubPoint srcSub(withoutChannels(srcPoint), 3);
    ZDGenericSubPoint dstSub(withoutChannels(dstPoint), 2);
    // Lets the rest of the test work on a point or a sub-point through one reference.
    ZDGenericPoint &src = subPoints ? static_cast<ZDGenericPoint &>(srcSub) : srcPoint;
    ZDGenericPoint &dst = subPoints ? static_cast<ZDGenericPoint &>(dstSub) : dstPoint;

    // Copying into a plain point drops the sub-index of a sub-point, which is why it is remembered
    // separately on the next line.
    const ZDGenericPoint before = dst;   // as a point: its data and channels
    const int subBefore = dst.subIndex();
    const QString srcText = text(src);
    // The reference for cleared fields. clear() keeps the place, so it starts from the target and
    // not from a new point.
    ZDGenericPoint cleared = before;
    cleared.clear();

    // Assignment is called on the concrete objects, because through the base references it would
    // be the operator of ZDGenericPoint even for sub-points. The casts to void give both branches
    // of the conditional one type.
    if (op == QLatin1String("operator="))
        subPoints ? void(dstSub = srcSub) : void(dstPoint = srcPoint);
    else if (op == QLatin1String("copyFields"))
        dst.copyFields(src);
    else if (op == QLatin1String("copySettings"))
        dst.copySettings(src);
    else if (op == QLatin1String("copyFrom"))
        dst.copyFrom(src);
    else if (op == QLatin1String("assignData"))
        dst.assignData(src);
    else if (op == QLatin1String("copyType"))
        dst.copyType(src);

    const QStringList keepList = keeps.split(' ', Qt::SkipEmptyParts);
    const QStringList clearList = clears.split(' ', Qt::SkipEmptyParts);
    QStringList wrong;
    // A kept field wins over a cleared one, and a field named in neither column must come from the
    // source. A new field in the table is therefore expected to be copied without any change here.
    for (const Field &f : fields()) {
        const QString name = QString::fromLatin1(f.name);
        if (name == QLatin1String("channels") && clearList.contains(name))
            continue;   // checked by their types below
        QString expected;
        if (keeps == QLatin1String("*") || keepList.contains(name))
            expected = name == QLatin1String("subIndex") ? QString::number(subBefore) : f.get(before);
        else if (clearList.contains(name))
            expected = name == QLatin1String("subIndex") ? QString::number(subBefore) : f.get(cleared);
        else
            expected = f.get(src);
        // Collects all deviations before comparing, so one failure shows the whole effect of an
        // operation instead of its first wrong field.
        if (f.get(dst) != expected)
            wrong << QStringLiteral("%1: %2 (expected %3)").arg(name, f.get(dst), expected);
    }
    QCOMPARE(wrong.join('\n'), QString());
    QCOMPARE(channelTypes(dst), types);
    // The other point must come out of the operation unchanged.
    QCOMPARE(text(src), srcText);
}

void TstZDGenericPoint::copiesAreDeep()
{
    const ZDGenericPoint original = source();
    ZDGenericPoint copy(original);
    ZDGenericPoint assigned;
    assigned = original;
    ZDGenericPoint pasted = target();
    pasted.copyFrom(original);

    // Covers the copy constructor, the assignment and copyFrom(); after a change in any of the
    // three copies, the original's channels must still hold their own data.
    for (ZDGenericPoint *p : {&copy, &assigned, &pasted}) {
        QCOMPARE(p->channels.size(), size_t(2));
        p->channels[0].description = QStringLiteral("changed");
        p->channels[1].setSubType(0, true);
    }
    QCOMPARE(original.channels[0].description, QStringLiteral("source"));
    QCOMPARE(channelTypes(original), QStringLiteral("44/1 58/2"));

    // The copy of a sub-point keeps its sub-index and status.
    ZDGenericSubPoint sub(withoutChannels(original), 4);
    // Differs from the 0xFFFF that the sub-point inherited from source(), so the copy has to take
    // this very value.
    sub.cbeStatusCode = 530;
    const ZDGenericSubPoint subCopy(sub);
    QCOMPARE(text(subCopy), text(sub));
    QCOMPARE(subCopy.cbeStatusCode, 530);
}

// In these calls the source sits inside the channel list that the operation replaces. Its data
// must be read before that list goes, or the point would be filled from destroyed memory.
void TstZDGenericPoint::copyFromOwnChannel()
{
    ZDGenericPoint p = source();
    // A separate copy to compare with, because the assignment below removes the channel itself.
    const ZDGenericSubPoint second = p.channels[1];
    // The cast makes this an assignment from a plain point: the channel's data become the point's,
    // and the channels are gone afterwards.
    p = static_cast<const ZDGenericPoint &>(p.channels[1]);
    QCOMPARE(text(p), text(ZDGenericPoint(second)));
    QVERIFY(p.channels.empty());

    ZDGenericPoint q = target();
    q.copyFrom(q.channels[0]);
    QVERIFY(q.channels.empty());
    QCOMPARE(q.subType, quint8(13));

    ZDGenericPoint r = source();
    // Stores channel 2 onto itself: the answer is true because the channel exists, and both
    // channels keep their types.
    QVERIFY(r.setSubPoint(r.channels[1]));
    QCOMPARE(channelTypes(r), QStringLiteral("44/1 58/2"));
}

void TstZDGenericPoint::copyTypeFromChannels()
{
    // A point that takes the type of its own channel loses the channels it was read from.
    ZDGenericPoint p = source();
    // The point stays at C5L4A20 and takes sub-type 58 from its second channel. Description, zone
    // and flags are cleared, because 58 is another type than its own 42.
    p.copyType(p.channels[1]);
    QCOMPARE(text(p), QStringLiteral("C5L4A20 hw=202 st=58 in=2 fam=2 prot=1 ser=1 '' z=-1 f=1000000000 "
                                     "sens=1/1/1 al=0"));

    // A one-channel device type brings no channels.
    ZDGenericPoint q = target();
    ZDGenericPoint one = source();
    // Leaves one channel in the list. The second argument is the value for added elements, which
    // is not needed when shrinking.
    one.channels.resize(1, one.channels[0]);
    q.copyType(one);
    QVERIFY(q.channels.empty());
}

void TstZDGenericPoint::equalityIgnoresStatusAndSubIndex_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("equal");

    // Rows that expect equality change nothing or only a status; each of the others changes one
    // field or the number of channels.
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("CBE status") << "status" << true;
    QTest::newRow("channel status") << "channelStatus" << true;
    QTest::newRow("spare flag 2") << "spareFlag2" << false;
    QTest::newRow("spare text 3") << "spareText3" << false;
    QTest::newRow("fast-input logic") << "fastInputLogic" << false;
    QTest::newRow("channel zone") << "channelZone" << false;
    QTest::newRow("channel count") << "channelCount" << false;
}

void TstZDGenericPoint::equalityIgnoresStatusAndSubIndex()
{
    QFETCH(QString, change);
    QFETCH(bool, equal);

    const ZDGenericPoint a = source();
    ZDGenericPoint b = a;
    // Exactly one thing is altered per row, so a wrong answer points straight at what the
    // comparison misses or wrongly includes.
    if (change == QLatin1String("status"))
        b.cbeStatusCode = 0;
    else if (change == QLatin1String("channelStatus"))
        b.channels[1].cbeStatusCode = 3;
    else if (change == QLatin1String("spareFlag2"))
        b.spareFlag2 = !b.spareFlag2;
    else if (change == QLatin1String("spareText3"))
        b.spareText3 += 'x';
    else if (change == QLatin1String("fastInputLogic"))
        b.fastInputLogic = !b.fastInputLogic;
    else if (change == QLatin1String("channelZone"))
        b.channels[0].zone = 1;
    else if (change == QLatin1String("channelCount"))
        b.channels.pop_back();
    QCOMPARE(a == b, equal);
    // Checks operator!= as well, so the two operators cannot drift apart.
    QCOMPARE(a != b, !equal);

    // Sub-points at other sub-indexes with the same data.
    const ZDGenericSubPoint s2(withoutChannels(a), 2);
    const ZDGenericSubPoint s5(withoutChannels(a), 5);
    QVERIFY(s2 == s5);
}

void TstZDGenericPoint::construction()
{
    // An unplaced point has cpu and loop -1, zone -1, sensitivities 1 and audit as its only flag.
    QCOMPARE(text(ZDGenericPoint()), QStringLiteral("C-1L-1A0 hw=0 st=0 in=0 fam=0 prot=0 ser=0 '' z=-1 "
                                                    "f=1000000000 sens=1/1/1 al=0"));
    // The family alone sets the first input type: 1 for a sensor, and 0 for the module in the next
    // check.
    QCOMPARE(text(ZDGenericPoint(1, 2, 3, 4)), QStringLiteral("C2L3A4 hw=0 st=0 in=1 fam=1 prot=0 ser=0 '' "
                                                              "z=-1 f=1000000000 sens=1/1/1 al=0"));
    QCOMPARE(text(ZDGenericPoint(2, 2, 3, 4)), QStringLiteral("C2L3A4 hw=0 st=0 in=0 fam=2 prot=0 ser=0 '' "
                                                              "z=-1 f=1000000000 sens=1/1/1 al=0"));

    // A channel made from a parent with channels takes none of them.
    const ZDGenericPoint parent = source();
    // Takes over the parent's data and formula status, but not its two channels. The text differs
    // from the parent's only by the sub-index.
    const ZDGenericSubPoint ch(parent, 7);
    QVERIFY(ch.channels.empty());
    QCOMPARE(ch.subIndex(), 7);
    QCOMPARE(ch.cbeStatusCode, 0xFFFF);
    QCOMPARE(text(ch), text(withoutChannels(parent)) + QStringLiteral(" sub=7"));
}

// Gives a channel several chances to gain channels of its own, each of which it must decline while
// still taking the type itself.
void TstZDGenericPoint::channelsHaveNoChannels()
{
    ZDGenericSubPoint ch(ZDGenericPoint(2, 1, 1, 5), 2);
    // Four channels are asked for, but only hardware type and sub-type have an effect on a
    // channel.
    ch.setPointType(type(1, 2, 1, 202, 53, 4));
    QVERIFY(ch.channels.empty());
    QCOMPARE(ch.subType, quint8(53));
    ch.changePointType(type(1, 2, 1, 0x400F, 53, 4));
    QVERIFY(ch.channels.empty());
    ch.copyType(source());
    QVERIFY(ch.channels.empty());
    QCOMPARE(ch.hwType, quint16(202));

    ZDGenericPoint data(2, 1, 1, 5);
    data.setPointType(type(1, 2, 1, 202, 53, 1));
    // A channel refuses to store another channel and keeps its own sub-index.
    QVERIFY(!ch.setSubPoint(ZDGenericSubPoint(data, 3)));
    QVERIFY(ch.channels.empty());
    QCOMPARE(ch.subIndex(), 2);
}

void TstZDGenericPoint::clearAndReset()
{
    // After clear() the place and the family remain and the input type returns to the family's
    // own, 1 for this sensor. The members that text() does not print are checked one by one below.
    ZDGenericPoint p = target();
    p.clear();
    QCOMPARE(text(p), QStringLiteral("C3L2A10 hw=0 st=0 in=1 fam=1 prot=0 ser=0 '' z=-1 f=1000000000 "
                                     "sens=1/1/1 al=0"));
    QVERIFY(p.spareText1.isEmpty() && p.spareText2.isEmpty() && p.spareText3.isEmpty());
    QCOMPARE(p.fastInput1 + p.fastInput2, 0);
    QVERIFY(!p.fastInputLogic);

    ZDGenericPoint q = source();
    // Called on a point, reset() gives the same result as clear(); for this module the input type
    // falls back to 0.
    q.reset();
    QCOMPARE(text(q), QStringLiteral("C5L4A20 hw=0 st=0 in=0 fam=2 prot=0 ser=0 '' z=-1 f=1000000000 "
                                     "sens=1/1/1 al=0"));

    // A channel keeps its hardware type, protocol and series.
    ZDGenericSubPoint ch = source().channels[1];
    // Only sub-type, input type and data are cleared. The channel still belongs to the same
    // device, so it stays usable for a new sub-type.
    ch.reset();
    QCOMPARE(text(ch), QStringLiteral("C5L4A20 hw=202 st=0 in=0 fam=2 prot=1 ser=1 '' z=-1 f=1000000000 "
                                      "sens=1/1/1 al=0 sub=2"));
}

// Both calls answer true. Setting the current protocol changes nothing, while a different one
// takes away the type, the data and the channels, since these belong to the old protocol.
void TstZDGenericPoint::setProtocol()
{
    ZDGenericPoint p = source();
    const QString before = text(p);
    QVERIFY(p.setProtocol(1));
    QCOMPARE(text(p), before);

    QVERIFY(p.setProtocol(4));
    QCOMPARE(text(p), QStringLiteral("C5L4A20 hw=0 st=0 in=0 fam=2 prot=4 ser=0 '' z=-1 f=1000000000 "
                                     "sens=1/1/1 al=0"));
}

// Setting the same formula again keeps its status 520. A different formula makes the old status
// meaningless, so it becomes 0xFFFF.
void TstZDGenericPoint::setCBE()
{
    ZDGenericPoint p = target();
    QVERIFY(p.setCBE(QStringLiteral("T-CBE")));
    QCOMPARE(p.cbeStatusCode, 520);
    QVERIFY(p.setCBE(QStringLiteral("other")));
    QCOMPARE(p.cbeFormula, QStringLiteral("other"));
    QCOMPARE(p.cbeStatusCode, 0xFFFF);
}

void TstZDGenericPoint::storedCodes_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");

    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 2;
    // Values outside 0 to 2 become 0. Code 4 is dropped too, although setProtocol() in the test
    // above accepts 4 as a protocol.
    QTest::newRow("3") << 3 << 0;
    QTest::newRow("4") << 4 << 0;
    QTest::newRow("-1") << -1 << 0;
}

void TstZDGenericPoint::storedCodes()
{
    QFETCH(int, value);
    QFETCH(int, stored);

    // All four codes of target() are 1 or 2, so a 0 afterwards comes from the setter and not from
    // the start value.
    ZDGenericPoint p = target();
    p.setFamilyCode(value);
    p.setProtocolCode(value);
    p.setInputTypeCode(value);
    p.setSeriesCode(value);
    QCOMPARE(QVector<int>({p.family, p.protocol, p.inputType, p.series}), QVector<int>(4, stored));
}

void TstZDGenericPoint::defaultSensitivities_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("hardwareType");
    QTest::addColumn<int>("subType");
    QTest::addColumn<QString>("result");   // normal/low/high alarm level; before 3/3/3 al=7

    // The triple 2/1/6 is the usual result for the sub-types that get sensitivities; certain pairs
    // of series and hardware type give 5/1/9 instead.
    QTest::newRow("series 1 PHOT") << 1 << 30 << 2 << "2/1/6 al=7";
    QTest::newRow("series 1 hw 0x14") << 1 << 0x14 << 2 << "5/1/9 al=7";
    QTest::newRow("series 1 hw 0x54") << 1 << 0x54 << 11 << "5/1/9 al=7";
    QTest::newRow("series 4 hw 0x14") << 4 << 0x14 << 2 << "5/1/9 al=7";
    QTest::newRow("series 0 hw 0x54") << 0 << 0x54 << 2 << "5/1/9 al=7";
    // The same code 0x14 gives 5/1/9 in series 1 and 4 but 2/1/6 in series 2, so the hardware type
    // is only meaningful together with the series.
    QTest::newRow("series 2 hw 0x14") << 2 << 0x14 << 2 << "2/1/6 al=7";
    QTest::newRow("series 2 hw 0x4002") << 2 << 0x4002 << 1 << "5/1/9 al=7";
    QTest::newRow("series 2 hw 0x4003") << 2 << 0x4003 << 2 << "5/1/9 al=7";
    QTest::newRow("series 2 hw 0x4005") << 2 << 0x4005 << 5 << "5/1/9 al=7";
    // 0x4004 is the exception among the series-2 codes tested here: 0x4002, 0x4003 and 0x4005 give
    // 5/1/9.
    QTest::newRow("series 2 hw 0x4004") << 2 << 0x4004 << 2 << "2/1/6 al=7";
    QTest::newRow("series 4 hw 0x4003") << 4 << 0x4003 << 2 << "2/1/6 al=7";
    QTest::newRow("series 1 BEAM") << 1 << 60 << 10 << "2/1/6 al=7";
    QTest::newRow("row 60") << 1 << 65 << 60 << "2/1/6 al=7";
    // Sub-types 4 and 6 work through the alarm level, which becomes 4, and keep the sensitivities
    // they had.
    QTest::newRow("alarm level MULTI") << 1 << 30 << 4 << "3/3/3 al=4";
    QTest::newRow("alarm level MULTICIR") << 1 << 31 << 6 << "3/3/3 al=4";
    QTest::newRow("neither THER") << 2 << 0x4001 << 3 << "3/3/3 al=7";
    QTest::newRow("neither output") << 1 << 128 << 13 << "3/3/3 al=7";
    // A sub-type beyond the table must be handled without reading past its end and leaves all four
    // values untouched.
    QTest::newRow("neither past the table") << 1 << 30 << 66 << "3/3/3 al=7";
}

void TstZDGenericPoint::defaultSensitivities()
{
    QFETCH(int, series);
    QFETCH(int, hardwareType);
    QFETCH(int, subType);
    QFETCH(QString, result);

    ZDGenericPoint p(1, 1, 1, 1);
    p.series = series;
    p.hwType = quint16(hardwareType);
    p.subType = quint8(subType);
    // The start values 3/3/3 and 7 occur in none of the defaults, so an untouched value can be
    // told from one that was set.
    p.sensNormal = p.sensLow = p.sensHigh = 3;
    p.alarmLevel = 7;
    p.applyDefaultSensitivities();
    QCOMPARE(QStringLiteral("%1/%2/%3 al=%4").arg(p.sensNormal).arg(p.sensLow).arg(p.sensHigh).arg(p.alarmLevel),
             result);
}

void TstZDGenericPoint::typing_data()
{
    QTest::addColumn<bool>("change");   // changePointType instead of setPointType
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("hardwareType");
    QTest::addColumn<int>("subType");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("result");

    // Typing also applies the default sensitivities: code 20 is 0x14, which in series 1 gives
    // 5/1/9.
    QTest::newRow("sensor set") << false << 1 << 1 << 1 << 20 << 2 << 1
                                << "C3L2A10 hw=20 st=2 in=1 fam=1 prot=1 ser=1 '' z=-1 f=1000000000 sens=5/1/9 al=0";
    // Sub-type 4 sets the alarm level to 4, and the sensitivities stay at their cleared value of
    // 1. A channel count of 0 is accepted and creates no channels.
    QTest::newRow("zefa sensor change") << true << 2 << 1 << 2 << 0x4004 << 4 << 0
                                        << "C3L2A10 hw=16388 st=4 in=1 fam=1 prot=2 ser=2 '' z=-1 f=1000000000 "
                                           "sens=1/1/1 al=4";
    // The point starts as a sensor; the type carries family 2 and turns it into a module, with the
    // input type 2 that belongs to the new type.
    QTest::newRow("module of another family") << false << 2 << 2 << 2 << 0x400B << 25 << 1
                                              << "C3L2A10 hw=16395 st=25 in=2 fam=2 prot=2 ser=2 '' z=-1 "
                                                 "f=1000000000 sens=1/1/1 al=0";
    const QString base = QStringLiteral("C3L2A10 hw=202 st=53 in=1 fam=2 prot=1 ser=1 '' z=-1 f=1000000000 "
                                        "sens=1/1/1 al=0");
    const QString ch = QStringLiteral(" | C3L2A10 hw=202 st=%1 in=%2 fam=2 prot=1 ser=1 '' z=-1 f=1000000000 "
                                      "sens=1/1/1 al=0 sub=%3");
    // setPointType() gives the sub-type to all four channels.
    QTest::newRow("four channels set") << false << 1 << 2 << 1 << 202 << 53 << 4
                                       << base + ch.arg(53).arg(1).arg(1) + ch.arg(53).arg(1).arg(2)
                                              + ch.arg(53).arg(1).arg(3) + ch.arg(53).arg(1).arg(4);
    // changePointType() gives the sub-type to the first channel only. The other three stay at
    // sub-type 0 and input type 0, to be assigned later.
    QTest::newRow("four channels changed") << true << 1 << 2 << 1 << 202 << 53 << 4
                                           << base + ch.arg(53).arg(1).arg(1) + ch.arg(0).arg(0).arg(2)
                                                  + ch.arg(0).arg(0).arg(3) + ch.arg(0).arg(0).arg(4);
}

void TstZDGenericPoint::typing()
{
    QFETCH(bool, change);
    QFETCH(int, protocol);
    QFETCH(int, family);
    QFETCH(int, series);
    QFETCH(int, hardwareType);
    QFETCH(int, subType);
    QFETCH(int, channels);
    QFETCH(QString, result);

    // Starts from a point with data and three channels, so the expected texts also prove that the
    // old data and channels are gone.
    ZDGenericPoint p = target();
    const PointType t = type(protocol, family, series, hardwareType, subType, channels);
    change ? p.changePointType(t) : p.setPointType(t);
    QCOMPARE(text(p), result);
    QVERIFY(p.isValid());
    QVERIFY(p.isOfType(t));
}

void TstZDGenericPoint::isOfType()
{
    ZDGenericPoint p;
    p.setPointType(type(1, 2, 1, 202, 53, 4));
    QVERIFY(p.isOfType(type(1, 2, 1, 202, 53, 1)));   // the channel count is not compared
    // From here on one code differs per line: protocol, family, series, hardware type and
    // sub-type, so each of the five must take part in the comparison.
    QVERIFY(!p.isOfType(type(2, 2, 1, 202, 53, 4)));
    QVERIFY(!p.isOfType(type(1, 1, 1, 202, 53, 4)));
    QVERIFY(!p.isOfType(type(1, 2, 2, 202, 53, 4)));
    QVERIFY(!p.isOfType(type(1, 2, 1, 201, 53, 4)));
    QVERIFY(!p.isOfType(type(1, 2, 1, 202, 52, 4)));
}

void TstZDGenericPoint::isValid_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("valid");

    QTest::newRow("typed") << "" << true;
    QTest::newRow("default point") << "default" << false;
    QTest::newRow("no protocol") << "protocol" << false;
    QTest::newRow("no family") << "family" << false;
    QTest::newRow("no series") << "series" << false;
    QTest::newRow("no hardware type") << "hwType" << false;
    QTest::newRow("no input type") << "inputType" << false;
    QTest::newRow("no sub-type") << "subType" << false;
    // With a channel in the list, the point itself may have sub-type 0 and input type 0, which is
    // the state setSubPoint() leaves after splitting a device.
    QTest::newRow("channels stand for both types") << "channels" << true;
    QTest::newRow("channels do not stand for the hardware type") << "channelsNoHw" << false;
}

void TstZDGenericPoint::isValid()
{
    QFETCH(QString, change);
    QFETCH(bool, valid);

    ZDGenericPoint p(1, 1, 1, 1);
    // A complete detector as the starting point, from which each row takes one thing away.
    p.setPointType(type(2, 1, 2, 0x4003, 2, 1));
    if (change == QLatin1String("default"))
        p = ZDGenericPoint();
    else if (change == QLatin1String("protocol"))
        p.protocol = 0;
    else if (change == QLatin1String("family"))
        p.family = 0;
    else if (change == QLatin1String("series"))
        p.series = 0;
    else if (change == QLatin1String("hwType"))
        p.hwType = 0;
    else if (change == QLatin1String("inputType"))
        p.inputType = 0;
    else if (change == QLatin1String("subType"))
        p.subType = 0;
    else if (change.startsWith(QLatin1String("channels"))) {
        // The channel is made before the point's own types are zeroed, so it keeps sub-type 2 and
        // a valid input type while the point loses both.
        p.channels.emplace_back(p, 1);
        p.subType = 0;
        p.inputType = 0;
        if (change == QLatin1String("channelsNoHw"))
            p.hwType = 0;
    }
    QCOMPARE(p.isValid(), valid);
}

void TstZDGenericPoint::areaAssigned_data()
{
    QTest::addColumn<QStringList>("channels");   // empty: a one-channel point of sub-type 2
    QTest::addColumn<int>("subType");            // of the point without channels
    QTest::addColumn<int>("zone");
    QTest::addColumn<bool>("assigned");

    QTest::newRow("zone") << QStringList() << 2 << 5 << true;
    QTest::newRow("no zone") << QStringList() << 2 << -1 << false;
    // Zone 0 counts as no zone, the same as -1.
    QTest::newRow("zone 0") << QStringList() << 2 << 0 << false;
    // Sub-types 27 and 54 need no zone, so the point counts as assigned without one.
    QTest::newRow("no zone needed, row 27") << QStringList() << 27 << -1 << true;
    QTest::newRow("no zone needed, row 54") << QStringList() << 54 << -1 << true;
    // With channels present, at least one valid channel is needed; a module of invalid ones is not
    // assigned.
    QTest::newRow("no valid channel") << QStringList({"-", "-"}) << 0 << 0 << false;
    QTest::newRow("all channels zoned") << QStringList({"53@3", "13@4"}) << 0 << 0 << true;
    QTest::newRow("second channel without zone") << QStringList({"53@3", "13@-1"}) << 0 << 0 << false;
    QTest::newRow("first channel without zone") << QStringList({"53@0", "13@4"}) << 0 << 0 << false;
    // Invalid channels are passed over, so they cannot keep a module from being assigned.
    QTest::newRow("invalid channel without zone") << QStringList({"53@3", "-"}) << 0 << 0 << true;
    QTest::newRow("channel without zone needs none") << QStringList({"27@-1", "-"}) << 0 << 0 << true;
    // A first channel that needs no zone must not end the search, because a later one can still
    // lack its zone.
    QTest::newRow("no zone needed, then missing") << QStringList({"27@-1", "53@-1"}) << 0 << 0 << false;
}

void TstZDGenericPoint::areaAssigned()
{
    QFETCH(QStringList, channels);
    QFETCH(int, subType);
    QFETCH(int, zone);
    QFETCH(bool, assigned);

    ZDGenericPoint p;
    if (channels.isEmpty()) {
        p = ZDGenericPoint(2, 1, 1, 1);
        // With one channel in the type the point has no channel list, so its own zone and sub-type
        // decide.
        p.setPointType(type(1, 2, 1, 209, subType, 1));
        p.zone = zone;
    } else {
        p = moduleWith(channels);
    }
    QCOMPARE(p.areaAssigned(), assigned);
    // A point is complete when it is valid and has its zones, so the two answers are checked
    // against each other.
    QCOMPARE(p.isComplete(), assigned && p.isValid());
}

void TstZDGenericPoint::channelQueries()
{
    // Channel 2 invalid, channel 3 an output.
    const ZDGenericPoint p = moduleWith({"53@3", "-", "13@4", "46@-1"});
    QCOMPARE(p.validCount(), 3);
    // Channels 1 and 4, with sub-types 53 and 46, are inputs. Channel 3 is an output, and the
    // invalid channel 2 is not counted.
    QCOMPARE(p.inputCount(), 2);
    // The indexes count from 0, unlike sub-indexes. Index 1 is the invalid channel, while -1 and 4
    // lie outside the list and give false.
    QCOMPARE(QVector<bool>({p.isValid(-1), p.isValid(0), p.isValid(1), p.isValid(2), p.isValid(4)}),
             QVector<bool>({false, true, false, true, false}));
    // Indexes outside the list give 3, the same code a split module carries as its own input type;
    // index 2 is the output with 2.
    QCOMPARE(QVector<int>({p.subInputType(-1), p.subInputType(0), p.subInputType(2), p.subInputType(4),
                           p.subInputType(5)}),
             QVector<int>({3, 1, 2, 3, 3}));
    QCOMPARE(QVector<int>({p.areaIndex(-1), p.areaIndex(0), p.areaIndex(3), p.areaIndex(4)}),
             QVector<int>({-1, 3, -1, -1}));

    ZDGenericPoint q = p;
    QVERIFY(q.setAreaIndex(3, 9));
    // An index outside the list is answered with true and changes nothing, as the text comparison
    // below confirms.
    QVERIFY(q.setAreaIndex(4, 10));
    QVERIFY(q.setAreaIndex(-1, 10));
    QCOMPARE(q.areaIndex(3), 9);
    // Replaces the zone in the fourth channel's text only, so any change to the point or another
    // channel makes this fail.
    QCOMPARE(text(q), text(p).replace(QStringLiteral("z=-1 f=1000000000 sens=1/1/1 al=0 sub=4"),
                                      QStringLiteral("z=9 f=1000000000 sens=1/1/1 al=0 sub=4")));

    // Without channels index 0 is the point itself, and only index 0.
    ZDGenericPoint single(1, 1, 1, 1);
    single.setPointType(type(1, 1, 1, 30, 4, 1));
    // Without channels subInputType() gives the point's own input type even for index 5, whereas
    // isValid() and areaIndex() reject an index other than 0.
    QCOMPARE(single.subInputType(5), 1);
    QCOMPARE(single.isValid(1), false);
    QCOMPARE(single.areaIndex(1), -1);
    QVERIFY(single.setAreaIndex(1, 8));
    QCOMPARE(single.zone, -1);
    QVERIFY(single.setAreaIndex(0, 8));
    QCOMPARE(single.areaIndex(0), 8);
    QCOMPARE(single.inputCount(), 1);
}

void TstZDGenericPoint::cbeStatus_data()
{
    QTest::addColumn<int>("own");
    QTest::addColumn<QVector<int>>("channels");
    QTest::addColumn<int>("status");

    QTest::newRow("no channels") << 520 << QVector<int>() << 520;
    QTest::newRow("no channels, fine") << 0 << QVector<int>() << 0;
    // A status of the point's own that is not 0 comes before those of its channels.
    QTest::newRow("own first") << 0xFFFF << QVector<int>({0, 530}) << 0xFFFF;
    // Channels are searched in order, so 530 is reported and the later 0xFFFF is not.
    QTest::newRow("first failing channel") << 0 << QVector<int>({0, 530, 0xFFFF}) << 530;
    QTest::newRow("all fine") << 0 << QVector<int>({0, 0}) << 0;
}

void TstZDGenericPoint::cbeStatus()
{
    QFETCH(int, own);
    QFETCH(QVector<int>, channels);
    QFETCH(int, status);

    ZDGenericPoint p(2, 1, 1, 1);
    for (int s : channels) {
        p.channels.emplace_back(p, int(p.channels.size()) + 1);
        // Overwrites the status that the channel copied from the point when it was made.
        p.channels.back().cbeStatusCode = s;
    }
    p.cbeStatusCode = own;
    QCOMPARE(p.cbeStatus(), status);
}

// Channels of hardware type 0x400D accept sub-type 27 on the first two channels only; channel
// 1 of type 202 takes inputs, channel 3 outputs.
void TstZDGenericPoint::accepts_data()
{
    QTest::addColumn<int>("hardwareType");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("subIndex");
    QTest::addColumn<int>("otherHardwareType");
    QTest::addColumn<int>("otherSubType");
    QTest::addColumn<bool>("accepted");

    // Sub-indexes count from 1 here. Each row names the channel first and then the hardware type
    // and sub-type offered to it.
    QTest::newRow("0x400D channel 1 takes 27") << 0x400D << 1 << 1 << 0x400D << 27 << true;
    QTest::newRow("0x400D channel 2 takes 27") << 0x400D << 2 << 2 << 0x400D << 27 << true;
    QTest::newRow("0x400D channel 3 not 27") << 0x400D << 1 << 3 << 0x400D << 27 << false;
    QTest::newRow("0x400D channel 3 takes 54") << 0x400D << 1 << 3 << 0x400D << 54 << true;
    // The same channel refuses sub-type 27 on protocol 4, so the answer depends on the protocol as
    // well as the channel.
    QTest::newRow("0x400D on APOLLO") << 0x400D << 4 << 1 << 0x400D << 27 << false;
    // Protocol 0 means that the check does not filter by protocol.
    QTest::newRow("0x400D no protocol filter") << 0x400D << 0 << 1 << 0x400D << 27 << true;
    QTest::newRow("202 channel 1 input") << 202 << 1 << 1 << 202 << 53 << true;
    QTest::newRow("202 channel 1 not output") << 202 << 1 << 1 << 202 << 13 << false;
    QTest::newRow("202 channel 3 output") << 202 << 1 << 3 << 202 << 13 << true;
    // The sub-type would fit, but a channel accepts only points of its own hardware type.
    QTest::newRow("other hardware type") << 202 << 1 << 1 << 201 << 53 << false;
}

void TstZDGenericPoint::accepts()
{
    QFETCH(int, hardwareType);
    QFETCH(int, protocol);
    QFETCH(int, subIndex);
    QFETCH(int, otherHardwareType);
    QFETCH(int, otherSubType);
    QFETCH(bool, accepted);

    ZDGenericPoint parent(2, 1, 1, 1);
    parent.hwType = quint16(hardwareType);
    parent.protocol = protocol;
    // Only hardware type and protocol are set on the parent; the channel takes them over, and they
    // decide the answer together with its sub-index.
    const ZDGenericSubPoint ch(parent, subIndex);
    ZDGenericPoint other(2, 1, 1, 2);
    other.hwType = quint16(otherHardwareType);
    other.subType = quint8(otherSubType);
    QCOMPARE(ch.acceptsSubType(other), accepted);
    // Both ways of asking must agree. For a different hardware type only acceptsSubType() is
    // checked.
    if (otherHardwareType == hardwareType)
        QCOMPARE(ch.acceptsPointType(type(protocol, 2, 1, otherHardwareType, otherSubType, 1)), accepted);
}

void TstZDGenericPoint::setSubPoint_data()
{
    QTest::addColumn<QString>("point");   // "empty", "typed" (202, 4 channels) or "single" (130)
    QTest::addColumn<int>("hardwareType");
    QTest::addColumn<int>("subIndex");
    QTest::addColumn<int>("address");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("result");

    // The record: sub-type 53, zone 7, description "rec", CBE status 530.
    const QString head = QStringLiteral("C1L1A5 hw=%1 st=%2 in=%3 fam=2 prot=1 ser=1 '%4' z=%5 f=1000000000 "
                                        "sens=1/1/1 al=0");
    // The record's channel is the only one that shows status 530. The point's own text has no
    // "cbe" part, so the status is stored in the channel and not in the point.
    const QString rec = QStringLiteral(" | C1L1A5 hw=%1 st=53 in=1 fam=2 prot=1 ser=1 'rec' z=7 f=1000000000 "
                                       "sens=1/1/1 al=0 cbe=''/530 sub=%2");
    // A channel the split adds besides the record's is unassigned, as a reset channel: it has no
    // record of its own and takes nothing of this one.
    const QString split = QStringLiteral(" | C1L1A5 hw=%1 st=0 in=0 fam=2 prot=1 ser=1 '' z=-1 f=1000000000 "
                                         "sens=1/1/1 al=0 sub=%2");
    // A channel of the four-channel device as setPointType() leaves it, with a sub-type but
    // neither description nor zone.
    const QString typed = QStringLiteral(" | C1L1A5 hw=202 st=53 in=1 fam=2 prot=1 ser=1 '' z=-1 f=1000000000 "
                                         "sens=1/1/1 al=0 sub=%1");

    // Splitting builds all four channels from a single record. The point takes description and
    // zone, gets sub-type 0 and input type 3, and answers false because the channel did not exist
    // before.
    QTest::newRow("channel 2 splits an empty point")
        << "empty" << 202 << 2 << 5 << false
        << head.arg(202).arg(0).arg(3).arg("rec").arg(7) + split.arg(202).arg(1) + rec.arg(202).arg(2)
               + split.arg(202).arg(3) + split.arg(202).arg(4);
    QTest::newRow("channel 1 splits an empty point")
        << "empty" << 202 << 1 << 5 << false
        << head.arg(202).arg(0).arg(3).arg("rec").arg(7) + rec.arg(202).arg(1) + split.arg(202).arg(2)
               + split.arg(202).arg(3) + split.arg(202).arg(4);
    // A device with a single channel is not split: the point itself takes sub-type, input type,
    // description and zone, and its channel list stays empty.
    QTest::newRow("channel 1 of a one-channel device")
        << "empty" << 130 << 1 << 5 << false << head.arg(130).arg(53).arg(1).arg("rec").arg(7);
    // Here the point moves to the record's address 6. For a device with several channels, a
    // different address is refused, as the row "another address" shows.
    QTest::newRow("channel 1 from another address")
        << "empty" << 130 << 1 << 6 << false
        << head.arg(130).arg(53).arg(1).arg("rec").arg(7).replace(QStringLiteral("A5"), QStringLiteral("A6"));
    QTest::newRow("channel 2 of a two-channel device")
        << "empty" << 133 << 2 << 5 << false
        << head.arg(133).arg(0).arg(3).arg("rec").arg(7) + split.arg(133).arg(1) + rec.arg(133).arg(2);
    // A channel the device does not have is skipped whole: the point is not split for it either.
    QTest::newRow("channel 4 beyond a two-channel device") << "empty" << 133 << 4 << 5 << false << "unchanged";
    // The only row answered with true: channel 3 is replaced by the record, while the point and
    // the other three channels keep their data.
    QTest::newRow("existing channel")
        << "typed" << 202 << 3 << 5 << true
        << head.arg(202).arg(53).arg(1).arg("").arg(-1) + typed.arg(1) + typed.arg(2) + rec.arg(202).arg(3)
               + typed.arg(4);
    QTest::newRow("channel 5 beyond four") << "typed" << 202 << 5 << 5 << false << "unchanged";
    // Very large sub-indexes must be refused before any channel is created, or the list would grow
    // to that size.
    QTest::newRow("channel 10000000") << "typed" << 202 << 10000000 << 5 << false << "unchanged";
    QTest::newRow("channel 0x7FFFFFFF") << "typed" << 202 << 0x7FFFFFFF << 5 << false << "unchanged";
    QTest::newRow("channel 0x7FFFFFFF on an empty point") << "empty" << 202 << 0x7FFFFFFF << 5 << false
                                                          << "unchanged";
    // Neither typed: at most ten channels, as many as any device has.
    QTest::newRow("untyped channel 11") << "empty" << 0 << 11 << 5 << false << "unchanged";
    QTest::newRow("untyped channel 0x7FFFFFFF") << "empty" << 0 << 0x7FFFFFFF << 5 << false << "unchanged";
    // Sub-index 0 means the point itself and not a channel, so there is nothing to store.
    QTest::newRow("sub-index 0") << "typed" << 202 << 0 << 5 << false << "unchanged";
    QTest::newRow("another address") << "empty" << 202 << 2 << 6 << false << "unchanged";
    // The point is already typed as 130, so a record for a 202 device does not belong to it.
    QTest::newRow("another hardware type") << "single" << 202 << 2 << 5 << false << "unchanged";
}

void TstZDGenericPoint::setSubPoint()
{
    QFETCH(QString, point);
    QFETCH(int, hardwareType);
    QFETCH(int, subIndex);
    QFETCH(int, address);
    QFETCH(bool, answer);
    QFETCH(QString, result);

    ZDGenericPoint p(2, 1, 1, 5);
    // Gives the point the protocol of the record but no device type, so "empty" means untyped and
    // not without a protocol.
    p.setProtocol(1);
    if (point == QLatin1String("typed"))
        p.setPointType(type(1, 2, 1, 202, 53, 4));
    else if (point == QLatin1String("single"))
        p.setPointType(type(1, 2, 1, 130, 46, 1));
    // Taken after typing, so "unchanged" refers to the point exactly as setSubPoint() receives it.
    const QString before = text(p);

    ZDGenericPoint data(2, 1, 1, address);
    // Typed with one channel, as the record describes a single channel of the device and not the
    // whole module.
    data.setPointType(type(1, 2, 1, hardwareType, 53, 1));
    data.description = QStringLiteral("rec");
    data.zone = 7;
    data.cbeStatusCode = 530;
    const ZDGenericSubPoint record(data, subIndex);

    QCOMPARE(p.setSubPoint(record), answer);
    QCOMPARE(text(p), result == QLatin1String("unchanged") ? before : result);
    // Nothing is reserved past the device's channels.
    QVERIFY(p.channels.capacity() <= size_t(ZDGenericPoint::kMaxChannels));
}

void TstZDGenericPoint::setSubPointRecordByRecord()
{
    // The four records of a four-channel module, in order, rebuild the device.
    ZDGenericPoint p(2, 1, 1, 5);
    QVector<bool> answers;
    for (int c = 1; c <= 4; ++c) {
        ZDGenericPoint data(2, 1, 1, 5);
        // Channels 1 and 2 become inputs with sub-type 53, channels 3 and 4 outputs with sub-type
        // 13.
        data.setPointType(type(1, 2, 1, 202, c < 3 ? 53 : 13, 1));
        data.zone = 10 + c;
        answers << p.setSubPoint(ZDGenericSubPoint(data, c));
    }
    // The first record splits the point and is answered with false. The other three find their
    // channel in place and get true, so false here does not mean that the record was lost.
    QCOMPARE(answers, QVector<bool>({false, true, true, true}));
    QCOMPARE(channelTypes(p), QStringLiteral("53/1 53/1 13/2 13/2"));
    // Record c went into zone 10 + c, so the zones 11 to 14 in this order show that each record
    // reached its own channel.
    QCOMPARE(QVector<int>({p.areaIndex(0), p.areaIndex(1), p.areaIndex(2), p.areaIndex(3)}),
             QVector<int>({11, 12, 13, 14}));
    // The types now live in the channels. The point itself has sub-type 0 and still counts as
    // valid, because its channels stand for it.
    QCOMPARE(p.subType, quint8(0));
    QCOMPARE(p.inputType, 3);
    QVERIFY(p.isValid());
    QVERIFY(p.isComplete());
    QCOMPARE(p.inputCount(), 2);
}

void TstZDGenericPoint::dump()
{
    ZDGenericPoint p = source();
    // Renames the point only. Its channels were copied earlier and keep "source", so the dump of a
    // channel must not read its parent's text.
    p.description = QStringLiteral("Aula 3");
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    p.dump();
    p.channels[1].dump();
    ZDGenericPoint(1, 2, 3, 4).dump();
    // Put back before the comparison, so that messages logged from here on go to the usual handler
    // again.
    qInstallMessageHandler(previous);

    // A point ends with its number of channels, a channel with its sub-index. The first word
    // follows the family, and the channel's zone 98 is the 40 + 58 set in source().
    QCOMPARE(g_messages,
             QStringList({"Modulo\tCentrale: 5\tLoop : 4\tIndex = 20\tProtocollo = 1\tSerie\t\t= 1\tHType = 202"
                          "\tSType42\tDescrizione = Aula 3\tZona = 22\tSUB SIZE = 2",
                          "Modulo\tCentrale: 5\tLoop : 4\tIndex = 20\tProtocollo = 1\tSerie\t\t= 1\tHType = 202"
                          "\tSType58\tDescrizione = source\tZona = 98\tSUB INDEX = 2",
                          "Sensore\tCentrale: 2\tLoop : 3\tIndex = 4\tProtocollo = 0\tSerie\t\t= 0\tHType = 0"
                          "\tSType0\tDescrizione = \tZona = -1\tSUB SIZE = 0"}));
}

// Starts the tests with a QCoreApplication and without a display. The moc output is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TstZDGenericPoint)
#include "tst_zdgenericpoint.moc"
