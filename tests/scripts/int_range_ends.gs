# Both ends of an int's range go into an int field as written.
set globalScript.playoffRound 2147483647
expect globalScript.playoffRound == 2147483647
set globalScript.playoffRound -2147483648
expect globalScript.playoffRound == -2147483648
set globalScript.numPlayer5 -2147483648.0
expect globalScript.numPlayer5 == -2147483648
