#include "fuzz_cbe_editor.h"

#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "cbe/cbeexpr.h"
#include "cbeeditor/cbetokens.h"
#include "cbeeditor/cbetree.h"

using ZDQ7::CBETree;

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

// The formula compiled as the plant compiles it: its mode from the text itself.
bool compile(const CBEExpr &owner, const QString &formula, uint8_t out[CBE_STORED_SIZE])
{
    const QByteArray latin = formula.toLatin1();
    const size_t size = std::max<size_t>(size_t(latin.size()) + 1, CBE_STORED_SIZE);
    std::unique_ptr<char[]> buffer(new char[size]());
    std::memcpy(buffer.get(), latin.constData(), size_t(latin.size()));
    CBEExpr e = owner;
    e.text = buffer.get();
    e.textSize = size;
    e.direct = CBETree::textMode(formula) == CBETree::MODE_DIRECT ? 1 : 0;
    if (CBEExpr_Parse(&e) < 1)
        return false;
    std::memcpy(out, buffer.get(), CBE_STORED_SIZE);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(quiet);
    return 0;
}

void check_editor(const CBEExpr &e, const char *text, const uint8_t *stored)
{
    const QString decoded = QString::fromLatin1(text);
    const bool direct = e.direct != 0;
    bool whole = false;
    const QString formula = CBETree::normalisePanelText(direct, decoded, &whole);
    if (!whole && !formula.endsWith(decoded))
        std::abort();

    uint8_t expected[CBE_STORED_SIZE];
    std::memcpy(expected, stored, CBE_STORED_SIZE);
    // A logic formula in parentheses is read as OR: the same condition.
    if (!direct && decoded.startsWith(QLatin1Char('(')))
        expected[0] = 0xA2;
    // A time window of times only gets the "--" of every date: every day either way.
    const QString everyDay = QStringLiteral("TIM(-- ") + decoded.mid(4);
    if (decoded.startsWith(QLatin1String("TIM(")) && formula == everyDay && !compile(e, everyDay, expected))
        std::abort();
    uint8_t again[CBE_STORED_SIZE];
    if (!compile(e, formula, again) || std::memcmp(again, expected, CBE_STORED_SIZE) != 0)
        std::abort();

    // The editing box opens the editor form in both modes.
    const QString editor = ZDQ7::panelToEditorText(formula);
    const CBETree edit(direct, editor);
    const CBETree other(!direct, editor);
    if (edit.mode() != (direct ? CBETree::MODE_DIRECT : CBETree::MODE_LOGIC))
        std::abort();
    (void)other.getString();
}
