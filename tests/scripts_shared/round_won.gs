# First session: a won first-round playoff game, left for the main menu,
# stores round 2 in the settings file both sessions share.
scene menuMain
expect globalScript.playoffRound == 1
set globalScript.playoffs true
scene Stadium
set globalScript.scoreHome 21
set globalScript.scoreVisitor 14
set globalScript.time 0
set windowGameOver.active true
frames 1
expect buttonPlayoffs.active == true
expect textVictory.active == true
call windowGameOver.nextScene
expect globalScript.playoffRound == 2
seconds 1
expect scene.name == "menuMain"
