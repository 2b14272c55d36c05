/*
 * Turns a formula's text into the bytes stored for its owner. The owner factories tag a group or
 * point; the compile hands that owner, the text and the image to CBEExpr_Parse, then returns
 * either the stored bytes or a logged error with two codes.
 */
#include "cbecompile.h"

#include <QByteArray>
#include <QDebug>

#include <algorithm>
#include <cstring>

#include "apperrors.h"

CBEFormulaOwner CBEFormulaOwner::ofGroup(int number)
{
    // Group numbers start at 1: group 1 becomes index 0, while 0 would wrap to 65535.
    CBEFormulaOwner owner;
    owner.kind = CBE_OWNER_GROUP;
    owner.group = uint16_t(number - 1);
    return owner;
}

CBEFormulaOwner CBEFormulaOwner::ofPoint(bool detector, const KRData::PointRef &ref)
{
    CBEFormulaOwner owner;
    owner.kind = detector ? CBE_OWNER_DETECTOR : CBE_OWNER_MODULE;
    owner.point = ref;
    return owner;
}

CBECompiled compileCBEFormula(const QString &formula, const CBEFormulaOwner &owner, bool direct, KRConf *image)
{
    const QByteArray text = formula.toLatin1();
    // The parser's output is read back from this same buffer, so it needs room beyond the text: 5
    // characters get 33 bytes, 20 get 41. The zero fill also terminates the text.
    QByteArray buffer(std::max(text.size(), 16) * 2 + 1, '\0');
    std::memcpy(buffer.data(), text.constData(), size_t(text.size()));

    CBEExpr request;
    request.text = buffer.data();
    request.textSize = size_t(buffer.size());
    request.ownerKind = owner.kind;
    if (owner.kind == CBE_OWNER_GROUP)
        request.set_group_owner(owner.group);
    else
        request.set_point_owner(owner.point);
    request.direct = direct ? 1 : 0;
    request.conf = image;

    CBECompiled result;
    result.length = CBEExpr_Parse(&request);
    // Copied before the success test, so a failed compile carries it too.
    result.textOnly = request.textOnly != 0;
    if (result.ok()) {
        // Bytes of `stored` past the length stay zero.
        std::memcpy(result.stored, buffer.constData(), std::min<size_t>(size_t(result.length), CBE_STORED_SIZE));
        return result;
    }
    result.parserCode = request.errorCode;
    result.appError = cbeParseErrorToAppError(request.errorCode);
    // A group's line keeps its quoted form; readers of the log tell the two owners apart by it.
    if (owner.kind == CBE_OWNER_GROUP)
        qCritical() << "CBE ERROR: " << formula << "\t" << cbeParseErrorText(request.errorCode) << "\t("
                    << int(request.errorCode) << ")\tat pos: " << int(request.errorPos);
    else
        qCritical().noquote() << "CBE ERROR: " + formula + "\t" + cbeParseErrorText(request.errorCode) + "\t("
                + QString::number(request.errorCode) + ")\tat pos: " + QString::number(request.errorPos);
    return result;
}
