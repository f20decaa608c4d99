"""One release's fresh roots: a minimal root built once, copies of it mounted
as a machine would have them, jobs run in them as root or as an ordinary
user, and the virtual displays their windows are looked for on.

    release = Release("12", work, logs, repo, commit, sources)
    release.new_root("run", "user")       # a copy with a clone of the commit
    status, took = release.run_in_root(log, "run", "user", "make run")
    release.drop_root("run")
"""
import glob
import os
import re
import shutil
import socket
import subprocess
import time

from clean_room.results import minutes

CODENAMES = {"12": "bookworm", "13": "trixie"}
USER_HOME = "/home/builder"


def say(message):
    print(f"check-clean-room: {message}", flush=True)


def mounts_under(folder):
    """The mounts in a folder, deepest first."""
    targets = subprocess.run(["findmnt", "-rn", "-o", "TARGET"], capture_output=True,
                             text=True, check=False).stdout.split("\n")
    return sorted((target for target in targets if target.startswith(folder + "/")),
                  reverse=True)


def unmount_all(folder):
    """Unmounts everything in `folder`, lazily where a mount is busy; whether
    nothing is left mounted there."""
    for target in mounts_under(folder):
        if subprocess.run(["umount", target], stderr=subprocess.DEVNULL).returncode != 0:
            subprocess.run(["umount", "-l", target])
    return not mounts_under(folder)


def run(*argv, **options):
    """A command that must succeed: a failure raises, and fails the step."""
    subprocess.run(argv, check=True, **options)


def read_text(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as file:
            return file.read()
    except OSError:
        return ""


def release_sources(sources, release, folder):
    """Copies of the machine's apt sources with their suites (bookworm,
    bookworm-updates, bookworm-security) renamed for `release`."""
    os.makedirs(folder, exist_ok=True)
    suite = re.compile(r"\b(bookworm|trixie)(-updates|-security|-backports)?\b")
    copies = []
    for source in sources:
        copy = os.path.join(folder, os.path.basename(source))
        with open(copy, "w", encoding="utf-8") as file:
            file.write(suite.sub(CODENAMES[release] + r"\2", read_text(source)))
        copies.append(copy)
    return copies


class Release:
    """Everything one release's checks leave: its roots under work/RELEASE,
    its logs under logs/debian-RELEASE, one line per step in its results."""

    def __init__(self, release, work, logs, repo, commit, sources):
        self.release = release
        self.codename = CODENAMES[release]
        self.work = work
        self.folder = os.path.join(work, release)
        self.log_dir = os.path.join(logs, f"debian-{release}")
        self.repo = repo
        self.commit = commit
        self.sources = sources
        self.keep = bool(os.environ.get("KEEP"))
        self.jobs = os.environ.get("JOBS", "")

    def say(self, message):
        say(f"Debian {self.release}: {message}")

    def log(self, name):
        return os.path.join(self.log_dir, name)

    def root_dir(self, name):
        return os.path.join(self.folder, name)

    def result(self, line):
        """Says a step's result at once and keeps it for the summary."""
        with open(self.log("results"), "a", encoding="utf-8") as file:
            file.write(line + "\n")
        self.say(line)

    def build_base(self):
        """The release's minimal root, with git, ca-certificates, make, sudo
        and passwd added; whether it was built."""
        base = self.root_dir("base")
        os.makedirs(self.folder, exist_ok=True)
        os.makedirs(self.log_dir, exist_ok=True)
        sources = release_sources(self.sources, self.release,
                                  os.path.join(self.work, f"sources-{self.release}"))
        self.say(f"building a minimal {self.codename} root")
        started = time.time()
        log = self.log("mmdebstrap.log")
        with open(log, "w") as output:
            built = subprocess.run(
                ["mmdebstrap", "--variant=minbase",
                 "--include=git,ca-certificates,make,sudo,passwd", self.codename, base,
                 *sources], stdout=output, stderr=subprocess.STDOUT).returncode == 0
        if not built:
            print("".join(read_text(log).splitlines(keepends=True)[-20:]), end="", flush=True)
            self.result(f"root: FAIL (see {log})")
            return False
        # The roots reach the package registries through this machine's
        # network, so they trust the certificate authorities this machine adds
        # to the system's own, as a machine on that network would.
        authorities = glob.glob("/usr/local/share/ca-certificates/*.crt")
        if authorities:
            for authority in authorities:
                shutil.copy(authority, os.path.join(base, "usr/local/share/ca-certificates/"))
            with open(log, "a") as output:
                run("chroot", base, "update-ca-certificates", stdout=output,
                    stderr=subprocess.STDOUT)
        packages = subprocess.run(["chroot", base, "dpkg-query", "-W"], capture_output=True,
                                  text=True, check=True).stdout.count("\n")
        self.say(f"root built in {minutes(time.time() - started)}, {packages} packages")
        # Downloads are shared between the copies of one release; each
        # installs for itself.
        os.makedirs(os.path.join(self.folder, "archives", "partial"), exist_ok=True)
        return True

    def new_root(self, name, who, clone=True):
        """A fresh copy of the base root, mounted as a machine would have it,
        with an ordinary user who may use sudo without a password and, unless
        told otherwise, a clone of the commit in the home of whoever runs
        the job."""
        root = self.root_dir(name)
        run("cp", "-a", self.root_dir("base"), root)
        shutil.copy("/etc/resolv.conf", os.path.join(root, "etc/resolv.conf"))
        with open(os.path.join(root, "etc/hosts"), "a", encoding="utf-8") as hosts:
            hosts.write(f"127.0.1.1 {socket.gethostname()}\n")
        run("useradd", "--root", root, "--create-home", "--shell", "/bin/bash", "builder")
        sudoers = os.path.join(root, "etc/sudoers.d/builder")
        with open(sudoers, "w", encoding="utf-8") as file:
            file.write("builder ALL=(ALL:ALL) NOPASSWD: ALL\n")
        os.chmod(sudoers, 0o440)
        # What a booted machine has before anyone logs in (systemd-tmpfiles
        # makes them at every boot): X's socket folders belong to root, not to
        # whichever user starts the first display.
        run("install", "-d", "-m", "1777", "-o", "root", "-g", "root",
            os.path.join(root, "tmp/.X11-unix"), os.path.join(root, "tmp/.ICE-unix"))

        def at(path):
            return os.path.join(root, path)

        run("mount", "-t", "proc", "proc", at("proc"))
        run("mount", "-t", "sysfs", "sysfs", at("sys"))
        run("mount", "-t", "tmpfs", "-o", "mode=0755,nosuid", "dev", at("dev"))
        for node in ("null", "zero", "full", "random", "urandom", "tty"):
            open(at(f"dev/{node}"), "a").close()
            run("mount", "--bind", f"/dev/{node}", at(f"dev/{node}"))
        os.mkdir(at("dev/pts"))
        os.mkdir(at("dev/shm"))
        run("mount", "-t", "devpts", "-o", "newinstance,ptmxmode=0666,mode=0620", "devpts",
            at("dev/pts"))
        run("mount", "-t", "tmpfs", "-o", "mode=1777,nosuid,nodev", "shm", at("dev/shm"))
        for link, target in (("ptmx", "pts/ptmx"), ("fd", "/proc/self/fd"),
                             ("stdin", "/proc/self/fd/0"), ("stdout", "/proc/self/fd/1"),
                             ("stderr", "/proc/self/fd/2")):
            os.symlink(target, at(f"dev/{link}"))
        run("mount", "--bind", os.path.join(self.folder, "archives"), at("var/cache/apt/archives"))

        if not clone:
            return
        home = USER_HOME if who == "user" else "/root"
        checkout = root + home + "/drawmate"
        run("git", "clone", "--quiet", "--no-checkout", self.repo, checkout)
        run("git", "-C", checkout, "checkout", "--quiet", "--detach", self.commit)
        run("git", "-C", checkout, "remote", "remove", "origin")
        if who == "user":
            run("chroot", root, "chown", "-R", "builder:builder", f"{home}/drawmate")

    def clone_dir(self, name, who):
        """The clone of the commit in a root, as this machine sees it."""
        return self.root_dir(name) + (USER_HOME if who == "user" else "/root") + "/drawmate"

    def root_argv(self, name, who, command, *settings):
        """The command line that runs a shell command in a root, in a
        login-like environment of root or of the ordinary user, with extra
        VAR=value settings.

        No locale is set, as on a fresh machine (and in containers and cron
        jobs): whatever the program and the tests need of one, they must set
        themselves. It runs in a process namespace of its own, as on a machine
        of its own: the other release's processes, side by side with it, are
        not in its /proc (a screen reader, for one, keeps to one for each user
        and looks for others)."""
        root = self.root_dir(name)
        passed = ["TERM=dumb"] + ([f"JOBS={self.jobs}"] if self.jobs else []) + list(settings)
        argv = ["unshare", "--pid", "--fork", "--kill-child", f"--mount-proc={root}/proc", "--"]
        if who == "user":
            argv += ["chroot", root, "runuser", "-u", "builder", "--", "env", "-i",
                     f"HOME={USER_HOME}", "USER=builder", "LOGNAME=builder",
                     "PATH=/usr/local/bin:/usr/bin:/bin:/usr/games"]
        else:
            argv += ["chroot", root, "env", "-i", "HOME=/root", "USER=root", "LOGNAME=root",
                     "PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"]
        return argv + passed + [
            "bash", "-c", f"cd ~ && {{ [ ! -d drawmate ] || cd drawmate; }} && {command}"]

    def run_in_root(self, log, name, who, command, *settings):
        """Runs a job in a root, its output in `log`; its exit status and the
        seconds it took."""
        started = time.time()
        with open(log, "w") as output:
            status = subprocess.run(self.root_argv(name, who, command, *settings),
                                    stdout=output, stderr=subprocess.STDOUT).returncode
        return status, int(time.time() - started)

    def drop_root(self, name):
        """Unmounts a root and, unless it is to be kept, removes it: the
        builds in it take room the next one needs."""
        root = self.root_dir(name)
        if unmount_all(root) and not self.keep:
            run("rm", "-rf", "--one-file-system", root)

    def installed_count(self, name):
        listing = subprocess.run(
            ["chroot", self.root_dir(name), "dpkg-query", "-W", "-f=${db:Status-Abbrev}\n"],
            capture_output=True, text=True, check=False).stdout
        return sum(line.startswith("ii") for line in listing.splitlines())

    def is_installed(self, name, package):
        status = subprocess.run(
            ["chroot", self.root_dir(name), "dpkg-query", "-W", "-f=${db:Status-Abbrev}",
             package], capture_output=True, text=True, check=False).stdout
        return status.startswith("ii")

    def start_display(self, name):
        """A virtual display of this machine's, on a display number no one
        uses; a root reaches it through its abstract socket, so nothing of it
        is installed there. Its process and number, or None."""
        numbers = os.path.join(self.folder, f"display.{name}")
        with open(numbers, "w") as written, open(self.log(f"xvfb-{name}.log"), "w") as log:
            server = subprocess.Popen(
                ["Xvfb", "-displayfd", str(written.fileno()), "-screen", "0", "1024x768x24",
                 "-nolisten", "tcp"], stdout=log, stderr=subprocess.STDOUT,
                pass_fds=(written.fileno(),))
        for _ in range(100):
            display = read_text(numbers).strip()
            if display:
                return server, display
            time.sleep(0.1)
        return None

    @staticmethod
    def await_window(program, display, title, patience):
        """Waits while `program` lives, for at most `patience` seconds, for a
        window whose name begins with `title`; the whole name it found, or
        an empty one."""
        until = time.time() + patience
        while program.poll() is None and time.time() < until:
            tree = subprocess.run(["xwininfo", "-display", f":{display}", "-root", "-tree"],
                                  capture_output=True, text=True, errors="replace",
                                  check=False).stdout
            for line in tree.splitlines():
                if f'"{title}' in line:
                    return line.split('"')[1]
            time.sleep(1)
        return ""


def stop(process):
    """Asks a process to end, if it still lives."""
    if process is not None and process.poll() is None:
        process.terminate()
