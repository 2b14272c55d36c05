// What a page of the real window shows of the plant, held against what the plant holds: each list
// (a choice box's shown entry, a list box's text), check box, switch and value cell in sight stands
// for one field of one element of the plant (plantfields.h names it), and one table (kShownItems)
// says which item stands for which field and how its value is read. The walks judge by the same
// table: what a page shows after a press, and which field a press on an item writes.
#pragma once

#include <QAbstractItemModel>
#include <QJSValue>
#include <QModelIndex>
#include <QQuickItem>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "cpudevice.h"
#include "devicefields.h"
#include "plant.h"
#include "plantfields.h"
#include "programwindow.h"
#include "quickitems.h"
#include "sceneitems.h"
#include "zdloop.h"

namespace testutil {

// The element of the plant a page shows: its CPU (from 1), and the loop of a loop page (from 1; 0
// on another page).
struct ShownElement {
    int cpu = 1;
    int loop = 0;
};

// Which element an item stands for.
enum class Holder {
    Cpu,      // the page's CPU
    LoopBox,  // the loop of the loop box the item lies in (a CPU page)
    PageLoop, // the loop page's loop
    Point,    // the point of the item's row (a loop page's table: detectors or modules)
    Unit,     // the viewer or annunciator of the item's row (the viewers page's trees)
};

// How an item's value is read and held against the field.
enum class Reading {
    Checked,     // `checkedStat` (a check box's `ctrlChecked`), against a field of 1/0 or true/false
    UnitShown,   // `checkedStat` of a unit row's switch: the unit exists (its type is a field)
    Text,        // the text shown, against the field's text
    WiringText,  // "Open" or "Closed", against the loop's open flag
    Level,       // an alarm level's name on the point's own scale, against the 1-based level
    Entry,       // a choice box's shown entry, against its model's entry at the field's value
    CodeEntry,   // a labelled choice list (ParameterComboBox): the entry of the field's code
    Zone,        // a zone's text, against the zone list's entry of the field's zone
};

struct ShownItem {
    const char *item;  // the item's object name without a row number (a whole match)
    Holder holder;
    const char *field; // the last words of the field (plantfields.h), after the element's key
    Reading reading;
};

// clang-format off
inline const ShownItem kShownItems[] = {
    // The CPU page.
    {"cpuBoardType",                          Holder::Cpu,      "board",          Reading::CodeEntry},
    {"cpuLibCount",                           Holder::Cpu,      "libs",           Reading::CodeEntry},
    {"cpuEnable",                             Holder::Cpu,      "enabled",        Reading::Checked},
    {"loopWiring",                            Holder::LoopBox,  "open",           Reading::WiringText},
    // The loop page.
    {"wiringSwitch",                          Holder::PageLoop, "open",           Reading::Checked},
    {"audit",                                 Holder::Point,    "audit",          Reading::Checked},
    {"tracking",                              Holder::Point,    "tracking",       Reading::Checked},
    {"flashing",                              Holder::Point,    "flashing",       Reading::Checked},
    {"silence",                               Holder::Point,    "silenceMod",     Reading::Checked},
    {"autoSilence",                           Holder::Point,    "autoSilenceMod", Reading::Checked},
    {"omni",                                  Holder::Point,    "omniRadio",      Reading::Checked},
    {"fastLogic",                             Holder::Point,    "fastInputLogic", Reading::Checked},
    {"sensLow",                               Holder::Point,    "sensLow",        Reading::Text},
    {"sensNormal",                            Holder::Point,    "sensNormal",     Reading::Text},
    {"sensHigh",                              Holder::Point,    "sensHigh",       Reading::Text},
    {"alertCell",                             Holder::Point,    "alarmLevel",     Reading::Level},
    {"areaCell",                              Holder::Point,    "zone",           Reading::Zone},
    {"descriptionCell",                       Holder::Point,    "description",    Reading::Text},
    // The viewers page.
    {"enable_",                               Holder::Unit,     "type",           Reading::UnitShown},
    {"typeText_|viewerType_",                 Holder::Unit,     "type",           Reading::Entry},
    {"descriptionText_",                      Holder::Unit,     "description",    Reading::Text},
};
// clang-format on

// The table's entry of an item: its object name without the row number; null for none.
inline const ShownItem *shownItemOf(const QQuickItem *item)
{
    static const QRegularExpression row(QStringLiteral("\\d+$"));
    // The table's names as patterns, made once: a page has many items to look up.
    static const QVector<QRegularExpression> names = [] {
        QVector<QRegularExpression> out;
        for (const ShownItem &s : kShownItems)
            out << QRegularExpression(QStringLiteral("^(%1)$").arg(QLatin1String(s.item)));
        return out;
    }();
    const QString name = item->objectName().remove(row);
    if (name.isEmpty())
        return nullptr;
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).match(name).hasMatch())
            return &kShownItems[i];
    return nullptr;
}

// The item of the table the press's item lies in (itself or an item it lies in, up to `root`); null
// for none.
inline QQuickItem *shownItemAround(QQuickItem *item, const QQuickItem *root)
{
    for (QQuickItem *i = item; i && i != root; i = i->parentItem())
        if (shownItemOf(i))
            return i;
    return nullptr;
}

// The nearest item with that object name (a whole match) the item lies in; null for none.
inline QQuickItem *namedAround(QQuickItem *item, const QRegularExpression &name)
{
    for (QQuickItem *i = item; i; i = i->parentItem())
        if (name.match(i->objectName()).hasMatch())
            return i;
    return nullptr;
}

// The first words of the keys (plantfields.h) of the element a table's row shows on the page of
// that element: a point of the loop page's tables ("CPU 1 loop 2 detector 3 "), a unit of the
// viewers page's trees ("CPU 1 viewer 2 "); empty outside such a row, or for a row that holds no
// point, with the reason in `why`.
inline QString rowElementKey(QQuickItem *item, const ShownElement &element, QString *why = nullptr)
{
    const Plant *plant = app()->plant();
    int row = -1;
    QQuickItem *view = item ? rowViewOf(item, &row) : nullptr;
    if (!plant || !view || row < 0)
        return QString();
    const QString cpu = QStringLiteral("CPU %1 ").arg(element.cpu);
    if (namedAround(item, QRegularExpression(QStringLiteral("^(viewerTree|annunciatorTree)$")))) {
        const bool annunciators = namedAround(item, QRegularExpression(QStringLiteral("^annunciatorTree$"))) != nullptr;
        return cpu + (annunciators ? QStringLiteral("annunciator %1 ") : QStringLiteral("viewer %1 ")).arg(row + 1);
    }
    if (!namedAround(item, QRegularExpression(QStringLiteral("^(sensorTable|moduleTable)$"))))
        return QString();
    const bool modules = namedAround(item, QRegularExpression(QStringLiteral("^moduleTable$"))) != nullptr;
    const CPUDevice *c = plant->cpuSystem.cpu(element.cpu - 1);
    const ZDLoop *loop = c ? c->loop(element.loop - 1) : nullptr;
    const ZDGenericPoint *p = loop ? loop->point(row, modules ? ZD_FAMILY_MODULE : ZD_FAMILY_SENSOR) : nullptr;
    if (!p || !p->isValid()) {
        if (why)
            *why = QStringLiteral("row %1 holds no point").arg(row + 1);
        return QString();
    }
    return cpu
        + QStringLiteral("loop %1 %2 %3 ").arg(element.loop).arg(modules ? QStringLiteral("module") : QStringLiteral("detector")).arg(p->address);
}

// The key (plantfields.h) of the field the table's item stands for, on the page of that element;
// empty where the item stands for no element the plant holds (a row without a point), with the
// reason in `why`.
inline QString shownFieldKey(QQuickItem *item, const ShownElement &element, QString *why = nullptr)
{
    const ShownItem *s = shownItemOf(item);
    if (!s || !app()->plant())
        return QString();
    const QString cpu = QStringLiteral("CPU %1 ").arg(element.cpu);
    const QString field = QLatin1String(s->field);
    switch (s->holder) {
    case Holder::Cpu:
        return cpu + field;
    case Holder::PageLoop:
        return cpu + QStringLiteral("loop %1 ").arg(element.loop) + field;
    case Holder::LoopBox: {
        // The loop box shows its loop's number.
        for (QQuickItem *i = item; i; i = i->parentItem())
            if (i->property("loopNumber").isValid() && i->property("isLoopOpen").isValid())
                return cpu + QStringLiteral("loop %1 ").arg(i->property("loopNumber").toInt()) + field;
        return QString();
    }
    case Holder::Point:
    case Holder::Unit: {
        const QString row = rowElementKey(item, element, why);
        return row.isEmpty() ? QString() : row + field;
    }
    }
    return QString();
}

// The text an item shows: a list box's text, a choice box's shown entry, a text field's or spin
// box's text, else the first text shown below it (itself first).
inline QString shownText(QQuickItem *from)
{
    if (!from)
        return QString();
    if (QQuickItem *box = findShown(from, [](QQuickItem *i) { return typeStem(i) == QLatin1String("ZDListBox"); }))
        return box->property("editText").toString();
    if (QQuickItem *combo = findShown(from, [](QQuickItem *i) { return i->property("currentText").isValid(); }))
        return combo->property("currentText").toString();
    if (QQuickItem *input = findShown(from, [](QQuickItem *i) { return i->inherits("QQuickTextInput"); }))
        return input->property("text").toString();
    if (QQuickItem *text = findShown(from, [](QQuickItem *i) { return i->inherits("QQuickText"); }))
        return text->property("text").toString();
    return QString();
}

// A property that QML holds as a script value (an array, an object), as a variant.
inline QVariant plainProperty(const QObject *object, const char *name)
{
    const QVariant v = object ? object->property(name) : QVariant();
    return v.userType() == qMetaTypeId<QJSValue>() ? v.value<QJSValue>().toVariant() : v;
}

inline bool isOn(const QString &value)
{
    return value == QLatin1String("1") || value == QLatin1String("true");
}

// What the item shows and what it should show of the plant's value; false where the item shows
// nothing to hold (a cell its row does not offer).
inline bool shownAndHeld(QQuickItem *item, const ShownItem &s, const PlantFields &fields, const QString &key, QString *shown,
                         QString *held)
{
    if (item->property("shown").isValid() && !item->property("shown").toBool())
        return false;
    const QString value = fieldValue(fields, key);
    // A field the plant does not hold (a unit's field on a row without one) is not shown.
    if (value == noField() && s.reading != Reading::UnitShown)
        return false;
    switch (s.reading) {
    case Reading::Checked:
        // A switch shows its state as checkedStat, a check box (ZDCheckBox) as ctrlChecked.
        *shown = item->property(item->property("checkedStat").isValid() ? "checkedStat" : "ctrlChecked").toBool() ? QStringLiteral("on")
                                                                                                                 : QStringLiteral("off");
        *held = value == noField() ? value : isOn(value) ? QStringLiteral("on") : QStringLiteral("off");
        return true;
    case Reading::UnitShown:
        *shown = item->property("checkedStat").toBool() ? QStringLiteral("a unit") : QStringLiteral("no unit");
        *held = value == noField() ? QStringLiteral("no unit") : QStringLiteral("a unit");
        return true;
    case Reading::Text:
        *shown = shownText(item);
        *held = value;
        return true;
    case Reading::WiringText:
        *shown = item->property("text").toString();
        *held = value == noField() ? value : isOn(value) ? qtTrId("Aperto") : qtTrId("Chiuso");
        return true;
    case Reading::Level: {
        // The name of the level on the scale of the point's own kind.
        QObject *levels = published("sensorAllarmLevelModel");
        QObject *points = nullptr;
        for (QQuickItem *i = item; i && !points; i = i->parentItem())
            points = i->property("sensorModelData").value<QObject *>();
        int scale = 0;
        if (points)
            QMetaObject::invokeMethod(points, "getAllarmLevelMdlType", Q_RETURN_ARG(int, scale),
                                      Q_ARG(QModelIndex, item->property("cellIndex").value<QModelIndex>()));
        QString name;
        if (levels && value != noField())
            QMetaObject::invokeMethod(levels, "getLevelName", Q_RETURN_ARG(QString, name), Q_ARG(int, value.toInt() - 1), Q_ARG(int, scale));
        *shown = shownText(item);
        *held = value == noField() ? value : name;
        return true;
    }
    case Reading::Entry: {
        // The names of the types the cell offers, the choice box's entries.
        QStringList names;
        for (QQuickItem *i = item; i && names.isEmpty(); i = i->parentItem())
            names = plainProperty(i, "names").toStringList();
        *shown = shownText(item);
        *held = names.value(value.toInt(), value);
        return true;
    }
    case Reading::CodeEntry: {
        QQuickItem *combo = findItem(item, QStringLiteral("combo"));
        *shown = combo ? combo->property("currentText").toString() : QString();
        QVariant index;
        QMetaObject::invokeMethod(item, "indexOfCode", Q_RETURN_ARG(QVariant, index), Q_ARG(QVariant, value.toInt()));
        const QVariantList choices = plainProperty(item, "choices").toList();
        const int i = index.toInt();
        *held = value == noField() ? value
                : i >= 0 && i < choices.size() ? choices.at(i).toMap().value(QStringLiteral("text")).toString()
                                               : QStringLiteral("no entry for %1").arg(value);
        return true;
    }
    case Reading::Zone: {
        *shown = shownText(item);
        const int zone = value.toInt();
        if (value == noField()) {
            *held = value;
            return true;
        }
        if (zone <= 0) {
            *held = qtTrId("PT_NOT_ASSIGNED");
            return true;
        }
        QObject *zones = published("theAreaListMdl");
        auto *model = qobject_cast<QAbstractItemModel *>(zones);
        int role = Qt::DisplayRole;
        if (model)
            QMetaObject::invokeMethod(model, "role", Q_RETURN_ARG(int, role), Q_ARG(QString, QStringLiteral("areaDescription")));
        *held = model ? model->data(model->index(zone, 0), role).toString() : QString();
        return true;
    }
    }
    return false;
}

// Each item of the table in sight within `page` (the page of that element) held against the plant:
// one line per difference, "<item>: shows '<shown>', the plant holds '<held>' (<field>)". Where
// `seen` is given, the fields the page showed are added to it.
inline QStringList pageShowsDifferences(QQuickItem *page, const ShownElement &element, QStringList *seen = nullptr)
{
    QStringList out;
    const Plant *plant = app()->plant();
    if (!page || !plant)
        return {QStringLiteral("no page or no plant")};
    const PlantFields fields = plantFields(*plant);
    for (QQuickItem *item : shownItems(page)) {
        const ShownItem *s = shownItemOf(item);
        if (!s || !inSight(item))
            continue;
        const QString key = shownFieldKey(item, element);
        if (key.isEmpty())
            continue;
        QString shown, held;
        if (!shownAndHeld(item, *s, fields, key, &shown, &held))
            continue;
        if (seen)
            *seen << key;
        if (shown != held)
            out << QStringLiteral("%1: shows '%2', the plant holds '%3' (%4)").arg(namePath(item, page), shown, held, key);
    }
    return out;
}

} // namespace testutil
