// What a page of the real window shows of the plant, held against what the plant holds: each list
// (a choice box's shown entry, a list box's text), check box, switch and value cell in sight stands
// for one field of one element of the plant (plantfields.h names it, shownFields() as the pages show
// it), and one table (kShownItems) says which item stands for which field and how its value is read:
// what it draws (a check box's tick picture, a switch's picture, the text a closed choice box
// draws), not the state it keeps. The walks judge by the same table: what a page shows after a
// press or a command (Open, New, a language), and which field a press on an item writes.
#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QJSValue>
#include <QModelIndex>
#include <QQuickItem>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QUrl>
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
    Plant,    // the plant: the field's whole key ("plant sirenDelayTime", "groups direct")
    Row,      // the zone, group or booster of the item's row ("zone 3 ", by the row's number cell)
};

// How an item's value is read and held against the field.
enum class Reading {
    Checked,     // the picture a check box or switch draws (its tick or switch picture, "on" or "off";
                 // of a button whose pictures are alike, its text), against a field of 1/0 or true/false
    Choice,      // the picture a choice button draws: on where the field holds the item's `value`
    UnitShown,   // the switch a unit row draws: the unit exists (its type is a field)
    Text,        // the text shown, against the field's text
    WiringText,  // "Open" or "Closed", against the loop's open flag
    Level,       // an alarm level's name on the point's own scale, against the 1-based level
    Entry,       // a choice box's shown entry, against its model's entry at the field's value
    CodeEntry,   // a labelled choice list (ParameterComboBox): the entry of the field's code
    Zone,        // a zone's text, against the zone list's entry of the field's zone
    Message,     // a message's text, empty while it is hidden, against the field's text
    Address,     // a detector's address, or the text of none, against the field's address (0: none)
    Formula,     // a formula's text, or the text of none, against the field's formula
    FilterType,  // a filter row's type list, against the name of the filter's type in the unit model
    Target,      // a filter's target, or the picker's word for none, against the filter's target text
    Protocol,    // a loop's protocol by its name, against the loop's type
    Octet,       // a network box's octet (the number its name ends with, from 0) of the field's address
    NamedChoice, // a radio button's picture: on where the field holds the number its name ends with
    Framed,      // a cell drawn framed as the one chosen: where the field holds the number its name ends with
};

struct ShownItem {
    const char *item;  // the item's object name without a row number (a whole match)
    Holder holder;
    const char *field; // the last words of the field (plantfields.h), after the element's key
    Reading reading;
    // A pattern of the object name (a whole match) of an item the item lies in; null for any.
    const char *within = nullptr;
    // Choice: the field's value for which the item is drawn chosen.
    int value = -1;
};

// clang-format off
inline const ShownItem kShownItems[] = {
    // The plant's information page.
    {"descriptionField",                      Holder::Plant,    "plant description", Reading::Text,   "plantDescriptionBox"},
    {"plantType",                             Holder::Plant,    "plant type",        Reading::Framed, "typeView"},
    {"brand",                                 Holder::Plant,    "brand",             Reading::NamedChoice, "brandChoser"},
    // The general parameters page: printer, walk test, local parameters, relays, timings and the
    // other parameters.
    {"printerOnOff",                          Holder::Plant,    "plant printerStat", Reading::Checked},
    {"printerParity",                         Holder::Plant,    "plant prnParity",   Reading::CodeEntry},
    {"printerBaudRate",                       Holder::Plant,    "plant prnBaudRate", Reading::CodeEntry},
    {"walkNone",                              Holder::Plant,    "plant walkTest",    Reading::Choice, nullptr, 0},
    {"walkSounders",                          Holder::Plant,    "plant walkTest",    Reading::Choice, nullptr, 1},
    {"walkModule",                            Holder::Plant,    "plant walkTest",    Reading::Choice, nullptr, 2},
    {"walkTree",                              Holder::Plant,    "walk test output",  Reading::Text},
    {"walkMessage",                           Holder::Plant,    "walk test message", Reading::Message},
    {"flashing",                              Holder::Plant,    "plant flashingStat", Reading::Checked, "localParametersBox"},
    {"plantRele(All|U1|U2|FU1|FU2)",          Holder::Plant,    "plant ",            Reading::CodeEntry},
    {"sirenInstantActivation|detectorsCheckStat|autoAcknowledgementStat|driftAllert|serialNumbersCheckStat|storagePrint"
     "|sirenCorrelation|sirenPhaseStat",      Holder::Plant,    "plant ",            Reading::Checked},
    {"sirenDelayTime|detectorsCheckTime|acknowledgementInhibitionTime|autoAcknowledgementTime|failureSystemTime|preAlarmLvl"
     "|failureIvalidResponseTime|falseFailureTimeTypeID|openCircuitsFailureTime|cameraLowValueTimeFailure|faultMaintenanceTime"
     "|sirenSoundType|evacSoundType|sirenVolume|evacSoundVolume",
                                              Holder::Plant,    "plant ",            Reading::Text},
    // The zones page.
    {"descriptionCell",                       Holder::Row,      "description",       Reading::Text,   "areaTable|repeaterTable"},
    {"nightAndDay",                           Holder::Row,      "day/night",         Reading::Checked},
    {"preAlarm",                              Holder::Row,      "pre-alarm",         Reading::Checked},
    {"correlationCell",                       Holder::Row,      "alarms",            Reading::Text},
    // The groups page.
    {"directCount",                           Holder::Plant,    "groups direct",     Reading::Text},
    {"check",                                 Holder::Plant,    "groups high sensitivity on", Reading::Checked, "highGroup"},
    {"check",                                 Holder::Plant,    "groups low sensitivity on",  Reading::Checked, "lowGroup"},
    {"spin",                                  Holder::Plant,    "groups high sensitivity",    Reading::Text,    "highGroup"},
    {"spin",                                  Holder::Plant,    "groups low sensitivity",     Reading::Text,    "lowGroup"},
    {"formulaCell",                           Holder::Row,      "formula",           Reading::Formula, "groupTable"},
    {"consentBox",                            Holder::Row,      "double consent",    Reading::Checked},
    // The boosters page.
    {"stateBox",                              Holder::Row,      "enabled",           Reading::Checked, "repeaterTable"},
    // The CPU page.
    {"cpuDescription",                        Holder::Cpu,      "description",       Reading::Text,   "cpuBox|cpuRow\\d+|mainCpuBox|cpuInfo|titleBand"},
    {"cpuBoardType",                          Holder::Cpu,      "board",             Reading::CodeEntry},
    {"cpuLibCount",                           Holder::Cpu,      "libs",              Reading::CodeEntry},
    {"cpuEnable",                             Holder::Cpu,      "enabled",           Reading::Checked},
    {"cpuUps",                                Holder::Cpu,      "ups",               Reading::Checked},
    {"sibButton",                             Holder::Cpu,      "sib enabled",       Reading::Checked},
    {"loopWiring",                            Holder::LoopBox,  "open",              Reading::WiringText},
    {"loopProtocol",                          Holder::LoopBox,  "type",              Reading::Protocol},
    // The CPU page's SIB box: its station, its network and the gateway's, the supervisor.
    {"sibStation",                            Holder::Cpu,      "sib station",       Reading::Text},
    {"address|netmask|gateway",               Holder::Cpu,      "sib ",              Reading::Octet,  "sibNetwork"},
    {"address|netmask|gateway",               Holder::Cpu,      "gateway ",          Reading::Octet,  "gatewayNetwork"},
    {"address|netmask|gateway",               Holder::Cpu,      "supervisor ",       Reading::Octet,  "supervisorNetwork"},
    {"supervisorProtocol",                    Holder::Cpu,      "supervisor type",   Reading::CodeEntry},
    {"supervisorStation",                     Holder::Cpu,      "supervisor station", Reading::Text},
    {"supervisorBaud",                        Holder::Cpu,      "supervisor baud",   Reading::CodeEntry},
    // The loop page.
    {"wiringSwitch",                          Holder::PageLoop, "open",              Reading::Checked},
    {"protocolSwitch",                        Holder::PageLoop, "type",              Reading::Checked},
    {"typeCell",                              Holder::Point,    "type name",         Reading::Text},
    {"audit",                                 Holder::Point,    "audit",             Reading::Checked},
    {"tracking",                              Holder::Point,    "tracking",          Reading::Checked},
    {"flashing",                              Holder::Point,    "flashing",          Reading::Checked},
    {"silence",                               Holder::Point,    "silenceMod",        Reading::Checked},
    {"autoSilence",                           Holder::Point,    "autoSilenceMod",    Reading::Checked},
    {"omni",                                  Holder::Point,    "omniRadio",         Reading::Checked},
    {"fastLogic",                             Holder::Point,    "fastInputLogic",    Reading::Checked},
    {"fastInput1_",                           Holder::Point,    "fastInput1",        Reading::Address},
    {"fastInput2_",                           Holder::Point,    "fastInput2",        Reading::Address},
    {"sensLow",                               Holder::Point,    "sensLow",           Reading::Text},
    {"sensNormal",                            Holder::Point,    "sensNormal",        Reading::Text},
    {"sensHigh",                              Holder::Point,    "sensHigh",          Reading::Text},
    {"alertCell",                             Holder::Point,    "alarmLevel",        Reading::Level},
    {"areaCell",                              Holder::Point,    "zone",              Reading::Zone},
    {"descriptionCell",                       Holder::Point,    "description",       Reading::Text},
    {"cbeCell",                               Holder::Point,    "cbe",               Reading::Formula},
    // The viewers page.
    {"enable_",                               Holder::Unit,     "type",              Reading::UnitShown},
    {"typeText_|viewerType_",                 Holder::Unit,     "type",              Reading::Entry},
    {"startingZone_",                         Holder::Unit,     "starting zone",     Reading::Zone},
    {"filterType_",                           Holder::Unit,     "type",              Reading::FilterType},
    {"targetText_|target_",                   Holder::Unit,     "target",            Reading::Target},
    {"descriptionText_",                      Holder::Unit,     "description",       Reading::Text},
};
// clang-format on

// The table's entry of an item: its object name without the row number, in an item of the entry's
// `within` where it names one; null for none.
inline const ShownItem *shownItemOf(const QQuickItem *item)
{
    static const QRegularExpression row(QStringLiteral("\\d+$"));
    // The table's names as patterns, made once, and the entries a name matches, found once a name:
    // a page has many items to look up.
    static const QVector<QPair<QRegularExpression, QRegularExpression>> names = [] {
        QVector<QPair<QRegularExpression, QRegularExpression>> out;
        for (const ShownItem &s : kShownItems)
            out << qMakePair(QRegularExpression(QStringLiteral("^(%1)$").arg(QLatin1String(s.item))),
                             QRegularExpression(s.within ? QStringLiteral("^(%1)$").arg(QLatin1String(s.within)) : QString()));
        return out;
    }();
    static QHash<QString, QVector<int>> entries;
    if (item->objectName().isEmpty())
        return nullptr;
    const QString name = item->objectName().remove(row);
    if (name.isEmpty())
        return nullptr;
    auto found = entries.find(name);
    if (found == entries.end()) {
        QVector<int> matched;
        for (int i = 0; i < names.size(); ++i)
            if (names.at(i).first.match(name).hasMatch())
                matched << i;
        found = entries.insert(name, matched);
    }
    for (int i : qAsConst(*found)) {
        if (!kShownItems[i].within)
            return &kShownItems[i];
        for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem())
            if (names.at(i).second.match(up->objectName()).hasMatch())
                return &kShownItems[i];
    }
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

// The text a choice box draws closed: the first text drawn in it (its label; an editable box's text
// input), not the entry it keeps as current.
inline QString drawnComboText(QQuickItem *combo)
{
    if (QQuickItem *text = findShown(combo, [](QQuickItem *i) {
            return (i->inherits("QQuickText") || i->inherits("QQuickTextInput")) && i->width() > 0 && i->opacity() > 0;
        }))
        return text->property("text").toString();
    return QString();
}

// The text an item shows: a list box's text, the text a choice box draws, a text field's or spin
// box's text, else the first text shown below it (itself first).
inline QString shownText(QQuickItem *from)
{
    if (!from)
        return QString();
    if (QQuickItem *box = findShown(from, [](QQuickItem *i) { return typeStem(i) == QLatin1String("ZDListBox"); }))
        return box->property("editText").toString();
    if (QQuickItem *combo = findShown(from, [](QQuickItem *i) { return i->property("currentText").isValid(); }))
        return drawnComboText(combo);
    if (QQuickItem *input = findShown(from, [](QQuickItem *i) { return i->inherits("QQuickTextInput"); }))
        return input->property("text").toString();
    if (QQuickItem *text = findShown(from, [](QQuickItem *i) { return i->inherits("QQuickText"); }))
        return text->property("text").toString();
    return QString();
}

// What a check box, switch or choice button draws: "on" or "off" by its picture (a tick, a switch,
// a radio mark: the picture of the state "...On.png" or "...Off.png"), "nothing" where it draws no
// picture; a button whose two pictures are alike by the text of its state.
inline QString drawnState(QQuickItem *item)
{
    // A button of two pictures (ZDbtnCheckBox): the picture of the state it draws; where its
    // pictures are alike, the text of its state; disabled, its picture of that may be neither.
    if (typeStem(item) == QLatin1String("ZDbtnCheckBox")) {
        const QString on = item->property("imageOn").toString(), off = item->property("imageOff").toString();
        QQuickItem *picture = findItem(item, QStringLiteral("image"));
        const QString source = picture && picture->isVisible() ? picture->property("source").toUrl().fileName() : QString();
        if (on != off) {
            if (!source.isEmpty() && source == QUrl(on).fileName())
                return QStringLiteral("on");
            if (!source.isEmpty() && source == QUrl(off).fileName())
                return QStringLiteral("off");
            return item->property("enableStat").toBool() ? QStringLiteral("the picture '%1'").arg(source) : QStringLiteral("disabled");
        }
        QQuickItem *label = findItem(item, QStringLiteral("label"));
        const QString text = label && label->isVisible() ? label->property("text").toString() : QString();
        if (item->property("cbTextOn") == item->property("cbTextOff"))
            return item->property("checkedStat").toBool() ? QStringLiteral("on") : QStringLiteral("off");
        return text == item->property("cbTextOn").toString()    ? QStringLiteral("on")
               : text == item->property("cbTextOff").toString() ? QStringLiteral("off")
                                                                : QStringLiteral("the text '%1'").arg(text);
    }
    QQuickItem *picture = nullptr;
    for (const char *name : {"mark", "tick", "switch"})
        if (!picture)
            picture = findItem(item, QLatin1String(name));
    if (!picture || !picture->isVisible() || picture->opacity() <= 0) {
        // A check box drawn without its tick: the text of its state.
        QQuickItem *label = findItem(item, QStringLiteral("label"));
        const QString on = item->property("cbTextOn").toString(), off = item->property("cbTextOff").toString();
        if (label && label->isVisible() && on != off)
            return label->property("text").toString() == on ? QStringLiteral("on") : QStringLiteral("off");
        return QStringLiteral("nothing");
    }
    const QString source = picture->property("source").toUrl().fileName();
    if (source.contains(QLatin1String("On.")))
        return QStringLiteral("on");
    if (source.contains(QLatin1String("Off.")))
        return QStringLiteral("off");
    return QStringLiteral("the picture '%1'").arg(source);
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
    if (QQuickItem *tree = namedAround(item, QRegularExpression(QStringLiteral("^(viewerTree|annunciatorTree)$")))) {
        const bool annunciators = tree->objectName() == QLatin1String("annunciatorTree");
        // A tree's row is a unit, or a filter of the unit above it (its index has a parent).
        QObject *rows = tree->property("__model").value<QObject *>();
        QModelIndex index;
        if (rows)
            QMetaObject::invokeMethod(rows, "mapRowToModelIndex", Q_RETURN_ARG(QModelIndex, index), Q_ARG(int, row));
        const QString unit = annunciators ? QStringLiteral("annunciator %1 ") : QStringLiteral("viewer %1 ");
        if (index.isValid() && index.parent().isValid())
            return cpu + unit.arg(index.parent().row() + 1) + QStringLiteral("filter %1 ").arg(index.row() + 1);
        return cpu + unit.arg(index.isValid() ? index.row() + 1 : row + 1);
    }
    // A zone's, group's or booster's row: its number is in the row's number cell.
    static const QHash<QString, QString> numbered{{QStringLiteral("areaTable"), QStringLiteral("zone %1 ")},
                                                  {QStringLiteral("groupTable"), QStringLiteral("group %1 ")},
                                                  {QStringLiteral("repeaterTable"), QStringLiteral("booster %1 ")}};
    // The table by its name: a table of the pages' own (ZDDataTable) holds the view its rows lie in.
    const QQuickItem *table = namedAround(item, QRegularExpression(QStringLiteral("^(areaTable|groupTable|repeaterTable)$")));
    const QString tableName = table ? table->objectName() : view->objectName();
    if (numbered.contains(tableName)) {
        // The row's number cell as it is drawn (a table keeps cells of no row besides, not shown).
        const QString cell = QStringLiteral("indexCell%1").arg(row);
        QQuickItem *number = findShown(view, [&cell](QQuickItem *i) { return i->objectName() == cell; });
        // The number the cell draws, after a mark ("# 12" on the groups page).
        static const QRegularExpression last(QStringLiteral("(\\d+)\\s*$"));
        const QRegularExpressionMatch m = last.match(number ? shownText(number) : QString());
        bool ok = m.hasMatch();
        const int n = ok ? m.captured(1).toInt() : 0;
        if (!ok) {
            if (why)
                *why = QStringLiteral("row %1 shows no number").arg(row + 1);
            return QString();
        }
        return numbered.value(tableName).arg(n);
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
        // A key that ends with a blank takes the item's name (a network box's row: "sib address").
        return cpu + (field.endsWith(QLatin1Char(' ')) ? field + item->objectName().remove(QRegularExpression(QStringLiteral("\\d+$"))) : field);
    case Holder::PageLoop:
        return cpu + QStringLiteral("loop %1 ").arg(element.loop) + field;
    case Holder::LoopBox: {
        // The loop box shows its loop's number.
        for (QQuickItem *i = item; i; i = i->parentItem())
            if (i->property("loopNumber").isValid() && i->property("isLoopOpen").isValid())
                return cpu + QStringLiteral("loop %1 ").arg(i->property("loopNumber").toInt()) + field;
        return QString();
    }
    case Holder::Plant:
        // A key that ends with a blank takes the item's name.
        return field.endsWith(QLatin1Char(' ')) ? field + item->objectName().remove(QRegularExpression(QStringLiteral("\\d+$"))) : field;
    case Holder::Point:
    case Holder::Unit:
    case Holder::Row: {
        const QString row = rowElementKey(item, element, why);
        return row.isEmpty() ? QString() : row + field;
    }
    }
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

// The number an item's name ends with (a row, a brand, an octet); -1 for none.
inline int nameNumber(const QQuickItem *item)
{
    static const QRegularExpression number(QStringLiteral("(\\d+)$"));
    const QRegularExpressionMatch m = number.match(item->objectName());
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The entry a choice box in the item marks in its list (where its list opens, the entry Up and
// Down step from), as " (its list at entry N)"; empty where the item holds no choice box.
inline QString listMark(QQuickItem *item, int entry)
{
    QQuickItem *combo = findShown(item, [](QQuickItem *i) { return i->property("currentText").isValid(); });
    if (!combo)
        return QString();
    return QStringLiteral(" (its list at entry %1)").arg(entry < 0 ? QStringLiteral("none") : QString::number(entry + 1));
}

inline int listIndex(QQuickItem *item)
{
    QQuickItem *combo = findShown(item, [](QQuickItem *i) { return i->property("currentText").isValid(); });
    return combo ? combo->property("currentIndex").toInt() : -1;
}

// Whether a cell draws the frame of the entry chosen (a plant type's cell).
inline bool drawnFramed(QQuickItem *cell)
{
    for (QQuickItem *child : cell->childItems()) {
        QObject *border = child->isVisible() && child->inherits("QQuickRectangle") ? child->property("border").value<QObject *>() : nullptr;
        if (border && border->property("width").toReal() > 0)
            return true;
    }
    return false;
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
        *shown = drawnState(item);
        // A disabled button whose picture shows no state holds nothing to compare.
        if (*shown == QLatin1String("disabled"))
            return false;
        *held = value == noField() ? value : isOn(value) ? QStringLiteral("on") : QStringLiteral("off");
        return true;
    case Reading::Choice:
        *shown = drawnState(item);
        *held = value == noField() ? value : value.toInt() == s.value ? QStringLiteral("on") : QStringLiteral("off");
        return true;
    case Reading::UnitShown:
        *shown = drawnState(item) == QLatin1String("on") ? QStringLiteral("a unit") : QStringLiteral("no unit");
        *held = value == noField() ? QStringLiteral("no unit") : QStringLiteral("a unit");
        return true;
    case Reading::Message:
        *shown = item->isVisible() ? item->property("text").toString() : QString();
        *held = value;
        return true;
    case Reading::Address:
        *shown = shownText(item);
        *held = value.toInt() > 0 ? value : qtTrId("ID_PT_NONE");
        return true;
    case Reading::Formula:
        *shown = shownText(item);
        *held = value.isEmpty() ? qtTrId("CBE_UNDEFINED") : value;
        return true;
    case Reading::FilterType: {
        // The filter's type by the name the unit model gives it.
        int row = -1;
        QQuickItem *tree = rowViewOf(item, &row);
        QObject *rows = tree ? tree->property("__model").value<QObject *>() : nullptr;
        QObject *units = tree ? tree->property("model").value<QObject *>() : nullptr;
        QModelIndex index;
        if (rows)
            QMetaObject::invokeMethod(rows, "mapRowToModelIndex", Q_RETURN_ARG(QModelIndex, index), Q_ARG(int, row));
        QString name;
        if (units && index.isValid())
            QMetaObject::invokeMethod(units, "getFilterType", Q_RETURN_ARG(QString, name), Q_ARG(QModelIndex, index));
        *shown = shownText(item);
        *held = name;
        return true;
    }
    case Reading::Text:
        *shown = shownText(item);
        *held = value;
        return true;
    case Reading::Target:
        // The picker of a selected row names no target with its word for none.
        *shown = shownText(item);
        *held = value.isEmpty() && typeStem(item) == QLatin1String("ZDDeviceTreeView") ? qtTrId("DEVICE_SELECTION") : value;
        return true;
    case Reading::Protocol:
        *shown = item->property("text").toString();
        *held = value.toInt() == 1 ? qtTrId("Zefa") : value.toInt() == 2 ? qtTrId("Apollo") : qtTrId("Advanced");
        return true;
    case Reading::Octet: {
        const int octet = nameNumber(item);
        *shown = shownText(item);
        *held = octet >= 0 && octet < 4 ? QString::number((value.toUInt() >> (8 * (3 - octet))) & 0xFF) : QStringLiteral("no octet %1").arg(octet);
        return true;
    }
    case Reading::NamedChoice:
        *shown = drawnState(item);
        *held = value.toInt() == nameNumber(item) ? QStringLiteral("on") : QStringLiteral("off");
        return true;
    case Reading::Framed:
        *shown = drawnFramed(item) ? QStringLiteral("framed") : QStringLiteral("not framed");
        *held = value.toInt() == nameNumber(item) ? QStringLiteral("framed") : QStringLiteral("not framed");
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
        // A selected row's list marks the level's entry too.
        *shown = shownText(item) + listMark(item, listIndex(item));
        *held = value == noField() ? value : name + listMark(item, value.toInt() - 1);
        return true;
    }
    case Reading::Entry: {
        // The names of the types the cell offers, the choice box's entries.
        QStringList names;
        for (QQuickItem *i = item; i && names.isEmpty(); i = i->parentItem())
            names = plainProperty(i, "names").toStringList();
        *shown = shownText(item) + listMark(item, listIndex(item));
        *held = names.value(value.toInt(), value) + listMark(item, value.toInt());
        return true;
    }
    case Reading::CodeEntry: {
        // The text the closed box draws, not Qt's currentText.
        QQuickItem *combo = findItem(item, QStringLiteral("combo"));
        *shown = combo ? drawnComboText(combo) + listMark(combo, listIndex(combo)) : QString();
        QVariant index;
        QMetaObject::invokeMethod(item, "indexOfCode", Q_RETURN_ARG(QVariant, index), Q_ARG(QVariant, value.toInt()));
        const QVariantList choices = plainProperty(item, "choices").toList();
        const int i = index.toInt();
        *held = value == noField() ? value
                : i >= 0 && i < choices.size() ? choices.at(i).toMap().value(QStringLiteral("text")).toString() + listMark(combo, i)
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
    PlantFields fields = shownFields(*plant);
    // The brand is the program's, which a new plant takes.
    if (QObject *config = published("config"))
        fields[QStringLiteral("brand")] = config->property("current_brand").toString();
    QList<QQuickItem *> items = shownItems(page);
    // A message hidden is held too: it must be shown where the plant asks for it.
    for (QQuickItem *item : page->findChildren<QQuickItem *>())
        if (!item->isVisible() && shownItemOf(item) && shownItemOf(item)->reading == Reading::Message)
            items << item;
    for (QQuickItem *item : qAsConst(items)) {
        const ShownItem *s = shownItemOf(item);
        // A message is held also while it is hidden, where its box is in sight.
        if (!s || !inSight(s->reading == Reading::Message ? item->parentItem() : item))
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

// The parts of a page that show one element of the plant each, with that element: the page of a CPU
// or of one of its loops, or of a CPU's viewers, whole; the CPUs page each CPU's box in sight; any
// other page (the plant's, its parameters, zones, groups, boosters) whole.
inline QList<QPair<QQuickItem *, ShownElement>> pageElements(QQuickItem *root)
{
    QList<QPair<QQuickItem *, ShownElement>> out;
    if (!root)
        return out;
    const QVariant cpu = root->property("cpuIndex");
    const QVariant loop = root->property("loopIndex");
    const QVariant viewersCpu = root->property("selCPUindex");
    if (cpu.isValid() && loop.isValid()) {
        out << qMakePair(root, ShownElement{cpu.toInt() + 1, loop.toInt() >= 0 ? loop.toInt() + 1 : 0});
        return out;
    }
    if (viewersCpu.isValid()) {
        out << qMakePair(root, ShownElement{viewersCpu.toInt() + 1, 0});
        return out;
    }
    for (QQuickItem *item : shownItems(root)) {
        const QString type = typeStem(item);
        if ((type == QLatin1String("MainCPUBox") || type == QLatin1String("CPUBoxInfo")) && inSight(item))
            out << qMakePair(item, ShownElement{item->property("cpuIndex").toInt() + 1, 0});
    }
    if (out.isEmpty())
        out << qMakePair(root, ShownElement{});
    return out;
}

// What the page the window shows draws, held against the plant: pageShowsDifferences() of each of
// its parts (pageElements()).
inline QStringList windowShowsDifferences(QStringList *seen = nullptr)
{
    QQuickItem *loader = shownItem(QStringLiteral("page_") + window()->property("workingAreaStat").toString());
    QQuickItem *root = loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    QStringList out;
    for (const auto &part : pageElements(root))
        out << pageShowsDifferences(part.first, part.second, seen);
    return out;
}

} // namespace testutil
