"""Every test the audit runs on one game's draws, in the order the report
shows them."""
from drawmate_audit.frequency import number_frequency, position_frequency
from drawmate_audit.order import order_shares, position_means, sorted_share
from drawmate_audit.pairs import pairs
from drawmate_audit.repeats import repeats
from drawmate_audit.succession import succession
from drawmate_audit.sums import sums

TESTS = (number_frequency, position_frequency, pairs, sorted_share, order_shares,
         position_means, repeats, sums, succession)


def run_battery(draw):
    return [test(draw) for test in TESTS]
