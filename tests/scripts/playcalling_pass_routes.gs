# A pass play called by name: the I formation, then pass99_Ylocate. The
# receivers line up from the line of scrimmage, the circles sit on their
# routes, the computer answers with its first defense, and after the snap the
# receivers run their routes while the quarterback drops back to throw.
scene Stadium
set globalScript.kickReturn false
set globalScript.lineOfScrimmage 40
call gameScript.huddlePlayerOffense 40
set playBook.active true
call playBook.openPlaybookOffense
call playCalls.formationIRt
expect globalScript.formation == "IRt"
expect windowIRtPlays.active == true
expect windowOffenseFormations.active == false
expect playerWR1.position.x == -16
expect playerWR1.position.z == 39
expect playerTB.position.z == 34
expect playCalls.los == 39

draws 1
call playCalls.pass99_Ylocate
expect globalScript.passPlay == true
expect circleTargetX.position.x == -16
expect circleTargetX.position.z == 59
expect circleTargetY.position.x == 0
expect circleTargetY.position.z == 47
expect playerWR2.runningRoute == true
expect playerQB.droppingback == true
expect computerFS.position.z == 48.5
expect computerLB2.position.x == -1.5
expect buttonSnap.active == true
expect playBook.active == false
expect globalScript.gamePaused == false

call GAME_SCRIPT.snapBall
frames 90
# The go route is straight up the field; locate ends at x = 0, where Y waits.
expect playerWR1.position.x == -16
expect playerWR1.position.z > 46
expect playerWR2.position.x < 1
expect playerWR2.waitingForPass == true
expect playerQB.isControllable == true
expect playerQB.position.z < 36.5
