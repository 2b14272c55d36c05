// The open plant: description, general parameters, relays, passwords, walk-test point, CPU system,
// groups, areas, repeaters and plant type, with the modification mask and the pages' properties.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

#include "apperrors.h"
#include "cpudevice.h"
#include "cpusystem.h"
#include "generalparameters.h"
#include "krrepeater.h"
#include "zdarea.h"
#include "zdgroup.h"
#include "zdparametersreference.h"
#include "zdplanttype.h"

// A named set of general parameters; holds its name only.
class PlantGenParameters
{
public:
    virtual ~PlantGenParameters() = default;

    QString name;
};

class KRConf;

// A configuration file that Plant::readConfigFile read and checked whole, with the image it was
// read into: Plant::loadConfig hands that image to the program instead of reading the file again.
class CheckedConfig
{
public:
    CheckedConfig();
    // Bytes read elsewhere: loadConfig reads them into the program's image.
    explicit CheckedConfig(const QByteArray &bytes);
    ~CheckedConfig();
    CheckedConfig(CheckedConfig &&other) noexcept;
    CheckedConfig &operator=(CheckedConfig &&other) noexcept;

    // The configuration file.
    const QByteArray &bytes() const { return m_bytes; }
    bool isEmpty() const { return m_bytes.isEmpty(); }
    void clear();

private:
    friend class Plant;
    QByteArray m_bytes;
    std::unique_ptr<KRConf> m_image; // the image holding the bytes, until loadConfig takes it over
};

// One instance lives for the whole run: created on the first new plant, open or brand change and
// afterwards reset in place. A change made through a slot or a property marks the modification
// mask and emits the value's change signal (passwords have none); the transfers from the image and
// the legacy reader write the public fields directly, without either.
class Plant : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString description READ getDescription WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(bool driftAllert READ getDriftAllert WRITE setDriftAllert NOTIFY driftAllertChanged)
    Q_PROPERTY(int plantReleAll MEMBER plantReleAll WRITE set_plantReleAll NOTIFY plantReleAllChanged)
    Q_PROPERTY(int plantReleU1 MEMBER plantReleU1 WRITE set_plantReleU1 NOTIFY plantReleU1Changed)
    Q_PROPERTY(int plantReleU2 MEMBER plantReleU2 WRITE set_plantReleU2 NOTIFY plantReleU2Changed)
    Q_PROPERTY(int plantReleFU1 MEMBER plantReleFU1 WRITE set_plantReleFU1 NOTIFY plantReleFU1Changed)
    Q_PROPERTY(int plantReleFU2 MEMBER plantReleFU2 WRITE set_plantReleFU2 NOTIFY plantReleFU2Changed)
    Q_PROPERTY(bool storagePrint READ getStoragePrint WRITE setStoragePrint NOTIFY storagePrintChanged)
    Q_PROPERTY(int walkTest READ getWalkTest WRITE setWalkTest NOTIFY walkTestChanged)
    Q_PROPERTY(int walkTestCPUID READ getWalkTestCPUID WRITE setWalkTestCPUID NOTIFY walkTestCPUIDChanged)
    Q_PROPERTY(int walkTestLoopID READ getWalkTestLoopID WRITE setWalkTestLoopID NOTIFY walkTestLoopIDChanged)
    Q_PROPERTY(int walkTestModuleID READ getWalkTestModuleID WRITE setWalkTestModuleID NOTIFY walkTestModuleIDChanged)
    Q_PROPERTY(int walkTestSubID READ getWalkTestSubID WRITE setWalkTestSubID NOTIFY walkTestSubIDChanged)
    Q_PROPERTY(bool flashingStat READ getFlashingStat WRITE setFlashingStat NOTIFY flashingStatChanged)
    Q_PROPERTY(bool sirenInstantActivation READ getSirenInstantActivation
                WRITE setSirenInstantActivation NOTIFY sirenInstantActivationChanged)
    Q_PROPERTY(int sirenDelayTime READ getSirenDelayTime WRITE setSirenDelayTime NOTIFY sirenDelayTimeChanged)
    Q_PROPERTY(int allarmsTxDelayTime READ getAllarmsTxDelayTime
                WRITE setAllarmsTxDelayTime NOTIFY allarmsTxDelayTimeChanged)
    Q_PROPERTY(bool evacuationChecks READ getEvacuationChecks WRITE setEvacuationChecks NOTIFY evacuationChecksChanged)
    Q_PROPERTY(int acknowledgementInhibitionTime READ getAcknowledgementInhibitionTime
                WRITE setAcknowledgementInhibitionTime NOTIFY acknowledgementInhibitionTimeChanged)
    Q_PROPERTY(bool autoAcknowledgementStat READ getAutoAcknowledgementStat
                WRITE setAutoAcknowledgementStat NOTIFY autoAcknowledgementStatChanged)
    Q_PROPERTY(int autoAcknowledgementTime READ getAutoAcknowledgementTime
                WRITE setAutoAcknowledgementTime NOTIFY autoAcknowledgementTimeChanged)
    Q_PROPERTY(int failureSystemTime READ getFailureSystemTime
                WRITE setFailureSystemTime NOTIFY failureSystemTimeChanged)
    Q_PROPERTY(int failureTxTime READ getFailureTxTime WRITE setFailureTxTime NOTIFY failureTxTimeChanged)
    Q_PROPERTY(bool detectorsCheckStat READ getDetectorsCheckStat
                WRITE setDetectorsCheckStat NOTIFY detectorsCheckStatChanged)
    Q_PROPERTY(int detectorsCheckTime READ getDetectorsCheckTime
                WRITE setDetectorsCheckTime NOTIFY detectorsCheckTimeChanged)
    Q_PROPERTY(int falseFailureTimeTypeID READ getFalseFailureTimeTypeID
                WRITE setFalseFailureTimeTypeID NOTIFY falseFailureTimeTypeIDChanged)
    Q_PROPERTY(int openCircuitsFailureTime READ getOpenCircuitsFailureTime
                WRITE setOpenCircuitsFailureTime NOTIFY openCircuitsFailureTimeChanged)
    Q_PROPERTY(int cameraLowValueTimeFailure READ getCameraLowValueTimeFailure
                WRITE setCameraLowValueTimeFailure NOTIFY cameraLowValueTimeFailureChanged)
    Q_PROPERTY(int sirenSoundType READ getSirenSoundType WRITE setSirenSoundType NOTIFY sirenSoundTypeChanged)
    Q_PROPERTY(int sirenVolume READ getSirenVolume WRITE setSirenVolume NOTIFY sirenVolumeChanged)
    Q_PROPERTY(bool printerStat READ getPrinterStat WRITE setPrinterStat NOTIFY printerStatChanged)
    Q_PROPERTY(int prnParity READ getPrinterParity WRITE setPrinterParity NOTIFY printerParityChanged)
    Q_PROPERTY(int prnBaudRate READ getPrinterBaudRate WRITE setPrinterBaudRate NOTIFY printerBaudRateChanged)
    Q_PROPERTY(bool sirenPhaseStat READ getSirenPhaseStat WRITE setSirenPhaseStat NOTIFY sirenPhaseStatChanged)
    Q_PROPERTY(bool serialNumbersCheckStat READ getSerialNumbersCheckStat
                WRITE setSerialNumbersCheckStat NOTIFY serialNumbersCheckStatChanged)
    Q_PROPERTY(int failureIvalidResponseTime READ getFailureInvalidResponseTime
                WRITE setFailureInvalidResponseTime NOTIFY failureIvalidResponseTimeChanged)
    Q_PROPERTY(int faultMaintenanceTime READ getFaultMaintenanceTime
                WRITE setFaultMaintenanceTime NOTIFY faultMaintenanceTimeChanged)
    Q_PROPERTY(int evacSoundType READ getEvacSoundType WRITE setEvacSoundType NOTIFY evacSoundTypeChanged)
    Q_PROPERTY(int evacSoundVolume READ getEvacSoundVolume WRITE setEvacSoundVolume NOTIFY evacSoundVolumeChanged)
    Q_PROPERTY(bool dataModified READ isPlantDataModified WRITE modifyPlantData NOTIFY plantDataModified)
    Q_PROPERTY(int preAlarmLvl READ getPreAlarmLvl WRITE setPreAlarmLvl NOTIFY preAlarmLvlChanged)
    Q_PROPERTY(bool sirenReactMode READ getSirenReactMode WRITE setSirenReactMode NOTIFY sirenReactModeChanged)
    Q_PROPERTY(bool sirenCorrelation READ getSirenCorrelation WRITE setSirenCorrelation NOTIFY sirenCorrelationChanged)

public:
    // Bits of the modification mask: what kind of data changed since the last reset.
    enum ModificationBits : uint {
        MOD_NEW_PLANT = 0x01,
        MOD_PARAMETERS = 0x02, // general parameters, relays, passwords, walk test, description
        MOD_CPU_SYSTEM = 0x10,
        MOD_AREAS = 0x20,
        MOD_GROUPS = 0x40,
        MOD_REPEATERS = 0x80,
        MOD_CBE = 0x100,       // formulas must be compiled again
        MOD_PLANT_TYPE = MOD_CPU_SYSTEM | MOD_AREAS | MOD_GROUPS,
        MOD_LOADED = 0x7E,     // a plant just copied from the image
    };

    // Password levels: index 0 is shown as level 2, 1 as level 3, 2 as level 3A.
    static constexpr int kPasswordLevels = 3;
    static constexpr int kUndefinedPassword = -1;
    // The plant takes a pre-alarm level of 0 to kMaxPreAlarmLvl; the pages and the record keep to the
    // narrower range of the table.
    static constexpr int kMaxPreAlarmLvl = 100;
    // Direct groups of a reset plant when there are no stored defaults.
    static constexpr int kDefaultDirectGroups = 300;

    // An empty plant of the image's panel model, with the stored parameter defaults.
    Plant();
    // The same over the given defaults; null gives the constant defaults.
    explicit Plant(std::unique_ptr<ZDParametersReference> parameters);
    ~Plant() override;

    // Back to an empty plant of the image's current panel model; the mask becomes 0, the
    // dataModified flag and the plant type stay. No change signal is emitted.
    void reset();
    // reset, then the mask becomes exactly MOD_NEW_PLANT. True when lastError is 0.
    bool newPlant();
    // Clears the elements of every CPU, the groups (default direct count) and every area; the CPU
    // list, the parameters and the mask stay.
    void resetElements();

    // ORs mask in; notifyModified when a bit of mask was not set before.
    void setModified(uint mask);
    // dataModified becomes true (plantDataModified when it was false), then plantDataChanged(mask).
    void notifyModified(uint mask);
    // Clears the bits of mask that are set, emitting plantDataModified when any was.
    void clearModified(uint mask);

    // Debug listing of the parameters at info level; passwords only as "Defined".
    void dump() const;

    // Points, loops and counts. A loop is addressed by its 0-based loop index over the CPU (LIB
    // position = index / lines per LIB); an index outside its list answers the neutral value.
    ZDGenericPoint *getPoint(int cpuIndex, int loopIndex, int address, int family);
    // The next valid point after from (from the first address of CPU 1 without one): sensors, then
    // modules of the loop, then the next loop, then the next enabled CPU; with mode 1 only points
    // without channels. Null at the end of the plant.
    ZDGenericPoint *nextPoint(const ZDGenericPoint *from, int mode);
    // An aspirating-detector input module checked against its loop: 0, or the AppErrorCode 581
    // (first linked detector invalid), 582 (second), 583 (invalid channel) or 584 (linked detector
    // already used by another module).
    int checkTorvaModule(const ZDGenericPoint *point);
    // Viewers and annunciators of the enabled CPUs.
    int getViewersCount() const;
    int getAnnunciatorsCount() const;
    // Groups whose last compile failed.
    int getGroupsCBEErrorCount() const;
    // The formulas whose last compile failed: how many (groups, and points of the enabled CPUs),
    // and the first of them in the plant tree's order (the groups before the points).
    struct CBEErrors {
        int count = 0;
        int group = 0;                          // 1-based index of the first group in error, or 0
        const ZDGenericPoint *point = nullptr;  // the first point in error when no group is
    };
    CBEErrors findCBEErrors();

    // Containers the models edit on copies; each marks its bit of the modification mask.
    void updateCPU(const CPUDevice &device);
    void setLoop(const ZDLoop &loop);
    void setAreas(const ZDAreasSystem &other);
    // MOD_GROUPS, with MOD_CBE when the direct-group count or a formula differs.
    void setGroups(const ZDGroupsSystem &other);
    void mergeAnnunciators(const ZDAnnunciatorsSystem &set);
    void removeAnnunciators(const ZDAnnunciatorsSystem &set);
    void mergeViewers(const ZDAnnunciatorsSystem &set);
    void removeViewers(const ZDAnnunciatorsSystem &set);

    // Board assignment of the image: entry j gets (CPU index, LIB position) of the j-th active LIB
    // of the enabled CPUs, at most 64 entries; the rest of each entry stays.
    void writeLibSlots();
    // Annunciators and viewers of every CPU from the image's annunciator blocks; 0.
    int loadAnnunciatorsFromConf();

    // Stand-alone (0) or networked (1): a new plant-type object, the containers resized to the
    // family's maxima, the repeaters reset for stand-alone, MOD_PLANT_TYPE; plantTypeChanged when
    // notify. 1; 0 without any change for another type.
    int setPlantType(uint type, bool notify);
    // Edited points into the CPU system, their zone usage moved in the areas' counts
    // (updateAreasModelRqst with the positions touched); MOD_CPU_SYSTEM, with MOD_CBE when a
    // formula, the validity, the hardware type or a linked detector changed.
    void applyPointsChange(const QList<const ZDGenericPoint *> &points);
    // One edited point: only its zone changes move counts; MOD_CPU_SYSTEM.
    void applyPointChange(const ZDGenericPoint *point);
    // Adds the zone usage of every point of the enabled LIBs of the enabled CPUs to the areas'
    // counts; no signal, no mark.
    void recountAreaUsage();

    // Fields, in the order of the plant's data. Written directly by the transfers from the image
    // and the legacy reader, which mark the plant as a whole afterwards.
    int plantReleAll = 0;  // controlled alarm relay: 0 no, 1 diode, 2 resistor
    int plantReleU1 = 0;   // user relays 1 and 2, same codes
    int plantReleU2 = 0;
    int plantReleFU1 = 0;  // function relays of users 1 and 2: 0 none ... 6 sounder
    int plantReleFU2 = 0;

    CPUSystem cpuSystem;   // position = CPU number - 1
    ZDGroupsSystem groups;
    ZDAreasSystem areas;   // position = area number - 1
    KRRepeatersSystem repeaters;
    int lastError = 0;     // AppErrorCode of the last failed file or export operation
    QString description;

    // The general parameters of generalparameters.h take their defaults in reset().
    bool driftAllert{};
    bool storagePrint{};
    int walkTest{};      // 0 none, 1 sounders, 2 one output module (the walk-test point)
    static constexpr int kWalkTestPoint = 2;
    int walkTestCPUID = -1;
    int walkTestLoopID = -1;
    int walkTestModuleID = -1;
    int walkTestSubID = -1;
    bool flashingStat{};
    int sirenDelayTime{};
    bool sirenInstantActivation{};
    int allarmsTxDelayTime{};
    bool evacuationChecks{};
    int acknowledgementInhibitionTime{};
    bool autoAcknowledgementStat{};
    int autoAcknowledgementTime{};
    int failureSystemTime{};
    int failureTxTime{};
    bool detectorsCheckStat{};
    int detectorsCheckTime{};
    int falseFailureTimeTypeID{};
    int openCircuitsFailureTime{};
    int cameraLowValueTimeFailure{};
    int sirenSoundType{};
    int sirenVolume{};
    bool printerStat{};
    int printerParity{}; // 0 none, 1 odd, 2 even
    int printerBaudRate{};
    bool sirenPhaseStat{};
    bool serialNumbersCheckStat{};
    int failureIvalidResponseTime{};
    int faultMaintenanceTime{};
    int evacSoundType{};
    int evacSoundVolume{};
    bool sirenReactMode{};
    bool sirenCorrelation{};

    int passwords[kPasswordLevels] = {kUndefinedPassword, kUndefinedPassword, kUndefinedPassword};
    int preAlarmLvl{}; // 0 to 100

    // A general parameter of the table by id (a flag as 0 or 1), and its field assigned directly:
    // no setter, no mark, no signal, as the transfers from the image and the legacy reader do.
    int parameter(GenParam::Id id) const;
    void assignParameter(GenParam::Id id, int value);

    // The whole plant into the configuration image, replacing what it held; the plant itself is
    // not changed. False (logged) when a block, CPU or LIB could not be written whole: the image
    // then lacks part of the plant.
    bool copyTo();
    // The plant from the configuration image, into a plant reset beforehand; marks MOD_LOADED.
    // The code of the first step that fails, else 0.
    AppErrorCode copyFrom();
    // copyTo, then the plant file at path (the compressed configuration file of the image), put
    // in place only when written whole: 0; 258 not written (the file at path stays as it was);
    // 0xFFFF when the image lacks part of the plant or the configuration file could not be made.
    // For 258, *reason (when given) says why in words. proceed (when given) is asked after copyTo,
    // before anything is written: false ends the save with APP_ERR_SAVE_ABORTED, nothing written.
    AppErrorCode saveToFile(const QString &path, QString *reason = nullptr,
                            const std::function<bool()> &proceed = {});
    // A plant file (container true) or a bare configuration file, read and checked whole in an
    // image of its own; nothing of the program changes. 0 with the configuration file and that
    // image in config and the panel model it holds in *model; 257 unreadable, truncated or corrupt
    // file; 259 not a plant file; 260 version other than 512; 264 CRC error; 265 bad content;
    // 266 no configuration file; 0xFFFF otherwise. After a refusal config is empty. An older plant
    // file (below 512) is read only under presets 3 to 6 (legacyplantreader.h); converted whole, it
    // leaves its reading preset applied and its reader shows the box that asks the user to check
    // the import.
    static AppErrorCode readConfigFile(const QString &path, bool container, CheckedConfig &config,
                                       int *model = nullptr);
    // A configuration file that readConfigFile accepted into the configuration image, as
    // KRConf::init_model(255) and the file would leave it: the checked image is taken over (config
    // keeps its bytes); bytes without one are read. 0, else the code of readConfigFile.
    static AppErrorCode loadConfig(CheckedConfig &config);
    // readConfigFile, then loadConfig: the file into the configuration image; the plant is not
    // changed, copyFrom takes it over afterwards. After a refusal the image is as it was.
    AppErrorCode loadFromFile(const QString &path, bool container = true);

    // Answer of the CBE checks without a group or point.
    static constexpr int kCBENoOwner = 0x0F01;
    // A formula checked against the current plant, which is written into the image first: 0 when
    // it compiles or is empty, kCBENoOwner without an owner, else the AppErrorCode of the parser's
    // error (logged). Neither the group nor the point changes. While the image is being compiled
    // nothing is written and the owner's last status is answered.
    int checkGroupCBE(const ZDGroup *group);
    int checkPointCBE(const ZDGenericPoint *point);
    // Compiles every formula of the enabled CPUs' points and of the groups into their statuses,
    // then clears MOD_CBE (plantDataModified when it was set). Nothing while compiling.
    void checkCBE();
    // The formulas that copyTo wrote empty into the image as it stands, since they do not compile
    // there (each logged again): the groups the image holds ("Group 5"), then the points and
    // channels of the enabled CPUs in the plant tree's order ("C1 L1 S3", "C1 L2 M4.2"). Called
    // right after copyTo; nothing of the plant changes.
    QStringList formulasWrittenEmpty();
    // What the file leaves out once the CPU is disabled, one line each for the question asked
    // first: each loop of its enabled LIBs with configured points (their detectors and modules),
    // and the walk-test output where it is a point of the CPU. Empty for a disabled CPU or one
    // outside the list.
    QStringList dataLeftOutWhenDisabled(int cpuIndex) const;
    // Set by the compile for as long as it writes the image (from any thread).
    void setCompiling(bool on);
    bool isCompiling() const;

    // Writes the topology file of an export folder from the CSV files in it; false when not written.
    using TopologyWriter = std::function<bool(const QString &folder)>;
    // The folder export: general parameters, areas, groups, repeaters (when one is enabled), CPUs,
    // then per enabled CPU its loops, annunciators and viewers (the last two when it has any), then
    // the topology (when given). False with lastError 258 when the folder is missing or not
    // writable (nothing written) or when a file could not be written (the others are).
    bool exportToFolder(const QString &folder, const CsvFrame &frame, const TopologyWriter &writeTopology);
    // The general-parameters CSV file; false (logged) when not written whole.
    bool exportParametersCSV(const QString &path, const CsvFrame &frame) const;

signals:
    void plantReleAllChanged(int plantReleAll);
    void plantReleU1Changed(int plantReleU1);
    void plantReleU2Changed(int plantReleU2);
    void plantReleFU1Changed(int plantReleFU1);
    void plantReleFU2Changed(int plantReleFU2);
    void plantDataChanged(uint changeType);
    void plantTypeChanged();
    void updateAreasModelRqst(QVector<int> areas);
    void cpuDataChanged(CPUDevice device);
    void cpuDescriptionChanged(CPUDevice device);
    void cpuSibDataChanged(CPUDevice device);
    void cpuLibCountChanged(CPUDevice device);
    void cpuDataChanged(uint cpuDataIndex);
    void loopOpenFlagChanged(uint cpuIndex, uint loopIndex, bool newVal);
    void loopTypeChanged(uint cpuIndex, uint loopIndex, int newVal);
    void descriptionChanged();
    void driftAllertChanged();
    void storagePrintChanged();
    void walkTestChanged();
    void walkTestLoopIDChanged();
    void walkTestModuleIDChanged();
    void walkTestCPUIDChanged();
    void walkTestSubIDChanged();
    void flashingStatChanged();
    void sirenDelayTimeChanged();
    void allarmsTxDelayTimeChanged();
    void evacuationChecksChanged();
    void acknowledgementInhibitionTimeChanged();
    void autoAcknowledgementStatChanged();
    void autoAcknowledgementTimeChanged();
    void failureSystemTimeChanged();
    void failureTxTimeChanged();
    void detectorsCheckStatChanged();
    void detectorsCheckTimeChanged();
    void falseFailureTimeTypeIDChanged();
    void openCircuitsFailureTimeChanged();
    void cameraLowValueTimeFailureChanged();
    void sirenSoundTypeChanged();
    void sirenVolumeChanged();
    void printerStatChanged();
    void printerParityChanged();
    void printerBaudRateChanged();
    void sirenPhaseStatChanged();
    void serialNumbersCheckStatChanged();
    void failureIvalidResponseTimeChanged();
    void faultMaintenanceTimeChanged();
    void evacSoundTypeChanged();
    void evacSoundVolumeChanged();
    void plantDataModified();
    void cpuExtensionFlagChanged(CPUDevice device);
    void cpuExtensionFlagChanged(int cpuIndex);
    void preAlarmLvlChanged();
    void sirenReactModeChanged();
    void sirenCorrelationChanged();
    void sirenInstantActivationChanged();

public slots:
    // Relays: true when the value changed; a change marks MOD_PARAMETERS and emits the relay's
    // signal with the new value.
    bool set_plantReleAll(int plantReleAll);
    bool set_plantReleU1(int plantReleU1);
    bool set_plantReleU2(int plantReleU2);
    bool set_plantReleFU1(int plantReleFU1);
    bool set_plantReleFU2(int plantReleFU2);

    bool isModified() const { return modificationStat != 0; }
    bool isCBESystemModified() const { return (modificationStat & MOD_CBE) != 0; }

    bool getDriftAllert() const { return driftAllert; }
    bool getStoragePrint() const { return storagePrint; }
    QString getDescription() const { return description; }
    int getWalkTest() const { return walkTest; }
    int getWalkTestCPUID() const { return walkTestCPUID; }
    int getWalkTestSubID() const { return walkTestSubID; }
    int getWalkTestLoopID() const { return walkTestLoopID; }
    int getWalkTestModuleID() const { return walkTestModuleID; }
    bool getFlashingStat() const { return flashingStat; }
    bool getSirenInstantActivation() const { return sirenInstantActivation; }
    int getSirenDelayTime() const { return sirenDelayTime; }
    int getAllarmsTxDelayTime() const { return allarmsTxDelayTime; }
    bool getEvacuationChecks() const { return evacuationChecks; }
    int getAcknowledgementInhibitionTime() const { return acknowledgementInhibitionTime; }
    bool getAutoAcknowledgementStat() const { return autoAcknowledgementStat; }
    int getAutoAcknowledgementTime() const { return autoAcknowledgementTime; }
    int getFailureSystemTime() const { return failureSystemTime; }
    int getFailureTxTime() const { return failureTxTime; }
    bool getDetectorsCheckStat() const { return detectorsCheckStat; }
    int getDetectorsCheckTime() const { return detectorsCheckTime; }
    int getFalseFailureTimeTypeID() const { return falseFailureTimeTypeID; }
    int getOpenCircuitsFailureTime() const { return openCircuitsFailureTime; }
    int getCameraLowValueTimeFailure() const { return cameraLowValueTimeFailure; }
    int getSirenSoundType() const { return sirenSoundType; }
    int getSirenVolume() const { return sirenVolume; }
    bool getPrinterStat() const { return printerStat; }
    int getPrinterParity() const { return printerParity; }
    // Translated "printerParityNone", "printerParityOdd", "printerParityEven", else "STR_UNDEFINED".
    QString getPrinterParityStr() const;
    int getPrinterBaudRate() const { return printerBaudRate; }
    bool getSirenPhaseStat() const { return sirenPhaseStat; }
    bool getSerialNumbersCheckStat() const { return serialNumbersCheckStat; }
    int getFailureInvalidResponseTime() const { return failureIvalidResponseTime; }
    int getFaultMaintenanceTime() const { return faultMaintenanceTime; }
    int getEvacSoundType() const { return evacSoundType; }
    int getEvacSoundVolume() const { return evacSoundVolume; }
    bool getSirenReactMode() const { return sirenReactMode; }
    // The password of level 0 to 2; -1 for a higher level.
    int getPassword(uint level) const;
    bool isPlantDataModified() const { return dataModified; }
    int getPreAlarmLvl() const { return preAlarmLvl; }
    bool getSirenCorrelation() const { return sirenCorrelation; }

    // Parameter setters: an equal value does nothing; a new one is stored, marks MOD_PARAMETERS
    // and emits the parameter's change signal.
    void setDescription(const QString &d);
    void setStoragePrint(bool on);
    // A new mode also forgets the walk-test point (without its signals).
    void setWalkTest(int type);
    // Stores the four ids at once and emits walkTestChanged; the mode is not looked at.
    void setWalkTestPoint(int cpuIdx, int loopIdx, int moduleIdx, int subIdx);
    void setDriftAllert(bool on);
    // Translated text of a relay setting: which 1, 2 and up to 0 read the controlled relays U1, U2
    // and All; 3, 4 and from 5 the function texts of FU1, FU2 and All.
    QString getReleValue(int which) const;
    // The walk-test ids are refused unless the mode is 2 (one output module).
    void setWalkTestCPUID(int p);
    void setWalkTestSubID(int p);
    void setWalkTestLoopID(int p);
    void setWalkTestModuleID(int p);
    void setFlashingStat(bool p);
    void setSirenInstantActivation(bool p);
    void setSirenDelayTime(int p);
    void setAllarmsTxDelayTime(int p);
    void setEvacuationChecks(bool p);
    void setAcknowledgementInhibitionTime(int p);
    void setAutoAcknowledgementStat(bool p);
    void setAutoAcknowledgementTime(int p);
    void setFailureSystemTime(int p);
    void setFailureTxTime(int p);
    void setDetectorsCheckStat(bool p);
    void setDetectorsCheckTime(int p);
    void setFalseFailureTimeTypeID(int p);
    void setOpenCircuitsFailureTime(int p);
    void setCameraLowValueTimeFailure(int p);
    void setSirenSoundType(int p);
    void setSirenVolume(int p);
    void setPrinterStat(bool p);
    void setPrinterParity(int p);
    void setPrinterBaudRate(int p);
    void setSirenPhaseStat(bool p);
    void setSerialNumbersCheckStat(bool p);
    void setFailureInvalidResponseTime(int val);
    void setFaultMaintenanceTime(int val);
    void setEvacSoundType(int val);
    void setEvacSoundVolume(int val);
    // Level 0 to 2 only; marks MOD_PARAMETERS, no signal. Never logged.
    void setPassword(uint level, int pwd);
    // 0 to 100 only.
    void setPreAlarmLvl(int val);
    void setSirenReactMode(bool val);
    void setSirenCorrelation(bool val);
    // The WRITE of dataModified: a change emits plantDataModified; the mask is not touched.
    void modifyPlantData(bool val);

    // Repeaters by 0-based index: false or an empty text outside the list. Both setters mark
    // MOD_REPEATERS, also for an index outside the list.
    bool getRepeaterStat(int index) const;
    QString getRepeaterDescription(int index) const;
    uint getRepeatersCount() const;
    uint getRepeatersEnabledCount() const;
    void enableRepeater(int idx, bool enable);
    void setRepeaterDescription(int idx, const QString &v);

    // CPUs by index. A change marks MOD_CPU_SYSTEM, emits its CPU signal with a copy of the CPU (a
    // record numbered 0 outside the list), then cpuDataChanged(cpuIndex).
    QString getCPUDescription(int cpuIndex) const;
    void setCPUDescription(int cpuIndex, const QString &description);
    bool getCPUStat(int cpuIndex) const;
    // Also notifies when nothing changed.
    void setCPUStat(int cpuIndex, bool enable);
    // Board code and LIB limits of the CPU's record in the image; 0 limits beyond CPU 64.
    int getCPUType(int cpuIndex) const;
    int getNLIbMin(int cpuIndex) const;
    int getNLIbMax(int cpuIndex) const;

    // Loops and counts.
    int getCPULibCount(int cpuIndex) const;
    int getCPULoopCount(int cpuIndex) const;
    // 0 without the CPU, 0xFFFF without the LIB or the loop.
    int getCPULoopType(uint cpuIndex, uint loopIndex) const;
    bool isCPULoopOpen(uint cpuIndex, uint loopIndex) const;
    uint getActiveSensorCount(uint cpuIndex, uint loopIndex) const;
    uint getActiveModuleCount(uint cpuIndex, uint loopIndex) const;
    uint getActiveModuleCount(uint cpuIndex, uint loopIndex, PointType::PT_INPUT_TYPE t) const;
    uint getActiveOutputModuleCount() const;
    uint getActivePointCount(uint cpuIndex, uint loopIndex, uint protocolBitMask, uint typelBitMask,
                             uint familyBitMask, uint inputTypeBitMask) const;
    int getActiveLoopCount() const;

    // Loop settings: a change marks MOD_CPU_SYSTEM and emits its signal, also for a CPU outside
    // the list.
    void setCPULoopOpenFlag(uint cpuIndex, uint loopIndex, bool open);
    // False when the user keeps the points of the loop.
    bool setCPULoopType(uint cpuIndex, uint loopIndex, uint type);

    // Board code and LIB count. Both ask before plant data could be lost and end with MOD_CPU_SYSTEM,
    // cpuLibCountChanged and cpuDataChanged(cpuIndex), also when the user cancels. A board asks
    // only where the CPU would end with fewer LIBs than it has (the LIBs that go take their loops
    // and points); a lower count always asks.
    void setCPUType(int cpuIndex, int type);
    // With checkUsrError a count over the plant type's loop limit is refused with a box, followed
    // by cpuDataChanged(cpuIndex) alone.
    void setCPULibCount(int cpuIndex, int libCount, bool checkUsrError);
    void setCPULibCount(int cpuIndex, int libCount);

    // SIB, gateway board and supervisor of a CPU: -1 or an empty text outside the list.
    bool isSIBEnabled(int cpuIndex) const;
    bool getCheckPower(int cpuIndex) const;
    int getSIBRSPort(int cpuIndex) const;
    QString getSIBGateway(int cpuIndex) const;
    QString getSIBNetMask(int cpuIndex) const;
    QString getSIBIPAddr(int cpuIndex) const;
    QString getSUPGateway(int cpuIndex) const;
    QString getSUPNetMask(int cpuIndex) const;
    QString getSUPIPAddr(int cpuIndex) const;
    int getSUPType(int cpuIndex) const;
    int getSUPmbAddr(int cpuIndex) const;
    int getSUPmbBaud(int cpuIndex) const;
    QString getGWGateway(int cpuIndex) const;
    QString getGWNetMask(int cpuIndex) const;
    QString getGWIPAddr(int cpuIndex) const;
    // Nothing when the CPU already has the setting; otherwise the change (none outside the list)
    // and the CPU notification with cpuSibDataChanged.
    void enableSIB(int cpuIndex);
    void enableRSSIB(int cpuIndex, uchar port);
    void enableNetworkSIB(int cpuIndex, uint ip, uint netmask, uint gateway);
    void enableNetworkGW(int cpuIndex, uint ip, uint netmask, uint gateway);
    void setSupervisorNotInstalled(int cpuIndex);
    void setSupervisorModbusRTU(int cpuIndex, int addr, int baud);
    // A network other than the one the CPU holds is a typed one and passes the pages' rule, else
    // nothing changes; the one it holds is kept as it stands, so a protocol switch is stored.
    void setSupervisorModbusTCP(int cpuIndex, uint ip, uint netmask, uint gateway);
    void setSupervisorBacnet(int cpuIndex, uint ip, uint netmask, uint gateway);
    // The supervisor page's network: type 2 Modbus TCP, 3 BACnet, any other type nothing. A triple
    // the pages would not write (invalid address or netmask, gateway off the subnet) is refused.
    void enableNetworkSUP(int cpuIndex, int type, uint ip, uint netmask, uint gateway);
    void disableSIB(int cpuIndex);
    bool isValidNetworkMask(int n0, int n1, int n2, int n3) const;
    bool isValidNetworkIP(int n0, int n1, int n2, int n3) const;
    bool isValidNetworkGatway(uint ip, uint netmask, uint gateway) const;
    // True for a gateway of 0 (none).
    bool optionalNetworkGatway(uint ip, uint netmask, uint gateway) const;
    // A change emits cpuExtensionFlagChanged(cpuIndex), then with the copy of the CPU, then marks
    // MOD_CPU_SYSTEM; no cpuDataChanged. Always true.
    bool setUPSFlag(int cpuIndex, bool val);

    // Plant type (0 stand-alone, 1 networked) and the maxima it answers from the image.
    int getPlantType() const;
    int getMaxAreasCount() const;
    int getLoopMaxCount() const;
    int getCpuMaxCount() const;
    uint getModificationStat() const { return modificationStat; }

private:
    // Steps of copyTo: the record's version and network flag, then (after the device tree) the
    // panel-wide record's parameters, repeaters, passwords and first CPU's SIB.
    bool writeRecordHeaderToConf();
    bool writeParametersToConf();
    void writeBackPointsCBE();
    // Steps of copyFrom.
    AppErrorCode loadParametersFromConf();
    AppErrorCode loadAreasFromConf();
    AppErrorCode loadGroupsFromConf();
    AppErrorCode loadCPUsFromConf();
    AppErrorCode loadRepeatersFromConf();

    // Steps of reset.
    void resetParameters();
    void resetContainers();
    // Containers at the plant type's maxima (construction only).
    void initContainers();

    // Common setter: an equal value does nothing; else stores it, marks MOD_PARAMETERS and emits
    // changed. True when it stored.
    template <typename T>
    bool changeParameter(T &field, T value, void (Plant::*changed)());
    bool changeRelay(int &field, int value, void (Plant::*changed)(int));
    bool changeWalkTestId(int &field, int value, void (Plant::*changed)());
    // The setter of a parameter of the table: the debug line when the table asks for it, then
    // changeParameter with its field and its change signal.
    template <typename T>
    void setParameter(GenParam::Id id, T value);

    std::unique_ptr<ZDParametersReference> parameters; // source of the parameter defaults
    uint modificationStat = 0;
    std::unique_ptr<ZDPlantType> plantType;
    bool dataModified = false;
    std::atomic<bool> compiling{false};
};
