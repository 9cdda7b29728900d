# Pro rules: punts. The user's punt carries 35 to 50 yards by where the
# slider's marker stands as the punter's foot meets the ball (the middle of
# the good zone is the longest): into the end zone it is a touchback at the
# computer's 20, inside its 10 it is downed there, else its returner takes it.
# The computer's punt is returned by the user's kick-return call.
set globalScript.rules 1
scene Stadium
frames 1
set globalScript.kickReturn false
set extraPointSlider.speed 0

# Into the end zone: 50 yards from the opponent's 40.
set globalScript.lineOfScrimmage 60
set globalScript.down 4
call gameScript.huddlePlayerOffense 60
call playCalls.punt
expect globalScript.punt == true
expect globalScript.kickOff == true
expect globalScript.onOffense == false
expect extraPointSlider.active == true
set extraPointSliderGlowball.position 0 0 0
set globalScript.time 200
frames 1
expect scoreboardDown.text == "Punt"
expect situationLabel.text == "Chiefs punt"
seconds 11
expect globalScript.kickYards == 50
expect resultCallout.text == "Touchback"
# The punter's approach and the ball's hang cost no clock.
expect globalScript.time == 200
expect globalScript.lineOfScrimmage == 80
expect globalScript.down == 1
expect globalScript.onOffense == false
expect globalScript.statsPunts == 1
expect globalScript.statsPuntYards == 50
expect windowDefenseFormations.active == true

# Downed: 40 yards from midfield comes down at the computer's 5.
call gameScript.changeToOffense
set globalScript.lineOfScrimmage 55
set globalScript.down 4
call gameScript.huddlePlayerOffense 55
call playCalls.punt
set extraPointSliderGlowball.position 80 0 0
seconds 11
expect globalScript.kickYards == 40
expect resultCallout.text == "Punt, 40 yards"
expect globalScript.lineOfScrimmage == 95
expect globalScript.onOffense == false
expect globalScript.statsPunts == 2

# Returned: from the user's 30 to the computer's 20, where its returner takes it.
call gameScript.changeToOffense
set globalScript.lineOfScrimmage 30
set globalScript.down 4
call gameScript.huddlePlayerOffense 30
call playCalls.punt
set extraPointSliderGlowball.position 0 0 0
seconds 9.3
expect globalScript.kickYards == 50
expect globalScript.puntLanding == 80
expect gameScript.ballCarrier == "computerTB"
expect globalScript.ballSnapped == true
# The punt hangs long enough for the coverage to meet him: he is brought
# down a few yards from the catch, and the computer's series starts there.
seconds 3
expect globalScript.ballSnapped == false
expect globalScript.onOffense == false
expect globalScript.down == 1
expect globalScript.lineOfScrimmage > 70
expect globalScript.lineOfScrimmage < 85
expect resultCallout.text == "Punt, 50 yards"
expect globalScript.statsPunts == 3

# The computer's 4th and 8 at its own 40 comes round: it punts.
set globalScript.down 3
set globalScript.lineOfScrimmage 60
set globalScript.lineToGain 52
set globalScript.gamePaused false
set globalScript.ballSnapped true
frames 1
set computerTB.position 0 0 60
set gameScript.ballCarrier "computerTB"
set globalScript.ballSnapped false
set globalScript.gameTackled true
frames 2
expect globalScript.down == 4
expect globalScript.punt == true
expect globalScript.onOffense == true
expect globalScript.puntLanding >= 10
expect globalScript.puntLanding <= 25
expect windowKickReturn.active == true
# The same punt again with its length drawn: 45 yards (the draw 10 of 0 to 15).
call gameScript.changeToDefense
set globalScript.lineOfScrimmage 60
set globalScript.down 4
draws 10
call gameScript.startComputerPunt
expect globalScript.puntLanding == 15
expect windowKickReturn.active == true
call playCalls.kickReturnMiddle
expect playerTB.position.z == 15
seconds 8.8
expect gameScript.ballCarrier == "playerTB"
# Nobody steers him: the coverage brings him down near the catch, and his
# first down is there.
seconds 4
expect globalScript.ballSnapped == false
expect globalScript.onOffense == true
expect globalScript.down == 1
expect globalScript.lineOfScrimmage >= 10
expect globalScript.lineOfScrimmage < 25
expect resultCallout.text == "Punt, 45 yards"
expect globalScript.statsComputerPunts == 1
expect globalScript.statsComputerPuntYards == 45
