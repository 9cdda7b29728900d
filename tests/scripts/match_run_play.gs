# A called run from the 35: the snap gives the quarterback the ball, the
# hand-off gives it to the tailback, and the down ends in the next huddle.
scene Stadium
set globalScript.kickReturn false
set globalScript.lineOfScrimmage 35
set globalScript.lineToGain 45
set globalScript.down 1
call gameScript.huddlePlayerOffense 35
call playCalls.formationIRt
call playCalls.IRtPowerRt
expect globalScript.gamePaused == false
expect buttonSnap.active == true
expect playBook.active == false
call buttonSnap.press
expect globalScript.ballSnapped == true
expect playerQB.tag == "Player"
expect buttonSnap.active == false
expect buttonSprint.active == true
# Presses that make no sense now change nothing.
call buttonSnap.press
call gameScript.passedToX
expect globalScript.ballPassed == false
expect globalScript.statsPassAttempts == 0
seconds 2
expect playerTB.tag == "Player"
expect playerQB.tag == "Blocker"
expect circlePlayerTB.active == true
# Toward the sideline: out of bounds ends the down whatever the pursuit does.
stick 1 0.3
seconds 15
expect globalScript.ballSnapped == false
expect globalScript.gamePaused == true
expect FOOTBALL.position.x == 0
expect gameScript.stalledPlays == 0
