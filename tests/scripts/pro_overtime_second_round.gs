# Pro rules: overtime decided in its second round. Both sides fail on 4th
# down in the first round (no punts in overtime: the computer, out of field
# goal range, goes for it); the user opens the second with a field goal,
# the computer's 4th down fails again, and the user wins.
set globalScript.rules 1
scene Stadium
frames 1
set globalScript.kickReturn false
set globalScript.scoreHome 10
set globalScript.scoreVisitor 10
set globalScript.time 0
set globalScript.lineOfScrimmage 40
set globalScript.lineToGain 50
set globalScript.down 2
set globalScript.ballSnapped true
frames 1
set playerTB.position 0 0 44
set gameScript.ballCarrier "playerTB"
set globalScript.lineOfScrimmage 44
set globalScript.ballSnapped false
set globalScript.gameTackled true
frames 3
expect globalScript.overtime == 1
expect globalScript.lineOfScrimmage == 75
# Round 1: the user's 4th down fails at the 22.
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
expect globalScript.lineOfScrimmage == 25
# The computer loses ground to its 48 and faces 4th and 33: it goes for it.
set globalScript.down 3
set globalScript.ballSnapped true
frames 1
set computerTB.position 0 0 52
set gameScript.ballCarrier "computerTB"
set globalScript.lineOfScrimmage 52
set globalScript.ballSnapped false
set globalScript.gameTackled true
frames 2
expect globalScript.down == 4
expect globalScript.punt == false
expect globalScript.fieldGoal == false
expect windowDefenseFormations.active == true
set globalScript.ballSnapped true
frames 1
set computerTB.position 0 0 50
set gameScript.ballCarrier "computerTB"
set globalScript.lineOfScrimmage 50
set globalScript.ballSnapped false
set globalScript.gameTackled true
frames 3
# Still tied: round 2, the user's ball at the computer's 25 again.
expect globalScript.overtime == 2
expect globalScript.overtimeUser == true
expect globalScript.onOffense == true
expect globalScript.lineOfScrimmage == 75
expect situationLabel.text == "OT - Ball on opp 25"
expect windowGameOver.active == false
# His field goal from there is good.
set globalScript.down 4
call gameScript.huddlePlayerOffense 75
call playCalls.fieldGoal
set extraPointSliderGlowball.position 0 0 0
call gameScript.snapBall
draws 0
seconds 6
expect globalScript.scoreHome == 13
seconds 2.5
expect globalScript.overtimeUser == false
expect globalScript.lineOfScrimmage == 25
expect windowGameOver.active == false
# The computer's 4th down fails: the user wins in the second round.
set globalScript.down 4
set globalScript.lineToGain 5
set globalScript.ballSnapped true
frames 1
set computerTB.position 0 0 20
set gameScript.ballCarrier "computerTB"
set globalScript.lineOfScrimmage 20
set globalScript.ballSnapped false
set globalScript.gameTackled true
frames 3
expect windowGameOver.active == true
expect textVictory.active == true
expect windowGameOverText.text == "Game over after overtime, round 2"
expect globalScript.statsFieldGoalsMade == 1
