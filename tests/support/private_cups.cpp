/*
 * Runs a throwaway cupsd for a test and collects what gets printed to it. Start lays out a folder
 * shared by the whole process, writes the configuration and a backend script, points the
 * environment at the socket, launches the server and then adds the queue. Jobs come back through
 * the file system: the backend drops finished PDFs into "jobs", which CapturedJobs polls, while
 * the job counts come from lpstat. The environment has to be set before any client command runs,
 * since that is how the commands find this server.
 */
#include "tests/support/private_cups.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/support/read_file.h"
#include "tests/support/run_process.h"

namespace drawmate::testing {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCupsd = "/usr/sbin/cupsd";
constexpr const char* kLpadmin = "/usr/sbin/lpadmin";
constexpr const char* kServerBin = "/usr/lib/cups";

// The temporary stream closes at the end of the statement, so the text is written out before the
// next step, such as launching cupsd, reads it.
void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// Tries a real connection, because a socket file can exist with no server listening behind it.
bool Accepts(const std::string& socket_path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", socket_path.c_str());
  const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  close(fd);
  return ok;
}

// The server's programs folder: links to the machine's own filters, backends
// and helpers beside which the capture backend can be added. Links, not
// copies: some of them (cups-brf) are readable by root alone, and a server run
// by an ordinary user could not start those anyway, so they are left out.
bool LinkServerBin(const fs::path& serverbin, std::string* why_not) {
  std::error_code ec;
  for (const auto& kind : fs::directory_iterator(kServerBin, ec)) {
    if (!kind.is_directory()) continue;
    const fs::path folder = serverbin / kind.path().filename();
    // cupsd run as root refuses programs in a folder others may write to.
    fs::create_directories(folder, ec);
    // create_directories leaves the mode subject to the umask, so 0755 is set outright.
    fs::permissions(folder,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::replace, ec);
    for (const auto& program : fs::directory_iterator(kind.path(), ec)) {
      if (access(program.path().c_str(), R_OK) != 0) continue;
      fs::create_symlink(program.path(), folder / program.path().filename(), ec);
      if (ec) break;
    }
    // The inner break ends only one kind's loop; ec, still set, carries the failure out to the
    // check below. A folder that cannot be opened gives an empty loop and sets ec as well.
    if (ec) break;
  }
  if (ec) {
    *why_not = "cannot link the print server's programs from " + std::string(kServerBin) + ": " +
               ec.message();
    return false;
  }
  return true;
}

// The first process-wide folder wins: libcups keeps the server it first saw.
// It goes when the process ends, so test runs leave nothing behind.
const std::string& ProcessFolder() {
  struct Folder {
    std::string path;
    ~Folder() {
      std::error_code ec;
      fs::remove_all(path, ec);
    }
  };
  static const Folder folder{[] {
    // mkdtemp replaces the X's in place, so it needs a writable string.
    std::string templ = (fs::temp_directory_path() / "drawmate-cups-XXXXXX").string();
    return std::string(mkdtemp(templ.data()));
  }()};
  return folder.path;
}

}  // namespace

std::unique_ptr<PrivateCups> PrivateCups::Start(std::string* why_not) {
  if (access(kCupsd, X_OK) != 0 || access(kLpadmin, X_OK) != 0) {
    *why_not = "cupsd or lpadmin is not installed (scripts/install-deps installs cups)";
    return nullptr;
  }
  const fs::path dir = ProcessFolder();
  std::error_code ec;
  // A later Start in the same process begins with these emptied, so no old jobs or queues show up.
  // "serverbin" is not among them and its links are reused.
  for (const char* sub : {"spool", "cache", "state", "tmp", "log", "etc", "home", "jobs"}) {
    fs::remove_all(dir / sub, ec);
    fs::create_directories(dir / sub);
  }
  fs::permissions(dir / "jobs", fs::perms::all);
  if (!fs::exists(dir / "serverbin") && !LinkServerBin(dir / "serverbin", why_not)) {
    return nullptr;
  }
  const fs::path backend = dir / "serverbin" / "backend" / "capture";
  // With no arguments the script answers device discovery; otherwise $1 is the job number, $3 the
  // title and $6 the file, or the data comes on standard input. Job 7 becomes job-000007.pdf. It
  // is written as .part and renamed last, so CapturedJobs, which looks for .pdf, meets neither a
  // half-written job nor one without its title.
  Write(backend,
        "#!/bin/sh\n"
        "# Copies each job into the folder that the device URI names.\n"
        "if [ $# -eq 0 ]; then echo 'direct capture \"Unknown\" \"Test capture\"'; exit 0; fi\n"
        "out=\"${DEVICE_URI#capture:}\"\n"
        "name=$(printf 'job-%06d.pdf' \"$1\")\n"
        "if [ -n \"$6\" ]; then cp \"$6\" \"$out/$name.part\"; else cat > \"$out/$name.part\"; fi\n"
        "printf '%s' \"$3\" > \"$out/$name.title\"\n"
        "mv \"$out/$name.part\" \"$out/$name\"\n");
  // When cupsd runs as root, it runs a backend closed to group and others as root too, instead of
  // as its unprivileged user.
  fs::permissions(backend, fs::perms::owner_all, fs::perm_options::replace);

  const std::string socket = (dir / "cups.sock").string();
  Write(dir / "etc" / "cupsd.conf",
        "Listen " + socket +
            "\n"
            "WebInterface No\nBrowsing No\nLogLevel warn\nDefaultAuthType None\n"
            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
            "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n  </Limit>\n"
            "</Policy>\n");
  Write(dir / "etc" / "cups-files.conf",
        "ServerRoot " + (dir / "etc").string() + "\nRequestRoot " + (dir / "spool").string() +
            "\nCacheDir " + (dir / "cache").string() + "\nStateDir " + (dir / "state").string() +
            "\nTempDir " + (dir / "tmp").string() + "\nAccessLog " +
            (dir / "log" / "access_log").string() + "\nErrorLog " +
            (dir / "log" / "error_log").string() + "\nPageLog " +
            (dir / "log" / "page_log").string() + "\nDataDir /usr/share/cups\nServerBin " +
            (dir / "serverbin").string() + "\nSandboxing Relaxed\n");
  Write(dir / "etc" / "client.conf", "ServerName " + socket + "\n");

  // This process, and whatever it starts, talks to the private server alone.
  setenv("CUPS_SERVER", socket.c_str(), 1);
  setenv("CUPS_SERVERROOT", (dir / "etc").c_str(), 1);
  setenv("HOME", (dir / "home").c_str(), 1);
  // Either variable would override the server's default queue for the print commands.
  unsetenv("PRINTER");
  unsetenv("LPDEST");

  // The constructor is private, so make_unique could not call it.
  std::unique_ptr<PrivateCups> cups(new PrivateCups(dir.string()));
  // Windows programs under a Wine test session print here too.
  cups->wine_ =
      std::make_unique<WineSessionSettings>(std::vector<std::pair<std::string, std::string>>{
          {"CUPS_SERVER", socket}, {"CUPS_SERVERROOT", (dir / "etc").string()}});
  if (!cups->StartServer()) {
    const std::string text = ReadFile(dir / "log" / "error_log");
    *why_not = "cupsd did not start: " + text.substr(0, 400);
    return nullptr;
  }
  // After -p, -E enables the queue and lets it accept jobs; before it, -E would ask for
  // encryption. On failure the destructor stops the server already running.
  if (!cups->Admin({kLpadmin, "-p", kQueue, "-E", "-v", "capture:" + (dir / "jobs").string()}) ||
      !cups->Admin({kLpadmin, "-d", kQueue})) {
    *why_not = "lpadmin could not set up the capture queue";
    return nullptr;
  }
  return cups;
}

PrivateCups::~PrivateCups() {
  StopServer();
  std::error_code ec;
  fs::remove_all(fs::path(folder_) / "jobs", ec);
}

bool PrivateCups::StartServer() {
  const fs::path dir = folder_;
  const std::string socket = (dir / "cups.sock").string();
  unlink(socket.c_str());
  const pid_t pid = fork();
  if (pid == 0) {
    const std::string conf = (dir / "etc" / "cupsd.conf").string();
    const std::string files = (dir / "etc" / "cups-files.conf").string();
    // -f keeps cupsd in the foreground, so the forked pid remains the server's own and can be
    // signalled and waited for.
    execl(kCupsd, kCupsd, "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr);
    // exit would run the static destructors copied from the parent and delete the shared folder
    // under it.
    _exit(127);
  }
  cupsd_ = pid;
  // 200 tries 50 ms apart give the server about 10 seconds.
  for (int i = 0; i < 200; ++i) {
    if (Accepts(socket)) return true;
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      // The child is already reaped, so its pid must not be signalled later.
      cupsd_ = -1;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  StopServer();
  return false;
}

void PrivateCups::StopServer() {
  // Makes repeated calls harmless; kill with -1 would signal every process this user may signal.
  if (cupsd_ <= 0) return;
  kill(cupsd_, SIGTERM);
  int status = 0;
  for (int i = 0; i < 100 && waitpid(cupsd_, &status, WNOHANG) == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(cupsd_, SIGKILL);
  waitpid(cupsd_, &status, 0);
  cupsd_ = -1;
}

bool PrivateCups::Admin(const std::vector<std::string>& command) {
  std::vector<std::string> argv = command;
  // A bare "cupsdisable" becomes "/usr/sbin/cupsdisable"; the command must not be empty.
  if (argv[0].find('/') == std::string::npos) argv[0] = "/usr/sbin/" + argv[0];
  const ProcessResult result = RunProcess(argv);
  return result.exit_status == 0;
}

std::vector<std::string> PrivateCups::CapturedJobs(std::size_t at_least,
                                                   std::chrono::milliseconds patience) const {
  const auto give_up = std::chrono::steady_clock::now() + patience;
  for (;;) {
    std::vector<std::string> jobs;
    for (const auto& entry : fs::directory_iterator(fs::path(folder_) / "jobs")) {
      if (entry.path().extension() == ".pdf") jobs.push_back(entry.path().string());
    }
    // Zero-padded job numbers make name order the job order.
    std::sort(jobs.begin(), jobs.end());
    // When patience runs out the list may be shorter than asked, so callers check its size.
    if (jobs.size() >= at_least || std::chrono::steady_clock::now() > give_up) return jobs;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

namespace {

// Counts lines, one per job; no output gives 0.
std::size_t JobsListed(const std::vector<std::string>& lpstat) {
  const ProcessResult result = RunProcess(lpstat);
  return static_cast<std::size_t>(std::count(result.out.begin(), result.out.end(), '\n'));
}

}  // namespace

std::size_t PrivateCups::JobCount() {
  // lpstat needs -W ahead of -o for it to apply.
  return JobsListed({"/usr/bin/lpstat", "-W", "all", "-o", kQueue});
}

std::size_t PrivateCups::QueuedJobCount() { return JobsListed({"/usr/bin/lpstat", "-o", kQueue}); }

std::string PdfText(const std::string& pdf_path) {
  return RunProcess({"/usr/bin/pdftotext", "-layout", pdf_path, "-"}).out;
}

}  // namespace drawmate::testing
