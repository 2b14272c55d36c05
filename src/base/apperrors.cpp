/*
 * Turns numeric failures into text without keeping any state. A CBE parser code goes through one
 * table that yields an untranslated log text and an application code; getErrorText gives the
 * user's words for an application code. File messages are built from the inside out: a file
 * problem or an errno value becomes a reason, the reason can be wrapped as a read or write
 * failure, and fileErrorInfo puts the path in front.
 */
#include "apperrors.h"

#include <QDir>

#include <cerrno>
#include <iterator>

namespace {

// Translation id of a code, or null where the list has none. The ids stand inside QT_TRID_NOOP
// because getErrorText passes qtTrId a variable, while Qt's lupdate collects literal ids only; an
// id added without the macro would be missing from the translation files.
const char *errorTextId(AppErrorCode code)
{
    switch (code) {
    case 0: return QT_TRID_NOOP("ERROR_NONE");
    case 257: return QT_TRID_NOOP("ENABLE_TO_READ_ZD_FILE");
    case 260: return QT_TRID_NOOP("FILE_VERSION_NOT_SUPPORTED");
    case 266: return QT_TRID_NOOP("FILE_NOT_FOUND");
    case 513: return QT_TRID_NOOP("CBE_C_VAL_TOO_BIG");
    case 514: return QT_TRID_NOOP("CBE_L_VAL_TOO_BIG");
    case 515: return QT_TRID_NOOP("CBE_PT_IDX_TOO_BIG");
    case 516: return QT_TRID_NOOP("CBE_G_VAL_TOO_BIG");
    case 518: return QT_TRID_NOOP("CBE_TIME_SLICE_TOO_BIG");
    case 519: return QT_TRID_NOOP("CBE_INVALID_MONTH_INDEX");
    case 521: return QT_TRID_NOOP("CBE_TIME_SECONDS_TOO_BIG");
    case 522: return QT_TRID_NOOP("CBE_STIME_GREATER_THAN_END");
    case 523: return QT_TRID_NOOP("CBE_Z_VAL_TOO_BIG");
    case 524: return QT_TRID_NOOP("CBE_INVALID_TONE_INDEX");
    case 526: return QT_TRID_NOOP("CBE_INVALID_AREA_INTERVAL");
    case 527: return QT_TRID_NOOP("CBE_DIRECT_INV_GROUP_IDX");
    case 528: return QT_TRID_NOOP("CBE_DIRECT_INV_GROUP_IDX_1");
    case 529: return QT_TRID_NOOP("CBE_REVERSE_INV_GROUP_IDX");
    case 530: return QT_TRID_NOOP("CBE_REVERSE_INV_GROUP_IDX_1");
    case 531: return QT_TRID_NOOP("CBE_DIRECT_INV_OUT_MODULE");
    case 532: return QT_TRID_NOOP("CBE_DIRECT_INV_OUT_SUB");
    case 533: return QT_TRID_NOOP("CBE_INV_POINT");
    case 536: return QT_TRID_NOOP("CBE_STACK_OVERFLOW");
    case 537: return QT_TRID_NOOP("CBE_DUPLICATED_CMD");
    case 538: return QT_TRID_NOOP("CBE_BAD_DEL_DELAY");
    case 539: return QT_TRID_NOOP("CBE_LOOP_INDEX_OUT_OF_RANGE");
    case 540: return QT_TRID_NOOP("CBE_UNEXPECTED_GROUP");
    case 541: return QT_TRID_NOOP("CBE_UNEXPECTED_LOOP");
    case 542: return QT_TRID_NOOP("CBE_UNEXPECTED_MODULE");
    case 543: return QT_TRID_NOOP("CBE_UNEXPECTED_SENSOR");
    case 544: return QT_TRID_NOOP("CBE_MODULE_INDEX_OUT_OF_RANGE");
    case 545: return QT_TRID_NOOP("CBE_SENSOR_INDEX_OUT_OF_RANGE");
    case 546: return QT_TRID_NOOP("CBE_UNEXPECTED_CASE");
    case 547: return QT_TRID_NOOP("CBE_NO_VALID_TOKEN");
    case 548: return QT_TRID_NOOP("CBE_UNEXPECTED_BREAK");
    case 549: return QT_TRID_NOOP("CBE_TIM_NOT_ALONE");
    case 550: return QT_TRID_NOOP("CBE_BAD_TIM_START_TIME");
    case 551: return QT_TRID_NOOP("CBE_TIM_STOP_TIME_NOT_FOUND");
    case 552: return QT_TRID_NOOP("CBE_TIM_NO_MINUTES");
    case 553: return QT_TRID_NOOP("CBE_BAD_TIM_STOP_TIME");
    case 554: return QT_TRID_NOOP("CBE_TIM_START_TIME_HOURS_INVALID");
    case 555: return QT_TRID_NOOP("CBE_TIM_INVALID_DATE_SEPARATOR");
    case 556: return QT_TRID_NOOP("CBE_TIM_BAD_MONTH");
    case 557: return QT_TRID_NOOP("CBE_TIM_BAD_DAY");
    case 558: return QT_TRID_NOOP("CBE_TIM_BAD_YEAR");
    case 559: return QT_TRID_NOOP("CBE_TIM_BAD_DATE");
    case 560: return QT_TRID_NOOP("CBE_TOO_MANY_OPERANDS");
    case 561: return QT_TRID_NOOP("CBE_BAD_LOOP_SYNTAX");
    case 562: return QT_TRID_NOOP("CBE_DEL_SDEL_INVALID_SEPARATOR");
    case 563: return QT_TRID_NOOP("CBE_DEL_SDEL_INCOMPLETE");
    case 564: return QT_TRID_NOOP("CBE_TIM_INCOMPLETE");
    case 565: return QT_TRID_NOOP("CBE_DEL_NOT_ALONE");
    case 566: return QT_TRID_NOOP("CBE_SDEL_NOT_ALONE");
    case 567: return QT_TRID_NOOP("CBE_CPU_INDEX_OUT_OF_RANGE");
    case 568: return QT_TRID_NOOP("CBE_UNEXPECTED_CPU");
    case 569: return QT_TRID_NOOP("CBE_ZONE_INDEX_OUT_OF_RANGE");
    case 570: return QT_TRID_NOOP("CBE_UNEXPECTED_ZONE");
    case 571: return QT_TRID_NOOP("CBE_TONE_NOT_ALONE");
    case 572: return QT_TRID_NOOP("CBE_TONE_BAD_ZONE");
    case 573: return QT_TRID_NOOP("CBE_TONE_OUT_OF_RANGE");
    case 574: return QT_TRID_NOOP("CBE_VOL_OUT_OF_RANGE");
    case 575: return QT_TRID_NOOP("CBE_SYS_INVALID");
    case 576: return QT_TRID_NOOP("CBE_DIS_NOT_ONLY");
    case 577: return QT_TRID_NOOP("CBE_DEL_SDEL_DELAY_NOT_FOUND");
    case 578: return QT_TRID_NOOP("CBE_NOT_TERMINATED");
    case 579: return QT_TRID_NOOP("CBE_NOTFOUND_TOKEN");
    case 581: return QT_TRID_NOOP("TORVA_INVALID_INPUT_1");
    case 582: return QT_TRID_NOOP("TORVA_INVALID_INPUT_2");
    case 583: return QT_TRID_NOOP("TORVA_INVALID_SUB");
    case 584: return QT_TRID_NOOP("TORVA_DUPLICATED_INPUT");
    case 585: return QT_TRID_NOOP("ERR_FLT_DUPLICATED");
    case 586: return QT_TRID_NOOP("ERR_FLT_SMALLER");
    // The numbering has gaps, so codes are matched by case and not used as an index; 258 and
    // 0xF00, for example, end here.
    default: return nullptr;
    }
}

// One row of the parser table. The row's position is the parser code, so reordering or removing a
// row changes the meaning of other codes.
struct ParseErrorEntry {
    // Not unique: parser codes 0 and 5 both give 534, and 31 and 38 both give 558, so the parser
    // code cannot be recovered from it.
    AppErrorCode appCode;
    const char *logText;
};

// Indexed by the parser error code.
const ParseErrorEntry parseErrors[] = {
    {534, "bilanciamento parentesi errato"}, // 0
    {535, "dimensione CBE troppo grande"}, // 1
    {578, "CBE non terminata"}, // 2
    {579, "token non trovato"}, // 3
    {536, "troppi livelli di parentesi"}, // 4
    {534, "manca una parentesi aperta"}, // 5
    {537, "DEL:  SDEL o TONE ripetuti"}, // 6
    {538, "valore ritardo per DEL troppo grande"}, // 7
    {577, "comandi DEL: SDEL: ritardo non trovato"}, // 8
    {528, "indice gruppo fuori range"}, // 9
    {539, "indice loop fuori range"}, // 10
    {540, "'G' inaspettato"}, // 11
    {541, "'L' inaspettato"}, // 12
    {542, "'M' inaspettato"}, // 13
    {543, "'S' inaspettato"}, // 14
    {544, "indice modulo fuori range"}, // 15
    {545, "indice sensore fuori range"}, // 16
    {546, "case non previsto"}, // 17
    {547, "nessun token valido trovato"}, // 18
    {548, "punto di ritorno non previsto"}, // 19
    {549, "TIM non e' l'unico operatore nella CBE"}, // 20
    {550, "TIM: valore di Start Time errato"}, // 21
    {551, "TIM: Stop Time non trovato"}, // 22
    {552, "TIM: Start Time o Stop Time senza 'minuti'"}, // 23
    {553, "TIM: valore di Stop Time errato"}, // 24
    {549, "TIM non e' l'unico operatore nella CBE"}, // 25
    {554, "TIM: valore ore non valido"}, // 26
    {555, "TIM: separatore data non valido"}, // 27
    {555, "TIM: separatore data non valido"}, // 28
    {556, "TIM: valore del mese non valido"}, // 29
    {557, "TIM: valore del giorno non valido"}, // 30
    {558, "TIM: valore dell'anno non valido"}, // 31
    {559, "TIM: data non valida"}, // 32
    {559, "TIM: data non valida"}, // 33
    {560, "l'operatore deve avere uno ed un solo operando"}, // 34
    {561, "es.: L1:  cioe' senza moduli o sensori"}, // 35
    {562, "':' non trovato in DEL:  SDEL"}, // 36
    {563, "espressione DEL o SDEL non completa"}, // 37
    {558, "TIM: anno non valido"}, // 38
    {564, "TIM: espressione non completa"}, // 39
    {565, "DEL non e' l'unico operatore nella CBE"}, // 40
    {566, "SDEL non e' l'unico operatore nella CBE"}, // 41
    {567, "indice cpu fuori range"}, // 42
    {568, "'C' inaspettato"}, // 43
    {569, "indice zona fuori range"}, // 44
    {570, "'Z' inaspettato"}, // 45
    {571, "TONE non e' l'unico operatore nella CBE"}, // 46
    {572, "errore zone in TONE"}, // 47
    {573, "tono fuori range"}, // 48
    {574, "volume fuori range"}, // 49
    {575, "operando SYS non ammesso"}, // 50
    {576, "DIS non e' l'unico operatore nella CBE"}, // 51
};
// Catches a row added or dropped, but not two rows swapped; the count has to change together with
// the range stated in the header.
static_assert(std::size(parseErrors) == 52, "parser codes 0-51");

// Shared by both parser functions, so they accept the same range. The pointer refers to the static
// table and stays valid; null means no row.
const ParseErrorEntry *parseErrorEntry(int parserCode)
{
    if (parserCode < 0 || parserCode >= int(std::size(parseErrors)))
        return nullptr;
    return &parseErrors[parserCode];
}

} // namespace

QString getErrorText(AppErrorCode code)
{
    // Without a loaded translation qtTrId returns the id itself, so the user would read
    // FILE_NOT_FOUND rather than an empty text.
    if (const char *id = errorTextId(code))
        return qtTrId(id);
    // The number is appended outside the translation, so it appears in any language:
    // APP_ERR_SAVE_ABORTED ends in ":3840".
    return qtTrId("ERROR_UNDEF") + QLatin1Char(':') + QString::number(code);
}

// Parser code 3 selects row 3 and gives 579, for which getErrorText has CBE_NOTFOUND_TOKEN; code
// 52 has no row and gives 65535.
AppErrorCode cbeParseErrorToAppError(int parserCode)
{
    const ParseErrorEntry *e = parseErrorEntry(parserCode);
    return e ? e->appCode : APP_ERR_UNCLASSIFIED;
}

QString cbeParseErrorText(int parserCode)
{
    const ParseErrorEntry *e = parseErrorEntry(parserCode);
    return QString::fromLatin1(e ? e->logText : "UNKNOWN");
}

QString fileProblemText(FileProblem problem)
{
    // There is no default case, so a compiler can warn about a new enumerator without a text; the
    // empty string below is for values outside the enumeration.
    switch (problem) {
    case FileProblem::NotPlantFile: return qtTrId("FILE_PROBLEM_NOT_PLANT_FILE");
    case FileProblem::Damaged: return qtTrId("FILE_PROBLEM_DAMAGED");
    case FileProblem::Checksum: return qtTrId("FILE_PROBLEM_CHECKSUM");
    case FileProblem::OtherPanelModel: return qtTrId("FILE_PROBLEM_OTHER_PANEL_MODEL");
    case FileProblem::Version: return qtTrId("FILE_PROBLEM_VERSION");
    case FileProblem::BadContent: return qtTrId("FILE_PROBLEM_BAD_CONTENT");
    }
    return QString();
}

QString unknownSuffixText(const QString &plantExtension)
{
    // The translation has to carry %1. QString::arg leaves a text without a marker as it is and
    // only logs a warning, so the extension would be lost.
    return qtTrId("FILE_PROBLEM_SUFFIX").arg(plantExtension);
}

// Several errno values share a sentence, such as a full disk and an exhausted quota. The caller
// has to copy errno right after the failing call, before another library call overwrites it.
QString systemErrorText(int error, const QString &fallback)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return qtTrId("FILE_PROBLEM_DISK_FULL");
    case EFBIG: return qtTrId("FILE_PROBLEM_TOO_LARGE");
    case EACCES:
    case EPERM: return qtTrId("FILE_PROBLEM_PERMISSION");
    case EROFS: return qtTrId("FILE_PROBLEM_READ_ONLY");
    case EISDIR: return qtTrId("FILE_PROBLEM_IS_FOLDER");
    case ENOENT:
    case ENOTDIR: return qtTrId("FILE_PROBLEM_NO_FOLDER");
    // EIO, for example, has no words here, so the caller's own text comes back unchanged.
    default: return fallback;
    }
}

// The reason is inserted as it stands, so it has to be translated already, for example by
// systemErrorText or fileProblemText.
QString cannotReadText(const QString &reason)
{
    return qtTrId("FILE_PROBLEM_CANNOT_READ").arg(reason);
}

QString cannotWriteText(const QString &reason)
{
    return qtTrId("FILE_PROBLEM_CANNOT_WRITE").arg(reason);
}

QString fileErrorInfo(const QString &path, const QString &what)
{
    // For display only, as Windows gets backslashes. Joining with + instead of arg keeps a percent
    // sign in a file name from being taken for a place marker.
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + what;
}
