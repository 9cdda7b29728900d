# Second session on the same settings file: the main menu reads round 2, and
# the playoff team choice enters the bracket at round 2.
expect globalScript.playoffRound == 1
scene menuMain
expect globalScript.playoffRound == 2
call menuMain.nextScenePlayoffs
seconds 1
expect scene.name == "menuTeamsPlayoffs"
call helmetPlayoffsBrowns.teamSelect
expect globalScript.playoffConference == 1
call menuTeamsPlayoffs.nextScene
seconds 1
expect scene.name == "menuPlayoffBracket"
expect globalScript.teamNameComputer == "Steelers"
expect particle2AFC.active == true
expect afcHelmet3a.active == false
call menuPlayoffBracket.playGame
expect globalScript.difficulty == 2
expect globalScript.time == 300
seconds 1
expect scene.name == "Stadium"
