// Shared pieces of the point model tests: loops built by address, the row shape and point-list
// signals as text, and a model checked by the model tester.
#pragma once

#include <QtTest>

#include <QAbstractItemModelTester>

#include <functional>
#include <memory>

#include "modeltext.h"
#include "plantcontent.h"
#include "zdpointmodel.h"

Q_DECLARE_METATYPE(ZDLoop)

namespace pointfixture {

constexpr int kModel = 10;
constexpr int kPhot = testutil::kPhot;
constexpr int kCon = testutil::kCon;
constexpr int kMon = testutil::kMon;
constexpr int kKsw = 27;
constexpr quint16 kMultiAddress = 16397;
constexpr quint16 kZefaModule = 0x400E;

using testutil::detectorType;
using testutil::moduleType;

using Edit = testutil::PointEdit;

// Loop 2 of CPU 1 of a type, with empty points.
inline ZDLoop makeLoop(int type)
{
    return ZDLoop(1, 2, false, type);
}

// Types the entry of the family at address, lets `edit` change it, and stores it.
inline void put(ZDLoop &loop, int family, int address, const PointType &type, const Edit &edit = {})
{
    testutil::putPoint(loop, family, address, type, edit);
}

inline void zone(ZDGenericPoint &p, int z)
{
    p.zone = z;
    for (ZDGenericSubPoint &ch : p.channels)
        ch.zone = z;
}

// The top-level rows: runs of empty addresses as "a-b", every other row as its address, S or M,
// and [n] with its channel rows: "1-19 20M[4] 24-99".
inline QString shapeText(const ZDPointModel &model)
{
    QStringList parts;
    int runStart = -1;
    int runEnd = -1;
    auto flush = [&] {
        if (runStart >= 0)
            parts << (runStart == runEnd ? QString::number(runStart)
                                         : QStringLiteral("%1-%2").arg(runStart).arg(runEnd));
        runStart = -1;
    };
    for (int r = 0; r < model.rowCount(); ++r) {
        const QModelIndex i = model.index(r, 0);
        const int address = i.data(ZDPointModel::deviceIndex).toString().mid(1).trimmed().toInt();
        const int family = i.data(ZDPointModel::sensorType).toInt();
        const int channels = model.rowCount(i);
        if (family == 0 && channels == 0) {
            if (runStart >= 0 && address == runEnd + 1) {
                runEnd = address;
            } else {
                flush();
                runStart = runEnd = address;
            }
            continue;
        }
        flush();
        QString t = QString::number(address) + (family == 1 ? QLatin1Char('S') : QLatin1Char('M'));
        if (channels)
            t += QStringLiteral("[%1]").arg(channels);
        parts << t;
    }
    flush();
    return parts.join(QLatin1Char(' '));
}

// The roles of an index that hold a value, by name in role order.
inline QString indexText(const QAbstractItemModel &model, const QModelIndex &index)
{
    const QHash<int, QByteArray> names = model.roleNames();
    QList<int> roles = names.keys();
    std::sort(roles.begin(), roles.end());
    QStringList parts;
    for (int role : roles) {
        const QVariant v = model.data(index, role);
        if (v.isValid())
            parts << QString::fromLatin1(names.value(role)) + QLatin1Char('=') + testutil::valueText(v);
    }
    return parts.join(QLatin1Char(' '));
}

// The top-level row showing an address.
inline QModelIndex rowOf(const ZDPointModel &model, int address)
{
    for (int r = 0; r < model.rowCount(); ++r) {
        const QModelIndex i = model.index(r, 0);
        const ZDGenericPoint *p = model.pointFromIndex(i);
        if (p && p->address == address)
            return i;
    }
    return QModelIndex();
}

// Channel k (1-based) of the row of an address.
inline QModelIndex channelOf(const ZDPointModel &model, int address, int k)
{
    return model.index(k - 1, 0, rowOf(model, address));
}

// "7" for a point, "20.2" for a channel.
inline QString pointName(const ZDGenericPoint *p)
{
    return p->subIndex() > 0 ? QStringLiteral("%1.%2").arg(p->address).arg(p->subIndex()) : QString::number(p->address);
}

// Every emission of a point-list signal, with the names of its points: "(3 5) (7)".
struct PointsRecorder {
    QStringList calls;
    void record(const QList<const ZDGenericPoint *> &points)
    {
        QStringList names;
        for (const ZDGenericPoint *p : points)
            names << pointName(p);
        calls << QLatin1Char('(') + names.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    QString text() const { return calls.join(QLatin1Char(' ')); }
};

// A model of a kind over a loop (and a plant, if any), checked by the tester for as long as it
// lives.
struct Fixture {
    Fixture(int kind, const ZDLoop &loop, Plant *plant = nullptr) : model(kind)
    {
        model.setPlant(plant);
        tester = std::make_unique<QAbstractItemModelTester>(&model,
                                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setLoop(loop);
        QObject::connect(&model, &ZDPointModel::pointsChanged,
                         [this](const QList<const ZDGenericPoint *> &p) { changed.record(p); });
        QObject::connect(&model, &ZDPointModel::newPointActivated,
                         [this](const QList<const ZDGenericPoint *> &p) { activated.record(p); });
    }
    ZDPointModel model;
    std::unique_ptr<QAbstractItemModelTester> tester;
    PointsRecorder changed;
    PointsRecorder activated;
};

inline QModelIndexList rowsOf(const ZDPointModel &model, const QList<int> &addresses)
{
    QModelIndexList out;
    for (int a : addresses)
        out << rowOf(model, a);
    return out;
}

} // namespace pointfixture
