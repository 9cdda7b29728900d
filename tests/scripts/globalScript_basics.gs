# The match state without a scene: start values, a reset, and the fields a
# reset keeps.
expect scene.name == absent
expect globalScript.time == 300
expect globalScript.teamName == "Enter Name"
expect globalScript.numbers == absent
expect globalScript.numPlayer1 == 1
expect globalScript.numPlayer22 == 21
expect globalScript.skinTone16 == 3
expect globalScript.rules == 0

set globalScript.difficulty 3
set globalScript.time 900
set globalScript.maxStamina 50
set globalScript.soundFX false
set globalScript.scoreHome 21
set globalScript.formation "iFormRt"
set globalScript.teamNamePlayer "Packers"
set globalScript.playoffRound 3
set globalScript.numPlayer5 12
set globalScript.celebrationName "celebration2"
set globalScript.rules 1

call globalScript.resetGlobalVars
expect globalScript.difficulty == 1
expect globalScript.time == 300
expect globalScript.maxStamina == 200
expect globalScript.soundFX == true
expect globalScript.scoreHome == 0
expect globalScript.formation == absent
expect globalScript.gamePaused == true
expect globalScript.lineOfScrimmage == 65
expect globalScript.kickReturn == true
expect globalScript.yardlinePixel == 55
expect globalScript.teamNamePlayer == "Packers"
expect globalScript.playoffRound == 3
expect globalScript.numPlayer5 == 12
expect globalScript.celebrationName == "celebration2"
# The rules outlive a reset: a match after the menus keeps what they chose.
expect globalScript.rules == 1
