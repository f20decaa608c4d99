"""What the audit's test programs share: each check said as it is made, and
the program's exit status from all of them.

    from checks import check, finish
    check(status == 1, "the audit fails a biased draw")
    finish()  # prints "N failed" and exits 1 if any did
"""
import sys

failures = []


def check(condition, message):
    print(("ok: " if condition else "FAIL: ") + message)
    if not condition:
        failures.append(message)


def finish():
    print(f"{len(failures)} failed")
    sys.exit(1 if failures else 0)
