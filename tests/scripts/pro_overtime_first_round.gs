# Pro rules: a match tied at 0:00 goes to overtime. The user has the ball
# first at the computer's 25; his 4th down fails, the computer gets its turn
# at the user's 25, scores a touchdown and its kick, and wins in the first
# round. The situation line and the clock say "OT"; the game-over window
# names overtime.
set globalScript.rules 1
scene Stadium
frames 1
set globalScript.kickReturn false
set globalScript.scoreHome 7
set globalScript.scoreVisitor 7
set globalScript.time 0.5
set globalScript.lineOfScrimmage 40
set globalScript.lineToGain 50
set globalScript.down 2
set globalScript.gamePaused false
set globalScript.ballSnapped true
seconds 1
set playerTB.position 0 0 44
set gameScript.ballCarrier "playerTB"
set globalScript.lineOfScrimmage 44
set globalScript.ballSnapped false
set globalScript.gameTackled true
frames 3
expect globalScript.time == 0
expect windowGameOver.active == false
expect globalScript.overtime == 1
expect globalScript.overtimeUser == true
expect globalScript.onOffense == true
expect globalScript.lineOfScrimmage == 75
expect globalScript.down == 1
expect globalScript.lineToGain == 85
expect windowOffenseFormations.active == true
expect scoreboardTime.text == "OT"
expect situationLabel.text == "OT - Ball on opp 25"
# His 4th down comes up short: the computer's turn, from the user's 25.
set globalScript.down 4
set globalScript.ballSnapped true
frames 1
set playerTB.position 0 0 78
set gameScript.ballCarrier "playerTB"
set globalScript.lineOfScrimmage 78
set globalScript.ballSnapped false
set globalScript.gameTackled true
frames 3
expect globalScript.overtimeUser == false
expect globalScript.onOffense == false
expect globalScript.lineOfScrimmage == 25
expect globalScript.down == 1
expect globalScript.lineToGain == 15
expect windowDefenseFormations.active == true
expect windowGameOver.active == false
# Its touchdown and kick: the computer wins, the window names overtime.
call gameScript.touchdownComputer
set globalScript.showTouchdownDefense true
seconds 3.2
call playCalls.fgBlock
call gameScript.snapBall
draws 0
seconds 5
expect globalScript.scoreVisitor == 14
expect windowGameOver.active == false
seconds 2.5
expect windowGameOver.active == true
expect globalScript.overtime == 1
expect windowGameOverText.text == "Game over after overtime"
