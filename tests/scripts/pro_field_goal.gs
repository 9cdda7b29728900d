# Pro rules, 4th down: the field goal lines up as the extra point does and
# uses its slider. Good from the opponent's 25 (42 yards) is three points, its
# window and callout, then the user's kick-off; missed, the computer takes
# over at the holder's spot (7 yards behind the line), or at its own 20 when
# the kick was made from inside it.
set globalScript.rules 1
scene Stadium
frames 1
set globalScript.kickReturn false
set globalScript.lineOfScrimmage 75
set globalScript.lineToGain 80
set globalScript.down 4
call gameScript.huddlePlayerOffense 75
call playCalls.fieldGoal
expect globalScript.fieldGoal == true
expect globalScript.extraPoint == true
expect globalScript.kickYards == 42
expect extraPointSlider.active == true
frames 1
expect scoreboardDown.text == "Field goal"
# The marker stopped in the middle of the good zone; the kick's draw under its chance.
set extraPointSliderGlowball.position 0 0 0
call gameScript.snapBall
draws 0
seconds 6
expect globalScript.scoreHome == 3
expect windowFieldGoalGood.active == true
expect resultCallout.text == "Field goal good, 42 yards"
expect globalScript.statsFieldGoalAttempts == 1
expect globalScript.statsFieldGoalsMade == 1
seconds 2.2
expect windowFieldGoalGood.active == false
expect globalScript.onOffense == false
expect globalScript.lineOfScrimmage == 35
expect windowKickOff.active == true

# Missed from the same spot: the computer's ball at 68, its first down.
set globalScript.onOffense true
call gameScript.changeToOffense
set globalScript.lineOfScrimmage 75
set globalScript.down 4
call gameScript.huddlePlayerOffense 75
call playCalls.fieldGoal
set extraPointSliderGlowball.position 0 0 0
call gameScript.snapBall
draws 99
seconds 7.5
expect globalScript.scoreHome == 3
expect resultCallout.text == "Field goal no good, 42 yards"
expect globalScript.onOffense == false
expect globalScript.lineOfScrimmage == 68
expect globalScript.down == 1
expect globalScript.lineToGain == 58
expect globalScript.statsFieldGoalAttempts == 2
expect globalScript.statsFieldGoalsMade == 1
expect windowDefenseFormations.active == true

# Missed from the 10 with the slider off the good zone: out at the computer's 20.
call gameScript.changeToOffense
set globalScript.lineOfScrimmage 90
set globalScript.down 4
call gameScript.huddlePlayerOffense 90
call playCalls.fieldGoal
expect globalScript.kickYards == 27
set extraPointSliderGlowball.position 90 0 0
call gameScript.snapBall
seconds 7.5
expect globalScript.scoreHome == 3
expect globalScript.onOffense == false
expect globalScript.lineOfScrimmage == 80
