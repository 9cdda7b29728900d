# The clock runs only while a play is on, stops at 0:00, and the scoreboard
# names the opening kick return until the first series.
scene Stadium
expect scoreboardTime.text == "5:00"
seconds 2
expect scoreboardDown.text == "Kick return"
expect scoreboardDistance.text == ""
expect globalScript.time == 300
set globalScript.gamePaused false
set globalScript.time 0.4
frames 30
expect globalScript.time == 0
expect scoreboardTime.text == "0:00"
frames 60
expect globalScript.time == 0
set globalScript.time 67.9
set globalScript.gamePaused true
frames 1
expect scoreboardTime.text == "1:07"
set globalScript.down 3
set globalScript.scoreHome 13
call gameScript.setScoreboard
expect scoreboardDown.text == "3rd &"
expect scoreboardHome.text == "13"
