"""The clean-room check's steps, each in a fresh root of one release: the make
targets of a clone as a user would run them, and the packages made on
Debian 12 installed with apt. Each says its result (Release.result) and
returns whether it passed.

    check_release(release)                        # make run, windows, web, package, test
    guarded(release, "the package made on Debian 12", check_installed_package, deb, "12")
"""
import glob
import os
import re
import shutil
import signal
import subprocess
import time

from clean_room.results import minutes, suite_figures, test_suites
from clean_room.roots import Release, read_text, stop

TITLE = "Drawmate Zuvivad for Windows 95"
# What `make run` must not install: the tests' and the packaging's own needs.
NOT_FOR_RUNNING = ("cups", "libgtest-dev", "libbenchmark-dev", "xvfb", "lintian")


def made_files(folder, patterns):
    """The files of `patterns` (in the order given) that are there, named
    from `folder`."""
    return [os.path.relpath(path, folder)
            for pattern in patterns for path in sorted(glob.glob(os.path.join(folder, pattern)))
            if os.path.isfile(path)]


def made_result(release, step, status, took, made, wanted, log):
    line = f"{step} as a user"
    if status == 0 and len(made) == wanted:
        release.result(f"{line}: PASS in {minutes(took)} ({' '.join(made)})")
        return True
    release.result(f"{line}: FAIL in {minutes(took)} (make status {status}; made: "
                   f"{' '.join(made) or 'nothing'}; see {log})")
    return False


def check_run(release):
    """make run, as a user: it must show the window, and install nothing the
    tests or the package need."""
    log = release.log("make-run.log")
    release.new_root("run", "user")
    before = release.installed_count("run")
    display = release.start_display("run")
    if display is None:
        release.result("make run: FAIL (the virtual display did not start)")
        return False
    server, number = display
    release.say(f"make run as a user, on display :{number}")
    started = time.time()
    with open(log, "w") as output:
        make = subprocess.Popen(release.root_argv("run", "user", "make run", f"DISPLAY=:{number}"),
                                stdout=output, stderr=subprocess.STDOUT, start_new_session=True)
    # The window's name as the X server has it, which must be the caption with
    # nothing added (as a toolkit adds the application's name when told it).
    name = release.await_window(make, number, TITLE, 30 * 60)
    shown = 1 if name else 0
    took = time.time() - started
    try:
        os.killpg(make.pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    added = release.installed_count("run") - before
    unwanted = [package for package in NOT_FOR_RUNNING if release.is_installed("run", package)]
    stop(server)
    release.drop_root("run")
    if shown and name == TITLE and not unwanted:
        release.result(f'make run as a user: PASS, window "{name}" shown after {minutes(took)}, '
                       f"{added} packages installed")
        return True
    release.result(f'make run as a user: FAIL (window shown: {shown}, named "{name}"; {added} '
                   f"packages installed; not needed but installed: "
                   f"{' '.join(unwanted) or 'none'}; see {log})")
    return False


def check_windows(release):
    """make windows alone in a fresh root, as a user: it must install all that
    the Windows build needs by itself, and make the zip and the installer."""
    log = release.log("make-windows.log")
    release.new_root("windows", "user")
    release.say("make windows as a user")
    status, took = release.run_in_root(log, "windows", "user", "make windows")
    made = made_files(os.path.join(release.clone_dir("windows", "user"), "build/windows"),
                      ["drawmate-zuvivad-*-win64.zip", "drawmate-zuvivad-*-win64.exe"])
    release.drop_root("windows")
    return made_result(release, "make windows", status, took, made, 2, log)


def check_web(release):
    """make web alone in a fresh root, as a user: it must install all that the
    web build needs by itself, and make the site's folder, its zip and the
    single file (make test runs the web build's tests)."""
    log = release.log("make-web.log")
    release.new_root("web", "user")
    release.say("make web as a user")
    status, took = release.run_in_root(log, "web", "user", "make web")
    made = made_files(os.path.join(release.clone_dir("web", "user"), "build/web"),
                      ["site/index.html", "drawmate-zuvivad-*-web.zip", "drawmate-zuvivad.html"])
    release.drop_root("web")
    return made_result(release, "make web", status, took, made, 3, log)


def check_package(release):
    """make package alone in a fresh root, as a user; the program's package
    and the audit package are kept beside the release's roots for the
    installation checks."""
    log = release.log("make-package.log")
    release.new_root("package", "user")
    release.say("make package as a user")
    status, took = release.run_in_root(log, "package", "user", "make package")
    build = os.path.join(release.clone_dir("package", "user"), "build/release")
    made = made_files(build, ["drawmate-zuvivad_*.deb", "drawmate-zuvivad-audit_*.deb"])
    for package in made:
        shutil.copy(os.path.join(build, package), release.folder)
    release.drop_root("package")
    return made_result(release, "make package", status, took, made, 2, log)


def check_test(release, who):
    """make test in a fresh root, as the user or as root; every suite must
    pass with nothing skipped or not run, by the results each test preset's
    ctest wrote."""
    log = release.log(f"make-test-{who}.log")
    root = f"test-{who}"
    release.new_root(root, who)
    release.say(f"make test as {who}")
    status, took = release.run_in_root(log, root, who, "make test")
    suites, unreadable = test_suites(release.clone_dir(root, who))
    release.drop_root(root)
    figures = suite_figures(suites)
    failed = sum(suite.unsuccessful for suite in suites)
    left_out = sum(suite.left_out for suite in suites)
    if status == 0 and len(suites) >= 2 and not failed and not left_out and not unreadable:
        release.result(f"make test as {who}: PASS in {minutes(took)} (suites: {figures}; "
                       "skipped or not run: 0)")
        return True
    unread = f"; results unreadable: {' '.join(unreadable)}" if unreadable else ""
    release.result(f"make test as {who}: FAIL in {minutes(took)} (make status {status}; suites: "
                   f"{figures or 'none'}; skipped or not run: {left_out}{unread}; see {log})")
    return False


def guarded(release, step, check, *arguments):
    """check(release, *arguments), a step that could not be carried out (a
    root not made, a file not copied) said as failed, as the others are."""
    try:
        return check(release, *arguments)
    except (OSError, subprocess.SubprocessError) as error:
        release.result(f"{step}: FAIL ({error})")
        return False


def check_release(release):
    """One release's make targets, each in a fresh root of its own."""
    if not guarded(release, "root", Release.build_base):
        return False
    passed = [guarded(release, "make run as a user", check_run),
              guarded(release, "make windows as a user", check_windows),
              guarded(release, "make web as a user", check_web),
              guarded(release, "make package as a user", check_package),
              guarded(release, "make test as user", check_test, "user"),
              guarded(release, "make test as root", check_test, "root")]
    return all(passed)


def check_installed_package(release, deb, made_on):
    """The package `deb` installed with apt into a fresh root of this release
    (with no clone in it), then started as a user with the command of its menu
    entry: it must show its window."""
    log = release.log(f"package-from-debian-{made_on}.log")
    release.new_root("installed", "user", clone=False)
    root = release.root_dir("installed")
    shutil.copy(deb, os.path.join(root, "tmp"))
    release.say(f"installing the package made on Debian {made_on}")
    status, took = release.run_in_root(
        log, "installed", "root", "apt-get update -qq && DEBIAN_FRONTEND=noninteractive "
        f"apt-get install -y -qq /tmp/{os.path.basename(deb)}")
    name, command = "", ""
    if status == 0:
        entry = read_text(os.path.join(root, "usr/share/applications/org.drawmate.Zuvivad.desktop"))
        command = "\n".join(line[len("Exec="):] for line in entry.splitlines()
                            if line.startswith("Exec="))
        display = release.start_display("installed")
        if display is not None:
            server, number = display
            with open(log, "a") as output:
                program = subprocess.Popen(
                    release.root_argv("installed", "user", command, f"DISPLAY=:{number}"),
                    stdout=output, stderr=subprocess.STDOUT)
            name = release.await_window(program, number, TITLE, 120)
            stop(program)
            stop(server)
    release.drop_root("installed")
    if name == TITLE:
        release.result(f"the package made on Debian {made_on}: PASS, installed in "
                       f'{minutes(took)}; "{command}" shows "{name}"')
        return True
    release.result(f'the package made on Debian {made_on}: FAIL (apt status {status}; "{command}" '
                   f'showed "{name}"; see {log})')
    return False


def check_installed_audit(release, deb, made_on, repo):
    """The audit package `deb` installed with apt into a fresh root of this
    release by itself (with no clone in it) and without what it only
    recommends, so that its own Depends must bring all it needs, and man-db,
    which a user reads manual pages with. Then, as a user, the installed
    drawmate-audit audits the installed drawmate-sample-games, judged by the
    test suite's own check (bias confirmed on fresh games before it fails;
    10^5 games, where the audit's laws hold), and man finds and shows its
    page."""
    log = release.log(f"audit-package-from-debian-{made_on}")
    release.new_root("audit", "user", clone=False)
    tmp = os.path.join(release.root_dir("audit"), "tmp")
    # The check with the module it shares with the audit's other test programs.
    for file in (deb, f"{repo}/tests/tools/audit/check_verdict.py",
                 f"{repo}/tests/tools/audit/checks.py"):
        shutil.copy(file, tmp)
    release.say(f"installing the audit package made on Debian {made_on}")
    status, took = release.run_in_root(
        f"{log}.log", "audit", "root", "apt-get update -qq && DEBIAN_FRONTEND=noninteractive "
        f"apt-get install -y -qq --no-install-recommends /tmp/{os.path.basename(deb)} man-db")
    installed_in, audited, page, shown = "", 0, "", 0
    if status == 0:
        installed_in = minutes(took)
        status, _ = release.run_in_root(
            f"{log}-audit.log", "audit", "user",
            "/tmp/check_verdict.py /usr/bin/drawmate-audit --games 100000 --status 0 "
            "--confirm-bias --names-tool /usr/bin/drawmate-sample-games")
        audited = 1 if status == 0 else 0
        status, _ = release.run_in_root(f"{log}-man.log", "audit", "user",
                                        "man -w drawmate-audit && man drawmate-audit")
        shown_text = read_text(f"{log}-man.log")
        page = next((line for line in shown_text.splitlines() if line.startswith("/")), "")
        if status == 0 and page == "/usr/share/man/man1/drawmate-audit.1.gz" and \
                re.search(r"drawmate-audit +- +test the quick picks", shown_text):
            shown = 1
    release.drop_root("audit")
    if audited and shown:
        release.result(f"the audit package made on Debian {made_on}: PASS, installed in "
                       f"{installed_in}; drawmate-audit passes drawmate-sample-games (10^5 games "
                       f"each); man shows {page}")
        return True
    release.result(f"the audit package made on Debian {made_on}: FAIL (installed: "
                   f"{installed_in or 'no'}; audit passed: {audited}; man found \"{page}\", "
                   f"shown: {shown}; see {log}*.log)")
    return False
