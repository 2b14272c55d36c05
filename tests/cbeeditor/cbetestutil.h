// Small fixtures of the CBE editor tests: typing scripts, cursor texts, a holder node and a
// stand-in plant.
#pragma once

#include <QString>
#include <QtTest>

#include <map>
#include <memory>
#include <tuple>

#include "cbeeditor/cbeelements.h"
#include "cbeeditor/cbeindex.h"
#include "cbeeditor/cbeleaves.h"
#include "cbeeditor/cbeplant.h"
#include "cbeeditor/cbetokens.h"

namespace cbetest {

using namespace ZDQ7;

// Texts around the cursor: before "|" after.
inline QString cursorText(const CBEOperator &node)
{
    return node.getStringBeforeCursor() + QLatin1Char('|') + node.getGhostString();
}

// Runs a script of keys on a node and returns one mark per key. A key is a token text, or
// '<' (moveLeft), '>' (moveRight), '#' (removeCurrent). Tokens are asked isEnabled first:
// '+' accepted, '-' refused by isEnabled, '!' enabled but refused by add. Moves and removals
// give '+' for true and '-' for false.
inline QString type(CBEOperator &node, const QString &keys)
{
    QString marks;
    int at = 0;
    while (at < keys.size()) {
        const QChar key = keys.at(at);
        if (key == QLatin1Char('<') || key == QLatin1Char('>') || key == QLatin1Char('#')) {
            const bool done = key == QLatin1Char('<')   ? node.moveLeft()
                              : key == QLatin1Char('>') ? node.moveRight()
                                                        : node.removeCurrent();
            marks += QLatin1Char(done ? '+' : '-');
            ++at;
            continue;
        }
        const int token = findEditorToken(keys.mid(at));
        // A token of no text would be found there again for ever.
        if (token == CBE_TK_NONE || editorTokenText(token).isEmpty())
            return marks + QLatin1Char('?');
        marks += QLatin1Char(!node.isEnabled(token) ? '-' : node.add(token) ? '+' : '!');
        at += editorTokenText(token).size();
    }
    return marks;
}

// A node that holds what is typed into it: a prefix letter starts its index (C, L, M, S, ".",
// G, Z), a digit goes to the current child, any other token becomes a leaf. New children go
// right after the cursor.
class Holder : public CBEOperator
{
public:
    QString getName() const override { return QStringLiteral("Holder"); }
    int getType() const override { return 0; }

    bool isEnabled(int token) const override
    {
        const CBEOperator *current = currentChild();
        if (current && current->isEnabled(token))
            return true;
        return !isDigitToken(token) && checkTokenCode(token) != CBE_TK_NONE;
    }

    bool add(int token) override
    {
        CBEOperator *current = currentChild();
        if (current && current->isEnabled(token))
            return current->add(token);
        if (isDigitToken(token))
            return false;
        std::unique_ptr<CBEOperator> node = create(token);
        if (!node)
            return false;
        return insertAfterCursor(std::move(node)) != nullptr;
    }

    // Takes a node as the last child.
    CBEOperator *put(std::unique_ptr<CBEOperator> node) { return appendChild(std::move(node)); }
    void place(int cursor) { setCursor(cursor); }

private:
    static std::unique_ptr<CBEOperator> create(int token)
    {
        std::unique_ptr<CBEOperator> node;
        switch (token) {
        case CBE_TK_C: node = std::make_unique<CBECPUIndex>(); break;
        case CBE_TK_L: node = std::make_unique<CBELoopIndex>(); break;
        case CBE_TK_M: node = std::make_unique<CBEModuleIndex>(); break;
        case CBE_TK_S: node = std::make_unique<CBESensorIndex>(); break;
        case CBE_TK_DOT: node = std::make_unique<CBESubIndex>(); break;
        case CBE_TK_G: return std::make_unique<CBEGroupIndex>();
        case CBE_TK_Z: return std::make_unique<CBEAreaIndex>();
        default: return createTokenNode(token);
        }
        node->add(token);
        return node;
    }
};

// The plant facts the nodes read, installed while the object lives.
class FakePlant : public CBEPlantAccess
{
public:
    FakePlant(int groups, int directGroups, int maxAreas)
        : m_groups(groups), m_direct(directGroups), m_areas(maxAreas)
    {
        setOpenPlant(this);
    }
    ~FakePlant() override { setOpenPlant(nullptr); }
    int groupCount() const override { return m_groups; }
    int directGroupsCount() const override { return m_direct; }
    int maxAreasCount() const override { return m_areas; }
    std::optional<CBEPlantPoint> getPoint(int cpu, int loop, int address, int family) const override
    {
        const auto it = m_points.find(std::make_tuple(cpu, loop, address, family));
        if (it == m_points.end())
            return std::nullopt;
        return it->second;
    }

    // A device at CPU, loop and address counted from 1, as an expression names it.
    void addPoint(int cpu, int loop, int address, const CBEPlantPoint &point)
    {
        m_points[std::make_tuple(cpu - 1, loop - 1, address - 1, point.family)] = point;
    }

private:
    int m_groups;
    int m_direct;
    int m_areas;
    std::map<std::tuple<int, int, int, int>, CBEPlantPoint> m_points;
};

// One typing row: the row's keys typed into node give its marks, its texts around the cursor and
// the same panel text, its completeness, error count and error code (columns keys, marks, texts,
// complete, errors, code).
inline void checkTypingRow(CBEOperator &node)
{
    QFETCH(QString, keys);
    QFETCH(QString, marks);
    QFETCH(QString, texts);
    QFETCH(bool, complete);
    QFETCH(int, errors);
    QFETCH(int, code);

    QCOMPARE(type(node, keys), marks);
    QCOMPARE(cursorText(node), texts);
    QCOMPARE(editorToPanelText(node.getString()), QString(texts).remove(QLatin1Char('|')));
    QCOMPARE(node.isComplete(), complete);
    QCOMPARE(node.getErrorCount(), errors);
    QCOMPARE(node.getErrorCode(), AppErrorCode(code));
}

// A configured device; channels lists the configuration of each sub-point.
inline CBEPlantPoint plantPoint(int family, int series, int protocol, QVector<bool> channels = {}, bool valid = true)
{
    CBEPlantPoint p;
    p.valid = valid;
    p.family = family;
    p.series = series;
    p.protocol = protocol;
    p.channels = std::move(channels);
    return p;
}

// The brand and siren limits the nodes read, installed while the object lives.
class FakeBrand : public CBEBrandAccess
{
public:
    FakeBrand(int brand, int maxTone, int maxVolume) : m_brand(brand), m_tone(maxTone), m_volume(maxVolume)
    {
        setBrandAccess(this);
    }
    ~FakeBrand() override { setBrandAccess(nullptr); }
    int currentBrand() const override { return m_brand; }
    int sirenMaxTone() const override { return m_tone; }
    int sirenMaxVolume() const override { return m_volume; }

private:
    int m_brand;
    int m_tone;
    int m_volume;
};

// The root of one expression as far as typing goes: the first accepted token creates the
// element, the rest is typed into it; ")" that nothing takes moves the cursor right.
class Expression
{
public:
    enum Mode { Direct = 1, Logic = 2, Undecided = 0xFFFF };

    explicit Expression(int mode = Undecided) : m_mode(mode) {}

    int mode() const { return m_mode; }
    CBEOperator *element() const { return m_element.get(); }

    bool isEnabled(int token) const
    {
        if (!m_element)
            return enabledFirst(token);
        if (m_cursor != 0)
            return false;
        if (m_element->isEnabled(token))
            return true;
        if (!m_element->isComplete() || !CBEOperator::isCursorAtEnd(m_element.get()))
            return false;
        return m_element->getType() != CBE_NODE_SPACE && token == CBE_TK_SPACE && m_mode != Direct;
    }

    bool add(int token)
    {
        if (!m_element) {
            m_element = createTopLevelElement(token);
            if (!m_element)
                return false;
            m_mode = token == CBE_TK_OPEN ? Direct : Logic;
            m_cursor = 0;
            return true;
        }
        if (m_cursor != 0)
            return false;
        if (m_element->add(token))
            return true;
        if (!m_element->isComplete() || !CBEOperator::isCursorAtEnd(m_element.get()))
            return false;
        return m_element->add(m_mode == Logic && token == CBE_TK_OPEN ? int(CBE_TK_OR) : token);
    }

    bool moveRight()
    {
        if (!m_element || m_cursor >= 1)
            return false;
        if (m_cursor < 0) {
            m_cursor = 0;
            return m_element->moveToStart();
        }
        if (m_element->moveRight())
            return true;
        m_cursor = 1;
        return true;
    }

    QString getString() const { return m_element ? m_element->getString() : QString(); }
    QString getStringBeforeCursor() const
    {
        if (!m_element || m_cursor < 0)
            return QString();
        return m_cursor == 0 ? m_element->getStringBeforeCursor() : m_element->getString();
    }
    QString getGhostString() const
    {
        if (!m_element)
            return QString();
        return m_cursor == 0 ? m_element->getGhostString() : m_cursor < 0 ? m_element->getString() : QString();
    }

    // Types an editor-form text token by token; ")" that is refused moves right. Returns the
    // length of the text taken before the first refused token.
    int parse(const QString &text)
    {
        int position = 0;
        // A token taken moves the cursor on by its text, a ")" refused by one: a few tokens a
        // character at most, so that a text the cursor stays behind ends the typing.
        for (int steps = 0; position < text.size() && steps <= 4 * text.size(); ++steps) {
            const int token = findEditorToken(text.mid(position));
            if (isEnabled(token) && add(token)) {
                position = getStringBeforeCursor().size();
                if (position == 0)
                    break;
            } else if (token == CBE_TK_CLOSE) {
                moveRight();
                ++position;
            } else {
                break;
            }
        }
        return position;
    }

private:
    bool enabledFirst(int token) const
    {
        switch (token) {
        case CBE_TK_C:
        case CBE_TK_G: return m_mode == Direct;
        case CBE_TK_OPEN: return m_mode == Undecided;
        case CBE_TK_DIS: return true;
        case CBE_TK_SUB1: return m_mode != Logic;
        case CBE_TK_TONE: return m_mode != Direct;
        default: return token >= CBE_TK_OR && token <= CBE_TK_TAC && m_mode != Direct;
        }
    }

    std::unique_ptr<CBEOperator> m_element;
    int m_mode;
    int m_cursor = -1;
};

} // namespace cbetest
