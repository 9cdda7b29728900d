# A playoff run carried on: a won first-round game continues to the bracket at
# round 2, with the user's path lit and the beaten team faded; entering the
# playoffs again says which round the run is in, and the bracket keeps it.
scene menuMain
call menuMain.nextScenePlayoffs
seconds 1
expect scene.name == "menuTeamsPlayoffs"
expect runInProgress.active == false
call helmetPlayoffsBrowns.teamSelect
frames 1
call menuTeamsPlayoffs.nextScene
seconds 1
expect scene.name == "menuPlayoffBracket"
frames 1
expect roundCaption.Text.text == "First round"
expect MENU.bracketPaths.userPathLines == 2
expect MENU.bracketPaths.loserLines == 0
call menuPlayoffBracket.playGame
seconds 1
expect scene.name == "Stadium"
expect globalScript.teamNameComputer == "Chiefs"
set globalScript.scoreHome 24
set globalScript.scoreVisitor 10
set globalScript.time 0
set windowGameOver.active true
frames 1
expect buttonPlayoffs.active == true
expect buttonRematch.active == false
call windowGameOver.goToPlayoffBracket
expect globalScript.playoffRound == 2
seconds 1
expect scene.name == "menuPlayoffBracket"
frames 1
expect roundCaption.Text.text == "Second round"
expect afcHelmet2a.active == true
expect particle2AFC.active == true
expect MENU.bracketPaths.userPathLines == 5
# Round 1's losers on both sides, two segments each.
expect MENU.bracketPaths.loserLines == 4
call menuPlayoffBracket.back
seconds 1
expect scene.name == "menuMain"
call menuMain.nextScenePlayoffs
seconds 1
expect scene.name == "menuTeamsPlayoffs"
expect runInProgress.active == true
expect runInProgress.Text.text == "Playoff run in progress: Second round next"
call helmetPlayoffsBrowns.teamSelect
frames 1
call menuTeamsPlayoffs.nextScene
seconds 1
expect globalScript.playoffRound == 2
expect particle2AFC.active == true
call menuPlayoffBracket.playGame
expect globalScript.teamNameComputer == "Steelers"
