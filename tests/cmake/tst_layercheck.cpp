// The layer check of the build on a fixture of three libraries and a program (src/low, src/mid,
// src/sim, src/high, in that order in the fixture's ARCHITECTURE.md). Each case changes files of the
// fixture, configures it and builds check_layers alone: it passes, or fails listing exactly the
// expected breaks, each naming the file, the include or link, and both layers. The check finds every
// library and program of the tree itself.
#include <QTemporaryDir>
#include <QtTest>

#include "fixtureproject.h"

namespace {

using fixtureproject::Files;
using fixtureproject::Run;
using fixtureproject::runCmake;
using fixtureproject::writeTree;

// The row order is the layer order: what stands further down is higher. Some cases below change
// this text with replace() or remove(), which do nothing when the searched text is not found, so a
// row reworded here must be reworded there too.
const QString kTable = QStringLiteral(
    "# Architecture\n\n"
    "## Layers, bottom up\n\n"
    "| folder | library | what lives there |\n"
    "| --- | --- | --- |\n"
    "| `src/low` | `fx_low` | the lowest layer |\n"
    "| `src/mid` | `fx_mid` | the middle layer |\n"
    "| `src/sim` | `fx_sim` | a program |\n"
    "| `src/high` | `fx_high` | the top layer |\n\n"
    "## Rules\n\n"
    "| `src/low` | `fx_low` | a table of another section, not read |\n");

// Every kind of include that the layers allow: quotes and angle brackets, by file name and by
// folder, from sources and from a header without a source, and from a program.
Files fixture()
{
    Files f;
    // The folders are added in another order than the table has, src/high before src/sim, so the
    // layer order cannot come from here. tessivo_check_layers() is called last, when the fixture's
    // targets exist.
    f["CMakeLists.txt"] = QStringLiteral(
        "cmake_minimum_required(VERSION 3.18)\n"
        "project(LayerFixture LANGUAGES CXX)\n"
        "list(APPEND CMAKE_MODULE_PATH \"" TESSIVO_SOURCE_DIR "/cmake\")\n"
        "include(TessivoHelpers)\n"
        "add_subdirectory(src/low)\n"
        "add_subdirectory(src/mid)\n"
        "add_subdirectory(src/high)\n"
        "add_subdirectory(src/sim)\n"
        "include(TessivoLayers)\n"
        "tessivo_check_layers()\n");
    f["ARCHITECTURE.md"] = kTable;
    f["src/low/CMakeLists.txt"] = "tessivo_library(fx_low SOURCES low.cpp)\n";
    f["src/low/low.h"] = "int low();\n";
    f["src/low/low.cpp"] = "#include \"low.h\"\nint low() { return 1; }\n";
    f["src/mid/CMakeLists.txt"] = "tessivo_library(fx_mid SOURCES mid.cpp LIBS fx_low)\n";
    // mid.h reaches low.h by file name, midinline.h by folder; a break quotes the spelling that
    // the file uses.
    f["src/mid/mid.h"] = "#include \"low.h\"\nint mid();\n";
    f["src/mid/mid.cpp"] = "#include \"mid.h\"\n#include \"midinline.h\"\nint mid() { return midInline(); }\n";
    // midinline.h is not among the SOURCES of fx_mid, yet its includes must be checked too.
    f["src/mid/midinline.h"] = "#include \"low/low.h\"\ninline int midInline() { return low(); }\n";
    // fx_high links fx_low only and passes over the middle: a layer may use a lower one that is
    // not next to it.
    f["src/high/CMakeLists.txt"] = "tessivo_library(fx_high SOURCES high.cpp LIBS fx_low)\n";
    f["src/high/high.h"] = "#include <low.h>\nint high();\n";
    f["src/high/high.cpp"] = "#include \"high.h\"\n#include <low/low.h>\nint high() { return low(); }\n";
    f["src/sim/CMakeLists.txt"] = "add_executable(fx_sim main.cpp)\ntarget_link_libraries(fx_sim PRIVATE fx_mid)\n";
    f["src/sim/main.cpp"] = "#include \"mid/mid.h\"\nint main() { return mid(); }\n";
    return f;
}

// The breaks listed under "Library layers broken:", one a line, or the whole output when the
// check failed without such a list.
QString breaks(const QString &output)
{
    const QStringList lines = output.split('\n');
    // Blanks around the heading are allowed and the lines below it are trimmed, so indentation in
    // the build output has no effect.
    const int at = lines.indexOf(QRegularExpression("^\\s*Library layers broken:\\s*$"));
    // Returned whole, the output cannot equal an expected list, and the failed comparison then
    // shows what went wrong instead.
    if (at < 0)
        return output;
    // Empty lines between the heading and the list are skipped; the first empty line after the
    // list ends it, so build output behind it is not taken for a break.
    int i = at + 1;
    while (i < lines.size() && lines[i].trimmed().isEmpty())
        ++i;
    QStringList found;
    for (; i < lines.size() && !lines[i].trimmed().isEmpty(); ++i)
        found << lines[i].trimmed();
    return found.join('\n');
}

} // namespace

class TestLayerCheck : public QObject
{
    Q_OBJECT

private slots:
    void checkHoldsTheTableOrder_data();
    void checkHoldsTheTableOrder();
};

void TestLayerCheck::checkHoldsTheTableOrder_data()
{
    // Maps a path to the full new content of that file, which replaces the fixture's file or is
    // added to it.
    QTest::addColumn<Files>("changes");
    QTest::addColumn<QString>("expected"); // empty: the check passes

    // The common end of the messages about src/high. It is joined with +, which binds before <<,
    // so the row gets one string.
    const QString higher = QStringLiteral(" in the higher layer src/high (ARCHITECTURE.md, layers bottom up)");

    QTest::newRow("every layer includes and links lower ones") << Files() << QString();
    // fx_mid does not link fx_high either, but for an include of a higher layer the layer break
    // alone is expected, not the missing link as well.
    QTest::newRow("header without a source includes a higher layer")
        << Files{{"src/mid/midinline.h",
                  "#include \"low/low.h\"\n#include \"high/high.h\"\ninline int midInline() { return low(); }\n"}}
        << "src/mid/midinline.h (fx_mid, layer src/mid) includes \"high/high.h\" of fx_high" + higher;
    QTest::newRow("angle-bracket include of a higher layer")
        << Files{{"src/mid/mid.cpp", "#include \"mid.h\"\n#include <high.h>\nint mid() { return low(); }\n"}}
        << "src/mid/mid.cpp (fx_mid, layer src/mid) includes <high.h> of fx_high" + higher;
    QTest::newRow("program includes a higher layer")
        << Files{{"src/sim/main.cpp", "#include \"mid/mid.h\"\n#include \"high/high.h\"\nint main() { return mid(); }\n"}}
        << "src/sim/main.cpp (fx_sim, layer src/sim) includes \"high/high.h\" of fx_high" + higher;
    // fx_mid is a lower layer, so the include itself would be allowed. The link to fx_mid is
    // replaced by one to fx_low, and its absence is the only break.
    QTest::newRow("program includes a library it does not link")
        << Files{{"src/sim/CMakeLists.txt", "add_executable(fx_sim main.cpp)\ntarget_link_libraries(fx_sim PRIVATE fx_low)\n"}}
        << QStringLiteral("src/sim/main.cpp (fx_sim) includes \"mid/mid.h\" of fx_mid, which fx_sim does not link");
    // No source includes a header of fx_high here; the link alone is enough for a break, and it is
    // reported against CMakeLists.txt.
    QTest::newRow("program links a higher layer")
        << Files{{"src/sim/CMakeLists.txt", "add_executable(fx_sim main.cpp)\ntarget_link_libraries(fx_sim PRIVATE fx_mid fx_high)\n"}}
        << "src/sim/CMakeLists.txt: fx_sim (layer src/sim) links fx_high" + higher;
    QTest::newRow("link to a higher layer")
        << Files{{"src/mid/CMakeLists.txt", "tessivo_library(fx_mid SOURCES mid.cpp LIBS fx_low fx_high)\n"}}
        << "src/mid/CMakeLists.txt: fx_mid (layer src/mid) links fx_high" + higher;
    // The order is the document's: with src/mid written below src/low, the same tree breaks.
    QString swapped = kTable;
    swapped.replace("| `src/low` | `fx_low` | the lowest layer |\n| `src/mid` | `fx_mid` | the middle layer |\n",
                    "| `src/mid` | `fx_mid` | the middle layer |\n| `src/low` | `fx_low` | the lowest layer |\n");
    // Three breaks, the link first and then the includes: mid.h and midinline.h each include
    // low.h, while mid.cpp includes only headers of its own library and is not listed.
    QTest::newRow("rows of the table swapped")
        << Files{{"ARCHITECTURE.md", swapped}}
        << QStringLiteral(
               "src/mid/CMakeLists.txt: fx_mid (layer src/mid) links fx_low in the higher layer src/low (ARCHITECTURE.md, layers bottom up)\n"
               "src/mid/mid.h (fx_mid, layer src/mid) includes \"low.h\" of fx_low in the higher layer src/low (ARCHITECTURE.md, layers bottom up)\n"
               "src/mid/midinline.h (fx_mid, layer src/mid) includes \"low/low.h\" of fx_low in the higher layer src/low (ARCHITECTURE.md, layers bottom up)");
    QString renamed = kTable;
    renamed.replace("`fx_mid`", "`fx_middle`");
    // The row of src/mid is still there but names another library. Only this mismatch is expected,
    // with no further breaks from the includes and links of fx_mid.
    QTest::newRow("library the table does not name")
        << Files{{"ARCHITECTURE.md", renamed}}
        << QStringLiteral("src/mid builds fx_mid, which its row in the layer table of ARCHITECTURE.md does not name");
    QString unnamed = kTable;
    unnamed.replace("`fx_sim`", "`fx_tool`");
    QTest::newRow("program the table does not name")
        << Files{{"ARCHITECTURE.md", unnamed}}
        << QStringLiteral("src/sim builds fx_sim, which its row in the layer table of ARCHITECTURE.md does not name");
    Files unlisted{{"src/tool/CMakeLists.txt", "add_executable(fx_tool tool.cpp)\n"},
                   {"src/tool/tool.cpp", "int main() { return 0; }\n"}};
    // fixture() returns a temporary; replace() changes its entry in place, and the result is
    // copied into unlisted before the temporary is gone.
    unlisted["CMakeLists.txt"] = fixture()["CMakeLists.txt"].replace("add_subdirectory(src/sim)\n",
                                                                     "add_subdirectory(src/sim)\nadd_subdirectory(src/tool)\n");
    QTest::newRow("program in a folder the table does not list")
        << unlisted << QStringLiteral("src/tool builds fx_tool, but the layer table of ARCHITECTURE.md has no row for src/tool");
    QString missing = kTable;
    missing.remove("| `src/high` | `fx_high` | the top layer |\n");
    QTest::newRow("folder the table does not list")
        << Files{{"ARCHITECTURE.md", missing}}
        << QStringLiteral("src/high builds fx_high, but the layer table of ARCHITECTURE.md has no row for src/high");
}

void TestLayerCheck::checkHoldsTheTableOrder()
{
    QFETCH(Files, changes);
    QFETCH(QString, expected);

    // A fresh folder for each row, deleted when dir goes out of scope, so no build state carries
    // over to the next row.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath("fixture");
    const QString build = dir.filePath("build");
    Files files = fixture();
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        files[it.key()] = it.value();
    QVERIFY(writeTree(source, files));

    // Configuring must succeed in the broken cases too; a break may show only when check_layers is
    // built.
    const Run configured = fixtureproject::configure(source, build);
    QVERIFY2(configured.ok, qPrintable(configured.output));
    const Run check = runCmake({"--build", build, "--target", "check_layers"});
    if (expected.isEmpty()) {
        QVERIFY2(check.ok, qPrintable(check.output));
    } else {
        QVERIFY2(!check.ok, qPrintable(check.output));
        // The whole list is compared, so an extra break or another order of the lines fails as
        // well.
        QCOMPARE(breaks(check.output), expected);
    }
}

QTEST_GUILESS_MAIN(TestLayerCheck)
#include "tst_layercheck.moc"
