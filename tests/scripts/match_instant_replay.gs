# The instant replay of an interception: it opens between plays only, plays
# the recorded frames at the chosen speed while the clock and the window
# stand still, and closing it puts the players back where the match had them.
scene Stadium
set globalScript.kickReturn false
set globalScript.difficulty 4
set globalScript.lineOfScrimmage 50
call gameScript.changeToDefense
set globalScript.lineToGain 40
set globalScript.down 2
set globalScript.gamePaused false
call gameScript.snapBall
set computerQB.position 0 0 55
set computerWR1.position 10 0 40
set playerLB2.position 8 0 40
frames 6
expect buttonReplay.active == false
call instantReplay.open
expect instantReplay.opened == false
call gameScript.passedToBotX
set FOOTBALL.position 10 1 42.5
draws 8
frames 1
expect globalScript.statsInterceptions == 1
expect windowInterception.active == true
frames 1
expect buttonReplay.active == true
set globalScript.time 123
set playerLB2.position 30 0 30
call instantReplay.open
expect instantReplay.opened == true
expect instantReplayPanel.active == true
expect instantReplay.frame == 0
expect playerLB2.position.x == 8
frames 2
expect instantReplay.frame == 2
call instantReplay.quarter
frames 4
expect instantReplay.frame == 3
call instantReplay.step
expect instantReplay.speed == 0
expect instantReplay.frame == 4
frames 30
expect instantReplay.frame == 4
expect globalScript.time == 123
expect windowInterception.active == true
call instantReplay.close
expect instantReplay.opened == false
expect playerLB2.position.x == 30
expect globalScript.time == 123
