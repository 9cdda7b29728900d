# The user defends: the even front, then the all-out blitz. The backs are
# re-placed from the front's line, the computer answers with its slant pass
# (row 10), the user steers LB2, and after the snap the blitzers rush while the
# free safety stays deep.
scene Stadium
set globalScript.kickReturn false
set globalScript.lineOfScrimmage 60
call gameScript.changeToDefense
set playBook.active true
call playBook.openPlaybookDefense
call playCalls.front43
expect globalScript.formation == "43"
expect windowDefensePlays.active == true
expect windowDefenseFormations.active == false
expect playerLB4.position.x == 4.5
expect playerLB4.position.z == 59

draws 10
call playCalls.allOutBlitz
expect playerFS.position.x == 10
expect playerFS.position.z == 54
expect playerDB1.position.x == -12
expect playerDB1.position.z == 58
expect computerWR2.position.x == 12.5
expect computerQB.position.z == 61.5
expect playCalls.los == 60.5
expect playerLB2.isControllable == true
expect buttonSnap.active == true
expect playBook.active == false

call GAME_SCRIPT.snapBall
frames 45
expect playerLB1.position.z > 57
expect playerFS.position.z < 51
expect computerQB.position.z > 63
