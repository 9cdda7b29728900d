# Pro rules: the computer's try. Two points behind after its touchdown late
# on, it goes for two: the user calls the defense of a down from his 3. One
# point behind it kicks, and its kick can miss. The clock stands from the
# touchdown until the next kick-off.
set globalScript.rules 1
scene Stadium
frames 1
set globalScript.kickReturn false
set globalScript.onOffense false
set globalScript.time 60
set globalScript.scoreHome 14
set globalScript.scoreVisitor 6
set globalScript.gamePaused false
call gameScript.touchdownComputer
expect globalScript.scoreVisitor == 12
set globalScript.showTouchdownDefense true
seconds 3.2
expect windowTouchdownDefense.active == false
expect globalScript.conversionAttempt == true
expect globalScript.lineOfScrimmage == 3
expect windowDefenseFormations.active == true
expect windowExtraPointVisitors.active == false
# Stopped short: the try failed, its window, then the computer's kick-off.
set globalScript.gamePaused false
set globalScript.ballSnapped true
frames 1
set computerTB.position 0 0 2
set gameScript.ballCarrier "computerTB"
set globalScript.ballSnapped false
set globalScript.gameTackled true
frames 2
expect windowConversionNoGoodDefense.active == true
expect globalScript.scoreVisitor == 12
expect globalScript.time == 60
seconds 2.2
expect windowConversionNoGoodDefense.active == false
expect windowKickReturn.active == true
expect globalScript.onOffense == true

# One behind: the kick, which misses on a high draw.
set globalScript.onOffense false
call gameScript.changeToDefense
set globalScript.scoreVisitor 7
set globalScript.gamePaused false
call gameScript.touchdownComputer
set globalScript.showTouchdownDefense true
seconds 3.2
expect globalScript.conversionAttempt == false
expect windowExtraPointVisitors.active == true
expect windowExtraPointVisitorsTitle.Text.text == "BLOCK THE EXTRA POINT"
call playCalls.fgBlock
call gameScript.snapBall
draws 99
seconds 5
expect globalScript.scoreVisitor == 13
expect windowExtraPointNoGoodDefense.active == true
expect resultCallout.text == "Extra point no good"
expect globalScript.time == 60
seconds 2.2
expect windowKickReturn.active == true
# The clock runs again once the computer's kick-off is in the air.
call playCalls.kickReturnMiddle
expect globalScript.time == 60
seconds 4
expect globalScript.time < 59

# A field goal of the computer's opens the same page, named for the kick; its
# try after the next touchdown is named for the extra point again.
call gameScript.changeToDefense
set globalScript.lineOfScrimmage 25
set globalScript.down 4
call gameScript.startComputerFieldGoal
expect windowExtraPointVisitors.active == true
expect windowExtraPointVisitorsTitle.Text.text == "BLOCK THE FIELD GOAL"
set globalScript.fieldGoal false
call playBook.openExtraPointVisitors
expect windowExtraPointVisitorsTitle.Text.text == "BLOCK THE EXTRA POINT"
