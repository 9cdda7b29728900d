# Second session on the same settings file: the main menu restores the team;
# the celebration, not stored, is back to its start value.
expect globalScript.teamName == "Enter Name"
scene menuMain
expect globalScript.teamName == "Ærø Owls"
expect globalScript.teamNamePlayer == "Saints"
expect globalScript.numPlayer9 == -12
expect globalScript.numbers.22 == 150
expect globalScript.skinTone1 == 2
expect globalScript.skins.1 == 2
expect globalScript.skinTone2 == 2
expect globalScript.celebrationName == "celebration1"
expect globalScript.unlockedCelebrations == false
scene menuMyTeam
frames 1
expect teamNameText.text == "Ærø Owls"
expect player22/rend1Object.active == false
expect player22/rend2Object.active == true
expect player9/rend1Object.active == true
expect player1/Arms.texture == "Textures/Arms/SkinTone2"
expect player1/Jersey.texture == "Textures/jerseys/jerseySaints"
