// Names of file scope unique within a library, held by the build (TESSIVO_UNITY) on a fixture of
// one library of two common files and one edition file, and a program: a name given by two of its
// files, common or edition, fails the build of the project's default type (RelWithDebInfo). The
// whole library's check (<lib>_names) is a syntax pass that leaves an empty object and runs again
// only when a source changes.
#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#include "fixtureproject.h"

namespace {

using fixtureproject::Files;
using fixtureproject::Run;

Files fixture()
{
    Files f;
    f["CMakeLists.txt"] = QStringLiteral(
        "cmake_minimum_required(VERSION 3.18)\n"
        "project(NamesFixture LANGUAGES CXX)\n"
        "list(APPEND CMAKE_MODULE_PATH \"" TESSIVO_SOURCE_DIR "/cmake\")\n"
        "include(TessivoHelpers)\n"
        "add_subdirectory(src/lib)\n"
        "add_executable(fx_prog main.cpp)\n"
        "target_link_libraries(fx_prog PRIVATE fx_lib)\n");
    f["src/lib/CMakeLists.txt"] = "tessivo_library(fx_lib SOURCES one.cpp two.cpp EDITION_SOURCES edition.cpp)\n";
    f["src/lib/lib.h"] = "int one();\nint two();\nint edition();\n";
    f["src/lib/one.cpp"] = "#include \"lib.h\"\nnamespace {\nint first() { return 1; }\n}\nint one() { return first(); }\n";
    f["src/lib/two.cpp"] = "#include \"lib.h\"\nstatic int second() { return 2; }\nint two() { return second(); }\n";
    f["src/lib/edition.cpp"] = "#include \"lib.h\"\nnamespace {\nint third() { return 3; }\n}\n"
                               "int edition() { return third(); }\n";
    f["main.cpp"] = "#include \"lib/lib.h\"\nint main() { return one() + two() + edition() == 6 ? 0 : 1; }\n";
    return f;
}

} // namespace

class TstFileScopeNames : public QObject
{
    Q_OBJECT

private slots:
    void nameGivenTwiceFailsTheBuild_data();
    void nameGivenTwiceFailsTheBuild();
};

void TstFileScopeNames::nameGivenTwiceFailsTheBuild_data()
{
    QTest::addColumn<Files>("changes");
    QTest::addColumn<QStringList>("clash"); // the two files named by the error; empty: it builds

    QTest::newRow("every name once") << Files() << QStringList();
    QTest::newRow("an edition file's name in a common file")
        << Files{{"src/lib/edition.cpp",
                  "#include \"lib.h\"\nnamespace {\nint first() { return 3; }\n}\nint edition() { return first(); }\n"}}
        << QStringList{"one.cpp", "edition.cpp"};
    QTest::newRow("a common file's static name in an edition file")
        << Files{{"src/lib/edition.cpp", "#include \"lib.h\"\nstatic int second() { return 3; }\nint edition() { return second(); }\n"}}
        << QStringList{"two.cpp", "edition.cpp"};
    QTest::newRow("one name in two common files")
        << Files{{"src/lib/two.cpp", "#include \"lib.h\"\nnamespace {\nint first() { return 2; }\n}\nint two() { return first(); }\n"}}
        << QStringList{"one.cpp", "two.cpp"};
}

void TstFileScopeNames::nameGivenTwiceFailsTheBuild()
{
    QFETCH(Files, changes);
    QFETCH(QStringList, clash);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath("fixture");
    const QString build = dir.filePath("build");
    Files files = fixture();
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        files[it.key()] = it.value();
    QVERIFY(fixtureproject::writeTree(source, files));
    // The options of the project's plain configure: unity on, RelWithDebInfo.
    const Run configured = fixtureproject::configure(source, build, {"-DTESSIVO_UNITY=ON", "-DCMAKE_BUILD_TYPE=RelWithDebInfo"});
    QVERIFY2(configured.ok, qPrintable(configured.output));
    const Run built = fixtureproject::runCmake({"--build", build});
    if (!clash.isEmpty()) {
        QVERIFY2(!built.ok, qPrintable(built.output));
        QVERIFY2(built.output.contains("redefinition of"), qPrintable(built.output));
        for (const QString &file : clash)
            QVERIFY2(built.output.contains(file + ':'), qPrintable(file + " not named:\n" + built.output));
        return;
    }
    QVERIFY2(built.ok, qPrintable(built.output));

    // The check wrote no code: its objects are empty.
    int objects = 0;
    for (QDirIterator it(build, {"*.o"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString object = it.next();
        if (object.contains("/fx_lib_names.dir/")) {
            ++objects;
            QVERIFY2(QFileInfo(object).size() == 0, qPrintable(object));
        }
    }
    QVERIFY(objects > 0);
    // Nothing changed, nothing runs again.
    if (QStringLiteral(TESSIVO_CMAKE_GENERATOR) == QLatin1String("Ninja")) {
        const Run again = fixtureproject::runCmake({"--build", build, "--", "-d", "explain"});
        QVERIFY2(again.ok && again.output.contains("no work to do"), qPrintable(again.output));
    }
}

QTEST_GUILESS_MAIN(TstFileScopeNames)
#include "tst_filescopenames.moc"
