# An exhibition game played to its end and started again from the game-over
# window: the same teams, length, difficulty and rules, straight into the
# match's opening panel; a lost game leaves round 1 stored as the main menu's
# way does.
scene menuMain
call menuMain.nextScene
seconds 1
call helmetHomeSeahawks.teamSelect
call helmetVisitorBrowns.teamSelect
frames 1
call menuTeams.nextScene
seconds 1
call menuTime.setTime15minutes
seconds 1
call menuDifficulty.toggleRules
expect globalScript.rules == 1
call menuDifficulty.setDifficulty4
seconds 1
expect scene.name == "Stadium"
expect globalScript.time == 900
# The rules changed during the match (by this script): the rematch is played
# under the ones the match began with.
set globalScript.rules 0
set globalScript.playoffRound 3
set globalScript.scoreHome 3
set globalScript.scoreVisitor 10
set globalScript.statsTackles 12
set globalScript.time 0
set windowGameOver.active true
frames 1
expect textDefeat.active == true
expect buttonPlayoffs.active == false
expect buttonRematch.active == true
expect buttonMainMenu.active == true
call windowGameOver.rematch
expect windowGameOver.LoadingInitiated == true
expect globalScript.playoffRound == 1
expect globalScript.scoreVisitor == 0
expect globalScript.statsTackles == 0
call windowGameOver.rematch
call windowGameOver.nextScene
frames 1
expect scene.name == "Stadium"
seconds 1
expect scene.name == "Stadium"
expect windowGameOver.active == false
expect menuMain.active == true
expect globalScript.time == 900
expect globalScript.difficulty == 4
expect globalScript.maxStamina == 100
expect globalScript.rules == 1
expect globalScript.teamNamePlayer == "Seahawks"
expect globalScript.teamNameComputer == "Browns"
expect globalScript.scoreHome == 0
expect scoreboardHomeName.Text.text == "Seahawks"
expect scoreboardVisitorName.Text.text == "Browns"
expect globalScript.playoffs == false
# A playoff game offers no rematch.
set globalScript.playoffs true
set globalScript.scoreHome 14
set globalScript.time 0
set windowGameOver.active true
frames 1
expect buttonRematch.active == false
expect buttonPlayoffs.active == true
