# The exhibition path: main menu, both teams through the helmet buttons, game
# length, difficulty, the match; the final whistle's window leads back.
scene menuMain
expect scene.name == "menuMain"
expect MENU.statusLine.line == "Main menu"
call menuMain.nextScene
expect MENU.menuMain.LoadingInitiated == true
frames 1
expect scene.name == "menuMain"
seconds 1
expect scene.name == "menuTeams"
expect globalScript.playoffs == false
frames 1
expect MENU.statusLine.line == "Choose teams"
expect helmetContainer1.active == true
expect helmetContainer2.active == false
expect buttonStart.active == false
call helmetHomeRams.teamSelect
expect globalScript.teamNamePlayer == "Rams"
expect helmetContainer1.active == false
expect helmetContainer2.active == true
expect buttonStart.active == false
call helmetVisitorRaiders.teamSelect
expect globalScript.teamNameComputer == "Raiders"
expect buttonStart.active == true
frames 1
call menuTeams.nextScene
seconds 1
expect scene.name == "menuTime"
call menuTime.setTime10minutes
expect globalScript.time == 600
seconds 1
expect scene.name == "menuDifficulty"
call menuDifficulty.setDifficulty3
expect globalScript.difficulty == 3
expect globalScript.maxStamina == 125
seconds 1
expect scene.name == "Stadium"
expect scoreboardHomeName.Text.text == "Rams"
frames 1
expect PAUSE.statusLine.line == "Rams 0, Raiders 0, 10:00"
set globalScript.scoreHome 7
set globalScript.time 0
set windowGameOver.active true
frames 1
expect PAUSE.statusLine.line == "Game over"
expect textVictory.active == true
expect buttonPlayoffs.active == false
call windowGameOver.nextScene
seconds 1
expect scene.name == "menuMain"
expect globalScript.scoreHome == 0
expect globalScript.teamNamePlayer == "Rams"
