# A later launch finds the changes of both copies.
scene menuMain
expect globalScript.numPlayer9 == 42
expect globalScript.teamName == "Owls"
expect globalScript.numPlayer1 == 1
