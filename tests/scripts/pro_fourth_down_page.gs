# Pro rules: the offense's formations page offers "Punt" and "Field goal"
# beside the formations on 4th down only; the field goal only while the kick
# (the distance to the goal line and 17 yards) is 55 yards or less, the punt
# never in overtime. Classic rules never show either.
set globalScript.rules 1
scene Stadium
frames 1
set globalScript.kickReturn false
set playBook.active true
set globalScript.lineOfScrimmage 62
set globalScript.down 3
call playBook.openPlaybookOffense
expect windowOffenseFormations.active == true
expect button_punt.active == false
expect button_fieldGoal.active == false
# 4th down at the opponent's 38: a 55-yard kick, the longest there is.
set globalScript.down 4
call playBook.openPlaybookOffense
expect button_punt.active == true
expect button_punt.Button.label == "Punt"
expect button_fieldGoal.active == true
expect button_fieldGoal.Button.label == "Field goal"
# A yard further out the field goal is out of range.
set globalScript.lineOfScrimmage 61
call playBook.openPlaybookOffense
expect button_punt.active == true
expect button_fieldGoal.active == false
# Back to 1st down the cards go.
set globalScript.lineOfScrimmage 80
set globalScript.down 1
call playBook.openPlaybookOffense
expect button_punt.active == false
expect button_fieldGoal.active == false
# Going for two opens the same page: no kicks on a try.
set globalScript.down 4
set globalScript.conversionAttempt true
call playBook.openPlaybookOffense
expect button_punt.active == false
expect button_fieldGoal.active == false
set globalScript.conversionAttempt false
# Overtime: the field goal still, never the punt.
set globalScript.overtime 1
call playBook.openPlaybookOffense
expect button_punt.active == false
expect button_fieldGoal.active == true
set globalScript.overtime 0
# Classic rules: 4th down in range, and neither card.
set globalScript.rules 0
call playBook.openPlaybookOffense
expect button_punt.active == false
expect button_fieldGoal.active == false
