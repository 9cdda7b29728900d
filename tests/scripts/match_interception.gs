# On defense at difficulty 4, a computer pass with playerLB2 two yards from
# the receiver is intercepted on a draw of 8 and gives the user 1st and 10.
scene Stadium
set globalScript.kickReturn false
set globalScript.difficulty 4
set globalScript.lineOfScrimmage 50
call gameScript.changeToDefense
set globalScript.lineToGain 40
set globalScript.down 2
set globalScript.gamePaused false
call gameScript.snapBall
expect playerLB2.isControllable == true
expect computerQB.tag == "ComputerPlayer"
set computerQB.position 0 0 55
set computerWR1.position 10 0 40
set playerLB2.position 8 0 40
call gameScript.passedToBotX
expect computerQB.tag == "Enemy"
set FOOTBALL.position 10 1 42.5
draws 8
frames 1
expect globalScript.onOffense == true
expect globalScript.statsInterceptions == 1
expect globalScript.down == 1
expect globalScript.lineToGain == 60
expect windowInterception.active == true
call windowInterception.closeWindow
expect windowInterception.active == false
