# A run called through the playbook's operations, snapped through its control
# and steered upfield ends by itself within twenty seconds.
scene Stadium
call gameScript.closeMainMenu
set globalScript.lineOfScrimmage 35
set globalScript.lineToGain 45
set globalScript.down 1
call gameScript.huddlePlayerOffense 35
set playBook.active true
call playBook.openPlaybookOffense
expect windowOffenseFormations.active == true
call playCalls.formationIRt
expect globalScript.formation == "IRt"
expect windowIRtPlays.active == true
call playCalls.IRtPowerRt
expect buttonSnap.active == true
expect playBook.active == false
expect globalScript.gamePaused == false
call buttonSnap.press
expect globalScript.ballSnapped == true
expect globalScript.startingYardage == 35
stick 0 1
hold sprint
seconds 20
expect globalScript.ballSnapped == false
expect GAME_SCRIPT.stalledPlays == 0
expect scene.count.Player == 0
dump FOOTBALL
