// CSV texts of any content through the topology file's reader, with both separators the settings
// offer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "zdtopologyxml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    for (const QString &separator : {QStringLiteral(","), QStringLiteral(";")}) {
        const XMLmodifier::Rows rows = XMLmodifier::parseCsv(text, separator);
        for (const QStringList &row : rows)
            if (row.isEmpty())
                std::abort(); // every row holds at least one field
    }
    return 0;
}
