// Device-type codes, the sub-type table, the naming functions and the PointType value.
#include <QtTest>

#include "KRData/KRConf.h"
#include "pointtype.h"

// Nearly every test is a table: the slot ending in _data fills the rows and the slot of the same
// name runs once for each. Expected values are written out by hand, so a change in the device-type
// table or in the naming rules shows up as a failing row.
class TstPointType : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void subTypeTable_data();
    void subTypeTable();
    void subTypeHasFlag_data();
    void subTypeHasFlag();
    void inputTypeOf_data();
    void inputTypeOf();
    void protocolIndexAndSeries_data();
    void protocolIndexAndSeries();
    void hardwareTypeName_data();
    void hardwareTypeName();
    void pointTypeName_data();
    void pointTypeName();
    void protocolIconName_data();
    void protocolIconName();
    void isComplete_data();
    void isComplete();
    void copiesTakeTheSixMembersOnly();
    void travelsInAVariant();

private:
    // The panel model found before the current test, kept so that cleanup() can put it back.
    int m_model = 0;
};

namespace {

// Puts the six members into one string, so a failed compare shows all of them at once. The values
// fill the markers in order, so the order of the arg() calls matters.
QString text(const PointType &t)
{
    return QStringLiteral("hw=%1 st=%2 prot=%3 fam=%4 ser=%5 ch=%6")
        .arg(t.hwType)
        .arg(t.subType)
        .arg(t.protocol())
        .arg(t.family())
        .arg(t.series())
        .arg(t.channelCount);
}

} // namespace

// QtTest calls this before each data row, not just once per test function.
void TstPointType::init()
{
    m_model = KRConf::instance()->model();
}

// Runs after failed rows as well. Without it the model set by pointTypeName() would stay in the
// shared KRConf instance and reach later tests.
void TstPointType::cleanup()
{
    KRConf::instance()->set_model(m_model);
}

// Rows written from the device-type table: its edges, the rows whose protocols narrow, and the
// rows whose capability word breaks the pattern of its neighbours.
void TstPointType::subTypeTable_data()
{
    QTest::addColumn<int>("subType");
    QTest::addColumn<QString>("name");
    // 1 stands for detectors, 2 for input modules, 3 for output modules and 0 for rows that are
    // none of these. inputTypeOf() uses other numbers for its result.
    QTest::addColumn<int>("kind");
    // These bits are not the protocol codes used elsewhere: here 1 is ZEFA and 2 is ADVANCED,
    // while as a protocol code 1 is ADVANCED and 2 is ZEFA. Only APOLLO is 4 in both. A value of 6
    // therefore means ADVANCED and APOLLO.
    QTest::addColumn<int>("protocols");   // bit 0 ZEFA, bit 1 ADVANCED, bit 2 APOLLO
    // A mask of the CAP_ flags. ION has 0x31D and THER 0x319; the one bit between them, 0x004, is
    // the sensitivity flag that the next test finds in ION and not in THER.
    QTest::addColumn<int>("capabilities");

    QTest::newRow("0 none") << 0 << "---" << 0 << 7 << 0x000;
    QTest::newRow("1 ION") << 1 << "ION" << 1 << 7 << 0x31D;
    QTest::newRow("3 THER") << 3 << "THER" << 1 << 7 << 0x319;
    QTest::newRow("4 MULTI omni radio") << 4 << "MULTI" << 1 << 7 << 0x33B;
    QTest::newRow("6 MULTICIR") << 6 << "MULTICIR" << 1 << 7 << 0x31B;
    QTest::newRow("9 ACC") << 9 << "ACC" << 1 << 7 << 0x31B;
    QTest::newRow("10 BEAM") << 10 << "BEAM" << 1 << 7 << 0x31D;
    QTest::newRow("12 THERW last detector") << 12 << "THERW" << 1 << 7 << 0x319;
    QTest::newRow("13 APND first output") << 13 << "APND" << 3 << 7 << 0x210;
    QTest::newRow("20 TRS") << 20 << "TRS" << 3 << 7 << 0x210;
    // Against 0x210 of the plain outputs this row adds 0x1C0, which includes both silence flags.
    QTest::newRow("21 CON silence") << 21 << "CON" << 3 << 7 << 0x3D0;
    QTest::newRow("22 FORC") << 22 << "FORC" << 3 << 7 << 0x3D0;
    // A row inside the table can lack a name and a kind and still have all protocols and a
    // capability, here 0x200 for the zone. That sets it apart from a code past the table, where
    // everything is empty.
    QTest::newRow("23 nameless") << 23 << "" << 0 << 7 << 0x200;
    QTest::newRow("24 GTS") << 24 << "GTS" << 3 << 7 << 0x210;
    QTest::newRow("25 SND") << 25 << "SND" << 3 << 7 << 0x210;
    QTest::newRow("29 REMC") << 29 << "REMC" << 3 << 7 << 0x210;
    QTest::newRow("30 GASV ADVANCED only") << 30 << "GASV" << 3 << 2 << 0x210;
    QTest::newRow("31 CONV") << 31 << "CONV" << 3 << 2 << 0x3D0;
    QTest::newRow("33 MAINF with APOLLO") << 33 << "MAINF" << 3 << 6 << 0x210;
    QTest::newRow("35 MAINFV") << 35 << "MAINFV" << 3 << 2 << 0x210;
    QTest::newRow("37 ZFLTC") << 37 << "ZFLTC" << 3 << 6 << 0x210;
    QTest::newRow("39 REMV") << 39 << "REMV" << 3 << 2 << 0x210;
    // Loses 0x010, the flashing flag, against REMV just above, and keeps only the zone.
    QTest::newRow("40 GTW no zone flag lost") << 40 << "GTW" << 3 << 2 << 0x200;
    QTest::newRow("41 RPT") << 41 << "RPT" << 3 << 2 << 0x200;
    QTest::newRow("42 MON first input") << 42 << "MON" << 2 << 3 << 0x318;
    QTest::newRow("44 NONA") << 44 << "NONA" << 2 << 7 << 0x310;
    QTest::newRow("45 SCON") << 45 << "SCON" << 2 << 3 << 0x318;
    QTest::newRow("47 MTRB") << 47 << "MTRB" << 2 << 7 << 0x210;
    QTest::newRow("48 STAT") << 48 << "STAT" << 2 << 7 << 0x310;
    QTest::newRow("51 MRES") << 51 << "MRES" << 2 << 7 << 0x210;
    QTest::newRow("53 MON3") << 53 << "MON3" << 2 << 7 << 0x318;
    QTest::newRow("55 SCO2CA") << 55 << "SCO2CA" << 2 << 7 << 0x318;
    // The reverse of GTW: flashing is kept and the zone bit 0x200 is gone.
    QTest::newRow("56 UPSM flashing only") << 56 << "UPSM" << 2 << 2 << 0x010;
    QTest::newRow("57 GSND") << 57 << "GSND" << 3 << 7 << 0x3D0;
    QTest::newRow("58 STR") << 58 << "STR" << 3 << 7 << 0x210;
    QTest::newRow("59 GSTR last output") << 59 << "GSTR" << 3 << 7 << 0x3D0;
    QTest::newRow("61 CO APOLLO only") << 61 << "CO" << 1 << 4 << 0x319;
    QTest::newRow("62 IR") << 62 << "IR" << 1 << 4 << 0x319;
    QTest::newRow("63 COTHER last row") << 63 << "COTHER" << 1 << 4 << 0x319;
    // The table ends at 63. Codes beyond it, and negative ones, give an empty row with no
    // protocols instead of wrapping round to a valid row.
    QTest::newRow("64 past the table") << 64 << "" << 0 << 0 << 0;
    QTest::newRow("255 none") << 255 << "" << 0 << 0 << 0;
    QTest::newRow("negative") << -1 << "" << 0 << 0 << 0;
}

void TstPointType::subTypeTable()
{
    QFETCH(int, subType);
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(int, protocols);
    QFETCH(int, capabilities);

    const ZDSubTypeRow row = subTypeRow(subType);
    QCOMPARE(row.name, name);
    QCOMPARE(row.kind, kind);
    QCOMPARE(row.protocols, protocols);
    // Compared as hexadecimal text so that a failure prints the masks in the form used in the rows
    // above.
    QCOMPARE(QString::number(row.capabilities, 16), QString::number(capabilities, 16));
}

void TstPointType::subTypeHasFlag_data()
{
    QTest::addColumn<int>("subType");
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("has");

    // 0x3FF covers ten bits at once, so a false result shows that the row has none of them.
    QTest::newRow("row 0 has nothing") << 0 << 0x3FF << false;
    QTest::newRow("ION audit") << 1 << int(CAP_AUDIT) << true;
    QTest::newRow("ION sensitivities") << 1 << int(CAP_SENSITIVITY) << true;
    QTest::newRow("ION no alarm level") << 1 << int(CAP_ALARM_LEVEL) << false;
    QTest::newRow("ION no omni radio") << 1 << int(CAP_OMNI_RADIO) << false;
    QTest::newRow("MULTI omni radio") << 4 << int(CAP_OMNI_RADIO) << true;
    QTest::newRow("MULTI alarm level") << 4 << int(CAP_ALARM_LEVEL) << true;
    QTest::newRow("MULTI no sensitivities") << 4 << int(CAP_SENSITIVITY) << false;
    // Several flags may be asked for together, and one match is enough. THER has neither and gives
    // false, while ACC below has only the alarm level (0x31B has bit 0x002 but not 0x004) and
    // gives true.
    QTest::newRow("THER neither level kind") << 3 << int(CAP_ALARM_LEVEL | CAP_SENSITIVITY) << false;
    QTest::newRow("ACC either level kind") << 9 << int(CAP_ALARM_LEVEL | CAP_SENSITIVITY) << true;
    QTest::newRow("CON silence") << 21 << int(CAP_SILENCE) << true;
    QTest::newRow("CON auto-silence") << 21 << int(CAP_AUTO_SILENCE) << true;
    QTest::newRow("APND no silence") << 13 << int(CAP_SILENCE | CAP_AUTO_SILENCE) << false;
    QTest::newRow("APND zone") << 13 << int(CAP_ZONE) << true;
    QTest::newRow("APND no CBE") << 13 << int(CAP_CBE) << false;
    QTest::newRow("row 23 zone only") << 23 << int(CAP_ZONE) << true;
    // Row 27 has a formula but no zone, so neither flag can be inferred from the other.
    QTest::newRow("row 27 CBE") << 27 << int(CAP_CBE) << true;
    QTest::newRow("row 27 no zone") << 27 << int(CAP_ZONE) << false;
    QTest::newRow("GTW no CBE") << 40 << int(CAP_CBE) << false;
    QTest::newRow("MON tracking") << 42 << int(CAP_TRACKING) << true;
    QTest::newRow("NONA no tracking") << 44 << int(CAP_TRACKING) << false;
    QTest::newRow("row 54 nothing") << 54 << 0x3FF << false;
    QTest::newRow("UPSM flashing") << 56 << int(CAP_FLASHING) << true;
    QTest::newRow("UPSM no zone") << 56 << int(CAP_ZONE) << false;
    QTest::newRow("GSTR auto-silence") << 59 << int(CAP_AUTO_SILENCE) << true;
    QTest::newRow("row 60 like PHOT") << 60 << int(CAP_SENSITIVITY | CAP_FLASHING) << true;
    QTest::newRow("COTHER no sensitivities") << 63 << int(CAP_SENSITIVITY) << false;
    QTest::newRow("64 zone") << 64 << int(CAP_ZONE) << false;
    // Keeping only the low six bits would turn 65 into row 1, which has the audit flag, and the
    // result would be true. False proves that this function does not wrap, unlike inputTypeOf().
    QTest::newRow("65 not row 1") << 65 << int(CAP_AUDIT) << false;
    QTest::newRow("255 any") << 255 << 0xFFFF << false;
}

void TstPointType::subTypeHasFlag()
{
    QFETCH(int, subType);
    QFETCH(int, bits);
    QFETCH(bool, has);
    // The leading :: is needed because the test slot has the same name and would hide the free
    // function.
    QCOMPARE(::subTypeHasFlag(quint8(subType), bits), has);
}

void TstPointType::inputTypeOf_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("hardwareType");
    QTest::addColumn<int>("subType");
    QTest::addColumn<int>("inputType");

    // The result is 1 for detectors and input modules, 2 for output modules and 0 for rows without
    // a kind.
    QTest::newRow("row 0") << 1 << 1 << 20 << 0 << 0;
    QTest::newRow("detector") << 1 << 1 << 20 << 2 << 1;
    QTest::newRow("detector on a module") << 2 << 2 << 0x400B << 2 << 1;
    QTest::newRow("input module") << 2 << 1 << 130 << 42 << 1;
    QTest::newRow("output module") << 2 << 1 << 150 << 25 << 2;
    // Same sub-type as the row above with another family, series and hardware type, and still 2:
    // the sub-type decides.
    QTest::newRow("output module on a detector") << 1 << 4 << 0xB400 << 25 << 2;
    QTest::newRow("nameless row 23") << 2 << 1 << 128 << 23 << 0;
    QTest::newRow("row 54 input") << 2 << 2 << 0x400D << 54 << 1;
    QTest::newRow("last row") << 1 << 4 << 0xCE00 << 63 << 1;
    // Here codes past the table do wrap, by their low six bits: 64 becomes 0, 106 - 64 is 42 and
    // 89 - 64 is 25.
    QTest::newRow("64 is row 0") << 1 << 1 << 20 << 64 << 0;
    QTest::newRow("106 is row 42") << 2 << 1 << 130 << 106 << 1;
    QTest::newRow("89 is row 25") << 2 << 1 << 150 << 89 << 2;
    // Wrapping -39 would give -39 + 64 = 25, an output row with result 2. The expected 0 shows
    // that negative codes are handled apart.
    QTest::newRow("negative is row 0") << 2 << 1 << 150 << -39 << 0;
}

void TstPointType::inputTypeOf()
{
    QFETCH(int, family);
    QFETCH(int, series);
    QFETCH(int, hardwareType);
    QFETCH(int, subType);
    QFETCH(int, inputType);
    QCOMPARE(::inputTypeOf(family, series, quint16(hardwareType), subType), inputType);
}

void TstPointType::protocolIndexAndSeries_data()
{
    // One number feeds two unrelated functions: it is read as a protocol code for the index and as
    // a hardware code for the series.
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("index");    // protocolIndex(value)
    QTest::addColumn<int>("series");   // seriesOf(value)

    QTest::newRow("0") << 0 << 255 << 1;
    QTest::newRow("1 ADVANCED") << 1 << 0 << 1;
    QTest::newRow("2 ZEFA") << 2 << 1 << 1;
    // Only a single protocol has an index. A combination such as 1 + 2 gives 255, the same as no
    // protocol.
    QTest::newRow("3 two protocols") << 3 << 255 << 1;
    QTest::newRow("4 APOLLO") << 4 << 2 << 1;
    QTest::newRow("5") << 5 << 255 << 1;
    QTest::newRow("0x3FFF") << 0x3FFF << 255 << 1;
    // The series depends on the top bits of the code: below 0x4000 it is 1, from there to 0x7FFF
    // it is 2, and with the highest bit set, as in the last two rows, it is 4.
    QTest::newRow("0x4000") << 0x4000 << 255 << 2;
    QTest::newRow("0x7FFF") << 0x7FFF << 255 << 2;
    QTest::newRow("0x8000") << 0x8000 << 255 << 4;
    QTest::newRow("0xFFFF") << 0xFFFF << 255 << 4;
}

void TstPointType::protocolIndexAndSeries()
{
    QFETCH(int, value);
    QFETCH(int, index);
    QFETCH(int, series);
    QCOMPARE(protocolIndex(value), index);
    QCOMPARE(seriesOf(quint16(value)), series);
}

void TstPointType::hardwareTypeName_data()
{
    QTest::addColumn<int>("hardwareType");
    QTest::addColumn<QString>("name");

    QTest::newRow("20") << 20 << "D020 (PHOT)";
    QTest::newRow("0x4003") << 0x4003 << "PHOT";
    QTest::newRow("0xA400") << 0xA400 << "AM-50 (SND)";
    // An unknown hardware code gives an empty name, not an error or a placeholder.
    QTest::newRow("not listed") << 21 << "";
}

void TstPointType::hardwareTypeName()
{
    QFETCH(int, hardwareType);
    QFETCH(QString, name);
    QCOMPARE(::hardwareTypeName(quint16(hardwareType)), name);
}

// Panel models: 0 is on platform 0, 2 on platform 1, 255 (unset) on none.
void TstPointType::pointTypeName_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("hardwareType");
    QTest::addColumn<int>("subType");
    QTest::addColumn<QString>("name");

    // The text joins the hardware name and the sub-type name with " - ", but writes them once when
    // they are equal.
    QTest::newRow("same names once") << 0 << 1 << 0x4003 << 2 << "PHOT";
    QTest::newRow("different names joined") << 0 << 1 << 20 << 2 << "D020 (PHOT) - PHOT";
    QTest::newRow("apollo detector") << 2 << 1 << 0xB600 << 62 << "AD-60 (IR) - IR";
    QTest::newRow("platform 0 module joined") << 0 << 2 << 0x400B << 13 << "Z411 (OUT) - APND";
    // Same codes as the row above, but on platform 1 this module shows its sub-type name alone.
    QTest::newRow("platform 1 module alone") << 2 << 2 << 0x400B << 13 << "APND";
    QTest::newRow("platform 1 input module alone") << 2 << 2 << 0x400A << 42 << "MON";
    QTest::newRow("platform 1 0x400C default") << 2 << 2 << 0x400C << 52 << "SCO2";
    // The expected text is read from the table, so this row checks that the sub-type name stands
    // alone and not how it is worded.
    QTest::newRow("platform 1 0x400D default") << 2 << 2 << 0x400D << 54 << subTypeRow(54).name;
    // Sounder and strobe codes keep the hardware name even on platform 1, as the next three rows
    // also show.
    QTest::newRow("platform 1 SND joined") << 2 << 2 << 150 << 25 << "M150 (SND) - SND";
    QTest::newRow("platform 1 GSND joined") << 2 << 2 << 150 << 57 << "M150 (SND) - GSND";
    QTest::newRow("platform 1 STR joined") << 2 << 2 << 152 << 58 << "M152 (STR) - STR";
    QTest::newRow("platform 1 GSTR joined") << 2 << 2 << 152 << 59 << "M152 (STR) - GSTR";
    QTest::newRow("platform 1 no default code") << 2 << 2 << 128 << 30 << "M128 (OUT) - GASV";
    // The short form applies to modules only: the same codes in family 1 give the joined text.
    QTest::newRow("platform 1 detector family") << 2 << 1 << 0x400B << 13 << "Z411 (OUT) - APND";
    QTest::newRow("no model counts as not 0") << 255 << 2 << 0x400B << 13 << "APND";
    // A sub-type without a name still leaves the joining dash and its trailing space in the text.
    QTest::newRow("sub-type past the table") << 0 << 1 << 20 << 64 << "D020 (PHOT) - ";
    QTest::newRow("nothing at all") << 0 << 1 << 0 << 0 << "---";
}

void TstPointType::pointTypeName()
{
    QFETCH(int, model);
    QFETCH(int, family);
    QFETCH(int, hardwareType);
    QFETCH(int, subType);
    QFETCH(QString, name);

    // The platform is not a parameter but is taken from the shared configuration, so it must be
    // set before the call. cleanup() restores it.
    KRConf::instance()->set_model(model);
    // Protocol and series do not change the text.
    for (int protocol : {0, 1, 2, 4})
        for (int series : {0, 1, 4})
            QCOMPARE(::pointTypeName(family, protocol, series, quint16(hardwareType), quint8(subType)), name);
}

void TstPointType::protocolIconName_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("icon");

    // An icon needs a valid family, 1 or 2, together with exactly one known protocol; otherwise
    // the result is null.png.
    QTest::newRow("sensor ADV") << 1 << 1 << "adv.png";
    QTest::newRow("sensor ZEFA") << 1 << 2 << "zefa.png";
    QTest::newRow("module ZEFA") << 2 << 2 << "zefa.png";
    QTest::newRow("module APOLLO") << 2 << 4 << "apl.png";
    QTest::newRow("sensor 3") << 1 << 3 << "null.png";
    QTest::newRow("sensor 0") << 1 << 0 << "null.png";
    QTest::newRow("family 0") << 0 << 2 << "null.png";
    QTest::newRow("family 3") << 3 << 1 << "null.png";
}

void TstPointType::protocolIconName()
{
    QFETCH(int, family);
    QFETCH(int, protocol);
    QFETCH(QString, icon);
    QCOMPARE(::protocolIconName(family, protocol), icon);
}

void TstPointType::isComplete_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("series");
    QTest::addColumn<bool>("complete");

    // Protocol, family and series must all be non-zero. Each row after this one clears a single
    // member, so each condition is tested by itself.
    QTest::newRow("all set") << 1 << 1 << 1 << true;
    QTest::newRow("no protocol") << 0 << 1 << 1 << false;
    QTest::newRow("no family") << 1 << 0 << 1 << false;
    QTest::newRow("no series") << 1 << 1 << 0 << false;
}

void TstPointType::isComplete()
{
    QFETCH(int, protocol);
    QFETCH(int, family);
    QFETCH(int, series);
    QFETCH(bool, complete);

    QCOMPARE(PointType(protocol, family, series, 20, 2, 1).isComplete(), complete);

    // A default value marks hardware type and sub-type as unset with the highest number they can
    // hold, 65535 and 255, and the other four members with 0.
    const PointType none;
    QCOMPARE(text(none), QStringLiteral("hw=65535 st=255 prot=0 fam=0 ser=0 ch=0"));
    QVERIFY(!none.isComplete());
}

// PointType is a QObject used as a value, so copying must carry its data but not its identity as
// an object. The last check shows values being cut to their storage size: 0x12345 keeps 0x2345,
// which is 9029, and 0x141 keeps 0x41, which is 65.
void TstPointType::copiesTakeTheSixMembersOnly()
{
    // Declared before source on purpose: locals are destroyed in reverse order, so source leaves
    // its parent first. The other way round the parent would try to delete an object on the stack.
    QObject parent;
    PointType source(2, 2, 2, 0x400F, 53, 4);
    source.setParent(&parent);
    source.setObjectName(QStringLiteral("source"));
    // 16399 is 0x400F in decimal.
    const QString expected = QStringLiteral("hw=16399 st=53 prot=2 fam=2 ser=2 ch=4");

    const PointType copy(source);
    QCOMPARE(text(copy), expected);
    QVERIFY(copy.objectName().isEmpty());
    QVERIFY(!copy.parent());

    PointType assigned;
    assigned.setObjectName(QStringLiteral("kept"));
    assigned = source;
    QCOMPARE(text(assigned), expected);
    // Assignment leaves the target's own name alone; it neither takes the name of the source nor
    // clears it.
    QCOMPARE(assigned.objectName(), QStringLiteral("kept"));
    QVERIFY(!assigned.parent());

    PointType viaPointer;
    viaPointer.assign(&source);
    QCOMPARE(text(viaPointer), expected);
    // A null pointer is accepted and changes nothing, so the members keep the values from the call
    // before.
    viaPointer.assign(nullptr);
    QCOMPARE(text(viaPointer), expected);

    // The sub-type and hardware type are stored in 8 and 16 bits.
    QCOMPARE(text(PointType(1, 1, 1, 0x12345, 0x141, 1)), QStringLiteral("hw=9029 st=65 prot=1 fam=1 ser=1 ch=1"));
}

void TstPointType::travelsInAVariant()
{
    // The lookup by name comes first because qMetaTypeId() can itself register the type, and
    // calling it earlier would hide a missing registration.
    const int id = QMetaType::type("PointType");
    QVERIFY(id != QMetaType::UnknownType);
    QCOMPARE(id, qMetaTypeId<PointType>());

    PointType source(4, 1, 4, 0xB400, 2, 1);
    source.setObjectName(QStringLiteral("not carried"));
    // The variant stores a copy made by the copy constructor, so the object name is already lost
    // here and not only when the value is read back.
    const QVariant v = QVariant::fromValue(source);
    QCOMPARE(v.userType(), id);
    QCOMPARE(QString(v.typeName()), QStringLiteral("PointType"));

    const PointType back = v.value<PointType>();
    QCOMPARE(text(back), text(source));
    QVERIFY(back.objectName().isEmpty());

    // Makes a copy on the heap knowing just the type id, as queued signals do. The caller owns it
    // and must release it through destroy() with the same id, since the pointer itself has no
    // type.
    void *made = QMetaType::create(id, &source);
    QVERIFY(made);
    QCOMPARE(text(*static_cast<PointType *>(made)), text(source));
    QMetaType::destroy(id, made);
}

// PointType and the naming functions are tested without a display, under a QCoreApplication.
QTEST_GUILESS_MAIN(TstPointType)
#include "tst_pointtype.moc"
