# Special-teams calls by name: the opening kick return, then a user kick-off
# to the left and an onside kick after it.
scene Stadium
call playCalls.kickReturnWallLeft
expect globalScript.kickReturn == true
expect globalScript.gamePaused == false
expect playerTB.position.z == 0
expect playerQB.position.x == 10
expect computerLB2.position.x == 0.3
expect computerLB2.position.z == 75
expect playerLT.waypointCount == 2
expect buttonSnap.active == false
expect buttonSprint.active == true

call gameScript.changeToDefense
call gameScript.huddleComputerOffense 35
call playCalls.kickOffLt
expect globalScript.lineOfScrimmage == 35
expect globalScript.kickOff == true
expect globalScript.kickOffLt == true
expect globalScript.kickOffMiddle == false
expect playCalls.los == 35
expect playerDL2.position.z == 25
expect computerTB.position.x == -15
expect computerTB.position.z == 100
expect buttonSnap.active == false
expect playerLB2.isControllable == true

call gameScript.huddleComputerOffense 35
call playCalls.kickOffOnsideKick
expect globalScript.kickOffOnside == true
expect globalScript.kickOffLt == true
expect computerC.position.z == 45
expect computerQB.position.z == 45
