// The tree node and the tree-model base: node edges, ownership, and a small model of panels and
// loops checked with QAbstractItemModelTester, whose stale indexes must resolve to the root.
#include <QtTest>

#include <QAbstractItemModelTester>

#include <memory>

#include "modeltext.h"
#include "treemodel.h"

namespace {

// Column 0 is the name and column 1 the code; data(0) and data(1) are read in that order
// throughout these tests.
QVariantList values(const QString &name, int code)
{
    return {name, code};
}

// Counts the nodes whose own destructor ran.
struct CountedItem : TreeItem {
    // The parent given here is only recorded, so the caller must still append the node. The
    // counter must outlive the node, since the destructor writes through the pointer.
    CountedItem(const QString &name, TreeItem *parent, int *deleted)
        : TreeItem(values(name, 0), parent), deleted(deleted)
    {
    }
    ~CountedItem() override { ++*deleted; }
    int *deleted;
};

// Creating a node with a parent does not put it among the parent's children, hence the separate
// append. From then on the parent owns the node, so the returned pointer must not be deleted while
// the node is still attached.
TreeItem *addChild(TreeItem *parent, const QString &name, int code = 0)
{
    auto *item = new TreeItem(values(name, code), parent);
    parent->appendChild(item);
    return item;
}

// The names of a subtree, children in brackets: "A(a1 a2) B".
QString treeText(const TreeItem *item)
{
    // The node passed in is not part of the text, so a node without children gives an empty
    // string.
    QStringList parts;
    for (int row = 0; row < item->childCount(); ++row) {
        const TreeItem *c = item->child(row);
        QString text = c->data(0).toString();
        if (c->childCount())
            text += QLatin1Char('(') + treeText(c) + QLatin1Char(')');
        parts << text;
    }
    return parts.join(QLatin1Char(' '));
}

// Panels with their loops; remembers the loop the user last picked and forgets it with its node.
class PanelModel : public TreeModel
{
public:
    enum Roles { NameRole = 257, CodeRole };

    // The root node carries the column headers, which headerData reads back. The three flags add
    // up to 1 + 2 + 32 = 35, the number the flag checks compare with.
    PanelModel()
        : TreeModel(new TreeItem({QStringLiteral("name"), QStringLiteral("code")}), 2,
                    Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled,
                    {{NameRole, "name"}, {CodeRole, "code"}})
    {
        // The tests announce this exact text with QTest::ignoreMessage, so both must change
        // together.
        setStaleIndexMessage(QStringLiteral("stale index"));
    }

    // Panels 1..panels, each with `loops` loops.
    void rebuild(int panels, int loops)
    {
        // The lambda captures panels and loops by reference, so it has to run before rebuild
        // returns. A loop's code is its panel number times ten plus its own number: P2L1 gets 2 *
        // 10 + 1 = 21.
        rebuildTree(new TreeItem({QStringLiteral("name"), QStringLiteral("code")}), [&](TreeItem *root) {
            for (int p = 1; p <= panels; ++p) {
                TreeItem *panel = addChild(root, QStringLiteral("P%1").arg(p), p);
                for (int l = 1; l <= loops; ++l)
                    addChild(panel, QStringLiteral("P%1L%2").arg(p).arg(l), p * 10 + l);
            }
        });
    }
    void addLoop(int panelRow, const QString &name)
    {
        // The row must exist, because the panel is used without a null check. Inserting at
        // childCount() puts the loop last: with one loop present the new one lands in row 1.
        TreeItem *panel = root()->child(panelRow);
        insertItem(panel, panel->childCount(), new TreeItem(values(name, 0), panel));
    }
    bool removePanels(int row, int count) { return removeItems(root(), row, count); }
    // No text is altered; the call only announces that the name role of this panel changed.
    void rename(int panelRow) { itemChanged(root()->child(panelRow), {NameRole}); }

    // An invalid index picks the root, since getItem resolves it so. The node and its index are
    // stored together and have to be cleared together.
    void pick(const QModelIndex &index)
    {
        m_current = getItem(index);
        m_last = index;
    }
    TreeItem *current() const { return m_current; }
    QModelIndex last() const { return m_last; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // getItem would fall back to the root here and a dead index would show the header texts
        // "name" and "code". liveItem gives null instead, so such an index yields an empty value.
        const TreeItem *item = liveItem(index);
        if (!item)
            return QVariant();
        if (role == NameRole)
            return item->data(0);
        if (role == CodeRole)
            return item->data(1);
        return QVariant();
    }

protected:
    // The picked node itself is asked whether it lies under top, so this has to run while the
    // nodes still exist. A pick outside the subtree is kept.
    void forgetItems(const TreeItem *top) override
    {
        if (m_current && m_current->isInside(top)) {
            m_current = nullptr;
            m_last = QModelIndex();
        }
    }

private:
    // Not owned: the tree may delete the node at any time, and forgetItems is what keeps this
    // pointer from dangling. Null means nothing is picked.
    TreeItem *m_current = nullptr;
    // A plain index, not a persistent one, so Qt neither moves nor invalidates it when rows
    // change.
    QModelIndex m_last;
};

} // namespace

// Qt Test runs the private slots in the order declared and pairs each test with its table by the
// _data suffix, so the two must be renamed together. The class has no fields: every test builds
// its own nodes and models and none depends on another having run.
class TstTreeModel : public QObject
{
    Q_OBJECT

private slots:
    void childAndData_data();
    void childAndData();
    void rowAndSibling();
    void removeChildren_data();
    void removeChildren();
    void removeChildAndAll();
    void insertChild_data();
    void insertChild();
    void deletesTheSubtree();
    void createdButNotInserted();

    void structure();
    void header_data();
    void header();
    void flagsRolesAndEditing();
    void incrementalChanges();
    void staleIndexAfterRebuildResolvesToRoot();
    void staleIndexAfterRemovalResolvesToRoot();
    void foreignIndexAndNode();
    void forgetsTheCurrentNodeBeforeDeleting();
};

// A root "R" with children a, b, c.
static std::unique_ptr<TreeItem> smallTree()
{
    // The root's code 7 differs from the children's 0, so a value read from the wrong node shows
    // up.
    auto root = std::make_unique<TreeItem>(values(QStringLiteral("R"), 7));
    for (const char *n : {"a", "b", "c"})
        addChild(root.get(), QString::fromLatin1(n));
    return root;
}

// Each table line checks two unrelated edges at once: "child" is the name found at
// root->child(row), while "value" is the root's own data(column). That is why row 0 expects child
// "a" but value "R".
void TstTreeModel::childAndData_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("child");   // "-" for none
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("row -1, column -1") << -1 << "-" << -1 << QVariant();
    QTest::newRow("row 0, column 0") << 0 << "a" << 0 << QVariant(QStringLiteral("R"));
    QTest::newRow("row 2, column 1") << 2 << "c" << 1 << QVariant(7);
    QTest::newRow("row count, column count") << 3 << "-" << 2 << QVariant();
}

void TstTreeModel::childAndData()
{
    QFETCH(int, row);
    QFETCH(QString, child);
    QFETCH(int, column);
    QFETCH(QVariant, value);
    const auto root = smallTree();
    const TreeItem *c = root->child(row);
    QCOMPARE(c ? c->data(0).toString() : QStringLiteral("-"), child);
    QCOMPARE(root->data(column), value);
    QCOMPARE(root->columnCount(), 2);
}

void TstTreeModel::rowAndSibling()
{
    const auto root = smallTree();
    // A node without a parent reports row 0, whereas a node with a parent that does not list it
    // reports -1.
    QCOMPARE(root->row(), 0);
    QCOMPARE(root->nextSibling(), nullptr);
    QCOMPARE(root->child(0)->nextSibling(), root->child(1));
    QCOMPARE(root->child(2)->row(), 2);
    QCOMPARE(root->child(2)->nextSibling(), nullptr);
    QCOMPARE(root->child(1)->parentItem(), root.get());
    // taken out but alive: not among the parent's children
    TreeItem *b = root->child(1);
    // removeChild only detaches the node. It belongs to the caller afterwards, hence the delete at
    // the end.
    root->removeChild(b);
    QCOMPARE(b->row(), -1);
    QCOMPARE(b->nextSibling(), nullptr);
    delete b;
}

// A count of zero or less succeeds and removes nothing. A range that leaves the list is refused
// whole, not trimmed: position 1 with count 3 would end at 4, past the three children, so all of
// them stay.
void TstTreeModel::removeChildren_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("left");
    QTest::newRow("0, 0") << 0 << 0 << true << "a b c";
    QTest::newRow("1, -1") << 1 << -1 << true << "a b c";
    QTest::newRow("-1, 1") << -1 << 1 << false << "a b c";
    QTest::newRow("1, child count") << 1 << 3 << false << "a b c";
    QTest::newRow("1, 1") << 1 << 1 << true << "a c";
    QTest::newRow("1, 2 (to the end)") << 1 << 2 << true << "a";
    QTest::newRow("0, 3 (all)") << 0 << 3 << true << "";
}

void TstTreeModel::removeChildren()
{
    QFETCH(int, position);
    QFETCH(int, count);
    QFETCH(bool, result);
    QFETCH(QString, left);
    const auto root = smallTree();
    QCOMPARE(root->removeChildren(position, count), result);
    QCOMPARE(treeText(root.get()), left);
}

void TstTreeModel::removeChildAndAll()
{
    const auto root = smallTree();
    TreeItem stranger(values(QStringLiteral("x"), 0));
    root->removeChild(&stranger);
    QCOMPARE(treeText(root.get()), QStringLiteral("a b c"));
    // The number is taken while the node lives, because the node may not be read after the
    // removal. The lookup by number must then find nothing.
    const quintptr a = root->child(0)->id();
    root->removeAllChildren();
    QCOMPARE(root->childCount(), 0);
    QCOMPARE(TreeItem::find(a), nullptr);
}

// Unlike removal, insertion pulls a bad position into range: 9 becomes the end and -1 the front.
void TstTreeModel::insertChild_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("tree");
    QTest::newRow("front") << 0 << "x a b c";
    QTest::newRow("middle") << 2 << "a b x c";
    QTest::newRow("end") << 3 << "a b c x";
    QTest::newRow("beyond the end") << 9 << "a b c x";
    QTest::newRow("negative") << -1 << "x a b c";
}

void TstTreeModel::insertChild()
{
    QFETCH(int, position);
    QFETCH(QString, tree);
    const auto root = smallTree();
    root->insertChild(new TreeItem(values(QStringLiteral("x"), 0), root.get()), position);
    QCOMPARE(treeText(root.get()), tree);
}

void TstTreeModel::deletesTheSubtree()
{
    int deleted = 0;
    auto *root = new CountedItem(QStringLiteral("R"), nullptr, &deleted);
    auto *a = new CountedItem(QStringLiteral("a"), root, &deleted);
    root->appendChild(a);
    auto *a1 = new CountedItem(QStringLiteral("a1"), a, &deleted);
    a->appendChild(a1);
    a->appendChild(new CountedItem(QStringLiteral("a2"), a, &deleted));
    root->appendChild(new CountedItem(QStringLiteral("b"), root, &deleted));
    // The numbers are copied before the delete, since the pointers dangle afterwards.
    const quintptr ids[] = {root->id(), a->id(), a1->id()};
    // Shows that the lookup works for a living node; without this the null results below would
    // prove nothing.
    QCOMPARE(TreeItem::find(a1->id()), a1);
    delete root;
    // R, a, a1, a2 and b: deleting the root reaches the grandchildren too.
    QCOMPARE(deleted, 5);
    for (quintptr id : ids)
        QCOMPARE(TreeItem::find(id), nullptr);
}

void TstTreeModel::createdButNotInserted()
{
    const auto root = smallTree();
    // On the stack, which works only because the root does not list it and so never deletes it.
    // Declared after the root, it is destroyed first, while its parent is still there.
    TreeItem orphan(values(QStringLiteral("o"), 0), root.get());
    QCOMPARE(root->childCount(), 3);
    QCOMPARE(orphan.parentItem(), root.get());
    QCOMPARE(orphan.row(), -1);
}

void TstTreeModel::structure()
{
    PanelModel model;
    // The tester listens to the model's signals and rechecks its structure on changes, so it is
    // attached before the first rebuild to cover the rebuilds too.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    model.rebuild(2, 2);
    QCOMPARE(testutil::modelText(model), QStringLiteral("name=P1 code=1\nname=P2 code=2"));
    const QModelIndex p2 = model.index(1, 0);
    QCOMPARE(model.rowCount(p2), 2);
    const QModelIndex loop = model.index(1, 0, p2);
    QCOMPARE(model.data(loop, PanelModel::NameRole).toString(), QStringLiteral("P2L2"));
    QCOMPARE(model.parent(loop), p2);
    QCOMPARE(model.parent(p2), QModelIndex());
    QCOMPARE(model.indexFromItem(model.getItem(loop)), model.index(1, 0, p2));
    // a parent in column 1 has no children; no column beyond the model's
    QCOMPARE(model.index(0, 0, model.index(1, 1)), QModelIndex());
    QCOMPARE(model.index(0, 2), QModelIndex());
    QCOMPARE(model.index(2, 0), QModelIndex());
    // The role, not the column, decides what data() returns, so an index in column 1 still answers
    // for both roles.
    QCOMPARE(model.index(0, 1, p2).data(PanelModel::CodeRole), QVariant(21));
    QCOMPARE(model.getItem(QModelIndex()), model.root());
    // The root has no index of its own: it stands for the invalid index in both directions.
    QCOMPARE(model.indexFromItem(model.root()), QModelIndex());
    QCOMPARE(model.indexFromItem(nullptr), QModelIndex());
    model.rebuild(3, 0);
    QCOMPARE(model.rowCount(), 3);
}

void TstTreeModel::header_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("column 0") << 0 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant(QStringLiteral("name"));
    QTest::newRow("column 1") << 1 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant(QStringLiteral("code"));
    QTest::newRow("column 2 (none)") << 2 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("tool tip") << 0 << int(Qt::Horizontal) << int(Qt::ToolTipRole) << QVariant();
    QTest::newRow("vertical") << 0 << int(Qt::Vertical) << int(Qt::DisplayRole) << QVariant();
}

void TstTreeModel::header()
{
    QFETCH(int, section);
    QFETCH(int, orientation);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    PanelModel model;
    // The table holds the enum values as plain int, so the orientation is cast back here.
    QCOMPARE(model.headerData(section, Qt::Orientation(orientation), role), value);
}

void TstTreeModel::flagsRolesAndEditing()
{
    PanelModel model;
    model.rebuild(1, 1);
    const QModelIndex p1 = model.index(0, 0);
    QCOMPARE(int(model.flags(p1)), 35);
    QCOMPARE(int(model.flags(model.index(0, 1, p1))), 35);
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    // The base's own names such as "display" stay beside the model's. Lookup by name is
    // case-sensitive: "Code" gives -1, although "code" gives 258.
    const QHash<int, QByteArray> roles = model.roleNames();
    QCOMPARE(roles.value(Qt::DisplayRole), QByteArray("display"));
    QCOMPARE(roles.value(PanelModel::NameRole), QByteArray("name"));
    QCOMPARE(roles.value(PanelModel::CodeRole), QByteArray("code"));
    // The pages reach a role by its name.
    QCOMPARE(QStringLiteral("%1 %2 %3 %4")
                 .arg(model.role(QStringLiteral("name")))
                 .arg(model.role(QStringLiteral("code")))
                 .arg(model.role(QStringLiteral("display")))
                 .arg(model.role(QStringLiteral("Code"))),
             QStringLiteral("257 258 0 -1"));

    // The spies start after the rebuild, so its reset is not counted and the refused edits below
    // must leave both at zero.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QVERIFY(!model.setData(p1, QStringLiteral("X"), PanelModel::NameRole));
    QVERIFY(!model.setHeaderData(0, Qt::Horizontal, QStringLiteral("X")));
    QVERIFY(!model.insertRows(0, 1));
    QVERIFY(!model.insertColumns(0, 1));
    QVERIFY(!model.removeRows(0, 1));
    QVERIFY(!model.removeColumns(0, 1));
    QCOMPARE(testutil::modelText(model), QStringLiteral("name=P1 code=1"));
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(changed.count() + reset.count(), 0);
}

void TstTreeModel::incrementalChanges()
{
    PanelModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.rebuild(3, 1);
    // Created after the rebuild, so the spies hold just the signals of the steps below.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.addLoop(1, QStringLiteral("P2L2"));
    QCOMPARE(testutil::signalText(inserted), QStringLiteral("rowsInserted(1,0 1 1)"));
    QCOMPARE(treeText(model.root()), QStringLiteral("P1(P1L1) P2(P2L1 P2L2) P3(P3L1)"));

    // Rows 2 and 3 are asked for but only three panels exist, so nothing goes. The single
    // rowsRemoved text checked below also shows that the refusal sent no signal.
    QVERIFY(!model.removePanels(2, 2));
    QVERIFY(model.removePanels(0, 2));
    QCOMPARE(testutil::signalText(removed), QStringLiteral("rowsRemoved(- 0 1)"));
    QCOMPARE(treeText(model.root()), QStringLiteral("P3(P3L1)"));

    model.rename(0);
    QCOMPARE(testutil::signalText(changed), QStringLiteral("dataChanged(0,0 0,0 [257])"));
}

// A node deleted by a rebuild: its index, still held by a view, finds the root, counts no rows,
// has no parent and no children; nothing reads the freed node (ASan would stop the test).
void TstTreeModel::staleIndexAfterRebuildResolvesToRoot()
{
    PanelModel model;
    model.rebuild(2, 2);
    const QModelIndex panel = model.index(1, 0);
    const QModelIndex loop = model.index(0, 0, panel);
    // Both indexes now carry numbers of deleted nodes. The new tree has one panel, so a zero row
    // count for the old panel is not just the root's count.
    model.rebuild(1, 0);
    // Expects one message, so it is repeated before each call that must log; the test fails if the
    // message does not come.
    QTest::ignoreMessage(QtCriticalMsg, "stale index");
    QCOMPARE(model.getItem(loop), model.root());
    QTest::ignoreMessage(QtCriticalMsg, "stale index");
    QCOMPARE(model.rowCount(panel), 0);
    QCOMPARE(model.parent(loop), QModelIndex());
    QCOMPARE(model.index(0, 0, panel), QModelIndex());
    QCOMPARE(model.liveItem(panel), nullptr);
    QCOMPARE(model.data(loop, PanelModel::NameRole), QVariant());
    // Flags still come out as 35 for a stale index; only an invalid index gets none.
    QCOMPARE(model.flags(loop), Qt::ItemFlags(35));
}

void TstTreeModel::staleIndexAfterRemovalResolvesToRoot()
{
    PanelModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.rebuild(2, 1);
    const QModelIndex loop = model.index(0, 0, model.index(0, 0));
    const QModelIndex p2 = model.index(1, 0);
    // P2 moves up to row 0, which is why addLoop(0) below adds to P2, while the index p2 still
    // says row 1.
    model.removePanels(0, 1);
    // the same address may carry a new node: the number in the index never does
    model.addLoop(0, QStringLiteral("new"));
    QTest::ignoreMessage(QtCriticalMsg, "stale index");
    QCOMPARE(model.getItem(loop), model.root());
    QCOMPARE(model.parent(loop), QModelIndex());
    // the node that moved up is still found through its old index
    QCOMPARE(model.getItem(p2)->data(0).toString(), QStringLiteral("P2"));
}

void TstTreeModel::foreignIndexAndNode()
{
    PanelModel model;
    PanelModel other;
    model.rebuild(1, 1);
    other.rebuild(1, 1);
    // Both models have the same shape, so row and column alone cannot tell that this index belongs
    // to the other one.
    const QModelIndex foreign = other.index(0, 0);
    QCOMPARE(model.liveItem(foreign), nullptr);
    QTest::ignoreMessage(QtCriticalMsg, "stale index");
    QCOMPARE(model.getItem(foreign), model.root());
    // The node is alive, but in another tree, so this model has no index for it.
    QCOMPARE(model.indexFromItem(other.getItem(foreign)), QModelIndex());
    TreeItem loose(values(QStringLiteral("loose"), 0));
    QCOMPARE(model.indexFromItem(&loose), QModelIndex());
}

void TstTreeModel::forgetsTheCurrentNodeBeforeDeleting()
{
    PanelModel model;
    model.rebuild(2, 2);
    model.pick(model.index(1, 0, model.index(0, 0)));
    QCOMPARE(model.current()->data(0).toString(), QStringLiteral("P1L2"));
    model.removePanels(1, 1);   // another panel: kept
    QCOMPARE(model.current()->data(0).toString(), QStringLiteral("P1L2"));
    QVERIFY(model.last().isValid());
    model.removePanels(0, 1);   // its panel: forgotten with its index
    QCOMPARE(model.current(), nullptr);
    QVERIFY(!model.last().isValid());

    model.rebuild(1, 1);
    model.pick(model.index(0, 0));
    // The new tree has a panel with the same name in the same row, yet the pick is not carried
    // over to it.
    model.rebuild(1, 1);
    QCOMPARE(model.current(), nullptr);

    // The reference follows the node, not its place: after the next rebuild it is null even though
    // row 0 is filled again.
    TreeItemRef ref(model.root()->child(0));
    QCOMPARE(ref.get(), model.root()->child(0));
    model.rebuild(1, 1);
    QCOMPARE(ref.get(), nullptr);
}

// Runs with a QCoreApplication and needs no display, which is enough for item models without
// widgets.
QTEST_GUILESS_MAIN(TstTreeModel)
#include "tst_treemodel.moc"
