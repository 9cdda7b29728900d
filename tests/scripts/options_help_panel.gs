# The help panel option: on, the help shows before the first snaps; off, it
# waits until the player asks for it (H or the "?" control).
scene StadiumFormation
frames 2
expect helpPanel.active == true
set PAUSE.gameOptions.helpPanel 0
frames 2
expect helpPanel.active == false
expect helpPlate.active == false
call keyHelp.toggle
frames 1
expect helpPanel.active == true
call keyHelp.toggle
frames 1
expect helpPanel.active == false
