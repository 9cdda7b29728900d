# A two-point try stopped short shows the no-good window, and its close sets
# up the user's kick-off from the 35 with an ad request.
scene Stadium
set globalScript.kickReturn false
set globalScript.lineOfScrimmage 97
set globalScript.lineToGain 107
set globalScript.down 1
set globalScript.conversionAttempt true
set globalScript.gamePaused false
set globalScript.ballSnapped true
set playerTB.position 0 0 99
set gameScript.ballCarrier "playerTB"
set globalScript.lineOfScrimmage 99
set globalScript.ballSnapped false
set globalScript.gameTackled true
frames 1
expect windowConversionNoGood.active == true
expect globalScript.onOffense == true
expect globalScript.scoreHome == 0
seconds 2.2
expect windowConversionNoGood.active == false
expect globalScript.lineOfScrimmage == 35
expect globalScript.onOffense == false
expect playerLB2.active == true
expect playBook.active == true
