// CSV texts of any content through the one CSV reader, with both separators the settings offer,
// and as a loop file through the device list's row conversion.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "csvmodifier.h"
#include "csvreader.h"

#include <QtGlobal>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The conversion logs every line.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    for (const QString &separator : {QStringLiteral(","), QStringLiteral(";")}) {
        const CsvReader::Rows rows = CsvReader::parse(text, separator);
        for (const QStringList &row : rows)
            if (row.isEmpty())
                std::abort(); // every row holds at least one field
    }
    const CsvReader::Rows rows = CsvReader::parse(text);
    for (int i = 9; i < rows.size(); ++i) {
        const QStringList out = CSVModifier::deviceRow(3, 12, rows.at(i), rows);
        if (out.size() != CSVModifier::headerRow().size())
            std::abort();
    }
    return 0;
}
