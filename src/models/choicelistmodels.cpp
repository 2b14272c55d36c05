/*
 * Fills the one-column lists and answers reads of their cells. A read enters through data(), where
 * the table base checks the index against the rows and columns before calling cell(), so the
 * cell() methods look up their row with no check of their own. The language slots work inside a
 * model reset, which makes views drop their indexes and read again. Lists that store their texts
 * make them anew there, while the alarm levels build each name when it is read. Handing a plant to
 * a list does not refill its rows: that takes a separate call.
 */
#include "choicelistmodels.h"

#include <QDebug>

#include "KRData/KRConf.h"
#include "KRData/pointtypes.h"
#include "KRData/tables.h"
#include "configuration.h"
#include "cpudevice.h"
#include "kreventfilter.h"
#include "plant.h"
#include "zdlib.h"
#include "zdloop.h"

namespace {

// Lists are chosen from, not edited, so the editable flag is absent; ItemNeverHasChildren lets a
// view skip asking for child rows.
const Qt::ItemFlags kListFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;

// Qt's role names with one more.
QHash<int, QByteArray> withRole(QHash<int, QByteArray> roles, int role, const char *name)
{
    // The hash came in by value, so this changes a copy. A role number already present would get
    // the new name.
    roles.insert(role, name);
    return roles;
}

} // namespace

// ---- ChoiceListModel ----

ChoiceListModel::ChoiceListModel(QObject *parent) : TableModel({QStringLiteral("name")}, kListFlags, parent) {}

QVariant ChoiceListModel::data(const QModelIndex &index, int role) const
{
    return TableModel::data(index, role);
}

QVariant ChoiceListModel::notHandled(int role) const
{
    // metaObject() is virtual, so the name logged is that of the concrete list. The joined text
    // goes out as a plain C string because QDebug puts quotes around a QByteArray; the temporary
    // lives until the statement ends.
    qDebug() << (QByteArray(metaObject()->className()) + "::data:Role ").constData() << role << "\tNot Handled";
    return QVariant();
}

// ---- ZDEventFilterModel ----

ZDEventFilterModel::ZDEventFilterModel(QObject *parent) : ChoiceListModel(parent)
{
    // No reset is needed here, as no view can be attached during construction.
    fill();
}

void ZDEventFilterModel::fill()
{
    static constexpr int kFilterTypes = 16;
    // fill() runs again on a language change; without the clear the list would grow from 16 rows
    // to 32.
    m_rows.clear();
    for (int code = 0; code < kFilterTypes; ++code)
        m_rows.append({eventFilterTypeLabel(code)});
}

void ZDEventFilterModel::onApplicationLanguageChanged()
{
    resetRows([this] { fill(); });
}

QVariant ZDEventFilterModel::cell(int row, int, int role) const
{
    return role == filterName ? QVariant(m_rows.at(row).name) : notHandled(role);
}

QHash<int, QByteArray> ZDEventFilterModel::roleNames() const
{
    return withRole(TableModel::roleNames(), filterName, "filterName");
}

// ---- ZDAreaListModel ----

ZDAreaListModel::ZDAreaListModel(Plant *plant, QObject *parent) : ChoiceListModel(parent)
{
    // Only holds the plant. The rows come from rebuildModel(), which must also be called after any
    // later setPlant(), since this list connects to no plant signal.
    setPlant(plant);
    rebuildModel();
}

QString ZDAreaListModel::zoneText(int number, const QString &description)
{
    return description.isEmpty() ? QString::number(number) : QString::number(number) + QStringLiteral(": ") + description;
}

void ZDAreaListModel::rebuildModel()
{
    resetRows([this] {
        m_rows.clear();
        // The local variable hides the method of the same name, hence this->.
        const Plant *plant = this->plant();
        if (!plant)
            return;
        // Takes row 0, which moves the area at position p to row p + 1: the first area, described
        // as "Hall", becomes row 1 with the text "1: Hall".
        m_rows.append({qtTrId("PT_NOT_ASSIGNED")});
        for (int p = 0; p < plant->areas.count(); ++p)
            m_rows.append({zoneText(p + 1, plant->areas.area(p)->description)});
    });
}

void ZDAreaListModel::onApplicationLanguageChanged()
{
    // Only row 0 holds translated text, so the zone rows stay as they are. Without a plant there
    // is no row 0 to rename.
    resetRows([this] {
        if (!m_rows.isEmpty())
            m_rows[0].text = qtTrId("PT_NOT_ASSIGNED");
    });
}

void ZDAreaListModel::onAreaDescriptionChanged(QList<int> selection, QString newVal)
{
    int first = -1;
    int last = -1;
    for (int position : qAsConst(selection)) {
        // Position -1 would land on the unassigned row, so row 0 is refused as well. With three
        // zones (4 rows) and the selection 2, 0, 7 the rows are 3, 1 and 8: row 8 is skipped and
        // one signal covers rows 1 to 3, including the untouched row 2.
        const int row = position + 1;
        if (row <= 0 || row >= m_rows.size())
            continue;
        m_rows[row].text = zoneText(row, newVal);
        first = first < 0 ? row : qMin(first, row);
        last = qMax(last, row);
    }
    // first is still -1 when every position was skipped, and then nothing is signalled. The empty
    // role list means that any role may have changed.
    if (first >= 0)
        emit dataChanged(index(first, 0), index(last, 0), {});
}

QVariant ZDAreaListModel::cell(int row, int, int role) const
{
    return role == areaDescription ? QVariant(m_rows.at(row).text) : notHandled(role);
}

QHash<int, QByteArray> ZDAreaListModel::roleNames() const
{
    return withRole(TableModel::roleNames(), areaDescription, "areaDescription");
}

// ---- ZDLibModel ----

ZDLibModel::ZDLibModel(QObject *parent) : ChoiceListModel(parent)
{
    fill();
}

// Appends without clearing, so a list that already has rows must be emptied first, as
// rebuildModel() does.
void ZDLibModel::fill()
{
    const uint8_t family = model_family(uint32_t(KRConf::instance()->model()));
    const uint8_t lines = family_max_lines(family);
    const uint8_t perLib = family_lines_per_ll(family);
    // Whole division: 8 lines at 4 per LIB give 2, so two names are listed. Fewer lines than one
    // LIB holds still give 1, and a result of 3 or more lists all four names.
    const int maximum = lines >= perLib ? lines / perLib : 1;
    qDebug() << "TEST1 " << maximum;
    // The table holds translation ids, not texts; qtTrId() looks them up at each fill, so a refill
    // uses the language then installed.
    static const char *const kNames[] = {QT_TRID_NOOP("CPUInfo-SingleLib"), QT_TRID_NOOP("CPUInfo-DoubleLibs"),
                                         QT_TRID_NOOP("CPUInfo-ThreeLibs"), QT_TRID_NOOP("CPUInfo-FourLibs")};
    const int count = maximum == 1 ? 1 : maximum == 2 ? 2 : 4;
    for (int r = 0; r < count; ++r)
        m_rows.append({qtTrId(kNames[r])});
}

void ZDLibModel::rebuildModel()
{
    resetRows([this] {
        m_rows.clear();
        fill();
    });
}

void ZDLibModel::connectPlant(Plant &plant)
{
    // The signal serves only as a trigger, because fill() reads the panel model from KRConf and
    // nothing from the plant.
    keep(connect(&plant, &Plant::cpuLibCountChanged, this, &ZDLibModel::rebuildModel), "cpuLibCountChanged");
}

int ZDLibModel::getIndexFromNLib(int nlib)
{
    return nlib == 0 ? 0 : m_libNumbers.indexOf(nlib);
}

int ZDLibModel::getnLibFromIndex(int index)
{
    if (m_libNumbers.isEmpty())
        return 0;
    return index >= 0 && index < m_libNumbers.size() ? m_libNumbers.at(index) : m_libNumbers.first();
}

QVariant ZDLibModel::cell(int row, int, int role) const
{
    return role == name ? QVariant(m_rows.at(row).name) : notHandled(role);
}

QHash<int, QByteArray> ZDLibModel::roleNames() const
{
    return withRole(TableModel::roleNames(), name, "name");
}

// ---- ZDPinnModel ----

ZDPinnModel::ZDPinnModel(QObject *parent) : ChoiceListModel(parent) {}

void ZDPinnModel::setLoop(int cpuIndex, int loopIndex)
{
    const Plant *plant = this->plant();
    // Negative positions must go before the division below: with 2 loops per board, -1 / 2 is 0 in
    // C++ and would pick the first LIB.
    if (!plant || cpuIndex < 0 || loopIndex < 0)
        return;
    const CPUDevice *cpu = plant->cpuSystem.cpu(cpuIndex);
    if (!cpu)
        return;
    const int perLib = ZDLib::loopsPerBoard();
    // Splits the loop position into board and place on it: with 2 loops per board, loop 3 is loop
    // 1 of LIB 1, both counted from 0.
    const ZDLib *lib = cpu->lib(loopIndex / perLib);
    const ZDLoop *loop = lib ? lib->loop(loopIndex % perLib) : nullptr;
    // A missing loop is not passed on, since fillFromLoop() would then cut the list down to
    // "None".
    if (loop)
        fillFromLoop(loop);
}

void ZDPinnModel::fillFromLoop(const ZDLoop *loop)
{
    resetRows([&] {
        m_rows = {{qtTrId("ID_PT_NONE")}};
        if (!loop)
            return;
        for (int i = 0; i < int(loop->sensors().size()); ++i) {
            const ZDGenericPoint *p = loop->point(i, ZD_FAMILY_SENSOR);
            // Sensors that fail the test leave no gap, so a row number says nothing about the
            // sensor's position; getDeviceAddress() turns a row into its address.
            if (p && p->protocol == ZD_PROTOCOL_ADV && p->hwType == HW_TORVA_DETECTOR)
                m_rows.append({QString::number(p->address)});
        }
    });
}

QVariant ZDPinnModel::getDeviceAddress(int index)
{
    // Row 0 is excluded because its text is a translated word, which toInt() would turn into 0 as
    // if it were an address.
    if (index <= 0 || index >= m_rows.size())
        return QVariant();
    return m_rows.at(index).address.toInt();
}

QVariant ZDPinnModel::cell(int row, int, int role) const
{
    return role == deviceAddress ? QVariant(m_rows.at(row).address) : notHandled(role);
}

QHash<int, QByteArray> ZDPinnModel::roleNames() const
{
    return withRole(TableModel::roleNames(), deviceAddress, "deviceAddress");
}

// ---- ZDPlantTypeModel ----

ZDPlantTypeModel::ZDPlantTypeModel(Configuration *config, QObject *parent) : ChoiceListModel(parent)
{
    if (!config)
        config = Configuration::instance();
    const QVariantList cpuTypes = config->cpuTypeList();
    // Without CPU types no board is named.
    const int cpuType = cpuTypes.isEmpty() ? 255 : cpuTypes.first().toInt();
    const QString resources = QStringLiteral("../Resources/");
    m_rows[0].icon = resources + config->getBrandedIcon(QStringLiteral("centraleStandAlone%1.png"), cpuType);
    m_rows[1].icon = resources + config->getBrandedIcon(QStringLiteral("centraleSuper%1.png"), cpuType);
    setNames();
}

void ZDPlantTypeModel::setNames()
{
    // Kept apart from the constructor so that a language change can redo the names without looking
    // up the images again.
    m_rows[0].name = qtTrId("PlantTypeStandAlone");
    m_rows[1].name = qtTrId("PlantTypeSuper");
}

void ZDPlantTypeModel::onApplicationLanguageChanged()
{
    resetRows([this] { setNames(); });
}

QVariant ZDPlantTypeModel::cell(int row, int, int role) const
{
    switch (role) {
    case name: return m_rows[row].name;
    case icon: return m_rows[row].icon;
    case tyEnabled: return m_rows[row].enabled;
    default: return notHandled(role);
    }
}

QHash<int, QByteArray> ZDPlantTypeModel::roleNames() const
{
    QHash<int, QByteArray> roles = TableModel::roleNames();
    roles.insert(name, "name");
    roles.insert(icon, "icon");
    roles.insert(tyEnabled, "tyEnabled");
    return roles;
}

// ---- SensorAllarmLevelModel ----

SensorAllarmLevelModel::SensorAllarmLevelModel(QObject *parent) : ChoiceListModel(parent) {}

// Row 2 with model type 2 gives the prefix, " 3" and " - 3%/ft, T: <45s". A model type outside 1
// to 3 gives the prefix and number alone. The suffix table needs a row for each of the
// m_levelCount levels, because the range check uses that count.
QString SensorAllarmLevelModel::getLevelName(int rowIndex, int modelType) const
{
    // Per level, the suffix of model types 1, 2 and 3.
    static const char *const kSuffixes[5][3] = {
        {" - 1%/ft", " - 1%/ft", " - 1%/ft"},
        {" - 1%-2%/ft", " - 2%/ft", " - 2%/ft"},
        {" - 2%/ft", " - 3%/ft, T: <45s", " - 3%/ft"},
        {" - 2%-3.5%/ft", " - 3%/ft, T: 45s - 90s", " - 3%/ft"},
        {" - 3.5%/ft", " - 3%/ft, T: >90s", " - 4%/ft"},
    };
    QString text = qtTrId("SENSOR_ALLARM_MODEL_PREFIX");
    if (rowIndex < 0 || rowIndex >= m_levelCount)
        return text;
    // arg() works on the short literal alone, so a percent sign in the translated prefix cannot be
    // mistaken for a place marker.
    text += QStringLiteral(" %1").arg(rowIndex + 1);
    if (modelType >= 1 && modelType <= 3)
        text += QLatin1String(kSuffixes[rowIndex][modelType - 1]);
    return text;
}

QString SensorAllarmLevelModel::getLevelName(int rowIndex) const
{
    return getLevelName(rowIndex, m_modelType);
}

void SensorAllarmLevelModel::setModelType(int type)
{
    // All five names depend on the type, hence a full reset; setting the same type again leaves
    // the views undisturbed.
    if (type != m_modelType)
        resetRows([&] { m_modelType = type; });
}

void SensorAllarmLevelModel::onApplicationLanguageChanged()
{
    resetRows([] {});
    // Sent after the reset has ended, for listeners that take names from getLevelName() instead of
    // through a view.
    emit levelsNameUpdated();
}

QVariant SensorAllarmLevelModel::cell(int row, int, int role) const
{
    return role == levelName ? QVariant(getLevelName(row)) : notHandled(role);
}

QHash<int, QByteArray> SensorAllarmLevelModel::roleNames() const
{
    return withRole(TableModel::roleNames(), levelName, "levelName");
}
