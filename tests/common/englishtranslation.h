// The program's English texts of the translation ids, as the tests read them.
#pragma once

#include <QCoreApplication>
#include <QTranslator>

namespace testutil {

// A translator of the English texts (":/translations/zdq7_en.qm", from tessivo_resources).
class EnglishTranslation : public QTranslator
{
public:
    // Loads the texts and installs them for the application; false when either fails.
    bool install()
    {
        return load(QStringLiteral(":/translations/zdq7_en.qm")) && QCoreApplication::installTranslator(this);
    }
};

} // namespace testutil
