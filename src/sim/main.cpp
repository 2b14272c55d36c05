// TessivoSim: the CBE simulator from the command line. Loads a plant file or a configuration file
// into the configuration image, plays a script against it and writes the report.
#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include <sys/stat.h>

#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "OS/debuglog.h"
#include "OS/result.h"
#include "cbe/cbeclock.h"
#include "cbe/cberuntime.h"
#include "cbe/cbesim.h"
#include "plantcontainer.h"
#include "wholefile.h"

namespace {

// Exit statuses that scripts can rely on; the help text states the same numbers, so both must
// change together.
constexpr int kRunFailed = 1;
constexpr int kUsage = 2;
// No plant or configuration file comes near this; a larger one is refused unread.
constexpr long kMaxFileSize = long(plantfile::kMaxConfigSize) + 64 * 1024;

const char kUsageText[] = "Usage: TessivoSim [--fast] <plant file or CFG_IN.BIN> <script> <report>\n";

const char kHelpText[] =
    "Plays a script of timed commands against the cause-and-effect formulas of a plant and writes\n"
    "a report of every module output and group that changes (CPU 1, board 1 simulated).\n"
    "\n"
    "  <plant file>   a plant file, or a configuration file whose name ends in \".bin\"\n"
    "  <script>       the commands, one \"key=value\" a line; \"#\" starts a comment\n"
    "  <report>       the report, created or replaced once written whole; never an input\n"
    "  --fast         run on a virtual clock: no waiting, the same time stamps as in real time\n"
    "  --help         this text\n"
    "\n"
    "Script keys (lines of at most 255 characters, 500 ms apart unless a delay says more):\n"
    "  time=h:m[:s]                        time of day of the simulated clock\n"
    "  date=m.d.yyyy                       date of the simulated clock (month first)\n"
    "  delay=s                             seconds to wait before the next line (0.5 s at least)\n"
    "  comment=text                        text copied to the report\n"
    "  cmd=RESET                           both sides of the panel start again\n"
    "  cmd=TIMESTAMP                       the simulated time into the report\n"
    "  C<cpu>L<loop>S<address>=NORM|ALARM|PRE|FAULT   a detector\n"
    "  C<cpu>L<loop>M<address>=OFF|ON|FAULT          a module\n"
    "The run ends 2.5 s after the last line. Exit status: 0 after a complete run, 1 when a file\n"
    "cannot be read or written, 2 for a wrong command line (a report naming an input too).\n";

int fail(const std::string &message)
{
    std::fprintf(stderr, "TessivoSim: %s\n", message.c_str());
    return kRunFailed;
}

// The extension is compared without regard to case: "CFG_IN.BIN" gives the tail ".BIN", lowered to
// ".bin", and matches. A path under four characters cannot match and would make the substr start
// wrap around.
bool endsWithBin(const std::string &path)
{
    if (path.size() < 4)
        return false;
    std::string tail = path.substr(path.size() - 4);
    // The cast keeps bytes above 127 from reaching tolower as negative values, for which its
    // behaviour is undefined.
    for (char &c : tail)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".bin";
}

// The whole file; false with a message when it cannot be read.
bool readFile(const std::string &path, QByteArray &out, std::string &error)
{
    // The pointer closes the file on every return below; a failed fopen leaves it null, and then
    // fclose is not called.
    std::unique_ptr<FILE, int (*)(FILE *)> f(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!f) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    // The size is taken from the end position, so the limit is checked before any memory is
    // reserved or content read.
    if (std::fseek(f.get(), 0, SEEK_END) != 0) {
        error = "cannot read " + path;
        return false;
    }
    const long size = std::ftell(f.get());
    if (size < 0 || size > kMaxFileSize) {
        error = size < 0 ? "cannot read " + path : path + " is too large for a plant or configuration file";
        return false;
    }
    std::rewind(f.get());
    out.resize(int(size));
    // An empty file counts as read and yields an empty array; judging it is left to the unpacking
    // or the import. Fewer bytes than measured are an error.
    if (size > 0 && std::fread(out.data(), 1, size_t(size), f.get()) != size_t(size)) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

// Turns the import's result code into the words shown to the user. A code without a text of its
// own is printed as a number, so it can still be told apart.
std::string importError(int rc)
{
    switch (rc) {
    case LIB_ERR_CRC: return "a checksum does not match: the file is damaged";
    case LIB_ERR_READ: return "the file ends too early: it is damaged or incomplete";
    case LIB_ERR_BAD_VALUE: return "the file's content is not a valid configuration";
    case LIB_ERR_GENERAL: return "a block's size does not match its kind: the file is damaged";
    case LIB_ERR_INVALID: return "the file's record version is not known";
    default: return "the configuration was not accepted (library result " + std::to_string(rc) + ")";
    }
}

// The image loaded from a plant file (through its container) or from a configuration file.
bool loadImage(const std::string &path, std::string &error)
{
    QByteArray bytes;
    if (!readFile(path, bytes, error))
        return false;
    // The name alone decides the route, not the content: anything not ending in ".bin" must unpack
    // as a plant file.
    if (!endsWithBin(path)) {
        plantfile::Contents contents = plantfile::unpack(bytes);
        switch (contents.status) {
        case plantfile::Status::Ok:
            break;
        case plantfile::Status::BadMagic:
            error = path + " is not a plant file";
            return false;
        case plantfile::Status::NewerVersion:
        case plantfile::Status::OlderVersion:
            error = path + ": plant file version " + std::to_string(contents.version) + " is not supported";
            return false;
        case plantfile::Status::Truncated:
            error = path + ": the plant file is truncated";
            return false;
        case plantfile::Status::Corrupt:
            error = path + ": the plant file's data do not unpack, it is damaged";
            return false;
        }
        // From here on both kinds of file are the same: the unpacked configuration takes the place
        // of the file's bytes and goes through the same import.
        bytes = std::move(contents.config);
    }
    KRConf *image = KRConf::instance();
    // The image is a single shared object, so its model is set back to unset before the import
    // fills it.
    image->init_model(KRCONF_MODEL_UNSET);
    const int rc = import_cfg_data(image, reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
    if (rc > 0) {
        error = path + ": " + importError(rc);
        return false;
    }
    return true;
}

// Whether two paths name one existing file: by its canonical path, or by device and inode (a hard
// link, a symbolic link).
bool sameFile(const std::string &a, const std::string &b)
{
    const QFileInfo fa(QString::fromLocal8Bit(a.c_str()));
    const QFileInfo fb(QString::fromLocal8Bit(b.c_str()));
    // A report that does not exist yet cannot be an input, so a new path passes here.
    if (!fa.exists() || !fb.exists())
        return false;
    if (fa.canonicalFilePath() == fb.canonicalFilePath())
        return true;
    struct stat sa = {}, sb = {};
    // Catches hard links, whose canonical paths differ. An inode of 0 is not taken as an identity,
    // since a system without inode numbers would report it for unrelated files.
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_ino != 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// The report written whole: it replaces the file at its path only once every byte is written.
class ReportFile final : public CBESimReport
{
public:
    // Adapts WholeFile to the report interface of the simulation. Until finish() commits, the file
    // at the path keeps its old content, so a run that breaks off does not leave half a report
    // there.
    explicit ReportFile(const std::string &path) : m_file(QString::fromLocal8Bit(path.c_str())) {}
    bool open() { return m_file.open(); }
    bool write(const char *text, size_t size) override { return m_file.write(text, qint64(size)); }
    bool finish() override { return m_file.commit(); }
    std::string errorString() const { return m_file.errorString().toLocal8Bit().toStdString(); }

private:
    WholeFile m_file;
};

} // namespace

// The order matters: arguments and the report's path are checked before anything is opened, and
// the image and the script must be available before the report is. A wrong command line thus ends
// with status 2 and a missing input with status 1, both before the report is opened.
int main(int argc, char **argv)
{
    bool fast = false;
    std::string files[3];
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Arguments are handled from left to right, so help wins over a missing file name but not
        // over an unknown option standing before it.
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsageText, stdout);
            std::fputs(kHelpText, stdout);
            return 0;
        }
        // Options may stand anywhere between the file names. A lone "-" is not an option and is
        // taken as a file name.
        if (arg == "--fast") {
            fast = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            std::fprintf(stderr, "TessivoSim: unknown option %s\n%s", arg.c_str(), kUsageText);
            return kUsage;
        } else if (count < 3) {
            // The position gives the meaning: 0 is the plant or configuration file, 1 the script,
            // 2 the report.
            files[count++] = arg;
        } else {
            std::fprintf(stderr, "TessivoSim: too many arguments\n%s", kUsageText);
            return kUsage;
        }
    }
    if (count != 3) {
        std::fputs(kUsageText, stderr);
        return kUsage;
    }
    // The report never replaces an input.
    const char *inputNames[2] = {"plant file", "script"};
    for (int i = 0; i < 2; ++i) {
        if (sameFile(files[2], files[i])) {
            std::fprintf(stderr, "TessivoSim: the report %s is the %s %s: name another file for the report\n",
                         files[2].c_str(), inputNames[i], files[i].c_str());
            return kUsage;
        }
    }
#ifdef SIGXFSZ
    // A file that may not grow further fails its write (EFBIG) and is reported, instead of ending the
    // program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif

    // The library's own log lines of the import stay off the console, which carries the report.
    os_DbgLog().setConsole(false);
    std::string error;
    const bool loaded = loadImage(files[0], error);
    // Switched back on before the result is looked at, so that a failed import does not leave the
    // console log off either.
    os_DbgLog().setConsole(true);
    if (!loaded)
        return fail(error);

    std::unique_ptr<FILE, int (*)(FILE *)> script(std::fopen(files[1].c_str(), "r"), std::fclose);
    if (!script)
        return fail("cannot open " + files[1] + ": " + std::strerror(errno));

    ReportFile report(files[2]);
    if (!report.open())
        return fail("cannot create the report " + files[2] + ": " + report.errorString());

    // The virtual clock starts at the present time; a script sets another with its time and date
    // keys.
    CBEVirtualClock virtualClock(int64_t(std::time(nullptr)));
    CBE_SetClock(fast ? &virtualClock : nullptr);
    // main calls neither write() nor finish(): the run receives the report through its
    // CBESimReport interface, and the result tells whether that worked.
    const int rc = CBE_SimulateInto(script.get(), report, files[2].c_str());
    // The virtual clock is a local object, so the pointer to it is withdrawn before main returns
    // and destroys it.
    CBE_SetClock(nullptr);
    // Buffered console output goes out first, so a failure message on stderr comes after the lines
    // of the run.
    std::fflush(stdout);
    if (rc != 0)
        return fail("cannot write the report " + files[2] + ": " + report.errorString());
    return 0;
}
