# A run called by name: power I left, then counterLt against the computer's
# front B in three-deep coverage. The right side pulls, the quarterback hands
# off at his first point and the tail back becomes the user's ball carrier.
scene Stadium
set globalScript.kickReturn false
set globalScript.lineOfScrimmage 30
call gameScript.huddlePlayerOffense 30
set playBook.active true
call playBook.openPlaybookOffense
call playCalls.formationPowerILt
expect windowPowerILtPlays.active == true
expect playerFB.position.x == -2
expect playerWR3.position.z == 29

draws 3
call playCalls.counterLt
expect globalScript.passPlay == false
expect playerQB.handingOff == true
expect computerLB1.position.x == -5
expect computerLB1.position.z == 33.5
expect computerSS.position.x == -10
expect playerRG.waypointCount == 3

call GAME_SCRIPT.snapBall
frames 40
expect playerTB.hasBall == true
expect playerTB.tag == "Player"
expect playerQB.hasBall == false
# The right guard pulls behind the line toward -x.
expect playerRG.position.x < 0
