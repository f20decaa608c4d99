"""Every test the audit runs on one game's counts, in the order the report
shows them."""
from drawmate_audit.blocks import blocks
from drawmate_audit.frequency import number_frequency, position_frequency
from drawmate_audit.identical import identical
from drawmate_audit.largest import pairs_largest, position_largest
from drawmate_audit.order import order_shares, position_means, sorted_share
from drawmate_audit.pairs import pairs
from drawmate_audit.repeats import repeats
from drawmate_audit.serial import serial
from drawmate_audit.succession import lags, succession
from drawmate_audit.sums import sums

TESTS = (number_frequency, position_frequency, position_largest, pairs, pairs_largest,
         sorted_share, order_shares, position_means, repeats, sums, succession, lags, serial,
         identical, blocks)


def run_battery(tally):
    return [test(tally) for test in TESTS]
