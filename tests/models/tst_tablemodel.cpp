// The model base: counts, flags, header, the index guard of data() and the reset, on a model of
// its own checked with QAbstractItemModelTester.
#include <QtTest>

#include <QAbstractItemModelTester>
#include <QStringListModel>

#include "modeltext.h"
#include "tablemodel.h"

namespace {

// Two columns of boards: the name in column 0, the code in column 1, both roles in both columns.
class BoardModel : public TableModel
{
public:
    // Starts above the roles Qt reserves, so NameRole is 257 and CodeRole 258.
    enum Roles { NameRole = Qt::UserRole + 1, CodeRole };

    struct Row {
        QString name;
        int code;
    };

    // The two names set the column count and the header texts that the tests expect. The flags are
    // a parameter so that flags() can try other sets.
    explicit BoardModel(Qt::ItemFlags itemFlags = Qt::ItemIsEnabled | Qt::ItemNeverHasChildren)
        : TableModel({QStringLiteral("name"), QStringLiteral("code")}, itemFlags)
    {
    }

    void setRows(const QVector<Row> &rows)
    {
        // The rows are swapped inside the callback so that the change falls within the reset. The
        // lambda refers to the caller's vector, so it has to run before setRows() returns.
        resetRows([&] { m_rows = rows; });
    }

    // Replaces the default role names instead of adding to them, which is why role("display")
    // finds nothing in roleByName().
    QHash<int, QByteArray> roleNames() const override { return {{NameRole, "name"}, {CodeRole, "code"}}; }
    // An index of this model that need not lie inside it.
    QModelIndex createIndexFor(int row, int column) const { return createIndex(row, column); }

protected:
    int rows() const override { return m_rows.size(); }
    // Uses at() without a range check of its own, so row has to be inside rows(). It relies on
    // data() to turn away other indexes, which guard() tests.
    QVariant cell(int row, int column, int role) const override
    {
        // The one role whose answer depends on the column; NameRole and CodeRole give the same
        // value in both.
        if (role == Qt::DisplayRole)
            return column == 0 ? QVariant(m_rows.at(row).name) : QVariant(m_rows.at(row).code);
        if (role == NameRole)
            return m_rows.at(row).name;
        if (role == CodeRole)
            return m_rows.at(row).code;
        // An invalid value stands for a role this model does not serve.
        return QVariant();
    }

private:
    QVector<Row> m_rows;
};

// The tests depend on this order and size: three rows, with code 8 in row 2 and VT-J2 in row 1.
const QVector<BoardModel::Row> kBoards = {{QStringLiteral("VT-J1"), 6}, {QStringLiteral("VT-J2"), 7},
                                          {QStringLiteral("VT-Q0"), 8}};

} // namespace

class TstTableModel : public QObject
{
    Q_OBJECT

private slots:
    void rowsAndColumns();
    void flags_data();
    void flags();
    void header_data();
    void header();
    void guard_data();
    void guard();
    void reset();
    void roleByName_data();
    void roleByName();
};

void TstTableModel::rowsAndColumns()
{
    BoardModel model;
    // Attached while the model is still empty, so the tester also follows the reset that fills it.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 2);
    model.setRows(kBoards);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 2);
    // a table: cells have no children
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    // Columns are 0 below a cell as well, although the top level reports 2.
    QCOMPARE(model.columnCount(model.index(0, 0)), 0);
    QCOMPARE(testutil::modelText(model), QStringLiteral("name=VT-J1 code=6\nname=VT-J2 code=7\nname=VT-Q0 code=8"));
    // Column 1 under the display role gives the code, and row 2 holds 8.
    QCOMPARE(model.data(model.index(2, 1), Qt::DisplayRole), QVariant(8));
}

void TstTableModel::flags_data()
{
    // Kept as a plain int and turned back into Qt::ItemFlags in flags().
    QTest::addColumn<int>("itemFlags");
    QTest::newRow("read-only list") << int(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);
    QTest::newRow("editable table") << int(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled |
                                           Qt::ItemNeverHasChildren);
}

// Every valid index gets the model's flags; the invalid index none.
void TstTableModel::flags()
{
    QFETCH(int, itemFlags);
    // The braces matter: with parentheses this line would declare a function instead of a model.
    BoardModel model{Qt::ItemFlags(itemFlags)};
    model.setRows(kBoards);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            QCOMPARE(int(model.flags(model.index(row, column))), itemFlags);
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
}

void TstTableModel::header_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("role");
    // What headerData() must return. The default header gives the section number plus one for the
    // display role, and an invalid value for other roles.
    QTest::addColumn<QVariant>("value");
    QTest::newRow("column 0") << 0 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant(QStringLiteral("name"));
    QTest::newRow("column 1") << 1 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant(QStringLiteral("code"));
    // Two names cover sections 0 and 1, so section 2 falls back to the default, 2 + 1 = 3.
    QTest::newRow("column 2 (none)") << 2 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant(3);
    QTest::newRow("column 0, tool tip") << 0 << int(Qt::Horizontal) << int(Qt::ToolTipRole) << QVariant();
    // Rows have no names, so the vertical header stays numbered: row 1 shows 2.
    QTest::newRow("row 1") << 1 << int(Qt::Vertical) << int(Qt::DisplayRole) << QVariant(2);
}

// The column names head the columns; anything else keeps the default header.
void TstTableModel::header()
{
    QFETCH(int, section);
    QFETCH(int, orientation);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    BoardModel model;
    model.setRows(kBoards);
    QCOMPARE(model.headerData(section, Qt::Orientation(orientation), role), value);
}

void TstTableModel::guard_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // True takes the index from another model instead of the one asked.
    QTest::addColumn<bool>("foreign");
    QTest::addColumn<QString>("text");
    QTest::newRow("first row") << 0 << 0 << false << "name=VT-J1 code=6";
    QTest::newRow("last row, last column") << 2 << 1 << false << "name=VT-Q0 code=8";
    // Row 3 is the first past the end of three rows, just as column 2 below is the first past two
    // columns.
    QTest::newRow("past the rows") << 3 << 0 << false << "";
    QTest::newRow("past the columns") << 0 << 2 << false << "";
    // Position 0, 0 exists in both models, so only the model stored in the index can tell them
    // apart.
    QTest::newRow("index of another model") << 0 << 0 << true << "";
}

// data() answers only for an index of this model inside its rows and columns.
void TstTableModel::guard()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, foreign);
    QFETCH(QString, text);
    BoardModel model;
    model.setRows(kBoards);
    QStringListModel other({QStringLiteral("a"), QStringLiteral("b")});
    // createIndex() does no range check, so the index arrives at data() with the bad position
    // still in it and the guard there is what gets tested.
    const QModelIndex index = foreign ? other.index(row, column) : model.createIndexFor(row, column);
    QStringList values;
    // The roles are listed by hand because a QHash has no fixed order, and the expected text has
    // the name first.
    for (int role : {int(BoardModel::NameRole), int(BoardModel::CodeRole)}) {
        const QVariant v = model.data(index, role);
        // Refused values are left out, so an index that data() turns away ends as the empty text.
        if (v.isValid())
            values << QString::fromLatin1(model.roleNames().value(role)) + QLatin1Char('=') + testutil::valueText(v);
    }
    QCOMPARE(values.join(QLatin1Char(' ')), text);
}

// A reset runs inside one model reset and announces nothing else.
void TstTableModel::reset()
{
    BoardModel model;
    // Filled before the spies exist, so they record only the second call.
    model.setRows(kBoards);
    QSignalSpy aboutToReset(&model, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy resetDone(&model, &QAbstractItemModel::modelReset);
    // Going from three rows to one could also be told as a removal; this spy must stay empty.
    QSignalSpy rowsRemoved(&model, &QAbstractItemModel::rowsRemoved);
    model.setRows({kBoards.at(1)});
    // One string for both spies, so a missing or additional signal on either side breaks the
    // match.
    QCOMPARE(testutil::signalText(aboutToReset) + QLatin1Char(' ') + testutil::signalText(resetDone),
             QStringLiteral("modelAboutToBeReset() modelReset()"));
    QCOMPARE(testutil::signalText(rowsRemoved), QString());
    QCOMPARE(testutil::modelText(model), QStringLiteral("name=VT-J2 code=7"));
}

// The pages reach a role by its name (the model's role names); -1 for a name it does not have.
void TstTableModel::roleByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");

    QTest::newRow("name") << "name" << int(BoardModel::NameRole);
    QTest::newRow("code") << "code" << int(BoardModel::CodeRole);
    // The lookup is case-sensitive, so "Code" does not find "code".
    QTest::newRow("other case") << "Code" << -1;
    QTest::newRow("a base role the model dropped") << "display" << -1;
    QTest::newRow("none") << "" << -1;
}

void TstTableModel::roleByName()
{
    QFETCH(QString, name);
    QFETCH(int, role);
    BoardModel model;
    // No rows are set: the lookup needs only the role names.
    QCOMPARE(model.role(name), role);
}

QTEST_MAIN(TstTableModel)
#include "tst_tablemodel.moc"
