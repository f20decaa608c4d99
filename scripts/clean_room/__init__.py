"""The clean-room check's parts: the fresh roots it builds (roots), the steps
it runs in them (steps) and how it reads and words their results (results)."""
