#include "cbetree.h"

#include "cbetokens.h"

namespace ZDQ7 {

namespace {

// Mode that an empty expression takes with its first element.
int modeOfFirstToken(int token)
{
    switch (token) {
    case CBE_TK_OPEN:
        return CBETree::MODE_DIRECT;
    case CBE_TK_OR:
    case CBE_TK_AND:
    case CBE_TK_NOT:
    case CBE_TK_XGRP:
    case CBE_TK_DEL:
    case CBE_TK_TIM:
    case CBE_TK_SDEL:
    case CBE_TK_PRE:
    case CBE_TK_FLT:
    case CBE_TK_DIS:
    case CBE_TK_TAC:
    case CBE_TK_TONE:
        return CBETree::MODE_LOGIC;
    default:
        return CBETree::MODE_UNDECIDED;
    }
}

} // namespace

CBETree::CBETree(bool)
{
}

CBETree::~CBETree() = default;

void CBETree::loadPanelText(bool direct, QString &text)
{
    if (!direct && text.startsWith(QLatin1Char('(')))
        text.prepend(QLatin1String("OR"));
    text = panelToEditorText(text);
    m_text = text;
}

QString CBETree::getString() const
{
    return m_text;
}

int CBETree::textMode(const QString &text)
{
    int position = 0;
    while (position < text.size()) {
        const int token = findEditorToken(text.mid(position));
        if (token != CBE_TK_CLOSE)
            return modeOfFirstToken(token);
        ++position;
    }
    return MODE_UNDECIDED;
}

} // namespace ZDQ7
