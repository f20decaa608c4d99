"""Keeps the blocks' memory in the process between blocks: glibc otherwise
maps every array of a block afresh and hands it back after, and the kernel's
work of filling those pages with zeros costs as much as a quarter of the
counting. The peak stays the same."""
import ctypes
import ctypes.util

M_TRIM_THRESHOLD, M_TOP_PAD, M_MMAP_THRESHOLD = -1, -2, -3
SETTINGS = ((M_MMAP_THRESHOLD, 32 << 20), (M_TRIM_THRESHOLD, 64 << 20), (M_TOP_PAD, 16 << 20))


def keep_freed_memory():
    """Where the C library is glibc; elsewhere nothing changes."""
    try:
        libc = ctypes.CDLL(ctypes.util.find_library("c") or "libc.so.6")
        mallopt = libc.mallopt
    except (OSError, AttributeError):
        return
    for option, value in SETTINGS:
        mallopt(option, value)
