# Pro rules: the statistics window counts field goals (made/tried) and punts
# (how many, for how many yards) for each side, beside the designed rows.
set globalScript.rules 1
scene Stadium
frames 1
set globalScript.statsFieldGoalAttempts 3
set globalScript.statsFieldGoalsMade 2
set globalScript.statsPunts 4
set globalScript.statsPuntYards 171
set globalScript.statsComputerFieldGoalAttempts 1
set globalScript.statsComputerFieldGoalsMade 0
set globalScript.statsComputerPunts 2
set globalScript.statsComputerPuntYards 83
call windowStats.openWindow
frames 1
expect windowStats.active == true
expect statsFieldGoalsLabel.Text.text == "Field goals"
expect statsFieldGoals.Text.text == "2/3"
expect statsFieldGoalsComputer.Text.text == "0/1"
expect statsPunts.Text.text == "4, 171 yds"
expect statsPuntsComputer.Text.text == "2, 83 yds"
