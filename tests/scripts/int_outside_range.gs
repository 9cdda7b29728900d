# expect-exit: 2
# An int field takes no whole number past an int's range: 2147483648 is
# refused with its line, not stored as -2147483648.
set globalScript.playoffRound 2
set globalScript.playoffRound 2147483648
expect globalScript.playoffRound == 2
