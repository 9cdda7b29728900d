# The scoreboard's situation line through the states of a match: the opening
# return, each down, goal to go, a touchdown, the user's try (two points),
# the kick-off, the computer's series, its touchdown and its try, and an
# extra point of the user's. The down and distance show only on a scrimmage
# down; the label beside them never repeats them.
scene Stadium
frames 1
expect scoreboardDown.text == "Kick return"
expect scoreboardDistance.text == ""
expect situationLabel.text == "Buccaneers kick off"
call playCalls.kickReturnWallLeft
frames 1
expect scoreboardDown.text == "Kick return"
# The returner downed at his own 28: the first series.
set globalScript.ballSnapped true
frames 1
set playerTB.position 0 0 28
set gameScript.ballCarrier "playerTB"
set globalScript.lineOfScrimmage 28
set globalScript.ballSnapped false
set globalScript.gameTackled true
frames 2
expect scoreboardDown.text == "1st &"
expect scoreboardDistance.text == "10"
expect situationLabel.text == "Ball on own 28"
# Three short gains: each down with the distance left.
set globalScript.gamePaused false
set globalScript.ballSnapped true
frames 1
set playerTB.position 0 0 32
set gameScript.ballCarrier "playerTB"
set globalScript.lineOfScrimmage 32
set globalScript.ballSnapped false
set globalScript.gameTackled true
frames 2
expect scoreboardDown.text == "2nd &"
expect scoreboardDistance.text == "6"
expect situationLabel.text == "Ball on own 32"
set globalScript.gamePaused false
set globalScript.ballSnapped true
frames 1
set playerTB.position 0 0 33
set gameScript.ballCarrier "playerTB"
set globalScript.lineOfScrimmage 33
set globalScript.ballSnapped false
set globalScript.gameTackled true
frames 2
expect scoreboardDown.text == "3rd &"
expect scoreboardDistance.text == "5"
set globalScript.gamePaused false
set globalScript.ballSnapped true
frames 1
set playerTB.position 0 0 34
set gameScript.ballCarrier "playerTB"
set globalScript.lineOfScrimmage 34
set globalScript.ballSnapped false
set globalScript.gameTackled true
frames 2
expect scoreboardDown.text == "4th &"
expect scoreboardDistance.text == "4"
expect situationLabel.text == "Ball on own 34"
# A long run to the opponent's 6: first and goal.
set globalScript.gamePaused false
set globalScript.ballSnapped true
frames 1
set playerTB.position 0 0 94
set gameScript.ballCarrier "playerTB"
set globalScript.lineOfScrimmage 94
set globalScript.ballSnapped false
set globalScript.gameTackled true
frames 2
expect scoreboardDown.text == "1st &"
expect scoreboardDistance.text == "Goal"
expect situationLabel.text == "Ball on opp 6"
expect situationLabel.kind == "1st & Goal"
# The touchdown: named through the celebration and its window.
set globalScript.gamePaused false
set globalScript.ballSnapped true
frames 1
set globalScript.touchdown true
frames 2
expect globalScript.scoreHome == 6
expect scoreboardDown.text == "Touchdown"
expect scoreboardDistance.text == ""
expect situationLabel.text == "Chiefs score"
seconds 1
expect scoreboardDown.text == "Touchdown"
set globalScript.showTouchdownOffense true
frames 1
expect windowTouchdownOffense.active == true
expect scoreboardDown.text == "Touchdown"
expect situationLabel.phase == "Touchdown"
# The try page: no down, though the conversion flag is already set.
seconds 4
expect windowTouchdownOffense.active == false
expect windowExtraPoint.active == true
expect scoreboardDown.text == "Try"
expect situationLabel.kind == "Try"
expect situationLabel.text == "Chiefs ball"
call button_conversionAttempt.press
frames 1
expect scoreboardDown.text == "Two-point try"
expect scoreboardDistance.text == ""
expect situationLabel.text == "Chiefs ball"
# Stopped short: the no-good window, then the kick-off page.
set globalScript.lineOfScrimmage 97
set globalScript.gamePaused false
set globalScript.ballSnapped true
frames 1
set playerTB.position 0 0 99
set gameScript.ballCarrier "playerTB"
set globalScript.lineOfScrimmage 99
set globalScript.ballSnapped false
set globalScript.gameTackled true
frames 1
expect windowConversionNoGood.active == true
expect scoreboardDown.text == "Two-point try"
seconds 2.2
expect windowKickOff.active == true
expect scoreboardDown.text == "Kick-off"
expect scoreboardDistance.text == ""
expect situationLabel.text == "Chiefs kick off"
call button_kickOff.press
frames 1
expect scoreboardDown.text == "Kick-off"
# The returner downed at the user's 30: the computer's first series.
set globalScript.ballSnapped true
frames 1
set computerTB.position 0 0 30
set gameScript.ballCarrier "computerTB"
set globalScript.lineOfScrimmage 30
set globalScript.ballSnapped false
set globalScript.gameTackled true
frames 2
expect globalScript.onOffense == false
expect scoreboardDown.text == "1st &"
expect scoreboardDistance.text == "10"
expect situationLabel.text == "Ball on own 30"
# The computer scores: its touchdown, then its try from the user's 3.
set globalScript.gamePaused false
set globalScript.ballSnapped true
frames 1
set globalScript.touchdown true
frames 2
expect globalScript.scoreVisitor == 6
expect scoreboardDown.text == "Touchdown"
expect situationLabel.text == "Buccaneers score"
set globalScript.showTouchdownDefense true
frames 1
expect windowTouchdownDefense.active == true
seconds 4
expect windowExtraPointVisitors.active == true
expect scoreboardDown.text == "Extra point"
expect scoreboardDistance.text == ""
expect situationLabel.text == "Buccaneers ball"
call button_fgBlock.press
frames 1
expect scoreboardDown.text == "Extra point"
expect situationLabel.text == "Buccaneers ball"
# The user's own extra point.
set globalScript.onOffense true
set globalScript.lineOfScrimmage 97
call playCalls.extraPointKick
frames 1
expect scoreboardDown.text == "Extra point"
expect situationLabel.text == "Chiefs ball"
